// The annotation page of the drawing-settings sheet (see ACD_CDrawBatPage.h).
#include "ACD_CDrawBatPage.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ACD/ACD_BAT2.h"
#include "ACD/ACMDBATD.h"
#include "ACD_CDrawSheet.h"
#include "ACD_SetBokiStr.h"
#include "codekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "win32/winsys.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "zgb_general.h"

namespace {
using K = ADL_CtlKind;

// Lays out the annotation page and turns its clicks into changes of the working record m_whole.
// Item and field buttons drive a small state machine over `armed`: one click arms an item or picks
// up a field, the next field click places or swaps, and acdPackBokiSlots then closes the gaps.
// Slot changes and accepted sub-dialogs go into the record at once, whereas check boxes, radios,
// width and display mode wait in the controls for StoreSettings. SetWorking has to come before the
// window opens, because OnInitDialog shows the record's values.
const ADL_CtlDef kControls[] = {
    {1240, K::Group, "傍記項目(&K)：", 7, 4, 245, 34, false, nullptr, false},
    {IDC_DRAWBAT_NAME, K::Button, "名称", 12, 16, 36, 14, false, nullptr, false},
    {IDC_DRAWBAT_YOTO, K::Button, "用途記号", 50, 16, 36, 14, false, nullptr, false},
    {IDC_DRAWBAT_SIZE, K::Button, "サイズ", 88, 16, 36, 14, false, nullptr, false},
    {IDC_DRAWBAT_LEVEL, K::Button, "レベル", 126, 16, 36, 14, false, nullptr, false},
    {IDC_DRAWBAT_FLOW, K::Button, "風量･流量", 164, 16, 40, 14, false, nullptr, false},
    {IDC_DRAWBAT_LDIM, K::Button, "Ｌ寸･Ｒ値", 206, 16, 40, 14, false, nullptr, false},
    {1241, K::Group, "傍記ﾌｨｰﾙﾄﾞ(&F)：", 7, 42, 245, 50, false, nullptr, false},
    {1242, K::Static, "上段：", 12, 56, 25, 8, false, nullptr, false},
    {1243, K::Static, "下段：", 12, 74, 25, 8, false, nullptr, false},
    {1253, K::Button, "Field1", 40, 53, 50, 14, false, nullptr, false},
    {1254, K::Button, "Field3", 92, 53, 50, 14, false, nullptr, false},
    {1255, K::Button, "Field5", 144, 53, 50, 14, false, nullptr, false},
    {1256, K::Button, "Field2", 40, 71, 50, 14, false, nullptr, false},
    {1257, K::Button, "Field4", 92, 71, 50, 14, false, nullptr, false},
    {1258, K::Button, "Field6", 144, 71, 50, 14, false, nullptr, false},
    {IDC_DRAWBAT_CLEAR, K::Button, "消去", 200, 62, 45, 14, false, nullptr, false},
    {IDC_DRAWBAT_LEADER, K::Button, "引出線設定...", 7, 96, 70, 14, false, nullptr, false},
    {IDC_DRAWBAT_TEXT, K::Button, "文字設定...", 80, 96, 70, 14, false, nullptr, false},
    {IDC_DRAWBAT_DETAIL, K::Button, "詳細設定...", 153, 96, 70, 14, false, nullptr, false},
    {1244, K::Group, "リアルタイム処理", 7, 114, 245, 96, false, nullptr, false},
    {1245, K::Static, "傍記表示(&D)：", 12, 128, 50, 8, false, nullptr, false},
    {IDC_DRAWBAT_MODE, K::ComboList, nullptr, 65, 126, 60, 50, false, "傍記なし\n仮表示\n本表示", false},
    {1165, K::Check, "仮表示(&T)：", 130, 128, 50, 10, true, nullptr, false},
    {IDC_DRAWBAT_KEEP, K::Check, "本表示の傍記位置を保持する(&I)", 12, 142, 150, 10, false, nullptr, false},
    {IDC_DRAWBAT_NO_BACKGROUND, K::Check, "文字背景を表示しない(&B)", 12, 154, 150, 10, false, nullptr, false},
    {IDC_DRAWBAT_HIDE, K::Check, "用途記号で部材を隠線する(&H)", 12, 166, 150, 10, false, nullptr, false},
    {IDC_DRAWBAT_HIDE_FIXED, K::Radio, "前後の隠線幅を固定(ｽﾍﾟｰｽ１文字分)", 22, 178, 150, 10, false, nullptr, false},
    {IDC_DRAWBAT_HIDE_SET, K::Radio, "前後の隠線幅を設定", 22, 190, 80, 10, false, nullptr, false},
    {3632, K::Static, "前後の隠線幅(&W)：", 105, 191, 60, 8, false, nullptr, false},
    {IDC_DRAWBAT_WIDTH, K::Edit, "", 168, 189, 30, 12, false, nullptr, false},
    {IDC_DRAWBAT_WIDTH_SPIN, K::Spin, "", 198, 189, 10, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_DRAWBATPAGE_TEMPLATE, "傍記", 260, 215, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// The field button of each slot, and the caption of each item code.
constexpr int kSlotButton[ZGB_BOKI_SLOT_COUNT] = {1253, 1256, 1254, 1257, 1255, 1258};
// Code 0 is an empty slot and shows as blanks. The table ends at code 6, so a reader must first
// turn higher codes into 0, as showSlots does.
const char* const kCaption[7] = {"    ", "名称", "用途記号", "サイズ", "レベル", "風量･流量", "Ｌ寸･Ｒ値"};
// The item code of each item button 1247 to 1252.
constexpr int kItemCode[6] = {5, 6, 1, 2, 3, 4};

// Slots alternate between the rows: even slots are the upper row from left to right, odd slots the
// lower row. Button 1254, second in the upper row, is therefore slot 2, and 1256, first in the
// lower row, is slot 1. An id that is no field button gives -1, which the callers use as a test.
int slotOfButton(int id) {
  for (int s = 0; s < ZGB_BOKI_SLOT_COUNT; ++s)
    if (kSlotButton[s] == id) return s;
  return -1;
}

std::string widthText(double v) {
  CString t;
  acdFormatRounded(t, v);
  return t.str();
}
}  // namespace

// Works in place. In each row the back gap is closed before the front one, so that an item
// standing alone in the third field travels the whole way: an upper row 0, 0, 3 becomes 0, 3, 0
// and then 3, 0, 0. In the other order it would stop in the middle.
void acdPackBokiSlots(uint8_t s[ZGB_BOKI_SLOT_COUNT]) {
  if (s[2] == 0) s[2] = s[4], s[4] = 0;
  if (s[0] == 0) s[0] = s[2], s[2] = s[4], s[4] = 0;
  if (s[3] == 0) s[3] = s[5], s[5] = 0;
  if (s[1] == 0) s[1] = s[3], s[3] = s[5], s[5] = 0;
  // The upper row is still empty here only if it held nothing at all. The lower row then gives up
  // its first item and moves forward: {0,1,0,2,0,0} becomes {1,2,0,0,0,0}. This has to come last,
  // because it relies on both rows being packed.
  if (s[0] == 0) s[0] = s[1], s[1] = s[3], s[3] = s[5], s[5] = 0;
}

// The cursors of the six items, by item code (1 名称 ... 6 Ｌ寸･Ｒ値), in this module's resources.
constexpr int kItemCursor[7] = {0, 150, 163, 154, 153, 152, 151};
HS_CURSOR_RESOURCE("aerolith.DLL", 150);
HS_CURSOR_RESOURCE("aerolith.DLL", 151);
HS_CURSOR_RESOURCE("aerolith.DLL", 152);
HS_CURSOR_RESOURCE("aerolith.DLL", 153);
HS_CURSOR_RESOURCE("aerolith.DLL", 154);
HS_CURSOR_RESOURCE("aerolith.DLL", 163);

ACD_CDrawBatPage::ACD_CDrawBatPage() : ACD_CDrawPropertyPage(&kTemplate) {}

LRESULT ACD_CDrawBatPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    int code = 0;
    // For a picked-up field the cursor follows the item now in that slot, so an empty slot or a
    // code above 6 leaves code 0 and the plain arrow.
    if (armed >= 1 && armed <= 6) {
      code = armed;
    } else if (armed >= 11 && armed <= 16) {
      const ZGB_CBokiField* f = zgbBokiField(m_whole);
      code = f && f->slot[armed - 11] <= 6 ? f->slot[armed - 11] : 0;
    }
    HCURSOR cursor = nullptr;
    if (code) {
      // The cursors lie in this module, so the resource handle is switched for this one load and
      // put back at once; otherwise later resource loads would look in the wrong module.
      const HINSTANCE previous = AfxGetResourceHandle();
      AfxSetResourceHandle(GetModuleHandleA("aerolith.DLL"));
      cursor = LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kItemCursor[code]));
      AfxSetResourceHandle(previous);
    }
    // The arrow also covers a cursor that could not be loaded.
    SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
  }
  return ACD_CDrawPropertyPage::WindowProc(message, wParam, lParam);
}

