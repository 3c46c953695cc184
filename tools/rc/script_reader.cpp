/*
 * Parses a resource script by recursive descent, one token ahead, and collects the finished
 * resources and the paths of the files read. ReadScript loads the main script, and ReadScriptText
 * runs a Reader on it with a fresh set of defines. Each include gets a Reader and lexer of its
 * own, but shares the loader, result, error and defines with the script that includes it. Inside a
 * Reader a problem travels as a Failure; readAll turns it into the shared CompileError and throws
 * Nested, which unwinds to ReadScriptText, where the partial result is dropped.
 */
#include "script_reader.h"

#include <cctype>
#include <map>
#include <memory>

#include "dialog_template.h"
#include "file_resources.h"
#include "horoscope/text_check/cp1252.h"
#include "menu_template.h"
#include "script_lexer.h"
#include "style_names.h"

namespace rc {
namespace {

// The main script has depth 0 and an include is refused in a script at depth 16. This also stops a
// script that includes itself.
constexpr int kMaxIncludeDepth = 16;
// The menu bar has depth 0, so popups may nest eight deep and a ninth level fails.
constexpr int kMaxMenuDepth = 8;

constexpr std::uint32_t kChildVisible = 0x50000000;  // WS_CHILD | WS_VISIBLE
constexpr std::uint32_t kTabStop = 0x00010000;       // WS_TABSTOP
constexpr std::uint32_t kGroup = 0x00020000;         // WS_GROUP
constexpr std::uint32_t kBorder = 0x00800000;        // WS_BORDER
constexpr std::uint32_t kVScroll = 0x00200000;       // WS_VSCROLL
constexpr std::uint32_t kCaption = 0x00C00000;       // WS_CAPTION
constexpr std::uint32_t kDefaultDialog = 0x80880000; // WS_POPUP | WS_BORDER | WS_SYSMENU
constexpr std::uint32_t kListNotify = 0x0001;        // LBS_NOTIFY

// Thrown by fail() and caught within Reader, by readAll or by defineValue, which adds the line of
// the directive.
struct Failure {
    std::string message;
    int line = 0; // 0: the line of the token being read
};

// The cast to unsigned char matters, since std::toupper is undefined for negative values other
// than EOF.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Keeps the slash so that a name can be appended directly: "res/app.rc" gives "res/", and "app.rc"
// gives an empty string.
std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Relative names count from the directory of the script that mentions them, not from the working
// directory: "icons/a.ico" in "res/app.rc" becomes "res/icons/a.ico".
std::string Resolve(const std::string& base, const std::string& name) {
    return !name.empty() && name[0] == '/' ? name : DirectoryOf(base) + name;
}

// The names given by #define, with their values; they hold across includes.
using Defines = std::map<std::string, std::int64_t>;

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::size_t SkipBlanks(const std::string& text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return at;
}

// The directive's keyword ("include", "define", ...) and where its rest starts.
std::string DirectiveKeyword(const std::string& line, std::size_t& rest) {
    // Starts at 1 to pass the '#'; blanks may follow it. For "#  define A 1" the keyword is
    // "define" and the rest starts at the blank before A.
    std::size_t at = SkipBlanks(line, 1);
    const std::size_t start = at;
    while (at < line.size() && IsNameChar(line[at]))
        ++at;
    rest = at;
    return line.substr(start, at - start);
}

// One script file being read; includes nest by recursion.
class Reader {
  public:
    Reader(const std::string& name, std::string text, const FileLoader& load, ScriptResult& result,
           CompileError& error, int depth, Defines& defines)
        : name_(name), lexer_(std::move(text)), load_(load), result_(result), error_(error),
          depth_(depth), defines_(defines) {}

    // Reads every statement; on a failure fills in the error and throws Nested,
    // which passes through the readers of the including scripts.
    void readAll() {
        try {
            advance();
            while (token_.kind != TokenKind::End)
                readStatement();
        } catch (const Failure& failure) {
            // Without a line of its own a failure is placed at the current token. advance() stores
            // a bad token before it fails, so that token's own line is reported.
            error_ = {name_, failure.line > 0 ? failure.line : token_.line, failure.message};
            throw Nested{};
        }
    }

    // Carries nothing, as the error is already stored. It must stay a type apart from Failure:
    // otherwise the readers of the including scripts would catch it and overwrite the file and
    // line of the real problem.
    struct Nested {};

  private:
    // ---- tokens

