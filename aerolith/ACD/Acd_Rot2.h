// The route move bar: how a picked route section moves (route step 502), with a preview of the
// members that move.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"
#include "figstore.h"
#include "zfg_nodearray.h"

// A picked member as the editing steps hand it over: two words, then the member's figure node.
struct tagACD_MemberRef {
  int32_t word0;
  int32_t word1;
  B_FigNode* node;
};

// What the move step hands to the bar.
struct tagACD_MovePtnParm {
  int32_t method;       // 0 along the slope, 1 horizontal keeping slopes, 2 horizontal keeping end levels
  int32_t side;         // 0 or 1: the side that moves
  tagACD_MemberRef* member;
  uint8_t c1, c2, c3, c4;
  Z_CNodeArray setA, setB;
};

enum : int {
  IDC_ROT2_ALONG = 3672,
  IDC_ROT2_KEEP_SLOPE = 3673,
  IDC_ROT2_KEEP_LEVEL = 3674,
  IDC_ROT2_SWITCH = 3675,
  IDC_DLG_HELP = 57670,
};
constexpr int ACD_ROT2_TEMPLATE = 4635;

class ACD_CRot2MovPtnDlg : public ADL_CDialog {
 public:
  explicit ACD_CRot2MovPtnDlg(HWND parent = nullptr);
  ~ACD_CRot2MovPtnDlg() override;

  void SetUseFlag(int32_t flag) { useFlag = flag; }
  int32_t GetUseFlag() const { return useFlag; }
  bool Open(int templateId, HWND parent, const tagACD_MovePtnParm* parm, uint8_t resetSide);
  void GetMoveValues(int32_t* method, int32_t* side);
  bool IsSwitchEnabled() const;
  void FlushChange();
  void ErasePreview();
  void ShowPreview();
  BOOL DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;

  int32_t method = 0, side = 0;
  uint8_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  tagACD_MemberRef* member = nullptr;
  Z_CNodeArray setA, setB;
  int32_t useFlag = 0;
  BDP_HTEMP previewHandle = 0;
  int16_t previewZid = 0;
  int32_t changed = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
