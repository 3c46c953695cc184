// The system cursors and the beep.
#include "backend/backend.h"
#include "user/wm/wm_state.h"

namespace {

using win16::backend::Cursor;

struct SystemCursor {
    WORD id;
    Cursor shape;
};

// Cursor handles are the resource ids of the system cursors: they fit a
// handle and never need freeing.
constexpr SystemCursor kCursors[] = {
    {32512, Cursor::Arrow},   {32513, Cursor::IBeam},    {32514, Cursor::Wait},
    {32515, Cursor::Cross},   {32516, Cursor::UpArrow},  {32640, Cursor::SizeAll},
    {32641, Cursor::SizeAll}, {32642, Cursor::SizeNWSE}, {32643, Cursor::SizeNESW},
    {32644, Cursor::SizeWE},  {32645, Cursor::SizeNS},
};

HCURSOR& CurrentCursor() {
    return win16::user::Wm().cursor;
}

} // namespace

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
    if (!name || !IS_INTRESOURCE(name))
        return 0;
    WORD id = LOWORD(reinterpret_cast<LPARAM>(name));
    for (const SystemCursor& c : kCursors)
        if (c.id == id)
            return id;
    return 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = CurrentCursor();
    if (cursor == old)
        return old;
    CurrentCursor() = cursor;
    for (const SystemCursor& c : kCursors)
        if (c.id == cursor)
            win16::backend::Current().setCursor(c.shape);
    return old;
}

void MessageBeep(UINT type) {
    win16::backend::Current().beep(type == 0xFFFF);
}
