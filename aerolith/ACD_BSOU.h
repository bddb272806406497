// The insertion sheet "挿入部材" of the member insertion: the pages "角ダクト", "丸ダクト" and
// "配管", each turning its choices into a part code (or a symbol-figure name) with the flags the
// insertion engines read, the tables of default L dimensions that outlive the sheet, and the
// nominal sizes a pipe part offers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mfc/afxcmn.h"

#include "adl_dialog.h"
#include "adl_page.h"
#include "aif_figdraw.h"

// Templates: the sheet and its pages.
constexpr int ACD_BSOU_TEMPLATE = 4121;
constexpr int ACD_BSOU_KAKU_TEMPLATE = 4122;
constexpr int ACD_BSOU_MARU_TEMPLATE = 4123;
constexpr int ACD_BSOU_PIPE_TEMPLATE = 4124;
constexpr int ACD_BSOU_SLEB_TEMPLATE = 4500;
enum : int {
  IDC_BSOU_TAB = 12320,
  // rectangular duct page
  IDC_BSOU_KAKU_ITEM = 1049, IDC_BSOU_KAKU_CLASS = 1050, IDC_BSOU_KAKU_L = 1313,
  IDC_BSOU_KAKU_W = 1832, IDC_BSOU_KAKU_WSPIN = 1831, IDC_BSOU_KAKU_H = 1829, IDC_BSOU_KAKU_HSPIN = 1830,
  // round duct page
  IDC_BSOU_MARU_ITEM = 1051, IDC_BSOU_MARU_CLASS = 1052, IDC_BSOU_MARU_L = 1814,
  IDC_BSOU_MARU_D = 1831, IDC_BSOU_MARU_DSPIN = 1832,
  // pipe page
  IDC_BSOU_PIPE_ITEM = 1053, IDC_BSOU_PIPE_CLASS1 = 1054, IDC_BSOU_PIPE_CLASS2 = 1055,
  IDC_BSOU_PIPE_LLABEL = 1680, IDC_BSOU_PIPE_L = 1681, IDC_BSOU_PIPE_DEPEND = 1825, IDC_BSOU_PIPE_SIZE = 1662,
  // shared by the duct pages
  IDC_BSOU_LLABEL = 1314, IDC_BSOU_DEPEND = 1828, IDC_BSOU_BOKI = 3642, IDC_BSOU_PREVIEW = 1664,
  IDC_BSOU_HANDLE = 3775,
  // sleeve and box page
  IDC_BSOU_SLEB_ITEM = 2009, IDC_BSOU_SLEB_CLASS1 = 2008, IDC_BSOU_SLEB_CLASS2 = 2007,
  IDC_BSOU_SLEB_CLEAR = 2000, IDC_BSOU_SLEB_L = 2005, IDC_BSOU_SLEB_DEPEND = 2010,
  IDC_BSOU_SLEB_WLABEL = 1099, IDC_BSOU_SLEB_HLABEL = 1100, IDC_BSOU_SLEB_ALABEL = 1105,
  IDC_BSOU_SLEB_A = 1833, IDC_BSOU_SLEB_ASPIN = 1834, IDC_BSOU_SLEB_SIZEUP = 3301,
  IDC_BSOU_SLEB_FLGWIDTH = 3302, IDC_BSOU_SLEB_HORIZ = 3643,
};

// The selection of a page: a part code or a symbol-figure name, and the flags the engines read.
struct tagACD_SounyuBziCode {
  char szBziCode[16];
  char szFigName[24];
  int16_t bFlange;
  uint8_t bFanFig, cEndKind, bJointKind, bLsun, bMountKind, bAngle, bTapKind, bAngleTap, bRoofKind, bVentKind,
      bEndKindA, bEndKindB, cFlngNode;
};

// Results of GetSounyuCode.
enum : int {
  ACD_SOUNYU_CODE = 0,       // szBziCode holds a part code
  ACD_SOUNYU_UNIT = 1,       // a valve-unit figure (pipe page)
  ACD_SOUNYU_SPACE = 2,      // a temporary-space or fan figure
  ACD_SOUNYU_FLANGE = 3,     // the flange figure (rectangular duct page)
};

