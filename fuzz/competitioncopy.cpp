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
    std::string bytes = memoryfiles::bytes(name);
    const size_t open = bytes.find("<Created>");
    const size_t close = bytes.find("</Created>");
    if (open != std::string::npos && close != std::string::npos && close > open)
        bytes.erase(open, close - open);
    return bytes;
}

} // namespace fuzz
