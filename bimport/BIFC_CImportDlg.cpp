// The import dialogs and the in-place layer editor.
#include "BIFC_CImportDlg.h"
#include <algorithm>
#include <cstdlib>
#include "bgbifc.h"
#include "framekit.h"
#include "primkit.h"
#include "propkit.h"

namespace {
// Passed to the base constructors of the three dialogs in this code as the module that goes with
// their IDD.
const char kModule[] = "bimport.dll";
// The most negative finite double marks a level that has no value; number() turns it into an empty
// cell, so it must stay equal to what the storey data uses for "no value".
constexpr double kNoData = -1.7976931348623157e308;

// The control ids are the contract with the code below: the message maps, GetDlgItem calls and
// option tables use the same literals, so an id changed here has to change there as well. The
// scale box 6003 is CBS_DROPDOWN and takes typed text, which is why OnOK checks its number, while
// the paper box 6002 is CBS_DROPDOWNLIST and offers its entries alone.
HS_DIALOG_TEMPLATE({BIFC_CImportDlg::IDD, "IFCインポート", WS_POPUP | WS_CAPTION, {
    {6025, WC_STATICA, "☆読込む階を選択してください"},
    {6004, WC_LISTBOXA, "", LBS_NOTIFY, false, {}, {7, 18, 300, 120}},
    {6026, WC_STATICA, "用紙サイズ："},
    {6002, WC_COMBOBOXA, "", CBS_DROPDOWNLIST},
    {6027, WC_STATICA, "縮尺：　１／"},
    {6003, WC_COMBOBOXA, "", CBS_DROPDOWN, false, {"1", "10", "20", "30", "50", "100", "200", "250", "500", "1000"}},
    {6012, WC_BUTTONA, "縮尺自動調整", BS_AUTOCHECKBOX},
    {6013, WC_BUTTONA, "階に所属しない要素を読込む", BS_AUTOCHECKBOX},
    {6014, WC_BUTTONA, "上階の要素を読込む", BS_AUTOCHECKBOX},
    {6015, WC_BUTTONA, "下階の要素を読込む", BS_AUTOCHECKBOX},
    {6016, WC_BUTTONA, "建築部材化しない", BS_AUTOCHECKBOX},
    {6017, WC_BUTTONA, "読込み要素指定．．．", BS_PUSHBUTTON},
    {6018, WC_BUTTONA, "部材以外の配置属性指定．．．", BS_PUSHBUTTON},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON},
    {57670, WC_BUTTONA, "ヘルプ", BS_PUSHBUTTON},
}, {0, 0, 320, 220}});

// Four lists, one for each relation of an element to the chosen storeys. kLists repeats their ids
// in this order, and that order ties them to the choice vectors and the plan flags.
HS_DIALOG_TEMPLATE({BIFC_CSelElementDlg::IDD, "読込み要素指定", WS_POPUP | WS_CAPTION, {
    {6028, WC_STATICA, "対象階："},
    {6024, WC_LISTBOXA, "", LBS_NOTIFY},
    {6029, WC_STATICA, "上階："},
    {6020, WC_LISTBOXA, "", LBS_NOTIFY},
    {6030, WC_STATICA, "下階："},
    {6021, WC_LISTBOXA, "", LBS_NOTIFY},
    {6031, WC_STATICA, "階無所属："},
    {6022, WC_LISTBOXA, "", LBS_NOTIFY},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON},
}, {0, 0, 300, 160}});

HS_DIALOG_TEMPLATE({BIFC_CStdAttrDlg::IDD, "図形属性設定", WS_POPUP | WS_CAPTION, {
    {6032, WC_STATICA, "☆種別ごとに、配置する図形の属性を指定してください"},
    {6019, WC_LISTBOXA, "", LBS_NOTIFY, false, {}, {7, 18, 300, 120}},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON},
}, {0, 0, 320, 160}});

// Formats a level without decimals by cutting toward zero rather than rounding: 2999.7 gives
// "2999" and -150.6 gives "-150". The rounding of "%.0f" has no effect, because the value is
// already whole when it gets there.
CString number(double v) {
  CString s;
  if (v != kNoData) s.Format("%.0f", v < 0 ? std::ceil(v) : std::floor(v));
  return s;
}

// The GUI mode word read before a sub-dialog and given back after it.
template <class Dlg>
void runSub(BGB_CIFCImportSet& settings, CWnd* parent) {
  const int mode = BGB_sCSys.guiMode;
  // The result of DoModal is not looked at: what the user confirmed travels through the static
  // vectors of BIFC_CDlgChoices, which the import dialog reads in its own OnOK.
  Dlg dlg(settings, parent);
  dlg.DoModal();
  // A mode word of zero is not given back; the call is made for a nonzero one.
  if (mode) bguiChg(mode);
}
}  // namespace

