// The size line-up of the steel kinds: the factory flags "BZI_KOZ.INT", the line-up file that
// the part engine keeps ("Bzi_Koz.Kmt") with its backup "bzi_koz.tmp" while the editor is open,
// and the editor (template 4427 "ｻｲｽﾞﾗｲﾝﾅｯﾌﾟ編集"): a kind list and a grid of the kind's sizes
// with a tick column (1 in the line-up, 0 not).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"
#include "zba_steel.h"

constexpr int ACD_STEEL_LINEUP_TEMPLATE = 4427;
enum : int { IDC_LINEUP_GRID = 3791, IDC_LINEUP_KIND = 3792, IDC_LINEUP_APPLY = 3, IDC_LINEUP_INIT = 1146 };

constexpr int ACD_LINEUP_KINDS = 6;
constexpr int ACD_LINEUP_SIZES = 512;
using ACD_SteelLineupFlags = int32_t[ACD_LINEUP_KINDS][ACD_LINEUP_SIZES];

// Reads the factory flags of one kind (0..5) or of all (negative) into `flags`: 1 when the file
// was read to its end or to an E line, 0 when it is missing, cannot be opened, names another
// file in an F line, or the kind is above 5 (flags read before stay set).
int acdSteelReadFactoryFlags(int kind, ACD_SteelLineupFlags& flags);
// Builds a missing line-up file from the factory flags (nothing is written without them).
void acdSteelBuildLineupFile();
// Adds a size of kind k to the line-up: 1 done (or the option is off), 0 when the kind has no
// size in the line-up or the size is not one of the kind's.
int acdSteelAddSizeToLineup(int kind, const char* text, const int32_t* values);

// The codes the line-up covers (kinds 0-2, and 3-5 with the machine-room option).
std::vector<std::string> acdSteelLineupCodes();

class ACD_SteelEditSizeListDlg : public BDL_CDialog {
 public:
  ACD_SteelEditSizeListDlg(CWnd* parent, int initialKind);
  ~ACD_SteelEditSizeListDlg() override;

  int32_t m_flags[ACD_LINEUP_KINDS][ACD_LINEUP_SIZES] = {};
  int32_t m_filling = 0;
  int32_t m_initialKind = 0;
  std::vector<std::string> m_names, m_codes;
  std::vector<tagBXPRM> m_blocks;
  ADL_CSpreadSheet m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void FillGrid();
  void Save();
  void Backup();
};
