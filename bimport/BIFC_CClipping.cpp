// The clipping items: the half space (plain, boxed, polygonally bounded) and the boolean
// clipping result that cuts its first operand by it, falling back to the uncut operand.
#include <algorithm>
#include "BIFC_CClipping.h"
#include "BIFC_CLogManager.h"
#include "B_CIfcEntity.h"
#include "bform.h"
#include "geomkit.h"

namespace {
const char kHalf[] = "BIFC_CHalfSpaceSolid_Item";
const char kClipCtor[] = "BIFC_CBooleanClippingResult_CItem";
const char kClip[] = "BIFC_CBooleanClippingResult_Item";
}  // namespace

// ---- half spaces ------------------------------------------------------------------------------

BIFC_CHalfSpaceSolid_Item::BIFC_CHalfSpaceSolid_Item(const B_CIfcEntity& entity) : BIFC_CRepItem("IfcHalfSpaceSolid") {
  const char* m = "constructor";
  // Set before anything is read, so each early return leaves the item marked as unusable; the full
  // level is assigned only at the end.
  m_nAbilityLevel = 0;
  m_nReason = -3;
  if (!entity.GetAttr("AgreementFlag", m_bAgreement)) {
    BIFC_CLogManager::Illegal(kHalf, m, "SecondOperand::AgreementFlag Not Exist", 515);
    return;
  }
  B_CIfcEntity surface, position;
  if (!entity.GetAttrEntity("BaseSurface", surface)) {
    BIFC_CLogManager::Illegal(kHalf, m, "BaseSurface Not Exist", 515);
    return;
  }
  if (!surface.IsInherit("IfcPlane")) {
    BIFC_CLogManager::Illegal(kHalf, m, "BaseSurface Not IfcPlane", 513);
    return;
  }
  if (!surface.GetAttrEntity("Position", position)) {
    BIFC_CLogManager::Illegal(kHalf, m, "BaseSurface::Position Not Exist", 515);
    return;
  }
  if (!m_sCutPlane.InitObject(position)) {
    BIFC_CLogManager::Failed(kHalf, m, "m_sCutPlane.InitObject()", 513);
    return;
  }
  const BIFC_CVect& n = m_sCutPlane.Axis;
  const BIFC_CVect& o = m_sCutPlane.Location;
  // The plane is stored as a, b, c, d with a*x + b*y + c*z + d = 0 for points on it. Axis (0,0,1)
  // at location (0,0,3) gives d = -3, so a point at z = 5 yields 2. A 2D axis or location
  // contributes no z part.
  m_dA = n.x;
  m_dB = n.y;
  m_dC = n.Dim() == 2 ? 0 : n.z;
  m_dD = -(m_dA * o.x + m_dB * o.y + m_dC * (o.Dim() == 2 ? 0 : o.z));
  if (entity.IsInherit("IfcBoxedHalfSpace")) {
    m_nKind = HALF_BOXED;
    // The plane is complete at this point, so a bad enclosure leaves a low level but not 0. The
    // clipping result refuses only a level of 0 and can still cut by the plane.
    m_nAbilityLevel = 13;
    B_CIfcEntity enclosure;
    if (!entity.GetAttrEntity("Enclosure", enclosure)) {
      BIFC_CLogManager::Illegal(kHalf, m, "Enclosure Not Exist", 515);
      return;
    }
    // The item is owned here and deleted in the destructor.
    m_pBoundingBox = BIFC_CRepItem::ItemFromEntity(enclosure);
    if (!m_pBoundingBox->IsType("IfcBoundingBox")) {
      BIFC_CLogManager::Illegal(kHalf, m, "Enclosure Not IfcBoundingBox", 513);
      return;
    }
    if (m_pBoundingBox->AbilityLevel() <= 9) {
      BIFC_CLogManager::Failed(kHalf, m, "m_pBoundingBox Illegal IfcBoundingBox", 513);
      return;
    }
  } else if (entity.IsInherit("IfcPolygonalBoundedHalfSpace")) {
    m_nKind = HALF_POLYGONAL;
    m_nAbilityLevel = 13;
    B_CIfcEntity polyPos, boundary;
    if (!entity.GetAttrEntity("Position", polyPos)) {
      BIFC_CLogManager::Illegal(kHalf, m, "Position Not Exist", 515);
      return;
    }
    if (!m_sPolyPosition.InitObject(polyPos)) {
      BIFC_CLogManager::Failed(kHalf, m, "m_sPolyPosition.InitObject()", 513);
      return;
    }
    if (!entity.GetAttrEntity("PolygonalBoundary", boundary)) {
      BIFC_CLogManager::Illegal(kHalf, m, "PolygonalBoundary Not Exist", 515);
      return;
    }
    if (m_sBoundary.SetObject(boundary) <= 0) {
      BIFC_CLogManager::Failed(kHalf, m, "m_sBoundary.SetObject()", 513);
      return;
    }
  } else {
    m_nKind = HALF_PLAIN;
  }
  m_nAbilityLevel = 100;
  m_nReason = 100;
}

