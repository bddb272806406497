// "bchange" step 501: a picked member replaced by another part. The member is picked, the part
// exchange dialog offers the parts that can take its place, and the member is made again with the
// chosen part where it stands, joined to its neighbours. Choosing the member's own part changes
// nothing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_BChgSleeveValue.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_PipeKind.h"
#include "ACD_BMovKanro_Util.h"
#include "ACMDSRCH.h"
#include "acl_flange.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "acd_bchg.h"
#include "ACD_BChgFlange.h"
#include "ACD_BChgGroupNo.h"
#include "acmdbchg_Joints.h"
#include "acmdbchg_Work.h"
#include "acd_damper.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "member_msgs.h"
#include "member_replace.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdbchg");

namespace {

constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kChoiceWord = 0x90001;
constexpr uint32_t kConfirmFlag = 0x400;
constexpr int32_t kFailed = 0x2103000F;
// The new part cannot be made where the member stands (its ends would leave the neighbours).
constexpr uint32_t ACD_BCHG_MSG_NOT_MADE = 0x50040076;

struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The work of the step between host calls.
struct BChgWork {
  B_FigNode* member = nullptr;
  char oldCode[13] = {};   // as offered in the dialog (acdBChgCodeRead)
  char newCode[13] = {};
  int16_t firstSize = 0;   // the size of the member's first end
  bool placement = false;  // the placement of the new part is asked for
  // The placements the new part can take, each the points it is made from with whether its
  // first two ends are exchanged (the first, empty, is the member's own points); the current one.
  struct Placement {
    std::vector<tagRPT3> points;
    bool turned = false;
  };
  std::vector<Placement> placements;
  size_t current = 0;
  int cycle = 0;           // requests for the next placement, 0..2
  double length = 0;       // a long flexible duct's length to write, 0 none
  int32_t offset = -1;     // the offset of a box made the real sleeve, -1 none given
};
BChgWork s_w;

const bool s_reset = [] {
  lsysRegisterExitProc([] { s_w = BChgWork{}; });
  return true;
}();

}  // namespace

int acmdBChgSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 1;
  return 0;
}

// A live part of the air-conditioning or sanitary kind with a part code whose description can be
// read (of a kind that can be replaced).
int acmdBChgPickMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!bclbZidExistChk(it.zid) || !alive(n)) return BCD_CB_REFUSE;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return BCD_CB_REFUSE;
  char code[13] = {};
  if (zfigBziGetBziCode(n, code) != 1 || !code[0] || acmdBChgReadMember(n) != 1) return BCD_CB_REFUSE;
  s_w.member = n;
  const std::string read = acdBChgCodeRead(code);
  std::memset(s_w.oldCode, 0, sizeof s_w.oldCode);
  std::memcpy(s_w.oldCode, read.data(), std::min(read.size(), sizeof s_w.oldCode - 1));
  s_w.firstSize = Z_CBziComn(n).GetPipeSize(0);
  return 0;
}

namespace {

AcmdStepTables<3> s_tables;


tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  // The placement input shows the new part as it will lie while the cursor moves.
  acmdBuildStepRecord(w, acmdSteps_bchange, 1992, {},
                      {{.guidance = 0x4202, .inputMode = 0x100, .selMode = 1, .selCond = &acmdBChgSelCond,
                        .pickFilter = &acmdBChgPickMember},
                       {.guidance = 0x4201, .pickHost1 = 0x00FF0500, .inputMode = 0x100},
                       {.guidance = 0x4201, .pickHost1 = 0x00FF0700, .inputMode = 0x101, .drag = &acmdBChgPreviewCallback}}, s_tables);
  return w;
}();

// The partners of a member's joints: its port and the member joined there.
std::vector<std::pair<int, B_FigNode*>> jointsOf(B_FigNode* m) {
  std::vector<std::pair<int, B_FigNode*>> out;
  Z_CBziComn b(m);
  for (int c = 0; c < b.GetConnectNum(); ++c)
    if (B_FigNode* o = b.GetConnectNode(c)) out.emplace_back(b.GetConnectOwnNo(c), o);
  return out;
}

