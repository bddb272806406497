// Representations of the IFC import: one IfcShapeRepresentation read into a BIFC_CRepresentation
// that owns one BIFC_CRepItem per representation item (swept solids, boundary representations,
// surface models, mapped items, clipping results, bounding boxes, texts, geometric sets).
//
// A representation answers how well it converts (AbilityLevel, Reason, the user sentence of
// GetErrorLogString), its geometry group after group (GetFig: swept polygon figures or
// polyhedra, in world millimetres), whether it is exactly one swept solid and that solid's
// figure (GetOnly1SweptItem, GetSweptFig, GetSweptCir/ArcW), and its extrusion direction.
//
// Items produce their geometry in the coordinates of the representation that holds them, in the
// file's length units. Item GetFig protocol: both outputs are cleared first; -1 when the step is
// not 0 (each item yields one group, at step 0) or the item has no geometry; 0 when the
// conversion failed; 1 when the figure list holds swept polygon figures; 2 when the polyhedron
// list holds polyhedra.
//
// Ability levels: 100 exact, 90 converted completely, 80 arcs as polylines, 75 a clip made new
// faces that are not closed, 70 voids left in, 60 holes of faces left out, 55 a clip split the
// solid, 50/40 several items of which some clips are incomplete/not applied, 30/20 a clip
// incomplete/not applied, 18 Bezier curves as polylines, 15 mixed levels, 13 parts missing,
// 10 bounding box only, 5 incomplete, 2/1 geometric set/text (not converted), 0 nothing,
// -1 no items.
#pragma once
#include <functional>
#include <vector>
#include "BIFC_CFig.h"
#include "BIFC_CGeometry.h"
#include "BIFC_CProfileDef.h"
#include "BIFC_CSweptFig.h"
#include "BIFC_Export.h"
#include "mfc/afxstr.h"

class B_CIfcEntity;
class BIFC_CProduct;
class BIFC_CProductTree;
class BIFC_CRepresentation;

// ---- item base -------------------------------------------------------------------------------

class BIFC_API BIFC_CRepItem {
 public:
  BIFC_CRepItem() = default;
  BIFC_CRepItem(const BIFC_CRepItem&) = default;
  BIFC_CRepItem& operator=(const BIFC_CRepItem&) = delete;
  virtual ~BIFC_CRepItem() = default;

  virtual void SetSweepVoidsOut(bool voidsOut) { m_bVoidsOut = voidsOut; }
  virtual bool GetZVect(BIFC_CVect& out) const;
  virtual int GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra);
  virtual BIFC_CSweptFig::BaseType GetSweepBaseKind() const { return BIFC_CSweptFig::BASE_NONE; }

  // The item for an IFC representation item; a plain "Unknown" item (level 0, reason -2) for an
  // entity of no supported type. Never null.
  static BIFC_CRepItem* ItemFromEntity(const B_CIfcEntity& entity);

  bool IsType(const char* name) const;
  const char* TypeName() const { return m_pTypeName; }
  int AbilityLevel() const { return m_nAbilityLevel; }
  int Reason() const { return m_nReason; }
  bool VoidsOut() const { return m_bVoidsOut; }

 protected:
  explicit BIFC_CRepItem(const char* typeName) : m_pTypeName(typeName) {}

  const char* m_pTypeName = "Unknown";
  int m_nAbilityLevel = 0;
  int m_nReason = -2;
  bool m_bVoidsOut = false;
};

// ---- swept solids ----------------------------------------------------------------------------

class BIFC_API BIFC_CSweptAreaSolid_Item : public BIFC_CRepItem {
 public:
  enum SweepType : int { SWEEP_NONE = 0, SWEEP_EXTRUDED = 1, SWEEP_REVOLVED = 2, SWEEP_SURFACE_CURVE = 3 };

  explicit BIFC_CSweptAreaSolid_Item(const B_CIfcEntity& entity);
  BIFC_CSweptAreaSolid_Item(const BIFC_CSweptAreaSolid_Item& other) = default;
  ~BIFC_CSweptAreaSolid_Item() override = default;

  SweepType GetSweepType() const { return m_eMyType; }
  const BIFC_CProfileDef& GetProfile() const { return m_sProfile; }
  const BIFC_CAxis2Placement& GetPosition() const { return m_sPos; }
  const BIFC_CVect& GetExtrudedDirection() const { return m_sExtrudedDirection; }
  double GetDepth() const { return m_dDepth; }
  double GetAngle() const { return m_dAngle; }

