// GetPrivateProfileString and WritePrivateProfileString over SettingsFile. A
// write reads the file again under its lock, changes the one entry and
// replaces the whole file, so that no writer loses another's entries.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/atomic_file.h"
#include "kernel/file_error.h"
#include "kernel/file_lock.h"
#include "kernel/paths.h"
#include "kernel/regular_file.h"
#include "kernel/rewrite_journal.h"
#include "kernel/settings_file.h"
#include "win16/kernel.h"

namespace {

// The settings file last read, with its parse: a list of 100,000 people is
// asked for in pieces and entry by entry, and parsing the whole file again
// for each answer costs far more than reading it. The file is still read
// every time, and its parse is used again only when its bytes are the ones
// parsed, whoever may have changed the file since.
struct ParsedSettings {
    std::string path;
    std::string text;
    win16::SettingsFile settings;
    bool valid = false;
};

// The file's settings; a missing or unreadable file gives the empty ones.
const win16::SettingsFile& ReadSettingsFile(const std::string& path) {
    static ParsedSettings last;
    static const win16::SettingsFile none;
    win16::RecoverRewrite(path); // a torn rewrite goes back before any read
    std::string text;
    if (win16::ReadRegularFile(path, text) != win16::ReadResult::Read)
        return none;
    if (!last.valid || last.path != path || last.text != text) {
        last.valid = false;
        last.settings = win16::SettingsFile::Parse(text);
        last.text = std::move(text);
        last.path = path;
        last.valid = true;
    }
    return last.settings;
}

// Copies at most size - 1 characters and the NUL; returns the count copied.
int CopyValue(const std::string& value, LPSTR buffer, int size) {
    auto n = static_cast<int>(value.size() < static_cast<std::size_t>(size - 1) ? value.size()
                                                                                : size - 1);
    std::memcpy(buffer, value.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

// Names each ended by a NUL and the list by another. A list that does not fit
// is cut, still doubly terminated, and reported as size - 2.
int CopyNameList(const std::vector<std::string>& names, LPSTR buffer, int size) {
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    int n = 0;
    for (const std::string& name : names) {
        if (n + static_cast<int>(name.size()) + 1 > size - 1) {
            int room = size - 2 - n;
            if (room > 0)
                std::memcpy(buffer + n, name.data(), static_cast<std::size_t>(room));
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + n, name.data(), name.size());
        n += static_cast<int>(name.size());
        buffer[n++] = '\0';
    }
    buffer[n] = '\0';
    return n;
}

// What the line syntax cannot hold would turn into other lines, sections or keys.
enum class Part { Section, Key, Value };
bool Writable(LPCSTR text, Part part) {
    if (text == nullptr)
        return true;
    const char* forbidden = part == Part::Section ? "\n\r]" : part == Part::Key ? "\n\r=" : "\n\r";
    if (std::strpbrk(text, forbidden) != nullptr)
        return false;
    const char* first = text + std::strspn(text, " \t"); // blanks around a key do not count
    return part != Part::Key || (*first != '[' && *first != ';');
}

} // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR file) {
    if (buffer == nullptr || size <= 0 || file == nullptr)
        return 0;
    const win16::SettingsFile& settings = ReadSettingsFile(win16::paths::SettingsFilePath(file));
    if (section == nullptr)
        return CopyNameList(settings.sections(), buffer, size);
    if (key == nullptr)
        return CopyNameList(settings.keys(section), buffer, size);
    auto value = settings.value(section, key);
    return CopyValue(value ? *value : (defaultValue != nullptr ? defaultValue : ""), buffer, size);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    if (section == nullptr || file == nullptr || !Writable(section, Part::Section) ||
        !Writable(key, Part::Key) || !Writable(value, Part::Value))
        return FALSE;
    const std::string path = win16::WriteTarget(win16::paths::SettingsFilePath(file));
    if (path.empty())
        return FALSE;
    win16::paths::MakeProgramFolder(win16::FolderOf(path));
    const win16::FileLock lock(path);
    if (!lock.isLocked())
        return FALSE;
    win16::RecoverRewrite(path);
    // A file that cannot be read whole is kept as it is: writing back a part
    // of it would lose the rest.
    std::string text;
    if (win16::ReadWhole(lock.descriptor(), text, static_cast<std::size_t>(-1)) !=
        win16::ReadResult::Read) {
        win16::NoteFileErrorCode(ERROR_READ_FAULT, path);
        return FALSE;
    }
    auto settings = win16::SettingsFile::Parse(text);
    text.clear();
    if (key == nullptr)
        settings.removeSection(section);
    else if (value == nullptr)
        settings.removeKey(section, key);
    else
        settings.set(section, key, value);
    return win16::ReplaceFile(path, settings.text()) ? TRUE : FALSE;
}
