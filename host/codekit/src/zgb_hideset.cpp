// The hidden-line settings block of the initial settings and its defaults.
#include "zgb_hideset.h"

#include <cstring>

#include "bform.h"
#include "codekit.h"

static_assert(ZGB_OFS_HIDE_SET >= 18704, "the hidden-line block lies inside the reserved block");

ZGB_CHideSet* zgbHideSet(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CHideSet*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_HIDE_SET) : nullptr;
}
const ZGB_CHideSet* zgbHideSet(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CHideSet*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_HIDE_SET)
               : nullptr;
}

void ZGB_CHideSet::SetInsenDataOrgToOn() {
  std::memcpy(processOn, process, 3);
  std::memcpy(processOff, process, 3);
  std::memcpy(targetOn, target, 3);
  std::memcpy(targetOff, target, 3);
}

void ZGB_CHideSet::SetInsenDataOnToOrg(int mode) {
  std::memcpy(process, mode == 1 ? processOn : processOff, 3);
  std::memcpy(target, mode == 1 ? targetOn : targetOff, 3);
}

// Starting values of a new drawing: every processing and target on, hidden lines dotted in
// their figure's colour and width, 1 mm cut either side, every usage of the same priority, the
// port of a 90° drop dotted.
void ZGB_CHideSet::SetDefaults() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  for (int i = 0; i < 3; ++i) process[i] = target[i] = 1;
  SetInsenDataOrgToOn();
  ownWidth = 1;
  ownColor = 1;
  lineType = 0;
  cutSingle = 1.0;
  cutDouble = 1.0;
  for (int8_t& p : pipePriority) p = 50;
  for (int8_t& p : ductPriority) p = 50;
}

// The style of stretches given the hidden-line style: the line-kind byte of the member display
// block, the rest from the hidden-line block the settings page writes.
int16_t ZGB_CShoki::GetHideLineType() const {
  int32_t type = 0;
  B_CIfLineType t(&type);
  if (bziDisp.hideLineKind == 1) t.Set(B_CIfLineType::Hidden());
  else t.FontNo(97, 0);
  return t.Get();
}

int ZGB_CShoki::GetHideLineWidth(int16_t* width) const {
  const ZGB_CHideSet* h = zgbHideSet(this);
  const bool own = h->ownWidth != 0;
  if (width) *width = own ? B_CIfLineWidth::Normal() : int16_t(h->lineWidth);
  return own ? 0 : 2;
}

int ZGB_CShoki::GetHideLineColor(uint32_t* color) const {
  const ZGB_CHideSet* h = zgbHideSet(this);
  const bool own = h->ownColor != 0;
  if (color) *color = own ? B_CIfColor::Undefined() : h->color;
  return own ? 0 : 2;
}
