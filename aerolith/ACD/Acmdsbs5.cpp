// Step 503 of "subset" ("絵柄削除"): parts removed from the parts library. The library dialog
// opens again and again; each part confirmed there loses its picture, its library record and
// the classification no other part uses, its design-data attributes and its definition in
// the part file. The drawing does not change.
#include <cstdio>
#include <cstring>
#include <string>

#include "ACMDSBST.h"
#include "Acd_Insert3.h"
#include "ACMDSRCH.h"
#include "AIF_Sub1.h"
#include "AcmdRouteShared.h"
#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "codekit.h"
#include "framekit.h"
#include "stepkit.h"
#include "ventui.h"
#include "win32/winsys.h"
#include "zco_comp.h"
#include "zco_compdisp.h"
#include "zfg_xparm.h"
#include "zsa_attrtable.h"

// Runs a modal loop in which the user picks a part, confirms and has it deleted, until the dialog
// closes with anything but OK. The step function at the end maps wizard phases to answers and
// enters that loop from the input or the execution phase. A deletion first probes the folder, part
// file and database, then removes data store by store, finding the database through the part
// file's path. The selection and pick callbacks are reached through the step record built at
// static initialisation.
ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs5");

namespace {

struct StepDefs {
  AcmdStepTables<1> tables;
};
// Must stay above s_rec: statics in one source file are initialised in order of declaration, and
// bind() hands these tables to the record builder.
StepDefs s_defs;

tagBCD_WIZD_Save bind() {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 4, .guidance = 0x4228, .pick = {}, .selMode = 1,
                        .selCond = &acmdSbsSelCondPattern, .pickFilter = &acmdSbsPickFilterPattern}},
                      s_defs.tables);
  return w;
}
tagBCD_WIZD_Save s_rec = bind();

void show(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

// The part's library database: the part file's drive, folder and name with ".MDB".
std::string databaseOf(const CString& partFile) {
  std::string p = static_cast<const char*>(partFile);
  const size_t dot = p.rfind('.');
  const size_t slash = p.find_last_of("\\/");
  // Only a dot after the last separator starts an extension: "C:\lib\a.dat" gives "C:\lib\a.MDB",
  // while in "C:\lib.v2\parts" the dot (6) lies before the slash (9), so the result is
  // "C:\lib.v2\parts.MDB".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.resize(dot);
  return p + ".MDB";
}

// Removes one part; the message of its outcome is shown.
void deletePart(const CString& code, const CString& partFile) {
  const std::string db = databaseOf(partFile);
  if (!acmdSbsFolderWritable(db.c_str())) {
    show(0x50040091);
    return;
  }
  {
    // Trial opening, as for the database below: if either fails, the function returns with nothing
    // removed yet. The braces end each object's life before the same file is opened again for the
    // real work.
    ZCO_CComp file;
    if (!file.OpenFile(partFile)) return;
  }
  {
    CIF_SDB lib(0x3fff, 1, nullptr, 0);
    if (!lib.Open(db.c_str(), 1, 0, nullptr)) return;
  }
  // A failure here is reported but does not stop the remaining deletions.
  if (!cifCompImageDel(code, partFile, nullptr)) show(0x50040074);
  ZSA_CAttrTable attrs;
  attrs.FileNameSet(db.c_str());
  if (attrs.Open(-1, nullptr, 0)) {
    attrs.Delete(code);
    attrs.Close();
  }
  {
    CIF_SDB lib(0x3fff, 1, nullptr, 0);
    // Either failure, no opening or result 1, returns before the part file's definitions are
    // touched.
    if (!lib.Open(db.c_str(), 1, 0, nullptr) || lib.DelDataAndBunrui(code, 0, "", 0) == 1) {
      show(0x50040074);
      return;
    }
  }
  ZCO_CComp file;
  if (!file.OpenFile(partFile)) return;
  // The length test comes first so that the second character exists when it is read.
  if (code.GetLength() >= 2 && code[1] == '0') {
    // A part with kind-digit variants: the definitions of the six variants go.
    char variant[32];
    for (int digit = 0; digit <= 5; ++digit) {
      acdBziCodeSetKindDigit(digit, code, variant);
      // Variants the file does not hold are skipped.
      if (file.GetBase(variant)) file.DelBase(variant);
    }
  } else if (file.GetBase(code)) {
    file.DelBase(code);
  }
  file.CloseFile();
  show(0x50040075);
}

int32_t work() {
  // The user libraries (kind 14); the maker's own library (15) is edited only by the maker.
  const int kind = 14;
  CIF_SUBMANAccess list(kind);
  if (list.GetFirst(kind, 0, 1) != 0) {
    show(0x50040072);
    return 0x2000022;
  }
  CString code, path;
  while (acmdSbsSelectPatternPart(&code, &path, kind)) {
    // Answer 2 is Cancel: this part is kept and the dialog opens again, so only the dialog itself
    // ends the loop.
    if (bmsgSet(0x50040073, 4, nullptr, 0) && bmsgDispMsgBox(0) == 2) continue;
    deletePart(code, path);
  }
  bgbMsgNotify(63, 0, 0);
  return 0x2000022;
}

}  // namespace

