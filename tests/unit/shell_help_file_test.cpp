// The user guide: every jump leads to a topic of the guide, the topics that
// the guide promises are there, and its text is in the viewer's 8-bit set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(HelpFile, JumpsLeadToTopics) {
    const char* source = std::getenv("ZODIKON_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::string(source) + "/resources/help/ZODIKON.hlp");
    ASSERT_TRUE(file.good());
    std::set<std::string> topics;
    std::set<std::string> jumps;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        // The viewer shows bytes as they are: a quote or dash pasted in UTF-8
        // would come out as two or three odd letters.
        for (const char c : line)
            EXPECT_TRUE((c >= 0x20 && c < 0x7f) || c == '\r')
                << "line " << number << ": byte "
                << static_cast<int>(static_cast<unsigned char>(c));
        if (line.rfind("# ", 0) == 0)
            EXPECT_TRUE(topics.insert(line.substr(2)).second) << "twice: " << line;
        else if (line.rfind("> ", 0) == 0)
            jumps.insert(line.substr(2));
    }
    for (const std::string& jump : jumps)
        EXPECT_TRUE(topics.count(jump)) << "no topic \"" << jump << "\"";
    for (const char* topic :
         {"Starting Zodikon", "Entering a person", "The birthplace", "Reading the horoscope",
          "Changing the day", "Serious or silly", "Opening and deleting saved people",
          "Where your files are kept", "Aspects and bodies", "Windows and keys", "Using this guide",
          "The Moon"})
        EXPECT_TRUE(topics.count(topic)) << topic;
}

} // namespace