BIFC_CHalfSpaceSolid_Item::~BIFC_CHalfSpaceSolid_Item() { delete m_pBoundingBox; }

bool BIFC_CHalfSpaceSolid_Item::GetBoundaryPoints(BIFC_Face& out) const {
  // The boundary is given in the coordinates of m_sPolyPosition, and each point is carried over by
  // CalcPos. Every failure leaves out empty, so no partial outline is handed on.
  out.clear();
  if (m_nKind != HALF_POLYGONAL) return false;
  BIFC_Face pts;
  if (!m_sBoundary.GetPolylinePoints(pts, true)) return false;
  for (const BIFC_CVect& p : pts) {
    BIFC_CVect q;
    if (!m_sPolyPosition.CalcPos(p, q)) {
      out.clear();
      return false;
    }
    out.push_back(q);
  }
  return true;
}

// ---- clipping results ---------------------------------------------------------------------------

BIFC_CBooleanClippingResult_Item::BIFC_CBooleanClippingResult_Item(const B_CIfcEntity& entity)
    : BIFC_CRepItem("IfcBooleanClippingResult") {
  const char* m = "constructor";
  m_nAbilityLevel = 0;
  m_nReason = -3;
  B_CIfcEntity first, second;
  if (!entity.GetAttrEntity("FirstOperand", first)) {
    BIFC_CLogManager::Illegal(kClipCtor, m, "FirstOperand Not Exist", 515);
    return;
  }
  {
    // The braces limit the log scope to the building of this operand.
    BIFC_CLogManager scope(first, false);
    m_pFirstOperand = BIFC_CRepItem::ItemFromEntity(first);
  }
  if (m_pFirstOperand->AbilityLevel() == 0) return;
  // A level of at most 20 means that only the first operand can be shown, because GetFig clips
  // only above 20. The returns that follow therefore still leave an item that yields the uncut
  // operand.
  m_nAbilityLevel = std::min(m_pFirstOperand->AbilityLevel(), 20);
  if (!m_pFirstOperand->IsType("IfcSweptAreaSolid") && !m_pFirstOperand->IsType("IfcBooleanClippingResult")) {
    BIFC_CLogManager::Illegal(kClipCtor, m, "FirstOperand Neither IfcSweptAreaSolid Nor IfcBooleanClippingResult", 513);
    return;
  }
  if (!entity.GetAttrEntity("SecondOperand", second)) {
    BIFC_CLogManager::Illegal(kClipCtor, m, "SecondOperand Not Exist", 515);
    return;
  }
  BIFC_CRepItem* item;
  {
    BIFC_CLogManager scope(second, false);
    item = BIFC_CRepItem::ItemFromEntity(second);
  }
  if (!item->IsType("IfcHalfSpaceSolid")) {
    // The item has not been handed to a member yet, so the destructor would not free it.
    delete item;
    BIFC_CLogManager::Illegal(kClipCtor, m, "SecondOperand Not IfcHalfSpaceSolid", 513);
    return;
  }
  m_pSecondOperand = static_cast<BIFC_CHalfSpaceSolid_Item*>(item);
  m_nReason = std::min(m_pFirstOperand->Reason(), m_pSecondOperand->Reason());
  if (m_pSecondOperand->AbilityLevel() == 0) {
    m_nAbilityLevel = 20;
    return;
  }
  if (m_pSecondOperand->m_nKind != BIFC_CHalfSpaceSolid_Item::HALF_POLYGONAL) {
    // Above 20, so GetFig will try the cut. A boxed half space also comes here and is cut by its
    // plane alone.
    m_nAbilityLevel = 30;
    return;
  }
  // A polygonal boundary that holds the whole footprint of a vertical extrusion cuts like its
  // plane alone.
  m_nAbilityLevel = 30;
  BIFC_SweptFigList figs;
  BIFC_Face boundary;
  const BIFC_CVect& z = m_pSecondOperand->m_sPolyPosition.Axis;
  // The order of the conditions matters: figs must be filled and found non-empty before front() is
  // read. Both the boundary axis and the sweep have to be vertical, since the comparison below
  // looks only at x and y.
  bool plane = lfigCmpr0D(z.x) == 0 && lfigCmpr0D(z.y) == 0 && GetBaseSweptFig(figs) && !figs.empty() &&
               m_pSecondOperand->GetBoundaryPoints(boundary) && lfigCmpr0D(figs.front().sSweepVect.x) == 0 &&
               lfigCmpr0D(figs.front().sSweepVect.y) == 0;
  if (plane) {
    B_CEntRegion region;
    region.SetNum(static_cast<int>(boundary.size()));
    for (size_t i = 0; i < boundary.size(); ++i) {
      region[static_cast<int>(i)].x = boundary[i].x;
      region[static_cast<int>(i)].y = boundary[i].y;
    }
    for (const BIFC_CSweptFigP& fig : figs)
      for (const BIFC_CVect& p : fig.vBasePoint)
        if (!region.IsInternal(tagRPT{p.x, p.y})) plane = false;
  }
  if (plane) {
    // Changing the kind makes GetFig choose PlaneClip. From here on GetBoundaryPoints returns
    // false for this half space, so the boundary has to be read before.
    m_pSecondOperand->m_nKind = BIFC_CHalfSpaceSolid_Item::HALF_PLAIN;
    BIFC_CLogManager::Report(kClip, m, "Polygonal -> Plane");
  } else {
    BIFC_CLogManager::Report(kClip, m, "Polygonal Type");
    m_nReason = -2;
  }
}

