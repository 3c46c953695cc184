// WinHelp and the help viewer: a top-level window that shows the topics of
// a help file (plain text with topic headings, docs/help-format.md), with
// buttons for the contents, going back, and the topics before and after.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "kernel/regular_file.h"
#include "user/help/help_file.h"
#include "user/help/help_viewer.h"
#include "win16/controls.h"
#include "win16/gdi.h"
#include "win16/help.h"
#include "win16/menu.h"
#include "win16/msgbox.h"
#include "win16/window.h"

namespace win16::user::help {
namespace {

// Shows one topic at a time of a parsed help file and lets the user move between topics. WinHelp
// finds and loads the file through Open, then ShowTopic switches the topic, lays it out, resets
// the scrolling and repaints. Layout turns paragraphs into rectangles in unscrolled text
// coordinates, which Paint and Click both shift by the scroll position. All of this works on the
// single Viewer that TheViewer returns, and the window procedure serves only the window recorded
// there. The state is cleared when that window is destroyed.
constexpr char kViewerClass[] = "#HelpViewer";
constexpr WORD kContents = 1;
constexpr WORD kBack = 2;
constexpr WORD kPrevious = 3;
constexpr WORD kNext = 4;
constexpr WORD kScrollBar = 5;
constexpr WORD kExit = 10;
constexpr WORD kCopy = 11;
constexpr int kButtonBar = 28;
constexpr int kMargin = 8;
constexpr int kScrollStep = 16;
// A help file larger than this is not a help file.
constexpr std::streamsize kMaxFileSize = 1 << 20;

// One piece of a laid-out topic, in coordinates of the scrolled text.
struct Piece {
    RECT rect{0, 0, 0, 0};
    // Points into the viewer's own file, so the layout must be rebuilt whenever the topics are
    // replaced.
    const Paragraph* paragraph = nullptr;
};

struct Viewer {
    HWND hwnd = 0;
    std::string path;
    HelpFile file;
    // Index into file.topics.
    int topic = 0;
    // Indexes of the topics left behind, the latest last; GoBack takes them from the end.
    std::vector<int> history;
    // Pixels of text hidden above the text area, kept between 0 and MostScroll by ClampScroll.
    int scroll = 0;
    std::vector<Piece> layout;
    int textHeight = 0;
};

// The help viewer's whole state: one viewer window at a time.
Viewer& TheViewer() {
    static Viewer viewer;
    return viewer;
}

// Created on first use and kept, as are the two fonts below. Layout and Paint both choose through
// FontOf, so text is drawn in the font it was measured with.
HFONT BodyFont() {
    static HFONT font = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    return font;
}

HFONT JumpFont() {
    static HFONT font = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 1, 0, 0, 0, 0, 0, 0, "Arial");
    return font;
}

HFONT TitleFont() {
    static HFONT font = CreateFont(-17, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    return font;
}

constexpr COLORREF kJumpColour = RGB(0, 128, 0);

// Only an ordinary file is read (a FIFO would block, a folder read as empty),
// so that the search goes on past anything else of the name.
bool ReadFile(const std::string& path, std::string* text) {
    return win16::ReadRegularFile(path, *text, static_cast<std::size_t>(kMaxFileSize)) ==
           win16::ReadResult::Read;
}

std::string ExecutableDirectory() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "";
    std::string dir(path, static_cast<std::size_t>(n));
    const std::size_t slash = dir.rfind('/');
    return slash == std::string::npos ? "" : dir.substr(0, slash);
}

// The help file as named, or a bare name beside the program or in the
// program's share directory.
bool FindHelpFile(const std::string& name, std::string* found, std::string* text) {
    std::vector<std::string> candidates{name};
    // A name with a slash is tried just as given; a bare name is tried as given first, then in the
    // two directories, and the first readable file wins.
    if (name.find('/') == std::string::npos) {
        const std::string dir = ExecutableDirectory();
        if (!dir.empty()) {
            candidates.push_back(dir + "/" + name);
            candidates.push_back(dir + "/../share/zodikon/" + name);
        }
    }
    for (const std::string& candidate : candidates)
        if (ReadFile(candidate, text)) {
            *found = candidate;
            return true;
        }
    return false;
}

// --- Layout and painting -----------------------------------------------------

RECT TextArea(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    // The text starts one pixel below the button bar, at 29, to leave room for the dividing line.
    // In a window lower than that the top is held at the bottom edge, so the height does not go
    // negative.
    r.top = std::min<int>(r.bottom, kButtonBar + 1);
    r.right = std::max<int>(r.left, r.right - GetSystemMetrics(SM_CXVSCROLL));
    return r;
}

// The furthest the text can scroll: 900 pixels of text in an area 400 high give 500, and text that
// fits gives 0.
int MostScroll(const Viewer& v) {
    const RECT area = TextArea(v.hwnd);
    return std::max(0, v.textHeight - static_cast<int>(area.bottom - area.top));
}

// The scroll bar beside the text: its place, its range and where it stands.
void UpdateScrollBar(Viewer& v) {
    const HWND bar = GetDlgItem(v.hwnd, kScrollBar);
    // The bar is missing until MakeButtons has run.
    if (!bar)
        return;
    RECT client;
    GetClientRect(v.hwnd, &client);
    const RECT area = TextArea(v.hwnd);
    // The bar's own border overlaps the window's, as the classic viewer's does.
    MoveWindow(bar, area.right, area.top - 1, client.right - area.right + 1,
               area.bottom - area.top + 1, TRUE);
    SetScrollRange(bar, SB_CTL, 0, MostScroll(v), FALSE);
    SetScrollPos(bar, SB_CTL, v.scroll, TRUE);
}

HFONT FontOf(const Paragraph& p) {
    switch (p.kind) {
        case Paragraph::Kind::Title:
            return TitleFont();
        case Paragraph::Kind::Jump:
            return JumpFont();
        case Paragraph::Kind::Text:
            break;
    }
    return BodyFont();
}

// Measures each paragraph of the current topic and stacks the rectangles downwards. It needs a
// valid v.hwnd for the width and the device context, and has to run again after a change of topic
// or window size, because wrapping changes the heights.
void Layout(Viewer& v) {
    v.layout.clear();
    const RECT area = TextArea(v.hwnd);
    const Topic* topic = TopicAt(v.file, v.topic);
    if (!topic)
        return;
    HDC dc = GetDC(v.hwnd);
    int y = kMargin;
    // A very narrow window still gets 16 pixels to wrap in, so the rectangle keeps a positive
    // width.
    const int width = std::max<int>(area.right - area.left - 2 * kMargin, 16);
    for (const Paragraph& p : topic->paragraphs) {
        const HGDIOBJ old = SelectObject(dc, FontOf(p));
        RECT r{kMargin, y, kMargin + width, y};
        // DT_CALCRECT draws nothing; it sets the rectangle to the size of the wrapped text.
        DrawText(dc, p.text.c_str(), static_cast<int>(p.text.size()), &r,
                 DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        SelectObject(dc, old);
        // A jump keeps its measured width, so a click to the right of its words misses it. Other
        // paragraphs take the full width.
        if (p.kind == Paragraph::Kind::Jump)
            r.right = std::min<int>(r.right, kMargin + width);
        else
            r.right = kMargin + width;
        v.layout.push_back(Piece{r, &p});
        // Jumps stand closer together, 2 pixels apart instead of 8, so that a run of them reads as
        // a list.
        y = r.bottom + (p.kind == Paragraph::Kind::Jump ? 2 : 8);
    }
    v.textHeight = y;
    ReleaseDC(v.hwnd, dc);
}

// Call this after Layout, since the limit comes from textHeight. The scroll bar is updated even
// when the position did not change, as its range may have.
void ClampScroll(Viewer& v) {
    v.scroll = std::clamp(v.scroll, 0, MostScroll(v));
    UpdateScrollBar(v);
}

void Paint(Viewer& v) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(v.hwnd, &ps);
    RECT client;
    GetClientRect(v.hwnd, &client);
    RECT bar{0, 0, client.right, kButtonBar};
    FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
    RECT line{0, kButtonBar, client.right, kButtonBar + 1};
    FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWFRAME));
    const RECT area = TextArea(v.hwnd);
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    // Keeps a half-scrolled paragraph from being drawn over the button bar.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    for (const Piece& piece : v.layout) {
        const Paragraph& p = *piece.paragraph;
        // From text to window coordinates: a piece at 140 with a scroll of 100 is drawn at 140 +
        // 29 - 100 = 69.
        RECT r{piece.rect.left, piece.rect.top + area.top - v.scroll, piece.rect.right,
               piece.rect.bottom + area.top - v.scroll};
        if (r.bottom < area.top || r.top > area.bottom)
            continue;
        const HGDIOBJ old = SelectObject(dc, FontOf(p));
        SetTextColor(dc,
                     p.kind == Paragraph::Kind::Jump ? kJumpColour : GetSysColor(COLOR_WINDOWTEXT));
        DrawText(dc, p.text.c_str(), static_cast<int>(p.text.size()), &r,
                 DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
    }
    EndPaint(v.hwnd, &ps);
}

