#pragma once

// A windowed run with every window made, for the checks of the window rows
// of one range of text numbers: before any file each target shows its
// row's English default, and a language file with a marker per number puts
// each marker into its own target.

#include "competition/competition.h"
#include "shell/maincommands.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/texttargets.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace windowedtexts_test {
// Every window of the program, made as on first use (windowedtexts_test.cpp).
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowtextcheck {

// Opens window `w` as `open` does and reads the column headings it shows
// while it is open (the lists take their columns when they open).
using ListOpener = std::function<void(QDialog& w, const std::function<void()>& open)>;

struct RangeTest : WindowedRunTest
{
    RangeTest(int firstNumber, int lastNumber, int rounds = 1)
        : first(firstNumber)
        , last(lastNumber)
        , roundCount(rounds)
    {
    }

    bool inRange(const TextTargetRow& row) const
    {
        return row.number >= first && row.number <= last && isWindowKind(row.kind);
    }
    // The range's list windows whose columns show only while they are
    // open: each opened through `whileOpen`.
    virtual void openLists(WindowedProgram&, const ListOpener&)
    {
    }

    // The program started with language file `lang` on a competition of
    // four players, every window made.
    std::unique_ptr<WindowedProgram> started(const std::string& lang)
    {
        auto p = program();
        p->settings().language = lang;
        p->start();
        generate::competition(p->commands().current(), 4, roundCount);
        p->commands().selectGroup(0);
        windowedtexts_test::makeEveryWindow(*p);
        columns.clear();
        openLists(*p, [this](QDialog& w, const std::function<void()>& open) {
            stepsWhileShown(w, [this, &w] {
                for (const TextTargetRow& row : textTargetRows())
                    if (inRange(row) && row.kind == TextTargetKind::ListColumn && windowNamed(row.window) == &w)
                        if (const std::optional<std::string> text = shownText(row))
                            columns[row.number] = *text;
                w.done(QDialog::Rejected);
            });
            open();
        });
        return p;
    }
    // Each row of the range whose target does not show what `expected`
    // gives it, with what it shows.
    std::string differences(const std::function<std::string(const TextTargetRow&)>& expected) const
    {
        std::string found;
        for (const TextTargetRow& row : textTargetRows()) {
            if (!inRange(row))
                continue;
            std::optional<std::string> text = shownText(row);
            if (const auto it = columns.find(row.number); it != columns.end())
                text = it->second;
            if (text != expected(row))
                found += "\n" + std::to_string(row.number) + " " + std::string(row.window) + "."
                    + std::string(row.target) + ": " + (text ? "\"" + *text + "\"" : "(no target)");
        }
        return found;
    }
    std::string englishDifferences() const
    {
        return differences([](const TextTargetRow& row) { return std::string(row.englishDefault); });
    }
    std::string markerDifferences() const
    {
        return differences([](const TextTargetRow& row) { return marker(row); });
    }
    // A language file of a marker for every row of the range.
    std::string markerFile()
    {
        std::string lang;
        for (const TextTargetRow& row : textTargetRows())
            if (row.number >= first && row.number <= last)
                lang += "<" + std::to_string(row.number) + "><" + marker(row) + ">\n";
        const std::string file = folder.path("markers.lang");
        writeBytes(file, lang + "<0><>");
        return file;
    }

    int first;
    int last;
    int roundCount;
    std::map<int, std::string> columns; // the headings read while their windows were open
};

} // namespace windowtextcheck
