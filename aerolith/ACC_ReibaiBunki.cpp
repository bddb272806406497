// The branch take-out on a refrigerant pipe: set-up on a picked pipe, the outlet that follows
// the cursor, the preview and the final build of the copper tee or the branch kit, linked into
// the pipe.
#include "ACC_ReibaiBunki.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ACC_BokiReattach.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "AcmdReib.h"
#include "codekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "ltrans_revseg.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "zfg_linkin.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_teecompose.h"

ACMD_SOURCE_INFO(".\\ACC_ReibaiBunki.cpp");

namespace {

constexpr double kTol = 0.001;

bool live(B_FigNode* n) { return n && bfigIsAlive(n); }

tagRPT3 unit(const tagRPT3& v) {
  const double l = v.Length();
  return l > kTol ? tagRPT3{v.x / l, v.y / l, v.z / l} : tagRPT3{};
}
tagRPT3 scaled(const tagRPT3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The vertices of a pipe (its axis without the orientation point).
std::vector<tagRPT3> vertices(B_FigNode* node) {
  B_CFormVctPt f;
  if (!live(node) || !bobjGetForm(node, &f) || f.GetNum() < 3) return {};
  std::vector<tagRPT3> v = f.Points();
  v.pop_back();
  return v;
}

// The pick's foot on a stretch in plan, kept within the stretch (its height along the stretch).
tagRPT3 footOn(const tagRVCT3& leg, const tagRPT3& at) {
  const tagRPT3 a = leg.s, b = leg.e;
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return {a.x + dx * t, a.y + dy * t, a.z + (b.z - a.z) * t};
}

// The gas and liquid sizes of a refrigerant pipe, read at its first end.
void pipeSizes(B_FigNode* pipe, const tagRPT3& end, int16_t zid, double* gas, double* liquid) {
  tagZFG_BziGetSizeParm q;
  q.pt = {end.x, end.y};
  q.zid = zid;
  zfigBziGetSize(pipe, 0, 0, &q, nullptr);
  *gas = q.sizeA > 0 ? q.sizeA : 0;
  *liquid = q.sizeB > 0 ? q.sizeB : 0;
}

// The port entries of a figure.
std::vector<ZFG_PortEntry> portsOf(B_FigNode* node) {
  ZFG_PortListReply r;
  std::vector<ZFG_PortEntry> out;
  if (!node || bobjSend(node, ZFG_MSG_PORT_LIST, &r) != 0) return out;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i) out.push_back(r.ports[i]);
  return out;
}

// A point of a kit in its own coordinates turned by the angle (degrees) and carried to the place.
tagRPT3 carry(const tagRPT3& p, const tagRPT3& at, double angle) {
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  return {at.x + c * p.x - s * p.y, at.y + s * p.x + c * p.y, at.z + p.z};
}

}  // namespace

ACC_CReibaiBunki::ACC_CReibaiBunki() { form.DelAll(); }

ACC_CReibaiBunki::~ACC_CReibaiBunki() { form.DelAll(); }

bool ACC_CReibaiBunki::IsKit() const { return kitOnly || (shoki && shoki->reibai.GetBunkiKbn() == 2); }

const char* ACC_CReibaiBunki::TeeCode() const {
  return shoki && shoki->reibai.GetBunkiKbn() == 1 ? ACC_REIBAI_TEE_SHORT : ACC_REIBAI_TEE_LONG;
}

void ACC_CReibaiBunki::showOnce(const char* text) {
  if (messageShown) return;
  messageShown = 1;
  const char* args[2] = {text, nullptr};
  bmsgSet(ACC_MSG_REIBAI_KIT, 4, args, 0);
  bmsgDispMsgBox(0);
}

