// The mail dialog's window: shown modally through the form's showing, its
// password masked, its recipient choice drawn as radio buttons of which the
// form keeps one, the typed addresses mailed to the test SMTP server through
// the real mail library; and under a real X server (Xvfb) the dialog drawn
// and kept as a screenshot beside the tests.

#include "dialogs/ui/emailwindow.h"
#include "tests/dialogs/emailfixture.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace emailwindow_test {

using F = EmailForm;

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_EMAILWINDOW_SHOT";

struct EmailWindowTest : EmailFixture
{
    QApplication& app = testApplication();
    EmailWindow w;

    // A click on the button's indicator (the button may be wider than its
    // caption).
    static void click(QRadioButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }
    template <class W> W* control(ControlName name) const
    {
        return qobject_cast<W*>(w.control(name));
    }
};

TEST_F(EmailWindowTest, TypedAddressesChosenInTheWindowAreMailed)
{
    settings.smtpAuthenticate = true;
    settings.smtpPassword = "board-7";
    addPlayer(group(), 1);
    bool steps = false;
    stepsWhileShown(w, [&] {
        steps = true;
        auto* password = control<QLineEdit>(F::SmtpPassword);
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(password->text(), "board-7");
        auto* custom = control<QRadioButton>(F::RBCustom);
        auto* comp = control<QRadioButton>(F::RBComp);
        ASSERT_TRUE(custom && comp);
        EXPECT_TRUE(comp->isChecked());
        EXPECT_FALSE(w.control(F::CustomAddresses)->isVisible());
        click(custom);
        EXPECT_TRUE(custom->isChecked());
        EXPECT_FALSE(comp->isChecked());
        click(custom);
        EXPECT_TRUE(custom->isChecked()) << "a click never unchecks the choice";
        ASSERT_TRUE(w.control(F::CustomAddresses)->isVisible());
        QTest::keyClicks(w.control(F::CustomAddresses), "a@x.example");
        EXPECT_TRUE(w.findChild<QGroupBox*>("UserDataBox")->isEnabled());
        QTest::mouseClick(w.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    ASSERT_EQ(w.form().showEmailForm(c, "Pairings", true), ModalResult::Ok);
    EXPECT_TRUE(steps);
    EXPECT_TRUE(w.form().mailFile({}));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).recipients, std::vector<std::string> { "a@x.example" });
    EXPECT_EQ(mail(1).header("Subject"), std::vector<std::string> { "Pairings" });
}

TEST_F(EmailWindowTest, UnderAnXServerTheDialogIsDrawn)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        settings.smtpAuthenticate = true;
        settings.smtpLogin = "arbiter";
        settings.smtpPassword = "board-7";
        addPlayer(group(), 1);
        c.selection.groupItem = 0;
        c.selection.playerItem = 0;
        c.organisationEMail = "org@club.example";
        bool saved = false;
        stepsWhileShown(w, [&] {
            QTest::qWait(200);
            saved = w.grab().toImage().save(QString::fromLocal8Bit(shot));
            w.done(QDialog::Rejected);
        });
        w.form().showEmailForm(c, "Standings after round 3", true);
        ASSERT_TRUE(saved);
        return;
    }
    const Screenshot shot
        = screenshotUnderXvfb("EmailWindowTest.UnderAnXServerTheDialogIsDrawn", kShotVariable, "emaildialog.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 300);
    EXPECT_GE(shot.image.height(), 200);
}

} // namespace emailwindow_test
