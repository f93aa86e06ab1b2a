// The logo page of the Competition tab without its widgets: loading a real
// PNG file through the open dialog, saving it through the save dialog,
// dropping and reloading it, the panel's caption and the buttons' enabling,
// and files that cannot be read or written.

#include "foundation/picturewrapper.h"
#include "shell/competitionlogo.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"
#include "texts/localtexts.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace competitionlogo_test {

// A 2 x 1 PNG image (a red and a black pixel).
const unsigned char pngBytes[] = { 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd,
    0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x04, 0xff, 0x01, 0x07, 0x00,
    0x01, 0xff, 0xe2, 0x23, 0x9e, 0x59, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82 };

struct CompetitionLogoTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    TestFolder folder;
    const std::string png { reinterpret_cast<const char*>(pngBytes), sizeof pngBytes };
    Competition c;
    ControlStates controls;
    CompetitionLogo logo { controls };
    // What the dialogs were shown with, and what the user chooses (an empty
    // name cancels).
    SaveDialogState opened, saved;
    std::string chosen;
    int chosenFilter = PictureWrapper::PNG;
    int drawn = 0;

    CompetitionLogoTest()
    {
        logo.addControls();
        logo.openDialog = [this](SaveDialogState& st) {
            opened = st;
            st.fileName = chosen;
            st.filterIndex = chosenFilter;
            return !chosen.empty();
        };
        logo.saveDialog = [this](SaveDialogState& st) {
            saved = st;
            st.fileName = chosen;
            return !chosen.empty();
        };
        logo.drawPicture = [this](const PictureWrapper&) { ++drawn; };
        std::filesystem::create_directories(folder.dir / "comp");
        c.filename = folder.path("comp/club.ovd");
        c.markSaved();
    }

    std::string pictureBytes() const
    {
        return { reinterpret_cast<const char*>(c.pict.bytes()), size_t(c.pict.size()) };
    }
    // Load, save, drop, reload.
    std::vector<bool> enabling()
    {
        logo.enableButtons(c);
        return { controls.at("PictureLoadBtn").enabled, controls.at("PictureSaveBtn").enabled,
            controls.at("PictureDropBtn").enabled, controls.at("PictureRefreshBtn").enabled };
    }
    void loadPng()
    {
        writeBytes(folder.path("logo.png"), png);
        chosen = folder.path("logo.png");
        ASSERT_TRUE(logo.button(c, "PictureLoadBtn"));
        ASSERT_EQ(c.pict.format, PictureWrapper::PNG);
        c.markSaved();
    }
};

TEST_F(CompetitionLogoTest, WithoutAPictureOnlyLoadingCanBeDone)
{
    logo.updatePicture(c);
    EXPECT_EQ(controls.at("PicturePanel").text, "No picture");
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(enabling(), (std::vector<bool> { true, false, false, false }));
    // The caption as the main window's texts hold it now.
    localTexts().noPictureCaption = "Kein Bild";
    logo.updatePicture(c);
    EXPECT_EQ(controls.at("PicturePanel").text, "Kein Bild");
    initLocalTexts();

    // Saving without a picture asks nothing.
    chosen = folder.path("out.png");
    logo.savePicture(c);
    EXPECT_EQ(saved.filter, "");
    EXPECT_FALSE(std::filesystem::exists(chosen));
}

TEST_F(CompetitionLogoTest, LoadingTakesTheFileInTheFormatChosen)
{
    // Cancelled: nothing changes; the dialog starts in the competition's folder.
    logo.loadPicture(c);
    EXPECT_EQ(opened.filter, PictureWrapper::formatstr(-1));
    EXPECT_EQ(opened.initialDir, folder.path("comp"));
    EXPECT_EQ(c.pict.format, PictureWrapper::NONE);
    EXPECT_FALSE(c.changed());

    writeBytes(folder.path("pictures/logo.png"), png);
    chosen = folder.path("pictures/logo.png");
    logo.loadPicture(c);
    EXPECT_EQ(c.pict.format, PictureWrapper::PNG);
    EXPECT_EQ(c.pict.filename, chosen);
    EXPECT_EQ(pictureBytes(), png);
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(controls.at("PicturePanel").text, "");
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(enabling(), (std::vector<bool> { true, true, true, true }));

    // The next load starts at the logo's own file and format.
    chosen.clear();
    logo.loadPicture(c);
    EXPECT_EQ(opened.initialDir, folder.path("pictures"));
    EXPECT_EQ(opened.fileName, "logo.png");
    EXPECT_EQ(opened.filterIndex, PictureWrapper::PNG);
}

