// "reproute": a section of a round-duct or pipe run replaced by flexible members. The user picks
// a point on a first member and a point on a second member of the same run (or two points on one
// level straight piece); the command walks the run from the first member to the second, shows
// the section, asks for the flexible member and lays it from the first pick point to the second
// through the corners of the fittings in between. The two end pieces are cut at the pick points
// (their outer ends stay as they were) and the members in between are deleted; where a new
// member meets a straight piece, a socket joins the two.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_FigAltAttr.h"
#include "ACD_FlxSel.h"
#include "ACMDROOT2.h"
#include "ACMDSRCH.h"
#include "AcmdSelCondAir.h"
#include "AcmdRolb2.h"
#include "AcmdRootContext.h"
#include "AcmdRootRun.h"
#include "AcmdDriver.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteShared.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "Acmdrolb_Relayout.h"
#include "bgb_zumsync.h"
#include "bliCAEAR.h"
#include "corekit.h"
#include "figplace.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_bzicmpr.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRpRt.cpp");

namespace {

constexpr int32_t kToFirst = 0x10000000;
constexpr uint32_t kMsgCannotCollect = 0x50040056;
constexpr uint32_t kMsgLoop = 0x5004006E;
constexpr double kTol = 0.001;
constexpr int kFlexPoints = ACD_FLEX_VERTICES_MAX;   // the most points one flexible member follows
const char kRefusal[] =
    "このような区間は変更できません\n・分岐がある区間\n・異なるサイズを含む区間\n・接合口より短い区間\n"
    "・角ダクトを含む区間\n・挿入部材・器具を含む区間\n・ループしている区間\n・最大Rがサイズの半分よりも小さい場合\n";

enum MemberClass : int16_t { kStraight = 0, kFitting = 1, kFlexible = 2 };

// One member of the section, in walk order: the port it was entered through and the port it
// is left through (0 and 1 of its two ports).
struct tagACD_RepRouteElem {
  B_FigNode* node = nullptr;
  int16_t cls = kStraight;
  bool vertical = false;
  int entry = 0, exit = 1;
};

struct RpRtRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};
constexpr int kInputs = 2;
AcmdStepTables<kInputs> s_tables;

int acmdRepRoutePickFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int acmdRepRoutePickSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int acmdRepRouteRubberSeg(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int acmdRepRouteRubberMarks(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

RpRtRecord s_rec = [] {
  RpRtRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_reproute, sizeof(RpRtRecord), {},
                      {{.guidance = 16931, .selMode = 1, .selCond = &acmdSelCondAirParts, .pickFilter = &acmdRepRoutePickFirst},
                       {.guidance = 16932, .drag = &acmdRepRouteRubberMarks, .inputFunc2 = &acmdRepRouteRubberSeg,
                        .selMode = 1, .selCond = &acmdSelCondAirParts, .pickFilter = &acmdRepRoutePickSecond}}, s_tables);
  return r;
}();

// The state of a run; the chosen member outlives runs.
B_FigNode* s_first = nullptr;
B_FigNode* s_second = nullptr;
bool s_round = false;
int16_t s_size = 0;
tagRPT3 s_startTrim{}, s_endTrim{};
// The marks across a straight piece where the new run will be cut in, shown while picking.
tagRVCT3 s_cutMark[2]{};
bool s_cutShown[2] = {false, false};
bool s_firstPicked = false;
int16_t s_pickZid = 0;
std::vector<tagACD_RepRouteElem> s_section;
int32_t s_chosen = -1;
std::string s_code;
int32_t s_answer = IDCANCEL;
uint8_t s_usageGroup = 0;
int16_t s_usage = 0;

const bool s_reset = [] {
  lsysRegisterExitProc([] {
    s_first = s_second = nullptr;
    s_section.clear();
    s_chosen = -1;
    s_code.clear();
    s_answer = IDCANCEL;
  });
  return true;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

std::string codeOf(B_FigNode* n) {
  char buf[13] = {};
  zfigBziGetBziCode(n, buf);
  return buf;
}

int16_t classOf(B_FigNode* n) {
  if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) return kStraight;
  return codeOf(n).compare(0, 4, "DFLX") == 0 ? kFlexible : kFitting;
}

bool isVertical(B_FigNode* n) {
  Z_CBzi b(n, 1);
  return b.ChkTate() == 1;
}

// The size a member has for the section (round-duct diameter or nominal pipe size), from its
// first port.
int16_t sizeOf(B_FigNode* n) {
  const std::vector<ZFG_PortEntry> p = accPortList(n);
  return p.empty() ? 0 : p[0].size1;
}

// A member the section may hold: an air-conditioning part of a round duct or a pipe with at
// most two ports, a fitting of one size at both ends.
bool sectionMember(B_FigNode* n) {
  if (!alive(n) || (accFigNodeKindEx(n) & 0xFFFF) != FIG_KIND_MEMBER) return false;
  if (bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return false;
  Z_CBziComn c(n);
  const uint32_t f = c.GetFlag();
  if (c.IsRectDuct() || (f & (0x2000 | 0x4000 | 0x1000 | 0x8000 | 0x20000)) || !(f & (0x4 | 0x8))) return false;
  const std::vector<ZFG_PortEntry> p = accPortList(n);
  if (p.empty() || p.size() > 2) return false;
  return p.size() < 2 || p[0].size1 == p[1].size1;
}

bool levelStraight(B_FigNode* n) { return classOf(n) == kStraight && !isVertical(n); }

// The pick point on the member's centre line; within the pick aperture of an end, that end.
tagRPT3 trimPoint(B_FigNode* n, tagRPT pick) {
  const std::vector<tagRPT3> a = accFigPoints(n);
  if (a.size() < 2) return {pick.x, pick.y, 0};
  const tagRVCT3 axis{a[0], a[1]};
  tagRPT3 foot{};
  const tagRPT3 p{pick.x, pick.y, a[0].z};
  lpt3dVertToLine(&p, &axis, &foot);
  // Kept within the piece.
  const tagRPT3 d = axis.Vector();
  const double l2 = d.x * d.x + d.y * d.y + d.z * d.z;
  double t = l2 > 0 ? ((foot.x - a[0].x) * d.x + (foot.y - a[0].y) * d.y + (foot.z - a[0].z) * d.z) / l2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  foot = {a[0].x + d.x * t, a[0].y + d.y * t, a[0].z + d.z * t};
  BGB_CZum* zum = bfigGetNodeZum(n);
  const double snap = zum ? zum->pickAperture : 0;
  for (const tagRPT3& e : {a[0], a[1]})
    if (lfigCmpr1D(snap, lfig3dLengPtPt(&foot, &e)) >= 0) return e;
  return foot;
}

// The mark across a level straight piece at its trim point: as long as the piece's size, square
// to its axis; in a single-line drawing five times the drawing's scale value long.
tagRVCT3 cutMarkAt(B_FigNode* n, const tagRPT3& t) {
  const std::vector<tagRPT3> a = accFigPoints(n);
  if (a.size() < 2) return {t, t};
  const double dx = a[1].x - a[0].x, dy = a[1].y - a[0].y, l = std::hypot(dx, dy);
  if (l <= 0) return {t, t};
  double half = sizeOf(n) / 2.0;
  BGB_CZum* zum = bfigGetNodeZum(n);
  if (Z_CBziComn(n).GetTanFuku() == 1 && zum) half = 2.5 * zum->scale2;
  const double nx = -dy / l * half, ny = dx / l * half;
  return {{t.x + nx, t.y + ny, t.z}, {t.x - nx, t.y - ny, t.z}};
}

// The test both picks pass: the member under the current pick may be part of a section.
int acmdRepRoutePickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems || rec->curInput < 0 || rec->curInput > 1) return BCD_CB_REFUSE;
  const tagBCD_InputItem& item = rec->inputItems[rec->curInput];
  if (!item.node || bclbZidExistChk(item.zid ? item.zid : BGB_sCSys.curZid) != 1) return BCD_CB_REFUSE;
  return sectionMember(item.node) ? 0 : BCD_CB_REFUSE;
}

// The rubber segment follows the first cut mark once the first member is picked.
int acmdRepRouteRubberSeg(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (!s_cutShown[0] || !s_firstPicked) return 0;
  const tagRPT a{s_cutMark[0].s.x, s_cutMark[0].s.y}, b{s_cutMark[0].e.x, s_cutMark[0].e.y};
  bclbSetRubSeg(s_pickZid, &a, &b, 0);
  return 0;
}

