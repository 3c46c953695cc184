/*
 * Checks the horoscope text files for names the program looks up, and for form, spelling and
 * repetition. CheckTextDirectory reads the files and texts.rc from disk and hands them to
 * CheckTexts, which works in memory: CheckForm tests one file and converts it to Windows-1252, and
 * the converted body is then compared with those of the files before it. Catalogue, built once and
 * shared, supplies the names and headings. Findings gather in one TextCheckReport, as problems
 * that fail the check or notes that do not; TextCheckPassed and PrintTextCheckReport only read it.
 */
#include "horoscope/text_check/text_check.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "ephemeris/chart.h"
#include "horoscope/text_check/cp1252.h"

namespace {

constexpr int TransitingBodies = 5; // Sun to Jupiter
constexpr int SignHeadingIndex = 8; // Sagitarius, whose text spells the sign in full

// Names are compared through this, so a file, a line of texts.rc and the catalogue may differ in
// case. The cast to unsigned char is needed because toupper is undefined for negative values.
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct TransitText {
    std::string heading; // "Mars Square Venus:"
    bool humorous = false;
};

// Every text name, with the heading that a transit text starts with.
struct TextCatalogue {
    std::vector<std::string> names;
    std::map<std::string, TransitText> transits; // by upper-case name
    std::map<std::string, std::string> signs; // upper-case name -> the sign as the text writes it
    std::vector<std::string> headings;
};

// Built on the first call and constant afterwards, so references and iterators into it stay valid.
// The names hold the signs first, then for each transit the serious name followed by the humorous
// one.
const TextCatalogue& Catalogue() {
    static const TextCatalogue catalogue = [] {
        TextCatalogue c;
        for (int s = 0; s < SignCount; ++s) {
            c.names.push_back(SignTable[s].name);
            c.signs[Upper(SignTable[s].name)] =
                s == SignHeadingIndex ? "Sagittarius" : SignTable[s].name;
        }
        for (int t = 0; t < TransitingBodies; ++t)
            for (int a = 0; a < AspectCount; ++a)
                for (int n = 0; n < BodyCount; ++n) {
                    // Three letters of the transiting body, two of the aspect and three of the
                    // natal body: Mars Square Venus gives MarSqVen, and MarSqVen1 for the humorous
                    // text. The names must match those that BuildReportText looks up.
                    const std::string name = std::string(BodyNames[t], 3) +
                                             std::string(AspectNames[a], 2) +
                                             std::string(BodyNames[n], 3);
                    const std::string heading =
                        std::string(BodyNames[t]) + " " + AspectNames[a] + " " + BodyNames[n] + ":";
                    c.names.push_back(name);
                    c.names.push_back(name + "1");
                    c.transits[Upper(name)] = {heading, false};
                    c.transits[Upper(name + "1")] = {heading, true};
                    c.headings.push_back(heading);
                }
        return c;
    }();
    return catalogue;
}

// The sentences of a text, each as its words in lower case.
std::vector<std::vector<std::string>> SentenceWords(const std::string& text) {
    // The last entry is the sentence being filled; it starts empty and exists from the beginning,
    // so endWord can always append to back().
    std::vector<std::vector<std::string>> sentences(1);
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            sentences.back().push_back(std::move(word));
        // A moved-from string has an unspecified value, so it is emptied before the next word
        // starts.
        word.clear();
    };
    for (unsigned char c : text) {
        // 0x92 is the curly apostrophe, which keeps "don't" one word. Letters from 0xC0 up belong
        // to words too but keep their case, since tolower is applied only below them.
        if (std::isalnum(c) || c == '\'' || c == 0x92 || c >= 0xC0)
            word.push_back(static_cast<char>(c >= 0xC0 ? c : std::tolower(c)));
        else if (c == '.' || c == '!' || c == '?') {
            endWord();
            // A new sentence opens only after one with words, so "Wait... Go on!" gives two
            // sentences and the extra full stops add no empty ones.
            if (!sentences.back().empty())
                sentences.emplace_back();
        } else
            endWord();
    }
    // The text may stop without a closing mark: its last word is still stored, and the empty
    // sentence left after a final mark is dropped.
    endWord();
    if (sentences.back().empty())
        sentences.pop_back();
    return sentences;
}

