// The font bdspStringToPoly draws with (bdspstringpoly.h), for tests.
#pragma once
#include <string>

namespace hs::fig {
// The folder the font is looked up under (/usr/share/fonts until it is set; a reset of the host
// sets it back).
void setFontRoot(const std::string& folder);
// The font file found under that folder; empty when there is none.
std::string fontFile();
}  // namespace hs::fig