void EnableButtons(Viewer& v) {
    EnableWindow(GetDlgItem(v.hwnd, kBack), !v.history.empty());
    EnableWindow(GetDlgItem(v.hwnd, kPrevious), v.topic > 0);
    EnableWindow(GetDlgItem(v.hwnd, kNext), v.topic + 1 < static_cast<int>(v.file.topics.size()));
}

// An index without a topic changes nothing, so callers may pass one before the first or after the
// last. With remember set, the topic being left goes on the history, unless it is the one asked
// for.
void ShowTopic(Viewer& v, int topic, bool remember) {
    if (!TopicAt(v.file, topic))
        return;
    if (remember && topic != v.topic)
        v.history.push_back(v.topic);
    v.topic = topic;
    v.scroll = 0;
    // The order matters: Layout sets the text height, and ClampScroll derives the scroll range
    // from it.
    Layout(v);
    ClampScroll(v);
    EnableButtons(v);
    InvalidateRect(v.hwnd, nullptr, TRUE);
}

void GoBack(Viewer& v) {
    if (v.history.empty())
        return;
    const int topic = v.history.back();
    v.history.pop_back();
    // Not remembered, or going back would put the topic just left on the history and the next step
    // back would return to it.
    ShowTopic(v, topic, false);
}

// Callers may overshoot: the clamp cuts the move to what is possible, and nothing is repainted
// when the position stays the same.
void ScrollBy(Viewer& v, int dy) {
    const int before = v.scroll;
    v.scroll += dy;
    ClampScroll(v);
    if (v.scroll != before) {
        const RECT area = TextArea(v.hwnd);
        InvalidateRect(v.hwnd, &area, FALSE);
    }
}