// The hidden width must be a number from 0 to 100, also while its edit is disabled.
void ACD_CDrawBatPage::DoDataExchange(CDataExchange* pDX) {
  ACD_CDrawPropertyPage::DoDataExchange(pDX);
  // Nothing is exchanged towards the controls, since showSettings fills the edit itself.
  if (!pDX->m_bSaveAndValidate) return;
  // The number is read only to be checked and is then dropped; StoreSettings takes the value from
  // the edit's text again.
  double v = 0;
  DDX_Text(pDX, IDC_DRAWBAT_WIDTH, v);
  DDV_MinMaxDouble(pDX, v, 0, 100);
}

BOOL ACD_CDrawBatPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  ::SendMessageA(CtlHwnd(IDC_DRAWBAT_WIDTH_SPIN), UDM_SETRANGE32, 0, 100);
  armed = 0;
  showSettings(true);
  // 消去 acts on the last clicked field button, so before any click the control with the focus
  // stands in for it.
  lastClicked = FocusId();
  return TRUE;
}

void ACD_CDrawBatPage::showSlots() {
  const ZGB_CBokiField* f = zgbBokiField(m_whole);
  if (!f) return;
  for (int s = 0; s < ZGB_BOKI_SLOT_COUNT; ++s) SetCtlText(kSlotButton[s], kCaption[f->slot[s] <= 6 ? f->slot[s] : 0]);
}

