// Peer of the start-up benchmark: the smallest Qt Widgets program that shows a window of
// the showcase's client size and ends after its first paint, which it reports with the
// line "painted" on its standard output, as `tolvex --quit-when-shown` does. With
// `--with-text` the window is a label that paints one line of text, so that the cost
// of a window's first text (the font configuration, a font engine) can be told apart.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

class TFirstPaintWindow : public QLabel {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    if (FPainted) return;
    FPainted = true;
    std::puts("painted");
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }

 private:
  bool FPainted = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool withText = argc > 1 && std::strcmp(argv[1], "--with-text") == 0;
  QApplication app(argc, argv);
  TFirstPaintWindow window;
  if (withText) window.setText("Tolvex (Komponenten)");
  window.setWindowTitle("Tolvex (Komponenten)");
  window.resize(432, 507);
  window.show();
  return app.exec();
}
