/*
 * Keeps fontconfig's answers in one map per process, backed by a text file in the cache directory.
 * The first call that needs the map loads the file, and its entries count only if the fingerprint
 * stored with them equals one computed at that moment. A lookup then compares the face file's
 * present stamp with the kept one before it gives the answer. Adding or forgetting answers
 * rewrites the whole file from the map.
 */
#include "gdi/font_matches.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "gdi/cache_file.h"
#include "kernel/paths.h"
#include "win16/environment.h"

namespace win16::gdi {
namespace {

// Load compares this line whole, so a change to the layout of the entries needs a new text here,
// or old files would be read by the new rules.
constexpr const char* kFirstLine = "zodikon font matches 2";
constexpr const char* kEndOfFingerprint = "--";

std::string Variable(const char* name) {
    return environment::Variable(name);
}

// The variable wins when it is set; otherwise HOME=/home/u with "/.config" gives /home/u/.config.
// Empty when neither gives a value, and the callers then leave that folder out.
std::string HomeOr(const char* variable, const char* belowHome) {
    std::string value = Variable(variable);
    if (!value.empty())
        return value;
    std::string home = Variable("HOME");
    return home.empty() ? "" : home + belowHome;
}

// The file is read only up to this size: a larger one is not the program's.
constexpr std::size_t kMostFileBytes = 1u << 20;

std::string CacheFile() {
    const std::string folder = paths::CacheDirectory();
    return folder.empty() ? "" : folder + "/font-matches";
}

// A file's or folder's time of change, size and inode; "-" when there is none.
std::string Stamp(const std::string& path) {
    // stat follows links, so a change to the file behind a link changes the stamp, though the link
    // itself stays the same.
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return "-";
    return std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " " +
           std::to_string(info.st_size) + " " + std::to_string(info.st_ino);
}

// A path that does not exist still gets a line, ending in "-", so that creating it later changes
// the fingerprint.
void AddStamp(std::vector<std::string>& lines, const std::string& path) {
    if (!path.empty())
        lines.push_back(path + " " + Stamp(path));
}

// A folder and each entry in it (a configuration folder's files are links).
void AddFolderEntries(std::vector<std::string>& lines, const std::string& folder) {
    AddStamp(lines, folder);
    // With an error code, opening a folder that is missing or unreadable gives an empty loop
    // instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        AddStamp(lines, entry.path().string());
}

// A folder of fonts and every folder below it: a font added or removed
// changes the time of the folder it is in.
void AddFontFolders(std::vector<std::string>& lines, const std::string& root) {
    if (root.empty())
        return;
    AddStamp(lines, root);
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (std::filesystem::recursive_directory_iterator it(root, options, error), end;
         !error && it != end; it.increment(error))
        if (it->is_directory(error))
            AddStamp(lines, it->path().string());
}

// Everything that could change fontconfig's answers, one line each.
std::string Fingerprint() {
    std::vector<std::string> lines;
    lines.push_back("fontconfig " + std::to_string(FcGetVersion()));
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",
                             "LC_ALL", "LC_CTYPE", "LANG", "HOME", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CACHE_HOME"})
        lines.push_back(std::string("$") + name + "=" + Variable(name));
    std::string configFolder = Variable("FONTCONFIG_PATH");
    if (configFolder.empty())
        configFolder = "/etc/fonts";
    const std::string configFile = Variable("FONTCONFIG_FILE");
    AddStamp(lines, configFile.empty() ? configFolder + "/fonts.conf" : configFile);
    AddFolderEntries(lines, configFolder + "/conf.d");
    const std::string userConfig = HomeOr("XDG_CONFIG_HOME", "/.config");
    if (!userConfig.empty()) {
        AddStamp(lines, userConfig + "/fontconfig/fonts.conf");
        AddFolderEntries(lines, userConfig + "/fontconfig/conf.d");
    }
    const std::string home = Variable("HOME");
    if (!home.empty()) {
        AddStamp(lines, home + "/.fonts.conf");
        AddFolderEntries(lines, home + "/.fonts.conf.d");
        AddFontFolders(lines, home + "/.fonts");
    }
    AddFontFolders(lines, "/usr/share/fonts");
    AddFontFolders(lines, "/usr/local/share/fonts");
    const std::string userData = HomeOr("XDG_DATA_HOME", "/.local/share");
    if (!userData.empty())
        AddFontFolders(lines, userData + "/fonts");
    AddStamp(lines, "/var/cache/fontconfig");
    // Directory iteration has no fixed order, while Load compares the text exactly; sorting gives
    // the same text for the same state. The version line stays first.
    std::sort(lines.begin() + 1, lines.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

struct Kept {
    FaceMatch match;
    std::string stamp; // of the face's file when it was kept
};

// The fingerprint is taken once, in Load, and Write stores that same text. If a font folder
// changes during the run, the file therefore carries the older state, and the next process refuses
// its answers.
struct KnownMatches {
    bool loaded = false;
    std::string fingerprint;
    std::map<std::string, Kept> entries;
    int fromFile = 0;
};

KnownMatches& Known() {
    static KnownMatches known;
    return known;
}

// One answer a line: request, file, index, family, weight, version, stamp,
// separated by tabs (none of them holds one).
bool ReadEntry(const std::string& line, std::string& request, Kept& kept) {
    // Stamps hold spaces, so only tabs separate the fields. On false, request and kept may be
    // partly filled; Load passes fresh ones for each line.
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    if (fields.size() != 7)
        return false;
    request = fields[0];
    kept.match.file = fields[1];
    kept.match.family = fields[3];
    kept.stamp = fields[6];
    // An answer names a file that was there when it was kept.
    if (kept.match.file.empty() || kept.stamp == Stamp(""))
        return false;
    return std::sscanf(fields[2].c_str(), "%d", &kept.match.index) == 1 &&
           std::sscanf(fields[4].c_str(), "%d", &kept.match.weight) == 1 &&
           std::sscanf(fields[5].c_str(), "%d", &kept.match.version) == 1;
}

void Load() {
    KnownMatches& known = Known();
    known = {};
    // Set before the file is read, as is the fingerprint: after any early return below, the map
    // counts as loaded and empty, the file is not tried again at each lookup, and Write has a
    // fingerprint to store.
    known.loaded = true;
    known.fingerprint = Fingerprint();
    const std::optional<std::string> body = ReadCacheFile(CacheFile(), kMostFileBytes);
    if (!body)
        return;
    std::istringstream in{*body};
    std::string line, stored;
    if (!std::getline(in, line) || line != kFirstLine)
        return;
    while (std::getline(in, line) && line != kEndOfFingerprint)
        stored += line + "\n";
    if (stored != known.fingerprint)
        return; // fontconfig may answer otherwise now
    // A malformed line is skipped and the others still count; if a request occurs twice, the later
    // line wins.
    while (std::getline(in, line)) {
        std::string request;
        Kept kept;
        if (ReadEntry(line, request, kept))
            known.entries[request] = kept;
    }
}

// A tab would shift the fields of an entry and a newline would cut it in two.
bool Unfit(const std::string& text) {
    return text.find_first_of("\t\n") != std::string::npos;
}

// The whole file again.
void Write() {
    // The fingerprint ends in a newline, so the end mark stands on a line of its own, where Load
    // looks for it.
    const KnownMatches& known = Known();
    std::string text =
        std::string(kFirstLine) + "\n" + known.fingerprint + kEndOfFingerprint + "\n";
    for (const auto& [request, kept] : known.entries)
        text += request + "\t" + kept.match.file + "\t" + std::to_string(kept.match.index) + "\t" +
                kept.match.family + "\t" + std::to_string(kept.match.weight) + "\t" +
                std::to_string(kept.match.version) + "\t" + kept.stamp + "\n";
    WriteCacheFile(CacheFile(), text);
}

} // namespace

std::optional<FaceMatch> KnownMatch(const std::string& request) {
    KnownMatches& known = Known();
    if (!known.loaded)
        Load();
    const auto it = known.entries.find(request);
    if (it == known.entries.end())
        return std::nullopt;
    // Checked at each lookup, at the cost of one stat, since the fingerprint holds the stamps of
    // font folders but not of the font files in them.
    if (Stamp(it->second.match.file) != it->second.stamp) {
        // Only the map is emptied here; the file keeps its old lines until the next Write.
        known.entries.clear(); // a face changed under the answers: ask again for all
        return std::nullopt;
    }
    ++known.fromFile;
    return it->second.match;
}

void RememberMatch(const std::string& request, const FaceMatch& match) {
    KnownMatches& known = Known();
    if (!known.loaded)
        Load();
    // Such an answer is not kept at all, so KnownMatch goes on returning nothing for it.
    if (Unfit(request) || Unfit(match.file) || Unfit(match.family))
        return;
    // The stamp is taken now, not when fontconfig answered. If the file is missing it is "-", and
    // ReadEntry refuses that entry when a later run loads it.
    known.entries[request] = {match, Stamp(match.file)};
    Write();
}

void ForgetKnownMatches() {
    KnownMatches& known = Known();
    // Without loading first, the map would look empty and the answers in the file would survive.
    if (!known.loaded)
        Load();
    if (known.entries.empty())
        return;
    known.entries.clear();
    Write();
}

std::string FileStamp(const std::string& path) {
    return Stamp(path);
}

void ReloadKnownMatches() {
    // Clearing the loaded flag makes the next lookup read the file and take a new fingerprint; the
    // count of answers starts at 0 again.
    Known() = {};
}

int MatchesFromFile() {
    return Known().fromFile;
}

} // namespace win16::gdi
