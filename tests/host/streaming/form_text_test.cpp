// The text format of stored form descriptions: values, nesting, errors, round trips.
#include <gtest/gtest.h>

#include <cstdint>

#include "host/streaming/FormValue.h"

// Feeds form descriptions to ParseFormText and compares the resulting TFormObject tree, value by
// value, with what the text should mean; one test starts from a tree instead and sends it through
// FormatFormText and back. Bad input has to end in an EFormError, whose message is searched for a
// fragment, so the wording around that fragment is free to change. The tests share no state, and
// property checks go by index, so the order of properties in a text matters.
TEST(FormText, ValuesOfEveryKind) {
  const TFormObject form = ParseFormText(R"(
object A_Form: TA_Form
  Left = 701
  Top = -5
  Color = $FF00000F
  Scale = 1.5
  Caption = 'Tolvex (Komponenten)'
  Quote = 'it''s'#13#10'two' + ' joined'
  Umlaut = 'unterst'#252'tzt'
  Align = alTop
  Visible = False
  Anchors = [akLeft, akTop]
  Empty = []
  Text.Strings = (
    ''
    'second')
  Data = {0A0b FF}
  Items = <
    item
      Caption = 'one'
      Width = 10
    end
    item
    end>
  OnCreate = FormCreate
end)");
  EXPECT_EQ(form.Name, "A_Form");
  EXPECT_EQ(form.ClassName, "TA_Form");
  // The checks below index up to p[14], so a wrong count has to stop the test here.
  ASSERT_EQ(form.Properties.size(), 15u);
  const auto& p = form.Properties;
  EXPECT_EQ(p[0].Value, TFormValue::OfInteger(701));
  EXPECT_EQ(p[1].Value, TFormValue::OfInteger(-5));
  // $FF00000F is 4278190095 unsigned; read as a signed 32-bit value it is 4278190095 - 4294967296
  // = -16777201.
  EXPECT_EQ(p[2].Value, TFormValue::OfInteger(-16777201)) << "eight hex digits are a 32-bit value";
  EXPECT_EQ(p[3].Value, TFormValue::OfFloat(1.5));
  EXPECT_EQ(p[4].Value, TFormValue::OfString("Tolvex (Komponenten)"));
  // A doubled quote gives one apostrophe, #13#10 attaches directly to the quoted parts beside it,
  // and '+' joins a further piece, so all of it makes one string.
  EXPECT_EQ(p[5].Value, TFormValue::OfString("it's\r\ntwo joined"));
  EXPECT_EQ(p[6].Value, TFormValue::OfString("unterst\xC3\xBCtzt")) << "#252 is u-umlaut, kept as UTF-8";
  EXPECT_EQ(p[7].Value, TFormValue::OfIdent("alTop"));
  EXPECT_EQ(p[9].Value, TFormValue::OfSet({"akLeft", "akTop"}));
  EXPECT_EQ(p[10].Value, TFormValue::OfSet({}));
  EXPECT_EQ(p[11].Name, "Text.Strings");
  // The empty first entry has to survive as an element of its own and not be dropped.
  EXPECT_EQ(p[11].Value,
            TFormValue::OfList({TFormValue::OfString(""), TFormValue::OfString("second")}));
  // Hex digits may be in either case and have blanks between them: "0A0b FF" gives three bytes.
  EXPECT_EQ(p[12].Value.Bytes, (std::vector<Byte>{0x0A, 0x0B, 0xFF}));
  // The second item has no properties and its 'end' is directly followed by '>', which closes the
  // collection; it still counts as an item.
  ASSERT_EQ(p[13].Value.Items.size(), 2u);
  EXPECT_EQ(p[13].Value.Items[0]->Properties[1].Value, TFormValue::OfInteger(10));
  EXPECT_TRUE(p[13].Value.Items[1]->Properties.empty());
  EXPECT_EQ(p[14].Line, 25);
}

TEST(FormText, ChildrenNestInStreamOrder) {
  const TFormObject form = ParseFormText(
      "object F: TForm\n"
      "  object A: TPanel\n"
      "    object B: TLabel\n"
      "    end\n"
      "  end\n"
      "  object C: TPanel\n"
      "    Tag = 3\n"
      "  end\n"
      "end\n");
  // Only direct children count: B belongs to A, so the form itself has just A and C.
  ASSERT_EQ(form.Children.size(), 2u);
  EXPECT_EQ(form.Children[0].Name, "A");
  ASSERT_EQ(form.Children[0].Children.size(), 1u);
  EXPECT_EQ(form.Children[0].Children[0].ClassName, "TLabel");
  EXPECT_EQ(form.Children[1].Properties[0].Value, TFormValue::OfInteger(3));
}

