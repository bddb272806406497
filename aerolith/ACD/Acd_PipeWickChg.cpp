// The pipe piece kind switch: measuring the picked joint and the joint of the other group, the
// new outline, the new piece and the move of the run at the refitted end.
#include "Acd_PipeWickChg.h"
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACD_SheetIter.h"
#include "acd_damper.h"
#include "codekit.h"
#include "corekit.h"
#include "figattrchange.h"
#include "figstore.h"
#include "figwalksheet.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_compose.h"
#include "zfg_fitcode.h"
#include "zfg_radius.h"
#include "zfg_sizechg.h"
#include "zgb_bzidraw.h"
#include "zfg_rejucompose.h"

namespace {

// Exchanges a pipe piece between two groups of part codes, keeping the run beyond it joined. Pick
// must come first: it measures the picked piece and a standard piece of the other group, filling
// the lengths, axis and side vector the other methods read. Preview and Apply both go through
// CreatePiece, which turns these measures into an outline near the given point, so what is shown
// and what is made agree. `state` selects the outline: 0 asks for the first group, other values
// for the second. Apply then shifts the neighbouring run by the movement of the refitted end.
constexpr const char* kFirstGroup[] = {"T01SCT", "T01SC1", "T01SC2"};
// The order in both groups is a priority: FindTargetCode takes the first entry that the part
// tables know.
constexpr const char* kSecondGroup[] = {"T01ESC", "T01SC3", "T01SC4"};
constexpr uint32_t kMsgCodeSet = 0xE0050001;
// The child figures of a piece that hold its drawing lines.
constexpr uint32_t kDrawLineKind = 1283;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(dot(sub(a, b), sub(a, b))); }
// Height is ignored, so the two ends of a vertical piece count as the same place.
bool samePlan(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// An empty string stands for a failed read; kindIn rejects it by its length.
std::string codeOf(B_FigNode* n) {
  char buf[16] = {0};
  return zfigBziGetBziCode(n, buf) == 1 ? std::string(buf) : std::string();
}

// A code has ten characters, of which the last six name the piece: "AB12T01SCT" is found in the
// first group through "T01SCT".
bool kindIn(const std::string& code, const char* const (&group)[3]) {
  if (code.size() != 10) return false;
  for (const char* k : group)
    if (code.compare(4, 6, k) == 0) return true;
  return false;
}

// The foot of p on the plan line through a and b.
tagRPT footInPlan(const tagRPT& p, const tagRPT& a, const tagRPT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  if (l2 <= 0) return a;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
  return {a.x + dx * t, a.y + dy * t};
}

}  // namespace

void Acd_CPipeWickChg::Clear() { *this = Acd_CPipeWickChg(); }

// The node's life and kind are tested before a part object is built on it. Pick makes none of
// these tests, so callers have to ask here first.
bool Acd_CPipeWickChg::IsTarget(B_FigNode* node) {
  if (!alive(node)) return false;
  const uint16_t kind = node->kind & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != 0x600) return false;
  Z_CBzi b(node, 1);
  const uint32_t flag = b.GetPartFlag();
  // Bits 0x1 and 0x8 must both be set, and none of the bits in 0x6 or 0x29000 may be.
  if (!(flag & 0x1) || !(flag & 0x8) || (flag & 0x6) || (flag & 0x29000)) return false;
  const uint16_t word = zfigBziGetSubID(node);
  if (word != 0x2010 && word != 0x2110 && word != 0x3010) return false;
  if (b.GetTanFuku() != 2 || b.GetFlngCnt() != 2 || b.ChkTate()) return false;
  const std::string code = codeOf(node);
  return kindIn(code, kFirstGroup) || kindIn(code, kSecondGroup);
}

// The order matters: the group follows from the code, MeasurePiece needs the end points, and
// MeasureTarget scales the side vector that MeasurePiece has left. Clearing first removes the
// measures of an earlier pick.
void Acd_CPipeWickChg::Pick(B_FigNode* node) {
  Clear();
  piece = node;
  code = codeOf(node);
  firstGroup = kindIn(code, kFirstGroup) ? 1 : 0;
  TakeEndPoints();
  MeasurePiece();
  MeasureTarget();
  state = firstGroup ? 0 : -1;
}

