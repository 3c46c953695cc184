// A birth-date argument: MM/DD/YY (1900 + YY), as the window's field holds
// one, or MM/DD/YYYY with a year from 1900 to 2099.
#pragma once

bool UsableBirthText(const char* text);

constexpr char BirthTextProblem[] = "not a birth date MM/DD/YY or MM/DD/YYYY";
