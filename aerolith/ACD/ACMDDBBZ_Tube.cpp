// Tube model step of the developer table (515): a 3-D model of the selected air-conditioning
// members. Round every end of a member a ring of 16 points is laid, the rings of a member's ends
// are joined into a tube (mitred where two ends meet, a branch trimmed at the run it leaves) and
// the tube is drawn as wire lines or, on request, as shaded faces sorted by height.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACMDBTR1.h"
#include "ACMDDBBZ.h"
#include "bsel.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lxpt.h"
#include "mfc/afxcoll.h"
#include "mfc/afxwin.h"
#include "zbzi.h"
#include "zbzi_kinds.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDDBBZ_Tube");

constexpr int kRing = 16;

// One selected member: its height and its figure.
struct tagDbBzi14_STR01 {
  double height = 0;
  B_FigNode* node = nullptr;
};

// One end of a member: its control number, its size (the radius of a round end, the corner-to-
// corner length of a rectangular one), its centre, the vector into the member, and the ring of
// 16 points with each point's far point.
struct tagDbBzi14_INF {
  int16_t ctrNo = 0;
  double size = 0;
  tagRPT3 centre{};
  tagRPT3 axis{};
  struct {
    tagRPT3 ring{};
    tagRPT3 far{};
  } ring[kRing];
};

// One face of the paint model: the end's centre, the midpoints of the face's ring and far edge,
// the face (ring k, far k, far k', ring k', ring k), a zero vector and the face centre.
struct tagDbBzi14_MEN {
  tagRPT3 centre{};
  tagRPT3 ringMid{};
  tagRPT3 farMid{};
  tagRPT3 poly[5] = {};
  tagRPT3 zero{};
  tagRPT3 faceCentre{};
};

