// The window manager's costs: a full repaint of a busy window, the start of
// a process to its first painted window, and the CPU an idle program uses.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "win16/automation.h"
#include "win16/win16.h"

// Measures window handling at two levels: repainting a frame with 20 children inside this process,
// and starting or watching a separate program. Spawn starts that program with the environment
// below, after setting the headless display in it. The start-up benchmark waits for the program to
// end by itself, while the idle one keeps it running, reads its CPU ticks twice through CpuTicks
// and then ends it with a signal.
extern char** environ;

namespace {

// Builds a packed 8 x 8 DIB with one bit per pixel. A row needs one byte but is padded to four,
// hence 8 * 4 bytes of pixels. The buffer starts zeroed, which leaves the padding and the header
// fields not set below at 0, including biCompression, where 0 is BI_RGB.
std::vector<BYTE> CheckerDib() {
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD) + 8 * 4, 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = 8;
    header->biHeight = 8;
    header->biPlanes = 1;
    header->biBitCount = 1;
    header->biClrUsed = 2;
    auto* colours = reinterpret_cast<RGBQUAD*>(dib.data() + sizeof(BITMAPINFOHEADER));
    colours[0] = RGBQUAD{192, 192, 192, 0};
    colours[1] = RGBQUAD{128, 128, 128, 0};
    BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD);
    // 0x55 is 01010101 and 0xAA is 10101010, so the two greys change places on each row and form a
    // checkerboard.
    for (int row = 0; row < 8; ++row)
        bits[row * 4] = (row & 1) ? 0xAA : 0x55;
    return dib;
}

LRESULT TextFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        SetBkMode(dc, TRANSPARENT);
        static const char kLine[] = "Mars square natal Venus: a day to keep the peace at home.";
        // The last line starts at 2 + 49 * 9 = 443. The length passed leaves out the terminating
        // null that sizeof counts.
        for (int line = 0; line < 50; ++line)
            TextOut(dc, 8, 2 + line * 9, kLine, sizeof kLine - 1);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT LabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        TextOut(dc, 2, 2, "Label", 5);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A 640 x 480 frame on a pattern background with 50 lines of text and 20
// child windows, all painted again from scratch.
void BM_FullRepaint(benchmark::State& state) {
    win16::automation::StartHeadless(640, 480);
    std::vector<BYTE> dib = CheckerDib();
    HBRUSH pattern = CreateDIBPatternBrushPt(dib.data(), DIB_RGB_COLORS);
    WNDCLASS wc{};
    wc.lpfnWndProc = TextFrameProc;
    wc.hbrBackground = pattern;
    wc.lpszClassName = "BenchFrame";
    RegisterClass(&wc);
    wc.lpfnWndProc = LabelProc;
    wc.hbrBackground = GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = "BenchLabel";
    RegisterClass(&wc);
    HWND frame = CreateWindow("BenchFrame", "Repaint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640,
                              480, 0, 0, 0, nullptr);
    // For a child window the menu argument carries its id, here 1 to 20. The last child, i = 19,
    // stands at x = 500 and y = 340.
    for (int i = 0; i < 20; ++i)
        CreateWindow("BenchLabel", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 20 + (i % 5) * 120,
                     40 + (i / 5) * 100, 100, 60, frame, static_cast<HMENU>(i + 1), 0, nullptr);
    // The first painting is finished before timing starts.
    win16::automation::RunUntilIdle();
    for (auto _ : state) {
        // InvalidateRect covers only the client area, so the caption and border are asked for
        // separately. TRUE has the background erased again as well.
        SendMessage(frame, WM_NCPAINT, 0, 0);
        InvalidateRect(frame, nullptr, TRUE);
        win16::automation::RunUntilIdle();
    }
    // The frame goes before the brush, because its class paints the background with that brush.
    DestroyWindow(frame);
    DeleteObject(pattern);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// Returns the new process id, or 0 if the program could not be started. The strings behind argv
// are locals, which is enough because they are needed only until posix_spawn returns.
pid_t Spawn(const char* argument) {
    std::string program = ZODIKON_FIRST_PAINT_PROGRAM;
    std::vector<char*> argv{program.data()};
    std::string arg = argument ? argument : "";
    if (argument)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    setenv("ZODIKON_DISPLAY", "headless", 1);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return 0;
    return pid;
}

// From the start of a process to its first window painted (and its end).
void BM_StartToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        pid_t pid = Spawn(nullptr);
        int status = 0;
        // The order of the tests matters: waitpid with 0 would wait for any child in the process
        // group, and status means something only once waitpid has returned this pid.
        if (pid == 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not start and end");
            break;
        }
    }
}
// The work happens in another process, so this one's CPU time would miss it and wall-clock time is
// used.
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Gives user plus system time in clock ticks, or -1 if the process's stat file cannot be opened or
// parsed.
long CpuTicks(pid_t pid) {
    std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char buffer[1024];
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = '\0';
    // Fields 14 and 15 (user and system time) follow the ")" of the name.
    const char* at = std::strrchr(buffer, ')');
    long utime = 0, stime = 0;
    // The name may itself hold spaces or brackets, so parsing starts at the last bracket. Two
    // characters on is field 3, the state; eleven fields are skipped, 3 to 13, and the next two
    // are kept.
    if (!at || std::sscanf(at + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime,
                           &stime) != 2)
        return -1;
    return utime + stime;
}

// An idle program sleeps in GetMessage: its CPU time stands still.
void BM_IdleCpu(benchmark::State& state) {
    for (auto _ : state) {
        pid_t pid = Spawn("--stay");
        // Gives start-up time to finish, so its CPU use is not counted as idling.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        long before = CpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        long after = CpuTicks(pid);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("could not read the program's CPU time");
            break;
        }
        // Ticks become milliseconds and are divided by the two seconds watched. At 100 ticks a
        // second, a difference of 4 gives 4 * 1000 / 100 / 2 = 20 ms per second.
        double perSecond = (after - before) * 1000.0 / sysconf(_SC_CLK_TCK) / 2.0;
        state.counters["cpu_ms_per_s"] = perSecond;
    }
}
// One pass already sleeps for more than two seconds, so the count is fixed instead of being left
// to the library.
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