// With `init` the width controls follow the record's hideSpcMode, otherwise the radio that is set.
// showSettings passes true on a reload as well, because the record is the source there too.
void ACD_CDrawBatPage::enableHide(bool init) {
  const bool on = IsCtlChecked(IDC_DRAWBAT_HIDE) == 1;
  const ZGB_CBokiStrSet* t = zgbBokiStrSet(m_whole);
  EnableCtl(IDC_DRAWBAT_HIDE_FIXED, on);
  EnableCtl(IDC_DRAWBAT_HIDE_SET, on);
  bool widthOn = false;
  if (on) {
    widthOn = init ? (t && t->hideSpcMode != 1) : IsCtlChecked(IDC_DRAWBAT_HIDE_SET) == 1;
    // With neither radio set there is no choice to follow, so the width controls keep their
    // present state.
    if (!init && IsCtlChecked(IDC_DRAWBAT_HIDE_SET) != 1 && IsCtlChecked(IDC_DRAWBAT_HIDE_FIXED) != 1) return;
  }
  for (int id : std::initializer_list<int>{3632, IDC_DRAWBAT_WIDTH, IDC_DRAWBAT_WIDTH_SPIN}) EnableCtl(id, widthOn);
}

void ACD_CDrawBatPage::showSettings(bool init) {
  if (!m_whole) return;
  showSlots();
  CheckCtl(IDC_DRAWBAT_NO_BACKGROUND, zgbGeneralByte(m_whole, ZGB_OFS_BOKI_NO_BACKGROUND) == 1 ? 1 : 0);
  CheckCtl(IDC_DRAWBAT_HIDE, zgbGeneralByte(m_whole, ZGB_OFS_BOKI_HIDE_MEMBERS) == 1 ? 1 : 0);
  const ZGB_CBokiStrSet* t = zgbBokiStrSet(m_whole);
  const bool hide = IsCtlChecked(IDC_DRAWBAT_HIDE) == 1;
  // While the members are not hidden, a reload leaves the radios as they are.
  if (init || hide)
    CheckRadio(IDC_DRAWBAT_HIDE_FIXED, IDC_DRAWBAT_HIDE_SET, t->hideSpcMode == 1 ? IDC_DRAWBAT_HIDE_FIXED : IDC_DRAWBAT_HIDE_SET);
  enableHide(true);
  // `width` must hold the loaded value before the edit gets its text: setting the text raises
  // EN_CHANGE, whose handler compares the text with `width` to decide whether the page was
  // changed.
  width = startWidth = bdlRoundDouble(t->hideSpc, 4);
  SetCtlText(IDC_DRAWBAT_WIDTH, widthText(t->hideSpc));
  // The record keeps the opposite of the check box: a byte of 1 means the positions are not kept.
  // StoreSettings turns it round again.
  CheckCtl(IDC_DRAWBAT_KEEP, zgbGeneralByte(m_whole, ZGB_OFS_BOKI_NO_KEEP) != 1 ? 1 : 0);
  const uint8_t mode = m_whole->general.bokiMode;
  // The combo rows stand in the order of the mode values 0, 1 and 2; any other stored mode shows
  // as 傍記なし.
  ComboSetCurSel(IDC_DRAWBAT_MODE, mode == 1 ? 1 : mode == 2 ? 2 : 0);
}