// The default L dimensions of the choices with one, kept for the module's life.
extern int32_t acdSounyuLsunKaku[15];
extern int32_t acdSounyuLsunMaru[14];
extern int32_t acdSounyuLsunPipe[12];
// The L tables as the host keeps them: rectangular at byte 0, round at byte 84, pipe at byte 164.
struct tagACD_SounyuLsunRec {
  int32_t kaku[15];
  uint8_t gap60[24];
  int32_t maru[14];
  uint8_t gap140[24];
  int32_t pipe[12];
};
static_assert(sizeof(tagACD_SounyuLsunRec) == 212);
void acdSounyuLsunSave(tagACD_SounyuLsunRec* rec);
// Takes each value back that lies between 0 and 5000 (both out); others leave the entry.
void acdSounyuLsunLoad(const tagACD_SounyuLsunRec* rec);

// The nominal sizes the part of a code offers, ascending, asked of the part engine on the
// current drawing's sheet (a walk of requested sizes, each answered with the smallest offered
// size not below it).
void acdSounyuSizeList(const char* code, std::vector<int16_t>* sizes);

// One page of the sheet. Its window is built when the page becomes the active one and destroyed
// when another is chosen; the values stay with the page.
class ACD_BziSounyuPage : public ADL_CPropertyPage {
 public:
  ACD_BziSounyuPage(const ADL_DlgTemplate* tmpl, int index) : ADL_CPropertyPage("aerolith.DLL", tmpl, 1), m_index(index) {}
  virtual int GetSounyuCode(tagACD_SounyuBziCode* rec) = 0;
  // Reads the page's fields back; false (after a message) keeps the page.
  virtual bool TakeValues() = 0;
  // The L of the choice into its table entry (nothing for a choice without one).
  virtual void StoreLsun() = 0;
  int Index() const { return m_index; }
  // The size taken from the member ("直管サイズに依存") and "傍記付加".
  uint8_t memberSize = 1;
  int32_t boki = 1;

 protected:
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  virtual void OnChoice(int id) = 0;
  // The size field a spin of the page steps, and whether it holds a diameter; false for a control
  // that is no size spin of the page.
  virtual bool SpinField(int /*spin*/, int* /*edit*/, bool* /*round*/) const { return false; }
  // Fills a combo with texts and selects one (row 0 when out of range).
  void Fill(int id, const std::vector<std::string>& rows, int sel);
  // Draws the choice into the page's picture: the part of a code (`mode` ACD_SOUNYU_CODE) or the
  // figure of a part file of member insertion (valve units, temporary spaces and the fan); keyed
  // message 0x500400A5 when it cannot be drawn. The name stands as the picture's text too.
  void ShowPicture(const char* name, int mode);
  AIF_CFigDrawStatic m_picture;
  bool TakeLength(int id, int32_t* len);
  int m_index;
};

class ACD_BziSounyu_Kaku : public ACD_BziSounyuPage {
 public:
  ACD_BziSounyu_Kaku();
  int GetSounyuCode(tagACD_SounyuBziCode* rec) override;
  bool TakeValues() override;
  void StoreLsun() override;
  int32_t sel = 0, row = 0, len = 0, w = 400, h = 300;

  bool SpinField(int spin, int* edit, bool* round) const override {
    *round = false;
    *edit = spin == IDC_BSOU_KAKU_WSPIN ? IDC_BSOU_KAKU_W : spin == IDC_BSOU_KAKU_HSPIN ? IDC_BSOU_KAKU_H : 0;
    return *edit != 0;
  }
 protected:
  BOOL OnInitDialog() override;
  void OnChoice(int id) override;

 private:
  void Refresh(bool classes);
  int LsunIndex() const;
};

class ACD_BziSounyu_Maru : public ACD_BziSounyuPage {
 public:
  ACD_BziSounyu_Maru();
  int GetSounyuCode(tagACD_SounyuBziCode* rec) override;
  bool TakeValues() override;
  void StoreLsun() override;
  int32_t sel = 0, row = 0, len = 0, d = 100;

  bool SpinField(int spin, int* edit, bool* round) const override {
    *round = true;
    *edit = spin == IDC_BSOU_MARU_DSPIN ? IDC_BSOU_MARU_D : 0;
    return *edit != 0;
  }
 protected:
  BOOL OnInitDialog() override;
  void OnChoice(int id) override;