// Whether the member is a tee or a cross: its form is the centre, the two run ends and one or two
// branch ends, the centre on the line of the run ends.
bool branched(B_FigNode* m, const std::vector<tagRPT3>& p) {
  const int ends = Z_CBzi(m, 1).GetFlngCnt();
  if (!((ends == 3 && p.size() == 4) || (ends == 4 && p.size() == 5)) || lchkpos3dPtPt(&p[1], &p[2]) == 1) return false;
  tagRVCT3 line;
  line.Set(p[1], p[2]);
  return lfigCmpr0D(lfig3dLengPtLine(&p[0], &line)) == 0;
}

// The points a tee or cross is made from for the form `p` it has: a cross's second branch end
// comes before its first (the part engine lays the first branch towards the last point given).
std::vector<tagRPT3> inputOrder(std::vector<tagRPT3> p) {
  if (p.size() == 5) std::swap(p[3], p[4]);
  return p;
}

// The points of the member's form laid end for end: its two axis ends swapped, the orientation
// point kept on the same side. A part with a centre between its ends (a valve: centre, ends,
// handle; a tee or cross: centre, run ends, branch ends) keeps its centre and the rest. Empty
// when the axis has other points.
std::vector<tagRPT3> turnedAxis(B_FigNode* m) {
  const std::vector<tagRPT3> p = accFigPoints(m);
  if (p.size() == 4 || p.size() == 5) {
    if (lchkpos3dPtPt(&p[1], &p[2]) != 1) {
      tagRVCT3 line;
      line.Set(p[1], p[2]);
      if (lfigCmpr0D(lfig3dLengPtLine(&p[0], &line)) == 0) {
        std::vector<tagRPT3> t = p;
        std::swap(t[1], t[2]);
        return t;
      }
    }
  }
  if (Z_CBziComn(m).GetVectPoiNum() != 2 || p.size() != 3) return {};
  return {p[1], p[0], tagRPT3{p[1].x + p[2].x - p[0].x, p[1].y + p[2].y - p[0].y, p[1].z + p[2].z - p[0].z}};
}

// The handle length a damper of the code is given on the member's sheet (by the handle table of
// the settings and the sheet's scale); 0 for a code that is no damper.
double handleLength(B_FigNode* m, const char* code) {
  static_assert(ACD_DAMPER_HANDLE_VALUES == AGB_DAMPER_HANDLE_VALUES);
  if (acmdDamperKindOfCode(code) == 0) return 0;
  return acmdDamperHandleLength(AGB_sCSys.damperHandles, code, acmdDamperSheetScale(bfigGetNodeSheet(m)));
}

// The member made again with the code, joined where its ends meet its neighbours; at its own
// points, or at the points of another placement. A damper is given its handle. 0 done.
int remake(B_FigNode* m, const char* code, const std::vector<tagRPT3>& pts = {}) {
  if (!pts.empty()) {
    const int16_t sizes[4] = {0, 0, 0, 0};
    ACC_CMainDataGuard guard(0, 1);
    if (!acd_bmv::remakeEnds(m, code, sizes, pts)) return -1;
    zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
    // A damper laid another way is then given its handle as it stands.
    if (handleLength(m, code) <= 0) return 0;
  }
  tagACD_SlatConvertParm conv{};
  std::memcpy(conv.code, code, sizeof conv.code - 1);
  conv.handle = handleLength(m, code);
  tagZFG_BziRegenParm rq{};
  rq.kind = ZFG_REGEN_REPLACE;
  rq.convert = &conv;
  rq.zum = bfigGetNodeZum(m);
  ACC_CMainDataGuard guard(0, 1);
  const int r = bobjSend(m, ZFG_MSG_REBUILD, &rq);
  if (r == 0) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  return r;
}

