// Profile definitions of the IFC import: the 2-D section that a swept solid sweeps. A
// definition reads any IfcProfileDef into one owned form (parameterised shapes, arbitrary open
// or closed outlines, composites, derived profiles) and answers its outlines, voids and the
// shape questions of the sweep code and of the building-element plug-in.
#pragma once
#include <memory>
#include <vector>
#include "BIFC_CFig.h"
#include "BIFC_CGeometry.h"
#include "BIFC_Export.h"

class B_CIfcEntity;
class BIFC_CProfileForm;
class BIFC_ParameterizedForm;
class BIFC_CArbitraryClosedProfile;

using BIFC_PointLists = std::vector<std::vector<BIFC_CVect>>;

class BIFC_API BIFC_CProfileDef {
 public:
  enum ProfType {
    PT_NONE = 0,
    PT_I = 1,
    PT_L = 2,
    PT_U = 3,
    PT_C = 4,
    PT_Z = 5,
    PT_T = 6,
    PT_CRANE_F = 7,
    PT_CRANE_A = 8,
    PT_CIRCLE = 9,
    PT_ELLIPSE = 10,
    PT_RECTANGLE = 11,
    PT_TRAPEZIUM = 12,
    PT_OPEN = 13,
    PT_CLOSED = 14,
    PT_COMPOSITE = 15,
    PT_DERIVED = 16,
  };

  BIFC_CProfileDef() = default;
  BIFC_CProfileDef(const BIFC_CProfileDef& o);
  BIFC_CProfileDef& operator=(const BIFC_CProfileDef& o);
  BIFC_CProfileDef(BIFC_CProfileDef&&) noexcept = default;
  BIFC_CProfileDef& operator=(BIFC_CProfileDef&&) noexcept = default;
  ~BIFC_CProfileDef();
  void Clear();

  // A grade above 0 (100 straight outline, 60 with curves, 40 with voids, 35 Bézier), or -2 not
  // implemented or unknown, -3 missing data, -5 not an IfcProfileDef.
  int SetObject(const B_CIfcEntity& entity);
  ProfType PType() const;
  // 1 an area (the default), 0 a curve ("ProfileType" CURVE).
  int AreaFlag() const { return m_nArea; }
  const BIFC_ParameterizedForm* GetCircleProfile() const;
  const BIFC_CArbitraryClosedProfile* GetArbitraryClosedProfile() const;
  const BIFC_CProfileForm* Form() const { return m_pForm.get(); }

  // The outlines, each closed.
  bool GetBasePoints(BIFC_PointLists& lists) const;
  // The inner outlines (appended).
  bool GetVoidsPoints(BIFC_PointLists& lists) const;
  bool IsRectangle() const;
  bool IsTrapezium() const;
  bool IsArcW() const;
  bool GetArcW(BIFC_CVect& centre, double& outerRadius, double& innerRadius, BIFC_CVect& start, BIFC_CVect& end) const;
  bool IsPerpendicular(const BIFC_CVect& direction) const;
  // 0 rectangle, 1 trapezium, 2 circle, 3 arc-shaped wall section, -1 other.
  int SweepBaseKind() const;

 private:
  // The outer polyline of an arbitrary closed profile whose outer curve is a polyline or loop
  // and that has no voids.
  bool SimpleOutline(std::vector<BIFC_CVect>& pts) const;

  int m_nArea = 1;
  std::unique_ptr<BIFC_CProfileForm> m_pForm;
};

class BIFC_API BIFC_CProfileForm {
 public:
  explicit BIFC_CProfileForm(BIFC_CProfileDef::ProfType kind) : m_eKind(kind) {}
  BIFC_CProfileForm(const BIFC_CProfileForm&) = default;
  BIFC_CProfileForm& operator=(const BIFC_CProfileForm&) = default;
  virtual ~BIFC_CProfileForm() = default;
  virtual int SetObject(const B_CIfcEntity& entity) = 0;
  virtual bool GetPoints(BIFC_PointLists& lists) const = 0;
  BIFC_CProfileDef::ProfType Kind() const { return m_eKind; }

 protected:
  BIFC_CProfileDef::ProfType m_eKind;
};

class BIFC_API BIFC_CArbitraryOpenProfile : public BIFC_CProfileForm {
 public:
  BIFC_CArbitraryOpenProfile() : BIFC_CProfileForm(BIFC_CProfileDef::PT_OPEN) {}
  int SetObject(const B_CIfcEntity& entity) override;
  bool GetPoints(BIFC_PointLists& lists) const override;
  BIFC_CFig m_sCurve;
};

class BIFC_API BIFC_CArbitraryClosedProfile : public BIFC_CProfileForm {
 public:
  BIFC_CArbitraryClosedProfile() : BIFC_CProfileForm(BIFC_CProfileDef::PT_CLOSED) {}
  int SetObject(const B_CIfcEntity& entity) override;
  bool GetPoints(BIFC_PointLists& lists) const override;
  bool GetVoidsPoints(BIFC_PointLists& lists) const;
  BIFC_CFig m_sOuterCurve;
  std::vector<BIFC_CFig> m_vInnerCurves;
};

