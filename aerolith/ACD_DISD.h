// The member information dialogs of "bdisplay": the base ACD_CDialog (the member's data gathered
// from the drawing, one display record per connection port, the texts of the dialog) and its two
// dialogs, "部材表示（ダクト）" (4110) and "部材表示（配管）" (4111, vertical members in plan).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "figstore.h"
#include "geomtypes.h"
#include "bdl_listctrl.h"
#include "zfg_reibai.h"
#include "zmf_ryutai.h"
#include "zsa_siyoattr.h"

struct ZGB_CShoki;
struct ZBA_PipeEnd;

constexpr int ACD_BDISP_DUCT_TEMPLATE = 4110;
constexpr int ACD_BDISP_PIPE_TEMPLATE = 4111;
enum : int {
  IDC_BDISP_NAME1 = 1651,
  IDC_BDISP_USE_SYMBOL = 1101,
  IDC_BDISP_USE_NAME = 2034,
  IDC_BDISP_CATEGORY = 2037,
  IDC_BDISP_LENGTH = 2018,
  IDC_BDISP_PORT_LABEL = 3074,
  IDC_BDISP_PORT = 1691,
  IDC_BDISP_LEVEL = 1103,       // the port's level (the upper end's in the pipe dialog)
  IDC_BDISP_LEVEL_LOW = 1695,   // the lower end's level (pipe dialog)
  IDC_BDISP_HEIGHT_REF = 1104,
  IDC_BDISP_SIZE_LABEL = 3075,
  IDC_BDISP_LETTER1 = 1657,
  IDC_BDISP_LETTER2 = 1658,
  IDC_BDISP_SIZE1 = 1652,
  IDC_BDISP_SIZE2 = 1653,
  IDC_BDISP_UNIT1 = 1116,
  IDC_BDISP_UNIT2 = 1659,
  IDC_BDISP_FLOW_LABEL = 1685,
  IDC_BDISP_FLOW = 1654,
  IDC_BDISP_FLOW_UNIT = 1238,
  IDC_BDISP_R_LABEL = 2008,       // "R値："
  IDC_BDISP_R = 2021,             // bend radius (and curvature)
  IDC_BDISP_R_LABEL1 = 3124,      // the labels of a branch fitting's two radii
  IDC_BDISP_R_LABEL2 = 3125,
  IDC_BDISP_R2 = 3126,            // second or maximum bend radius
  IDC_BDISP_R_MAX_LABEL = 3127,   // "最大Ｒ値："
  IDC_BDISP_LINE_BOX = 2036,      // "複線図" or "単線図"
  IDC_BDISP_COLOR = 2023,
  IDC_BDISP_LINE_TYPE = 2024,
  IDC_BDISP_WIDTH1_LABEL = 2029,  // "線幅①：" to "線幅③："
  IDC_BDISP_WIDTH2_LABEL = 2030,
  IDC_BDISP_WIDTH3_LABEL = 2031,
  IDC_BDISP_WIDTH1 = 2015,
  IDC_BDISP_WIDTH2 = 2016,
  IDC_BDISP_WIDTH3 = 2017,
  IDC_BDISP_SINGLE_WIDTH_LABEL = 2032,   // "線幅："
  IDC_BDISP_SINGLE_WIDTH = 2033,
  IDC_BDISP_FLANGE_WIDTH_LABEL = 2043,   // "線幅(ﾌﾗﾝｼﾞ)："
  IDC_BDISP_FLANGE_WIDTH = 2044,
  IDC_BDISP_DISPLAY_LABEL = 2013,        // "表示："
  IDC_BDISP_DISPLAY = 2020,
  IDC_BDISP_DISPLAY_UNIT = 2042,        // the unit beside a single-line radius in 2020
  IDC_BDISP_LENGTH_LABEL = 1314,
  IDC_BDISP_LEVEL_LABEL = 1102,
  // The display sizes of a single-line member: the member's display size, the flange's (its
  // width and height for a rectangular duct) and a duct's single-line radius, each with its
  // label and unit.
  IDC_BDISP_DSIZE_LABEL = 2011,          // "部材表示ｻｲｽﾞ："
  IDC_BDISP_DSIZE = 2019,
  IDC_BDISP_DSIZE_UNIT = 2027,
  IDC_BDISP_FSIZE_LABEL = 2010,          // "ﾌﾗﾝｼﾞ表示ｻｲｽﾞ："
  IDC_BDISP_FSIZE_W_LABEL = 2049,        // "ﾌﾗﾝｼﾞ表示ｻｲｽﾞW："
  IDC_BDISP_FSIZE = 2022,
  IDC_BDISP_FSIZE_UNIT = 2028,
  IDC_BDISP_FSIZE_H_LABEL = 2045,        // "ﾌﾗﾝｼﾞ表示ｻｲｽﾞH："
  IDC_BDISP_FSIZE_H = 2046,
  IDC_BDISP_FSIZE_H_UNIT = 2047,
  IDC_BDISP_SINGLE_R_LABEL = 2012,       // "ﾀﾞｸﾄ単線R値："
  IDC_BDISP_SINGLE_R = 2048,
  IDC_BDISP_SINGLE_R_UNIT = 2041,
  // The sleeve rows: the sleeve box, its collar, flange, kind and link rows, its category and
  // length rows, and the sleeve port box with its port, level and size rows.
  IDC_BDISP_SLEEVE_BOX = 3071,
  IDC_BDISP_COLLAR_LABEL = 3063,
  IDC_BDISP_COLLAR = 3064,
  IDC_BDISP_FLANGE_LABEL = 3065,
  IDC_BDISP_FLANGE = 3066,
  IDC_BDISP_SLEEVE_KIND_LABEL = 3067,
  IDC_BDISP_SLEEVE_KIND = 3068,
  IDC_BDISP_LINK_LABEL = 3069,
  IDC_BDISP_LINK = 3070,
  IDC_BDISP_SLEEVE_CATEGORY_LABEL = 3057,
  IDC_BDISP_SLEEVE_CATEGORY = 3058,
  IDC_BDISP_SLEEVE_LENGTH_LABEL = 3059,
  IDC_BDISP_SLEEVE_LENGTH = 3060,
  IDC_BDISP_SLEEVE_PORT_BOX = 3044,
  IDC_BDISP_SLEEVE_PORT_LABEL = 3045,
  IDC_BDISP_SLEEVE_PORT = 3046,
  IDC_BDISP_SLEEVE_LEVEL_LABEL = 3047,
  IDC_BDISP_SLEEVE_LEVEL = 3048,   // the port's level (the upper end's in the pipe dialog)
  IDC_BDISP_SLEEVE_HEIGHT_REF = 3049,
  IDC_BDISP_SLEEVE_SIZE_LABEL = 3050,
  IDC_BDISP_SLEEVE_LETTER1 = 3051,
  IDC_BDISP_SLEEVE_SIZE1 = 3052,
  IDC_BDISP_SLEEVE_UNIT1 = 3053,
  IDC_BDISP_SLEEVE_LETTER2 = 3054,
  IDC_BDISP_SLEEVE_SIZE2 = 3055,
  IDC_BDISP_SLEEVE_UNIT2 = 3056,
  IDC_BDISP_SLEEVE_LEVEL_LOW = 1696,   // the lower end's level (pipe dialog)
  // The port box, and the heights of up to five points of a member without ports shown in it
  // in place of the port rows (with their labels "高さ１：" to "高さ５：").
  IDC_BDISP_PORT_BOX = 2035,
  IDC_BDISP_HEIGHT1 = 1106,
  IDC_BDISP_HEIGHT1_LABEL = 3711,
  // A straight pipe's slope (in the bend radius row, which pipes do not show).
  IDC_BDISP_SLOPE_LABEL = 2014,
  IDC_BDISP_SLOPE = 2040,
};
constexpr int ACD_BDISP_HEIGHT_ROWS = 5;

