// The small dialogs of the maker data import: the import settings "機器ﾗｲﾌﾞﾗﾘ取込み設定" (which of
// the ten equipment layers are taken in, whether and to which colours their figures are
// recoloured), the library choice "ライブラリ指定" among the maker's libraries of the
// registration folder, and the new library name "ライブラリ新規".
#pragma once
#include <cstdint>
#include <string>

#include "AcmdCINE.h"
#include "adl_dialog.h"
#include "bbatrif_color.h"
#include "mfc/afxstr.h"

constexpr int ACD_CINSET_TEMPLATE = 4277;
constexpr int ACD_CINET4_TEMPLATE = 4521;
constexpr int ACD_CINET5_TEMPLATE = 4522;
enum : int {
  IDC_CINSET_LAYER0 = 1689,    // ... 1698
  IDC_CINSET_COLOR0 = 1950,    // ... 1959
  IDC_CINSET_CONVERT = 1949,
  IDC_CINSET_OUTLINE = 3560,
  IDC_CINET4_LIST = 3105,
  IDC_CINET4_NEW = 3112,
  IDC_CINET5_NAME = 3113,
};
constexpr uint32_t ACD_CINSET_MSG_NO_OUTLINE = 0x50040012;
// The default colour of each equipment layer (standard colour numbers).
extern const int acdCinetDefaultColors[ACMD_CINET_LAYERS];

struct tagACD_KibanFigAttr;
// The layer-settings record of the equipment numbers to its defaults: no frame, sizes, text
// height and width 0, spacing -2, slant and word pattern unset, no font, no change flag; its
// layer, colour and line width are left as they are.
void acdLayerSetInit(tagACD_KibanFigAttr* rec);
// Gives back what the record holds (its font text).
void acdLayerSetDestroy(tagACD_KibanFigAttr* rec);

class ACD_CINSET : public ADL_CDialog {
 public:
  explicit ACD_CINSET(HWND parent = nullptr);
  int32_t m_layerOn[ACMD_CINET_LAYERS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t m_outline = 1;
  int32_t m_colorConvert = 0;
  uint32_t m_color[ACMD_CINET_LAYERS] = {};   // 0: undefined (the layer's default is offered)
  BBATRIF_CColorComboBoxEx m_boxes[ACMD_CINET_LAYERS];

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  std::string GetLogDetail() const override;

 private:
  void EnableColors(bool on);
  // "色変換する": the colour boxes can be used exactly while it is ticked.
  void OnColorConvert();
};

class ACD_CINET4 : public ADL_CDialog {
 public:
  explicit ACD_CINET4(HWND parent = nullptr);
  CString m_folder, m_prefix, m_name;
  int32_t m_versionCode = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  std::string GetLogDetail() const override;

 private:
  std::string m_offered;   // the names the list offered
  // "新規作成": a new library named in its own dialog becomes the choice.
  void OnNewLibrary();
};

class ACD_CINET5 : public ADL_CDialog {
 public:
  explicit ACD_CINET5(HWND parent = nullptr);
  CString m_name;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
