// The text format of form descriptions: a tokenizer, a recursive parser and a writer.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/classes/StringUtils.h"
#include "host/streaming/FormValue.h"


// Each of these makers sets Kind and the one member that belongs to it; the other members keep
// their defaults and mean nothing for that kind.
TFormValue TFormValue::OfInteger(Int64 v) {
  TFormValue r;
  r.Kind = vkInteger;
  r.Integer = v;
  return r;
}
TFormValue TFormValue::OfFloat(double v) {
  TFormValue r;
  r.Kind = vkFloat;
  r.Float = v;
  return r;
}
TFormValue TFormValue::OfString(String v) {
  TFormValue r;
  r.Kind = vkString;
  r.Text = std::move(v);
  return r;
}
TFormValue TFormValue::OfIdent(String v) {
  TFormValue r;
  r.Kind = vkIdent;
  r.Text = std::move(v);
  return r;
}
TFormValue TFormValue::OfSet(std::vector<String> names) {
  TFormValue r;
  r.Kind = vkSet;
  r.Names = std::move(names);
  return r;
}
TFormValue TFormValue::OfList(std::vector<TFormValue> values) {
  TFormValue r;
  r.Kind = vkList;
  r.Values = std::move(values);
  return r;
}

// Kinds must match first, so the integer 1 and the float 1.0 differ. The form writer compares a
// property with its default through this, so a default has to be of the same kind as the value its
// getter returns.
bool TFormValue::operator==(const TFormValue& o) const {
  if (Kind != o.Kind) return false;
  switch (Kind) {
    case vkInteger: return Integer == o.Integer;
    case vkFloat: return Float == o.Float;
    case vkString:
    case vkIdent: return Text == o.Text;
    case vkSet: return Names == o.Names;
    case vkList: return Values == o.Values;
    case vkBinary: return Bytes == o.Bytes;
    // Items are held by shared pointers, and comparing those would compare addresses; the text
    // compares their contents.
    case vkCollection: return ToText() == o.ToText();
  }
  return false;
}

namespace {

// Quotes a string the way the format does: printable runs in quotes, other characters
// (below a space) as #nnn codes. UTF-8 bytes above 127 stay inside the quotes.
String QuoteString(const String& s) {
  // The loop would produce nothing for an empty string, leaving a property with no value after its
  // '='.
  if (s.empty()) return "''";
  String out;
  bool open = false;
  for (unsigned char c : s) {
    // A control character closes the open quote first: a, line feed, b becomes 'a'#10'b', which
    // the lexer reads back as one string.
    if (c < 32) {
      if (open) {
        out += '\'';
        open = false;
      }
      out += '#';
      out += std::to_string(int(c));
    } else {
      if (!open) {
        out += '\'';
        open = true;
      }
      out += c == '\'' ? String("''") : String(1, char(c));
    }
  }
  if (open) out += '\'';
  return out;
}

// Declared ahead because ToText calls it for collection items and it calls ToText for each value.
void WriteProperties(String& out, const std::vector<TFormProperty>& props, const String& indent);

}  // namespace

String TFormValue::ToText() const {
  switch (Kind) {
    case vkInteger: return std::to_string(Integer);
    case vkFloat: {
      char text[40];
      // Seventeen significant digits are enough for any finite double to read back as the same
      // value.
      std::snprintf(text, sizeof text, "%.17g", Float);
      String t = text;
      // Without a point or exponent the lexer would read the number back as an integer, so 2 is
      // written as 2.0, while 1e+20 stays as it is.
      if (t.find_first_of(".eE") == String::npos) t += ".0";
      return t;
    }
    case vkString: return QuoteString(Text);
    case vkIdent: return Text;
    case vkSet: {
      String t = "[";
      for (std::size_t i = 0; i < Names.size(); ++i) {
        if (i) t += ", ";
        t += Names[i];
      }
      return t + "]";
    }
    case vkList: {
      String t = "(";
      for (const auto& v : Values) {
        t += ' ';
        t += v.ToText();
      }
      return t + " )";
    }
    case vkBinary: {
      static const char* hex = "0123456789ABCDEF";
      String t = "{";
      for (Byte b : Bytes) {
        // High half first, so the byte 10 is written as 0A.
        t += hex[b >> 4];
        t += hex[b & 15];
      }
      return t + "}";
    }
    case vkCollection: {
      String t = "<";
      for (const auto& item : Items) {
        t += " item ";
        // The single space is also a signal to WriteProperties to leave out line breaks, which
        // keeps a collection on one line: < item  A = 1 end >.
        WriteProperties(t, item->Properties, " ");
        t += " end";
      }
      return t + " >";
    }
  }
  return {};
}

