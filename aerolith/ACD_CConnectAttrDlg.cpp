// The connection-port attribute dialog and the port marks (see ACD_CConnectAttrDlg.h).
#include "ACD_CConnectAttrDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bform.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
// Several controls share one place on purpose: the duct edits lie under the size lists, the level
// label and button under the depth ones. LabelSizes and OnInitDialog show at most one of each
// pair, so a control moved here needs its twin moved too.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "接続部材(&Z)：", 6, 4, 250, 30, false, nullptr, false},
    {IDC_CONN_RECT, K::Radio, "角ダクト", 12, 16, 44, 12, false, nullptr, false},
    {IDC_CONN_ROUND, K::Radio, "丸ダクト", 58, 16, 44, 12, false, nullptr, false},
    {IDC_CONN_PIPE, K::Radio, "配管", 104, 16, 36, 12, false, nullptr, false},
    {IDC_CONN_DRAIN, K::Radio, "ドレネジ", 142, 16, 44, 12, false, nullptr, false},
    {IDC_CONN_REIB, K::Radio, "冷媒管", 188, 16, 44, 12, false, nullptr, false},
    {-1, K::Static, "サイズ(&S)：", 6, 42, 44, 10, false, nullptr, false},
    {IDC_CONN_LABEL1, K::Static, "", 52, 42, 14, 10, false, nullptr, false},
    {IDC_CONN_DUCT1, K::Edit, "", 68, 40, 40, 12, false, nullptr, false},
    {IDC_CONN_LIST1, K::ComboEdit, "", 68, 40, 40, 60, false, nullptr, false},
    {IDC_CONN_LABEL2, K::Static, "", 112, 42, 14, 10, false, nullptr, false},
    {IDC_CONN_DUCT2, K::Edit, "", 128, 40, 40, 12, false, nullptr, false},
    {IDC_CONN_LIST2, K::ComboEdit, "", 128, 40, 40, 60, false, nullptr, false},
    {-1, K::Static, "用途分類(&B)：", 6, 60, 56, 10, false, nullptr, false},
    {IDC_CONN_USE, K::ComboList, "", 68, 58, 100, 100, false, nullptr, false},
    {IDC_CONN_FL_LABEL, K::Static, "ＦＬ(&T)：", 6, 78, 56, 10, false, nullptr, false},
    {IDC_CONN_DEPTH_LABEL, K::Static, "奥行き（&T)：", 6, 78, 56, 10, false, nullptr, false},
    {IDC_CONN_LEVEL, K::Edit, "", 68, 76, 60, 12, false, nullptr, false},
    {IDC_CONN_GET_LEVEL, K::Button, "ﾚﾍﾞﾙ取得", 132, 76, 44, 14, false, nullptr, false},
    {IDC_CONN_GET_DEPTH, K::Button, "奥行取得", 132, 76, 44, 14, false, nullptr, false},
    {IDC_CONN_FLOW_LABEL, K::Static, "", 6, 96, 56, 10, false, nullptr, false},
    {IDC_CONN_FLOW, K::Edit, "", 68, 94, 60, 12, false, nullptr, false},
    {IDC_CONN_FLOW_UNIT, K::Static, "", 132, 96, 40, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 262, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 262, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 262, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CONNECT_ATTR_TEMPLATE, "接続口属性", 318, 114, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The index in this array is the port kind that acdGetPortKind returns, so the order must stay in
// step with acdPortKindToAttrKind and with the kind tests throughout the dialog.
constexpr int kRadios[5] = {IDC_CONN_RECT, IDC_CONN_ROUND, IDC_CONN_PIPE, IDC_CONN_DRAIN, IDC_CONN_REIB};
constexpr uint32_t kMsgSize = 0x50040009;
constexpr uint32_t kMsgGasSmaller = 0x5004000A;
constexpr uint32_t kMsgReibSize = 0x50040014;
constexpr uint32_t kMsgRange = 263346;

// The sizes entered last, carried across kind changes and from one dialog to the next.
int16_t s_duct1 = 0, s_duct2 = 0, s_pipe = 0;
double s_reib1 = 0, s_reib2 = 0;

// The fraction is cut off, not rounded: 12.9 gives "12".
std::string whole(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%d", static_cast<int>(v));
  return b;
}

std::string decimal(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// The null after the two limits ends the insert list. The box appears only when the message text
// could be set.
void range(const char* lo, const char* hi) {
  const char* inserts[] = {lo, hi, nullptr};
  if (bmsgSet(kMsgRange, 4, inserts, 0)) bmsgDispMsgBox(0);
}

void show(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

// A size as the record keeps it: a whole number up to 9999 (an empty or negative text is too
// large, as an unsigned reading makes it).
bool sizeOf(const std::string& text, int16_t* out) {
  // A refused text leaves *out untouched, which lets OnCtlNotify keep the last good size.
  if (text.empty() || lschkDigit(text.c_str()) != 1) return false;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  // The limit is tested on the long, before the cast, so the value is known to fit in 16 bits.
  if (v > 9999) return false;
  *out = static_cast<int16_t>(v);
  return true;
}

}  // namespace

// Each pointer may be null to skip its table; otherwise pipe needs room for 21 rows and duct for
// 8. Codes are unique only within one table: 5 is "給水（中水）" for a pipe but "排気" for a duct, so a
// usage code means something only together with its kind.
void acdInitPortUseTables(tagACD_PortUseRow* pipe, tagACD_PortUseRow* duct, tagACD_PortUseRow* reib,
                          tagACD_PortUseRow* drain) {
  static const tagACD_PortUseRow kPipe[ACD_PORT_PIPE_USES] = {
      {254, "用途なし", 0}, {2, "通気", 0},     {3, "給水（上水）", 0},  {5, "給水（中水）", 0},
      {6, "給湯（送り）", 0}, {7, "給湯（返り）", 0}, {8, "膨張", 0},        {13, "蒸気", 0},
      {14, "還水", 0},      {15, "温水（送り）", 0}, {16, "温水（返り）", 0}, {17, "冷水（送り）", 0},
      {18, "冷水（返り）", 0}, {19, "冷却水（送り）", 0}, {20, "冷却水（返り）", 0}, {22, "冷温水（送り）", 0},
      {23, "冷温水（返り）", 0}, {25, "油", 0},        {26, "空気抜き", 0},     {27, "高温水", 0},
      {29, "その他", 0}};
  static const tagACD_PortUseRow kDuct[ACD_PORT_DUCT_USES] = {{254, "用途なし", 0}, {0, "給気", 0}, {1, "還気", 0},
                                                               {2, "外気", 0},     {3, "換気", 0}, {5, "排気", 0},
                                                               {6, "排煙", 0},     {255, "その他", 0}};
  if (pipe)
    for (int i = 0; i < ACD_PORT_PIPE_USES; ++i) pipe[i] = kPipe[i];
  if (duct)
    for (int i = 0; i < ACD_PORT_DUCT_USES; ++i) duct[i] = kDuct[i];
  if (reib) *reib = {21, "冷媒", 0};
  if (drain) *drain = {24, "ドレン", 0};
}

// The first checked radio in kRadios order wins. A null dialog gives 1, the same as no radio
// checked.
int acdGetPortKind(const ADL_CDialog* dlg) {
  for (int k = 0; k < 5; ++k)
    if (dlg && dlg->IsCtlChecked(kRadios[k])) return k;
  return 1;
}

// Pipe and drain both become record kind 0; only usage 24 tells them apart afterwards, and
// InitKindRadios relies on that to check the right radio again.
int acdPortKindToAttrKind(int portKind) {
  switch (portKind) {
    case 0: return 2;
    case 1: return 3;
    case 2:
    case 3: return 0;
    case 4: return 4;
    case -1: return 5;
    default: return 3;
  }
}

// Any mode other than 0 makes this a panel. The record starts as a pipe without a use (kind 0,
// usage 254), which is what the dialog shows unless m_rec is filled in before it opens.
ACD_CConnectAttrDlg::ACD_CConnectAttrDlg(HWND parent, int mode)
    : ADL_CDialog("aerolith.DLL", mode, &kTemplate, parent), m_panel(mode != 0) {
  std::memset(static_cast<void*>(&m_rec), 0, sizeof m_rec);
  m_rec.kind = 0;
  m_rec.usage = 254;
  acdInitPortUseTables(m_pipe, m_duct, &m_reib, &m_drain);
}

// The order of the calls at the end matters: the radios come first because all later steps read
// the port kind from them, the use list must be filled before SelectUse can pick a row, and the
// pipe sizes offered depend on the use picked.
BOOL ACD_CConnectAttrDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (!m_sheet) {
    BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
    m_sheet = zum ? zum->firstSheet : nullptr;
  }
  // An initial-settings pointer set beforehand is kept; otherwise it comes from the view the sheet
  // belongs to. It can stay null, and the methods here that read through it test for that.
  if (!m_shoki && m_sheet) m_shoki = ZGB_sCSys.GetShoki(m_sheet->zum);
  m_list1.SubclassDlgItem(IDC_CONN_LIST1, this);
  m_list2.SubclassDlgItem(IDC_CONN_LIST2, this);
  m_list1.SetShoki(m_shoki);
  m_list2.SetShoki(m_shoki);
  // The level row: a level or depth button only where the part has a location to fetch it from.
  if (!m_location) {
    ShowCtl(IDC_CONN_GET_LEVEL, false);
    ShowCtl(IDC_CONN_GET_DEPTH, false);
    ShowCtl(IDC_CONN_DEPTH_LABEL, false);
  } else if (m_planKind == 1) {
    ShowCtl(IDC_CONN_GET_DEPTH, false);
    ShowCtl(IDC_CONN_DEPTH_LABEL, false);
  } else {
    ShowCtl(IDC_CONN_GET_LEVEL, false);
    ShowCtl(IDC_CONN_FL_LABEL, false);
  }
  InitKindRadios();
  FillUseBox();
  SelectUse();
  LabelSizes();
  ShowSizes();
  SetCtlText(IDC_CONN_LEVEL, decimal(m_level));
  SetCtlText(IDC_CONN_FLOW, whole(m_rec.flow));
  return TRUE;
}

// The inverse of acdPortKindToAttrKind. A record kind with no radio, such as 5, is rewritten to a
// pipe without a use, so that the record and the checked radio agree.
void ACD_CConnectAttrDlg::InitKindRadios() {
  int id = IDC_CONN_PIPE;
  switch (m_rec.kind) {
    case 0: id = m_rec.usage == 24 ? IDC_CONN_DRAIN : IDC_CONN_PIPE; break;
    case 2: id = IDC_CONN_RECT; break;
    case 3: id = IDC_CONN_ROUND; break;
    case 4: id = IDC_CONN_REIB; break;
    default:
      m_rec.kind = 0;
      m_rec.usage = 254;
      break;
  }
  for (int r : kRadios) CheckCtl(r, r == id ? 1 : 0);
}

// The rows go in by table order, so a list index equals a row index; SelectUse depends on this.
// The first row is then selected, which is "用途なし" for ducts and pipes.
void ACD_CConnectAttrDlg::FillUseBox() {
  ComboReset(IDC_CONN_USE);
  switch (acdGetPortKind(this)) {
    case 0:
    case 1:
      for (const tagACD_PortUseRow& r : m_duct) ComboAdd(IDC_CONN_USE, r.text);
      break;
    case 2:
      for (const tagACD_PortUseRow& r : m_pipe) ComboAdd(IDC_CONN_USE, r.text);
      break;
    case 3: ComboAdd(IDC_CONN_USE, m_drain.text); break;
    default: ComboAdd(IDC_CONN_USE, m_reib.text); break;
  }
  ComboSetCurSel(IDC_CONN_USE, 0);
}

// Drain and refrigerant need no search, since their single row is already selected. A usage code
// that is not in the table leaves the first row selected.
void ACD_CConnectAttrDlg::SelectUse() {
  const int kind = acdGetPortKind(this);
  if (kind == 2) {
    for (int i = 0; i < ACD_PORT_PIPE_USES; ++i)
      if (m_pipe[i].code == m_rec.usage) ComboSetCurSel(IDC_CONN_USE, i);
  } else if (kind <= 1) {
    for (int i = 0; i < ACD_PORT_DUCT_USES; ++i)
      if (m_duct[i].code == m_rec.usage) ComboSetCurSel(IDC_CONN_USE, i);
  }
}

// The default key is written first, so each early way out leaves a valid one. The chosen use is
// found by its text, then its code is looked up in the settings: "膨張" gives code 8, and the first
// pipeYoto entry with code 8 supplies the key.
void ACD_CConnectAttrDlg::PipeSizeListKey(char key[5]) const {
  std::memcpy(key, "PSGP", 5);
  const int kind = acdGetPortKind(this);
  int16_t code = 254;
  if (kind == 3) {
    code = m_drain.code;
  } else if (kind == 2) {
    const std::string use = CtlText(IDC_CONN_USE);
    for (const tagACD_PortUseRow& row : m_pipe)
      if (use == row.text) {
        code = row.code;
        break;
      }
  }
  // 254 stands both for "用途なし" and for no match; either way the default key stays.
  if (code == 254 || !m_shoki) return;
  for (const ZGB_CPipeYoto& y : m_shoki->pipeYoto)
    if (y.code == code) {
      std::memcpy(key, y.pipeFamily, 5);
      return;
    }
}

// Sets up the size and flow rows for the checked kind and writes the remembered sizes into them.
// It can run again at each kind change because the sizes live in the s_ variables, not in the
// controls.
void ACD_CConnectAttrDlg::LabelSizes() {
  const int kind = acdGetPortKind(this);
  const bool duct = kind <= 1, reib = kind == 4;
  // The size lists offer the sizes of the kind: none for ducts, the refrigerant gas and liquid
  // sizes, the pipe sizes of the use's pipe kind.
  if (duct) {
    m_list1.SetSizeType(AIF_SIZE_NONE);
    m_list2.SetSizeType(AIF_SIZE_NONE);
  } else if (reib) {
    m_list1.SetSizeType(AIF_SIZE_REIB, 0);
    m_list2.SetSizeType(AIF_SIZE_REIB, 1);
  } else {
    char key[5];
    PipeSizeListKey(key);
    m_list1.SetSizeType(AIF_SIZE_PIPE);
    m_list1.SetPipeSizeList(key);
    m_list2.SetSizeType(AIF_SIZE_PIPE);
  }
  ShowCtl(IDC_CONN_DUCT1, duct);
  ShowCtl(IDC_CONN_DUCT2, kind == 0);
  ShowCtl(IDC_CONN_LIST1, !duct);
  ShowCtl(IDC_CONN_LIST2, reib);
  ShowCtl(IDC_CONN_LABEL2, kind == 0 || reib);
  SetCtlText(IDC_CONN_LABEL1, kind == 0 ? "Ｗ:" : kind == 1 ? "Ｄ:" : reib ? "Ｇ:" : "Ａ:");
  SetCtlText(IDC_CONN_LABEL2, kind == 0 ? "Ｈ:" : reib ? "Ｌ:" : "");
  EnableCtl(IDC_CONN_FLOW, !reib);
  EnableCtl(IDC_CONN_FLOW_UNIT, !reib);
  SetCtlText(IDC_CONN_FLOW_LABEL, duct ? "風量(&R)：" : "流量(&R)：");
  // Without initial settings the duct unit falls back to "[m3/h]".
  const bool cmh = m_shoki && m_shoki->general.flowUnitStyle == 1;
  SetCtlText(IDC_CONN_FLOW_UNIT, duct ? (cmh ? "[CMH]" : "[m3/h]") : "[L/min]");
  if (duct) {
    SetCtlText(IDC_CONN_DUCT1, whole(s_duct1));
    SetCtlText(IDC_CONN_DUCT2, whole(s_duct2));
  } else if (reib) {
    SetCtlText(IDC_CONN_LIST1, decimal(s_reib1));
    SetCtlText(IDC_CONN_LIST2, decimal(s_reib2));
  } else {
    SetCtlText(IDC_CONN_LIST1, whole(s_pipe));
  }
}

// Copies the record's sizes into the remembered ones, then lets LabelSizes display them. Only the
// sizes of the current kind are replaced: if the last duct was 400 x 300 and a round one of 200 is
// opened, s_duct2 stays 300, and a click on the rectangular radio shows 200 x 300.
void ACD_CConnectAttrDlg::ShowSizes() {
  const int kind = acdGetPortKind(this);
  const bool reibRec = m_rec.kind == 4;
  if (kind <= 1) {
    s_duct1 = reibRec ? -1 : m_rec.size1;
    s_duct2 = kind == 0 ? (reibRec ? -1 : m_rec.size2) : s_duct2;
  } else if (kind == 4) {
    s_reib1 = m_rec.GetReibSize1();
    s_reib2 = m_rec.GetReibSize2();
  } else {
    s_pipe = reibRec ? -1 : m_rec.size1;
  }
  LabelSizes();
}

bool ACD_CConnectAttrDlg::OnCtlNotify(int id, int code, intptr_t) {
  for (int r : kRadios)
    if (id == r && code == BN_CLICKED) {
      // The use list has to be refilled before LabelSizes, which reads the chosen use to find the
      // pipe sizes to offer.
      FillUseBox();
      LabelSizes();
      return true;
    }
  if (id == IDC_CONN_DUCT1 && code == EN_CHANGE) {
    int16_t v = 0;
    // Text that is not a valid size does not disturb the remembered one: typing 1200 and then
    // another 0 makes 12000, over the limit, and s_duct1 stays 1200.
    if (sizeOf(CtlText(IDC_CONN_DUCT1), &v)) s_duct1 = v;
    return true;
  }
  if (id == IDC_CONN_DUCT2 && code == EN_CHANGE) {
    int16_t v = 0;
    if (sizeOf(CtlText(IDC_CONN_DUCT2), &v)) s_duct2 = v;
    return true;
  }
  if (id == IDC_CONN_GET_LEVEL || id == IDC_CONN_GET_DEPTH) {
    if (code != BN_CLICKED) return false;
    OnGetLevel();
    return true;
  }
  return false;
}

// OnOK is not run on this way out, so nothing typed is checked or put into m_rec. In a panel the
// entries stay in the controls until Reopen shows it again.
void ACD_CConnectAttrDlg::OnGetLevel() { Close(3); }

// Closing: the modal dialog ends; the panel hands its result to the step through the host's
// command that completes the input, the main frame enabled again.
void ACD_CConnectAttrDlg::Close(int result) {
  // A panel hands over one result: a key's own handling after it (Esc cancelling) changes it no more.
  if (m_panel && m_posted) return;
  m_result = result;
  if (m_panel) {
    // From here on further calls of Close return at once, until Reopen clears the flag.
    m_posted = true;
    ::EnableWindow(bwndGetMainFrame(), TRUE);
    if (CWnd* main = AfxGetMainWnd()) ::PostMessageA(main->m_hWnd, WM_COMMAND, 35592, 0);
    return;
  }
  // Only result 2 ends the modal dialog as a cancel. The level button ends it with IDOK just as OK
  // does, so the caller must tell 1 from 3 by m_result.
  if (result == 2) ADL_CDialog::OnCancel();
  else EndDialog(IDOK);
}

void ACD_CConnectAttrDlg::OnCancel() { Close(2); }

// Both m_result and m_posted have to be cleared: with m_posted still set, Close would ignore the
// next button and the panel could not hand over another result.
void ACD_CConnectAttrDlg::Reopen(double level) {
  m_level = level;
  m_result = 0;
  m_posted = false;
  SetCtlText(IDC_CONN_LEVEL, decimal(level));
  ShowWindow(SW_SHOW);
}

// The key still goes on to the base class after Close. Should that turn Esc into OnCancel, its
// Close(2) finds m_posted set and result 5 stands.
bool ACD_CConnectAttrDlg::PreTranslateMessage(ADL_Msg* msg) {
  if (m_panel && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_BACK || msg->wParam == VK_ESCAPE))
    Close(msg->wParam == VK_BACK ? 4 : 5);
  return ADL_CDialog::PreTranslateMessage(msg);
}

