// The member values dialog (see aif_xbuzai.h).
#include "aif_xbuzai.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "framekit.h"
#include "lschk.h"
#include "partindex.h"
#include "win32/win32.h"
#include "zba_xbziparm.h"

namespace {

using K = ADL_CtlKind;
// Shows the sizes of up to four ports of a member for editing, next to a list of ready-made size
// rows. The caller's values sit in the dialog's fields; OnInitDialog puts them into the edits, and
// choosing a row overwrites the edits through TakeRow. The fields change only in OnOK, once every
// shown size has passed its check. Each port has two edits: gas and liquid for a refrigerant
// member, otherwise the first size and, with twoSizes, a second.
const ADL_CtlDef kControls[] = {
    {IDC_XBZ_NAME, K::Static, "", 6, 4, 160, 10, false, nullptr, false},
    {-1, K::Static, "サイズ", 6, 18, 30, 10, false, nullptr, false},
    {IDC_XBZ_ROWS, K::ComboList, "", 40, 16, 80, 120, false, nullptr, false},
    {-1, K::Static, "接続口1", 6, 34, 30, 10, false, nullptr, false},
    {IDC_XBZ_FIRST + 0, K::Edit, "", 40, 32, 36, 12, false, nullptr, false},
    {IDC_XBZ_SECOND + 0, K::Edit, "", 80, 32, 36, 12, false, nullptr, false},
    {-1, K::Static, "接続口2", 6, 48, 30, 10, false, nullptr, false},
    {IDC_XBZ_FIRST + 1, K::Edit, "", 40, 46, 36, 12, false, nullptr, false},
    {IDC_XBZ_SECOND + 1, K::Edit, "", 80, 46, 36, 12, false, nullptr, false},
    {-1, K::Static, "接続口3", 6, 62, 30, 10, false, nullptr, false},
    {IDC_XBZ_FIRST + 2, K::Edit, "", 40, 60, 36, 12, false, nullptr, false},
    {IDC_XBZ_SECOND + 2, K::Edit, "", 80, 60, 36, 12, false, nullptr, false},
    {-1, K::Static, "接続口4", 6, 76, 30, 10, false, nullptr, false},
    {IDC_XBZ_FIRST + 3, K::Edit, "", 40, 74, 36, 12, false, nullptr, false},
    {IDC_XBZ_SECOND + 3, K::Edit, "", 80, 74, 36, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 92, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 50, 92, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {AIF_XBUZAI_TEMPLATE, "部材パラメータ", 170, 112, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

std::string intText(long v) {
  char b[24];
  std::snprintf(b, sizeof b, "%ld", v);
  return b;
}

// A refrigerant size in millimetres as the size lists write it ("15.9", "9.52").
std::string realText(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string t = b;
  while (t.size() > 1 && t.back() == '0') t.pop_back();
  // The point stops the loop above, so 15.90 gives "15.9" and 100.00 gives "100", keeping the
  // zeros before the point.
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

// A typed refrigerant size: a number above 0 and at most 999.9, the whole text read.
bool realSize(const std::string& t, double* out) {
  if (t.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The negated comparison also refuses NaN, and `*end` refuses text such as "9.5mm".
  if (!end || *end != '\0' || !(v > 0) || v > 999.9) return false;
  *out = v;
  return true;
}

}  // namespace

AIF_XBuzai::AIF_XBuzai(HWND parent) : ADL_CDialog("ventlib.dll", 0, &kTemplate, parent) {}

BOOL AIF_XBuzai::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  Z_CBziSrch srch;
  // A code the part search doesn't find is shown itself in place of a name.
  SetCtlText(IDC_XBZ_NAME, srch.GetBziSrchData(code) ? srch.Data().name : code);
  auto table = std::make_unique<ZbaXBziParm>();
  // The row number travels as item data, so TakeRow gets the right row whatever the position in
  // the list.
  if (table->GetXbziParm(code) == 0)
    for (int r = 0; r < table->head.rows; ++r) ComboAdd(IDC_XBZ_ROWS, table->rows[r].name, uintptr_t(r));
  for (int k = 0; k < 4; ++k) {
    const bool shown = k < ports;
    ShowCtl(IDC_XBZ_FIRST + k, shown);
    ShowCtl(IDC_XBZ_SECOND + k, shown && twoSizes);
    // With any flag but 1 the sizes can be seen but not edited.
    EnableCtl(IDC_XBZ_FIRST + k, flag == 1);
    EnableCtl(IDC_XBZ_SECOND + k, flag == 1);
    // Five characters are enough for the largest values accepted, "32766" and "999.9".
    LimitCtlText(IDC_XBZ_FIRST + k, 5);
    LimitCtlText(IDC_XBZ_SECOND + k, 5);
    if (!shown) continue;
    if (refrigerant) {
      // A refrigerant member needs the second edit for its liquid size even when twoSizes is off.
      ShowCtl(IDC_XBZ_SECOND + k, true);
      SetCtlText(IDC_XBZ_FIRST + k, realText(gasSize[k]));
      SetCtlText(IDC_XBZ_SECOND + k, realText(liquidSize[k]));
      continue;
    }
    SetCtlText(IDC_XBZ_FIRST + k, intText(portSize[k][0]));
    if (twoSizes) SetCtlText(IDC_XBZ_SECOND + k, intText(portSize[k][1]));
  }
  // Has to follow the filling of the list, as a list without rows stays disabled.
  EnableCtl(IDC_XBZ_ROWS, flag == 1 && ComboCount(IDC_XBZ_ROWS) > 0);
  // Only the row's name is restored; the sizes shown come from the fields and may differ from that
  // row.
  if (rowText[0]) ComboSetCurSel(IDC_XBZ_ROWS, ComboFindExact(IDC_XBZ_ROWS, rowText));
  return TRUE;
}

// Writes a table row into the edits only, so cancelling afterwards leaves the caller's sizes
// alone.
void AIF_XBuzai::TakeRow(int row) {
  auto table = std::make_unique<ZbaXBziParm>();
  if (table->GetXbziParm(code) != 0 || row < 0 || row >= table->head.rows) return;
  for (int c = 0; c < table->head.cols && c < 50; ++c) {
    const tagZBA_XBziColumn& col = table->cols[c];
    // Columns of no port, or of a port this member doesn't have, are passed over.
    if (col.port < 0 || col.port >= ports) continue;
    if (refrigerant) {
      // Refrigerant rows hold tenths of a millimetre.
      if (col.type != 'G' && col.type != 'L') continue;
      const int ctl = col.type == 'L' ? IDC_XBZ_SECOND + col.port : IDC_XBZ_FIRST + col.port;
      // The low 16 bits are a signed number: 159 shows as "15.9".
      SetCtlText(ctl, realText(int16_t(table->rows[row].values[c] & 0xFFFF) / 10.0));
      continue;
    }
    // Type 'H' goes to the second edit and every other type to the first, so of several such
    // columns for one port the last one stays.
    const int ctl = col.type == 'H' ? IDC_XBZ_SECOND + col.port : IDC_XBZ_FIRST + col.port;
    if (col.type == 'H' && !twoSizes) continue;
    SetCtlText(ctl, intText(int16_t(table->rows[row].values[c] & 0xFFFF)));
  }
}

bool AIF_XBuzai::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_XBZ_ROWS && code == CBN_SELCHANGE) {
    const int sel = ComboGetCurSel(IDC_XBZ_ROWS);
    if (sel >= 0) TakeRow(int(ComboItemData(IDC_XBZ_ROWS, sel)));
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void AIF_XBuzai::OnOK() {
  // The refrigerant sizes are fractions and have fields of their own, hence a separate check and
  // store.
  if (refrigerant) {
    // Every gas and liquid size a number above 0 and at most 999.9.
    double read[4][2] = {};
    for (int k = 0; k < ports && k < 4; ++k)
      for (int s = 0; s < 2; ++s) {
        const int ctl = (s == 0 ? IDC_XBZ_FIRST : IDC_XBZ_SECOND) + k;
        if (!realSize(CtlText(ctl), &read[k][s])) {
          const char* inserts[] = {"0.1", "999.9", nullptr};
          if (bmsgSet(0x404b2, 4, inserts, 0)) bmsgDispMsgBox(0);
          SetFocusCtl(ctl);
          return;
        }
      }
    // Stored only after the whole loop has passed; a refused size returns earlier with the dialog
    // open, the focus on its edit and no field changed.
    for (int k = 0; k < ports && k < 4; ++k) gasSize[k] = read[k][0], liquidSize[k] = read[k][1];
    TakeRowText();
    ADL_CDialog::OnOK();
    return;
  }
  // Every size shown a whole number of 1 to 32766.
  int16_t read[4][2] = {};
  for (int k = 0; k < ports && k < 4; ++k)
    for (int s = 0; s < (twoSizes ? 2 : 1); ++s) {
      const int ctl = (s == 0 ? IDC_XBZ_FIRST : IDC_XBZ_SECOND) + k;
      const std::string t = CtlText(ctl);
      // Text that fails the digit check counts as 0 and so falls to the same range test and
      // message as a number too small.
      const long v = lschkDigit(t.c_str()) ? std::strtol(t.c_str(), nullptr, 10) : 0;
      if (v < 1 || v > 32766) {
        const char* inserts[] = {"1", "32766", nullptr};
        if (bmsgSet(0x404b2, 4, inserts, 0)) bmsgDispMsgBox(0);
        SetFocusCtl(ctl);
        return;
      }
      read[k][s] = int16_t(v);
    }
  for (int k = 0; k < ports && k < 4; ++k) {
    portSize[k][0] = read[k][0];
    // Without twoSizes the second size was never read, so the caller's value is kept instead of a
    // 0.
    if (twoSizes) portSize[k][1] = read[k][1];
  }
  TakeRowText();
  ADL_CDialog::OnOK();
}

// Records the name of the selected row, cut to the size of rowText, or "" without a selection.
// Sizes edited after the row was chosen don't change it. OnInitDialog looks this text up to select
// the row again.
void AIF_XBuzai::TakeRowText() {
  const int sel = ComboGetCurSel(IDC_XBZ_ROWS);
  std::snprintf(rowText, sizeof rowText, "%s", sel >= 0 ? ComboItemText(IDC_XBZ_ROWS, sel).c_str() : "");
}
