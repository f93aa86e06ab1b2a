#pragma once

#include <string>
#include <vector>

// Where the program and the user's files live on this system, following the
// XDG base-directory conventions, and the few file-system questions the
// settings ask. Every path uses '/' and has no trailing '/'. Nothing here
// throws: a question the system cannot answer gives an empty text or false.
namespace folders {

// $HOME, else the home folder of the password database; empty when unknown.
std::string homeDir();

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share; empty when there is no home folder. Not created here.
std::string dataHome();

// The user's configuration folder: $XDG_CONFIG_HOME when absolute, else
// ~/.config; empty when there is no home folder.
std::string configHome();
// The user's cache folder: $XDG_CACHE_HOME when absolute, else ~/.cache;
// empty when there is no home folder. Not created here.
std::string cacheHome();

// The system-wide data folders in order of preference: the absolute entries
// of $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
std::vector<std::string> systemDataDirs();

// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in the
// configuration folder ("$HOME/..." or an absolute path), else ~/Documents
// when that folder exists, else the home folder.
std::string documentsDir();

// The running program's file (through /proc/self/exe) and its folder; empty
// when the system does not tell.
std::string programFile();
std::string programDir();

// The first non-empty of $TMPDIR, $TMP and $TEMP; empty when none is set.
std::string tempBase();

// --- file-system questions
bool fileExists(const std::string& path); // an existing regular file (links followed)
// Why the file cannot be read: 0 when path is a regular file (links followed)
// that opens for reading; ENOENT when there is none (nor anything but a
// folder), EISDIR for a folder, else the error of the attempt (EACCES: no
// permission to read it or to enter its folder).
int fileReadError(const std::string& path);
bool dirExists(const std::string& path); // an existing folder (links followed)
bool isExecutableFile(const std::string& path);
// Creates the folder with its missing parents; true when it exists afterwards.
bool createDirs(const std::string& path);
// Removes the folder only when it is empty; true when it is gone afterwards.
bool removeEmptyDir(const std::string& path);
// Creates a folder only this user may enter (mode 0700) or accepts an
// existing one that is a real folder (no link) owned by this user and not
// writable by others; false otherwise.
bool createPrivateDir(const std::string& path);

// --- names
// a + "/" + b (no doubled '/'); b alone when a is empty.
std::string joinPath(const std::string& a, const std::string& b);
// The folder part of a path ("" for a bare name, "/" for a file in the root).
std::string dirName(const std::string& path);
// The path made absolute against the current folder (not resolved further).
std::string absolutePath(const std::string& path);
// The full name of a file: absolutePath with its links resolved and "." and
// ".." taken out as the system reads them (a ".." after a link goes up from
// the link's target), so that every name of a file, through links too, gives
// the same text. The part of the path that does not exist yet is taken as
// written, with "." and ".." taken out. When the system cannot tell (no
// permission to look), the text alone is normalized. Empty stays empty.
std::string fullPath(const std::string& path);

// The first executable file `name` in the folders of $PATH. Only absolute
// entries count: empty and relative entries would mean the current folder,
// which must never decide which program runs. Empty when none is found.
std::string findInPath(const std::string& name);

} // namespace folders
