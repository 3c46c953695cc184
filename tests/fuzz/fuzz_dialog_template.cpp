// The template reader on arbitrary bytes, read as a dialog and as a menu.
#include <cstddef>
#include <cstdint>

#include "template_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DialogTemplate dialog;
    ReadDialogTemplate(data, size, dialog);
    std::vector<MenuTemplateItem> bar;
    ReadMenuTemplate(data, size, bar);
    return 0;
}
