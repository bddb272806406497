// End caps of pipe runs (see AcmdRootCap.h).
#include "AcmdRootCap.h"
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include "ACC_MainDataGuard.h"
#include "AcmdRootSvc.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "partindex.h"
#include "framekit.h"
#include "partengine.h"
#include "zfg_hgroup.h"
#include "corekit.h"
#include "ACC_FigNode.h"
#include "AcmdRouteSizeRec.h"

// Fills one creation record the way a straight pipe does, gives it a cap code, then outlines the
// part or creates the member. Both paths fall back to the JDRN family by calling the function
// again with style 3. The segment comes back with the ends of the part made, and the size is read
// again only after a member is created.
unsigned acmdRouteMakePipeEndCap(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* orient,
                                 tagACD_RouteSize* size,
                                 B_CListForm* list, int append, int mode, int runKind, int drawRequest, char* style,
                                 int sysKind, int usage, ZFG_CHGroupAttInf* groupAttr) {
  if (!sheet || !seg || !orient || !size || !style) return 0;
  // 1. The records, as for a straight pipe.
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  if (!cur) cur = sheet->zum;
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(cur);
  if (!shoki) return 0;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  acmdCopySettingsInto(&attr);
  rec.zum = sheet->zum;
  rec.shoki = shoki;
  rec.attr = &attr;
  rec.sheet = sheet;
  double dx = seg->e.x - seg->s.x, dy = seg->e.y - seg->s.y, dz = seg->e.z - seg->s.z;
  // A segment shorter than 0.001 counts as done: 1 is returned with segment, size and style
  // untouched.
  if (std::sqrt(dx * dx + dy * dy + dz * dz) < 0.001) return 1;

  // 2. Usage, joint family and the cap's code.
  uint8_t sk = static_cast<uint8_t>(sysKind);
  int16_t us = static_cast<int16_t>(usage);
  // Runs on narrowed copies before the row lookup, which uses whatever usage stands in us
  // afterwards.
  acmdSetPartYotoDefault(&sk, &us, &rec);
  char code[16] = {0};
  if (*style == 0 || *style == 1) {
    // A usage outside the table leaves the code empty; the zeroed buffer ends the four copied
    // bytes.
    if (us >= 0 && us < ZGB_PIPE_YOTO_COUNT) std::memcpy(code, shoki->pipeYoto[us].jointFamily, 4);
    *style = 1;
  } else if (*style == 3) {
    std::memcpy(code, "JDRN", 4);
  } else {
    std::memcpy(code, "JNEJ", 4);
    *style = 2;
  }
  uint8_t capKind = 2;
  acmdRouteFindCapCode(sheet, code, &capKind);
  for (char* c = code; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  lstrCopyField(rec.code, code, sizeof(rec.code) - 1);
  rec.byte34 = capKind;
  for (auto& p : attr.pipe) p = static_cast<uint16_t>(size->size1);
  attr.levelRef = 0;
  attr.flag14 = 0;
  attr.flag15 = 1;
  attr.flag465 = 2;
  attr.flag466 = 1;
  rec.segCount = 1;
  rec.start = seg->s;
  rec.pts[0] = seg->e;
  // The second point gives a direction from the start: start (100,0,0) with orient (0,0,1) gives
  // (100,0,1).
  if (capKind != 1) rec.pts[1] = {seg->s.x + orient->x, seg->s.y + orient->y, seg->s.z + orient->z};
  rec.drawStyle = acmdRouteDrawStyleAtScale(sheet, shoki,
                                            static_cast<uint8_t>(drawRequest), 3, mode);

  // The drain family is tried once when the family's part cannot be made.
  auto retryDrain = [&]() -> unsigned {
    // Ends the recursion: a failure with style 3 is final. Segment and size are still unchanged
    // here, so the retry works from the same input.
    if (*style == 3) return 0;
    *style = 3;
    return acmdRouteMakePipeEndCap(ctx, sheet, seg, orient, size, list, append, mode, runKind, drawRequest, style,
                                   sysKind,
                                   usage, nullptr);
  };

  // 3. Outline modes.
  if (mode == 1 || mode == 4) {
    // Collected locally first, so a failed try adds nothing to the caller's list.
    B_CListForm made;
    if (acmdRouteGetPartFigure(ctx, sheet, &rec, &made, 0, runKind) != 1) return retryDrain();
    if (append == 1 && list) *list += made;
    seg->s = rec.start;
    seg->e = rec.pts[0];
    return 1;
  }
  // 4. Create modes.
  B_FigNode* piece = nullptr;
  {
    // The guard's scope closes before the retry below, which then takes its own guard.
    ACC_CMainDataGuard guard(0, 1);
    piece = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (piece && groupAttr && groupAttr->IsActive()) groupAttr->setHGrpAttrForConnectNodes(piece);
  }
  if (!piece) return retryDrain();
  {
    ACC_CMainDataGuard guard(0, 1);
    zfigSetBziSetugoInfo(piece, 0, 0, nullptr, nullptr);
  }
  const std::vector<tagRPT3> pts = accFigPoints(piece);
  // With fewer than two points the segment keeps the caller's ends.
  if (pts.size() >= 2) {
    seg->s = pts[0];
    seg->e = pts[1];
  }
  acmdReadConnectSize(sheet->zum, static_cast<int32_t>(piece->id), 0, size);
  return 1;
}
