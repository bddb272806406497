// Step 501 of "subset" ("部品登録"): figures of the drawing registered as a new part of a user
// stock. The figures are picked (selected), then the base point of the new part is given; the
// outline polygons among the figures are picked (Enter confirms); the stock and classification
// ("分類選択") and the code, name and method ("部品登録") are chosen, and the design-data items
// ("仕様属性") may be edited, also taken from a placed component ("属性取得"). The classification
// and part records go into the stock's database (made with its part file when the stock is
// new); the figures are stored as the part in the stock's part file. The choices are kept for
// the next registration.
#include "Acmdsbs1.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_CBunruiTable.h"
#include "ACD_CompBunrui.h"
#include "ACD_CompEty.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdRouteShared.h"
#include "acl_compregist.h"
#include "bco_compbase.h"
#include "bsel.h"
#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "win32/win32.h"
#include "zco_comp.h"
#include "zco_compattr.h"
#include "zco_figoutline.h"
#include "zsa_attrtable.h"
#include "zsdb_subsetlog.h"

// Runs a six-input wizard step that turns selected figures into a part of a stock. Each call
// passes through bclbWizdStart first, and the phase switch runs only when that returns 0. The
// inputs gather the base point, outlines, classification and code into s_run and the lasting
// record. The registration dialog writes the database entry, and registerFigures stores the
// figures in the part file afterwards, so it relies on the paths and codes already in the record.
// s_run is renewed at the start and end phases, while the record, attributes and dialog object
// stay until the exit procedure.
ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs1");

namespace {

constexpr int kInputs = 6;
// Bits tested in the event word: kBack leaves an input, kConfirm ends the picking of outlines.
constexpr uint32_t kBack = 0x20000, kConfirm = 0x400;
constexpr int32_t kFailed = 0x2103FFFF;
AcmdStepTables<kInputs> s_tables;

// These numbers repeat the guidance values given to s_rec below, so a change in one place needs
// the same change in the other. The index is not checked and must lie between 0 and kInputs - 1.
int32_t guidanceOf(int input) {
  static const int16_t g[kInputs] = {45, 0x422C, 68, 69, 70, 0x4228};
  return g[input];
}

// The six entries stand in the order of curInput, which the step switches on: 0 base point, 1
// outlines, 2 classification, 3 registration dialog, 4 design data, 5 source component. Moving an
// entry means moving its case and its guidance too. s_tables is defined above because objects of
// one file are initialised in order of definition.
tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_subset, 456, {.selMode = 1, .selEnd = &acmdSubsetRegistSelEnd},
                      {{.guidance = 45, .pick = {}, .inputHead = {}, .selMode = 1,
                        .selCond = &acmdSelCondOverlapDefault},
                       {.kind = 4, .guidance = 0x422C, .pick = {}, .inputHead = {}, .selMode = 1,
                         .selCond = &acmdSubsetRegistSelCond, .pickFilter = &acmdSubsetRegistPickFilter},
                       {.guidance = 68, .pick = {}, .inputHead = {}},
                       {.guidance = 69, .pick = {}, .inputHead = {}},
                       {.guidance = 70, .pick = {}, .inputHead = {}},
                       {.kind = 4, .guidance = 0x4228, .pick = {}, .inputHead = {}, .selMode = 1,
                         .selCond = &acmdSelCondText, .pickFilter = &acmdSubsetRegistPickCheck}},
                      s_tables);
  return w;
}();

// What one registration keeps from phase 1100 to its end: the registration object, the base
// point and the outline figures picked.
struct RegistRun {
  std::unique_ptr<ACL_CCompRegist> regist;
  tagRPT base{0, 0};
  // Borrowed pointers to figures of the drawing; clearing the list frees no figure.
  std::vector<B_FigNode*> outlines;
};
RegistRun s_run;

std::unique_ptr<ACD_CCompBase> s_base;
std::unique_ptr<ZSA_CSiyoAttr> s_attrs;
std::unique_ptr<ACD_CCompEty> s_ety;
// The initialiser runs once at load and hands over a procedure that drops these objects at program
// exit, ahead of relying on static destruction. A new lasting object of this step belongs in that
// list as well.
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    s_base.reset();
    s_attrs.reset();
    s_ety.reset();
    s_run = RegistRun{};
  });
  return true;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