void Scroll(Viewer& v, WPARAM code, int position) {
    const RECT area = TextArea(v.hwnd);
    // A page is one step less than the visible height, so a strip of the old text stays in view:
    // 400 pixels give 384. It does not fall below one step.
    const int page = std::max(kScrollStep, static_cast<int>(area.bottom - area.top) - kScrollStep);
    switch (code) {
        case SB_LINEUP:
            ScrollBy(v, -kScrollStep);
            break;
        case SB_LINEDOWN:
            ScrollBy(v, kScrollStep);
            break;
        case SB_PAGEUP:
            ScrollBy(v, -page);
            break;
        case SB_PAGEDOWN:
            ScrollBy(v, page);
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The thumb gives an absolute position, turned here into the distance that ScrollBy
            // expects.
            ScrollBy(v, position - v.scroll);
            break;
        case SB_TOP:
            ScrollBy(v, -v.scroll);
            break;
        case SB_BOTTOM:
            // The whole text height is more than enough; ScrollBy stops at the end.
            ScrollBy(v, v.textHeight);
            break;
        default:
            break;
    }
}

void Click(Viewer& v, POINT at) {
    const RECT area = TextArea(v.hwnd);
    // Undoes the shift made in Paint: with a scroll of 100, a click at y 69 becomes 69 - 29 + 100
    // = 140.
    const POINT inText{at.x, at.y - area.top + v.scroll};
    for (const Piece& piece : v.layout) {
        const RECT& r = piece.rect;
        if (piece.paragraph->kind == Paragraph::Kind::Jump && inText.x >= r.left &&
            inText.x < r.right && inText.y >= r.top && inText.y < r.bottom) {
            const int target = FindTopic(v.file, piece.paragraph->text);
            if (target >= 0)
                ShowTopic(v, target, true);
            else
                MessageBeep(0);
            // ShowTopic has rebuilt v.layout, so the loop must not go on over the old pieces.
            return;
        }
    }
}

// The topic's text, a paragraph a line, on the clipboard.
void CopyTopic(const Viewer& v) {
    if (v.topic < 0 || v.topic >= static_cast<int>(v.file.topics.size()))
        return;
    std::string text;
    for (const Paragraph& p : v.file.topics[static_cast<std::size_t>(v.topic)].paragraphs)
        text += p.text + "\n";
    win16::backend::Current().setClipboardText(text);
}

