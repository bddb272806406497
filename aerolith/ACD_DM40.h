// The steam-pipe pages of the sizing calculator and their two dialogs.
#pragma once
#include "ACD_DM30.h"

enum : int {
  IDC_DMAS_PRESSURE = 1500,
  IDC_DMAS_MODE_FORWARD = 1501,
  IDC_DMAS_MODE_REVERSE = 1505,
  IDC_DMAS_MODE_RISER = 1507,
};

class ACD_CDMasJyokiPipe : public ACD_CDMasPipePage {
 public:
  explicit ACD_CDMasJyokiPipe(const char* path);
  void SetUnitMode(int unit) override;
  void SaveSettings() override;
  // Checks the three lists and picks; false after a refusal.
  bool CheckInputs() override;
  // The slope mode's button pushed, the others released, and a new pick.
  void SetSlopeMode(int mode);

  double m_q = 50;            // kg/h
  double m_loss = 0.10;
  double m_pressure = 1.00;
  int m_mode = 0;             // 0 forward slope, 1 reverse slope, 2 riser
  double m_rough = 0.045, m_rho = 0.598, m_nu = 0.2e-4;
  JyoukiKansizeSeigenV m_limits[15] = {};
  double m_inner[15] = {};

 protected:
  ACD_CDMasJyokiPipe(const ADL_DlgTemplate* tmpl, const char* path, bool compact);
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  int Search(int* size) override;
  void ShowValues(int index) override;
  void ShowLimit(int size) override;
  void OnEnter(int focus) override;
  bool IsInputList(int id) const override {
    return id == IDC_DMAS_FLOW || id == IDC_DMAS_LOSS || id == IDC_DMAS_PRESSURE;
  }
  bool CheckSelection(int id) override;
  bool RunDetail() override;
  bool RunLimit() override;
  bool CheckTyped();
};

class ACD_CDMasJyokiPipeS : public ACD_CDMasJyokiPipe {
 public:
  explicit ACD_CDMasJyokiPipeS(const char* path);
};

// The default limit rows and inner diameters of the steam pages.
void acdDMasSteamDefaults(JyoukiKansizeSeigenV* limits, double* inner);

class ACD_CDMasSyosaiJP : public ACD_CDMasDetailDialog {
 public:
  explicit ACD_CDMasSyosaiJP(ACD_CDMasJyokiPipe* page);
};

class ACD_CDMasRyusokuJP : public ADL_CDialog {
 public:
  explicit ACD_CDMasRyusokuJP(ACD_CDMasJyokiPipe* page);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  ACD_CDMasJyokiPipe* m_page;
  bool m_reset = false;
};
