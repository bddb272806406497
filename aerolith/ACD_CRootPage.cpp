// The Routing page of the drawing-settings sheet (see ACD_CRootPage.h).
#include "ACD_CRootPage.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "ACD_CDrawSheet.h"
#include "codekit.h"
#include "syskit.h"

namespace {
using K = ADL_CtlKind;
// Controls hidden here or by OnInitDialog still take part in loading and storing. The radios of
// each pair are handled as an id range by CheckRadio, and the lists get their items in
// LoadSettings.
const ADL_CtlDef kControls[] = {
    {1732, K::Group, "ダクト", 7, 4, 120, 64, false, nullptr, false},
    {1733, K::Static, "角ダクトのエルボ", 12, 16, 50, 8, false, nullptr, false},
    {IDC_ROOT_RECT_ELBOW, K::ComboList, "", 64, 14, 58, 60, false, nullptr, false},
    {1735, K::Static, "角ダクトからの取出し", 12, 32, 50, 8, false, nullptr, false},
    {IDC_ROOT_RECT_TAKEOFF, K::ComboList, "", 64, 30, 58, 60, false, nullptr, false},
    {1736, K::Static, "丸ダクトの取出し", 12, 48, 50, 8, false, nullptr, false},
    {IDC_ROOT_ROUND_TAKEOFF, K::ComboList, "", 64, 46, 58, 60, false, nullptr, false},
    {1739, K::Group, "継手", 132, 4, 120, 64, false, nullptr, false},
    {1737, K::Group, "配管", 132, 4, 120, 30, false, nullptr, false},
    {1738, K::Static, "エルボ", 137, 16, 40, 8, false, nullptr, false},
    {IDC_ROOT_PIPE_ELBOW, K::ComboList, "", 180, 14, 58, 40, false, nullptr, false},
    {1825, K::Group, "ドレネジ", 132, 36, 120, 44, false, nullptr, false},
    {1762, K::Static, "エルボ", 137, 48, 40, 8, false, nullptr, false},
    {IDC_ROOT_DRAIN_ELBOW, K::ComboList, "", 180, 46, 58, 40, false, nullptr, false},
    {1761, K::Static, "分岐", 137, 62, 40, 8, false, nullptr, false},
    {IDC_ROOT_DRAIN_BRANCH, K::ComboList, "", 180, 60, 58, 40, false, nullptr, false},
    {1741, K::Group, "レベル", 7, 72, 120, 30, false, nullptr, false},
    {IDC_ROOT_LEVEL_ROUTE, K::Radio, "ルーティングのレベルを優先する", 12, 82, 110, 8, false, nullptr, false},
    {IDC_ROOT_LEVEL_EQUIP, K::Radio, "機器のレベルを優先する", 12, 92, 110, 8, false, nullptr, false},
    {3103, K::Group, "サイズ", 7, 104, 120, 30, false, nullptr, false},
    {IDC_ROOT_SIZE_ROUTE, K::Radio, "ルーティングのサイズを優先する", 12, 114, 110, 8, false, nullptr, false},
    {IDC_ROOT_SIZE_EQUIP, K::Radio, "機器のサイズを優先する", 12, 124, 110, 8, false, nullptr, false},
    {1775, K::Group, "用途", 132, 84, 120, 30, false, nullptr, false},
    {IDC_ROOT_CHOOSE_USAGE, K::Check, "作図時に用途を選択する(&N)", 137, 94, 110, 8, false, nullptr, false},
    {1777, K::Check, "", 137, 104, 110, 8, true, nullptr, false},
    {IDC_ROOT_USAGE_FROM, K::Check, "機器・部材から用途を取得する(&G)", 137, 104, 110, 8, false, nullptr, false},
    {3298, K::Static, "単線用途記号", 132, 118, 50, 8, false, nullptr, false},
    {IDC_ROOT_USAGE_SYMBOL, K::ComboList, "", 184, 116, 68, 50, false, nullptr, false},
    {3301, K::Static, "立上り・立下り記号", 132, 132, 50, 8, false, nullptr, false},
    {IDC_ROOT_RISE_DROP, K::ComboList, "", 184, 130, 68, 50, false, nullptr, false},
    {1002, K::Group, "直管の分割", 7, 136, 120, 70, false, nullptr, false},
    {IDC_ROOT_DIVIDE, K::Check, "分割する(&V)", 12, 146, 60, 8, false, nullptr, false},
    {1003, K::Static, "角ダクト", 12, 158, 40, 8, false, nullptr, false},
    {IDC_ROOT_LEN_RECT, K::Edit, "", 54, 156, 40, 11, false, nullptr, true},
    {IDC_ROOT_SPIN_RECT, K::Spin, "", 94, 156, 10, 11, false, nullptr, false},
    {1005, K::Static, "丸ダクト", 12, 170, 40, 8, false, nullptr, false},
    {IDC_ROOT_LEN_ROUND, K::Edit, "", 54, 168, 40, 11, false, nullptr, true},
    {IDC_ROOT_SPIN_ROUND, K::Spin, "", 94, 168, 10, 11, false, nullptr, false},
    {1006, K::Static, "配管", 12, 182, 40, 8, false, nullptr, false},
    {IDC_ROOT_LEN_PIPE, K::Edit, "", 54, 180, 40, 11, false, nullptr, true},
    {IDC_ROOT_SPIN_PIPE, K::Spin, "", 94, 180, 10, 11, false, nullptr, false},
    {IDC_ROOT_PIPE_MASTER, K::Check, "配管はマスタを参照する(&R)", 12, 194, 110, 8, false, nullptr, false},
    {3479, K::Group, "レベルピッチ", 132, 146, 120, 40, false, nullptr, false},
    {IDC_ROOT_PITCH_ROUNDING, K::Radio, "座標丸め値を使用する", 137, 156, 110, 8, false, nullptr, false},
    {IDC_ROOT_PITCH_SET, K::Radio, "", 137, 168, 10, 8, false, nullptr, false},
    {IDC_ROOT_PITCH_LABEL, K::Static, "設定値", 137, 168, 30, 8, true, nullptr, false},
    {IDC_ROOT_PITCH, K::Edit, "", 170, 166, 40, 11, false, nullptr, true},
    {IDC_ROOT_SPIN_PITCH, K::Spin, "", 210, 166, 10, 11, false, nullptr, false},
    {3824, K::Group, "配管の分岐", 132, 188, 120, 40, false, nullptr, false},
    {IDC_ROOT_BRANCH_TEE, K::Radio, "チーズ", 137, 198, 50, 8, false, nullptr, false},
    {IDC_ROOT_BRANCH_TAKEOFF, K::Radio, "取出し分岐", 137, 210, 50, 8, false, nullptr, false},
    {IDC_ROOT_BRANCH_KIND, K::ComboList, "", 190, 208, 60, 60, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_ROOTPAGE_TEMPLATE, "ルーティング", 260, 230, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// In these tables the position of a text is the value kept in the record, because the fill step of
// LoadSettings uses the index as item data. Moving an entry would change the meaning of stored
// settings.
const char* const kRectElbows[] = {"丸エルボ", "角エルボ", "内Ｒエルボ", "外Ｒエルボ"};
const char* const kRectTakeOffs[] = {"ドン付け", "直管直付け", "割込み"};
const char* const kRoundTakeOffs[] = {"角丸", "直管直付け", "カラー・直付け"};
// Shared by the usage symbol and the rise and drop symbol lists.
const char* const kSymbols[] = {"付加しない", "仮表示で付加する", "本表示で付加する"};
const char* const kBranchKinds[] = {"バーリング", "直管直付け", "サドルねじ込み", "サドル溶接", "タッピング"};
// Everything that "分割する" switches on and off. The pipe length is among them, though rulePipeMaster
// may disable it again.
constexpr int kDivided[] = {1002, 1003, IDC_ROOT_LEN_RECT, IDC_ROOT_SPIN_RECT, 1005, IDC_ROOT_LEN_ROUND,
                            IDC_ROOT_SPIN_ROUND, 1006, IDC_ROOT_LEN_PIPE, IDC_ROOT_SPIN_PIPE, IDC_ROOT_PIPE_MASTER};

// The item data of a combo's selection; 255 for none (the byte an empty selection gives).
uint8_t selectedData(const ADL_CDialog& d, int id) {
  const int sel = d.ComboGetCurSel(id);
  return sel < 0 ? 255 : static_cast<uint8_t>(d.ComboItemData(id, sel));
}
}  // namespace

ACD_CRootPage::ACD_CRootPage() : ACD_CDrawPropertyPage(&kTemplate) {}

// A page without a sheet counts as not being in design mode.
bool ACD_CRootPage::designMode() const { return sheet && sheet->designMode == 1; }

// Runs in both directions: LoadSettings and OnInitDialog send the members to the edits,
// StoreSettings reads them back. The limits apply to disabled edits too.
void ACD_CRootPage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_ROOT_LEN_RECT, lenRect);
  // The upper limit of 10000 fits the int16_t in which GetRouteSettings hands the lengths on.
  DDV_MinMaxUInt(pDX, lenRect, 1, 10000);
  DDX_Text(pDX, IDC_ROOT_LEN_ROUND, lenRound);
  DDV_MinMaxUInt(pDX, lenRound, 1, 10000);
  DDX_Text(pDX, IDC_ROOT_LEN_PIPE, lenPipe);
  DDV_MinMaxUInt(pDX, lenPipe, 1, 10000);
  DDX_Text(pDX, IDC_ROOT_PITCH, pitch);
  DDV_MinMaxUInt(pDX, pitch, 1, 9999);
}

