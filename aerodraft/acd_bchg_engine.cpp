// The replacement of one member in the drawing (see acd_bchg_engine.h): the member is made again
// as the new part where it stands, laid end for end when its placement turns it, keeps a long
// flexible duct's length, and is joined again to every neighbour it was joined to.
#include <cstring>
#include <memory>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_BChgCodes.h"
#include "ACD_BChgFlange.h"
#include "ACD_BChgGroupNo.h"
#include "ACD_MemberLooks.h"
#include "ACD_FxLn.h"
#include "acd_bchg_duct.h"
#include "acd_bchg_engine.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "lvec3.h"
#include "member_replace.h"
#include "member_routemove.h"
#include "partengine.h"
#include "acd_damper.h"
#include "ventui.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

bool joinedTo(B_FigNode* m, B_FigNode* other) {
  Z_CBziComn b(m);
  for (int c = 0; c < b.GetConnectNum(); ++c)
    if (b.GetConnectNode(c) == other) return true;
  return false;
}

// The member's points laid end for end: its two ends exchanged, a point between them (a valve's
// centre) and the orientation point kept.
std::vector<tagRPT3> turnedPoints(B_FigNode* m) {
  std::vector<tagRPT3> p = accFigPoints(m);
  if (p.size() == 4) std::swap(p[1], p[2]);
  else if (p.size() == 3) {
    const tagRPT3 up = p[2].Sub(p[0]);
    std::swap(p[0], p[1]);
    p[2] = p[0].Add(up);
  } else {
    p.clear();
  }
  return p;
}

// The handle length a damper of the code is given on the member's sheet (by the handle table of
// the settings and the sheet's scale); 0 for a code that is no damper.
double handleLength(B_FigNode* m, const char* code) {
  static_assert(ACD_DAMPER_HANDLE_VALUES == AGB_DAMPER_HANDLE_VALUES);
  if (acmdDamperKindOfCode(code) == 0) return 0;
  return acmdDamperHandleLength(AGB_sCSys.damperHandles, code, acmdDamperSheetScale(bfigGetNodeSheet(m)));
}

// Cuts the joints a member reports, with the host's mode word at 0 for the time; when the part
// engine makes none of the cuts, the member's joint information is set again.
void cutEveryJoint(B_FigNode* node) {
  const int32_t kept = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 0;
  tagZFG_PortRelinkList list;
  Z_CBziComn b(node);
  for (int c = 0; c < b.GetConnectNum(); ++c) list.Add(static_cast<int16_t>(b.GetConnectOwnNo(c)), nullptr, 0);
  if (list.count > 0) {
    list.send = 1;
    bobjSend(node, ZFG_MSG_PORT_RELINK, &list);
    if (list.result == 0) zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
  }
  ZGB_sCSys.statusWord = kept;
}

// The member made again as the new part where it stands (turned end for end when its placement
// asks for it), its length and its joints: 1 done, 0 when the part engine refused it.
int makeInDrawing(tagACD_BChgItem* item) {
  B_FigNode* node = item->node;
  char code[14];
  std::memcpy(code, item->newCode, sizeof code);
  // The valve rows are made in the row of the member's size.
  lstrCopyField(code, acdBChgCodeBySize(code, item->oldPorts[0].width).c_str(), sizeof code - 1);
  char now[13] = {};
  zfigBziGetBziCode(node, now);
  if (std::strcmp(now, code) != 0) {
    tagACD_SlatConvertParm conv{};
    lstrCopyField(conv.code, code, sizeof conv.code - 1);
    conv.handle = handleLength(node, code);
    tagZFG_BziRegenParm rq{};
    rq.kind = ZFG_REGEN_REPLACE;
    rq.convert = &conv;
    rq.zum = bfigGetNodeZum(node);
    if (bobjSend(node, ZFG_MSG_REBUILD, &rq) != 0) return 0;
  }
  if (acmdBChgIsTurned(item)) {
    const std::vector<tagRPT3> pts = turnedPoints(node);
    if (!pts.empty() && pts.size() <= size_t(ZOB_REMAKE_POINTS)) {
      tagZOB_BziRemakePrm r;
      BGB_CSheet* sheet = bfigGetNodeSheet(node);
      r.shoki[0] = r.shoki[1] = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
      lstrCopyField(r.code, code, sizeof(r.code) - 1);
      r.pointCount = static_cast<int32_t>(pts.size());
      for (size_t i = 0; i < pts.size(); ++i) r.points[i] = pts[i];
      r.remake = 1;
      if (bobjSend(node, ZFG_MSG_REMAKE, &r) != 0) return 0;
    }
  }
  if (item->newLength > 0 && std::strncmp(code, "DFLX", 4) == 0) acmdFlexWriteLength(node, item->newLength);
  if (item->connectCount == 0) {
    // A member that stood free stays free: every joint the rebuilt member reports is cut, even
    // where its ends meet another member's.
    cutEveryJoint(node);
    return 1;
  }
  zfigSetBziSetugoInfo(node, 0, 0, nullptr, nullptr);
  // A neighbour the rebuilt member lost is joined again where its end still meets the member.
  for (int i = 0; i < item->oldPortCount; ++i) {
    B_FigNode* o = item->oldPorts[i].connNode;
    if (!alive(o) || joinedTo(node, o)) continue;
    B_FigNode* only[2] = {o, nullptr};
    const int32_t kept = ZGB_sCSys.statusWord;
    ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
    zfigSetBziSetugoInfo(node, 0, 0, only, nullptr);
    ZGB_sCSys.statusWord = kept;
  }
  return 1;
}

