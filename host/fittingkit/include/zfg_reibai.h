// What the part engine offers for refrigerant routes: the connection-port record of a library
// part's port (read and written through its port figure), a component's port figure by its tap
// number, the display-control bracket of a change, a member's form set from a point form, the split of a route into pipe lines, and the
// part creator that outlines and creates a part from a creation record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"
#include "zfg_dispctl.h"
#include "zfg_bzidispose.h"

// Figure messages.
enum : uint32_t {
  ZFG_MSG_PORT_RECORD_GET = 0xC005520Cu,   // data: ZOB_CConnectAttrParm, read from a port figure
  ZFG_MSG_PORT_RECORD_SET = 0x5520Du,      // data: ZOB_CConnectAttrParm, written to a port figure
  ZFG_MSG_DISPLAY_CONTROL = 0x52795u,      // data: tagZFG_DisplayControl
  ZFG_MSG_REBUILD = 0x52713u,              // data: tagZFG_BziRegenParm, the part rebuilt (0 = rebuilt)
};
// A member's form is set with FIT_MSG_NEW_FORM (partengine.h): the form's points are the axis
// points and the orientation point after them; FIG_MSG_REFUSED when the engine cannot make it.

// The connection-port record of a library part (48 bytes). Refrigerant sizes are tenths of a
// millimetre.
struct ZOB_CConnectAttrParm {
  uint8_t kind;               // 0: 0 pipe, 2 rectangular duct, 3 round duct, 4 refrigerant, 5 sheath
  uint8_t pad1;
  int16_t usage;              // 2: use code, 254 none
  int16_t size1;              // 4
  int16_t size2;              // 6
  uint8_t pad8[2];
  uint8_t refrSubtype;        // 10
  uint8_t pad11[5];
  double flow;                // 16: air volume or flow
  uint8_t rest24[24];         // 24: the host's

  double GetReibSize1() const { return kind == 4 ? size1 / 10.0 : -1.0; }
  double GetReibSize2() const { return kind == 4 ? size2 / 10.0 : -1.0; }
  int SetReibSize1(double mm) { return kind == 4 ? (size1 = tenths(mm), 1) : 0; }
  int SetReibSize2(double mm) { return kind == 4 ? (size2 = tenths(mm), 1) : 0; }
  int SetSayaSize1(int16_t v) { return kind == 5 ? (size1 = v, 1) : 0; }
  int SetSayaSize2(int16_t v) { return kind == 5 ? (size2 = v, 1) : 0; }

 private:
  static int16_t tenths(double mm) { return static_cast<int16_t>((mm + 0.051) * 10.0); }
};
static_assert(sizeof(ZOB_CConnectAttrParm) == 48);
static_assert(offsetof(ZOB_CConnectAttrParm, usage) == 2 && offsetof(ZOB_CConnectAttrParm, size1) == 4 &&
              offsetof(ZOB_CConnectAttrParm, size2) == 6 && offsetof(ZOB_CConnectAttrParm, refrSubtype) == 10 &&
              offsetof(ZOB_CConnectAttrParm, flow) == 16);
// The attribute group a port figure keeps its record in.
constexpr uint32_t ZFG_PORT_RECORD_GROUP = 0x5520C;

