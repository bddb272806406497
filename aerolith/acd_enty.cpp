// The registration record of "subentry", its summary text, completeness check and view codes.
#include "acd_enty.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ACC_SourceInfo.h"
#include "ACD_CBunruiTable.h"
#include "ACD_CompBunrui.h"
#include "cif_subset_sel.h"
#include "zco_comp.h"
#include "framekit.h"
#include "zsa_attrtable.h"
#include "ventui.h"

// Runs the registration of a part as a dialog over a record and makes the library files the record
// points to. acmdSubEntryDialog copies the caller's record into ACD_CSubEntry, whose handlers
// change only that copy; the result is written back after OK, so a cancelled dialog leaves the
// caller's record as it was. Choosing a classification recomputes the code prefix and the file
// names, and a new library is created on the spot. The free functions work on the same record
// without a window: they build codes, look up class names, print the summary and test
// completeness.
ACMD_SOURCE_INFO(".\\acd_enty");

namespace {

// An empty class code still takes a place in the prefix, so the codes after it keep their
// position.
CString orZero(const CString& s) { return s.IsEmpty() ? CString("0") : s; }

// Six decimals come from "%f": a size of 1.5 is printed as 1.500000.
CString sizeLine(const char* label, double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%f", v);
  return CString(label) + b;
}

}  // namespace

// One instance for the whole process, made at the first call; every caller gets a reference to the
// same object and sees the changes of the others.
tagACD_SubEntryStatus& acmdSubEntryStatus() {
  static tagACD_SubEntryStatus status;
  return status;
}

// Copies just the fields that ACD_CSubEntryBase adds to ACD_CCompBase. A field added to this class
// must be listed here too, or assignment leaves the old value in place.
void ACD_CSubEntryBase::copyFrom(const ACD_CSubEntryBase& o) {
  attrFile = o.attrFile;
  viewNo = o.viewNo;
  libFileName = o.libFileName;
  codePrefix = o.codePrefix;
  siyo = o.siyo;
  restrain = o.restrain;
}

ACD_CSubEntryBase& ACD_CSubEntryBase::operator=(const ACD_CSubEntryBase& o) {
  if (this == &o) return *this;
  ACD_CCompBase::operator=(o);
  copyFrom(o);
  return *this;
}

// The '?' holds the place of the view number, which acmdSubEntryViewCode puts in later. Large "1",
// an empty middle and small "3" give "A?103"; with all three empty the result is "A?000", so it is
// never an empty string.
CString acmdSubEntryCodePrefix(const CString& large, const CString& middle, const CString& small) {
  return CString("A?") + orZero(large) + orZero(middle) + orZero(small);
}

// Not a pure read: it also rebuilds partCode in the record from prefix and suffix, so the text and
// the record agree even when the suffix was changed before the call.
CString acmdSubEntrySummary(ACD_CSubEntryBase* rec) {
  rec->partCode = rec->codePrefix + rec->codeSuffix;
  CString t = CString("部品コード　　　：") + rec->partCode;
  t += CString("\n部品名称　　　　：") + rec->partName;
  t += CString("\n呼出しコード　　：") + rec->callCode;
  t += "\n登録タイプ　　　：";
  if (rec->method == ACD_SUBENTRY_REAL) {
    t += "実寸部品";
  } else if (rec->method == ACD_SUBENTRY_SCALE) {
    t += "倍率部品";
  } else {
    // Every method other than real and scale ends up here, and only here are the three sizes
    // printed.
    t += "３サイズ部品";
    t += CString("\n") + sizeLine("　　　　　　　　　L：", rec->sizeLarge);
    t += CString("\n") + sizeLine("　　　　　　　　　M：", rec->sizeMiddle);
    t += CString("\n") + sizeLine("　　　　　　　　　S：", rec->sizeSmall);
  }
  t += CString("\n大分類　　　　　：") + rec->largeName;
  t += CString("\n中分類　　　　　：") + rec->middleName;
  t += CString("\n小分類　　　　　：") + rec->smallName;
  t += CString("\nライブラリ　　　：") + rec->stockName;
  return t;
}

