// Member-name list step of the developer table (520): the part tables' member names checked
// against CSV files. The user chooses the list (the right/wrong list of a member list's names, or
// the presence list of a take-off list's names among a library's codes), then the input files,
// each checked for its header line, and the output file; the part tables write the list. The
// files stay open from the choice to the work and are closed whatever ends the step.
#include <cstring>
#include <memory>

#include "ACMDDBBZ.h"
#include "Acd_CmpDebug.h"
#include "bfiledlg.h"
#include "framekit.h"
#include "mfc/afxfile.h"
#include "mfc/afxwin.h"
#include "zmfmaster.h"

namespace {

constexpr const char* kFilter = "ファイル(*.csv)|*.csv||";
constexpr const char* kMemberListHeader = "部品コード(機能),名称";
constexpr const char* kTakeOffListHeader = "部材名称（１）,部材名称（２）,分類";

enum : int { kRightWrongList = 0, kPresenceList = 1 };

std::unique_ptr<CStdioFile> s_inputA, s_inputB, s_output;
int s_listKind = kRightWrongList;

void closeFiles() {
  for (std::unique_ptr<CStdioFile>* f : {&s_inputA, &s_inputB, &s_output})
    if (*f && (*f)->IsOpen()) (*f)->Close();
}

// An input file chosen until one opens whose first line is the header; false when the user
// cancels.
bool chooseInput(std::unique_ptr<CStdioFile>& file, const char* header) {
  for (;;) {
    B_CFileDialog dlg(TRUE, "csv", nullptr, OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
    if (dlg.DoModal() != IDOK) return false;
    if (!file) file = std::make_unique<CStdioFile>();
    if (file->IsOpen()) file->Close();
    if (!file->Open(dlg.GetPathName(), CFile::modeRead | CFile::typeText)) {
      AfxMessageBox("ファイルを開くことができません。\n\n選び直してください。", MB_OK | MB_ICONWARNING);
      continue;
    }
    CString first;
    // The whole first line must be the header: a trailing blank makes it another file.
    if (!file->ReadString(first) || std::strcmp(static_cast<const char*>(first), header) != 0) {
      AfxMessageBox("不正なファイルです。\n\n適切なファイルに選び直してください。", MB_OK | MB_ICONWARNING);
      file->Close();
      continue;
    }
    return true;
  }
}

// The output file chosen until one can be made; false when the user cancels.
bool chooseOutput(std::unique_ptr<CStdioFile>& file, const char* defaultName) {
  for (;;) {
    B_CFileDialog dlg(FALSE, "csv", defaultName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    if (dlg.DoModal() != IDOK) return false;
    if (!file) file = std::make_unique<CStdioFile>();
    if (file->IsOpen()) file->Close();
    if (!file->Open(dlg.GetPathName(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
      AfxMessageBox("ファイルを開くことができません。\n\nファイル名を変更してください。", MB_OK | MB_ICONWARNING);
      continue;
    }
    return true;
  }
}

// The list chosen and its files: the answer of the step's input.
int32_t chooseListAndFiles() {
  ACD_ChoiceCmd choice(bwndGetMainFrame());
  if (choice.DoModal() != IDOK || choice.GetChoice() < 0) return BCD_ASK_AGAIN;
  s_listKind = choice.GetChoice();
  bool chosen = false;
  if (s_listKind == kRightWrongList) {
    chosen = chooseInput(s_inputA, kMemberListHeader) && chooseOutput(s_output, "部材名正誤一覧表.csv");
  } else {
    AfxMessageBox("① 部材別拾い表のデータからつくった   \n\n   CSVファイルを選択してください。  ", MB_OK | MB_ICONINFORMATION);
    chosen = chooseInput(s_inputA, kTakeOffListHeader);
    if (chosen) {
      AfxMessageBox("② MDBファイルのデータからつくった   \n\n   CSVファイルを選択してください。  ", MB_OK | MB_ICONINFORMATION);
      chosen = chooseInput(s_inputB, kMemberListHeader);
    }
    if (chosen) {
      AfxMessageBox("③ 部材有無表を出力する   \n\n   CSVファイルを選択してください。  ", MB_OK | MB_ICONINFORMATION);
      chosen = chooseOutput(s_output, "部材名称有無表.csv");
    }
  }
  if (!chosen) {
    closeFiles();
    return BCD_ASK_AGAIN;
  }
  return BCD_TAKE_NEXT;
}

void writeList() {
  ZbaSupportBzi parts;
  if (s_listKind == kRightWrongList) {
    if (s_inputA && s_inputA->IsOpen() && s_output && s_output->IsOpen()) parts.BziListCsvOut(s_inputA.get(), s_output.get());
  } else if (s_inputA && s_inputA->IsOpen() && s_inputB && s_inputB->IsOpen() && s_output && s_output->IsOpen()) {
    parts.BziCheckCsvOut(s_inputA.get(), s_output.get(), s_inputB.get());
  }
  closeFiles();
}

int32_t nameListsWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_INPUT:
      if (rec->inputGiven == 0) return chooseListAndFiles();
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      writeList();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      closeFiles();
      return ACMD_ANS_END;
    default:
      return acmdPhaseAnswer(phase);
  }
}

AcmdStepRecord<1> s_rec520;
[[maybe_unused]] const bool s_built520 = acmdBuildStepRecord(s_rec520, acmdDebugStepTable, {.optionWord = 178},
                                                             {acmdDebugInputRow(0x1, 1, 0x42, 0x1000001, 0, 0x100)});

// The files go with the module.
struct CloseAtExit {
  ~CloseAtExit() { closeFiles(); }
} s_closeAtExit;

}  // namespace

int acmdDebugStepNameLists(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec520.host, nameListsWork, closeFiles);
}

[[maybe_unused]] static const bool s_filled520 = acmdSetStep(acmdDebugStepTable, 520, &acmdDebugStepNameLists);
