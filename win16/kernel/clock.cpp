/*
 * Answers what day it is and how many milliseconds have passed, from the system's clocks or from
 * values set by hand. One shared state holds those values, and the date, tick and sleep calls look
 * at its active flag anew each time, so a switch takes effect at once. Timer ticks are derived
 * from the millisecond count, so asking for them also counts as a read and moves the virtual ticks
 * on.
 */
#include "kernel/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "win16/environment.h"
#include "win16/kernel.h"

namespace win16::clock {
namespace {

struct VirtualClock {
    bool active = false;
    SYSTEMDATE date{1994, 1, 1, 6};
    DWORD ticks = 0;
    DWORD advancePerRead = 0;
};

unsigned long TickReads = 0;

// Built on first use, so that it is ready even for a call made while other globals are still being
// set up.
VirtualClock& Virtual() {
    static VirtualClock clock;
    return clock;
}

// 0 = Sunday, for a Gregorian date (Sakamoto's method).
int Weekday(int year, int month, int day) {
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3)
        year -= 1;
    // For 1 January 1994 the year counts as 1993: 1993 + 498 - 19 + 4 + 0 + 1 = 2477, and 2477 % 7
    // = 6, a Saturday.
    return (year + year / 4 - year / 100 + year / 400 + offsets[(month + 11) % 12] + day) % 7;
}

SYSTEMDATE MakeDate(int year, int month, int day) {
    return {static_cast<WORD>(year), static_cast<BYTE>(month), static_cast<BYTE>(day),
            static_cast<BYTE>(Weekday(year, month, day))};
}

// ZODIKON_TODAY=YYYY-MM-DD fixes the date the real clock gives.
bool FixedToday(SYSTEMDATE& date) {
    int year, month, day;
    if (!environment::TodaySetting(year, month, day))
        return false;
    date = MakeDate(year, month, day);
    return true;
}

const auto ProgramStart = std::chrono::steady_clock::now();

} // namespace

void UseVirtualClock() {
    Virtual().active = true;
}
void UseRealClock() {
    Virtual().active = false;
}
bool IsVirtual() {
    return Virtual().active;
}
void SetDate(int year, int month, int day) {
    Virtual().date = MakeDate(year, month, day);
}
void SetTicks(DWORD milliseconds) {
    Virtual().ticks = milliseconds;
}
void AdvanceTicks(DWORD milliseconds) {
    Virtual().ticks += milliseconds;
}
void SetAdvancePerRead(DWORD milliseconds) {
    Virtual().advancePerRead = milliseconds;
}
unsigned long Reads() {
    return TickReads;
}

} // namespace win16::clock

void GetSystemDate(SYSTEMDATE* date) {
    using namespace win16::clock;
    if (date == nullptr)
        return;
    if (IsVirtual()) {
        *date = Virtual().date;
        return;
    }
    if (FixedToday(*date))
        return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    *date = MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

DWORD GetTickCount() {
    using namespace win16::clock;
    ++TickReads;
    if (IsVirtual()) {
        // A read gives the value from before the step: after SetTicks(100) with a step of 5, reads
        // give 100, 105, 110.
        DWORD now = Virtual().ticks;
        Virtual().ticks += Virtual().advancePerRead;
        return now;
    }
    auto elapsed = std::chrono::steady_clock::now() - ProgramStart;
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Sleep(DWORD milliseconds) {
    using namespace win16::clock;
    if (IsVirtual()) {
        // Virtual time passes without waiting, and the step per read is not added here.
        Virtual().ticks += milliseconds;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The PC timer runs at 1193182 / 65536 Hz, about 18.2 ticks a second.
DWORD GetTimerTicks() {
    // The product needs 64 bits: 5000 ms already gives 5965910000, which divided by 65536000 is 91
    // whole ticks.
    return static_cast<DWORD>(static_cast<std::uint64_t>(GetTickCount()) * 1193182u / 65536000u);
}
