// What fontconfig answered, kept between runs: a start of the program would
// otherwise spend a third of its time in fontconfig's reading of its whole
// configuration, for the same few faces each time. The answers are kept in
// $XDG_CACHE_HOME/zodikon/font-matches (or ~/.cache/zodikon) with a
// fingerprint of everything that could change them: fontconfig's version,
// its environment variables and the locale, and the times and sizes of its
// configuration files and of every folder of fonts. When any of them changes,
// or a kept face's file is no longer what it was, fontconfig is asked again.
#pragma once

#include <optional>
#include <string>

namespace win16::gdi {

// fontconfig's answer to a request: the face's file and what it says of itself.
struct FaceMatch {
    std::string file;
    int index = 0;
    std::string family;
    int weight = 0;
    int version = 0;
};

// The answer kept for a request (family, bold, italic, and whether the older
// release is asked for), if the fingerprint still holds.
std::optional<FaceMatch> KnownMatch(const std::string& request);
// Keeps fontconfig's answer for the runs to come.
void RememberMatch(const std::string& request, const FaceMatch& match);

// Gives up every kept answer, in the file too: one of them named a file that
// turned out not to be a face, and fontconfig is asked again for all.
void ForgetKnownMatches();

// A file's time of change, size and inode as text; "-" when there is no file.
std::string FileStamp(const std::string& path);

// For tests: forget what was read, so that the file is read again as by a new
// process, and how many answers the file gave so far.
void ReloadKnownMatches();
int MatchesFromFile();

} // namespace win16::gdi