// The row index is a key of its own. The figure-attribute vectors are indexed by it and kindRowsOf
// leaves out row 9 by number, so inserting or reordering rows means adapting that test. The first
// value of a row is the key for plan.Product, the second the list text, the third the layer used
// when the plan names none.
const BIFC_CKindRow BIFC_aKindRow[BIFC_KIND_ROWS] = {
    {1, "柱", "IFC_柱"},           {2, "壁", "IFC_壁"},           {3, "梁", "IFC_梁"},
    {4, "スラブ", "IFC_スラブ"},   {0x10001, "天井", "IFC_天井"}, {0x20000, "建具", "IFC_建具"},
    {0x10002, "仕上", "IFC_仕上"}, {0x30001, "階段", "IFC_階段"}, {0x30002, "傾斜路", "IFC_傾斜路"},
    {-0x10000, "敷地", "IFC_敷地"}, {-1, "その他", "IFC_その他"},
};

// State shared by the three dialogs. It is static, so a choice outlives the sub-dialog that made
// it. An empty vector means that nothing was chosen there, and the import dialog then leaves the
// plan's own flags as they are.
std::vector<int> BIFC_CDlgChoices::m_vCheckCurrent, BIFC_CDlgChoices::m_vCheckUpper, BIFC_CDlgChoices::m_vCheckLower,
    BIFC_CDlgChoices::m_vCheckOther;
// These four run in parallel, one entry for each row of BIFC_aKindRow. Readers test the size of
// each before indexing, so an empty one falls back to the plan's attribute.
std::vector<CString> BIFC_CDlgChoices::m_vLayer;
std::vector<uint32_t> BIFC_CDlgChoices::m_vColor;
std::vector<int16_t> BIFC_CDlgChoices::m_vLineType;
std::vector<int16_t> BIFC_CDlgChoices::m_vLineWidth;
// The text of the last layer edit, written both by IFC_LayerEdit::End and by the attribute dialog
// when its edit window closes.
CString BIFC_CDlgChoices::m_strLastEdit;

// Forgets the choices of both sub-dialogs, so that the next ones start from the plan again.
void BIFC_CDlgChoices::Clear() {
  m_vCheckCurrent.clear();
  m_vCheckUpper.clear();
  m_vCheckLower.clear();
  m_vCheckOther.clear();
  m_vLayer.clear();
  m_vColor.clear();
  m_vLineType.clear();
  m_vLineWidth.clear();
  m_strLastEdit.Empty();
}

// The rows of an element-kind list: rows 0 to 8 and "その他" (ten), or all eleven for the list of
// elements outside storeys.
static std::vector<int> kindRowsOf(int listId) {
  // List position and table row part ways after row 8. In list 6024 position 9 is table row 10,
  // because row 9 is left out; in list 6022 position 9 is row 9. Code that goes from a position to
  // a kind therefore has to go through this vector.
  std::vector<int> rows;
  for (int r = 0; r < BIFC_KIND_ROWS; ++r)
    if (listId == 6022 || r != 9) rows.push_back(r);
  return rows;
}

// ---- import dialog ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(BIFC_CImportDlg, BDL_CSimpleResizableDlg)
ON_BN_CLICKED(6012, OnAutoScale)
ON_BN_CLICKED(6017, OnElements)
ON_BN_CLICKED(6018, OnAttributes)
ON_LBN_SELCHANGE(6004, OnRowChosen)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BIFC_CImportDlg::BIFC_CImportDlg(BGB_CIFCImportSet& settings, CWnd* parent)
    : BDL_CSimpleResizableDlg(kModule, IDD, parent), m_Settings(settings) {}

