// The resource compiler's script reader and the formats it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "script_reader.h"
#include "template_reader.h"

namespace {

using Files = std::map<std::string, std::string>;

struct Compiled {
    bool ok = false;
    rc::ScriptResult result;
    rc::CompileError error;
};

// Compiles a script held in memory. It is named dir/test.rc, and names inside it are taken
// relative to that folder, so the keys of files begin with dir/.
Compiled Compile(const std::string& script, const Files& files = {}) {
    Compiled c;
    // Plays the disk, with false for a file that cannot be read. It refers to files without
    // copying, so it must not outlive this call.
    const rc::FileLoader load = [&files](const std::string& path, std::string& contents) {
        const auto it = files.find(path);
        if (it == files.end())
            return false;
        contents = it->second;
        return true;
    };
    c.ok = rc::ReadScriptText("dir/test.rc", script, load, c.result, c.error);
    return c;
}

std::string Bytes(const rc::Resource& r) {
    return std::string(r.data.begin(), r.data.end());
}

TEST(RcScript, ReportsErrorsWithFileAndLineAndProducesNothing) {
    const Files files = {{"dir/inner.rc", "\n\n1 DIALOG 0, 0, 10, 10 STYLE WS_BOGUS BEGIN END\n"},
                         {"dir/bad.txt", "caf\xc3\xa9 \xe4\xb8\xad\n"},
                         {"dir/ok.txt", "fine\n"}};
    struct Case {
        std::string script;
        const char* expected;
    };
    // The byte in the Windows-1252 case counts from 0 in the UTF-8 source: "caf" takes 3 bytes,
    // the accented letter 2 and the blank 1, so the next character starts at 6. The caption of 132
    // letters is one over the limit.
    const Case cases[] = {
        {"1 DIALOG 0, 0, 10, 10\nSTYLE WS_CHILD |\n  WS_NOPE\nBEGIN END",
         "dir/test.rc:3: unknown constant WS_NOPE"},
        {"1 MENU BEGIN POPUP \"&File BEGIN END END", "dir/test.rc:1: string is not closed"},
        {"\nA TEXT \"missing.txt\"", "dir/test.rc:2: cannot read dir/missing.txt"},
        {"A TEXT \"ok.txt\"\nB TEXT \"bad.txt\"",
         "dir/test.rc:2: dir/bad.txt: U+4E2D cannot be stored in Windows-1252 at byte 6"},
        {"Aries TEXT \"ok.txt\"\nARIES TEXT \"ok.txt\"",
         "dir/test.rc:2: resource ARIES is defined twice"},
        {"#include \"inner.rc\"", "dir/inner.rc:3: unknown constant WS_BOGUS"},
        {"1 MENU BEGIN POPUP \"&File\" BEGIN END END", "popup \"&File\" has no items"},
        {"1 DIALOG 0, 0, 10, 10 BEGIN EDITTEXT 70000, 1, 2, 3, 4 END", "id 70000 is out of range"},
        {"1 DIALOG 0, 0, 10, 10 BEGIN EDITTEXT 7, 1, 2, 3 END", "expected ',' between the fields"},
        {"1 DIALOG 0, 0, 10, 10 CAPTION \"" + std::string(132, 'x') + "\" BEGIN END",
         "caption is longer than 131 characters"},
        {"#if X", "unknown directive #if X"},
        {"#define", "#define needs a name"},
        {"#define X", "#define X needs a value"},
        {"#define X 1 2", "#define X has more than one value"},
        {"\n#define X Y", "dir/test.rc:2: unknown constant Y"},
        {"#define F(a) a", "macros with arguments are not understood"},
        {"#define X 1\n#define X 2", "dir/test.rc:2: X is defined again with another value"},
        {"#define X 70000\nX MENU BEGIN MENUITEM \"a\", 1 END", "X does not fit in 16 bits"},
        {"1 DIALOG 0, 0, 10, 10 BEGIN", "dialog has no END"},
    };
    for (const Case& c : cases) {
        const Compiled got = Compile(c.script, files);
        EXPECT_FALSE(got.ok) << c.script;
        EXPECT_NE(got.error.text().find(c.expected), std::string::npos) << got.error.text();
        // Empty even where an earlier statement was good, as in the case whose first TEXT can be
        // read and second cannot.
        EXPECT_TRUE(got.result.resources.empty());
    }
}

TEST(RcScript, ControlStatementsCombineDefaultsWithTheGivenStyle) {
    // The raw string is interrupted for the two UTF-8 bytes of the accented letter, because
    // escapes mean nothing inside a raw string. The caption comes out with a single Windows-1252
    // byte for it.
    const Compiled got = Compile(R"(
        7 DIALOG 1, -2, 30, 40
        STYLE WS_POPUP | 0x80
        CAPTION "Caf)"
                                 "\xc3\xa9"
                                 R"("
        MENU 300
        BEGIN
            EDITTEXT 10, 1, 2, 3, 4, ES_MULTILINE | NOT WS_TABSTOP
            LTEXT "Label", -1, 5, 6, 7, 8
            DEFPUSHBUTTON "&Go", 11, 0, 0, 1, 1, NOT WS_VISIBLE
            CONTROL "x", 12, "Peltrane:Thing", 0x0F | (WS_BORDER), 9, 10, 11, 12
            CONTROL "y", 13, button, 3, 0, 0, 0, 0
        END)");
    ASSERT_TRUE(got.ok) << got.error.text();
    ASSERT_EQ(got.result.resources.size(), 1u);
    const rc::Resource& r = got.result.resources[0];
    EXPECT_TRUE(r.type.isId && r.type.id == 5 && r.name.isId && r.name.id == 7);
    DialogTemplate d;
    ASSERT_TRUE(ReadDialogTemplate(r.data.data(), r.data.size(), d));
    EXPECT_EQ(d.style, 0x80000080u); // no font, so no DS_SETFONT
    EXPECT_EQ(d.y, -2);
    EXPECT_TRUE(d.menuIsId);
    EXPECT_EQ(d.menuId, 300);
    EXPECT_EQ(d.caption, "Caf\xe9");
    ASSERT_EQ(d.controls.size(), 5u);
    // WS_CHILD, WS_VISIBLE and WS_BORDER give 0x50800000 and ES_MULTILINE adds 4. An edit field
    // also gets WS_TABSTOP, 0x10000, by default; NOT took it away.
    EXPECT_EQ(d.controls[0].style, 0x50800004u);
    EXPECT_EQ(d.controls[1].style, 0x50020000u);
    // The id field has 16 bits, so -1 is kept as 0xFFFF.
    EXPECT_EQ(d.controls[1].id, 0xFFFF);
    // NOT cleared WS_VISIBLE, 0x10000000; child, tab stop and the 1 of a default push button
    // remain.
    EXPECT_EQ(d.controls[2].style, 0x40010001u);
    // A class without a predefined code is kept by name, with code 0; button, in the last control,
    // becomes 0x80.
    EXPECT_EQ(d.controls[3].classCode, 0);
    EXPECT_EQ(d.controls[3].className, "Peltrane:Thing");
    EXPECT_EQ(d.controls[3].style, 0x5080000Fu);
    EXPECT_EQ(d.controls[4].classCode, 0x80);
}

// A header of ids shared with the program's C++ code names the resources,
// the controls and the menu items; the names are the numbers they stand for.
TEST(RcScript, DefinedNamesStandForTheirNumbers) {
    const Files files = {{"dir/ids.h", "// ids\n#pragma once\n#define IDD_FORM 0x1EA\n"
                                       "#define IDC_NAME 701 // the name\n"
                                       "#define IDC_AFTER (IDC_NAME + 1)\n"
                                       "#define IDM_NEW 260\n#define LEFT -3\n"}};
    const Compiled got = Compile(R"(#include "ids.h"
        #include "ids.h"
        IDD_FORM DIALOG LEFT, 0, 10, 10
        BEGIN
            EDITTEXT IDC_AFTER, LEFT, 2, 3, 4, IDC_NAME
        END
        Form MENU BEGIN MENUITEM "&New", IDM_NEW END
        idc_name TEXT "ids.h")",
                                 files);
    ASSERT_TRUE(got.ok) << got.error.text();
    ASSERT_EQ(got.result.resources.size(), 3u);
    const rc::Resource& dialog = got.result.resources[0];
    EXPECT_TRUE(dialog.name.isId && dialog.name.id == 490);
    DialogTemplate d;
    ASSERT_TRUE(ReadDialogTemplate(dialog.data.data(), dialog.data.size(), d));
    EXPECT_EQ(d.x, -3);
    ASSERT_EQ(d.controls.size(), 1u);
    EXPECT_EQ(d.controls[0].id, 702);
    EXPECT_EQ(d.controls[0].x, -3);
    // 701 goes through the style field as a plain number and is combined with the default style of
    // an edit field: child, visible, border and tab stop.
    EXPECT_EQ(d.controls[0].style, 0x50810000u | 701u);
    const auto& menu = got.result.resources[1].data;
    std::vector<MenuTemplateItem> bar;
    ASSERT_TRUE(ReadMenuTemplate(menu.data(), menu.size(), bar));
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].id, 260);
    // Defined names are case-sensitive, as in C: this one is a name.
    EXPECT_FALSE(got.result.resources[2].name.isId);
    EXPECT_EQ(got.result.filesRead.size(), 3u);
}

