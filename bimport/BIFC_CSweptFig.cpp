// Swept figures taken out of swept solids and representations (following mapped
// representations), their conversion to world millimetres, the vertical test and the sweep of
// a polygon figure into a closed polyhedron.
#include "BIFC_CSweptFig.h"
#include <set>
#include "BIFC_CLogManager.h"
#include "BIFC_CRepresentation.h"
#include "BIFC_CWorldLink.h"
#include "geomkit.h"

namespace {
// Figures are taken in the coordinates of the representation that holds the solid and converted
// afterwards, in place. A request on a representation goes straight to its swept solid, or through
// its mapped item, which asks the mapped representation in turn and applies its own MapFig to the
// answer, so nested mappings are applied from the inside out. The overloads with product and tree
// then run the result through one PointConv. After a false return the figure must not be used,
// since several steps write into it before their last check.
const char kSwept[] = "BIFC_CSweptAreaSolid_Item";
const char kRep[] = "BIFC_CRepresentation";

int maxDim(int a, int b) { return a > b ? a : b; }
}  // namespace

// ---- from a swept solid -------------------------------------------------------------------------

bool BIFC_CSweptAreaSolid_Item::GetSweptFig(BIFC_SweptFigList& out) const {
  out.clear();
  if (m_eMyType != SWEEP_EXTRUDED) return false;
  BIFC_CVect sweep;
  if (!GetSweepVect(sweep)) return false;
  BIFC_PointLists outlines;
  if (!m_sProfile.GetBasePoints(outlines)) {
    BIFC_CLogManager::Failed(kSwept, "GetSweptFig", "m_sProfile.GetBasePoints()", 1);
    return false;
  }
  for (const auto& outline : outlines) {
    BIFC_CSweptFigP fig;
    for (const BIFC_CVect& p : outline) {
      BIFC_CVect q;
      if (!m_sPos.CalcPos(p, q)) {
        // One point that cannot be placed also drops the outlines already done, so a false return
        // leaves the list empty instead of holding part of a profile.
        out.clear();
        return false;
      }
      fig.vBasePoint.push_back(q);
    }
    fig.sSweepVect = sweep;
    out.push_back(fig);
  }
  return !out.empty();
}

bool BIFC_CSweptAreaSolid_Item::GetSweptFig(bool any, BIFC_CSweptFigP& out) const {
  if (m_eMyType != SWEEP_EXTRUDED) return false;
  if (!any) {
    const BIFC_CProfileDef::ProfType kind = m_sProfile.PType();
    const BIFC_CArbitraryClosedProfile* closed = m_sProfile.GetArbitraryClosedProfile();
    // A closed profile counts as straight when it is present and its curve has no curve part; the
    // null test has to stand before the look into the curve.
    const bool straight = kind == BIFC_CProfileDef::PT_RECTANGLE || kind == BIFC_CProfileDef::PT_TRAPEZIUM ||
                          (kind == BIFC_CProfileDef::PT_CLOSED && closed && !closed->m_sOuterCurve.HasCurvePart());
    if (!straight) return false;
  }
  BIFC_SweptFigList list;
  // A profile with two outlines gives two figures and fails here, since one figure could not stand
  // for it.
  if (!GetSweptFig(list) || list.size() != 1) return false;
  out = list.front();
  return true;
}

bool BIFC_CSweptAreaSolid_Item::GetSweptCir(BIFC_CSweptFigC& out) const {
  if (m_eMyType != SWEEP_EXTRUDED || m_sProfile.PType() != BIFC_CProfileDef::PT_CIRCLE) return false;
  const BIFC_ParameterizedForm* circle = m_sProfile.GetCircleProfile();
  if (!circle) return false;
  BIFC_CVect sweep, centre;
  // The circle's location is in profile coordinates, and m_sPos carries it into those of the
  // representation. The radius is copied in file units because ToWorldCoord scales it later.
  // Nothing is written to out before these checks, so false leaves it as it was.
  if (!GetSweepVect(sweep) || !m_sPos.CalcPos(circle->m_sPosition.Location, centre)) return false;
  out.dbRadius = circle->m_dRadius;
  out.sCenter = centre;
  out.sSweepVect = sweep;
  return true;
}

