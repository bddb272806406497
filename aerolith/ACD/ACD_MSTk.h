// The pipe kind symbols page of the master maintenance: per straight-pipe kind its name and
// pipe kind symbol (edited), material symbol and inner-surface roughness (shown).
#pragma once
#include "ACD_MSMT_Files.h"
#include "adl_spreadsheet.h"
#include "mfc/afxwin.h"

constexpr UINT ACD_TMPL_TYOKKANSYU = 4295;

class ACD_CTyokkansyuMS : public CDialog {
 public:
  explicit ACD_CTyokkansyuMS(CWnd* parent = nullptr);
  ~ACD_CTyokkansyuMS() override;

  int SetData(const ZMF_CTyokukanMasterArr& kinds, const B_CAEAR<tagZMF_TyokukanMaster>& records, int count);
  BOOL CreatePage(CWnd* parent);
  void PlaceInFrame(int placeholderId);
  // 1, or 0 with the failing column (2, 3 or 4) in `column` and that cell made active.
  int CheckInput(int* column);
  int GetData(ZMF_CTyokukanMasterArr& kinds, B_CAEAR<tagZMF_TyokukanMaster>& records);
  void ShowData();
  ADL_CSpreadSheet& Grid() { return m_grid; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void FillGrid();
  void StoreGrid();
  void OnCellChange(int col, int row);

  ZMF_CTyokukanMasterArr m_kinds;
  B_CAEAR<tagZMF_TyokukanMaster> m_records{100, 100};
  int m_count = 0;
  CWnd* m_parent = nullptr;
  ADL_CSpreadSheet m_grid;
};

// The rule of a column of the page: 1 when the text is accepted.
int acdTyokkansyuCellOk(int column, const std::string& text);