std::string Joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last, const char* separator = " ") {
    std::string joined;
    for (auto word = first; word != last; ++word)
        joined += (joined.empty() ? "" : separator) + *word;
    return joined;
}

// The sentences of a text with eight words or more, each as its words in
// lower case joined by single blanks.
std::vector<std::string> LongSentences(const std::string& text) {
    std::vector<std::string> sentences;
    for (const std::vector<std::string>& words : SentenceWords(text))
        if (static_cast<int>(words.size()) >= SentenceWordsThatMustNotRepeat)
            sentences.push_back(Joined(words.begin(), words.end()));
    return sentences;
}

// Every run of five words inside one sentence, in lower case.
std::set<std::string> Phrases(const std::string& text) {
    // A sentence of seven words yields three phrases, starting at words 0, 1 and 2; one shorter
    // than five yields none. Being a set, the result counts a phrase once per text however often
    // the text repeats it.
    std::set<std::string> phrases;
    for (const std::vector<std::string>& words : SentenceWords(text))
        for (std::size_t i = 0; i + PhraseWords <= words.size(); ++i)
            phrases.insert(Joined(words.begin() + static_cast<std::ptrdiff_t>(i),
                                  words.begin() + static_cast<std::ptrdiff_t>(i + PhraseWords)));
    return phrases;
}

// The phrases shared by the most texts: the largest sharing as a note, and
// every sharing above the bound as a problem.
void CheckSharedPhrases(const std::map<std::string, std::vector<std::string>>& textsByPhrase,
                        TextCheckReport& report) {
    std::size_t most = 0;
    // Points into the map instead of copying. The key must be const std::string here, or the type
    // would not match the map's entries.
    const std::pair<const std::string, std::vector<std::string>>* widest = nullptr;
    for (const auto& entry : textsByPhrase) {
        // Only a strictly larger sharing replaces the widest, so among equals the alphabetically
        // first phrase is noted.
        if (entry.second.size() > most) {
            most = entry.second.size();
            widest = &entry;
        }
        if (entry.second.size() > static_cast<std::size_t>(MostTextsSharingAPhrase))
            report.problems.push_back(
                std::to_string(entry.second.size()) + " texts share the phrase \"" + entry.first +
                "\": " + Joined(entry.second.begin(), entry.second.end(), ", ") + "; at most " +
                std::to_string(MostTextsSharingAPhrase) + " may");
    }
    if (widest != nullptr)
        report.notes.push_back(
            "the most texts sharing one five-word phrase: " + std::to_string(most) + " (\"" +
            widest->first + "\": " + Joined(widest->second.begin(), widest->second.end(), ", ") +
            ")");
}

// Bytes from 0x80 up are parts of multi-byte UTF-8 characters and count as word bytes, so a form
// is not found in a word that goes on with an accented letter.
bool IsWordByte(unsigned char c) {
    return std::isalnum(c) || c >= 0x80;
}

// Whether the lower-case UTF-8 text holds the form as a whole word at pos.
bool FormAt(const std::string& text, std::size_t pos, std::string_view form) {
    // A trailing star leaves the end of the word open: "colour*" also matches "colourful", while
    // "metre" does not match "metres", which has its own entry. The start must be a word boundary
    // either way, so "mum" is not found in "maximum".
    const bool open = !form.empty() && form.back() == '*';
    if (open)
        form.remove_suffix(1);
    if (text.compare(pos, form.size(), form) != 0)
        return false;
    if (pos > 0 && IsWordByte(static_cast<unsigned char>(text[pos - 1])))
        return false;
    const std::size_t end = pos + form.size();
    return open || end == text.size() || !IsWordByte(static_cast<unsigned char>(text[end]));
}

