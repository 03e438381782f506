// The list of installed fonts that Screen.Fonts shows: the families as a user knows
// them. The font database also reports generic aliases ("Sans Serif", "Monospace")
// and the same family once per foundry ("Family [Foundry]"); neither is a font a user
// picks. Long family names stay whole.
#pragma once

#include <string>
#include <vector>

// `Families` as the font database lists them -> "Default" and one name per family,
// sorted ignoring case; names that differ only in case count once (the first kept).
std::vector<std::string> UserFontFamilies(const std::vector<std::string>& Families);