BIFC_CBooleanClippingResult_Item::~BIFC_CBooleanClippingResult_Item() {
  delete m_pFirstOperand;
  delete m_pSecondOperand;
}

BIFC_CSweptFig::BaseType BIFC_CBooleanClippingResult_Item::GetSweepBaseKind() const {
  // A nested clipping result passes the question on in the same way, down to the item at the
  // bottom of the chain.
  return m_pFirstOperand ? m_pFirstOperand->GetSweepBaseKind() : BIFC_CSweptFig::BASE_NONE;
}

bool BIFC_CBooleanClippingResult_Item::GetBaseSweptFig(BIFC_SweptFigList& out) const {
  // Follows the first operands down through nested clippings to the swept solid, and returns its
  // figures without any cut applied.
  const BIFC_CRepItem* item = m_pFirstOperand;
  while (item && item->IsType("IfcBooleanClippingResult"))
    item = static_cast<const BIFC_CBooleanClippingResult_Item*>(item)->m_pFirstOperand;
  if (!item || !item->IsType("IfcSweptAreaSolid")) return false;
  return static_cast<const BIFC_CSweptAreaSolid_Item*>(item)->GetSweptFig(out);
}

int BIFC_CBooleanClippingResult_Item::Get1stFig(BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  // Returns 2 when the operand is available as polyhedra, 1 when it stays as swept figures, and -1
  // on failure. A nested clipping result carries out its own cut inside this call.
  const int r = m_pFirstOperand->GetFig(0, figures, polyhedra);
  if (r <= 0) {
    BIFC_CLogManager::Failed(kClip, "Get1stFig", "m_pFirstOperand->GetFig()", 1);
    return -1;
  }
  if (r == 2) return 2;
  BIFC_PolyhedronList made;
  for (const BIFC_CSweptFigP& fig : figures) {
    made.emplace_back();
    // The polyhedra are collected apart, so if one sweep cannot be converted the caller still gets
    // all the figures and no half-converted mixture.
    if (!BIFC_CRepresentation::SweepP2Polyhedron(fig, made.back())) return 1;
  }
  polyhedra.insert(polyhedra.end(), made.begin(), made.end());
  figures.clear();
  return 2;
}

