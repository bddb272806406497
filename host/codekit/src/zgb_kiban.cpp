// The equipment-number settings block of the initial settings and its defaults.
#include "zgb_kiban.h"

#include <cstring>

#include "codekit.h"

static_assert(ZGB_OFS_KIBAN >= 18704, "the equipment-number block lies inside the reserved block");

ZGB_CKiban* zgbKiban(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CKiban*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_KIBAN) : nullptr;
}
const ZGB_CKiban* zgbKiban(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CKiban*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_KIBAN) : nullptr;
}

std::string ZGB_CKiban::GetFont() const { return std::string(font, strnlen(font, sizeof font)); }

void ZGB_CKiban::SetFont(const char* name) {
  std::memset(font, 0, sizeof font);
  if (name) std::memcpy(font, name, strnlen(name, sizeof font - 1));
}

// Starting values of a new drawing: a circle of radius 5 (an ellipse 6 by 4, a hexagon 8, 5 and
// 3), in the user's pen colour and the own width, on the drawing layer; free text 3 high and 3
// wide, 0.5 apart, upright.
void ZGB_CKiban::SetDefaults() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  figure = ZGB_KIBAN_CIRCLE;
  cirR = 5;
  ellLr = 6;
  ellSr = 4;
  hexLd = 8;
  hexSd = 5;
  hexSide = 3;
  colorFlag = 1;
  widthFlag = 1;
  layerFlag = 1;
  height = 3;
  width = 3;
  coluSpc = 0.5;
  SetFont("ＭＳ ゴシック");
}