// LoadSettings runs before the controls are hidden, shown or relabelled here, so what this method
// sets last holds when the page appears.
BOOL ACD_CRootPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  for (int id : {IDC_ROOT_SPIN_RECT, IDC_ROOT_SPIN_ROUND, IDC_ROOT_SPIN_PIPE}) {
    ::SendMessageA(CtlHwnd(id), UDM_SETRANGE32, 0, 10000);
    ::SendMessageA(CtlHwnd(id), UDM_SETBASE, 10, 0);
  }
  // Five characters hold 10000, the greatest length; the pitch below needs four for 9999.
  for (int id : {IDC_ROOT_LEN_RECT, IDC_ROOT_LEN_ROUND, IDC_ROOT_LEN_PIPE}) LimitCtlText(id, 5);
  ::SendMessageA(CtlHwnd(IDC_ROOT_SPIN_PITCH), UDM_SETRANGE32, 1, 9999);
  ::SendMessageA(CtlHwnd(IDC_ROOT_SPIN_PITCH), UDM_SETBASE, 10, 0);
  LimitCtlText(IDC_ROOT_PITCH, 4);
  // This has an effect only if m_general is set by now. If it points into the sheet's working
  // record, LoadSettings copies nothing and just shows the values.
  if (sheet) LoadSettings(&sheet->working);
  SetCtlText(1737, "配管");
  SetCtlText(1825, "ドレネジ");
  // The rectangular elbow is not chosen here, nor the hidden companion of the usage check.
  ShowCtl(1775, false);
  ShowCtl(1733, false);
  // The list is hidden but still filled and read, so the record's elbow kind survives a pass
  // through the page.
  ShowCtl(IDC_ROOT_RECT_ELBOW, false);
  ShowCtl(1737, false);
  SetCtlText(IDC_ROOT_LEVEL_EQUIP, "機器のレベルを優先する");
  SetCtlText(IDC_ROOT_SIZE_EQUIP, "機器のサイズを優先する");
  SetCtlText(IDC_ROOT_USAGE_FROM, "機器・部材から用途を取得する(&G)");
  // Without the machine-room option the branch controls are out of reach, yet their values are
  // still loaded and written back.
  if (!CGB_CSys::GetKikaishitsuOption()) {
    for (int id : std::initializer_list<int>{3824, IDC_ROOT_BRANCH_TEE, IDC_ROOT_BRANCH_TAKEOFF, IDC_ROOT_BRANCH_KIND}) {
      ShowCtl(id, false);
      EnableCtl(id, false);
    }
  }
  UpdateData(FALSE);
  return TRUE;
}