// The texts set apostrophes and quotation marks curly (Windows-1252 0x92 for
// the apostrophe, 0x93 and 0x94 around a quotation), so that one report never
// mixes two styles; every opening quotation mark is closed.
template <typename Problem>
void CheckQuotes(const std::string& body, const Problem& problem) {
    if (body.find('\'') != std::string::npos)
        problem("uses a straight apostrophe or quote ('); the texts write the curly U+2019");
    if (body.find('"') != std::string::npos)
        problem("uses a straight double quote (\"); the texts write U+201C and U+201D");
    // Only the totals are compared; the order and nesting of the marks are not looked at.
    const auto opened = std::count(body.begin(), body.end(), '\x93');
    const auto closed = std::count(body.begin(), body.end(), '\x94');
    if (opened != closed)
        problem("opens " + std::to_string(opened) + " quotations with U+201C and closes " +
                std::to_string(closed) + " with U+201D");
}

// When usable is false the body is empty, and CheckTexts leaves the file out of the comparisons
// with other texts.
struct Checked {
    std::string body; // Windows-1252, without the final line feed
    bool usable = false;
};

// The form of one file; problems are added to the report.
Checked CheckForm(const TextFile& file, TextCheckReport& report) {
    const auto problem = [&](const std::string& what) {
        report.problems.push_back(file.path + ": " + what);
    };
    // Three findings end the check of a file early: an unknown name, text that cannot be converted
    // and a blank body. After the others it goes on, so one run can report several problems of the
    // same file.
    const TextCatalogue& catalogue = Catalogue();
    const std::string key = Upper(file.name);
    const auto transit = catalogue.transits.find(key);
    const auto sign = catalogue.signs.find(key);
    // Past this test at least one of the two iterators is valid, which the sign branch below
    // relies on when it uses sign without testing it.
    if (transit == catalogue.transits.end() && sign == catalogue.signs.end()) {
        problem("is not a text the program uses");
        return {};
    }
    std::string utf8 = file.contents;
    // The pop_back in the else branch runs whether or not a problem follows, so one final line
    // feed is removed. "abc\n\n" still ends in a line feed afterwards and "abc\r\n" in a carriage
    // return; both are reported.
    if (utf8.empty() || utf8.back() != '\n')
        problem("does not end with a line feed");
    else if (utf8.pop_back(); !utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r'))
        problem("ends with more than one line break");
    std::string body;
    charset::CharsetProblem charset;
    if (!charset::Utf8ToCp1252(utf8, body, charset)) {
        problem(charset.what + " at byte " + std::to_string(charset.offset));
        return {};
    }
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) {
        problem("is empty");
        return {};
    }
    // Counted after the conversion, where one byte is one character; in UTF-8 a curly apostrophe
    // alone would count as three.
    if (body.size() > MaxTextCharacters)
        problem("has " + std::to_string(body.size()) + " characters, more than " +
                std::to_string(MaxTextCharacters));
    if (transit != catalogue.transits.end()) {
        if (body.find_first_of("\r\n") != std::string::npos)
            problem("holds a line break: a transit text is one line");
        const std::string& heading = transit->second.heading;
        if (!transit->second.humorous) {
            // Exactly two blanks must follow the heading, and then some text. "Mars Square Venus:"
            // has 18 characters, so the first 20 are compared, the body must be longer than 20,
            // and the character at index 20 must not be a third blank. The length is tested before
            // that character is read.
            if (body.compare(0, heading.size() + 2, heading + "  ") != 0 ||
                body.size() <= heading.size() + 2 || body[heading.size() + 2] == ' ')
                problem("does not begin with the heading \"" + heading + "\" and two blanks");
        } else {
            // The headings of all transits are tried, not just this one's, so a serious text of
            // another transit put under a humorous name is caught too.
            for (const std::string& any : catalogue.headings)
                if (body.compare(0, any.size(), any) == 0)
                    problem("begins with a heading; humorous texts have none");
        }
    } else if (body.compare(0, sign->second.size(), sign->second) != 0) {
        problem("does not begin with the sign's name, " + sign->second);
    }
    CheckQuotes(body, problem);
    return {body, true};
}

