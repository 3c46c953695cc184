// Writes compiled resources as a C++ source file: one byte array per resource
// and a table that registers itself with the win16 kernel when the program
// starts. The table also defines an extern "C" symbol that the build names on
// the linker command line, so that the table is linked even from an archive.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "resource.h"

namespace rc {

void WriteResourceSource(const std::vector<Resource>& resources, const std::string& scriptName,
                         const std::string& symbol, std::ostream& out);

} // namespace rc