bool BIFC_CSweptAreaSolid_Item::GetSweptArcW(BIFC_CSweptFigA& out) const {
  if (m_eMyType != SWEEP_EXTRUDED) return false;
  BIFC_CVect centre, start, end, sweep;
  double outer = 0, inner = 0;
  if (!m_sProfile.GetArcW(centre, outer, inner, start, end)) return false;
  // The points go straight into out: if the arc end fails, out already has the new centre and arc
  // start beside its old radii.
  if (!m_sPos.CalcPos(centre, out.sCenter) || !m_sPos.CalcPos(start, out.sArcStart) ||
      !m_sPos.CalcPos(end, out.sArcEnd) || !GetSweepVect(sweep))
    return false;
  out.dbRadius = outer;
  out.dbRadius2 = inner;
  out.sSweepVect = sweep;
  return true;
}

// ---- through a mapped item ----------------------------------------------------------------------

bool BIFC_CMappedItem_Item::GetSweptFig(bool any, BIFC_CSweptFig& out) const {
  if (!m_pMappedRep) return false;
  const BIFC_CRepresentation::RepType t = m_pMappedRep->Type();
  if (t != BIFC_CRepresentation::REP_SWEPT_SOLID &&
      !(t == BIFC_CRepresentation::REP_MAPPED && m_pMappedRep->GetSweptSolid()))
    return false;
  // The polygon is mapped in a local figure, so out keeps its content on failure. The final
  // assignment copies the kind as well, which makes out a BASE_POLYGON figure.
  BIFC_CSweptFigP fig;
  if (!m_pMappedRep->GetSweptFig(any, fig)) return false;
  MapFig(fig);
  out = fig;
  return true;
}

bool BIFC_CMappedItem_Item::GetSweptCir(BIFC_CSweptFigC& out) const {
  BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN,
                            "[CAUTION!!] BIFC_CMappedItem_Item::GetSweptCir() Not Traced & Debugged Yet.", -1);
  if (!m_pMappedRep || !m_pMappedRep->GetSweptCir(out)) return false;
  MapFig(out);
  return true;
}

bool BIFC_CMappedItem_Item::GetSweptArcW(BIFC_CSweptFigA& out) const {
  BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN,
                            "[CAUTION!!] BIFC_CMappedItem_Item::GetSweptArcW() Not Traced & Debugged Yet.", -1);
  if (!m_pMappedRep || !m_pMappedRep->GetSweptArcW(out)) return false;
  MapFig(out);
  return true;
}

// ---- through a representation ---------------------------------------------------------------------

bool BIFC_CRepresentation::GetSweptFig(bool any, BIFC_CSweptFigP& out) const {
  const BIFC_CSweptAreaSolid_Item* item = GetOnly1SweptItem();
  if (!item) return false;
  if (m_eType == REP_SWEPT_SOLID) return item->GetSweptFig(any, out);
  // The solid found lies behind the mapping, so asking it directly would give a figure without the
  // mapping's placement and scale. The cast is unchecked: it needs the first item to be a mapped
  // item whenever GetOnly1SweptItem answers for a type other than REP_SWEPT_SOLID.
  return static_cast<const BIFC_CMappedItem_Item*>(m_vItems.front())->GetSweptFig(any, out);
}

bool BIFC_CRepresentation::GetSweptCir(BIFC_CSweptFigC& out) const {
  const BIFC_CSweptAreaSolid_Item* item = GetOnly1SweptItem();
  if (!item) return false;
  if (m_eType == REP_SWEPT_SOLID) return item->GetSweptCir(out);
  BIFC_CLogManager::AddInfo(
      BIFC_CLogManager::WARN,
      "[CAUTION!!] BIFC_CRepresentation::GetSweptCir() MappedRepresentation Not Traced & Debugged Yet.", -1);
  return static_cast<const BIFC_CMappedItem_Item*>(m_vItems.front())->GetSweptCir(out);
}

bool BIFC_CRepresentation::GetSweptArcW(BIFC_CSweptFigA& out) const {
  const BIFC_CSweptAreaSolid_Item* item = GetOnly1SweptItem();
  if (!item) return false;
  if (m_eType == REP_SWEPT_SOLID) return item->GetSweptArcW(out);
  BIFC_CLogManager::AddInfo(
      BIFC_CLogManager::WARN,
      "[CAUTION!!] BIFC_CRepresentation::GetSweptArcW() MappedRepresentation Not Traced & Debugged Yet.", -1);
  return static_cast<const BIFC_CMappedItem_Item*>(m_vItems.front())->GetSweptArcW(out);
}

bool BIFC_CRepresentation::GetSweptFig(BIFC_CProduct& product, BIFC_CProductTree& tree, bool any,
                                       BIFC_CSweptFigP& out) const {
  // The conversion overwrites out, so it has to follow a successful extraction; when that fails,
  // no WorldConv is built.
  return GetSweptFig(any, out) && ToWorldCoord(WorldConv(product, tree), out);
}