namespace {

constexpr uint32_t kAirMember = 0x500;
constexpr uint32_t kNoPorts = 0x1000;      // a part without ports (supports, bases)
constexpr int32_t kErrorWord = 0x2103FFFF;

tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 scale(const tagRPT3& a, double f) { return {a.x * f, a.y * f, a.z * f}; }
tagRPT3 mid(const tagRPT3& a, const tagRPT3& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
tagRPT3 unit(const tagRPT3& a) {
  const double l = a.Length();
  return l > 0 ? scale(a, 1 / l) : tagRPT3{};
}

bool rectEnd(uint32_t flag) { return (flag & 0x2) && !(flag & 0x1000) && !(flag & 0x8000); }
bool roundEnd(uint32_t flag) { return (flag & 0x4) && !(flag & 0x1000) && !(flag & 0x8000); }
bool pipeEnd(uint32_t flag) { return (flag & 0x8) && !(flag & 0x1000) && !(flag & 0x8000) && !(flag & 0x20000); }

// Ring positions drawn: all 16 for a round end, the four corners of a rectangular one.
struct Positions {
  int start, step;
  int Next(int k) const { return k + step >= kRing ? start : k + step; }
};
Positions positionsOf(bool rect) { return rect ? Positions{2, 4} : Positions{0, 1}; }

// The height a member is sorted by: the mean of its first two vector points for a member of one
// straight stretch (flag 0x40 without 0x80), else its first vector point's.
double memberHeight(const Z_CBzi& bzi, uint32_t flag) {
  tagRPT3 p0{}, p1{};
  bzi.GetVectPoi(0, &p0);
  if ((flag & 0x40) && !(flag & 0x80)) {
    bzi.GetVectPoi(1, &p1);
    return (p0.z + p1.z) / 2;
  }
  return p0.z;
}

// The vector from an end into the member, along the end's control vector reversed: a piece whose
// length runs from its first end to its second (a straight, flag 0x40 without 0x80) reaches its
// second end, so that its one ring is drawn along its whole length; the end of any other part
// reaches the part's centre (the corner of a bend, the foot of a branch, the middle of a reducer).
tagRPT3 axisOf(const Z_CBzi& bzi, uint32_t flag, int end, const tagRPT3& centre, double size) {
  tagRPT3 out{};
  if (!bzi.GetCtrVct(end, &out)) return {};
  double len = size;
  if ((flag & 0x40) && !(flag & 0x80)) {
    tagRPT3 other{};
    if (bzi.GetCtrPos(1, &other) && lfigCmpr0D(sub(other, centre).Length()) != 0) len = sub(other, centre).Length();
  } else {
    tagRVCT3 rot{};
    if (bzi.GetRotAxis(&rot, 0) && lfigCmpr0D(sub(rot.s, centre).Length()) != 0) len = sub(rot.s, centre).Length();
  }
  return scale(unit(out), -len);
}

// The axis a bend turns about: square to its first two ends; none for a part of one direction.
tagRPT3 turningAxis(const Z_CBzi& bzi) {
  tagRPT3 a{}, b{};
  if (bzi.GetFlngCnt() < 2 || !bzi.GetCtrVct(0, &a) || !bzi.GetCtrVct(1, &b)) return {};
  const tagRPT3 n = cross(a, b);
  return lfigCmpr0D(n.Length()) != 0 ? unit(n) : tagRPT3{};
}

// Ring point 0's direction, square to the end's axis: the part's turning axis (so that the two
// ends of a bend start their rings on the same side and their facing lines meet), else the
// upright, else x for an upright end.
tagRPT3 ringStart(const tagRPT3& turn, const tagRPT3& axisUnit) {
  for (const tagRPT3& c : {turn, tagRPT3{0, 0, 1}, tagRPT3{1, 0, 0}}) {
    const tagRPT3 u = sub(c, scale(axisUnit, dot(c, axisUnit)));
    if (lfigCmpr0D(u.Length()) != 0) return unit(u);
  }
  return {0, 1, 0};
}

// The ends of a member with their rings; false for an end left out.
bool readEnd(const Z_CBzi& bzi, uint32_t flag, int j, tagDbBzi14_INF* e) {
  *e = tagDbBzi14_INF{};
  const int m = bzi.GetCtrNo(j);
  if (m < 0) return false;
  e->ctrNo = static_cast<int16_t>(m);
  bzi.GetVectPoi(m, &e->centre);
  if (rectEnd(flag)) {
    tagZOB_BziTapInf tap;
    if (!Z_CBziDuct(bzi).GetDdctTapInf(j, &tap)) return false;
    // The tap's nine face points, numbered as a 3 x 3 grid from its lower corner (point 4 its
    // centre), round the ring: the even positions take the edges' middles and corners in turn.
    auto face = [&tap](int k) { return tap.pt[k + 1]; };
    static const int kFromFace[8] = {7, 6, 3, 0, 1, 2, 5, 8};
    for (int i = 0; i < 8; ++i) e->ring[2 * i].ring = face(kFromFace[i]);
    for (int i = 1; i < kRing; i += 2) e->ring[i].ring = mid(e->ring[i - 1].ring, e->ring[(i + 1) % kRing].ring);
    e->size = sub(face(8), face(0)).Length();
  } else {
    tagRVCT3 rot{};
    if (!bzi.GetRotAxis(&rot, 0)) return false;
    double diameter = 0;
    if (roundEnd(flag)) diameter = bzi.GetDspiSize(j);
    else if (pipeEnd(flag)) diameter = bzi.GetPipeSize(j);
    e->size = bzi.ToAU(diameter * 0.5);
    tagRPT3 out{};
    bzi.GetCtrVct(j, &out);
    const tagRPT3 axisUnit = scale(unit(out), -1);
    const tagRPT3 first = add(e->centre, scale(ringStart(turningAxis(bzi), axisUnit), e->size));
    e->ring[0].ring = first;
    const tagRVCT3 about{e->centre, add(e->centre, axisUnit)};
    for (int k = 1; k < kRing; ++k) {
      lmtrans3dPush();
      lmtrans3dSetTurn(&about, k * 22.5);
      lmtrans3dPt(&first, &e->ring[k].ring);
      lmtrans3dPop();
    }
  }
  e->axis = axisOf(bzi, flag, j, e->centre, e->size);
  for (auto& r : e->ring) r.far = add(r.ring, e->axis);
  return true;
}

// A branch end's lines run on to the faces of the run's tubes they meet; two run ends of one size
// meet where their facing lines cross (a mitre) or, in line, halfway.
void joinEnds(const Z_CBzi& bzi, std::vector<tagDbBzi14_INF>& ends, const Positions& pos) {
  const size_t n = ends.size();
  for (size_t a = 0; a < n; ++a) {
    tagDbBzi14_INF& A = ends[a];
    if (bzi.GetFlngNo(A.ctrNo) >= 2) {
      for (int p = 0; p < kRing; ++p) {
        const tagRVCT3 line{A.ring[p].ring, A.ring[p].far};
        for (size_t b = 0; b < n; ++b) {
          if (b == a || bzi.GetFlngNo(ends[b].ctrNo) > 1) continue;
          const tagDbBzi14_INF& B = ends[b];
          for (int k = pos.start; k < kRing; k += pos.step) {
            const int k2 = pos.Next(k);
            tagRMEN3 plane{};
            if (lfig3dMakeMen(&B.ring[k].far, &B.ring[k].ring, &B.ring[k2].ring, &plane) != 0) continue;
            tagRPT3 meet{};
            const int r = zlmGeom3dXLineMenInfLineMen(&line, &plane, &meet);
            if (r != 0 && r != 2) continue;
            tagRPT3 foot{};
            if ((lpt3dVertToSeg(&meet, &line, &foot) & 0x3u) == 0) continue;
            const tagRPT facePoly[4] = {{B.ring[k].far.x, B.ring[k].far.y}, {B.ring[k].ring.x, B.ring[k].ring.y},
                                        {B.ring[k2].ring.x, B.ring[k2].ring.y}, {B.ring[k2].far.x, B.ring[k2].far.y}};
            const tagRPT plan{meet.x, meet.y};
            if (lchkposPtPoly(&plan, facePoly, 4) == 1) A.ring[p].far = meet;
          }
        }
      }
      continue;
    }
    for (size_t b = a + 1; b < n; ++b) {
      tagDbBzi14_INF& B = ends[b];
      if (bzi.GetFlngNo(B.ctrNo) > 1 || lfigCmpr1D(A.size, B.size) != 0) continue;
      for (int k = pos.start; k < kRing; k += pos.step) {
        const int kb = k == 0 ? 0 : kRing - k;
        const tagRPT3 ra = A.ring[k].ring, rb = B.ring[kb].ring;
        const tagRPT3 da = unit(sub(A.ring[k].far, ra)), db = unit(sub(B.ring[kb].far, rb));
        const tagRPT3 nrm = cross(da, db);
        const tagRPT3 gap = sub(rb, ra);
        if (lfigCmpr0D(nrm.Length()) != 0) {
          if (lfigCmpr0D(std::fabs(dot(gap, nrm)) / nrm.Length()) != 0) continue;   // skew
          const tagRPT3 d = sub(da, db);
          double t = 0;
          if (lfigCmpr0D(d.x) != 0) t = gap.x / d.x;
          else if (lfigCmpr0D(d.y) != 0) t = gap.y / d.y;
          else if (lfigCmpr0D(d.z) != 0) t = gap.z / d.z;
          else continue;
          A.ring[k].far = B.ring[kb].far = add(ra, scale(da, t));
        } else {
          const tagRVCT3 lineB{rb, B.ring[kb].far};
          if (lfigCmpr0D(lfig3dLengPtLine(&ra, &lineB)) != 0) continue;   // parallel apart
          A.ring[k].far = B.ring[kb].far = mid(A.ring[k].far, B.ring[kb].far);
        }
      }
    }
  }
}

// The direction the drawing is looked at in: down in a plan, across the section line in a
// section (its angle θ from the section record, the line's plan angle φ).
tagRPT3 viewDirection(BGB_CZum* zum) {
  if (!zum || zum->side.GetKindOfPlan() != BGB_PLAN_SECTION) return {0, 0, -1};
  const tagBGB_Danmen* d = zum->side.GetDanmenInf();
  if (!d) return {0, 0, -1};
  const double phi = d->kind == 3 ? lfigGetPtPtAng(&d->p1, &d->p2) : d->kind == 2 ? 90.0 : 0.0;
  return {-lcalcSin(phi), -lcalcCos(phi), -lcalcSin(d->value)};
}

// A form of the points with the attribute's layer, colour, line type and width over the defaults
// of the form kind.
void fillForm(B_CFormVctPt* form, uint32_t kind, const B_CStdAttr& attr, const std::vector<tagRPT3>& pts) {
  form->SetDefault(kind);
  form->flags = attr.flags;
  form->layer = attr.layer;
  form->color = attr.color;
  form->lineType = attr.lineType;
  form->lineWidth = attr.lineWidth;
  for (const tagRPT3& p : pts) form->Add(p);
}

B_FigNode* createFace(BGB_CSheet* sheet, const B_CStdAttr& attr, const tagRPT3 (&pts)[5]) {
  B_CFormVctPt form;
  fillForm(&form, 56, attr, std::vector<tagRPT3>(pts, pts + 5));
  form.closed = 1;
  return bobjCreate(sheet, 0x38, 5, &form, 1);
}

B_FigNode* createLine(BGB_CSheet* sheet, const B_CStdAttr& attr, const std::vector<tagRPT3>& pts, bool closed) {
  B_CFormVctPt form;
  fillForm(&form, 104, attr, pts);
  if (closed && !pts.empty()) form.Add(pts.front());
  form.closed = 0;
  return bobjCreate(sheet, 400, 5, &form, 1);
}

// The faces of one member, lowest first, shaded by how far each looks away from the viewer.
void paintMember(BGB_CSheet* sheet, const B_CStdAttr& attr, uint32_t rgb, const std::vector<tagDbBzi14_INF>& ends,
                 const Positions& pos, const tagRPT3& view, CArray<B_FigNode*>* figs) {
  CArray<tagDbBzi14_MEN> faces;
  for (const tagDbBzi14_INF& e : ends)
    for (int k = pos.start; k < kRing; k += pos.step) {
      const int k2 = pos.Next(k);
      tagDbBzi14_MEN m{};
      m.centre = e.centre;
      m.ringMid = mid(e.ring[k].ring, e.ring[k2].ring);
      m.farMid = mid(e.ring[k].far, e.ring[k2].far);
      m.poly[0] = e.ring[k].ring;
      m.poly[1] = e.ring[k].far;
      m.poly[2] = e.ring[k2].far;
      m.poly[3] = e.ring[k2].ring;
      m.poly[4] = e.ring[k].ring;
      m.faceCentre = mid(m.ringMid, m.farMid);
      faces.Add(m);
    }
  std::vector<tagDbBzi14_MEN> sorted(faces.GetData(), faces.GetData() + faces.GetSize());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const tagDbBzi14_MEN& a, const tagDbBzi14_MEN& b) { return a.faceCentre.z < b.faceCentre.z; });
  for (const tagDbBzi14_MEN& m : sorted) {
    B_FigNode* fig = createFace(sheet, attr, m.poly);
    if (!fig) continue;
    if (fig->kind & 0x80000000u) bobjSend(fig, 0x3C, nullptr);
    const tagRVCT3 outward{m.centre, m.ringMid}, towards{{0, 0, 0}, view};
    const double alpha = lfig3dGetVctVctAng(&outward, &towards);
    auto shade = [alpha](uint32_t c) { return static_cast<uint32_t>(std::floor(double(c) * alpha / 180.0)); };
    const uint32_t shaded = shade(rgb & 0xFF) | (shade((rgb >> 8) & 0xFF) << 8) | (shade((rgb >> 16) & 0xFF) << 16);
    acmdDebugPaintFigure(fig, shaded);
    figs->Add(fig);
  }
}