// The texts of a sleeve's rows from its sleeve type (the category byte of its part: 1, 3 and 8
// casings and the duct sleeve, 2 and 4 to 7 real sleeves) and the three flags of its attribute
// group 1303. A real sleeve alone has a collar and a flange to tell ("あり"/"なし",
// "内フランジ"/"外フランジ"); the others leave those texts empty.
struct tagACD_SleeveTexts {
  std::string kind, portCaption, collar, flange, link;
  bool real = false;
};
tagACD_SleeveTexts acdBdispSleeveTexts(int sleeveType, uint8_t link, uint8_t collar, uint8_t innerFlange);

// The display record of one connection port.
struct tagACD_DispRec {
  int16_t portNo = 0;
  tagRPT3 pos{};      // the port's position
  double size1 = 0, size2 = 0;
  double flow = -1;   // -1: not given
  double level = 0;
  int32_t memberSide = 0;   // 1 sanitary member, 2 air-conditioning member, else 0
  // Bend radii (-1 not known) with their curvature factors, the maximum bend radius of a
  // flexible member, the labels of a branch fitting's two radii.
  double radius1 = -1, radius2 = -1, factor1 = 0, factor2 = 0, maxRadius = -1;
  std::string radiusLabel1, radiusLabel2;
  std::string reprText;       // "複線図", or for a single-line member "実寸" or "固定"
  // A single-line member's fixed display sizes (member, flange width, flange height; a pipe's
  // two) and its single-line radius (a duct's, or the R value of a flexible, refrigerant or
  // sheath pipe).
  double dispSizes[3] = {0, 0, 0};
  double singleRadius = 0;
  uint8_t pipeType = 0;       // the pipe type of a flexible or refrigerant pipe (16 to 18 refrigerant)
  std::string lineKindText;   // "複線図" or "単線図"
};

