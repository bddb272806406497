// framekit: font names as the host writes texts in them. This host writes every text in a font
// of the machine by its name (BGB_CWord::OptimFontName settles a name); it has no stroke fonts
// of its own, so no name is a vector font name.
#pragma once
#include "bform.h"

// Settles the text's font name (BGB_CWord::OptimFontName; a leading "@", vertical writing, is
// kept). 1 done, 0 for a null text.
int bwoOptimFontName(B_CFormString* text, int mode, void* reserved);
// Whether the name is one of the host's own stroke fonts: never here (every font is the
// machine's). `name` is CP932.
bool bwoIsVectorFontName(const char* name, void* reserved);
