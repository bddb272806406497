// geomkit: the host's geometry library (comparisons with the host tolerances, angles, lengths,
// planes, the 3-D matrix stack and moves), with the line and plane helpers of the
// transformation library (zlm...).
//
// Tolerances, one for the whole host:
// - lengths, heights and positions are equal when they differ by less than LFIG_TOL_LEN (0.001,
//   the gap below which two points count as one);
// - angles are equal when they differ by less than LFIG_TOL_ANG (0.0002 degrees), modulo 360.
// Every compare helper below uses these and nothing else.
#pragma once
#include <cstdint>
#include "geomtypes.h"

constexpr double LFIG_TOL_LEN = 0.001;
constexpr double LFIG_TOL_ANG = 0.0002;
constexpr double LFIG_NO_VALUE = 1.7976931348623157e308;   // "no value"

// A plane: a·x + b·y + c·z + d = 0 with (a, b, c) the unit normal.
struct tagRMEN3 {
  double a = 0, b = 0, c = 0, d = 0;
};
static_assert(sizeof(tagRMEN3) == 32);

// ---- comparisons: negative, zero (equal within tolerance), positive -------------------------
int lfigCmpr1D(double a, double b);        // sign of a - b
int lfigCmpr0D(double a);                  // sign of a against zero
int lfigCmprAng(double a, double b);       // 0 when the angles (degrees) are equal modulo 360
int lchkposPtPt(const tagRPT* a, const tagRPT* b);        // 1 when the points are one
int lchkpos3dPtPt(const tagRPT3* a, const tagRPT3* b);    // 1 when the points are one
// The bounding rectangle of a planar segment; 1 done, 0 for a null argument.
int lfigExistSeg(const tagRSEG* seg, tagRAREA* area);
// Whether a plan point lies in a rectangle (its edges count): 1 inside, 0 outside or no rectangle.
int lchkposPtArea(const tagRPT* p, const tagRAREA* area);
// Whether a rectangle is empty (no width or no height within the tolerance): 1 empty, 0 not.
int lfigAreaIsEmpty(const tagRAREA* area);

// ---- lengths and angles (degrees) ---------------------------------------------------------
double lfigLengPtPt(const tagRPT* a, const tagRPT* b);
double lfig3dLengPtPt(const tagRPT3* a, const tagRPT3* b);
double lfigGetPtAng(const tagRPT* v);                      // direction of a vector, [0, 360)
double lfigGetPtPtAng(const tagRPT* a, const tagRPT* b);   // direction from a to b, [0, 360)
// Angle at c turning counter-clockwise from the direction of a to that of b, [0, 360).
double lfigGetPtPtPtAng(const tagRPT* c, const tagRPT* a, const tagRPT* b);
// Angle between the directions of two segments, [0, 180]; 0 when one has no length.
double lfig3dGetVctVctAng(const tagRVCT3* a, const tagRVCT3* b);
// Direction of a segment: its plan direction [0, 360) (0 for a vertical segment) and its climb
// angle above the plan [-90, 90] (0 for a segment without length).
void lfig3dGetVctAng(const tagRVCT3* seg, double* plan, double* climb);
// Spatial angle at c between the directions to a and b, [0, 180]; 0 when either has no length.
double lfig3dGetPtPtPtAng(const tagRPT3* c, const tagRPT3* a, const tagRPT3* b);
// The same direction as a normalised angle, [0, 360).
double lfigNormlzAng(double deg);
// Trigonometry of angles in degrees. Multiples of 90 degrees give exact 0, 1 and -1.
double lfigCos(double deg);
double lfigSin(double deg);
double lfigTan(double deg);
// Distance of p from the unbounded line through the segment (from its start when it has no length).
double lfig3dLengPtLine(const tagRPT3* p, const tagRVCT3* line);
// 1 when a 3-D point lies on the unbounded line through `line->s` and `line->e` (its distance from
// the line within the length tolerance of lfigCmpr0D), else 0; 0 for a line of no length.
int lchkpos3dPtLine(const tagRPT3* p, const tagRVCT3* line);
// Clamped inverse sine and cosine: arguments out of [-1, 1] by rounding count as the bound.
double lcalcAsinClamped(double x);
double lcalcAcosClamped(double x);

// ---- planes and feet ----------------------------------------------------------------------
// Plane through three points; 0 on success, 1 when the points are on one line (out untouched).
int lfig3dMakeMen(const tagRPT3* p1, const tagRPT3* p2, const tagRPT3* p3, tagRMEN3* out);
// Foot of the perpendicular from p on a plane; 0 on success, 0x80000000 for a plane without a
// normal (foot untouched).
uint32_t lpt3dVertToMen(const tagRPT3* p, const tagRMEN3* men, tagRPT3* foot);
// Foot of the perpendicular from p to the line through a and b (plan); 0 on success, 1 when a
// and b are one point (foot := a).
int lptVertToLine(const tagRPT* p, const tagRPT* a, const tagRPT* b, tagRPT* foot);

