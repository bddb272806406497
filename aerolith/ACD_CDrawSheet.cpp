// The drawing-settings sheet and its opener (see ACD_CDrawSheet.h).
#include "ACD_CDrawSheet.h"

#include <cstring>
#include <iterator>
#include <string>

#include "ACD_CBziAllPage.h"
#include "ACD_CBziKeijouPage.h"
#include "ACD_CBziScalePage.h"
#include "ACD_CDrawBatPage.h"
#include "ACD_CFilePage.h"
#include "ACD_CFoundationPage.h"
#include "ACD_CHidePage.h"
#include "ACD_CInsertPage.h"
#include "ACD_CKibanPage.h"
#include "ACD_CKanroEditPage.h"
#include "ACD_CRootPage.h"
#include "ACD_CSlebPage.h"
#include "ACD_CSonotaPage.h"
#include "ACD_CSteelPage.h"
#include "ACD_DM00.h"
#include "AcmdModeSwitch.h"
#include "aclb_aifyotodlg.h"
#include "adl_dpi.h"
#include "aif_yotoswap.h"
#include "bgb_zumundo.h"
#include "bgbl_aplnum.h"
#include "framekit.h"
#include "syskit.h"
#include "ventui.h"
#include "zfl_hyojun.h"
#include "zgb_insert.h"
#include "zgb_kanroedit.h"
#include "zgb_kiban.h"
#include "zgb_syslayer.h"

namespace {

// Runs one modal editing session over a private copy of the current drawing's settings record.
// acdOpenDrawSheet builds the sheet, DoModal copies the record into `working` and gives the pages
// their parts of it, and the pages store into that copy. After the sheet closes, acdOpenDrawSheet
// writes the copy back through acdWriteBackShoki, but only when a page was applied and the members
// could be sorted. Tab positions depend on an option, so `m_slots` holds the full order and
// `m_order` the tabs really shown.
constexpr const char* kModule = "aerolith.DLL";
constexpr const char* kCaption = "作図設定（図面ごとの設定）";

// The page used last, shared by every opening at the page used last.
int s_lastPage = 0;

// The run editing page's place in the full page order: it is left out without the machine-room
// option, so the tab indexes of the pages behind it move up.
constexpr int kSlotKanro = 9;

}  // namespace

// Builds all the pages, even the one that may be left out of the tabs. The order of the `pages`
// array is a contract: it must match the ACD_DRAWSHEET_PAGE_ constants (m_bat at 4, m_kiban at 8)
// and kSlotKanro (m_kanro at 9). The order of the member initialisers has no influence on the
// tabs.
ACD_CDrawSheet::ACD_CDrawSheet(const char* caption, CWnd* parent, UINT startPage)
    : BDL_CPropertySheet(caption, parent, startPage, kModule, 1, 0),
      m_root(std::make_unique<ACD_CRootPage>()),
      m_bziAll(std::make_unique<ACD_CBziAllPage>()),
      m_bziScale(std::make_unique<ACD_CBziScalePage>()),
      m_bziKeijou(std::make_unique<ACD_CBziKeijouPage>()),
      m_sonota(std::make_unique<ACD_CSonotaPage>()),
      m_sleb(std::make_unique<ACD_CSlebPage>()),
      m_hide(std::make_unique<ACD_CHidePage>()),
      m_insert(std::make_unique<ACD_CInsertPage>()),
      m_kiban(std::make_unique<ACD_CKibanPage>()),
      m_steel(std::make_unique<ACD_CSteelPage>()),
      m_foundation(std::make_unique<ACD_CFoundationPage>()),
      m_bat(std::make_unique<ACD_CDrawBatPage>()),
      m_kanro(std::make_unique<ACD_CKanroEditPage>()),
      m_file(std::make_unique<ACD_CFilePage>()) {
  // The pages in the full page order.
  ACD_CDrawPropertyPage* const pages[ACD_DRAWSHEET_PAGE_COUNT] = {
      m_root.get(),   m_bziScale.get(), m_bziKeijou.get(), m_bziAll.get(), m_bat.get(),
      m_sleb.get(),   m_insert.get(),   m_hide.get(),      m_kiban.get(),  m_kanro.get(),
      m_steel.get(),  m_foundation.get(), m_sonota.get(),  m_file.get()};
  for (int i = 0; i < ACD_DRAWSHEET_PAGE_COUNT; ++i) m_slots[i] = pages[i];
  // Defaults first, because DoModal overwrites the record only when the drawing has one.
  working.SetDefaults();
  pageIndex = static_cast<int32_t>(startPage);
}

// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// page types, which the header only declares.
ACD_CDrawSheet::~ACD_CDrawSheet() = default;

// Takes a tab index, not a slot of the full order. It gives null for any index until DoModal has
// filled `m_order`, since `m_count` is 0 before that.
ACD_CDrawPropertyPage* ACD_CDrawSheet::PageAt(int index) const {
  return index >= 0 && index < m_count ? m_order[index] : nullptr;
}

// Prepares the record and the pages, runs the modal loop and collects the outcome in `pageIndex`
// and `someApplied`. It writes nothing back to the drawing; that is left to the caller.
INT_PTR ACD_CDrawSheet::DoModal() {
  zid = BGB_sCSys.curZid;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum) return IDCANCEL;
  if (ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum)) working = *shoki;
  // The usage rows name only layers this drawing has.
  SysLayerSetMember(&working, zum, 4);
  // The pages in tab order; the run editing page only with the machine-room option.
  m_count = 0;
  // Packs the used slots without gaps. With the option there are 14 tabs and m_steel is tab 10;
  // without it slot 9 is skipped, m_steel becomes tab 9 and there are 13 tabs.
  for (int slot = 0; slot < ACD_DRAWSHEET_PAGE_COUNT; ++slot) {
    if (slot == kSlotKanro && !CGB_CSys::GetKikaishitsuOption()) continue;
    ACD_CDrawPropertyPage* page = m_slots[slot];
    page->sheet = this;
    // Cleared so that the check after the modal loop counts only what was applied in this opening.
    page->applied = 0;
    m_order[m_count++] = page;
    AddPage(page);
  }
  // From here on the pages are given addresses inside `working`, so the record has to stay where
  // it is while the sheet lives; later changes assign into it and never replace the object. This
  // must be done before the base DoModal, as the pages load from it when their windows are made.
  m_root->SetWorking(&working.general);
  m_bziAll->SetWorking(&working, &working.marume, &working.general, &working.bziDisp);
  m_sonota->SetWorking(&working.general, &working.bziDisp);
  m_sleb->SetWorking(&working);
  m_hide->SetWorking(&working);
  m_insert->SetWorking(zgbInsertBlock(&working));
  m_steel->SetWorking(zgbSteel(&working));
  m_kiban->SetWorking(&working);
  // For the other application the equipment-number page shows that application's layer.
  if (otherApp)
    if (const ZGB_CShoki* other = acdOtherAppShoki(zum)) {
      // Only the working copy gets the other application's layer. acdOpenDrawSheet puts the
      // current application's own values back into the copy before it is written to the drawing.
      zgbKiban(&working)->SetLayerFlag(zgbKiban(other)->GetLayerFlag());
      zgbKiban(&working)->SetKibanLayer(zgbKiban(other)->GetKibanLayer());
    }
  m_foundation->SetWorking(zgbFoundation(&working));
  m_bat->SetWorking(&working);
  m_kanro->SetWorking(zgbKanroEdit(&working));
  m_bziScale->SetWorking(&working.general, working.scaleRows);
  m_bziKeijou->SetWorking(&working);
  // Any value of `layerByUsage` other than 1 counts as 0.
  m_sonota->SetLayerChoice(working.general.layerByUsage == 1 ? 1 : 0, false);
  // The File page starts from the shared rule source, the same one its OnOK writes to.
  m_file->mode = zflHyojunSource(5)->mode;
  m_file->path = zflHyojunSource(5)->path;
  const INT_PTR result = BDL_CPropertySheet::DoModal();
  // This is a tab index of this opening: closing on m_steel without the machine-room option gives
  // 9, not 10.
  pageIndex = GetLastActiveIndex();
  for (int i = 0; i < m_count; ++i)
    if (m_order[i]->applied) someApplied = 1;
  for (int i = m_count - 1; i >= 0; --i) RemovePage(m_order[i]);
  return result;
}