// Whether the member made with the code (at the points of a placement) keeps every joint it has:
// tried, then wound back, so the drawing is as it was. Turned end for end, it keeps the same
// partners, each at its other end.
bool keepsJoints(B_FigNode* m, const char* code, const std::vector<tagRPT3>& pts = {}, bool turned = false) {
  const std::vector<std::pair<int, B_FigNode*>> before = jointsOf(m);
  BFGUR_CMark mark;
  mark.Now(0);
  bool ok = remake(m, code, pts) == 0;
  if (ok) {
    std::vector<std::pair<int, B_FigNode*>> after = jointsOf(m);
    if (turned)
      for (auto& j : after) j.first = static_cast<int>(j.first == 0 ? 1 : j.first == 1 ? 0 : j.first);
    for (const auto& j : before)
      if (std::find(after.begin(), after.end(), j) == after.end()) ok = false;
  }
  mark.Wind();
  return ok;
}

// The bend of an elbow: its corner and its two ends (the axis points), the corner off the line
// of the ends. With one end joined and the other free, the point index of the free end (1 or 2)
// and of the joined one; -1 for another member.
int freeElbowLeg(B_FigNode* m, int* joinedEnd = nullptr) {
  const std::vector<tagRPT3> p = accFigPoints(m);
  if (p.size() != 3 || Z_CBzi(m, 1).GetFlngCnt() != 2 || lchkpos3dPtPt(&p[1], &p[2]) == 1) return -1;
  tagRVCT3 ends;
  ends.Set(p[1], p[2]);
  if (lfigCmpr0D(lfig3dLengPtLine(&p[0], &ends)) == 0) return -1;
  const std::vector<std::pair<int, B_FigNode*>> joints = jointsOf(m);
  if (joints.size() != 1) return -1;
  // Which axis end the joined port stands at.
  const Z_CBzi b(m, 1);
  tagRPT3 at{};
  if (!b.GetCtrPos(joints[0].first, &at)) return -1;
  const int joined = lchkpos3dPtPt(&at, &p[1]) == 1 ? 1 : lchkpos3dPtPt(&at, &p[2]) == 1 ? 2 : -1;
  if (joined < 0) return -1;
  if (joinedEnd) *joinedEnd = joined;
  return 3 - joined;
}

// A placement is asked for when the member and the new part are both two-ended parts other than
// straights, or both tees, or both crosses, with the ends of their straight axis (the run of a tee
// or cross) of one size: the new part can then be laid either way round between the member's ends
// (a tee or cross turned end for end about its branches).
bool asksPlacement(B_FigNode* m, const char* code) {
  Z_CBzi b(m, 1);
  const int ends = b.GetFlngCnt();
  if ((ends < 2 || ends > 4) || (turnedAxis(m).empty() && freeElbowLeg(m) < 0)) return false;
  Z_CBziSrch own, chosen;
  char oldCode[13] = {};
  if (b.GetBuzaiCode(oldCode) != 1 || !own.GetBziSrchData(oldCode) || !chosen.GetBziSrchData(code)) return false;
  if ((own.Data().flags | chosen.Data().flags) & BZI_FLAG_STRAIGHT) return false;
  if (own.Data().ends != ends || chosen.Data().ends != ends) return false;
  return b.GetPipeSize(0) == b.GetPipeSize(1) && b.GetDdctSizeW(0) == b.GetDdctSizeW(1) &&
         b.GetDdctSizeH(0) == b.GetDdctSizeH(1) && b.GetDspiSize(0) == b.GetDspiSize(1);
}

// The point turned about the line through `c` of unit way `u` by a quarter turns.
tagRPT3 turnedAbout(const tagRPT3& p, const tagRPT3& c, const tagRPT3& u, int quarters) {
  const tagRPT3 v = acd_bmv::sub(p, c);
  const double along = v.x * u.x + v.y * u.y + v.z * u.z;
  const tagRPT3 axial = acd_bmv::mul(u, along);
  const tagRPT3 r = acd_bmv::sub(v, axial);
  const tagRPT3 w{u.y * r.z - u.z * r.y, u.z * r.x - u.x * r.z, u.x * r.y - u.y * r.x};
  static const double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
  const int q = ((quarters % 4) + 4) % 4;
  return acd_bmv::add(c, acd_bmv::add(axial, acd_bmv::add(acd_bmv::mul(r, kCos[q]), acd_bmv::mul(w, kSin[q]))));
}

// The quarter turns a placement search goes through for one pairing of base ends: as the part
// lies, then turned back by a quarter at a time (three quarters, a half, a quarter).
constexpr int kTurnOrder[4] = {0, 3, 2, 1};

