// The typing rules of the integer and decimal edits, on a plain edit line.
#include <gtest/gtest.h>

#include <random>

#include "EditLineModel.h"

namespace {

using TKind = TEditLineModel::TKind;

struct TKeyCase {
  const char* Start;
  int SelStart;
  int SelLength;
  bool ShowEmpty;
  Char Key;  // VK_DELETE stands for the Delete key
  const char* Text;
  int Caret;
  int Beeps;
};

constexpr Char kDelete = 0x10000 + VK_DELETE;

void RunCase(TEditLineModel& Edit, const TKeyCase& c) {
  if (c.Key == kDelete) Edit.PressDelete();
  else Edit.Type(c.Key);
}

TEST(IntEditKeys, TableOfKeys) {
  const TKeyCase cases[] = {
      {"123", 2, 0, true, '-', "-123", 3, 0},   // the sign goes in front
      {"-123", 3, 0, true, '-', "-123", 3, 1},  // only one
      {"-123", 3, 0, true, '+', "123", 2, 0},
      {"-5", 0, 0, true, '+', "5", 0, 0},       // the caret stays at 0
      {"123", 0, 0, true, '+', "123", 0, 1},
      {"", 0, 0, true, '+', "", 0, 1},
      {"123", 0, 0, true, '0', "123", 0, 0},    // no leading zero, and no beep
      {"123", 0, 3, true, '0', "", 0, 0},       // a zero over everything clears
      {"123", 0, 3, false, '0', "0", 1, 0},
      {"105", 2, 0, true, kBackspaceKey, "15", 1, 0},
      {"105", 2, 1, true, kBackspaceKey, "15", 1, 0},  // the character before the caret
      {"7", 1, 0, true, kBackspaceKey, "", 0, 0},
      {"7", 1, 0, false, kBackspaceKey, "0", 1, 0},
      {"15", 0, 0, true, kBackspaceKey, "15", 0, 0},   // nothing before the caret
      {"0", 1, 0, false, '7', "7", 1, 0},              // the zero gives way
      {"0", 1, 0, false, kCopyKey, "0", 1, 0},         // not to a control key
      {"120", 1, 0, true, kDelete, "10", 1, 0},
      {"120", 0, 3, false, kDelete, "0", 1, 0},
      {"5", 0, 0, true, kDelete, "", 0, 0},
      {"12", 1, 0, true, 'a', "12", 1, 1},
      {"12", 2, 0, true, kReturnKey, "12", 2, 1},      // Enter without EnterActive
      {"214748364", 9, 0, true, '7', "2147483647", 10, 0},
      {"214748364", 9, 0, true, '8', "214748364", 9, 1},  // past the 32-bit range
      {"-214748364", 10, 0, true, '8', "-2147483648", 11, 0},
      {"2147483647", 10, 0, true, '0', "2147483647", 10, 1},
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.Start << "\" key " << unsigned(c.Key));
    TEditLineModel edit(TKind::Int, c.Start);
    edit.Settings = {false, true, c.ShowEmpty};
    edit.Select(c.SelStart, c.SelLength);
    RunCase(edit, c);
    EXPECT_EQ(edit.Text(), c.Text);
    EXPECT_EQ(edit.SelStart(), c.Caret);
    EXPECT_EQ(edit.Beeps, c.Beeps);
  }
}

TEST(FloatEditKeys, TableOfKeys) {
  const TKeyCase cases[] = {
      {"1", 1, 0, true, '.', "1,", 2, 0},          // "." is the decimal comma
      {"1,5", 3, 0, true, ',', "1,5", 3, 1},       // one comma only
      {"1,5", 1, 2, true, ',', "1,", 2, 0},        // ... unless typed over it
      {"1,5", 3, 0, true, 'E', "1,5", 3, 1},       // "1,5E" does not read: back, one beep
      {"1,5", 0, 0, true, 'e', "1,5", 0, 1},       // no exponent before the comma
      {"1,5E3", 4, 0, true, '-', "1,5E-3", 5, 0},  // a minus right after the exponent
      {"1,5E3", 5, 0, true, ',', "1,5E3", 5, 1},   // no comma behind it
      {"5", 0, 0, true, '-', "-5", 1, 0},
      {"-5", 0, 0, true, '-', "-5", 0, 1},
      {"5", 1, 0, true, '-', "5", 1, 1},
      {"-5", 0, 0, true, '0', "-5", 0, 1},         // no zero before the minus
      {"-0", 1, 0, true, '0', "-0", 1, 1},         // no second zero after "-0"
      {"-5,1", 1, 0, true, '0', "-5,1", 1, 1},     // no leading zero after "-"
      {"0,5", 1, 0, true, '7', "7,5", 1, 0},       // the leading zero gives way
      {"-0,5", 2, 0, true, '3', "-3,5", 2, 0},
      {"0,5", 1, 0, true, kEscapeKey, "0,5", 1, 0},  // not to a control key
      {"12", 1, 0, true, 'x', "12", 1, 1},
      {"", 0, 0, true, '-', "-", 1, 0},
      {"", 0, 0, true, ',', "0", 0, 1},            // "," alone does not read
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.Start << "\" key " << unsigned(c.Key));
    TEditLineModel edit(TKind::Float, c.Start);
    edit.Settings = {false, true, true};
    FloatEditTextChanged(edit, edit.Settings, edit.Value);
    edit.Select(c.SelStart, c.SelLength);
    RunCase(edit, c);
    EXPECT_EQ(edit.Text(), c.Text);
    EXPECT_EQ(edit.SelStart(), c.Caret);
    EXPECT_EQ(edit.Beeps, c.Beeps);
  }
}

