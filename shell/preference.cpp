/*
 * Keeps the choice of texts as a word in the settings file.
 */
#include "shell/preference.h"

#include <strings.h>

#include <win16/win16.h>

#include "records/birth_record.h"

bool IsSeriousPreference(const char* value) {
    return strcasecmp(value, "serious") == 0;
}

bool PreferenceIsSerious() {
    // "Serious" needs 8 bytes; a longer value is cut to 11 characters and still counts as silly.
    char value[12];
    GetPrivateProfileString(ProgramSection, "Preference", "Serious", value, sizeof value,
                            SettingsFile);
    return IsSeriousPreference(value);
}

bool WritePreference(bool serious) {
    return WritePrivateProfileString(ProgramSection, "Preference", serious ? "Serious" : "Silly",
                                     SettingsFile) != FALSE;
}