// Position codes of a foot point against a segment (or the two points of a line):
//   LFIG_POS_ON      strictly between the ends
//   LFIG_POS_AT_S    at the start (within tolerance)   LFIG_POS_AT_E   at the end
//   LFIG_POS_BEFORE  before the start                  LFIG_POS_BEYOND beyond the end
//   LFIG_POS_FAILED  no foot: the segment has no length (the outputs are untouched)
// The codes on the segment have one of the bits 0x3 set; the start codes share 0x10000000 and
// the end codes 0x20000000.
enum : uint32_t {
  LFIG_POS_ON = 0x1,
  LFIG_POS_AT_S = 0x10000002,
  LFIG_POS_AT_E = 0x20000002,
  LFIG_POS_BEFORE = 0x10000004,
  LFIG_POS_BEYOND = 0x20000004,
  LFIG_POS_FAILED = 0x80000000,
};
// Foot of the perpendicular from p on the 3-D segment's line; the foot is on the unbounded line.
uint32_t lpt3dVertToSeg(const tagRPT3* p, const tagRVCT3* seg, tagRPT3* foot);
uint32_t lpt3dVertToLine(const tagRPT3* p, const tagRVCT3* line, tagRPT3* foot);
// Plan: the point of the line nearest to p (the foot on the unbounded line), and the point of
// the segment nearest to p (the foot clamped to the segment). `t`, when given, receives the
// parameter of that point (0 at the start, 1 at the end).
uint32_t lptNearToLine(const tagRPT* p, const tagRLINE* line, tagRPT* near, double* t = nullptr);
uint32_t lptNearToSeg(const tagRPT* p, const tagRLINE* seg, tagRPT* near, double* t = nullptr);
uint32_t lptNearToSeg(const tagRPT* p, const tagRSEG* seg, tagRPT* near, double* t = nullptr);

// ---- plan turns (counter-clockwise, degrees) -----------------------------------------------
// In and out may be the same record.
void ltransTurnPt(const tagRPT* in, const tagRPT* centre, double deg, tagRPT* out);
void ltransTurnLine(const tagRLINE* in, const tagRPT* centre, double deg, tagRLINE* out);
// The four corners of an area (lower left, lower right, upper right, upper left) turned.
void ltransTurnArea(const tagRAREA* in, const tagRPT* centre, double deg, tagRPT out[4]);
// An area given by two corners in any order made proper: x1 <= x2 and y1 <= y2 afterwards (the
// area itself changed, and returned; null stays null).
tagRAREA* lfigAreaAdjust(tagRAREA* area);

// ---- planar matrices and the planar matrix stack ------------------------------------------
tagRMATX lfigMatxSet(double a, double b, double c, double d, double e, double f);
void lfigMatxPt(const tagRMATX* m, const tagRPT* in, tagRPT* out);
// The current planar matrix starts as the identity. Set... replaces it, Ope... applies a further
// operation after it. A turn without a centre (null) turns about the origin.
int lmtransPush();
int lmtransPop();
void lmtransSetIdentity();
void lmtransSetTurn(double deg, const tagRPT* centre);
void lmtransOpeTurn(double deg, const tagRPT* centre);
void lmtransSetMove(const tagRPT* v, int mode);
void lmtransOpeMove(const tagRPT* v, int mode);
// The reflection about the line through the axis's two points (the identity for an axis
// without length).
void lmtransSetRev(const tagRLINE* axis);
void lmtransPt(const tagRPT* in, tagRPT* out);
void lmtransLine(const tagRLINE* in, tagRLINE* out);
tagRMATX lmtransGet();
// A scope over the planar stack: pushes and starts from the identity, pops at the end.
class LFG_CMtrans {
 public:
  LFG_CMtrans(int a = 0, int b = 0);
  ~LFG_CMtrans();
  LFG_CMtrans(const LFG_CMtrans&) = delete;
  LFG_CMtrans& operator=(const LFG_CMtrans&) = delete;
};

// ---- point snap -----------------------------------------------------------------------------
// Automatic adjustment of a picked point in the drawing of a window id. No snap rule is set up
// in this host, so the point stays as given; the answer is 0 (point kept).
int zrevsAutoPt(tagRPT* pt, int16_t zid, int mode);