CString orZero(const CString& s) { return s.IsEmpty() ? CString("0") : s; }

// The current selection as a list (read without freeing it); false when it cannot be read.
bool selectedFigures(std::vector<B_FigNode*>* out, bool* readable) {
  // Figures are appended, so the caller passes an empty list. What was read stays in it even if
  // the closing call fails, which is why the list counts only when the result is true.
  void* h = nullptr;
  *readable = false;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) return false;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out->push_back(f);
  *readable = bselGetSelFigEnd(h) == 0;
  return *readable;
}

// At most `limit` bytes of a CP932 text, not cutting a double-byte character.
std::string clip(const std::string& s, size_t limit) {
  // Walks by whole characters, since a cut at a fixed byte could leave a lone lead byte. With a
  // limit of 40 and 39 single-byte characters before a double-byte one, i is 39, 39 + 2 exceeds
  // 40, and 39 bytes are returned. Half-width kana lie between the two lead-byte ranges and count
  // as one byte.
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t step = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  return s.substr(0, i);
}

}  // namespace

// A path of the common-data folder (its own or below it, without a step up).
bool acmdSubsetUnderCommonData(const std::string& path) {
  // Both paths are copied and brought to forward slashes, so the comparison does not depend on
  // which separator the caller used.
  std::string root = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip(), p = path;
  for (std::string* t : {&root, &p})
    for (char& c : *t)
      if (c == '\\') c = '/';
  // The empty root has to be refused before the next line, because back() on an empty string is
  // undefined.
  if (root.empty() || p.find("/../") != std::string::npos || p.find("/./") != std::string::npos) return false;
  // The closing slash makes the match end at a folder boundary: with root "d:/data", the path
  // "d:/database/x" differs at the slash and is refused.
  if (root.back() != '/') root += '/';
  // The folder itself does not pass, as something must follow the slash. The test also keeps the
  // loop below from reading beyond the end of p.
  if (p.size() <= root.size()) return false;
  for (size_t i = 0; i < root.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(p[i])) != std::tolower(static_cast<unsigned char>(root[i]))) return false;
  return true;
}

// Made on first use and then the same object for every caller, so a change through the reference
// is seen by the next registration. The reference holds until the exit procedure resets it.
ACD_CCompBase& acmdSubsetRegistRecord() {
  if (!s_base) s_base = std::make_unique<ACD_CCompBase>();
  return *s_base;
}

ZSA_CSiyoAttr& acmdSubsetRegistAttrs() {
  if (!s_attrs) s_attrs = std::make_unique<ZSA_CSiyoAttr>();
  return *s_attrs;
}

int acmdSubsetRegistPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // Only the newest pick, the last in the list, is judged; earlier ones are not looked at again.
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* p = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  return p && p->node && bfigIsAlive(p->node) == 1 && bclbZidExistChk(p->zid) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
}

int acmdSubsetRegistSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  // registerFigures drops the object when it ends, so a selection made after that needs a new one.
  if (!s_run.regist) s_run.regist = std::make_unique<ACL_CCompRegist>();
  void* h = nullptr;
  // The selection is opened and closed only to learn whether it can be read; no figure is taken
  // here. If either call fails, the whole selection is released and the caller is told so.
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0 || bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return BCD_CB_FREED;
  }
  s_run.regist->SelFigIns(1);
  return BCD_CB_ACCEPT;
}

int acmdSubsetRegistSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  // The pick filter below tests for the same kind 56, so the two numbers have to change together.
  BGB_sCSel.AddSelFigCnd(56, 1);
  return 0;
}

int acmdSubsetRegistPickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return BCD_CB_REFUSE;
  const tagBCD_PickRec* p = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  B_FigNode* node = p ? p->node : nullptr;
  if (!node || !bclbZidExistChk(p->zid) || bfigIsAlive(node) != 1 || (bfigHandleID(node) & 0xFFFF) != 56)
    return BCD_CB_REFUSE;
  std::vector<B_FigNode*> selected;
  bool readable = false;
  if (!selectedFigures(&selected, &readable)) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    return BCD_CB_ACCEPT;
  }
  // Being a figure of the right kind is not enough: it must be one of the selected figures,
  // compared by pointer, and CanChgOutLine must agree. A polyline outside the selection is
  // refused.
  for (B_FigNode* f : selected)
    if (f == node) return ZCO_CFigOutLine::CanChgOutLine(node) ? BCD_CB_ACCEPT : BCD_CB_REFUSE;
  return BCD_CB_REFUSE;
}

int acmdSubsetChooseClass(ACD_CCompBase* rec) {
  ACD_CCompBunrui dlg(bwndGetMainFrame(), BGB_sCSys.curEquip);
  return acmdSubsetChooseClass(rec, &dlg);
}

int acmdSubsetChooseClass(ACD_CCompBase* rec, ACD_CCompBunrui* chooser) {
  ACD_CCompBunrui& dlg = *chooser;
  dlg.m_strLargeCode = rec->largeCode;
  dlg.m_strMiddleCode = rec->middleCode;
  dlg.m_strSmallCode = rec->smallCode;
  // The record is written only after OK, so a cancelled dialog leaves the former choices whole.
  if (dlg.DoModal() != IDOK) return 0;
  rec->stockDb = dlg.m_strStockFile;
  const std::string db = dlg.m_strStockFile.str();
  // The part file sits beside the database under the same name: the last three characters are
  // exchanged, so "stock.abc" becomes "stock.ncp". This counts on a three-letter extension; a text
  // shorter than three characters is taken unchanged.
  rec->compFile = (db.size() >= 3 ? db.substr(0, db.size() - 3) + "ncp" : db).c_str();
  rec->stockKind = static_cast<uint8_t>(dlg.m_stockKind);
  rec->stockName = dlg.m_strStockName;
  rec->stockCode = dlg.m_strStockCode;
  rec->newStock = dlg.m_newStock;
  rec->direction = dlg.m_strDirection;
  rec->largeCode = dlg.m_strLargeCode;
  rec->middleCode = dlg.m_strMiddleCode;
  rec->smallCode = dlg.m_strSmallCode;
  rec->largeName = dlg.m_strLargeName;
  rec->middleName = dlg.m_strMiddleName;
  rec->smallName = dlg.m_strSmallName;
  rec->stockCapacity = dlg.m_permitted;
  return 1;
}

