// The artwork generator: every picture of the showcase is drawn by one function and
// written as a BMP file of its own into the resource directory.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"

struct TArtwork {
  std::string FileName;  // in the resource directory; its base name is the resource name
  std::function<std::unique_ptr<TBitmap>()> Draw;
};

// The pictures of each part of the showcase, in the order they are written.
void AddTextureArtwork(std::vector<TArtwork>& list);  // Texture.cpp: "HG"
void AddToolbarArtwork(std::vector<TArtwork>& list);  // ToolbarIcons.cpp: "TB01" .. "TB20"
void AddButtonArtwork(std::vector<TArtwork>& list);  // ButtonArtwork.cpp: "BG1_*", "BG2_*", "KVB_*"
void AddTranButtonArtwork(std::vector<TArtwork>& list);  // TranButtonArtwork.cpp: "KVTRAN_GLYPH", "KVTRAN_MASKE"
void AddCursorArtwork(std::vector<TArtwork>& list);  // CursorArtwork.cpp: "BLATT_1" .. "BLATT_2_P"
void AddPanelArtwork(std::vector<TArtwork>& list);  // PanelArtwork.cpp: "PANEL_BILD"
void AddTrackBarArtwork(std::vector<TArtwork>& list);  // TrackBarArtwork.cpp: "KVTB1_*" .. "KVTB9_*"