// Copies the general block of the record into the working one, unless they are the same, then
// shows it. Without a window it stops after the copy. Each rule method reads the controls, so it
// has to follow the lines that set its check boxes or radios.
void ACD_CRootPage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !m_general) return;
  if (&record->general != m_general) *m_general = record->general;
  if (!HasWindow()) return;
  const ZGB_CGeneral& g = *m_general;
  // Empties the list first, so that loading again does not double the items. A value outside the
  // list leaves nothing selected, which selectedData reads back as 255.
  auto fill = [this](int id, const char* const* items, int n, int value) {
    ComboReset(id);
    for (int i = 0; i < n; ++i) ComboAdd(id, items[i], static_cast<uintptr_t>(i));
    ComboSetCurSel(id, value >= 0 && value < n ? value : -1);
  };
  fill(IDC_ROOT_RECT_ELBOW, kRectElbows, 4, g.rectElbow);
  fill(IDC_ROOT_RECT_TAKEOFF, kRectTakeOffs, 3, g.rectTakeOff);
  fill(IDC_ROOT_ROUND_TAKEOFF, kRoundTakeOffs, 3, g.roundTakeOff);
  const char* const longShort[] = {"ロング", "ショート"};
  // Any value but 0 counts as "ショート" for these three.
  fill(IDC_ROOT_PIPE_ELBOW, longShort, 2, g.pipeElbow ? 1 : 0);
  fill(IDC_ROOT_DRAIN_ELBOW, longShort, 2, g.drainElbow ? 1 : 0);
  fill(IDC_ROOT_DRAIN_BRANCH, longShort, 2, g.drainBranch ? 1 : 0);
  // Only 1 means that the routing has priority; other values select the equipment.
  CheckRadio(IDC_ROOT_LEVEL_ROUTE, IDC_ROOT_LEVEL_EQUIP, g.levelPriority == 1 ? IDC_ROOT_LEVEL_ROUTE : IDC_ROOT_LEVEL_EQUIP);
  CheckRadio(IDC_ROOT_SIZE_ROUTE, IDC_ROOT_SIZE_EQUIP, g.sizePriority == 1 ? IDC_ROOT_SIZE_ROUTE : IDC_ROOT_SIZE_EQUIP);
  // The stored sense is the reverse of the check box: usageLock 0 shows as checked. The same goes
  // for usageFromMember below.
  CheckCtl(IDC_ROOT_CHOOSE_USAGE, g.usageLock == 0 ? 1 : 0);
  CheckCtl(IDC_ROOT_USAGE_FROM, g.usageFromMember == 0 ? 1 : 0);
  // May clear the box just set: with usageLock 1 and usageFromMember 0, the second box is checked
  // and then unchecked again, since it has no use without the first.
  ruleChooseUsage();
  fill(IDC_ROOT_USAGE_SYMBOL, kSymbols, 3, g.bokiOn == 1 || g.bokiOn == 2 ? g.bokiOn : 0);
  CheckCtl(IDC_ROOT_DIVIDE, g.divideStraight == 1 ? 1 : 0);
  lenRect = static_cast<uint16_t>(g.stdLenRect);
  lenRound = static_cast<uint16_t>(g.stdLenRound);
  lenPipe = static_cast<uint16_t>(g.stdLenPipe);
  ::SendMessageA(CtlHwnd(IDC_ROOT_SPIN_RECT), UDM_SETPOS32, 0, static_cast<LPARAM>(lenRect));
  ::SendMessageA(CtlHwnd(IDC_ROOT_SPIN_ROUND), UDM_SETPOS32, 0, static_cast<LPARAM>(lenRound));
  ::SendMessageA(CtlHwnd(IDC_ROOT_SPIN_PIPE), UDM_SETPOS32, 0, static_cast<LPARAM>(lenPipe));
  CheckCtl(IDC_ROOT_PIPE_MASTER, g.pipeLenFromMaster == 1 ? 1 : 0);
  ruleDivide();
  CheckRadio(IDC_ROOT_PITCH_ROUNDING, IDC_ROOT_PITCH_SET, g.levelStepOn == 1 ? IDC_ROOT_PITCH_SET : IDC_ROOT_PITCH_ROUNDING);
  rulePitch();
  // A stored pitch of 0 is shown as 1, because DoDataExchange accepts nothing below 1 and checks
  // the pitch even while its edit is disabled.
  pitch = g.levelStep ? g.levelStep : 1;
  ::SendMessageA(CtlHwnd(IDC_ROOT_SPIN_PITCH), UDM_SETPOS32, 0, static_cast<LPARAM>(pitch));
  // After rulePitch, whose disabling of the pitch edit it overrides in design mode.
  ruleDesignMode();
  fill(IDC_ROOT_RISE_DROP, kSymbols, 3, g.riseDropSymbol == 1 || g.riseDropSymbol == 2 ? g.riseDropSymbol : 0);
  // A kind of 5 or more falls back to the first entry, so this list always has a selection.
  fill(IDC_ROOT_BRANCH_KIND, kBranchKinds, 5, g.machineRoomTee < 5 ? g.machineRoomTee : 0);
  CheckRadio(IDC_ROOT_BRANCH_TEE, IDC_ROOT_BRANCH_TAKEOFF, g.machineRoomBranch ? IDC_ROOT_BRANCH_TAKEOFF : IDC_ROOT_BRANCH_TEE);
  EnableCtl(IDC_ROOT_BRANCH_KIND, g.machineRoomBranch != 0);
  // The lengths and the pitch reach their edits only here, through DoDataExchange.
  UpdateData(FALSE);
}

