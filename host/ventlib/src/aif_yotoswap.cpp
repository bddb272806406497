// The re-orderings of usage rows and the sorting of a drawing's members (see aif_yotoswap.h).
#include "aif_yotoswap.h"

#include <vector>

#include "figstore.h"
#include "zbo_boki.h"
#include "zfg_chgyoto.h"

void AIF_CShokiYotoSwap::Regist(int duct, int a, int b) {
  if (a == b || a < 0 || b < 0) return;
  m_swaps.push_back({duct ? 1 : 0, a, b});
}

int AIF_CShokiYotoSwap::NewRow(int duct, int row) const {
  for (const Swap& s : m_swaps) {
    if (s.duct != (duct ? 1 : 0)) continue;
    if (row == s.a) row = s.b;
    else if (row == s.b) row = s.a;
  }
  return row;
}

int aclbAifYotoSorting(BGB_CZum* zum, const AIF_CShokiYotoSwap* swap) {
  if (!zum) return 0;
  if (!swap || !swap->IsRegist()) return 1;
  // The members and their new rows are found first: a member moved is not met again.
  std::vector<std::pair<B_FigNode*, int>> moves;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    const uint32_t kind = bfigHandleID(f) & 0xFFFF;
    if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) continue;
    tagZ_FigAttrBzi_PDKyotu pd{};
    if (!zfigGetPDKyotu(f, &pd)) continue;
    const int duct = pd.sysClass >= 2 ? 1 : 0;
    const int to = swap->NewRow(duct, pd.pipeKind);
    if (to != pd.pipeKind) moves.emplace_back(f, to);
  }
  int ok = 1;
  for (const auto& [member, row] : moves)
    if (!zfgBziChgYoto(member, row, nullptr, nullptr, 1)) ok = 0;
  return ok;
}
