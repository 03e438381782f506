// Peer of the start-up benchmark: the smallest Qt Widgets program that shows a window of
// the showcase's client size and ends after its first paint, which it reports with the
// line "painted" on its standard output, as `tolvex --quit-when-shown` does.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class TFirstPaintWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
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
  QApplication app(argc, argv);
  TFirstPaintWindow window;
  window.setWindowTitle("Tolvex (Komponenten)");
  window.resize(432, 507);
  window.show();
  return app.exec();
}