// Replaces the base version without calling LoadSettings: the controls are filled from m_whole as
// it stands at that moment.
void ACD_CDrawBatPage::OnReset() {
  if (HasWindow()) showSettings(false);
}

// An item may stand in one slot only, so the click of an item already placed is ignored and leaves
// `armed` and `lastClicked` alone. A free item takes over from whatever was armed or picked up
// before.
void ACD_CDrawBatPage::onItem(int code, int id) {
  const ZGB_CBokiField* f = zgbBokiField(m_whole);
  if (!f) return;
  for (uint8_t c : f->slot)
    if (c == code) return;
  armed = code;
  lastClicked = id;
}

void ACD_CDrawBatPage::onField(int s, int id) {
  ZGB_CBokiField* f = zgbBokiField(m_whole);
  if (!f) return;
  lastClicked = id;
  if (armed == 0) {
    // The offset 11 keeps picked-up slots apart from item codes: slot 2 is held as 13, while item
    // 2 is held as 2.
    armed = s + 11;
  } else if (armed >= 1 && armed <= 6) {
    // An item already in the slot is overwritten and, being in no slot any more, can be armed
    // again.
    f->slot[s] = static_cast<uint8_t>(armed);
    acdPackBokiSlots(f->slot);
    showSlots();
    armed = 0;
  } else if (armed >= 11 && armed <= 16) {
    const int from = armed - 11;
    // A second click on the same field, or a move that began at an empty one, only drops the
    // pick-up.
    if (from != s && f->slot[from] != 0) {
      // A swap with an empty slot is a move, and packing may shift more than the two fields. With
      // {1,0,2,0,0,0}, taking slot 0 to slot 1 gives {0,1,2,0,0,0}, which packs to {2,1,0,0,0,0}.
      std::swap(f->slot[from], f->slot[s]);
      acdPackBokiSlots(f->slot);
      showSlots();
    }
    armed = 0;
  } else if (armed >= 7 && armed <= 10) {
    armed = 0;
  } else {
    return;
  }
  SetModified(TRUE);
}

