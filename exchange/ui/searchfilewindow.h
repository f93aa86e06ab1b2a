#pragma once

#include "exchange/searchfileform.h"
#include "forms/ui/recorddialogwindow.h"

#include <string>
#include <vector>

// The file search's dialog "Search file" over its SearchFileForm: the name
// looked for, the path last looked at, "Start" and "Cancel"/"Close", without
// title-bar buttons. Made once on first use. While a search runs the
// window's messages are processed at each refresh of the form, so a click on
// Cancel (or Escape) stops the walk; closing is possible only while no
// search runs.
class SearchFileWindow : public RecordWindow<SearchFileForm>
{
    Q_OBJECT

public:
    explicit SearchFileWindow(QWidget* parent = nullptr);

    // Shows the dialog modally for filename over the folders roots; the
    // form's ResultFile: the accepted path, "*" when the last search found
    // nothing or was stopped, empty when no search ran.
    std::string searchFile(const std::string& filename, const std::vector<std::string>& roots);

protected:
    void reject() override;
};