TEST(FormText, WritingAndReadingAgainGivesTheSameTree) {
  TFormObject form;
  form.Name = "F";
  form.ClassName = "TForm";
  // These values are the delicate ones to write: an apostrophe and a tab inside a string, and a
  // float without a fraction, which must not come back as an integer. The trailing 0 is the line
  // number; parsing sets its own, so the loop below compares only names and values.
  form.Properties = {{"Caption", TFormValue::OfString("a'b\tc"), 0},
                     {"Anchors", TFormValue::OfSet({"akLeft"}), 0},
                     {"Lines.Strings", TFormValue::OfList({TFormValue::OfString("x")}), 0},
                     {"Ratio", TFormValue::OfFloat(2), 0}};
  TFormObject child;
  child.Name = "P";
  child.ClassName = "TPanel";
  child.Properties = {{"Align", TFormValue::OfIdent("alClient"), 0}};
  form.Children.push_back(child);
  const TFormObject again = ParseFormText(FormatFormText(form));
  ASSERT_EQ(again.Properties.size(), form.Properties.size());
  for (std::size_t i = 0; i < form.Properties.size(); ++i) {
    EXPECT_EQ(again.Properties[i].Name, form.Properties[i].Name);
    EXPECT_EQ(again.Properties[i].Value, form.Properties[i].Value) << form.Properties[i].Name;
  }
  ASSERT_EQ(again.Children.size(), 1u);
  EXPECT_EQ(again.Children[0].Properties[0].Value, TFormValue::OfIdent("alClient"));
}

TEST(FormText, SyntaxErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"object F: TForm\n  Left = =\nend\n", "line 2: value expected"},
      {"object F: TForm\n  Caption = 'open\nend\n", "line 2: unterminated string"},
      {"object F: TForm\n  Left = 1\n", "'end' expected"},
      {"thing F: TForm\nend\n", "'object' expected"},
      {"object F: TForm\n  Anchors = [akLeft, 3]\nend\n", "set element expected"},
      {"object F: TForm\nend\nend\n", "text after the last 'end'"},
  };
  for (const Case& c : cases) {
    try {
      ParseFormText(c.text);
      // Reached only if nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EFormError& e) {
      EXPECT_NE(e.Message().find(c.message), String::npos) << e.Message() << " / " << c.message;
    }
  }
}

TEST(FormText, HostileNumbersCodesAndNestingAreRefused) {
  // Neither deep text is ever closed, so the limit has to be noticed on the way in; a parser that
  // read on to the end would complain about a missing bracket or 'end' instead.
  const String deepList = "object F: TForm\n  X = " + String(20000, '(') + "\nend\n";
  String deepObjects = "object F: TForm\n";
  for (int i = 0; i < 5000; ++i) deepObjects += "inline A\n";
  struct Case {
    String text;
    const char* message;
  };
  // The decimal number is above 2^64 and the hexadecimal one needs 65 bits. 1114112 is 0x110000,
  // one past the last Unicode code point, and 55296 is 0xD800, the first surrogate, which stands
  // for no character by itself.
  const Case cases[] = {
      {deepList, "line 2: nested deeper than 100 levels"},
      {deepObjects, "nested deeper than 100 levels"},
      {"object F: TForm\n  Tag = 99999999999999999999\nend\n", "line 2: number out of range"},
      {"object F: TForm\n  Tag = $1FFFFFFFFFFFFFFFF\nend\n", "line 2: number out of range"},
      {"object F: TForm\n  Caption = #1114112\nend\n", "line 2: '#1114112' is no character code"},
      {"object F: TForm\n  Caption = #99999999999\nend\n", "is no character code"},
      {"object F: TForm\n  Caption = #55296\nend\n", "is no character code"},
  };
  for (const Case& c : cases) {
    try {
      ParseFormText(c.text);
      // The deep texts run to tens of thousands of characters, so only the start is printed.
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 60);
    } catch (const EFormError& e) {
      EXPECT_NE(e.Message().find(c.message), String::npos) << e.Message() << " / " << c.message;
    }
  }
}

TEST(FormText, ExtremeValuesThatAreValidStillRead) {
  // 99 open lists inside one object stay within the limit of 100 levels that the test above runs
  // into.
  String nested = "object F: TForm\n  X = " + String(99, '(') + String(99, ')') + "\nend\n";
  const TFormObject form = ParseFormText(
      "object F: TForm\n"
      "  Small = -$8000000000000000\n"
      "  Smallest = -9223372036854775808\n"
      "  Clef = #119070\n"
      "end\n");
  // The magnitude 2^63 is one more than INT64_MAX, so the range check must take the minus sign
  // into account, in both notations.
  EXPECT_EQ(form.Properties[0].Value, TFormValue::OfInteger(INT64_MIN));
  EXPECT_EQ(form.Properties[1].Value, TFormValue::OfInteger(INT64_MIN));
  EXPECT_EQ(form.Properties[2].Value, TFormValue::OfString("\xF0\x9D\x84\x9E")) << "four bytes of UTF-8";
  EXPECT_NO_THROW(ParseFormText(nested)) << "99 levels of lists inside a property are fine";
}
