// The resource compiler's script reader on arbitrary scripts. Every file the
// script names reads as the same bytes, so that the text, bitmap and icon
// converters see arbitrary data too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "script_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte tells where the script ends and the file contents begin.
    const std::size_t split = size == 0 ? 0 : 1 + (size - 1) * data[0] / 255;
    const std::string script(reinterpret_cast<const char*>(data) + (size ? 1 : 0),
                             split > 0 ? split - 1 : 0);
    const std::string file(reinterpret_cast<const char*>(data) + split, size - split);
    const rc::FileLoader load = [&file](const std::string&, std::string& contents) {
        contents = file;
        return true;
    };
    rc::ScriptResult result;
    rc::CompileError error;
    rc::ReadScriptText("fuzz.rc", script, load, result, error);
    return 0;
}
