#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class Competition;

namespace fuzz {

// What the competition writes now as a copy, kept in memory under `name`,
// without the time of writing (so two writings compare equal).
std::string writtenCopy(Competition& c, const std::string& name);

// The open competition that the inputs are read into, as a user's stays open
// while the files tried on it are refused: a refused input must leave it as
// it was, and the next input is read into it again. An input it takes is
// handed over with it, and the next input gets a new one.
//
// Whether the refused inputs left it as a new one is checked by comparing
// what it writes with what a new one writes, which costs more than most
// inputs do. As the competition stays open, a change any refused input made
// is still there at the next comparison: it is compared after every
// kRefusalsPerCheck refused inputs and at the end of the run. When it has
// changed, the refused inputs since the last comparison are read again, each
// into a new competition, and the one that changes it is the finding (kept
// in the working folder as `refused-input-changed`, and shown).
class OpenCompetition
{
public:
    // Reads the input, put in memory under a name of the reader's choosing,
    // into the competition; true when it is taken.
    using Read = bool (*)(Competition& c, const std::string& input);
    static constexpr size_t kRefusalsPerCheck = 16;

    // Made once per target and never destroyed (the comparison at the end
    // of the run uses it).
    OpenCompetition(Read read, std::string_view what);
    OpenCompetition(const OpenCompetition&) = delete;
    OpenCompetition& operator=(const OpenCompetition&) = delete;

    // The competition that took the input, or none when it was refused.
    std::unique_ptr<Competition> read(const std::string& input);

    // Compares the open competition with a new one now (`last`, when not
    // empty, is a refused input that was not kept).
    void check(std::string_view last = {});

private:
    // The refused inputs since the last comparison are kept in room made
    // once: libFuzzer takes an input after which more memory is held than
    // before for a leak, and looks for one at great cost.
    static constexpr size_t kKeptBytes = 64 * 1024;

    bool keep(const std::string& input);
    bool changedFromNew(Competition& c);
    void findChange(std::string_view last);

    Read reader;
    std::string what;
    std::unique_ptr<Competition> open;
    std::string asNew; // what a new competition writes
    std::unique_ptr<char[]> kept; // the refused inputs since the last comparison, one after another
    std::array<size_t, kRefusalsPerCheck + 1> keptEnds {}; // where each ends
    size_t keptCount = 0;
};

} // namespace fuzz