// Fills the dialog in a fixed order: the base class first, then the wrappers attached to the
// controls, then placement, columns, storey rows and at last the options from the plan. The later
// steps use the attached wrappers, so the Attach calls must stay ahead of them.
BOOL BIFC_CImportDlg::OnInitDialog() {
  BDL_CSimpleResizableDlg::OnInitDialog();
  m_Paper.Attach(GetDlgItem(6002)->m_hWnd);
  m_List.Attach(GetDlgItem(6004)->m_hWnd);
  m_Scale.Attach(GetDlgItem(6003)->m_hWnd);
  m_Paper.Init();
  m_Paper.SetCurSel(1);
  AddControl(6004, 3);
  for (int id : {6012, 6013, 6014, 6015, 6016, 6002, 6003, 6026, 6027}) AddControl(id, 5);
  for (int id : {IDOK, IDCANCEL, 57670, 6017, 6018}) AddControl(id, 0);

  // Placement: the last one, or centred over the main window; never below the minimum size.
  RECT r = BGB_CIFCImportStatics::m_sImportDlgRect;
  // An empty or inverted rectangle means that no earlier placement was stored by OnDestroy.
  if (r.right <= r.left || r.bottom <= r.top) {
    RECT own{}, main{};
    GetWindowRect(&own);
    HWND frame = bwndGetMainFrame();
    if (frame) ::GetWindowRect(frame, &main);
    const LONG w = own.right - own.left, h = own.bottom - own.top;
    const LONG cx = (main.left + main.right) / 2, cy = (main.top + main.bottom) / 2;
    // The right edge is the left edge plus the full width, not the centre plus half of it, so an
    // odd size survives the integer division: with a centre of 500 and a width of 401 the dialog
    // spans 300 to 701.
    r = RECT{cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
  }
  const SIZE min = GetMinSize();
  MoveWindow(int(r.left), int(r.top), int(std::max(r.right - r.left, min.cx)), int(std::max(r.bottom - r.top, min.cy)));
  ShowWindow(SW_SHOWNORMAL);

  // Columns.
  const int saved[5] = {BGB_CIFCImportStatics::m_iColumWidth_Site, BGB_CIFCImportStatics::m_iColumWidth_Building,
                        BGB_CIFCImportStatics::m_iColumWidth_Storey, BGB_CIFCImportStatics::m_iColumWidth_FL,
                        BGB_CIFCImportStatics::m_iColumWidth_BaseZ};
  // Saved widths are taken as a set: a single -1 makes the code compute all five again.
  if (std::all_of(std::begin(saved), std::end(saved), [](int w) { return w != -1; })) {
    std::copy(std::begin(saved), std::end(saved), m_nColumn);
  } else {
    RECT client{};
    m_List.GetClientRect(&client);
    const int w = int(client.right - client.left);
    // The two level columns get a fifth of the width each, at most 70, and the three name columns
    // share the rest. A width of 500 gives 70 for each level and (500 - 140) / 3 = 120 for each
    // name; a width of 300 gives 60 for all five.
    const int n = std::min(w / 5, 70);
    for (int i = 0; i < 3; ++i) m_nColumn[i] = (w - 2 * n) / 3;
    m_nColumn[3] = m_nColumn[4] = n;
  }

  // Rows: the storeys of each building, in the settings' order.
  CListBox* list = &m_List;
  m_vRows.clear();
  for (const BGB_CIFCBasicSpatial& b : m_Settings.GetBuildings())
    for (const BGB_CIFCStorey& s : m_Settings.GetStoreys()) {
      // The building loop is the outer one, so storeys come out grouped by building and in
      // settings order within each. A storey whose parent is not in the building list gets no row,
      // and OnOK then does not touch its read mark.
      if (s.ParentGUID != b.GUID) continue;
      Row row;
      row.site = m_Settings.GetSiteName(s.ParentGUID);
      row.building = m_Settings.GetBuildingName(s.ParentGUID);
      row.storey = s.Name;
      row.fl = number(s.FL);
      row.baseZ = number(s.BaseZ);
      row.guid = s.GUID;
      const CString text = row.site + "\t" + row.building + "\t" + row.storey + "\t" + row.fl + "\t" + row.baseZ;
      int i = list->AddString(text);
      // The item carries its index in m_vRows, taken before the push_back that fills that slot.
      // OnRowChosen finds the row through this number, not through the position in the list.
      list->SetItemData(i, DWORD_PTR(m_vRows.size()));
      m_vRows.push_back(row);
    }

  // Options from the plan.
  BGB_CIFCImportPlan& plan = m_Settings.Plan();
  CWnd* autoScale = GetDlgItem(6012);
  CComboBox* scale = &m_Scale;
  // A stored scale of zero counts as not set and shows as 50.
  auto setScale = [&] {
    if (plan.Action(3).Value()) {
      CString t;
      t.Format("%d", plan.Action(3).Value());
      scale->SetWindowText(t);
    } else {
      scale->SetWindowText("50");
    }
  };
  // A nonzero action 5 rules out automatic scaling: the check box is cleared and disabled, and the
  // next test takes the manual branch whatever action 1 holds.
  if (plan.Action(5).Value()) {
    CheckDlgButton(6012, BST_UNCHECKED);
    autoScale->EnableWindow(FALSE);
  }
  if (plan.Action(1).Value() == 0 || plan.Action(5).Value()) {
    setScale();
    // Without a stored paper name the preselected entry 1 stays.
    if (!plan.Action(4).Text().IsEmpty()) m_Paper.SetPaperSize(plan.Action(4).Value());
  } else {
    CheckDlgButton(6012, BST_CHECKED);
    m_Paper.EnableWindow(FALSE);
    scale->EnableWindow(FALSE);
    m_Paper.SetPaperSize(plan.Action(4).Value());
    setScale();
  }
  // Pairs of check box id and plan action number. OnOK holds the same table for the way back, so
  // the two must be changed together.
  static const int kOptions[][2] = {{6013, 19}, {6014, 17}, {6015, 18}, {6016, 2}};
  for (const auto& o : kOptions) CheckDlgButton(o[0], plan.Action(o[1]).Value() ? BST_CHECKED : BST_UNCHECKED);

  if (!m_Settings.Path().IsEmpty()) {
    CString caption;
    GetWindowText(caption);
    // The offset of the path's first character in the joined caption: the title plus the three
    // characters of " - ". With a title of length 10 the path starts at 13.
    const int start = caption.GetLength() + 3;
    caption += " - ";
    caption += m_Settings.Path();
    SetWindowText(blibPathCut(caption, m_hWnd, start, 1));
  }
  return TRUE;
}

// Paper and scale can be edited exactly while the automatic check box is off, the same rule that
// OnInitDialog sets up at the start.
void BIFC_CImportDlg::OnAutoScale() {
  UpdateData(TRUE);
  const BOOL manual = IsDlgButtonChecked(6012) != BST_CHECKED;
  GetDlgItem(6002)->EnableWindow(manual);
  GetDlgItem(6003)->EnableWindow(manual);
  UpdateData(FALSE);
}

void BIFC_CImportDlg::OnElements() {
  UpdateData(TRUE);
  runSub<BIFC_CSelElementDlg>(m_Settings, this);
}

void BIFC_CImportDlg::OnAttributes() { runSub<BIFC_CStdAttrDlg>(m_Settings, this); }

// Each selection change flips the mark of the row it lands on, so several storeys can be marked
// although the list has a single current item. The marks live in m_vRows, and OnOK reads them from
// there.
void BIFC_CImportDlg::OnRowChosen() {
  const int i = m_List.GetCurSel();
  if (i < 0) return;
  Row& row = m_vRows[size_t(m_List.GetItemData(i))];
  row.selected = !row.selected;
}

void BIFC_CImportDlg::SelectAll() {
  for (Row& r : m_vRows) r.selected = true;
}

// Ctrl+A pressed in the storey list chooses every storey.
BOOL BIFC_CImportDlg::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == 'A' && m_List.m_hWnd && msg->hwnd == m_List.m_hWnd &&
      ::GetKeyState(VK_CONTROL) < 0) {
    SelectAll();
    // Returning TRUE swallows the key, so the list box does not handle the letter as well.
    return TRUE;
  }
  return BDL_CSimpleResizableDlg::PreTranslateMessage(msg);
}

