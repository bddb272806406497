// The text-change dialogs of the annotation command: a member's or part's name
// ("部材名称文字変更"), an air volume or flow ("風量文字変更" / "流量文字変更") and an L
// dimension or R value ("Ｌ寸法文字変更" / "Ｒ値文字変更", one template in two modes).
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "mfc/afxstr.h"

struct B_FigNode;

constexpr int ACD_BATC_NAME_TEMPLATE = 4127;
constexpr int ACD_BATC_RYOU_TEMPLATE = 4128;
constexpr int ACD_BATC_LSUN_TEMPLATE = 4126;
enum : int {
  IDC_BATC_NAME_LABEL = 1298, IDC_BATC_NAME_EDIT = 1299,
  IDC_BATC_RYOU_AIR = 1302, IDC_BATC_RYOU_EDIT = 1312, IDC_BATC_RYOU_CMH = 1303, IDC_BATC_RYOU_FLOW = 1304,
  IDC_BATC_RYOU_LMIN = 1305, IDC_BATC_RYOU_M = 1306, IDC_BATC_RYOU_3 = 1307, IDC_BATC_RYOU_H = 1308,
  IDC_BATC_LSUN_LABEL = 1309, IDC_BATC_LSUN_UNIT = 1310, IDC_BATC_LSUN_EDIT = 1311, IDC_BATC_LSUN_R = 1312,
};

// Exchange record of the flow dialog.
struct tagACD_BatcRyouParm {
  int16_t kind = 0;      // 1 or 2 air volume, 3 or 5 flow
  uint8_t unit = 0;      // air volume: 1 [CMH], else m3/h
  uint8_t spare = 0;
  double value = -1.0;   // current value, -1.0 none
  double newValue = 0;   // out
};

// Exchange record of the L/R dialog.
struct tagACD_BatcLsunParm {
  B_FigNode* member = nullptr;
  int32_t spare = 0;
  double value = -1.0;   // current L or R, -1.0 none
  double newValue = 0;   // out
  int16_t checkSize = 0; // R mode: the size R is tested against
  uint8_t mode = 0;      // 0 L dimension, 1 R value
};

class ACD_BATC_NAME : public ADL_CDialog {
 public:
  explicit ACD_BATC_NAME(HWND parent = nullptr);
  // pair[0] in, pair[1] out (whatever the result); the modal result.
  INT_PTR Run(unsigned templ, HWND parent, CString pair[2]);
  CString name;
  uint8_t partMode = 0;   // 1: a part's name (up to 100 bytes), else a member's (up to 20)

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

class ACD_BATC_RYOU : public ADL_CDialog {
 public:
  explicit ACD_BATC_RYOU(HWND parent = nullptr);
  INT_PTR Run(unsigned templ, HWND parent, tagACD_BatcRyouParm* rec);
  CString valueText;
  int16_t kind = 0;
  uint8_t unit = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

class ACD_BATC_LSUN : public ADL_CDialog {
 public:
  explicit ACD_BATC_LSUN(HWND parent = nullptr);
  // 1 OK, 2 cancelled or refused by the part engine after OK.
  INT_PTR Run(unsigned templ, HWND parent, tagACD_BatcLsunParm* rec);
  unsigned int value = 0;
  B_FigNode* member = nullptr;
  uint8_t mode = 0;
  int16_t checkSize = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
