// The connection points of the equipment wizard: one point's data (where a duct or pipe joins the
// equipment being registered, in which direction, with which member kind, size, use, floor level
// and air volume or flow), their list with its archive form, and the editor panel (template 4617,
// shown in the host's command bar) with one grid row per point and the buttons "接続口の表示(&S)",
// "接続方向の変更(&H)", "ＦＬ計測(&M)", "接続口の追加(&A)", "接続口の削除(&D)", "戻る", "OK" and
// "ｷｬﾝｾﾙ". The panel edits its own copy of the points; a button that needs the drawing or ends the
// editing records a result and hands control back to the wizard step, which reads the panel's
// state back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACD_CConnectAttrDlg.h"
#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "figstore.h"
#include "geomtypes.h"
#include "mfc/afxarch.h"
#include "mfc/afxcoll.h"
#include "zfg_reibai.h"

struct B_FigNode;
struct BGB_CZumWndView;

// One connection point. Its archive form is 104 bytes: the figure node as a 32-bit word (written
// 0: it means nothing once read), 4 unused bytes, the tail point, the port point and the 48-byte
// connection attribute. The direction is the vector from the tail point to the port point; the
// port point's z is the floor level shown as FL.
struct tagACD_KWizConePtData {
  B_FigNode* node = nullptr;   // the point's figure in the drawing, null before it is drawn
  tagRPT3 tail{};
  tagRPT3 port{};
  ZOB_CConnectAttrParm attr{};
};
constexpr unsigned ACD_KWIZ_CONEPT_ARCHIVE_BYTES = 104;

class ACD_KWizConePtArray : public CArray<tagACD_KWizConePtData> {
 public:
  // The count in the archive's count encoding, then every point's 104 bytes.
  void Serialize(CArchive& ar);
};

// The panel's results.
enum : uint8_t {
  ACD_KWIZ_OK = 0, ACD_KWIZ_CANCEL = 1, ACD_KWIZ_BACK = 2, ACD_KWIZ_MEASURE_FL = 3, ACD_KWIZ_DIRECTION = 4,
  ACD_KWIZ_ADD = 5, ACD_KWIZ_OPEN = 9,
};

// What the wizard keeps between two showings of the panel.
struct tagACD_KWizConePtState {
  ACD_KWizConePtArray points;
  uint8_t result = ACD_KWIZ_OPEN;
  std::vector<B_FigNode*> toDelete;   // figures of deleted points
  int16_t zid = 0;
  std::vector<B_FigNode*> existing;   // figures of the points already drawn
  int32_t col = 0, row = 0;           // the current cell
  BDP_HTEMP* others = nullptr;        // temporary displays: vectors of the other points,
  BDP_HTEMP* current = nullptr;       // of the current point,
  BDP_HTEMP* marks = nullptr;         // and the point marks
};

constexpr int ACD_KWIZ_PANEL_TEMPLATE = 4617;
enum : int {
  IDC_KWIZ_GRID = 1592,
  IDC_KWIZ_SHOW = 3635,
  IDC_KWIZ_DIRECTION = 3636,
  IDC_KWIZ_MEASURE = 3637,
  IDC_KWIZ_ADD = 2193,
  IDC_KWIZ_DELETE = 2194,
  IDC_KWIZ_BACK = 4,
  IDC_KWIZ_OK = 902,
  IDC_KWIZ_CANCEL = 903,
};

// Grid columns; row 1 holds the headings, point i stands in row i + 2.
enum : int {
  ACD_KWIZ_COL_NO = 1, ACD_KWIZ_COL_DIRECTION, ACD_KWIZ_COL_MEMBER, ACD_KWIZ_COL_SIZE1, ACD_KWIZ_COL_SIZE2,
  ACD_KWIZ_COL_USE, ACD_KWIZ_COL_FL, ACD_KWIZ_COL_FLOW,
};

