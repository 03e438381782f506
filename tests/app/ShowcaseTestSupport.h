// The showcase's main window built from its stored description and shown headless, as
// the program starts it, with the steps the page tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/Main_U.h"
#include "host/testing/Input.h"

class ShowcaseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TA_Form>(nullptr);
    Form->AfterConstruction();  // runs FormCreate, as the application does
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  // Clicks toolbar button `number` (1 .. 20) in its middle.
  void ClickToolButton(int number) {
    TToolButton* button = Form->ToolButton(number);
    Input::Click(button, button->Width() / 2, button->Height() / 2);
    Input::ProcessPendingEvents();
  }
  // The component of the window named `name`, of class T (a failure when there is none).
  template <class T>
  T* Find(const String& name) const {
    T* component = dynamic_cast<T*>(Form->FindComponent(name));
    EXPECT_NE(component, nullptr) << name;
    return component;
  }

  std::unique_ptr<TA_Form> Form;
};
