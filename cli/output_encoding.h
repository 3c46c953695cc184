// The program's texts are Windows-1252; zodikon-cli prints them in the
// encoding of the user's locale, or as they are with --encoding=cp1252.
#pragma once

#include <cstddef>
#include <string>

// Reads the locale and, once, the encoding switch: "cp1252" keeps the bytes,
// "locale" (the default) converts them. False for any other name.
bool SetOutputEncoding(const char* name);

// Prints a text of the program (CR LF line breaks become line feeds).
void PrintProgramText(const char* text, std::size_t length);

// A text of the program in UTF-8, as JSON carries it whatever the locale.
std::string ProgramTextToUtf8(const char* text, std::size_t length);

// A text typed by the user (in the locale's encoding) as the program keeps
// it; characters Windows-1252 has no place for become '?'.
std::string UserTextToProgram(const char* text);
