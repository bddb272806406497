// The size-change tab panel of "slattr" step 502: one page per member kind of the selection, each
// with up to four rows (one per member end) for the new sizes. An empty row (a stored value below
// 0) keeps the end's size. The pages share one set of row fields that shows the page of the
// selected tab; leaving a tab checks and stores its page, and a bad entry keeps the tab.
#pragma once
#include <cstdint>
#include <vector>

#include "mfc/afxcmn.h"

#include "adl_dialog.h"
#include "aif_forward.h"
#include "aif_bzisizecombo.h"
#include "aif_hbasecombo.h"
#include "figstore.h"

struct B_FigNode;

constexpr int ACD_SZCHSEL_TEMPLATE = 4571;
constexpr int ACD_SZCH_PAGES = 12;

enum : int {
  IDC_SZCH_TAB = 1962,
  IDC_SZCH_CANCEL = 3304,
  IDC_SZCH_BS = 1776,
  IDC_SZCH_SIZE_GET = 3303,
  IDC_SZCH_FIRST = 3305,    // rows 1 to 4: 3305 to 3308
  IDC_SZCH_SECOND = 3309,   // rows 1 to 4: 3309 to 3312
  IDC_SZCH_COMBO = 3330,    // the pipe and flexible-tube pages' sizes, rows 1 to 4: 3330 to 3333
  IDC_SZCH_ROW = 3334,      // row labels "①" to "④"
  IDC_SZCH_HBASE = 1085,
  IDC_SZCH_CONVERT = 3321,
  IDC_SZCH_LABEL1 = 1099,
  IDC_SZCH_LABEL2 = 1100,
  IDC_SZCH_TRANSFER = 3351,  // rows 1 to 4: 3351 to 3354 ("ｻｲｽﾞ計算から")
  IDC_SZCH_BEND_GROUP = 3580,
  IDC_SZCH_KEEP_FLANGE = 3578,
  IDC_SZCH_KEEP_CURVE = 3579,
};

// Pages (0-based): 0 rectangular duct, 1 round duct, 2 pipe, 3 refrigerant gas only, 4 liquid
// only, 5 gas and liquid, 6 rectangular sleeve, 7 round sleeve, 8 flexible tube, 9 pair tube,
// 10 single tube, 11 coated copper tube.
enum : int {
  ACD_SZCH_RECT = 0, ACD_SZCH_ROUND = 1, ACD_SZCH_PIPE = 2, ACD_SZCH_REIB_GAS = 3, ACD_SZCH_REIB_LIQ = 4,
  ACD_SZCH_REIB_BOTH = 5, ACD_SZCH_RECT_SLEEVE = 6, ACD_SZCH_ROUND_SLEEVE = 7, ACD_SZCH_FLEX = 8,
  ACD_SZCH_PAIR = 9, ACD_SZCH_SINGLE = 10, ACD_SZCH_COPPER = 11,
};
// Results of the panel.
enum : int32_t { ACD_SZCH_OK = 0, ACD_SZCH_SIZE_GET = 1, ACD_SZCH_BACK = 2, ACD_SZCH_CANCELLED = 3 };

class ACD_SzChSel;

// The stored values of one page: per row (one per member end) a first and a second size, each
// below 0 to keep the end's size. The four page classes below add their own fields and checks.
struct ACD_SzChPage {
  double first[4] = {-1, -1, -1, -1};
  double second[4] = {-1, -1, -1, -1};
  uint8_t heightBase = 2;
  uint8_t convert = 0;
  uint8_t convertDisabled = 0;
  int32_t keepFlange = 0;
  int32_t keepCurvature = 1;
  int32_t bendFlag = 0;
  int32_t rows = 0;
  int32_t sizedRows = 0;
  uint8_t transfer[4] = {1, 1, 1, 1};   // rows that take a size forwarded by the sizing calculator
  B_FigNode* single = nullptr;
  // The values of a new page (the page's own kind fields stay).
  void Reset();
  // Checks the shown fields of the page on `panel` and stores them; false (after a keyed
  // message, the focus on the field) when a field is bad.
  virtual bool GetValues(ACD_SzChSel& panel);
  virtual ~ACD_SzChPage() = default;
  ACD_SzChPage() = default;
  ACD_SzChPage(const ACD_SzChPage&) = default;
  ACD_SzChPage& operator=(const ACD_SzChPage&) = default;
};

// The rectangular and round duct and sleeve pages ("角ダクト", "丸ダクト", "角スリーブ",
// "丸スリーブ"): W and H per row (the diameter D in the first column of a round target), the
// height base, the conversion box and the bend options.
class ACD_SzChSelKak : public ACD_SzChPage {
 public:
  ACD_SzChSelKak(bool rect, bool sleeve) : m_rect(rect), m_sleeve(sleeve) {}
  bool GetValues(ACD_SzChSel& panel) override;
  // A size forwarded by the sizing calculator: kind 1 (W, H) for a rectangular target, kind 2 (D)
  // for a round one, into the rows whose transfer box is ticked.
  void ForWardSize(const tagAIF_ForWardParm& parm);
  bool IsRect() const { return m_rect; }
  bool IsSleeve() const { return m_sleeve; }
  // The target shape: rectangular for a rectangular page not converted or a round page converted.
  bool IsRectTarget() const { return m_rect != (convert != 0); }
  // The bend options apply: the selection holds a rectangular bend and this is the duct page.
  bool IsBendOptionActive() const { return bendFlag != 0 && m_rect && !m_sleeve; }
  bool IsKeepFlangePos() const { return keepFlange != 0; }
  bool IsKeepFlangeOnly() const { return keepFlange == 1 && keepCurvature == 0; }

