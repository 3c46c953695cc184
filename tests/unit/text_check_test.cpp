// check-texts: the rules over small fixtures, and the program's own texts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "horoscope/text_check/text_check.h"

namespace {

// Looks for the part anywhere in a message, so a test can name only the words it cares about, or a
// file name together with the start of the complaint.
bool HasProblem(const TextCheckReport& report, const std::string& part) {
    for (const std::string& problem : report.problems)
        if (problem.find(part) != std::string::npos)
            return true;
    return false;
}

// Notes are kept apart from problems: a report that holds only notes still passes.
bool HasNote(const TextCheckReport& report, const std::string& part) {
    for (const std::string& note : report.notes)
        if (note.find(part) != std::string::npos)
            return true;
    return false;
}

// Each faulty case stands near a well-formed one that differs little from it, so that a rule which
// is too strict fails here as well as one which is too lax.
TEST(TextCheck, FindsMalformedTexts) {
    struct Case {
        TextFile file;
        const char* problem; // nullptr: well formed
    };
    const std::string para = "One plain paragraph for the test.";
    // The first two cases differ only in the number of spaces after the colon, and two are
    // required. The length limit counts characters, not bytes: 849 letters and one two-byte letter
    // make 850 and pass, while 851 letters fail. The final line feed is not counted. A pair of
    // bodies is accepted in one order only, so SunCoSat is a known name and SatCoSun is not.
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
        // Each file is checked alone and with an empty list, so neither the comparison between
        // texts nor the rule about missing files can add a problem.
        const TextCheckReport report = CheckTexts({c.file}, {});
        if (c.problem == nullptr)
            EXPECT_TRUE(report.problems.empty()) << c.file.contents << report.problems.front();
        else
            EXPECT_TRUE(HasProblem(report, c.problem)) << c.file.contents;
    }
}

// A text is compared with the ones before it, and the later of the two gets the problem. Letter
// case and the closing mark do not matter: "THESE" matches "these", and a full stop matches an
// exclamation mark.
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
    // Two equal texts are reported once as the same text, and not a second time for the sentence
    // they share.
    EXPECT_TRUE(HasProblem(report, "texts/SunTrSun1.txt: is the same text as SunSqSun1"));
    EXPECT_FALSE(HasProblem(report, "texts/SunSqSun1.txt: shares"));
    // If the heading were joined to the sentence after it, both texts would read "sun opposite sun
    // heading words do not count as one" and would be reported.
    EXPECT_FALSE(HasProblem(report, "SunOpSun1.txt: shares"))
        << "the heading is no part of a sentence";
    // The exact count also shows that the short sentence "Short one.", which three of the texts
    // hold, is not reported.
    EXPECT_EQ(report.problems.size(), 2u);
}

