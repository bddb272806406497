// Member deletion of "bedit" (step 502): one picked member or component per pass. A straight
// picked at an end where a straight of the same code goes on is stretched over it; any other
// member is taken out of its run and the gap is closed by the deletion analysis's run; the
// joints of the neighbours are noted before and rebuilt after.
#include "AcmdBEdit01.h"
#include "AcmdRunInsulation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_BokiReattach.h"
#include "ACC_RecInit.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdReib.h"
#include "AcmdRouteShared.h"
#include "acd_bzidel.h"
#include "ACD_Bun1.h"
#include "acl_flange.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "member_replace.h"
#include "partengine.h"
#include "syskit.h"
#include "ventui.h"
#include "zbzi.h"
#include "zbo_bokigroup.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

constexpr double kTol = 0.01;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
uint32_t kindWord(B_FigNode* n) { return n ? (n->kind & 0xFFFF) : 0; }
bool isMemberKind(uint32_t k) { return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480; }

double dist(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The mode word of the system record is 1 while the step works.
struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

using DeleteWork = tagACD_BEditDeleteWork;

struct DeleteStepRecord {
  tagBCD_WIZD_Save host;
  DeleteWork work;
};
AcmdStepTables<1> s_tables;

DeleteStepRecord s_rec = [] {
  DeleteStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_bedit, sizeof(DeleteStepRecord), {},
                      {{.guidance = 0x4202, .inputMode = 0x100, .selMode = 1, .selCond = &acmdSelCondMemberText,
                        .pickFilter = &acmdBEditDeletePickCheck}}, s_tables);
  return r;
}();

// The change record of a reshape or copy of a part to a new form.
struct ChangeRec {
  B_CFormVctPt form;
  tagZFG_BziChgRec rec{};
  ChangeRec(B_FigNode* tpl, const std::vector<tagRPT3>& pts) {
    for (const tagRPT3& p : pts) form.Add(p);
    rec.fig = tpl;
    rec.mode = 3;
    rec.form = &form;
  }
};

void rebuildJoints(B_FigNode* n) {
  if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
}

int deletePlainly(B_FigNode* n, int site) {
  if (!alive(n)) return 1;
  for (B_FigNode* a : acmdBEditAnnotationsOf(n)) bobjSend(a, ZBO_MSG_DELETE, nullptr);
  if (bobjDelete(n, 0) != 0) {
    ldbgSetErr(acmdBEditSourceInfo.base() | static_cast<uint32_t>(site));
    return 0;
  }
  return 1;
}

// The figure kind of new pieces: the member families by the figure's kind or composed kind.
uint32_t pieceKind(B_FigNode* n) {
  const uint32_t k = kindWord(n), ex = accFigNodeKindEx(n);
  if (k == FIG_KIND_MEMBER || ex == 0x50120) return FIG_KIND_MEMBER;
  if (k == FIG_KIND_MEMBER_600 || ex == 0x60120) return FIG_KIND_MEMBER_600;
  if (k == FIG_KIND_MEMBER_480 || ex == 0x40120) return FIG_KIND_MEMBER_480;
  return k;
}

// A creation record of the part `code` on the sheet: its start, the points after it and the
// count of them.
void placeRecord(tagACD_BziCreateParm* rec, tagACD_BziAttrRec* attr, BGB_CSheet* sheet, const char* code,
                 const tagRPT3& s, const tagRPT3& p0, const tagRPT3& p1, uint8_t count) {
  lstrCopyField(rec->code, code, sizeof(rec->code) - 1);
  rec->start = s;
  rec->pts[0] = p0;
  rec->pts[1] = p1;
  rec->segCount = count;
  rec->zum = sheet->zum;
  rec->shoki = ZGB_sCSys.GetShoki(sheet->zum);
  rec->attr = attr;
  rec->sheet = sheet;
  rec->flag552 = 0;
}

// A new straight of the analysis's code and sizes from `s` to `e` (the host may make it shorter:
// the piece's own end is where it ended).
B_FigNode* createStraight(const ACD_CBziDel& del, uint32_t kind, const tagRPT3& s, const tagRPT3& e,
                          const tagRPT3& orient) {
  BGB_CSheet* sheet = del.sheet;
  if (!sheet || !sheet->zum) return nullptr;
  tagACD_BziCreateParm rec;
  accInitSettingsParm(&rec);
  tagACD_BziAttrRec attr;
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  attr.flag14 = 0;
  attr.levelRef = 0;
  attr.flag465 = 1;
  attr.flag466 = 1;
  if (del.runClass == 0) {
    for (auto& p : attr.wh) {
      p[0] = static_cast<uint16_t>(del.width);
      p[1] = static_cast<uint16_t>(del.height);
    }
  } else if (del.runClass == 0x1000) {
    for (auto& d : attr.dia) d = static_cast<uint16_t>(del.width);
  } else {
    for (auto& p : attr.pipe) p = static_cast<uint16_t>(del.pipeSize);
  }
  placeRecord(&rec, &attr, sheet, del.code, s, e, add(s, orient), 1);
  ACC_CMainDataGuard guard(0, 1);
  return bobjCreate(sheet, kind, 6, &rec, 1);
}