// Bodies whose heading is stripped, so that shared headings are no shared sentence.
std::string WithoutHeading(const std::string& name, const std::string& body) {
    // Sign texts and humorous texts have no heading to strip, and a serious text without its
    // proper heading is returned whole. The two blanks left in front do no harm, because
    // SentenceWords skips them.
    const auto transit = Catalogue().transits.find(Upper(name));
    if (transit == Catalogue().transits.end() || transit->second.humorous)
        return body;
    const std::size_t size = transit->second.heading.size();
    return body.compare(0, size, transit->second.heading) == 0 ? body.substr(size) : body;
}

std::string Shortened(const std::string& sentence) {
    // The cut is for the message only: a sentence of 61 characters shows its first 60 and three
    // dots, but the whole sentence is what was compared. One byte is one character here, so no
    // character is split.
    constexpr std::size_t Shown = 60;
    return sentence.size() <= Shown ? sentence : sentence.substr(0, Shown) + "...";
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps carriage returns as they are on disk, so that CheckForm sees them. A file
    // that cannot be opened reads as empty: a text is then reported as empty, and texts.rc lists
    // nothing.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The names that texts.rc lists: the first word of each "NAME TEXT ..." line.
std::vector<std::string> ListedNames(const std::string& script) {
    std::vector<std::string> names;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, type;
        // Lines with fewer than two words, or with another second word, are passed over, so other
        // statements of the script do not become names.
        if (words >> name >> type && Upper(type) == "TEXT")
            names.push_back(name);
    }
    return names;
}

} // namespace

// A star stands for any ending. Forms without one list their inflections separately, and their
// replacements are complete words. Entries of two words match only with the single blank or hyphen
// written here. The accented letters are spelled as UTF-8 bytes because the search runs on the
// file's contents before conversion.
const BritishForm BritishForms[] = {
    {"colour*", "color"},
    {"favour*", "favor"},
    {"humour*", "humor"},
    {"neighbour*", "neighbor"},
    {"honour*", "honor"},
    {"behaviour*", "behavior"},
    {"labour*", "labor"},
    {"flavour*", "flavor"},
    {"rumour*", "rumor"},
    {"harbour*", "harbor"},
    {"savour*", "savor"},
    {"realise", "realize"},
    {"realised", "realized"},
    {"realises", "realizes"},
    {"realising", "realizing"},
    {"organise", "organize"},
    {"organised", "organized"},
    {"organises", "organizes"},
    {"organising", "organizing"},
    {"organiser", "organizer"},
    {"organisation", "organization"},
    {"apologise", "apologize"},
    {"apologised", "apologized"},
    {"apologising", "apologizing"},
    {"recognise", "recognize"},
    {"recognised", "recognized"},
    {"recognising", "recognizing"},
    {"criticise", "criticize"},
    {"criticised", "criticized"},
    {"memorise", "memorize"},
    {"alphabetise", "alphabetize"},
    {"analyse", "analyze"},
    {"analysed", "analyzed"},
    {"analysing", "analyzing"},
    {"centre", "center"},
    {"centres", "centers"},
    {"centred", "centered"},
    {"theatre", "theater"},
    {"metre", "meter"},
    {"metres", "meters"},
    {"travelled", "traveled"},
    {"travelling", "traveling"},
    {"traveller", "traveler"},
    {"travellers", "travelers"},
    {"cancelled", "canceled"},
    {"cancelling", "canceling"},
    {"labelled", "labeled"},
    {"labelling", "labeling"},
    {"modelling", "modeling"},
    {"jewellery", "jewelry"},
    {"grey", "gray"},
    {"greyer", "grayer"},
    {"towards", "toward"},
    {"cosy", "cozy"},
    {"cosier", "cozier"},
    {"offence", "offense"},
    {"defence", "defense"},
    {"licence", "license"},
    {"practise", "practice"},
    {"practised", "practiced"},
    {"practising", "practicing"},
    {"judgement", "judgment"},
    {"programme", "program"},
    {"programmes", "programs"},
    {"pyjamas", "pajamas"},
    {"cheque", "check"},
    {"tyre", "tire"},
    {"tyres", "tires"},
    {"sceptical", "skeptical"},
    {"catalogue", "catalog"},
    {"draughty", "drafty"},
    {"mould", "mold"},
    {"plough", "plow"},
    {"whilst", "while"},
    {"amongst", "among"},
    {"learnt", "learned"},
    {"biscuit", "cookie"},
    {"biscuits", "cookies"},
    {"mum", "mom"},
    {"mums", "moms"},
    {"queue", "line"},
    {"queues", "lines"},
    {"queued", "lined up"},
    {"queuing", "waiting in line"},
    {"holiday", "vacation"},
    {"holidays", "vacations"},
    {"fortnight", "two weeks"},
    {"lorry", "truck"},
    {"lorries", "trucks"},
    {"nappy", "diaper"},
    {"crisps", "chips"},
    {"dodgems", "bumper cars"},
    {"maths", "math"},
    {"aeroplane", "airplane"},
    {"teatime", "afternoon break"},
    {"tea time", "afternoon break"},
    {"caf\xc3\xa9", "cafe"},
    {"caf\xc3\xa9s", "cafes"},
    {"good will", "goodwill"},
    {"lamp post", "lamppost"},
    {"lamp-post", "lamppost"},
    {"tug of war", "tug-of-war"},
    {"ok", "okay"},
};
// Taken from the table itself, so adding a form needs no change here.
const std::size_t BritishFormCount = std::size(BritishForms);

