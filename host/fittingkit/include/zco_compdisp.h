// The component display of the part engine: the figures of a component loaded for display, as
// a node list with the index of the current one (the figure of the last build); and a library
// part loaded from its component file for placement, held by a base point, dragged, previewed
// and drawn into a sheet.
//
// A component file ("<library>.NCP") is a Jet database: table "[部品]" with one row per part
// ("[部品コード]", its plan box "[X1]" "[Y1]" "[X2]" "[Y2]" about its base point and its height
// "[H]"), table "[接続口]" with its ports ("[部品コード]", "[番号]", position "[X]" "[Y]" "[Z]"
// above the part's level, outward direction "[DX]" "[DY]" "[DZ]", "[種別]" 0 pipe, 2
// rectangular duct, 3 round duct, 4 refrigerant, "[系統]" the joint family such as "DDCT",
// sizes "[S1]" "[S2]").
//
// A placed part is a figure of kind 0x50120: its points are its base point, the ends of its unit
// x and y axes (so its turn and mirroring can be read back), then the four corners of its plan
// box, all at its level; its ports are the file's ports carried to the place, and it has one
// port figure (kind 0x540) per port, whose two points are its port's line (zfg_portstate.h: a
// point ZFG_PORT_LEAD back inside the part, then the connection point), so that the part is
// stored again with its ports. The figures stored with the part ("[図形]", in the order of
// their numbers) follow the port figures as its further children, carried to the place: points,
// lines, polylines, paths, faces and texts as they were stored, any other kind as the polyline of
// its points.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figcnvparm.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;
class ZSA_CSiyoAttr;

// Figure messages of a component (kind 0x50120).
enum : uint32_t {
  ZCO_MSG_LEVEL_GET = 0xC0054E2Du,     // data: double, the part's level
  ZCO_MSG_LEVEL_SET = 0x54E2Eu,        // data: ZCO_LevelRec
  ZCO_MSG_SCALE = 0x54E28u,            // data: ZCO_ScaleRec, sizes scaled about the base point
  ZCO_MSG_SIZE_FIXED = 0xC0054E46u,    // no data: 0x40000 when its sizes cannot change, else 0
  ZCO_MSG_MOVE = 347697u,              // data: tagRPT3 displacement; the ports leave their partners
  // data: tagRPT3[4], the part's 3-D box as a corner A (the first corner of its plan box, at its
  // level), the corners P1 and P2 of the plan box beside A, and P3 over A at the part's height
  ZCO_MSG_BOX = 0x54E3Eu,
  ZCO_MSG_DRAW_FORMS = 0xC0000025u,    // data: ZCO_DrawFormsRec, the part drawn into forms
  // data: ZCO_PartInfo, how the part was registered (0xC00003E8 answers a figure's reference
  // point in this host, so the part information has a message of its own)
  ZCO_MSG_PART_INFO = 0xC0054E47u,
};
// The part information of a component: its registration method from its component file's row
// ("登録方法"; ZCO_PART_THREE_SIZES for a part drawn in three sizes, 1 when the file keeps none)
// and the three size factors of such a part ("倍率大", "倍率中", "倍率小": for sheets of scale
// ratio below 70, below 150, and from 150 on; 1 where the file keeps none). A figure that is no
// component leaves the record as it was (kind 0).
constexpr uint8_t ZCO_PART_THREE_SIZES = 4;
struct ZCO_PartInfo {
  uint8_t kind = 0;
  double factor[3] = {1, 1, 1};
};
// The index of the size factor a sheet of scale ratio `ratio` (the scale's denominator over its
// numerator) takes: 2 from 150 on, 1 from 70 on, else 0.
int zcompThreeSizeIndex(double ratio);
class B_CListForm;
// What a figure draws of itself into a list of forms (a preview that is not a figure), message
// ZCO_MSG_DRAW_FORMS. A component gives its plan outline, the closed polygon of the four corners
// of its plan box as it lies (turned and mirrored as it is) at its level, and a figure that is
// neither component nor member gives the line of its points: both with the drawing point
// `position` at the origin, each point put through the current planar transform (geomkit
// lmtransSetMove and the like). A part loaded for display lies with its base point at the origin
// of its own drawing, so there `position` is a point about the base point (such as the point the
// part is held by). A member (kinds 1280, 1536 and 1152) gives its outline figures as they lie in
// its drawing (the position is not used). The forms are appended to `forms`; the sheet is the one
// the forms are meant for (kept). A figure without points adds nothing and refuses.
struct ZCO_DrawFormsRec {
  BGB_CSheet* sheet = nullptr;
  tagRPT position{0, 0};
  B_CListForm* forms = nullptr;
};
// What the isometric drawing asks of a placed part besides its box: whether it has a 3-D box (a
// height above 0), and the face of the box its plan figures lie on, the second character of its
// part code ("0" the face over the plan box, "5" the plan box's own face; others name no face).
struct ZCO_BoxInfo {
  uint8_t boxFlag = 0;
  char face = 0;
};
// 1 with the record filled for a placed part, 0 for another figure.
int zcompGetBoxInfo(B_FigNode* part, ZCO_BoxInfo* out);
struct ZCO_LevelRec {
  double level = 0;
  uint8_t flag = 1;
};
struct ZCO_ScaleRec {
  double fx = 1, fy = 1, fz = 1;
  int32_t reserved = 0;
};
constexpr int ZCO_SIZE_FIXED = 0x40000;