    void advance() {
        // token_ is the token not yet used. The parsing methods expect their first token in it and
        // leave there the first one they did not consume.
        token_ = lexer_.next();
        if (token_.kind == TokenKind::Bad)
            fail(token_.text);
    }

    [[noreturn]] void fail(const std::string& message, int line = 0) {
        throw Failure{message, line};
    }

    // The word must be passed in capitals, since just the token is converted. A quoted string
    // never counts as a keyword.
    bool isWord(const char* word) const {
        return token_.kind == TokenKind::Name && Upper(token_.text) == word;
    }
    bool isPunct(char c) const { return token_.kind == TokenKind::Punct && token_.text[0] == c; }

    // Consumes the token on a match and otherwise changes nothing, so calls can be chained with ||
    // or else if to try alternatives.
    bool acceptWord(const char* word) {
        if (!isWord(word))
            return false;
        advance();
        return true;
    }
    bool acceptPunct(char c) {
        if (!isPunct(c))
            return false;
        advance();
        return true;
    }
    void expectPunct(char c, const char* where) {
        if (!acceptPunct(c))
            fail(std::string("expected '") + c + "' " + where);
    }
    void expectComma() { expectPunct(',', "between the fields"); }

    void expectBegin(const char* what) {
        if (!acceptWord("BEGIN") && !acceptPunct('{'))
            fail(std::string("expected BEGIN to open the ") + what);
    }
    bool acceptEnd() { return acceptWord("END") || acceptPunct('}'); }

    std::string readString(const char* what) {
        if (token_.kind != TokenKind::String)
            fail(std::string("expected ") + what + " in double quotes");
        std::string value = token_.text;
        advance();
        return value;
    }

    // A script string in the program's 8-bit character set.
    std::string readText(const char* what) {
        // File names do not come through here; they are read with readString and reach the loader
        // as the script spells them.
        const std::string utf8 = readString(what);
        std::string text;
        charset::CharsetProblem problem;
        if (!charset::Utf8ToCp1252(utf8, text, problem))
            fail(std::string(what) + ": " + problem.what);
        return text;
    }

    // ---- expressions

    // Numbers, named constants, ( ), unary - and ~, binary | + - &, evaluated
    // left to right; "NOT x" clears the bits of x from what has been built so
    // far, which starts as the statement's default.
    std::int64_t readExpression(std::int64_t start = 0) {
        std::int64_t value = start;
        // Starting with '|' merges the first term into the default instead of replacing it. No
        // operator binds tighter than another: "1 | 1 + 1" is (1 | 1) + 1 = 2, where C++ would
        // give 3.
        char op = '|';
        while (true) {
            // The operator before NOT plays no part; the bits are cleared either way. From
            // 0x50010000, "NOT 0x00010000 | 2" goes to 0x50000000 and then to 0x50000002.
            if (acceptWord("NOT")) {
                value &= ~readTerm();
            } else {
                const std::int64_t term = readTerm();
                value = op == '|'   ? (value | term)
                        : op == '+' ? value + term
                        : op == '-' ? value - term
                                    : value & term;
            }
            if (!isPunct('|') && !isPunct('+') && !isPunct('-') && !isWord("AND"))
                return value;
            // The script spells this operator as the word AND; '&' is just its mark in the choice
            // above.
            op = isWord("AND") ? '&' : token_.text[0];
            advance();
        }
    }

    std::int64_t readTerm() {
        if (token_.kind == TokenKind::Number) {
            const std::int64_t value = token_.number;
            advance();
            return value;
        }
        if (acceptPunct('-'))
            return -readTerm();
        // Values are 64 bits wide, so the complement is cut to 32 bits: ~0 gives 0xFFFFFFFF, not
        // -1.
        if (acceptPunct('~'))
            return ~readTerm() & 0xFFFFFFFF;
        if (acceptPunct('(')) {
            // Parentheses start again from 0; the statement's default applies to the outermost
            // expression alone.
            const std::int64_t value = readExpression();
            expectPunct(')', "to close the expression");
            return value;
        }
        if (token_.kind == TokenKind::Name) {
            // Names from the script come first and must match in case. Built-in constants are the
            // fallback and match in any case, so a #define can take the place of one.
            if (const auto defined = defines_.find(token_.text); defined != defines_.end()) {
                advance();
                return defined->second;
            }
            std::uint32_t value = 0;
            if (!LookupConstant(Upper(token_.text), value))
                fail("unknown constant " + token_.text);
            advance();
            return value;
        }
        fail("expected a number or a constant");
    }

