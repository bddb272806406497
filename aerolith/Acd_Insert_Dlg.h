// The insert panel of the command "insert" (template 4628, shown in the host's command bar while
// a placing step runs): the insert part to place (the parts the user picked from the parts
// library in earlier runs, then the built-in inserts of the product's component file), the
// take-off size and kind texts, the floor level (FL) with its spin, the layer, and the buttons
// "部品指定(&B)" (the parts-library selection) and "作図設定(&S)" (the drawing settings).
#pragma once
#include <string>
#include <vector>

#include "AIF_Sub1.h"
#include "cif_buttonsubsetimage.h"
#include "agb_insert.h"
#include "bdl_dialog.h"

constexpr int ACD_INSERT_PANEL_TEMPLATE = 4628;
enum : int {
  IDC_INSERT_PART = 3669,
  IDC_INSERT_SETTINGS = 3670,
  IDC_INSERT_PICTURE = 3671,
  IDC_INSERT_LIBRARY = 3725,
  IDC_INSERT_LAYER = 3729,
  IDC_INSERT_LAYER_CHOICE = 1286,
  IDC_INSERT_SIZE = 3910,
  IDC_INSERT_KIND = 3911,
  IDC_INSERT_FL = 1967,
  IDC_INSERT_FL_SPIN = 101,
};
// The most library parts the part box keeps listed, and the FL limits.
constexpr int ACD_INSERT_LISTED_MAX = 10;
constexpr double ACD_INSERT_FL_LIMIT = 1000000.0;

class Acd_Insert_Dlg;

// The part box: Enter takes the item shown, Esc goes back to the current part, Delete removes a
// listed library part (built-in parts stay).
class ACD_CInsertComboBox : public CComboBox {
 public:
  Acd_Insert_Dlg* m_panel = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class Acd_Insert_Dlg : public BDL_CDialog {
 public:
  Acd_Insert_Dlg();
  ~Acd_Insert_Dlg() override;

  // The product whose parts the panel offers (5 air conditioning, 6 sanitary, 0 neither).
  void SetProduct(int product) { m_product = product; }
  int GetProduct() const { return m_product; }
  // Makes the window when there is none (child of the host's main frame).
  void CreatePanel();
  void ShowPanel(int cmdShow);
  // The stored settings into the panel: the part box filled again, its part chosen by key (the
  // first part when the key is not listed), FL, layer and texts shown.
  void LoadSettings(const tagAGB_Insert& settings);
  // The panel's current values (the texts as the boxes show them).
  tagAGB_Insert GetSettings();
  // The part to place: its key and component file (empty without a current part).
  const CString& GetPartKey() const { return m_partKey; }
  const CString& GetComponentFile() const { return m_compFile; }
  double GetFloorLevel() const { return m_fl; }
  int32_t GetLayer() const { return m_layer; }
  // Values the controller gives the panel; the controls show them at the next refresh.
  void SetFloorLevel(double fl) { m_fl = fl; }
  void SetLayer(int32_t layer) { m_layer = layer; }
  void SetSizeText(const CString& text) { m_sizeText = text; }
  void SetKindText(const CString& text) { m_kindText = text; }
  // The current part is one of the listed library parts (not a built-in one).
  bool HasPartSelected() const;
  // The listed library parts written back to the host's list of the product.
  void SaveListedParts() const;
  // Adds a library part at the top of the listed parts (see the part box); false when the
  // library does not resolve it.
  bool AddListedPart(AIF_SubsetCompInfo entry);
  // Suspend: the panel's values stored for the product and the listed parts saved. Resume: when a
  // listed part no longer resolves in its library, the stored values are loaded again (else the
  // panel keeps its own).
  void Suspend();
  void Resume();
  BOOL DestroyWindow() override;
  // The part box's keys.
  void OnPartBoxEnter();
  void OnPartBoxEscape();
  void OnPartBoxDelete();

  // The part box's entries (listed parts first, then the built-in ones) and the listed count.
  std::vector<AIF_SubsetCompInfo> m_entries;
  int m_listed = 0;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void FillPartBox();
  void FillListedParts();
  void FillBuiltinParts();
  void SelectCurrentKey();
  void TakeEntry(int index);
  void ShowPicture();
  void UpdateTakeOffTexts();
  void Refresh();
  void FillLayers();
  void ShowFloorLevel();
  void OnPartChosen();
  void OnFloorLevelLeft();
  void OnFloorLevelStep(int delta);
  void OnLayerChosen();
  void OnLayerChoice();
  void OnLibraryPart();
  void OnDrawSettings();
  double FloorLevelStep() const;

  ACD_CInsertComboBox m_partBox;
  CComboBox m_sizeBox, m_kindBox, m_layerBox;
  CIF_CButtonSubsetImage m_picture;   // the current part's picture (display only)
  int m_product = 0;
  int m_current = 0;
  CString m_partKey, m_compFile, m_libraryDb;
  double m_fl = 3800.0;
  int32_t m_layer = 0;
  CString m_sizeText, m_kindText;
};

// The built-in insert part's default take-off texts ("9φ" and "インサート" when the host's
// take-off tables hold none for the key).
CString acdInsertDefaultSizeText(int product, int index);
CString acdInsertDefaultKindText(int product, int index);
