// The host part object over a member: common part data (Z_CBziComn) and the flanges and centres
// of the part (Z_CBzi). Everything is read from the part engine's state of the member and from
// the drawing database's ports, so it agrees with the member's messages.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CShoki;
struct tagZOB_BziRemakePrm;
struct tagACD_BziAttrRec;
class B_CListForm;
struct Z_BziAltState;
struct tagRMEN3;
struct tagZ_FigAttrBzi_HoonInfo;

// The outline data of a part (its box data): six signed values whose sense the part's kind gives.
// Air outlets: g0 the length or the face width, g1 the neck size or the face height (a size number
// of an anemostat in tenths), g2 the height of a box; a diffuser keeps its model key, its face a
// and b in g5, g4, g3, a punkah louvre its neck size in g3. Other parts have none.
struct tagZOB_BziGbxData {
  int32_t g0 = 0, g1 = 0, g2 = 0, g3 = 0, g4 = 0, g5 = 0;
};
static_assert(sizeof(tagZOB_BziGbxData) == 24);

class Z_CBziComn {
 public:
  Z_CBziComn() = default;
  explicit Z_CBziComn(B_FigNode* node) { SetNode(node); }
  virtual ~Z_CBziComn() = default;

  // 1 when the node is a live part made by the part engine.
  int SetNode(B_FigNode* node);
  void Clear();
  B_FigNode* GetNode() const { return m_node; }

  uint32_t GetFlag() const;   // the part's flag word (partindex BZI_FLAG_...)
  bool IsRectDuct() const {
    uint32_t f = GetFlag();
    return (f & 0x2) && !(f & 0x1000) && !(f & 0x8000);
  }
  bool IsRoundDuct() const {
    uint32_t f = GetFlag();
    return (f & 0x4) && !(f & 0x1000) && !(f & 0x8000);
  }

  // The part flag word the exchange of parts reads (zbzi_kindcode.cpp): 0x1 the figure is a
  // part, 0x2 rectangular duct, 0x4 round duct, 0x8 pipe, 0x10 refrigerant pipe, 0x20 a part
  // with extended box data (GetGbxDataEx), 0x1000 a part without ports (supports, bases), 0x2000
  // a box and 0x4000 a round sleeve of the sleeve family ("SLEB"); 0 for no part.
  uint32_t GetPartFlag() const;
  // The kind code of the member from its part flag word: 0xFFFF without 0x1; else, with the flag
  // word's high half kept, 0x0000 rectangular duct, 0x1000 round duct, 0x2000 pipe, 0x3000 for
  // 0x1000, 0x7000 for 0x20000, 0x4000 for 0x2000, 0x5000 for 0x4000, 0x8000 for 0x8000, else
  // 0xFFFF; a refrigerant pipe (0x10) with `override` 0 answers 0x6000, 0x6100 or 0x6200 (duct,
  // round duct, pipe form) instead.
  uint32_t GetKindCode(int override) const;

  // Vertices of the axis polyline (the orientation point not counted).
  int GetVectPoiNum() const;
  int GetVectPoi(int i, tagRPT3* out) const;   // 1 when the vertex exists

  // Connections: one per joined port, in port order.
  int GetConnectNum() const;
  B_FigNode* GetConnectNode(int i) const;
  int16_t GetConnectCtrNo(int i) const;   // the partner's port number
  int16_t GetConnectTap(int i) const;     // tap of equipment, -1 none
  int16_t GetConnectOwnNo(int i) const;   // this part's port number
  // Whether connection i ends a run of members: 1 when its partner is no member of either
  // product (a part or equipment joined there), 0 for a member, -1 for no such connection.
  int16_t GetConnectSetugo(int i) const;
  // The group number of connection i: the figure number of its partner (the number a joint
  // re-seat names it by, zfg_jointreseat.h); 0 for no such connection.
  int32_t GetConnectGrpNo(int i) const;
  // Moves the object onto another member (as SetNode).
  int SetNodeData(B_FigNode* node) { return SetNode(node); }