// Answers 1 only when the record can be registered as it stands. The part and attribute file names
// are filled by the class selection in ACD_CSubEntry::OnCtlNotify, so a record for which no
// library was ever chosen normally fails on them.
int acmdSubEntryRecordComplete(const ACD_CSubEntryBase& rec) {
  if (rec.codePrefix.IsEmpty()) return 0;
  // The sizes count only for the three-size method; for the others they may stay zero.
  if (rec.method == ACD_SUBENTRY_THREE && (rec.sizeLarge == 0 || rec.sizeMiddle == 0 || rec.sizeSmall == 0)) return 0;
  for (const CString* s : {&rec.stockDb, &rec.stockName, &rec.stockCode, &rec.compFile, &rec.attrFile})
    if (s->IsEmpty()) return 0;
  return rec.stockKind == 1 || rec.stockKind == 2 ? 1 : 0;
}

// Puts the view number in the place of the '?': prefix "A?120", suffix "X" and view 3 give
// "A3120X". Only the first character of the number is used, so views are single digits; a prefix
// shorter than two characters is left unchanged.
CString acmdSubEntryViewCode(const ACD_CSubEntryBase& rec, int view) {
  std::string prefix = rec.codePrefix.str();
  char digit[16];
  std::snprintf(digit, sizeof digit, "%d", view);
  if (prefix.size() >= 2) prefix[1] = digit[0];
  return CString(prefix.c_str()) + rec.codeSuffix;
}

// Fills the three class names from the class master, which depends on the stock kind. Returns 0
// only when the master cannot be read; a class that is not found still gives 1 and keeps the name
// the record already had.
int acmdSubEntryReadClassNames(ACD_CSubEntryBase* rec) {
  const std::string master = std::string(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip()) +
                             (rec->stockKind == 2 ? "AcmpCl01.mst" : "AcmpClas.mst");
  std::vector<AIF_CmpClass> classes;
  if (!aifReadCmpClasMaster(master.c_str(), &classes)) return 0;
  const std::string large = rec->largeCode.str(), middle = rec->middleCode.str(), small = rec->smallCode.str();
  // Keys are the codes padded with zeros to the level: large "1", middle "2" and small "3" look
  // for "100", "120" and "123".
  const std::string l00 = large + "00";
  // An empty middle or small code leaves its key empty, and the loop skips it instead of matching
  // an incomplete key.
  const std::string lm0 = middle.empty() ? std::string() : large + middle + "0";
  const std::string lms = small.empty() ? std::string() : large + middle + small;
  // The order of the tests matters when a code is "0": small "0" makes the small key equal to the
  // middle key, and the row then sets the middle name only. Of several rows with the same key the
  // last one wins.
  for (const AIF_CmpClass& c : classes) {
    if (c.key == l00)
      rec->largeName = c.name.c_str();
    else if (!lm0.empty() && c.key == lm0)
      rec->middleName = c.name.c_str();
    else if (!lms.empty() && c.key == lms)
      rec->smallName = c.name.c_str();
  }
  return 1;
}

// Views 3 and 4 are not in rising order: 3 gives 270 and 4 gives 90. View 1 and any unknown number
// give 0.
double acmdSubEntryViewAngle(int view) {
  switch (view) {
    case 2: return 180.0;
    case 3: return 270.0;
    case 4: return 90.0;
    default: return 0.0;
  }
}

