// Placement points of the member insertion: where the inserted part's outline goes on the picked
// member. The part engine's outline of the part (laid from the origin along +x) is moved onto the
// insertion start, turned onto a direction worked out from the member's axis points, and rolled
// toward the side the part faces; its points, in order, are the preview's placement points.
#include "AcmdBEdit01.h"
#include "AcmdBEdit01_Form.h"

#include <cmath>

#include "figstore.h"
#include "geomkit.h"
#include "zlfig3d.h"
#include "zlm_trans3d.h"

namespace {

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 twice(const tagRPT3& a) { return {2 * a.x, 2 * a.y, 2 * a.z}; }
bool same(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) != 0; }

tagRPT3 A(int i) {
  tagRPT3 p{};
  acmdBziSounyuAxisPt(&p, i);
  return p;
}

// The point turned by `deg` about the line s -> e with the host transform; false when the host
// cannot turn about that line (the point is left as it was).
bool turnPt(tagRPT3* p, double deg, const tagRPT3& s, const tagRPT3& e) {
  ZLM_Trans3d t;
  if (t.SetTurn(deg, &s, &e) < 0) return false;
  tagRPT3 out{};
  if (t.TransPt(p, &out) < 0) return false;
  *p = out;
  return true;
}

// The drawing-to-sheet scale ratio r / q of the picked member's sheet: the drawing's scale and
// the sheet's own scale where it has one (else the drawing's, which gives 1).
double scaleRatio() {
  const BGB_CSheet* sheet = acmdBziSounyuWork.pickSheet;
  if (!sheet || !sheet->zum) return 1.0;
  const BGB_CZum* zum = sheet->zum;
  const double r = zum->scale2 != 0 ? zum->scale1 / zum->scale2 : 1.0;
  const double q = sheet->flagB && sheet->own2 != 0 ? sheet->own1 / sheet->own2 : r;
  return q != 0 && r != 0 ? r / q : 1.0;
}

// The placement in progress: the outline F and the points P taken from it.
struct Place {
  B_CFormVctPt f;
  tagRPT3* p;
  const tagRPT3& s;
  Place(tagRPT3* pts, const tagRPT3& start) : p(pts), s(start) {}
  tagRPT3 F(int i) const { return f.GetPt(static_cast<uint32_t>(i)); }
  void at(int i) { acmdFormMoveTo(s, i, &f); }
  // Align with Fj (into P2, or P4 where the row says so).
  bool align(int j, int into = 2) {
    p[into] = F(j);
    return acmdFormAlign(p[0], p[1], p[into], nullptr, &f) == 1;
  }
  bool rollUp(int up, int k) { return acmdFormRollUp(up, p[0], p[1], F(k), &f) == 1; }
  bool rollToward(const tagRVCT3& v, int k) { return acmdFormRollToward(v, p[0], p[1], F(k), &f) == 1; }
  void reanchor(int i) {
    const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
    if (w.memberPieceNo != 0 && w.opt35 == 1) at(i);
  }
  int take() {
    const uint32_t n = f.GetNum() < 20 ? f.GetNum() : 20;
    for (uint32_t k = 0; k < n; ++k) p[k] = f.GetPt(k);
    return static_cast<int>(n);
  }
};

// The sign of the plan angle at a -> b toward c (0 on the line).
int sideOf(const tagRPT3& a, const tagRPT3& b, const tagRPT& c) {
  const tagRPT pa{a.x, a.y}, pb{b.x, b.y};
  const double s = std::sin(lfigGetPtPtPtAng(&pa, &pb, &c));
  return std::fabs(s) < 1e-9 ? 0 : s > 0 ? 1 : -1;
}

// The part's side point faces the side of the pick: turned half a turn about the axis P0 -> P1
// when it lies on the other side (a pick on the member's plan line never turns it).
bool faceThePick(tagRPT3* pts, int i) {
  const int a2 = sideOf(pts[0], pts[1], acmdBziSounyuWork.pickPt);
  const int a1 = sideOf(pts[0], pts[1], {pts[i].x, pts[i].y});
  if (a2 == 0 || (a1 != 0 && a1 == a2)) return false;
  return turnPt(&pts[i], -180, pts[0], pts[1]);
}