// The wire lines of one member: each end's axis, and for a double-line member its two rings and
// the lines between them.
void wireMember(BGB_CSheet* sheet, const B_CStdAttr& attr, const Z_CBzi& bzi, const std::vector<tagDbBzi14_INF>& ends,
                const Positions& pos, CArray<B_FigNode*>* figs) {
  B_CStdAttr second = attr;
  second.ColorIF().StandardColorNo(1);
  second.LineWidthIF().Designate(0.2);
  second.lineType = 0x1000003;
  const bool doubleLine = bzi.GetTanFuku() == 2;
  auto put = [&](const std::vector<tagRPT3>& pts, const B_CStdAttr& a, bool closed) {
    if (B_FigNode* f = createLine(sheet, a, pts, closed)) figs->Add(f);
  };
  for (const tagDbBzi14_INF& e : ends) {
    put({e.centre, add(e.centre, e.axis)}, doubleLine ? second : attr, false);
    if (!doubleLine) continue;
    std::vector<tagRPT3> ring, far;
    for (int k = pos.start; k < kRing; k += pos.step) {
      ring.push_back(e.ring[k].ring);
      far.push_back(e.ring[k].far);
    }
    put(ring, attr, true);
    put(far, attr, true);
    for (int k = pos.start; k < kRing; k += pos.step) put({e.ring[k].ring, e.ring[k].far}, attr, false);
  }
}