// ---- the 3-D matrix stack ----------------------------------------------------------------
// The current matrix starts as the identity; Push saves it, Pop restores the saved one.
// Set... replaces the current matrix, Ope... applies a further operation after it.
int lmtrans3dPush();
int lmtrans3dPop();
void lmtrans3dSetTurn(const tagRVCT3* axis, double deg);   // turn about the axis line
// The turn that carries one frame onto another. A frame is given by two segments from its
// origin: its X axis and its Z axis. Z is the leading axis: X is first made square to it; Y
// completes a right-handed frame. A point at the source origin goes to the target origin.
// 1 done; 0 when an axis has no length or the two axes of a frame are parallel (matrix unchanged).
int lmtrans3dSetTurn(const tagRVCT3* srcX, const tagRVCT3* srcZ, const tagRVCT3* dstX, const tagRVCT3* dstZ);
void lmtrans3dSetMove(const tagRPT3* v, int mode);         // translation by v
void lmtrans3dSetScale(const tagRPT3* centre, double k);   // uniform scale about a centre
void lmtrans3dOpeTurnX(double deg);                        // turn about the X axis
void lmtrans3dOpeTurnY(double deg);
void lmtrans3dOpeTurnZ(double deg);
void lmtrans3dOpeScale(double k);                          // scale about the origin
void lmtrans3dOpeMove(const tagRPT3* v, int mode);
int lmtrans3dInverse();                                    // 0 on success, 1 when singular
void lmtrans3dPt(const tagRPT3* in, tagRPT3* out);
void lmtrans3dSeg(const tagRVCT3* in, tagRVCT3* out);

// ---- moves ----------------------------------------------------------------------------------
// Both points of the segment (or line) are moved by v; the mode word is accepted for the
// callers' sake and has no further meaning here.
void ltrans3dMoveSeg(tagRVCT3* seg, const tagRPT3* v, int mode);
void ltrans3dMoveLine(tagRVCT3* line, const tagRPT3* v, int mode);
void ltrans3dMovePt(tagRPT3* p, const tagRPT3* v);

// ---- line and plane helpers (zlm...) --------------------------------------------------------
// Unit direction of a segment; 0 on success, 1 for a segment without length (out := zero).
int zlm3dVctToPosVctUnit(const tagRVCT3* seg, tagRPT3* out);
// Non-zero when the segment is sloped: neither level nor vertical.
int zlmGetKobai2(const tagRVCT3* seg);
// Gradient of a segment: rise per unit of plan length into *slope; 1 for a vertical segment
// (plan length zero: *slope untouched), else 0. The mode word is accepted for the callers' sake.
int zlmGetKobai(const tagRVCT3* seg, double* slope, int mode);
// Non-zero when a direction is level: it has a plan part and its rise per unit of plan run is 0
// within the length tolerance (lfigCmpr0D); 0 for a vertical or zero vector and a sloped one.
int zlmchkpos3dKobaiHzVct(const tagRPT3* v);
// Meeting point of the unbounded line through the segment with a plane: 0 within the segment,
// 2 on the line outside it, 1 when the line is parallel to the plane (out untouched).
int zlmGeom3dXLineMenInfLineMen(const tagRVCT3* line, const tagRMEN3* men, tagRPT3* out);
// Meeting point of the two unbounded 3-D lines through the segments: 1 and the point when they
// meet (their nearest points one within the length tolerance), 0 when they are parallel, skew or
// a segment has no length (out untouched).
int zlmGeom3dXptLineLine(const tagRVCT3* a, const tagRVCT3* b, tagRPT3* out);

// ---- spline interpolation -----------------------------------------------------------------
class B_CFormBezSpl;
// Interpolates a Bézier spline of cubic pieces (3k + 1 control points, each piece sharing its
// first point with the end of the one before) into one polyline. `step` is the parameter step
// of the samples in each piece (0 < step <= 1; the pieces are cut into ceil(1 / step) equal
// parameter intervals); the area and the information record are not used. The buffer is a work
// buffer whose first 32-bit word holds its size (B_CMemWork); on success it holds:
//   offset 4   number of pieces of the result (uint32, 1: the spline is one polyline)
//   offset 8   per piece: its byte size counted from this word (uint32), its number of points
//              (uint32), then the planar points (tagRPT each)
// 0 on success; LHOKAN_BAD_SPLINE for a count of control points that makes no cubic pieces or
// a step out of range, LHOKAN_SHORT_BUFFER when the result does not fit.
enum : int { LHOKAN_BAD_SPLINE = 1, LHOKAN_SHORT_BUFFER = 2 };
int lhokanBezSpl(const B_CFormBezSpl* spline, const void* area, double step, void* info, void* buffer);

// Side of a plan point against the directed line from `line->s` to `line->e`: 1 on its left,
// -1 on its right, 0 on the line (within the tolerance of lfigCmpr0D on the cross product
// scaled by the line's length); 0 for a line of no length.
int lchkposPtLine(const tagRLINE* line, const tagRPT* p);
// 1 when a plan point lies on the unbounded line through `line` (within the length tolerance of
// its distance), else 0; 0 for a line of no length.
int lchkposPtOnLine(const tagRPT* p, const tagRLINE* line);
// 1 when a plan point lies on the segment from `seg->s` to `seg->e`, its ends included (within
// the length tolerance), else 0; a segment of no length holds only its own point.
int lchkposPtOnSeg(const tagRPT* p, const tagRLINE* seg);
// How two 3-D vectors stand to each other: 0x100000 when they are parallel, with 0x20000 when
// they point opposite ways and 0x10000 when they point the same way; 0 for a zero vector or
// vectors that are not parallel.
uint32_t zlmGeom3dChkVect(const tagRPT3* a, const tagRPT3* b);