    // The test is made on the 64-bit value before callers narrow it, so a number that is too large
    // fails instead of wrapping.
    std::int64_t readInRange(std::int64_t low, std::int64_t high, const char* what) {
        const std::int64_t value = readExpression();
        if (value < low || value > high)
            fail(std::string(what) + " " + std::to_string(value) + " is out of range");
        return value;
    }
    std::int16_t readCoordinate() {
        return static_cast<std::int16_t>(readInRange(-32768, 32767, "coordinate"));
    }
    // Negative ids are allowed and stored as their 16-bit pattern: -1 becomes 65535.
    std::uint16_t readId() { return static_cast<std::uint16_t>(readInRange(-32768, 65535, "id")); }
    std::uint32_t readStyle(std::uint32_t start = 0) {
        return static_cast<std::uint32_t>(readExpression(start) & 0xFFFFFFFF);
    }

    // ---- statements

    void readStatement() {
        if (token_.kind == TokenKind::Directive)
            return readDirective();
        // Kept for the duplicate message below, because by then token_ has moved past the whole
        // statement.
        const int line = token_.line;
        const ResourceKey name = readKey("resource name");
        if (token_.kind != TokenKind::Name && token_.kind != TokenKind::Number &&
            token_.kind != TokenKind::String)
            fail("expected a resource type after the name");
        Resource resource;
        resource.name = name;
        if (acceptWord("DIALOG")) {
            resource.type = {true, kTypeDialog, ""};
            resource.data = readDialog();
        } else if (acceptWord("MENU")) {
            resource.type = {true, kTypeMenu, ""};
            resource.data = readMenu();
        } else if (acceptWord("BITMAP")) {
            resource.type = {true, kTypeBitmap, ""};
            resource.data = readFileResource(MakePackedDib);
        } else if (acceptWord("ICON")) {
            resource.type = {true, kTypeIcon, ""};
            resource.data = readFileResource(MakeIconImage);
        } else {
            // Here the content is the file's bytes unchanged, except for the type TEXT in any
            // case. That also holds for a type given as a number, even one that equals a standard
            // id.
            resource.type = readKey("resource type");
            const bool text = !resource.type.isId && Upper(resource.type.name) == "TEXT";
            resource.data = readFileResource(text ? MakeTextResource : CopyBytes);
        }
        // The list is shared with the included scripts, so a clash between two files is found too.
        for (const Resource& other : result_.resources)
            if (SameKey(other.type, resource.type) && SameKey(other.name, resource.name))
                fail("resource " + DescribeKey(name) + " is defined twice", line);
        result_.resources.push_back(std::move(resource));
    }

    // Has the signature of a FileConverter so that readFileResource can treat a plain copy like
    // the other conversions. It cannot report a problem.
    static bool CopyBytes(std::string_view file, std::vector<std::uint8_t>& out, std::string&) {
        out.assign(file.begin(), file.end());
        return true;
    }

    static std::string DescribeKey(const ResourceKey& key) {
        return key.isId ? std::to_string(key.id) : key.name;
    }

    ResourceKey readKey(const char* what) {
        // A number, or a bare name known from #define, becomes an id; other names and quoted
        // strings stay strings. After "#define APP 5", APP means id 5 while "APP" in quotes is the
        // string. A misspelled constant is therefore not an error here but a string key.
        ResourceKey key;
        if (token_.kind == TokenKind::Number) {
            if (token_.number > 0xFFFF)
                fail(std::string(what) + " does not fit in 16 bits");
            key = {true, static_cast<std::uint16_t>(token_.number), ""};
        } else if (const auto defined =
                       token_.kind == TokenKind::Name ? defines_.find(token_.text) : defines_.end();
                   defined != defines_.end()) {
            if (defined->second < 0 || defined->second > 0xFFFF)
                fail(std::string(what) + " " + token_.text + " does not fit in 16 bits");
            key = {true, static_cast<std::uint16_t>(defined->second), ""};
        } else if (token_.kind == TokenKind::Name || token_.kind == TokenKind::String) {
            if (token_.text.empty())
                fail(std::string(what) + " is empty");
            key = {false, 0, token_.text};
        } else {
            fail(std::string("expected a ") + what);
        }
        advance();
        return key;
    }