// The end of a piece's axis (point 1).
tagRPT3 axisEnd(B_FigNode* n) {
  const std::vector<tagRPT3> p = accFigPoints(n);
  return p.size() >= 2 ? p[1] : tagRPT3{};
}

}  // namespace

// The annotations of a member: its annotation texts that answer their record.
std::vector<B_FigNode*> acmdBEditAnnotationsOf(B_FigNode* member) {
  std::vector<B_FigNode*> out;
  if (!alive(member)) return out;
  Z_CBokiBziCone cone(member);
  const int n = cone.GetConeCnt(-1, -1);
  for (int i = 0; i < n; ++i) {
    const ZBO_BokiCone* at = cone.GetConeAt(i, -1, 0, -1);
    B_FigNode* a = at ? at->figure : nullptr;
    if (alive(a) && accFigNodeKindEx(a) == 0x50070) out.push_back(a);
  }
  return out;
}

// Hangs the annotations on `member` (the first word of each one's record goes with it).
void acmdBEditHangOn(const std::vector<B_FigNode*>& texts, B_FigNode* member) {
  if (!alive(member)) return;
  for (B_FigNode* a : texts) {
    if (!alive(a)) continue;
    tagACC_BokiRecordRequest req;
    if (bobjSend(a, ACC_MSG_BOKI_RECORD, &req) != 0 || !req.copy) continue;
    tagACC_BokiRecord rec{};
    std::memcpy(rec.bytes, req.copy, sizeof rec.bytes);
    std::free(req.copy);
    tagACC_BokiRepoint to{member, rec.firstWord(), 1, -1};
    bobjSend(a, ACC_MSG_BOKI_REPOINT, &to);
  }
}

int acmdSelCondMemberText(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount)
    rec->inputItems[rec->curInput].words[0] = 0;
  return 0;
}

namespace {

constexpr int16_t kMachineRoomKindNo = 8004;
constexpr char kMachineRoomCap[] = "JYOST01CAP";

// The axis point at a member's connection end `end` (its port's point in the axis).
bool endPoint(B_FigNode* n, int end, tagRPT3* out) {
  const Z_CBzi bzi(n, 1);
  const int ctr = bzi.GetCtrNo(end);
  const std::vector<tagRPT3> pts = accFigPoints(n);
  if (ctr < 0 || static_cast<size_t>(ctr) >= pts.size()) return false;
  *out = pts[static_cast<size_t>(ctr)];
  return true;
}

// The cap laid provisionally from the member's first axis point to the point of its first
// connection end: how far its first axis point stands from its own first end.
bool capOffset(B_FigNode* member, const tagRPT3& first, const tagRPT3& end, int16_t pipeSize, tagRPT3* out) {
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  if (!sheet || !sheet->zum) return false;
  tagACD_BziCreateParm rec;
  accInitSettingsParm(&rec);
  tagACD_BziAttrRec attr;
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  for (auto& p : attr.pipe) p = static_cast<uint16_t>(pipeSize);
  placeRecord(&rec, &attr, sheet, kMachineRoomCap, first, end, add(first, tagRPT3{0, 0, 1}), 2);
  B_FigNode* cap = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 0);
  if (!alive(cap)) return false;
  tagRPT3 capEnd{};
  const std::vector<tagRPT3> pts = accFigPoints(cap);
  const bool ok = !pts.empty() && endPoint(cap, 0, &capEnd);
  if (ok) *out = sub(pts[0], capEnd);
  if (bobjDelete(cap, 0) != 0) ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
  return ok;
}

// The figure joined at a member's connection end, and its connection number there.
B_FigNode* partnerAt(B_FigNode* member, int end, int16_t* number) {
  const Z_CBzi bzi(member, 1);
  for (const ZFG_PortEntry& p : accPortList(member)) {
    if (p.tap != end || p.joinedId <= 0) continue;
    *number = p.joinedCtr;
    return bfigNode(bfigGetNodeZum(member), static_cast<uint32_t>(p.joinedId));
  }
  return nullptr;
}

}  // namespace

int acmdBEditCapReplace(B_FigNode* member) {
  if (!CGB_CSys::GetKikaishitsuOption() || !alive(member)) return 0;
  char code[16] = {};
  if (zfigBziGetBziCode(member, code) != 1) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code) || srch.Data().kindNo != kMachineRoomKindNo) return 0;
  const Z_CBzi bzi(member, 1);
  const std::vector<tagRPT3> own = accFigPoints(member);
  tagRPT3 end{}, offset{};
  int16_t partnerNo = 0;
  B_FigNode* partner = partnerAt(member, 0, &partnerNo);   // noted before the member changes
  const int16_t pipeSize = bzi.GetPipeSize(0);
  ACC_CMainDataGuard guard(0, 1);
  if (own.empty() || !endPoint(member, 0, &end) || !capOffset(member, own[0], end, pipeSize, &offset)) {
    bdspVivid(member, 0x10000, 0);
    return -1;
  }
  // The member made again as the cap, then laid from its first axis point to the end it keeps.
  tagACD_SlatConvertParm conv{};
  std::memcpy(conv.code, kMachineRoomCap, sizeof kMachineRoomCap - 1);
  tagZFG_BziRegenParm rq;
  acdBziMsgParmInit(&rq);
  rq.kind = ZFG_REGEN_REPLACE;
  rq.convert = &conv;
  rq.zum = bfigGetNodeZum(member);
  rq.shoki = ZGB_sCSys.GetShoki(rq.zum);
  if (bobjSend(member, ZFG_MSG_REBUILD, &rq) != 0) {
    bdspVivid(member, 0x10000, 0);
    return -1;
  }
  const tagRPT3 start = add(end, offset);
  ChangeRec chg(member, {start, end, add(start, tagRPT3{0, 0, 1})});
  if (bobjSend(member, FIT_MSG_NEW_FORM, &chg.rec) == FIG_MSG_REFUSED) {
    bdspVivid(member, 0x10000, 0);
    return -1;
  }
  B_FigNode* cap = chg.rec.fig && alive(chg.rec.fig) ? chg.rec.fig : member;
  rebuildJoints(cap);
  // The joint the member had at its first end must stand again.
  if (alive(partner)) {
    int16_t now = 0;
    if (partnerAt(cap, 0, &now) != partner) {
      rebuildJoints(cap);
      return -1;
    }
  }
  return 1;
}

