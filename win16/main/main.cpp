// The process entry of a program on the layer: the settings of the
// environment are checked, USER starts (its system classes and the hooks of
// its rooms), the backend is chosen from the settings ZODIKON_DISPLAY and
// ZODIKON_SCALE on first use, then the program's own entry runs with the
// command line as one text.
#include <cerrno>
#include <string>

#include "kernel/rewrite_journal.h"
#include "user/start_up.h"
#include "win16/environment.h"
#include "win16/window.h"

namespace {

constexpr HINSTANCE kProgramInstance = 1;

} // namespace

int main(int argc, char** argv) {
    win16::environment::ExitOnUnusableSettings(program_invocation_short_name);
    // What a writer that died left half rewritten is put right first.
    win16::RecoverRewrites();
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    win16::user::StartUser();
    return WinMain(kProgramInstance, 0, commandLine.data(), SW_SHOWNORMAL);
}