// A line width as the dialog shows it: ": 通常" for the normal width, else a blank and the
// width in millimetres ("%4.2f").
std::string acdFormatLineWidth(int16_t width);
// The bend radius text: "%.0f（曲率：%.2f）" of a positive radius with its factor, else "情報なし".
std::string acdBdispRadiusText(double radius, double factor);

// The slope text of a pipe by its run over its rise `r` (plan length over height difference,
// 1000 or more for a level pipe): "垂直" below 0.0005, "垂直（計算値：1/r）" below 1, "1/n(計算値：1/r)"
// below 10 with n = r rounded, the same below 1000 with n = r + 2 cut down to a multiple of 5,
// else "水平" (r with three decimals).
std::string acdBdispSlopeText(double r);
// The run over rise of a pipe from one end to the other: plan length over the height
// difference, 1000 when the two ends lie at one height.
double acdBdispSlopeRun(const tagRPT3& a, const tagRPT3& b);

// The member kind of a member's kind code: 0 rectangular duct, 0x1000 round duct, 0x2000 pipe,
// 0x3000 flexible or refrigerant pipe, 0x4000 duct sleeve, 0x5000 pipe sleeve, 0x8000 sheath
// pipe; -1 for a member the dialogs do not show.
int32_t acdBdispMemberKind(uint32_t kindCode);
// The size texts of a port by member kind: label, two letters, two values, two units.
struct tagACD_SizeTexts {
  std::string label, letter1, letter2, value1, value2, unit1, unit2;
};
tagACD_SizeTexts acdBdispSizeTexts(int32_t kind, double s1, double s2);
// The flow text: "%d" of a positive flow, "0", or "未設定" for a flow not given.
std::string acdBdispFlowText(double flow);
// A level after the level reference name: "＋", "－" or "±" and the whole absolute value in
// `width` places ("%5d", "%7d").
std::string acdBdispLevelText(const std::string& ref, double level, int width);

constexpr int ACD_KDISP_TEMPLATE = 4639;
enum : int {
  IDC_KDISP_LARGE = 3034,
  IDC_KDISP_MIDDLE = 3035,
  IDC_KDISP_SMALL = 3036,
  IDC_KDISP_NAME = 3037,
  IDC_KDISP_CODE = 3038,
  IDC_KDISP_METHOD = 3039,
  IDC_KDISP_DIRECTION = 3040,
  IDC_KDISP_STOCK = 3041,
  IDC_KDISP_FL = 1077,
  IDC_KDISP_PORT = 1067,
  IDC_KDISP_MEMBER = 3677,
  IDC_KDISP_USE = 1989,
  IDC_KDISP_PORT_FL = 1078,
  IDC_KDISP_LETTER1 = 3086,
  IDC_KDISP_LETTER2 = 3087,
  IDC_KDISP_SIZE1 = 3088,
  IDC_KDISP_SIZE2 = 3089,
  IDC_KDISP_FLOW_LABEL = 1994,
  IDC_KDISP_FLOW = 1988,
  IDC_KDISP_EQUIP_FLOW_LABEL = 1995,   // the equipment's own flow: "風量：" or "流量："
  IDC_KDISP_EQUIP_FLOW = 1990,
  IDC_KDISP_DESIGN_LIST = 3001,          // the design data: item, value, unit
};

