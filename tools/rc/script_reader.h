// Reads a resource script and compiles every resource it names:
//
//   490 DIALOG 5, 15, 188, 111        dialogs with STYLE, CAPTION, FONT, MENU, CLASS
//   STYLE DS_MODALFRAME | WS_POPUP     and CONTROL, EDITTEXT, LTEXT, RTEXT, CTEXT,
//   BEGIN ... END                      PUSHBUTTON, DEFPUSHBUTTON and LISTBOX items
//   200 MENU BEGIN POPUP "&File" BEGIN MENUITEM "&New", 260 ... END END
//   USA BITMAP "bitmaps/USA.bmp"
//   100 ICON "icons/zodikon.ico"
//   Aries TEXT "texts/Aries.txt"       custom types from files; "TEXT" is converted
//   #include "texts.rc"
//   #define IDD_BIRTH_INFO 490          a name for a number, wherever a number or
//                                      an id may stand, also from an included header
//   #pragma once                       ignored, for headers shared with C++
//
// File names are taken relative to the script that names them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "resource.h"

namespace rc {

// Reads a whole file; false when it cannot be read.
using FileLoader = std::function<bool(const std::string& path, std::string& contents)>;

struct ScriptResult {
    std::vector<Resource> resources;
    std::vector<std::string> filesRead; // every script and data file, for build dependencies
};

bool ReadScript(const std::string& path, const FileLoader& load, ScriptResult& result,
                CompileError& error);

// The same for a script held in memory, named scriptName in messages.
bool ReadScriptText(const std::string& scriptName, const std::string& text, const FileLoader& load,
                    ScriptResult& result, CompileError& error);

} // namespace rc