namespace {

constexpr uint16_t kFlexPipe = 0x2050, kFlexRefr = 0x7050;

bool flexible(B_FigNode* n) {
  const uint16_t sub = alive(n) ? zfigBziGetSubID(n) : 0;
  return sub == kFlexPipe || sub == kFlexRefr;
}

// A side of the removed member: the figure joined at one of its ports and the joint point.
struct MergeSide {
  B_FigNode* fig = nullptr;
  tagRPT3 at{};
  int16_t size1 = 0, size2 = 0;   // the side's own port sizes at the joint
};

bool sideAt(B_FigNode* removed, const ZFG_PortEntry& p, MergeSide* out) {
  if (p.joinedId <= 0) return false;
  out->fig = bfigNode(bfigGetNodeZum(removed), static_cast<uint32_t>(p.joinedId));
  out->at = p.point;
  if (!alive(out->fig)) return false;
  for (const ZFG_PortEntry& q : accPortList(out->fig)) {
    if (q.joinedId != static_cast<int32_t>(removed->id)) continue;
    out->size1 = q.size1;
    out->size2 = q.size2;
    return true;
  }
  return false;
}

// A polyline member's axis without its orientation point, and that point's offset from the
// last axis point.
std::vector<tagRPT3> polyAxis(B_FigNode* n, tagRPT3* orient) {
  std::vector<tagRPT3> p = accFigPoints(n);
  if (p.size() < 3) return {};
  *orient = sub(p.back(), p[p.size() - 2]);
  p.pop_back();
  return p;
}

// The plan distance from a point to a polyline (its points in order).
double planDistToLine(const std::vector<tagRPT3>& f, const tagRPT3& p) {
  double best = 1.7976931348623157e308;
  for (size_t i = 0; i + 1 < f.size(); ++i) {
    const double dx = f[i + 1].x - f[i].x, dy = f[i + 1].y - f[i].y, l2 = dx * dx + dy * dy;
    const double t = l2 > 1e-12 ? std::clamp(((p.x - f[i].x) * dx + (p.y - f[i].y) * dy) / l2, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(f[i].x + dx * t - p.x, f[i].y + dy * t - p.y));
  }
  if (f.size() == 1) best = std::hypot(f[0].x - p.x, f[0].y - p.y);
  return best;
}

// The unit direction from a polyline's joint end to its neighbour point.
tagRPT3 endLeg(const std::vector<tagRPT3>& f, bool atLast) {
  const tagRPT3 a = atLast ? f[f.size() - 1] : f[0], b = atLast ? f[f.size() - 2] : f[1];
  const tagRPT3 v = sub(b, a);
  const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return l > 0 ? tagRPT3{v.x / l, v.y / l, v.z / l} : v;
}

}  // namespace

