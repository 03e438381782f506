// Peer of the start-up benchmark: the smallest Qt Widgets program that shows a window of
// the showcase's client size, paints it once and ends.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Tolvex (Komponenten)");
  window.resize(432, 507);
  window.show();
  window.repaint();
  return 0;
}
