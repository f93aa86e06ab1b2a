#include "dialogs/ui/preferenceswindow.h"

#include "forms/ui/qtext.h"

#include <QBoxLayout>
#include <QFont>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PreferencesWindow::PreferencesWindow(QWidget* parent)
    : RecordWindow(tr("Preferences"), parent)
{
    using F = PreferencesForm;
    // The fields' labels that their texts find under names other than
    // "<control>Lbl".
    nameLabels({ { F::Font, "FontLabel" }, { F::Language, "LanguageLabel" }, { F::SepSelect, "ColumnSepLabel" },
        { F::LineSpace, "LineSpaceLabel" }, { F::Hint, "HintsLbl" }, { F::Tip, "TipsLbl" },
        { F::SMTPLogin, "LoginLbl" }, { F::SMTPPassword, "PasswordLbl" }, { F::eMailChunkSize, "emailChunkSizeLbl" },
        { F::EncWebSite, "EncWebsiteLbl" }, { F::EncPGN, "encPGNlbl" }, { F::EncImpExp, "encImpExpLbl" } });
    nameButtons({ { DialogButton::Ok, "OkButton" }, { DialogButton::Cancel, "CancelButton" } });
    nameGroups({ { "Encoding of", "EncodingGroupBox" } });
    auto* layout = new QVBoxLayout(this);
    // What the window holds, in the words a language file gives it.
    auto* heading = new QLabel(tr("Program settings, for every competition"), this);
    heading->setObjectName("SettingsLabel");
    layout->addWidget(heading);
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
