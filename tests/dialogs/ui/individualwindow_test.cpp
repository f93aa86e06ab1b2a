/*
 * Runs the window for one member of a team through a typed name row, initials filled from the
 * names, and a picture that is shown and then dropped. The tests first set the competition's
 * options or add a member, then call open, which gives the form the team, a member and its index
 * and waits until the window is active, since focus and keys matter here. Results are read from
 * the widgets and from the team itself, which shows what was stored and what stayed in the working
 * copy.
 */
#include "competition/competition.h"
#include "dialogs/individualform.h"
#include "dialogs/ui/individualwindow.h"
#include "platform/qt/qtimagecodec.h"
#include "records/individual.h"
#include "records/player.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/ui/namerowtyping.h"
#include "tests/qtapplication.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace individualwindow_test {

using F = IndividualForm;

struct IndividualWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();
    Player& team = generate::addPlayer(g);
    IndividualWindow w;

    IndividualWindowTest()
    {
        comp.useIndividuals = true;
        team.famName = "Rooks";
        // The pictures are shown through the program's image codec.
        installQtImageCodec();
    }
    // The codec is installed globally, so it is taken out again before the next test.
    ~IndividualWindowTest() override
    {
        imaging::installImageCodec(nullptr);
    }
    QLineEdit* edit(ControlName name) const
    {
        return qobject_cast<QLineEdit*>(w.control(name));
    }
    void open(int idx)
    {
        w.form().init(comp, team, team.individual(idx), idx);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(IndividualWindowTest, TheNameRowFollowsTheInputOrderAndEnterStoresTheTypedMember)
{
    comp.nameInputOrder = 5; // Last-First
    open(0);
    // The typed text is cleaned on its way in: the $ is dropped from "Be$rg" and the blanks around
    // "Cleo" go.
    typeLastFirstNameRow<F>(*this, "Be$rg", " Cleo ");

    ASSERT_EQ(team.nrIndividuals(), 1);
    EXPECT_EQ(team.individual(0)->famName, "Berg");
    EXPECT_EQ(team.individual(0)->firstName, "Cleo");
    EXPECT_EQ(w.form().retIdx, 0);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(IndividualWindowTest, EnteringTheInitialsFillsThemFromTheNamesWithinTheirLength)
{
    comp.initialsMaxLength = 2;
    open(0);
    edit(F::FirstName)->setText("Anna");
    edit(F::FamName)->setText("Lind");
    // Gaining the focus triggers the fill, so both names must be set before this line.
    edit(F::Initials)->setFocus();
    EXPECT_EQ(edit(F::Initials)->text(), "AL");
    QTest::keyClick(edit(F::Initials), Qt::Key_End);
    // "AL" already uses the two characters allowed, so an X at the end is refused.
    QTest::keyClicks(edit(F::Initials), "X");
    EXPECT_EQ(edit(F::Initials)->text(), "AL");
    w.done(QDialog::Rejected);
}

TEST_F(IndividualWindowTest, ThePictureIsShownScaledAndDroppedFromTheWorkingCopy)
{
    // At 400 by 100 the picture is wider than the limit checked below, so it must be scaled, and
    // the ratio of 4 to 1 is easy to check.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    Individual& m = *team.individual(team.addIndividual());
    // The size comes first, because the copy below writes into the storage that bytes() points to.
    m.pict.setDataSize(int(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), const_cast<uint8_t*>(m.pict.bytes()));
    m.pict.format = PictureWrapper::PNG;

    open(0);
    auto* panel = qobject_cast<QLabel*>(w.control(F::PicturePanel));
    const QPixmap shown = panel->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.width(), 4 * shown.height()) << "the proportions are kept";
    EXPECT_LE(shown.width(), std::max(panel->width(), 200));

    QTest::mouseClick(qobject_cast<QPushButton*>(w.control(F::PictureDropBtn)), Qt::LeftButton);
    EXPECT_TRUE(panel->pixmap().isNull());
    EXPECT_EQ(panel->text(), "No picture");
    EXPECT_FALSE(w.control(F::PictureDropBtn)->isEnabled());
    EXPECT_EQ(m.pict.format, PictureWrapper::PNG) << "only OK stores it";
    w.done(QDialog::Rejected);
}

} // namespace individualwindow_test