// Works in a fixed order: path check, opening or making the stock, classification rows, part row,
// log, design data. The function itself takes nothing back when a later step returns false;
// classification rows that already exist are skipped on a repeat.
bool acmdSubsetWriteLibraryEntry(ACD_CCompBase* rec, ZSA_CSiyoAttr* attrs) {
  const std::string dbPath = rec->stockDb.str(), partFile = rec->compFile.str();
  // The stock's files stay inside the data folder of the current equipment.
  if (!acmdSubsetUnderCommonData(dbPath) || !acmdSubsetUnderCommonData(partFile)) {
    ACMD_ERR(__LINE__);
    return false;
  }
  CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
  if (rec->newStock) {
    if (!CIF_SDB::CreateFile(dbPath.c_str()) || !sdb.Open(dbPath.c_str(), 1, 0, nullptr)) return false;
    sdb.SetSubsetMasterName(rec->stockName);
    {
      ACD_CBunruiTable table;
      table.SetDatabasePath(dbPath.c_str());
      if (!table.CreateTable(rec->stockKind)) ACMD_ERR(__LINE__);
    }
    ZCO_CComp file;
    if (!file.OpenFile(partFile.c_str())) {
      // A missing part file is the expected case and leads to its creation; an existing one is
      // kept. Any other error stops here. The error code has to be read directly after OpenFile,
      // before another call can replace it.
      if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        ACMD_MARK(__LINE__);
        return false;
      }
      if (!BCO_CComp::CreateFile(partFile.c_str(), rec->stockCapacity, 0)) {
        ACMD_ERR(__LINE__);
        return false;
      }
    }
  } else if (!sdb.Open(dbPath.c_str(), 1, 0, nullptr)) {
    return false;
  }
  std::string lookup = rec->partCode.str();
  // The second character of a part code is its direction, so "A2BC0X" is looked up as "A0BC0X".
  // All directions of a part thus share one database row, while the part file keeps the full code.
  if (lookup.size() >= 2) lookup[1] = '0';
  const CString large = rec->largeCode, middle = rec->middleCode, small = rec->smallCode;
  // The deepest code that is filled sets the depth: large "B" and middle "C" with no small code
  // give 2. Without any code there is no place for the part and nothing is written.
  const int depth = !small.IsEmpty() ? 3 : !middle.IsEmpty() ? 2 : !large.IsEmpty() ? 1 : 0;
  if (depth == 0) return false;
  const CString names[3] = {rec->largeName, rec->middleName, rec->smallName};
  // Each level is written with the deeper codes empty, parents first. For B, C, D the rows are (B,
  // "", ""), (B, C, "") and (B, C, D). An answer of 0 means the row is there, 2 that it has to be
  // added, and anything else ends the writing.
  for (int level = 1; level <= depth; ++level) {
    const char* m = level >= 2 ? static_cast<const char*>(middle) : "";
    const char* s = level >= 3 ? static_cast<const char*>(small) : "";
    const int found = sdb.GetFirst(1, large, m, s, unsigned(-1));
    if (found == 0) continue;
    if (found != 2) return false;
    sdb.ResetValue();
    sdb.m_RecKind = level;
    sdb.m_Dai = large;
    sdb.m_Chu = m;
    sdb.m_Sho = s;
    sdb.m_Name = names[level - 1];
    if (sdb.WriteData(0) != 0) return false;
  }
  // The image goes by the full part code, direction included, unlike the row below, which goes by
  // the lookup code.
  cifCompImageDel(rec->partCode, dbPath.c_str(), nullptr);
  sdb.ResetValue();
  short entry = 0;
  const int had = sdb.GetFirst(lookup.c_str(), 0, "", -1);
  if (had == 1) return false;
  if (had == 0) {
    // Replacing a part keeps its number: m_No has to be saved before the old row is deleted and
    // the values are reset. A new part is written with 0.
    entry = sdb.m_No;
    if (sdb.DelData(lookup.c_str(), 3, "", 0) != 0) return false;
  }
  sdb.ResetValue();
  sdb.m_RecKind = 4;
  // The part row holds "0" for a missing level, whereas the classification rows above hold an
  // empty text. A search has to use the form of the row it wants.
  sdb.m_Dai = orZero(large);
  sdb.m_Chu = orZero(middle);
  sdb.m_Sho = orZero(small);
  sdb.m_No = entry;
  sdb.m_DispCode = lookup.c_str();
  sdb.m_PartCode = lookup.c_str();
  sdb.m_CallCode = rec->callCode;
  sdb.m_FileKey = "";
  sdb.m_SrcLib = "0";
  // The row takes at most 40 bytes of the name; up to 100 bytes go to the long name, which is set
  // separately after the row is written.
  sdb.m_Name = clip(rec->partName.str(), 40).c_str();
  if (sdb.WriteData(1) != 0) return false;
  sdb.SetLongName(lookup.c_str(), clip(rec->partName.str(), 100).c_str());
  // Closed first because the log and the design data below work on the same database by its path.
  sdb.Close();
  // The stock's import log tells the part was taken in.
  ZSDB_SubsetLogRec log;
  log.m_strPartCode = rec->partCode;
  log.m_strDispCode = lookup.c_str();
  log.m_strName = clip(rec->partName.str(), 100).c_str();
  log.m_strDai = large;
  log.m_strChu = middle;
  log.m_strSho = small;
  log.m_strContent = had == 0 ? "部品登録,更新" : "部品登録";
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  log.m_dtImport = COleDateTime::FromParts(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  // From here on a failure no longer changes the result: the part row has been written, and the
  // function returns true.
  if (!ZSDB_CSubsetLogTable::AppendRec(dbPath.c_str(), log)) ACMD_ERR(__LINE__);
  // Design data is kept for the plan view of a part only.
  if (rec->partCode.GetLength() >= 2 && rec->partCode.str()[1] == '0') {
    ZSA_CAttrTable table;
    table.FileNameSet(dbPath.c_str());
    if (table.Open(2, nullptr, 16)) {
      if (table.AddSiyoAttrData(lookup.c_str(), attrs) < 0) ACMD_ERR(__LINE__);
      table.Close();
    }
  }
  return true;
}

