#pragma once

#include "dialogs/roundeditform.h"
#include "forms/ui/recorddialogwindow.h"

// The round editor's window (caption "Round"): the tabs General, Details,
// Amsterdams (shown only under the Amsterdam system) and Memo over its form.
// The owner calls form().init, then runModal, and refreshes its rounds list
// at the index answered.
class RoundWindow : public RecordWindow<RoundEditForm>
{
    Q_OBJECT

public:
    explicit RoundWindow(QWidget* parent = nullptr);
};
