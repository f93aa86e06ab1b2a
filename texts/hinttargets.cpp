/*
 * Supplies the hint rows and the copies that HintDispatcher works on by default. The copies are a
 * constant table, while the two row lists are built on their first call and then kept.
 * hintTargetRows merges the two blocks by number, and hintWindowRows extends that list with the
 * copy destinations it lacks. Positions in the extended list are what the dispatcher passes to the
 * windows.
 */
#include "texts/hinttargets.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr std::string_view kMain = "MainForm";

// Main window to main window.
constexpr HintCopy inMain(std::string_view from, std::string_view to)
{
    // The entry holds views, not copies of the names, so the arguments have to be string literals
    // or live as long.
    return { kMain, from, kMain, to };
}
// A control of `window` from the control of the same name in `fromWindow`.
constexpr HintCopy sameName(std::string_view fromWindow, std::string_view window, std::string_view name)
{
    return { fromWindow, name, window, name };
}
// Names are compared exactly, letter case included. The spelling AclubMax therefore has to agree
// between the copy that fills it from ByeMax and the one that passes it on to ValueForm, or the
// two would not meet in one row.
constexpr HintCopy toValues(std::string_view name)
{
    return sameName(kMain, "ValueForm", name);
}

// clang-format off
constexpr HintCopy kCopies[] = {
    // The second rating and chart buttons of the main window
    inMain("DiagramBtn", "DiagramBtn2"),
    inMain("RatingBtn", "RatingBtn2"),

    // The minimum and maximum percentages of the absences take the bye's
    inMain("ByeMin", "AClubMin"),
    inMain("ByeMin", "AClubOtherMin"),
    inMain("ByeMin", "ANoMsgMin"),
    inMain("ByeMin", "AMsgMin"),
    inMain("ByeMin", "AMsg2Min"),
    inMain("ByeMin", "Other1Min"),
    inMain("ByeMin", "Other2Min"),
    inMain("ByeMin", "Other3Min"),
    inMain("ByeMin", "Other4Min"),
    inMain("ByeMin", "Other5Min"),
    inMain("ByeMax", "AclubMax"),
    inMain("ByeMax", "AClubOtherMax"),
    inMain("ByeMax", "ANoMsgMax"),
    inMain("ByeMax", "AMsgMax"),
    inMain("ByeMax", "AMsg2Max"),
    inMain("ByeMax", "Other1Max"),
    inMain("ByeMax", "Other2Max"),
    inMain("ByeMax", "Other3Max"),
    inMain("ByeMax", "Other4Max"),
    inMain("ByeMax", "Other5Max"),

    // The further game data fields and web links
    inMain("GameData1", "GameData2"),
    inMain("GameData1", "GameData3"),
    inMain("PCFlexField1", "PCFlexField2"),
    inMain("WebLink1", "Weblink2"),
    inMain("WebLink1", "Weblink3"),

    // The progress chart's further players
    { "DiagramForm", "Player1", "DiagramForm", "Player2" },
    { "DiagramForm", "Player1", "DiagramForm", "Player3" },
    { "DiagramForm", "Player1", "DiagramForm", "Player4" },
    { "DiagramForm", "Player1", "DiagramForm", "Player5" },
    { "DiagramForm", "Player1", "DiagramForm", "Player6" },
    { "DiagramForm", "Player1", "DiagramForm", "Player7" },
    { "DiagramForm", "Player1", "DiagramForm", "Player8" },

    // The values dialog from the main window's score page
    toValues("WinScore"),
    toValues("DrawScore"),
    toValues("LossScore"),
    toValues("AdjScore"),
    toValues("DrawPlusScore"),
    toValues("DrawMinusScore"),
    toValues("PresenceScore"),
    toValues("AClubScore"),
    toValues("AClubOtherScore"),
    toValues("AMsgScore"),
    toValues("AMsg2Score"),
    toValues("ANoMsgScore"),
    toValues("ByeScore"),
    toValues("AMsgAdj"),
    toValues("MaxNrAbs"),
    toValues("MaxPercAbs"),
    toValues("Other1score"),
    toValues("Other2Score"),
    toValues("Other3score"),
    toValues("Other4Score"),
    toValues("Other5Score"),
    toValues("AClubMin"),
    toValues("AClubOtherMin"),
    toValues("AMsgMin"),
    toValues("AMsg2Min"),
    toValues("ByeMin"),
    toValues("ANoMsgMin"),
    toValues("Other1Min"),
    toValues("Other2Min"),
    toValues("Other3Min"),
    toValues("Other4Min"),
    toValues("Other5Min"),
    toValues("AclubMax"),
    toValues("AClubOtherMax"),
    toValues("AMsgMax"),
    toValues("AMsg2Max"),
    toValues("ByeMax"),
    toValues("ANoMsgMax"),
    toValues("Other1Max"),
    toValues("Other2Max"),
    toValues("Other3Max"),
    toValues("Other4Max"),
    toValues("Other5Max"),
    toValues("GameParTab"),
    toValues("AbsenceParTab"),
    toValues("AbsencePar2Tab"),

    // The mail window from the preferences
    sameName("SettingsForm", "EmailForm", "CCFrom"),
    sameName("SettingsForm", "EmailForm", "CCOrg"),
    sameName("SettingsForm", "EmailForm", "UseBCC"),

    // The plain-dump dialog from the data-dump options
    sameName("XmlOptionsForm", "DumpForm", "GroupsSelect"),
    sameName("XmlOptionsForm", "DumpForm", "RankingsSelect"),
    sameName("XmlOptionsForm", "DumpForm", "RankingRoundsSelect"),
    sameName("XmlOptionsForm", "DumpForm", "PeriodsSelect"),
    sameName("XmlOptionsForm", "DumpForm", "internalIndices"),
    sameName("XmlOptionsForm", "DumpForm", "DumpListValues"),
};
// clang-format on

} // namespace