bool BIFC_CRepresentation::GetSweptFig(BIFC_CProduct& product, BIFC_CProductTree& tree, BIFC_CSweptFigC& out) const {
  return GetSweptCir(out) && ToWorldCoord(WorldConv(product, tree), out);
}

bool BIFC_CRepresentation::GetSweptFig(BIFC_CProduct& product, BIFC_CProductTree& tree, BIFC_CSweptFigA& out) const {
  return GetSweptArcW(out) && ToWorldCoord(WorldConv(product, tree), out);
}

// ---- world coordinates ----------------------------------------------------------------------------

bool BIFC_CRepresentation::ToWorldCoord(BIFC_CProduct& product, BIFC_CProductTree& tree, const BIFC_CVect& in,
                                        BIFC_CVect& out) {
  BIFC_CVect p;
  // The placement chain comes first because the world step takes project coordinates.
  if (!BIFC_PosInProject(product, tree, in, p)) {
    BIFC_CLogManager::Error(kRep, "ToWorldCoord", "sSpatial.GetPosInProject()", 517);
    return false;
  }
  if (!BIFC_ProjectWorldCoord(product, p, out)) {
    BIFC_CLogManager::Error(kRep, "ToWorldCoord", "sParent.Project()->GetWorldCoord()", 517);
    return false;
  }
  return true;
}

bool BIFC_CRepresentation::ToWorldCoord(const PointConv& conv, BIFC_CSweptFig& fig) {
  BIFC_CVect tip, origin;
  // The sweep is a direction, so its image is the converted tip minus the converted origin, which
  // cancels the shift in conv. With a scale of 1000 and a shift of (5000,0,0), the sweep (0,0,3)
  // gives tip (5000,0,3000) and origin (5000,0,0), hence (0,0,3000).
  if (!conv(fig.sSweepVect, tip) || !conv(BIFC_CVect(0, 0, 0, 3), origin)) return false;
  fig.sSweepVect = tip - origin;
  fig.sSweepVect.SetDim(maxDim(tip.Dim(), origin.Dim()));
  // Radii do not pass through conv but are multiplied by this factor, so conv has to scale lengths
  // by the same amount. At a factor of 1000 a radius of 0.25 becomes 250.
  const double factor = BIFC_CGeometry::GetLengthToMM();
  switch (fig.eBaseType) {
    case BIFC_CSweptFig::BASE_POLYGON:
      for (BIFC_CVect& p : fig.vBasePoint) {
        BIFC_CVect q;
        // Stopping here leaves the sweep and the earlier points converted and the rest not, so the
        // figure cannot be converted again.
        if (!conv(p, q)) return false;
        p = q;
      }
      return true;
    case BIFC_CSweptFig::BASE_CIRCLE: {
      BIFC_CVect c;
      if (!conv(fig.sCenter, c)) return false;
      fig.sCenter = c;
      fig.dbRadius *= factor;
      return true;
    }
    case BIFC_CSweptFig::BASE_ARCW: {
      BIFC_CVect c, s, e;
      if (!conv(fig.sCenter, c) || !conv(fig.sArcStart, s) || !conv(fig.sArcEnd, e)) return false;
      fig.sCenter = c;
      fig.sArcStart = s;
      fig.sArcEnd = e;
      fig.dbRadius *= factor;
      fig.dbRadius2 *= factor;
      return true;
    }
    default:
      return false;
  }
}

bool BIFC_CRepresentation::ToWorldCoord(const PointConv& conv, BIFC_SweptFigList& figs) {
  bool ok = true;
  // The call stands before ok so that the remaining figures are still converted after one fails;
  // the other way round, the first failure would skip them.
  for (BIFC_CSweptFigP& fig : figs) ok = ToWorldCoord(conv, fig) && ok;
  return ok;
}

bool BIFC_CRepresentation::ToWorldCoord(const PointConv& conv, BIFC_Polyhedron& polyhedron) {
  for (BIFC_Face& face : polyhedron)
    for (BIFC_CVect& p : face) {
      BIFC_CVect q;
      if (!conv(p, q)) return false;
      p = q;
    }
  return true;
}

bool BIFC_CRepresentation::ToWorldCoord(const PointConv& conv, BIFC_PolyhedronList& polyhedra) {
  bool ok = true;
  for (BIFC_Polyhedron& ph : polyhedra) ok = ToWorldCoord(conv, ph) && ok;
  return ok;
}

bool BIFC_CRepresentation::IsVertical(BIFC_CProduct& product, BIFC_CProductTree& tree) const {
  return IsVertical(WorldConv(product, tree));
}

