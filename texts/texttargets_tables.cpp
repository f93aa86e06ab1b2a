// The target of every text number that is not a catalogue text's own (the
// catalogue keeps its numbers beside its texts, foundation/defaulttexts_*):
// one block per range of numbers, in number order.

#include "texts/localtexts.h"
#include "texts/texttargets.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

using K = TextTargetKind;
using F = LocalTextField;

constexpr TextTargetRow local(int number, F f)
{
    return { number, K::LocalText, "MainForm", localTextInfo(f).name, static_cast<int>(f), localTextInfo(f).english };
}

// clang-format off
constexpr TextTargetRow kRows[] = {
    // Main window: headings of the absences list (also the web site's absence lists)
    local(410, F::AbsenceListIndex),
    local(411, F::AbsenceListPlayer),
    local(412, F::AbsenceListReason),
    local(413, F::AbsenceListExtra),
    local(414, F::AbsenceListExtra2),

    // Main window: headings of the games list (also the web site's game lists and the pairing explanation)
    local(510, F::GameListIndex),
    local(511, F::GameListWhite),
    local(512, F::GameListBlack),
    local(513, F::GameListResult),

    // Main window, competition tab: the mark of a reversed criterion, the date letters, the web links
    local(1585, F::RevCrit),
    local(1726, F::Dmy),
    { 1758, K::PatternLabels, "MainForm", "WebLink1Lbl", 1, "Web link %d:" },
    { 1758, K::PatternLabels, "MainForm", "Weblink2Lbl", 2, "Web link %d:" },
    { 1758, K::PatternLabels, "MainForm", "Weblink3Lbl", 3, "Web link %d:" },
};
// clang-format on

// The blocks as one table; a stable sort keeps the rows of one number in their block's order.
std::vector<TextTargetRow> joinedInNumberOrder(std::initializer_list<std::span<const TextTargetRow>> blocks)
{
    std::vector<TextTargetRow> all;
    for (std::span<const TextTargetRow> block : blocks)
        all.insert(all.end(), block.begin(), block.end());
    std::stable_sort(
        all.begin(), all.end(), [](const TextTargetRow& a, const TextTargetRow& b) { return a.number < b.number; });
    return all;
}

} // namespace

std::span<const TextTargetRow> tableTextTargetRows()
{
    static const std::vector<TextTargetRow> rows = joinedInNumberOrder({
        kRows,
        mainwindowTextTargetRows(),
        menusTextTargetRows(),
        editorsTextTargetRows(),
        dialogsTextTargetRows(),
        optionsTextTargetRows(),
        catalogueTextTargetRows(),
        websiteTextTargetRows(),
        toolwindowsTextTargetRows(),
        choicesTextTargetRows(),
        windowsTextTargetRows(),
    });
    return rows;
}