TEST(RcScript, TextResourcesAreFramedConvertedAndPadded) {
    struct Case {
        std::string file;
        // The file's own last line break is not doubled, and a missing one is supplied, so both
        // kinds end alike. A lone LF becomes CR LF.
        std::string text; // between the leading and the trailing line break
        // Sizes go up in steps of 512 and leave room for a NUL: 508 letters need 2 + 508 + 2 + 1 =
        // 513 bytes and take 1024.
        std::size_t size;
    };
    const Case cases[] = {
        {"Mars Square Venus:  Go.\n", "Mars Square Venus:  Go.", 512},
        {"One\nTwo\r\nThree", "One\r\nTwo\r\nThree", 512},
        {"caf\xc3\xa9 \xe2\x80\x93 \xe2\x80\x9cok\xe2\x80\x9d\n", "caf\xe9 \x96 \x93ok\x94", 512},
        {std::string(507, 'a') + "\n", std::string(507, 'a'),
         512}, // with CR LF twice and the NUL: 512
        {std::string(508, 'a') + "\n", std::string(508, 'a'), 1024},
    };
    for (const Case& c : cases) {
        const Compiled got = Compile("Aries TEXT \"t.txt\"", {{"dir/t.txt", c.file}});
        ASSERT_TRUE(got.ok) << got.error.text();
        const std::string bytes = Bytes(got.result.resources[0]);
        EXPECT_EQ(bytes.size(), c.size);
        const std::string framed = "\r\n" + c.text + "\r\n";
        EXPECT_EQ(bytes.substr(0, framed.size()), framed);
        EXPECT_EQ(bytes.find_first_not_of('\0', framed.size()), std::string::npos);
        EXPECT_FALSE(got.result.resources[0].type.isId);
        EXPECT_EQ(got.result.resources[0].type.name, "TEXT");
    }
}