  int GetBuzaiCode(char* out) const;      // the part code (13 bytes); 1 when there is one
  // The kind number of the part's code in the part tables (tagZ_BziSrchData::kindNo); 0 for no part.
  int16_t GetBziKind() const;
  // The outline data of the part (above), as its part tables give it: 1 filled, 0 (zeros) for a
  // part whose kind keeps none.
  int GetGbxData(tagZOB_BziGbxData* out) const;
  // The extended box data of the part: sixteen values whose sense the part's kind gives. The
  // channel-steel hanger supports ("DSNTSIJIC0", "DSNTUKEKC0") keep the section of their steel:
  // value 0 its height (by which the top of the channel stands above its bar), value 1 its width;
  // the other values are 0. A part that keeps such data has 0x20 in its part flag word. 1 filled,
  // 0 (zeros) for a part that keeps none. zbzi_boxdata.cpp.
  int GetGbxDataEx(int32_t* out) const;
  // Value `index` (0 to 15) of the extended box data; 0 for a part that keeps none.
  int32_t GetGbxDataEx(int index) const;
  // The air volume the duct carries at its port `ctr` (its port values of air, m3/h); 0 when it
  // keeps none there (a value not given).
  double GetDuctFuryo(int ctr) const;
  int16_t GetBziYoto() const;             // usage index
  uint8_t GetBziYotoGrp() const;          // system kind of the usage (0 piping, 2, 3 ducts)
  // The tube class of a refrigerant line or a twin tube (0 pair tube, 1 single tube, 2 covered
  // copper tube, 3 sheath pipe, 16 gas only, 17 liquid only, 18 gas and liquid); 0 otherwise.
  int32_t GetBziTubeKbn() const;
  ZGB_CShoki* GetShoki() const;           // the initial settings of the member's figure kind
  BGB_CSheet* GetSheet() const;
  uint8_t GetTanFuku() const;             // 1 single line, 2 double line
  // A length in millimetres in the drawing's units. Drawings are drawn in millimetres, one unit
  // a millimetre, so the number stays as it is.
  double ToAU(double mm) const { return mm; }
  // The index-th live child of the member whose figure kind (its low 16 bits) is `kind` (0x506
  // an omission end; 0x508 the node of internal figures, which this engine keeps none of), in
  // child order; null when there is none. zbzi_childnode.cpp.
  B_FigNode* GetChildNode(uint32_t kind, int index) const;
  // Whether a plan point lies on the frame of one of the part's ends (the outline of its end face
  // as the plan shows it: the line across a level end, the rectangle of an upright one; a tap a
  // take-off put on the part's side counts as an end) within the drawing's pick aperture: 1 with
  // *tap the end's number (the nearest end when two frames take the point, the first of them
  // when they coincide), 0 when on none. zbzi_tapframe.cpp.
  int IsOnTappFrm(const tagRPT* point, int16_t* tap) const;

  int16_t GetDdctSizeW(int end = 0) const;
  // A split fitting's split values (member_wari.h): 0 the value A, 1 the value B (0 for two
  // outlets); 0 for a member that is no split fitting.
  int16_t GetDuctWari(int which) const;
  int16_t GetDdctSizeH(int end = 0) const;
  int16_t GetDspiSize(int end = 0) const;
  int16_t GetPipeSize(int end = 0) const;
  double GetLength_OfDbl(int which = 0) const;   // the part's nominal length (zbzi_length.cpp)
  // The ends of a duct (zbzi_endinfo.cpp). The unit top of a rectangular duct at an end (square to
  // the end's axis: a straight's orientation, up for a fitting): 1 given, 0 for none. The top code
  // of an end: 2 when its sizes are held height first, else 0.
  int GetDdctTenVctUnit(int end, tagRPT3* out) const;
  int GetDuctTenTuma(int end) const;
  // The refrigerant sizes of an end in millimetres (zbzi_endread.cpp): the gas and the liquid
  // size of a refrigerant line or twin tube; 0 for another part or an end it has not. `mode` is
  // kept for the callers' sake.
  double GetReibSizeG_OfDbl(int end = 0, int mode = 0) const;
  double GetReibSizeL_OfDbl(int end = 0, int mode = 0) const;
  // The vertical angle of an end's outward axis in degrees: 0 level, 90 straight up, -90 straight
  // down; 0 for an end the part has not.
  double GetVectAng(int end) const;