// Checks first and writes afterwards: a missing storey or an unusable scale returns with the
// dialog still open and before the first change to the plan. Then come the scale and options, the
// storey marks, the element kinds and the figure attributes.
void BIFC_CImportDlg::OnOK() {
  UpdateData(TRUE);
  CString scaleText;
  GetDlgItem(6003)->GetWindowText(scaleText);
  // atoi reads leading digits and stops at the first other character: "100 mm" gives 100, while an
  // empty text or one starting with a letter gives 0 and is refused below in manual mode.
  const int scale = std::atoi(scaleText);
  if (std::none_of(m_vRows.begin(), m_vRows.end(), [](const Row& r) { return r.selected; })) {
    if (bmsgSet(263584, 16, nullptr, 0)) bmsgDispMsgBox(0);
    GotoDlgCtrl(GetDlgItem(6004));
    return;
  }
  BGB_CIFCImportPlan& plan = m_Settings.Plan();
  const bool automatic = IsDlgButtonChecked(6012) == BST_CHECKED;
  if (automatic) {
    // Automatic mode leaves the stored scale and paper untouched, so they are there again when the
    // dialog next opens on this plan.
    plan.Action(1).Value() = 1;
  } else {
    // The import divides by the scale: a text that gives no positive number is refused.
    if (scale <= 0) {
      if (bmsgSet(263584, 16, nullptr, 0)) bmsgDispMsgBox(0);
      GotoDlgCtrl(GetDlgItem(6003));
      return;
    }
    plan.Action(3).Value() = scale;
    const int sel = m_Paper.GetCurSel();
    CString paper;
    if (sel >= 0) m_Paper.GetLBText(sel, paper);
    plan.Action(4).Text() = paper;
    plan.Action(4).Value() = m_Paper.GetPaperSize();
    plan.Action(1).Value() = 0;
  }
  static const int kOptions[][2] = {{6013, 19}, {6014, 17}, {6015, 18}, {6016, 2}};
  for (const auto& o : kOptions) plan.Action(o[1]).Value() = IsDlgButtonChecked(o[0]) == BST_CHECKED ? 1 : 0;
  // Unmarked storeys are written too, which clears a read mark set earlier.
  for (const Row& r : m_vRows) m_Settings.StoreyReadSet(r.guid, r.selected);

  // Element kinds chosen in the sub-dialog.
  struct {
    // Each entry ties a choice vector to its list, whose id decides the rows, and to the flag of
    // the product it sets. Pairing a vector with the wrong list id would shift the entries from
    // position 9 on.
    std::vector<int>* checks;
    int list;
    bool BGB_CIFCProduct::*flag;
  } kinds[] = {{&BIFC_CDlgChoices::m_vCheckCurrent, 6024, &BGB_CIFCProduct::Current},
               {&BIFC_CDlgChoices::m_vCheckUpper, 6020, &BGB_CIFCProduct::Upper},
               {&BIFC_CDlgChoices::m_vCheckLower, 6021, &BGB_CIFCProduct::Lower},
               {&BIFC_CDlgChoices::m_vCheckOther, 6022, &BGB_CIFCProduct::Other}};
  for (auto& k : kinds) {
    // Empty means no confirmed choice for this list, so the plan's flags stand.
    if (k.checks->empty()) continue;
    const std::vector<int> rows = kindRowsOf(k.list);
    for (size_t i = 0; i < rows.size() && i < k.checks->size(); ++i)
      plan.Product(BIFC_aKindRow[rows[i]].pid).*k.flag = (*k.checks)[i] == 1;
  }
  // Figure attributes.
  for (int r = 0; r < BIFC_KIND_ROWS; ++r) {
    B_CStdAttr& attr = plan.Product(BIFC_aKindRow[r].pid).Attr();
    if (size_t(r) < BIFC_CDlgChoices::m_vLayer.size()) {
      attr.LayerIF().SetEntity(1, BIFC_CDlgChoices::m_vLayer[size_t(r)]);
    } else {
      // Without a choice from the sub-dialog the plan's own layer is kept if it is set and has a
      // name; otherwise the default layer of the table row is used.
      const CString name = attr.LayerIF().IsSet() ? attr.LayerIF().GetLayerName() : CString(BIFC_aKindRow[r].layer);
      attr.LayerIF().SetEntity(1, name.IsEmpty() ? BIFC_aKindRow[r].layer : static_cast<const char*>(name));
    }
    if (size_t(r) < BIFC_CDlgChoices::m_vColor.size()) attr.color = BIFC_CDlgChoices::m_vColor[size_t(r)];
    if (size_t(r) < BIFC_CDlgChoices::m_vLineType.size()) attr.lineType = BIFC_CDlgChoices::m_vLineType[size_t(r)];
    if (size_t(r) < BIFC_CDlgChoices::m_vLineWidth.size()) attr.lineWidth = BIFC_CDlgChoices::m_vLineWidth[size_t(r)];
  }
  EndDialog(IDOK);
}

