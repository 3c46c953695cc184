/*
 * Collects a JSON document in text_ and prints it as a whole in Finish. Values and keys pass
 * through BeforeValue, which places the commas with the help of hasMember_, a stack with one entry
 * for each open bracket, and of afterKey_. The order of calls is not checked: the caller must pair
 * Begin with End and put a key before each value of an object.
 */
#include "cli/json_writer.h"

#include <cmath>
#include <cstdio>

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(const char* key) {
    // The comma between members goes before the key; afterKey_ then keeps the value from adding
    // another one after the colon.
    BeforeValue();
    Quote(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(const std::string& utf8) {
    BeforeValue();
    Quote(utf8);
    return *this;
}

void JsonWriter::Quote(const std::string& utf8) {
    text_ += '"';
    for (unsigned char c : utf8) {
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    text_ += escaped;
                } else {
                    text_ += static_cast<char>(c);
                }
        }
    }
    text_ += '"';
}

JsonWriter& JsonWriter::Number(long value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        text_ += "null"; // JSON has no infinities or NaN
        return *this;
    }
    char number[32];
    // Nine significant digits are enough to read a 32-bit float back exactly; a double may lose
    // digits.
    std::snprintf(number, sizeof number, "%.9g", value);
    text_ += number;
    return *this;
}

// Call it once, after the last bracket is closed: the text is kept, so a second call would print
// it again.
void JsonWriter::Finish() {
    text_ += '\n';
    std::fwrite(text_.data(), 1, text_.size(), stdout);
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // In [1,2] the entry is false before 1, so no comma, and true before 2. The outermost value
    // has no entry and needs no comma.
    if (!hasMember_.empty()) {
        if (hasMember_.back())
            text_ += ',';
        hasMember_.back() = true;
    }
}

void JsonWriter::Open(char bracket) {
    // Must run before the push, because the comma belongs to the enclosing object or array and not
    // to the new one.
    BeforeValue();
    text_ += bracket;
    hasMember_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    text_ += bracket;
    hasMember_.pop_back();
}
