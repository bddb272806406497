// The dialog "接続口属性": the attributes of one connection port (the kind of member that
// connects, its use, sizes, level and flow), with the port use tables and the port-kind helpers
// other dialogs share, and the marks drawn while a port's direction is picked.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "aif_bzisizecombo.h"
#include "forms.h"
#include "geomtypes.h"
#include "zfg_reibai.h"

struct BGB_CSheet;
struct ZGB_CShoki;

constexpr int ACD_CONNECT_ATTR_TEMPLATE = 4284;
enum : int {
  IDC_CONN_RECT = 1093,    // "角ダクト"
  IDC_CONN_ROUND = 1094,   // "丸ダクト"
  IDC_CONN_PIPE = 1975,    // "配管"
  IDC_CONN_DRAIN = 1976,   // "ドレネジ"
  IDC_CONN_REIB = 3082,    // "冷媒管"
  IDC_CONN_LABEL1 = 1980,
  IDC_CONN_DUCT1 = 1982,
  IDC_CONN_LIST1 = 3080,
  IDC_CONN_LABEL2 = 1981,
  IDC_CONN_DUCT2 = 1983,
  IDC_CONN_LIST2 = 3081,
  IDC_CONN_USE = 1984,
  IDC_CONN_FL_LABEL = 1992,
  IDC_CONN_DEPTH_LABEL = 3855,
  IDC_CONN_LEVEL = 1985,
  IDC_CONN_GET_LEVEL = 3849,
  IDC_CONN_GET_DEPTH = 3854,
  IDC_CONN_FLOW_LABEL = 1994,
  IDC_CONN_FLOW = 1988,
  IDC_CONN_FLOW_UNIT = 3097,
};

// One row of a port use table: use code, text, tube class.
struct tagACD_PortUseRow {
  int16_t code = 0;
  const char* text = "";
  uint8_t tube = 0;
};
constexpr int ACD_PORT_PIPE_USES = 21;
constexpr int ACD_PORT_DUCT_USES = 8;
void acdInitPortUseTables(tagACD_PortUseRow* pipe, tagACD_PortUseRow* duct, tagACD_PortUseRow* reib,
                          tagACD_PortUseRow* drain);
// The port kind of the five radios: 0 rectangular duct ... 4 refrigerant; 1 when none is checked.
int acdGetPortKind(const ADL_CDialog* dlg);
// The record kind of a port kind: 0 -> 2, 1 -> 3, 2 and 3 -> 0, 4 -> 4, -1 -> 5, else 3.
int acdPortKindToAttrKind(int portKind);

class ACD_CConnectAttrDlg : public ADL_CDialog {
 public:
  ACD_CConnectAttrDlg(HWND parent, int mode);
  ZOB_CConnectAttrParm m_rec{};   // in and out
  double m_level = 0;             // in and out: the FL
  BGB_CSheet* m_sheet = nullptr;  // the sheet the sizes are for (the current one when null)
  ZGB_CShoki* m_shoki = nullptr;
  int32_t m_location = 0;         // 1: the part has a location (the level can be fetched)
  int32_t m_planKind = 1;         // the part's view: 1 plan, 2 section
  int32_t m_result = 0;           // 0 none, 1 OK, 2 cancel, 3 level button, 4 Backspace, 5 Esc
  // A panel shown again after its level was fetched: the level in its field, ready for a result.
  void Reopen(double level);
  // Modes 1 and 2 make the dialog the panel of a step: created modeless, it posts its result.

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  // "ﾚﾍﾞﾙ取得" and "奥行取得": result 3, the step fetches the level (or depth) in a view of the part.
  void OnGetLevel();
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // In a panel, Backspace (result 4) and Esc (result 5) hand the panel back to the step,
  // whichever control has the focus.
  bool PreTranslateMessage(ADL_Msg* msg) override;

 private:
  void Close(int result);
  void InitKindRadios();
  void FillUseBox();
  void SelectUse();
  void LabelSizes();
  void ShowSizes();
  // The pipe kind whose sizes the pipe size list offers (4 letters and the terminator): that of
  // the first pipe usage of the initial settings with the chosen use's code, "PSGP" without one.
  void PipeSizeListKey(char key[5]) const;
  AIF_CBziSizeComboBox m_list1, m_list2;   // the size lists: pipe or gas, liquid
  tagACD_PortUseRow m_pipe[ACD_PORT_PIPE_USES];
  tagACD_PortUseRow m_duct[ACD_PORT_DUCT_USES];
  tagACD_PortUseRow m_reib, m_drain;
  bool m_panel;
  bool m_posted = false;   // the panel has handed over its result
};

// Marks of a port's direction in a list form (emptied first) at the view's current attributes:
// an upward or downward triangle at the point (apex 60 above or below), a text at point +
// offset, a line from one point to another. Each returns the list.
B_CListForm* acdMakeUpMark(B_CListForm* list, int16_t zid, const tagRPT3& at);
B_CListForm* acdMakeDownMark(B_CListForm* list, int16_t zid, const tagRPT3& at);
B_CListForm* acdMakeArrowForm(B_CListForm* list, int16_t zid, const tagRPT3& from, const tagRPT3& to);
// A text of the mark: the host's string attribute 3 with the justification (bits 16 to 19 of its
// flag word), its height left 0 (the rubber band draws it at the attribute's own), at point +
// offset, at the view's current attributes.
class B_CFormString;
// The height in the view's units of a mark's text: the host's string attribute 3 (a height on
// paper) times the view's paper scale; the paper height alone for a view that does not exist.
double acdTextHeight(int16_t zid);
B_CFormString* acdMakeTextForm(B_CFormString* text, int16_t zid, const char* value, const tagRPT3& at,
                               const tagRPT& offset, uint32_t justification);