class ACD_CKWizKucRemake : public BDL_CDialog {
 public:
  explicit ACD_CKWizKucRemake(CWnd* parent);
  ~ACD_CKWizKucRemake() override;

  // Takes the state's points, figures, drawing, current cell and display handles (result 9:
  // open), then makes the panel's window; with `first` the current cell is the first point's
  // number (the heading row without points).
  void CreatePanel(int templateId, CWnd* parent, tagACD_KWizConePtState* state, int first);
  // The panel's points, result, figures to delete and current cell into the state (nothing
  // without a window).
  void GetPanelState(tagACD_KWizConePtState* state);
  BOOL DestroyWindow() override;

  // Member index (0 角ダクト, 1 丸ダクト, 2 配管, 3 ドレネジ, 4 冷媒管) and port kind.
  static int MemberToPortKind(int member);
  static int PortKindToMember(int kind, int useCode);
  // The use code of an entry of a member's use list (254 for an unknown member), and the entry of a
  // code (0 when none has it).
  int UseIndexToCode(int member, int index) const;
  int UseCodeToIndex(int member, int code) const;
  // Direction entries: 0 立上り, 1 立下り, 2 上向き, 3 右向き, 4 下向き, 5 左向き, 6 任意方向.
  static int VectorToDirection(const tagACD_KWizConePtData& p);
  static void DirectionToVector(tagACD_KWizConePtData* p, int direction);
  // The nominal sizes of the part family of a use (the standard-length master), without 175.
  std::vector<int> LoadPipeSizes(int member, int useIndex) const;

  ADL_CSpreadSheet m_grid;
  ACD_KWizConePtArray m_points;
  uint8_t m_result = ACD_KWIZ_OK;
  std::vector<B_FigNode*> m_toDelete;
  int16_t m_zid = 0;
  std::vector<B_FigNode*> m_existing;
  int32_t m_col = 0, m_row = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void InitSheet();
  void FillRow(int index);
  void SetSize1Cell(int row, int member, int useIndex);
  void SetSize2Cell(int row, int member);
  void SetUseCell(int row, int member);
  void SetFlowCell(int row, int member);
  void EnableRowButtons(bool on);
  void OnChangeCell(int col, int row);
  void OnLeaveCell(int newCol, int newRow);
  void OnDeletePoint();
  void OnShowPoints();
  void OnOk();
  void ReturnToHost();
  void RedrawVectors();
  int MemberOfRow(int row) const;

  tagACD_PortUseRow m_pipeUses[ACD_PORT_PIPE_USES];
  tagACD_PortUseRow m_ductUses[ACD_PORT_DUCT_USES];
  tagACD_PortUseRow m_reibUse[1];
  tagACD_PortUseRow m_drainUse[1];
  BDP_HTEMP* m_others = nullptr;
  BDP_HTEMP* m_current = nullptr;
  BDP_HTEMP* m_marks = nullptr;
  bool m_filling = false;
};

// Deletes a temporary display and nulls its handle (nothing for a null address or handle).
void acdTempDispDelete(BDP_HTEMP* handle);
// The arrows (or up and down marks) of the points, the current row's in the current-point
// display, the others in the other display, both made again.
void acdKWizDrawConeVectors(BDP_HTEMP* others, BDP_HTEMP* current, int16_t zid, const ACD_KWizConePtArray& points,
                            int currentRow);
// A point mark at every port point, made again.
void acdKWizDrawConeMarks(BDP_HTEMP* marks, int16_t zid, const ACD_KWizConePtArray& points);
// Zooms the drawing's window to one point, or to all points for a negative index.
void acdKWizZoomConePt(int16_t zid, const ACD_KWizConePtArray& points, int index);
// A real rectangle in device units of a view: each coordinate floor(value x scale).
RECT acdAreaToDevice(double scale, const double area[4]);
// A record's first six 32-bit fields -1, its fields 11 to 13 (from 1) 0.
void acdIndexRecReset(int32_t* rec);
