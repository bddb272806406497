// The base of every page of the drawing-settings sheet: a page takes its values from the sheet's
// working settings record and gives them back. `StoreSettings` moves the controls into the
// working record, `LoadSettings` copies a given record's parts into it and shows them. Apply and
// OK store the page (Apply also marks the page applied, which the sheet reads when it closes).
#pragma once
#include <cstdint>

#include "adl_page.h"
#include "adl_dialog.h"

class ACD_CDrawSheet;
struct ZGB_CShoki;
struct BGB_CZum;

class ACD_CDrawPropertyPage : public ADL_CPropertyPage {
 public:
  explicit ACD_CDrawPropertyPage(const ADL_DlgTemplate* tmpl);

  ACD_CDrawSheet* sheet = nullptr;   // the owning sheet, set before it is shown
  int32_t applied = 0;               // 1 once the page received Apply (or OK)

  BOOL OnApply() override;
  void OnOK() override;
  // Shared overrides: reload the working record; the page stays while its data check fails.
  void OnReset() override;
  BOOL OnKillActive() override;

  // The controls into the working record; nonzero when the values were accepted.
  virtual int StoreSettings() { return 1; }
  // The page's parts of `record` into the working record and, while the page has a window, into
  // the controls.
  virtual void LoadSettings(ZGB_CShoki*) {}
};

// Edit boxes with up-down controls: the edit's text is stepped by the up-down's step and kept in
// the control's range. The decimal form shows one decimal and the control counts tenths.
void acdSpinDecimalEdit(const NMUPDOWN* note, CSpinButtonCtrl* spin, CWnd* edit);
void acdSpinIntEdit(const NMUPDOWN* note, CSpinButtonCtrl* spin, CWnd* edit);
void acdSpinIntEdit32(const NMUPDOWN* note, CSpinButtonCtrl* spin, CWnd* edit);

// A whole number from an edit into `dest` when it lies in [minValue, maxValue]: 1 stored. Else 0:
// the error box of an entry that is no number or out of range is shown, `dest` keeps its value
// and the focus goes back to the edit.
int acdGetEditShortInRange(CWnd* dialog, CWnd* edit, int16_t* dest, int16_t minValue, int16_t maxValue);
int acdGetEditShortInRangeB(CWnd* dialog, CWnd* edit, int16_t* dest, int16_t minValue, int16_t maxValue);

// Writes `record` as the drawing-rule file `path` (air conditioning): 1 written; 0 after the
// message of a failed write (by whether the file exists) was shown.
int acdSaveDrawRuleFile(const char* path, ZGB_CShoki* record, int flag);
// Shows a path in a control: whole when it fits, otherwise its first part up to the first "\",
// "...\" and its file name.
void acdSetPathTextEllipsis(const char* path, CWnd* control);

// The colour and line-width lists of the pages: the standard colours 1 to 16, or the normal width
// and the designated widths (hundredths of a millimetre), each item's data its value; a value
// outside the list is put first. The value's item is selected.
void acdFillColorList(ADL_CDialog* page, int id, uint32_t color);
void acdFillWidthList(ADL_CDialog* page, int id, int32_t width);
// The same lists closed by the by-layer entry "随層" (its data the by-layer colour
// BGB_COLOR_BY_LAYER, or the by-layer width BBATRIF_WIDTH_BY_LAYER), which a by-layer value
// selects.
void acdFillColorListByLayer(ADL_CDialog* page, int id, uint32_t color);
void acdFillWidthListByLayer(ADL_CDialog* page, int id, int32_t width);
// Gives a colour list and its width list their sample colours for the by-layer reference `layer`
// of the drawing: the colour list the layer's colour (its "随層"), the width list the colour
// chosen, the layer's for "随層" or the user's pen colour for the custom entry of data `custom`.
void acdShowListSamples(ADL_CDialog* page, int colourId, int widthId, BGB_CZum* zum, int32_t layer, uint32_t custom);
// The value of a list's selected item into `out`: false, and `out` left, without a selection.
bool acdListValue(const ADL_CDialog* page, int id, uint32_t* out);
// Selects the item of a list whose data is `data`; false when none has it.
bool acdSelectListData(ADL_CDialog* page, int id, uintptr_t data);
// The host's layer box over a list: the drawing's layers of the current application's layer
// group and the shared ones (item data the layer number), the layer `number` selected when it is
// listed; false when it is not.
bool acdFillLayerList(ADL_CDialog* page, int id, BGB_CZum* zum, int32_t number);
// The layer box's own chooser (the "..." beside it): true when the user chose a layer, which is
// then selected in the list.
bool acdChooseLayer(ADL_CDialog* page, int id);
