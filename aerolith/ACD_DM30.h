// The pipe pages of the sizing calculator: what the water and steam pages share (the size table,
// the scale of sizes, the compact page's size list, the pick's display) and the water-pipe pages
// with their two dialogs.
#pragma once
#include <vector>

#include "ACD_DM10.h"
#include "xformkit.h"

enum : int {
  IDC_DMAS_FLOW = 1502,
  IDC_DMAS_FLOW_UNIT = 1277,
  IDC_DMAS_VLIMIT_CHECK = 1506,
  IDC_DMAS_VLIMIT = 1509,
  IDC_DMAS_VLIMIT_LABEL = 1512,
  IDC_DMAS_VLIMIT_UNIT = 1515,
  IDC_DMAS_PIPE_V = 1517,
  IDC_DMAS_PIPE_R_UNIT = 1291,
  IDC_DMAS_SIZELIST = 2043,
  IDC_DMAS_WAY_DARCY = 1093,
  IDC_DMAS_WAY_HAZEN = 1094,
};

// The part of the water and steam pages that is the same.
class ACD_CDMasPipePage : public ACD_CDMasPage {
 public:
  ACD_CDMasPipePage(const ADL_DlgTemplate* tmpl, const char* path, int medium, bool compact);
  // Calls the host's size search and shows the pick (or the first row when nothing fits).
  void Pick();
  int RowCount() const { return static_cast<int>(m_table.GetSize()); }
  const MizuYobikeiNaikei& Row(int i) const { return *m_table.GetAt(static_cast<uint32_t>(i)); }
  int IndexOf(int size) const;

  B_CAEAR<MizuYobikeiNaikei> m_table;
  int m_chosen = 0;
  int m_marked = 0, m_recommended = -1, m_first = 0, m_noFit = 0;
  bool m_compact;
  // The recommended size is painted red whatever the state of the transfer button (steam).
  bool m_recommendedAlwaysRed = false;

 protected:
  // The host's search for the page's medium; 0 on success with the nominal size.
  virtual int Search(int* size) = 0;
  // Loss and velocity of one row into the result labels.
  virtual void ShowValues(int index) = 0;
  // The limit label of the shown size.
  virtual void ShowLimit(int size) = 0;
  // The size rows of the settings file (built-in table when there are none).
  void LoadSizeTable(const ACD_DMeaSureDataManeger& m);
  void SaveSizeTable(const ACD_DMeaSureDataManeger& m) const;
  void FillSizeList();
  void ShowChosen(int index);
  // Selection in the compact page's size list: its values, the chosen size, the transfer button.
  void TakeListSelection();
  void OnScaleClick(POINT client);
  void OnScroll(int by);
  void Forward();
  RECT ScaleRect() const;
  void PaintScale(CDC& page) override;
  bool PreTranslateMessage(ADL_Msg* msg) override;
  virtual void OnEnter(int focus) = 0;
  // The page's input lists, their checks and its two dialogs (true after OK).
  virtual bool IsInputList(int id) const = 0;
  virtual bool CheckSelection(int id) = 0;
  virtual bool CheckInputs() = 0;
  virtual bool RunDetail() = 0;
  virtual bool RunLimit() = 0;
  // What the pipe pages handle alike: focus and selection of the lists, the transfer, the
  // scrolling and the two dialogs.
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

  std::string m_path;
  int m_medium;
  int m_focus = 0;
};

// Water pipe, wide page (the compact one differs only in its size list).
class ACD_CDMasMizuPipe : public ACD_CDMasPipePage {
 public:
  explicit ACD_CDMasMizuPipe(const char* path);
  void SetUnitMode(int unit) override;
  void SaveSettings() override;
  // Checks the two lists and picks; false after a refusal.
  bool CheckInputs() override;

  double m_q = 200;           // L/min
  double m_loss = 40;         // mmAq/m
  int m_slopeOn = 1, m_velOn = 1;
  double m_rough = 0.3, m_rho = 998.2, m_nu = 1e-6;
  MizuKansizeSeigenV m_limits[4] = {{20, 0, 1.0}, {50, 0, 2.0}, {125, 0, 3.5}, {0, 0, 0.0}};
  int m_calcWay = 0;
  double m_coef = 110;
  int16_t m_borderKei = 50;
  double m_borderVer = 999.9;

 protected:
  ACD_CDMasMizuPipe(const ADL_DlgTemplate* tmpl, const char* path, bool compact);
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  int Search(int* size) override;
  void ShowValues(int index) override;
  void ShowLimit(int size) override;
  void OnEnter(int focus) override;
  bool IsInputList(int id) const override { return id == IDC_DMAS_FLOW || id == IDC_DMAS_LOSS; }
  bool CheckSelection(int id) override;
  bool RunDetail() override;
  bool RunLimit() override;
  // The typed loss (an integer in the shown unit); false after a refusal.
  bool CheckLossText();
  bool CheckLossSelection();
};

class ACD_CDMasMizuPipeS : public ACD_CDMasMizuPipe {
 public:
  explicit ACD_CDMasMizuPipeS(const char* path);
};

// The detail dialog of the water pages: roughness, density, viscosity.
class ACD_CDMasSyosaiMP : public ACD_CDMasDetailDialog {
 public:
  explicit ACD_CDMasSyosaiMP(ACD_CDMasMizuPipe* page);
};

// The velocity-limit dialog of the water pages: four rows of size and limit velocity.
class ACD_CDMasRyusokuMP : public ADL_CDialog {
 public:
  explicit ACD_CDMasRyusokuMP(ACD_CDMasMizuPipe* page);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  ACD_CDMasMizuPipe* m_page;
};

// A typed decimal of a pipe page's list within the bounds: formatted, found or put first and
// selected; otherwise the range message, the last valid value back and the focus on the list.
bool acdDMasCheckComboDecimal(ADL_CDialog* page, int combo, double* value, double lower, double upper);
// The selected item within the bounds; otherwise the range message.
bool acdDMasCheckSelDecimal(ADL_CDialog* page, int combo, double* value, double lower, double upper);