int ACC_CReibaiBunki::SetPipe(B_FigNode* p, const tagRPT3& pick, int atPickArg) {
  form.DelAll();
  hasThirdOutlet = 0;
  clampOffset = {};
  created = nullptr;
  teeEndSet = teeEndBuilt = 0;
  spanGiven = 0;
  spanPort = {};
  if (!live(p)) return -1;
  const std::vector<tagRPT3> v = vertices(p);
  // The stretch of the (bent) pipe nearest the pick, and the pick's foot on it.
  const tagRPT at{pick.x, pick.y};
  if (v.size() < 2 || Z_CBzi(p, 0).GetFlexNearVct3(&at, &pipeSeg, 0) != 0) return -1;
  const tagRPT3 foot = footOn(pipeSeg, pick);
  // Only a level stretch takes a branch.
  if (lfigCmpr1D(pipeSeg.s.z, pipeSeg.e.z) != 0) return -1;
  pipe = p;
  sheet = bfigGetNodeSheet(p);
  BGB_CZum* zum = sheet ? sheet->zum : nullptr;
  shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!sheet || !shoki) return -1;
  pipeSizes(p, v.front(), zum->zid, &gas, &liquid);
  runType = gas <= 0 ? 17 : (liquid <= 0 ? 16 : 18);
  atPick = atPickArg;
  endPick = atPick && freeEnd(pick) ? 1 : 0;
  pickPt = foot;
  position = foot;
  // A kit on the body stands at the pick's foot, turned the way from there toward the stretch's
  // end (the take-out length out along it).
  basePoint = foot;
  tagRPT3 way = unit(pipeSeg.e.Sub(foot));
  if (way.Length() < kTol) way = unit(pipeSeg.e.Sub(pipeSeg.s));
  way.z = 0;
  farPoint = foot.Add(scaled(way, acmdReibTakeOutLength(sheet)));
  outlet = 0;
  firstTrack = 1;
  builtReversed = reversed;
  return (IsKit() ? BuildKit(&form) : BuildTee(&form)) == 0 ? 0 : -1;
}

bool ACC_CReibaiBunki::SetSegment(const tagRVCT3& seg, double g, double l, int type, BGB_CSheet* sh) {
  form.DelAll();
  hasThirdOutlet = 0;
  clampOffset = {};
  created = nullptr;
  pipe = nullptr;
  teeEndSet = teeEndBuilt = 0;
  spanPort = {};
  const tagRPT3 before = seg.s, end = seg.e;
  if (!sh || !sh->zum || lfigCmpr1D(before.z, end.z) != 0 || planDist(before, end) < kTol) return false;
  sheet = sh;
  shoki = ZGB_sCSys.GetShoki(sh->zum);
  if (!shoki) return false;
  runType = static_cast<uint8_t>(type == 16 || type == 17 ? type : 18);
  gas = runType == 17 ? 0 : g;
  liquid = runType == 16 ? 0 : l;
  atPick = 1;
  endPick = 1;
  endPoint = end;
  endDir = unit(end.Sub(before));
  pipeSeg = seg;
  pickPt = end;
  position = end;
  // Before the first build outlet 0 leaves square to the stretch on its left, as far out as the
  // larger size (10 without sizes), and outlet 1 the same on its right.
  const double w = std::max(gas, liquid) > 0 ? std::max(gas, liquid) : 10.0;
  const tagRPT3 left{-endDir.y, endDir.x, 0};
  const tagRPT p3{end.x + left.x * w, end.y + left.y * w};
  const tagRLINE line{{before.x, before.y}, {end.x, end.y}};
  tagRPT p4{};
  ltransRevSeg(&p3, &line, &p4);
  outlets[0] = {end, {p3.x, p3.y, before.z}};
  outlets[1] = {end, {p4.x, p4.y, before.z}};
  span = seg;
  spanGiven = 1;
  basePoint = farPoint = end;
  outlet = 0;
  firstTrack = 1;
  builtReversed = reversed;
  return (IsKit() ? BuildKit(&form) : BuildTee(&form)) == 0;
}

