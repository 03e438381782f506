// Windows of Qt's own over a form (the colour dialog is one) take their input
// themselves: a key typed into them must not reach the form, whose accelerators would
// answer it (a "c" typed into the colour dialog pressed the form's "&Color" button,
// which opened one more dialog).
#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

#include "QtWindowSupport.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"
#include "host/widgets/StdCtrls.h"

namespace {

void Type(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(type, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &e);
  }
}

TEST(ForeignWindow, KeysTypedIntoAQtDialogOverAFormAreTheDialogs) {
  TForm form(nullptr);
  form.SetCaption("A form under a dialog");
  form.SetBounds(0, 0, 300, 200);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetBounds(10, 10, 80, 24);
  button->SetCaption("&Color");
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  form.Show();
  Input::ProcessPendingEvents();
  QWidget* window = ShownWindowTitled(form.Caption());
  ASSERT_NE(window, nullptr);

  QDialog dialog(window);
  auto* edit = new QLineEdit(&dialog);
  dialog.show();
  edit->setFocus();
  Input::ProcessPendingEvents();
  Type(edit, Qt::Key_C, Qt::NoModifier, "c");
  EXPECT_EQ(edit->text(), "c");
  Type(edit, Qt::Key_C, Qt::AltModifier, "c");
  EXPECT_EQ(clicks, 0);

  // The form's own keys still reach its accelerators.
  dialog.hide();
  Input::ProcessPendingEvents();
  Input::PressKey('C', ssAlt);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