int acmdSubsetRegistDialog(ACD_CCompBase* rec, ZSA_CSiyoAttr* attrs) {
  // Empty middle and small codes are filled with "0" so that the positions stay fixed: direction
  // "2", large "B" and nothing below give "A2B00".
  const CString prefix = CString("A") + rec->direction + rec->largeCode + orZero(rec->middleCode) + orZero(rec->smallCode);
  // The dialog object outlives the call, so the fields not set below, such as the name, method and
  // sizes, come up as they were last left.
  if (!s_ety) s_ety = std::make_unique<ACD_CCompEty>(bwndGetMainFrame());
  ACD_CCompEty& dlg = *s_ety;
  dlg.m_strStock = rec->stockName;
  dlg.m_strPrefix = prefix;
  dlg.m_strClass = rec->largeName + " － " + rec->middleName + " － " + rec->smallName;
  dlg.m_areaRadius = rec->areaRadius;
  for (int i = 0; i < 3; ++i) dlg.m_areaWord[i] = rec->areaWord[i];
  dlg.m_systemType = BGB_sCSys.systemType;
  rec->codeSuffix = "";
  if (dlg.DoModal() != IDOK) return 0;
  // Leaves before anything is copied to the record; the entries made so far remain in the kept
  // dialog object.
  if (dlg.m_designDataAsked == 1) return 3;
  rec->codeSuffix = dlg.m_strCode;   // upper-cased by the dialog
  rec->partCode = prefix + rec->codeSuffix;
  rec->partName = dlg.m_strName;
  // The dialog's choice 1 is recorded as 4, three sizes; every other choice becomes 1, actual
  // size.
  rec->method = dlg.m_method == 1 ? 4 : 1;
  rec->sizeLarge = dlg.m_large;
  rec->sizeMiddle = dlg.m_middle;
  rec->sizeSmall = dlg.m_small;
  rec->callCode = dlg.m_strCall;
  rec->areaRadius = dlg.m_areaRadius;
  for (int i = 0; i < 3; ++i) rec->areaWord[i] = dlg.m_areaWord[i];
  // The code is checked before any writing, and with an object of its own, so the figures held by
  // s_run.regist are not disturbed. The full code is compared, direction included.
  ACL_CCompRegist check;
  if (check.RegCodeCheck(rec->compFile, rec->partCode, 1)) return 2;
  if (!acmdSubsetWriteLibraryEntry(rec, attrs)) return 0;
  // The stock is entered in the list only after its database entry has succeeded, so the list does
  // not gain a stock whose files could not be made.
  if (rec->newStock) {
    CIF_SUBMANAccess list(static_cast<const char*>(cifSubsetFolder()), 1, 0);
    list.m_strCode = rec->stockCode;
    list.m_strName = rec->stockName;
    list.m_strPath = rec->stockDb;
    if (list.WriteData(1) != 0) ACMD_ERR(__LINE__);
    // The stock exists now: the next registration takes it as it is.
    rec->newStock = 0;
  }
  return 1;
}

