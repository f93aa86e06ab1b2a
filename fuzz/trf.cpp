// The TRF import over any bytes, read in memory into the open competition: a
// refused file leaves it as it was; an imported one holds no more players or
// rounds than the limits allow; and the file its group is exported as
// imports and exports again the same.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/appobjects.h"
#include "foundation/encodings.h"
#include "foundation/filelimits.h"
#include "foundation/memoryfiles.h"
#include "fuzz/competitioncopy.h"
#include "fuzz/fuzzsupport.h"
#include "reports/trfxreport.h"

#include <memory>
#include <string>
#include <utility>

// The target's own helpers are in namespace fuzz, out of the coverage: they
// look at every byte of what was exported, whatever the input.
namespace fuzz {
namespace {

    // The byte at which the character of index column begins in the UTF-8 text
    // from `from` to `end`, or `end` when the text is shorter.
    size_t columnAt(const std::string& text, size_t from, size_t end, size_t column)
    {
        for (size_t at = from; at < end; ++at)
            if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && column-- == 0)
                return at;
        return end;
    }

    // The file the competition's group is exported as (kept under name), with
    // the rank column of the players blanked: the standings are worked out
    // again on every import and rank the players of equal points in the order
    // the file lists them. The columns count characters (a name may hold
    // characters of more than one byte).
    std::string exported(Competition& c, const std::string& name)
    {
        memoryfiles::put(name, "");
        // Selected as the window selects an imported group, and saved as the
        // TRF save mode saves it.
        c.selection.groupItem = c.selection.groupRow = 0;
        fuzz::check(c.writecompTRF(name, writeCompetitionTrf), "an imported group could not be exported");
        std::string bytes = memoryfiles::bytes(name);
        for (size_t at = 0; at < bytes.size();) {
            size_t end = bytes.find('\n', at);
            if (end == std::string::npos)
                end = bytes.size();
            if (bytes.compare(at, 4, "001 ") == 0) {
                const size_t rank = columnAt(bytes, at, end, 85);
                const size_t next = columnAt(bytes, at, end, 89);
                if (next < end) {
                    bytes.replace(rank, next - rank, "    ");
                    end = end - (next - rank) + 4;
                }
            }
            at = end + 1;
        }
        return bytes;
    }

    bool importInput(Competition& c, const std::string& bytes)
    {
        const std::string input = "fuzz-input.trf";
        memoryfiles::put(input, bytes);
        return c.readCompTRF(input, {});
    }

} // namespace
} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exported in UTF-8, which the import's detection always takes for
    // UTF-8: an ANSI export whose bytes happen to form UTF-8 would read back
    // as other characters, whatever the import did.
    fuzz::start().settings().encResRep = encUtf8NoBom;
    static fuzz::OpenCompetition& open
        = *new fuzz::OpenCompetition(fuzz::importInput, "a refused file changed the competition");
    if (const std::unique_ptr<Competition> c = open.read(fuzz::text(data, size))) {
        fuzz::check(c->nrgroups() == 1, "an import made more than one group");
        const CompGroup& g = *c->groups.front();
        fuzz::check(g.nrplayers() <= fileLimit(FileLimit::PlayersPerGroup), "more players than the limit");
        fuzz::check(g.nrrounds() <= fileLimit(FileLimit::RoundsPerGroup), "more rounds than the limit");
        // Both exported under one name, as the file may name itself.
        const std::string first = fuzz::exported(*c, "fuzz-output.trf");
        // What the export imports and exports again as depends on its text
        // alone (the generator starts as for every input): each text is
        // checked once, out of the coverage (the import and the export ran
        // on the input already).
        static fuzz::SeenTexts& checked = *new fuzz::SeenTexts();
        std::string file = memoryfiles::bytes("fuzz-output.trf");
        if (!checked.seen(file)) {
            const fuzz::CoverageUncounted uncounted;
            fuzz::start();
            memoryfiles::put("fuzz-again.trf", std::move(file));
            Competition again;
            fuzz::check(again.readCompTRF("fuzz-again.trf", {}), "an exported file is refused", first);
            const std::string second = fuzz::exported(again, "fuzz-output.trf");
            if (second != first)
                fuzz::fail("an exported file imports different", fuzz::difference(first, second));
        }
    }
    memoryfiles::clear();
    return 0;
}