bool BIFC_CRepresentation::IsVertical(const PointConv& conv) const {
  BIFC_CVect v;
  if (!GetZVect(v)) return false;
  if (lfigCmpr0D(v.x) != 0 && lfigCmpr0D(v.y) != 0) return false;
  BIFC_CVect tip, origin;
  if (!conv(v, tip) || !conv(BIFC_CVect(0, 0, 0, 3), origin)) return false;
  // Vertical means that tip and origin share x and y in the target frame. Their z is not compared,
  // so a sweep of (0,0,-3) that stays along Z counts as well as (0,0,3).
  return lfigCmpr1D(tip.x, origin.x) == 0 && lfigCmpr1D(tip.y, origin.y) == 0;
}

// ---- sweep into a polyhedron ----------------------------------------------------------------------

bool BIFC_CRepresentation::SweepP2Polyhedron(const BIFC_CSweptFigP& fig, BIFC_Polyhedron& out) {
  const char* m = "SweepP2Polyhedron";
  out.clear();
  BIFC_CVect s = fig.sSweepVect;
  BIFC_Face base = fig.vBasePoint;
  if (base.empty()) return false;
  // Without a length there is no side or cap to build, so the outline alone is the result and
  // counts as success.
  if (lfigCmpr0D(s.x) == 0 && lfigCmpr0D(s.y) == 0 && lfigCmpr0D(s.z) == 0) {
    out.push_back(base);
    BIFC_CLogManager::Report(kRep, m, "sSweptP.sSweepVect Length(Depth) 0 (Output Base Only)");
    return true;
  }
  const int d = BIFC_CGeometry::GetSurfaceDirect(base, s);
  if (d == 0) {
    // A sweep within the outline's own plane (or an outline of too few points): the outline
    // must be one straight piece, which sweeps into one face.
    std::set<BIFC_CVect> distinct(base.begin(), base.end() - (base.size() > 1 && base.front() == base.back() ? 1 : 0));
    if (distinct.size() <= 1) {
      BIFC_CLogManager::Error(kRep, m, "sSweptP.vBasePoint[] All Same Points", 513);
      return false;
    }
    std::vector<tagRVCT3> segs;
    // Neighbours in the set's order are joined, not neighbours in the outline: three distinct
    // points give two segments. The size test above guarantees the second element that next starts
    // on.
    for (auto it = distinct.begin(), next = std::next(it); next != distinct.end(); ++it, ++next)
      segs.push_back(tagRVCT3{it->RPT3(), next->RPT3()});
    const tagRVCT3 one = BIFC_CGeometry::Get1Seg(segs);
    // Get1Seg has to use up the list; a remainder means that the points do not form one straight
    // piece.
    if (!segs.empty()) {
      BIFC_CLogManager::Error(kRep, m, "sSweptP.vBasePoint[] Illegal State", 513);
      return false;
    }
    const BIFC_CVect a(one.s.x, one.s.y, one.s.z, 3), b(one.e.x, one.e.y, one.e.z, 3);
    // The face is closed by repeating a. With a (0,0,0), b (4,0,0) and s (0,0,3) it runs (0,0,0),
    // (4,0,0), (4,0,3), (0,0,3), (0,0,0).
    out.push_back({a, b, b + s, a + s, a});
    BIFC_CLogManager::Report(kRep, m, "Made Only 1 Surface");
    return true;
  }
  // Starting from the far end with the sweep reversed covers the same solid but brings the outline
  // to the one orientation the faces below are built for. A square at z 0 with sweep (0,0,3)
  // becomes a base at z 3 with sweep (0,0,-3), and its cap lands at z 0.
  if (d > 0) {
    for (BIFC_CVect& p : base) p = p + s;
    s = s * -1.0;
  }
  out.push_back(base);
  // The outline has to be closed, or its last side would be missing. A square of five points gives
  // four sides, six faces with base and cap.
  for (size_t i = 0; i + 1 < base.size(); ++i) {
    const BIFC_CVect& p = base[i];
    const BIFC_CVect& q = base[i + 1];
    // The side runs from q to p, against the base's p to q, so that a shared edge is walked once
    // in each direction.
    out.push_back({q, p, p + s, q + s, q});
  }
  BIFC_Face cap;
  // The reversed order does the same for the cap: it walks q + s to p + s where the side walks p +
  // s to q + s.
  for (auto it = base.rbegin(); it != base.rend(); ++it) cap.push_back(*it + s);
  out.push_back(cap);
  return true;
}
