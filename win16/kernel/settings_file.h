// A settings file in memory: "[section]" headers and "key=value" lines, matched
// without regard to case; other lines (comments, blanks) are kept as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

class SettingsFile {
  public:
    // The whole file, however large; a missing file is an empty one. None
    // when it could not be read whole or is not an ordinary file: such a file
    // gives the defaults, and is never written back.
    static std::optional<SettingsFile> Load(const std::string& path);
    // A UTF-8 byte-order mark at the start is kept aside, not read as text.
    static SettingsFile Parse(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> keys(std::string_view section) const;
    std::vector<std::string> sections() const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    std::string text() const;

  private:
    struct Line {
        std::string text;
        enum Kind { Other, Section, Entry } kind = Other;
        std::string name; // the section's, or the entry's key
    };
    static Line Classify(std::string text);
    // The lines [first, last) that belong to the section, after its header.
    bool findSection(std::string_view section, std::size_t& first, std::size_t& last) const;

    std::string byteOrderMark_;
    std::vector<Line> lines_;
};

} // namespace win16