namespace {

using K = ADL_CtlKind;
// Controls with the id -1 are fixed labels that the code never addresses. The template below takes
// its count from the array size, so a row can be added without touching a number.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "ﾕｰｻﾞｽﾄｯｸ：", 6, 6, 50, 10, false, nullptr, false},
    {IDC_ETY_STOCK, K::Static, "", 60, 6, 110, 10, false, nullptr, false},
    {IDC_SUBENTRY_DETAIL, K::Button, "詳細設定(&B)...", 172, 4, 50, 14, false, nullptr, false},
    {-1, K::Static, "分類：", 6, 20, 50, 10, false, nullptr, false},
    {IDC_ETY_CLASS, K::Static, "", 60, 20, 160, 10, false, nullptr, false},
    {-1, K::Static, "部品ｺｰﾄﾞ(&C)：", 6, 36, 50, 10, false, nullptr, false},
    {IDC_ETY_PREFIX, K::Static, "", 60, 36, 30, 10, false, nullptr, false},
    {IDC_ETY_CODE, K::Edit, "", 92, 34, 90, 12, false, nullptr, false},
    {-1, K::Static, "部品名称(&N)：", 6, 52, 50, 10, false, nullptr, false},
    {IDC_ETY_NAME, K::Edit, "", 60, 50, 160, 12, false, nullptr, false},
    {-1, K::Static, "呼出しｺｰﾄﾞ(&Y)：", 6, 68, 50, 10, false, nullptr, false},
    {IDC_ETY_CALL, K::Edit, "", 60, 66, 160, 12, false, nullptr, false},
    {IDC_ETY_METHOD_GROUP, K::Group, "登録方法", 6, 84, 214, 60, false, nullptr, false},
    {IDC_ETY_ACTUAL, K::Radio, "実寸", 12, 96, 40, 10, false, nullptr, false},
    {IDC_ETY_THREE, K::Radio, "３サイズ", 12, 110, 40, 10, false, nullptr, false},
    {IDC_ETY_RATIO, K::Radio, "倍率", 12, 124, 40, 10, true, nullptr, false},
    {IDC_ETY_SIZE_GROUP, K::Group, "", 60, 92, 156, 48, false, nullptr, false},
    {IDC_ETY_LARGE_LABEL, K::Static, "大(&L)：", 66, 100, 20, 10, false, nullptr, false},
    {IDC_ETY_LARGE, K::Edit, "", 88, 98, 40, 12, false, nullptr, false},
    {IDC_ETY_MIDDLE_LABEL, K::Static, "中(&M)：", 66, 112, 20, 10, false, nullptr, false},
    {IDC_ETY_MIDDLE, K::Edit, "", 88, 110, 40, 12, false, nullptr, false},
    {IDC_ETY_SMALL_LABEL, K::Static, "小(&S)：", 66, 124, 20, 10, false, nullptr, false},
    {IDC_ETY_SMALL, K::Edit, "", 88, 122, 40, 12, false, nullptr, false},
    {IDC_ETY_AREA, K::Check, "ｴﾘｱﾁｪｯｸ領域を設定する", 6, 150, 100, 10, false, nullptr, false},
    {-1, K::Static, "半径(&A)：", 110, 150, 30, 10, false, nullptr, false},
    {IDC_ETY_RADIUS, K::Edit, "", 142, 148, 40, 12, false, nullptr, false},
    {-1, K::Static, "[m]", 184, 150, 20, 10, false, nullptr, false},
    {IDC_SUBENTRY_SPEC, K::Button, "仕様属性(&A)", 6, 168, 50, 14, false, nullptr, false},
    {IDC_SUBENTRY_RESTRAIN, K::Button, "幾何拘束設定(&R)", 58, 168, 50, 14, true, nullptr, false},
    {IDOK, K::Button, "OK", 110, 168, 36, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 148, 168, 36, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 186, 168, 36, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SUBENTRY_TEMPLATE, "部品登録", 228, 188, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

CString classText(const ACD_CSubEntryBase& r) { return r.largeName + " － " + r.middleName + " － " + r.smallName; }

}  // namespace

ACD_CSubEntry::ACD_CSubEntry(HWND parent) : ACD_CCompEty(parent, &kTemplate, IDC_SUBENTRY_SPEC, 0.1, false) {}

// Recomputes the prefix from the class codes before showing it, so it must run after each change
// of the codes in m_rec; the edit fields for code, name and call code are not touched.
void ACD_CSubEntry::ShowLibrary() {
  m_rec.codePrefix = acmdSubEntryCodePrefix(m_rec.largeCode, m_rec.middleCode, m_rec.smallCode);
  m_strStock = m_rec.stockName;
  m_strPrefix = m_rec.codePrefix;
  m_strClass = classText(m_rec);
  SetCtlText(IDC_ETY_STOCK, static_cast<const char*>(m_strStock));
  SetCtlText(IDC_ETY_PREFIX, static_cast<const char*>(m_strPrefix));
  SetCtlText(IDC_ETY_CLASS, static_cast<const char*>(m_strClass));
}

// Loads the dialog's members from m_rec before the base class initializes, then hides the
// restraint button after it. acmdSubEntryDialog reads the edited members back into the record
// after OK.
BOOL ACD_CSubEntry::OnInitDialog() {
  m_rec.codePrefix = acmdSubEntryCodePrefix(m_rec.largeCode, m_rec.middleCode, m_rec.smallCode);
  m_strStock = m_rec.stockName;
  m_strPrefix = m_rec.codePrefix;
  m_strClass = classText(m_rec);
  m_strCode = m_rec.codeSuffix;
  m_strName = m_rec.partName;
  m_strCall = m_rec.callCode;
  m_large = m_rec.sizeLarge;
  m_middle = m_rec.sizeMiddle;
  m_small = m_rec.sizeSmall;
  // Only three-size has a value of its own here. On the way back 1 becomes ACD_SUBENTRY_THREE and
  // anything else ACD_SUBENTRY_REAL.
  m_method = m_rec.method == ACD_SUBENTRY_THREE ? 1 : 0;
  m_areaRadius = m_rec.areaRadius;
  for (int i = 0; i < 3; ++i) m_areaWord[i] = m_rec.areaWord[i];
  m_systemType = BGB_sCSys.systemType;
  ACD_CCompEty::OnInitDialog();
  ShowCtl(IDC_SUBENTRY_RESTRAIN, false);
  return TRUE;
}

bool ACD_CSubEntry::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SUBENTRY_DETAIL && code == BN_CLICKED) {
    // The library and classification: the part and attribute files sit beside the database.
    // The registration's own choice, the stock of the registration listed first.
    ACD_CSelBunrui chooser(GetSafeHwnd(), 5);
    chooser.m_strSelectStock = m_rec.stockName;
    if (acmdSubsetChooseClass(&m_rec, &chooser)) {
      const std::string db = m_rec.stockDb.str();
      // Drops the three-letter extension but keeps the dot: "LIB.XYZ" becomes "LIB." and yields
      // "LIB.ncp" and "LIB.KDB". A name shorter than three characters is used whole.
      const std::string stem = db.size() >= 3 ? db.substr(0, db.size() - 3) : db;
      m_rec.compFile = (stem + "ncp").c_str();
      m_rec.attrFile = (stem + "KDB").c_str();
      // A library without a capacity of its own leaves the record's present capacity in force; the
      // part file made below is sized with the result.
      m_rec.capacity = m_rec.stockCapacity > 0 ? m_rec.stockCapacity : m_rec.capacity;
      // The view number belonged to the previous choice and is dropped with it.
      m_rec.viewNo = "";
      ShowLibrary();
      // A new library is made at once with its part file, so that the registration names files
      // that exist; one that cannot be made ends the registration.
      if (m_rec.newStock &&
          (!acmdSubEntryCreateLibrary(&m_rec) || !BCO_CComp::CreateFile(m_rec.compFile, m_rec.capacity, 0))) {
        if (bmsgSet(ACD_SUBENTRY_MSG_NO_LIBRARY_MADE, 4, nullptr, 0)) bmsgDispMsgBox(0);
        EndDialog(IDCANCEL);
      }
    }
    return true;
  }
  if (id == IDC_SUBENTRY_RESTRAIN && code == BN_CLICKED) {
    // The sub-dialog edits a copy of the restraint, so cancelling it changes nothing in the
    // record.
    ACD_CRestrainSetDlg dlg(GetSafeHwnd());
    dlg.m_restrain = m_rec.restrain;
    if (dlg.DoModal() == IDOK) m_rec.restrain = dlg.m_restrain;
    return true;
  }
  return ACD_CCompEty::OnCtlNotify(id, code, arg);
}