// Every neighbour of the old member is joined to the rebuilt one.
bool keepsNeighbours(const tagACD_BChgItem* item) {
  for (int i = 0; i < item->oldPortCount; ++i) {
    B_FigNode* o = item->oldPorts[i].connNode;
    if (alive(o) && !joinedTo(item->node, o)) return false;
  }
  return true;
}

}  // namespace

int acmdBChgTrial(tagACD_BChgItem* item) {
  if (!item || !alive(item->node)) return 0;
  BFGUR_CMark mark;
  mark.Now(0);
  bool ok;
  {
    ACC_CMainDataGuard guard(0, 1);
    ok = makeInDrawing(item) == 1 && keepsNeighbours(item);
  }
  {
    ACC_CMainDataGuard guard(0, 1);
    mark.Wind();
  }
  return ok ? 1 : 0;
}

// The old member ran straight through: the directions of its first two ports are opposite.
static bool oldPortsOpposite(const tagACD_BChgItem* item) {
  const tagRVCT3 &a = item->oldPorts[0].vector, &b = item->oldPorts[1].vector;
  const tagRPT3 u = lvec::sub(a.e, a.s), v = lvec::sub(b.e, b.s);
  const double lu = lvec::len(u), lv = lvec::len(v);
  if (lu < 1e-9 || lv < 1e-9) return false;
  return lvec::dot(u, v) / (lu * lv) < -1 + 1e-6;
}

int acmdBChgFixStraightRuns(tagACD_BChgItem* item, const char* oldCode) {
  if (!item || !alive(item->node) || !oldCode) return 1;
  return acdBChgFixRuns(item->node, acmdBChgIsFlangePipeCode(oldCode, nullptr) == 1, oldPortsOpposite(item));
}

int acmdBChgFixFlanges(tagACD_BChgItem* item, const char* oldCode) {
  char letter = 0;
  if (!item || !alive(item->node) || !oldCode || !acmdBChgIsFlangePipeCode(item->newCode, &letter)) return 1;
  // The flanges take the member's looks: a copy of its drawing's settings dressed with them.
  const ZGB_CShoki* own = ZGB_sCSys.GetShoki(bfigGetNodeZum(item->node));
  std::unique_ptr<ZGB_CShoki> looks;
  if (own) {
    looks = std::make_unique<ZGB_CShoki>(*own);
    acmdBChgTakeMemberLooks(item->node, looks.get());
  }
  return acdBChgFixFlanges(item->node, letter, acmdBChgIsFlangePipeCode(oldCode, nullptr) == 1, oldPortsOpposite(item),
                           looks.get());
}

int acmdBChgFlangeOutline(B_FigNode* member, const char* code, uint8_t flag, const int16_t sizes[8], uint8_t attr,
                          B_CFormVctPt* block) {
  if (!alive(member)) return 0;
  return acmdBChgMeasureFlange(bfigGetNodeSheet(member), code, flag, sizes, attr, block);
}

void acmdBChgTakeMemberLooks(B_FigNode* member, ZGB_CShoki* settings) { acmdBChgTakeOverPipeStyle(member, settings); }

int acmdBChgFixJoints(tagACD_BChgItem* item, const char* oldCode) {
  if (!item || !alive(item->node)) return 0;
  const int runs = acmdBChgFixStraightRuns(item, oldCode);
  const int flanges = acmdBChgFixFlanges(item, oldCode);
  return runs < 0 || flanges < 0 ? 0 : 1;
}

int acmdBChgReplace(tagACD_BChgItem* item) {
  if (!item || !alive(item->node)) return 0;
  char before[13] = {};
  zfigBziGetBziCode(item->node, before);
  acmdBChgReseatViews(item->node);
  const bool toInner = std::strcmp(item->newCode, ACD_BCHG_INNER_FLANGE) == 0;
  const bool fromInner = std::strcmp(before, ACD_BCHG_INNER_FLANGE) == 0;
  if (toInner && !fromInner && acdBziIsSleeve(ACD_CBziSet(item->node).Flags())) {
    // A box made the inner flange: the duct it sits on, searched again as the drawing stands
    // now (a member replaced before may have changed it), is cut at the flange.
    if (item->hostDuct) item->hostDuct = acdBChgFindHostDuct(item->node, nullptr, nullptr);
    if (!acmdBChgMakeInnerFlange(item)) return 0;
    acmdBChgSplitDuct(item);
    zfigSetBziSetugoInfo(item->node, 0, 0, nullptr, nullptr);
    item->done = 1;
    return 1;
  }
  if (fromInner && !toInner) {
    // The inner flange taken out of its duct: the duct made one again through its place.
    if (!acmdBChgRejoinDuct(item)) return 0;
    item->done = 1;
    return 1;
  }
  if (!makeInDrawing(item)) return 0;
  // A fix-up the drawing refused ends the replacement of this member; what was done stays.
  if (!acmdBChgFixJoints(item, before)) return 0;
  item->done = 1;
  return 1;
}
