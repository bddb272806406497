// The sleeve and box page "スリーブ・箱" of the drawing-settings sheet: for each kind of sleeve
// and box (chosen in a tree) the clearance around the member, or the number of size steps for
// the real pipe sleeves, its colour and, per display-scale band, the outline and hatch line
// widths and the hatch width; and whether sleeves move with a route move. The page edits a copy
// of the working record's sleeve settings and writes it back when it stores.
#pragma once
#include <cstdint>

#include "ACD_CDrawPropertyPage.h"
#include "mfc/afxcmn.h"
#include "zgb_drawslb.h"

constexpr int ACD_SLEBPAGE_TEMPLATE = 4285;
enum : int {
  IDC_SLEB_TREE = 3246,
  IDC_SLEB_HUKASHI_LABEL = 2001,
  IDC_SLEB_HUKASHI = 2000,
  IDC_SLEB_HUKASHI_SPIN = 1237,
  IDC_SLEB_MM = 3248,
  IDC_SLEB_SIZEUP = 2002,
  IDC_SLEB_SIZEUP_SPIN = 1238,
  IDC_SLEB_SIZEUP_LABEL = 3250,
  IDC_SLEB_COLOR_LABEL = 1712,
  IDC_SLEB_COLOR = 3655,
  IDC_SLEB_WIDTH_GROUP = 3249,
  IDC_SLEB_SCALE_LABEL = 1196,
  IDC_SLEB_SCALE = 1195,
  IDC_SLEB_LINEW_LABEL = 3098,
  IDC_SLEB_LINEW = 3099,
  IDC_SLEB_LINEM_LABEL = 1005,
  IDC_SLEB_LINEM = 1006,
  IDC_SLEB_HATCH_LABEL = 1007,
  IDC_SLEB_HATCH = 2003,
  IDC_SLEB_HATCH_SPIN = 1239,
  IDC_SLEB_HATCH_MM = 3251,
  IDC_SLEB_PLACE_LINEW = 1141,
  IDC_SLEB_PLACE_LINEM = 1142,
  IDC_SLEB_PLACE_COLOR = 1143,
  IDC_SLEB_PICTURE = 3100,
  IDC_SLEB_WITH_ROUTE = 3668,
  IDC_SLEB_FLANGE_LABEL = 1737,
  IDC_SLEB_FLANGE = 2005,
  IDC_SLEB_FLANGE_SPIN = 2006,
};
// The value of the tree's group items: no kind.
constexpr int ACD_SLEB_NO_KIND = 999;

class ACD_CSlebPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CSlebPage();
  // The working record's sleeve settings and the record itself (its general block holds the
  // move-with-route switch), set by the sheet.
  void SetWorking(ZGB_CShoki* whole) { m_whole = whole; }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;
  void OnReset() override;
  // The page copy, the working record's sleeve settings and its general block become those of
  // `record`; while the page has a window, the controls show them. The data exchange's result,
  // 0 without a window.
  virtual int ReloadFrom(const ZGB_CShoki& record);

  unsigned int hukashi = 0, sizeUp = 0;
  double hatchWid = 1.5;
  int32_t curKind = ACD_SLEB_NO_KIND;
  int32_t curScale = -1;
  ZGB_CDrawSlb copy{};

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void fillScaleCombo();
  void refreshKind(int kind);
  void showWidths(int kind, int band);
  void storeWidths(int kind, int band);
  int storeKind(int kind);
  int selectedKind() const;
  void onScaleChanged();
  void onHatchSpin(int delta);
  void showSamples(uint32_t colour);
  ZGB_CShoki* m_whole = nullptr;
  CTreeCtrl m_tree;
};