  // The alternate form of the member (zbzi_trial.cpp): a change of its points and sizes worked
  // out on the part object while the drawing stays as it is, then tried or made. SetAltInit
  // starts it from the member as it is, its alternate vertices being its form points as
  // GetVectPoi numbers them (the axis points, the orientation point last): 1, or 0 without a live
  // part. SetAltSize asks another size at a port (0 to 3; `size2`, the second size of a port
  // that has two, -1 keeps it) and SetAltVct sets one alternate vertex (1 set, 0 without an
  // alternate form or outside it). AltVctTransMove moves every alternate vertex by a vector
  // (`mode` 1, the only one: the orientation point with them); SetAltFaceArrng lays the member
  // onto a plane by the base direction (see below). BziPreAlt works out the part the engine
  // would make so (1, or 0 when it cannot be made so: a size its part row is not made in, points
  // that make no part); BziAlt makes the member so, keeping its code and figure number, the
  // partners of ends that moved letting go (0 made, -1 refused and the member unchanged).
  // GetAltVct gives alternate vertex i: after a prepared trial the point the worked-out part has
  // there, else the vertex as set (1, or 0 without an alternate form or outside it); GetAltSize
  // the size the prepared part has at a port (0 unknown) and GetPreForm appends its outline to
  // a list (1 when it has one). Changing the alternate form again clears what was prepared.
  int SetAltInit();
  int SetAltSize(int port, int16_t size, int16_t size2);
  int SetAltVct(int point, const tagRPT3* pt);
  int AltVctTransMove(const tagRPT3* vector, int mode);
  // Laying onto a plane: the alternate form moves as a whole along the plane's normal so that
  // the member's face given by `base` at its first level end (its first end when it has none)
  // lies on the plane: (0,0,1) its top, (0,0,-1) its bottom, (0,0,0) its centre line. The top and
  // bottom of a rectangular duct lie half its height there from its centre line; a round
  // section or a pipe is laid by its centre line, as levels of such members are read. 1 laid, 0
  // without an alternate form, a plane without a normal or a base direction that is none of the
  // three.
  int SetAltFaceArrng(const tagRMEN3* plane, const tagRPT3* base);
  int BziPreAlt(void* reserved);
  int BziAlt();
  int GetAltVct(int point, tagRPT3* out) const;
  int16_t GetAltSize(int port) const;
  int GetPreForm(B_CListForm* list) const;

  // Insulation (zfg_hoon.cpp). Chooses the insulation figure (kind 0x505) of the member whose
  // record GetHoonInfo(-1) reads: `hoon` names one of the member's, null takes its first. 1 when
  // that record can be read, else 0 (nothing chosen).
  int SetNodeHoonData(B_FigNode* hoon);
  // The record of the chosen insulation (index -1) or of the member's index-th insulation into
  // `out`; 1 when read, 0 when there is none.
  int GetHoonInfo(int index, tagZ_FigAttrBzi_HoonInfo* out) const;

 protected:
  B_FigNode* m_node = nullptr;
  std::shared_ptr<Z_BziAltState> m_trial;
  B_FigNode* m_hoon = nullptr;   // the insulation SetNodeHoonData chose
};

// The part flag word of a part code (as Z_CBziComn::GetPartFlag answers for a member of it); 0
// for a code the part tables do not hold.
uint32_t zfigBziPartFlagOfCode(const char* code);
// Whether parts of a code keep extended box data (Z_CBziComn::GetGbxDataEx): 1 or 0.
int zfigBziHasBoxDataEx(const char* code);