int ACC_CReibaiBunki::KitImage(BGB_CSheet* sh, B_CListForm* out) {
  if (out) out->DelAll();
  if (!sh || !sh->zum || !out) return -1;
  sheet = sh;
  shoki = ZGB_sCSys.GetShoki(sh->zum);
  // The placement that follows tells a missing kit; the image only stays empty.
  messageShown = 1;
  if (!shoki || !loadKit()) return -1;
  ZCO_CCompArea area(compDisp.GetPartNode(), nullptr);
  if (!area.IsValid()) return -1;
  auto* box = new B_CFormVctPt();
  box->SetDefault(56);
  const tagRPT3 corners[5] = {{area.x1, area.y1, 0}, {area.x2, area.y1, 0}, {area.x2, area.y2, 0},
                              {area.x1, area.y2, 0}, {area.x1, area.y1, 0}};
  for (const tagRPT3& c : corners) box->Add(c);
  out->Entry(box);
  return 0;
}

// The free end of the pipe within the take-out length of the point, with the pipe's way out of it.
bool ACC_CReibaiBunki::freeEnd(const tagRPT3& at) {
  const std::vector<tagRPT3> v = vertices(pipe);
  if (v.size() < 2) return false;
  const bool first = planDist(v.front(), at) <= planDist(v.back(), at);
  const tagRPT3 e = first ? v.front() : v.back(), before = first ? v[1] : v[v.size() - 2];
  if (planDist(e, at) > acmdReibTakeOutLength(bfigGetNodeSheet(pipe))) return false;
  for (const ZFG_PortEntry& p : portsOf(pipe))
    if (planDist(p.point, e) < kTol && std::fabs(p.point.z - e.z) < kTol && p.conn != 0xFF) return false;
  endPoint = e;
  endDir = unit(e.Sub(before));
  pipeSeg.Set(before, e);
  return true;
}

int ACC_CReibaiBunki::Track(const tagRPT3& cursor, tagRVCT3* out, int force) {
  if (!sheet || !shoki) return -1;
  const double d0 = planDist(cursor, outlets[0].e), d1 = planDist(cursor, outlets[1].e);
  const double d2 = hasThirdOutlet ? planDist(cursor, outlets[2].e) : 1.7976931348623157e308;
  int chosen = outlet;
  if (!outletLocked) {
    if (lfigCmpr1D(d0, d1) > 0) chosen = lfigCmpr1D(d1, d2) > 0 ? 2 : 1;
    else chosen = lfigCmpr1D(d0, d2) <= 0 ? 0 : 2;
  }
  const bool changed = chosen != outlet;
  outlet = chosen;
  bool rebuild = force != 0 || changed || reversed != builtReversed;
  if (firstTrack) {
    firstTrack = 0;
    rebuild = true;
  }
  if (rebuild) {
    builtReversed = reversed;
    IsKit() ? BuildKit(&form) : BuildTee(&form, force);
  }
  if (out) *out = outlets[outlet];
  return 0;
}

void ACC_CReibaiBunki::SetTeeEnd(const tagRPT3& at) {
  teeEnd = at;
  teeEndSet = 1;
}

int ACC_CReibaiBunki::Rebuild() {
  // The fitting is made as its last preview showed it.
  const int r = IsKit() ? BuildKit(nullptr) : BuildTee(nullptr, teeEndBuilt);
  messageShown = 0;
  return r;
}

// ---- the copper tee ---------------------------------------------------------------------------