int acmdBEditMergeAcross(B_FigNode* removed) {
  if (!alive(removed)) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(removed);
  MergeSide a, b;
  if (ports.size() != 2 || !sideAt(removed, ports[0], &a) || !sideAt(removed, ports[1], &b) || a.fig == b.fig) return 0;
  const bool fa = flexible(a.fig), fb = flexible(b.fig);
  if (!fa && !fb) return 0;
  if (a.size1 != b.size1 || a.size2 != b.size2) return 0;
  tagRPT3 orientA{}, orientB{};
  std::vector<tagRPT3> pa = polyAxis(a.fig, &orientA), pb = polyAxis(b.fig, &orientB);
  const bool full = fa && fb && zfigBziGetSubID(a.fig) == zfigBziGetSubID(b.fig);
  B_FigNode* kept = nullptr;
  tagRPT3 orient{};
  B_CFormVctPt merged;
  if (full) {
    if (pa.size() < 2 || pb.size() < 2) return 0;
    const bool aEnd = dist(pa.front(), a.at) > kTol, bEnd = dist(pb.front(), b.at) > kTol;
    // The two polylines must meet the gap on one line.
    const tagRPT3 va = endLeg(pa, aEnd), vb = endLeg(pb, bEnd);
    const double c = va.x * vb.x + va.y * vb.y + va.z * vb.z;
    if (std::fabs(std::fabs(c) - 1) > 1e-9) return 0;
    std::vector<tagRPT3> pts;
    if (!bEnd) std::reverse(pb.begin(), pb.end());
    // pb now ends at the gap when it is put before pa, starts at it when it follows pa.
    if (aEnd) {
      std::vector<tagRPT3> tail(pb.rbegin(), pb.rend());
      pts = pa;
      pts.insert(pts.end(), tail.begin(), tail.end());
    } else {
      pts = pb;
      pts.insert(pts.end(), pa.begin(), pa.end());
    }
    for (const tagRPT3& p : pts) merged.Add(p);
    kept = a.fig;
    orient = orientA;
  } else {
    // One polyline is stretched over the gap: its joint point moves to the other side's.
    MergeSide& x = fa ? a : b;
    const MergeSide& other = fa ? b : a;
    std::vector<tagRPT3>& px = fa ? pa : pb;
    if (px.size() < 2) return 0;
    if (dist(px.front(), x.at) <= kTol) px.front() = other.at;
    else px.back() = other.at;
    for (const tagRPT3& p : px) merged.Add(p);
    kept = x.fig;
    orient = fa ? orientA : orientB;
  }
  acmdRoutePtsDropBacktrack(&merged, nullptr);
  // A polyline longer than a flexible member takes is laid as several members meeting half-way
  // along a segment, end to end on a straight line, where they are joined.
  std::vector<B_CFormVctPt> pieces;
  if (zfigReibaiCreatePramPt(&merged, &pieces, 0) < 1) return 0;
  B_FigNode* gone = kept == a.fig ? b.fig : a.fig;
  const std::vector<B_FigNode*> carried = full ? acmdBEditAnnotationsOf(gone) : std::vector<B_FigNode*>{};
  // Every text of the merged polyline, for the piece it stands on once the pieces are laid.
  std::vector<B_FigNode*> texts = acmdBEditAnnotationsOf(kept);
  texts.insert(texts.end(), carried.begin(), carried.end());
  ACC_CMainDataGuard guard(0, 1);
  std::vector<tagRPT3> first = pieces[0].Points();
  first.push_back(add(first.back(), orient));
  // The kept polyline is reshaped first: when it cannot be, nothing has gone yet.
  ChangeRec chg(kept, first);
  if (bobjSend(kept, FIT_MSG_NEW_FORM, &chg.rec) == FIG_MSG_REFUSED) return 0;
  if (chg.rec.fig && alive(chg.rec.fig)) kept = chg.rec.fig;
  if (deletePlainly(removed, __LINE__) == 0) return 1;
  if (full) {
    acmdBEditHangOn(carried, kept);
    if (bobjDelete(gone, 0) != 0) ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
  }
  rebuildJoints(kept);
  // Further pieces of a long polyline: copies of the kept member in its placement group.
  std::vector<B_FigNode*> laid{kept};
  for (size_t i = 1; i < pieces.size(); ++i) {
    std::vector<tagRPT3> pts = pieces[i].Points();
    pts.push_back(add(pts.back(), orient));
    ChangeRec copy(kept, pts);
    B_FigNode* piece = bobjCreate(accNodeSheet(kept), kept->kind, FIT_MSG_NEW_FORM, &copy.rec, 1);
    rebuildJoints(piece);
    laid.push_back(alive(piece) ? piece : nullptr);
  }
  // A text hangs on the piece whose stretch of the polyline lies nearest it in plan (a piece that
  // could not be made leaves its texts on the first one).
  if (laid.size() > 1)
    for (B_FigNode* t : texts) {
      const std::vector<tagRPT3> at = accFigPoints(t);
      if (!alive(t) || at.empty()) continue;
      size_t best = 0;
      double bestD = 1.7976931348623157e308;
      for (size_t i = 0; i < pieces.size(); ++i) {
        const double d = planDistToLine(pieces[i].Points(), at[0]);
        if (d < bestD) bestD = d, best = i;
      }
      if (best > 0 && alive(laid[best])) acmdBEditHangOn({t}, laid[best]);
    }
  return 1;
}

