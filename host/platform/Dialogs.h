// The platform's common dialogs, run modally.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// Colours are 0xRRGGBB.
struct TColorDialogState {
  std::uint32_t Color = 0;
  std::array<std::optional<std::uint32_t>, 16> Custom;  // in: those to set; out: all 16
};

// A scripted answer for tests: a colour accepts with it, an empty answer cancels.
using TColorAnswer = std::optional<std::uint32_t>;

// Runs the colour dialog; true when the user accepted a colour.
bool RunColorDialog(TColorDialogState& state, const std::optional<TColorAnswer>& scripted);

}  // namespace platform