// Adds the mode radios and the usage button to the sheet itself, outside the pages. Without a tab
// control or an active page it leaves the sheet as the base class made it.
BOOL ACD_CDrawSheet::OnInitDialog() {
  BDL_CPropertySheet::OnInitDialog();
  if (!GetTabControl() || !GetActivePage()) return TRUE;
  // Sizes in pixels at 96 dots per inch, scaled to the screen.
  auto at = [](int x, int y, int w, int h) {
    // Position and size are scaled separately and then added, as RECT wants right and bottom
    // edges. At 96 dots per inch at(27, 20, 80, 15) gives {27, 20, 107, 35}.
    const int l = ADL_CDPI::ScaleX(x), t = ADL_CDPI::ScaleY(y);
    return RECT{l, t, l + ADL_CDPI::ScaleX(w), t + ADL_CDPI::ScaleY(h)};
  };
  m_group.Create(WC_BUTTONA, "作図モード（ユーザごとの設定）", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, at(7, 5, 230, 38), this,
                 IDC_DRAWSHEET_MODE_GROUP);
  // WS_GROUP here starts the radio group. The design radio lacks it and so belongs to the same
  // group, and the usage button's WS_GROUP ends it. The automatic switching between the two radios
  // relies on this and on the order of creation.
  m_construction.Create(WC_BUTTONA, "施工作図", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
                        at(27, 20, 80, 15), this, IDC_DRAWSHEET_CONSTRUCTION);
  m_design.Create(WC_BUTTONA, "設計作図", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, at(127, 20, 80, 15),
                  this, IDC_DRAWSHEET_DESIGN);
  (designMode == 1 ? m_design : m_construction).SendMessage(BM_SETCHECK, BST_CHECKED, 0);
  if (!designRadiosEnabled) {
    m_group.EnableWindow(FALSE);
    m_construction.EnableWindow(FALSE);
    m_design.EnableWindow(FALSE);
  }
  m_usage.Create(WC_BUTTONA, "用途設定...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON,
                 RECT{0, 0, 115, 23}, this, IDC_DRAWSHEET_USAGE);
  // The Apply button's caption up to its first "(".
  if (CWnd* apply = GetSheetButton(BDL_SHEET_APPLY_ID)) {
    CString text;
    // A caption such as "Apply(&A)" is cut to "Apply", which also removes the shortcut letter in
    // the brackets.
    apply->GetWindowText(text);
    std::string caption = text.str();
    caption = caption.substr(0, caption.find('(') == std::string::npos ? 0 : caption.find('('));
    apply->SetWindowText(caption.c_str());
  }
  return TRUE;
}

// Handles clicks on the sheet's own controls; all other commands must reach the base class, which
// runs the standard sheet buttons.
BOOL ACD_CDrawSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (id) {
      case IDC_DRAWSHEET_USAGE: OnUsageSettings(); return TRUE;
      case IDC_DRAWSHEET_CONSTRUCTION: OnDesignModeRadio(0); return TRUE;
      case IDC_DRAWSHEET_DESIGN: OnDesignModeRadio(1); return TRUE;
      default: break;
    }
  }
  return BDL_CPropertySheet::OnCommand(wParam, lParam);
}

// Pages without a window are skipped, as they have no controls to read and their part of `working`
// stands. A refusal does not undo the pages before it: if tab 3 refuses, tabs 0 to 2 have already
// stored.
int ACD_CDrawSheet::StoreAllPages() {
  for (int i = 0; i < m_count; ++i)
    if (m_order[i]->PageWnd() && !m_order[i]->StoreSettings()) return 0;
  return 1;
}