int BIFC_CBooleanClippingResult_Item::GetFig(unsigned step, BIFC_SweptFigList& figures,
                                             BIFC_PolyhedronList& polyhedra) {
  figures.clear();
  polyhedra.clear();
  if (step != 0 || !m_pFirstOperand) return -1;
  BIFC_SweptFigList firstFigs;
  BIFC_PolyhedronList firstPolys;
  const int r = Get1stFig(firstFigs, firstPolys);
  if (r <= 0) {
    BIFC_CLogManager::Failed(kClip, "GetFig", "m_pFirstOperand->GetFig()", 1);
    return -1;
  }
  // The first operand's level must be read after Get1stFig. A nested clipping result is built with
  // at most 30 and reaches 55, 75 or 90 only when its own GetFig has cut successfully.
  if (m_pFirstOperand->AbilityLevel() > 50 && m_nAbilityLevel > 20 && m_pSecondOperand && r == 2) {
    const bool ok = m_pSecondOperand->m_nKind == BIFC_CHalfSpaceSolid_Item::HALF_POLYGONAL
                        ? PolygonalClip(firstPolys, polyhedra)
                        : PlaneClip(firstPolys, polyhedra);
    if (ok) return 2;
    // A failed cut may already have added polyhedra, which must not mix with the uncut operand
    // output below.
    polyhedra.clear();
  } else {
    BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN,
                              "Unsupported Situation Occurred In Clip Proc. Output Simple 1st Operand Only.", -1);
  }
  if (r == 1)
    figures = firstFigs;
  else
    polyhedra = firstPolys;
  // Lowering the level to 20 or less records that the output is uncut. Later calls then skip the
  // cut, and a clipping result built on this one fails the test for more than 50 and passes the
  // uncut shape on as well.
  m_nAbilityLevel = std::min(m_nAbilityLevel, 20);
  return r;
}

bool BIFC_CBooleanClippingResult_Item::PlaneClip(const BIFC_PolyhedronList& in, BIFC_PolyhedronList& out) {
  const BIFC_CHalfSpaceSolid_Item& h = *m_pSecondOperand;
  bool passed = true;
  for (const BIFC_Polyhedron& ph : in) {
    BIFC_Polyhedron cut;
    if (!ClipPolyhedronByPlane(ph, cut, h.m_sCutPlane, h.m_bAgreement, h.m_dA, h.m_dB, h.m_dC, h.m_dD)) return false;
    out.push_back(cut);
    // A single face is a sheet and cannot be closed, so it is not checked.
    if (cut.size() != 1 && passed && !CheckPolyhedron(cut)) passed = false;
  }
  if (passed) {
    // The level does not rise above a weak first operand: 75 stays 75, while 100 becomes 90. An
    // open result is still output, but marked with 75.
    m_nAbilityLevel = m_pFirstOperand->AbilityLevel() < 80 ? m_pFirstOperand->AbilityLevel() : 90;
  } else {
    m_nAbilityLevel = 75;
    BIFC_CLogManager::Report(kClip, "PlaneClip", "CheckPolyhedron( sPolyH ) Failed.");
  }
  return true;
}

bool BIFC_CBooleanClippingResult_Item::PolygonalClip(const BIFC_PolyhedronList& in, BIFC_PolyhedronList& out) {
  BIFC_Face boundary;
  // A closed boundary of three corners has four points, with the first repeated at the end.
  if (!m_pSecondOperand->GetBoundaryPoints(boundary) || boundary.size() < 4 || boundary.front() != boundary.back())
    return false;
  BIFC_CVect n;
  // The boundary is applied as one plane per side, which describes its inside only if it is
  // convex.
  if (!BIFC_CGeometry::CheckFaceConvex(boundary, n)) {
    BIFC_CLogManager::Report(kClip, "PolygonalClip", "CheckFaceConvex(m_pSecondOperand's Base) Failed.");
    return false;
  }
  const int s = lfigCmpr0D(n.Dot(m_pSecondOperand->m_sPolyPosition.Axis));
  if (s == 0) return false;
  // The points must run counter-clockwise around the position's axis, so that the side planes
  // built in PolygonalClip1 have normals pointing outwards. In the other direction, outside and
  // inside would be swapped.
  if (s < 0) std::reverse(boundary.begin(), boundary.end());
  bool split = false;
  for (const BIFC_Polyhedron& ph : in) {
    const int r = PolygonalClip1(boundary, ph, out);
    if (r == 0) return false;
    if (r == 1) split = true;
  }
  m_nAbilityLevel = split ? 55 : 90;
  return true;
}

