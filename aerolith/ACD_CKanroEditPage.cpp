// The run editing page of the drawing-settings sheet (see ACD_CKanroEditPage.h).
#include "ACD_CKanroEditPage.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "ACD_CDrawSheet.h"
#include "framekit.h"
#include "zgb_kanroedit.h"

namespace {
using K = ADL_CtlKind;

// The rest of the page relies on these id offsets: the spin is found at the edit's id + 1 and the
// edit at the spin's id - 1. Row 3816 gives label 3815, spin 3817 and unit 3856. Edit ids three
// apart keep the label, edit and spin ids of different rows from clashing.
#define ROW(id, label, x, y, unit)                                                       \
  {id - 1, K::Static, label, x, y, 110, 16, false, nullptr, false},                    \
      {id, K::Edit, "", x + 115, y, 40, 12, false, nullptr, false},                    \
      {id + 1, K::Spin, "", x + 155, y, 10, 12, false, nullptr, false},                \
      {id + 40, K::Static, unit, x + 168, y + 2, 15, 8, false, nullptr, false}
const ADL_CtlDef kControls[] = {
    {3790, K::Group, "機器周り連動機能", 7, 4, 340, 150, false, nullptr, false},
    {3791, K::Group, "配管設定", 12, 14, 165, 130, false, nullptr, false},
    ROW(3816, "1） 検索範囲①に立て管が有る場合\n    立て管に連動させる枝管の範囲(&B)", 14, 26, "mm"),
    ROW(3819, "立て管の検索範囲(&A)", 14, 60, "D"),
    ROW(3822, "2) 検索範囲①に立て管が無い場合\n    機器と移動する直管の長さ(&C)", 14, 94, "D"),
    {3792, K::Group, "ダクト設定", 180, 14, 165, 130, false, nullptr, false},
    ROW(3804, "1） 検索範囲①に立て管が有る場合\n    立て管に連動させる枝管の範囲(&E)", 182, 26, "mm"),
    ROW(3807, "立て管の検索範囲(&D)", 182, 60, "D"),
    ROW(3810, "2) 検索範囲①に立て管が無い場合\n    機器と移動する直管の長さ(&F)", 182, 94, "D"),
    {3793, K::Group, "機器周り連動・つなぎ直し機能共通", 7, 160, 340, 50, false, nullptr, false},
    ROW(3813, "配管直管の最低長(&G)：", 14, 174, "mm"),
    ROW(3801, "ダクト直管の最低長(&H)：", 182, 174, "mm"),
    {3794, K::Static, "※ 角ダクトの場合、［D］はWサイズ", 14, 214, 200, 8, false, nullptr, false},
};
#undef ROW
const ADL_DlgTemplate kTemplate{ACD_KANROPAGE_TEMPLATE, "管路編集", 355, 260, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// With 15 significant digits and %g, 99999 prints as "99999", without decimals or an exponent.
std::string bound(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*g", 15, v);
  return b;
}
}  // namespace

ACD_CKanroEditPage::ACD_CKanroEditPage() : ACD_CDrawPropertyPage(&kTemplate) {}

void ACD_CKanroEditPage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < 8; ++i) {
    DDX_Text(pDX, ACD_KANRO_EDITS[i], values[i]);
    if (!pDX->m_bSaveAndValidate) continue;
    // The range is tested before rounding: 99998.7 passes and becomes 99999, while 99999.4 and
    // -0.3 are refused.
    if (values[i] < 0 || values[i] > 99999) {
      const std::string lo = bound(0), hi = bound(99999);
      const char* inserts[] = {lo.c_str(), hi.c_str(), nullptr};
      if (bmsgSet(ACD_MSG_KANRO_RANGE, 4, inserts, 0)) bmsgDispMsgBox(0);
      // In MFC Fail() leaves the exchange by an exception, so the rounding below is reached only
      // when all eight values are in range.
      pDX->Fail();
    }
  }
  if (!pDX->m_bSaveAndValidate) return;
  // Whole numbers: the values are rounded and shown so.
  for (int i = 0; i < 8; ++i) {
    // Adding 0.5 and cutting off the fraction rounds halves up: 12.5 becomes 13 and 12.4 becomes
    // 12. This works only for values that are not negative, which the range test has ensured.
    values[i] = static_cast<double>(static_cast<uint32_t>(values[i] + 0.5));
    SetCtlText(ACD_KANRO_EDITS[i], std::to_string(static_cast<uint32_t>(values[i])));
  }
}

BOOL ACD_CKanroEditPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  // The spin range repeats the bounds tested in DoDataExchange(), so the two must be changed
  // together.
  for (int id : ACD_KANRO_EDITS) {
    ::SendMessageA(CtlHwnd(id + 1), UDM_SETRANGE32, 0, 99999);
    ::SendMessageA(CtlHwnd(id + 1), UDM_SETBASE, 10, 0);
  }
  if (sheet) LoadSettings(&sheet->working);
  return TRUE;
}

void ACD_CKanroEditPage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !m_block || !HasWindow()) return;
  const ZGB_CKanroEdit* from = zgbKanroEdit(record);
  // The record may be the one m_block already points into, and then there is nothing to copy.
  if (from != m_block) *m_block = *from;
  for (int i = 0; i < 8; ++i) {
    // The spin position is set along with the text because OnCtlNotify() starts its step from that
    // position.
    values[i] = static_cast<double>(m_block->words[i]);
    ::SendMessageA(CtlHwnd(ACD_KANRO_EDITS[i] + 1), UDM_SETPOS32, 0, static_cast<LPARAM>(m_block->words[i]));
  }
  UpdateData(FALSE);
}

int ACD_CKanroEditPage::StoreSettings() {
  if (!m_block || !HasWindow()) return 1;
  // A refused value returns 0 before any word is written, so the block is never partly updated.
  if (!UpdateData(TRUE)) return 0;
  for (int i = 0; i < 8; ++i) m_block->words[i] = static_cast<uint32_t>(values[i] + 0.5);
  return 1;
}

bool ACD_CKanroEditPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS) {
    CSpinButtonCtrl spin;
    CWnd edit;
    if (spin.Attach(CtlHwnd(id)) && edit.Attach(CtlHwnd(id - 1))) {
      // Only the delta arrives in arg, so the notification record is rebuilt with the position
      // read from the control.
      NMUPDOWN note{};
      note.iPos = static_cast<int>(::SendMessageA(CtlHwnd(id), UDM_GETPOS32, 0, 0));
      note.iDelta = static_cast<int>(arg);
      acdSpinIntEdit32(&note, &spin, &edit);
    }
    // In MFC the destructor of a CWnd destroys a window it still holds. Without these two calls
    // the page would lose its spin and edit controls after the first click.
    spin.Detach();
    edit.Detach();
    SetModified(TRUE);
    return false;
  }
  if (code == EN_CHANGE) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}
