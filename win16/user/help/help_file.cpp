// Reading a help file into topics and paragraphs.
#include "user/help/help_file.h"

#include <strings.h>

namespace win16::user::help {
namespace {

// Turns help text into topics made of paragraphs. ParseHelpFile hands the text line by line to a
// Reader, which joins plain lines into a pending paragraph until a blank line, a heading, a jump
// or the end closes it. FindTopic and TopicAt then look topics up by title or index.
std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

class Reader {
  public:
    void line(const std::string& raw) {
        const std::string text = Trimmed(raw);
        // Blank lines may come before the caption, but other text may not. A bare "=" has lost its
        // space to trimming and counts as text.
        if (file_.topics.empty() && file_.title.empty() && !sawText_ && text.rfind("= ", 0) == 0) {
            file_.title = Trimmed(text.substr(2));
            return;
        }
        if (text.rfind("# ", 0) == 0 || text == "#") {
            // Must come before the new topic is pushed, or the pending text would land under the
            // wrong heading.
            endParagraph();
            Topic topic;
            topic.title = Trimmed(text.substr(1));
            topic.paragraphs.push_back(Paragraph{Paragraph::Kind::Title, topic.title});
            file_.topics.push_back(std::move(topic));
            return;
        }
        if (!text.empty())
            sawText_ = true;
        // Text before the first heading belongs to no topic.
        if (file_.topics.empty())
            return;
        if (text.empty()) {
            endParagraph();
        } else if (text.rfind("> ", 0) == 0) {
            endParagraph();
            add(Paragraph{Paragraph::Kind::Jump, Trimmed(text.substr(2))});
        } else {
            if (!paragraph_.empty())
                paragraph_ += ' ';
            paragraph_ += text;
        }
    }

    HelpFile finish() {
        endParagraph();
        return std::move(file_);
    }

  private:
    // Needs at least one topic. Callers keep to that because text before the first heading never
    // reaches paragraph_.
    void add(Paragraph p) { file_.topics.back().paragraphs.push_back(std::move(p)); }

    void endParagraph() {
        if (paragraph_.empty())
            return;
        add(Paragraph{Paragraph::Kind::Text, paragraph_});
        paragraph_.clear();
    }

    HelpFile file_;
    std::string paragraph_;
    bool sawText_ = false;
};

} // namespace

HelpFile ParseHelpFile(const std::string& text) {
    Reader reader;
    std::size_t start = 0;
    // With <= the rest after the last newline is read too, even if empty; "a\nb" gives two lines,
    // then start is 4 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        reader.line(text.substr(start, end - start));
        start = end + 1;
    }
    return reader.finish();
}

// With duplicate titles the first one wins.
int FindTopic(const HelpFile& file, const std::string& title) {
    for (std::size_t i = 0; i < file.topics.size(); ++i)
        if (strcasecmp(file.topics[i].title.c_str(), title.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

// The pointer goes into the file's own vector, so it holds only while the topics stay unchanged.
const Topic* TopicAt(const HelpFile& file, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= file.topics.size())
        return nullptr;
    return &file.topics[static_cast<std::size_t>(index)];
}

} // namespace win16::user::help