int acmdBEditDeleteRejoin(B_FigNode* member, B_FigNode** result, const std::vector<B_FigNode*>* mates) {
  if (result) *result = nullptr;
  if (const int capped = acmdBEditCapReplace(member); capped == 1) {
    if (result) *result = member;
    return 1;
  }
  const uint32_t kind = pieceKind(member);
  ACD_CBziDel del;
  // A member the analysis does not take out of a run of straights may sit between polylines.
  if (del.PopOutCheck1(member, mates) == 0) return acmdBEditMergeAcross(member) == 1 ? 1 : deletePlainly(member, __LINE__);
  if (del.PopOutCheck2() == 0 || del.merge[0] == 1 || del.merge[1] == 1)
    return acmdBEditMergeAcross(del.member) == 1 ? 1 : deletePlainly(del.member, __LINE__);
  const tagRPT3 runS = del.form.GetPt(0), runE = del.form.GetPt(1);
  const tagRPT3 orient = sub(del.form.GetPt(2), runS);
  B_FigNode* kept = del.reuse[del.sideIndex] ? del.side[del.sideIndex] : nullptr;
  const int otherSide = 1 - del.sideIndex;
  B_FigNode* other = del.reuse[otherSide] ? del.side[otherSide] : nullptr;
  // The insulation of the straights on either side, kept for the run laid over the gap (the
  // other side's straight goes when the kept one reaches over it).
  std::vector<tagACD_PlanInsulation> insulation;
  if (kept)
    for (B_FigNode* m : {kept, other}) acmdRunCollectInsulation(m, &insulation);
  // The member's own annotations go with it, and so do the companions the run reaches over.
  if (deletePlainly(del.member, __LINE__) == 0) return 0;
  if (mates)
    for (B_FigNode* m : *mates) deletePlainly(m, __LINE__);
  ACC_CMainDataGuard guard(0, 1);
  B_FigNode* last = nullptr;
  tagRPT3 from = runS;
  if (kept) {
    // The kept straight keeps its own direction: laid from the run's end nearer its start.
    const std::vector<tagRPT3> pts = accFigPoints(kept);
    const tagRPT3 own = pts.size() >= 2 ? sub(pts[1], pts[0]) : tagRPT3{};
    const tagRPT3 run = sub(runE, runS);
    const bool backwards = own.x * run.x + own.y * run.y + own.z * run.z < 0;
    const tagRPT3 s = backwards ? runE : runS, e = backwards ? runS : runE;
    ChangeRec chg(kept, {s, e, add(s, orient)});
    const std::vector<B_FigNode*> carried = acmdBEditAnnotationsOf(other);
    if (bobjSend(kept, FIT_MSG_NEW_FORM, &chg.rec) != FIG_MSG_REFUSED) {
      last = chg.rec.fig && alive(chg.rec.fig) ? chg.rec.fig : kept;
      acmdBEditHangOn(carried, last);
      if (other && bobjDelete(other, 0) != 0) ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
      rebuildJoints(last);
      acmdRunLayInsulation(last, insulation);
      if (backwards) return 1;   // a reshape is never cut shorter than asked
      from = axisEnd(last);
    }
  }
  // New pieces from where the run stands to its end; the host may cut them at standard length.
  for (int guardCount = 0; dist(from, runE) > kTol && guardCount < 1000; ++guardCount) {
    B_FigNode* piece = createStraight(del, kind, from, runE, orient);
    if (!alive(piece)) break;
    rebuildJoints(piece);
    acmdRunLayInsulation(piece, insulation);
    last = piece;
    from = axisEnd(piece);
  }
  if (result) *result = last;
  return 1;
}

void acmdBEditCollectJointMates(B_FigNode* member, std::vector<B_FigNode*>* out) {
  char code[16] = {};
  if (!out || !alive(member) || zfigBziGetBziCode(member, code) != 1 || aclChkFlngNode(code, nullptr) == 0) return;
  for (const ZFG_PortEntry& p : accPortList(member)) {
    if (p.joinedId <= 0) continue;
    B_FigNode* f = bfigNode(bfigGetNodeZum(member), static_cast<uint32_t>(p.joinedId));
    char fc[16] = {};
    if (alive(f) && zfigBziGetBziCode(f, fc) == 1 && std::strncmp(fc, "ZFLG", 4) == 0) out->push_back(f);
  }
}

