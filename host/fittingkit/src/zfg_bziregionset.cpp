// fittingkit: the region set of a part member (zfg_bziregionset.h), its outline taken from the
// member's outline regions (zfg_outlineregion.h).
#include "zfg_bziregionset.h"

#include "figstore.h"
#include "figstore_internal.h"
#include "zfg_outlineregion.h"

namespace {

int onFill(B_FigNode* node, uint32_t, void* data) {
  auto* set = static_cast<tagZFG_BziRegionSet*>(data);
  if (!set) return 0;
  set->answer = 0;
  if (set->request != 1 || !node || bfigIsAlive(node) != 1) return 0;
  ZFG_CRegionList list;
  if (bobjSend(node, ZFG_MSG_REGIONS, &list) != 0 || list.regions.GetNum() == 0) return 0;
  set->outline = list.regions[0];
  set->answer = 1;
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_BZI_REGION_SET, onFill); }
} s_registrar;

}  // namespace