namespace {

void WriteProperties(String& out, const std::vector<TFormProperty>& props, const String& indent) {
  for (const auto& p : props) {
    out += indent;
    out += p.Name;
    out += " = ";
    out += p.Value.ToText();
    // WriteObject passes at least two spaces, so only collection items take the branch without a
    // line break.
    if (indent != " ") out += '\n';
  }
}

// Properties come before children, both two spaces deeper than the header, and the closing end
// lines up with the header.
void WriteObject(String& out, const TFormObject& object, const String& indent) {
  out += indent + "object " + object.Name + ": " + object.ClassName + "\n";
  WriteProperties(out, object.Properties, indent + "  ");
  for (const auto& child : object.Children) WriteObject(out, child, indent + "  ");
  out += indent + "end\n";
}

// --- tokenizer ---

// The character classes of the format, in ASCII (bytes of UTF-8 sequences are none of
// them), without the locale's tables: the lexer asks them of every character.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The dot counts as part of an identifier, so a path such as Font.Name arrives as one token. A
// digit or dot cannot start one, as Advance asks for a letter or underscore first.
bool IsIdentChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.'; }

// Kind decides which member holds the value. Line is where the token starts, even if binary data
// runs over several lines.
struct TToken {
  enum TKind { tkEnd, tkIdent, tkString, tkInteger, tkFloat, tkBinary, tkSymbol };
  TKind Kind = tkEnd;
  String Text;  // identifier, decoded string, symbol, hex digits
  Int64 Integer = 0;
  double Float = 0;
  int Line = 1;
};

// Keeps exactly one token read ahead. The text is held by reference and must outlive the lexer;
// the first token is read in the constructor, so that can already throw.
class TLexer {
 public:
  explicit TLexer(const String& text) : FText(text) { Advance(); }
  const TToken& Current() const { return FToken; }
  // Moves the current token out and reads the next one at once. A reference got from Current then
  // shows the new token, and Fail reports the new token's line.
  TToken Take() {
    TToken t = std::move(FToken);
    Advance();
    return t;
  }
  // The form reader recognises the opening words of this message and passes such errors on without
  // adding a second line number, so the two texts have to stay in step.
  [[noreturn]] void Fail(const String& what) const {
    throw EFormError("Form description, line " + std::to_string(FToken.Line) + ": " + what);
  }

 private:
  // A // comment is skipped up to its line break but not over it, so the next round of the loop
  // counts that line.
  void SkipSpace() {
    while (FPos < FText.size()) {
      const char c = FText[FPos];
      if (c == '\n') {
        ++FLine;
        ++FPos;
      } else if (IsSpace(c)) {
        ++FPos;
      } else if (c == '/' && FPos + 1 < FText.size() && FText[FPos + 1] == '/') {
        while (FPos < FText.size() && FText[FPos] != '\n') ++FPos;
      } else {
        break;
      }
    }
  }

