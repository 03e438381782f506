// Peer of the decimal edit: a QLineEdit with a QDoubleValidator in a German locale (so
// the comma is the decimal separator), 250 x 21, taking the same keys as real key
// events and repainting after each one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>
#include <chrono>

#include "EditWork.h"

namespace {

void SendKey(QWidget* target, char key) {
  const bool back = key == editwork::kBackspace;
  const int code = back ? Qt::Key_Backspace : key == ',' ? Qt::Key_Comma : Qt::Key_0 + (key - '0');
  const QString text = back ? QString() : QString(QChar(key));
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void BM_QLineEditTyping(benchmark::State& state) {
  QWidget window;
  window.resize(400, 100);
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(72, 79, 250, 21);
  auto* validator = new QDoubleValidator(edit);
  validator->setLocale(QLocale(QLocale::German, QLocale::Germany));
  edit->setValidator(validator);
  edit->setAlignment(Qt::AlignRight);
  window.show();
  edit->setFocus();
  QApplication::processEvents();
  double seconds = 0;
  long keys = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < editwork::kKeys; ++i) {
      SendKey(edit, editwork::Key(i));
      edit->repaint();
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    keys += editwork::kKeys;
  }
  benchmark::DoNotOptimize(edit->text().size());
  state.counters["us_per_key"] = keys > 0 ? seconds * 1e6 / double(keys) : 0;
}
BENCHMARK(BM_QLineEditTyping)->Name("Edits/Type1000KeysFloatEdit/qlineedit")->Unit(benchmark::kMillisecond);

}  // namespace
