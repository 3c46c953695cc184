// Any bytes as an edit field's text (typed, pasted or set): laying them out
// at any width, and replacing any selection within any limit, keeps the
// lines in order over the whole text and the caret inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "user/controls/edit_text.h"

using namespace win16::user::edit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    int width = data[0];
    int limit = data[1] * 4;
    std::size_t split = 2 + (size - 2) / 2;
    std::string text(reinterpret_cast<const char*>(data + 2), split - 2);
    std::string insert(reinterpret_cast<const char*>(data + split), size - split);

    CharWidths widths;
    for (int c = 0; c < 256; ++c)
        widths[static_cast<std::size_t>(c)] = c % 13;
    std::vector<Line> lines = LayOut(text, widths, true, width);
    int at = 0;
    for (const Line& l : lines) {
        if (l.start < at || l.end < l.start || l.next < l.end ||
            l.next > static_cast<int>(text.size()))
            std::abort();
        at = l.next;
    }
    int n = static_cast<int>(text.size());
    Selection sel{n ? data[0] % (n + 1) : 0, n ? data[1] % (n + 1) : 0};
    ReplaceSelection(text, sel, insert, limit);
    if (sel.caret < 0 || sel.caret > static_cast<int>(text.size()))
        std::abort();
    if (LineOf(LayOut(text, widths, false, 0), sel.caret) < 0)
        std::abort();
    PreviousWordStart(text, sel.caret);
    NextWordStart(text, sel.caret);
    return 0;
}
