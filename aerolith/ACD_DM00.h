// The sizing calculator's window: the property sheet of its five pages, the mini frame around it,
// the base of its pages, and the open and layout-switch operations of the command "dmeas".
#pragma once
#include <string>

#include "adl_page.h"
#include "bdl_sheet.h"
#include "bliCAEAR.h"

// The base of every page of the calculator: the unit setting of the drawing, the save into the
// settings file when the calculator closes, and the failure flag of its construction.
class ACD_CDMasPage : public ADL_CPropertyPage {
 public:
  ACD_CDMasPage(const ADL_DlgTemplate* tmpl);
  // The drawing's unit setting (1: CMH and mmAq/m; 0: m3/h and Pa/m). Before the window exists
  // the unit is only recorded.
  virtual void SetUnitMode(int unit) = 0;
  // Writes the page's settings into the calculator's file (nothing for a page without any).
  virtual void SaveSettings() {}
  int ConstructionFailed() const { return m_failed; }
  int UnitMode() const { return m_unit; }
  bool IsReady() const { return m_ready != 0; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The page's own painting on every repaint (a wide page's scale); `page` paints on the page.
  virtual void PaintScale(CDC& page) { (void)page; }
  // The window is going: the page is no longer ready and the calculator no longer usable.
  virtual void OnPageDestroy();
  int m_failed = 0;
  int m_unit = 1;
  int m_ready = 0;
};

// The calculator's property sheet.
class ACD_CDMeasure : public BDL_CPropertySheet {
 public:
  ACD_CDMeasure(const char* path, int layout, const char* caption, CWnd* parent, UINT selectPage);
  ~ACD_CDMeasure() override;

  // Stores the unit and hands it to the five pages in order.
  void ApplyDrawSetting(int unit);
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  int m_failed = 0;                  // a page failed to build
  std::string m_path;                // settings file
  int m_layout;                      // 1 wide pages, 0 compact pages
  int m_unit = 1;                    // the unit setting last applied
  ACD_CDMasPage* m_pages[5] = {};    // rectangular, round, water, steam, condensate
  B_CAEAR<double> m_airList;         // the air-volume list shared by the duct pages
  double m_air = 1000.0;             // the shared air volume (m3/h)

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void PostNcDestroy() override;

 private:
  void BuildPages();
  void OnSheetDestroy();
};

// The mini frame of the calculator.
class ACD_CMiniDMeasure : public BDL_CMiniFrameWnd {
 public:
  explicit ACD_CMiniDMeasure(ACD_CDMeasure* sheet);
  // Takes the frame's top-left on the screen as the remembered place.
  void Remember();
  std::string m_path;
  int m_x = 0, m_y = 0;              // the frame's top-left on the screen

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void PostNcDestroy() override;
};

// The drawing's unit setting: the unit byte of the current drawing's settings; false (unit
// unchanged) when there is no current drawing.
bool acdDMeasDrawUnit(int* unit);
// Closes the calculator as its frame's Close does (its settings are written); nothing while it
// is closed.
void acdDMeasClose();
// Step 501: shows the open calculator, or builds and opens it from its settings file.
void acmdDMeasOpen();
// Step 502: closes the visible calculator and opens it again in the other layout at the same
// place, with the duct pages' air volumes carried over.
void acmdDMeasToggleSize();
