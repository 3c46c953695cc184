// The one clock behind GetSystemDate, GetTickCount and GetTimerTicks: the real
// clock by default, or a virtual one that tests set and advance by hand.
#pragma once

#include "win16/types.h"

namespace win16::clock {

// Switches to the virtual clock: today's date stays what SetDate made it, the
// ticks stay what SetTicks and AdvanceTicks make them.
void UseVirtualClock();
void UseRealClock();
bool IsVirtual();

// Dates are of the program's calendar: the day of the week is worked out.
void SetDate(int year, int month, int day);
void SetTicks(DWORD milliseconds);
void AdvanceTicks(DWORD milliseconds);
// Every read of the virtual ticks moves them on by this much (default 0), so
// that code waiting for ticks to pass ends without a test driving it.
void SetAdvancePerRead(DWORD milliseconds);
// How often the tick count has been read since the start, so that a test can
// tell a wait that sleeps from one that keeps reading the clock.
unsigned long Reads();

} // namespace win16::clock