int BIFC_CBooleanClippingResult_Item::PolygonalClip1(const BIFC_Face& boundary, const BIFC_Polyhedron& polyhedron,
                                                     BIFC_PolyhedronList& out) {
  // Cuts off, side by side, what lies outside the boundary, applies the cut plane only to the core
  // that remains, and then joins the pieces again. Returns 0 on failure, 1 when the pieces are
  // output separately and 2 when there is one polyhedron.
  const char* m = "PolygonalClip1";
  const BIFC_CHalfSpaceSolid_Item& h = *m_pSecondOperand;
  const BIFC_CVect& z = h.m_sPolyPosition.Axis;
  BIFC_Polyhedron work = polyhedron;
  BIFC_PolyhedronList pieces;
  for (size_t k = 0; k + 1 < boundary.size(); ++k) {
    // Three points span the side plane: the two ends of the boundary side and the second end
    // shifted along the axis. The repeated first point closes the face to the four points expected
    // elsewhere.
    const BIFC_Face side{boundary[k], boundary[k + 1], boundary[k + 1] + z, boundary[k]};
    BIFC_CAxis2Placement pos;
    double a, b, c, d;
    if (!BIFC_CGeometry::GetPlaneConstants(side, pos, a, b, c, d)) continue;
    BIFC_Polyhedron outside;
    if (!ClipPolyhedronByPlane(work, outside, pos, true, a, b, c, d)) return 0;
    // Nothing lies outside this side, so the solid goes on to the next side uncut.
    if (outside.size() < 4 || !TrimPolyhedron(outside)) continue;
    if (!CheckPolyhedron(outside)) {
      BIFC_CLogManager::Failed(kClip, m, "!CheckPolyhedron( sPolyH_OUT )", -1);
      return 0;
    }
    pieces.push_back(outside);
    BIFC_Polyhedron inside;
    // The same plane with the opposite flag gives the other part. For a solid with x from 0 to 10
    // and a side at x = 4 facing +x, 4 to 10 becomes a piece and 0 to 4 goes on.
    if (!ClipPolyhedronByPlane(work, inside, pos, false, a, b, c, d)) return 0;
    const bool few = inside.size() < 4;
    if (few || !TrimPolyhedron(inside)) {
      BIFC_CLogManager::Report(kClip, m, few ? "Need Not Clip.(1)" : "Need Not Clip.(2)");
      // With nothing inside this side, the boundary misses the solid altogether. The original is
      // output whole and the pieces cut so far are dropped.
      out.push_back(polyhedron);
      return 2;
    }
    if (!CheckPolyhedron(inside)) return 0;
    work = inside;
  }
  BIFC_Polyhedron kept;
  if (!ClipPolyhedronByPlane(work, kept, h.m_sCutPlane, h.m_bAgreement, h.m_dA, h.m_dB, h.m_dC, h.m_dD)) return 0;
  if (kept.size() >= 4 && TrimPolyhedron(kept)) {
    if (!CheckPolyhedron(kept)) {
      BIFC_CLogManager::Failed(kClip, m, "!CheckPolyhedron( sPolyH_IN )", -1);
      return 0;
    }
    pieces.push_back(kept);
  } else {
    BIFC_CLogManager::Report(kClip, m, "Cut Part Has Been All Cut Out.");
  }
  // Join the pieces: faces in one plane with one orientation become one face.
  BIFC_PolyhedronList work2 = pieces;
  BIFC_Polyhedron result;
  while (work2.size() > 1) {
    BIFC_Polyhedron last = work2.back();
    work2.pop_back();
    for (const BIFC_Face& f : last) {
      BIFC_Polyhedron collected{f};
      for (BIFC_Polyhedron& other : work2)
        if (!GetSamePlane(f, other, true, collected)) return 0;
      JointFaces(collected, result);
    }
  }
  // Faces of the first piece that found no partner are still part of the surface.
  if (!work2.empty()) result.insert(result.end(), work2.front().begin(), work2.front().end());
  // The pieces still meet in pairs of opposite faces along the side planes. TrimPolyhedron cancels
  // these, and only then can the edge check succeed.
  if (TrimPolyhedron(result) && CheckPolyhedron(result)) {
    out.push_back(result);
    return 2;
  }
  // The separate pieces have each passed CheckPolyhedron, so they can stand in for the joined
  // body.
  out.insert(out.end(), pieces.begin(), pieces.end());
  m_nAbilityLevel = 55;
  BIFC_CLogManager::Report(kClip, m, "Last Joint Failed, Output Each Part.");
  return 1;
}