// Checks the fields from top to bottom and stops at the first bad one, with the focus on it and
// the dialog still open. The record is filled along the way, so its contents count only once
// m_result is 1.
void ACD_CConnectAttrDlg::OnOK() {
  const int kind = acdGetPortKind(this);
  m_rec.kind = static_cast<uint8_t>(acdPortKindToAttrKind(kind));
  const std::string use = ComboItemText(IDC_CONN_USE, ComboGetCurSel(IDC_CONN_USE));
  // Finds the row by the text shown and stores its code; without a match the usage stays as it
  // was.
  auto take = [&](const tagACD_PortUseRow* rows, int n) {
    for (int i = 0; i < n; ++i)
      if (use == rows[i].text) {
        m_rec.usage = rows[i].code;
        return true;
      }
    return false;
  };
  if (kind == 2) take(m_pipe, ACD_PORT_PIPE_USES);
  else if (kind == 3) take(&m_drain, 1);
  else if (kind == 4 && take(&m_reib, 1)) m_rec.refrSubtype = m_reib.tube;
  else if (kind <= 1) take(m_duct, ACD_PORT_DUCT_USES);
  // Sizes.
  auto refuse = [&](uint32_t msg, int ctl) {
    SetFocusCtl(ctl);
    show(msg);
  };
  if (kind <= 1) {
    int16_t w = 0, h = 0;
    if (!sizeOf(CtlText(IDC_CONN_DUCT1), &w)) return refuse(kMsgSize, IDC_CONN_DUCT1);
    if (kind == 0 && !sizeOf(CtlText(IDC_CONN_DUCT2), &h)) return refuse(kMsgSize, IDC_CONN_DUCT2);
    m_rec.size1 = w;
    m_rec.size2 = kind == 0 ? h : 0;
  } else if (kind == 4) {
    const std::string g = CtlText(IDC_CONN_LIST1), l = CtlText(IDC_CONN_LIST2);
    const double gv = std::strtod(g.c_str(), nullptr), lv = std::strtod(l.c_str(), nullptr);
    if (lschkFdigit(g.c_str()) != 1 || gv < 0 || gv > 999.9) return refuse(kMsgReibSize, IDC_CONN_LIST1);
    if (lschkFdigit(l.c_str()) != 1 || lv < 0 || lv > 999.9) return refuse(kMsgReibSize, IDC_CONN_LIST2);
    // The gas size must not be below the liquid size, but 0 on either side skips the test: 15.9
    // with 9.5 passes, 9.5 with 15.9 is refused, 0 with 9.5 passes.
    if (gv != 0 && lv != 0 && gv < lv) return refuse(kMsgGasSmaller, IDC_CONN_LIST1);
    m_rec.SetReibSize1(gv);
    m_rec.SetReibSize2(lv);
  } else {
    int16_t a = 0;
    if (!sizeOf(CtlText(IDC_CONN_LIST1), &a)) return refuse(kMsgSize, IDC_CONN_LIST1);
    m_rec.size1 = a;
    m_rec.size2 = 0;
  }
  // Level.
  const std::string lt = CtlText(IDC_CONN_LEVEL);
  const double level = std::strtod(lt.c_str(), nullptr);
  if (lschkFdigit(lt.c_str()) != 1 || level < -1000000 || level > 1000000) {
    SetFocusCtl(IDC_CONN_LEVEL);
    return range("-1000000", "1000000");
  }
  // Flow.
  if (kind == 4) {
    // The flow field is disabled for refrigerant, so its text is neither read nor checked.
    m_rec.flow = 0;
  } else {
    const std::string ft = CtlText(IDC_CONN_FLOW);
    const bool pipe = kind >= 2;
    // Pipes and drains (kinds 2 and 3) take a flow up to 9999, ducts up to 999999.
    const long limit = pipe ? 9999 : 999999;
    if (ft.empty() || lschkDigit(ft.c_str()) != 1 || std::strtol(ft.c_str(), nullptr, 10) > limit) {
      SetFocusCtl(IDC_CONN_FLOW);
      return range("0", pipe ? "9999" : "999999");
    }
    m_rec.flow = static_cast<double>(std::strtol(ft.c_str(), nullptr, 10));
  }
  // The level is stored only after the flow has passed too, so a refusal leaves m_level unchanged.
  m_level = level;
  Close(1);
}

