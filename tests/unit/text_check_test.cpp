// check-texts: the rules over small fixtures, and the program's own texts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "text_check.h"

namespace {

bool HasProblem(const TextCheckReport& report, const std::string& part) {
    for (const std::string& problem : report.problems)
        if (problem.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(TextCheck, FindsMalformedTexts) {
    struct Case {
        TextFile file;
        const char* problem; // nullptr: well formed
    };
    const std::string para = "One plain paragraph for the test.";
    const Case cases[] = {
        {{"MarSqVen", "texts/MarSqVen.txt", "Mars Square Venus:  " + para + "\n"}, nullptr},
        {{"MarSqVen", "texts/MarSqVen.txt", "Mars Square Venus: " + para + "\n"},
         "does not begin with the heading"},
        {{"MarSqVen", "texts/MarSqVen.txt", "Mars Trine Venus:  " + para + "\n"},
         "does not begin with the heading"},
        {{"MarSqVen1", "texts/MarSqVen1.txt", para + "\n"}, nullptr},
        {{"MarSqVen1", "texts/MarSqVen1.txt", "Mars Square Venus:  " + para + "\n"},
         "begins with a heading"},
        {{"SunCoSun1", "texts/SunCoSun1.txt", para}, "does not end with a line feed"},
        {{"SunCoSun1", "texts/SunCoSun1.txt", para + "\n\n"}, "ends with more than one line break"},
        {{"SunCoSun1", "texts/SunCoSun1.txt", para + "\n" + para + "\n"}, "holds a line break"},
        {{"SunCoSun1", "texts/SunCoSun1.txt", " \n"}, "is empty"},
        {{"SunCoSun1", "texts/SunCoSun1.txt", std::string(851, 'a') + "\n"}, "has 851 characters"},
        {{"SunCoSun1", "texts/SunCoSun1.txt", std::string(849, 'a') + "\xc3\xa9\n"}, nullptr},
        {{"SunCoSun1", "texts/SunCoSun1.txt", "\xe4\xb8\xad\n"}, "U+4E2D cannot be stored"},
        {{"SunCoSat", "texts/SunCoSat.txt", "Sun Conjunct Saturn:  " + para + "\n"}, nullptr},
        {{"SatCoSun", "texts/SatCoSun.txt", "Saturn Conjunct Sun:  " + para + "\n"},
         "not a text the program uses"},
        {{"Sagitarius", "texts/Sagitarius.txt",
          "Sagittarius (November 22 - December 21)\n" + para + "\n"},
         nullptr},
        {{"Aries", "texts/Aries.txt", "The Ram\n" + para + "\n"},
         "does not begin with the sign's name, Aries"},
    };
    for (const Case& c : cases) {
        const TextCheckReport report = CheckTexts({c.file}, {});
        if (c.problem == nullptr)
            EXPECT_TRUE(report.problems.empty()) << c.file.contents << report.problems.front();
        else
            EXPECT_TRUE(HasProblem(report, c.problem)) << c.file.contents;
    }
}

TEST(TextCheck, FindsRepeatedTextsAndSharedSentences) {
    const TextCheckReport report = CheckTexts(
        {
            {"SunCoSun1", "texts/SunCoSun1.txt",
             "Short one. All of these eight words are in two texts!\n"},
            {"SunSeSun1", "texts/SunSeSun1.txt",
             "Another one. All of THESE eight words are in two texts.\n"},
            {"SunSqSun1", "texts/SunSqSun1.txt", "Short one. Seven words here are not too many.\n"},
            {"SunTrSun1", "texts/SunTrSun1.txt", "Short one. Seven words here are not too many.\n"},
            {"SunOpSun", "texts/SunOpSun.txt",
             "Sun Opposite Sun:  Heading words do not count as one.\n"},
            {"SunOpSun1", "texts/SunOpSun1.txt",
             "Sun Opposite Sun heading words do not count as one.\n"},
        },
        {});
    EXPECT_TRUE(HasProblem(report, "texts/SunSeSun1.txt: shares a sentence with SunCoSun1"));
    EXPECT_TRUE(HasProblem(report, "texts/SunTrSun1.txt: is the same text as SunSqSun1"));
    EXPECT_FALSE(HasProblem(report, "texts/SunSqSun1.txt: shares"));
    EXPECT_FALSE(HasProblem(report, "SunOpSun1.txt: shares"))
        << "the heading is no part of a sentence";
    EXPECT_EQ(report.problems.size(), 2u);
}

TEST(TextCheck, MissingTextsFailOnlyOnceAllAreListed) {
    const std::vector<std::string> all = ExpectedTextNames();
    ASSERT_EQ(all.size(), 512u);
    EXPECT_EQ(all[0], "Aries");
    EXPECT_EQ(all[12], "SunCoSun");
    EXPECT_EQ(all[13], "SunCoSun1");
    EXPECT_EQ(all[511], "JupOpMoo1");

    const TextFile one = {"SunCoSun1", "texts/SunCoSun1.txt", "A text.\n"};
    const TextCheckReport partial = CheckTexts({one}, {"SunCoSun1"});
    EXPECT_EQ(partial.present, 1);
    EXPECT_EQ(partial.missing.size(), 511u);
    EXPECT_TRUE(TextCheckPassed(partial));

    const TextCheckReport complete = CheckTexts({one}, all);
    EXPECT_TRUE(complete.requireAll);
    EXPECT_FALSE(TextCheckPassed(complete));
    EXPECT_TRUE(HasProblem(complete, "texts.rc lists Aries, which has no file"));

    const TextCheckReport unlisted = CheckTexts({one}, {});
    EXPECT_EQ(unlisted.notes.size(), 1u);
    EXPECT_TRUE(TextCheckPassed(unlisted));
}

// The program's own texts.
TEST(TextCheck, TheResourceTextsAreWellFormed) {
    const char* source = std::getenv("ZODIKON_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const TextCheckReport report = CheckTextDirectory(std::string(source) + "/resources");
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    EXPECT_TRUE(TextCheckPassed(report)) << report.missing.size() << " missing";
}

} // namespace
