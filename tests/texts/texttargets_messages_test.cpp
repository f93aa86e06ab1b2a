// The numbers of the game-file words, file filters, report file names,
// competition checks and recovery messages (4827 to 5000 and 5020 to 5311)
// read from a language file: each text replaces exactly its own catalogue
// text, the game-file words of 4827 to 4834 filled to five characters, and
// the numbers without a target are logged and change nothing.

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/warnagain.h"
#include "tests/texts/languagefiletest.h"
#include "texts/textdispatch.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace texttargets_messages_test {

using languagefiletest::fileToken;
using languagefiletest::placeholdersOf;

constexpr std::pair<int, int> kRanges[] = { { 4827, 5000 }, { 5020, 5311 } };
// Written down apart from the catalogue, so that a text lost, added or
// numbered wrongly shows.
constexpr std::pair<int, int> kWithoutTarget[] = {
    { 4844, 4900 }, { 4906, 4912 }, { 4914, 4916 }, { 4924, 4924 }, { 4939, 5000 },
    { 5224, 5299 }, // game file to reports
    { 5023, 5049 }, { 5085, 5085 }, { 5095, 5095 }, { 5129, 5199 }, // the competition checks
};

std::set<int> numbersWithoutTarget()
{
    std::set<int> numbers;
    for (const auto& [first, last] : kWithoutTarget)
        for (int n = first; n <= last; ++n)
            numbers.insert(n);
    return numbers;
}

std::map<int, TextId> catalogueByNumber()
{
    std::map<int, TextId> ids;
    for (int k = 0; k < TXT_COUNT; ++k)
        if (const int n = defaultText(static_cast<TextId>(k)).number; n > 0)
            ids.emplace(n, static_cast<TextId>(k));
    return ids;
}

std::vector<std::string> catalogueNow()
{
    std::vector<std::string> texts;
    for (int k = 0; k < TXT_COUNT; ++k)
        texts.push_back(txt(static_cast<TextId>(k)));
    return texts;
}

struct MessageTextsTest : languagefiletest::LanguageFileTest
{
    std::string apply(const std::map<int, std::string>& pairs)
    {
        std::string file;
        for (const auto& [number, text] : pairs)
            file += "<" + std::to_string(number) + "> " + fileToken(text) + "\n";
        return read(file + "<0> <>\n");
    }
};

TEST_F(MessageTextsTest, EachMarkerReplacesItsOwnCatalogueTextAndTheRestIsLogged)
{
    const std::map<int, TextId> ids = catalogueByNumber();
    const std::set<int> without = numbersWithoutTarget();
    std::map<int, std::string> markers;
    for (const auto& [first, last] : kRanges)
        for (int n = first; n <= last; ++n) {
            const auto id = ids.find(n);
            markers[n]
                = "#" + std::to_string(n) + (id == ids.end() ? "" : placeholdersOf(defaultText(id->second).english));
        }
    std::vector<std::string> expected = catalogueNow();
    for (const auto& [n, marker] : markers)
        if (!without.contains(n)) {
            ASSERT_TRUE(ids.contains(n)) << n << " has no catalogue text";
            expected[ids.at(n)] = marker;
        }

    const std::string log = apply(markers);

    std::set<int> logged;
    for (const auto& [n, marker] : markers)
        if (log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos)
            logged.insert(n);
    EXPECT_EQ(logged, without);
    EXPECT_EQ(log.find("placeholders"), std::string::npos) << log;
    EXPECT_EQ(catalogueNow(), expected);
    EXPECT_TRUE(windows.calls.empty()) << "no window target among these numbers";
}

// The game-file words of 4827 to 4834 are stored left-justified in five
// characters, nothing cut; the free-score and bye words are stored as read.
TEST_F(MessageTextsTest, GameFileWordsAreFilledToFiveCharacters)
{
    EXPECT_EQ(txt(TXT_GF_FORFEIT_WIN), " reg1") << "the default keeps its leading blank";
    struct Case
    {
        int number;
        TextId id;
        std::string text;
        std::string stored;
    };
    const Case cases[] = {
        { 4827, TXT_GF_OTHER, "a", "a    " },
        { 4828, TXT_GF_FORFEIT_WIN, "", "     " },
        { 4829, TXT_GF_FORFEIT_DRAW, "remise", "remise" },
        { 4832, TXT_GF_WIN, "gew", "gew  " },
        { 4834, TXT_GF_LOSS, "verl.", "verl." },
        { 4838, TXT_SFX_FREE, "fr", "fr" },
        { 4841, TXT_SFX_ABS0, "a0", "a0" },
        { 4843, TXT_SFX_ABS1, "abs1xx", "abs1xx" },
    };
    std::map<int, std::string> pairs;
    for (const Case& c : cases)
        pairs[c.number] = c.text;
    EXPECT_EQ(apply(pairs), "");
    for (const Case& c : cases)
        EXPECT_EQ(txt(c.id), c.stored) << c.number;
}

// The don't-warn-again question (4904) ends every such warning in the
// language read.
TEST_F(MessageTextsTest, TheDontWarnAgainQuestionComesFromTheFile)
{
    apply({ { 4904, "Soll Ovrando das anpassen?" } });
    WarnAgain warn(1);
    warn.checkfn = [](int, bool) { return true; };
    warn.msgfn = [](int) { return std::string("Check holds."); };
    struct Recording : TDialogForm
    {
        std::string message;
        int showModal(DialogRequest& request) override
        {
            message = request.message;
            return 0;
        }
    } dialog;
    app->installDialog(&dialog);
    warn.check(0, false);
    app->installDialog(nullptr);
    EXPECT_EQ(dialog.message, "Check holds.\nSoll Ovrando das anpassen?");
}

} // namespace texttargets_messages_test
