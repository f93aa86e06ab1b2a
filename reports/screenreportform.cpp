/*
 * Keeps one report in memory as lines of text and serves showing, saving and copying from them.
 * run fills the state and must come first; after it the temporary file is gone and the lines are
 * the only copy. Printing, filing and mailing bypass the lines and go through the repeater. The
 * base hooks stand in for a window by writing to a stream.
 */
#include "reports/screenreportform.h"

#include "foundation/defaulttexts.h"
#include "foundation/filereader.h"
#include "foundation/filewriter.h"
#include "foundation/textbasics.h"

#include <cstdio>
#include <iostream>

namespace {

// Content type of the PGN report, which is saved as a game file.
constexpr int pgnContent = 17;

TScreenReportForm consoleForm;

} // namespace

// Points at a static object, so whoever installs another form must not delete this one.
TScreenReportForm* ScreenReportForm = &consoleForm;

TScreenReportForm::TScreenReportForm() = default;

TScreenReportForm::~TScreenReportForm() = default;

void TScreenReportForm::run(int contentType, const std::vector<int>& values, int reprow, int repcol,
    const std::string& fileName, const std::string& title, int encoding)
{
    this->contentType = contentType;
    this->reprow = reprow;
    this->repcol = repcol;
    saveName = title;
    enc = encoding;
    pars = values;
    readFile(fileName);
    // Deleted only once the lines are in memory: when readFile throws, the file stays and nothing
    // is shown, though the fields above already describe the new report.
    std::remove(fileName.c_str());
    showModal();
}

void TScreenReportForm::report(int reportType)
{
    if (repeater && enableComponents())
        repeater(reportType, contentType, pars);
}

bool TScreenReportForm::enableComponents() const
{
    return contentType != RC_NONE;
}

std::string TScreenReportForm::saveFilter() const
{
    if (contentType == pgnContent)
        return txt(TXT_FILTER_PGN) + "|" + txt(TXT_FILTER_PDN) + "|" + txt(TXT_FILTER_ALL);
    return txt(TXT_FILTER_TEXT) + "|" + txt(TXT_FILTER_ALL);
}

std::string TScreenReportForm::defaultExt() const
{
    return contentType == pgnContent ? ".pgn" : ".txt";
}

void TScreenReportForm::readFile(const std::string& fileName)
{
    // Cleared before the file is opened, so a failed open leaves an empty report instead of the
    // previous one's text.
    lines.clear();
    FileReader reader(fileName, enc);
    while (!reader.endOfStream())
        lines.push_back(reader.readLine());
}

void TScreenReportForm::writeFile(const std::string& fileName) const
{
    FileWriter writer(fileName, enc);
    for (const std::string& line : lines)
        writer.writeline(line);
    writer.finish();
}

bool TScreenReportForm::saveReport()
{
    // A copy, so the name chosen in the dialog does not change saveName and the next save offers
    // the report's title again.
    std::string fileName = saveName.empty() ? txt(TXT_UNTITLED) : saveName;
    if (!askSaveName(fileName, saveFilter(), defaultExt()))
        return false;
    writeFile(fileName);
    return true;
}

void TScreenReportForm::copyToClipBoard()
{
    setClipboardText(clipboardText());
}

std::string TScreenReportForm::clipboardText() const
{
    std::string text;
    for (const std::string& line : lines)
        text += line + kPlatformLineEnd;
    return text;
}

void TScreenReportForm::setRepeater(Repeater r)
{
    repeater = std::move(r);
}

void TScreenReportForm::setConsole(std::ostream* out)
{
    console = out;
}

void TScreenReportForm::showModal()
{
    std::ostream& out = console ? *console : std::cout;
    for (const std::string& line : lines)
        out << line << '\n';
    out.flush();
}

bool TScreenReportForm::askSaveName(std::string&, const std::string&, const std::string&)
{
    // Answering false makes saveReport stop before writeFile, so no file is touched.
    return false;
}

void TScreenReportForm::setClipboardText(const std::string& text)
{
    lastClipboard = text;
}
