// The preferences window over its form: the keys, the font dialog, the
// masked passwords that never reach the log, the tabs, and under a real X
// server (Xvfb) a screenshot of the e-mail tab kept beside the tests.

#include "dialogs/ui/preferenceswindow.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/foundation/testapp.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace preferenceswindow_test {

using F = PreferencesForm;

// The window shown (not run modally, so that the test keeps the thread) on
// the run's own settings, in a folder of the test's own.
struct PreferencesWindowTest : AppTest
{
    QApplication& qt = testApplication();
    PreferencesWindow window;
    // Refers into the window, so it has to be declared after it.
    PreferencesForm& form = window.form();

    // The form is filled before the window appears, so a test changes the settings first. A tab
    // name brings that tab to the front. Waiting for activation lets the focus and key steps that
    // follow meet an active window.
    void show(const std::string& tab = {})
    {
        form.init(tab);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    template <class W> W* control(ControlName name) const
    {
        return qobject_cast<W*>(window.control(name));
    }
    // The control's tab in front, the control focused.
    void focus(ControlName name)
    {
        QWidget* w = window.control(name);
        // Climbs from the control through its parents; the ancestor that is a page of the tab
        // widget is put in front, because a control cannot take the focus while its page is
        // hidden. A control outside the tabs meets no page and leaves the current tab as it is.
        for (QWidget* page = w; page; page = page->parentWidget())
            if (window.tabs()->indexOf(page) >= 0)
                window.tabs()->setCurrentWidget(page);
        w->setFocus();
    }
    void cancel()
    {
        control<QPushButton>(F::CancelBtn)->click();
        EXPECT_FALSE(window.isVisible());
    }
    // Pages are looked up by object name, not by the caption shown. An unknown name gives -1, as
    // indexOf does for a null widget.
    int tabIndex(const char* name) const
    {
        return window.tabs()->indexOf(window.findChild<QWidget*>(name));
    }
};

// Each of the five boxes gets both keys, each time with a new server name typed in first. Whether
// that name reaches the settings tells OK from Cancel, even though the key is pressed in a
// different box for most of the cases.
TEST_F(PreferencesWindowTest, EnterInAnyBoxActsAsOkAndEscapeAsCancel)
{
    settings.smtpAuthenticate = true;
    const ControlName boxes[] = { F::SMTPServer, F::SMTPPassword, F::LineSpace, F::Language, F::AuxSep };
    for (ControlName box : boxes) {
        SCOPED_TRACE(box);
        settings.smtpServer = "old.example.org";
        settings.sepcd = 5;
        // Escape comes first because the old server name is set once per box: after Return the
        // settings hold the new one, and the check for Escape would then fail.
        for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
            show();
            focus(F::SMTPServer);
            control<QLineEdit>(F::SMTPServer)->selectAll();
            QTest::keyClicks(window.control(F::SMTPServer), "mail.example.org");
            // The focus moves on after typing, so that the key is pressed in the box under test.
            focus(box);
            QTest::keyClick(window.control(box), key);
            EXPECT_FALSE(window.isVisible());
            const bool ok = key == Qt::Key_Return;
            EXPECT_EQ(form.modalResult, ok ? ModalResult::Ok : ModalResult::Cancel);
            EXPECT_EQ(settings.smtpServer, ok ? "mail.example.org" : "old.example.org");
        }
    }
}

// The font goes from the settings to the dialog, from there to the edit, and back to the settings
// on OK. The size is changed from 10 to 13 in the dialog, and the settings are checked on both
// sides of the OK click.
TEST_F(PreferencesWindowTest, TheFontComesFromTheFontDialogAndIsStoredOnOk)
{
    settings.fontName = "Tahoma";
    settings.fontSize = 10;
    show("PrintingTab");
    std::string chosen;
    // Posted before the button is clicked, because the click does not return while the modal font
    // dialog is open; the zero timer fires in the dialog's own event loop.
    QTimer::singleShot(0, &window, [&chosen] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->currentFont().pointSize(), 10) << "the dialog starts at the stored size";
        QFont font = dialog->currentFont();
        font.setPointSize(13);
        dialog->setCurrentFont(font);
        // The family is taken from the dialog and not assumed to be Tahoma, since a machine
        // without that font may offer another.
        chosen = dialog->currentFont().family().toStdString();
        dialog->accept();
    });
    control<QPushButton>(F::FontButton)->click();
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(control<QLineEdit>(F::Font)->text().toStdString(), chosen);
    EXPECT_EQ(settings.fontSize, 10) << "nothing is stored before OK";
    control<QPushButton>(F::OkBtn)->click();
    EXPECT_EQ(settings.fontName, chosen);
    EXPECT_EQ(settings.fontSize, 13);
}