// The plan box and height of a component (about its base point, before any turn). It is also
// the part's outline answer (figure message 0x54E39, figcnvparm.h), which a component answers
// with its plan box as the first region (a box, corners counter-clockwise from x1, y1) and no
// second region.
class ZCO_CCompArea : public BOB_CMakeCnvParm {
 public:
  ZCO_CCompArea(B_FigNode* part, const void* display);
  bool IsValid() const { return m_valid; }
  double Length() const { return x2 - x1; }
  double Width() const { return y2 - y1; }
  double Height() const { return h; }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, h = 0;

 private:
  bool m_valid = false;
};

class ZCO_CCompDisp {
 public:
  ZCO_CCompDisp();
  ZCO_CCompDisp(const ZCO_CCompDisp&) = delete;
  ZCO_CCompDisp& operator=(const ZCO_CCompDisp&) = delete;
  virtual ~ZCO_CCompDisp();

  // The current figure; null when nothing is loaded.
  B_FigNode* GetCurNode() const;

  std::vector<B_FigNode*> nodes;   // figures of the loaded component
  int32_t curIndex;                // index into nodes, -1 none

  // ---- a library part for placement
  // Loads the part of the code from its component file into the display's own drawing (the
  // part before it is dropped); 1 done, 0 when the file cannot be read or has no such part.
  int SeqFileToNodeLink(const char* code, const char* file);
  // The same, but the parts loaded before stay in the display's drawing and its node list (a
  // composition of several parts: an outlet and the box around it); the new part becomes the
  // current node. `flag` is kept for the callers.
  int SeqFileToNodeLink(const char* code, const char* file, int flag);
  // The loaded part (in the display's own drawing), null when none is loaded.
  B_FigNode* GetPartNode() const;
  // Keeps the design-data (仕様) attributes for the parts drawn from now on.
  int AddSiyoAttr(const ZSA_CSiyoAttr* attr);
  // The base point by which the part is held: its own base point again, or a point of the part
  // (in its own coordinates).
  void MoveBasePt();
  void Offset(const tagRPT& pt, int reserved);
  tagRPT GetBasePt() const { return m_base; }
  // The drag image of the part turned by the angle (degrees) about the base point, held at the
  // base point; 1 done, 0 without a part.
  int DragSetUp(BGB_CSheet* sheet, const tagRPT& at, double angle, int flag);
  int DragSetUp(BGB_CSheet* sheet, const tagRPT& at, int flag) { return DragSetUp(sheet, at, 0.0, flag); }
  // A temporary figure of the part at a place (shown until TempFigDelete).
  int TempFigSetUp(BGB_CSheet* sheet, const tagRPT& at, double angle);
  void TempFigDelete();
  // Draws the part into the sheet with its base point at the point, turned by the angle; its
  // ports that meet open ports of members are joined; components put into it (an outlet in its
  // box) are drawn with it as its members. The new figure, null on failure.
  B_FigNode* DrawProc(BGB_CSheet* sheet, const tagRPT& at, double angle);
  // Breaks a placed part into its pieces where it has any (a part of one piece stays); 1.
  int ExplodeComp(B_FigNode* placed);

 private:
  BGB_CZum* m_work = nullptr;
  uint64_t m_workSerial = 0;
  B_FigNode* m_part = nullptr;
  tagRPT m_base{0, 0};
  intptr_t m_temp = 0;
  std::vector<std::pair<std::string, std::string>> m_siyo;
  void dropPart();
  int loadPart(const char* code, const char* file, bool keep);
};