void Acd_CPipeWickChg::TakeEndPoints() {
  Z_CBzi b(piece, 1);
  const std::vector<tagRPT3> pts = accFigPoints(piece);
  // An index outside the figure's points gives a zero point instead of reading past the list.
  auto at = [&](int i) { return i >= 0 && static_cast<size_t>(i) < pts.size() ? pts[static_cast<size_t>(i)] : tagRPT3{}; };
  const tagRPT3 a = at(b.GetCtrNo(0)), e1 = at(b.GetCtrNo(1)), inner = at(b.GetSCtrNo(0));
  endCentre[0] = a;
  endCentre[1] = e1;
  base = inner;
  // The unit vector points from the inner centre to the first end; the outline is laid out along
  // it in both directions.
  axis = accPt3Unit(sub(a, inner));
  const tagRPT a2{a.x, a.y};
  if (samePlan(a, inner)) {
    ends2d[0] = ends2d[1] = a2;
  } else {
    ends2d[0] = a2;
    // The second end is moved onto the line of the first, so an offset piece is also judged along
    // one line. With the first end at (0,0), the inner point at (100,0) and the second end at
    // (200,30), it becomes (200,0).
    ends2d[1] = footInPlan({e1.x, e1.y}, a2, {inner.x, inner.y});
  }
}

// Takes its direction from the first child with a usable line and ignores the rest. Within that
// child a line along x wins even when it comes later: (0,0)-(0,5) followed by (0,5)-(3,5) gives
// (1,0,0). When nothing is found, `out` is left untouched.
bool Acd_CPipeWickChg::SideVector(B_FigNode* node, tagRPT3* out) {
  if (!alive(node) || !out) return false;
  B_CAEAR<B_FigNode*> kids(8, 8);
  bfigGetChildren(node, &kids);
  for (uint32_t i = 0; i < kids.count; ++i) {
    B_FigNode* k = kids.data[i];
    B_CFormVctPt form;
    if (!alive(k) || (bfigHandleID(k) & 0xFFFF) != kDrawLineKind || !bobjGetForm(k, &form)) continue;
    // The child's lines: a line along x first, then one along y, else any line with a length.
    tagRPT3 found[3];
    bool has[3] = {false, false, false};
    for (uint32_t j = 0; j + 1 < form.GetNum(); ++j) {
      const tagRPT3 a = form.GetPt(j), b = form.GetPt(j + 1);
      const double dx = b.x - a.x, dy = b.y - a.y;
      if (std::hypot(dx, dy) < 1e-9) continue;
      const int kind = std::fabs(dy) < 1e-9 ? 0 : std::fabs(dx) < 1e-9 ? 1 : 2;
      if (has[kind]) continue;
      has[kind] = true;
      found[kind] = accPt3Unit(tagRPT3{dx, dy, 0});
    }
    for (int kind = 0; kind < 3; ++kind)
      if (has[kind]) {
        *out = found[kind];
        return true;
      }
  }
  return false;
}

void Acd_CPipeWickChg::MeasurePiece() {
  Z_CBzi b(piece, 1);
  const std::vector<tagRPT3> pts = accFigPoints(piece);
  const int ib = b.GetSCtrNo(1);
  // Without a second inner point the base stands in, which makes the side vector of a second-group
  // piece zero.
  const tagRPT3 innerB = ib >= 0 && static_cast<size_t>(ib) < pts.size() ? pts[static_cast<size_t>(ib)] : base;
  if (firstGroup) {
    L1 = dist(base, endCentre[0]);
    L2 = dist(base, endCentre[1]);
    L3 = L4 = 10;
    const bool apart = std::hypot(ends2d[0].x - ends2d[1].x, ends2d[0].y - ends2d[1].y) > 1e-6;
    // The side to set an eccentric end off to: left of the first end's line in plan.
    side = apart ? accPt3Unit(tagRPT3{-axis.y, axis.x, 0}) : tagRPT3{1, 0, 0};
    // Ends one over the other in plan: the side is read from the piece's own drawing lines.
    tagRPT3 drawn;
    if (!apart && SideVector(piece, &drawn)) side = drawn;
  } else {
    L3 = dist(base, endCentre[0]);
    L4 = dist(innerB, endCentre[1]);
    L1 = L2 = 10;
    // Unlike the first-group case, this is the full offset between the two inner points, not a
    // unit vector.
    side = sub(innerB, base);
  }
}