// Takes the path of a file, not of a folder, and tests by really creating a file beside it. A null
// path or one without a separator counts as not writable.
int acmdSbsFolderWritable(const char* path) {
  if (!path) return 0;
  const std::string p = path;
  const size_t slash = p.find_last_of("\\/");
  if (slash == std::string::npos) return 0;
  const std::string folder = p.substr(0, slash);
  char name[MAX_PATH] = {0};
  // With 0 as the unique number Windows creates the file as well as naming it, hence the deletion
  // that follows.
  if (GetTempFileNameA(folder.c_str(), "Rill", 0, name) == 0) return 0;
  DeleteFileA(name);
  return 1;
}

int acmdSbsSelCondPattern(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  }
  return 0;
}

int acmdSbsPickCheckPattern(B_FigNode* node, void*) {
  if (!node || !bfigGetNodeZum(node) || bfigIsAlive(node) != 1) return BCD_CB_REFUSE;
  const uint32_t kind = bfigHandleID(node);
  // Members are matched on the low 16 bits alone, components below on the whole id, so 0x60120 is
  // refused. A member is refused with or without the message.
  if ((kind & 0xFFFF) == FIG_KIND_MEMBER) {
    // A straight whose sizes follow its member values is no library part.
    if (bobjSend(node, ZFG_MSG_HAS_MEMBER_VALUES, nullptr) == 1) show(0x500400CB);
    return BCD_CB_REFUSE;
  }
  if (kind == 0x50120) return bobjSend(node, ZCO_MSG_SIZE_FIXED, nullptr) == ZCO_SIZE_FIXED ? BCD_CB_REFUSE : BCD_CB_ACCEPT;
  return BCD_CB_REFUSE;
}

int acmdSbsPickFilterPattern(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  // The newest pick is the last entry; its zid is checked before its node is looked at.
  const tagBCD_PickRec* pick = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  if (!pick || !bclbZidExistChk(pick->zid)) return BCD_CB_REFUSE;
  return acmdSbsPickCheckPattern(pick->node, nullptr);
}

// Returns 1 only on OK; otherwise code and path stay untouched and the dialog's settings are not
// saved.
int acmdSbsSelectPatternPart(CString* code, CString* path, int) {
  AIF_Subset_Sel dlg(CWnd::FromHandle(bwndGetMainFrame()), 0);
  acmdSubsetRegDataLoad(&dlg.m_RegData);
  dlg.m_strCaption = "絵柄削除";
  dlg.m_nContextId = 4274;
  if (dlg.DoModal() != IDOK) return 0;
  acmdSubsetRegDataSave(dlg.m_RegData);
  *code = dlg.GetPartCode();
  *path = dlg.GetCompFile();
  return 1;
}

int acmdSbsStepPatternDelete(tagBCD_IF_Item* item) {
  acmdSaveModeFlagGuard keep(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  // Only a start result of 0 reaches the phase switch; -1 ends the call as failed and other values
  // are passed on as the answer.
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: answer = 0x40000000; break;
    case BCD_PHASE_INPUT:
      // This event bit is tested first, so it wins over an input given at the same time and no
      // deletion starts.
      if (BGB_sParmData.eventWord & 0x20000) answer = 0x2000001;
      else answer = rec->inputGiven ? work() : BCD_TAKE_NEXT;
      break;
    case BCD_PHASE_EXEC: answer = work(); break;
    case BCD_PHASE_END: answer = 0x2000023; break;
    case BCD_PHASE_SUSPEND: answer = 0x2000024; break;
    case BCD_PHASE_RESUME: answer = 0x2000025; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

ACMD_STEP(subset, 503, acmdSbsStepPatternDelete);
