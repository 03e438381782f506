// Private to host/platform/qt: conversions between the platform interface's plain
// types and Qt's, shared by the binding's units.
#pragma once

#include <QCursor>
#include <QRect>
#include <QString>

#include "host/classes/Types.h"

class QWidget;

namespace platform {

class TCursorShape;
class TWindow;

inline QString ToQString(const String& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline String FromQString(const QString& s) { return s.toStdString(); }
inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QCursor ToQCursor(const TCursorShape* cursor);

// The widget of a platform window (null when it has none any more).
QWidget* WidgetOf(const TWindow* window);

// Keyboard translation between Qt and the platform's virtual keys.
Word QtKeyToVirtualKey(int qtKey);
int VirtualKeyToQtKey(Word vk);

}  // namespace platform
