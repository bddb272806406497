// The building-element import entry of bimequip: a column, wall, slab, beam or ceiling whose
// body is one swept solid becomes the host's building element, made from its swept figure in
// world millimetres.
#include <cmath>
#include <memory>
#include "BIFC_CLogManager.h"
#include "BIFC_CProductImport.h"
#include "BIFC_CProductTree.h"
#include "BIFC_CRepresentation.h"
#include "BIFC_CSweptFig.h"
#include "archdata.h"
#include "archkit.h"
#include "corekit.h"
#include "figstore.h"
#include "geomkit.h"

namespace {
const LDE_CSourceInfo s_source(".\\bimequipImport");
const char kClass[] = "HIFC_CProductImport";

tagRPT3 pt(const BIFC_CVect& v) { return v.RPT3(); }
double dist(const BIFC_CVect& a, const BIFC_CVect& b) { return (a - b).Length(); }
BIFC_CVect mid(const BIFC_CVect& a, const BIFC_CVect& b) { return (a + b) * 0.5; }

// The product's element quantity "NominalWidth" in millimetres, when it has one.
bool nominalWidth(BIFC_CProductImport& product, double& w) {
  // The caller's w is written only when both the quantity set and its NominalWidth are found, so
  // it may be read only after a true return.
  B_CIfcEntity quantity;
  if (!BIFC_CProperty::GetPSetEntity(product, "IfcElementQuantity", quantity)) return false;
  double v = 0;
  if (!BIFC_CGeometry::GetQuantityLength(quantity, "NominalWidth", v, true)) return false;
  w = BIFC_CGeometry::GetLengthByMM(v);
  return true;
}

// The common end of every builder: the finish attribute, the plan attribute taking effect, the
// flag and value after the attribute records cleared, and the figure made.
int finish(HOB_CBziMakeParm& m, HGB_CZum* zum, BIFC_CPlacingParm& placing, const char* builder, bool heimenDone) {
  m.AttrFin() = zum->m_Finish.GetFinishAttr();
  // The column builder passes true because it has already called SetHeimen and reset the level
  // fields itself. The other builders pass false and must fill AttrHei and AttrDan before calling
  // finish, since SetHeimen runs here.
  if (!heimenDone) {
    m.SetHeimen();
    m.autoLevel = false;
    m.levelValue = 0.0;
  }
  if (!bobjCreate(placing.m_pSheet, m.ID(), 6, &m, 1)) {
    BIFC_CLogManager::Error(kClass, builder, "bobjCreate()", -1);
    return -1;
  }
  return 1;
}

// Builds a round or a box column from the swept figure. Like the other builders it returns 1 when
// the figure was made, -1 after a logged failure, and 0 without logging when the product has no
// single swept solid.
int elemColumnCreate(BIFC_CProductImport& product, BIFC_CPlacingParm& placing, HGB_CZum* zum) {
  const BIFC_CRepresentation* rep = product.RepData();
  const BIFC_CSweptAreaSolid_Item* item = rep ? rep->GetOnly1SweptItem() : nullptr;
  if (!item) return 0;
  HOB_CBziMakeParm m(0, 0);
  m.AttrHei() = zum->m_Pill.GetPillAttr();
  m.AttrDan() = zum->m_Pill.GetPillAttr();
  m.AttrFin() = zum->m_Finish.GetFinishAttr();
  m.SetHeimen();
  m.autoLevel = false;
  m.levelValue = 0.0;
  // This profile type is read as a centre and a radius; every other type must yield a polygon with
  // at least five points.
  if (item->GetProfile().PType() == 9) {
    BIFC_CSweptFigC fig;
    if (!rep->GetSweptFig(product, *placing.m_pTree, fig)) {
      BIFC_CLogManager::Error(kClass, "ColumnCreate", "pRepItem->GetSweptFig()-1", -1);
      return -1;
    }
    m.Set(HOB_KIND_ROUND_COLUMN, 3);
    // With a radius of 300 the diameter is 600, and point 3 lies 300 along x from the swept end of
    // the axis, point 1.
    m.H_Cir().diameter = 2 * fig.dbRadius;
    const BIFC_CVect top = fig.sCenter + fig.sSweepVect;
    m.points[1] = pt(top);
    m.points[2] = pt(fig.sCenter);
    m.points[3] = pt(top);
    m.points[3].x += fig.dbRadius;
  } else {
    BIFC_CSweptFigP fig;
    if (!rep->GetSweptFig(product, *placing.m_pTree, false, fig) || fig.vBasePoint.size() < 5) {
      BIFC_CLogManager::Error(kClass, "ColumnCreate", "pRepItem->GetSweptFig()-2", -1);
      return -1;
    }
    const auto& p = fig.vBasePoint;
    m.Set(HOB_KIND_BOX_COLUMN, 3);
    // With corners p0 (0,0), p1 (600,0) and p2 (600,400), the sides are 600 and 400 and the
    // diagonal's midpoint (300,200) is the centre. Point 3 becomes (600,200), half of side1 away
    // from the axis, so it carries the column's rotation.
    m.H_Box().side1 = dist(p[1], p[0]);
    m.H_Box().side2 = dist(p[2], p[1]);
    const BIFC_CVect bottom = mid(p[0], p[2]);
    m.points[2] = pt(bottom);
    m.points[1] = pt(bottom + fig.sSweepVect);
    m.points[3] = pt(mid(p[1], p[2]) + fig.sSweepVect);
  }
  return finish(m, zum, placing, "ColumnCreate", true);
}

// Builds a straight wall from a rectangular profile, a wall with explicit corners from another
// trapezium, and an arc wall from any other profile. NominalWidth only helps to choose or settle
// the thickness; the geometry decides when the two disagree.
int elemWallCreate(BIFC_CProductImport& product, BIFC_CPlacingParm& placing, HGB_CZum* zum) {
  const BIFC_CRepresentation* rep = product.RepData();
  const BIFC_CSweptAreaSolid_Item* item = rep ? rep->GetOnly1SweptItem() : nullptr;
  if (!item) return 0;
  double w = 0;
  const bool hasW = nominalWidth(product, w);
  // False whenever the product has no NominalWidth, so w, which then stays 0, is never taken as a
  // thickness.
  auto matches = [&](double t) { return hasW && lfigCmpr1D(w, t) == 0; };
  HOB_CBziMakeParm m(0, 0);
  const BIFC_CProfileDef& profile = item->GetProfile();
  if (profile.IsTrapezium()) {
    BIFC_CSweptFigP fig;
    if (!rep->GetSweptFig(product, *placing.m_pTree, false, fig) || fig.vBasePoint.size() < 5) {
      BIFC_CLogManager::Error(kClass, "WallCreate", "pRepItem->GetSweptFig()", -1);
      return -1;
    }
    const auto& p = fig.vBasePoint;
    const BIFC_CVect& s = fig.sSweepVect;
    if (profile.IsRectangle()) {
      const double a = dist(p[1], p[0]), b = dist(p[2], p[1]);
      // The edge that agrees with NominalWidth is the thickness, and the shorter edge is used only
      // when neither does. A wall stub 200 long and 300 thick with NominalWidth 300 thus gets 300,
      // where the minimum alone would give 200.
      const double t = matches(a) ? a : matches(b) ? b : std::min(a, b);
      m.Set(HOB_KIND_WALL, 3);
      m.H_Trp().size1 = t;
      BIFC_CVect p2, p3;
      // The edge nearer to t is the thickness, and the wall line joins the midpoints of the two
      // edges in that direction. With a = 150, b = 4000 and t = 150, the differences are 0 and
      // 3850, so the line runs from the middle of p0-p1 to the middle of p2-p3. Equal edges take
      // the else branch.
      if (std::fabs(b - t) > std::fabs(a - t)) {
        p2 = mid(p[0], p[1]);
        p3 = mid(p[2], p[3]) + s;
      } else {
        p2 = mid(p[0], p[3]);
        p3 = mid(p[1], p[2]) + s;
      }
      m.points[2] = pt(p2);
      m.points[3] = pt(p3);
      m.points[1] = pt(p2 + s);
    } else {
      std::vector<tagRPT3> moved, corners;
      // The outline is moved by the sweep first, so the corners that come back lie at the swept
      // end; point 2 below subtracts the sweep to return to the base.
      for (const BIFC_CVect& v : p) moved.push_back(pt(v + s));
      double t2 = 0;
      if (BIFC_CGeometry::GetTrapezoid(moved, corners, t2) != 4 || corners.size() < 4) {
        BIFC_CLogManager::Failed(kClass, "WallCreate", "BIFC_CGeometry::GetTrapezoid()", -1);
        return -1;
      }
      // A NominalWidth within the comparison's tolerance replaces the measured value, which
      // removes small rounding differences.
      const double t = matches(t2) ? w : t2;
      auto v = [&](int i) { return BIFC_CVect(corners[size_t(i)].x, corners[size_t(i)].y, corners[size_t(i)].z, 3); };
      m.Set(HOB_KIND_WALL, 7);
      m.H_Trp().size1 = t;
      const BIFC_CVect p1 = mid(v(3), v(0));
      m.points[1] = pt(p1);
      m.points[2] = pt(p1 - s);
      m.points[3] = pt(mid(v(2), v(1)));
      // Points 4 to 7 take the corners in the order 2, 3, 0, 1, so points 4 and 7 belong to the
      // end at point 3, and points 5 and 6 to the end at point 1.
      m.points[4] = corners[2];
      m.points[5] = corners[3];
      m.points[6] = corners[0];
      m.points[7] = corners[1];
      m.sideA = m.sideB = true;
    }
  } else {
    BIFC_CSweptFigA fig;
    if (!rep->GetSweptFig(product, *placing.m_pTree, fig)) {
      BIFC_CLogManager::Error(kClass, "WallCreate", "pRepItem->GetSweptArcW()", -1);
      return -1;
    }
    // The radius is a divisor below, so zero and negative values must be turned away here.
    if (lfigCmpr0D(fig.dbRadius) <= 0) {
      BIFC_CLogManager::Illegal(kClass, "WallCreate", "sSweptArcW.dbRadius==0", -1);
      return -1;
    }
    m.Set(HOB_KIND_ARC_WALL, 4);
    m.sideA = m.sideB = true;
    const double t = matches(fig.dbRadius - fig.dbRadius2) ? w : fig.dbRadius - fig.dbRadius2;
    const double rm = (fig.dbRadius + fig.dbRadius2) / 2, h = t / 2;
    m.H_Arc().thickness = t;
    m.H_Arc().midRadius = rm;
    const BIFC_CVect& s = fig.sSweepVect;
    // Moves the arc's start from dbRadius to the mean radius by weighting it against the centre.
    // Radii 5000 and 4800 give t = 200, rm = 4900 and h = 100, so the weights are 0.98 and 0.02
    // and the point lands 4900 from the centre. The arc's end is treated alike.
    const BIFC_CVect p2 = (fig.sArcStart * rm + fig.sCenter * h) * (1.0 / fig.dbRadius);
    m.points[2] = pt(p2);
    m.points[1] = pt(p2 + s);
    m.points[3] = pt((fig.sArcEnd * rm + fig.sCenter * h) * (1.0 / fig.dbRadius) + s);
    m.points[4] = pt(fig.sCenter + s);
  }
  m.AttrHei() = zum->m_Wall.GetWallAttr();
  m.AttrDan() = zum->m_Wall.GetWallAttr();
  return finish(m, zum, placing, "WallCreate", false);
}

// Slabs and ceilings: the outline at the top, its first point also at the bottom.
void plate(HOB_CBziMakeParm& m, uint16_t kind, const BIFC_CSweptFigP& fig, double thickness) {
  const auto& p = fig.vBasePoint;
  const int n = int(p.size());
  m.Set(kind, n);
  m.H_Ply().thickness = thickness;
  m.points[1] = pt(p[0] + fig.sSweepVect);
  m.points[2] = pt(p[0]);
  // The last outline entry is not used. Five entries for a rectangle give p0 at the top, p0 at the
  // bottom, then p1, p2 and p3 at the top.
  for (int i = 3; i <= n; ++i) m.points[i] = pt(p[size_t(i - 2)] + fig.sSweepVect);
}

int elemSlabCreate(BIFC_CProductImport& product, BIFC_CPlacingParm& placing, HGB_CZum* zum) {
  const BIFC_CRepresentation* rep = product.RepData();
  if (!rep || !rep->GetOnly1SweptItem()) return 0;
  BIFC_CSweptFigP fig;
  if (!rep->GetSweptFig(product, *placing.m_pTree, true, fig) || fig.vBasePoint.size() < 4) {
    BIFC_CLogManager::Error(kClass, "SlabCreate", "pRepItem->GetSweptFig()", -1);
    return -1;
  }
  double w = 0;
  double t = fig.sSweepVect.Length();
  if (nominalWidth(product, w)) {
    // The sweep length wins over a differing NominalWidth: a sweep of 150 with a stated 200 is
    // reported and the slab stays 150 thick.
    if (lfigCmpr1D(w, t) != 0) {
      CString text;
      text.Format("Property [%s::%s(=Thickness)] was Different from Representation Data", "IfcElementQuantity",
                  "NominalWidth");
      BIFC_CLogManager::Report(kClass, "SlabCreate", text);
    } else {
      t = w;
    }
  }
  HOB_CBziMakeParm m(0, 0);
  plate(m, HOB_KIND_SLAB, fig, t);
  m.AttrHei() = zum->m_Slab.GetSlabAttrHei();
  m.AttrDan() = zum->m_Slab.GetSlabAttrDan();
  return finish(m, zum, placing, "SlabCreate", false);
}

// Builds a beam only from a four-sided section standing upright. Points 1 and 2 are the middles of
// its upper and lower short edges, and point 3 is point 1 at the far end of the sweep.
int elemBeamCreate(BIFC_CProductImport& product, BIFC_CPlacingParm& placing, HGB_CZum* zum) {
  const BIFC_CRepresentation* rep = product.RepData();
  if (!rep || !rep->GetOnly1SweptItem()) return 0;
  BIFC_CSweptFigP fig;
  if (!rep->GetSweptFig(product, *placing.m_pTree, false, fig) || fig.vBasePoint.size() != 5) {
    BIFC_CLogManager::Error(kClass, "BeamCreate", "pRepItem->GetSweptFig()", -1);
    return -1;
  }
  const auto& p = fig.vBasePoint;
  HOB_CBziMakeParm m(0, 0);
  m.Set(HOB_KIND_BEAM, 3);
  const double a = dist(p[1], p[0]), b = dist(p[2], p[1]);
  BIFC_CVect p1, p2;
  // The shorter side becomes size1 and the longer size2. The z comparison then makes p1 the higher
  // of the two short edges' midpoints, whichever corner the outline starts from.
  if (b > a) {
    m.H_Trp().size1 = a;
    m.H_Trp().size2 = b;
    if (p[0].z > p[2].z) p1 = mid(p[0], p[1]), p2 = mid(p[2], p[3]);
    else p1 = mid(p[2], p[3]), p2 = mid(p[0], p[1]);
  } else {
    m.H_Trp().size1 = b;
    m.H_Trp().size2 = a;
    if (p[1].z > p[3].z) p1 = mid(p[1], p[2]), p2 = mid(p[3], p[0]);
    else p1 = mid(p[3], p[0]), p2 = mid(p[1], p[2]);
  }
  m.points[1] = pt(p1);
  m.points[2] = pt(p2);
  m.points[3] = pt(p1 + fig.sSweepVect);
  m.H_Trp().form = 0;
  // Both midpoints must share x and y. A section 600 wide and 300 high has its short edges at the
  // left and right, so the midpoints lie 600 apart and the product is left unmade with 0, without
  // a log entry.
  if (lfigCmpr1D(p1.x, p2.x) != 0 || lfigCmpr1D(p1.y, p2.y) != 0) return 0;   // the section does not stand upright
  m.AttrHei() = zum->m_Beam.GetBeamAttrHei();
  m.AttrDan() = zum->m_Beam.GetBeamAttrDan();
  return finish(m, zum, placing, "BeamCreate", false);
}

// Works as the slab builder does, but the thickness is the sweep length alone and NominalWidth is
// not consulted.
int elemCeilingCreate(BIFC_CProductImport& product, BIFC_CPlacingParm& placing, HGB_CZum* zum) {
  const BIFC_CRepresentation* rep = product.RepData();
  if (!rep || !rep->GetOnly1SweptItem()) return 0;
  BIFC_CSweptFigP fig;
  if (!rep->GetSweptFig(product, *placing.m_pTree, true, fig) || fig.vBasePoint.size() < 4) {
    BIFC_CLogManager::Error(kClass, "CeilingCreate", "pRepItem->GetSweptFig()", -1);
    return -1;
  }
  BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN,
                            "[CAUTION!!] HIFC_CProductImport::CeilingCreate() Not Traced & Debugged Yet.", -1);
  HOB_CBziMakeParm m(0, 0);
  plate(m, HOB_KIND_CEILING, fig, fig.sSweepVect.Length());
  m.AttrHei() = zum->m_Ceil.GetCeilAttrHei();
  m.AttrDan() = zum->m_Ceil.GetCeilAttrDan();
  return finish(m, zum, placing, "CeilingCreate", false);
}

}  // namespace

