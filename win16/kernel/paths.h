// Where the layer keeps files on Linux: settings files in the settings
// directory ($XDG_CONFIG_HOME/zodikon), created files in the data directory
// ($XDG_DATA_HOME/zodikon); ZODIKON_HOME puts both in one directory.
#pragma once

#include <string>

namespace win16::paths {

std::string SettingsDirectory();
std::string DataDirectory();
// Where the program keeps what only it reads, such as the journals of files
// rewritten in place: $XDG_STATE_HOME/zodikon, even with ZODIKON_HOME, whose
// folder may be one that refuses new files. Empty without either variable.
std::string StateDirectory();
// Where the program keeps what it can make again, to start faster:
// $XDG_CACHE_HOME/zodikon (~/.cache/zodikon). Empty without either variable,
// and when that folder (or a link to it) is not the user's own or everyone
// may write it.
std::string CacheDirectory();

// A name without a directory part.
bool IsBare(const std::string& name);
// True when the folder exists afterwards. Only the settings, data and state
// directories (and their parents) are created: a path into folders that do not
// exist is a mistake to report, not a place to make.
bool MakeProgramFolder(const std::string& folder);

// Where a path leads when its symbolic links are followed (the last link's
// target, which may not exist yet); empty, with errno set, for a loop of links.
// A link is followed as the system's protection of links follows one: in a
// sticky folder that everyone may write, only a link of the user's own or of
// the folder's owner; for another, the result is empty, errno EACCES, and
// refusedLink receives the link.
std::string FinalTarget(const std::string& path, std::string* refusedLink = nullptr);

// The settings file a name means.
std::string SettingsFilePath(const std::string& name);
// The existing file a name means: as given, or a bare name in the current
// directory, then in the data directory. Empty when there is none.
std::string FindExisting(const std::string& name);
// Where a file created under the name goes: over the file the name finds, or
// for a bare name that finds none, or finds in the current directory what is
// not the user's own ordinary file, into the data directory.
std::string CreationPath(const std::string& name);

} // namespace win16::paths