// Asks the part class for the points of `target` in a standard position without creating a figure.
// It is true only with at least three points, the least MeasureTarget needs, and *count is 0 if it
// fails before any are read.
bool Acd_CPipeWickChg::MeasureCode(const std::string& target, tagRPT3 out[4], int* count) const {
  *count = 0;
  BGB_CSheet* sheet = accNodeSheet(piece);
  ACD_CZumFlagGuard flags(bfigGetNodeZum(piece));
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  int16_t sizes[2] = {0, 0};
  uint8_t joint = 0;
  for (int k = 0; k < 2; ++k)
    if (zfigBziGetKucSize(piece, k, &sizes[k], &joint, 0) != 1) return false;
  // The first entry takes the size of the first end, all others that of the second: sizes 100 and
  // 80 give 100, 80, 80 and so on.
  for (int k = 0; k < 8; ++k) attr.pipe[k] = static_cast<uint16_t>(sizes[k == 0 ? 0 : 1]);
  for (int k = 0; k < 4; ++k) attr.dia[k] = static_cast<uint16_t>(sizes[k == 0 ? 0 : 1]);
  Z_CBziComn c(piece);
  attr.sysKind = c.GetBziYotoGrp();
  // The group number is used as an index, so values of 6 and above are left out.
  if (attr.sysKind < 6) attr.usage[attr.sysKind] = c.GetBziYoto();
  lstrCopyField(rec.code, target.c_str(), sizeof(rec.code) - 1);
  // The standard shape: along x from the origin, the second point above it.
  rec.segCount = 1;
  rec.start = {0, 0, 0};
  rec.pts[0] = {1000, 0, 0};
  rec.pts[1] = {0, 0, 1};
  rec.zum = sheet ? sheet->zum : nullptr;
  rec.shoki = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.drawStyle = c.GetTanFuku();
  ZFG_PreBziQuery q;
  q.parm = &rec;
  if (bobjSendStatic(piece->kind & 0xFFFF, sheet, ZFG_MSG_PRE_BZI, &q) != 0) return false;
  const int32_t n = zfigPrePointCount(&q.points);
  // The points belong to the query, so they are copied before it frees them. At most four fit into
  // the caller's array.
  for (int32_t k = 0; k < n && k < 4; ++k) out[k] = *zfigPrePoint(&q.points, k);
  *count = n < 4 ? n : 4;
  zfigPrePointsFree(&q.points);
  return *count >= 3;
}

void Acd_CPipeWickChg::MeasureTarget() {
  std::string target;
  // If no code of the other group is found, or it cannot be measured, the lengths from
  // MeasurePiece stay in force.
  if (!FindTargetCode(&target, firstGroup == 0)) return;
  tagRPT3 p[4];
  int n = 0;
  if (!MeasureCode(target, p, &n)) return;
  if (kindIn(target, kFirstGroup)) {
    L1 = dist(p[0], p[1]);
    L2 = dist(p[0], p[2]);
    return;
  }
  L3 = dist(p[0], p[1]);
  const tagRPT3 d = accPt3Unit(sub(p[1], p[0]));
  // Splits the second end into a part along the axis and one across it. With p[0] (0,0), p[1]
  // (60,0) and p[2] (-40,15), L3 is 60, the foot is (-40,0), L4 is 40 and the offset 15.
  const tagRPT3 foot = add(p[0], mul(d, dot(sub(p[2], p[0]), d)));
  L4 = dist(p[0], foot);
  const double off = dist(p[2], foot);
  // `side` is still a unit vector here, since this branch is reached from a first-group piece. A
  // target without a measurable offset gets 10.
  side = mul(side, off > 1e-9 ? off : 10.0);
}