// Little-endian helpers for building fixture files.
std::string U16(unsigned v) {
    // Low byte first: 0x1234 gives 34 12. Bits above the sixteenth are lost, so larger values need
    // U32.
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string U32(unsigned v) {
    return U16(v & 0xFFFF) + U16(v >> 16);
}
// The 40-byte bitmap info header: size, width, height, one plane, 4 bits a pixel and six fields
// left at 0.
std::string InfoHeader(int width, int height) {
    return U32(40) + U32(width) + U32(height) + U16(1) + U16(4) + U32(0) + U32(0) + U32(0) +
           U32(0) + U32(0) + U32(0);
}

TEST(RcScript, BitmapsDropTheFileHeaderAndIconsKeepTheirLargeImage) {
    // 4 bits a pixel allow 16 colours of 4 bytes, hence 64; the 2 rows of 2 pixels fill one byte
    // each, padded to 4, hence 8.
    const std::string dib = InfoHeader(2, 2) + std::string(64 + 8, '\x07');
    // The file header takes 14 bytes, and its last number is where the pixels start: 14 + 40 + 64
    // = 118.
    const std::string bmp = "BM" + U32(14 + dib.size()) + U32(0) + U32(14 + 40 + 64) + dib;
    // An icon's header gives twice the image's height, 32 for 16, as the colours and the mask are
    // stacked.
    const std::string small = InfoHeader(16, 32) + "small";
    const std::string large = InfoHeader(32, 64) + "large";
    // Six bytes of header and two entries of 16 put the first image at 38; it is 45 bytes long, so
    // the second starts at 83. The explicit length 4 keeps the zero byte in the string.
    const std::string ico = U16(0) + U16(1) + U16(2) + //
                            std::string("\x10\x10\x10\x00", 4) + U16(1) + U16(4) +
                            U32(small.size()) + U32(6 + 32) + //
                            std::string("\x20\x20\x10\x00", 4) + U16(1) + U16(4) +
                            U32(large.size()) + U32(6 + 32 + small.size()) + small + large;
    const Compiled got = Compile("Usa BITMAP \"u.bmp\"\n100 ICON \"z.ico\"",
                                 {{"dir/u.bmp", bmp}, {"dir/z.ico", ico}});
    ASSERT_TRUE(got.ok) << got.error.text();
    EXPECT_EQ(got.result.resources[0].type.id, 2);
    EXPECT_EQ(Bytes(got.result.resources[0]), dib);
    EXPECT_EQ(got.result.resources[1].type.id, 1);
    EXPECT_EQ(Bytes(got.result.resources[1]), large);

    const Compiled broken =
        Compile("Usa BITMAP \"u.bmp\"", {{"dir/u.bmp", "BM" + std::string(20, '\0')}});
    // After the 14 bytes of file header 8 are left, too few for the info header's 40.
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.text().find("dir/u.bmp: not a device-independent bitmap header"),
              std::string::npos);
}