namespace {

const ADL_CtlDef kRestrainControls[] = {
    {IDC_RESTRAIN_ON, K::Check, "幾何拘束部品にする", 6, 6, 120, 10, false, nullptr, false},
    {-1, K::Static, "拡縮方法：", 6, 22, 50, 10, false, nullptr, false},
    {IDC_RESTRAIN_MODE, K::ComboList, "", 60, 20, 140, 60, false, nullptr, false},
    {-1, K::Static, "拡縮方向：", 6, 38, 50, 10, false, nullptr, false},
    {IDC_RESTRAIN_DIR, K::ComboList, "", 60, 36, 140, 60, false, nullptr, false},
    {IDOK, K::Button, "OK", 86, 56, 54, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 146, 56, 54, 14, false, nullptr, false},
};
const ADL_DlgTemplate kRestrainTemplate = {
    ACD_RESTRAIN_TEMPLATE, "空衛幾何拘束部品属性設定", 206, 76, "ＭＳ Ｐゴシック", 9, kRestrainControls,
    static_cast<int>(sizeof(kRestrainControls) / sizeof(kRestrainControls[0]))};

// Selects by item data, not by position. Without a match the present selection stays, which is why
// OnInitDialog first selects item 0.
void selectData(ADL_CDialog* dlg, int id, uintptr_t data) {
  for (int i = 0; i < dlg->ComboCount(id); ++i)
    if (dlg->ComboItemData(id, i) == data) dlg->ComboSetCurSel(id, i);
}

// A list with no selection answers 0, the same as the data of the first item.
uintptr_t selectedData(const ADL_CDialog* dlg, int id) {
  const int sel = dlg->ComboGetCurSel(id);
  return sel >= 0 ? dlg->ComboItemData(id, sel) : 0;
}

}  // namespace

