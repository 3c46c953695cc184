// The fixture of the program's UI tests: the real start-up (StartApplication
// and CreateFrameWindow) on a fresh headless screen with a settings home of
// its own, the program's message loop step, and helpers to reach the frame,
// its menu and the document windows.
#pragma once

#include <string>

#include "harness.h"

namespace ui {

class ProgramTest : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program as its entry does, and runs it until idle.
    void StartProgram();
    // Called as the start-up has connected the program's hooks, before the
    // frame window exists: a fixture may wrap a hook here.
    virtual void HooksConnected() {}
    // A command to the frame as the menu gives it.
    static void Command(WORD command);
    // The open document window of that kind, 0 when there is none.
    static HWND Document(WORD kind);
    static int DocumentCount();
    // The check mark of a Preferences item.
    static bool Checked(WORD item);
    // The settings file's value, "" when missing.
    static std::string Setting(const char* section, const char* key);
    static std::string Text(HWND window);
    static std::string ControlText(HWND dialog, int id);
    void ClickControl(HWND dialog, int id);
    // Runs the queue while a message box is expected: the box's text is
    // recorded and the box is answered with Enter.
    std::string SettleAnsweringMessageBox();
    // As SettleAnsweringMessageBox, with the box's button `answer` (IDYES,
    // IDNO, IDCANCEL); "" when no box came.
    std::string SettleAnswering(WORD answer);

    // Makes the file immutable (not even root may write or remove it) for
    // the life of the object; false when the file system cannot.
    class Immutable {
      public:
        explicit Immutable(std::string file);
        ~Immutable();
        bool made() const { return made_; }

      private:
        std::string file_;
        bool made_;
    };

    std::string path(const std::string& name) const { return home_ + "/" + name; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;

    std::string home_;
};

} // namespace ui
