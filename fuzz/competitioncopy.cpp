#include "fuzz/competitioncopy.h"

#include "competition/competition.h"
#include "foundation/memoryfiles.h"
#include "fuzz/fuzzsupport.h"
#include "records/savemode.h"

namespace fuzz {

std::string writtenCopy(Competition& c, const std::string& name)
{
    memoryfiles::put(name, "");
    check(c.writeCompCopy(name, SaveMode::Normal), "a competition could not be written");
    return withoutCreated(memoryfiles::bytes(name));
}

void checkAsNew(Competition& c, std::string_view what)
{
    static std::string asNew;
    if (asNew.empty()) {
        Competition fresh;
        asNew = writtenCopy(fresh, "fuzz-before.ovd");
    }
    const std::string now = writtenCopy(c, "fuzz-before.ovd");
    if (now == asNew)
        return;
    Competition fresh;
    asNew = writtenCopy(fresh, "fuzz-before.ovd");
    if (now != asNew)
        fail(what, difference(asNew, now));
}

} // namespace fuzz