namespace {

// Phase 1300: the figures stored as the part in the stock's part file, the outline figures
// marked while they are stored.
int32_t registerFigures(tagBCD_IF_Item* item, ACD_CCompBase& rec) {
  ACL_CCompRegist* regist = s_run.regist.get();
  // Without a registration object there is nothing to store, and the answer is the same as after a
  // finished registration.
  if (!regist) return answer(item, 0x2000022);
  ACC_CMainDataGuard guard(1, 1);
  // The common way out on failure: reports the line, releases the selection and drops the object,
  // so that the next try starts with a new one.
  auto fail = [&](int line) {
    ACMD_ERR(line);
    bselExecSelFreeAll();
    s_run.regist.reset();
    return bclbWizdEndFalse(item, &s_rec, kFailed, 0);
  };
  for (B_FigNode* f : s_run.outlines)
    if (!ZCO_CFigOutLine::ChgOutLine(f, 1)) return fail(__LINE__);
  BCO_CompBase base;
  // Clears the sizes as well; they are filled only for method 4 and stay zero for actual size.
  std::memset(&base, 0, sizeof base);
  std::snprintf(base.code, sizeof base.code, "%s", static_cast<const char*>(rec.partCode));
  std::snprintf(base.name, sizeof base.name, "%s", clip(rec.partName.str(), 40).c_str());
  base.method = rec.method == 4 ? 4 : 1;
  if (rec.method == 4) {
    base.sizes[0] = rec.sizeLarge;
    base.sizes[1] = rec.sizeMiddle;
    base.sizes[2] = rec.sizeSmall;
  }
  if (!regist->SetStockBunrui(rec.stockKind) || !regist->SetCompName(rec.partName)) return fail(__LINE__);
  if (rec.areaRadius > 0) {
    const int32_t area[4] = {rec.areaRadius, rec.areaWord[0], rec.areaWord[1], rec.areaWord[2]};
    regist->SetEquipAttr(ACL_ATTR_AREA_CHECK, area);
  }
  // The selection is handed over again here, after the outlines have been marked and before the
  // storing call.
  regist->SelFigIns(1);
  // A failed storing does not return at once; the loop below still has to take the marks off the
  // drawing's figures.
  if (!regist->ExecReqProc(rec.compFile, &base, s_run.base, 0, 0.0)) ACMD_MARK(__LINE__);
  for (B_FigNode* f : s_run.outlines)
    if (!ZCO_CFigOutLine::ChgOutLine(f, 0)) return fail(__LINE__);
  bselExecSelFreeAll();
  s_run.regist.reset();
  s_run.outlines.clear();
  return answer(item, 0x2000022);
}

// Input 5: the component whose design data the sheet shows.
int32_t takeFromComponent(tagBCD_IF_Item* item, ZSA_CSiyoAttr& attrs) {
  const uint32_t ev = BGB_sParmData.eventWord;
  // The step function leaves the back event of input 5 to this place, so it must be answered
  // before the pick list is read.
  if (ev & kBack) return answer(item, bcdRedraw(ACMD_ANS_CANCELLED));
  B_FigNode* comp = s_rec.pickList && s_rec.pickList->GetSize() > 0
                        ? s_rec.pickList->GetAt(s_rec.pickList->GetSize() - 1)->node
                        : nullptr;
  if (!comp || bfigIsAlive(comp) != 1) {
    bgbMsgNotify(63, 0, 0);
    return answer(item, BCD_ASK_AGAIN);
  }
  bobjSend(comp, ZCO_MSG_SIYO_GET, &attrs);
  // The component is highlighted while the sheet is open. The matching call stands before both
  // returns, so the highlight is ended whatever the sheet answers.
  bdspVivid(comp, 0x10001, 0);
  int acquire = 0;
  const int r = acmdSubsetSpecAttrSheet(&attrs, &acquire, false);
  bdspVivid(comp, 0x10000, 0);
  if (r == 0) return answer(item, 0x482FFFFE);
  // A request to acquire again keeps this input open for another component; otherwise the sheet
  // was accepted.
  return answer(item, acquire ? BCD_ASK_AGAIN : 0x4C2FFFFE);
}

}  // namespace

