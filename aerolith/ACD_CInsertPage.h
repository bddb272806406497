// The insert page "インサート" of the drawing-settings sheet: how far apart the ceiling inserts
// that carry ducts and pipes are set by member size, and where inserts stand relative to
// fittings, bends, run ends and hung equipment. A tree chooses the kind of member; the kind's
// entry is edited in one of five child dialogs on the page. "初期化(&S)" brings back the
// standard settings of the chosen kind.
#pragma once
#include <cstdint>
#include <memory>

#include "ACD_CDrawPropertyPage.h"
#include "ACD_CInsPage_Parts.h"
#include "mfc/afxcmn.h"
#include "zgb_insert.h"

constexpr int ACD_INSERTPAGE_TEMPLATE = 4629;
enum : int {
  IDC_INSERT_TREE = 3668,
  IDC_INSERT_PIPE_CLASS = 3670,
  IDC_INSERT_RESET = 3669,
  IDC_INSERT_ANCHOR = 3710,
};
// "Bring back the initial values of %1?"
constexpr uint32_t ACD_MSG_INSERT_RESET = 0x5004011E;

// The placement entry of an index (0-4 the member kinds, 5-10 the hung units, 11 refrigerant
// pipes) of a block as eight values, and back.
ACD_InsPlacement acdInsPlacementOf(const ZGB_CInsertBlock& block, int index);
void acdInsSetPlacement(ZGB_CInsertBlock* block, int index, const ACD_InsPlacement& values);

class ACD_CInsertPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CInsertPage();
  ~ACD_CInsertPage() override;
  void SetWorking(ZGB_CInsertBlock* block) { m_block = block; }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;
  BOOL OnKillActive() override;

  ZGB_CInsertBlock copy{};
  int32_t shownItem = 48;   // the tree item value shown

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void showEditor(int value, const ZGB_CInsertBlock& from);
  int readBack(int value);
  void onReset();
  ADL_CDialog* editorOf(int value);
  std::string itemText() const;
  ZGB_CInsertBlock* m_block = nullptr;
  CTreeCtrl m_tree;
  std::unique_ptr<ACD_CInsPage_Parts1> m_duct;
  std::unique_ptr<ACD_CInsPage_Parts2> m_pipe;
  std::unique_ptr<ACD_CInsPage_Parts3> m_place;
  std::unique_ptr<ACD_CInsPage_Parts4> m_hang;
  std::unique_ptr<ACD_CInsPage_Reibai> m_reibai;
  ADL_CDialog* m_open = nullptr;   // the child dialog that has a window
};
