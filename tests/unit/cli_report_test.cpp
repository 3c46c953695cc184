// zodikon-cli report over the program's own texts: the day's transits appear
// as their texts, in list order, in the chosen variant.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cp1252.h"

namespace {

std::string RunCli(const std::string& arguments) {
    const std::string command = std::string(ZODIKON_CLI_PATH) + " " + arguments;
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

// A text as the program shows it: Windows-1252, between two line breaks.
std::string ShownText(const std::string& name) {
    std::ifstream in(std::string(std::getenv("ZODIKON_SOURCE_DIR")) + "/resources/texts/" + name +
                     ".txt");
    std::stringstream utf8;
    utf8 << in.rdbuf();
    std::string text = utf8.str(), shown;
    text.pop_back();
    rc::CharsetProblem problem;
    EXPECT_TRUE(rc::Utf8ToCp1252(text, shown, problem)) << name;
    return "\n" + shown + "\n";
}

TEST(CliReport, ShowsTheTextsOfTheDaysTransitsInListOrder) {
    std::istringstream transits(RunCli("transits 01/20/90 12/20/1993"));
    std::string line, serious, silly;
    std::getline(transits, line);
    ASSERT_EQ(line, "day 12/20/1993");
    int count = 0;
    while (std::getline(transits, line)) {
        serious += ShownText(line);
        silly += ShownText(line + "1");
        ++count;
    }
    ASSERT_GE(count, 1);
    EXPECT_EQ(RunCli("report 01/20/90 12/20/1993 --name \"Mary Ann\""),
              "Mary's horoscope for 12/20/1993\n\n" + serious);
    EXPECT_EQ(RunCli("report 01/20/90 12/20/1993 --silly"),
              "'s horoscope for 12/20/1993\n\n" + silly);
}

} // namespace
