// The hidden-line page of the drawing-settings sheet (see ACD_CHidePage.h).
#include "ACD_CHidePage.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "ACD_CDrawSheet.h"
#include "ACD_CHideSekkei.h"
#include "codekit.h"
#include "syskit.h"
#include "zgb_hideset.h"

namespace {
using K = ADL_CtlKind;

const ADL_CtlDef kControls[] = {
    {3832, K::Group, "隠線モード", 7, 4, 120, 24, false, nullptr, false},
    {IDC_HIDE_ON, K::Radio, "ONモード(&N)", 12, 14, 50, 10, false, nullptr, false},
    {IDC_HIDE_OFF, K::Radio, "OFFモード(&F)", 65, 14, 55, 10, false, nullptr, false},
    {3833, K::Group, "リアルタイム処理", 7, 30, 120, 50, false, nullptr, false},
    {3828, K::Static, "ONﾓｰﾄﾞ", 80, 38, 20, 8, false, nullptr, false},
    {3829, K::Static, "OFFﾓｰﾄﾞ", 102, 38, 22, 8, false, nullptr, false},
    {3791, K::Static, "隠線処理(&H)：", 12, 48, 60, 8, false, nullptr, false},
    {3837, K::Check, "", 84, 48, 10, 10, false, nullptr, false},
    {1164, K::Check, "", 106, 48, 10, 10, false, nullptr, false},
    {3792, K::Static, "隠線回復処理(&R)：", 12, 58, 60, 8, false, nullptr, false},
    {3838, K::Check, "", 84, 58, 10, 10, false, nullptr, false},
    {1175, K::Check, "", 106, 58, 10, 10, false, nullptr, false},
    {3793, K::Static, "平断面連動隠線(&Z)：", 12, 68, 60, 8, false, nullptr, false},
    {3839, K::Check, "", 84, 68, 10, 10, false, nullptr, false},
    {1176, K::Check, "", 106, 68, 10, 10, false, nullptr, false},
    {3834, K::Group, "隠線対象", 7, 82, 120, 50, false, nullptr, false},
    {3830, K::Static, "ONﾓｰﾄﾞ", 80, 90, 20, 8, false, nullptr, false},
    {3831, K::Static, "OFFﾓｰﾄﾞ", 102, 90, 22, 8, false, nullptr, false},
    {3794, K::Static, "部材の中心線(&A)：", 12, 100, 60, 8, false, nullptr, false},
    {3840, K::Check, "", 84, 100, 10, 10, false, nullptr, false},
    {3296, K::Check, "", 106, 100, 10, 10, false, nullptr, false},
    {3795, K::Static, "機器器具(&K)：", 12, 110, 60, 8, false, nullptr, false},
    {3841, K::Check, "", 84, 110, 10, 10, false, nullptr, false},
    {1238, K::Check, "", 106, 110, 10, 10, false, nullptr, false},
    {3798, K::Static, "鋼材(&P)：", 12, 120, 60, 8, false, nullptr, false},
    {3842, K::Check, "", 84, 120, 10, 10, false, nullptr, false},
    {1239, K::Check, "", 106, 120, 10, 10, false, nullptr, false},
    {3835, K::Group, "リアルタイム処理", 7, 4, 120, 48, true, nullptr, false},
    {1163, K::Check, "隠線処理(&H)", 12, 14, 100, 10, true, nullptr, false},
    {1166, K::Check, "隠線回復処理(&R)", 12, 26, 100, 10, true, nullptr, false},
    {1168, K::Check, "平断面連動隠線(&Z)", 12, 38, 100, 10, true, nullptr, false},
    {3836, K::Group, "隠線対象", 7, 54, 120, 48, true, nullptr, false},
    {3295, K::Check, "部材の中心線(&A)", 12, 64, 100, 10, true, nullptr, false},
    {3356, K::Check, "機器器具(&K)", 12, 76, 100, 10, true, nullptr, false},
    {3357, K::Check, "鋼材(&P)", 12, 88, 100, 10, true, nullptr, false},
    {3515, K::Group, "", 7, 104, 1, 1, true, nullptr, false},
    {3282, K::Group, "設計作図用隠線", 7, 136, 120, 30, false, nullptr, false},
    {IDC_HIDE_DESIGN, K::Button, "設計作図用隠線設定", 12, 147, 100, 14, false, nullptr, false},
    {1177, K::Static, "単線部材ｶｯﾄ幅(&S)：", 132, 8, 65, 8, false, nullptr, false},
    {IDC_HIDE_CUT_SINGLE, K::Edit, "", 200, 6, 30, 12, false, nullptr, false},
    {1236, K::Spin, "", 230, 6, 10, 12, false, nullptr, false},
    {1178, K::Static, "複線部材ｶｯﾄ幅(&D)：", 132, 24, 65, 8, false, nullptr, false},
    {IDC_HIDE_CUT_DOUBLE, K::Edit, "", 200, 22, 30, 12, false, nullptr, false},
    {1235, K::Spin, "", 230, 22, 10, 12, false, nullptr, false},
    {1179, K::Static, "隠線線種(&C)：", 132, 42, 65, 8, false, nullptr, false},
    {IDC_HIDE_LINE_TYPE, K::ComboList, nullptr, 200, 40, 55, 40, false, nullptr, false},
    {IDC_HIDE_OWN_COLOR, K::Check, "元図形の線色：", 132, 58, 65, 10, false, nullptr, false},
    {1180, K::Static, "隠線線色(&L)：", 132, 70, 65, 8, false, nullptr, false},
    {IDC_HIDE_COLOR, K::ComboList, nullptr, 200, 68, 55, 100, false, nullptr, false},
    {1141, K::ComboList, nullptr, 200, 68, 55, 40, true, nullptr, false},
    {IDC_HIDE_OWN_WIDTH, K::Check, "元図形の線幅：", 132, 86, 65, 10, false, nullptr, false},
    {1181, K::Static, "隠線線幅(&W)：", 132, 98, 65, 8, false, nullptr, false},
    {IDC_HIDE_WIDTH, K::ComboList, nullptr, 200, 96, 55, 100, false, nullptr, false},
    {1142, K::ComboList, nullptr, 200, 96, 55, 40, true, nullptr, false},
    {IDC_HIDE_ERASE_UNDER, K::Check, "単線部材が上の場合消去隠線する(&T)", 132, 114, 125, 10, false, nullptr, false},
    {1033, K::Group, "部材接続口立下り表現", 132, 128, 125, 60, false, nullptr, false},
    {1034, K::Static, "角ダクト：", 136, 140, 35, 8, false, nullptr, false},
    {IDC_HIDE_DROP_RECT, K::ComboList, nullptr, 172, 138, 82, 60, false, nullptr, false},
    {1035, K::Static, "丸ダクト：", 136, 156, 35, 8, false, nullptr, false},
    {IDC_HIDE_DROP_ROUND, K::ComboList, nullptr, 172, 154, 82, 60, false, nullptr, false},
    {1036, K::Static, "配管：", 136, 172, 35, 8, false, nullptr, false},
    {IDC_HIDE_DROP_PIPE, K::ComboList, nullptr, 172, 170, 82, 60, false, nullptr, false},
};
// The control count comes from the table itself, so a row can be added without touching this line;
// a control of the mode columns or the single set must also go into the matching list below.
const ADL_DlgTemplate kTemplate{ACD_HIDEPAGE_TEMPLATE, "隠線", 260, 195, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// The check boxes of the processing switches and targets: single set, ON mode, OFF mode.
constexpr int kProcess[3][3] = {{1163, 1166, 1168}, {3837, 3838, 3839}, {1164, 1175, 1176}};
// The row order must match the pointer arrays in LoadSettings and StoreSettings (single set, ON,
// OFF), and a column is the same switch in each row: 3296 at [2][0] goes with targetOff[0].
constexpr int kTarget[3][3] = {{3295, 3356, 3357}, {3840, 3841, 3842}, {3296, 1238, 1239}};
// Labels and frames are listed too, since the whole two-column layout is hidden without the
// machine-room option. The design group is in neither list, because both layouts use it.
constexpr int kModeCtls[] = {3832, 3796, 3797, 3833, 3828, 3829, 3791, 3837, 1164, 3792, 3838, 1175, 3793, 3839,
                             1176, 3834, 3830, 3831, 3794, 3840, 3296, 3795, 3841, 1238, 3798, 3842, 1239};
constexpr int kSingleCtls[] = {3835, 1163, 1166, 1168, 3836, 3295, 3356, 3357};
// Position k here is the index into the block's drop array, so the order must not change.
constexpr int kDrop[3] = {IDC_HIDE_DROP_RECT, IDC_HIDE_DROP_ROUND, IDC_HIDE_DROP_PIPE};
}  // namespace

ACD_CHidePage::ACD_CHidePage() : ACD_CDrawPropertyPage(&kTemplate) {}

bool ACD_CHidePage::machineRoom() const { return CGB_CSys::GetKikaishitsuOption() != 0; }
// A page without a sheet counts as not being in design mode.
bool ACD_CHidePage::designMode() const { return sheet && sheet->designMode == 1; }

// Each range check directly follows the exchange of its own field, so that a failure points at the
// right edit. A value outside 0.0 to 9.9 makes UpdateData(TRUE) fail, which StoreSettings turns
// into its 0 result.
void ACD_CHidePage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_HIDE_CUT_SINGLE, cutSingle);
  DDV_MinMaxDouble(pDX, cutSingle, 0.0, 9.9);
  DDX_Text(pDX, IDC_HIDE_CUT_DOUBLE, cutDouble);
  DDV_MinMaxDouble(pDX, cutDouble, 0.0, 9.9);
}