void acmdBEditNoteConnects(B_FigNode* removed, std::vector<tagACD_BefDelCnctInfo>* notes,
                           const std::vector<B_FigNode*>* skip) {
  if (!removed || !notes || !alive(removed)) return;
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 0;
  for (const ZFG_PortEntry& p : accPortList(removed)) {
    if (p.joinedId <= 0) continue;
    B_FigNode* c = bfigNode(bfigGetNodeZum(removed), static_cast<uint32_t>(p.joinedId));
    B_FigNode* from = removed;
    // A companion removed in the same pass is looked through.
    for (int guard = 0; skip && alive(c) && guard < 8 && std::find(skip->begin(), skip->end(), c) != skip->end(); ++guard) {
      B_FigNode* beyond = nullptr;
      for (const ZFG_PortEntry& q : accPortList(c))
        if (q.joinedId > 0 && static_cast<uint32_t>(q.joinedId) != from->id)
          beyond = bfigNode(bfigGetNodeZum(c), static_cast<uint32_t>(q.joinedId));
      from = c;
      c = beyond;
    }
    if (!alive(c)) continue;
    if (!isMemberKind(kindWord(c)) || bobjSend(c, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) {
      acmdBEditAddCnctInfo(c, p.joinedCtr, notes);
      continue;
    }
    // A straight neighbour is reshaped or replaced: the figure beyond its far end is noted.
    for (const ZFG_PortEntry& q : accPortList(c)) {
      if (q.joinedId <= 0 || static_cast<uint32_t>(q.joinedId) == from->id) continue;
      B_FigNode* f = bfigNode(bfigGetNodeZum(c), static_cast<uint32_t>(q.joinedId));
      if (alive(f)) acmdBEditAddCnctInfo(f, q.joinedCtr, notes);
    }
  }
  ZGB_sCSys.statusWord = saved;
}

int acmdBEditDeletePickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  StatusKeep keep;
  if (!rec || !rec->pickList || rec->pickCount <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  B_FigNode* node = pr ? pr->node : nullptr;
  if (!pr || !bclbZidExistChk(pr->zid) || !alive(node)) return BCD_CB_REFUSE;
  DeleteWork& w = s_rec.work;
  const uint32_t k = kindWord(node);
  if (k == FIG_KIND_COMPONENT) {
    const uint32_t ex = bfigHandleID(node);
    if (ex != 0x50120 && ex != 0x60120) return BCD_CB_REFUSE;
    w = {node, nullptr, -1, -1};
    return 0;
  }
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return BCD_CB_REFUSE;
  w = {node, nullptr, -1, -1};
  if (bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return 0;
  // A pick at an end of a straight: the straight of the same code joined there is its partner.
  tagZFG_BziGetSizeParm q{};
  q.pt = {pr->point.x, pr->point.y};
  q.zid = pr->zid;
  q.sheetWord = pr->zid2;
  const int16_t r = zfigBziGetSize(node, 1, 1, &q, nullptr);
  if (r != ZFG_SIZE_END0 && r != ZFG_SIZE_END) return 0;
  Z_CBzi bzi(node, 1);
  int port = -1;
  for (int i = 0; i < bzi.GetFlngCnt(); ++i)
    if (bzi.GetCtrNo(i) == q.endNo) port = i;
  if (port < 0) return 0;
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    if (bzi.GetConnectOwnNo(i) != port) continue;
    B_FigNode* other = bzi.GetConnectNode(i);
    if (!alive(other) || bobjSend(other, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return 0;
    char a[16] = {}, b[16] = {};
    if (zfigBziGetBziCode(node, a) != 1 || zfigBziGetBziCode(other, b) != 1 || std::strcmp(a, b) != 0) return 0;
    Z_CBzi ob(other, 1);
    const int farPort = ob.GetPairCtrNo(bzi.GetConnectCtrNo(i));
    if (farPort < 0) return 0;
    w.partnerFig = other;
    w.pickEnd = q.endNo;
    w.partnerEnd = ob.GetCtrNo(farPort);
  }
  return 0;
}

namespace {

// The picked straight stretched over its partner of the same code, which goes; the partner's
// annotations hang on the stretched piece.
void dissolveJoint(const DeleteWork& w, std::vector<tagACD_BefDelCnctInfo>* notes) {
  acmdBEditNoteConnects(w.pickFig, notes);
  std::vector<tagRPT3> a = accFigPoints(w.pickFig);
  const std::vector<tagRPT3> b = accFigPoints(w.partnerFig);
  if (w.pickEnd < 0 || w.partnerEnd < 0 || static_cast<size_t>(w.pickEnd) >= a.size() ||
      static_cast<size_t>(w.partnerEnd) >= b.size())
    return;
  if (a.size() > 2 && w.pickEnd == 0) a[2] = add(a[2], sub(b[static_cast<size_t>(w.partnerEnd)], a[0]));
  a[static_cast<size_t>(w.pickEnd)] = b[static_cast<size_t>(w.partnerEnd)];
  const std::vector<B_FigNode*> carried = acmdBEditAnnotationsOf(w.partnerFig);
  ACC_CMainDataGuard guard(0, 1);
  // The picked piece is stretched first: when it cannot be, the partner stays.
  ChangeRec chg(w.pickFig, a);
  if (bobjSend(w.pickFig, FIT_MSG_NEW_FORM, &chg.rec) == FIG_MSG_REFUSED) {
    ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
    return;
  }
  B_FigNode* fig = chg.rec.fig && alive(chg.rec.fig) ? chg.rec.fig : w.pickFig;
  acmdBEditHangOn(carried, fig);
  if (bobjDelete(w.partnerFig, 0) != 0) ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
  rebuildJoints(fig);
}

// A canvas joint of a rectangular or a round duct: its code is exactly one of the two (a longer
// code that begins with one is another part).
bool isCanvas(B_FigNode* m) {
  char code[16] = {};
  if (!alive(m) || zfigBziGetBziCode(m, code) != 1) return false;
  return std::strcmp(code, "DDCTD01CVS") == 0 || std::strcmp(code, "DSPID01CVS") == 0;
}

// The canvas joints joined at the ports of a figure, each once.
void canvasesAtPorts(B_FigNode* fig, std::vector<B_FigNode*>* out) {
  for (const ZFG_PortEntry& p : accPortList(fig)) {
    if (p.joinedId <= 0) continue;
    B_FigNode* m = bfigNode(bfigGetNodeZum(fig), static_cast<uint32_t>(p.joinedId));
    if (isCanvas(m) && std::find(out->begin(), out->end(), m) == out->end()) out->push_back(m);
  }
}

bool isPairFlange(B_FigNode* m) {
  char code[16] = {};
  return alive(m) && zfigBziGetBziCode(m, code) == 1 && std::strncmp(code, "ZFLG", 4) == 0;
}

// The joint pieces joined at a component's ports: a fan's canvas joints, a valve unit's mating
// flanges.
std::vector<B_FigNode*> canvasesOf(B_FigNode* comp) {
  std::vector<B_FigNode*> out;
  for (const ZFG_PortEntry& p : accPortList(comp)) {
    if (p.joinedId <= 0) continue;
    B_FigNode* m = bfigNode(bfigGetNodeZum(comp), static_cast<uint32_t>(p.joinedId));
    if ((isCanvas(m) || isPairFlange(m)) && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  }
  return out;
}

// The straight joined to a canvas joint at its end away from the component, and that straight's
// far end; null when there is none.
B_FigNode* beyondCanvas(B_FigNode* canvas, B_FigNode* comp, tagRPT* far) {
  for (const ZFG_PortEntry& p : accPortList(canvas)) {
    if (p.joinedId <= 0 || static_cast<uint32_t>(p.joinedId) == comp->id) continue;
    B_FigNode* m = bfigNode(bfigGetNodeZum(canvas), static_cast<uint32_t>(p.joinedId));
    if (!alive(m) || !isMemberKind(kindWord(m)) || bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return nullptr;
    const std::vector<tagRPT3> v = accFigPoints(m);
    if (v.size() < 2) return nullptr;
    const tagRPT3& q = dist(v[0], p.point) < dist(v[1], p.point) ? v[1] : v[0];
    *far = {q.x, q.y};
    return m;
  }
  return nullptr;
}

// Lays the first of `members` straight along `line` over the others' places and hangs the
// annotations carried from the pieces that went on the laid straight; a refused lay is marked.
void layThroughAndHang(const tagRPT line[2], std::vector<B_FigNode*>* members, const std::vector<B_FigNode*>& carried) {
  const tagRPT segs[4] = {line[0], line[1], {0, 0}, {0, 0}};
  std::vector<B_FigNode*> made;
  B_FigNode* laid = acmdSbsReplaceBzi(members->front(), segs, members, &made, nullptr, 1);
  if (!alive(laid)) {
    ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
    return;
  }
  std::vector<B_FigNode*> live;
  for (B_FigNode* t : carried)
    if (alive(t)) live.push_back(t);
  acmdBEditHangOn(live, laid);
}

// Whether a pair flange at a component's port belongs to the flanged member beyond it (a valve's
// pair flange that the component was set against): it stays when the component goes.
bool flangeOfBeyond(B_FigNode* flange, B_FigNode* comp) {
  if (!isPairFlange(flange)) return false;
  for (const ZFG_PortEntry& p : accPortList(flange)) {
    if (p.joinedId <= 0 || static_cast<uint32_t>(p.joinedId) == comp->id) continue;
    std::vector<B_FigNode*> mates;
    acmdBEditCollectJointMates(bfigNode(bfigGetNodeZum(flange), static_cast<uint32_t>(p.joinedId)), &mates);
    if (std::find(mates.begin(), mates.end(), flange) != mates.end()) return true;
  }
  return false;
}

// A fan standing between two canvas joints (a valve unit between its mating flanges), beyond
// which straights of one code go on along one line: the component and its joint pieces go, and
// the run is laid straight through their place from the far end of the one straight to the far
// end of the other (that one goes, its texts hang on the laid one). A side whose port meets a
// figure that stays (a valve's pair flange the unit was set against) ends the run at that port:
// the straight of the other side reaches over to it. False (nothing changed) for any other
// component.
bool rejoinAcrossCanvases(B_FigNode* comp, std::vector<tagACD_BefDelCnctInfo>* notes) {
  std::vector<B_FigNode*> canvases;
  for (B_FigNode* m : canvasesOf(comp))
    if (!flangeOfBeyond(m, comp)) canvases.push_back(m);
  const std::vector<ZFG_PortEntry> ports = accPortList(comp);
  if (canvases.empty() || ports.size() != 2) return false;
  tagRPT far[2];
  B_FigNode* side[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    const ZFG_PortEntry& p = ports[static_cast<size_t>(i)];
    B_FigNode* j = p.joinedId > 0 ? bfigNode(bfigGetNodeZum(comp), static_cast<uint32_t>(p.joinedId)) : nullptr;
    if (!alive(j)) return false;
    if (std::find(canvases.begin(), canvases.end(), j) != canvases.end()) {
      side[i] = beyondCanvas(j, comp, &far[i]);
      if (!side[i]) return false;
    } else {
      far[i] = {p.point.x, p.point.y};   // the run ends at the port, on what stays there
    }
  }
  if (side[0] == side[1]) return false;   // both null, or one straight on both sides
  const int ref = side[0] ? 0 : 1;
  if (side[0] && side[1]) {
    char a[16] = {}, b[16] = {};
    if (zfigBziGetBziCode(side[0], a) != 1 || zfigBziGetBziCode(side[1], b) != 1 || std::strcmp(a, b) != 0)
      return false;
  }
  const std::vector<tagRPT3> va = accFigPoints(side[ref]);
  // The straights (the port where the run ends) lie on one line at one level.
  const tagRPT3 d = sub(va[1], va[0]);
  auto offLine = [&](const tagRPT3& q) {
    const tagRPT3 e = sub(q, va[0]);
    const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const tagRPT3 c{d.y * e.z - d.z * e.y, d.z * e.x - d.x * e.z, d.x * e.y - d.y * e.x};
    return l < 1e-9 || std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / l > kTol;
  };
  if (side[1 - ref]) {
    const std::vector<tagRPT3> vb = accFigPoints(side[1 - ref]);
    if (offLine(vb[0]) || offLine(vb[1])) return false;
  } else if (offLine(ports[static_cast<size_t>(1 - ref)].point)) {
    return false;
  }
  acmdBEditNoteConnects(comp, notes, &canvases);
  const std::vector<B_FigNode*> carried =
      side[1 - ref] ? acmdBEditAnnotationsOf(side[1 - ref]) : std::vector<B_FigNode*>{};
  if (!deletePlainly(comp, __LINE__)) return true;
  for (B_FigNode* c : canvases) deletePlainly(c, __LINE__);
  std::vector<B_FigNode*> members = {side[ref]};
  if (side[1 - ref]) members.push_back(side[1 - ref]);
  // The annotations carried over keep groups of their own on the laid straight.
  zboBziRenumGrpNo(members);
  const tagRPT line[2] = {far[ref], far[1 - ref]};
  layThroughAndHang(line, &members, carried);
  return true;
}

// A component standing inline in a straight run (a valve unit set into a pipe) goes and the run
// is laid straight through its place: the straight at its first port reaches over the gap to
// where the straight at its other port ended, that one goes and its annotations hang on the
// laid one. False (nothing changed) when the component stands in no such run, or between canvas
// joints (they are taken out with rejoin as members after it).
bool rejoinComponent(B_FigNode* comp, std::vector<tagACD_BefDelCnctInfo>* notes) {
  tagRPT line[2];
  std::vector<B_FigNode*> inl;
  if (acmdSbsFlangeFit(comp, line, &inl, nullptr, 1) != 1 || inl.empty()) return false;
  for (B_FigNode* m : inl)
    if (isCanvas(m)) return false;
  acmdBEditNoteConnects(comp, notes);
  // The annotations of the inline members after the first go to the laid straight in groups
  // of their own.
  zboBziRenumGrpNo(inl);
  std::vector<B_FigNode*> carried;
  for (size_t i = 1; i < inl.size(); ++i)
    for (B_FigNode* t : acmdBEditAnnotationsOf(inl[i])) carried.push_back(t);
  if (!deletePlainly(comp, __LINE__)) return true;
  layThroughAndHang(line, &inl, carried);
  return true;
}

void deletePass() {
  DeleteWork w = s_rec.work;
  if (!alive(w.pickFig)) return;
  std::vector<tagACD_BefDelCnctInfo> notes;
  if (alive(w.partnerFig)) {
    dissolveJoint(w, &notes);
  } else if (kindWord(w.pickFig) == FIG_KIND_COMPONENT && rejoinComponent(w.pickFig, &notes)) {
    // laid through
  } else if (kindWord(w.pickFig) == FIG_KIND_COMPONENT && rejoinAcrossCanvases(w.pickFig, &notes)) {
    // laid through over the fan and its canvas joints
  } else {
    // A flanged member goes with its pair flanges, a unit (and a member of the fan class) with
    // the canvas joints at its ports; the notes look past them.
    std::vector<B_FigNode*> mates, canvases;
    if (kindWord(w.pickFig) == FIG_KIND_COMPONENT) {
      acmdBEditCollectCanvasOfComp(w.pickFig, &canvases);
    } else {
      acmdBEditCollectJointMates(w.pickFig, &mates);
      if ((zfigBziGetSubID(w.pickFig) & 0xF000) == 0x6000) acmdBEditCollectCanvasOfMember(w.pickFig, &canvases);
    }
    const std::vector<B_FigNode*>& skip = canvases.empty() ? mates : canvases;
    acmdBEditNoteConnects(w.pickFig, &notes, &skip);
    acmdBEditDeleteRejoin(w.pickFig, nullptr, &skip);
    for (B_FigNode* m : mates)
      if (alive(m)) acmdBEditDeleteRejoin(m, nullptr, nullptr);
    for (B_FigNode* c : canvases)
      if (alive(c)) acmdBEditDeleteRejoin(c, nullptr, nullptr);
  }
  // The noted joints are made again where they stand.
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
  for (const tagACD_BefDelCnctInfo& n : notes) {
    if (!alive(n.figure) || n.number < 0) continue;
    const std::vector<uint16_t> word{static_cast<uint16_t>(n.number)};
    zfigSetBziSetugoInfo(n.figure, 0, 0, nullptr, &word);
  }
  ZGB_sCSys.statusWord = saved;
}

}  // namespace

void acmdBEditAddCnctInfo(B_FigNode* figure, int16_t number, std::vector<tagACD_BefDelCnctInfo>* notes) {
  if (notes) notes->push_back({figure, number});
}

void acmdBEditCollectCanvasOfComp(B_FigNode* comp, std::vector<B_FigNode*>* out) {
  if (!comp || !out) return;
  const uint32_t ex = bfigHandleID(comp);
  if (ex != 0x50120 && ex != 0x60120) return;
  canvasesAtPorts(comp, out);
}

void acmdBEditCollectCanvasOfMember(B_FigNode* member, std::vector<B_FigNode*>* out) {
  if (member && out) canvasesAtPorts(member, out);
}

int acmdBEditDeleteStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        answer = ACMD_ANS_CANCELLED;
      } else if (w->inputGiven == 0) {
        answer = ACMD_ANS_TAKEN;
      } else {
        StatusKeep keep;
        deletePass();
        answer = ACMD_ANS_EXEC;
      }
      break;
    case BCD_PHASE_EXEC: {
      StatusKeep keep;
      deletePass();
      answer = ACMD_ANS_EXEC;
      break;
    }
    case BCD_PHASE_START: answer = ACMD_ANS_START; break;
    case BCD_PHASE_END: answer = ACMD_ANS_END; break;
    case BCD_PHASE_SUSPEND: answer = ACMD_ANS_SUSPEND; break;
    case BCD_PHASE_RESUME: answer = ACMD_ANS_RESUME; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(bedit, 502, acmdBEditDeleteStep);