// The port kind of an equipment port record (0 rectangular duct, 1 circular duct, 2 pipe, 3
// drain, 4 refrigerant or flexible pipe) for equipment class 5 or 6; a record of another kind
// becomes a pipe record without use.
int acdKDispPortKind(ZOB_CConnectAttrParm* rec, int equipClass);
// The use name of a port by its kind and record.
std::string acdKDispUseName(int portKind, const ZOB_CConnectAttrParm& rec);

// The record that finds the port of a member nearest a picked point (acmdBuildMemberLeadParm)
// back to its defaults: no point, no end.
struct tagACD_LeadAnchor;
void acdInitDispSizeRec(tagACD_LeadAnchor* rec);
// A pipe end's nominal size from its end record; 0 when the record marks the end as having no size.
int16_t acdGetShortUnlessFlag(const ZBA_PipeEnd& rec);

// A port display record back to its defaults: sizes and level 0, flow and radii -1 (not given),
// texts empty.
void acdDispRecClear(tagACD_DispRec* r);
// The use symbol of a use entry as the dialog keeps it: six characters and a terminator.
void acdCopyUseSymbol(const char* entrySymbol, char symbol[7]);
// The fluid name of a usage's fluid index: the fluid master's row at the index, "????" for an
// index the table does not hold (a usage that is not defined gives -1) or an empty table.
std::string acdBdispFluidName(const B_CAEAR<tagZMF_RyutaiMaster>& fluids, int index);
// The port of a member that stands at point `ctr` of its outline (a duct sleeve's by its duct-end
// record), -1 for none.
int acdGetFlangeNo(B_FigNode* node, int ctr);

// The three blocks the dialogs gather a member from, by the member's attribute query: the part
// code block (40 bytes: the code, its name at byte 13), the member attribute block (152) and the
// display-size block (64). 1 with the block copied into `dest`, 0 when the member has none or
// no node or destination is given.
constexpr size_t ACD_BZI_CODE_BLOCK = 40, ACD_BZI_ATTR_BLOCK = 152, ACD_BZI_DISP_BLOCK = 64;
int acmdBziGetCodeBlock(B_FigNode* node, void* dest);
int acmdBziGetAttrBlock(B_FigNode* node, void* dest);
int acmdBziGetDispBlock(B_FigNode* node, void* dest);

// Ends the command of the information dialogs (their "閉じる").
void acdBdispEndCommand();

