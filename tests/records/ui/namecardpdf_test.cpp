/*
 * Prints name cards for five players to PDF files and checks the page counts, the flag pictures
 * and the scaling of pictures on a Qt image. The fixture starts the Qt application, installs the
 * image codec, loads the shipped country list and card layout, and writes a single flag file into
 * the test folder. Its print() returns the PDF's bytes and leaves the page count in lastPages, so
 * that a test can compare the printer's own count with the pages found in the file.
 */
#include "foundation/countrylist.h"
#include "foundation/drawitemlist.h"
#include "platform/qt/qtimagecodec.h"
#include "records/player.h"
#include "records/ui/drawtools.h"
#include "records/ui/flagpicture.h"
#include "records/ui/namecardjob.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <regex>
#include <string>
#include <vector>

namespace {

// Fonts and painting need the application object; the tests run headless.
QGuiApplication& guiApp()
{
    // QGuiApplication keeps references to argc and argv, so they have to live as long as it does.
    // Being static, the one application serves all tests of the process.
    static int argc = 1;
    static char name[] = "namecardpdf_test";
    static char* argv[] = { name, nullptr };
    static QGuiApplication app(argc, argv);
    return app;
}

// A red 1 x 1 GIF.
const std::string kRedGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

int pdfPages(const std::string& pdf)
{
    // The lookahead rejects /Pages, the node of the page tree, which would otherwise be counted as
    // a page.
    static const std::regex page("/Type\\s*/Page(?![s\\w])");
    return int(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

struct NameCardPdfTest : AppTest
{
    // The order matters: the application comes before the codec and any painting, and the paths
    // are set before the files are loaded through them.
    NameCardPdfTest()
    {
        guiApp();
        installQtImageCodec();
        settings.programPath = path("prog");
        settings.countrydata = std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat";
        app->countries().loadFromSettings(settings);
        settings.processResourceFile(std::string(OVRANDO_INSTALL_DIR) + "/Resources.dat");
        writeBytes(path("prog/Flags/se.gif"), kRedGif);
        comp.name = "Spring Open";
        comp.city = "Bergen";
        comp.titles = { "", "FM", "IM" };
        comp.teams = { "", "Bergen SK" };
        const char* names[] = { "Anna", "Bo", "Cecilia", "Dag", "Eva" };
        // Odd positions get "se", the only code with a flag file, and even ones "no", so
        // participants[1] has a flag and participants[0] has none.
        for (int i = 0; i < 5; i++) {
            Player& p = group.addPlayer();
            p.firstName = names[i];
            p.famName = "Lindqvist";
            p.countrycode = i % 2 ? "se" : "no";
            p.title = i % 3;
            p.team = 1;
            p.initrating = 2000 + 50 * i;
            participants.push_back(&p);
        }
    }
    ~NameCardPdfTest() override
    {
        // Takes the codec out again, so that it does not stay installed for later tests.
        imaging::installImageCodec(nullptr);
    }

    // Prints the cards with the shipped layout in `format`; the PDF's text.
    std::string print(int format)
    {
        // Works on a copy, so the format line and the print position do not carry over into the
        // next call.
        DrawItemList layout = settings.nameCardItems;
        layout.processLine(format == DrawItemList::LONG ? "format;long"
                : format == DrawItemList::HIGH          ? "format;high"
                : format == DrawItemList::SMALL         ? "format;small"
                                                        : "format;single");
        EXPECT_TRUE(printNameCardsToPdf(path("cards.pdf"), participants, layout, imaging::Bitmap(40, 20, 0xFF2050A0u)));
        // Printing leaves its position in the layout: ripage counts the full pages and risub is
        // above 0 when another was begun. Five cards at two a page leave 2 full pages and one
        // begun, so 3.
        lastPages = layout.ripage + (layout.risub > 0 ? 1 : 0);
        return readBytes(path("cards.pdf"));
    }

    // group is built from comp and participants points into group, so the three must be declared
    // in this order.
    TestCompetition comp;
    TestGroup group { comp };
    std::vector<const Rated*> participants;
    int lastPages = 0;
};

TEST_F(NameCardPdfTest, CardsFillThePagesOfTheirFormat)
{
    // Without the shipped items the cards would be empty and the page counts would prove little.
    ASSERT_GT(settings.nameCardItems.count(), 0);
    struct Case
    {
        int format;
        int pages;
    } const cases[] = { { DrawItemList::LONG, 5 }, { DrawItemList::HIGH, 5 }, { DrawItemList::SMALL, 3 },
        { DrawItemList::SINGLE, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string pdf = print(c.format);
        ASSERT_GT(pdf.size(), 1000u);
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_EQ(pdfPages(pdf), c.pages);
        EXPECT_EQ(lastPages, c.pages);
    }
}

TEST_F(NameCardPdfTest, AFileThatCannotBeWrittenPrintsNothing)
{
    // The folder does not exist below the test folder, so the file cannot be created and the call
    // must report false.
    DrawItemList layout = settings.nameCardItems;
    EXPECT_FALSE(printNameCardsToPdf(path("no/such/folder/cards.pdf"), participants, layout));
}

TEST_F(NameCardPdfTest, FlagPicturesOnlyForCodesOfTheList)
{
    const QImage flag = getFlagBitmap(*participants[1]);
    ASSERT_FALSE(flag.isNull());
    EXPECT_EQ(flag.size(), QSize(1, 1));
    EXPECT_EQ(QColor(flag.pixel(0, 0)), QColor(255, 0, 0));

    // No flag of its own and no neutral flag: nothing.
    EXPECT_TRUE(getFlagBitmap(*participants[0]).isNull());
    // A path in place of a code reaches no file.
    Player& p = group.addPlayer();
    p.countrycode = "../prog/Flags/se";
    EXPECT_TRUE(getFlagBitmap(p).isNull());
    // An unreadable flag file is no picture.
    writeBytes(path("prog/Flags/00.gif"), "not a picture");
    EXPECT_TRUE(getFlagBitmap(p).isNull());
}

TEST_F(NameCardPdfTest, PicturesKeepTheirProportionsAndTurnWithTheCard)
{
    QImage red(20, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The 20 x 10 picture is enlarged by the smaller of 40/20 and 40/10, so by 2, to 40 x 20 and
    // centred with 10 rows free above and below. A quarter turn makes it 20 x 40 with 10 columns
    // free on each side.
    struct Case
    {
        int rot;
        QRect covered;
    } const cases[] = { { 0, QRect(0, 10, 40, 20) }, { 180, QRect(0, 10, 40, 20) }, { 90, QRect(10, 0, 20, 40) },
        { 270, QRect(10, 0, 20, 40) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rot);
        QImage target(40, 40, QImage::Format_ARGB32);
        target.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&target);
            drawtools::scaleInto(painter, red, 0, 0, 40, 40, c.rot);
        }
        // The comparison works both ways: red is required inside the rectangle and forbidden
        // outside it.
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++)
                ASSERT_EQ(target.pixel(x, y) == QColor(Qt::red).rgb(), c.covered.contains(x, y)) << x << "," << y;
    }
}

} // namespace