// Runs on OK and on cancel alike, so placement and column widths are remembered either way. The
// rectangle has to be read here, while the window still exists, and the wrappers let go of their
// controls before the base class handles the message.
void BIFC_CImportDlg::OnDestroy() {
  RECT r{};
  GetWindowRect(&r);
  BGB_CIFCImportStatics::m_sImportDlgRect = r;
  BGB_CIFCImportStatics::m_iColumWidth_Site = m_nColumn[0];
  BGB_CIFCImportStatics::m_iColumWidth_Building = m_nColumn[1];
  BGB_CIFCImportStatics::m_iColumWidth_Storey = m_nColumn[2];
  BGB_CIFCImportStatics::m_iColumWidth_FL = m_nColumn[3];
  BGB_CIFCImportStatics::m_iColumWidth_BaseZ = m_nColumn[4];
  m_Paper.Detach();
  m_List.Detach();
  m_Scale.Detach();
  BDL_CSimpleResizableDlg::OnDestroy();
}

// ---- element-kind dialog ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(BIFC_CSelElementDlg, BDL_CDialog)
ON_LBN_SELCHANGE(6024, OnCurrent)
ON_LBN_SELCHANGE(6020, OnUpper)
ON_LBN_SELCHANGE(6021, OnLower)
ON_LBN_SELCHANGE(6022, OnOther)
END_MESSAGE_MAP()

namespace {
// The position in this array is the index used for m_Lists, m_vChecks, choicesOf and the flags
// array in OnInitDialog; all of them keep the order current, upper, lower, other.
constexpr int kLists[4] = {6024, 6020, 6021, 6022};
int listIndex(int id) {
  for (int i = 0; i < 4; ++i)
    if (kLists[i] == id) return i;
  // An unknown id falls back to the first list instead of giving an invalid index.
  return 0;
}
std::vector<int>& choicesOf(int i) {
  std::vector<int>* all[4] = {&BIFC_CDlgChoices::m_vCheckCurrent, &BIFC_CDlgChoices::m_vCheckUpper,
                              &BIFC_CDlgChoices::m_vCheckLower, &BIFC_CDlgChoices::m_vCheckOther};
  return *all[i];
}
}  // namespace

BIFC_CSelElementDlg::BIFC_CSelElementDlg(BGB_CIFCImportSet& settings, CWnd* parent)
    : BDL_CDialog(kModule, IDD, parent), m_Settings(settings) {}