// The picked piece's own code is returned if it is already of the wanted group. Otherwise its
// first four characters are joined to the group's entries in turn: "AB12T01SCT" tries
// "AB12T01ESC", then "AB12T01SC3" and "AB12T01SC4".
bool Acd_CPipeWickChg::FindTargetCode(std::string* out, bool wantFirst) const {
  if (code.size() != 10) return false;
  if ((wantFirst && firstGroup == 1) || (!wantFirst && firstGroup == 0 && state != 0)) {
    *out = code;
    return true;
  }
  bobjSendStatic(FIG_KIND_MEMBER, accNodeSheet(piece), kMsgCodeSet, nullptr);
  for (const char* k : wantFirst ? kFirstGroup : kSecondGroup) {
    const std::string c = code.substr(0, 4) + k;
    Z_CBziSrch s;
    if (s.GetBziSrchData(c.c_str())) {
      *out = c;
      return true;
    }
  }
  return false;
}

// Answers -1 for the first end and 1 for the second; a point midway goes to the first.
int Acd_CPipeWickChg::NearerEnd(const tagRPT& point) const {
  const tagRPT& a = ends2d[0];
  const tagRPT& b = ends2d[1];
  // A vertical piece has both ends at one place in plan, where the point cannot decide, so the
  // higher end is taken.
  if (std::hypot(a.x - b.x, a.y - b.y) < 1e-6) return endCentre[0].z < endCentre[1].z ? 1 : -1;
  const tagRPT f = footInPlan(point, a, b);
  return std::hypot(f.x - a.x, f.y - a.y) <= std::hypot(f.x - b.x, f.y - b.y) ? -1 : 1;
}

// False means there is nothing to change or no code to change to; `out` then holds up to four of
// the piece's own points, so a caller still has an outline.
bool Acd_CPipeWickChg::BuildOutline(tagRPT3 out[4], int* count) const {
  std::string target;
  if (HasWantedKind() || !FindTargetCode(&target, state == 0)) {
    const std::vector<tagRPT3> own = accFigPoints(piece);
    *count = 0;
    for (size_t k = 0; k < own.size() && k < 4; ++k) out[(*count)++] = own[k];
    return false;
  }
  if (state == 0) {
    out[0] = base;
    out[1] = add(base, mul(axis, L1));
    out[2] = sub(base, mul(axis, L2));
    *count = 3;
    return true;
  }
  out[0] = base;
  out[1] = add(base, mul(axis, L3));
  // The second inner point is found first because the second end is measured from it. State 1 sets
  // it off against the side vector, other states along it. With base (0,0), axis (1,0), side
  // (0,15), L4 40 and state 1, out[3] is (0,-15) and out[2] is (-40,-15).
  out[3] = state == 1 ? sub(base, side) : add(base, side);
  out[2] = sub(out[3], mul(axis, L4));
  *count = 4;
  return true;
}

bool Acd_CPipeWickChg::PlaceOutline(const tagRPT& point, tagRPT3 out[4], int* count) const {
  if (!BuildOutline(out, count)) return false;
  // The shift is measured at the end away from the point: if the point is nearer the first end,
  // out[2] is compared with endCentre[1]. All points get the same shift, so the outline keeps its
  // shape.
  const tagRPT3 by = NearerEnd(point) == -1 ? sub(endCentre[1], out[2]) : sub(endCentre[0], out[1]);
  for (int k = 0; k < *count; ++k) out[k] = add(out[k], by);
  const tagRPT3 half = mul(sub(out[1], out[0]), 0.5);
  for (int k = 0; k < *count; ++k) out[k] = sub(out[k], half);
  return true;
}

// A list asks for preview figures and null asks for the real piece, so the pointer decides whether
// the drawing is changed. newPiece is set in the second case alone.
bool Acd_CPipeWickChg::CreatePiece(const tagRPT& point, B_CListForm* list) {
  tagRPT3 pts[4];
  int n = 0;
  if (!PlaceOutline(point, pts, &n) || n < 3) return false;
  std::string target;
  if (!FindTargetCode(&target, state == 0)) return false;
  BGB_CSheet* sheet = accNodeSheet(piece);
  ACD_CZumFlagGuard flags(bfigGetNodeZum(piece));
  Z_CBziComn c(piece);
  ZFG_CBziRejuCompose compose(piece->kind & 0xFFFF, sheet, c.GetShoki());
  if (list) {
    // The composer gets the first end, the inner point and the second end, in that order; the
    // fourth outline point is not passed.
    if (compose.PreBziCreate(piece, target.c_str(), pts[1], pts[0], pts[2], c.GetTanFuku(), ZFG_REJU_PREVIEW) != 0)
      return false;
    return compose.GetFig(list) && list->GetEntryNum() > 0;
  }
  newPiece = compose.BziCreate(piece, target.c_str(), pts[1], pts[0], pts[2], c.GetTanFuku(), ZFG_REJU_CREATE);
  return alive(newPiece);
}

