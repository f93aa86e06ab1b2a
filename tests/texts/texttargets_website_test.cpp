// The numbers 6700 to 6999 read from a language file: each text goes to the
// one target of the web site dialog its number names (a caption of the
// dialog, a page word of the generator, or one of the upload's catalogue
// texts), and every number without a target is logged and changes nothing.

#include "foundation/defaulttexts.h"
#include "tests/texts/languagefiletest.h"
#include "tests/texts/textmarker.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace texttargets_website_test {

constexpr int kFirst = 6700;
constexpr int kLast = 6999;

// The numbers of the range that name nothing, written down apart from the
// table so that a row lost, added or numbered wrongly shows.
struct NumberRange
{
    int first;
    int last;
};
constexpr NumberRange kWithoutTarget[] = {
    { 6709, 6710 },
    { 6719, 6720 },
    { 6750, 6750 },
    { 6758, 6760 },
    { 6762, 6762 },
    { 6781, 6781 },
    { 6790, 6790 },
    { 6806, 6809 },
    { 6820, 6820 },
    { 6830, 6832 },
    { 6835, 6840 },
    { 6848, 6849 },
    { 6903, 6999 },
};

std::set<int> numbersWithoutTarget()
{
    std::set<int> numbers;
    for (const NumberRange& r : kWithoutTarget)
        for (int n = r.first; n <= r.last; ++n)
            numbers.insert(n);
    return numbers;
}

using textmarker::marker;

struct WebsiteTextsTest : languagefiletest::LanguageFileTest
{
    // Reads a marker for every number of the range; the log lines written.
    std::string readMarkers()
    {
        std::string contents;
        for (int n = kFirst; n <= kLast; ++n)
            contents += "<" + std::to_string(n) + ">" + languagefiletest::fileToken(marker(n)) + "\n";
        return read(contents + "<0><>");
    }
    // The rows each marker was given to, by the marker's number.
    std::map<int, std::vector<std::size_t>> markersFound() const
    {
        std::map<int, std::vector<std::size_t>> found;
        for (const auto& [row, text] : windows.calls)
            if (text.size() > 1 && text[0] == '#')
                found[std::stoi(text.substr(1))].push_back(row);
        return found;
    }
};

TEST_F(WebsiteTextsTest, EachMarkerGoesToItsOwnTargetAndTheRestIsLogged)
{
    const std::string log = readMarkers();
    const auto rows = textTargetRows();
    const std::map<int, std::vector<std::size_t>> found = markersFound();
    std::map<int, std::vector<std::size_t>> rowsOf;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].number >= kFirst && rows[r].number <= kLast)
            rowsOf[rows[r].number].push_back(r);
    const std::set<int> without = numbersWithoutTarget();
    for (int n = kFirst; n <= kLast; ++n) {
        SCOPED_TRACE(n);
        const bool logged = log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos;
        const auto it = rowsOf.find(n);
        EXPECT_NE(it == rowsOf.end(), !without.contains(n)) << "a row exactly where a target is named";
        if (it == rowsOf.end()) {
            EXPECT_TRUE(logged);
            EXPECT_FALSE(found.contains(n)) << "the marker went somewhere";
            continue;
        }
        EXPECT_FALSE(logged);
        ASSERT_EQ(it->second.size(), 1u) << "one target per number";
        const TextTargetRow& row = rows[it->second.front()];
        if (row.kind == TextTargetKind::Catalogue) {
            EXPECT_FALSE(found.contains(n)) << "a catalogue text reaches no window";
            continue;
        }
        EXPECT_EQ(row.window, "WebtoolForm");
        ASSERT_TRUE(found.contains(n)) << "the marker went nowhere";
        EXPECT_EQ(found.at(n), it->second) << "exactly the row's target";
    }
}

// The upload's messages are catalogue texts: the connection reads them
// each time it asks or reports.
TEST_F(WebsiteTextsTest, TheUploadMessagesAreReplacedInTheCatalogue)
{
    readMarkers();
    const std::pair<TextId, int> cases[] = {
        { TXT_PASSWORD_FOR, 6751 },
        { TXT_FTP_ERROR, 6755 },
        { TXT_WEBSITE_NOT_PUBLISHED, 6756 },
        { TXT_SFTP_ERROR, 6757 },
    };
    for (const auto& [id, number] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(txt(id), marker(number));
    }
}

// Numbers easily mixed up (a field among captions, a control and a field
// of one word, the footer amid the check boxes): each lands where it
// belongs, as the kind of target it is.
TEST_F(WebsiteTextsTest, NumbersLandOnTheirOwnKindOfTarget)
{
    readMarkers();
    const auto rows = textTargetRows();
    using Target = std::tuple<TextTargetKind, std::string>;
    std::map<int, Target> landed;
    for (const auto& [row, text] : windows.calls)
        landed[rows[row].number] = { rows[row].kind, std::string(rows[row].target) };
    using K = TextTargetKind;
    const std::pair<int, Target> cases[] = {
        { 6700, { K::WindowCaption, "" } },
        { 6743, { K::ControlText, "Publish" } },
        { 6747, { K::WindowString, "progressHtmlText" } },
        { 6748, { K::ControlText, "FTPPasswordLbl" } },
        { 6763, { K::WindowString, "groupText" } },
        { 6826, { K::ControlText, "PerRankingLayoutLbl" } },
        { 6871, { K::WindowString, "footerText" } },
        { 6892, { K::WindowString, "poolText" } },
        { 6893, { K::ControlText, "Pools" } },
        { 6894, { K::WindowString, "txtPoolsByPlayer" } },
        { 6902, { K::WindowString, "eventText" } },
    };
    for (const auto& [number, target] : cases) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(landed.contains(number));
        EXPECT_EQ(landed.at(number), target);
    }
}

} // namespace texttargets_website_test
