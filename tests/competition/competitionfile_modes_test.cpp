// What each save mode writes and leaves out, templates, and the refusal of
// SaveMode::Trf until the TRF writer comes.

#include "competition/competition.h"
#include "foundation/simplecrypt.h"
#include "foundation/xmlwriter.h"
#include "tests/competition/competitionfilefixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct SaveModes : CompFileTest
{
    Competition comp;

    SaveModes()
    {
        fill(comp);
        // Three groups, as in a template made from a running event.
        comp.groups[size_t(comp.addgroup())]->groupName = "Reserve";
        Player& p = *comp.groups[0]->players[0];
        p.phoneNumber = "+31 30 1234567";
    }
};

bool has(const std::string& xml, const std::string& s)
{
    return xml.find(s) != std::string::npos;
}

// Each save mode leaves out exactly its items. The login (FTP user name and
// password) is in the user's own file only; the organiser's e-mail address
// and the players' birthdays, e-mail addresses and phone numbers follow the
// sensitive-data bits (0x0B13: left out by Template and WebCopy, and the
// organiser's address by Export); the event name and dates and the groups
// stay out of templates; the game-id counter and the selected group are in
// Normal and WebCopy; an export lists the players as standings, without
// rounds.
TEST_F(SaveModes, EachModeLeavesOutItsItems)
{
    const std::string login[] = { "<FTPUsername>", "<FTPPswrd>" };
    const std::string personal[] = { "<Birthday>", "<EMail>", "<Phone>" };
    using M = SaveMode;
    struct Case
    {
        M mode;
        bool copy; // writeCompCopy
        bool login, organiser, personal, event, groups, rounds, counter;
    } cases[] = {
        { M::Normal, false, true, true, true, true, true, true, true },
        { M::Normal, true, false, true, true, true, true, true, true }, // the published copy with private data
        { M::Template, false, false, false, false, false, false, false, false },
        { M::Export, false, false, false, true, true, true, false, false },
        { M::WebCopy, false, false, false, false, true, true, true, true },
        { M::SensitiveCopy, false, false, true, true, true, true, true, false },
    };
    for (const Case& k : cases) {
        const std::string mode = std::to_string(int(k.mode));
        SCOPED_TRACE("mode " + mode + (k.copy ? " copy" : ""));
        const std::string fn = path("mode" + mode + (k.copy ? "copy" : "") + ".ovd");
        comp.markChanged();
        comp.nameKnown = false;
        ASSERT_TRUE(k.copy ? comp.writeCompCopy(fn, k.mode) : comp.writecomp(fn, k.mode));
        // Only the save of the competition itself changes its state.
        EXPECT_EQ(comp.changed(), k.mode != M::Normal || k.copy);
        EXPECT_EQ(comp.nameKnown, k.mode == M::Normal && !k.copy);
        const std::string xml = readBytes(fn);
        for (const std::string& s : login)
            EXPECT_EQ(has(xml, s), k.login) << s;
        EXPECT_EQ(has(xml, "pa55"), false); // never in clear
        EXPECT_EQ(has(xml, "webmaster"), k.login);
        EXPECT_EQ(has(xml, "<OrganisationEMail>"), k.organiser);
        for (const std::string& s : personal)
            EXPECT_EQ(has(xml, s), k.personal) << s;
        EXPECT_TRUE(has(xml, "<FTPSite>ftp.example.org</FTPSite>"));
        EXPECT_EQ(has(xml, "<Name>Club"), k.event);
        EXPECT_EQ(has(xml, "<StartDate>"), k.event);
        EXPECT_EQ(has(xml, "<EndDate>"), k.event);
        EXPECT_EQ(has(xml, "<Group>"), k.groups);
        EXPECT_EQ(has(xml, "<ExtOpponent>"), k.groups);
        EXPECT_EQ(has(xml, "<NrGroups>3</NrGroups>"), k.groups);
        EXPECT_EQ(has(xml, "<NrExtOpponents>1</NrExtOpponents>"), k.groups);
        EXPECT_EQ(has(xml, "<Round>"), k.rounds);
        EXPECT_EQ(has(xml, "<GameIDCount>"), k.counter);
        EXPECT_EQ(has(xml, "<ActGroup>1</ActGroup>"), k.counter);
        if (!k.groups) {
            EXPECT_TRUE(has(xml, "<NrGroups>0</NrGroups>"));
            EXPECT_TRUE(has(xml, "<NrExtOpponents>0</NrExtOpponents>"));
        }
        // Master data is in every copy.
        EXPECT_TRUE(has(xml, "<Name>Spring</Name>"));
        EXPECT_TRUE(has(xml, "<RankOrder>"));
    }
}