bool Acd_CPipeWickChg::Preview(const tagRPT& point, B_CListForm* list) {
  // The null test on the list is essential: passed on as null, it would make CreatePiece create a
  // real piece.
  if (!alive(piece) || !list) return false;
  return CreatePiece(point, list);
}

// Takes the first living member connected at the end nearer the point. It also stores the joint's
// position and its direction into the piece, which MakeStub needs; with no neighbour found, both
// keep their old values.
B_FigNode* Acd_CPipeWickChg::FindNeighbour(const tagRPT& point) {
  const int end = NearerEnd(point) == -1 ? 0 : 1;
  Z_CBzi b(piece, 1);
  for (int i = 0; i < b.GetConnectNum(); ++i) {
    if (b.GetConnectOwnNo(i) != end) continue;
    B_FigNode* n = b.GetConnectNode(i);
    if (!alive(n)) continue;
    jointPt = endCentre[end];
    jointAxis = accPt3Unit(sub(base, endCentre[end]));
    return n;
  }
  return nullptr;
}

// Null can mean that no stub is needed or that none could be made; in both cases Apply moves the
// neighbour directly.
B_FigNode* Acd_CPipeWickChg::MakeStub(B_FigNode* neighbour) const {
  if (!alive(neighbour) || !alive(piece)) return nullptr;
  // A plain straight (not a flexible one) is moved as its own section.
  const uint16_t nk = neighbour->kind & 0xFFFF;
  if ((nk == FIG_KIND_MEMBER || nk == 0x600 || nk == 0x480) && bobjSend(neighbour, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 &&
      bobjSend(neighbour, ZFG_MSG_IS_STRAIGHT2, nullptr) != 1)
    return nullptr;
  BGB_CSheet* sheet = accNodeSheet(piece);
  BGB_CZum* zum = bfigGetNodeZum(piece);
  // The settings belonging to the piece's kind are preferred, with those of the drawing as the
  // fallback.
  ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(piece->kind & 0xFFFF, zum);
  if (!shoki) shoki = ZGB_sCSys.GetShoki(zum);
  if (!sheet || !shoki) return nullptr;
  Z_CBziComn c(piece);
  // The straight of the piece's usage, as the part class names it.
  ZFG_FittingCodeQuery query;
  query.usageGroup = c.GetBziYotoGrp();
  query.kind = ZFG_FITTING_STRAIGHT;
  query.usage = c.GetBziYoto();
  query.settings = shoki;
  ZFG_FittingCodeRequest request;
  request.query = &query;
  if (bobjSendStatic(piece->kind & 0xFFFF, sheet, ZFG_MSG_FITTING_CODE, &request) != 0) return nullptr;
  tagACD_BziAttrRec attr;
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  attr.sysKind = c.GetBziYotoGrp();
  if (attr.sysKind < 6) attr.usage[attr.sysKind] = c.GetBziYoto();
  attr.pipe[0] = attr.pipe[1] = 50;
  ZFG_CBziChknCompose composer;
  composer.Init();
  composer.SetSheet(sheet);
  composer.SetSupply(&attr, shoki);
  // The stub runs 50 from the joint towards the piece's inner point: with the joint at (200,0,0)
  // and the base at (100,0,0) it ends at (150,0,0).
  const tagRPT3 to = add(jointPt, mul(jointAxis, 50));
  B_FigNode* stub = composer.BziCreate(query.code, jointPt, to, 0, c.GetTanFuku(), 255);
  if (!alive(stub)) return nullptr;
  BFG_AttrChange colour;
  colour.flags = BFG_ATTR_COLOR;
  colour.attr.color = ZGB_CBziColor(shoki).GetBziColor_Flx_v1_Pipe(c.GetBziYoto());
  bobjSend(stub, FIG_MSG_SET_ATTR, &colour);
  return stub;
}

// Sleeves are gathered from those sheets of the drawing whose scale equals that of the piece's
// sheet exactly.
void Acd_CPipeWickChg::CollectLinked(CArray<B_FigNode*>* out) const {
  if (!out || !alive(piece)) return;
  const double scale = acmdDamperSheetScale(accNodeSheet(piece));
  ACD_CSheetIter it(bfigGetNodeZum(piece));
  for (BGB_CSheet* sh = acmdGetCurSheet(it); sh; sh = it.Next()) {
    if (acmdDamperSheetScale(sh) != scale) continue;
    for (uint16_t kind : {uint16_t(FIG_KIND_MEMBER), uint16_t(0x600)}) {
      BFG_CWalkSheet walk(sh, kind);
      for (B_FigNode* f = walk.Current(); f; f = walk.Next())
        if (bobjSend(f, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(f, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1)
          out->Add(f);
    }
  }
}

// Returns true once the new piece exists, even if no run was there to move. A piece already of the
// wanted kind is also a success, with nothing changed.
bool Acd_CPipeWickChg::Apply(const tagRPT& point) {
  if (!alive(piece)) return false;
  if (HasWantedKind()) return true;
  std::string target;
  if (!FindTargetCode(&target, state == 0)) return false;
  const int end = NearerEnd(point) == -1 ? 0 : 1;
  const tagRPT3 oldEnd = endCentre[end];
  ACC_CMainDataGuard guard(0, 1);
  // Looked up before the new piece is created, while the picked piece's own connections are there
  // to be read.
  B_FigNode* neighbour = FindNeighbour(point);
  if (!CreatePiece(point, nullptr)) return false;
  if (!neighbour) return true;
  tagRPT3 newEnd{};
  if (Z_CBzi(newPiece, 1).GetCtrPos(end, &newEnd) != 1) return true;
  // The run at the refitted end follows the end: the member joined there (or a stub straight
  // joined to the fitting there) is attached to the route move and shifted by the end's shift
  // with the route beyond it; a run that cannot be moved stays where it is.
  B_FigNode* stub = MakeStub(neighbour);
  if (stub) {
    B_FigNode* only[2] = {neighbour, nullptr};
    // The stub is joined to the neighbour alone, through a list that ends with null, so that
    // shifting the stub brings the neighbour and its route along.
    zfigSetBziSetugoInfo(stub, 0, 0, only, nullptr);
  }
  B_FigNode* driving = stub ? stub : neighbour;
  ACD_CZumFlagGuard flags(accFigNodeGetZum(piece));
  // A member the route move cannot take as a section (a vertical straight) is still shifted, so
  // that the run stays joined to the refitted end; it takes no linked members.
  ACC_CRouteMove move;
  const bool attached = accRMoveSetSection(move, driving, 0, &jointPt) == 1;
  // With inter-sheet connections on, the members that keep other sheets' members joined move
  // with the run and have their omission marks made again.
  const ZGB_CShoki* shoki = accGetNodeShoki(&ZGB_sCSys, driving);
  CArray<B_FigNode*> linked;
  if (attached && shoki && shoki->general.interSheet == 1) {
    CollectLinked(&linked);
    move.SetLinkedNodes(linked);
  }
  zfigVectShiftWithRoute(driving, &newEnd, &oldEnd, 1, newPiece);
  flags.Restore();
  CArray<B_FigNode*, B_FigNode*> refresh;
  for (B_FigNode* n : {driving, neighbour, newPiece})
    if (alive(n)) refresh.Add(n);
  for (INT_PTR i = 0; i < move.linkedNodes.GetSize(); ++i)
    if (alive(move.linkedNodes[i])) refresh.Add(move.linkedNodes[i]);
  accRMoveOmit(&refresh);
  // The stub served only to carry the shift. It is deleted after the refresh, because the refresh
  // list still holds a pointer to it.
  if (alive(stub)) bobjDelete(stub, 0);
  // The run meets the new piece's end again: joined there.
  zfigSetBziSetugoInfo(newPiece, 0, 0, nullptr, nullptr);
  return true;
}
