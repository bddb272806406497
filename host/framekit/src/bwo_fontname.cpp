// framekit: font names as the host writes texts in them (see bwo_fontname.h).
#include "bwo_fontname.h"

int bwoOptimFontName(B_CFormString* text, int mode, void* reserved) {
  if (!text) return 0;
  text->font = BGB_CWord::OptimFontName(text->font, mode, reserved);
  return 1;
}

bool bwoIsVectorFontName(const char*, void*) { return false; }