BOOL BIFC_CSelElementDlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  bool BGB_CIFCProduct::*flags[4] = {&BGB_CIFCProduct::Current, &BGB_CIFCProduct::Upper, &BGB_CIFCProduct::Lower,
                                     &BGB_CIFCProduct::Other};
  for (int i = 0; i < 4; ++i) {
    m_Lists[i].Attach(GetDlgItem(kLists[i])->m_hWnd);
    CListBox* list = &m_Lists[i];
    const std::vector<int> rows = kindRowsOf(kLists[i]);
    std::vector<int>& kept = choicesOf(i);
    m_vChecks[i].clear();
    for (size_t k = 0; k < rows.size(); ++k) {
      list->AddString(BIFC_aKindRow[rows[k]].text);
      int check;
      // Choices confirmed earlier win over the plan's flags. The test is on the whole vector, so
      // once one exists, a row beyond its end starts unchecked.
      if (!kept.empty()) check = k < kept.size() ? kept[k] : 0;
      else check = m_Settings.Plan().Product(BIFC_aKindRow[rows[k]].pid).*flags[i] ? 1 : 0;
      m_vChecks[i].push_back(check);
    }
    // Emptied after copying because OnOK appends; leftover entries would push the new ones past
    // the positions that the import dialog reads.
    kept.clear();
  }
  return TRUE;
}

void BIFC_CSelElementDlg::OnChosen(int listId) {
  const int row = m_Lists[listIndex(listId)].GetCurSel();
  std::vector<int>& checks = m_vChecks[listIndex(listId)];
  // A changed selection flips the check in the working copy; the shared vectors get it in OnOK.
  if (row >= 0 && size_t(row) < checks.size()) checks[size_t(row)] = checks[size_t(row)] ? 0 : 1;
}

const std::vector<int>& BIFC_CSelElementDlg::Checks(int listId) const { return m_vChecks[listIndex(listId)]; }

void BIFC_CSelElementDlg::OnOK() {
  UpdateData(TRUE);
  for (int i = 0; i < 4; ++i) {
    std::vector<int>& kept = choicesOf(i);
    kept.insert(kept.end(), m_vChecks[i].begin(), m_vChecks[i].end());
  }
  EndDialog(IDOK);
}

// ---- figure-attribute dialog --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(BIFC_CStdAttrDlg, BDL_CDialog)
ON_NOTIFY(NM_CLICK, 6019, OnListClick)
ON_EN_KILLFOCUS(IFC_LayerEdit::ID, OnLayerEditEnd)
END_MESSAGE_MAP()

BIFC_CStdAttrDlg::BIFC_CStdAttrDlg(BGB_CIFCImportSet& settings, CWnd* parent)
    : BDL_CDialog(kModule, IDD, parent), m_Settings(settings) {}

// Takes the starting values from the plan and then draws every row once. That first drawing
// matters: DrawRow stores what it shows in m_vWorking, which brings in the choices from an earlier
// run of the dialog.
BOOL BIFC_CStdAttrDlg::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  m_List.Attach(GetDlgItem(6019)->m_hWnd);
  CListBox* list = &m_List;
  m_vInitial.clear();
  for (int r = 0; r < BIFC_KIND_ROWS; ++r) {
    B_CStdAttr& attr = m_Settings.Plan().Product(BIFC_aKindRow[r].pid).Attr();
    Row row;
    row.layer = attr.LayerIF().IsSet() ? attr.LayerIF().GetLayerName() : CString(BIFC_aKindRow[r].layer);
    row.color = attr.color;
    row.lineType = int16_t(attr.lineType);
    row.lineWidth = int16_t(attr.lineWidth);
    m_vInitial.push_back(row);
    int i = list->AddString(BIFC_aKindRow[r].text);
    list->SetItemData(i, DWORD_PTR(r));
  }
  m_vWorking = m_vInitial;
  m_vJust.assign(m_vInitial.size(), Row{});
  m_vHasJust.assign(m_vInitial.size(), false);
  for (int r = 0; r < BIFC_KIND_ROWS; ++r) DrawRow(r);
  return TRUE;
}

// Builds a row in layers, the later ones winning: plan value, earlier confirmed choice, working
// value for a column changed in this run, and last the edit just made. m_bChanged counts columns,
// not rows, so a change in one row makes the others read their working value too; that is harmless
// to them since DrawRow already stored their shown value there.
BIFC_CStdAttrDlg::Row BIFC_CStdAttrDlg::Shown(int r) const {
  const size_t i = size_t(r);
  Row v = m_vInitial[i];
  if (i < BIFC_CDlgChoices::m_vLayer.size()) v.layer = BIFC_CDlgChoices::m_vLayer[i];
  if (i < BIFC_CDlgChoices::m_vColor.size()) v.color = BIFC_CDlgChoices::m_vColor[i];
  if (i < BIFC_CDlgChoices::m_vLineType.size()) v.lineType = BIFC_CDlgChoices::m_vLineType[i];
  if (i < BIFC_CDlgChoices::m_vLineWidth.size()) v.lineWidth = BIFC_CDlgChoices::m_vLineWidth[i];
  if (m_bChanged[1]) v.layer = m_vWorking[i].layer;
  if (m_bChanged[2]) v.color = m_vWorking[i].color;
  if (m_bChanged[3]) v.lineType = m_vWorking[i].lineType;
  if (m_bChanged[4]) v.lineWidth = m_vWorking[i].lineWidth;
  if (m_vHasJust[i]) v = m_vJust[i];
  return v;
}