// Finds the HGB_CZum that supplies the attributes through the target sheet, then hands the product
// to the builder for its figure type and returns that builder's result.
extern "C" __attribute__((visibility("default"))) int ElementImport(BIFC_CProductImport* product,
                                                                     BIFC_CPlacingParm* placing) {
  HGB_CZum* zum = nullptr;
  // A null anywhere in this chain leaves zum null, so the single test below covers them all. The
  // builders rely on it and use the sheet, the tree and zum without checking again.
  if (product && placing && placing->m_pSheet && placing->m_pSheet->zum && placing->m_pTree)
    zum = hgbZidToPtr(uint16_t(placing->m_pSheet->zum->zid));
  if (!zum) {
    BIFC_CLogManager::Error("bimequipImport", "ElementImport", "hgbZidToPtr()", -1);
    return -1;
  }
  switch (product->GetFigType()) {
    case BIFC_CProductImport::Column: return elemColumnCreate(*product, *placing, zum);
    case BIFC_CProductImport::Wall: return elemWallCreate(*product, *placing, zum);
    case BIFC_CProductImport::Slab: return elemSlabCreate(*product, *placing, zum);
    case BIFC_CProductImport::Beam: return elemBeamCreate(*product, *placing, zum);
    case BIFC_CProductImport::Covering: return elemCeilingCreate(*product, *placing, zum);
    default:
      BIFC_CLogManager::Error("bimequipImport", "ElementImport", "hgbZidToPtr()", -1);
      return -1;
  }
}