// Every cut mark shown, as a rubber form in the drawing of the last pick.
int acmdRepRouteRubberMarks(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  B_CListForm marks;
  for (int k = 0; k < 2; ++k) {
    if (!s_cutShown[k]) continue;
    B_CFormVctPt seg;
    seg.SetDefault(16);
    seg.Add(s_cutMark[k].s);
    seg.Add(s_cutMark[k].e);
    marks.Entry(seg);
  }
  if (marks.GetEntryNum() > 0) brubberDraw(s_pickZid, &marks, 0, 0);
  return 0;
}

int acmdRepRoutePickFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = rec && rec->inputItems ? rec->inputItems[0].node : nullptr;
  if (acmdRepRoutePickFilter(item, rec) != 0 || !sectionMember(n)) return BCD_CB_REFUSE;
  if (!s_firstPicked) {
    s_firstPicked = true;
  } else {
    s_cutShown[0] = s_cutShown[1] = false;
  }
  s_pickZid = rec->inputItems[0].zid ? rec->inputItems[0].zid : BGB_sCSys.curZid;
  s_first = n;
  Z_CBziComn c(n);
  s_round = c.IsRoundDuct();
  s_size = sizeOf(n);
  if (levelStraight(n)) {
    s_startTrim = trimPoint(n, BGB_sParmData.point);
    s_cutMark[0] = cutMarkAt(n, s_startTrim);
    s_cutShown[0] = true;
  }
  return 0;
}

int acmdRepRoutePickSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = rec && rec->inputItems ? rec->inputItems[1].node : nullptr;
  if (acmdRepRoutePickFilter(item, rec) != 0 || !sectionMember(n) || !alive(s_first)) return BCD_CB_REFUSE;
  if (Z_CBziComn(n).IsRoundDuct() != s_round || sizeOf(n) != s_size) return BCD_CB_REFUSE;
  if (n == s_first && !levelStraight(n)) return BCD_CB_REFUSE;
  if (levelStraight(n)) {
    const tagRPT3 t = trimPoint(n, BGB_sParmData.point);
    if (levelStraight(s_first) && lchkpos3dPtPt(&t, &s_startTrim) != 0) return BCD_CB_REFUSE;
    s_endTrim = t;
    s_cutMark[1] = cutMarkAt(n, t);
    s_cutShown[1] = true;
  }
  s_second = n;
  return 0;
}

// The member joined at a port of a member, and its port there; null at a free end.
B_FigNode* joinedAt(B_FigNode* n, int port, int* theirs) {
  const std::vector<ZFG_PortEntry> p = accPortList(n);
  if (port < 0 || port >= static_cast<int>(p.size()) || p[static_cast<size_t>(port)].joinedId <= 0) return nullptr;
  BGB_CZum* zum = bfigGetNodeZum(n);
  B_FigNode* o = zum ? bfigNode(zum, static_cast<uint32_t>(p[static_cast<size_t>(port)].joinedId)) : nullptr;
  if (!alive(o)) return nullptr;
  // The partner's port that lies at the joint.
  const tagRPT3 at = p[static_cast<size_t>(port)].point;
  const std::vector<ZFG_PortEntry> q = accPortList(o);
  *theirs = -1;
  for (size_t k = 0; k < q.size(); ++k)
    if (q[k].joinedId == static_cast<int32_t>(n->id) && lfig3dLengPtPt(&q[k].point, &at) < kTol) *theirs = static_cast<int>(k);
  return *theirs >= 0 ? o : nullptr;
}

enum class Walk { Found, DeadEnd, Refused, Loop };

// From the first member out through `port`, up to the second member; the members passed are
// appended when `list` is given. Coming back to the first member is a closed run.
Walk walk(int port, std::vector<tagACD_RepRouteElem>* list) {
  B_FigNode* cur = s_first;
  int exit = port;
  for (int guard = 0; guard < 100000; ++guard) {
    int theirs = -1;
    B_FigNode* next = joinedAt(cur, exit, &theirs);
    if (!next) return Walk::DeadEnd;
    if (next == s_first) return Walk::Loop;
    if (!sectionMember(next) || Z_CBziComn(next).IsRoundDuct() != s_round || sizeOf(next) != s_size)
      return Walk::Refused;
    tagACD_RepRouteElem e;
    e.node = next;
    e.cls = classOf(next);
    e.vertical = e.cls == kStraight && isVertical(next);
    e.entry = theirs;
    e.exit = theirs == 0 ? 1 : 0;
    if (list) list->push_back(e);
    if (next == s_second) return Walk::Found;
    cur = next;
    exit = e.exit;
  }
  return Walk::Refused;
}