    void skipLoadOptions() {
        // The calls in the condition do the consuming, so the body is empty. The options may come
        // in any number and order and have no effect on the output.
        while (acceptWord("PRELOAD") || acceptWord("LOADONCALL") || acceptWord("FIXED") ||
               acceptWord("MOVEABLE") || acceptWord("DISCARDABLE") || acceptWord("PURE") ||
               acceptWord("IMPURE")) {
        }
    }

    // #include "file", #define NAME value, and #pragma, which is the C++
    // compiler's business when a header is shared with the program.
    void readDirective() {
        const std::string line = token_.text;
        const int lineNumber = token_.line;
        std::size_t rest = 0;
        const std::string keyword = DirectiveKeyword(line, rest);
        if (keyword == "include")
            readInclude(line.substr(rest), lineNumber);
        else if (keyword == "define")
            readDefine(line.substr(rest), lineNumber);
        else if (keyword != "pragma")
            fail("unknown directive " + line);
        // Moving on comes last: while the directive is still the current token, failures raised
        // without a line are reported at the directive.
        advance();
    }

    void readInclude(const std::string& rest, int lineNumber) {
        const auto open = rest.find('"');
        const auto close = rest.rfind('"');
        if (open == std::string::npos || close == open)
            fail("#include needs a file name in double quotes");
        const std::string path = Resolve(name_, rest.substr(open + 1, close - open - 1));
        if (depth_ >= kMaxIncludeDepth)
            fail("#include nests too deeply");
        std::string text;
        if (!load_(path, text))
            fail("cannot read " + path, lineNumber);
        // Recorded before the nested read, so an including script precedes the files it includes.
        // A file included twice is listed twice.
        result_.filesRead.push_back(path);
        // What the nested reader adds to the result and the defines remains for the rest of this
        // script. If it fails, Nested passes through here and the remaining statements are not
        // read.
        Reader nested(path, std::move(text), load_, result_, error_, depth_ + 1, defines_);
        nested.readAll();
    }

    // The value is an expression as anywhere else, of numbers, constants and
    // names defined before. A name may be defined again only to the same value.
    void readDefine(const std::string& rest, int lineNumber) {
        std::size_t at = SkipBlanks(rest, 0);
        const std::size_t start = at;
        if (at < rest.size() && IsNameStart(rest[at]))
            while (at < rest.size() && IsNameChar(rest[at]))
                ++at;
        const std::string name = rest.substr(start, at - start);
        if (name.empty())
            fail("#define needs a name");
        // Only a parenthesis directly after the name means a macro; "#define A (1)" has a blank
        // there and is read as an expression.
        if (at < rest.size() && rest[at] == '(')
            fail("#define " + name + ": macros with arguments are not understood");
        const std::int64_t value = defineValue(name, rest.substr(at), lineNumber);
        // emplace leaves an existing entry alone and returns it, so a header read twice passes as
        // long as its values agree.
        const auto [defined, added] = defines_.emplace(name, value);
        if (!added && defined->second != value)
            fail(name + " is defined again with another value");
    }

    std::int64_t defineValue(const std::string& name, const std::string& text, int lineNumber) {
        // A second Reader over the value's text reuses the lexer and the expression rules. Its
        // lines count from 1 within that text, so readAll is not used and the failure is thrown
        // again below with the directive's line.
        Reader value(name_, text, load_, result_, error_, depth_, defines_);
        try {
            value.advance();
            if (value.token_.kind == TokenKind::End)
                value.fail("#define " + name + " needs a value");
            const std::int64_t result = value.readExpression();
            // Without this test "#define A 1 2" would quietly become 1.
            if (value.token_.kind != TokenKind::End)
                value.fail("#define " + name + " has more than one value");
            return result;
        } catch (const Failure& failure) {
            fail(failure.message, lineNumber);
        }
    }

    using FileConverter = bool (*)(std::string_view, std::vector<std::uint8_t>&, std::string&);

    // Shared by all resources that name a file: it resolves and loads the file, records its path
    // and converts the contents. The line is saved first because readString already moves to the
    // next token, which may be on a later line.
    std::vector<std::uint8_t> readFileResource(FileConverter convert) {
        skipLoadOptions();
        const int line = token_.line;
        const std::string path = Resolve(name_, readString("file name"));
        std::string contents;
        if (!load_(path, contents))
            fail("cannot read " + path, line);
        result_.filesRead.push_back(path);
        std::vector<std::uint8_t> data;
        std::string problem;
        if (!convert(contents, data, problem))
            fail(path + ": " + problem, line);
        return data;
    }

    // ---- dialogs