std::vector<std::string> BIFC_CStdAttrDlg::DrawRow(int r) {
  if (r < 0 || r >= BIFC_KIND_ROWS) return {};
  const Row v = Shown(r);
  // The shown row becomes the working row and the pending edit is used up, so an edit takes effect
  // through this call. OnOK reads m_vWorking and would miss an edit that was not drawn.
  m_vWorking[size_t(r)] = v;
  m_vHasJust[size_t(r)] = false;
  BBATRIF_DrawItem item{6019, r, {}};
  BBATRIF_CDrawItemWrapper draw(&item, 0);
  // The chain draws the cells from left to right and stops at the first one that fails.
  if (draw.DrawTextA(BIFC_aKindRow[r].text, 0) && draw.DrawTextA(v.layer, 0) && draw.DrawColor(v.color) &&
      draw.DrawLineType(v.lineType))
    draw.DrawLineWidth(v.lineWidth);
  return draw.Cells();
}

// A left click on the list: the cell hit, on the row it selected (nothing without a row).
void BIFC_CStdAttrDlg::OnListClick(NMHDR* hdr, LRESULT* result) {
  if (result) *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(hdr);
  const int i = m_List.GetCurSel();
  if (!click || click->iItem < 0 || i < 0) return;
  OnCellClick(int(m_List.GetItemData(i)), click->iSubItem);
}

void BIFC_CStdAttrDlg::OnCellClick(int row, int column) {
  if (row < 0 || row >= BIFC_KIND_ROWS) return;
  const size_t i = size_t(row);
  // Starts from the working row, so the pending edit carries the other columns unchanged.
  Row just = m_vWorking[i];
  const POINT at{0, 0};
  bool chosen = false;
  switch (column) {
    case 1: {
      // reset empties the pointer before it destroys the old editor, so a focus loss raised by
      // that destruction finds no editor in OnLayerEditEnd and returns. The layer column then ends
      // here, as its value arrives later through OnEditEnd.
      m_pEdit.reset();
      m_nEditRow = row;
      m_pEdit = std::make_unique<IFC_ListCtrlEdit>(this, row, m_vWorking[i].layer);
      return;
    }
    case 2: {
      BBATRIF_CSelectColorMenu menu;
      menu.SetStandard(4627);
      menu.SetSelect(int(just.color));
      if ((chosen = menu.DoSelect(this, at))) just.color = uint32_t(menu.GetSelect());
      break;
    }
    case 3: {
      BBATRIF_CSelectLineTypeMenu menu;
      menu.SetStandard(4627);
      menu.SetSelect(just.lineType);
      if ((chosen = menu.DoSelect(this, at))) just.lineType = int16_t(menu.GetSelect());
      break;
    }
    case 4: {
      BBATRIF_CSelectLineWidthMenu menu;
      menu.SetStandard(4627);
      menu.SetSelect(just.lineWidth);
      if ((chosen = menu.DoSelect(this, at))) just.lineWidth = int16_t(menu.GetSelect());
      break;
    }
    default: return;
  }
  if (chosen) {
    // The column number is also the index in m_bChanged: 2 colour, 3 line type, 4 line width; the
    // layer uses 1. A dismissed menu skips this block, and the redraw shows the old values.
    m_bChanged[column] = true;
    m_vJust[i] = just;
    m_vHasJust[i] = true;
  }
  DrawRow(row);
}

void BIFC_CStdAttrDlg::OnLayerEditEnd() {
  // Reached when the edit window loses focus and also from OnOK. Destroying the window can raise
  // the focus message again, and m_bEnding keeps that nested call out.
  if (!m_pEdit || m_bEnding) return;
  m_bEnding = true;
  const CString text = m_pEdit->Text();
  BIFC_CDlgChoices::m_strLastEdit = text;
  OnEditEnd(text);
  m_pEdit.reset();
  m_bEnding = false;
}

void BIFC_CStdAttrDlg::OnEditEnd(const CString& text) {
  if (m_nEditRow < 0) return;
  const size_t i = size_t(m_nEditRow);
  // Copies the working row before setting the layer, so that colour and line settings survive the
  // edit.
  m_vJust[i] = m_vWorking[i];
  m_vJust[i].layer = text;
  m_vHasJust[i] = true;
  m_bChanged[1] = true;
  DrawRow(m_nEditRow);
  // Marks the edit as done; a second call returns at the top.
  m_nEditRow = -1;
}