// Returns each entry at most once, in table order, however often the text uses it. The pointers
// lead into the constant table and need no freeing.
std::vector<const BritishForm*> BritishFormsIn(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<const BritishForm*> found;
    for (const BritishForm& form : BritishForms) {
        const std::string_view british = form.british;
        const std::string_view start = british.substr(0, british.find('*'));
        // Searches for the form without its star and lets FormAt judge each hit. A rejected hit
        // must not end the search: in "maximum mum" the first "mum" lies inside a word at 4, and
        // the one at 8 counts.
        for (std::size_t pos = lower.find(start); pos != std::string::npos;
             pos = lower.find(start, pos + 1))
            if (FormAt(lower, pos, british)) {
                found.push_back(&form);
                break;
            }
    }
    return found;
}

std::vector<std::string> ExpectedTextNames() {
    return Catalogue().names;
}

// The loop over the texts finds what concerns a file and those before it. The phrase counts and
// the comparison of files with the list need all files, so they follow the loop.
TextCheckReport CheckTexts(const std::vector<TextFile>& texts,
                           const std::vector<std::string>& listed) {
    TextCheckReport report;
    const std::vector<std::string>& expected = Catalogue().names;
    report.expected = static_cast<int>(expected.size());

    std::set<std::string> present, listedSet;
    std::map<std::string, std::string> firstWithBody, firstWithSentence;
    std::map<std::string, std::vector<std::string>> textsByPhrase;
    for (const TextFile& file : texts) {
        // Entered before the form is checked, so a malformed file counts as present and is not
        // also reported missing.
        present.insert(Upper(file.name));
        const Checked checked = CheckForm(file, report);
        if (!checked.usable)
            continue;
        // emplace leaves an existing entry alone, so the first file with a body stays its owner
        // and later copies are reported against it. The order of texts thus decides which file is
        // blamed.
        const auto [same, fresh] = firstWithBody.emplace(checked.body, file.name);
        if (!fresh)
            report.problems.push_back(file.path + ": is the same text as " + same->second);
        // Takes the UTF-8 contents rather than the converted body, to match the encoding of the
        // table.
        for (const BritishForm* form : BritishFormsIn(file.contents))
            report.problems.push_back(file.path + ": uses the British \"" +
                                      std::string(form->british, std::strcspn(form->british, "*")) +
                                      "\"; the texts write \"" + form->american + "\"");
        const std::string body = WithoutHeading(file.name, checked.body);
        for (const std::string& phrase : Phrases(body))
            textsByPhrase[phrase].push_back(file.name);
        std::set<std::string> own;
        for (const std::string& sentence : LongSentences(body)) {
            // A sentence repeated within one file is skipped here; otherwise its second occurrence
            // would find the file's own entry in firstWithSentence and be reported as shared with
            // itself.
            if (!own.insert(sentence).second)
                continue;
            const auto [earlier, first] = firstWithSentence.emplace(sentence, file.name);
            if (!first)
                report.problems.push_back(file.path + ": shares a sentence with " +
                                          earlier->second + ": \"" + Shortened(sentence) + "\"");
        }
    }
    CheckSharedPhrases(textsByPhrase, report);
    for (const std::string& name : listed)
        listedSet.insert(Upper(name));
    // Missing texts become a failure only once the list names every expected text; while the list
    // is incomplete they are merely counted and shown.
    report.requireAll = std::all_of(expected.begin(), expected.end(), [&](const std::string& name) {
        return listedSet.count(Upper(name)) > 0;
    });
    for (const std::string& name : expected) {
        if (present.count(Upper(name)) > 0)
            ++report.present;
        else
            report.missing.push_back(name);
    }
    // A listed name without a file is a problem even while the list is incomplete, unlike an
    // expected text that is neither listed nor present.
    for (const std::string& name : listed)
        if (present.count(Upper(name)) == 0)
            report.problems.push_back("texts.rc lists " + name + ", which has no file");
    for (const TextFile& file : texts)
        if (listedSet.count(Upper(file.name)) == 0)
            report.notes.push_back(file.path +
                                   " is not listed in texts.rc: run resources/make-lists");
    return report;
}