void Key(Viewer& v, WPARAM key) {
    const RECT area = TextArea(v.hwnd);
    const int page = std::max(kScrollStep, static_cast<int>(area.bottom - area.top) - kScrollStep);
    switch (key) {
        case VK_UP:
            ScrollBy(v, -kScrollStep);
            break;
        case VK_DOWN:
            ScrollBy(v, kScrollStep);
            break;
        case VK_PRIOR:
            ScrollBy(v, -page);
            break;
        case VK_NEXT:
            ScrollBy(v, page);
            break;
        case VK_HOME:
            ScrollBy(v, -v.scroll);
            break;
        case VK_END:
            ScrollBy(v, v.textHeight);
            break;
        case VK_BACK:
            GoBack(v);
            break;
        case 'C':
        case VK_INSERT:
            // A negative state means that the key is down. Without Ctrl, C and Insert do nothing.
            if (GetKeyState(VK_CONTROL) < 0)
                CopyTopic(v);
            break;
        default:
            break;
    }
}

void Command(Viewer& v, WORD id) {
    switch (id) {
        case kExit:
            DestroyWindow(v.hwnd);
            // Destroying the window has cleared the viewer, so the SetFocus at the end must not be
            // reached.
            return;
        case kCopy:
            CopyTopic(v);
            return;
        case kContents:
            ShowTopic(v, 0, true);
            break;
        case kBack:
            GoBack(v);
            break;
        case kPrevious:
            ShowTopic(v, v.topic - 1, true);
            break;
        case kNext:
            ShowTopic(v, v.topic + 1, true);
            break;
        default:
            return;
    }
    // The keys go on scrolling the text after a button was used.
    SetFocus(v.hwnd);
}

// The letters underlined on the buttons: Alt+C shows the contents and Alt+B
// goes back, as a click on the button would. Other letters go on to the menu
// bar.
bool ButtonLetter(Viewer& v, LPARAM letter) {
    switch (letter) {
        case 'c':
        case 'C':
            Command(v, kContents);
            return true;
        case 'b':
        case 'B':
            // A click on a disabled button does nothing, so the letter checks the state too. It
            // still counts as handled, which keeps it from the menu bar.
            if (IsWindowEnabled(GetDlgItem(v.hwnd, kBack)))
                Command(v, kBack);
            else
                MessageBeep(0);
            return true;
        default:
            return false;
    }
}

HMENU MakeMenu() {
    const HMENU bar = CreateMenu();
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kExit, "E&xit");
    const HMENU edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, kCopy, "&Copy\tCtrl+Ins");
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, edit, "&Edit");
    return bar;
}

// Places the buttons from left to right with 4 pixels between them, at x 6, 86, 146 and 186. The
// scroll bar starts with no size; UpdateScrollBar gives it its place.
void MakeButtons(HWND hwnd) {
    struct Button {
        WORD id;
        const char* text;
    };
    static constexpr Button kButtons[] = {
        {kContents, "&Contents"}, {kBack, "&Back"}, {kPrevious, "<<"}, {kNext, ">>"}};
    int x = 6;
    for (const Button& b : kButtons) {
        const int width = b.id == kContents ? 76 : (b.id == kBack ? 56 : 36);
        CreateWindow("BUTTON", b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 4, width, 20, hwnd,
                     b.id, 0, nullptr);
        x += width + 4;
    }
    CreateWindow("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, hwnd, kScrollBar, 0,
                 nullptr);
}