std::span<const TextTargetRow> hintTargetRows()
{
    // Built once and not changed afterwards, so the returned span stays valid for later callers.
    static const std::vector<TextTargetRow> rows = [] {
        // The begin and end come from separate calls, which works only while the block function
        // returns the same storage each time.
        std::vector<TextTargetRow> all(mainwindowHintTargetRows().begin(), mainwindowHintTargetRows().end());
        all.insert(all.end(), windowsHintTargetRows().begin(), windowsHintTargetRows().end());
        // The stable sort keeps the main window's row ahead of another window's row with an equal
        // number, and the dispatcher takes the first.
        std::stable_sort(
            all.begin(), all.end(), [](const TextTargetRow& a, const TextTargetRow& b) { return a.number < b.number; });
        return all;
    }();
    return rows;
}

std::span<const HintCopy> hintCopies()
{
    // The table order matters: ByeMin to AClubMin stands before AClubMin to ValueForm, so a hint
    // for ByeMin alone reaches ValueForm's AClubMin in one pass. With the two swapped, the second
    // step would find no tip yet.
    return { std::begin(kCopies), std::end(kCopies) };
}

std::span<const TextTargetRow> hintWindowRows()
{
    static const std::vector<TextTargetRow> rows = [] {
        // New rows go only to the end, so a position in hintTargetRows() means the same row here.
        std::vector<TextTargetRow> all(hintTargetRows().begin(), hintTargetRows().end());
        for (const HintCopy& c : hintCopies()) {
            // Searches the growing list, not just the numbered rows, so a destination named by two
            // copies is added once. Window and name must both match, since AClubMin exists in
            // MainForm and in ValueForm.
            const bool known = std::any_of(all.begin(), all.end(),
                [&c](const TextTargetRow& r) { return r.window == c.toWindow && r.target == c.to; });
            // Number 0 keeps the row out of the dispatcher's lookup by number, while its names let
            // a copy find it. Without the row the destination would resolve to -1 and the copy
            // would be skipped.
            if (!known)
                all.push_back({ 0, TextTargetKind::ControlHint, c.toWindow, c.to, 0, {} });
        }
        return all;
    }();
    return rows;
}