  void Advance() {
    SkipSpace();
    // A fresh token has kind tkEnd, so returning at the end of the text is enough to report the
    // end, however often it is asked for. The line is set before the token is read so that an
    // error inside it names the right place.
    FToken = TToken{};
    FToken.Line = FLine;
    if (FPos >= FText.size()) return;
    const char c = FText[FPos];
    if (IsLetter(c) || c == '_') {
      const std::size_t start = FPos;
      while (FPos < FText.size() && IsIdentChar(FText[FPos])) ++FPos;
      FToken.Kind = TToken::tkIdent;
      FToken.Text = FText.substr(start, FPos - start);
      return;
    }
    if (c == '\'' || c == '#') return ReadString();
    // A sign starts a number only when a digit or '$' follows directly. Any other '+' falls
    // through to a symbol, which is what joins string pieces.
    if (IsDigit(c) || c == '$' ||
        ((c == '-' || c == '+') && FPos + 1 < FText.size() && (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$')))
      return ReadNumber();
    if (c == '{') {
      const std::size_t close = FText.find('}', FPos);
      if (close == String::npos) Fail("binary data without '}'");
      String hex;
      // Everything that is not a hex digit is dropped, so data may be broken into lines; the line
      // breaks are still counted to keep later line numbers right.
      for (std::size_t i = FPos + 1; i < close; ++i) {
        if (FText[i] == '\n') ++FLine;
        if (std::isxdigit((unsigned char)FText[i])) hex += FText[i];
      }
      FPos = close + 1;
      FToken.Kind = TToken::tkBinary;
      FToken.Text = hex;
      return;
    }
    FToken.Kind = TToken::tkSymbol;
    FToken.Text = String(1, c);
    ++FPos;
  }

  // Quoted runs and # codes that touch each other form one string: 'a'#10'b' is a single token of
  // three characters. Any other character, even a space, ends it.
  void ReadString() {
    String value;
    while (FPos < FText.size()) {
      if (FText[FPos] == '\'') {
        ++FPos;
        while (true) {
          if (FPos >= FText.size() || FText[FPos] == '\n') Fail("unterminated string");
          if (FText[FPos] == '\'') {
            // Two quotes in a row inside a run stand for one quote, so 'it''s' gives it's; a
            // single one closes the run.
            if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
              value += '\'';
              FPos += 2;
              continue;
            }
            ++FPos;
            break;
          }
          value += FText[FPos++];
        }
      } else if (FText[FPos] == '#') {
        ++FPos;
        const std::size_t start = FPos;
        while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
        if (start == FPos) Fail("'#' without a character code");
        // More than seven digits is past the last code point whatever they say.
        const long code = FPos - start > 7 ? -1 : std::strtol(FText.substr(start, FPos - start).c_str(), nullptr, 10);
        // Turns down codes past the end of Unicode and the surrogate range, which has no valid
        // UTF-8 form; the -1 for overlong input is caught here too.
        if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
          Fail("'#" + FText.substr(start, std::min<std::size_t>(FPos - start, 12)) + "' is no character code");
        AppendUtf8(value, code);
      } else {
        break;
      }
    }
    FToken.Kind = TToken::tkString;
    FToken.Text = value;
  }

  // Splits the code into six-bit groups behind a lead byte that tells the length: 228 ($E4)
  // becomes C3 A4, and 8364 ($20AC) becomes E2 82 AC. The caller has already checked the range.
  static void AppendUtf8(String& s, long code) {
    if (code < 0x80) {
      s += char(code);
    } else if (code < 0x800) {
      s += char(0xC0 | (code >> 6));
      s += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      s += char(0xE0 | (code >> 12));
      s += char(0x80 | ((code >> 6) & 0x3F));
      s += char(0x80 | (code & 0x3F));
    } else {
      s += char(0xF0 | (code >> 18));
      s += char(0x80 | ((code >> 12) & 0x3F));
      s += char(0x80 | ((code >> 6) & 0x3F));
      s += char(0x80 | (code & 0x3F));
    }
  }

  void ReadNumber() {
    const std::size_t start = FPos;
    bool negative = false;
    if (FText[FPos] == '-' || FText[FPos] == '+') negative = FText[FPos++] == '-';
    if (FText[FPos] == '$') {
      ++FPos;
      const std::size_t digits = FPos;
      while (FPos < FText.size() && std::isxdigit((unsigned char)FText[FPos])) ++FPos;
      if (digits == FPos) Fail("'$' without hexadecimal digits");
      // Sixteen digits fill 64 bits. Digits are counted, not significant ones, so leading zeros
      // add to the length.
      if (FPos - digits > 16) Fail("number out of range");
      // The number of digits decides the sign: $FF000000 has eight and becomes -16777216, while
      // $0FF000000 has nine and stays 4278190080.
      const unsigned long long v = std::strtoull(FText.substr(digits, FPos - digits).c_str(), nullptr, 16);
      FToken.Kind = TToken::tkInteger;
      // Eight hex digits are a 32-bit value, as colours are written ($FF000000 ...).
      const std::uint64_t bits = FPos - digits <= 8 ? std::uint64_t(Int64(std::int32_t(std::uint32_t(v)))) : v;
      // Negated as bits: -$8000000000000000 is the smallest value, not an overflow.
      FToken.Integer = Int64(negative ? 0 - bits : bits);
      return;
    }
    bool isFloat = false;
    // A sign belongs to the number only straight after an e, so 1e-5 is one token but 1-5 is the
    // two numbers 1 and -5. Looking one character back is in range because a digit has always been
    // read before a sign can be met here.
    while (FPos < FText.size() &&
           (IsDigit(FText[FPos]) || FText[FPos] == '.' || FText[FPos] == 'e' ||
            FText[FPos] == 'E' ||
            ((FText[FPos] == '-' || FText[FPos] == '+') && (FText[FPos - 1] == 'e' || FText[FPos - 1] == 'E')))) {
      // A point or an exponent is enough to make a float, so 1e5 is one although its value is
      // whole.
      if (!IsDigit(FText[FPos])) isFloat = true;
      ++FPos;
    }
    const String number = FText.substr(start, FPos - start);
    if (isFloat) {
      FToken.Kind = TToken::tkFloat;
      FToken.Float = std::strtod(number.c_str(), nullptr);
    } else {
      FToken.Kind = TToken::tkInteger;
      // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
      // look like a failure. The sign is part of the text it converts, which lets
      // -9223372036854775808 through.
      errno = 0;
      FToken.Integer = std::strtoll(number.c_str(), nullptr, 10);
      if (errno == ERANGE) Fail("number out of range");
    }
  }

  const String& FText;
  std::size_t FPos = 0;
  int FLine = 1;
  TToken FToken;
};

// Recursive descent with one token of lookahead. Objects and properties go to the handler as they
// are read and are not kept; only the value being read is built up in memory.
class TParser {
 public:
  TParser(const String& text, TFormTextHandler& handler) : FLex(text), FHandler(handler) {}

  // Objects and values nest at most this deep. A real window nests a handful of levels;
  // the bound keeps a hostile text from exhausting the stack of the recursive parser,
  // of the reader that follows the tree and of the tree's own destruction.
  static constexpr int kMaxDepth = 100;

  // A text holds exactly one outermost object, and nothing but space and comments may follow it.
  void ParseRoot() {
    ParseObject();
    if (FLex.Current().Kind != TToken::tkEnd) FLex.Fail("text after the last 'end'");
  }

 private:
  bool IsIdent(const char* word) const {
    const TToken& t = FLex.Current();
    return t.Kind == TToken::tkIdent && SameText(t.Text, word);
  }
  bool IsSymbol(char c) const {
    return FLex.Current().Kind == TToken::tkSymbol && FLex.Current().Text[0] == c;
  }
  // The check comes before Take, so the error names the line of the token that was found instead.
  void Expect(char c) {
    if (!IsSymbol(c)) {
      String what = "'";
      what += c;
      what += "' expected";
      FLex.Fail(what);
    }
    FLex.Take();
  }

  // Counts one level of nesting while it lives.
  class TNesting {
   public:
    // Objects and values share one count. A property inside 100 nested objects already fails,
    // since its value is level 101; 99 objects is the deepest that can still hold properties.
    explicit TNesting(TParser& parser) : FParser(parser) {
      if (++FParser.FDepth > kMaxDepth)
        FParser.FLex.Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    ~TNesting() { --FParser.FDepth; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

   private:
    TParser& FParser;
  };

  // The three header keywords are treated alike, and the handler is not told which one was
  // written.
  void ParseObject() {
    const TNesting nesting(*this);
    if (!IsIdent("object") && !IsIdent("inherited") && !IsIdent("inline")) FLex.Fail("'object' expected");
    // The line is kept from the keyword, as the lexer has moved on by the time the handler is
    // called.
    const int line = FLex.Take().Line;
    if (FLex.Current().Kind != TToken::tkIdent) FLex.Fail("object name expected");
    String name = std::move(FLex.Take().Text);
    String className;
    if (IsSymbol(':')) {
      FLex.Take();
      if (FLex.Current().Kind != TToken::tkIdent) FLex.Fail("class name expected");
      className = std::move(FLex.Take().Text);
    } else {  // "object TClass" without a name
      // With no colon the one identifier read was the class: "object TPanel" gives an empty name
      // and the class TPanel.
      className = std::move(name);
      name.clear();
    }
    // Comes before any property is parsed, so a handler can create the object here and assign to
    // it straight away.
    FHandler.BeginObject(std::move(name), std::move(className), line);
    while (!IsIdent("end")) {
      if (FLex.Current().Kind == TToken::tkEnd) FLex.Fail("'end' expected");
      if (IsIdent("object") || IsIdent("inherited") || IsIdent("inline")) {
        ParseObject();
      } else {
        FHandler.Property(ParseProperty());
      }
    }
    FLex.Take();
    FHandler.EndObject();
  }

  TFormProperty ParseProperty() {
    if (FLex.Current().Kind != TToken::tkIdent) FLex.Fail("property name expected");
    TFormProperty p;
    // Read before Take replaces the token; handlers use this line in their own errors.
    p.Line = FLex.Current().Line;
    p.Name = FLex.Take().Text;
    Expect('=');
    p.Value = ParseValue();
    return p;
  }

  TFormValue ParseValue() {
    const TNesting nesting(*this);
    // Refers to the lexer's own token, so it changes with each Take. The message at the end may
    // use it because no token has been taken on that path.
    const TToken& t = FLex.Current();
    switch (t.Kind) {
      case TToken::tkInteger: return TFormValue::OfInteger(FLex.Take().Integer);
      case TToken::tkFloat: return TFormValue::OfFloat(FLex.Take().Float);
      case TToken::tkString: {
        String s = std::move(FLex.Take().Text);
        while (IsSymbol('+')) {  // long strings are written in joined pieces
          FLex.Take();
          if (FLex.Current().Kind != TToken::tkString) FLex.Fail("string expected after '+'");
          s += FLex.Take().Text;
        }
        return TFormValue::OfString(std::move(s));
      }
      case TToken::tkIdent: return TFormValue::OfIdent(std::move(FLex.Take().Text));
      case TToken::tkBinary: {
        TFormValue v;
        v.Kind = TFormValue::vkBinary;
        const String hex = FLex.Take().Text;
        // Two digits make a byte: 0A0B gives the bytes 10 and 11.
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
          v.Bytes.push_back(Byte(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
        return v;
      }
      case TToken::tkSymbol: break;
      case TToken::tkEnd: FLex.Fail("value expected");
    }
    if (IsSymbol('[')) {
      FLex.Take();
      std::vector<String> names;
      // The comma between names is optional. The end of the text is not an identifier, so an
      // unclosed set ends in an error rather than an endless loop.
      while (!IsSymbol(']')) {
        if (FLex.Current().Kind != TToken::tkIdent) FLex.Fail("set element expected");
        names.push_back(FLex.Take().Text);
        if (IsSymbol(',')) FLex.Take();
      }
      FLex.Take();
      return TFormValue::OfSet(std::move(names));
    }
    if (IsSymbol('(')) {
      FLex.Take();
      std::vector<TFormValue> values;
      // Elements follow each other without a separator: ( 'a' 'b' ) has two, while ( 'a' + 'b' )
      // has one, the joined string ab.
      while (!IsSymbol(')')) {
        if (FLex.Current().Kind == TToken::tkEnd) FLex.Fail("')' expected");
        values.push_back(ParseValue());
      }
      FLex.Take();
      return TFormValue::OfList(std::move(values));
    }
    if (IsSymbol('<')) {
      FLex.Take();
      TFormValue v;
      v.Kind = TFormValue::vkCollection;
      while (!IsSymbol('>')) {
        if (!IsIdent("item")) FLex.Fail("'item' expected");
        FLex.Take();
        // Held by shared pointer since an item contains values itself and its type is still
        // incomplete inside TFormValue. Copies of the value share their items, so changing one
        // through a copy changes both.
        auto item = std::make_shared<TFormValue::TItem>();
        while (!IsIdent("end")) {
          if (FLex.Current().Kind == TToken::tkEnd) FLex.Fail("'end' expected");
          item->Properties.push_back(ParseProperty());
        }
        FLex.Take();
        v.Items.push_back(item);
      }
      FLex.Take();
      return v;
    }
    FLex.Fail("value expected, found '" + t.Text + "'");
  }

  TLexer FLex;
  TFormTextHandler& FHandler;
  int FDepth = 0;
};

// Builds the tree of a description: each object goes into the one that encloses it.
class TTreeBuilder : public TFormTextHandler {
 public:
  void BeginObject(String name, String className, int line) override {
    // The first object fills FRoot itself and later ones are added to the object on top of the
    // stack. The stack points into FRoot, so the builder must stay in place while parsing.
    TFormObject* object = FOpen.empty() ? &FRoot : &FOpen.back()->Children.emplace_back();
    object->Name = std::move(name);
    object->ClassName = std::move(className);
    object->Line = line;
    // Only the last child of an open object is open, so growing its parent's list of
    // children never moves an object on this stack.
    FOpen.push_back(object);
  }
  void Property(TFormProperty property) override { FOpen.back()->Properties.push_back(std::move(property)); }
  void EndObject() override { FOpen.pop_back(); }

  TFormObject FRoot;

 private:
  std::vector<TFormObject*> FOpen;
};

}  // namespace

// The parser lives only for this call, and an exception thrown by the handler passes through to
// the caller.
void ParseFormText(const String& text, TFormTextHandler& handler) { TParser(text, handler).ParseRoot(); }

TFormObject ParseFormText(const String& text) {
  TTreeBuilder builder;
  ParseFormText(text, builder);
  // A member is not moved by a plain return, so without the move the whole tree would be copied.
  return std::move(builder.FRoot);
}

String FormatFormText(const TFormObject& object) {
  String out;
  WriteObject(out, object, "");
  return out;
}