TEST(TextCheck, FindsBritishFormsAsWholeWords) {
    struct Case {
        const char* text;
        // A star at the end lets the form match longer words, so colour* finds "Colourful".
        // Without it the word must end there: grey is found in "Grey-blue" but not in "greyhound".
        std::vector<std::string> forms; // as written in BritishForms
    };
    // The lists are compared in order, and that order is not the sentence's: QUEUE stands before
    // TOWARDS in the text, but towards is expected first. Forms of several words need their
    // spaces, so "tug-of-war" is accepted. The cases with an empty list guard against matches that
    // are too wide.
    const Case cases[] = {
        {"The colour of the sky.", {"colour*"}},
        {"Colourful and favourite.", {"colour*", "favour*"}},
        {"A neighbour's dog.", {"neighbour*"}},
        {"A humorous color, a neighborly favor.", {}},
        {"Grey-blue, not greyhound.", {"grey"}},
        {"A greyhound and a gray cat.", {}},
        {"Mum, look: a mummy.", {"mum"}},
        {"QUEUE here, walk TOWARDS it.", {"towards", "queue"}},
        {"Realism in an organism, toward the line.", {}},
        {"OK, then.", {"ok"}},
        {"Okay, a bookshop.", {}},
        {"A game of tug of war by the lamp post.", {"lamp post", "tug of war"}},
        {"A tug-of-war by the lamppost.", {}},
        {"Coffee at the caf\xc3\xa9 with good will.", {"caf\xc3\xa9", "good will"}},
        {"Coffee at the cafe with goodwill at teatime.", {"teatime"}},
        {"A biscuit and a cookie.", {"biscuit"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const BritishForm* form : BritishFormsIn(c.text))
            found.push_back(form->british);
        EXPECT_EQ(found, c.forms) << c.text;
    }
}

TEST(TextCheck, ReportsBritishFormsWithTheAmericanOne) {
    const TextCheckReport report =
        CheckTexts({{"SunCoSun1", "texts/SunCoSun1.txt", "Your favourite colour.\n"}}, {});
    const auto has = [&](const std::string& part) {
        for (const std::string& line : report.problems)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    };
    // The message gives the form without its star, and names the form rather than the word in the
    // text: "favourite" is reported as "favour".
    EXPECT_TRUE(has("texts/SunCoSun1.txt: uses the British \"colour\"; the texts write \"color\""));
    EXPECT_TRUE(has("texts/SunCoSun1.txt: uses the British \"favour\"; the texts write \"favor\""));
    // A British form is a problem and not a note, so a single one makes the whole check fail.
    EXPECT_FALSE(TextCheckPassed(report));
}

// The texts are UTF-8 files: U+2019 is E2 80 99, U+201C and U+201D are
// E2 80 9C and E2 80 9D.
TEST(TextCheck, WantsCurlyApostrophesAndQuotesThatClose) {
    struct Case {
        std::string text;
        // An empty list means that the text must give no problem at all, since the number of
        // problems is compared too.
        std::vector<std::string> problems; // parts of the problems expected, in order
    };
    const std::string apostrophe = "\xe2\x80\x99", open = "\xe2\x80\x9c", close = "\xe2\x80\x9d";
    // Each kind of fault is reported once for a text, however often it occurs: "yes." between two
    // straight quotes gives one problem. With both kinds present, the apostrophe comes first.
    // Curly quotes are checked by counting, so a lone closing one gives 0 opened and 1 closed.
    const Case cases[] = {
        {"It is plain text.", {}},
        {"Don" + apostrophe + "t say " + open + "never." + close, {}},
        {"Don't.", {"straight apostrophe"}},
        {"The cats' bowls.", {"straight apostrophe"}},
        {"Say \"yes.\"", {"straight double quote"}},
        {"Don't say \"never.\"", {"straight apostrophe", "straight double quote"}},
        {"Say " + open + "yes and go.", {"opens 1 quotations with U+201C and closes 0"}},
        {"A " + close + " alone.", {"opens 0 quotations with U+201C and closes 1"}},
    };
    for (const Case& c : cases) {
        const TextCheckReport report =
            CheckTexts({{"SunCoSun1", "texts/SunCoSun1.txt", c.text + "\n"}}, {});
        // The count has to agree before the loop reads report.problems by the index of the
        // expected list.
        ASSERT_EQ(report.problems.size(), c.problems.size()) << c.text;
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_NE(report.problems[i].find(c.problems[i]), std::string::npos)
                << c.text << ": " << report.problems[i];
    }
}

// Five texts may share a phrase of five words, and the sixth is one too many.
TEST(TextCheck, BoundsTheTextsSharingOneFivePhrase) {
    const char* names[] = {"SunCoSun1", "SunSeSun1", "SunSqSun1",
                           "SunTrSun1", "SunOpSun1", "SunCoMoo1"};
    // Builds the first count texts, so count must not exceed the six names. The number in "Text 0
    // says" keeps the texts and their sentences different; otherwise the rules on repeated texts
    // and shared sentences would report them as well.
    const auto texts = [&](int count, const std::string& shared) {
        std::vector<TextFile> files;
        for (int i = 0; i < count; ++i)
            files.push_back({names[i], std::string("texts/") + names[i] + ".txt",
                             "Text " + std::to_string(i) + " says: " + shared + "\n"});
        return files;
    };
    const std::string phrase = "walk along the quiet river";

    const TextCheckReport five = CheckTexts(texts(5, phrase + "."), {});
    // The message is put together only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(five.problems.empty()) << five.problems.front();
    EXPECT_TRUE(HasNote(five, "the most texts sharing one five-word phrase: 5"));

    // Capital letters and the exclamation mark do not hide the phrase. The message gives it in
    // small letters and names the texts in the order they were passed.
    const TextCheckReport six = CheckTexts(texts(6, "Walk along the QUIET river!"), {});
    EXPECT_TRUE(HasProblem(six,
                           "6 texts share the phrase \"walk along the quiet river\": "
                           "SunCoSun1, SunSeSun1, SunSqSun1, SunTrSun1, SunOpSun1, SunCoMoo1"));

    // The full stop leaves "Walk along" and "The quiet river" in separate sentences, so the five
    // words never form one phrase although six texts hold them in a row.
    const TextCheckReport split = CheckTexts(texts(6, "Walk along. The quiet river"), {});
    EXPECT_FALSE(HasProblem(split, "share the phrase")) << "a phrase stays inside its sentence";
}

// The second argument of CheckTexts is the list of names that texts.rc includes. Gaps are
// tolerated while that list is incomplete, and become a failure once it holds every expected name.
TEST(TextCheck, MissingTextsFailOnlyOnceAllAreListed) {
    const std::vector<std::string> all = ExpectedTextNames();
    ASSERT_EQ(all.size(), 512u);
    // These positions fix the order of the list: twelve names come before SunCoSun, each name with
    // a final 1 follows the one without it at the start of the pairs, and index 511 is the last of
    // 512.
    EXPECT_EQ(all[0], "Aries");
    EXPECT_EQ(all[12], "SunCoSun");
    EXPECT_EQ(all[13], "SunCoSun1");
    EXPECT_EQ(all[511], "JupOpMoo1");

    const TextFile one = {"SunCoSun1", "texts/SunCoSun1.txt", "A text.\n"};
    const TextCheckReport partial = CheckTexts({one}, {"SunCoSun1"});
    EXPECT_EQ(partial.present, 1);
    // One of the 512 names has a file, which leaves 511 missing. They are counted in the report,
    // but do not make it fail.
    EXPECT_EQ(partial.missing.size(), 511u);
    EXPECT_TRUE(TextCheckPassed(partial));

    const TextCheckReport complete = CheckTexts({one}, all);
    // The full list switches requireAll on, and the same single file that passed above now fails.
    EXPECT_TRUE(complete.requireAll);
    EXPECT_FALSE(TextCheckPassed(complete));
    EXPECT_TRUE(HasProblem(complete, "texts.rc lists Aries, which has no file"));

    // A file that the list does not name gives a note and not a problem, so the check still
    // passes.
    const TextCheckReport unlisted = CheckTexts({one}, {});
    EXPECT_EQ(unlisted.notes.size(), 1u);
    EXPECT_TRUE(TextCheckPassed(unlisted));
}

// The program's own texts.
TEST(TextCheck, TheResourceTextsAreWellFormed) {
    const char* source = std::getenv("ZODIKON_SOURCE_DIR");
    // The variable must name the source folder. The test stops here without it, because a
    // std::string cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    const TextCheckReport report = CheckTextDirectory(std::string(source) + "/resources");
    // Each problem becomes a failure of its own, so one run shows everything that has to be
    // corrected in the texts.
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    EXPECT_TRUE(TextCheckPassed(report)) << report.missing.size() << " missing";
}

} // namespace
