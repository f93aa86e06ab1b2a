// The competition file over any bytes, read in memory (a file beginning as a
// bzip2 stream is read as a compressed one): a refused file leaves the open
// competition as it was; a read file holds no more than the limits allow;
// and what it is written as reads back, and is written again, the same.

#include "competition/competition.h"

#include "competition/compgroup.h"
#include "foundation/filelimits.h"
#include "foundation/memoryfiles.h"
#include "fuzz/competitioncopy.h"
#include "fuzz/fuzzsupport.h"

#include <memory>
#include <string>

namespace {

void checkLimits(const Competition& c)
{
    fuzz::check(c.nrgroups() <= fileLimit(FileLimit::Groups), "more groups than the limit");
    for (const auto& g : c.groups) {
        fuzz::check(g->nrplayers() <= fileLimit(FileLimit::PlayersPerGroup), "more players than the limit");
        fuzz::check(g->nrrounds() <= fileLimit(FileLimit::RoundsPerGroup), "more rounds than the limit");
    }
}

// Read as the program opens a file: a file beginning as a bzip2 stream is
// taken for a compressed one.
bool readInput(Competition& c, const std::string& bytes)
{
    const std::string input = bytes.compare(0, 3, "BZh") == 0 ? "fuzz-input.ovdz" : "fuzz-input.ovd";
    memoryfiles::put(input, bytes);
    return c.readcomp(input, SaveMode::Normal);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    static fuzz::OpenCompetition& open
        = *new fuzz::OpenCompetition(readInput, "a refused file changed the competition");
    if (const std::unique_ptr<Competition> c = open.read(fuzz::text(data, size))) {
        checkLimits(*c);
        // Both written under one name, as the file may name itself.
        const std::string first = fuzz::writtenCopy(*c, "fuzz-output.ovd");
        memoryfiles::put("fuzz-again.ovd", memoryfiles::bytes("fuzz-output.ovd"));
        Competition again;
        fuzz::check(again.readcomp("fuzz-again.ovd", SaveMode::Normal), "a written file is refused", first);
        const std::string second = fuzz::writtenCopy(again, "fuzz-output.ovd");
        if (second != first)
            fuzz::fail("a written file reads back different", fuzz::difference(first, second));
    }
    memoryfiles::clear();
    return 0;
}
