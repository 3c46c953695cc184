// Checks the program's interpretation texts, one UTF-8 file per text in
// resources/texts/, against the forms the program relies on:
//  - every transit name the finder can produce has a serious text (NAME) and a
//    humorous one (NAME1), and every sign has its text;
//  - a serious text begins with its heading, "Mars Square Venus:" and two
//    blanks; a humorous text has no heading; a sign text begins with its sign;
//  - a text is at most 850 characters, not empty, in characters that
//    Windows-1252 holds, and its file ends with one line feed (a transit text
//    is all on that one line);
//  - no two texts are the same, and no sentence of eight words or more
//    appears in two texts;
//  - no five-word phrase is shared by more than five texts (the largest
//    sharing is always reported as a note);
//  - the texts are in American English: a British spelling or word from
//    BritishForms is a problem;
//  - apostrophes and quotation marks are curly (U+2019, U+201C, U+201D), never
//    straight, and every opened quotation is closed.
// Texts not yet written are listed as missing and are no failure, until
// resources/texts.rc lists every text: from then on a missing text fails.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct TextFile {
    std::string name;     // the resource name, e.g. "MarSqVen1"
    std::string path;     // as shown in messages, e.g. "texts/MarSqVen1.txt"
    std::string contents; // the file's bytes
};

struct TextCheckReport {
    int expected = 0;
    int present = 0;
    bool requireAll = false; // texts.rc lists every text
    std::vector<std::string> missing;
    std::vector<std::string> problems; // "texts/X.txt: what is wrong"
    std::vector<std::string> notes;
};

constexpr std::size_t MaxTextCharacters = 850;
constexpr int SentenceWordsThatMustNotRepeat = 8;
constexpr int PhraseWords = 5;
constexpr int MostTextsSharingAPhrase = 5;

// British forms that the texts must not use, with the program's own form.
// The program is set in the United States; a few words also have one fixed
// spelling chosen for all texts (cafe, goodwill, lamppost, tug-of-war,
// okay). A form ending in '*' also matches the longer words it begins.
struct BritishForm {
    const char* british;
    const char* american;
};
extern const BritishForm BritishForms[];
extern const std::size_t BritishFormCount;

// The British forms that a Windows-1252 text uses, each once, in table
// order. Forms match whole words without regard to case.
std::vector<const BritishForm*> BritishFormsIn(const std::string& text);

// The names of all 512 texts: the twelve signs, then each transit name
// followed by its humorous variant.
std::vector<std::string> ExpectedTextNames();

// Checks the texts read; listed holds the names that texts.rc lists.
TextCheckReport CheckTexts(const std::vector<TextFile>& texts,
                           const std::vector<std::string>& listed);

// Reads DIRECTORY/texts/*.txt and DIRECTORY/texts.rc and checks them.
TextCheckReport CheckTextDirectory(const std::string& resourcesDirectory);

void PrintTextCheckReport(const TextCheckReport& report, std::FILE* out);
bool TextCheckPassed(const TextCheckReport& report);