// Whether two placements lay the part at the same points, point for point.
bool samePoints(const std::vector<tagRPT3>& a, const std::vector<tagRPT3>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lchkpos3dPtPt(&a[i], &b[i]) != 1) return false;
  return true;
}

// The placements of the new part that keep every joint of the member, in the order the choice
// key goes through them: its own points first. An elbow with a free end has that end turned about
// the joined leg. A two-ended part is laid end for end. A tee or a cross goes through every turn
// of its branches about the run with its ends as they are, then the same turns laid end for end;
// a turn keeps the joints only while the branches it moves are free. A placement that would lay
// the part where an earlier one does is not offered again.
std::vector<BChgWork::Placement> placementsOf(B_FigNode* m, const char* code) {
  std::vector<BChgWork::Placement> out{{}};
  const std::vector<tagRPT3> own = accFigPoints(m);
  int joined = 0;
  const int free = freeElbowLeg(m, &joined);
  if (free > 0) {
    const tagRPT3 way = acd_bmv::unit(acd_bmv::sub(own[static_cast<size_t>(joined)], own[0]));
    for (int q : kTurnOrder) {
      if (q == 0) continue;
      std::vector<tagRPT3> pts = own;
      pts[static_cast<size_t>(free)] = turnedAbout(own[static_cast<size_t>(free)], own[0], way, q);
      if (keepsJoints(m, code, pts)) out.push_back({pts, false});
    }
    return out;
  }
  const std::vector<tagRPT3> turned = turnedAxis(m);
  if (turned.empty()) return out;
  const bool branches = branched(m, own);
  const tagRPT3 way = branches ? acd_bmv::unit(acd_bmv::sub(own[2], own[1])) : tagRPT3{};
  std::vector<std::vector<tagRPT3>> laid{own};
  for (bool exchanged : {false, true}) {
    for (int q : kTurnOrder) {
      if (!branches && q != 0) continue;
      if (q == 0 && !exchanged) continue;
      std::vector<tagRPT3> pts = exchanged ? turned : own;
      if (branches)
        for (size_t k = 3; k < pts.size(); ++k) pts[k] = turnedAbout(own[k], own[0], way, q);
      if (std::any_of(laid.begin(), laid.end(), [&](const std::vector<tagRPT3>& l) { return samePoints(l, pts); }))
        continue;
      if (!keepsJoints(m, code, branches ? inputOrder(pts) : pts, exchanged)) continue;
      laid.push_back(pts);
      out.push_back({branches ? inputOrder(pts) : pts, exchanged});
    }
  }
  return out;
}

void unmark() {
  if (alive(s_w.member)) bdspVivid(s_w.member, 0x10000, 0);
}

// How the chosen part is placed where the member stands.
enum class Placing { Placed, Again, NotMade, Refused };

// The member read again and the chosen part described, the ends to be joined again decided and
// the part placed and laid out where the member stands.
Placing placeNew(const char* code) {
  tagACD_BChgWork& w = acmdBChgWork();
  if (acmdBChgReadMember(s_w.member) != 1) return Placing::Refused;
  Z_CBziSrch entry;
  if (!entry.GetBziSrchData(code)) return Placing::Again;
  const int16_t sub = entry.Data().searchKind;
  if (std::strcmp(code, "JYDSTCRSOV") != 0 && (sub == BZI_SRCH_NOPORT || sub == -1)) return Placing::Refused;
  acmdBChgSectionTransform();
  if (acmdBChgReadNewPart(code) != 1) return Placing::Again;
  acmdBChgMeasureOld();
  w.rotation = 0;
  w.flip = 0;
  w.oldDesc.baseIndex = w.newDesc.baseIndex = 0;
  for (int16_t& m : w.marks) m = 0;
  w.placementInput = 0;
  w.cycle = 0;
  if (acmdBChgDecideRejoin() != 1 || acmdBChgPlace(0) != 1 || acmdBChgBuildNewFigure(0, nullptr) != 1)
    return Placing::NotMade;
  return Placing::Placed;
}