  bool GetZVect(BIFC_CVect& out) const override;
  bool IsPerpendicularExtrude() const;
  BIFC_CSweptFig::BaseType GetSweepBaseKind() const override;
  int GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) override;

  // One polygon figure per outline of an extruded profile.
  bool GetSweptFig(BIFC_SweptFigList& out) const;
  // The single polygon figure: of a straight-sided rectangle, trapezium or closed polyline
  // profile (any false), or of any profile (any true).
  bool GetSweptFig(bool any, BIFC_CSweptFigP& out) const;
  bool GetSweptCir(BIFC_CSweptFigC& out) const;
  bool GetSweptArcW(BIFC_CSweptFigA& out) const;

 private:
  bool GetSweepVect(BIFC_CVect& out) const;
  int GetExtrudedFig(BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra);
  int GetRevolvedFig(BIFC_PolyhedronList& polyhedra);

  BIFC_CProfileDef m_sProfile;
  BIFC_CAxis2Placement m_sPos;
  SweepType m_eMyType = SWEEP_NONE;
  BIFC_CVect m_sExtrudedDirection;
  double m_dDepth = 0;
  BIFC_CAxis2Placement m_sAxis;
  double m_dAngle = 0;
};

// ---- mapped items ----------------------------------------------------------------------------

class BIFC_API BIFC_CMappedItem_Item : public BIFC_CRepItem {
 public:
  explicit BIFC_CMappedItem_Item(const B_CIfcEntity& entity);
  BIFC_CMappedItem_Item(const BIFC_CMappedItem_Item&) = delete;
  ~BIFC_CMappedItem_Item() override;

  void SetSweepVoidsOut(bool voidsOut) override;
  bool GetZVect(BIFC_CVect& out) const override;
  int GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) override;
  BIFC_CSweptFig::BaseType GetSweepBaseKind() const override;

  // in carried from the mapping origin's frame into the target's, scaled on the way; as a
  // vector the mapped origin is subtracted.
  bool MapPoint(const BIFC_CVect& in, BIFC_CVect& out, bool asVector) const;
  const BIFC_CRepresentation* MappedRepresentation() const { return m_pMappedRep; }

  bool GetSweptFig(bool any, BIFC_CSweptFig& out) const;
  bool GetSweptCir(BIFC_CSweptFigC& out) const;
  bool GetSweptArcW(BIFC_CSweptFigA& out) const;

 private:
  void MapFig(BIFC_CSweptFig& fig) const;
  double MapRadius(double r) const;

  BIFC_CAxis2Placement m_sOrigin;
  BIFC_CAxis2Placement m_sTarget;
  double m_dScaleX = 1.0, m_dScaleY = 1.0, m_dScaleZ = 1.0;
  BIFC_CRepresentation* m_pMappedRep = nullptr;
  unsigned m_nCurItem = 0;
  unsigned m_nBaseStep = 0;
};

// ---- bounding boxes, faces, breps, texts, sets ------------------------------------------------

class BIFC_API BIFC_CBoudingBox_Item : public BIFC_CRepItem {
 public:
  explicit BIFC_CBoudingBox_Item(const B_CIfcEntity& entity);
  int GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) override;

  BIFC_CVect m_sCorner;
  double m_dXDim = 0, m_dYDim = 0, m_dZDim = 0;
};

// One bound of a face: its loop and orientation.
struct BIFC_API BIFC_CFaceBound {
  BIFC_CFig m_sBound;
  bool m_bOrientation = true;

  static int SetBound(const B_CIfcEntity& bound, std::vector<BIFC_CFaceBound>& list);
  static int GetBounds(const B_CIfcEntity& faceSet, std::vector<BIFC_CFaceBound>& outer,
                       std::vector<BIFC_CFaceBound>& inner, int& reason);
  // Gives back the face sets GetBounds keeps of mapped shapes (a project that closes its file
  // calls it).
  static void ForgetShared();
  static bool GetFig(const std::vector<BIFC_CFaceBound>& list, BIFC_Polyhedron& out);

 private:
  static int ReadBounds(const B_CIfcEntity& faceSet, std::vector<BIFC_CFaceBound>& outer,
                        std::vector<BIFC_CFaceBound>& inner, int& reason);
};

class BIFC_API BIFC_CSurfaceModel_Item : public BIFC_CRepItem {
 public:
  explicit BIFC_CSurfaceModel_Item(const B_CIfcEntity& entity);
  ~BIFC_CSurfaceModel_Item() override = default;
  int GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) override;

  std::vector<BIFC_CFaceBound> m_vOuter;
  std::vector<BIFC_CFaceBound> m_vInner;

 protected:
  BIFC_CSurfaceModel_Item(const char* typeName) : BIFC_CRepItem(typeName) {}
  int FacesFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra);
};

class BIFC_API BIFC_ManifoldSolidBrep_Item : public BIFC_CSurfaceModel_Item {
 public:
  explicit BIFC_ManifoldSolidBrep_Item(const B_CIfcEntity& entity);
  ~BIFC_ManifoldSolidBrep_Item() override = default;
};

class BIFC_API BIFC_CTextLiteral_Item : public BIFC_CRepItem {
 public:
  explicit BIFC_CTextLiteral_Item(const B_CIfcEntity& entity);
};

