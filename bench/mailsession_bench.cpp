// A mailing to every player of a large group, each with an address in the
// usual form "name <address>", in chunks of 10: the players' fields read and
// each chunk's address lists made. The mail library is not there, so no
// message goes anywhere: each chunk fails at once and is skipped, and what
// is left is the session's own work.
#include "bench/generatedtournament.h"
#include "competition/compgroup.h"
#include "exchange/mailsession.h"
#include "foundation/settings.h"
#include "platform/transferlibs.h"
#include "records/player.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace mailsession_bench {

// Skips every failed chunk and counts them.
struct SkippingUser : MailSessionFrontEnd
{
    int chunks = 0;

    void showFailure(const std::string&) override
    {
    }
    void showNoRecipients() override
    {
    }
    MailRetryChoice askRetry(const MailEnvelope&) override
    {
        ++chunks;
        return MailRetryChoice::Skip;
    }
    void showMayHaveBeenDelivered(const MailEnvelope&, const std::string&) override
    {
    }
    void showNotAnAddress(MailAddressSource, const std::string&) override
    {
    }
    void showLeftOut(const std::vector<MailLeftOut>&) override
    {
    }
};

void BM_MailingInChunks(benchmark::State& state)
{
    const int players = int(state.range(0));
    GeneratedTournament t(players, 1);
    int n = 0;
    for (const auto& pl : t.comp.groups.front()->players) {
        const std::string number = std::to_string(++n);
        pl->emailAddress = "Player " + number + " <p" + number + "@club.example>";
        pl->postrun = true;
    }
    theSettings->smtpServer = "127.0.0.1";
    theSettings->smtpSender = "Arbiter <arbiter@club.example>";
    theSettings->emailChunkSize = 10;
    TransferLibs libs(
        (std::filesystem::temp_directory_path() / "no-such-lib-folder").string(), [](const std::string&) {});
    MailChoices m;
    m.recipients = MailRecipients::Competition;
    SkippingUser user;
    for (auto _ : state) {
        MailSession session(&t.comp, m, user, &libs);
        benchmark::DoNotOptimize(session.send({}));
    }
    state.counters["players"] = players;
    state.counters["chunks"] = double(user.chunks) / double(state.iterations());
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_MailingInChunks)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace mailsession_bench
