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

struct ZGB_CShoki;

constexpr int ACD_BDISP_DUCT_TEMPLATE = 4110;
constexpr int ACD_BDISP_PIPE_TEMPLATE = 4111;
enum : int {
  IDC_BDISP_NAME1 = 1651,
  IDC_BDISP_USE_SYMBOL = 1101,
  IDC_BDISP_USE_NAME = 2034,
  IDC_BDISP_CATEGORY = 2037,
  IDC_BDISP_LENGTH = 2018,
  IDC_BDISP_PORT = 3074,
  IDC_BDISP_LEVEL = 1103,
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
};

// The display record of one connection port.
struct tagACD_DispRec {
  int16_t portNo = 0;
  tagRPT3 pos{};      // the port's position
  double size1 = 0, size2 = 0;
  double flow = -1;   // -1: not given
  double level = 0;
  int32_t memberSide = 0;   // 1 sanitary member, 2 air-conditioning member, else 0
};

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

class ACD_CDialog : public ADL_CDialog {
 public:
  ACD_CDialog(const ADL_DlgTemplate* tmpl, HWND parent);
  B_FigNode* m_node = nullptr;   // the member picked
  int16_t m_zid = 0;             // the window of the pick
  tagRPT m_point{};              // the picked point
  std::vector<tagACD_DispRec> m_ports;
  int32_t m_kind = 0;
  // Reads the member into the dialog; false for a member it cannot show.
  bool GatherMember();
  // Fills the dialog's texts (title, names, use, first port).
  void SetupDialog();
  void SelectPort(unsigned index);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ShowPort(const tagACD_DispRec& r);
  std::string m_code, m_useSymbol, m_useName, m_levelRef;
  double m_length = -1;
  uint8_t m_flowUnitStyle = 0;
};

class ACD_CBdispDuct : public ACD_CDialog {
 public:
  explicit ACD_CBdispDuct(HWND parent);
};

class ACD_CBdispPipe : public ACD_CDialog {
 public:
  explicit ACD_CBdispPipe(HWND parent);
};