void alongInsertion(tagRPT3* pts);

int squarePlace(tagRPT3* pts, const tagRPT3& s, int m) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  Place pl(pts, s);
  const int16_t sizes[4][2] = {{w.sizeW, w.sizeH}, {w.sizeW, w.sizeH}, {w.sizeW, w.sizeH}, {w.sizeW, w.sizeH}};
  if (acmdBziDuctOutline(w.pickSheet, w.partCode, 1, sizes, w.memberOpt, 1, &pl.f) != 1) return -1;
  // The roll target: straight up from A0, or toward the member's own side point.
  const bool upward = w.memberKind != 0 || (w.sleeveSide == 1 && w.bentPick == 0);
  const tagRPT3 a0 = A(0);
  const tagRVCT3 v{a0, upward ? add(a0, {0, 0, 100}) : A(2)};
  if (w.optA || w.sqSleeve == 1) {
    acmdBziSounyuAxisPair(pts);
    pl.at(0);
    pl.align(1);
    pl.rollToward(v, 2);
    return pl.take();
  }
  if (w.opt2C) {
    acmdBziSounyuAxisPair(pts);
    pl.at(1);
    pl.align(0);
    pl.rollToward(v, 4);
    return pl.take();
  }
  pts[0] = s;
  if (m == 0 || m == 2) pts[1] = A(0);
  else if (m == 1) pts[1] = add(s, sub(A(0), A(1)));
  alongInsertion(pts);
  pl.at(0);
  pl.align(1);
  pl.rollToward(v, 5);
  const int n = pl.take();
  if (n < 6) return n;
  // The side point: off the plan line of the axis, on the side of the pick.
  if (sideOf(pts[0], pts[1], {pts[5].x, pts[5].y}) == 0) {
    pts[6] = pts[5];
    turnPt(&pts[5], 90, pts[0], pts[1]);
  }
  const tagRPT3 before = pts[5];
  if (faceThePick(pts, 5)) pts[6] = before;
  // The far corner: the axis end turned half a turn about the side edge.
  pts[3] = pts[1];
  turnPt(&pts[3], 180, pts[4], pts[5]);
  return n;
}

// The piece's rules give the line the part's axis lies on; the end the user drew decides which way
// along it the part runs (the way the part itself is laid).
void alongInsertion(tagRPT3* pts) {
  const tagRPT3& d = acmdBziSounyuWork.dir;
  const tagRPT3 v = sub(pts[1], pts[0]);
  if (v.x * d.x + v.y * d.y + v.z * d.z < 0) pts[1] = sub(twice(pts[0]), pts[1]);
}

// The direction point of the round and pipe rules: A0 on the first piece, else the start moved
// by the piece's run.
tagRPT3 dirPoint(const tagRPT3& s, int m) {
  if (m == 0) return A(0);
  return add(s, sub(A(m == 1 ? 1 : 0), A(m - 1)));
}

// P1 (and P2 where the rule gives it) of the rows that lay the part along the member's piece.
void pieceAxis(tagRPT3* pts, const tagRPT3& s, int m, bool withP2) {
  pts[0] = s;
  if (m == 0) {
    pts[1] = A(0);
    if (withP2) pts[2] = A(1);
  } else if (m == 1) {
    pts[1] = add(s, sub(A(0), A(1)));
    if (withP2) pts[2] = A(1);
  } else if (m == 2) {
    pts[1] = A(0);
    if (withP2) pts[2] = add(s, sub(A(1), A(0)));
  }
  alongInsertion(pts);
}