// The dialog for the picked member; the status word that moves the step on.
int32_t chooseCode() {
  if (!alive(s_w.member)) return BCD_CB_REFUSE;
  bdspVivid(s_w.member, 0x10001, 0);
  for (;;) {
    ACD_BCHG dlg(bwndGetMainFrame());
    dlg.m_pMember = s_w.member;
    dlg.m_bRowBySize = true;
    std::memcpy(dlg.m_szCode, s_w.oldCode, sizeof dlg.m_szCode);
    if (dlg.DoModal() != IDOK) {
      unmark();
      return BCD_CB_REFUSE;
    }
    if (std::strncmp(dlg.m_szCode, s_w.oldCode, sizeof s_w.oldCode) == 0) {
      // Its own part again changes nothing, unless a long flexible duct is given another length.
      const Z_CBziComn part(s_w.member);
      if (!acdBChgIsLongFlex(s_w.oldCode) || lfigCmpr1D(dlg.m_dLength, part.GetLength_OfDbl(0)) == 0) {
        unmark();
        return BCD_CB_REFUSE;
      }
      s_w.length = dlg.m_dLength;
      s_w.placement = false;
      s_w.placements.clear();
      std::memcpy(s_w.newCode, s_w.oldCode, sizeof s_w.newCode);
      return bcdTake(3);
    }
    s_w.length = acdBChgIsLongFlex(dlg.m_szCode) ? dlg.m_dLength : 0;
    s_w.offset = dlg.m_bOffsetAvail ? dlg.m_nOffset : -1;
    const std::string code = acdBChgCodeBySize(dlg.m_szCode, s_w.firstSize);
    // A part whose ends would not meet the member's neighbours is refused and the choice is
    // asked again.
    if (code.size() < sizeof s_w.newCode && keepsJoints(s_w.member, code.c_str())) {
      const Placing placed = placeNew(code.c_str());
      if (placed == Placing::Refused) {
        unmark();
        return BCD_CB_REFUSE;
      }
      if (placed == Placing::Again) continue;
      if (placed == Placing::Placed) {
        std::memset(s_w.newCode, 0, sizeof s_w.newCode);
        std::memcpy(s_w.newCode, code.data(), code.size());
        break;
      }
    }
    if (bmsgSet(ACD_BCHG_MSG_NOT_MADE, 4, nullptr, 0)) bmsgDispMsgBox(0);
  }
  s_w.cycle = 0;
  s_w.current = 0;
  s_w.placements.clear();
  if (asksPlacement(s_w.member, s_w.newCode)) s_w.placements = placementsOf(s_w.member, s_w.newCode);
  s_w.placement = s_w.placements.size() > 1;
  // With a placement to choose the step waits at the placement input (the choice key lays the
  // part the other way round, Enter confirms); else the member is made again at once.
  return s_w.placement ? bcdTake(2) : bcdTake(3);
}

// The points the new part is made from in the current placement (its ends in order, as the
// member's are or end for end); empty when there is none.
std::vector<tagRPT3> placedPoints() {
  if (!alive(s_w.member)) return {};
  if (s_w.current >= s_w.placements.size() || s_w.placements[s_w.current].points.empty())
    return accFigPoints(s_w.member);
  return s_w.placements[s_w.current].points;
}

}  // namespace

// The preview of the placement: the line through the points the new part is made from, then the
// new part's outline as the part engine lays it out there, drawn as the rubber band of the
// member's drawing. -1 when there is nothing to show.
int acmdBChgPreviewCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const std::vector<tagRPT3> pts = s_w.placement ? placedPoints() : std::vector<tagRPT3>{};
  BGB_CZum* zum = alive(s_w.member) ? bfigGetNodeZum(s_w.member) : nullptr;
  if (pts.size() < 2 || !zum) return -1;
  B_CFormVctPt line;
  for (const tagRPT3& p : pts) line.Add(p);
  B_CListForm list;
  list.Entry(line);
  acd_bmv::outlineAt(s_w.member, pts, &list, s_w.newCode);
  brubberDraw(zum->zid, &list, 0, 0);
  return 0;
}

