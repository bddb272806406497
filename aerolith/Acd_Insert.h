// The insert command's shared records: the insert spacing and placement distances of a member,
// read from its drawing's insert settings, and the insert part record's built-in parts (their
// keys, component and library files by product).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct B_FigNode;
struct BGB_CSheet;
struct ZGB_CInsertDist;
struct ZGB_CInsertSizeTable;
struct ZGB_CInsertReibaiTable;
class Z_CBziComn;

// Spacing and distances for one member, in drawing units of its sheet; all -1 for a member of no
// kind that takes inserts.
struct Acd_InsertPitch {
  double pitch = -1.0;      // "インサート間隔" for the member's size
  double jointGap = -1.0;   // "①継手接続口からの寸法"
  double bendGap = -1.0;    // "②曲部での間隔"
  double endGap = -1.0;     // "③末端部からの寸法"
  double minPitch = -1.0;   // "④インサート間隔最小値"

  void Set(B_FigNode* member);
  void SetRectDuct(const Z_CBziComn& bzi);
  void SetRoundDuct(const Z_CBziComn& bzi);
  void SetPipe(const Z_CBziComn& bzi);
  void SetReibai(const Z_CBziComn& bzi);
  // The pipe table of the member's pipe class: 2, 3 or 4.
  static int PipeClassTable(const Z_CBziComn& bzi);
  void FromTable(const ZGB_CInsertDist& dist, const ZGB_CInsertSizeTable& table, int16_t size, const BGB_CSheet* sheet);
  void FromReibaiTable(const ZGB_CInsertDist& dist, const ZGB_CInsertReibaiTable& table, double size, const BGB_CSheet* sheet);
  void Clear() { pitch = jointGap = bendGap = endGap = minPitch = -1.0; }
};

// The built-in insert parts.
constexpr int ACD_INSERT_BUILTIN_COUNT = 12;
// The product of a target's extended figure kind: 5 for 0x500 and 0x50120, 6 for 0x600 and
// 0x60120, else 0.
int acdInsertProductOf(uint32_t kindEx);
// The key of a built-in insert part of a product ("A0S91%INSERT_01" ...); an index outside 0 to
// 11 gives the first part's key; product 0 takes the host application's prefix.
std::string acdInsertPartKey(int product, int index);
// 1 for a placed insert: a part figure of either product whose part code is a built-in insert
// key (any kind digit) or a library part whose take-off member class is 20; else 0. The
// selection check of the insert deletion.
int acmdInsertIsInsertFigure(B_FigNode* fig, void*);
// The built-in component file (".NCP") or library database (".MDB") of a product.
std::string acdInsertBuiltinFile(int product, bool library);

// The take-off records of inserts just placed (member class 20, the settings' size and kind
// texts), on each of the figures still alive and on the figures connected to them; `product`
// is the product of the inserts' target.
struct tagAGB_Insert;
void acmdInsertSetTakeOffAttrs(const std::vector<B_FigNode*>& created, const tagAGB_Insert& settings, int product);

// ---- component kinds and insert positions of one component

struct tagRPT;
struct tagRLINE;

struct tagRPT3;
class Z_CBzi;

// The component kind of a figure for the insert command (which access object it gets): 0
// straight rectangular duct, 1 the ハゴイタ part "DDCTHAG001", 2 rectangular damper, 3 rectangular
// VAV/CAV unit, 6 rectangular elbow, 7 straight round duct, 9 round damper, 10 round VAV/CAV
// unit, 11 straight pipe, 12 air-outlet box of an anemostat or grille, 13 of a line outlet, 14
// equipment, 15 refrigerant pipe; -1 for a figure the command does not serve.
int acdInsertBziKind(B_FigNode* fig);
// The kind of a rectangular duct member (0, 1, 2, 3, 6 or -1): double-line members whose ends
// lie level only.
int acdInsertKakuDuctKind(const Z_CBzi& part);
// The section of the member's end lies level: its axis across the duct level or plumb.
bool acdInsertDuctEndLevel(int end, const Z_CBzi& part);
// A line from a to b that rises by no more than a tenth of its plan length.
bool acdInsertIsLevelAxis(const tagRPT3& a, const tagRPT3& b);
// A refrigerant pipe drawn along a polyline of its vector points (a straight, a refrigerant line
// or a refrigerant flexible pipe, none of the fittings) with at least one level stretch.
bool acdInsertIsReibaiPipe(B_FigNode* fig);
// Units hung from their own inserts, placed whatever point is given (or none).
bool acdInsertIsHungUnit(int kind);
// An angle turned so that a symbol or text never reads upside down: 0 to 90 or above 270.
double acdInsertReadAngle(double deg);
// The foot of p on the segment's line when it lies on the segment.
bool acdInsertFootOnSeg(const tagRLINE& seg, const tagRPT& p, tagRPT& foot);

// ---- inserts along a run

// The distances from the run's start at which inserts stand along a straight run of the given
// length: the first `endGap` from an open start (`jointGap` from a joined one), then one every
// `pitch`; the last `endGap` before an open end (`jointGap` before a joined one), added only when
// it lies more than `minPitch` ahead of the insert before it, and taking that insert's place when
// it lies behind it. Empty when the first does not fall on the run.
std::vector<double> acdInsertRunDistances(double length, const Acd_InsertPitch& pitch, bool startOpen, bool endOpen);
