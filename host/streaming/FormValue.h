// Values of the stored form description, and its parsed object tree.
#pragma once

#include <memory>
#include <vector>

#include "host/classes/Types.h"

// One property value as the text format writes it:
//   Integer   123, -5, $FF
//   Float     1.5
//   String    'text' with #nnn character codes, joined with +
//   Ident     true, alTop, clBtnFace, TB_Action
//   Set       [akLeft, akTop]
//   List      ( 'a' 'b' ) or ( 1 2 )
//   Binary    { 0A0B }
//   Collection < item ... end >
struct TFormValue {
  enum TKind { vkInteger, vkFloat, vkString, vkIdent, vkSet, vkList, vkBinary, vkCollection };
  struct TItem;  // one item of a collection: its properties

  TKind Kind = vkInteger;
  Int64 Integer = 0;
  double Float = 0;
  String Text;                       // vkString, vkIdent
  std::vector<String> Names;         // vkSet
  std::vector<TFormValue> Values;    // vkList
  std::vector<Byte> Bytes;           // vkBinary
  std::vector<std::shared_ptr<TItem>> Items;  // vkCollection

  static TFormValue OfInteger(Int64 v);
  static TFormValue OfFloat(double v);
  static TFormValue OfString(String v);
  static TFormValue OfIdent(String v);
  static TFormValue OfSet(std::vector<String> names);
  static TFormValue OfList(std::vector<TFormValue> values);

  bool operator==(const TFormValue& other) const;
  // The value as the text format writes it ("'it''s'", "[akLeft, akTop]").
  String ToText() const;
};

struct TFormProperty {
  String Name;  // may be a path: Font.Name, Text.Strings
  TFormValue Value;
  int Line = 0;
};

struct TFormValue::TItem {
  std::vector<TFormProperty> Properties;
};

// One `object Name: TClass ... end` block.
struct TFormObject {
  String Name;
  String ClassName;
  std::vector<TFormProperty> Properties;  // in stream order
  std::vector<TFormObject> Children;      // in stream order
  int Line = 0;
};

class EFormError : public Exception {
 public:
  using Exception::Exception;
};

// Receives the parts of a description in stream order while it is parsed: each object
// from its header to its `end`, with its properties and its child objects between.
class TFormTextHandler {
 public:
  virtual ~TFormTextHandler() = default;
  virtual void BeginObject(String name, String className, int line) = 0;
  virtual void Property(TFormProperty property) = 0;
  virtual void EndObject() = 0;
};

// Parses a form description; EFormError names the line of a syntax error. The first
// form hands each part to `handler` as soon as it is read, so a syntax error comes
// after the parts before it; the second builds the whole tree first.
void ParseFormText(const String& text, TFormTextHandler& handler);
TFormObject ParseFormText(const String& text);
// Writes an object tree back in the text format, indented by two spaces per level.
String FormatFormText(const TFormObject& object);