namespace {

// The placement input: the choice key moves to the next placement (shown at once), Enter
// confirms.
int32_t placementInput(uint32_t ev) {
  if (ev == kChoiceWord) {
    s_w.cycle = s_w.cycle >= 2 ? 0 : s_w.cycle + 1;
    if (!s_w.placements.empty()) s_w.current = (s_w.current + 1) % s_w.placements.size();
    acmdBChgPreviewCallback(nullptr, nullptr);
    return BCD_CB_REFUSE;
  }
  if (ev & kConfirmFlag) return BCD_TAKE_NEXT;
  return BCD_CB_REFUSE;
}

// The real sleeve with an inner flange: it takes a length of the rectangular duct it stands on.
constexpr const char* kInnerSleeve = ACD_BCHG_INNER_SLEEVE;

// The raise ratio a sleeve keeps with its first end (a hundredth of how much its sides stand out
// of the duct's, both sides together); 0 for none.
float sleeveRaise(B_FigNode* sleeve) { return acdBChgSleeveValue(sleeve); }

void setSleeveRaise(B_FigNode* sleeve, float raise) { acdBChgSetSleeveValue(sleeve, raise); }

// The ratio a sleeve that is not the real one keeps.
constexpr float kBoxRaise = 0.5f;

// The straight rectangular duct that runs through a box: its axis carries the box's axis in the
// same way, inside its width and height, and reaches over both of the box's ends. Null when
// there is none.
B_FigNode* throughDuct(B_FigNode* box) {
  const std::vector<tagRPT3> b = accFigPoints(box);
  BGB_CZum* zum = bfigGetNodeZum(box);
  if (b.size() < 2 || !zum) return nullptr;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next()) {
    if (n == box || !alive(n) || bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
    if ((zfigBziGetSubID(n) & 0xF000) != 0 || accNodeSheet(n) != accNodeSheet(box)) continue;
    const std::vector<tagRPT3> d = accFigPoints(n);
    if (d.size() < 2) continue;
    const tagRPT3 u = acd_bmv::unit(acd_bmv::sub(d[1], d[0]));
    const double len = acd_bmv::dist(d[0], d[1]);
    const Z_CBziComn duct(n);
    bool inside = true;
    for (int k = 0; k < 2 && inside; ++k) {
      const tagRPT3 v = acd_bmv::sub(b[static_cast<size_t>(k)], d[0]);
      const double t = v.x * u.x + v.y * u.y + v.z * u.z;
      const tagRPT3 off = acd_bmv::sub(v, acd_bmv::mul(u, t));
      inside = t > 0.01 && t < len - 0.01 && std::hypot(off.x, off.y) <= duct.GetDdctSizeW() / 2.0 + 0.01 &&
               std::fabs(off.z) <= duct.GetDdctSizeH() / 2.0 + 0.01;
    }
    if (inside) return n;
  }
  return nullptr;
}

// A box made the real sleeve with an inner flange on the duct that runs through it: the sleeve
// goes onto the duct's axis at the duct's size, and the duct gives up the sleeve's length (the
// piece beyond it becomes a straight of its own), joined on both sides. 0 done; -1 nothing
// changed.
int remakeAsInnerSleeve(B_FigNode* box) {
  B_FigNode* duct = throughDuct(box);
  if (!duct) {
    const int r = remake(box, kInnerSleeve);
    if (r == 0) setSleeveRaise(box, 0);
    return r;
  }
  // The sleeve keeps how far the box's sides stood out of the duct's (the offset given).
  const int32_t offset =
      s_w.offset >= 0 ? s_w.offset : (Z_CBziComn(box).GetDdctSizeW() - Z_CBziComn(duct).GetDdctSizeW()) / 2;
  const std::vector<tagRPT3> d = accFigPoints(duct);
  std::vector<tagRPT3> pts = accFigPoints(box);
  const tagRPT3 u = acd_bmv::unit(acd_bmv::sub(d[1], d[0]));
  auto foot = [&](const tagRPT3& p) {
    const tagRPT3 v = acd_bmv::sub(p, d[0]);
    return acd_bmv::add(d[0], acd_bmv::mul(u, v.x * u.x + v.y * u.y + v.z * u.z));
  };
  const tagRPT3 shift = acd_bmv::sub(foot(pts[0]), pts[0]);
  for (tagRPT3& p : pts) p = acd_bmv::add(p, shift);
  const Z_CBziComn dz(duct);
  const int16_t sizes[4] = {dz.GetDdctSizeW(), dz.GetDdctSizeH(), 0, 0};
  ACC_CMainDataGuard guard(0, 1);
  // The form of a box: its two axis ends and the point above its start.
  std::vector<tagRPT3> form = pts;
  form.resize(2);
  form.push_back({pts[0].x, pts[0].y, pts[0].z + 1});
  if (!acd_bmv::remakeEnds(box, kInnerSleeve, sizes, form)) return -1;
  // The duct is cut at the sleeve's two ends and the piece inside the sleeve goes.
  const bool forward = (pts[1].x - pts[0].x) * u.x + (pts[1].y - pts[0].y) * u.y + (pts[1].z - pts[0].z) * u.z > 0;
  const tagRPT3 nearEnd = forward ? pts[0] : pts[1], farEnd = forward ? pts[1] : pts[0];
  B_FigNode* before = nullptr;
  B_FigNode* rest = nullptr;
  if (zfigBziCutStraight(duct, &nearEnd, &before, &rest) == 1 && alive(rest)) {
    B_FigNode* inside = nullptr;
    B_FigNode* beyond = nullptr;
    if (zfigBziCutStraight(rest, &farEnd, &inside, &beyond) == 1 && alive(inside)) bobjDelete(inside, 0);
    for (B_FigNode* n : {before, beyond})
      if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  }
  zfigSetBziSetugoInfo(box, 0, 0, nullptr, nullptr);
  setSleeveRaise(box, static_cast<float>(offset * 2) / 100.0f);
  return 0;
}

// The real sleeve with an inner flange made a casing: the casing is the duct's size grown by the
// sleeve's raise (the offset it was given on each side), and the duct that met the sleeve is made whole again through its
// place (the straight on one side reaches over to the far end of the one on the other, which
// goes; a straight on one side alone reaches over the sleeve's length). 0 done; -1 nothing
// changed.
int takeOutInnerSleeve(B_FigNode* sleeve, const char* code) {
  std::vector<B_FigNode*> pieces;
  for (const auto& j : jointsOf(sleeve))
    if (alive(j.second) && acd_bmv::isStraight(j.second) && (zfigBziGetSubID(j.second) & 0xF000) == 0)
      pieces.push_back(j.second);
  const std::vector<tagRPT3> s = accFigPoints(sleeve);
  if (s.size() < 2) return -1;
  const Z_CBziComn z(sleeve);
  const int16_t grow = static_cast<int16_t>(std::lround(100 * lcalcRoundDouble(sleeveRaise(sleeve), 2)));
  const int16_t sizes[4] = {static_cast<int16_t>(z.GetDdctSizeW() + grow), static_cast<int16_t>(z.GetDdctSizeH() + grow),
                            0, 0};
  std::vector<tagRPT3> form(s.begin(), s.begin() + 2);
  form.push_back({s[0].x, s[0].y, s[0].z + 1});
  ACC_CMainDataGuard guard(0, 1);
  if (!acd_bmv::remakeEnds(sleeve, code, sizes, form)) return -1;
  zfigSetBziSetugoInfo(sleeve, 0, 0, nullptr, nullptr);
  setSleeveRaise(sleeve, kBoxRaise);
  if (pieces.empty()) return 0;
  // The end of the first piece at the sleeve goes to where the duct ends beyond it.
  B_FigNode* keep = pieces[0];
  std::vector<tagRPT3> k = accFigPoints(keep);
  if (k.size() < 3) return 0;
  const bool endAtSleeve = std::min(acd_bmv::dist(k[1], s[0]), acd_bmv::dist(k[1], s[1])) <
                           std::min(acd_bmv::dist(k[0], s[0]), acd_bmv::dist(k[0], s[1]));
  const tagRPT3 atSleeve = endAtSleeve ? k[1] : k[0];
  tagRPT3 reach = acd_bmv::dist(atSleeve, s[0]) < acd_bmv::dist(atSleeve, s[1]) ? s[1] : s[0];
  B_FigNode* other = pieces.size() > 1 && acd_bmv::codeOf(pieces[1]) == acd_bmv::codeOf(keep) ? pieces[1] : nullptr;
  if (other) {
    const std::vector<tagRPT3> o = accFigPoints(other);
    if (o.size() >= 2) reach = acd_bmv::dist(o[0], reach) < acd_bmv::dist(o[1], reach) ? o[1] : o[0];
  }
  if (endAtSleeve) {
    k[1] = reach;
  } else {
    k[2] = acd_bmv::add(reach, acd_bmv::sub(k[2], k[0]));
    k[0] = reach;
  }
  const int16_t own[4] = {0, 0, 0, 0};
  if (other) bobjDelete(other, 0);
  if (!acd_bmv::remakeEnds(keep, "", own, k)) return 0;
  zfigSetBziSetugoInfo(keep, 0, 0, nullptr, nullptr);
  return 0;
}

// The member made again with the new code. 0 done, else the extra status of a failed change.
int32_t commit() {
  unmark();
  if (!alive(s_w.member) || !s_w.newCode[0]) return kFailed;
  const std::string before = acd_bmv::codeOf(s_w.member);
  // Joints to equipment re-seated on the member and its counterparts on the linked sheets.
  acmdBChgReseatViews(s_w.member);
  const bool ownPlacement = !s_w.placement || s_w.current == 0;
  const bool intoDuct = std::strcmp(s_w.newCode, kInnerSleeve) == 0 && before.compare(0, 4, "SLEB") == 0 &&
                        before != kInnerSleeve && (zfigBziGetSubID(s_w.member) & 0xF000) == 0;
  const bool outOfDuct = before == kInnerSleeve && std::strncmp(s_w.newCode, "SLEB", 4) == 0 &&
                         std::strcmp(s_w.newCode, kInnerSleeve) != 0;
  const int r = before == s_w.newCode ? 0 : intoDuct ? remakeAsInnerSleeve(s_w.member)
              : outOfDuct ? takeOutInnerSleeve(s_w.member, s_w.newCode) : remake(s_w.member, s_w.newCode,
                  s_w.placement && s_w.current < s_w.placements.size() ? s_w.placements[s_w.current].points
                                                                       : std::vector<tagRPT3>{});
  if (r == 0 && s_w.length > 0) {
    ACC_CMainDataGuard guard(0, 1);
    acmdFlexWriteLength(s_w.member, s_w.length);
  }
  s_w.length = 0;
  bool joined = true;
  if (r == 0) {
    ACC_CMainDataGuard guard(0, 1);
    // The old ends' neighbours handed to the new ends the placement gave them.
    if (before != s_w.newCode && ownPlacement && !intoDuct && !outOfDuct) joined = acmdBChgRelinkJoints() == 0;
    joined = acmdBChgCheckAll() && joined;
  }
  s_w.newCode[0] = 0;
  s_w.placement = false;
  s_w.placements.clear();
  s_w.current = 0;
  bwndRedrawCmd(BGB_sCSys.curZid);
  return r == 0 && joined ? 0 : kFailed;
}

}  // namespace

int acmdBChgStep501(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w, int32_t extra = 0) { return bclbWizdEndTrue(item, rec, w, extra, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_w.newCode[0] = 0;
      s_w.length = 0;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) {
        unmark();
        return end(0x2000001);
      }
      if (rec->curInput == 0) return end(chooseCode());
      if (rec->curInput == 1) return end(BCD_TAKE_NEXT);
      if (rec->curInput == 2) return end(placementInput(BGB_sParmData.eventWord));
      [[fallthrough]];
    case BCD_PHASE_EXEC: {
      const int32_t failed = commit();
      return end(ACMD_ANS_EXEC, failed);
    }
    case BCD_PHASE_END: unmark(); return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(bchange, 501, acmdBChgStep501);
ACMD_STEP_SOURCE(bchange);

B_FigNode* acdBChgThroughDuct(B_FigNode* box) { return throughDuct(box); }