BOOL ACD_CHidePage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  // The spin buttons count in tenths: their range 0 to 99 stands for 0.0 to 9.9 in the edits.
  for (int id : {1236, 1235}) {
    ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 0, 99);
    ::SendMessageA(CtlHwnd(id), UDM_SETBASE, 10, 0);
  }
  // Here the item data equal the list positions, and LoadSettings relies on it by using the stored
  // line type directly as an index.
  ComboAdd(IDC_HIDE_LINE_TYPE, "点線表示する", 0);
  ComboAdd(IDC_HIDE_LINE_TYPE, "消去する", 1);
  for (int id : kDrop) {
    // In these lists data and position differ (the first entry carries 2), so LoadSettings has to
    // search for the stored value.
    ComboAdd(id, "消去する", 2);
    ComboAdd(id, "90°立下りのみ点線表示する", 0);
    ComboAdd(id, "点線表示する", 1);
  }
  // The lists must be filled before this call, because it selects entries in them.
  if (sheet) LoadSettings(&sheet->working);
  LimitCtlText(IDC_HIDE_CUT_SINGLE, 3);
  LimitCtlText(IDC_HIDE_CUT_DOUBLE, 3);
  // The template already lays out the two columns; everything below rearranges the page for the
  // single set.
  if (machineRoom()) return TRUE;
  for (int id : kModeCtls) {
    ShowCtl(id, false);
    EnableCtl(id, false);
  }
  for (int id : kSingleCtls) {
    // The equipment box 3356 is left out in design mode, the same rule LoadSettings applies on
    // every load.
    ShowCtl(id, id != 3356 || !designMode());
    EnableCtl(id, true);
  }
  // The design group takes the place the hidden columns leave.
  const RECT from = CtlRect(3282), to = CtlRect(3515);
  // The offset is taken before the loop moves 3282 itself. In template units the group goes from y
  // 136 to 104, so the button moves by the same 32, from 147 to 115.
  const long dx = to.left - from.left, dy = to.top - from.top;
  for (int id : std::initializer_list<int>{3282, IDC_HIDE_DESIGN}) {
    RECT r = CtlRect(id);
    r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
    MoveCtl(id, r);
  }
  return TRUE;
}

