#pragma once

// The web site runs' tests: a competition of one group with three players
// (two of them from the same country), the generator over the source tree's
// installed files and the chess viewer, a progress window that records what
// it is shown, and the upload servers of tests/libraries (started before the
// environment is pinned) reached through the real transfer libraries. The
// message dialog records each question and answers from a list.

#include "competition/competition.h"
#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/countrylist.h"
#include "platform/transferlibs.h"
#include "records/player.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"
#include "tests/exchange/ftpsessionfixture.h"
#include "tests/libraries/ftppeer.h"
#include "tests/libraries/sshpeer.h"
#include "tests/platform/keeptransferdependencies.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the progress window was shown: its captions with their targets, and
// every message with its position. onFile sees the name of each file as its
// upload begins.
struct RecordingProgress : WebProgress
{
    std::vector<std::pair<std::string, int>> targets;
    std::vector<std::pair<std::string, int>> updates;
    int position = 0;
    std::function<void(const std::string&)> onFile;

    void setTarget(const std::string& caption, int target) override
    {
        targets.emplace_back(caption, target);
        position = 0;
    }
    void updateForm(const std::string& msg, int pos) override
    {
        if (onFile && (updates.empty() || updates.back().first != msg || updates.back().second != pos - 1))
            onFile(msg);
        updates.emplace_back(msg, pos);
        position = pos;
    }
    int getPosition() const override
    {
        return position;
    }
    void forceUpdate() override
    {
    }
};

struct WebPeersFirst
{
    const FtpPeer& ftp = ftpPeer();
};

struct WebSiteTest : WebPeersFirst, CompetitionTest
{
    const bool pinned = keepTransferDependenciesLoaded();
    RecordingQuestions questions;
    std::unique_ptr<TransferLibs> libs;
    Competition comp;
    CompGroup& g = *comp.groups.front();
    WebValues values;
    WebTexts texts;
    WebViewerSet viewers;
    RecordingProgress progress;
    std::string site = path("site");
    std::string program = std::string(OVRANDO_INSTALL_DIR);
    WebSiteGenerator* running = nullptr; // the last one made

    WebSiteTest()
    {
        std::filesystem::create_directories(settings.datadir);
        libs = std::make_unique<TransferLibs>(
            OVRANDO_LIB_DIR, [](const std::string&) {}, settings.datadir);
        app->installDialog(&questions);
        settings.programPath = path("prog");
        settings.countrydata = program + "/Countries.dat";
        app->countries().loadFromSettings(settings);
        for (const char* f : { "prog/Flags/nl.gif", "prog/Flags/de.gif" })
            writeBytes(path(f), std::string("GIF89a ") + f);
        for (const char* country : { "nl", "de", "nl" }) {
            Player& p = *g.players[size_t(g.addplayer(false))];
            p.famName = std::string("Player-") + country;
            p.countrycode = country;
        }
        g.players[1]->gender = 1; // female
        g.rebuildPairingNr();
        g.addround(false);
        std::filesystem::create_directories(site);
        values.baseDirectory = site;
        values.FTPSite = "127.0.0.1";
        values.FTPPort = ftp.port;
        values.FTPUser = FtpPeer::user;
        values.FTPPassword = FtpPeer::password;
        values.FTPPassive = true;
        values.FTPDir = "web-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        values.RoundSelect = int(TargetRound::Last);
        viewers.add(std::make_unique<WebViewer>(program + "/Viewers/Chess"));
        // The player list shows every player's flag: the pages take their
        // flags through the generator while they are written.
        progress.onFile = [this](const std::string& name) {
            if (running && running->normalDec == int(Decoration::Flag) && name == "Grp1-PLst.html")
                for (const auto& p : g.players)
                    running->getPlayerFlag(p.get());
        };
    }
    ~WebSiteTest() override
    {
        app->installDialog(nullptr);
    }

    std::unique_ptr<WebSiteGenerator> generator()
    {
        auto gen = std::make_unique<WebSiteGenerator>(comp, values, texts, viewers, program, prompt(), libs.get());
        gen->pauseMs = 0;
        running = gen.get();
        return gen;
    }
    static PasswordPrompt prompt()
    {
        return [](const std::string&, std::string&) { return false; };
    }
    // The whole run over the generator; its result.
    bool run()
    {
        const bool done = generator()->generate(progress);
        running = nullptr;
        return done;
    }

    // The server's folder of the site.
    std::string remote(const std::string& name = "") const
    {
        return ftp.root + "/" + values.FTPDir + (name.empty() ? "" : "/" + name);
    }
    // The names in a folder, sorted; folders end in "/".
    static std::vector<std::string> filesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        if (std::filesystem::is_directory(folder))
            for (const auto& e : std::filesystem::directory_iterator(folder))
                names.push_back(e.path().filename().string() + (e.is_directory() ? "/" : ""));
        std::sort(names.begin(), names.end());
        return names;
    }
    // The files uploaded (STOR) since the mark, in order, by their path in
    // the site ("Flags/nl.gif").
    std::vector<std::string> stored(size_t mark) const
    {
        const std::string prefix = "/" + values.FTPDir + "/";
        std::vector<std::string> names;
        for (const std::string& c : ftp.commandsSince(mark, { "STOR" })) {
            std::string name = c.substr(5);
            names.push_back(name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name);
        }
        return names;
    }
    static size_t count(const std::vector<std::string>& names, const std::string& name)
    {
        return size_t(std::count(names.begin(), names.end(), name));
    }
    // The regular files under a folder, its sub-folders' included.
    static size_t filesUnder(const std::string& folder)
    {
        size_t n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }
    static size_t position(const std::vector<std::string>& names, const std::string& name)
    {
        return size_t(std::find(names.begin(), names.end(), name) - names.begin());
    }
};