    std::vector<std::uint8_t> readDialog() {
        skipLoadOptions();
        const int line = token_.line;
        DialogSpec d;
        d.x = readCoordinate();
        expectComma();
        d.y = readCoordinate();
        expectComma();
        d.width = readCoordinate();
        expectComma();
        d.height = readCoordinate();
        bool styled = false;
        std::uint32_t style = kDefaultDialog;
        bool captioned = false;
        // These statements may come in any order or be absent, and a repeated one replaces the
        // earlier value. The first token that fits none of them must open the controls.
        while (true) {
            if (acceptWord("STYLE")) {
                // Starts from 0, so an explicit STYLE replaces the default instead of adding to
                // it.
                style = readStyle();
                styled = true;
            } else if (acceptWord("CAPTION")) {
                d.caption = readText("caption");
                captioned = true;
            } else if (acceptWord("FONT")) {
                d.pointSize = static_cast<std::uint16_t>(readInRange(0, 65535, "point size"));
                expectComma();
                d.faceName = readText("face name");
                d.hasFont = true;
            } else if (acceptWord("MENU")) {
                d.menu = readKey("menu name");
                d.hasMenu = true;
            } else if (acceptWord("CLASS")) {
                d.className = readText("class name");
            } else {
                break;
            }
        }
        // A caption brings its title bar bits only when no STYLE is given: 0x80880000 | 0x00C00000
        // = 0x80C80000. With STYLE the script must ask for them itself.
        d.style = style | (captioned && !styled ? kCaption : 0);
        expectBegin("dialog's controls");
        while (!acceptEnd()) {
            if (token_.kind == TokenKind::End)
                fail("the dialog has no END");
            d.controls.push_back(readControl());
        }
        std::vector<std::uint8_t> bytes;
        std::string error;
        // Length and count limits are checked by the writer, after the whole dialog has been read,
        // so the message points to the line where the coordinates begin.
        if (!WriteDialogTemplate(d, bytes, error))
            fail(error, line);
        return bytes;
    }

    void readBox(DialogControl& c) {
        c.x = readCoordinate();
        expectComma();
        c.y = readCoordinate();
        expectComma();
        c.width = readCoordinate();
        expectComma();
        c.height = readCoordinate();
    }

    // The optional style after the box, on top of the statement's default.
    void readOptionalStyle(DialogControl& c, std::uint32_t defaults) {
        // As the default is the starting value, a written style adds to it and NOT takes bits
        // away: for LTEXT, "NOT 0x00020000" turns 0x50020000 into 0x50000000.
        c.style = acceptPunct(',') ? readStyle(defaults) : defaults;
    }

    DialogControl readControl() {
        DialogControl c;
        // The general form names its class and puts a required style before the box. The short
        // forms below take the class from a table, and their style is optional and follows the
        // box.
        if (acceptWord("CONTROL")) {
            c.text = readText("control text");
            expectComma();
            c.id = readId();
            expectComma();
            if (token_.kind == TokenKind::String || token_.kind == TokenKind::Name) {
                c.className = token_.text;
                advance();
            } else {
                fail("expected the control's class");
            }
            expectComma();
            c.style = readStyle(kChildVisible);
            expectComma();
            readBox(c);
            return c;
        }
        struct Statement {
            const char* word;
            const char* className;
            bool hasText;
            std::uint32_t defaults;
        };
        // hasText tells whether a text comes before the id. The whole word is compared, so
        // PUSHBUTTON does not match DEFPUSHBUTTON and the order of rows is free. Rows of one
        // class, such as LTEXT, CTEXT and RTEXT, differ in the last digit of the style.
        static const Statement kStatements[] = {
            {"EDITTEXT", "EDIT", false, kChildVisible | kBorder | kTabStop},
            {"LTEXT", "STATIC", true, kChildVisible | kGroup | 0x0},
            {"CTEXT", "STATIC", true, kChildVisible | kGroup | 0x1},
            {"RTEXT", "STATIC", true, kChildVisible | kGroup | 0x2},
            {"PUSHBUTTON", "BUTTON", true, kChildVisible | kTabStop | 0x0},
            {"DEFPUSHBUTTON", "BUTTON", true, kChildVisible | kTabStop | 0x1},
            {"LISTBOX", "LISTBOX", false, kChildVisible | kBorder | kVScroll | kListNotify},
        };
        for (const Statement& s : kStatements) {
            if (!acceptWord(s.word))
                continue;
            c.className = s.className;
            if (s.hasText) {
                c.text = readText("control text");
                expectComma();
            }
            c.id = readId();
            expectComma();
            readBox(c);
            readOptionalStyle(c, s.defaults);
            return c;
        }
        fail("expected a control statement or END");
    }