// The information of one tap (port) of a part: its centre and ten points of its face, from the
// centre at `pt[0]`. With u the level direction across the port (square to its axis) and v the
// direction square to both (up, for a level port), half its size across w and up h:
//   pt[1] centre - u w - v h, pt[3] centre + u w - v h, pt[9] centre + u w + v h, pt[7] centre - u w
//   + v h (the corners, in this order round the face), pt[4] .. pt[6] the cross segment along u
//   (centre - u w to centre + u w), pt[2] .. pt[8] the one along v, pt[5] the centre again.
// A vertical port takes u along x and v along y. Round ports and pipes take their diameter for
// both sizes.
struct tagZOB_BziTapInf {
  int16_t tap = -1;
  int16_t reserved[3] = {0, 0, 0};
  tagRPT3 pt[10] = {};
};

class Z_CBzi : public Z_CBziComn {
 public:
  Z_CBzi() = default;
  Z_CBzi(B_FigNode* node, int flag) : Z_CBziComn(node) { (void)flag; }

  int GetFlngCnt() const;                      // number of ports
  int GetFlngDuctCnt() const;                  // ports of a duct part (rectangular or round), 0 else
  int GetFlngPipeCnt() const;                  // ports of a pipe part (refrigerant lines too), 0 else
  int GetCtrNo(int port) const;                // index of the port's point in the axis, -1 none
  int GetSCtrNo(int port) const;               // the axis point paired with the port's point
  int GetCtrVct(int port, tagRPT3* out) const; // outward unit axis at the port; 1 when given
  int GetPairCtrNo(int port) const;            // the port at the other end of the axis, -1 none
  int GetFlngNo(int ctr) const;                // the port standing at axis point ctr, -1 none
  int GetNearVectCtr(const tagRPT3* pt) const; // the port nearest a point (the first of equal), -1 none
  int ChkTate() const;                         // 1 when the axis is vertical
  int ChkTate(int port, int mode) const;       // 1 when the port's axis is vertical (mode kept)
  // The information of a tap (above); 1 when given, 0 for a port the part has not. The mode
  // words are kept for the callers' sake. zbzi_tapinf.cpp.
  int GetBziTapInf(int port, int mode, int a, int b, tagZOB_BziTapInf* out) const;
  // The level bases of a rectangular duct that keep its take-offs in place as its level changes
  // (zbzi_endread.cpp): 0 when every base does (no take-off on its top or bottom face); else
  // 0x400 the top alone (a take-off rises from the top face), 0x200 the bottom alone (one leaves
  // the bottom face), 0x800 the centre alone (take-offs on both faces). `mode` is kept for the
  // callers' sake. 0 for every other part.
  int CheckTappLevel(int mode) const;
  // A face plane of a rectangular duct's section at an end, u being the section's top
  // (GetDdctTenVctUnit) and v = axis x u across it: face 0 the plane through the centre line
  // square to u, 1 and 2 the faces half the section's extent along u above and below it, 3 the
  // plane through the centre line square to v, 4 and 5 the faces half the extent along v on
  // the -v and +v side. The extent along u is the height, along v the width; an end whose sizes
  // are held height first (GetDuctTenTuma 2) has them the other way round. 1 made, 0 for no
  // rectangular duct, an end it has not or a face number outside 0..5.
  int GetDdctFace(int end, int face, tagRMEN3* plane) const;
  // The turning axis of the part (zbzi_kindcode.cpp): from its centre (the middle of a part of
  // two opposite ports, the corner of a bend, the foot of a branch on its main run, the port of
  // a one-port part) one unit along its first port's direction. `mode` 1 asks for a pipe's axis,
  // 0 for any part; both answer the same axis here. 1 given, 0 for a part without ports.
  int GetRotAxis(tagRVCT3* out, int mode) const;
  // The position of a port (the axis point it stands at); 1 given.
  int GetCtrPos(int port, tagRPT3* out) const;
  // The per-kind flag byte of the part tables for the part's kind (the low byte of the flag
  // word, partindex BZI_FLAG_...).
  uint8_t GetKindFlag() const { return static_cast<uint8_t>(GetFlag() & 0xFF); }
  // Stretches a straight piece at its port `port` (0 or 1) to the point `to` taken on its axis
  // line (the other end stays, with its joint): 0 when stretched; -1, and nothing changes, for a
  // part that is no straight piece, another port, or a point that would leave no length or turn
  // the piece round. The moved end is opened (its joint is made again by the caller).
  // zbzi_stretch.cpp.
  int ChknStretch(int port, const tagRPT3* to) const;
  // The section line across a straight piece through the foot of the point on its axis, its
  // ends on the piece's sides (plan): 0 given, -1 for no straight piece or a foot off the axis.
  // zbzi_cutseg.cpp.
  int GetCutChknSeg(const tagRPT* point, tagRPT out[2]) const;
  // Flexible parts and widths (zbzi_flex.cpp). The vertex of the axis nearest a plan point (the
  // first of equally near ones), -1 for no part.
  int GetNearBziVct(const tagRPT* point) const;
  // The length a flexible part keeps straight beside a vertex before it may bend: its bend
  // radius (the radius it was given, else its diameter); `which` is kept for the callers' sake.
  // 0 for no flexible part.
  double GetFlexLimitLeng(int which) const;
  // The stretch of the axis (from one vertex to the next, in the axis' order) nearest a plan
  // point, the distance taken in plan to the nearest point of each stretch; of equally near
  // stretches the first. Stretches without plan length are passed over. 0 given, -1 for no part
  // or no stretch with length (out untouched). `mode` is kept for the callers' sake.
  int GetFlexNearVct3(const tagRPT* point, tagRVCT3* out, int mode) const;
  // The axis stretch of a part from vertex `start` to vertex `end` (its axis points as GetVectPoi
  // numbers them): its two end points in `out`. 1 given, 0 (out untouched) for no part or a vertex
  // it has not. zbzi_chknvect.cpp.
  int GetFlexPartsSeg(int start, int end, tagRPT3 out[2]) const;
  // Where the plan span from `p1` to `p2`, taken along the part's axis from vertex 0 to its last
  // vertex, meets the part: -1 the span misses it, 0 the span holds the whole part, 1 it holds the
  // part's start (vertex 0) and ends inside it, 2 it holds the part's far end and starts inside it,
  // 3 it lies wholly inside the part. `start` and `end` (may be null) take the axis stretch of the
  // part the span covers (vertex indexes). zbzi_chknvect.cpp.
  int GetChknVectPtPt(const tagRPT* p1, const tagRPT* p2, int16_t* start, int16_t* end) const;
  // The outer diameter of a round part at an end (its diameter here: the engine models no
  // insulation), 0 for none.
  double GetDspiGaikei(int end) const;
  // The insulation thickness the use settings `shoki` give the part (zfigBziGetHoon); `mode` is
  // kept for the callers' sake. 0 when they give none. zfg_hoon.cpp.
  int16_t GetHoon(const ZGB_CShoki* shoki, int mode) const;
  // The flange size across a part's end: the width of a rectangular duct, the diameter of a round
  // one, the nominal size of a pipe; 0 for none.
  double GetBziFlnDSiz_OfDbl(int end = 0) const;
  // The part's own form points (its axis points, then its orientation point) written into a
  // re-make record (member_routemove.h), so that a re-make with them keeps the part where it
  // stands: 1 written, 0 (the record unchanged) for no part or more points than the record holds.
  // member_routemove.cpp.
  int SetRmkBaseFormNode(tagZOB_BziRemakePrm* parm) const;
  // Picks on parts (zbzi_pickinfo.cpp). The port whose point lies nearest a plan point (the
  // first of equally near ones), -1 for a part without ports.
  int16_t GetNearBziTap(const tagRPT* point) const;
  // Loads the part's own attributes into a part drawing-attribute record, so that parts made
  // with it are of the part's system kind, usage and sizes: the system kind, its usage row and
  // the sizes of each port (width and height, diameter, pipe size); `mode` is kept for the
  // callers' sake. 1 loaded, 0 (the record untouched) for no part.
  int SetSuplyFormNode(tagACD_BziAttrRec* block, int mode) const;
};

// The vector polyline of a part: the points of its form (its axis points, then its orientation
// point), as a re-make takes them. 1 given, 0 (the list emptied) for a figure that is no live part.
int zfigGetBziVectNode(B_FigNode* node, std::vector<tagRPT3>* points);
