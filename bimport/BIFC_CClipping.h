// Boolean clipping of swept solids: an IfcBooleanClippingResult (a swept solid or a further
// clipping result, minus a half space) and the half space itself, with the polyhedron kernel
// that makes the cut: faces clipped by a plane and the cut capped, the side planes of a
// polygonal boundary, re-joining of parts, cleaning of faces and the closedness check.
//
// The cut is made in the representation's own coordinates. Whatever goes wrong, the clipping
// item falls back to the uncut first operand with its level at most 20.
#pragma once
#include <set>
#include <vector>
#include "BIFC_CRepresentation.h"

// A segment of two points.
struct BIFC_CSeg {
  BIFC_CVect start;
  BIFC_CVect end;
  bool operator<(const BIFC_CSeg& o) const {
    if (start < o.start) return true;
    if (o.start < start) return false;
    return end < o.end;
  }
};
using BIFC_SegList = std::vector<BIFC_CSeg>;

class BIFC_API BIFC_CHalfSpaceSolid_Item : public BIFC_CRepItem {
 public:
  enum Kind : int { HALF_PLAIN = 0, HALF_BOXED = 1, HALF_POLYGONAL = 2 };

  explicit BIFC_CHalfSpaceSolid_Item(const B_CIfcEntity& entity);
  BIFC_CHalfSpaceSolid_Item(const BIFC_CHalfSpaceSolid_Item&) = delete;
  ~BIFC_CHalfSpaceSolid_Item() override;

  // Polygonal kind only: the boundary's polyline placed by the half space's position.
  bool GetBoundaryPoints(BIFC_Face& out) const;

  int m_nKind = HALF_PLAIN;
  BIFC_CAxis2Placement m_sCutPlane;
  bool m_bAgreement = false;
  double m_dA = 0, m_dB = 0, m_dC = 0, m_dD = 0;
  BIFC_CRepItem* m_pBoundingBox = nullptr;
  BIFC_CAxis2Placement m_sPolyPosition;
  BIFC_CFig m_sBoundary;
};

class BIFC_API BIFC_CBooleanClippingResult_Item : public BIFC_CRepItem {
 public:
  explicit BIFC_CBooleanClippingResult_Item(const B_CIfcEntity& entity);
  BIFC_CBooleanClippingResult_Item(const BIFC_CBooleanClippingResult_Item&) = delete;
  ~BIFC_CBooleanClippingResult_Item() override;

  int GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) override;
  BIFC_CSweptFig::BaseType GetSweepBaseKind() const override;
  // The swept figures of the swept solid at the end of the chain of first operands.
  bool GetBaseSweptFig(BIFC_SweptFigList& out) const;

  const BIFC_CRepItem* FirstOperand() const { return m_pFirstOperand; }
  const BIFC_CHalfSpaceSolid_Item* SecondOperand() const { return m_pSecondOperand; }

 private:
  int Get1stFig(BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra);
  bool PlaneClip(const BIFC_PolyhedronList& in, BIFC_PolyhedronList& out);
  bool PolygonalClip(const BIFC_PolyhedronList& in, BIFC_PolyhedronList& out);
  int PolygonalClip1(const BIFC_Face& boundary, const BIFC_Polyhedron& polyhedron, BIFC_PolyhedronList& out);

  BIFC_CRepItem* m_pFirstOperand = nullptr;
  BIFC_CHalfSpaceSolid_Item* m_pSecondOperand = nullptr;
};

// ---- the polyhedron kernel -------------------------------------------------------------------
// A point P is kept by a plane when the sign of (P - origin).normal is >= 0 exactly when
// `agreement` is true; (a, b, c, d) are the plane's constants.

bool ClipPolyByPlane(const BIFC_Face& face, BIFC_Polyhedron& out, BIFC_SegList& section, const BIFC_CVect& origin,
                     const BIFC_CVect& normal, bool agreement, double a, double b, double c, double d);
bool ClipPolyhedronByPlane(const BIFC_Polyhedron& polyhedron, BIFC_Polyhedron& out, const BIFC_CAxis2Placement& plane,
                           bool agreement, double a, double b, double c, double d);
// Chains section segments into closed faces appended to `faces`.
bool AddNewFace(BIFC_SegList& segments, BIFC_Polyhedron& faces);
// Moves the faces of `faces` that lie in face's plane with the same (or the opposite)
// orientation into `out`.
bool GetSamePlane(const BIFC_Face& face, BIFC_Polyhedron& faces, bool sameOrientation, BIFC_Polyhedron& out);
void JointFaces(BIFC_Polyhedron& faces, BIFC_Polyhedron& out);
bool Joint2Faces(const BIFC_Face& a, const BIFC_Face& b, BIFC_Face& out);
int CancelFacePair(BIFC_Face& a, BIFC_Face& b, BIFC_Polyhedron& out);
void CancelOppositeFaces(BIFC_Polyhedron& group, BIFC_Polyhedron& out);
BIFC_SegList FaceToSegs(const BIFC_Face& face);
bool RemoveRedundancy(BIFC_SegList& segments);
bool TrimFace(BIFC_Face& face);
bool TrimPolyhedron(BIFC_Polyhedron& polyhedron);
// Every edge of the polyhedron meets its reverse in another face.
bool CheckPolyhedron(const BIFC_Polyhedron& polyhedron);