LRESULT ViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Viewer& v = TheViewer();
    // Open records the handle after CreateWindow has returned, so messages sent during creation
    // get the default handling, and so does any other window of this class.
    if (v.hwnd != hwnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            Paint(v);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            Layout(v);
            // A wider window wraps into fewer lines, so the old position may now lie past the end.
            ClampScroll(v);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_COMMAND:
            Command(v, wParam);
            return 0;
        case WM_VSCROLL:
            Scroll(v, wParam, static_cast<short>(LOWORD(lParam)));
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            Click(v, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        case WM_KEYDOWN:
            Key(v, wParam);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are used by the system itself and are masked
            // off before comparing.
            if ((wParam & 0xFFF0) == SC_KEYMENU && ButtonLetter(v, lParam))
                return 0;
            break;
        case WM_NCDESTROY:
            // Clears the state together with the window, so the next WinHelp starts afresh. The
            // default procedure below still gets the handle from the parameter.
            v = Viewer{};
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterViewerClass() {
    WNDCLASS wc{};
    if (GetClassInfo(0, kViewerClass, &wc))
        return;
    wc = WNDCLASS{};
    wc.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ViewerProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hIcon = LoadIcon(0, IDI_QUESTION);
    wc.lpszClassName = kViewerClass;
    RegisterClass(&wc);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the viewer opens: at the top right of the work area, 16 pixels in,
// three fifths of the screen in size. On a small screen (as a large scale
// makes it) three fifths would show only a few lines, so the viewer is never
// smaller than on a 1024 x 768 screen unless the work area is smaller still.
RECT ViewerPlace() {
    constexpr int kGap = 16;
    constexpr int kLeastWidth = 614;
    constexpr int kLeastHeight = 460;
    const RECT work = win16::backend::Current().workArea();
    // At least 1, so that a tiny work area still gives a positive size.
    const int roomX = std::max<int>(work.right - work.left - 2 * kGap, 1);
    const int roomY = std::max<int>(work.bottom - work.top - 2 * kGap, 1);
    // On an 800 by 600 screen that is all work area, three fifths would be 480 by 360; the least
    // size raises it to 614 by 460, which fits the room of 768 by 568, and x becomes 800 - 16 -
    // 614 = 170.
    const int width = std::min(std::max(GetSystemMetrics(SM_CXSCREEN) * 3 / 5, kLeastWidth), roomX);
    const int height =
        std::min(std::max(GetSystemMetrics(SM_CYSCREEN) * 3 / 5, kLeastHeight), roomY);
    const int x = static_cast<int>(work.right) - kGap - width;
    const int y = static_cast<int>(work.top) + kGap;
    return RECT{x, y, x + width, y + height};
}

// Leaves the viewer window ready but shows neither window nor topic; WinHelp does both. The file
// is read and parsed before the old viewer is touched, so a failure there leaves an open viewer as
// it was.
bool Open(HWND owner, const std::string& name) {
    Viewer& v = TheViewer();
    std::string path;
    std::string text;
    if (!FindHelpFile(name, &path, &text)) {
        const std::string message = "Cannot open the help file " + name + ".";
        MessageBox(owner, message.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    HelpFile file = ParseHelpFile(text);
    if (file.topics.empty()) {
        const std::string message = "The help file " + name + " has no topics.";
        MessageBox(owner, message.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const std::string caption = file.title.empty() ? BaseName(path) + " - Help" : file.title;
    // The file is already open: the window keeps its loaded topics and history, and just the
    // caption is set again.
    if (IsWindow(v.hwnd) && v.path == path) {
        SetWindowText(v.hwnd, caption.c_str());
        return true;
    }
    if (IsWindow(v.hwnd))
        DestroyWindow(v.hwnd);
    RegisterViewerClass();
    const RECT place = ViewerPlace();
    // The state is filled before the window is made, but v.hwnd stays 0 until creation has
    // succeeded.
    v = Viewer{};
    v.path = path;
    v.file = std::move(file);
    const HWND hwnd = CreateWindow(
        kViewerClass, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.left, place.top,
        place.right - place.left, place.bottom - place.top, owner, MakeMenu(), 0, nullptr);
    if (!hwnd) {
        v = Viewer{};
        return false;
    }
    v.hwnd = hwnd;
    MakeButtons(hwnd);
    return true;
}

} // namespace

// Drops the state but destroys no window. A viewer window still present would then get default
// handling, as its handle no longer matches.
void ResetHelpViewer() {
    TheViewer() = Viewer{};
}

} // namespace win16::user::help

using namespace win16::user::help;

BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, LPARAM data) {
    Viewer& v = TheViewer();
    // Handled before the file name is checked, so quitting needs no name and succeeds even without
    // a viewer.
    if (command == HELP_QUIT) {
        if (IsWindow(v.hwnd))
            DestroyWindow(v.hwnd);
        return TRUE;
    }
    if (!helpFile || !*helpFile)
        return FALSE;
    if (!Open(owner, helpFile))
        return FALSE;
    int topic = 0;
    // For HELP_KEY, data points to a topic title. An unknown title, like any other command, leads
    // to the first topic.
    if (command == HELP_KEY && data) {
        const int found = FindTopic(v.file, reinterpret_cast<LPCSTR>(data));
        topic = found >= 0 ? found : 0;
    }
    // A viewer just created is not visible yet, so its first topic does not put an entry on the
    // history; in a viewer already showing, the user can go back.
    ShowTopic(v, topic, IsWindowVisible(v.hwnd) != 0);
    ShowWindow(v.hwnd, SW_SHOWNORMAL);
    UpdateWindow(v.hwnd);
    return TRUE;
}