    // ---- menus

    std::vector<std::uint8_t> readMenu() {
        skipLoadOptions();
        std::vector<MenuNode> bar = readMenuItems(0);
        if (bar.empty())
            fail("the menu has no items");
        return WriteMenuTemplate(bar);
    }

    // Reads one level from BEGIN to END and is called again by readMenuItem for each popup. An
    // empty list is returned as such; both callers refuse it.
    std::vector<MenuNode> readMenuItems(int depth) {
        if (depth > kMaxMenuDepth)
            fail("popups nest too deeply");
        expectBegin("menu's items");
        std::vector<MenuNode> items;
        while (!acceptEnd()) {
            if (token_.kind == TokenKind::End)
                fail("the menu has no END");
            items.push_back(readMenuItem(depth));
        }
        return items;
    }

    std::uint16_t readMenuOptions() {
        std::uint16_t flags = 0;
        // The commas between options are optional. A name that is no option, such as MENUITEM, END
        // or BEGIN, leaves the loop without being consumed, so the caller finds it as the next
        // token.
        while (acceptPunct(',') || token_.kind == TokenKind::Name) {
            if (acceptWord("CHECKED"))
                flags |= kMenuChecked;
            else if (acceptWord("GRAYED"))
                flags |= kMenuGrayed;
            else if (acceptWord("INACTIVE"))
                flags |= kMenuInactive;
            else if (acceptWord("MENUBARBREAK"))
                flags |= kMenuBarBreak;
            else if (acceptWord("MENUBREAK"))
                flags |= kMenuBreak;
            else if (acceptWord("HELP"))
                flags |= kMenuHelp;
            else
                break;
        }
        return flags;
    }

    MenuNode readMenuItem(int depth) {
        MenuNode item;
        if (acceptWord("POPUP")) {
            item.popup = true;
            item.text = readText("popup text");
            item.flags = readMenuOptions();
            item.items = readMenuItems(depth + 1);
            // The template marks the end of a level on its last item, so a level without items
            // could not be closed.
            if (item.items.empty())
                fail("popup \"" + item.text + "\" has no items");
            return item;
        }
        if (!acceptWord("MENUITEM"))
            fail("expected POPUP, MENUITEM or END");
        // The node goes back with its defaults, id 0 and no text, which is how the template writer
        // is told of a separator.
        if (acceptWord("SEPARATOR"))
            return item;
        item.text = readText("menu item text");
        expectComma();
        item.id = readId();
        item.flags = readMenuOptions();
        return item;
    }

    // Serves both as the file in error messages and as the base for relative paths.
    std::string name_;
    ScriptLexer lexer_;
    // The references are borrowed, so what they refer to must outlive the reader. Nested readers
    // receive the same objects.
    const FileLoader& load_;
    ScriptResult& result_;
    CompileError& error_;
    int depth_;
    Defines& defines_;
    Token token_;
};

} // namespace

bool SameKey(const ResourceKey& a, const ResourceKey& b) {
    // An id never equals a string, so 5 and "5" are different keys. Strings are compared without
    // regard to case.
    return a.isId == b.isId && (a.isId ? a.id == b.id : Upper(a.name) == Upper(b.name));
}

bool ReadScriptText(const std::string& scriptName, const std::string& text, const FileLoader& load,
                    ScriptResult& result, CompileError& error) {
    // Clears what an earlier call left. On failure the result is emptied again, so callers get
    // either a complete script or nothing beside the error.
    result = {};
    Defines defines;
    try {
        // scriptName is not opened; it serves for messages and relative paths, and it is not added
        // to filesRead.
        Reader reader(scriptName, text, load, result, error, 0, defines);
        reader.readAll();
    } catch (const Reader::Nested&) {
        result = {};
        return false;
    }
    return true;
}

bool ReadScript(const std::string& path, const FileLoader& load, ScriptResult& result,
                CompileError& error) {
    std::string text;
    if (!load(path, text)) {
        error = {path, 0, "cannot read the script"};
        return false;
    }
    if (!ReadScriptText(path, text, load, result, error))
        return false;
    // Has to wait until now, because ReadScriptText clears the result when it starts. The main
    // script then stands before the files it led to.
    result.filesRead.insert(result.filesRead.begin(), path);
    return true;
}

} // namespace rc
