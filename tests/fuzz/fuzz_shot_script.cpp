// zodikon-shot's script reader on any text.
#include <string>

#include "shell/shot/shot_script.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    shot::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