// Gathers the settings as the controls show them, without touching the record. The lengths and the
// pitch come from the members, so they are as fresh as the last UpdateData(TRUE), which
// StoreSettings calls first. Without a window the whole working block is copied instead; a null
// target is simply returned.
ZGB_CGeneral* ACD_CRootPage::GetRouteSettings(ZGB_CGeneral* out) {
  if (!out) return out;
  if (!HasWindow()) {
    if (m_general) *out = *m_general;
    return out;
  }
  // Fields that this page has no control for stay 0 in the result, which is why StoreSettings
  // copies field by field and not the whole block.
  std::memset(static_cast<void*>(out), 0, sizeof(*out));
  out->rectElbow = selectedData(*this, IDC_ROOT_RECT_ELBOW);
  out->rectTakeOff = selectedData(*this, IDC_ROOT_RECT_TAKEOFF);
  out->roundTakeOff = selectedData(*this, IDC_ROOT_ROUND_TAKEOFF);
  out->pipeElbow = selectedData(*this, IDC_ROOT_PIPE_ELBOW);
  out->drainElbow = selectedData(*this, IDC_ROOT_DRAIN_ELBOW);
  out->drainBranch = selectedData(*this, IDC_ROOT_DRAIN_BRANCH);
  // The test is on the equipment radio: checked gives 0, anything else 1. LoadSettings reads the
  // values the same way round.
  out->levelPriority = IsCtlChecked(IDC_ROOT_LEVEL_EQUIP) == 1 ? 0 : 1;
  out->sizePriority = IsCtlChecked(IDC_ROOT_SIZE_EQUIP) == 1 ? 0 : 1;
  out->usageLock = IsCtlChecked(IDC_ROOT_CHOOSE_USAGE) == 1 ? 0 : 1;
  out->usageFromMember = IsCtlChecked(IDC_ROOT_USAGE_FROM) == 1 ? 0 : 1;
  // Both symbol lists fall back to 0, "付加しない", when nothing is selected, unlike the lists read
  // through selectedData.
  const int sym = ComboGetCurSel(IDC_ROOT_USAGE_SYMBOL), rise = ComboGetCurSel(IDC_ROOT_RISE_DROP);
  out->bokiOn = static_cast<uint8_t>(sym < 0 ? 0 : sym);
  out->riseDropSymbol = static_cast<uint8_t>(rise < 0 ? 0 : rise);
  out->divideStraight = IsCtlChecked(IDC_ROOT_DIVIDE) == 1 ? 1 : 0;
  out->stdLenRect = static_cast<int16_t>(lenRect);
  out->stdLenRound = static_cast<int16_t>(lenRound);
  out->stdLenPipe = static_cast<int16_t>(lenPipe);
  out->pipeLenFromMaster = IsCtlChecked(IDC_ROOT_PIPE_MASTER) == 1 ? 1 : 0;
  if (IsCtlChecked(IDC_ROOT_PITCH_SET) == 1) {
    out->levelStepOn = 1;
    out->levelStep = static_cast<uint16_t>(pitch);
  } else {
    out->levelStepOn = 0;
    // Outside design mode the pitch stays 0 here when the rounding value is used; StoreSettings
    // then leaves the record's pitch alone.
    if (designMode()) out->levelStep = static_cast<uint16_t>(pitch);
  }
  out->machineRoomBranch = IsCtlChecked(IDC_ROOT_BRANCH_TEE) == 1 ? 0 : 1;
  const int kind = ComboGetCurSel(IDC_ROOT_BRANCH_KIND);
  out->machineRoomTee = kind < 0 ? 0 : static_cast<uint8_t>(ComboItemData(IDC_ROOT_BRANCH_KIND, kind));
  return out;
}