TextCheckReport CheckTextDirectory(const std::string& resourcesDirectory) {
    namespace fs = std::filesystem;
    const fs::path root(resourcesDirectory);
    std::vector<TextFile> texts;
    // With the error code, a directory that cannot be opened gives an empty loop instead of an
    // exception. The error is added to the report after CheckTexts has built it.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root / "texts", error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            texts.push_back({entry.path().stem().string(),
                             "texts/" + entry.path().filename().string(), ReadFile(entry.path())});
    // Directory order is unspecified. Sorting by name keeps the report the same between runs,
    // including which of two equal texts is named as the earlier one.
    std::sort(texts.begin(), texts.end(),
              [](const TextFile& a, const TextFile& b) { return a.name < b.name; });
    TextCheckReport report = CheckTexts(texts, ListedNames(ReadFile(root / "texts.rc")));
    if (error)
        report.problems.push_back((root / "texts").string() + ": " + error.message());
    return report;
}

// Notes never count here. Missing texts do only with requireAll set, which is why
// PrintTextCheckReport prints a line of its own for that case: they are not among the problems.
bool TextCheckPassed(const TextCheckReport& report) {
    return report.problems.empty() && (!report.requireAll || report.missing.empty());
}

void PrintTextCheckReport(const TextCheckReport& report, std::FILE* out) {
    std::fprintf(out, "texts: %d of %d present, %zu missing\n", report.present, report.expected,
                 report.missing.size());
    // Ten names to a line: 12 missing texts print as a line of ten and a line of two, each
    // starting with "missing:". The newline comes after the tenth name or the last, so the final
    // line is closed as well.
    for (std::size_t i = 0; i < report.missing.size(); ++i)
        std::fprintf(out, "%s%s%s", i % 10 == 0 ? "missing:" : "",
                     (" " + report.missing[i]).c_str(),
                     i % 10 == 9 || i + 1 == report.missing.size() ? "\n" : "");
    for (const std::string& note : report.notes)
        std::fprintf(out, "note: %s\n", note.c_str());
    for (const std::string& problem : report.problems)
        std::fprintf(out, "problem: %s\n", problem.c_str());
    if (report.requireAll && !report.missing.empty())
        std::fprintf(out, "problem: texts.rc lists every text, so none may be missing\n");
    std::fprintf(out, "texts: %s\n", TextCheckPassed(report) ? "well formed" : "FAILED");
}