TEST(FloatEditKeys, ValueFollowsTextAndKeyPressIsRaisedTwiceForAKeptKey) {
  TEditLineModel edit(TKind::Float);
  edit.Settings = {false, true, true};
  edit.Type("-");
  EXPECT_EQ(edit.Value, 0);
  EXPECT_EQ(edit.Beeps, 0);
  edit.KeyPresses = 0;
  edit.Type("2,5");
  EXPECT_EQ(edit.KeyPresses, 6);
  EXPECT_EQ(edit.Value, -2.5L);
  edit.KeyPresses = 0;
  edit.Type('x');
  EXPECT_EQ(edit.KeyPresses, 1);  // before the filter only
  // The handler sees the key after "." became the comma, and may change it.
  edit.OnKeyPress = [](Char& Key) {
    if (Key == '9') Key = 'x';
  };
  edit.Type('9');
  EXPECT_EQ(edit.Text(), "-2,5");
}

TEST(EditKeys, EnterActiveMovesTheFocusAndInsertsNothing) {
  for (TKind kind : {TKind::Format, TKind::Int, TKind::Float}) {
    TEditLineModel edit(kind, "12");
    edit.Settings = {true, true, true};
    edit.SetSelStart(2);
    edit.Type(kReturnKey);
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(edit.FocusMoves, 1);
    EXPECT_EQ(edit.Beeps, 0);
  }
  TEditLineModel plain(TKind::Format, "ab");
  plain.SetSelStart(2);
  plain.Type(kReturnKey);  // without EnterActive the key goes on, but a line takes no break
  EXPECT_EQ(plain.Text(), "ab");
  EXPECT_EQ(plain.FocusMoves, 0);
}

TEST(EditPaste, KeptOnlyWhenTheResultIsANumber) {
  struct {
    TKind Kind;
    const char* Start;
    const char* Clipboard;
    const char* Text;
  } cases[] = {
      {TKind::Int, "12", "34", "1234"},        {TKind::Int, "12", "x", "12"},
      {TKind::Int, "12", "99999999999", "12"}, {TKind::Int, "12", "-3", "12"},
      {TKind::Float, "1", ",5E3", "1,5E3"},    {TKind::Float, "1", "E99999", "1"},
      {TKind::Float, "1", "2\n3", "12"},       {TKind::Float, "1", "inf", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Clipboard);
    TEditLineModel edit(c.Kind, c.Start);
    edit.SetSelStart(int(std::string(c.Start).size()));
    edit.Clipboard = c.Clipboard;
    if (c.Kind == TKind::Int) edit.Type(kPasteKey);
    else edit.Paste();
    EXPECT_EQ(edit.Text(), c.Text);
  }
}

TEST(IntEditText, ValueAndTextFollowShowEmpty) {
  EXPECT_EQ(IntEditText(0, true), "");
  EXPECT_EQ(IntEditText(0, false), "0");
  EXPECT_EQ(IntEditText(-42, true), "-42");
  EXPECT_EQ(IntEditValue(""), 0);
  EXPECT_EQ(IntEditValue("-"), 0);
  EXPECT_EQ(IntEditValue("-05"), -5);
}

// Random keys, caret moves, deletions and pastes never break the edit: its text stays
// one it may hold and its caret inside it.
void RandomTyping(TKind Kind, unsigned Seed) {
  std::mt19937 random(Seed);
  const std::u32string keys = U"0123456789-+,.eEx 0\b\b\r\x1b\x03\x16\x18";
  const char* clips[] = {"12", "-3", "1,5E3", "abc", "99999999999", "1E99999", "", "0", ",", "-", "7\n8"};
  TEditLineModel edit(Kind);
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  for (int step = 0; step < 100000; ++step) {
    const int action = pick(20);
    const int length = int(Utf8ToCodePoints(edit.Text()).size());
    if (action < 13) {
      edit.Type(keys[std::size_t(pick(int(keys.size())))]);
    } else if (action < 15) {
      edit.Select(pick(length + 1), pick(length + 1));
    } else if (action == 15) {
      edit.PressDelete();
    } else if (action == 16) {
      edit.Clipboard = clips[pick(int(std::size(clips)))];
      edit.Paste();
    } else if (action == 17) {
      edit.Settings = {pick(2) == 0, pick(2) == 0, pick(2) == 0};
    } else if (action == 18 && Kind == TKind::Float) {
      edit.SetText(FloatEditText(edit.Value, pick(19), pick(19)));  // the focus leaves
    } else if (action == 19 && pick(500) == 0) {
      edit.SetText("");
    }
    const String text = edit.Text();
    const bool valid = Kind == TKind::Int ? IntEditAccepts(text) : FloatEditAccepts(text);
    ASSERT_TRUE(valid) << "step " << step << ": \"" << text << '"';
    ASSERT_GE(edit.SelStart(), 0);
    ASSERT_LE(edit.SelStart() + edit.SelLength(), int(Utf8ToCodePoints(text).size()));
  }
}

TEST(EditKeys, RandomKeysAndPastesKeepAValidText) {
  RandomTyping(TKind::Int, 1);
  RandomTyping(TKind::Float, 2);
}

}  // namespace