void BIFC_CStdAttrDlg::OnOK() {
  // An edit still open is taken over first, because the loop below reads the working rows.
  if (m_pEdit) OnLayerEditEnd();
  UpdateData(TRUE);
  // The earlier choices are replaced here and not when the dialog opens, since Shown still reads
  // them while it is up. Afterwards each vector holds one entry for each kind row.
  BIFC_CDlgChoices::m_vLayer.clear();
  BIFC_CDlgChoices::m_vColor.clear();
  BIFC_CDlgChoices::m_vLineType.clear();
  BIFC_CDlgChoices::m_vLineWidth.clear();
  for (const Row& r : m_vWorking) {
    BIFC_CDlgChoices::m_vLayer.push_back(r.layer);
    BIFC_CDlgChoices::m_vColor.push_back(r.color);
    BIFC_CDlgChoices::m_vLineType.push_back(r.lineType);
    BIFC_CDlgChoices::m_vLineWidth.push_back(r.lineWidth);
  }
  EndDialog(IDOK);
}

// ---- in-place layer editor ----------------------------------------------------------------------

IFC_LayerEdit::IFC_LayerEdit(const CString& text, UINT startKey) : m_strText(text), m_strOriginal(text) {
  if (startKey == 13 || startKey == 1) return;   // caret after the text
  if (startKey == 8) {
    Key(8, false);
    return;
  }
  m_bAllSelected = true;
  if (startKey == 9 || (startKey >= 32 && startKey <= 40)) return;
  Key(startKey, false);
}

// Returns true once the edit is over and false while it goes on. Escape puts the original text
// back before ending, so End records that one.
bool IFC_LayerEdit::Key(UINT key, bool ctrl) {
  if (m_bEnded) return true;
  if (key == 27) {
    m_strText = m_strOriginal;
    End();
    return true;
  }
  // Page and arrow codes end the edit only together with Ctrl. Without it the same codes are
  // printable characters, such as 0x25 for "%", and are typed.
  if (key == 9 || key == 13 || (ctrl && (key == 0x21 || key == 0x22 || (key >= 0x25 && key <= 0x28)))) {
    End();
    return true;
  }
  if (key == 8) {
    if (m_bAllSelected) m_strText.Empty();
    else if (!m_strText.IsEmpty()) {
      // The last character, a double-byte one whole.
      std::string t = static_cast<const char*>(m_strText);
      size_t i = 0, last = 0;
      // Walks from the front because a trail byte can itself lie in the lead-byte range. For the
      // bytes 41 92 8C, last goes to 0 and then 1, where 92 takes two bytes, and cutting at 1
      // leaves 41. A lead byte at the very end counts as one.
      while (i < t.size()) {
        last = i;
        const unsigned char c = static_cast<unsigned char>(t[i]);
        i += ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < t.size() ? 2 : 1;
      }
      m_strText = t.substr(0, last).c_str();
    }
    m_bAllSelected = false;
    return false;
  }
  if (key < 32 || key > 0xFFFF) return false;
  std::string ch;
  // A double-byte character comes as one code with the lead byte on top: 0x928C appends 92 and
  // then 8C.
  if (key > 0xFF) {
    ch += char(key >> 8);
    ch += char(key & 0xFF);
  } else {
    ch += char(key);
  }
  if (m_bAllSelected) m_strText = ch.c_str();
  else m_strText += ch.c_str();
  m_bAllSelected = false;
  return false;
}

void IFC_LayerEdit::End() {
  // The first call fixes the result; later ones leave the recorded text alone.
  if (m_bEnded) return;
  m_bEnded = true;
  BIFC_CDlgChoices::m_strLastEdit = m_strText;
}

IFC_ListCtrlEdit::IFC_ListCtrlEdit(CWnd* dialog, int row, const CString& layer) : m_nRow(row) {
  RECT cell{0, 0, 120, 16};
  if (CWnd* list = dialog->GetDlgItem(6019)) list->GetClientRect(&cell);
  cell.bottom = cell.top + 16;
  // The id given here is the one in the dialog's kill-focus entry, which is how leaving the window
  // leads to OnLayerEditEnd.
  m_Wnd.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell, dialog, IFC_LayerEdit::ID);
  m_Wnd.SetWindowText(layer);
  // Selects the whole layer name, so that typing replaces it.
  m_Wnd.SetSel(0, -1);
  m_Wnd.SetFocus();
}

IFC_ListCtrlEdit::~IFC_ListCtrlEdit() {
  // The handle is tested with IsWindow as well, because the dialog destroys its child windows with
  // itself and may do so before this object goes.
  if (m_Wnd.m_hWnd && ::IsWindow(m_Wnd.m_hWnd)) m_Wnd.DestroyWindow();
}

CString IFC_ListCtrlEdit::Text() const {
  CString t;
  m_Wnd.GetWindowText(t);
  return t;
}