// Follows two passwords through typing, storing and writing. The settings in memory hold the plain
// text after OK, so the search of the log and the file is made with the very strings that were
// stored.
TEST_F(PreferencesWindowTest, PasswordsAreMaskedAndNeitherLoggedNorWrittenInClear)
{
    // Sets all bits, which turns on whatever logging they control and makes the search of the log
    // as strict as it can be.
    settings.logConfig = ~int64_t(0);
    settings.proxyType = 1;
    // Without this flag the proxy tab is hidden, and its password edit with it.
    settings.flags = F::kProxyFlag;
    show(F::EMailTab);
    // Turns authentication on, as the loop needs the password edit enabled.
    control<QCheckBox>(F::SMTPUseAuthentication)->click();
    const std::string secret = "Zq7-secret-Vt4";
    const std::string proxySecret = "Pr0xy-secret-Kw9";
    for (auto [box, typed] : { std::pair { F::SMTPPassword, secret }, std::pair { F::ProxyPassword, proxySecret } }) {
        auto* edit = control<QLineEdit>(box);
        ASSERT_TRUE(edit->isEnabled()) << box;
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        focus(box);
        QTest::keyClicks(edit, QString::fromStdString(typed));
        // One asterisk a character: 14 for the first text and 16 for the second.
        EXPECT_EQ(edit->displayText(), QString(int(typed.size()), QLatin1Char('*')));
    }
    control<QPushButton>(F::OkBtn)->click();
    EXPECT_EQ(settings.smtpPassword, secret);
    EXPECT_EQ(settings.proxyPassword, proxySecret);

    // An explicit write, so that the file read below reflects the settings just stored.
    settings.writeCfg(settings.cfgfile);
    const std::string log = logText();
    const std::string file = readBytes(settings.cfgfile);
    // An empty log would pass the searches below without proving anything.
    EXPECT_FALSE(log.empty());
    for (const std::string& s : { secret, proxySecret }) {
        EXPECT_EQ(log.find(s), std::string::npos) << "the log holds a password";
        EXPECT_EQ(file.find(s), std::string::npos) << "the settings file holds a password in clear";
    }
}

// Three shows of one window: the first without a tab asked for, the second with one, the third
// without again. The flags are set before a show, since the proxy tab is shown or hidden by then.
TEST_F(PreferencesWindowTest, TheWindowOpensOnTheTabAskedForAndShowsTheProxyTabOnlyWithItsFlag)
{
    settings.flags = 0;
    show();
    EXPECT_EQ(window.tabs()->currentWidget()->objectName(), "LanguageTab") << "the first show";
    EXPECT_EQ(window.tabs()->tabText(tabIndex("EMailTab")), "E-mail");
    EXPECT_FALSE(window.tabs()->isTabVisible(tabIndex("ProxyTab")));
    auto* group = qobject_cast<QGroupBox*>(window.control(F::EncTournament)->parentWidget());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->title(), "Encoding of");
    EXPECT_EQ(window.control(F::encResRep)->parentWidget(), group);
    EXPECT_NE(window.control(F::FileImpClass)->parentWidget(), group);
    // Takes in the labels on hidden pages too, since findChildren searches all descendants.
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().startsWith("Choose")) << "a button's caption is its label";
    // Leaves the window on the updates tab, so that the next show has to move to the e-mail tab by
    // itself.
    window.tabs()->setCurrentIndex(tabIndex("UpdatesTab"));
    cancel();

    settings.flags = F::kProxyFlag;
    show(F::EMailTab);
    EXPECT_EQ(window.tabs()->currentWidget()->objectName(), "EMailTab");
    EXPECT_TRUE(window.tabs()->isTabVisible(tabIndex("ProxyTab")));
    cancel();
    show();
    EXPECT_EQ(window.tabs()->currentWidget()->objectName(), "EMailTab") << "later shows keep the last tab";
    cancel();
}

// Present in the environment of the run under Xvfb, where it gives the path of the picture to
// save; its absence marks the outer run.
constexpr const char* kShotVariable = "OVRANDO_TEST_PREFERENCES_SHOT";

// The preferences on their e-mail tab as a real X server draws them, kept
// as a picture.
TEST_F(PreferencesWindowTest, UnderAnXServerTheEmailTabIsDrawn)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        settings.smtpServer = "smtp.example.org";
        settings.smtpPort = 587;
        settings.smtpConnectionType = 1;
        settings.smtpAuthenticate = true;
        settings.smtpLogin = "arbiter";
        settings.smtpPassword = "not shown";
        settings.smtpSender = "arbiter@example.org";
        show(F::EMailTab);
        // Time for the window to be painted before it is grabbed.
        QTest::qWait(300);
        ASSERT_EQ(window.tabs()->currentWidget()->objectName(), "EMailTab");
        ASSERT_TRUE(window.grab().toImage().save(QString::fromLocal8Bit(shot)));
        cancel();
        return;
    }
    // Starts this very test again with the variable set, so the branch above saves the picture and
    // returns; the name given here has to follow the test if it is renamed.
    const Screenshot shot = screenshotUnderXvfb(
        "PreferencesWindowTest.UnderAnXServerTheEmailTabIsDrawn", kShotVariable, "preferences-mail.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    EXPECT_GE(image.width(), 300);
}

} // namespace preferenceswindow_test
