// The colour dialog on QColorDialog.
#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include "host/platform/Application.h"
#include "host/platform/Dialogs.h"

namespace platform {

// Runs a modal colour choice and writes the result back into the caller's state; on cancel the
// state stays as it was. A scripted answer takes the user's place: with a colour it accepts,
// without one it cancels.
bool RunColorDialog(TColorDialogState& state, const std::optional<TColorAnswer>& scripted) {
  EnsureApplication();
  QColorDialog dialog(QApplication::activeWindow());
  // Qt's own dialog everywhere, so that it looks and behaves the same on every desktop.
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  dialog.setCurrentColor(QColor::fromRgb(state.Color));
  // Qt keeps custom colours for all its colour dialogs together, so an empty slot shows what Qt
  // already holds there.
  for (int i = 0; i < 16; ++i)
    if (state.Custom[std::size_t(i)]) QColorDialog::setCustomColor(i, QColor::fromRgb(*state.Custom[std::size_t(i)]));
  if (scripted) {
    const TColorAnswer answer = *scripted;
    // The zero timer fires once exec runs its event loop, so the answer reaches an open dialog.
    QTimer::singleShot(0, &dialog, [&dialog, answer] {
      if (answer) {
        dialog.setCurrentColor(QColor::fromRgb(*answer));
        dialog.accept();
      } else {
        dialog.reject();
      }
    });
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  const QColor chosen = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
  // The mask drops alpha: 0xFF3366CC becomes 0x3366CC.
  state.Color = chosen.rgb() & 0xFFFFFFu;
  for (int i = 0; i < 16; ++i) state.Custom[std::size_t(i)] = QColorDialog::customColor(i).rgb() & 0xFFFFFFu;
  return true;
}

}  // namespace platform
