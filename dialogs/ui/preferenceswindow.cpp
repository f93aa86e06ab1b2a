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
    // The fields' labels under the names their texts find them by.
    nameLabels({ { F::Font, "FontLabel" }, { F::Language, "LanguageLabel" }, { F::SepSelect, "ColumnSepLabel" },
        { F::LineSpace, "LineSpaceLabel" }, { F::Hint, "HintsLbl" }, { F::Tip, "TipsLbl" }, { F::Custom, "CustomLbl" },
        { F::ScaleIndex, "ScaleIndexLbl" }, { F::ProxyType, "ProxyTypeLbl" }, { F::ProxyServer, "ProxyServerLbl" },
        { F::ProxyPort, "ProxyPortLbl" }, { F::ProxyLogin, "ProxyLoginLbl" }, { F::ProxyPassword, "ProxyPasswordLbl" },
        { F::SMTPServer, "SMTPServerLbl" }, { F::SMTPLogin, "LoginLbl" }, { F::SMTPPassword, "PasswordLbl" },
        { F::SmtpSender, "SmtpSenderLbl" }, { F::eMailChunkSize, "emailChunkSizeLbl" }, { F::SmtpPort, "SmtpPortLbl" },
        { F::ConnectionType, "ConnectionTypeLbl" }, { F::EncTournament, "EncTournamentLbl" },
        { F::EncWebSite, "EncWebsiteLbl" }, { F::EncReport, "EncReportLbl" }, { F::EncLanguage, "EncLanguageLbl" },
        { F::EncPGN, "encPGNlbl" }, { F::EncImpExp, "encImpExpLbl" }, { F::encResRep, "encResRepLbl" },
        { F::FileImpClass, "FileImpClassLbl" } });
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