// Copies the item details into the dialog's members and, on OK only, back into the record. A new
// detail needs a line in both halves.
void ACD_CDrawBatPage::onDetail() {
  ZGB_CBokiField* f = zgbBokiField(m_whole);
  ZGB_CBokiStrSet* t = zgbBokiStrSet(m_whole);
  if (!f || !t) return;
  ACD_BAT2 dlg(m_hWnd);
  // Ordered by item code less one, like f->paren. The same pointers serve both directions, so the
  // two copies can't fall out of step.
  uint8_t* paren[6] = {&dlg.parenName, &dlg.parenYoto, &dlg.parenSize, &dlg.parenLevel, &dlg.parenFlow, &dlg.parenLDim};
  for (int i = 0; i < 6; ++i) *paren[i] = f->paren[i];
  dlg.autoStraight = f->autoTarget[0];
  dlg.autoFitting = f->autoTarget[1];
  dlg.autoPart = f->autoTarget[2];
  std::memcpy(dlg.levelRef, f->levelRef, 4);
  dlg.kosyoOn = f->kosyoOn;
  dlg.unitOn = f->unitOn;
  dlg.rectEnd = f->rectLevel;
  dlg.lDimKosyo = f->lDimKosyo;
  dlg.roundEnd = f->roundLevel;
  dlg.pipeEnd = f->pipeLevel;
  // The designation words and their places, through the string attributes of the working record.
  ZGB_CBoki_String_Attr words(m_whole);
  // Picks which pair of Reibai and Fureki words is read. It is worked out once, so the words are
  // written back to the same pair they came from.
  const int airCon = BGB_sCSys.curEquip == 5 ? 1 : 0;
  const char* kosyo[ZGB_BOKI_KOSYO_ROWS] = {words.GetKosyoPipe(), words.GetKosyoDuct(), words.GetKosyoSleeve(),
                                            words.GetKosyoReibai(airCon), words.GetKosyoFureki(airCon)};
  const uint8_t front[ZGB_BOKI_KOSYO_ROWS] = {words.IsKosyoAddFrontPipe(), words.IsKosyoAddFrontDuct(),
                                              words.IsKosyoAddFrontSleeve(), words.IsKosyoAddFrontReibai(airCon),
                                              words.IsKosyoAddFrontFureki(airCon)};
  for (int i = 0; i < ZGB_BOKI_KOSYO_ROWS; ++i) {
    dlg.kosyo[i] = std::string(kosyo[i]).c_str();
    dlg.kosyoFront[i] = front[i];
  }
  if (dlg.DoModal() != IDOK) return;
  SetModified(TRUE);
  for (int i = 0; i < 6; ++i) f->paren[i] = *paren[i];
  f->autoTarget[0] = dlg.autoStraight;
  f->autoTarget[1] = dlg.autoFitting;
  f->autoTarget[2] = dlg.autoPart;
  // Cleared first, so that a shorter text leaves no tail of the old one: two bytes are followed by
  // zeros. strnlen limits the copy to four bytes when the text has no end mark among them.
  std::memset(f->levelRef, 0, sizeof f->levelRef);
  std::memcpy(f->levelRef, dlg.levelRef, strnlen(dlg.levelRef, 4));
  f->kosyoOn = dlg.kosyoOn;
  f->unitOn = dlg.unitOn;
  f->rectLevel = static_cast<uint8_t>(dlg.rectEnd);
  f->lDimKosyo = dlg.lDimKosyo;
  f->roundLevel = static_cast<uint8_t>(dlg.roundEnd);
  f->pipeLevel = static_cast<uint8_t>(dlg.pipeEnd);
  words.SetKosyoPipe(dlg.kosyo[0].str().c_str());
  words.SetKosyoDuct(dlg.kosyo[1].str().c_str());
  words.SetKosyoSleeve(dlg.kosyo[2].str().c_str());
  words.SetKosyoReibai(dlg.kosyo[3].str().c_str(), airCon);
  words.SetKosyoFureki(dlg.kosyo[4].str().c_str(), airCon);
  words.SetKosyoAddFrontPipe(dlg.kosyoFront[0] ? 1 : 0);
  words.SetKosyoAddFrontDuct(dlg.kosyoFront[1] ? 1 : 0);
  words.SetKosyoAddFrontSleeve(dlg.kosyoFront[2] ? 1 : 0);
  words.SetKosyoAddFrontReibai(dlg.kosyoFront[3] ? 1 : 0, airCon);
  words.SetKosyoAddFrontFureki(dlg.kosyoFront[4] ? 1 : 0, airCon);
}

