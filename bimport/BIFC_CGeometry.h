// Geometry values of the IFC import: the point/vector BIFC_CVect, the local coordinate system
// BIFC_CAxis2Placement, the circle and ellipse sampler BIFC_CCalcCirEll, and the static helpers
// of BIFC_CGeometry (reading points, directions and quantities, the unit stacks of the open
// projects, arc sampling steps, polygon and outline helpers).
//
// Coordinates read from a file stay in its length units; only GetLengthByMM converts to
// millimetres. Angles are degrees. Every tolerant comparison is the host geometry library's.
#pragma once
#include <list>
#include <vector>
#include "BIFC_Export.h"
#include "geomtypes.h"

class B_CIfcEntity;
class B_CForm;

// The readers of nested entities (representation items that hold items, composite and derived
// profiles, composite curves) share one count of the current nesting depth, of the entities
// read since the outermost read began and of the reads of each entity. A file whose entities
// refer back to themselves, nest deeper than any model does, or share sub-entities so that a
// read would visit them exponentially often, is cut off: TooDeep() tells the reader to give up.
class BIFC_CNestingGuard {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr long kMaxReads = 100000;
  static constexpr int kMaxVisits = 100;
  explicit BIFC_CNestingGuard(const B_CIfcEntity& entity);
  ~BIFC_CNestingGuard();
  BIFC_CNestingGuard(const BIFC_CNestingGuard&) = delete;
  BIFC_CNestingGuard& operator=(const BIFC_CNestingGuard&) = delete;
  bool TooDeep() const { return m_bTooDeep; }

  // The guards a reading opened, in order, and how deep it went below where it began: what
  // was read may be used again without reading it, as long as the guards are counted as if
  // it had been read.
  struct Trace {
    std::vector<long> ids;   // instance number of each guard
    int deepest = 0;
  };
  // Keeps the trace of the guards opened while it lives.
  class Recording {
   public:
    explicit Recording(Trace& trace);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

   private:
    Trace* m_pOuter;
    int m_nOuterBase;
  };
  // Counts a recorded reading's guards again at the current depth; false (nothing counted)
  // when one of them would be too deep, so that the reading must be done anew.
  static bool Replay(const Trace& trace);

 private:
  bool m_bTooDeep = false;
};

// A point or vector: x, y, z and its dimension (0 not set, 2 planar with z kept 0, 3 spatial;
// any other value marks an invalid value).
class BIFC_API BIFC_CVect {
 public:
  BIFC_CVect() = default;
  BIFC_CVect(double x, double y, double z, int dimension) : x(x), y(y), z(dimension == 2 ? 0 : z), m_nDim(dimension) {}
  BIFC_CVect(const BIFC_CVect&) = default;
  BIFC_CVect& operator=(const BIFC_CVect&) = default;

  void Clear();
  int Dim() const { return m_nDim; }
  void SetDim(int dimension);
  // Dimension 2 or 3.
  bool IsSet() const { return m_nDim == 2 || m_nDim == 3; }

  BIFC_CVect operator+(const BIFC_CVect& o) const;
  BIFC_CVect operator-(const BIFC_CVect& o) const;
  BIFC_CVect operator*(double f) const;
  BIFC_CVect Cross(const BIFC_CVect& o) const;   // this x other, dimension 3
  BIFC_CVect Unit() const;                       // unchanged when the length is zero
  double Dot(const BIFC_CVect& o) const { return x * o.x + y * o.y + z * o.z; }
  double Length() const;
  bool operator==(const BIFC_CVect& o) const;
  bool operator!=(const BIFC_CVect& o) const { return !(*this == o); }
  // Order of point sets: x, then y (each within the host tolerance), the dimension, then z
  // when spatial.
  bool operator<(const BIFC_CVect& o) const;

  // On a segment given by this vector and the one after it in memory (an element of an array of
  // at least two): 1 the point is the start, 2 the end, 3 strictly inside, 0 elsewhere.
  int PosOnSeg(const BIFC_CVect& point) const;
  // Both this and `other` are such two-point segments: true when they share more than one of
  // the four end-point positions; `inside` when any end lies strictly inside the other segment.
  bool SegOverlap(const BIFC_CVect* other, bool& inside) const;

  tagRPT3 RPT3() const { return {x, y, z}; }
  tagRPT RPT() const { return {x, y}; }

  double x = 0, y = 0, z = 0;

 private:
  int m_nDim = 0;
};

// A local coordinate system: origin, local Z (Axis), local X (RefDirection) and local Y.
class BIFC_API BIFC_CAxis2Placement {
 public:
  BIFC_CAxis2Placement() = default;
  BIFC_CAxis2Placement(const BIFC_CAxis2Placement& o);
  BIFC_CAxis2Placement& operator=(const BIFC_CAxis2Placement& o);

  // Reads an IfcPlacement (IfcAxis2Placement2D/3D, IfcAxis1Placement).
  bool InitObject(const B_CIfcEntity& entity);
  // All four vectors of dimension 2 or 3.
  bool IsSet() const;
  // local.x X + local.y Y + local.z Z.
  bool CalcVect(const BIFC_CVect& local, BIFC_CVect& out) const;
  // CalcVect, then moved by the origin.
  bool CalcPos(const BIFC_CVect& local, BIFC_CVect& out) const;
  // Re-expresses this placement, given relative to the parent, in the parent's own frame.
  void ToParent(const BIFC_CAxis2Placement parent);

