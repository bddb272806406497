// The part size tools (aif_bzisizetools.h).
#include "aif_bzisizetools.h"

#include <cctype>
#include <memory>

#include "partindex.h"
#include "win32/win32.h"
#include "zba_xbziparm.h"

namespace {

using K = ADL_CtlKind;

// The control count in each template is worked out from its array, so a control can be added here
// without changing a number elsewhere.
const ADL_CtlDef kGrlControls[] = {
    {IDC_GRL_TEXT, K::Edit, "", 6, 6, 150, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 24, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 50, 24, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kGrlTemplate = {AIF_GRLINPUT_TEMPLATE, "入力", 162, 44, "ＭＳ Ｐゴシック", 9, kGrlControls,
                                      int(sizeof(kGrlControls) / sizeof(kGrlControls[0]))};

// The caption has the id -1 because no code addresses it; the name field has an id of its own
// since showPart fills it.
const ADL_CtlDef kSelControls[] = {
    {-1, K::Static, "部材コード", 6, 6, 40, 10, false, nullptr, false},
    {IDC_BSS_CODE, K::Edit, "", 50, 4, 70, 12, false, nullptr, false},
    {IDC_BSS_FIND, K::Button, "検索", 124, 4, 30, 12, false, nullptr, false},
    {IDC_BSS_NAME, K::Static, "", 6, 20, 150, 10, false, nullptr, false},
    {IDC_BSS_ROWS, K::ComboList, "", 6, 34, 150, 120, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 52, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 50, 52, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kSelTemplate = {AIF_BZISIZESELECT_TEMPLATE, "部材サイズ選択", 162, 72, "ＭＳ Ｐゴシック", 9,
                                      kSelControls, int(sizeof(kSelControls) / sizeof(kSelControls[0]))};

// The code is a static text here, so the part can be changed only through SetBziCode and not by
// the user.
const ADL_CtlDef kPutControls[] = {
    {IDC_BPS_CODE, K::Static, "", 6, 4, 150, 10, false, nullptr, false},
    {IDC_BPS_NAME, K::Static, "", 6, 16, 150, 10, false, nullptr, false},
    {IDC_BPS_ROWS, K::ComboList, "", 6, 30, 150, 120, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 48, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 50, 48, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kPutTemplate = {AIF_BZIPUTSIZESET_TEMPLATE, "部材サイズ設定", 162, 68, "ＭＳ Ｐゴシック", 9,
                                      kPutControls, int(sizeof(kPutControls) / sizeof(kPutControls[0]))};

std::string upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 0x7F can be where char is signed.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The part's name and the rows of its size table into a name field and a list.
void showPart(ADL_CDialog& dlg, const std::string& code, int nameId, int rowsId) {
  Z_CBziSrch srch;
  // The two lookups report in opposite ways: GetBziSrchData gives nonzero for success, GetXbziParm
  // below gives 0.
  const bool known = !code.empty() && srch.GetBziSrchData(code.c_str()) != 0;
  dlg.SetCtlText(nameId, known ? srch.Data().name : "");
  // The list is emptied before the return for an unknown code, so the rows of the part shown
  // before do not stay under a blank name.
  dlg.ComboReset(rowsId);
  if (!known) return;
  auto table = std::make_unique<ZbaXBziParm>();
  if (table->GetXbziParm(code.c_str()) == 0)
    for (int r = 0; r < table->head.rows; ++r) dlg.ComboAdd(rowsId, table->rows[r].name, uintptr_t(r));
}

}  // namespace

AIF_CGrlInput::AIF_CGrlInput(HWND parent) : ADL_CDialog("ventlib.dll", 0, &kGrlTemplate, parent) {}

// The caller sets text beforehand to preset the field; the base call comes first so that the
// control is there to fill.
BOOL AIF_CGrlInput::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_GRL_TEXT, text);
  return TRUE;
}

// The field is read before the base call ends the dialog. Only OK stores it, so after Cancel text
// still holds the preset.
void AIF_CGrlInput::OnOK() {
  text = CtlText(IDC_GRL_TEXT);
  ADL_CDialog::OnOK();
}

AIF_CBziSizeSelect::AIF_CBziSizeSelect(HWND parent) : ADL_CDialog("ventlib.dll", 0, &kSelTemplate, parent) {}

// A code set by the caller beforehand is looked up at once, so its name and rows show without a
// press of the search button.
BOOL AIF_CBziSizeSelect::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_BSS_CODE, code);
  Find();
  return TRUE;
}

// The code is raised to capitals for the lookup only; the field keeps what was typed.
void AIF_CBziSizeSelect::Find() { showPart(*this, upper(CtlText(IDC_BSS_CODE)), IDC_BSS_NAME, IDC_BSS_ROWS); }

bool AIF_CBziSizeSelect::OnCtlNotify(int id, int ctlCode, intptr_t arg) {
  // The search button is handled completely here; every other notice goes on to the base class.
  if (id == IDC_BSS_FIND && ctlCode == BN_CLICKED) {
    Find();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, ctlCode, arg);
}

// Hands back the code in capitals and the chosen row as its text, not its index. With no row
// chosen, row is empty.
void AIF_CBziSizeSelect::OnOK() {
  code = upper(CtlText(IDC_BSS_CODE));
  const int sel = ComboGetCurSel(IDC_BSS_ROWS);
  row = sel >= 0 ? ComboItemText(IDC_BSS_ROWS, sel) : std::string();
  ADL_CDialog::OnOK();
}

AIF_CBziPutSizeSet::AIF_CBziPutSizeSet(int mode, HWND parent)
    : ADL_CDialog("ventlib.dll", 0, &kPutTemplate, parent), m_mode(mode) {}

// An unknown or empty code returns 0 and leaves the former part in place. The call also works
// before the window exists: the code is kept and OnInitDialog shows it later.
int AIF_CBziPutSizeSet::SetBziCode(const char* code) {
  const std::string c = upper(code ? code : "");
  Z_CBziSrch srch;
  if (c.empty() || srch.GetBziSrchData(c.c_str()) == 0) return 0;
  m_code = c;
  if (HasWindow()) {
    SetCtlText(IDC_BPS_CODE, m_code);
    showPart(*this, m_code, IDC_BPS_NAME, IDC_BPS_ROWS);
  }
  return 1;
}

// Only mode 1 opens a window through this call. A second call while it is open returns 1 and
// creates nothing.
int AIF_CBziPutSizeSet::OpenDialog(HWND parent) {
  if (m_mode != 1) return 0;
  if (HasWindow()) return 1;
  return Create(AIF_BZIPUTSIZESET_TEMPLATE, parent) ? 1 : 0;
}

BOOL AIF_CBziPutSizeSet::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_BPS_CODE, m_code);
  // With no code set yet, showPart leaves the name blank and the list empty.
  showPart(*this, m_code, IDC_BPS_NAME, IDC_BPS_ROWS);
  return TRUE;
}
