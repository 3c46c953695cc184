// A help file of the layer's help viewer: plain text, topics under "# "
// headings, jumps to other topics on lines of their own ("> Title"), an
// optional "= Caption" line first. docs/help-format.md describes it.
#pragma once

#include <string>
#include <vector>

namespace win16::user::help {

struct Paragraph {
    enum class Kind { Title, Text, Jump };
    Kind kind = Kind::Text;
    std::string text; // for a jump, the title of the topic it leads to
};

struct Topic {
    std::string title;
    std::vector<Paragraph> paragraphs; // the title first
};

struct HelpFile {
    std::string title; // the viewer's caption; empty: none given
    std::vector<Topic> topics;
};

HelpFile ParseHelpFile(const std::string& text);
// The topic with that title, without regard to case; -1 when there is none.
int FindTopic(const HelpFile& file, const std::string& title);
const Topic* TopicAt(const HelpFile& file, int index);

} // namespace win16::user::help
