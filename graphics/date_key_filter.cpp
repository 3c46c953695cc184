// The keystroke filter of the date and time fields.
#include "graphics/date_key_filter.h"

KeyVerdict FilterDateKey(WORD, int, char) {
    return KeyVerdict::Pass;
}
