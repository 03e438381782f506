// Private to host/platform/qt: the Qt font of a realised face.
#pragma once

#include <QFont>

#include "host/platform/Fonts.h"

namespace platform {

const QFont& QtFontOf(const TFontFace& face);

}  // namespace platform