TEST_F(CompetitionLogoTest, AFileThatCannotBeReadLeavesTheLogo)
{
    loadPng();
    chosen = folder.path("missing.png");
    chosenFilter = PictureWrapper::JPEG;
    dialog.lastMessage.clear();
    logo.loadPicture(c);
    EXPECT_NE(dialog.lastMessage.find("missing.png"), std::string::npos) << dialog.lastMessage;
    EXPECT_EQ(c.pict.format, PictureWrapper::PNG);
    EXPECT_EQ(pictureBytes(), png);
    EXPECT_FALSE(c.changed());
}

TEST_F(CompetitionLogoTest, SavingProposesTheOwnFormatAndNamesTheNewFile)
{
    loadPng();
    chosen = folder.path("copy.png");
    ASSERT_TRUE(logo.button(c, "PictureSaveBtn"));
    EXPECT_EQ(saved.filter, PictureWrapper::formatstr(PictureWrapper::PNG));
    EXPECT_EQ(saved.filter.find('|'), saved.filter.rfind('|')) << "the PNG filter only";
    EXPECT_EQ(saved.filterIndex, 1);
    EXPECT_EQ(saved.defaultExt, "png");
    EXPECT_EQ(saved.fileName, "logo.png");
    EXPECT_EQ(saved.initialDir, folder.dir.string());
    EXPECT_EQ(readBytes(chosen), png);
    EXPECT_EQ(c.pict.filename, chosen);

    // A folder that cannot be written to is reported.
    chosen = folder.path("nofolder/copy.png");
    dialog.lastMessage.clear();
    logo.savePicture(c);
    EXPECT_NE(dialog.lastMessage.find("nofolder"), std::string::npos) << dialog.lastMessage;
    EXPECT_EQ(c.pict.filename, folder.path("copy.png"));

    // The logo's folder gone: the dialog starts in the competition's.
    c.pict.filename = folder.path("gone/logo.png");
    chosen.clear();
    logo.savePicture(c);
    EXPECT_EQ(saved.initialDir, folder.path("comp"));
}

TEST_F(CompetitionLogoTest, ReloadingReadsTheFileAgainUntilItIsGone)
{
    loadPng();
    std::string changedPng = png;
    changedPng[30] = char(0x41);
    writeBytes(folder.path("logo.png"), changedPng);
    ASSERT_TRUE(logo.button(c, "PictureRefreshBtn"));
    EXPECT_EQ(pictureBytes(), changedPng);
    EXPECT_EQ(c.pict.format, PictureWrapper::PNG);
    EXPECT_TRUE(c.changed());

    std::filesystem::remove(folder.path("logo.png"));
    c.markSaved();
    logo.refreshPicture(c);
    EXPECT_EQ(pictureBytes(), changedPng);
    EXPECT_FALSE(c.changed());
    EXPECT_EQ(enabling(), (std::vector<bool> { true, true, true, false }));
}

TEST_F(CompetitionLogoTest, DroppingClearsTheLogo)
{
    loadPng();
    ASSERT_TRUE(logo.button(c, "PictureDropBtn"));
    EXPECT_EQ(c.pict.format, PictureWrapper::NONE);
    EXPECT_EQ(c.pict.size(), 0);
    EXPECT_EQ(c.pict.filename, "");
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(controls.at("PicturePanel").text, "No picture");
    EXPECT_EQ(enabling(), (std::vector<bool> { true, false, false, false }));
    EXPECT_FALSE(logo.button(c, "SelCritBtn"));
}

} // namespace competitionlogo_test
