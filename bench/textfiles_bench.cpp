// The interface texts at start-up: a complete language file (a text for every
// number that has a target, written as a translator's file has it with its
// line breaks escaped, and a pair for each of the 9412 numbers on top, as
// a file of an older version may carry), a hints file of 4000 entries and the
// country names, applied with the log open as a run has it (its TEXT lines
// for the numbers without a target included). Wanted: well under 50 ms.
#include "bench/benchapp.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "texts/englishlanguage.h"
#include "texts/hintdispatch.h"
#include "texts/textdispatch.h"
#include "texts/textloading.h"
#include "texts/texttargets.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void writeLanguageFile(const std::string& fn)
{
    std::ofstream f(fn, std::ios::binary);
    f << "\xEF\xBB\xBF; Language file\r\n";
    for (const TextTargetRow& row : textTargetRows())
        f << "<" << row.number << "> <" << escapedTextToken(row.englishDefault) << " (nl)>\r\n";
    for (int n = 1; n <= kLastTextNumber; ++n)
        f << "<" << n << "> <Tekst \\h nummer " << n << ">\r\n";
    f << "<0> <>\r\n";
}

void writeHintsFile(const std::string& fn)
{
    std::ofstream f(fn, std::ios::binary);
    for (int n = 1; n <= 4000; ++n)
        f << "<" << n << "> <Tip voor knop " << n << "\\nmet een tweede regel>\r\n";
    f << "<0> <>\r\n";
}

void writeCountryNames(const std::string& fn, const CountryList& countries)
{
    std::ofstream f(fn, std::ios::binary);
    for (int i = 0; i < countries.nrItems(); ++i)
        f << "<" << countries.item(i)->code << "> <" << countries.item(i)->name << " (nl)>\r\n";
    f << "<0> <>\r\n";
}

void BM_ReadTextsAtStartUp(benchmark::State& state)
{
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("textfiles-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    AppOptions options = quietAppOptions(dir.string());
    options.openLog = true;
    {
        AppObjects app { options };
        Settings& s = app.settings();
        s.language = (dir / "nederlands.lang").string();
        s.hints = (dir / "nederlands.hint").string();
        s.allowHints = true;
        CountryList countries;
        countries.readItems(std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat");
        writeLanguageFile(s.language);
        writeHintsFile(s.hints);
        writeCountryNames(countryNamesFile(s.language), countries);
        for (auto _ : state) {
            TextDispatcher texts;
            HintDispatcher hints;
            readTexts(texts, hints, s, countries);
            benchmark::DoNotOptimize(txt(TXT_ARE_YOU_SURE).size());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadTextsAtStartUp)->Unit(benchmark::kMillisecond);

} // namespace