// Assigns into the existing `working`, so the addresses handed to the pages stay valid. Pages
// without a window need no reset here. The File page's OnReset is empty, so its rule choice
// survives the load.
void ACD_CDrawSheet::LoadShoki(const ZGB_CShoki& record) {
  working = record;
  for (int i = 0; i < m_count; ++i)
    if (m_order[i]->PageWnd()) m_order[i]->OnReset();
  m_sonota->SetLayerChoice(working.general.layerByUsage == 1 ? 1 : 0, false);
}

// Storing has to come before the reset, since the reload would otherwise overwrite what was typed
// but not yet stored. Clicking the radio that is already chosen still stores and reloads but does
// not mark the page as modified, which is why the comparison precedes the assignment.
void ACD_CDrawSheet::OnDesignModeRadio(int mode) {
  StoreAllPages();
  if (mode != designMode)
    if (BDL_CSheetPage* page = GetActivePage()) page->SetModified(TRUE);
  designMode = static_cast<uint8_t>(mode);
  for (int i = 0; i < m_count; ++i)
    if (m_order[i]->PageWnd()) m_order[i]->OnReset();
}

// Works on a heap copy, so cancelling the dialog leaves `working` untouched. The route settings
// and the layer choice are first taken from their pages, so the dialog starts from what those
// pages hold now.
void ACD_CDrawSheet::OnUsageSettings() {
  auto scratch = std::make_unique<ZGB_CShoki>(working);
  ZGB_CGeneral route{};
  m_root->GetRouteSettings(&route);
  scratch->general.pipeElbow = route.pipeElbow;
  scratch->general.drainElbow = route.drainElbow;
  scratch->general.drainBranch = route.drainBranch;
  scratch->general.usageLock = route.usageLock;
  scratch->general.layerByUsage = m_sonota->LayerChoice() == 1 ? 1 : 0;
  // The dialog shows the usage-named layers the drawing has; the missing ones are added only
  // when the sheet writes the record back.
  if (scratch->general.layerByUsage == 1)
    SysLayerRenameToYotoName(scratch.get(), bgbZidToPtr(zid), acdUsageLayerGroup(), false);
  if (!aclbAifYotoDlg(scratch.get(), this, 0, swap, 0xFFFF, -1, -1, 0)) return;
  // The usage tables and what follows them up to the member display block, and that block.
  std::memcpy(static_cast<void*>(&working), scratch.get(), ZGB_OFS_MARUME);
  // The copy above covers only the front part of the record, so the layer choice is compared and
  // carried over on its own, and the page showing it is told.
  if (scratch->general.layerByUsage != working.general.layerByUsage) {
    working.general.layerByUsage = scratch->general.layerByUsage;
    m_sonota->SetLayerChoice(working.general.layerByUsage, true);
  }
  if (BDL_CSheetPage* page = GetActivePage()) page->SetModified(TRUE);
}

// Does nothing when no calculator is open or when the open sheet is of another type, which the
// dynamic_cast finds out.
void acdApplyDrawSettingToDMeasure(const ZGB_CShoki& record) {
  if (!AGB_sCSys.dmeasOpen || !AGB_sCSys.dmeasSheet) return;
  if (auto* calc = dynamic_cast<ACD_CDMeasure*>(AGB_sCSys.dmeasSheet))
    calc->ApplyDrawSetting(record.general.flowUnitStyle);
}

// Null also when the drawing has no pair or the pair lacks that side. The pointer leads into the
// drawing's own data: a write through it takes effect at once, without SetShoki.
ZGB_CShoki* acdOtherAppShoki(BGB_CZum* zum) {
  ZGB_CZZumGblPair* pair = zum ? ZGB_sCSys.GetZZumGbl(zum, 0) : nullptr;
  if (!pair) return nullptr;
  ZGB_CZZumGbl* other = BGB_sCSys.curEquip == 6 ? pair->first : pair->second;
  return other ? &other->shoki : nullptr;
}