 private:
  bool m_rect, m_sleeve;
};

// The pipe page ("配管"): the size A per row and the size class of its size list.
class ACD_SzChSelPip : public ACD_SzChPage {
 public:
  bool GetValues(ACD_SzChSel& panel) override;
  // Kind 3 (A) into the rows whose transfer box is ticked; other kinds are ignored.
  void ForWardSize(const tagAIF_ForWardParm& parm);
  int16_t sizeClass = 0;
  uint8_t otherFigures = 0;
};

// The flexible-tube page ("フレキ管"): the size A per row; its size list is keyed by a part code.
class ACD_SzChSelFlx : public ACD_SzChPage {
 public:
  bool GetValues(ACD_SzChSel& panel) override;
  char key[13] = {};
};

// The refrigerant and copper tube pages: G and L per row (kind 16 gas only, 17 liquid only, 18
// both; 0 pair tube, 1 single tube, 2 covered copper tube with one size A).
class ACD_SzChSelRei : public ACD_SzChPage {
 public:
  explicit ACD_SzChSelRei(int kind) : m_kind(kind) {}
  bool GetValues(ACD_SzChSel& panel) override;
  // Checks and stores the values, then writes each stored size of the page's columns back into
  // its field in the tube format.
  bool Normalize(ACD_SzChSel& panel);
  int Kind() const { return m_kind; }
  // The columns the page shows: one for a gas or a liquid pipe alone (its one size, stored as the
  // row's first value) and for the covered copper tube (A), two (G and L, inner and outer) else.
  int Columns() const { return m_kind == 2 || m_kind == 16 || m_kind == 17 ? 1 : 2; }

 private:
  int m_kind;
};

class ACD_SzChSel : public AIF_CForWardDialog {
 public:
  ACD_SzChSel();
  bool Open(HWND parent);
  // Checks and stores the shown page's values; false (after a message) when a field is bad.
  bool GetValues();
  // The page kind a size pick must take (remembers the shown tab).
  int GetSizeGetKind();
  void ResetAll();
  void ForWardSize(tagAIF_ForWardParm* parm) override;
  int CurrentPage() const { return m_shown; }
  // The height-base combo of the duct pages ("ＦＬ：").
  const AIF_CHBaseComboBox& HBaseCombo() const { return m_hbase; }
  bool SelectPage(int page);
  // The end numbers go with the window.
  BOOL DestroyWindow() override;

  ACD_SzChSelKak rectPage{true, false}, roundPage{false, false}, rectSleevePage{true, true}, roundSleevePage{false, true};
  ACD_SzChSelPip pipePage;
  ACD_SzChSelFlx flexPage;
  ACD_SzChSelRei reibPages[6] = {ACD_SzChSelRei(16), ACD_SzChSelRei(17), ACD_SzChSelRei(18),
                                 ACD_SzChSelRei(0), ACD_SzChSelRei(1), ACD_SzChSelRei(2)};
  // The twelve pages in page order.
  ACD_SzChPage* const pages[ACD_SZCH_PAGES] = {&rectPage, &roundPage, &pipePage, &reibPages[0], &reibPages[1],
                                               &reibPages[2], &rectSleevePage, &roundSleevePage, &flexPage,
                                               &reibPages[3], &reibPages[4], &reibPages[5]};
  uint8_t present[ACD_SZCH_PAGES] = {};
  int32_t sizeGetKind = -1;
  int32_t rememberedTab = -1;
  int32_t result = ACD_SZCH_OK;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnTabChanging(NMHDR* nm, LRESULT* result);
  afx_msg void OnTabChanged(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowPage(int page);
  void ShowBendOptions();
  void Close(int32_t r);
  bool CheckPage(int page);
  CTabCtrl m_tab;
  AIF_CHBaseComboBox m_hbase;
  // The size lists of the pipe page (the pipe sizes of its size class) and of the flexible-tube
  // page (the sizes of its part code), one per row.
  AIF_CBziSizeComboBox m_sizeCombo[4];
  int m_tabPage[ACD_SZCH_PAGES] = {};   // page of each tab item
  int m_tabs = 0;
  int m_shown = -1;
  // The end numbers of the pages' single members, shown while the window exists.
  void ShowEndNumbers();
  BDP_HTEMP m_endNumbers = 0;
};

// Shows the end numbers of the members ("1" for an end's row ①, beside each end of each member)
// as one temporary display kept in `handle`; without a member list it only removes the display
// the handle holds.
void acmdSlatShowEndNumbers(BDP_HTEMP* handle, const std::vector<B_FigNode*>* members);
