#include "kernel/paths.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace win16::paths {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string UserDirectory(const char* xdgName, const char* homeRelative) {
    std::string home = Environment("ZODIKON_HOME");
    if (!home.empty())
        return home;
    std::string base = Environment(xdgName);
    if (base.empty())
        base = Environment("HOME") + homeRelative;
    return base + "/zodikon";
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::string SettingsDirectory() {
    return UserDirectory("XDG_CONFIG_HOME", "/.config");
}
std::string DataDirectory() {
    return UserDirectory("XDG_DATA_HOME", "/.local/share");
}

bool IsBare(const std::string& name) {
    return name.find('/') == std::string::npos;
}

bool MakeDirectories(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    return std::filesystem::is_directory(directory, error);
}

std::string SettingsFilePath(const std::string& name) {
    return IsBare(name) ? SettingsDirectory() + "/" + name : name;
}

std::string FindExisting(const std::string& name) {
    if (name.empty())
        return "";
    if (!IsBare(name))
        return IsRegularFile(name) ? name : "";
    if (IsRegularFile(name))
        return name;
    std::string inData = DataDirectory() + "/" + name;
    return IsRegularFile(inData) ? inData : "";
}

std::string CreationPath(const std::string& name) {
    if (!IsBare(name))
        return name;
    // The file that opening the name would read is the one to replace.
    std::string existing = FindExisting(name);
    return existing.empty() ? DataDirectory() + "/" + name : existing;
}

} // namespace win16::paths
