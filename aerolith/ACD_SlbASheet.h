// The sleeve settings sheet "配置スリーブ選択": one page per run kind present in the selection
// (rectangular ducts, round ducts, pipes, refrigerant pipes), each choosing the sleeve part, its
// size and clearance and the annotation. The choice itself (`ACD_CSlbChoice`) is shared with the
// placement panel of step 501.
#pragma once
#include <cstdint>
#include <string>

#include "ACD/ACMDSLEB.h"
#include "adl_page.h"
#include "aif_figdraw.h"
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
  IDC_SLBA_W_SPIN = 1090,
  IDC_SLBA_H_SPIN = 1091,
  IDC_SLBA_A_SPIN = 3663,
  IDC_SLBA_PICTURE = 1664,
  IDC_SLBA_SETTINGS = 3667,
};
constexpr uint32_t ACD_SLBA_MSG_NO_PICTURE = 0x500400A5;   // the part cannot be shown
constexpr uint32_t ACD_SLBA_MSG_ONE_SIZE = 0x500400D3;   // exactly one of W and H is 0

// The sleeve chosen on a page or the panel: shape, class, clearance, follow-run flag, sizes and
// annotation, and how the controls show them. `shapes` is 1 (rectangular only) or 2; `roundCount`
// the classes of the round shape offered; `clearanceOff` the (shape, class) whose clearance edit
// stays disabled (-1: none besides the short pipes).
class ACD_CSlbChoice {
 public:
  ACD_CSlbChoice(int shapes, int rectCount, int roundCount) : shapes(shapes), rectCount(rectCount), roundCount(roundCount) {}
  int shapes, rectCount, roundCount;
  int32_t shape = 0, cls = 0, clearance = -1;
  uint8_t followRun = 1;
  int32_t sizeW = 0, sizeH = 0, otherW = 0, otherH = 0;
  int32_t annotate = 1;
  int32_t xClearance = 0, xW = 0, xH = 0, xA = 0;   // as exchanged with the edits
  // The clearance of each class as the current drawing's sleeve settings give it: rows 0 to 3
  // the classes of "角", 4 to 10 those of "丸".
  int32_t table[11] = {50, 50, 25, 0, 50, 50, 50, 2, 2, 50, 0};
  AIF_CFigDrawStatic picture;

  int ClassCount(int s) const { return s == 0 ? rectCount : s == 1 && shapes == 2 ? roundCount : 0; }
  // The clearance the drawing gives the class: the table row of the shape and class.
  int32_t TableClearance() const;
  // A size-up class (the real pipe sleeves): the clearance counts size steps, at most 100.
  bool SizeUpClass() const { return shape == 1 && (cls == 3 || cls == 4); }
  // The short pipes take no clearance.
  bool ClearanceFixed() const;
  // The clearances of the current drawing's sleeve settings into the table.
  void LoadTable();
  void Load(const tagACD_SlebSpec& choice);
  void Store(tagACD_SlebSpec* choice) const;

  // Controls: the first filling, the refresh after a change, a notification (true when handled),
  // the data exchange and the sizes taken on OK.
  void Init(ADL_CDialog& d);
  void Refresh(ADL_CDialog& d);
  bool Notify(ADL_CDialog& d, int id, int code, intptr_t arg);
  void Exchange(CDataExchange* pDX);
  // Design mode with fixed rectangular sizes: exactly one of W and H 0 is refused with its
  // message; true when the sizes may be used.
  bool SizesUsable() const;
  void TakeSizes();

 private:
  void enableSizes(ADL_CDialog& d) const;
};

class ACD_SLBA_Page : public ADL_CPropertyPage {
 public:
  explicit ACD_SLBA_Page(int kind);
  int kind;
  ACD_CSlbChoice choice;
  int position = -1;

  std::string PageCaption() const override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

// The four pages, one per run kind: "角ダクト" (dialog 4623, the rectangular shape alone and its
// four classes), "丸ダクト" (4624, both shapes, the round classes with the 1.6 mm short duct),
// "配管" (4625) and "冷媒管" (4626), both shapes and the round classes without it.
class ACD_SLBA_Kaku : public ACD_SLBA_Page {
 public:
  ACD_SLBA_Kaku() : ACD_SLBA_Page(0) {}
};
class ACD_SLBA_Maru : public ACD_SLBA_Page {
 public:
  ACD_SLBA_Maru() : ACD_SLBA_Page(1) {}
};
class ACD_SLBA_Pipe : public ACD_SLBA_Page {
 public:
  ACD_SLBA_Pipe() : ACD_SLBA_Page(2) {}
};
class ACD_SLBA_Reib : public ACD_SLBA_Page {
 public:
  ACD_SLBA_Reib() : ACD_SLBA_Page(3) {}
};

class ACD_SlbASheet : public BDL_CPropertySheet {
 public:
  ACD_SlbASheet(const uint8_t present[4], const char* caption, CWnd* parent, UINT selectPage);
  ~ACD_SlbASheet() override;
  ACD_SlbASheet(const ACD_SlbASheet&) = delete;
  ACD_SlbASheet& operator=(const ACD_SlbASheet&) = delete;
  ACD_SLBA_Page* pages[4] = {};
  uint8_t present[4] = {};

 protected:
  // The button "設定..." beside the sheet's own buttons.
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CWnd m_settings;
};
