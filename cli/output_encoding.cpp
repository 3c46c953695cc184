#include "cli/output_encoding.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace {

bool KeepProgramBytes = false;

// The whole of a text through iconv; an input byte sequence that the target
// cannot hold becomes '?' and the conversion goes on after it.
std::string Convert(const char* to, const char* from, const char* text, std::size_t length) {
    iconv_t converter = iconv_open(to, from);
    // Without a converter for the pair, the text goes through unchanged.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::string(text, length);
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(text);
    std::size_t left = length;
    while (left > 0) {
        char* next = buffer;
        std::size_t room = sizeof buffer;
        std::size_t done = iconv(converter, &in, &left, &next, &room);
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        // E2BIG only means that the buffer is full: its content is already in out, and the loop
        // goes on with the rest.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?'; // EILSEQ or a sequence cut short: skip one byte
            ++in;
            --left;
            // Puts the converter back into its initial state before it continues after the skipped
            // byte.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    return out;
}

// The locale's character set. The C (POSIX) locale names ASCII, but text
// passes through it as bytes: there the program reads and writes UTF-8, so
// that a name typed in UTF-8 comes back as it was typed.
std::string LocaleCodeset() {
    const char* locale = std::setlocale(LC_CTYPE, nullptr);
    if (locale != nullptr && (std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0))
        return "UTF-8";
    return nl_langinfo(CODESET);
}

std::string LocaleTarget() {
    return LocaleCodeset() + "//TRANSLIT";
}

} // namespace

bool SetOutputEncoding(const char* name) {
    // Without this, nl_langinfo would describe the "C" locale. Only LC_CTYPE changes, so printed
    // numbers keep their decimal point.
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(name, "cp1252") == 0) {
        KeepProgramBytes = true;
        return true;
    }
    KeepProgramBytes = false;
    return std::strcmp(name, "locale") == 0;
}

void PrintProgramText(const char* text, std::size_t length) {
    std::string lines;
    lines.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] != '\r')
            lines += text[i];
    if (!KeepProgramBytes)
        lines = Convert(LocaleTarget().c_str(), "WINDOWS-1252", lines.data(), lines.size());
    std::fwrite(lines.data(), 1, lines.size(), stdout);
}

std::string ProgramTextToUtf8(const char* text, std::size_t length) {
    return Convert("UTF-8", "WINDOWS-1252", text, length);
}

std::string UserTextToProgram(const char* text) {
    if (KeepProgramBytes)
        return text;
    return Convert("WINDOWS-1252//TRANSLIT", LocaleCodeset().c_str(), text, std::strlen(text));
}
