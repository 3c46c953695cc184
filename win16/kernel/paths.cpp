#include "kernel/paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "win16/environment.h"

namespace win16::paths {
namespace {

std::string UserDirectory(const char* xdgName, const char* homeRelative) {
    std::string home = environment::Variable("ZODIKON_HOME");
    if (!home.empty())
        return home;
    std::string base = environment::Variable(xdgName);
    if (base.empty())
        base = environment::Variable("HOME") + homeRelative;
    return base + "/zodikon";
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsOwnRegularFile(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

std::string SettingsDirectory() {
    return UserDirectory("XDG_CONFIG_HOME", "/.config");
}
std::string DataDirectory() {
    return UserDirectory("XDG_DATA_HOME", "/.local/share");
}
std::string StateDirectory() {
    std::string base = environment::Variable("XDG_STATE_HOME");
    if (base.empty() && !environment::Variable("HOME").empty())
        base = environment::Variable("HOME") + "/.local/state";
    return base.empty() ? "" : base + "/zodikon";
}

std::string CacheDirectory() {
    std::string base = environment::Variable("XDG_CACHE_HOME");
    if (base.empty() && !environment::Variable("HOME").empty())
        base = environment::Variable("HOME") + "/.cache";
    if (base.empty())
        return "";
    const std::string folder = base + "/zodikon";
    // Another user's folder, a link of another's to one, or a folder that
    // everyone may write could hand the program any bytes and take what it
    // writes: the caches are then not kept.
    struct stat info;
    if (::lstat(folder.c_str(), &info) != 0)
        return folder; // made when first written
    if (S_ISLNK(info.st_mode) && info.st_uid != ::geteuid())
        return "";
    if (::stat(folder.c_str(), &info) == 0 &&
        (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & S_IWOTH)))
        return "";
    return folder;
}

bool IsBare(const std::string& name) {
    return name.find('/') == std::string::npos;
}

bool MakeProgramFolder(const std::string& folder) {
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    std::error_code made;
    if (name == SettingsDirectory() || name == DataDirectory() || name == StateDirectory())
        std::filesystem::create_directories(name, made);
    std::error_code error;
    if (std::filesystem::is_directory(name, error))
        return true;
    // errno says why there is no folder: something else of that name or on
    // its way (ENOTDIR), or what refused to make it.
    struct stat info;
    if (::stat(name.c_str(), &info) == 0)
        errno = ENOTDIR;
    else if (errno != ENOTDIR && made && made.value() != EEXIST)
        errno = made.value();
    return false;
}

static bool MayFollowLink(const std::string& link) {
    struct stat info, folder;
    const std::size_t slash = link.rfind('/');
    const std::string folderName =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : link.substr(0, slash));
    if (::lstat(link.c_str(), &info) != 0 || ::stat(folderName.c_str(), &folder) != 0)
        return true; // gone meanwhile: the next look finds what is there
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid;
}

std::string FinalTarget(const std::string& path, std::string* refusedLink) {
    constexpr int MostLinks = 40; // as the system's own lookup allows
    std::string at = path;
    for (int links = 0; links < MostLinks; ++links) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), target, sizeof target);
        if (n < 0 || n == static_cast<ssize_t>(sizeof target))
            return at; // not a link, or nothing there yet
        if (!MayFollowLink(at)) {
            if (refusedLink != nullptr)
                *refusedLink = at;
            errno = EACCES;
            return "";
        }
        std::string next(target, static_cast<std::size_t>(n));
        const std::size_t slash = at.rfind('/');
        if (next.front() != '/' && slash != std::string::npos)
            next = at.substr(0, slash + 1) + next;
        at = std::move(next);
    }
    errno = ELOOP;
    return "";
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
    // The file that opening the name would read is the one to replace, but
    // one found in the current directory only when it is the user's own
    // ordinary file: a link or another user's file there may have been left
    // for the program to write through.
    std::string existing = FindExisting(name);
    if (existing == name && !IsOwnRegularFile(name))
        existing.clear();
    return existing.empty() ? DataDirectory() + "/" + name : existing;
}

} // namespace win16::paths