// ---- marks ----------------------------------------------------------------------------------

namespace {

// The defaults are set first and remain in force when the view does not exist.
B_CFormVctPt markForm(int16_t zid, uint32_t kind) {
  B_CFormVctPt f;
  f.SetDefault(kind);
  if (BGB_CZum* zum = bgbZidToPtr(zid)) f.SetCurrent(zum, 0);
  return f;
}

// Only the sign of apex counts. The corners lie 60 from the point, 120 degrees apart: upward they
// are at about (0, 60), (-52, -30) and (52, -30), downward the same figure mirrored in y. A null
// list is returned as it is.
B_CListForm* triangle(B_CListForm* list, int16_t zid, const tagRPT3& at, double apex) {
  if (!list) return list;
  list->DelAll();
  B_CFormVctPt f = markForm(zid, 56);
  for (int i = 0; i < 3; ++i) {
    const double a = M_PI / 2 * (apex > 0 ? 1 : -1) + i * 2 * M_PI / 3;
    f.Add({at.x + 60 * std::cos(a), at.y + 60 * std::sin(a), at.z});
  }
  list->Entry(f);
  return list;
}

}  // namespace

B_CListForm* acdMakeUpMark(B_CListForm* list, int16_t zid, const tagRPT3& at) { return triangle(list, zid, at, 1); }
B_CListForm* acdMakeDownMark(B_CListForm* list, int16_t zid, const tagRPT3& at) { return triangle(list, zid, at, -1); }

