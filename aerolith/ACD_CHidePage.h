// The hidden-line page "隠線" of the drawing-settings sheet: the hidden-line mode, which
// processing runs in real time and which figures are hidden (per mode with the machine-room
// option, one set without), the cut widths around single-line and double-line members, the line
// type, colour and width of hidden lines, and how a connection port that drops away is drawn.
#pragma once

#include <cstdint>

#include "ACD_CDrawPropertyPage.h"

constexpr int ACD_HIDEPAGE_TEMPLATE = 4546;
enum : int {
  IDC_HIDE_ON = 3796,
  IDC_HIDE_OFF = 3797,
  IDC_HIDE_CUT_SINGLE = 1167,
  IDC_HIDE_CUT_DOUBLE = 1169,
  IDC_HIDE_LINE_TYPE = 1170,
  IDC_HIDE_OWN_COLOR = 1173,
  IDC_HIDE_COLOR = 1171,
  IDC_HIDE_OWN_WIDTH = 1174,
  IDC_HIDE_WIDTH = 1172,
  IDC_HIDE_ERASE_UNDER = 3551,
  IDC_HIDE_DROP_RECT = 1017,
  IDC_HIDE_DROP_ROUND = 1019,
  IDC_HIDE_DROP_PIPE = 1002,
  IDC_HIDE_DESIGN = 3237,
};

struct ZGB_CHideSet;

// The hidden-line colour and width of a drawing's hidden-line settings, for the page and for the
// commands that draw hidden lines: copies of the block's colour (a standard colour number) and
// line width.
uint32_t acdGetColorField(const ZGB_CHideSet& block);
int32_t acdGetLineWidthField(const ZGB_CHideSet& block);

class ACD_CHidePage : public ACD_CDrawPropertyPage {
 public:
  ACD_CHidePage();
  void SetWorking(ZGB_CShoki* whole) { m_whole = whole; }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;

  double cutSingle = 0, cutDouble = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void applyRules();
  bool machineRoom() const;
  bool designMode() const;
  ZGB_CShoki* m_whole = nullptr;
};
