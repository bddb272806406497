// The drawing-settings sheet "作図設定（図面ごとの設定）": a modal property sheet over a working
// copy of the current drawing's settings record. Its pages edit parts of the copy; after OK or
// Apply the copy is written back to the drawing, and the design mode of the user follows the
// sheet's radios. Every closing hands the display-unit choice to an open sizing calculator.
#pragma once
#include <cstdint>
#include <memory>

#include "ACD_CDrawPropertyPage.h"
#include "bdl_sheet.h"
#include "codekit.h"

class ACD_CBziAllPage;
class ACD_CBziKeijouPage;
class ACD_CBziScalePage;
class ACD_CDrawBatPage;
class ACD_CFilePage;
class ACD_CFoundationPage;
class ACD_CSteelPage;
class ACD_CHidePage;
class ACD_CInsertPage;
class ACD_CKibanPage;
class ACD_CKanroEditPage;
class ACD_CRootPage;
class ACD_CSlebPage;
class ACD_CSonotaPage;
class AIF_CShokiYotoSwap;

// Tab indexes of the pages that other commands open the sheet at.
constexpr int ACD_DRAWSHEET_PAGE_ROOT = 0;
constexpr int ACD_DRAWSHEET_PAGE_BOKI = 4;
constexpr int ACD_DRAWSHEET_PAGE_SLEB = 5;
constexpr int ACD_DRAWSHEET_PAGE_INSERT = 6;
constexpr int ACD_DRAWSHEET_PAGE_KIBAN = 8;
constexpr int ACD_DRAWSHEET_PAGE_COUNT = 14;   // with the run editing page

// The sheet's own controls, above the pages.
constexpr int IDC_DRAWSHEET_MODE_GROUP = 3447;
constexpr int IDC_DRAWSHEET_CONSTRUCTION = 3448;   // "施工作図"
constexpr int IDC_DRAWSHEET_DESIGN = 3449;         // "設計作図"
constexpr int IDC_DRAWSHEET_USAGE = 1178;          // the usage settings button

class ACD_CDrawSheet : public BDL_CPropertySheet {
 public:
  ACD_CDrawSheet(const char* caption, CWnd* parent, UINT startPage);
  ~ACD_CDrawSheet() override;
  ACD_CDrawSheet(const ACD_CDrawSheet&) = delete;
  ACD_CDrawSheet& operator=(const ACD_CDrawSheet&) = delete;

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  // Every page that has a window stores its controls, in page order; 0 at the first refusal.
  int StoreAllPages();
  // The working record becomes a copy of `record`; the pages that have a window reload it.
  void LoadShoki(const ZGB_CShoki& record);
  // The usage settings dialog over a copy of the working record.
  void OnUsageSettings();
  // A design-mode radio: every open page stores, the mode changes, the pages reload.
  void OnDesignModeRadio(int mode);

  ZGB_CShoki working{};                 // the working record
  int16_t zid = 0;                      // the drawing the sheet edits
  uint8_t designMode = 0;               // 0 construction drawing, 1 design drawing
  uint8_t designRadiosEnabled = 0;
  AIF_CShokiYotoSwap* swap = nullptr;   // the usage-swap record, or none
  int32_t pageIndex = 0;                // the start page; the active page when the sheet closed
  int32_t someApplied = 0;              // a page was applied (OK or Apply)
  int32_t otherApp = 0;                 // the equipment-number page edits the other application

  ACD_CRootPage* RootPage() const { return m_root.get(); }
  ACD_CSonotaPage* SonotaPage() const { return m_sonota.get(); }
  ACD_CSlebPage* SlebPage() const { return m_sleb.get(); }
  // The pages in the order they were added.
  ACD_CDrawPropertyPage* PageAt(int index) const;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<ACD_CRootPage> m_root;
  std::unique_ptr<ACD_CBziAllPage> m_bziAll;
  std::unique_ptr<ACD_CBziScalePage> m_bziScale;
  std::unique_ptr<ACD_CBziKeijouPage> m_bziKeijou;
  std::unique_ptr<ACD_CSonotaPage> m_sonota;
  std::unique_ptr<ACD_CSlebPage> m_sleb;
  std::unique_ptr<ACD_CHidePage> m_hide;
  std::unique_ptr<ACD_CInsertPage> m_insert;
  std::unique_ptr<ACD_CKibanPage> m_kiban;
  std::unique_ptr<ACD_CSteelPage> m_steel;
  std::unique_ptr<ACD_CFoundationPage> m_foundation;
  std::unique_ptr<ACD_CDrawBatPage> m_bat;
  std::unique_ptr<ACD_CKanroEditPage> m_kanro;
  std::unique_ptr<ACD_CFilePage> m_file;
  ACD_CDrawPropertyPage* m_slots[ACD_DRAWSHEET_PAGE_COUNT] = {};
  ACD_CDrawPropertyPage* m_order[ACD_DRAWSHEET_PAGE_COUNT] = {};
  int m_count = 0;
  CWnd m_group, m_construction, m_design, m_usage;
};

// Opens the sheet at `startPage` (-1: the page used last, where the design mode may be changed),
// with a usage-swap record when `useSwap` is nonzero, for the other application's equipment
// numbers when `otherSwitch` is nonzero and `aplNum` is not the current application. IDOK or
// IDCANCEL; 2 without showing anything when there is no current drawing.
int acdOpenDrawSheet(int startPage, int useSwap, int otherSwitch, int16_t aplNum, CWnd* parent);
// The page the sheet was closed on when it was last opened at the page used last.
int acdDrawSheetLastPage();
// An open sizing calculator takes the display-unit choice of `record`.
void acdApplyDrawSettingToDMeasure(const ZGB_CShoki& record);
// The settings record of the other application of a drawing (the sanitary one while air
// conditioning is current, and the other way round); null for no drawing.
ZGB_CShoki* acdOtherAppShoki(BGB_CZum* zum);
// The drawing's settings record becomes `record` and the drawing is marked changed; with
// `renameToUsage` a record that draws by usage first names each usage's layer after the usage.
// The usage rows' layers are then registered in the drawing's layer table. When the usage rows
// changed places (`swap` registered some), the drawing's undo history is reset.
void acdWriteBackShoki(BGB_CZum* zum, const ZGB_CShoki& record, const AIF_CShokiYotoSwap* swap = nullptr,
                       bool renameToUsage = true);
// The layer group of the usage layers: the current application's layer number less one.
int acdUsageLayerGroup();