// Returning true means the notice is dealt with here. A click never gets as far as the base class,
// because the default case takes every remaining button and marks the page changed.
bool ACD_CDrawBatPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED) {
    if (id >= IDC_DRAWBAT_FLOW && id <= IDC_DRAWBAT_LEVEL) {
      // The ids run from FLOW upwards but the codes do not, hence the table: 1249 (名称) is entry 2
      // and gives code 1.
      onItem(kItemCode[id - IDC_DRAWBAT_FLOW], id);
      return true;
    }
    if (const int s = slotOfButton(id); s >= 0) {
      onField(s, id);
      return true;
    }
    switch (id) {
      case IDC_DRAWBAT_CLEAR: {
        armed = 0;
        if (ZGB_CBokiField* f = zgbBokiField(m_whole)) {
          // If the last click was not on a field button, 消去 only drops what was armed.
          if (const int s = slotOfButton(lastClicked); s >= 0) f->slot[s] = 0;
          acdPackBokiSlots(f->slot);
          showSlots();
        }
        // Forgetting the field keeps a second press from emptying the slot again, which by then
        // may hold an item that packing moved there.
        lastClicked = id;
        SetModified(TRUE);
        return true;
      }
      case IDC_DRAWBAT_DETAIL: onDetail(); return true;
      case IDC_DRAWBAT_LEADER: {
        // Taken into the working record on OK; the page is not marked changed by it.
        ZGB_CBokiStrSet* t = zgbBokiStrSet(m_whole);
        if (!t) return true;
        tagZGB_Boki_String_Attr_Flx_v2 leader = t->leader;
        ACD_CBokiLeadSet dlg(&leader, m_hWnd);
        if (dlg.DoModal() != IDCANCEL) t->leader = leader;
        return true;
      }
      case IDC_DRAWBAT_TEXT: {
        // The annotation texts' settings of the drawing, edited on a copy: OK takes it in.
        if (!m_whole) return true;
        ZGB_CBoki_String_Attr text(static_cast<const ZGB_CShoki*>(m_whole));
        ACD_SetBokiString dlg(&text, 0, m_hWnd);
        if (dlg.DoModal() != IDOK) return true;
        zgbStoreBokiText(m_whole, text);
        SetModified(TRUE);
        return true;
      }
      case IDC_DRAWBAT_HIDE: enableHide(false); SetModified(TRUE); return true;
      case IDC_DRAWBAT_HIDE_FIXED:
      case IDC_DRAWBAT_HIDE_SET:
        for (int c : std::initializer_list<int>{3632, IDC_DRAWBAT_WIDTH, IDC_DRAWBAT_WIDTH_SPIN}) EnableCtl(c, id == IDC_DRAWBAT_HIDE_SET);
        SetModified(TRUE);
        return true;
      case 1165: return true;
      default: SetModified(TRUE); return true;
    }
  }
  if (id == IDC_DRAWBAT_WIDTH && code == EN_CHANGE) {
    const std::string t = CtlText(id);
    // Text that is not yet a number, or that equals the known width in another spelling such as
    // "5.0" for "5", does not mark the page changed.
    if (lschkFdigit(t.c_str()) && lfigCmpr1D(std::atof(t.c_str()), width) != 0) SetModified(TRUE);
    return true;
  }
  if (id == IDC_DRAWBAT_WIDTH_SPIN && code == ADL_UDN_DELTAPOS) {
    const std::string t = CtlText(IDC_DRAWBAT_WIDTH);
    if (t.empty()) {
      // An emptied edit gets back the width of the last showSettings instead of being stepped from
      // 0.
      SetCtlText(IDC_DRAWBAT_WIDTH, widthText(startWidth));
      return true;
    }
    // Each step is worth 0.5: "12" with a step of +1 becomes 12.5, and 0.3 with -1 becomes -0.2,
    // which is raised to 0. The upper limit of 100 is checked in DoDataExchange.
    double v = std::atof(t.c_str()) + 0.5 * static_cast<int>(arg);
    if (v < 0) v = 0;
    SetCtlText(IDC_DRAWBAT_WIDTH, widthText(v));
    width = v;
    SetModified(TRUE);
    return true;
  }
  if (code == CBN_SELCHANGE) {
    SetModified(TRUE);
    return true;
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}