B_CListForm* acdMakeArrowForm(B_CListForm* list, int16_t zid, const tagRPT3& from, const tagRPT3& to) {
  if (!list) return list;
  list->DelAll();
  B_CFormVctPt f = markForm(zid, 16);
  f.closed = 0;
  f.Add(from);
  f.Add(to);
  list->Entry(f);
  return list;
}

// A paper height of 3 in a view with scaleDen 50 gives 150; a scaleDen of 0 or less counts as 1.
double acdTextHeight(int16_t zid) {
  const BGB_CZum* zum = bgbZidToPtr(zid);
  const double scale = zum && zum->scaleDen > 0 ? zum->scaleDen : 1;
  return BGB_sCSys.word.GetStringAttr(3).height * scale;
}

B_CFormString* acdMakeTextForm(B_CFormString* text, int16_t zid, const char* value, const tagRPT3& at,
                               const tagRPT& offset, uint32_t justification) {
  if (!text) return text;
  *text = B_CFormString(value ? value : "");
  if (BGB_CZum* zum = bgbZidToPtr(zid)) text->attr.SetCurrent(zum, 0);
  // The kind follows SetCurrent so that the view's attributes cannot replace it.
  text->attr.kind = 112;
  text->str = BGB_sCSys.word.GetStringAttr(3);
  // Must come after the whole attribute is copied in, or the copy would undo it. Only the low four
  // bits of the justification are used: 5 puts 0x50000 into the flag word and leaves the other
  // bits alone.
  text->str.flags = (text->str.flags & ~0xF0000u) | ((justification & 0xFu) << 16);
  text->str.height = 0;
  text->str.x = at.x + offset.x;
  text->str.y = at.y + offset.y;
  text->flags = 16;
  return text;
}
