// The message map hands each handler the message it dispatches: what a handler writes
// into Result (or into the parameters) is what the sender reads back.
#include <gtest/gtest.h>

#include "host/controls/Controls.h"
#include "host/controls/Messages.h"

namespace {

constexpr UINT WM_PLAIN = WM_USER + 1;  // handled through the plain TMessage
constexpr UINT WM_VIEW = WM_USER + 2;   // handled through a typed view

class TAnsweringControl : public TCustomControl {
 public:
  explicit TAnsweringControl(TComponent* owner) : TCustomControl(owner) {}

 protected:
  void WMPlain(TMessage& Message) {
    Message.Result = LRESULT(Message.WParam) + 1;
    Message.LParam = 7;
  }
  void WMView(TWMNoParams& Message) { Message.Result = 42; }
  DECLARE_MESSAGE_MAP
};

BEGIN_MESSAGE_MAP(TAnsweringControl, TCustomControl)
  MESSAGE_HANDLER(WM_PLAIN, TMessage, WMPlain)
  MESSAGE_HANDLER(WM_VIEW, TWMNoParams, WMView)
END_MESSAGE_MAP

}  // namespace

TEST(MessageMap, HandlersWriteTheDispatchedMessage) {
  TAnsweringControl control(nullptr);
  EXPECT_EQ(control.Perform(WM_PLAIN, 41, 0), 42);
  EXPECT_EQ(control.Perform(WM_VIEW, 0, 0), 42);

  TMessage message{WM_PLAIN, 1, 0, 0};
  control.WindowProc(message);
  EXPECT_EQ(message.Result, 2);
  EXPECT_EQ(message.LParam, 7);
}