BOOL ACD_CDrawBatPage::OnApply() {
  // The base version returns TRUE whatever StoreSettings answers, so a bad width has to be refused
  // here, before the page is marked applied.
  if (!UpdateData(TRUE)) return FALSE;
  return ACD_CDrawPropertyPage::OnApply();
}

BOOL ACD_CDrawBatPage::OnKillActive() { return ACD_CDrawPropertyPage::OnKillActive(); }

int ACD_CDrawBatPage::StoreSettings() {
  // A page that was never opened has no controls to read, and the record already holds its values;
  // this counts as accepted.
  if (!m_whole || !HasWindow()) return 1;
  // Checked before the first write, so a refused width leaves the record untouched.
  if (!UpdateData(TRUE)) return 0;
  zgbSetGeneralByte(m_whole, ZGB_OFS_BOKI_NO_BACKGROUND, IsCtlChecked(IDC_DRAWBAT_NO_BACKGROUND) == 1 ? 1 : 0);
  zgbSetGeneralByte(m_whole, ZGB_OFS_BOKI_HIDE_MEMBERS, IsCtlChecked(IDC_DRAWBAT_HIDE) == 1 ? 1 : 0);
  ZGB_CBokiStrSet* t = zgbBokiStrSet(m_whole);
  // With neither radio set, the stored mode stays.
  if (IsCtlChecked(IDC_DRAWBAT_HIDE_FIXED) == 1) t->hideSpcMode = 1;
  else if (IsCtlChecked(IDC_DRAWBAT_HIDE_SET) == 1) t->hideSpcMode = 0;
  t->hideSpc = bdlRoundDouble(std::atof(CtlText(IDC_DRAWBAT_WIDTH).c_str()), 4);
  width = t->hideSpc;
  zgbSetGeneralByte(m_whole, ZGB_OFS_BOKI_NO_KEEP, IsCtlChecked(IDC_DRAWBAT_KEEP) == 1 ? 0 : 1);
  const int sel = ComboGetCurSel(IDC_DRAWBAT_MODE);
  // Without a selection the index is negative, and both the mode and the shown byte keep their
  // values.
  if (sel >= 0 && sel <= 2) {
    m_whole->general.bokiMode = static_cast<uint8_t>(sel);
    // Derived from the mode so that the two agree: 仮表示 and 本表示 both count as shown.
    zgbSetGeneralByte(m_whole, ZGB_OFS_BOKI_SHOWN, sel == 0 ? 0 : 1);
  }
  return 1;
}
