// The platform's application on Qt: the one QApplication, the event loop, posted work,
// the screen, the override cursor, font families, the beep and settings changes.
#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/platform/Application.h"
#include "host/platform/qt/QtPlatform.h"

namespace platform {

namespace {

// Posted work waits in Qt's queue as an event of its own type.
class TPostedWork : public QEvent {
 public:
  // Kind registers the type on its first call and keeps it in a static, so the number stamped on
  // an event at posting is the one the receiver compares against.
  static QEvent::Type Kind() {
    static const auto kind = QEvent::Type(QEvent::registerEventType());
    return kind;
  }
  explicit TPostedWork(std::function<void()> work) : QEvent(Kind()), Work(std::move(work)) {}
  std::function<void()> Work;
};

// Receives the posted work. The work runs inside Qt's event delivery, on a later pass of the event
// loop and not inside Post.
class TPostedWorkReceiver : public QObject {
 public:
  bool event(QEvent* e) override {
    // Events of other types go to QObject. The type check is also what makes the cast below valid.
    if (e->type() != TPostedWork::Kind()) return QObject::event(e);
    // The work must hold a callable, since calling an empty std::function throws. Qt deletes the
    // event, and the work with it, after delivery.
    static_cast<TPostedWork*>(e)->Work();
    return true;
  }
};

QObject* PostedWorkReceiver() {
  static TPostedWorkReceiver* receiver = nullptr;
  if (receiver == nullptr) {
    // The application has to exist before the receiver that gets events through it. The receiver
    // is made once and stays for the rest of the process.
    EnsureApplication();
    receiver = new TPostedWorkReceiver;
  }
  return receiver;
}

std::function<void()>& SettingsHandler() {
  static std::function<void()> handler;
  return handler;
}

void InstallSettingsFilter();

class TSettingsFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // A filter on the application object sees the events of other objects too, so the target is
    // checked as well as the type. An empty handler switches the report off.
    if (watched == qApp &&
        (e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::ApplicationFontChange) &&
        SettingsHandler())
      SettingsHandler()();
    // False lets the event travel on, so Qt still applies the new palette or font itself.
    return false;
  }
};

void InstallSettingsFilter() {
  static bool installed = false;
  // The flag is set after this test, so a call made without an application leaves it false and a
  // later call can still install the filter.
  if (installed || QCoreApplication::instance() == nullptr) return;
  installed = true;
  qApp->installEventFilter(new TSettingsFilter);
}

}  // namespace

void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  // Without a display the host draws offscreen; pictures and text need no window.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt wants a private runtime folder; without a session one, make the usual one.
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    const std::string dir = "/tmp/runtime-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
  }
  // QApplication keeps references to argc and argv for its whole life, so they are static and not
  // locals of this function.
  static int argc = 1;
  static char name[] = "tolvex";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
}

bool ApplicationExists() { return QCoreApplication::instance() != nullptr; }

void ProcessEvents(bool wait) {
  EnsureApplication();
  // With wait set, the call blocks until an event arrives when none is pending; WakeUp can end
  // such a wait.
  QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents
                                       : QEventLoop::AllEvents);
}

// Objects given to deleteLater are freed here on demand; processEvents alone does not deliver
// these events.
void DeliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Posted events go first, then whatever the window system has queued, and deferred deletes last,
// so that objects released by the earlier steps are freed in the same call.
void FlushEvents() {
  EnsureApplication();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The event carries nothing. Its arrival in the queue is what makes a blocked ProcessEvents(true)
// return.
void WakeUp() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::postEvent(qApp, new QEvent(QEvent::User));
}

void Post(std::function<void()> work) {
  // Qt's queue takes ownership of the event. Work posted from one thread runs in the order it was
  // posted.
  QCoreApplication::postEvent(PostedWorkReceiver(), new TPostedWork(std::move(work)));
}

void SetApplicationTitle(const String& title) {
  if (QCoreApplication::instance() != nullptr) QGuiApplication::setApplicationDisplayName(ToQString(title));
}

void Beep() {
  if (QGuiApplication::instance() != nullptr) QApplication::beep();
}

// Asks without creating an application; 0 means that there is no application or no primary screen.
int ScreenWidth() {
  if (QGuiApplication::instance() != nullptr)
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().width();
  return 0;
}

int ScreenHeight() {
  if (QGuiApplication::instance() != nullptr)
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().height();
  return 0;
}

std::vector<String> FontFamilies() {
  EnsureApplication();
  std::vector<String> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  return names;
}

void SetOverrideCursor(const TCursorShape* cursor) {
  if (QGuiApplication::instance() == nullptr) return;
  // Qt stacks override cursors, and this flag keeps the stack at one entry from here. Setting A,
  // then B, then null runs set, change and restore, and the normal cursor is back; two sets would
  // have left A showing after one restore.
  static bool overridden = false;
  if (cursor != nullptr) {
    if (overridden)
      QGuiApplication::changeOverrideCursor(ToQCursor(cursor));
    else
      QGuiApplication::setOverrideCursor(ToQCursor(cursor));
    overridden = true;
  } else {
    if (overridden) QGuiApplication::restoreOverrideCursor();
    overridden = false;
  }
}

void OnSettingsChanged(std::function<void()> handler) {
  // The new handler replaces the former one. The filter looks it up at each event, so it need not
  // be installed again.
  SettingsHandler() = std::move(handler);
  InstallSettingsFilter();
}

}  // namespace platform
