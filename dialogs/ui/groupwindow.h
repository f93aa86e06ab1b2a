#pragma once

#include "dialogs/groupeditform.h"
#include "forms/ui/recorddialogwindow.h"

// The group editor's window (caption "Group"): the tabs General and Memo
// over its form. The owner calls form().init, then runModal, and refreshes
// its groups list and group selector afterwards.
class GroupWindow : public RecordWindow<GroupEditForm>
{
    Q_OBJECT

public:
    explicit GroupWindow(QWidget* parent = nullptr);
};