// Brings the dependent controls in line with the line type and the two own-style boxes. It reads
// the controls, not the block, so it must run after they are set and again whenever one of them
// changes.
void ACD_CHidePage::applyRules() {
  uint32_t type = 0;
  // The box is usable only while a line type other than 1 (erase) is chosen. Disabling it does not
  // clear it, and StoreSettings still saves its state.
  EnableCtl(IDC_HIDE_ERASE_UNDER, acdListValue(this, IDC_HIDE_LINE_TYPE, &type) && type != 1);
  const bool ownColor = IsCtlChecked(IDC_HIDE_OWN_COLOR) == 1, ownWidth = IsCtlChecked(IDC_HIDE_OWN_WIDTH) == 1;
  ShowCtl(IDC_HIDE_COLOR, !ownColor);
  EnableCtl(IDC_HIDE_COLOR, !ownColor);
  // 1141 occupies the same rectangle as the colour list and is always disabled, so the row shows
  // an inactive list while figures keep their own colour. The hidden list keeps its selection;
  // 1142 does the same for the width.
  ShowCtl(1141, ownColor);
  EnableCtl(1141, false);
  ShowCtl(IDC_HIDE_WIDTH, !ownWidth);
  EnableCtl(IDC_HIDE_WIDTH, !ownWidth);
  ShowCtl(1142, ownWidth);
  EnableCtl(1142, false);
}

