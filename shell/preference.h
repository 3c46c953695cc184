// The text preference as the settings file keeps it.
#pragma once

// "Preference" counts as serious when it is "serious" in any letter case;
// anything else, the empty text too, is silly.
bool IsSeriousPreference(const char* value);
// Reads "Preference" from the settings file, "Serious" when it is missing.
bool PreferenceIsSerious();
// False, with the reason kept for GetLastFileError, when it was not written.
bool WritePreference(bool serious);