int acdUsageLayerGroup() { return bgblsysAplNumToLayNum(BGB_sCSys.curEquip) - 1; }

void acdWriteBackShoki(BGB_CZum* zum, const ZGB_CShoki& record, const AIF_CShokiYotoSwap* swap, bool renameToUsage) {
  if (!zum) return;
  const int group = acdUsageLayerGroup();
  if (renameToUsage && record.general.layerByUsage == 1) {
    // The renaming is done on a copy, so the caller's record keeps its layer names and only the
    // stored one changes.
    auto named = std::make_unique<ZGB_CShoki>(record);
    SysLayerRenameToYotoName(named.get(), zum, group);
    ZGB_sCSys.SetShoki(*named, zum);
  } else {
    ZGB_sCSys.SetShoki(record, zum);
  }
  // Reads the record back after SetShoki, so that the layers are registered under the names just
  // stored, renamed ones included.
  SysLayerRegist(ZGB_sCSys.GetShoki(zum), zum, group, true, false);
  if (swap && swap->IsRegist()) BGB_CZumUndo(zum).UndoReset(1);
}

int acdDrawSheetLastPage() { return s_lastPage; }

// The order after DoModal matters: the edited equipment-number layer is saved, the own one is
// restored in the copy, the copy is written back, and last the saved values go to the other
// application's record.
int acdOpenDrawSheet(int startPage, int useSwap, int otherSwitch, int16_t aplNum, CWnd* parent) {
  const int start = startPage == -1 ? s_lastPage : startPage;
  auto sheet = std::make_unique<ACD_CDrawSheet>(kCaption, parent, static_cast<UINT>(start));
  sheet->designMode = static_cast<uint8_t>(AGB_sCSys.GetSekkeiMode() ? 1 : 0);
  sheet->designRadiosEnabled = startPage == -1 && BGB_sCSys.settingsLock == 0;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return IDCANCEL;
  // True only when the sheet opens at the equipment-number tab, 8, and the requested application
  // differs from the current one.
  sheet->otherApp = start == ACD_DRAWSHEET_PAGE_KIBAN && otherSwitch && aplNum != BGB_sCSys.curEquip;
  // The usage re-orderings of the usage settings dialog, for the sorting of the drawing's members.
  AIF_CShokiYotoSwap swap;
  if (useSwap) sheet->swap = &swap;
  const uint8_t modeBefore = sheet->designMode;
  // The current application's equipment-number layer, kept while the page edits the other's.
  const ZGB_CKiban* own = zgbKiban(ZGB_sCSys.GetShoki(zum));
  const uint8_t ownFlag = own ? own->GetLayerFlag() : 1;
  const int32_t ownLayer = own ? own->GetKibanLayer() : 0;
  const INT_PTR result = sheet->DoModal();
  ZGB_CKiban* edited = zgbKiban(&sheet->working);
  const uint8_t editedFlag = edited->GetLayerFlag();
  const int32_t editedLayer = edited->GetKibanLayer();
  if (sheet->otherApp) {
    edited->SetLayerFlag(ownFlag);
    edited->SetKibanLayer(ownLayer);
  }
  if (startPage == -1 && sheet->pageIndex >= 0) s_lastPage = sheet->pageIndex;
  acdApplyDrawSettingToDMeasure(sheet->working);
  // Nothing is written back when the members cannot follow their usage rows.
  if (sheet->someApplied && aclbAifYotoSorting(zum, &swap)) {
    // The user's mode is changed, and the supply sizes adjusted, only when the radios end at
    // another value than they started with.
    if (sheet->designMode != modeBefore) {
      AGB_sCSys.SetSekkeiMode(sheet->designMode);
      acmdAdjustSupplySizes();
    }
    acdWriteBackShoki(zum, sheet->working, &swap);
    if (sheet->otherApp)
      if (ZGB_CShoki* other = acdOtherAppShoki(zum)) {
        zgbKiban(other)->SetLayerFlag(editedFlag);
        zgbKiban(other)->SetKibanLayer(editedLayer);
      }
  }
  return static_cast<int>(result);
}