class BIFC_API BIFC_CCompositeProfile : public BIFC_CProfileForm {
 public:
  BIFC_CCompositeProfile() : BIFC_CProfileForm(BIFC_CProfileDef::PT_COMPOSITE) {}
  int SetObject(const B_CIfcEntity& entity) override;
  bool GetPoints(BIFC_PointLists& lists) const override;
  bool GetVoidsPoints(BIFC_PointLists& lists) const;
  std::vector<BIFC_CProfileDef> m_vProfiles;
};

class BIFC_API BIFC_CDerivedProfile : public BIFC_CProfileForm {
 public:
  BIFC_CDerivedProfile() : BIFC_CProfileForm(BIFC_CProfileDef::PT_DERIVED) {}
  int SetObject(const B_CIfcEntity& entity) override;
  bool GetPoints(BIFC_PointLists& lists) const override;
  BIFC_CProfileDef m_sParent;
  // Reserved for the transformation operator, which is not read.
  BIFC_CVect m_sAxis1, m_sAxis2, m_sOrigin;
  double m_dScale = 0, m_dScale2 = 0;
};

// The twelve parameterised profile kinds (I, L, U, C, Z, T, crane rails, circle, ellipse,
// rectangle, trapezium): parameters and position read from the file, the outline built in the
// shape's own axes and carried through the position.
class BIFC_API BIFC_ParameterizedForm : public BIFC_CProfileForm {
 public:
  explicit BIFC_ParameterizedForm(BIFC_CProfileDef::ProfType kind) : BIFC_CProfileForm(kind) {}
  int SetObject(const B_CIfcEntity& entity) override;
  bool GetPoints(BIFC_PointLists& lists) const override;
  double XDim() const { return m_dXDim; }
  double YDim() const { return m_dYDim; }
  int RectangleVariant() const { return m_nRectVariant; }

  BIFC_CAxis2Placement m_sPosition;
  double m_dDepth = 0, m_dHeadDepth2 = 0, m_dHeadDepth3 = 0, m_dBaseDepth1 = 0, m_dBaseDepth2 = 0, m_dBaseDepth3 = 0;
  double m_dOverallDepth = 0, m_dWidth = 0, m_dOverallWidth = 0, m_dFlangeWidth = 0, m_dTopFlangeWidth = 0;
  double m_dHeadWidth = 0, m_dBaseWidth2 = 0, m_dBaseWidth4 = 0, m_dThickness = 0, m_dWallThickness = 0;
  double m_dWebThickness = 0, m_dFlangeThickness = 0, m_dTopFlangeThickness = 0, m_dRadius = 0;
  double m_dFilletRadius = 0, m_dInnerFilletRadius = 0, m_dOuterFilletRadius = 0, m_dTopFlangeFilletRadius = 0;
  double m_dInternalFilletRadius = 0, m_dEdgeRadius = 0, m_dFlangeEdgeRadius = 0, m_dWebEdgeRadius = 0;
  double m_dRoundingRadius = 0, m_dGirth = 0, m_dOverallHeight = 0, m_dLegSlope = 0, m_dWebSlope = 0;
  double m_dFlangeSlope = 0, m_dCentreOfGravityInX = 0, m_dCentreOfGravityInY = 0, m_dSemiAxis1 = 0;
  double m_dSemiAxis2 = 0, m_dXDim = 0, m_dYDim = 0, m_dBottomXDim = 0, m_dTopXDim = 0, m_dTopXOffset = 0;
  int m_nRectVariant = 0;

 private:
  int SetIShape(const B_CIfcEntity& e);
  int SetLShape(const B_CIfcEntity& e);
  int SetUShape(const B_CIfcEntity& e);
  int SetCShape(const B_CIfcEntity& e);
  int SetZShape(const B_CIfcEntity& e);
  int SetTShape(const B_CIfcEntity& e);
  int SetCraneRailFShape(const B_CIfcEntity& e);
  int SetCraneRailAShape(const B_CIfcEntity& e);
  int SetCircleProfile(const B_CIfcEntity& e);
  int SetEllipseProfile(const B_CIfcEntity& e);
  int SetRectangleProfile(const B_CIfcEntity& e);
  int SetTrapeziumProfile(const B_CIfcEntity& e);

  bool GetIShape(std::vector<BIFC_CVect>& pts) const;
  bool GetLShape(std::vector<BIFC_CVect>& pts) const;
  bool GetUShape(std::vector<BIFC_CVect>& pts) const;
  bool GetCShape(std::vector<BIFC_CVect>& pts) const;
  bool GetZShape(std::vector<BIFC_CVect>& pts) const;
  bool GetTShape(std::vector<BIFC_CVect>& pts) const;
  bool GetCraneRailFShape(std::vector<BIFC_CVect>& pts) const;
  bool GetCraneRailAShape(std::vector<BIFC_CVect>& pts) const;
  bool GetCircleProfile(std::vector<BIFC_CVect>& pts) const;
  bool GetEllipseProfile(std::vector<BIFC_CVect>& pts) const;
  bool GetRectangleProfile(std::vector<BIFC_CVect>& pts) const;
  bool GetTrapeziumProfile(std::vector<BIFC_CVect>& pts) const;
  // Carries the points through the position and closes the list when `close`.
  bool Place(std::vector<BIFC_CVect>& pts, bool close, const char* method) const;
};
