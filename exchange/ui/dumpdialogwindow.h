#pragma once

#include "exchange/dumpdialog.h"
#include "forms/ui/recorddialogwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The window of a dump dialog (exchange/dumpdialog.h): its heading, its
// pages from the form's rows, OK and Cancel. While a run writes, the pointer
// is Qt's hourglass (an override cursor, taken back on every way out of the
// run). run(competition, report front end) shows it modally.
template <class Form> class DumpDialogWindow : public RecordWindow<Form>
{
public:
    // heading: the form's label above the pages; pages: the page control's
    // name.
    DumpDialogWindow(const QString& caption, ControlName heading, const char* pages, QWidget* parent)
        : RecordWindow<Form>(caption, parent)
    {
        this->nameLabels(Form::labelNames());
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(this->makeLabel(heading, QString::fromStdString(this->form().controls.text(heading))));
        QTabWidget* tabs = this->makeTabs(Form::table());
        tabs->setObjectName(QString::fromLatin1(pages));
        layout->addWidget(tabs);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(this->makeButton(DumpDialogForm::OKbtn, QCoreApplication::translate("DumpDialog", "&OK")));
        buttons->addWidget(
            this->makeButton(DialogButton::Cancel, QCoreApplication::translate("DumpDialog", "&Cancel")));
        layout->addLayout(buttons);
        this->form().hourglass = [](bool on) {
            if (on)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        };
        this->checkBinding();
    }
};
