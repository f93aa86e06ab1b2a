/*
 * Lists by name the remembered imports that the current mode accepts and turns the selected
 * position back into an index in the settings' own list. init must run first, because the other
 * methods reach the settings through the pointer it stores. Delete and Rename change the settings
 * at once and then refill the choice, so a later Cancel does not undo them.
 */
#include "exchange/rememberedimportsform.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"

namespace {

constexpr int renameWidth = 135;

} // namespace

RememberedImportsForm::RememberedImportsForm()
{
    const auto declare = [this](ControlName n, const char* caption) {
        ControlState& st = controls.add(n);
        st.label = caption;
        if (n.kind != ControlKind::Choice)
            st.text = caption;
    };
    declare(RememberedImportsLbl, "Remembered imports");
    declare(RememberedSelect, "Select remembered settings:");
    declare(DeleteBtn, "Delete");
    declare(RenameBtn, "Rename");
}

void RememberedImportsForm::init(Settings& settings, ImportMode mode)
{
    m_settings = &settings;
    importtype = mode;
    chosen = -1;
    modalResult = ModalResult::None;
    refill();
    focusName = RememberedSelect.text;
}

void RememberedImportsForm::refill()
{
    ControlState& box = controls[RememberedSelect];
    box.items.clear();
    const Imports& imp = m_settings->imp;
    for (int i = 0; i < imp.ImpCount(); ++i)
        if (imp.canAccept(int(importtype), i))
            box.items.push_back(imp.Imp[size_t(i)].name);
    // Selects the last entry. An empty choice gives 0 - 1 = -1, the value for no selection, and
    // enableButtons then disables OK, Delete and Rename.
    box.index = int(box.items.size()) - 1;
    enableButtons();
}

int RememberedImportsForm::selectedIndex() const
{
    // The position counts accepted entries only, so it cannot index the settings' list directly:
    // if just entries 1 and 3 are accepted, position 1 means entry 3.
    const int pos = controls.index(RememberedSelect);
    return pos < 0 ? -1 : m_settings->imp.findIndex(int(importtype), pos);
}

void RememberedImportsForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Ok) {
        chosen = selectedIndex();
        if (chosen < 0)
            return;
        modalResult = ModalResult::Ok;
    } else if (b == DialogButton::Cancel) {
        chosen = -1;
        modalResult = ModalResult::Cancel;
    }
}

void RememberedImportsForm::clicked(const std::string& name)
{
    const int idx = selectedIndex();
    if (idx < 0)
        return;
    if (name == DeleteBtn) {
        m_settings->imp.deleteImport(idx, m_settings->datadir);
        refill();
    } else if (name == RenameBtn && askFileName) {
        std::string answer = m_settings->imp.Imp[size_t(idx)].name;
        // The answer starts as the old name and is overwritten by the typed one; an answer of
        // blanks alone renames nothing.
        if (askFileName(txtRename, renameWidth, answer) && !trimmed(answer).empty()) {
            if (!m_settings->imp.Imp[size_t(idx)].rename(trimmed(answer), m_settings->datadir))
                DialogForm->runError(formatText(txtRenameRefused, trimmed(answer)));
            // Runs after a refused rename too, and moves the selection to the last entry.
            refill();
        }
    }
}

void RememberedImportsForm::changed(const std::string&)
{
    enableButtons();
}

void RememberedImportsForm::left(const std::string&)
{
    enableButtons();
}

void RememberedImportsForm::enableButtons()
{
    const bool any = controls.index(RememberedSelect) >= 0;
    controls.enable(OkBtn, any);
    controls.enable(DeleteBtn, any);
    controls.enable(RenameBtn, any);
}

std::map<std::string_view, std::string*> RememberedImportsForm::windowStrings()
{
    return { { "txtRename", &txtRename }, { "txtRenameRefused", &txtRenameRefused } };
}
