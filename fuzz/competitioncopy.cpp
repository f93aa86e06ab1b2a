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

} // namespace fuzz