bool tubeMember(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1 || (node->kind & 0xFFFFu) != kAirMember) return false;
  Z_CBzi bzi(node, 0);
  return !(bzi.GetFlag() & kNoPorts);
}

int32_t tubeModelWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  void* handle = nullptr;
  if (bselGetSelFigInit(&handle, 0, 1, nullptr) != 0) {
    ACMD_ERR(0x178A);
    return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, kErrorWord, 0);
  }
  const bool paint = AfxMessageBox("ペイント図形にしますか？", MB_YESNO | MB_ICONQUESTION) == IDYES;
  CArray<tagDbBzi14_STR01> members;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(handle, 1, &f, nullptr) == 0;) {
    if (!tubeMember(f)) continue;
    Z_CBzi bzi(f, 0);
    tagDbBzi14_STR01 s;
    s.height = memberHeight(bzi, bzi.GetFlag());
    s.node = f;
    int at = members.GetSize();
    if (paint)
      for (int i = 0; i < members.GetSize(); ++i)
        if (lfigCmpr1D(members[i].height, s.height) > 0) {
          at = i;
          break;
        }
    members.InsertAt(at, s);
  }
  CArray<B_FigNode*> all;
  for (int i = 0; i < members.GetSize(); ++i) {
    B_FigNode* node = members[i].node;
    if (!tubeMember(node)) continue;
    Z_CBzi bzi(node, 0);
    const uint32_t flag = bzi.GetFlag();
    const Positions pos = positionsOf(rectEnd(flag));
    std::vector<tagDbBzi14_INF> ends;
    const int count = (flag & 0x40) && !(flag & 0x80) ? std::min(1, bzi.GetFlngCnt()) : bzi.GetFlngCnt();
    for (int j = 0; j < count; ++j) {
      tagDbBzi14_INF e;
      if (readEnd(bzi, flag, j, &e)) ends.push_back(e);
    }
    joinEnds(bzi, ends, pos);
    BGB_CSheet* sheet = bzi.GetSheet();
    BGB_CZum* zum = bfigGetNodeZum(node);
    B_CStdAttr attr(56);
    attr.SetCurrent(zum, 1);
    attr.flags &= ~0xC0000000u;
    attr.LineTypeIF().SetSolid();
    uint32_t rgb = attr.ColorIF().GetRGB() & 0xFFFFFFu;
    if (rgb == 0) rgb = 0xFFFFFF;
    CArray<B_FigNode*> figs;
    if (paint) paintMember(sheet, attr, rgb, ends, pos, viewDirection(zum), &figs);
    else wireMember(sheet, attr, bzi, ends, pos, &figs);
    if (figs.GetSize() >= 2)
      if (B_FigNode* g = bobjGroup(0x150, figs.GetSize(), figs.GetData())) all.Add(g);
  }
  if (all.GetSize() >= 2 && AfxMessageBox("全体をグループ化しますか？", MB_YESNO | MB_ICONQUESTION) == IDYES)
    bobjGroup(0x150, all.GetSize(), all.GetData());
  const bool ended = bselGetSelFigEnd(handle) == 0;
  return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, ended ? 0 : kErrorWord, 0);
}

