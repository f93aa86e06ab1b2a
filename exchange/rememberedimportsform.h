#pragma once

#include "exchange/importmapping.h"
#include "forms/recorddialog.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Settings;

// The choice of a remembered import ("Select remembered import") without
// its window: the settings' remembered imports that a mode accepts, by name
// in list order, the last one selected; "OK" chooses, "Delete" drops the
// selected entry with its cache copy, "Rename" renames it and its files.
//
// Life: init(settings, mode) before each showing; afterwards chosen is the
// entry's index in the settings' imports after OK, -1 after Cancel.
class RememberedImportsForm : public OkCancelForm
{
public:
    static constexpr const char* windowName = "RememberedImportsForm";

    static constexpr ControlName RememberedImportsLbl { "RememberedImportsLbl", ControlKind::Label };
    static constexpr ControlName RememberedSelect { "RememberedSelect", ControlKind::Choice };
    static constexpr ControlName DeleteBtn { "DeleteBtn", ControlKind::Button };
    static constexpr ControlName RenameBtn { "RenameBtn", ControlKind::Button };

    RememberedImportsForm();

    void init(Settings& settings, ImportMode mode);

    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void changed(const std::string& name) override;
    void left(const std::string& name) override;
    void enableButtons() override;

    // "Rename to:" asked in the input window's file-name mode (width 135):
    // true on OK with the answer typed; empty: nothing is renamed.
    std::function<bool(const std::string& question, int width, std::string& answer)> askFileName;

    int chosen = -1; // index into the settings' imports; -1 none
    ImportMode importtype = ImportMode::none;
    std::string txtRename = "Rename to:";
    // Shown with the typed name when the entry cannot take it: no plain file
    // name, a file of that name already there, or too long a name.
    std::string txtRenameRefused = "Cannot rename to \"%s\":\nthe name is taken or cannot be a file name";
    std::map<std::string_view, std::string*> windowStrings() override;

private:
    void refill();
    int selectedIndex() const; // the selected entry's index in the imports; -1 none

    Settings* m_settings = nullptr;
};
