#include "dialogs/ui/preferenceswindow.h"

#include "dialogs/ui/qtext.h"

#include <QBoxLayout>
#include <QFont>
#include <QFontDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PreferencesWindow::PreferencesWindow(QWidget* parent)
    : RecordWindow(tr("Preferences"), parent)
{
    auto* layout = new QVBoxLayout(this);
    QTabWidget* tabs = makeTabs(PreferencesForm::rows());
    // Every tab's caption in sight: the window is as wide as they need.
    tabs->setUsesScrollButtons(false);
    layout->addWidget(tabs);
    QBoxLayout* buttons = okCancelButtons();
    buttons->addWidget(makeButton(PreferencesForm::RestDefaultBtn, tr("&Defaults")));
    layout->addLayout(buttons);
    checkBinding();
    form().chooseFont = [this](std::string& name, int& size) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(
            &ok, QFont(qtext(name), size), this, tr("Choose Font"), QFontDialog::DontUseNativeDialog);
        if (!ok)
            return false;
        name = stdtext(chosen.family());
        size = chosen.pointSize();
        return true;
    };
}
