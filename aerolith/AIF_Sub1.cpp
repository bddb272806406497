// The parts-library placement dialog: template 4105, construction, the method combo and the
// method commands, the log button and the library change.
#include "AIF_Sub1.h"
#include "AIF_SubSym.h"

#include <cstring>

#include "AIF_SubLog.h"
#include "cif_winrect.h"
#include "zsdb_subsetlog.h"

#include "syskit.h"
#include "ventui.h"

namespace {

// Template 4105: the browser's controls with the placement method, at their own sizes (the
// layout map places them).
HS_DIALOG_TEMPLATE({AIF_SUBSET_SEL_TEMPLATE,
                    "部品配置",
                    WS_POPUP | WS_CAPTION,
                    {{IDC_AIF_LIBRARY_LABEL, WC_STATICA, "ﾗｲﾌﾞﾗﾘ：", 0, false, {}, {0, 0, 32, 10}},
                     {CIF_IDC_LIBRARY, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {0, 0, 120, 12}},
                     {IDC_AIF_METHOD_LABEL, WC_STATICA, "配置方法(&F)：", 0, false, {}, {0, 0, 50, 10}},
                     {IDC_AIF_METHOD, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {"フリー", "スタンプ", "領域"}, {0, 0, 60, 12}},
                     {CIF_IDC_SPEC, WC_BUTTONA, "仕様属性入力", BS_AUTOCHECKBOX, false, {}, {0, 0, 70, 10}},
                     {CIF_IDC_PARTS, WC_LISTBOXA, "", LBS_NOTIFY, false, {}, {0, 0, 200, 150}},
                     {CIF_IDC_SEARCH_TEXT, WC_EDITA, "", ES_AUTOHSCROLL, false, {}, {0, 0, 200, 12}},
                     {CIF_IDC_SEARCH_KIND, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {}, {0, 0, 60, 12}},
                     {CIF_IDC_FIND, WC_BUTTONA, "検索", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {501, WC_BUTTONA, "表示設定", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {502, WC_BUTTONA, "リスト表示", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {AIF_CMD_IMPORT, WC_BUTTONA, "取込み", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {AIF_CMD_EXPORT, WC_BUTTONA, "出力", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {IDC_AIF_LOG_BUTTON, WC_BUTTONA, "取込みログ", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {IDCANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}},
                     {57670, WC_BUTTONA, "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON, false, {}, {0, 0, 40, 14}}},
                    {0, 0, 380, 260}});

// The browser's layout: the toolbar, the library and method row, the tree, list and picture
// (extra height to the tree, the list and the scroll bar, extra width to the list's column), and
// the search and button row with the free space before "検索".
constexpr WINRECT kLayout[] = {
    cifRowsGroup(WRCF_REST, 8, 8),
    cifItem(3000, WRCF_TOFIT),
    cifColsGroup(WRCF_TOFIT, 4, 4),
    cifItem(IDC_AIF_LIBRARY_LABEL, WRCF_TOFIT), cifSpace(4), cifItem(CIF_IDC_LIBRARY, WRCF_TOFIT), cifSpace(4),
    cifItem(IDC_AIF_METHOD_LABEL, WRCF_TOFIT), cifSpace(4), cifItem(IDC_AIF_METHOD, WRCF_TOFIT),
    cifEndGroup(),
    cifColsGroup(WRCF_REST, 4, 4),
    cifRowsGroup(WRCF_TOFIT), cifItem(CIF_IDC_TREE, WRCF_REST), cifSpace(-4), cifItem(CIF_IDC_SPEC, WRCF_TOFIT),
    cifEndGroup(),
    cifItem(999, WRCF_FIXED, 4),
    cifRowsGroup(WRCF_REST), cifItem(CIF_IDC_PARTS, WRCF_REST), cifSpace(-4), cifItem(CIF_IDC_SEARCH_TEXT, WRCF_TOFIT),
    cifEndGroup(),
    cifSpace(-4),
    cifRowsGroup(WRCF_TOFIT), cifItem(503, WRCF_TOFIT), cifEndGroup(),
    cifRowsGroup(WRCF_TOFIT), cifItem(901, WRCF_REST), cifEndGroup(),
    cifEndGroup(),
    cifColsGroup(WRCF_TOFIT, 4, 4),
    cifItem(CIF_IDC_SEARCH_KIND, WRCF_TOFIT), cifItem(-1, WRCF_REST), cifItem(CIF_IDC_FIND, WRCF_TOFIT), cifSpace(-4),
    cifItem(501, WRCF_TOFIT), cifSpace(-4), cifItem(CIF_IDC_LIST_BUTTON, WRCF_TOFIT), cifSpace(-4),
    cifItem(IDCANCEL, WRCF_TOFIT), cifSpace(-4), cifItem(57670, WRCF_TOFIT),
    cifEndGroup(),
    cifEndGroup(),
    cifEndMap(),
};

// The contexts that keep the find button. OnInitDialog hides the button by this test and OnWinMgr
// takes its room away by the same test, so both have to go on asking here; otherwise a hidden
// button leaves a gap or a visible one gets no size.
bool findButtonKept(UINT id) { return id == 4105 || id == 4194 || id == 4272 || id == 4680; }

}  // namespace

// A mode other than 0 shows the placement method; 0 hides its label and combo and leaves the
// method out of GetLogDetail. The library and its registration data are taken from AGB_sCSys at
// construction, so a later change there does not reach this object.
AIF_Subset_Sel::AIF_Subset_Sel(CWnd* parent, int mode)
    : CIF_Subset_Sel(parent, AIF_SUBSET_SEL_TEMPLATE, "aerolith.DLL", 31, 0, kLayout), m_bShowHaiti(mode) {
  m_strLibrary = AGB_sCSys.subsetLibrary;
  m_RegData.Load(AGB_sCSys.subsetRegData);
  m_cKind = 'A';
  m_byFlag = 0;
  m_bSiyoAttr = 0;
  m_strCaption = "サブセット配置";
  m_bKanri = 0;
  m_setLibCode.insert(CString("ASS0090000"));
}

// The window test covers a dialog that was never opened, whose combo was never attached.
AIF_Subset_Sel::~AIF_Subset_Sel() {
  // The combo lets go of its window before the browser's own controls are destroyed.
  if (m_cmbHaiti.m_hWnd) m_cmbHaiti.UnsubclassWindow();
}

BEGIN_MESSAGE_MAP(AIF_Subset_Sel, CIF_Subset_Sel)
ON_COMMAND(AIF_CMD_FREE, OnCommandFree)
ON_COMMAND(AIF_CMD_STAMP, OnCommandStamp)
ON_COMMAND(AIF_CMD_AREA, OnCommandArea)
ON_BN_CLICKED(CIF_IDC_FIND, OnButtonFind)
ON_BN_CLICKED(IDC_AIF_LOG_BUTTON, OnButtonLog)
ON_CBN_SELCHANGE(CIF_IDC_LIBRARY, OnSelchangeComboSubsetSel2)
ON_MESSAGE(WM_WINMGR, OnWinMgr)
END_MESSAGE_MAP()

CString AIF_Subset_Sel::GetSubsetDB() const { return m_strSubsetDB; }

// A method command goes before the combo: m_nMenuHaiti is -1 until one is chosen, and until then
// the combo's index is the answer. With the combo at 0 and the area command chosen, the result is
// 2 and fromMenu is 1.
int AIF_Subset_Sel::GetHaitiMode(int& fromMenu) {
  if (m_nMenuHaiti == -1) {
    fromMenu = 0;
    return m_nHaitiMode;
  }
  fromMenu = 1;
  return m_nMenuHaiti;
}

void AIF_Subset_Sel::DoDataExchange(CDataExchange* pDX) {
  CIF_Subset_Sel::DoDataExchange(pDX);
  // This attaches m_cmbHaiti to its window, which OnInitDialog and the destructor test through
  // m_hWnd. The index exchanged next counts the template's entries: 0 "フリー", 1 "スタンプ", 2 "領域".
  // m_nHaitiMode follows the combo only when data is exchanged, not at each selection.
  DDX_Control(pDX, IDC_AIF_METHOD, m_cmbHaiti);
  DDX_CBIndex(pDX, IDC_AIF_METHOD, m_nHaitiMode);
}

BOOL AIF_Subset_Sel::OnInitDialog() {
  aifConvertOldSymbols();
  // The patterns are added before the base class initialises, so that it can already find them in
  // m_aExclude. m_cKind is tested here, so a caller that wants another kind than the constructor's
  // 'A' sets it before the dialog opens.
  if (m_cKind != 'Z' && CGB_CSys::GetKikaishitsuOption() == 0)
    for (const char* p : {"*P", "*Q", "*R"}) m_aExclude.push_back(CString(p));
  // The steps below look up controls and test the combo's window, so they have to follow the base
  // initialisation.
  const BOOL result = CIF_Subset_Sel::OnInitDialog();
  m_nIDHelp = UINT(ADL_ConvHelpID(int(m_nContextId)));
  SetLogButton();
  if (!findButtonKept(m_nContextId))
    if (CWnd* find = GetDlgItem(CIF_IDC_FIND)) find->ShowWindow(SW_HIDE);
  if (m_cmbHaiti.m_hWnd) m_cmbHaiti.ShowWindow(m_bShowHaiti ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(IDC_AIF_METHOD_LABEL)) w->ShowWindow(m_bShowHaiti ? SW_SHOW : SW_HIDE);
  // The new layout comes after the controls are shown or hidden; OnWinMgr then answers a size of
  // zero for a hidden label or find button, and the row closes up.
  if (m_winMgr.IsValid()) Relayout();
  return result;
}

// For the method label and the find button the answer is 1 even when the size is left as it came
// in, so the base class is not asked about them. Other items and other notifications go on to it.
LRESULT AIF_Subset_Sel::OnWinMgr(WPARAM wp, LPARAM lp) {
  auto* nm = reinterpret_cast<NMWINMGR*>(lp);
  if (nm && nm->code == NMWINMGR::GET_SIZEINFO) {
    // The method label takes no room while the method is not shown, the find button none where
    // the caller's context has no search.
    if (nm->idFrom == UINT(IDC_AIF_METHOD_LABEL)) {
      if (!m_bShowHaiti) nm->desired = SIZE{0, 0};
      return 1;
    }
    if (nm->idFrom == UINT(CIF_IDC_FIND)) {
      if (!findButtonKept(m_nContextId)) nm->desired = SIZE{0, 0};
      return 1;
    }
  }
  return CIF_Subset_Sel::OnWinMgr(wp, lp);
}

// The caller's string is not used: the base class gets a local one. A result other than 0 has the
// log button checked again.
int AIF_Subset_Sel::DeleteSubset(CString*) {
  CString scratch;
  const int r = CIF_Subset_Sel::DeleteSubset(&scratch);
  if (r) SetLogButton();
  return r;
}

// The log button is enabled while the current library's import log has rows.
void AIF_Subset_Sel::SetLogButton() {
  ZSDB_CSubsetLogTable table(nullptr);
  table.FileNameSet(m_strSubsetDB);
  // A table that cannot be opened counts as one without rows: IsEmpty is then not asked and the
  // button is disabled.
  const bool rows = table.Open() && !table.IsEmpty();
  table.Close();
  if (CWnd* button = GetDlgItem(IDC_AIF_LOG_BUTTON)) button->EnableWindow(rows ? TRUE : FALSE);
}

// The log dialog gets the same path that SetLogButton tested for rows.
void AIF_Subset_Sel::DispLog() {
  AIF_CSubsetLogDlg dlg;
  dlg.m_strPath = m_strSubsetDB;
  dlg.DoModal();
}

void AIF_Subset_Sel::OnButtonLog() { DispLog(); }

void AIF_Subset_Sel::OnCommandFree() {
  // The method is set before OnButtonList1 runs, so a call of GetHaitiMode from there already gets
  // it. The three commands use the numbers of the combo's entries, which have to stay in step with
  // the template's order.
  m_nMenuHaiti = 0;
  OnButtonList1();
}
void AIF_Subset_Sel::OnCommandStamp() {
  m_nMenuHaiti = 1;
  OnButtonList1();
}
void AIF_Subset_Sel::OnCommandArea() {
  m_nMenuHaiti = 2;
  OnButtonList1();
}

void AIF_Subset_Sel::OnButtonFind() { PlayQuery(0, 0, 1, 0, 1); }

// This class's message map entry for the library combo is found before one of the base class, so
// the base handler has to be called by hand. It runs first because SetLogButton reads
// m_strSubsetDB, which has to name the newly chosen library by then.
void AIF_Subset_Sel::OnSelchangeComboSubsetSel2() {
  CIF_Subset_Sel::OnSelchangeComboSubsetSel();
  SetLogButton();
}

std::string AIF_Subset_Sel::GetLogDetail() const {
  std::string d = CIF_Subset_Sel::GetLogDetail();
  // The space is put in only after a base text: "x" with method 2 gives "x method=2", an empty one
  // "method=2". The number is the combo's index, even when a method command was chosen.
  if (m_bShowHaiti) d += (d.empty() ? "" : " ") + std::string("method=") + std::to_string(m_nHaitiMode);
  return d;
}