// In the user's own file the password stands scrambled with the settings'
// key, and comes back.
TEST_F(SaveModes, ThePasswordIsScrambledWithTheKeySetting)
{
    settings.simpleCryptKey = "another key";
    const std::string fn = path("own.ovd");
    ASSERT_TRUE(comp.writecomp(fn, SaveMode::Normal));
    const std::string xml = readBytes(fn);
    EXPECT_TRUE(has(xml, "<FTPPswrd>" + XmlWriter::escape(SimpleCrypt::encode(comp.FTPPassword, "another key"))));
    Competition back;
    ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal));
    EXPECT_EQ(back.FTPPassword, comp.FTPPassword);
    EXPECT_EQ(back.FTPUser, "webmaster");
}

TEST_F(SaveModes, ModesThatWriteNoCompetitionFile)
{
    for (int mode : { 2, 4, -1, 8 }) {
        const std::string fn = path("none" + std::to_string(mode + 1) + ".ovd");
        EXPECT_FALSE(comp.writecomp(fn, SaveMode(mode))) << mode;
        EXPECT_FALSE(std::filesystem::exists(fn)) << mode;
    }
}

// SaveMode::Trf asks for a selected group, warns that the other groups are not
// saved, and is refused until the TRF writer comes; nothing changes.
TEST_F(SaveModes, TrfRefusedWithAClearMessage)
{
    const std::string fn = path("group.trf");
    comp.markSaved();
    comp.nameKnown = false;
    const std::string before = contents(comp);
    EXPECT_FALSE(comp.writecomp(fn, SaveMode::Trf));
    EXPECT_EQ(dialog.lastMessage, "No group has been selected.\nOnly the selected group can be saved in a TRF file.");

    std::vector<std::string> shown;
    struct Recorder : TDialogForm
    {
        std::vector<std::string>* out;
        int showModal(DialogRequest& r) override
        {
            out->push_back(r.caption + ": " + r.message);
            return int(Answer::Ok);
        }
    } recorder;
    recorder.out = &shown;
    app->installDialog(&recorder);
    comp.selection.groupItem = 1;
    EXPECT_FALSE(comp.writecompTRF(fn, nullptr));
    app->installDialog(nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(
        shown[0], "Warning: Only the selected group can be saved in a TRF file.\nOther groups will not be saved.");
    EXPECT_EQ(shown[1].rfind("Error: Saving a TRF file is not available", 0), 0u) << shown[1];
    EXPECT_FALSE(std::filesystem::exists(fn));
    EXPECT_EQ(contents(comp), before);
    EXPECT_FALSE(comp.changed());
    EXPECT_FALSE(comp.nameKnown);
}

// A template holds no event name, dates, groups or external opponents, and
// reopens without a file name: the next save asks for one.
TEST_F(SaveModes, ATemplateReopensWithoutAFileName)
{
    for (const char* ext : { "otpl", "otplz" }) {
        SCOPED_TRACE(ext);
        const std::string fn = path(std::string("club.") + ext);
        ASSERT_TRUE(comp.writecomp(fn, SaveMode::Template));
        Competition t;
        const std::string newName = t.filename;
        ASSERT_TRUE(t.readcomp(fn, SaveMode::Template));
        EXPECT_FALSE(t.nameKnown);
        EXPECT_FALSE(t.changed());
        EXPECT_EQ(t.filename, newName);
        EXPECT_EQ(t.name, "Competition name");
        EXPECT_EQ(t.site, "Utrecht");
        EXPECT_EQ(t.nrgroups(), 0);
        EXPECT_EQ(t.nrextopponents(), 0);
        ASSERT_EQ(t.nrperiods(), 2);
        EXPECT_EQ(t.periods[1]->name, "Spring");
        EXPECT_EQ(t.FTPUser, ""); // the login stays with the user's own file
        EXPECT_EQ(t.GameIDCount, 1000);
        EXPECT_EQ(t.nrRankOrders(), 2);
    }
}

} // namespace