tagRPT3 portPoint(B_FigNode* n, int port) {
  const std::vector<ZFG_PortEntry> p = accPortList(n);
  return port >= 0 && port < static_cast<int>(p.size()) ? p[static_cast<size_t>(port)].point : tagRPT3{};
}

// The section from the first member to the second: 0, or -1 (after the loop message for a closed
// run) when it cannot be collected.
int acmdRepRouteCollect() {
  s_section.clear();
  if (!alive(s_first) || !alive(s_second)) return -1;
  tagACD_RepRouteElem head;
  head.node = s_first;
  head.cls = classOf(s_first);
  head.vertical = head.cls == kStraight && isVertical(s_first);
  if (s_first == s_second) {
    s_section.push_back(head);
    return 0;
  }
  for (int dir = 0; dir < 2; ++dir) {
    std::vector<tagACD_RepRouteElem> list;
    head.exit = dir;
    head.entry = dir == 0 ? 1 : 0;
    list.push_back(head);
    const Walk w = walk(dir, &list);
    if (w != Walk::Found) continue;
    // The other way round must not come to the second member too.
    if (walk(head.entry, nullptr) == Walk::Found) {
      if (bmsgSet(kMsgLoop, 4, nullptr, 0)) bmsgDispMsgBox(0);
      return -1;
    }
    s_section = list;
    break;
  }
  if (s_section.empty()) return -1;
  const tagACD_RepRouteElem& first = s_section.front();
  const tagACD_RepRouteElem& last = s_section.back();
  if (first.cls != kStraight || first.vertical) s_startTrim = portPoint(first.node, first.entry);
  if (last.cls != kStraight || last.vertical) s_endTrim = portPoint(last.node, last.exit);
  return 0;
}

