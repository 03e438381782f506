// The Qt window of a shown form, for the binding's tests.
#pragma once

#include <QApplication>
#include <QWidget>

#include "host/classes/Types.h"

inline QWidget* ShownWindowTitled(const String& caption) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromStdString(caption)) return w;
  return nullptr;
}
