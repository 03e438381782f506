// Private to host/platform/qt: the makers of the native controls beyond the push
// button, one unit per family (edit line and buttons; lists).
#pragma once

#include <QString>
#include <memory>

#include "host/platform/qt/QtWindow.h"

namespace platform {

std::unique_ptr<TNativeControl> MakeNativeEdit(TQtWindow& window, QWidget* parent);
std::unique_ptr<TNativeControl> MakeNativeCheckBox(TQtWindow& window, QWidget* parent);
std::unique_ptr<TNativeControl> MakeNativeRadioButton(TQtWindow& window, QWidget* parent);
std::unique_ptr<TNativeControl> MakeNativeUpDown(TQtWindow& window, QWidget* parent);
std::unique_ptr<TNativeControl> MakeNativeComboBox(TQtWindow& window, QWidget* parent);
std::unique_ptr<TNativeControl> MakeNativeListBox(TQtWindow& window, QWidget* parent);

// Positions in a QString count UTF-16 units, the toolkit's count code points.
int CodePointsBefore(const QString& text, int utf16Index);
int Utf16IndexOf(const QString& text, int codePoints);

}  // namespace platform