// The corner of a fitting: where the lines of its two ports meet (in space, so that the corner
// of a bend that rises or falls lies at its turn too), else the middle of its ports.
tagRPT3 cornerOf(B_FigNode* n) {
  const std::vector<ZFG_PortEntry> p = accPortList(n);
  if (p.size() < 2) return p.empty() ? tagRPT3{} : p[0].point;
  const tagRPT3 a = p[0].point, b = p[1].point;
  const tagRPT3 u = p[0].body.Sub(a), v = p[1].body.Sub(b);
  auto dot = [](const tagRPT3& x, const tagRPT3& y) { return x.x * y.x + x.y * y.y + x.z * y.z; };
  const tagRPT3 w = a.Sub(b);
  const double uu = dot(u, u), uv = dot(u, v), vv = dot(v, v);
  const double den = uu * vv - uv * uv;
  if (std::fabs(den) > 1e-9 * uu * vv) {
    const double s = (uv * dot(v, w) - vv * dot(u, w)) / den;
    return {a.x + u.x * s, a.y + u.y * s, a.z + u.z * s};
  }
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

std::vector<tagRPT3> flexPoints() {
  std::vector<tagRPT3> pts{s_startTrim};
  for (const tagACD_RepRouteElem& e : s_section) {
    if (e.cls == kFitting) {
      pts.push_back(cornerOf(e.node));
    } else if (e.cls == kFlexible) {
      std::vector<tagRPT3> v = accFigPoints(e.node);
      const int n = Z_CBziComn(e.node).GetVectPoiNum();
      if (n > 2) {
        std::vector<tagRPT3> inner(v.begin() + 1, v.begin() + n - 1);
        if (e.entry != 0) std::reverse(inner.begin(), inner.end());
        pts.insert(pts.end(), inner.begin(), inner.end());
      }
    }
  }
  pts.push_back(s_endTrim);
  return pts;
}

void vivid(uint32_t mode) {
  for (const tagACD_RepRouteElem& e : s_section)
    if (alive(e.node)) bdspVivid(e.node, mode, 0);
}

int32_t acmdRepRouteSelectFlex() {
  ACD_FlxSel dlg(accMainWnd());
  dlg.mode = s_round ? 0 : 1;
  dlg.chosen = s_chosen < 0 ? 0 : s_chosen;
  const int32_t r = static_cast<int32_t>(dlg.DoModal());
  if (r == IDOK) {
    s_chosen = dlg.chosen;
    s_code = dlg.code;
  }
  return r;
}

// A straight piece laid anew along `keep` (from its end that stays to the cut), or a new piece
// of its size and kind when `fresh`.
void layStraight(tagACD_RootContext& ctx, B_FigNode* piece, tagRPT3 from, tagRPT3 to, bool fresh) {
  tagRVCT3 seg{from, to};
  if (seg.Length() < kTol) {
    if (!fresh) bobjDelete(piece, 0);
    return;
  }
  BGB_CSheet* sheet = bfigGetNodeSheet(piece);
  tagRPT3 up{0, 0, 1};
  Z_CBziComn c(piece);
  tagACD_RouteSize size;
  size.size1 = s_size;
  const int kind = s_round ? ACD_RUN_ROUND : ACD_RUN_PIPE;
  B_CListForm scratch;
  if (fresh)
    acmdRouteMakeStraightPieceEx(ctx, sheet, &seg, &up, &size, &scratch, 0, kind, 0, 0,
                                 static_cast<char>(c.GetBziYotoGrp()),
                                 c.GetBziYoto());
  else
    acmdRouteMakeStraightRun(ctx, sheet, piece, &seg, &up, &size, &scratch, 0, kind, 0, 0, 1, -1, -1,
                             FIG_KIND_MEMBER, 1,
                             nullptr, 1);
}

// The old section cut back to the pick points and its inner members deleted.
void cutOld(tagACD_RootContext& ctx) {
  const tagACD_RepRouteElem first = s_section.front(), last = s_section.back();
  if (s_section.size() == 1 && first.cls == kStraight) {
    // One piece picked twice: its middle between the two cuts goes.
    const std::vector<tagRPT3> a = accFigPoints(first.node);
    tagRPT3 p = s_startTrim, q = s_endTrim;
    if (lfig3dLengPtPt(&a[0], &p) > lfig3dLengPtPt(&a[0], &q)) std::swap(p, q);
    const tagRPT3 s = a[0], e = a[1];
    // The piece keeps its first end; a new piece of its kind takes the other end's joint.
    layStraight(ctx, first.node, s, p, false);
    layStraight(ctx, first.node, e, q, true);
    return;
  }
  for (size_t i = 1; i + 1 < s_section.size(); ++i) bobjDelete(s_section[i].node, 0);
  auto endPiece = [&ctx](const tagACD_RepRouteElem& el, bool atStart) {
    if (el.cls != kStraight || el.vertical) {
      bobjDelete(el.node, 0);
      return;
    }
    // The part from the far end (away from the section) to the cut stays.
    const int farPort = atStart ? el.entry : el.exit;
    layStraight(ctx, el.node, portPoint(el.node, farPort), atStart ? s_startTrim : s_endTrim, false);
  };
  if (first.cls == kFitting && last.cls == kFitting) {
    bobjDelete(first.node, 0);
    bobjDelete(last.node, 0);
    return;
  }
  endPiece(first, true);
  endPiece(last, false);
}

// The flexible members along the points, at most nineteen points each, every next one starting at
// the last point of the one before. A member that does not reach the last point ends half-way
// along its last segment, so that the two members meet end to end on a straight line and are
// joined there. 1 made, 0 failed, 255 a long flexible duct that failed.
int acmdRepRouteBuild(tagACD_RootContext& ctx, std::vector<tagRPT3> pts, BGB_CSheet* sheet,
                      std::vector<B_FigNode*>* made) {
  if (pts.size() < 2 || s_code.empty() || !sheet) return 0;
  Z_CBziSrch srch(s_code.c_str());
  const bool longFlex = srch.Found() && zfigIsFlexLBuzai(srch.Data().kindNo);
  size_t from = 0;
  while (from + 1 < pts.size()) {
    if (pts.size() - from > static_cast<size_t>(kFlexPoints)) {
      const tagRPT3 a = pts[from + kFlexPoints - 2], b = pts[from + kFlexPoints - 1];
      pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(from + kFlexPoints - 1),
                 tagRPT3{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
    }
    const size_t to = std::min(pts.size() - 1, from + kFlexPoints - 1);
    B_CAEAR<tagRPT3> v;
    v.Create(static_cast<uint32_t>(to - from + 1), 1);
    for (size_t k = from; k <= to; ++k) v.Add(pts[k]);
    int16_t dia = s_size;
    uint8_t failure = 0;
    B_FigNode* node = nullptr;
    B_CListForm scratch;
    if (acmdRouteMakeFlexDuct(ctx, sheet, s_code.c_str(), &v, &dia, 0, 0, &scratch, 0,
                              s_round ? ACD_RUN_ROUND : ACD_RUN_PIPE,
                              0, 0, s_usageGroup, s_usage, &failure, &node, kFlexPoints) != 1 ||
        !node)
      return longFlex ? 255 : 0;
    made->push_back(node);
    from = to;
  }
  return 1;
}

// A socket where an end of a new member meets a straight piece or flexible member that brings no
// joint of its own. The socket takes its length out of the neighbouring straight piece, from the
// joint onwards, so that the new member keeps the end length laid for it; the straight keeps its
// far end. 1 made, 0 nothing to do, -1 no socket (no room on the straight, or the part engine
// makes none). The creator reports the socket in the context's run record.
int acmdRepRouteMakeSocket(tagACD_RootContext& ctx, B_FigNode* member, int port) {
  int theirs = -1;
  B_FigNode* other = joinedAt(member, port, &theirs);
  if (!other || (accFigNodeKindEx(other) & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  if (!(zfigBziCmpr(member, other) & ZFG_CMPR_PLAIN_ENDS)) return 0;
  // The room is the neighbouring straight's; a flexible neighbour has none to give.
  if (classOf(other) != kStraight) return -1;
  const tagRPT3 at = portPoint(member, port);
  const tagRPT3 far = portPoint(other, theirs == 0 ? 1 : 0);
  const double room = lfig3dLengPtPt(&at, &far);
  if (room < kTol) return -1;
  const tagRPT3 d{(far.x - at.x) / room, (far.y - at.y) / room, (far.z - at.z) / room};
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  tagACD_RouteSize s1, s2;
  s1.size1 = sizeOf(member);
  s2.size1 = sizeOf(other);
  if (s2.size1 > s1.size1) std::swap(s1, s2);
  // Made centred on the joint first: its ends give its length.
  tagRVCT3 l1{{at.x - d.x, at.y - d.y, at.z - d.z}, at};
  tagRVCT3 l2{at, far};
  const tagRPT3 up{0, 0, 1};
  Z_CBziComn c(member);
  // The creator reports the member it made through the run record.
  tagACD_RootRun& run = acmdRouteRunOr(&ctx);
  run.lastCreated = nullptr;
  const int made = acmdRouteMakeSocket(ctx, sheet, &l1, &l2, &up, &s1, &s2, nullptr, 0,
                                       ACD_BUILD_RELAY_COMMIT,
                                       s_round ? ACD_RUN_ROUND : ACD_RUN_PIPE, 0, 0, 0, 0,
                                       static_cast<int8_t>(c.GetBziYotoGrp()), c.GetBziYoto());
  B_FigNode* sock = run.lastCreated;
  if (made != 1 || !alive(sock)) return -1;
  const std::vector<ZFG_PortEntry> sp = accPortList(sock);
  if (sp.size() != 2) {
    bobjDelete(sock, 0);
    return -1;
  }
  const double len = lfig3dLengPtPt(&sp[0].point, &sp[1].point);
  if (len + kTol >= room) {
    bobjDelete(sock, 0);
    return -1;
  }
  // Its near end to the joint, the straight cut back to its far end.
  const tagRPT3 mid{(sp[0].point.x + sp[1].point.x) / 2, (sp[0].point.y + sp[1].point.y) / 2,
                    (sp[0].point.z + sp[1].point.z) / 2};
  tagRPT3 by{at.x + d.x * len / 2 - mid.x, at.y + d.y * len / 2 - mid.y, at.z + d.z * len / 2 - mid.z};
  bobjSend(sock, FIT_MSG_MOVE_PART, &by);
  layStraight(ctx, other, far, {at.x + d.x * len, at.y + d.y * len, at.z + d.z * len}, false);
  zfigSetBziSetugoInfo(sock, 0, 0, nullptr, nullptr);
  return 1;
}

void replaceSection() {
  if (s_section.empty()) return;
  // The command's own context: the route state, and a run record of its own that the socket
  // creator reports in (the route command's run record is not this command's), started afresh.
  static tagACD_RootRun run;
  acmdKikiWizWorkInit(&run);
  tagACD_RootContext ctx = acmdRouteOtherCommandContext(&run);
  // What the new members follow is read before the old ones change.
  const std::vector<tagRPT3> pts = flexPoints();
  BGB_CSheet* sheet = bfigGetNodeSheet(s_first);
  Z_CBziComn c(s_first);
  s_usageGroup = c.GetBziYotoGrp();
  s_usage = c.GetBziYoto();
  // The placement groups the first member's figures have in the linked views.
  BPG_CPlaceGroup::Instance()->SetMode(0);
  const std::map<int16_t, B_FigAttrPlaceGroup> groups = acdFigLinkedViewGroups(s_first);
  BFGUR_CMark mark;
  mark.Now(0);
  std::vector<B_FigNode*> made;
  int r = 0;
  {
    ACC_CMainDataGuard guard(0, 1);
    cutOld(ctx);
  }
  for (;;) {
    made.clear();
    r = acmdRepRouteBuild(ctx, pts, sheet, &made);
    if (r != 255) break;
    for (B_FigNode* n : made)
      if (alive(n)) bobjDelete(n, 0);
    if (acmdRepRouteSelectFlex() != IDOK) break;
  }
  if (r != 1) {
    // Nothing of the change stays: the old section comes back as it was.
    mark.Wind();
    if (r != 255) ::MessageBoxA(accMainWnd(), kRefusal, nullptr, MB_OK);
    vivid(0x20000);
    return;
  }
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* n : made) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  // The new members' copies in the linked views, made once the build stands, take the groups
  // the first member's copies had there.
  if (sheet) bgbZumSyncCarry(sheet->zum);
  for (B_FigNode* n : made)
    if (alive(n)) acdFigGiveLinkedViewGroups(n, groups, false);
  for (B_FigNode* n : made) {
    if (!alive(n)) continue;
    acmdRepRouteMakeSocket(ctx, n, 0);
    acmdRepRouteMakeSocket(ctx, n, static_cast<int>(accPortList(n).size()) - 1);
  }
  burPartition();
}

int32_t secondGiven() {
  if (acmdRepRouteCollect() != 0) {
    const char* breaks[5] = {"\n", "\n", "\n", "\n", nullptr};
    if (bmsgSet(kMsgCannotCollect, 4, breaks, 0)) bmsgDispMsgBox(0);
    vivid(0x20000);
    return kToFirst;
  }
  vivid(0x20002);
  s_answer = acmdRepRouteSelectFlex();
  vivid(0x20000);
  return BCD_TAKE_NEXT;
}

int32_t stepWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w) {
  switch (item->counter) {
    case BCD_PHASE_START:
      s_cutShown[0] = s_cutShown[1] = false;
      s_firstPicked = false;
      s_first = s_second = nullptr;
      s_section.clear();
      s_answer = IDCANCEL;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        s_cutShown[0] = s_cutShown[1] = false;
        s_firstPicked = false;
        s_first = s_second = nullptr;
        return ACMD_ANS_CANCELLED;
      }
      if (BGB_sParmData.eventWord & 0x400) return BCD_CB_REFUSE;   // a member is to be picked
      return w->inputGiven == 0 ? BCD_TAKE_NEXT : secondGiven();
    case BCD_PHASE_EXEC:
      if (s_answer == IDOK) replaceSection();
      s_answer = IDCANCEL;
      s_section.clear();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END: return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND: return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME: return ACMD_ANS_RESUME;
    default: return 0;
  }
}

}  // namespace

int acmdRepRouteStep501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  const int32_t answer = stepWork(item, w);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(reproute, 501, acmdRepRouteStep501);
ACMD_STEP_SOURCE(reproute);
