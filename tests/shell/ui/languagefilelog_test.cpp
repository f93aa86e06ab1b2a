// A broken language file read by the windowed program at start: each of its
// faults (an unknown number, a number past the last, a key that is no
// number, -1, a text with other placeholders than its English one, a line
// the file's encoding cannot read, a line whose text lacks its '>' or its
// '<', a line whose number runs into its text) reaches the log once with its
// number, and the texts around them, those after the broken lines included,
// are applied to their own numbers.

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "shell/ui/mainwindow.h"
#include "tests/shell/ui/windowedrun.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace languagefilelog_test {

struct LanguageFileLogTest : WindowedRunTest
{
    static int occurrences(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(LanguageFileLogTest, EveryFaultOfABrokenFileIsLoggedOnceWithItsNumber)
{
    const std::string lang = folder.path("broken.lang");
    writeBytes(lang,
        "\xEF\xBB\xBF<4905> <Zeker?>\n"
        "<22> <nergens>\n"
        "<99999> <voorbij>\n"
        "<12a> <geen getal>\n"
        "<-1> <min een>\n"
        "<4710> <Stand na %d>\n"
        "<4044> <XML-\xFF-fout>\n"
        "<4045> <%s niet gevonden\n"
        "<4046 Dataversie anders>\n"
        "<4049> <Nieuwere versie>\n"
        "4047><Geen resultaten>\n"
        "<4048> <Oudere versie>\n"
        "<4050> Locatie wissen?>\n"
        "<4108> <Al open. Herladen?>\n"
        "<0> <>\n");
    auto p = program();
    p->settings().language = lang;
    p->settings().logConfig = LOG_TEXT;
    p->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->mainWindow()));
    ASSERT_TRUE(theLogFile);
    theLogFile->fflush();
    const std::string log = readBytes(p->settings().logfile);
    const struct
    {
        const char* line;
    } faults[] = {
        { "Text 22 is not a valid text number" },
        { "Text 99999 is not a valid text number" },
        { "<12a> is a dubious text key value in 'broken.lang'" },
        { "<-1> is a dubious text key value in 'broken.lang'" },
        { "Text 4710 does not have the placeholders of its English text" },
        { "Text 4044 on line 7 of 'broken.lang' is not valid in the file's encoding and is left out" },
        { "Text 4045 on line 8 of 'broken.lang' has no closing '>' and is left out" },
        { "Text 4046 on line 9 of 'broken.lang' has no '>' after its number and is left out" },
        { "Text 4047 on line 11 of 'broken.lang' has no '<' before its number and is left out" },
        { "Text 4050 on line 13 of 'broken.lang' has no '<' before its text and is left out" },
    };
    for (const auto& f : faults)
        EXPECT_EQ(occurrences(log, f.line), 1) << f.line << "\n" << log;
    EXPECT_EQ(occurrences(log, "Text -1 "), 0) << "the key is logged once, as dubious";
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Zeker?");
    EXPECT_EQ(txt(TXT_ALREADY_OPEN_RELOAD), "Al open. Herladen?") << "the line after the unreadable one";
    EXPECT_EQ(txt(TXT_XML_ERROR), "XML error");
    EXPECT_EQ(txt(TXT_NOT_FOUND), "%s not found");
    EXPECT_EQ(txt(TXT_NEWER_VERSION_FILE), "Nieuwere versie");
    EXPECT_EQ(txt(TXT_OLDER_VERSION_FILE), "Oudere versie");
    EXPECT_EQ(txt(TXT_DATAVERSION_DIFFERENT), defaultText(TXT_DATAVERSION_DIFFERENT).english);
    EXPECT_EQ(txt(TXT_ASK_DELETE_VENUE), defaultText(TXT_ASK_DELETE_VENUE).english);
    EXPECT_EQ(occurrences(log, "is a dubious text key value"), 2)
        << "no text after the open one is taken for a number\n"
        << log;
    EXPECT_EQ(txt(TXT_REP_RANKING), "Ranking after %s - %s - %s.");
}

} // namespace languagefilelog_test
