/*
 * Turns script text into tokens on demand: next() skips blanks and comments, then lets the first
 * character choose the branch, which leaves pos_ just past what it read. The scan lives in pos_,
 * line_ and lineStart_; a newline outside comments sets lineStart_ and next() clears it, which is
 * how '#' is known to open a directive. Problems come back as Bad tokens holding a message, and
 * once the text is used up further calls keep returning End.
 */
#include "script_lexer.h"

#include <cctype>

namespace rc {
namespace {

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

// Numbers beyond 32 bits are refused rather than wrapped.
constexpr std::int64_t kLargest = 0xFFFFFFFFll;

} // namespace

void ScriptLexer::skipBlanksAndComments() {
    while (!atEnd()) {
        const char c = peek();
        if (c == '\n') {
            ++line_;
            ++pos_;
            lineStart_ = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos_;
        } else if (c == '/' && peek(1) == '/') {
            while (!atEnd() && peek() != '\n')
                ++pos_;
        } else if (c == '/' && peek(1) == '*') {
            pos_ += 2;
            while (!atEnd() && !(peek() == '*' && peek(1) == '/')) {
                if (peek() == '\n')
                    ++line_;
                ++pos_;
            }
            pos_ = atEnd() ? pos_ : pos_ + 2;
        } else {
            return;
        }
    }
}

Token ScriptLexer::next() {
    skipBlanksAndComments();
    // Taken before the flag is cleared. A '#' that follows another token on its line is not a
    // directive and ends up as an unexpected character.
    const bool lineStart = lineStart_;
    lineStart_ = false;
    if (atEnd())
        return {TokenKind::End, "", 0, line_};
    const char c = peek();
    if (c == '#' && lineStart)
        return lexDirective();
    if (IsDigit(c))
        return lexNumber();
    if (c == '"')
        return lexString();
    if (IsNameStart(c)) {
        const std::size_t start = pos_;
        while (!atEnd() && IsNameChar(peek()))
            ++pos_;
        return {TokenKind::Name, text_.substr(start, pos_ - start), 0, line_};
    }
    ++pos_;
    if (std::string_view(",|+-()~{}").find(c) != std::string_view::npos)
        return {TokenKind::Punct, std::string(1, c), 0, line_};
    return {TokenKind::Bad, std::string("unexpected character '") + c + "'", 0, line_};
}

Token ScriptLexer::lexNumber() {
    const bool hex = peek() == '0' && (peek(1) == 'x' || peek(1) == 'X');
    if (hex)
        pos_ += 2;
    const int base = hex ? 16 : 10;
    std::int64_t value = 0;
    std::size_t digits = 0;
    bool tooLarge = false;
    for (; !atEnd(); ++pos_, ++digits) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(peek())));
        const int digit = IsDigit(c) ? c - '0' : (hex && c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (digit < 0)
            break;
        value = value * base + digit;
        // The flag stays set once raised, and zeroing value keeps the 64-bit product from
        // overflowing however many digits follow. 0xFFFFFFFF passes; 0x100000000 goes over the
        // limit at its ninth digit.
        tooLarge = tooLarge || value > kLargest;
        if (tooLarge)
            value = 0;
    }
    if (!atEnd() && (peek() == 'L' || peek() == 'l'))
        ++pos_;
    // A bare "0x" has no digits, and "12ab" runs on into name characters; "10L" is fine because
    // its suffix has been passed already.
    if (digits == 0 || (!atEnd() && IsNameChar(peek())))
        return {TokenKind::Bad, "malformed number", 0, line_};
    if (tooLarge)
        return {TokenKind::Bad, "number does not fit in 32 bits", 0, line_};
    return {TokenKind::Number, "", value, line_};
}

// Strings are in double quotes; "" stands for one quote, and \" \\ \n \t are
// understood as well.
Token ScriptLexer::lexString() {
    const int line = line_;
    ++pos_;
    std::string value;
    while (true) {
        if (atEnd() || peek() == '\n')
            return {TokenKind::Bad, "string is not closed", 0, line};
        const char c = peek();
        ++pos_;
        if (c == '"') {
            // peek() gives '\0' past the end, so a quote that is the very last character still
            // closes the string. A doubled quote keeps it open: "a""b" reads as a"b.
            if (peek() != '"')
                break;
            ++pos_;
            value.push_back('"');
        } else if (c == '\\' && !atEnd()) {
            const char e = peek();
            ++pos_;
            value.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
        } else {
            value.push_back(c);
        }
    }
    return {TokenKind::String, value, 0, line};
}

Token ScriptLexer::lexDirective() {
    const std::size_t start = pos_;
    // The newline is left for skipBlanksAndComments, which counts it and sets lineStart_ for a
    // directive on the following line.
    while (!atEnd() && peek() != '\n')
        ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return {TokenKind::Directive, line, 0, line_};
}

} // namespace rc
