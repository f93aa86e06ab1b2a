#pragma once

// The upload tests' run: the process-wide objects with the FTP lines logged,
// a message dialog that records each question and answers from a list, a
// password prompt that answers from a list, and the real transfer libraries
// of the runnable tree (the SSH servers' keys kept in the run's data folder).

#include "exchange/ftpconnection.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "platform/transferlibs.h"
#include "tests/foundation/dialogreply.h"
#include "tests/foundation/testapp.h"
#include "tests/libraries/ftppeer.h"
#include "tests/libraries/sshpeer.h"
#include "tests/platform/keeptransferdependencies.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Records every question and answers with the next of `answers` (Cancel when
// none is left).
struct RecordingQuestions : TDialogForm
{
    std::vector<DialogRequest> asked;
    std::deque<DialogReply> answers;

    int showModal(DialogRequest& request) override
    {
        asked.push_back(request);
        if (answers.empty())
            return int(PublishChoice::Cancel);
        const DialogReply a = answers.front();
        answers.pop_front();
        return a.code;
    }
};

struct FtpSessionTest : AppTest
{
    RecordingQuestions questions;
    const bool pinned = keepTransferDependenciesLoaded();
    const bool dataDirMade = std::filesystem::create_directories(settings.datadir) || true;
    std::unique_ptr<TransferLibs> libs = std::make_unique<TransferLibs>(
        OVRANDO_LIB_DIR, [](const std::string&) {}, settings.datadir);
    std::vector<std::string> prompts; // the questions asked
    std::deque<std::string> typed; // the answers; none left: cancelled
    PasswordPrompt prompt = [this](const std::string& question, std::string& answer) {
        prompts.push_back(question);
        if (typed.empty())
            return false;
        answer = typed.front();
        typed.pop_front();
        return true;
    };

    FtpSessionTest()
    {
        app->installDialog(&questions);
        settings.logConfig |= LOG_FTP;
    }
    ~FtpSessionTest() override
    {
        app->installDialog(nullptr);
    }

    // A session set up for the shared FTP server with the password given.
    std::unique_ptr<FTPConnection> ftpSession(const std::string& password, int port = ftpPeer().port)
    {
        auto c = std::make_unique<FTPConnection>(prompt, libs.get());
        c->setUseSFTP(false);
        c->setConnection("127.0.0.1", "", FtpPeer::user, password, port, true);
        return c;
    }
    std::unique_ptr<FTPConnection> sftpSession(const std::string& password)
    {
        const SshPeer& peer = sshPeer();
        auto c = std::make_unique<FTPConnection>(prompt, libs.get());
        c->setUseSFTP(true);
        c->setConnection("127.0.0.1", "", peer.user, password, peer.port, false);
        return c;
    }

    // The button captions of question i.
    std::vector<std::string> captions(size_t i) const
    {
        return i < questions.asked.size() ? questions.asked[i].captions : std::vector<std::string> {};
    }
    // A local file with these bytes.
    std::string localFile(const std::string& name, const std::string& bytes)
    {
        writeBytes(path(name), bytes);
        return path(name);
    }
};
