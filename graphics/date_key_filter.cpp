// The keystroke filter of the date and time fields.
#include "graphics/date_key_filter.h"

#include "resources/ids.h"

namespace {

bool IsDateField(WORD id) {
    return id == IDC_BIRTH_DATE || id == IDC_HOROSCOPE_DATE;
}

} // namespace

BOOL IsFilteredField(WORD id) {
    return IsDateField(id) || id == IDC_BIRTH_TIME;
}

KeyVerdict FilterDateKey(WORD id, int length, char character) {
    bool date = IsDateField(id);
    if (character == '\b' || character == '.')
        return KeyVerdict::Pass;
    if (character == ' ')
        return KeyVerdict::Refuse;
    if (character == '/' && date && (length == 2 || length == 5))
        return KeyVerdict::Pass;
    // Just after an automatic separator a typed one is a habit, not an error.
    if (character == '/' && date && (length == 3 || length == 6))
        return KeyVerdict::Drop;
    if (character < '0' || character > '9')
        return KeyVerdict::Refuse;
    if (date && (length == 1 || length == 4))
        return KeyVerdict::PassWithSlash;
    if (id == IDC_BIRTH_TIME && length == 1)
        return KeyVerdict::PassWithColon;
    return KeyVerdict::Pass;
}
