// The reason of the latest file operation that failed, kept for
// GetLastFileError: a DOS error code and the file or folder it concerns.
#pragma once

#include <string>

#include "win16/types.h"

namespace win16 {

// Whether a failing call worked on the file itself or on its folder (making
// or naming a file in it): EACCES means "write-protected" for the one and
// "may not create files here" for the other.
enum class FileConcern { File, Folder };

// Notes errno value error from a call on path.
void NoteFileError(int error, const std::string& path, FileConcern concern);
// Notes a DOS error code directly.
void NoteFileErrorCode(WORD code, const std::string& path);

// The folder part of a path: "." for a bare name.
std::string FolderOf(const std::string& path);

} // namespace win16
