// zodikon-cli step: one press of the horoscope window's arrow buttons.
#pragma once

// step up|down FIELDTEXT MM/DD/YYYY: the date field's text and the day shown;
// prints the field's new text and the new day in full.
int RunStepCommand(int argc, char** argv);
