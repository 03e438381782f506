// The clipboard of the desktop: pictures and text pass through it in the platform's
// clipboard formats.
#pragma once

#include "host/graphics/Graphic.h"

class TClipboard : public TPersistent {
 public:
  // Puts a picture (a TGraphic or a TPicture) on the clipboard; other sources go the
  // way of TPersistent::Assign.
  void Assign(TPersistent* Source) override;
  // True when data of that format is on the clipboard (CF_BITMAP, CF_PALETTE, CF_TEXT).
  bool HasFormat(Word format) const;
  void Clear();

  // Several formats put between Open and Close form one clipboard content; without
  // Open each SetClipboardData replaces the content.
  void Open();
  void Close();

  String AsText() const;
  void SetAsText(const String& value);

  // The platform's calls for the data of one format. Handles that the clipboard hands
  // out stay the clipboard's: they are good until the clipboard next changes.
  void SetClipboardData(Word format, THandle data);
  THandle GetClipboardData(Word format);

 protected:
  // A TBitmap or a TPicture takes the picture on the clipboard.
  void AssignTo(TPersistent* Dest) override;

 private:
  int FOpenCount = 0;
  bool FEmptied = false;  // the content of this opening has been started
};

enum : Word { CF_TEXT = 1, CF_UNICODETEXT = 13 };

// The one clipboard of the program.
TClipboard* Clipboard();