AcmdStepRecord<1> s_rec515;
[[maybe_unused]] const bool s_built515 =
    acmdBuildStepRecord(s_rec515, acmdDebugStepTable,
                        {.selMode = 1, .selStart = &acmdDebugSelCondTubes, .selEnd = &acmdSelEndAtLeastOne, .optionWord = 178},
                        {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100)});

}  // namespace

int acmdDebugSelCondTubes(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(kAirMember, 1);
    BGB_sCSel.cnd[0].elementPick = 2;
  }
  if (rec && rec->inputItems) {
    rec->inputItems[0].words[0] = 1;
    rec->inputItems[0].words[1] = 1;
    rec->inputItems[0].words[2] = 3;
  }
  return 0;
}

int acmdDebugStepTubeModel(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec515.host;
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v == 0x2000012) return bclbWizdEndTrue(item, rec, bcdMove(1), 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  switch (item->counter) {
    case BCD_PHASE_START: return bclbWizdEndTrue(item, rec, 0x42000021, 0, 0);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return bclbWizdEndTrue(item, rec, ACMD_ANS_CANCELLED, 0, 0);
      if (rec->inputGiven == 0) return bclbWizdEndTrue(item, rec, bcdMove(1), 0, 0);
      return tubeModelWork(item, rec);
    case BCD_PHASE_EXEC: return tubeModelWork(item, rec);
    default: {
      const int32_t a = acmdPhaseAnswer(item->counter);
      return a == 0 ? 0 : bclbWizdEndTrue(item, rec, a, 0, 0);
    }
  }
}

[[maybe_unused]] static const bool s_filled515 = acmdSetStep(acmdDebugStepTable, 515, &acmdDebugStepTubeModel);