 private:
  void Refresh(bool classes);
  int LsunIndex() const;
};

class ACD_BziSounyu_Pipe : public ACD_BziSounyuPage {
 public:
  ACD_BziSounyu_Pipe();
  int GetSounyuCode(tagACD_SounyuBziCode* rec) override;
  bool TakeValues() override;
  void StoreLsun() override;
  // Fills the size list with the sizes the chosen part offers; false when it offers none.
  bool FillSizeList();
  int32_t sel = 0, row1 = 0, row2 = 0, len = 0, size = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnChoice(int id) override;

 private:
  void Refresh();
  void FillClasses(bool first);
  int LsunIndex() const;
  bool ShowsLength() const;
};

// The clearance ("ふかし") of each sleeve choice: rectangular classes 0 to 3, then round classes
// 0 to 6 from index 4. For the real pipe sleeves (round classes 3 and 4) the value counts size-up
// steps. Each showing of the page takes it from the current drawing's sleeve settings
// (acdSounyuLoadSlebClear); OK keeps the entry of the choice until the next showing.
extern int32_t acdSounyuSlebClear[11];
void acdSounyuLoadSlebClear();

// Sleeve and box page "スリーブ・箱": a box or sleeve for a rectangular (角) or round (丸) run, or
// a 1.6 mm short piece, with its clearance over the run's size when the size follows the run.
class ACD_BziSounyu_Sleb : public ACD_BziSounyuPage {
 public:
  ACD_BziSounyu_Sleb();
  int GetSounyuCode(tagACD_SounyuBziCode* rec) override;
  bool TakeValues() override;
  // The clearance of the choice into its table entry (on OK).
  void StoreLsun() override { acdSounyuSlebClear[ClearIndex()] = clearance; }
  // The index of the choice in the clearance table.
  int ClearIndex() const { return family == 0 ? cls : 4 + cls; }
  // The choices whose height may be laid level across a sloped crossing.
  bool AllowsHoriz() const { return family == 0 ? (cls == 0 || cls == 1) : (cls >= 0 && cls <= 5); }
  bool ShortPiece() const { return (family == 0 && cls == 3) || (family == 1 && cls == 6); }
  bool SizeUpClass() const { return family == 1 && (cls == 3 || cls == 4); }
  int32_t family = 0, cls = 0, cls2 = 0, clearance = 50, w = 400, h = 300, otherW = 400, otherH = 300;
  int32_t horiz = 0, xClear = 0;

  bool SpinField(int spin, int* edit, bool* round) const override {
    *round = spin == IDC_BSOU_SLEB_ASPIN;
    *edit = spin == IDC_BSOU_KAKU_WSPIN ? IDC_BSOU_KAKU_W
            : spin == IDC_BSOU_KAKU_HSPIN ? IDC_BSOU_KAKU_H
            : spin == IDC_BSOU_SLEB_ASPIN ? IDC_BSOU_SLEB_A : 0;
    return *edit != 0;
  }
 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnChoice(int id) override;

 private:
  void Refresh();
  void EnableSizes();
};

// The modal sheet with the tab of its pages. `lastPage` is the page shown first and, after OK,
// the page the user ended on.
class ACD_BziSounyu : public ADL_CDialog {
 public:
  ACD_BziSounyu(const char* caption, HWND parent, int firstPage);
  ~ACD_BziSounyu() override;
  INT_PTR DoModal() override;
  ACD_BziSounyuPage* Page(int index);
  ACD_BziSounyuPage* ActivePage() { return Page(lastPage); }
  void StoreLsun();
  // "傍記付加" of the active page; 0 when the active page is none of the pages.
  int SetActivePageFlag(int value);

  ACD_BziSounyu_Kaku kaku;
  ACD_BziSounyu_Maru maru;
  ACD_BziSounyu_Pipe pipe;
  ACD_BziSounyu_Sleb sleb;
  int32_t lastPage = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnTabChanging(NMHDR* hdr, LRESULT* result);
  afx_msg void OnTabChanged(NMHDR* hdr, LRESULT* result);
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()

 private:
  bool Show(int index);
  CTabCtrl m_tab;
};
