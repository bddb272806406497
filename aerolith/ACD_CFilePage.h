// The File page "ﾌｧｲﾙ" of the drawing-settings sheet: chooses the rule new drawings start from (a
// drawing-rule file or the product's initial values), applies the chosen rule to the settings
// being edited, and saves those settings as a drawing-rule file.
#pragma once
#include <cstdint>
#include <string>

#include "ACD_CDrawPropertyPage.h"

constexpr int ACD_FILEPAGE_TEMPLATE = 4269;
enum : int {
  IDC_FILE_RULE_FILE = 1093,   // "作図規則ﾌｧｲﾙ"
  IDC_FILE_INITIAL = 1094,     // "初期値"
  IDC_FILE_NAME_LABEL = 1771,
  IDC_FILE_PATH = 1769,
  IDC_FILE_CHOOSE = 1819,
  IDC_FILE_APPLY = 1820,
  IDC_FILE_SAVE = 1821,
};
constexpr uint32_t ACD_MSG_FILE_NO_PATH = 0x500400AC;
constexpr uint32_t ACD_MSG_FILE_CONFIRM = 0x50040082;
constexpr uint32_t ACD_MSG_FILE_APPLIED = 0x5004002B;
constexpr uint32_t ACD_MSG_FILE_UNAPPLIED = 0x50040143;
constexpr uint32_t ACD_MSG_FILE_EMPTY_NAME = 0x1A0003;

class ACD_CFilePage : public ACD_CDrawPropertyPage {
 public:
  ACD_CFilePage();
  std::string path;     // the rule file
  int32_t mode = 1;     // 1 a rule file, 0 the product's initial values

  void OnOK() override;
  void OnReset() override {}
  BOOL OnKillActive() override;
  // The page's check: a rule file is named when the mode asks for one.
  bool Check();

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void refresh();
  void setMode(int m);
  void onChoose();
  void onApplyRule();
  void onSave();
};

// The save counter of the default rule-file names ("作図規則N.drl").
int acdDrawRuleSaveCounter();
