// The staged files of writers that died before they committed. A writer
// keeps an exclusive lock on its staged file for as long as it lives, so a
// staged file that nobody holds locked is a dead writer's leftover.
#pragma once

#include <string>

namespace win16 {

// ".<name>.saving-<8 hex digits>" beside the file that it will replace.
std::string StagedFileName(const std::string& target, unsigned number);
bool IsStagedFileName(const std::string& name);

// Removes the leftovers in the folder, the first time that this process
// stages a file there.
void RemoveStagedLeftovers(const std::string& folder);

} // namespace win16