ACD_CRestrainSetDlg::ACD_CRestrainSetDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kRestrainTemplate, parent) {}

void ACD_CRestrainSetDlg::EnableCombos() {
  const bool on = IsCtlChecked(IDC_RESTRAIN_ON) != 0;
  EnableCtl(IDC_RESTRAIN_MODE, on);
  EnableCtl(IDC_RESTRAIN_DIR, on);
}

// The lists must be filled before the stored values can be selected, and the check box must be set
// before EnableCombos, which reads it.
BOOL ACD_CRestrainSetDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboReset(IDC_RESTRAIN_MODE);
  ComboAdd(IDC_RESTRAIN_MODE, "小さい倍率に合わせる", 0);
  ComboAdd(IDC_RESTRAIN_MODE, "大きい倍率に合わせる", 1);
  ComboAdd(IDC_RESTRAIN_MODE, "拡縮しない", 2);
  ComboReset(IDC_RESTRAIN_DIR);
  ComboAdd(IDC_RESTRAIN_DIR, "ＸＹの小さい／大きい方にあわせる", 0);
  ComboAdd(IDC_RESTRAIN_DIR, "ＹＺの小さい／大きい方にあわせる", 1);
  ComboAdd(IDC_RESTRAIN_DIR, "ＸＺの小さい／大きい方にあわせる", 2);
  ComboAdd(IDC_RESTRAIN_DIR, "ＸＹＺの小さい／大きい方にあわせる", 3);
  ComboSetCurSel(IDC_RESTRAIN_MODE, 0);
  ComboSetCurSel(IDC_RESTRAIN_DIR, 0);
  selectData(this, IDC_RESTRAIN_MODE, static_cast<uintptr_t>(m_restrain.mode()));
  selectData(this, IDC_RESTRAIN_DIR, static_cast<uintptr_t>(m_restrain.direction()));
  CheckCtl(IDC_RESTRAIN_ON, m_restrain.flag != 0 ? 1 : 0);
  EnableCombos();
  return TRUE;
}

