// The horoscope windows' fixture: the program started with saved people of
// its own, and the horoscope window's controls at hand.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ephemeris/calendar.h"
#include "shell_program.h"

namespace ui {

class HoroscopeProgramTest : public ProgramTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    void HooksConnected() override; // counts the transit searches

    struct Person {
        std::string name;
        std::string birthDate;
        short mapX = 0;
        short mapY = 0;
        float fractionX = 0;
        float fractionY = 0;
    };
    // Saves the people as record files listed in "Files"; the first is the
    // one the program loads at start.
    void SavePeople(const std::vector<Person>& people);
    std::string RecordPath(const Person& person) const;

    // The horoscope window, 0 while none is open.
    static HWND Horoscope();
    static std::string DateField();
    static std::string Report();
    static std::string Title();
    // The report that the TransitList gives for the day shown.
    static std::string ExpectedReport(bool serious);
    static std::string Shown(); // HoroscopeDate as MM/DD/YYYY

    // The colours of a rectangle of the window's client area on the screen.
    static std::set<COLORREF> ColoursIn(HWND window, const RECT& area);

    // Types a date into the date field, as a person does, and leaves it.
    void TypeDate(const std::string& digits);
    // Presses an arrow and lets go after the given milliseconds (0: a click).
    void PressArrow(WORD id, DWORD heldFor = 0);

  public:
    static int searches_; // the transit searches since it was last set to 0
};

} // namespace ui
