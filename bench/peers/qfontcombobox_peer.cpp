// Peer of the font combo box: a QFontComboBox made (it fills itself with the installed
// families) and every item painted by its own delegate, which writes each name in its
// own face, into a picture of the item's size.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QFontComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

void BM_QFontComboBoxFillAndPaint(benchmark::State& state) {
  QImage image(174, 20, QImage::Format_RGB32);
  int items = 0;
  for (auto _ : state) {
    QFontComboBox box;
    box.resize(174, 28);
    QAbstractItemDelegate* delegate = box.view()->itemDelegate();
    QAbstractItemModel* model = box.model();
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(box.view());
    option.rect = QRect(0, 0, 174, 20);
    items = model->rowCount();
    for (int i = 0; i < items; ++i) delegate->paint(&painter, option, model->index(i, 0));
  }
  state.counters["items"] = items;
}
BENCHMARK(BM_QFontComboBoxFillAndPaint)->Name("FontBoxes/FillAndPaintAllFamilies/qfontcombobox");

}  // namespace
