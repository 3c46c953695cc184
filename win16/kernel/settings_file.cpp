/*
 * Parses settings text into a list of lines, answers lookups from it, and turns the list back into
 * text. Parse passes each line to Classify, which keeps the text and notes whether it is a section
 * header, an entry or something else. Lookups and edits find their range of lines through
 * findSection and compare names with SameName. Edits change only the list in memory; a caller that
 * wants them stored writes out the result of text().
 */
#include "kernel/settings_file.h"

#include <strings.h>
#include <unistd.h>

#include "kernel/regular_file.h"
#include "kernel/rewrite_journal.h"

namespace win16 {
namespace {

// Strips spaces and tabs only. The result points into the caller's characters and must not outlive
// them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Pieces appended one by one (g++ 12 warns falsely on chains of string +).
std::string Joined(std::string_view a, std::string_view b, std::string_view c) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

// A stored name (kept without the blanks around it) and a name asked for,
// compared without those blanks too: what was written under "Files " reads
// back under that name.
bool SameName(std::string_view stored, std::string_view asked) {
    // The sizes are compared first because string views carry no terminating null to stop the
    // comparison.
    asked = Trim(asked);
    return stored.size() == asked.size() &&
           ::strncasecmp(stored.data(), asked.data(), stored.size()) == 0;
}

} // namespace

SettingsFile::Line SettingsFile::Classify(std::string text) {
    Line line;
    std::string_view trimmed = Trim(text);
    // A line that opens with "[" but has no "]" stays Other, even if it holds "=".
    if (!trimmed.empty() && trimmed.front() == '[') {
        std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos) {
            // Text after the bracket does not count: "[ Main ] tail" is named "Main".
            line.kind = Line::Section;
            line.name = Trim(trimmed.substr(1, close - 1));
        }
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        // The first "=" splits the line, so "path = a=b" has the key "path" and the value keeps
        // its own "=".
        std::size_t equals = trimmed.find('=');
        if (equals != std::string_view::npos) {
            line.kind = Line::Entry;
            line.name = Trim(trimmed.substr(0, equals));
        }
    }
    // trimmed points into text, so text is moved only after the name has been copied out.
    line.text = std::move(text);
    return line;
}

// A final newline adds no empty line: "a\nb" and "a\nb\n" both give two lines, and text() ends
// each with a newline.
SettingsFile SettingsFile::Parse(std::string_view text) {
    SettingsFile file;
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    if (text.starts_with(Utf8Mark)) {
        file.byteOrderMark_ = Utf8Mark;
        text.remove_prefix(Utf8Mark.size());
    }
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Carriage returns before the newline are line ending, never content:
        // a value read with one would lose it on the next rewrite.
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        file.lines_.push_back(Classify(std::string(line)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return file;
}

std::optional<SettingsFile> SettingsFile::Load(const std::string& path) {
    // Old bytes that a dead writer left in a journal go back before the read, since the file may
    // be half rewritten until then.
    RecoverRewrite(path);
    std::string text;
    switch (ReadRegularFile(path, text)) {
        case ReadResult::Read:
            return Parse(text);
        case ReadResult::Missing:
            // Something that is not an ordinary file is not missing: it stays.
            return ::access(path.c_str(), F_OK) == 0 ? std::nullopt : std::optional(SettingsFile());
        case ReadResult::Failed:
            break;
    }
    return std::nullopt;
}

bool SettingsFile::findSection(std::string_view section, std::size_t& first,
                               std::size_t& last) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Line::Section && SameName(lines_[i].name, section)) {
            first = i + 1;
            last = first;
            while (last < lines_.size() && lines_[last].kind != Line::Section)
                ++last;
            return true;
        }
    }
    return false;
}

// The first matching entry wins. A key with nothing after "=" gives an empty string, while a
// missing key or section gives none.
std::optional<std::string> SettingsFile::value(std::string_view section,
                                               std::string_view key) const {
    std::size_t first, last;
    if (!findSection(section, first, last))
        return std::nullopt;
    for (std::size_t i = first; i < last; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Line::Entry && SameName(line.name, key)) {
            std::string_view v = Trim(std::string_view(line.text).substr(line.text.find('=') + 1));
            // One pair of quotes comes off, which keeps blanks inside them. The size check leaves
            // a lone quote as it is.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
                v = v.substr(1, v.size() - 2);
            return std::string(v);
        }
    }
    return std::nullopt;
}

std::vector<std::string> SettingsFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    std::size_t first, last;
    if (findSection(section, first, last))
        for (std::size_t i = first; i < last; ++i)
            if (lines_[i].kind == Line::Entry)
                names.push_back(lines_[i].name);
    return names;
}

// Headers that share a name are each listed, though value, keys and set reach only the first of
// them.
std::vector<std::string> SettingsFile::sections() const {
    std::vector<std::string> names;
    for (const Line& line : lines_)
        if (line.kind == Line::Section)
            names.push_back(line.name);
    return names;
}

void SettingsFile::set(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = Joined(key, "=", value);
    std::size_t first, last;
    if (!findSection(section, first, last)) {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            lines_.push_back(Classify(""));
        lines_.push_back(Classify(Joined("[", section, "]")));
        lines_.push_back(Classify(text));
        return;
    }
    for (std::size_t i = first; i < last; ++i) {
        if (lines_[i].kind == Line::Entry && SameName(lines_[i].name, key)) {
            // The whole line is replaced, so blanks around the old "=" and quotes around the old
            // value go too.
            lines_[i] = Classify(text);
            return;
        }
    }
    // A new key goes after the section's last line that is not blank.
    std::size_t at = last;
    while (at > first && Trim(lines_[at - 1].text).empty())
        --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Classify(text));
}

void SettingsFile::removeKey(std::string_view section, std::string_view key) {
    std::size_t first, last;
    if (!findSection(section, first, last))
        return;
    // Goes backwards so that an erase does not shift lines still to be checked. Duplicates go as
    // well; otherwise value would find the next one.
    for (std::size_t i = last; i-- > first;)
        if (lines_[i].kind == Line::Entry && SameName(lines_[i].name, key))
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
}

void SettingsFile::removeSection(std::string_view section) {
    std::size_t first, last;
    // Repeats until no section of that name is left; first - 1 is the header itself.
    while (findSection(section, first, last))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first - 1),
                     lines_.begin() + static_cast<std::ptrdiff_t>(last));
}

std::string SettingsFile::text() const {
    std::string out = byteOrderMark_;
    for (const Line& line : lines_) {
        out.append(line.text);
        out.push_back('\n');
    }
    return out;
}

} // namespace win16
