// The sleeve settings sheet "配置スリーブ選択": one page per run kind present in the selection
// (rectangular ducts, round ducts, pipes, refrigerant pipes), each choosing the sleeve part, its
// size and clearance and the annotation.
#pragma once
#include <cstdint>
#include <string>

#include "ACD/ACMDSLEB.h"
#include "adl_page.h"
#include "bdl_sheet.h"

enum : int {
  ACD_SLBA_KAKU_TEMPLATE = 4623,
  ACD_SLBA_MARU_TEMPLATE = 4624,
  ACD_SLBA_PIPE_TEMPLATE = 4625,
  ACD_SLBA_REIB_TEMPLATE = 4626,
  IDC_SLBA_SHAPE = 1039,
  IDC_SLBA_CLASS = 3661,
  IDC_SLBA_FOLLOW = 2010,
  IDC_SLBA_W = 1031,
  IDC_SLBA_H = 1032,
  IDC_SLBA_A = 3664,
  IDC_SLBA_CLEARANCE = 3662,
  IDC_SLBA_UNIT = 3666,
  IDC_SLBA_SIZEUP = 3301,
  IDC_SLBA_ANNOTATE = 3642,
};
constexpr uint32_t ACD_SLBA_MSG_ONE_SIZE = 0x500400D3;   // exactly one of W and H is 0

// One page: `kind` 0 角ダクト (shape "角" only, four classes), 1 丸ダクト, 2 配管, 3 冷媒管 (both
// shapes; the pipe pages without the last round class).
class ACD_SLBA_Page : public ADL_CPropertyPage {
 public:
  explicit ACD_SLBA_Page(int kind);
  int kind;
  int32_t shape = 0, cls = 0, clearance = -1;
  uint8_t followRun = 1;
  int32_t sizeW = 0, sizeH = 0, otherW = 0, otherH = 0;
  int32_t annotate = 1;
  int position = -1;

  void Load(const tagACD_SlebSpec& spec);
  void Store(tagACD_SlebSpec* spec) const;
  int ClassCount(int shape) const;
  int ShapeCount() const { return kind == 0 ? 1 : 2; }
  // The clearance the drawing gives the class (the shape's row of the page's table).
  int32_t TableClearance() const;
  std::string PageCaption() const override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void refresh();
  void enableSizes();
  int32_t m_xClearance = 0, m_xW = 0, m_xH = 0, m_xA = 0;
};

class ACD_SlbASheet : public BDL_CPropertySheet {
 public:
  ACD_SlbASheet(const uint8_t present[4], const char* caption, CWnd* parent, UINT selectPage);
  ~ACD_SlbASheet() override;
  ACD_SlbASheet(const ACD_SlbASheet&) = delete;
  ACD_SlbASheet& operator=(const ACD_SlbASheet&) = delete;
  ACD_SLBA_Page* pages[4] = {};
  uint8_t present[4] = {};
};
