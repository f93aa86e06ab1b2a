#pragma once

#include <memory>
#include <string>
#include <vector>

class Settings;

// A game viewer of the web site: script and style-sheet files installed in a
// folder of their own beside the program and described by its "viewer.ini".
// The program knows nothing of a viewer's inside: it lists the installed
// viewers in the Webtool dialog, copies the chosen one's files into the site
// and links them from the game pages.
//
// viewer.ini, read as plain ASCII line by line: each line trimmed, "#" to the
// end of the line dropped, empty lines skipped; "[Name]" opens a section
// (names without regard to case). [Config] holds key = value lines (split at
// the first "=", keys without regard to case: Name, ViewerIndex, RemoteDir,
// GameType; a later line overrides). [Files] holds "file" or "file;flags"
// lines: flags containing "css" mark a style sheet, "script" a script; a file
// missing from the package folder is skipped without a message.

// The flags of a viewer's file; a file with neither is only copied.
enum WebViewerFileFlag : int
{
    wvfCss = 1, // game pages link it as a style sheet
    wvfScript = 2, // game pages load it as a script
};

struct WebViewerFile
{
    std::string filename; // relative to the package folder, as in viewer.ini
    int flags = 0; // WebViewerFileFlag bits
};

// The kind of game a viewer shows (TXT_GAMEKIND).
enum class GameKind
{
    UserDefined = 0,
    Chess = 1,
    Draughts = 2,
    Reversi = 3,
};

class WebViewer
{
public:
    // Looks the package up: the folder ("/" and "\" alike) under the program
    // folder; an absolute folder as it is. A relative folder is never looked
    // up under the current folder. programFolder: where the program is
    // installed (empty: folders::programDir()). Never fails: check valid.
    explicit WebViewer(const std::string& folder, const std::string& programFolder = {});

    // Reads viewer.ini into the fields; true when there is a Name and a
    // ViewerIndex of 0 or more.
    bool readConfig();
    // Appends a file entry; its position.
    int add(const WebViewerFile& file);

    // The entry of the "Game type:" list: the game kind's text for a
    // ViewerIndex 0..3, else Name.
    std::string getName() const;
    // The viewer's sub-folder under the site's "Script": RemoteDir, or Name
    // when that is empty.
    std::string getRemoteDir() const;

    std::string ViewerPath; // the package folder; empty when not found
    std::string ViewerConfig; // full path of its viewer.ini; empty when none
    std::string Name;
    int ViewerIndex = -1; // GameKind 0..3 or another number; -1 when not given or not a number
    std::string RemoteDir;
    std::string GameType; // handed by the game pages to the viewer's script
    std::vector<WebViewerFile> Files; // in file order
    bool valid = false;
};

// The installed viewers in the order they were added: the resource file's
// "Viewers" section, one package folder per line. Meeting the section clears
// the set, so a second resource file's section replaces the first's; an
// invalid package is not added.
class WebViewerSet
{
public:
    void clear();
    // Takes the viewer; its position.
    int add(std::unique_ptr<WebViewer> viewer);
    // The position of the first viewer whose ViewerIndex is index; dflt when
    // none.
    int find(int index, int dflt) const;

    int nrViewers() const
    {
        return int(viewers.size());
    }
    // pos in 0..nrViewers()-1.
    const WebViewer& viewer(int pos) const
    {
        return *viewers[size_t(pos)];
    }

    // Binds the set to the settings' resource section "Viewers" (clear on the
    // header, one package per line, looked up under programFolder as the
    // constructor of WebViewer does). The set must outlive the binding:
    // unregisterResourceSection before it goes.
    void registerResourceSection(Settings& s, const std::string& programFolder = {});
    static void unregisterResourceSection(Settings& s);

private:
    std::vector<std::unique_ptr<WebViewer>> viewers;
};
