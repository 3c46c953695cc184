// Splits a resource script into tokens: names, numbers, quoted strings and
// punctuation. Comments (// and /* */) are skipped; a line that starts with
// '#' is handed over whole as a directive.
#pragma once

#include <cstdint>
#include <string>

namespace rc {

enum class TokenKind { End, Name, Number, String, Punct, Directive, Bad };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;        // name, string contents, punctuation, directive line, or the problem
    std::int64_t number = 0; // for Number
    int line = 0;
};

class ScriptLexer {
  public:
    explicit ScriptLexer(std::string text) : text_(std::move(text)) {}
    Token next();
    int line() const { return line_; }

  private:
    void skipBlanksAndComments();
    Token lexNumber();
    Token lexString();
    Token lexDirective();
    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool atEnd() const { return pos_ >= text_.size(); }

    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
};

} // namespace rc
