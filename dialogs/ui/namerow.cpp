// The row of name edits the participant and team-member windows share.

#include "dialogs/nameinputorder.h"
#include "forms/ui/recorddialogwindow.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The design width of a name edit; two edits share the row, one fills it.
constexpr int NAME_EDIT_WIDTH = 140;

} // namespace

QBoxLayout* RecordDialogWindow::makeNameRow()
{
    auto* row = new QHBoxLayout;
    for (ControlName name : { NameEdits::FirstName, NameEdits::Prefix, NameEdits::FamName })
        row->addWidget(makeEdit(name));
    row->addWidget(makeLabel(NameEdits::NameFieldsLbl, QString()));
    return row;
}

void RecordDialogWindow::arrangeNameRow(
    QBoxLayout* row, const NameInputLayout& layout, ControlName before, ControlName after)
{
    const int total = NAME_EDIT_WIDTH * 3;
    const int width = layout.edits.size() == 3 ? NAME_EDIT_WIDTH : total / int(layout.edits.size());
    QWidget* previous = control(before);
    int pos = 0;
    for (ControlName name : layout.edits) {
        QWidget* edit = control(name);
        row->removeWidget(edit);
        row->insertWidget(pos++, edit);
        edit->setFixedWidth(width);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    }
    if (QWidget* next = control(after))
        setTabOrder(previous, next);
}
