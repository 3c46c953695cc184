// Help files from outside bytes: any text parses into topics.
#include <cstddef>
#include <cstdint>
#include <string>

#include "user/help/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built from pointer and length, so NUL bytes inside the input reach the parser too.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const win16::user::help::HelpFile file = win16::user::help::ParseHelpFile(text);
    // Each jump's own text is looked up in the same file; the result is dropped, so a jump without
    // a topic is no failure.
    for (const auto& topic : file.topics)
        for (const auto& paragraph : topic.paragraphs)
            if (paragraph.kind == win16::user::help::Paragraph::Kind::Jump)
                win16::user::help::FindTopic(file, paragraph.text);
    return 0;
}
