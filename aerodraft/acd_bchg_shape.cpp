// The trial build of the new member's shape (see acd_bchg_engine.h): the part engine is asked
// whether the new part can be made where the old member stands, without changing the drawing;
// its answer gives the points and the sizes the replacement then sends.
#include <cstring>

#include "ACC_FigNode.h"
#include "ACD_BChgCodes.h"
#include "corekit.h"
#include "acd_bchg_engine.h"
#include "figstore.h"
#include "forms.h"
#include "member_replace.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
}  // namespace

int acmdBChgBuildShape(tagACD_BChgItem* item, int listFlag, B_CListForm* list) {
  if (!item || !alive(item->node)) return 0;
  ACD_CBziSet b(item->node);
  item->newLength = (b.Flags() & 0x10) ? 0 : b.GetLength_OfDbl(0);
  if (std::strcmp(item->oldCode, "DDCTD01MKR") == 0)
    item->newLength = std::strcmp(item->newCode, "DDCTD01OFF") == 0 || std::strcmp(item->newCode, "DDCTD01OF6") == 0 ? 300.0 : 0.0;
  // The valve rows are made in the row of the member's size.
  char code[14];
  std::memcpy(code, item->newCode, sizeof code);
  lstrCopyField(code, acdBChgCodeBySize(code, item->oldPorts[0].width).c_str(), sizeof code - 1);
  tagACD_SlatConvertParm conv{};
  lstrCopyField(conv.code, code, sizeof conv.code - 1);
  tagZFG_BziRegenCheck ck{};
  ck.req.kind = ZFG_REGEN_REPLACE;
  ck.req.convert = &conv;
  ck.req.zum = bfigGetNodeZum(item->node);
  if (bobjSend(item->node, ZFG_MSG_REGENERATE_CHECK, &ck) != 0) return 0;
  // A part whose ends would leave the member's neighbours cannot take its place (tried when the
  // member is taken; a preview of it shows what was tried).
  if (!listFlag && !acmdBChgTrial(item)) return 0;
  // The new member stands on the old member's points.
  const std::vector<tagRPT3> pts = accFigPoints(item->node);
  for (tagRPT3& p : item->outline) p = {};
  item->outlineCount = 0;
  for (size_t i = 0; i < pts.size() && i < 20; ++i) item->outline[item->outlineCount++] = pts[i];
  for (int i = 0; i < 4; ++i) {
    item->newSizes[i][0] = ck.sizes[2 * i];
    item->newSizes[i][1] = ck.sizes[2 * i + 1];
  }
  if (!listFlag || !list) return 1;
  // The preview: the new part as the placement lays it, each port drawn from the part's centre to
  // where it stands and on along its direction.
  for (int j = 0; j < item->newPortCount && j < 5; ++j) {
    const tagRVCT3& v = item->newPorts[j].vector;
    B_CFormVctPt stem, port;
    stem.Add(item->axis.s);
    stem.Add(v.s);
    port.Add(v.s);
    port.Add(v.e);
    list->Entry(stem);
    list->Entry(port);
  }
  return list->GetEntryNum() > 0 ? 1 : 0;
}