int roundPlace(tagRPT3* pts, const tagRPT3& s, int m) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  Place pl(pts, s);
  const int16_t sizes[4][2] = {{w.sizeW, w.sizeH}, {w.sizeW, w.sizeH}, {w.sizeW, w.sizeH}, {w.sizeW, w.sizeH}};
  if (acmdBziDuctOutline(w.pickSheet, w.partCode, 1, sizes, w.memberOpt, 1, &pl.f) != 1) return -1;
  if (w.opt34 == 1) {
    pts[0] = s;
    pts[1] = dirPoint(s, m);
    alongInsertion(pts);
    pl.at(0);
    pl.align(1);
    pl.rollUp(1, 2);
    pl.reanchor(1);
    return pl.take();
  }
  if (w.rdSleeve == 1) {
    acmdBziSounyuAxisPair(pts);
    acmdFormStretchFirstSeg(&pl.f, acmdBziSounyuInsLength());
    pl.at(0);
    pl.align(1);
    pl.reanchor(1);
    return pl.take();
  }
  if (w.opt2C) {
    // The short round piece of the sleeve page is laid as the rectangular short pieces are: by
    // the axis pair, from its second outline point on the start back along its first.
    const tagACD_BziSounyuParm& prm = acmdBziSounyuParm;
    if (w.sleevePage && prm.slebFamily == 1 && prm.slebShape == 6) {
      acmdBziSounyuAxisPair(pts);
      pl.at(1);
      pl.align(0);
      return pl.take();
    }
    pieceAxis(pts, s, m, true);
    pl.at(0);
    pl.align(1, 4);
    pl.reanchor(1);
    return pl.take();
  }
  pieceAxis(pts, s, m, m == 0);
  pl.at(0);
  pl.align(1);
  if (pl.f.GetNum() >= 4) pl.rollUp(1, 3);
  pl.reanchor(1);
  const int n = pl.take();
  if (n >= 5) {
    pts[3] = pts[4];
    turnPt(&pts[3], 90, pts[0], pts[1]);
    faceThePick(pts, 3);
  }
  return n;
}

int pipePlace(tagRPT3* pts, const tagRPT3& s, int m) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  Place pl(pts, s);
  int16_t sizes[8];
  for (int16_t& v : sizes) v = w.pipeSize;
  if (acmdBziPipeOutline(w.pickSheet, w.partCode, 1, sizes, w.memberOpt, &pl.f) != 1) return -1;
  const int a = m == 1 ? 1 : 0;
  const int index = m == 0 ? 0 : a;
  if (w.optA || w.rdSleeve) {
    if (w.opt2B == 0) {
      acmdBziSounyuAxisPair(pts);
    } else {
      pts[0] = s;
      if (m == 0) pts[1] = A(w.opt2B == 1 ? 1 : 0);
      else if (w.opt2B == 1) pts[1] = sub(twice(A(m - 1)), A(a));
      else pts[1] = sub(twice(A(a)), A(m - 1));
    }
    if (w.rdSleeve == 1) acmdFormStretchFirstSeg(&pl.f, acmdBziSounyuInsLength());
    pl.at(0);
    pl.align(1);
    pl.reanchor(1);
    return pl.take();
  }
  pts[0] = s;
  if (w.opt34 == 1 || (w.opt31 != 1 && (w.opt32 == 1 || w.opt33 == 1))) {
    pts[1] = dirPoint(s, m);
    alongInsertion(pts);
    pl.at(0);
    if (w.opt33 == 1 && w.opt34 != 1) {
      pl.align(1, 4);
      pl.rollUp(1, 3);
    } else {
      pl.align(1);
      pl.rollUp(1, 2);
    }
    pl.reanchor(1);
    return pl.take();
  }
  if (w.opt2F == 1 || w.opt30 == 1 || w.opt31 == 1) {
    pts[1] = A(index);
    alongInsertion(pts);
    pl.at(0);
    const bool turned = w.turnFlag != 0;
    if (w.opt2F == 1) {
      if (!turned) {
        pl.align(2);
        return pl.take();
      }
      pl.align(1);
      pl.rollUp(0, 2);
      pl.reanchor(1);
    } else if (w.opt30 == 1) {
      pl.align(turned ? 3 : 2);
      pl.rollUp(1, turned ? 2 : 3);
      pl.reanchor(turned ? 3 : 2);
    } else {
      pl.align(turned ? 1 : 2);
      pl.rollUp(0, turned ? 2 : 1);
      pl.reanchor(turned ? 1 : 2);
    }
    const int n = pl.take();
    if (w.opt30 == 1 && !turned && w.cycleNo == 0 && n >= 2) {
      // The tap stands on the run: its points moved back by its own axis, then turned a quarter
      // about the run's line.
      const tagRPT3 d = sub(pts[0], pts[1]);
      pts[1] = pts[0];
      for (int k = 2; k < n; ++k) pts[k] = add(pts[k], d);
      const tagRPT3 l0 = pts[0], l1 = A(index);
      for (int k = 0; k < n; ++k) turnPt(&pts[k], 90, l0, l1);
    }
    return n;
  }
  pieceAxis(pts, s, m, true);
  pl.at(0);
  pl.align(1, 4);
  if (!w.opt2C) pl.rollUp(1, 3);
  pl.reanchor(1);
  const int n = pl.take();
  const tagACD_BziSounyuParm& prm = acmdBziSounyuParm;
  const bool pageTurn = (prm.pipeSel == 0 && prm.pipeRow == 2 && prm.pipeVal3 == 4) ||
                        (prm.pipeSel == 5 && (prm.pipeRow == 0 || prm.pipeRow == 1)) ||
                        (prm.pipeSel == 6 && prm.pipeRow == 1);
  if (!w.opt2C && pageTurn && n >= 5) {
    turnPt(&pts[3], 180, pts[0], pts[1]);
    pts[4] = pts[3];
  }
  return n;
}

}  // namespace