bool ACD_CRestrainSetDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_RESTRAIN_ON && code == BN_CLICKED) {
    EnableCombos();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CRestrainSetDlg::OnOK() {
  if (IsCtlChecked(IDC_RESTRAIN_ON)) {
    m_restrain.flag = 1;
    const int mode = static_cast<int>(selectedData(this, IDC_RESTRAIN_MODE)) & 0xFF;
    const int dir = static_cast<int>(selectedData(this, IDC_RESTRAIN_DIR)) & 0xFF;
    // Mode goes into the low byte and direction into the next one, while the bits above 16 are
    // kept: mode 1 with direction 3 gives 0x0301 in the low word.
    m_restrain.modeDir = (m_restrain.modeDir & ~0xFFFF) | mode | (dir << 8);
  } else {
    m_restrain.flag = 0;
    // Switching the restraint off also clears the stored mode and direction, so both lists start
    // at their first item the next time.
    m_restrain.modeDir &= ~0xFFFF;
  }
  EndDialog(IDOK);
}

// Checks the record only in registration mode; any other mode is accepted at once. The prefix is
// tested before the library, so at most one message appears.
bool ACD_CSubEntry::AcceptEntry() {
  if (m_mode != ACD_SUBENTRY_MODE_REGIST) return true;
  const uint32_t key = m_rec.codePrefix.IsEmpty() ? ACD_SUBENTRY_MSG_NO_PREFIX
                       : m_rec.stockName.IsEmpty() ? ACD_SUBENTRY_MSG_NO_LIBRARY
                                                   : 0;
  if (key == 0) return true;
  if (bmsgSet(key, 4, nullptr, 0)) bmsgDispMsgBox(0);
  return false;
}

// Creates the database with its class table, then the attribute table, and last the entry in the
// library list. Returns 1 only when that entry was written; an earlier failure of the database
// leaves the library unlisted.
int acmdSubEntryCreateLibrary(ACD_CSubEntryBase* rec) {
  const CString path = rec->stockDb;
  {
    // The inner block ends the life of the database object before the attribute table opens the
    // same path.
    CIF_SDB db(0x3FFF, 1, nullptr, 0);
    // A library is made only below the common-data folder.
    if (path.IsEmpty() || !acmdSubsetUnderCommonData(path.str()) || !CIF_SDB::CreateFile(path) || !db.Open(path, 1, 0, nullptr)) return 0;
    db.SetSubsetMasterName(rec->stockName);
    ACD_CBunruiTable table;
    table.SetDatabasePath(path);
    table.CreateTable(rec->stockKind);
    db.Close();
  }
  ZSA_CAttrTable attrs;
  attrs.FileNameSet(path);
  // A failure to open the attribute table is not reported and does not stop the registration of
  // the library.
  if (attrs.Open(2, nullptr, 16)) attrs.Close();
  CIF_SUBMANAccess list(static_cast<const char*>(cifSubsetFolder()), 1, 0);
  list.m_strCode = rec->stockCode;
  list.m_strName = rec->stockName;
  list.m_strPath = path;
  if (list.WriteData(1) != 0) return 0;
  // Cleared only after full success; OnCtlNotify tests this flag to decide whether the library
  // must be created.
  rec->newStock = 0;
  return 1;
}

// Returns 1 when the dialog was not confirmed, 2 when it was confirmed and the design data was
// asked for, and 0 for a plain OK. The caller must treat both 0 and 2 as a changed record.
int acmdSubEntryDialog(ACD_CSubEntryBase* rec, int mode) {
  ACD_CSubEntry dlg(bwndGetMainFrame());
  dlg.m_rec = *rec;
  dlg.m_rec.capacity = rec->capacity;
  dlg.m_mode = mode;
  if (dlg.DoModal() != IDOK) return 1;
  ACD_CSubEntryBase& r = dlg.m_rec;
  r.codeSuffix = dlg.m_strCode;   // upper-cased by the dialog
  // Must follow the suffix assignment, since the full code is joined from it.
  r.partCode = r.codePrefix + r.codeSuffix;
  r.partName = dlg.m_strName;
  r.callCode = dlg.m_strCall;
  r.method = dlg.m_method == 1 ? ACD_SUBENTRY_THREE : ACD_SUBENTRY_REAL;
  r.sizeLarge = dlg.m_large;
  r.sizeMiddle = dlg.m_middle;
  r.sizeSmall = dlg.m_small;
  r.areaRadius = dlg.m_areaRadius;
  *rec = r;
  rec->capacity = dlg.m_rec.capacity;
  return dlg.m_designDataAsked ? 2 : 0;
}