int ACC_CReibaiBunki::BuildTee(B_CListForm* preview, int useTeeEnd) {
  if (preview) preview->DelAll();
  if (!sheet || !shoki) return -1;
  const bool towardTeeEnd = useTeeEnd && teeEndSet && planDist(teeEnd, position) + std::fabs(teeEnd.z - position.z) > kTol;
  const tagRPT3 along = unit(pipeSeg.e.Sub(pipeSeg.s));
  // The branch leaves square to the pipe, on the side of the chosen outlet (the left of the
  // pipe's way before any outlet was chosen).
  tagRPT3 side{-along.y, along.x, 0};
  if (outlets[outlet].e.Sub(outlets[outlet].s).Length() > kTol) side = unit(outlets[outlet].e.Sub(outlets[outlet].s));
  tagACD_BziAttrRec attr;
  accCopyAgbSettings(&attr);
  attr.sysKind = 0;
  // The branch takes the branch's sizes, and so does the run end when the run goes on straight
  // through it (an even port selector on a stretch given).
  const bool straightOn = spanGiven && spanPortSelector % 2 == 0;
  for (int k = 0; k < 4; ++k) {
    const bool branchSide = k == 2 || (k == 1 && straightOn);
    attr.refr1[k] = branchSide && branchGas >= 0 ? branchGas : gas;
    attr.refr2[k] = branchSide && branchLiquid >= 0 ? branchLiquid : liquid;
  }
  tagRPT3 s = reversed ? pipeSeg.e : pipeSeg.s, e = reversed ? pipeSeg.s : pipeSeg.e;
  // A tee at the end of the stretch (where a run changes its sizes) lies on the stretch's line on
  // both sides of that end.
  if (planDist(position, e) < kTol) e = position.Add(scaled(unit(e.Sub(s)), 1000));
  if (planDist(position, s) < kTol) s = position.Add(scaled(unit(s.Sub(e)), 1000));
  const tagRPT3 branchTo = towardTeeEnd ? teeEnd : position.Add(scaled(side, 1000));
  ZFG_CBziTBranchCompose tee;
  tee.Init();
  tee.SetSheet(sheet);
  tee.SetSupply(&attr, shoki);
  tagRVCT3 branch{};
  if (tee.PreBziCreate(TeeCode(), position, s, e, branchTo, 0) != 0 || !tee.GetBraVect(&branch)) return -1;
  teeEndBuilt = towardTeeEnd ? 1 : 0;
  // Outlet 0 and 1 are the branch on either side of the pipe; the chosen one as built.
  outlets[outlet] = branch;
  outlets[1 - (outlet & 1)] = tagRVCT3{branch.s, branch.s.Sub(branch.e.Sub(branch.s))};
  if (spanGiven) {
    // The port that meets the stretch given: the branch for an odd selector, else the tee's run
    // end that points the way the stretch goes.
    if (spanPortSelector % 2 != 0) {
      spanPort = branch;
    } else {
      tagRVCT3 run{};
      const tagRPT3 way = span.e.Sub(span.s);
      if (tee.GetVect(0, &run) && dot(run.e.Sub(run.s), way) <= 0) tee.GetVect(1, &run);
      spanPort = run;
    }
  }
  if (preview) return tee.GetFig(preview) && preview->GetEntryNum() > 0 ? 0 : -1;
  B_FigNode* node = tee.BziCreate(TeeCode(), position, s, e, branchTo, 0);
  if (!live(node)) return -1;
  created = node;
  linkIn(node);
  return 0;
}

// Links the fitting made into the picked pipe (which is cut where it stands) and hands the
// annotations of the pipe to the piece on whose side they now stand.
void ACC_CReibaiBunki::linkIn(B_FigNode* node) {
  tagACC_MsgParm50003 link;
  link.flag1 = 1;
  link.nodes = new B_CAEAR<B_FigNode*>(2, 2);
  link.nodes->Add(pipe);
  bobjSend(node, ZFG_MSG_LINK_IN, &link);
  ReconnectLeaders(node);
}

namespace {

// The re-attachment's host services for refrigerant pipes: a pipe carries its annotations along
// its legs as a flexible member does, and an annotation stands on a pipe's side when, seen from
// the fitting, it lies within 90 degrees of the pipe's point under the joint's number.
class ReibaiBokiHost : public ACC_CBokiHost {
 public:
  int TextOnSide(B_FigNode* text, B_FigNode* member, const tagRPT* base, int k) override {
    if (!acmdReibIsLinePart(member)) return ACC_CBokiHost::TextOnSide(text, member, base, k);
    const std::vector<tagRPT3> v = vertices(member);
    const std::vector<tagRPT3> at = accFigPoints(text);
    if (!base || k < 0 || v.size() < size_t(k) + 2 || at.empty()) return 0;
    tagRPT ins{at[0].x, at[0].y}, lp{v[size_t(k)].x, v[size_t(k)].y};
    const double a = lfigGetPtPtPtAng(base, &ins, &lp);
    return (a >= 0 && a < 90) || (a > 270 && a <= 360) ? 1 : 0;
  }
  // An annotation is taken off the pipe by hanging it on the other piece (with its leaders), so
  // that one that finds no piece to go to stays where it was.
  int Send(B_FigNode* node, uint32_t code, void* data) override;
  // An annotation of no group (group byte 0) stands by itself: it goes or stays by its own side.
  std::vector<std::vector<B_FigNode*>> Groups(B_FigNode* member) override {
    std::vector<std::vector<B_FigNode*>> out;
    for (std::vector<B_FigNode*>& g : ACC_CBokiHost::Groups(member)) {
      if (!g.empty() && GroupByte(g.front()) == 0)
        for (B_FigNode* a : g) out.push_back({a});
      else
        out.push_back(std::move(g));
    }
    return out;
  }
  void EntryDel(B_FigNode* annotation) override { reconnect.EntryDelBokiNode(annotation); }
  void DelConnect(B_FigNode* member) override { reconnect.DelConnect(member); }
  void EntrySet(B_FigNode* annotation) override { reconnect.EntrySetBokiNode(annotation); }
  void SetConnect(B_FigNode* member) override { reconnect.SetConnect(member); }