void acmdBziSounyuAxisPair(tagRPT3 pair[2]) {
  if (!pair) return;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  const tagRPT3 s = w.insStart;
  pair[0] = s;
  if (w.sleeveSide == 1 && w.bentPick == 0) {
    pair[1] = w.insEnd;
    return;
  }
  const int m = w.memberPieceNo;
  if (w.memberKind == 0x7000) {
    const bool atEnd = same(s, A(1));
    if (w.sleevePage == 0 || w.reversed) pair[1] = atEnd ? A(0) : sub(twice(A(0)), A(1));
    else pair[1] = atEnd ? sub(twice(A(1)), A(0)) : A(1);
    return;
  }
  if (m == 0) {
    pair[1] = A(w.reversed != 1 ? 1 : 0);
    return;
  }
  const int b = m - 1, a = m == 1 ? 1 : 0;
  const bool toward = w.sleevePage && ((w.reversed == 0 && m == 1) || (w.reversed == 1 && m != 1));
  pair[1] = toward ? A(a) : sub(twice(A(b)), A(a));
}

void acmdFormStretchFirstSeg(B_CFormVctPt* form, double length) {
  if (!form || form->GetNum() < 2) return;
  const double l = lfigCmpr0D(length) == 0 ? 1.0 : length;
  const double drawn = l / scaleRatio();
  const tagRPT3 a = form->GetPt(0), b = form->GetPt(1);
  const tagRPT3 d = sub(b, a);
  const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (n < 1e-12) return;
  form->SetPt(1, add(a, {d.x / n * drawn, d.y / n * drawn, d.z / n * drawn}));
}

int acmdBziSounyuPlacePoints(tagRPT3 pts[20]) {
  if (!pts) return -1;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  for (int k = 0; k < 20; ++k) pts[k] = tagRPT3{};
  const int m = w.memberPieceNo;
  if (w.memberKind == 0 || (w.sqSleeveOnRound && w.sqSleeve)) return squarePlace(pts, w.insStart, m);
  if (w.memberKind == 0x1000) return roundPlace(pts, w.insStart, m);
  if (w.memberKind == 0x2000 || w.memberKind == 0x3000 || w.memberKind == 0x7000) return pipePlace(pts, w.insStart, m);
  return -1;
}
