// corekit: width conversion of CP932 texts. Table texts and list cells show letters, digits and
// signs either in full width (as typed in Japanese input) or in half width (as stored in codes
// and sizes); these turn one into the other. Kana and kanji are left as they are.
#pragma once
#include <string>

// Full-width letters, digits, signs and the ideographic space of a CP932 text in half width.
std::string lscvtZenToHanNormal(const std::string& text);
// Half-width letters, digits, signs and the blank of a CP932 text in full width.
std::string lscvtHanToZenNormal(const std::string& text);
