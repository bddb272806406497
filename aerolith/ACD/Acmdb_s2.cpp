// "bsubset" step 501: the path input of line members (see AcmdAslb.h).
#include "AcmdAslb.h"

#include "ACC_Bsubset1.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdb_s2");

namespace {

struct PathState {
  bool startSnapped = false;   // the path starts on an open end
  bool endSnapped = false;     // its last point is an open end
  tagRPT3 startSeg[2]{};       // the open end it starts on: a body point, the end's point
};
PathState s_path;

BGB_CSheet* sheetOf(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum ? zum->firstSheet : nullptr;
}

}  // namespace

void acmdBsubsetPathReset() { s_path = PathState{}; }

int32_t acmdBsubsetPathInput(tagBCD_IF_Item* item, ACC_CBsubset1* o, int16_t* pickZid) {
  uint32_t ev = BGB_sParmData.eventWord;
  if (!(ev & 0x20000) && !o->ReadBar()) return 0x8300000;
  const bool first = o->PickCount() == 1;
  // A point given after the path reached an open end ends the path there.
  if (!first && s_path.endSnapped && (ev & 0x1) && !(ev & 0x20000)) ev = 0x400;
  if (ev & 0x20000) {
    bdragErase();
    if (o->BackPick() == 1) {
      acmdBsubsetPathReset();
      return 0x42000001;
    }
    s_path.endSnapped = false;
    if (o->PickCount() == 1) s_path.startSnapped = false;
    return 0x8300000;
  }
  if (ev & 0x400) {
    // A path of two points at least.
    if (o->PickCount() < 3) return 0x8300000;
    return 0x8300001;
  }
  if (!(ev & 0x1) || (ev & 0x200)) return 0x8300000;
  const int16_t zid = int16_t(item->word1);
  if (first) {
    o->SetSheet(sheetOf(zid));
    *pickZid = zid;
    s_path = PathState{};
  } else if (zid != *pickZid) {
    ACMD_MARK(__LINE__);
    return 0x8300000;
  }
  tagRPT3 p = o->PlacePoint(BGB_sParmData.point);
  tagRPT3 seg[2];
  B_FigNode* member = nullptr;
  const bool snap = o->SnapPoint(zid, BGB_sParmData.point, seg, &member) == 1;
  if (!snap && o->PickCount() == 2 && s_path.startSnapped) {
    // A path that starts on an open end leaves it along the duct: its second point comes onto
    // the duct's line.
    const tagRPT a{s_path.startSeg[0].x, s_path.startSeg[0].y}, b{s_path.startSeg[1].x, s_path.startSeg[1].y};
    tagRPT foot;
    if (lptVertToLine(&BGB_sParmData.point, &a, &b, &foot) == 0) {
      p.x = foot.x;
      p.y = foot.y;
    }
  }
  if (snap) {
    p = seg[1];
    // The height of the next points is the open end's, until it is changed on the bar.
    o->SetHeight(p.z);
    accFillHeights(AGB_sCSys.block.fl, p.z, o->PickCount() - 1);
  }
  if (first) {
    s_path.startSnapped = snap;
    if (snap) {
      s_path.startSeg[0] = seg[0];
      s_path.startSeg[1] = seg[1];
    }
  }
  else s_path.endSnapped = snap;
  o->SetPickPoint(p);
  bdragErase();
  return o->NextPick() == 1 ? 0xC300001 : 0xC300000;
}

int acmdBsubsetPathDrag(ACC_CBsubset1* o, int16_t zid, int16_t pickZid) {
  if (o->Points().empty() || zid != pickZid) return 0;
  tagRPT cursor;
  if (!bclbGetMousePos(&cursor, zid)) return 0;
  B_CListForm list;
  if (o->PreparePreview(cursor, &list) != 0) return 0;
  brubberDraw(zid, &list, 0, 0);
  return 0;
}
