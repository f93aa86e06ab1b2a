// The message catalogue's numbers (4000 to 4826): the catalogue texts keep
// their numbers beside their texts (foundation/defaulttexts_*), so only the
// range's targets outside the catalogue have rows here.

#include "texts/texttargets.h"

#include <iterator>

namespace {

// clang-format off
constexpr TextTargetRow kCatalogueRows[] = {
    // The competition's don't-warn-again messages: only the third has its number among the messages
    { 4124, TextTargetKind::TableEntry, {}, "TXT_COMPWARN", 2,
        "Ovrando can set a number of defaults which are often\r\nuseful for the new value that you just selected." },
};
// clang-format on

} // namespace

std::span<const TextTargetRow> catalogueTextTargetRows()
{
    return { std::begin(kCatalogueRows), std::end(kCatalogueRows) };
}