// Gives 0 only when UpdateData refuses an input, before anything is written. With no working block
// or no window there is nothing to store, and the result is 1.
int ACD_CRootPage::StoreSettings() {
  if (!m_general) return 1;
  if (!HasWindow()) return 1;
  if (!UpdateData(TRUE)) return 0;
  ZGB_CGeneral r{};
  GetRouteSettings(&r);
  ZGB_CGeneral& g = *m_general;
  // Only the fields this page edits are taken over; the other fields of the block keep their
  // values.
  g.rectElbow = r.rectElbow;
  g.rectTakeOff = r.rectTakeOff;
  g.roundTakeOff = r.roundTakeOff;
  g.levelPriority = r.levelPriority;
  g.sizePriority = r.sizePriority;
  g.usageFromMember = r.usageFromMember;
  g.usageLock = r.usageLock;
  g.pipeElbow = r.pipeElbow;
  g.drainElbow = r.drainElbow;
  g.drainBranch = r.drainBranch;
  g.bokiOn = r.bokiOn;
  g.riseDropSymbol = r.riseDropSymbol;
  g.divideStraight = r.divideStraight;
  g.stdLenRect = r.stdLenRect;
  g.stdLenRound = r.stdLenRound;
  g.stdLenPipe = r.stdLenPipe;
  g.pipeLenFromMaster = r.pipeLenFromMaster;
  g.levelStepOn = r.levelStepOn;
  g.machineRoomBranch = r.machineRoomBranch;
  g.machineRoomTee = r.machineRoomTee;
  // The pitch is written only if it is in use. With 50 stored and the rounding radio chosen,
  // r.levelStep is 0 and the record keeps 50, ready for switching back. In design mode the radios
  // are hidden and the edit is open, so the pitch is stored whatever they say.
  if (r.levelStepOn == 1 || designMode()) g.levelStep = r.levelStep;
  return 1;
}

