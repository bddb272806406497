// The by-layer colour and the user's pen colour (see bgb_colorlayer.h).
#include "bgb_colorlayer.h"

#include "bgbsys.h"
#include "figstore_internal.h"

namespace {
uint32_t& penColour() {
  static uint32_t c = 1;
  return c;
}
}  // namespace

uint32_t bgbColorOnLayer(BGB_CZum* zum, uint32_t colour, int32_t layer) {
  if (!bgbColorIsByLayer(colour)) return colour;
  const hs::fig::Layer* l = zum ? hs::fig::findLayer(zum, layer) : nullptr;
  return l ? l->color : 0;
}

uint32_t BGB_CSys_UserSet::GetCurPenColor() { return penColour(); }

void BGB_CSys_UserSet::SetCurPenColor(uint32_t colour) { penColour() = colour; }

const char* BGB_CSys_UserSet::GetDefDirectory(int) {
  const char* user = BGB_sCSys.pathData.GetDir_UserData();
  return *user ? user : BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
}

B_CFigAttrString BGB_CSys_UserSet::GetStringAttr() {
  B_CFigAttrString a;
  a.select = 1;
  a.colour = BGB_COLOR_BY_LAYER;
  a.lineType = 0;
  a.marginH = 1.0;
  a.marginV = 1.0;
  return a;
}
