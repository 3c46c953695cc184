// zodikon-cli report over the program's own texts: the day's transits appear
// as their texts, in list order, in the chosen variant.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "horoscope/text_check/cp1252.h"

namespace {

// The program's output; environment is put before the command, "NAME=VALUE ".
std::string RunCli(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + std::string(ZODIKON_CLI_PATH) + " " + arguments;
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
    charset::CharsetProblem problem;
    EXPECT_TRUE(charset::Utf8ToCp1252(text, shown, problem)) << name;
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
    EXPECT_EQ(RunCli("--encoding=cp1252 report 01/20/90 12/20/1993 --name \"Mary Ann\""),
              "Mary's horoscope for 12/20/1993\n\n" + serious);
    EXPECT_EQ(RunCli("--encoding=cp1252 report 01/20/90 12/20/1993 --silly"),
              "'s horoscope for 12/20/1993\n\n" + silly);
}

} // namespace

namespace {

// Whether every byte sequence of the text is a well-formed UTF-8 character.
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

TEST(CliReport, PrintsTheTextsInTheLocalesEncoding) {
    // The Mars opposite Venus text of this day holds an em dash (Windows-1252
    // 0x97); the name is typed in UTF-8 and must come back as it was typed.
    const std::string report =
        RunCli("report 01/20/90 09/26/2026 --name \"Zo\xC3\xAB\"", "LC_ALL=C.UTF-8 ");
    EXPECT_TRUE(IsUtf8(report));
    EXPECT_EQ(report.rfind("Zo\xC3\xAB's horoscope for 9/26/2026\n", 0), 0u) << report;
    EXPECT_NE(report.find("together\xE2\x80\x94"
                          "a dance"),
              std::string::npos)
        << report;
    // The raw bytes on request.
    const std::string raw =
        RunCli("--encoding=cp1252 report 01/20/90 09/26/2026", "LC_ALL=C.UTF-8 ");
    EXPECT_NE(raw.find("together\x97"
                       "a dance"),
              std::string::npos);
}

TEST(CliJson, EscapesWhatJsonCannotCarryAsItIs) {
    // A record whose name holds quotes, a backslash, a tab and an e acute
    // (Windows-1252 0xE9): the JSON escapes the first three and carries the
    // letter in UTF-8.
    char record[58] = {};
    std::memcpy(record, "Ann \"Jo\" O\\Neil\tcaf\xE9", 21);
    std::memcpy(record + 31, "01/20/90", 8);
    std::memcpy(record + 40, "12:30", 5);
    const std::string path = testing::TempDir() + "json-name.ntl";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(record, 1, sizeof record, file);
    std::fclose(file);
    EXPECT_EQ(RunCli("--json record " + path),
              "{\"name\":\"Ann \\\"Jo\\\" O\\\\Neil\\tcaf\xC3\xA9\",\"birthDate\":\"01/20/90\","
              "\"birthYear\":1990,\"birthYearFrom\":\"birthDate\","
              "\"birthTime\":\"12:30\",\"mapX\":0,\"mapY\":0,\"mapFractionX\":0,"
              "\"mapFractionY\":0}\n");
    std::remove(path.c_str());
}
