#include "fuzz/competitioncopy.h"

#include "competition/competition.h"
#include "foundation/memoryfiles.h"
#include "foundation/random.h"
#include "fuzz/fuzzsupport.h"
#include "records/savemode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz {

namespace {

    // The open competition to compare once more when the run ends (one a
    // target; never destroyed).
    OpenCompetition* openAtExit = nullptr;

    // A new competition as every input finds it: made with the generator as an
    // input starts (a new group draws from it), which is then put back.
    std::unique_ptr<Competition> newCompetition()
    {
        const Random saved = theRandom();
        start();
        auto c = std::make_unique<Competition>();
        theRandom() = saved;
        return c;
    }

    // The input as C text, for the report.
    std::string escaped(const std::string& bytes)
    {
        std::string s;
        for (unsigned char ch : bytes) {
            if (ch == '\\' || ch == '"') {
                s += '\\';
                s += char(ch);
            } else if (ch >= 0x20 && ch < 0x7F) {
                s += char(ch);
            } else {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", ch);
                s += buf;
            }
        }
        return s;
    }

} // namespace

std::string writtenCopy(Competition& c, const std::string& name)
{
    memoryfiles::put(name, "");
    check(c.writeCompCopy(name, SaveMode::Normal), "a competition could not be written");
    return withoutCreated(memoryfiles::bytes(name));
}

OpenCompetition::OpenCompetition(Read read, std::string_view what)
    : reader(read)
    , what(what)
    , open(newCompetition())
    , kept(std::make_unique<char[]>(kKeptBytes))
{
    // Written once now, so that what writing needs is made before the
    // comparison at the end is registered, and outlives it.
    asNew = writtenCopy(*newCompetition(), "fuzz-before.ovd");
    memoryfiles::clear();
    if (!openAtExit)
        std::atexit([] { openAtExit->check(); });
    openAtExit = this;
}

std::unique_ptr<Competition> OpenCompetition::read(const std::string& input)
{
    if (reader(*open, input)) {
        // Made now, while the one taken is dropped at the end of the input.
        std::unique_ptr<Competition> taken = std::move(open);
        open = newCompetition();
        return taken;
    }
    if (!keep(input))
        check(input);
    else if (keptCount == kRefusalsPerCheck)
        check();
    return nullptr;
}

bool OpenCompetition::keep(const std::string& input)
{
    const size_t from = keptEnds[keptCount];
    if (input.size() > kKeptBytes - from)
        return false;
    std::copy(input.begin(), input.end(), kept.get() + from);
    keptEnds[++keptCount] = from + input.size();
    return true;
}

bool OpenCompetition::changedFromNew(Competition& c)
{
    // Both written under one name: the file holds its name.
    const std::string now = writtenCopy(c, "fuzz-before.ovd");
    if (now != asNew) {
        // Should the copy of a new competition change within a run, the one
        // written now decides, as it would for the input alone.
        asNew = writtenCopy(*newCompetition(), "fuzz-before.ovd");
    }
    return now != asNew;
}

void OpenCompetition::check(std::string_view last)
{
    if (changedFromNew(*open))
        findChange(last);
    keptCount = 0;
}

void OpenCompetition::findChange(std::string_view last)
{
    const std::string changed = writtenCopy(*open, "fuzz-before.ovd");
    std::vector<std::string> inputs;
    for (size_t i = 0; i < keptCount; ++i)
        inputs.emplace_back(kept.get() + keptEnds[i], kept.get() + keptEnds[i + 1]);
    if (!last.empty())
        inputs.emplace_back(last);
    for (const std::string& input : inputs) {
        const std::unique_ptr<Competition> alone = newCompetition();
        start();
        if (reader(*alone, input))
            continue; // taken alone: it was refused for what an earlier one left
        if (changedFromNew(*alone)) {
            if (std::FILE* out = std::fopen("refused-input-changed", "wb")) {
                std::fwrite(input.data(), 1, input.size(), out);
                std::fclose(out);
            }
            fail(what,
                "the input (kept as refused-input-changed): \"" + escaped(input.substr(0, 2000)) + "\"\n"
                    + difference(asNew, writtenCopy(*alone, "fuzz-before.ovd")));
        }
    }
    fail(what,
        "by the " + std::to_string(inputs.size())
            + " refused inputs since the last comparison together (none changes it alone)\n"
            + difference(asNew, changed));
}

} // namespace fuzz