// A component (equipment) and its port figures.
class Z_CComp {
 public:
  explicit Z_CComp(B_FigNode* comp) : m_comp(comp) {}
  // The port figure of a tap number (the tap-th port of the component), or null.
  B_FigNode* GetTapNode(int tap) const;
  // The number of ports; the pipe kind of port i by its joint family (0x0000 rectangular duct,
  // 0x1000 round duct, 0x2000 pipe, 0x3000 refrigerant pipe; 0xFFFF for no such port); the
  // port's axis, from a point one unit inside the part (start) to the port's face (end); and the
  // part's base point. Points of no port are the origin.
  int GetTapNum() const;
  uint16_t GetTapKanKbn(int tap) const;
  tagRPT3 GetTapPtS(int tap) const;
  tagRPT3 GetTapPtE(int tap) const;
  tagRPT3 GetCompRptDisPosBase3D() const;
  // The tap of the component whose port is joined to the figure `his`: its index, -1 when no
  // port of the component is joined to it.
  int GetConnectTapFromHisNode(B_FigNode* his) const;
  // The tap node number of tap `tap` (the number its port carries; the tap's index for a port
  // that carries none), -1 for no such tap.
  int GetTapNodeNO(int tap) const;
  // The tap whose face point lies nearest a plan point (strictly nearer wins, so the first of
  // equally near ones), of any kind and joined or not; -1 for a component without taps.
  int GetNearCmpTap(const tagRPT* point) const;
  // Whether a tap carries a height of its own: 1 for every tap of a live component (the drawing
  // keeps each tap as a 3-D point), 0 for no such tap.
  int GetTapTaka(int tap) const;

  // What the component's figure holds of its registration and placement (zco_compinfo.cpp). A part
  // placed from a parts library is registered at real size (type 1, scale 1/1, ratios 1) with one
  // base point, its own origin (point 0), and one placement point, where it was placed; the
  // drawing keeps no registration date (an empty text). Its height is its box's; its angle, mirror
  // and magnifications are read back from the unit axes it was placed with.
  Z_CComp(B_FigNode* comp, int) : m_comp(comp) {}
  std::string GetCompCode() const;
  std::string GetCompName() const;
  int GetCompRegType() const;
  std::string GetCompRegDate() const;
  void GetCompScale(int* numerator, int* denominator) const;
  uint8_t GetCompBasePtNo() const;
  uint8_t GetCompBasePtCnt() const;
  tagRPT GetCompRptBase(int i) const;
  double GetCompZHigh() const;
  double GetCompRat(int i) const;
  uint8_t GetCompDisPosPtCnt() const;
  tagRPT GetCompRptDisPos(int i) const;
  int GetCompDisPosMirror() const;        // non-zero when the part is not mirrored
  double GetCompDisPosAngle() const;      // degrees
  double GetCompDisPosXMagnifi() const;
  double GetCompDisPosYMagnifi() const;
  tagRPT GetCompRptDisPosBase(int i) const;
  // A port's usage classification (254 unset) and sizes (0 width or diameter, 1 height).
  int GetTapYotoBun(int tap) const;
  int GetTapSize(int tap, int which) const;
  // The joint at a port: the partner's figure number (0 open), its port, that port's paired
  // axis point (the port itself), this part's port, the joint kind and the other-sheet flag.
  int32_t GetConnectGrpNo(int tap) const;
  int GetConnectCtrNo(int tap) const;
  int GetConnectSCtrNo(int tap) const;
  int GetConnectOwnNo(int tap) const;
  int GetConnectSetugo(int tap) const;
  int GetConnectSheetFlg(int tap) const;
  // The j-th component inside this one (a child of kind 0x120), and the k-th child figure of any
  // kind; null past the last.
  B_FigNode* GetChildCompNode(int j) const;
  B_FigNode* GetChildNode(int k) const;

 private:
  B_FigNode* m_comp;
};


