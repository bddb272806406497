// The condensate-pipe table pages of the sizing calculator: five built-in tables of the steam
// condensate return pipe, chosen by pressure class and shown in a grid.
#pragma once
#include "ACD_DM00.h"
#include "cspreadsheet.h"

enum : int {
  IDC_DMAS_GRID = 1592,
  IDC_DMAS_LOW_HORIZONTAL = 1593,
  IDC_DMAS_LOW_VERTICAL = 1594,
  IDC_DMAS_HIGH1 = 1595,
  IDC_DMAS_HIGH2 = 1596,
  IDC_DMAS_HIGH3 = 1597,
};

class ACD_CDMasKansuiHyou : public ACD_CDMasPage {
 public:
  ACD_CDMasKansuiHyou();
  void SetUnitMode(int unit) override;
  C_CSpreadSheet& Grid() { return m_grid; }
  // The button whose table the grid shows.
  int Shown() const { return m_shown; }

  void OnLowHorizontal() { Show(IDC_DMAS_LOW_HORIZONTAL); }
  void OnLowVertical() { Show(IDC_DMAS_LOW_VERTICAL); }
  void OnHigh1() { Show(IDC_DMAS_HIGH1); }
  void OnHigh2() { Show(IDC_DMAS_HIGH2); }
  void OnHigh3() { Show(IDC_DMAS_HIGH3); }

 protected:
  explicit ACD_CDMasKansuiHyou(const ADL_DlgTemplate* tmpl);
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnPageDestroy() override;

 private:
  void Show(int button);
  C_CSpreadSheet m_grid;
  int m_shown = 0;
};

class ACD_CDMasKansuiHyouS : public ACD_CDMasKansuiHyou {
 public:
  ACD_CDMasKansuiHyouS();
};

// The grid fillers, one per table.
void acdKansuiFillLowHorizontal(C_CSpreadSheet* grid);
void acdKansuiFillLowVertical(C_CSpreadSheet* grid);
void acdKansuiFillHigh1(C_CSpreadSheet* grid);
void acdKansuiFillHigh2(C_CSpreadSheet* grid);
void acdKansuiFillHigh3(C_CSpreadSheet* grid);
