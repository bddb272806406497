// One IFC curve or loop read from a file, turned into a polyline on demand. Straight pieces stay
// exact, conics are sampled by their radius, Bézier curves are interpolated by the host. Points
// stay in the file's length units and in the curve's own coordinate system.
#pragma once
#include <vector>
#include "BIFC_CGeometry.h"
#include "BIFC_Export.h"

class B_CIfcEntity;

class BIFC_API BIFC_CFig {
 public:
  enum FigType {
    FIG_NONE = 0,
    FIG_CIRCLE = 1,
    FIG_ELLIPSE = 2,
    FIG_LINE = 3,
    FIG_POLYLINE = 6,
    FIG_TRIMMED = 7,
    FIG_BEZIER = 8,
    FIG_POLYLOOP = 9,
    FIG_COMPOSITE = 10,
  };

  BIFC_CFig() = default;
  BIFC_CFig(const BIFC_CFig&) = default;
  BIFC_CFig& operator=(const BIFC_CFig&) = default;
  BIFC_CFig(BIFC_CFig&&) noexcept = default;
  BIFC_CFig& operator=(BIFC_CFig&&) noexcept = default;

  // Reads any supported curve or loop: a grade above 0 (100 straight, 60 conic, 35 Bézier; a
  // composite the smallest of its segments), or -2 offset curve, -3 missing data, -4 unknown
  // curve type, -5 wrong entity type.
  int SetObject(const B_CIfcEntity& entity);
  int SetLine(const B_CIfcEntity& entity, FigType& kind);
  int SetCircleEllipse(const B_CIfcEntity& entity, FigType& kind);
  int SetPoly(const B_CIfcEntity& entity);
  int SetTrimmedCurve(const B_CIfcEntity& entity);
  int SetCompositeCurve(const B_CIfcEntity& entity);

  // The curve as points, in its own direction when `forward`, reversed otherwise.
  bool GetPolylinePoints(std::vector<BIFC_CVect>& out, bool forward) const;

  FigType Type() const { return m_eType; }
  bool IsCircle() const { return m_eType == FIG_CIRCLE; }
  bool IsArc() const { return m_eType == FIG_TRIMMED && m_eBasisType == FIG_CIRCLE; }
  bool HasCurvePart() const;
  bool Get2DCircleData(BIFC_CVect& centre, double& radius) const;
  bool Get2DArcData(BIFC_CVect& centre, BIFC_CVect& start, BIFC_CVect& end, double& radius) const;

  // Read-only access for the profile and representation readers.
  const std::vector<BIFC_CVect>& Points() const { return m_vPoints; }
  const BIFC_CAxis2Placement& Centre() const { return m_sCenter; }
  double Radius() const { return m_dRadius; }
  double Radius2() const { return m_dRadius2; }
  FigType BasisType() const { return m_eBasisType; }
  bool Sense() const { return m_bSense; }
  bool Closed() const { return m_bClosed; }
  double TrimAngle1() const { return m_dTrimAngle1; }
  double TrimAngle2() const { return m_dTrimAngle2; }
  const std::vector<BIFC_CFig>& Segments() const { return m_vSegments; }

 protected:
  bool GetPolylinePoints_CirEll(bool ellipse, double start, double end, bool sense, bool forward,
                                std::vector<BIFC_CVect>& out) const;
  bool GetPolylinePoints_Line(std::vector<BIFC_CVect>& out, bool forward) const;
  bool GetPolylinePoints_Poly(std::vector<BIFC_CVect>& out, bool forward) const;
  bool GetPolylinePoints_Trimmed(std::vector<BIFC_CVect>& out, bool forward) const;
  bool GetPolylinePoints_Bezier(std::vector<BIFC_CVect>& out, bool forward) const;
  bool GetPolylinePoints_Composite(std::vector<BIFC_CVect>& out, bool forward) const;

 private:
  void Reverse();

  FigType m_eType = FIG_NONE;
  std::vector<BIFC_CVect> m_vPoints;
  bool m_bClosed = false;
  BIFC_CAxis2Placement m_sCenter;
  double m_dRadius = 0;
  double m_dRadius2 = 0;
  BIFC_CVect m_sLinePnt;
  BIFC_CVect m_sLineDir;
  double m_dMagnitude = 0;
  FigType m_eBasisType = FIG_CIRCLE;
  bool m_bCartesian = false;
  bool m_bSense = true;
  double m_dTrimAngle1 = 0;
  double m_dTrimAngle2 = 0;
  std::vector<BIFC_CFig> m_vSegments;
};
