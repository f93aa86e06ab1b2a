/*
 * Puts a SearchFileForm into a dialog that stays responsive during a search. The form calls
 * refreshDisplay as it goes; that hook shows the new state and lets waiting input in, and a cancel
 * among it returns to the form through reject().
 */
#include "exchange/ui/searchfilewindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SearchFileWindow::SearchFileWindow(QWidget* parent)
    : RecordWindow<SearchFileForm>(QCoreApplication::translate("SearchFile", "Search file"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    using F = SearchFileForm;
    auto* layout = new QVBoxLayout(this);
    auto* name = new QHBoxLayout;
    name->addWidget(makeControl(F::SearchFileLbl));
    name->addWidget(makeControl(F::SearchFileEdit), 1);
    layout->addLayout(name);
    QWidget* file = makeControl(F::FileLbl);
    file->setMinimumWidth(420);
    layout->addWidget(file);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(F::StartBtn, QCoreApplication::translate("SearchFile", "Start")));
    buttons->addWidget(makeButton(DialogButton::Cancel, QString::fromStdString(form().txtClose)));
    layout->addLayout(buttons);
    form().refreshDisplay = [this, file] {
        showStates();
        // repaint() paints at once instead of queuing; processEvents() then delivers clicks and
        // keys, so form code can be re-entered from inside this call.
        file->repaint();
        QCoreApplication::processEvents();
    };
    checkBinding();
}

std::string SearchFileWindow::searchFile(const std::string& filename, const std::vector<std::string>& roots)
{
    // The answer of run() is dropped because ResultFile alone tells the outcomes apart.
    run(filename, roots);
    return form().ResultFile;
}

void SearchFileWindow::reject()
{
    // A running search only stops; the form closes the dialog when none runs.
    act([this] { form().handleButton(DialogButton::Cancel); });
}
