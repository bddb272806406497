// The pipe classification dialog "配管分類設定" of the insert page: every straight-pipe kind is
// put into one of the three pipe classes whose insert spacing the page edits ("鋼管、その他",
// "銅管", "ビニル管"). The right-hand list holds the kinds not yet classified, the left-hand list
// those of the class chosen; OK stays disabled while a kind is unclassified.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "zgb_insert.h"

constexpr int ACD_INSPIPEDLG_TEMPLATE = 4634;
enum : int {
  IDC_INSPIPE_CLASS = 1291,
  IDC_INSPIPE_CLASSED = 3727,
  IDC_INSPIPE_FREE = 3728,
  IDC_INSPIPE_ADD = 3725,
  IDC_INSPIPE_REMOVE = 3726,
};
constexpr int ACD_INSPIPE_ROWS = 75;   // the class bytes of the insert settings

class ACD_CInsPipeDlg : public ADL_CDialog {
 public:
  // The straight-pipe kinds of the current equipment's master.
  ACD_CInsPipeDlg();
  // The class lists from the class bytes of a block (kinds beyond the master's rows keep theirs).
  void Fill(const ZGB_CInsertBlock& block);
  // The classes into a block's class bytes.
  void WriteBack(ZGB_CInsertBlock* block) const;

  std::vector<std::string> names;        // the master's kinds in row order
  std::vector<int> classes[4];           // row indices by class, ascending

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  int chosenClass() const;
  void fillList(int id, const std::vector<int>& rows);
  void move(int fromList, std::vector<int>& from, int toList, std::vector<int>& to);
};
