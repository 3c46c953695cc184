// Where the layer keeps files on Linux: settings files in the settings
// directory ($XDG_CONFIG_HOME/zodikon), created files in the data directory
// ($XDG_DATA_HOME/zodikon); ZODIKON_HOME puts both in one directory.
#pragma once

#include <string>

namespace win16::paths {

std::string SettingsDirectory();
std::string DataDirectory();

// A name without a directory part.
bool IsBare(const std::string& name);
// Creates the directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& directory);

// The settings file a name means.
std::string SettingsFilePath(const std::string& name);
// The existing file a name means: as given, or a bare name in the current
// directory, then in the data directory. Empty when there is none.
std::string FindExisting(const std::string& name);
// Where a file created under the name goes: over the file the name finds, or
// for a bare name that finds none, into the data directory.
std::string CreationPath(const std::string& name);

} // namespace win16::paths