class BIFC_API BIFC_CGeometricSet_Item : public BIFC_CRepItem {
 public:
  explicit BIFC_CGeometricSet_Item(const B_CIfcEntity& entity);
};

// ---- the representation ----------------------------------------------------------------------

class BIFC_API BIFC_CRepresentation {
 public:
  enum RepType : int {
    REP_NONE = 0,
    REP_CURVE2D = 1,
    REP_GEOMETRIC_SET = 2,
    REP_GEOMETRIC_CURVE_SET = 3,
    REP_ANNOTATION2D = 4,
    REP_SURFACE_MODEL = 5,
    REP_SOLID_MODEL = 6,
    REP_SWEPT_SOLID = 7,
    REP_BREP = 8,
    REP_CSG = 9,
    REP_CLIPPING = 10,
    REP_ADVANCED_SWEPT_SOLID = 11,
    REP_BOUNDING_BOX = 12,
    REP_SECTIONED_SPINE = 13,
    REP_MAPPED = 14,
  };

  explicit BIFC_CRepresentation(const B_CIfcEntity& rep);
  BIFC_CRepresentation(const BIFC_CRepresentation&) = delete;
  BIFC_CRepresentation& operator=(const BIFC_CRepresentation&) = delete;
  ~BIFC_CRepresentation();

  static RepType Type(const B_CIfcEntity& rep);
  RepType Type() const { return m_eType; }
  // RepresentationIdentifier is "Body" (any case).
  static bool IsBody(const B_CIfcEntity& rep);

  unsigned GetItemNum() const { return static_cast<unsigned>(m_vItems.size()); }
  BIFC_CRepItem* GetItem(unsigned i) const { return i < m_vItems.size() ? m_vItems[i] : nullptr; }

  int AbilityLevel() const;
  int Reason() const;
  bool GetErrorLogString(CString& text) const;

  void SetSweepVoidsOut(bool voidsOut);
  BIFC_CSweptFig::BaseType GetSweepBaseKind() const;
  const BIFC_CSweptAreaSolid_Item* GetOnly1SweptItem() const;

  // The next output group in world millimetres: call with step 0, 1, 2 ... until -1.
  int GetFig(BIFC_CProduct& product, BIFC_CProductTree& tree, unsigned step, BIFC_SweptFigList& figures,
             BIFC_PolyhedronList& polyhedra);

  // The single swept solid's figure in world millimetres.
  bool GetSweptFig(BIFC_CProduct& product, BIFC_CProductTree& tree, bool any, BIFC_CSweptFigP& out) const;
  bool GetSweptFig(BIFC_CProduct& product, BIFC_CProductTree& tree, BIFC_CSweptFigC& out) const;
  bool GetSweptFig(BIFC_CProduct& product, BIFC_CProductTree& tree, BIFC_CSweptFigA& out) const;
  // The extrusion runs along world Z.
  bool IsVertical(BIFC_CProduct& product, BIFC_CProductTree& tree) const;

  // A point of the product's representation in world millimetres: its placement chain in the
  // project, then the project's world placement and length factor.
  static bool ToWorldCoord(BIFC_CProduct& product, BIFC_CProductTree& tree, const BIFC_CVect& in, BIFC_CVect& out);
  // A polygon figure swept into a closed polyhedron: base, sides, far cap (all faces oriented
  // alike); one face for a zero sweep or a sweep within the outline's plane.
  static bool SweepP2Polyhedron(const BIFC_CSweptFigP& fig, BIFC_Polyhedron& out);

  // A point conversion from the representation's coordinates to the caller's frame.
  using PointConv = std::function<bool(const BIFC_CVect& in, BIFC_CVect& out)>;

 protected:
  friend class BIFC_CMappedItem_Item;
  friend struct BIFC_RepTestAccess;

  const BIFC_CRepresentation* GetSweptSolid() const;
  bool GetZVect(BIFC_CVect& out) const;
  bool GetSweptFig(bool any, BIFC_CSweptFigP& out) const;
  bool GetSweptCir(BIFC_CSweptFigC& out) const;
  bool GetSweptArcW(BIFC_CSweptFigA& out) const;

  // The walk of GetFig with the conversion of each group given.
  int GetFigConv(const PointConv& conv, unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra);
  static bool ToWorldCoord(const PointConv& conv, BIFC_CSweptFig& fig);
  static bool ToWorldCoord(const PointConv& conv, BIFC_SweptFigList& figs);
  static bool ToWorldCoord(const PointConv& conv, BIFC_Polyhedron& polyhedron);
  static bool ToWorldCoord(const PointConv& conv, BIFC_PolyhedronList& polyhedra);
  static PointConv WorldConv(BIFC_CProduct& product, BIFC_CProductTree& tree);
  bool IsVertical(const PointConv& conv) const;

 private:
  RepType m_eType = REP_NONE;
  std::vector<BIFC_CRepItem*> m_vItems;
  unsigned m_nCurItem = 0;
  unsigned m_nBaseStep = 0;
};
