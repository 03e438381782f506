// Peer of the skinned button: a QPushButton of the same size skinned with the same
// pictures through a style sheet (border-image, the highlighted picture on hover), the
// same caption and font, hovered, repainted synchronously once per iteration.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

std::string ButtonBenchPictureFile(int which);

namespace {

void BM_QPushButtonHoverRepaint(benchmark::State& state) {
  const QString normal = QString::fromStdString(ButtonBenchPictureFile(0));
  const QString hot = QString::fromStdString(ButtonBenchPictureFile(1));
  const QString pressed = QString::fromStdString(ButtonBenchPictureFile(2));
  QWidget window;
  window.resize(300, 200);
  auto* button = new QPushButton(QStringLiteral("But &1"), &window);
  button->setGeometry(40, 40, 120, 35);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(16);
  font.setBold(true);
  button->setFont(font);
  button->setStyleSheet(QStringLiteral("QPushButton { border-image: url(%1) 0 0 0 0 stretch stretch; border: 0; }"
                                       "QPushButton:hover { border-image: url(%2) 0 0 0 0 stretch stretch; }"
                                       "QPushButton:pressed { border-image: url(%3) 0 0 0 0 stretch stretch; }")
                            .arg(normal, hot, pressed));
  window.show();
  button->setAttribute(Qt::WA_UnderMouse, true);
  QApplication::processEvents();
  for (auto _ : state) button->repaint();
  benchmark::DoNotOptimize(button->underMouse());
}
BENCHMARK(BM_QPushButtonHoverRepaint)->Name("Buttons/HoverRepaintKVButton/qpushbutton");

}  // namespace
