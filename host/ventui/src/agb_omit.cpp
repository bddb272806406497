// The omission settings of the air-conditioning system object (see agb_omit.h). They live beside
// the record and go back to their defaults when the host restarts.
#include "agb_omit.h"

#include "ventui.h"
#include "win32/win32_internal.h"

namespace {

// The settings a new host starts from. The double-line rectangular ducts' size rule starts
// inside the ranges its dialog accepts (a ratio of 0.01 to 0.75): below ducts of 300 mm the
// symbol is half the duct's size, from 300 mm on 150 mm.
tagZGB_Omit defaults() {
  tagZGB_Omit s;
  s.blocks[1].sizeLimit = 300;
  s.blocks[1].sizeRatio = 0.5;
  s.blocks[1].sizeAbove = 150;
  return s;
}

tagZGB_Omit& stored() {
  static tagZGB_Omit s = defaults();
  return s;
}

const bool kRegistered = [] {
  hs::registerReset([] { stored() = defaults(); });
  return true;
}();

}  // namespace

tagZGB_Omit AGB_CSys::GetOmitData() const { return stored(); }

void AGB_CSys::SetOmitData(const tagZGB_Omit& in) { stored() = in; }

int AGB_CSys::GetOmitFlg() const { return stored().method == 1 ? 1 : 0; }

void AGB_CSys::SetOmitFlg(int flag) { stored().method = flag == 1 ? 1 : 0; }