// Works in two steps: the block of another record is first copied into the page's record, which
// also works without a window, and then the controls are set from the page's record.
void ACD_CHidePage::LoadSettings(ZGB_CShoki* record) {
  ZGB_CHideSet* h = zgbHideSet(m_whole);
  if (!record || !h) return;
  if (record != m_whole) {
    *h = *zgbHideSet(record);
    // The mode is held by the record and not by the block, so copying the block does not bring it
    // along.
    m_whole->SetInsenMode(record->GetInsenMode());
  }
  if (!HasWindow()) return;
  CheckRadio(IDC_HIDE_ON, IDC_HIDE_OFF, m_whole->GetInsenMode() == 1 ? IDC_HIDE_ON : IDC_HIDE_OFF);
  const uint8_t* process[3] = {h->process, h->processOn, h->processOff};
  const uint8_t* target[3] = {h->target, h->targetOn, h->targetOff};
  for (int set = 0; set < 3; ++set)
    for (int i = 0; i < 3; ++i) {
      // Only a stored 1 shows as checked; any other value shows unchecked and is saved as 0 by the
      // next store.
      CheckCtl(kProcess[set][i], process[set][i] == 1 ? 1 : 0);
      CheckCtl(kTarget[set][i], target[set][i] == 1 ? 1 : 0);
    }
  // The small addition keeps truncation from losing a tenth: 1.2999999 gives 12.999999, which
  // becomes 13 and not 12. Finer digits are dropped, so 1.25 is shown as 1.2.
  const int nSingle = static_cast<int>(h->cutSingle * 10 + 0.0001), nDouble = static_cast<int>(h->cutDouble * 10 + 0.0001);
  cutSingle = nSingle / 10.0;
  cutDouble = nDouble / 10.0;
  ::SendMessageA(CtlHwnd(1236), UDM_SETPOS32, 0, nSingle);
  ::SendMessageA(CtlHwnd(1235), UDM_SETPOS32, 0, nDouble);
  // A line type above 1 leaves the list without a selection.
  ComboSetCurSel(IDC_HIDE_LINE_TYPE, h->lineType <= 1 ? h->lineType : -1);
  CheckCtl(IDC_HIDE_OWN_COLOR, h->ownColor == 1 ? 1 : 0);
  acdFillColorList(this, IDC_HIDE_COLOR, acdGetColorField(*h));
  CheckCtl(IDC_HIDE_OWN_WIDTH, h->ownWidth == 1 ? 1 : 0);
  acdFillWidthList(this, IDC_HIDE_WIDTH, acdGetLineWidthField(*h));
  // Must follow the line type and both own-style boxes, which it reads.
  applyRules();
  CheckCtl(IDC_HIDE_ERASE_UNDER, h->eraseUnderSingle == 1 ? 1 : 0);
  for (int k = 0; k < 3; ++k) {
    // Position 1, the entry with data 0, is the fallback when no entry carries the stored value. A
    // stored 2 selects position 0, a stored 1 position 2.
    int at = 1;
    for (int i = 0; i < ComboCount(kDrop[k]); ++i)
      if (ComboItemData(kDrop[k], i) == h->drop[k]) {
        at = i;
        break;
      }
    ComboSetCurSel(kDrop[k], at);
  }
  // Puts the rounded cutSingle and cutDouble into the edits; until here they still hold their
  // former text.
  UpdateData(FALSE);
  // The design drawings' hidden lines in design mode, the equipment target in construction.
  const bool design = designMode();
  ShowCtl(IDC_HIDE_DESIGN, design);
  ShowCtl(3282, design);
  if (machineRoom())
    for (int id : {3795, 3841, 1238}) ShowCtl(id, !design);
  else
    ShowCtl(3356, !design);
}

uint32_t acdGetColorField(const ZGB_CHideSet& block) { return block.color; }
int32_t acdGetLineWidthField(const ZGB_CHideSet& block) { return block.lineWidth; }