int acmdSubsetRegistStep(tagBCD_IF_Item* item) {
  ACD_CCompBase& rec = acmdSubsetRegistRecord();
  ZSA_CSiyoAttr& attrs = acmdSubsetRegistAttrs();
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  const uint32_t ev = BGB_sParmData.eventWord;
  // Back is answered here for every input but 5, which has its own answer in takeFromComponent.
  if (item->counter == BCD_PHASE_INPUT && (ev & kBack) && s_rec.curInput != 5) return answer(item, 0x2000001);
  switch (item->counter) {
    case BCD_PHASE_START:
      s_run = RegistRun{};
      s_run.regist = std::make_unique<ACL_CCompRegist>();
      // The resume phase may have changed the guidance of input 1 to 47, so each start puts all
      // six back.
      for (int i = 0; i < kInputs; ++i) s_tables.prompt[i].guidance = int16_t(guidanceOf(i));
      return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      switch (s_rec.curInput) {
        case 0: {
          // A figure picked joins the selection; a point is the base point. (The step repeats
          // from here after a registration: a new registration object.)
          if (!s_run.regist) s_run.regist = std::make_unique<ACL_CCompRegist>();
          const tagBCD_PickRec* p = s_rec.pickList && s_rec.pickList->GetSize() > 0
                                        ? s_rec.pickList->GetAt(s_rec.pickList->GetSize() - 1)
                                        : nullptr;
          if (p && p->node) return answer(item, BCD_TAKE_STAY);
          s_run.base = BGB_sParmData.point;
          return answer(item, BCD_TAKE_NEXT);
        }
        case 1:
          // Outline figures are picked until the selection is confirmed; figures must be selected.
          if (!(ev & kConfirm)) {
            const tagBCD_PickRec* p = s_rec.pickList && s_rec.pickList->GetSize() > 0
                                          ? s_rec.pickList->GetAt(s_rec.pickList->GetSize() - 1)
                                          : nullptr;
            // A figure picked twice is kept once, so registerFigures marks and unmarks it a single
            // time.
            if (p && p->node && std::find(s_run.outlines.begin(), s_run.outlines.end(), p->node) == s_run.outlines.end())
              s_run.outlines.push_back(p->node);
            return answer(item, BCD_TAKE_STAY);
          }
          if (!s_run.regist || !s_run.regist->SelFigIns(1)) {
            bgbMsgNotify(63, 0, 0);
            return answer(item, BCD_ASK_AGAIN);
          }
          // Design data of the previous part is dropped once the new selection is confirmed; the
          // other choices in the record stay.
          attrs.RemoveAll();
          return answer(item, bcdRedraw(BCD_TAKE_NEXT));
        case 2: return answer(item, acmdSubsetChooseClass(&rec) ? bcdRedraw(BCD_TAKE_NEXT) : bcdRedraw(ACMD_ANS_CANCELLED));
        case 3:
          // 0 leaves the input, 2 shows the dialog again for another code, and 3 goes on to the
          // design data. Only 1, a finished library entry, reaches the default.
          switch (acmdSubsetRegistDialog(&rec, &attrs)) {
            case 0: return answer(item, bcdRedraw(ACMD_ANS_CANCELLED));
            case 2: return answer(item, bcdRedraw(BCD_ASK_AGAIN));
            case 3: return answer(item, bcdRedraw(BCD_TAKE_NEXT));
            default: return answer(item, bcdTake(3));
          }
        case 4: {
          int acquire = 0;
          if (!acmdSubsetSpecAttrSheet(&attrs, &acquire, false)) return answer(item, bcdRedraw(ACMD_ANS_CANCELLED));
          return answer(item, acquire ? BCD_TAKE_NEXT : 0x4C2FFFFF);
        }
        case 5: return takeFromComponent(item, attrs);
        default: break;
      }
      // Inputs 0 to 5 all return above, so only another input number gets here and goes straight
      // to the storing.
      [[fallthrough]];
    case BCD_PHASE_EXEC: return registerFigures(item, rec);
    case BCD_PHASE_END:
      // Drops the registration object, base point and outlines, but not the record, whose choices
      // serve the next registration.
      s_run = RegistRun{};
      return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND: return answer(item, 0x2000024);
    case BCD_PHASE_RESUME:
      // Back at the outline input with figures given: the guidance asks to go on.
      if (s_rec.curInput == 1 && s_rec.inputGiven != 0) s_tables.prompt[1].guidance = 47;
      return answer(item, 0x2000025);
    default: return 0;
  }
}

ACMD_STEP(subset, 501, acmdSubsetRegistStep);