// Taking the usage from the equipment makes sense only while a usage can be chosen, so switching
// the first off clears and disables the second. Switching it on again does not bring the check
// back.
void ACD_CRootPage::ruleChooseUsage() {
  const bool on = IsCtlChecked(IDC_ROOT_CHOOSE_USAGE) == 1;
  if (!on) CheckCtl(IDC_ROOT_USAGE_FROM, 0);
  EnableCtl(IDC_ROOT_USAGE_FROM, on);
  SetModified(TRUE);
}

void ACD_CRootPage::ruleDivide() {
  const bool on = IsCtlChecked(IDC_ROOT_DIVIDE) == 1;
  for (int id : kDivided) EnableCtl(id, on);
  // Must come after the loop, which has enabled the pipe length along with the rest; this disables
  // it again if the pipes follow the master.
  rulePipeMaster();
  SetModified(TRUE);
}

void ACD_CRootPage::rulePipeMaster() {
  // With the division off, ruleDivide has disabled the pipe controls, and going on could enable
  // them again.
  if (IsCtlChecked(IDC_ROOT_DIVIDE) != 1) return;
  const bool own = IsCtlChecked(IDC_ROOT_PIPE_MASTER) != 1;
  for (int id : std::initializer_list<int>{1006, IDC_ROOT_LEN_PIPE, IDC_ROOT_SPIN_PIPE}) EnableCtl(id, own);
  SetModified(TRUE);
}