// The part regeneration block of a rebuild (figure message 0x52713, answered in zfg_sizechg.cpp).
// Kind 1285 rebuilds the sizes of a member: with a size list (zfg_sizechg.h) the sizes of every
// family; without one the gas and the liquid diameter of ends 1 to 4 of a refrigerant pipe. Kind
// 1294 converts a duct to the code and sizes of its conversion block. Other kinds are refused.
constexpr int16_t ZFG_REGEN_REIB_SIZES = 1285;
struct tagZFG_BziSizeList;
struct tagACD_SlatConvertParm;
struct tagZFG_BziRegenParm {
  int16_t kind = ZFG_REGEN_REIB_SIZES;
  double gas[4] = {0, 0, 0, 0};
  double liquid[4] = {0, 0, 0, 0};
  ZGB_CShoki* shoki = nullptr;               // initial settings of the drawing
  const void* global = nullptr;              // the drawing's global part record
  tagZFG_BziSizeList* sizes = nullptr;       // the size list of a size change
  double lead = 0;                           // the first real of the member's route data
  uint8_t bendFlag[2] = {0, 0};              // keep flange position, keep curvature off
  uint8_t colorGiven = 0;
  uint8_t color = 0;
  BGB_CZum* zum = nullptr;                   // drawing of the member
  tagACD_SlatConvertParm* convert = nullptr; // kind 1294
  B_FigNode* baseForm = nullptr;             // base figure of a conversion
  uint8_t lineKind = 0;                      // line representation of a conversion
  uint8_t prepared = 0;
  uint8_t singleLine = 0;
  uint8_t sizeChange = 0;
  const void* radii = nullptr;               // kinds 1282 and 1297 (zfg_radius.h)
  const struct tagACD_SlebStdAttr* sleeveAttr = nullptr;   // kind 1296 (zfg_sleeve.h)
  const void* lining = nullptr;              // kind 1298: the sound-lining block (member_lining.h)
  const struct tagACD_BrmkTansenRow* symbolRow = nullptr;  // kind 1295: single-line symbol (member_symbol.h)
  ZGB_CShoki* kindShoki = nullptr;           // kind 1295: initial settings of the member's kind
  const int16_t* split = nullptr;            // kind 1286: a split fitting's new values {A, B} (member_wari.h)
};

// Splits a route into pipe lines of at most 19 vertices, reversed when the flag is set; a line
// that cannot take the rest ends halfway along the segment after its 18th vertex, where the next
// line begins (so consecutive lines meet on a straight stretch); the number of lines (0 below two
// vertices).
int zfigReibaiCreatePramPt(const B_CFormVctPt* route, std::vector<B_CFormVctPt>* lines, int reversed);

// The part creator of one figure kind on a sheet: outlines (PreBziCreate, 0 = outline made, then
// GetFig) and creates (BziCreate) the part a creation record describes. Its lower layers keep
// the position points, the points an outline answered and the part last made.
class ZFG_CBziCreateNormal : public ZFG_CBziDispose {
 public:
  ZFG_CBziCreateNormal(uint32_t kind, BGB_CSheet* sheet, const void* supply, ZGB_CShoki* shoki);
  ~ZFG_CBziCreateNormal() override;
  ZFG_CBziCreateNormal(const ZFG_CBziCreateNormal&) = delete;
  ZFG_CBziCreateNormal& operator=(const ZFG_CBziCreateNormal&) = delete;
  int PreBziCreate(tagACD_BziCreateParm* parm);
  // Takes a member's part for the next outline (PreBziCreate without a record): its code, sizes
  // and settings, laid on the points of `form` as the member reads them back (axis points, then
  // the orientation point), on `sheet` (none: the member's); `repr` 1 single line, 0 double line,
  // 255 the member's own. A `code` (not empty) or `sizes` (four, 0 keeps that end's) outline the
  // part as it would be made again so. 1 when the member is a part and the form has two points.
  int SetCreateParmFromNode(B_FigNode* member, const B_CFormVctPt* form, BGB_CSheet* sheet, uint8_t repr,
                            const char* code = nullptr, const int16_t* sizes = nullptr);
  // Outlines the part taken from a member: 0 when the outline was made, nothing created.
  int PreBziCreate();
  // Appends the figures of the last outline to the list; non-zero when there were any.
  int GetFig(B_CListForm* list);
  // The end points of the part last outlined from a member, in port order (none after a failure).
  const std::vector<tagRPT3>& GetPreEnds() const { return m_ends; }
  B_FigNode* BziCreate(tagACD_BziCreateParm* parm);

 private:
  B_CListForm m_figs;
  // The part taken from a member.
  B_FigNode* m_from = nullptr;
  BGB_CSheet* m_fromSheet = nullptr;
  std::vector<tagRPT3> m_pts;
  char m_code[13] = {};
  int16_t m_sizes[4] = {0, 0, 0, 0};
  uint8_t m_repr = 255;
  std::vector<tagRPT3> m_ends;
};