 private:
  ZBO_CBokiLeadReConnect reconnect;
};

int ReibaiBokiHost::Send(B_FigNode* node, uint32_t code, void* data) {
  if (code == ACC_MSG_IS_FLEX && acmdReibIsLinePart(node)) return 1;
  if (code == ACC_MSG_BOKI_DELETE) return 0;
  return ACC_CBokiHost::Send(node, code, data);
}

}  // namespace

void ACC_CReibaiBunki::ReconnectLeaders(B_FigNode* node) {
  if (!live(node)) return;
  ReibaiBokiHost host;
  accBokiReattach(sheet, node, host);
}

// ---- the branch kit ---------------------------------------------------------------------------

bool ACC_CReibaiBunki::loadKit() {
  std::string name, file;
  if (shoki->reibai.GetBunkInfo(AGB_sCSys.subsetLibrary, &name, &file, 0) == 255) return false;
  if (compDisp.SeqFileToNodeLink(name.c_str(), file.c_str())) return true;
  ZGB_CReibai::GetBunkInfoSysComp(&name, &file);
  if (compDisp.SeqFileToNodeLink(name.c_str(), file.c_str())) {
    showOnce(ACC_REIBAI_KIT_MISSING);
    return true;
  }
  showOnce(ACC_REIBAI_NO_TAKEOUT);
  return false;
}

void ACC_CReibaiBunki::kitOutlets(B_FigNode* kit) {
  const std::vector<ZFG_PortEntry> ports = portsOf(kit);
  hasThirdOutlet = 0;
  if (ports.size() < 4) return;
  auto outletOf = [&](int k) {
    return tagRVCT3{carry(ports[k].body, position, kitAngle), carry(ports[k].point, position, kitAngle)};
  };
  // A kit on the middle of a pipe offers its two branch outlets (entries 1 and 2); one at a
  // pipe's end also the port it does not join the pipe with (entry 0, or 3 when turned).
  outlets[0] = outletOf(1);
  outlets[1] = outletOf(2);
  if (endPick) {
    outlets[2] = outletOf(reversed ? 3 : 0);
    hasThirdOutlet = 1;
  }
  // The port that meets the stretch given: the inlet turned the other way, else the selector's.
  if (spanGiven) spanPort = outletOf(reversed ? 3 : ((spanPortSelector % 3) + 3) % 3);
}

void ACC_CReibaiBunki::AlignKitPort(B_FigNode* kit, double angle, tagRPT3* at) {
  const std::vector<ZFG_PortEntry> ports = portsOf(kit);
  if (ports.size() < 4 || !at) return;
  // The stretch's end (where the run so far meets the kit), or the pipe's free end.
  const tagRPT3 end = spanGiven ? span.e : endPoint;
  const ZFG_PortEntry& in = ports[reversed ? 0 : 3];
  const tagRPT3 offset = carry(in.point, {0, 0, 0}, angle);
  *at = {end.x - offset.x, end.y - offset.y, end.z - in.point.z};
}