  BIFC_CVect Location;
  BIFC_CVect Axis;
  BIFC_CVect RefDirection;
  BIFC_CVect YDirection;
};

// Samples a circle or an ellipse of the two radii (local X, local Y) by angle.
class BIFC_API BIFC_CCalcCirEll {
 public:
  // A step of 0 or less chooses the step by the radius; below 0 it is also halved for short arcs.
  static constexpr double kAutoStep = -1.0;
  BIFC_CCalcCirEll(double radiusX, double radiusY, double stepAngle) : m_dRadiusX(radiusX), m_dRadiusY(radiusY), m_dStep(stepAngle) {}
  BIFC_CCalcCirEll(const BIFC_CCalcCirEll&) = default;
  BIFC_CCalcCirEll& operator=(const BIFC_CCalcCirEll&) = default;

  void CalcPos(double angle, BIFC_CVect& out) const;
  // The sample angles from start to end, counter-clockwise when `sense` is true; the count.
  unsigned GetPointAngles(double start, double end, bool sense, std::vector<double>& out) const;
  // The sample points appended to out; the size of out afterwards.
  unsigned GetPoints(double start, double end, bool sense, std::vector<BIFC_CVect>& out) const;

 private:
  double m_dRadiusX;
  double m_dRadiusY;
  double m_dStep;
};

class BIFC_API BIFC_CGeometry {
 public:
  // The plane-angle unit of an open project.
  struct CAngleUnit {
    bool degree = true;          // the file's plane-angle unit is a degree unit
    double toDegree = -1.0;      // factor of a conversion-based unit on "DEGREE"; -1 when none
    double toRadian = -1.0;      // factor of a conversion-based unit on "RADIAN"; -1 when none
  };
  // Two sides and the distance between their lines.
  struct CSegPair {
    tagRVCT3 first;
    tagRVCT3 second;
    double distance = 0;
  };

  // ---- unit stacks, one entry per open project --------------------------------------------
  static void SetLengthToMM(double factor);
  static void ResetLengthToMM();
  static double GetLengthToMM();
  static double GetLengthByMM(double value);
  static void SetAngleType(bool degree, double toDegree, double toRadian);
  static void ResetAngleType();
  static CAngleUnit GetAngleType();
  // An angle of the file's plane-angle unit in degrees, normalised.
  static double GetAngleByDegree(double angle);

  // ---- reading ----------------------------------------------------------------------------
  static bool ValidEntity(const B_CIfcEntity& entity, const char* type);
  static bool GetCartesianPoint(const B_CIfcEntity& entity, BIFC_CVect& out);
  // Gives back the points GetCartesianPoint keeps of the model last read (a project that
  // closes its file calls it).
  static void ForgetPoints();
  static bool GetDirection(const B_CIfcEntity& entity, BIFC_CVect& out, double* length);
  static bool GetQuantityLength(const B_CIfcEntity& entity, const char* name, double& value, bool quiet);

  // ---- values -----------------------------------------------------------------------------
  // Sampling step in degrees of arcs of a radius in millimetres.
  static double GetHokanAngle(double radiusMM);
  // A value whose fraction is nearly +-1 snapped to the integer.
  static double GetReasonableDouble(double v);

  // ---- polygons and outlines --------------------------------------------------------------
  static bool GetXptSegPlane(double a, double b, double c, double d, const BIFC_CVect& p1, const BIFC_CVect& p2,
                             BIFC_CVect& x);
  static bool GetXptSegPlane(double a, double b, double c, double d, const BIFC_CVect& p1, const BIFC_CVect& p2,
                             BIFC_CVect& x, const BIFC_CVect& direction, double e);
  static void GetFaceNormal(const std::vector<BIFC_CVect>& points, BIFC_CVect& normal);
  static bool CheckFaceConvex(const std::vector<BIFC_CVect>& points, BIFC_CVect& normal);
  static int GetSurfaceDirect(const std::vector<BIFC_CVect>& points, const BIFC_CVect& direction);
  static bool GetPlaneConstants(const std::vector<BIFC_CVect>& points, BIFC_CAxis2Placement& pos, double& a,
                                double& b, double& c, double& d);
  static tagRVCT3 GetMaxVect(const std::vector<tagRVCT3>& segments);
  static tagRVCT3 Get1Seg(std::vector<tagRVCT3>& segments);
  static bool GetParallelPair(std::vector<tagRVCT3>& segments, CSegPair& pair);
  static int GetTrapezoid(std::vector<tagRPT3>& in, std::vector<tagRPT3>& out, double& thickness);
  static bool GetRectPoints(std::vector<tagRPT3>& in, std::vector<tagRPT3>& out, double& thickness);
  static bool GetFilletPoints(const tagRPT3& p1, const tagRPT3& p2, const tagRPT3& p3, double r,
                              std::vector<BIFC_CVect>& out);
  static void ClipBoudingBox(const B_CForm& box, double depth, B_CForm& bottom, B_CForm& top, double& height);

  static std::vector<double> m_vConvToMM;
  static std::vector<CAngleUnit> m_vAngleUnit;

 protected:
  static bool GetRPT3(const B_CIfcEntity& entity, const char* attribute, BIFC_CVect& out);
};