TEST(RcScript, MenuItemsCarryTheirOptions) {
    const Compiled got = Compile(R"(
        main MENU BEGIN
            POPUP "&A" BEGIN MENUITEM "&B", 5, CHECKED GRAYED  MENUITEM SEPARATOR  POPUP "&C" BEGIN MENUITEM "D", 6 END END
            MENUITEM "&E", 7, HELP
        END)");
    ASSERT_TRUE(got.ok) << got.error.text();
    std::vector<MenuTemplateItem> bar;
    const auto& data = got.result.resources[0].data;
    ASSERT_TRUE(ReadMenuTemplate(data.data(), data.size(), bar));
    ASSERT_EQ(bar.size(), 2u);
    ASSERT_EQ(bar[0].items.size(), 3u);
    // 8 for CHECKED and 1 for GRAYED.
    EXPECT_EQ(bar[0].items[0].flags, 0x0009);
    EXPECT_EQ(bar[0].items[1].flags, 0);
    // 0x10 marks a popup and 0x80 the last item of its list; the popup here is both, its single
    // item has just the second.
    EXPECT_EQ(bar[0].items[2].flags, 0x0090);
    EXPECT_EQ(bar[0].items[2].items[0].flags, 0x0080);
    // 0x4000 for HELP, with 0x80 as the last item of the bar.
    EXPECT_EQ(bar[1].flags, 0x4080);
    EXPECT_EQ(bar[1].id, 7);
}

// The executable writes nothing when the script has an error.
TEST(RcTool, FailsWithoutOutputOnAnError) {
    // The process number keeps runs at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("rc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.rc") << "1 DIALOG 0, 0, 1, 1\nSTYLE NOPE\nBEGIN END\n";
    std::ofstream(dir / "good.rc") << "1 DIALOG 0, 0, 1, 1\nBEGIN END\n";
    const std::string rc = ZODIKON_RC_PATH;
    const auto run = [&](const char* script, const char* out) {
        // stderr goes to a file that the next run overwrites, so the message is read before
        // good.rc is compiled.
        const std::string command = rc + " " + (dir / script).string() + " -o " +
                                    (dir / out).string() + " 2>" + (dir / "stderr").string();
        return std::system(command.c_str());
    };
    EXPECT_NE(run("bad.rc", "bad.cpp"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.cpp"));
    std::ifstream err(dir / "stderr");
    std::string message;
    std::getline(err, message);
    EXPECT_EQ(message, (dir / "bad.rc").string() + ":2: unknown constant NOPE");
    // The same command line succeeds with a good script, so the failure above came from the
    // script.
    EXPECT_EQ(run("good.rc", "good.cpp"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "good.cpp"));
    std::filesystem::remove_all(dir);
}

} // namespace
