// wsprintf: the 16-bit API's small printf, bounded to its 1024-character output.
#include <cstdint>
#include <string_view>

#include "win16/kernel.h"

namespace win16 {
namespace {

// Collects the output and silently drops what does not fit, so the code that formats need not
// check for room. The caller's buffer must hold WSPRINTF_LIMIT characters.
class BoundedOutput {
  public:
    explicit BoundedOutput(char* buffer) : buffer_(buffer) {}
    void put(char c) {
        // The last place is kept for the terminator that finish() writes. The length returned is
        // therefore that of the stored text, not of what an unlimited buffer would have held.
        if (length_ < WSPRINTF_LIMIT - 1)
            buffer_[length_++] = c;
    }
    void repeat(char c, int count) {
        for (int i = 0; i < count; ++i)
            put(c);
    }
    int finish() {
        buffer_[length_] = '\0';
        return length_;
    }

  private:
    char* buffer_;
    int length_ = 0;
};

struct Directive {
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1; // none given
};

// Writes the text in its field: blanks (or zeros, for numbers) fill the width.
void PutField(BoundedOutput& out, const Directive& d, std::string_view sign, std::string_view body,
              bool number) {
    int length = static_cast<int>(sign.size() + body.size());
    int pad = d.width > length ? d.width - length : 0;
    // Zeros go between sign and digits, blanks before the sign: -42 under "%05d" gives "-0042" and
    // under "%5d" gives two blanks and "-42". Left alignment or a given precision turns zero
    // padding off.
    bool zeros = number && d.zeroPad && !d.leftAlign && d.precision < 0;
    if (!d.leftAlign && !zeros)
        out.repeat(' ', pad);
    for (char c : sign)
        out.put(c);
    if (zeros)
        out.repeat('0', pad);
    for (char c : body)
        out.put(c);
    if (d.leftAlign)
        out.repeat(' ', pad);
}

void PutNumber(BoundedOutput& out, const Directive& d, std::uint64_t magnitude, bool negative,
               unsigned base, bool upper) {
    const char* digitChars = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Digits come out lowest first and are turned round below. 24 places are enough: a 64-bit
    // value has at most 20 decimal digits, and the precision is capped at 20.
    char reversed[24];
    int n = 0;
    while (magnitude != 0) {
        reversed[n++] = digitChars[magnitude % base];
        magnitude /= base;
    }
    // Zero yields no digits in the loop above, so the default minimum of 1 is what prints "0". An
    // explicit precision of 0 prints nothing for it.
    int minimum = d.precision < 0 ? 1 : d.precision;
    if (minimum > 20)
        minimum = 20;
    while (n < minimum)
        reversed[n++] = '0';
    char digits[24];
    for (int i = 0; i < n; ++i)
        digits[i] = reversed[n - 1 - i];
    PutField(out, d, negative ? "-" : "", std::string_view(digits, n), true);
}

// Moves p past the digits and returns their value, or 0 when there are none, so "%.d" means
// precision 0.
int ReadCount(const char*& p) {
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        // The value stops growing at five digits, so it cannot overflow, but further digits are
        // still skipped: "123456" gives 12345.
        if (value < 10000)
            value = value * 10 + (*p - '0');
        ++p;
    }
    return value;
}

} // namespace
} // namespace win16

int wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
    using namespace win16;
    BoundedOutput out(buffer);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        // Remembers the percent sign, so that an unknown directive can be copied out whole.
        const char* start = p++;
        Directive d;
        // Leading zeros are taken as flags, so in "%08x" the 0 sets zeroPad and only the 8 reaches
        // the width.
        for (;; ++p) {
            if (*p == '-')
                d.leftAlign = true;
            else if (*p == '0')
                d.zeroPad = true;
            else
                break;
        }
        d.width = ReadCount(p);
        if (*p == '.') {
            ++p;
            d.precision = ReadCount(p);
        }
        if (*p == 'l')
            ++p; // a LONG: 32 bits, as an int is here
        switch (*p) {
            case 'd':
            case 'i': {
                // Widened to 64 bits first, as the lowest int has no positive counterpart in 32
                // bits and could not be negated below.
                std::int64_t value = va_arg(args, int);
                PutNumber(out, d, static_cast<std::uint64_t>(value < 0 ? -value : value), value < 0,
                          10, false);
                break;
            }
            case 'u':
                PutNumber(out, d, va_arg(args, unsigned), false, 10, false);
                break;
            case 'x':
            case 'X':
                PutNumber(out, d, va_arg(args, unsigned), false, 16, *p == 'X');
                break;
            case 'c': {
                char c = static_cast<char>(va_arg(args, int));
                PutField(out, d, "", std::string_view(&c, 1), false);
                break;
            }
            case 's': {
                const char* text = va_arg(args, const char*);
                if (text == nullptr)
                    text = "";
                std::size_t length = 0;
                // For text the precision is an upper limit: "%.3s" prints "abc" for "abcdef".
                while (text[length] != '\0' &&
                       (d.precision < 0 || length < static_cast<std::size_t>(d.precision)))
                    ++length;
                PutField(out, d, "", std::string_view(text, length), false);
                break;
            }
            case '%':
                out.put('%');
                break;
            default:
                // Not a directive: shown as it stands.
                for (const char* q = start; q <= p && *q != '\0'; ++q)
                    out.put(*q);
                // The format ended inside a directive. Going on would let the loop step p past the
                // terminator.
                if (*p == '\0')
                    return out.finish();
                break;
        }
    }
    return out.finish();
}

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int length = wvsprintf(buffer, format, args);
    va_end(args);
    return length;
}
