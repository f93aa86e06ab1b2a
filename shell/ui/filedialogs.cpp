/*
 * Runs the open and save dialogs through one routine, which either takes a scripted answer or
 * builds a QFileDialog from the state, runs it and writes the choice back. The filter string
 * becomes a list of Qt name filters in the same order, which lets a filter number from 1 turn into
 * a list position and back. The script pointer is shared by both dialogs and stays in force until
 * setScript replaces it, so a script must outlive its use here.
 */
#include "shell/ui/filedialogs.h"

#include "forms/ui/qtext.h"

#include <QFileDialog>
#include <QStringList>

namespace {

FileDialogs::Script* activeScript = nullptr;

// The extension of a name filter's first pattern ("Ovrando files (*.ovd)"
// gives "ovd"); empty for a pattern without one ("*").
QString filterExtension(const QString& nameFilter)
{
    // The last parenthesis counts, as a caption may hold some of its own: "Logs (old) (*.txt
    // *.log)" leaves "*.txt *.log", whose first pattern gives "txt".
    const qsizetype open = nameFilter.lastIndexOf('(');
    const QString patterns = nameFilter.mid(open + 1).chopped(1);
    const QString first = patterns.section(' ', 0, 0);
    const qsizetype dot = first.lastIndexOf('.');
    if (dot < 0)
        return {};
    const QString ext = first.mid(dot + 1);
    // "*.*" ends in a wildcard, which is no extension to append.
    return ext.contains('*') || ext.contains('?') ? QString() : ext;
}

bool answerFromScript(SaveDialogState& state, bool saving)
{
    // Recorded before the answer is written in, so the script sees what the dialog was given, not
    // what was chosen.
    activeScript->shown.push_back(state);
    activeScript->saving.push_back(saving);
    if (activeScript->answers.empty())
        return false;
    const FileDialogs::Answer a = activeScript->answers.front();
    activeScript->answers.pop_front();
    if (!a.accept)
        return false;
    state.fileName = a.fileName;
    state.filterIndex = a.filterIndex;
    return true;
}

bool runFileDialog(SaveDialogState& state, bool saving, QWidget* parent)
{
    if (activeScript)
        return answerFromScript(state, saving);
    QFileDialog dialog(parent, saving ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& f : FileDialogs::nameFilters(state.filter))
        filters << qtext(f);
    dialog.setNameFilters(filters);
    if (state.filterIndex >= 1 && state.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[state.filterIndex - 1]);
    if (saving) {
        // A name typed without an extension gets the chosen filter's.
        const auto follow = [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterExtension(filter)); };
        // The signal reports only later changes of filter, so the preselected one sets its suffix
        // here.
        follow(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    }
    if (!state.initialDir.empty())
        dialog.setDirectory(qtext(state.initialDir));
    if (!state.fileName.empty())
        dialog.selectFile(qtext(state.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    state.fileName = stdtext(dialog.selectedFiles().first());
    // A filter not found in the list leaves the old number standing.
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        state.filterIndex = int(chosen) + 1;
    return true;
}

} // namespace

bool FileDialogs::open(SaveDialogState& state, QWidget* parent)
{
    return runFileDialog(state, false, parent);
}

bool FileDialogs::save(SaveDialogState& state, QWidget* parent)
{
    return runFileDialog(state, true, parent);
}

std::vector<std::string> FileDialogs::nameFilters(const std::string& filter)
{
    const QStringList parts = qtext(filter).split('|');
    std::vector<std::string> out;
    // "A|*.a|B|*.b;*.c" gives "A (*.a)" and "B (*.b *.c)"; a last caption with no "|" after it has
    // no partner and is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Every pair keeps its place: the positions are the filters' numbers.
        QString patterns = parts[i + 1].trimmed();
        if (patterns.isEmpty())
            patterns = "*";
        patterns.replace(';', ' ');
        out.push_back(stdtext(parts[i] + " (" + patterns.simplified() + ")"));
    }
    return out;
}

void FileDialogs::setScript(Script* s)
{
    activeScript = s;
}