// Returns 0 only when a cut width fails its check, and then nothing in the record has changed yet.
// Without a window there is nothing to collect, which counts as success.
int ACD_CHidePage::StoreSettings() {
  ZGB_CHideSet* h = zgbHideSet(m_whole);
  if (!h || !HasWindow()) return 1;
  if (!UpdateData(TRUE)) return 0;
  m_whole->SetInsenMode(IsCtlChecked(IDC_HIDE_ON) == 1 ? 1 : 0);
  uint8_t* process[3] = {h->process, h->processOn, h->processOff};
  uint8_t* target[3] = {h->target, h->targetOn, h->targetOff};
  for (int set = 0; set < 3; ++set)
    for (int i = 0; i < 3; ++i) {
      // All three sets are written whichever layout is visible; the hidden boxes still hold what
      // LoadSettings gave them.
      process[set][i] = IsCtlChecked(kProcess[set][i]) == 1 ? 1 : 0;
      target[set][i] = IsCtlChecked(kTarget[set][i]) == 1 ? 1 : 0;
    }
  h->ownColor = IsCtlChecked(IDC_HIDE_OWN_COLOR) == 1 ? 1 : 0;
  h->ownWidth = IsCtlChecked(IDC_HIDE_OWN_WIDTH) == 1 ? 1 : 0;
  h->eraseUnderSingle = IsCtlChecked(IDC_HIDE_ERASE_UNDER) == 1 ? 1 : 0;
  h->cutSingle = cutSingle;
  h->cutDouble = cutDouble;
  uint32_t v = 0;
  // A list that yields no value leaves the stored setting as it was; the same holds for the
  // colour, the width and the drop styles.
  if (acdListValue(this, IDC_HIDE_LINE_TYPE, &v)) h->lineType = static_cast<uint8_t>(v);
  if (acdListValue(this, IDC_HIDE_COLOR, &v)) h->color = v;
  if (acdListValue(this, IDC_HIDE_WIDTH, &v)) h->lineWidth = static_cast<int32_t>(v);
  for (int k = 0; k < 3; ++k)
    if (acdListValue(this, kDrop[k], &v)) h->drop[k] = static_cast<uint8_t>(v);
  // Comes last, when the block holds all the values of the page. The current mode matters only
  // with the machine-room option.
  if (machineRoom()) h->SetInsenDataOnToOrg(m_whole->GetInsenMode());
  else h->SetInsenDataOrgToOn();
  return 1;
}

bool ACD_CHidePage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && (id == 1236 || id == 1235)) {
    // The shared spin routine expects a notification record and window objects, so both are built
    // here from the raw handles and the current position.
    CSpinButtonCtrl spin;
    CWnd edit;
    if (spin.Attach(CtlHwnd(id)) && edit.Attach(CtlHwnd(id == 1236 ? IDC_HIDE_CUT_SINGLE : IDC_HIDE_CUT_DOUBLE))) {
      NMUPDOWN note{};
      note.iPos = static_cast<int>(::SendMessageA(CtlHwnd(id), UDM_GETPOS32, 0, 0));
      note.iDelta = static_cast<int>(arg);
      acdSpinDecimalEdit(&note, &spin, &edit);
    }
    // The handles belong to the dialog. Without detaching, the destructors of these local objects
    // would destroy the controls.
    spin.Detach();
    edit.Detach();
    SetModified(TRUE);
    return false;
  }
  if (id == IDC_HIDE_DESIGN && code == BN_CLICKED) {
    // The page's values reach the working record first, so that the dialog edits them.
    StoreSettings();
    ACD_CHideSekkei dlg(m_hWnd);
    // The dialog writes straight into the record's block on OK, so afterwards only the modified
    // mark is left to set.
    dlg.block = zgbHideSet(m_whole);
    dlg.rows = m_whole;
    if (dlg.DoModal() != IDCANCEL) SetModified(TRUE);
    return true;
  }
  // These cases must stay ahead of the general one below, which would mark the page modified
  // without calling applyRules.
  if ((id == IDC_HIDE_OWN_COLOR || id == IDC_HIDE_OWN_WIDTH) && code == BN_CLICKED) {
    applyRules();
    SetModified(TRUE);
    return true;
  }
  if (id == IDC_HIDE_LINE_TYPE && code == CBN_SELCHANGE) {
    applyRules();
    SetModified(TRUE);
    return true;
  }
  if (code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}