// Changes no setting itself; OnCtlNotify marks the page as changed after a click.
void ACD_CRootPage::rulePitch() {
  const bool set = IsCtlChecked(IDC_ROOT_PITCH_SET) == 1;
  EnableCtl(IDC_ROOT_PITCH, set);
  EnableCtl(IDC_ROOT_SPIN_PITCH, set);
}

// In design mode the label "設定値" takes the place of the two radios, as a set pitch is the only
// choice there. Otherwise the enabling of the edit is left as rulePitch made it.
void ACD_CRootPage::ruleDesignMode() {
  const bool design = designMode();
  ShowCtl(IDC_ROOT_PITCH_LABEL, design);
  ShowCtl(IDC_ROOT_PITCH_ROUNDING, !design);
  ShowCtl(IDC_ROOT_PITCH_SET, !design);
  if (design) {
    EnableCtl(IDC_ROOT_PITCH, true);
    EnableCtl(IDC_ROOT_SPIN_PITCH, true);
  }
}

// Clicks that change what other controls allow go to the rule methods, which LoadSettings uses as
// well, so both ways lead to the same state. A click not listed falls through to the base page.
bool ACD_CRootPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_ROOT_CHOOSE_USAGE: ruleChooseUsage(); return true;
      case IDC_ROOT_DIVIDE: ruleDivide(); return true;
      case IDC_ROOT_PIPE_MASTER: rulePipeMaster(); return true;
      case IDC_ROOT_PITCH_ROUNDING:
      case IDC_ROOT_PITCH_SET:
        rulePitch();
        SetModified(TRUE);
        return true;
      case IDC_ROOT_BRANCH_TEE:
      case IDC_ROOT_BRANCH_TAKEOFF:
        // The kind of take-off matters only for "取出し分岐", so its list follows that radio.
        EnableCtl(IDC_ROOT_BRANCH_KIND, id == IDC_ROOT_BRANCH_TAKEOFF);
        SetModified(TRUE);
        return true;
      case IDC_ROOT_USAGE_FROM:
      case IDC_ROOT_LEVEL_ROUTE:
      case IDC_ROOT_LEVEL_EQUIP:
      case IDC_ROOT_SIZE_ROUTE:
      case IDC_ROOT_SIZE_EQUIP: SetModified(TRUE); return true;
      default: break;
    }
  }
  if (code == CBN_SELCHANGE || code == EN_CHANGE || code == ADL_UDN_DELTAPOS) {
    SetModified(TRUE);
    return code != ADL_UDN_DELTAPOS;   // a step is left to the up-down control
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}
