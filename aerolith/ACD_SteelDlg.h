// The steel support panel of "steel" (captionless, in the host's command bar): the steel kind
// (angle, channel, H section), the size of the kind's size list, the floor level "FL" with its
// spin, and the picture of the placement position.
#pragma once
#include <cstdint>
#include <memory>

#include "adl_dialog.h"
#include "mfc/afxstr.h"
#include "zba_xbziparm.h"

enum : int {
  ACD_STEEL_PANEL_TEMPLATE = 4642,
  IDC_STEELP_KIND = 1039,
  IDC_STEELP_SIZE = 1952,
  IDC_STEELP_SIZEDLG = 3677,
  IDC_STEELP_FL_LABEL = 3678,
  IDC_STEELP_FL = 3679,
  IDC_STEELP_FL_SPIN = 3680,
  IDC_STEELP_PICTURE = 1664,
};
constexpr int ACD_STEEL_SIZE_VALUES = 50;

class ACD_SteelDlg : public ADL_CDialog {
 public:
  explicit ACD_SteelDlg(HWND parent);

  int32_t guidance = 0;
  int32_t kind = 0;        // 0 "山形鋼", 1 "溝形鋼", 2 "Ｈ形鋼"
  int32_t sizeIndex = 0;   // row of the size list
  double level = 0;        // FL
  int32_t sizeBlock[ACD_STEEL_SIZE_VALUES] = {};
  int32_t position = 1;    // placement position of the picture, 1 to 8
  int32_t variant = 0;     // 1: the pictures of a run under way

  // The part code of the current kind.
  const char* GetKozCode() const;
  const int32_t* GetSizeData() const { return sizeBlock; }
  // Both lists filled again for the current kind, the size of sizeIndex selected and taken.
  void InitList();
  // Selects the size of the block; its row, -1 when the list has none.
  int SelectSize(const int32_t* block);
  void DispFL();
  void EnableFL(bool on);
  void DispPicture();
  // The picture's bitmap: kind k, picture i (0 to 15).
  static int PictureId(int kind, int position, int variant);
  // The level spin: a negative delta steps up by `step`, any other down, held within ±1000000.
  static double SpinLevel(double v, int delta, double step);
  // The display text of a size.
  static CString SizeText(const int32_t* values, int form);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void takeRow(int row);
  std::unique_ptr<ZbaXBziParm> m_parm;
  int m_first = 0;   // H section: the input history listed before the sizes
  double m_xLevel = 0;
};