class ACD_CDialog : public ADL_CDialog {
 public:
  ACD_CDialog(const ADL_DlgTemplate* tmpl, HWND parent);
  B_FigNode* m_node = nullptr;   // the member picked
  int16_t m_zid = 0;             // the window of the pick
  tagRPT m_point{};              // the picked point
  std::vector<tagACD_DispRec> m_ports;
  int m_curPort = 0;   // the entry of m_ports shown first: the port nearest the picked point
  int32_t m_kind = 0;
  // The member's kind from its part kind: 1 for a kind the dialogs show, 0 (kind -1) otherwise.
  virtual int ClassifyMember();
  // Reads the member into the dialog; false for a member it cannot show.
  bool GatherMember();
  // One display record per connection port of the member, in port order (a port whose
  // attributes cannot be read is left out); 1 when the member has ports.
  virtual int BuildPortTable();
  // The display record of one port: its sizes, flow, level, representation and bend radii; 0
  // when they cannot be read.
  virtual int BuildPortRecord(int16_t port, tagACD_DispRec* r);
  // Fills the dialog's texts (title, names, use, first port).
  virtual void SetupDialog();
  // The fluid row of a pipe, flexible or refrigerant pipe or sheath pipe: the label "流体：" and
  // the member's fluid name; both empty for other kinds. No control of the member dialogs shows
  // them: they are kept with the dialog's other texts.
  virtual void SetFluidText();
  std::string m_fluidLabel, m_fluidText;
  void SelectPort(unsigned index);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  virtual void SetHeightTexts(const tagACD_DispRec& r);
  // The title by the member's kind, its name, its use symbol and name (1 when the symbol is shown).
  virtual void SetTitleText();
  virtual void SetNameTexts();
  virtual int SetUseText();
  // The size rows and the flow rows of a port.
  virtual void SetSizeTexts(const tagACD_DispRec& r);
  virtual void SetFlowTexts(const tagACD_DispRec& r);
  // The rows of a sleeve in place of the member's (or the reverse), with the sleeve's texts.
  virtual void ArrangeControls();
  void SetupTexts();
  // The heights of the member's points (at most five) in the port box, captioned "高さ情報", in
  // place of the port rows: for a member without ports.
  void ShowHeights();
  bool m_heights = false;   // the member has no ports: its heights are shown
  // A level (a port's or a point's, converted by the sheet) after the level reference name:
  // "＋2650", "-300", "±    0"; "情報なし" in a section.
  std::string LevelText(double level) const;
  bool IsSleeve() const { return m_kind == 0x4000 || m_kind == 0x5000; }
  int PortCombo() const;
  std::string m_code, m_useSymbol, m_useName, m_levelRef;
  // The fluid master's rows, and the member's fluid (from its usage) by index and by name.
  B_CAEAR<tagZMF_RyutaiMaster> m_fluids{50, 10};
  int32_t m_fluidIndex = -1;
  std::string m_fluidName;
  int32_t m_planKind = 1;
  uint8_t m_heightRef = 0;

 private:
  void ShowPort(const tagACD_DispRec& r);
  void SetMemberTexts(const tagACD_DispRec& r);
  void SetDisplayTexts(const tagACD_DispRec& r);
  void ReadRepresentation(tagACD_DispRec* r) const;
  bool ReadBendRadii(tagACD_DispRec* r) const;
  uint16_t m_subId = 0xFFFF;
  std::string m_colorText, m_lineTypeText, m_widths[5];
  std::string m_slopeText;   // a pipe's slope ("未設定" for anything but a straight pipe)
  // The slope of a straight pipe as the window shows it: in plan from its two ends' plan
  // length and heights, in a section from its run along the section and its rise there.
  std::string PipeSlopeText() const;
  double m_length = -1;
  uint8_t m_flowUnitStyle = 0;
  tagACD_SleeveTexts m_sleeve;
};

// The equipment information dialog "機器情報": classification, name and code, and per
// connection port its member kind, use, level, sizes and flow.
class ACD_CKDisp : public ADL_CDialog {
 public:
  explicit ACD_CKDisp(HWND parent);
  B_FigNode* m_node = nullptr;
  int16_t m_zid = 0;
  tagRPT m_point{};
  std::vector<ZOB_CConnectAttrParm> m_ports;
  std::vector<double> m_levels;
  std::vector<tagRPT3> m_marks;   // the plan positions of the connection marks
  // The FL height, known only for equipment drawn in a plan.
  int32_t m_flHeight = 0;
  bool m_noFlHeight = true;
  // The equipment's own flow values (air volumes when m_air), none when it takes none.
  std::vector<double> m_flows;
  bool m_air = false;
  ZSA_CSiyoAttr m_siyo;
  BIF_CListCtrl m_list;
  bool GatherMember();
  void SetupDialog();
  void SelectPort(int index);

 protected:
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  std::string m_large, m_middle, m_small, m_name, m_stock, m_code;
};

class ACD_CBdispDuct : public ACD_CDialog {
 public:
  explicit ACD_CBdispDuct(HWND parent);
};

// The dialog of a riser: its two ends listed by level, the level row the range between them.
class ACD_CBdispPipe : public ACD_CDialog {
 public:
  explicit ACD_CBdispPipe(HWND parent);
  void SetupDialog() override;

 protected:
  void SetHeightTexts(const tagACD_DispRec& r) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  double m_low = 0, m_high = 0;
};