int ACC_CReibaiBunki::BuildKit(B_CListForm* preview) {
  if (preview) preview->DelAll();
  clampOffset = {};
  if (!sheet || !shoki || !loadKit()) return -1;
  B_FigNode* kit = compDisp.GetPartNode();
  const std::vector<ZFG_PortEntry> ports = portsOf(kit);
  if (ports.size() < 4) return -1;
  const tagRPT3 toFar = farPoint.Sub(basePoint);
  const bool hasWay = std::hypot(toFar.x, toFar.y) > kTol && !endPick;
  double angle = (hasWay ? std::atan2(toFar.y, toFar.x) : std::atan2(pipeSeg.e.y - pipeSeg.s.y, pipeSeg.e.x - pipeSeg.s.x)) *
                     180.0 / M_PI +
                 (reversed ? 180.0 : 0.0);
  if (endPick) {
    // At a pipe's end the kit's inlet (entry 3, or 0 when turned) meets the end facing the pipe.
    const ZFG_PortEntry& in = ports[reversed ? 0 : 3];
    const tagRPT3 d = in.point.Sub(in.body);
    angle = (std::atan2(-endDir.y, -endDir.x) - std::atan2(d.y, d.x)) * 180.0 / M_PI;
    AlignKitPort(kit, angle, &position);
  } else {
    // The kit stands at the pick; when its pipe ports (entries 0 and 3) would reach past the
    // stretch it is moved back onto it.
    const tagRPT3 along = unit(pipeSeg.e.Sub(pipeSeg.s));
    const double length = planDist(pipeSeg.s, pipeSeg.e);
    position = hasWay ? basePoint : pickPt;
    double lo = 0, hi = 0;
    for (int k : {0, 3}) {
      const double t = dot(carry(ports[k].point, position, angle).Sub(pipeSeg.s), along);
      lo = k == 0 ? t : std::min(lo, t);
      hi = k == 0 ? t : std::max(hi, t);
    }
    if (hi - lo >= length - kTol) return -1;
    double shift = 0;
    if (lo < kTol) shift = kTol - lo + 1;
    else if (hi > length - kTol) shift = length - kTol - 1 - hi;
    if (shift != 0) {
      clampOffset = scaled(along, shift);
      clampOffset.z = 0;
      position = position.Add(clampOffset);
    }
  }
  kitAngle = angle;
  kitOutlets(kit);
  if (preview) {
    ZCO_CCompArea area(kit, nullptr);
    if (!area.IsValid()) return -1;
    auto* box = new B_CFormVctPt();
    box->SetDefault(56);
    const tagRPT3 corners[5] = {{area.x1, area.y1, 0}, {area.x2, area.y1, 0}, {area.x2, area.y2, 0},
                                {area.x1, area.y2, 0}, {area.x1, area.y1, 0}};
    for (const tagRPT3& c : corners) box->Add(carry(c, position, angle));
    preview->Entry(box);
    return 0;
  }
  ACC_CMainDataGuard guard(0, 1);
  B_FigNode* node = compDisp.DrawProc(sheet, {position.x, position.y}, angle);
  if (!live(node)) return -1;
  ZCO_LevelRec level;
  level.level = position.z;
  bobjSend(node, ZCO_MSG_LEVEL_SET, &level);
  // The kit's ports on the pipe take the pipe's sizes and its branch outlets the branch's, so
  // that the pipe and the run join them.
  for (size_t k = 0; k < ports.size(); ++k) {
    B_FigNode* tap = Z_CComp(node).GetTapNode(static_cast<int>(k));
    ZOB_CConnectAttrParm rec;
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    if (!tap || bobjSend(tap, ZFG_MSG_PORT_RECORD_GET, &rec) != 0) continue;
    const bool branch = k == 1 || k == 2;
    rec.kind = 4;
    rec.SetReibSize1(branch && branchGas >= 0 ? branchGas : gas);
    rec.SetReibSize2(branch && branchLiquid >= 0 ? branchLiquid : liquid);
    bobjSend(tap, ZFG_MSG_PORT_RECORD_SET, &rec);
  }
  created = node;
  linkIn(node);
  return 0;
}
