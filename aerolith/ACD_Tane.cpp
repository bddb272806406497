// The air-outlet dialog and the default box-size master (see ACD_Tane.h).
#include "ACD_Tane.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "mfc/afxfile.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;

// Offered in change mode alone, as the first item with data 255. It shifts the positions of the
// items after it by one, which is why fixed positions below are written as m_bChange ? 1 : 0.
const char kNoChange[] = "変更なし";
// OnOK and OnKillfocusCeiling compare the control's text with this string, so the list item and
// the constant have to stay identical.
const char kNotSet[] = "設定なし";

// The size list and the L field share the place at 66, 38, as do their labels; FillSizeList shows
// one set or the other. Controls with id -1 are not addressed by the code.
const ADL_CtlDef kControls[] = {
    {IDC_TANE_PLACE_LABEL, K::Static, "配置方法(&F)：", 8, 8, 56, 10, false, nullptr, false},
    {IDC_TANE_PLACE, K::ComboList, "", 66, 6, 70, 60, false, nullptr, false},
    {-1, K::Static, "制気口種類(&C)：", 8, 24, 56, 10, false, nullptr, false},
    {IDC_TANE_KIND, K::ComboList, "", 66, 22, 70, 120, false, nullptr, false},
    {IDC_TANE_SIZE_LABEL, K::Static, "サイズ(&S)：", 8, 40, 56, 10, true, nullptr, false},
    {IDC_TANE_SIZE, K::ComboList, "", 66, 38, 70, 120, true, nullptr, false},
    {IDC_TANE_L_LABEL, K::Static, "サイズ L(&L)：", 8, 40, 56, 10, true, nullptr, false},
    {IDC_TANE_L, K::ComboEdit, "", 66, 38, 40, 120, true, nullptr, false},
    {IDC_TANE_W_LABEL, K::Static, "サイズ W(&W)：", 8, 56, 56, 10, true, nullptr, false},
    {IDC_TANE_W, K::ComboEdit, "", 66, 54, 40, 120, true, nullptr, false},
    {-1, K::Static, "ＢＯＸ(&B)：", 146, 8, 40, 10, false, nullptr, false},
    {IDC_TANE_BOX, K::ComboList, "", 188, 6, 90, 60, false, nullptr, false},
    {IDC_TANE_BOX_LABEL1, K::Static, "ＢＯＸ", 146, 24, 30, 10, false, nullptr, false},
    {IDC_TANE_BOX_LABEL2, K::Static, "サイズ", 146, 34, 30, 10, false, nullptr, false},
    {IDC_TANE_BOX_L_LABEL, K::Static, "(&L)：", 178, 24, 20, 10, false, nullptr, false},
    {IDC_TANE_BOX_L, K::ComboEdit, "", 200, 22, 40, 120, false, nullptr, false},
    {IDC_TANE_BOX_W_LABEL, K::Static, "(&W)：", 178, 40, 20, 10, false, nullptr, false},
    {IDC_TANE_BOX_W, K::ComboEdit, "", 200, 38, 40, 120, false, nullptr, false},
    {IDC_TANE_BOX_H_LABEL, K::Static, "(&H)：", 178, 56, 20, 10, false, nullptr, false},
    {IDC_TANE_BOX_H, K::ComboEdit, "", 200, 54, 40, 120, false, nullptr, false},
    {-1, K::Static, "BOXの下端(&F)：", 8, 80, 56, 10, false, nullptr, false},
    {-1, K::Static, "ＦＬ", 66, 80, 14, 10, false, nullptr, false},
    {IDC_TANE_BOTTOM_PLUS, K::Static, "+", 80, 80, 6, 10, true, nullptr, false},
    {IDC_TANE_BOTTOM, K::ComboEdit, "", 88, 78, 50, 60, false, nullptr, false},
    {-1, K::Static, "天井高さ(&T)：", 8, 96, 56, 10, false, nullptr, false},
    {-1, K::Static, "ＦＬ", 66, 96, 14, 10, false, nullptr, false},
    {IDC_TANE_CEIL_PLUS, K::Static, "+", 80, 96, 6, 10, true, nullptr, false},
    {IDC_TANE_CEIL, K::ComboEdit, "", 88, 94, 50, 60, false, nullptr, false},
    {IDC_TANE_GETINFO, K::Button, "情報取得(&G)", 8, 128, 60, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 120, 128, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 176, 128, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 232, 128, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_TANEMO_DLG_TEMPLATE, "制気口変更", 286, 150, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The code is what the outlet record stores as its kind and what the list keeps as item data. It
// differs from the list position: "Ｖ" is the seventh row but has code 12.
struct KindRow {
  const char* name;
  uint8_t code;
};
// The kinds in the order of the kind list.
const KindRow kKinds[] = {{"アネモＣ２", 0}, {"アネモＥ２", 1}, {"パンＰＣ", 2},   {"パンＰＥ", 3},  {"ラインＢＬ", 4},
                          {"ラインＣＬ", 5}, {"Ｖ", 12},        {"Ｈ", 13},        {"ＶＨ", 14},     {"ＨＶ", 15},
                          {"ＶＳ", 16},      {"ＨＳ", 7},       {"ＨＶＳ", 17},    {"ＶＨＳ", 6},    {"ＶＨＳ消音", 18},
                          {"排煙口", 8},     {"スリット", 9},   {"パンチング", 19}, {"パンカルーバ", 10}, {"ノズル", 11},
                          {"マッシュルーム", 20}};

// Kind 0 offers all eight sizes, kinds 1 to 3 the first seven, so a list position means the same
// size in all four.
const char* const kAnemoSizes[] = {"#12.5", "#15", "#20", "#25", "#30", "#35", "#37.5", "#40"};
const char* const kPunkaSizes[] = {"3", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20"};
const char* const kNozzleSizes[] = {" #51", " #64", " #76", " #89", " #95", "#102", "#108", "#114", "#121",
                                    "#133", "#152", "#200", "#250", "#300", "#350", "#400", "#450", "#500"};
const char* const kMushSizes[] = {"8", "10", "12"};
// Combined with four types for kind 4 (9 x 4 = 36 sizes) and with the 13 slot counts for kind 5 (9
// x 13 = 117 sizes). The products must equal the row counts in kListRows.
const int kLengths[9] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
const int kSlots[13] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
const char* const kBoxValues[] = {"100", "150", "200", "250", "300", "350", "400", "450", "500",
                                  "550", "600", "650", "700", "750", "800", "850", "900", "1100",
                                  "1350", "1600", "1850", "2100", "2600", "3100", "3600", "4100"};
const char* const kFreeValues[] = {"50",  "100", "150", "200", "250", "300", "350", "400", "450", "500",
                                   "550", "600", "650", "700", "750", "800", "850", "900", "1000", "1100",
                                   "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000"};
// Section names in the order in which the master file must hold them. The first six are list
// sections, the other twelve offset sections, and sectionOf returns positions in this table.
const char* const kSections[18] = {"C2", "E2", "PC", "PE", "BL", "CL", "VHS", "HS", "HAI",
                                   "SL", "V",  "H",  "VH", "HV", "VS", "HVS", "VHSSYO", "PNT"};
// LIST lines expected for each of the six list sections. A row belongs to the size at the same
// position in acdTanemoSizeTexts, so the two have to be changed together.
const int kListRows[6] = {8, 7, 7, 7, 36, 117};

// The master section of a kind, -1 for none.
int sectionOf(int kind) {
  // Kinds 0 to 9 are their own section number. Kinds 12 to 19 move down by two, so 12 gives 10 and
  // 19 gives 17; kinds 10, 11 and 20 have no section.
  if (kind >= 0 && kind <= 5) return kind;
  switch (kind) {
    case 6: return 6;
    case 7: return 7;
    case 8: return 8;
    case 9: return 9;
    default: return kind >= 12 && kind <= 19 ? kind - 2 : -1;
  }
}

}  // namespace

// The order of the texts is binding: positions in this list are converted to and from the record's
// size code and also pick the row of the box-size master. Free-size and unknown kinds return an
// empty list.
std::vector<std::string> acdTanemoSizeTexts(int kind) {
  std::vector<std::string> out;
  if (kind == 0) out.assign(kAnemoSizes, kAnemoSizes + 8);
  else if (kind >= 1 && kind <= 3) out.assign(kAnemoSizes, kAnemoSizes + 7);
  else if (kind == 4) {
    // The type changes fastest and the length every four items. Item 9 has remainder 1 and
    // quotient 2, which gives "D型-1500".
    for (int i = 0; i < 36; ++i) out.push_back(std::string(i % 4 == 0 ? "S" : i % 4 == 1 ? "D" : i % 4 == 2 ? "T" : "K") +
                                               "型-" + std::to_string(kLengths[i / 4]));
  } else if (kind == 5) {
    for (int i = 0; i < 117; ++i) {
      char buf[16];
      // The slot count changes fastest and the length every 13 items. Item 30 has remainder 4 and
      // quotient 2, which gives " 5-1500"; the count is padded to two places.
      std::snprintf(buf, sizeof buf, "%2d-%d", kSlots[i % 13], kLengths[i / 13]);
      out.push_back(buf);
    }
  } else if (kind == 10) out.assign(kPunkaSizes, kPunkaSizes + 11);
  else if (kind == 11) out.assign(kNozzleSizes, kNozzleSizes + 18);
  else if (kind == 20) out.assign(kMushSizes, kMushSizes + 3);
  return out;
}

// Searches by code, not by list position; a code that is not in the table, such as 255, gives
// null.
const char* acdTanemoKindName(int kind) {
  for (const KindRow& k : kKinds)
    if (k.code == kind) return k.name;
  return nullptr;
}

namespace {

// The default size index of a list kind.
int defaultIndex(int kind) {
  // Positions in the size list of the kind, for example 9 is "D型-1500", 10 is "#152" for kind 11,
  // and 3 is "#25" for kinds 0 to 3. They have to be revised when a size table changes.
  switch (kind) {
    case 4: return 9;
    case 5: return 30;
    case 10: return 5;
    case 11: return 10;
    case 20: return 2;
    default: return 3;
  }
}

// Fields are counted from 1, and a missing one reads as empty: field 2 of "KIND,C2" is "C2", field
// 3 is "". The last field runs to the end of the line. Quotes and blanks get no special treatment.
std::string field(const std::string& line, int n) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) {
    const size_t c = line.find(',', start);
    if (c == std::string::npos) return std::string();
    start = c + 1;
  }
  const size_t end = line.find(',', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Fields 3, 4 and 5 of a line as the three numbers of a triple (a missing or wrong number reads
// as 0).
void ReadTriple(const std::string& line, tagACD_BoxSizeTriple* out) {
  out->l = std::atoi(field(line, 3).c_str());
  out->w = std::atoi(field(line, 4).c_str());
  out->h = std::atoi(field(line, 5).c_str());
}

// The next line of the file without its line end; false at the end of the file.
bool nextLine(CStdioFile& file, std::string* out) {
  CString l;
  // At the end of the file the caller's string keeps its previous content, so the return value has
  // to be checked before the line is used.
  if (!file.ReadString(l)) return false;
  *out = static_cast<const char*>(l);
  while (!out->empty() && (out->back() == '\r' || out->back() == '\n')) out->pop_back();
  return true;
}

// One section of the file: its KIND line of the expected name, for the free-size kinds the
// SIZEBASE and OFFSET lines, then `listRows` LIST lines; false at the first line that is missing
// or not the expected one.
bool ReadSection(CStdioFile& file, const char* name, int listRows, bool offsets, tagACD_BoxSizeKind* k) {
  std::string l;
  if (!nextLine(file, &l) || field(l, 1) != "KIND" || field(l, 2) != name) return false;
  if (offsets) {
    if (!nextLine(file, &l) || field(l, 1) != "SIZEBASE") return false;
    tagACD_BoxSizeTriple base;
    ReadTriple(l, &base);
    // Of the SIZEBASE line just the height is kept, because L and W of these kinds come from the
    // outlet itself.
    k->sizeBaseH = base.h;
    if (!nextLine(file, &l) || field(l, 1) != "OFFSET") return false;
    ReadTriple(l, &k->offset);
  }
  // Emptied first, so reading a section again does not append to rows from an earlier read.
  k->list.clear();
  for (int i = 0; i < listRows; ++i) {
    if (!nextLine(file, &l) || field(l, 1) != "LIST") return false;
    k->list.emplace_back();
    ReadTriple(l, &k->list.back());
  }
  return true;
}

// Drops the decimals toward zero: 2700.9 becomes "2700" and -0.5 becomes "0".
std::string dec(double v) { return std::to_string(static_cast<long long>(v)); }

// Accepts a whole decimal number between lo and hi, both included. The output is also written for
// a number outside the range, so callers rely on the return value.
bool inRange(const std::string& t, long lo, long hi, long* out) {
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  // The conversion must reach the end of the text, so "300mm", "12.5" and an empty field are
  // refused.
  if (t.empty() || !end || *end != 0) return false;
  *out = v;
  return v >= lo && v <= hi;
}

}  // namespace

// Kinds whose size is entered as L and W instead of being picked from a list. This choice decides
// which controls, record fields and master sections are used throughout the dialog.
bool acdTanemoIsFreeSize(int kind) { return (kind >= 6 && kind <= 9) || (kind >= 12 && kind <= 19); }
bool acdTanemoNoBox(int kind) { return kind == 10 || kind == 11 || kind == 20; }

// List kinds are looked up by size index, which is derived from the stored code, and free-size
// kinds by L and W. Kinds 10, 11 and 20, and sizes without an entry, give 0.
int32_t acdTanemoOutletHeight(const ZCO_CTanemoSunpo& sunpo, const tagZ_FigAttrComp_Tanemo& rec) {
  const tagZCO_TaneSunElem* e = nullptr;
  if (rec.kind <= 5)
    e = sunpo.GetIndexGrp(rec.kind, ZCO_CTanemoKataban().GetAnemoIndexFromCode(rec.kind, rec.GetKataban()));
  else if (acdTanemoIsFreeSize(rec.kind))
    e = sunpo.GetSizeGrp(rec.kind, rec.GetSizeL(), rec.GetSizeW());
  return e ? e->height : 0;
}

// ---- the default box-size master ----------------------------------------------------------

ACD_CBoxSizeMaster::ACD_CBoxSizeMaster() {
  // A failed load is reported but the object stays usable: GetBoxSize then returns 0 and leaves
  // its default box in the record.
  if (!Load()) {
    const char* inserts[2] = {"デフォルトＢＯＸサイズマスタのアクセスに失敗しました。", nullptr};
    if (bmsgSet(0x500400AF, 4, inserts, 0)) bmsgDispMsgBox(0);
  }
}

int ACD_CBoxSizeMaster::Load() {
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip()) + "TanBxSzS.kmt";
  CStdioFile file;
  // Opened for exclusive use, so this also fails while another program holds the file open. Each
  // return below closes the file through its destructor.
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeText | CFile::shareExclusive)) return 0;
  CString line;
  // The first line is read and dropped; the sections start on the second.
  if (!file.ReadString(line)) return 0;
  // All 18 sections must be present and in order. One wrong line ends the load, and loaded is set
  // after the last section, so partly read sections are not used.
  for (int s = 0; s < 18; ++s)
    if (!ReadSection(file, kSections[s], s < 6 ? kListRows[s] : 0, s >= 6, &sections[s])) return 0;
  loaded = 1;
  return 1;
}

int ACD_CBoxSizeMaster::GetBoxSize(tagZ_FigAttrComp_Tanemo* rec) const {
  // The default box of 400 x 400 x 250 is written before any check, so the record holds a usable
  // box size even when the result is 0.
  rec->boxL = 400;
  rec->boxW = 400;
  rec->boxH = 250;
  if (!loaded) return 0;
  const int kind = rec->kind;
  // Success without a lookup: these kinds have no section, and the record keeps the default
  // values.
  if (acdTanemoNoBox(kind)) return 1;
  const int s = sectionOf(kind);
  if (s < 0) return 0;
  return kind <= 5 ? GetListBoxSize(rec, sections[s]) : GetOffsetBoxSize(rec, sections[s]);
}

int ACD_CBoxSizeMaster::GetListBoxSize(tagZ_FigAttrComp_Tanemo* rec, const tagACD_BoxSizeKind& k) {
  // Here the size field of the record is used as a row number, so the caller must put the list
  // position there, as UpdateBoxSize does, and not the stored size code.
  const size_t i = rec->GetKataban();
  if (i >= k.list.size()) return 0;
  rec->boxL = uint32_t(k.list[i].l);
  rec->boxW = uint32_t(k.list[i].w);
  rec->boxH = uint32_t(k.list[i].h);
  return 1;
}

int ACD_CBoxSizeMaster::GetOffsetBoxSize(tagZ_FigAttrComp_Tanemo* rec, const tagACD_BoxSizeKind& k) {
  // The sum is made with signed numbers so that a negative offset also works: L 400 with an offset
  // of -50 gives 350.
  rec->boxL = uint32_t(int32_t(rec->GetSizeL()) + k.offset.l);
  rec->boxW = uint32_t(int32_t(rec->GetSizeW()) + k.offset.w);
  // The height does not depend on the outlet size; it is the section's base height plus its height
  // offset.
  rec->boxH = uint32_t(k.sizeBaseH + k.offset.h);
  return 1;
}

// Goes from the position in the size list to the code the record stores; IndexFromKataban goes the
// other way. OnOK needs the first, showing a source outlet the second.
uint8_t ACD_CBoxSizeMaster::KatabanFromIndex(uint8_t kind, uint8_t index) {
  return uint8_t(ZCO_CTanemoKataban().GetAnemoCodeFromIndex(kind, index));
}

uint8_t ACD_CBoxSizeMaster::IndexFromKataban(uint8_t kind, uint8_t kataban) {
  return uint8_t(ZCO_CTanemoKataban().GetAnemoIndexFromCode(kind, kataban));
}

// ---- the dialog -----------------------------------------------------------------------------

ACD_TAnemoDlg::ACD_TAnemoDlg(HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), m_pTanemo(new tagZ_FigAttrComp_Tanemo{}) {}

// The dialog owns the record it allocated in its constructor, so a caller must copy the result out
// before the dialog is destroyed.
ACD_TAnemoDlg::~ACD_TAnemoDlg() { delete m_pTanemo; }

// Meaningful after OnOK, which sets the four flags: kind, box, bottom and ceiling must all have
// been left as they were.
int ACD_TAnemoDlg::IsUnchanged() const {
  return m_bKindKeep && m_bBoxKeep && m_bBottomKeep && m_bCeilingKeep ? 1 : 0;
}

int ACD_TAnemoDlg::selectedKind() const {
  const int sel = ComboGetCurSel(IDC_TANE_KIND);
  // 255 stands both for no selection and for the "変更なし" item. Callers therefore test for a kind
  // above 20 to cover the two together.
  return sel < 0 ? 255 : int(ComboItemData(IDC_TANE_KIND, sel) & 0xFF);
}

void ACD_TAnemoDlg::setByText(int id, const std::string& text) {
  const int i = ComboFindExact(id, text);
  m_filling = true;
  // The text of the found item is compared once more, so an item is selected only when it is
  // identical; any other text goes into the edit part as typed.
  if (i >= 0 && ComboItemText(id, i) == text) {
    ComboSetCurSel(id, i);
  } else {
    ComboSetCurSel(id, -1);
    SetCtlText(id, text);
  }
  // The flag is cleared, not restored, so a caller that is itself filling controls has to set
  // m_filling again after this call.
  m_filling = false;
}

BOOL ACD_TAnemoDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // While the flag is set, OnCtlNotify swallows notifications, so filling the lists does not start
  // the handlers on half-built controls.
  m_filling = true;
  m_bGetInfo = 0;
  m_bKindKeep = m_bBoxKeep = m_bBottomKeep = m_bCeilingKeep = 0;
  if (!m_strTitle.empty()) SetWindowText(m_strTitle.c_str());
  // Four characters are enough for the largest values OnOK accepts, 5000 for the outlet and 9999
  // for the box.
  for (int id : {IDC_TANE_L, IDC_TANE_W, IDC_TANE_BOX_L, IDC_TANE_BOX_W, IDC_TANE_BOX_H}) LimitCtlText(id, 4);
  LimitCtlText(IDC_TANE_BOTTOM, 8);
  LimitCtlText(IDC_TANE_CEIL, 8);
  for (const char* m : {"フリー", "スタンプ", "領域"}) ComboAdd(IDC_TANE_PLACE, m);
  // A place of -1 means that the placing method does not apply, and its list is disabled without a
  // selection.
  const bool place = m_nPlace != -1;
  if (place) ComboSetCurSel(IDC_TANE_PLACE, m_nPlace);
  EnableCtl(IDC_TANE_PLACE_LABEL, place);
  EnableCtl(IDC_TANE_PLACE, place);
  if (m_bChange) ComboAdd(IDC_TANE_KIND, kNoChange, 255);
  for (const KindRow& k : kKinds) ComboAdd(IDC_TANE_KIND, k.name, k.code);
  if (m_bChange) ComboAdd(IDC_TANE_BOX, kNoChange, 255);
  ComboAdd(IDC_TANE_BOX, "設定なし", 0);
  ComboAdd(IDC_TANE_BOX, "ボックス付", 1);
  ComboAdd(IDC_TANE_BOX, "消音ボックス付", 2);
  for (int id : {IDC_TANE_BOX_L, IDC_TANE_BOX_W, IDC_TANE_BOX_H})
    for (const char* v : kBoxValues) ComboAdd(id, v);
  for (int id : {IDC_TANE_BOTTOM, IDC_TANE_CEIL}) {
    ComboReset(id);
    if (m_bChange) ComboAdd(id, kNoChange, 255);
    ComboAdd(id, kNotSet, 0);
  }
  // In design mode the two levels cannot be edited; OnSelchangeBox makes the same test so that it
  // does not enable the bottom field again.
  if (AGB_sCSys.GetSekkeiMode()) {
    EnableCtl(IDC_TANE_BOTTOM, false);
    EnableCtl(IDC_TANE_CEIL, false);
  }
  m_filling = false;
  setByText(IDC_TANE_BOX_L, "400");
  setByText(IDC_TANE_BOX_W, "400");
  setByText(IDC_TANE_BOX_H, "250");
  m_nCurKind = 0;
  m_bCommon = 0;
  if (m_bHasSource) {
    // A copy of the record as it came in. OnOK compares against it to set the change flags, after
    // *m_pTanemo has been overwritten.
    m_Source = *m_pTanemo;
    int found = -1;
    // The item is found by its data, since list position and kind code differ. An unknown kind
    // leaves the list without a selection.
    for (int i = 0; i < ComboCount(IDC_TANE_KIND); ++i)
      if (ComboItemData(IDC_TANE_KIND, i) == m_Source.kind && !(m_bChange && i == 0)) found = i;
    m_filling = true;
    ComboSetCurSel(IDC_TANE_KIND, found);
    m_filling = false;
    // The order matters from here on: the kind handler builds the size controls, then the source's
    // size is selected in them, and this in turn sets the box from the master.
    OnSelchangeKind();
    ShowSourceSize();
    // Adds up the list position. A sound-lined box in change mode gives 1 + 1 + 1 = 3, after
    // "変更なし", "設定なし" and "ボックス付".
    const int boxItem = (m_Source.box == 1 ? 1 : 0) + (m_Source.box == 1 && m_Source.soundLined ? 1 : 0) + (m_bChange ? 1 : 0);
    m_filling = true;
    ComboSetCurSel(IDC_TANE_BOX, boxItem);
    m_filling = false;
    OnSelchangeBox();
    // Comes last of the size steps so that the outlet's own box size replaces the one the master
    // proposed.
    if (m_Source.box == 1) ShowSourceBoxSize();
    ShowLevels();
  } else {
    // Without a source no kind is selected yet, so the size controls stay hidden and the box
    // fields disabled until the user chooses.
    for (int id : {IDC_TANE_SIZE_LABEL, IDC_TANE_SIZE, IDC_TANE_L_LABEL, IDC_TANE_W_LABEL, IDC_TANE_L, IDC_TANE_W})
      ShowCtl(id, false);
    for (int id : {IDC_TANE_BOX_LABEL1, IDC_TANE_BOX_LABEL2, IDC_TANE_BOX_L_LABEL, IDC_TANE_BOX_W_LABEL,
                   IDC_TANE_BOX_H_LABEL, IDC_TANE_BOX_L, IDC_TANE_BOX_W, IDC_TANE_BOX_H})
      EnableCtl(id, false);
    if (!m_bChange) EnableCtl(IDC_TANE_BOTTOM, false);
  }
  if (selectedKind() == 255) {
    // With no kind shown, the selected outlets are searched for a shared kind and size, which
    // RememberSlot can use later as the starting values.
    if (!m_aNodes.empty()) CollectCommonOutlet();
    if (m_bCommon == 1) m_nCurKind = m_Source.kind;
  } else {
    m_nCurKind = uint8_t(selectedKind());
  }
  // The handler calls above may already have stored values in the slots. They are cleared, and
  // then just the state now on screen is remembered.
  for (Slot& slot : m_slots) slot = Slot();
  if (selectedKind() <= 20) RememberSlot(selectedKind(), false);
  return TRUE;
}

// Kinds that share a slot hand their size on to each other: a change from kind 0 to 2 keeps the
// list position, and a change between free-size kinds keeps L and W.
int ACD_TAnemoDlg::SlotOf(int kind) {
  if (kind >= 0 && kind <= 3) return 0;
  if (kind == 4) return 1;
  if (kind == 5) return 2;
  if (kind == 10) return 3;
  if (kind == 11) return 4;
  if (kind == 20) return 5;
  return acdTanemoIsFreeSize(kind) ? 6 : -1;
}

// Stores the shown size and box texts in the kind's slot. When no size is shown and common is set,
// the shared values from CollectCommonOutlet are used instead. Must run before the size lists are
// reset.
void ACD_TAnemoDlg::RememberSlot(int kind, bool common) {
  const int s = SlotOf(kind);
  if (s < 0) return;
  Slot& slot = m_slots[s];
  const bool withBox = !acdTanemoNoBox(kind);
  auto boxFromSource = [&] {
    tagZ_FigAttrComp_Tanemo r = m_Source;
    m_BoxMaster.GetBoxSize(&r);
    r = m_Source;   // the box texts are the source's own box values
    slot.box[0] = std::to_string(r.boxL);
    slot.box[1] = std::to_string(r.boxW);
    slot.box[2] = std::to_string(r.boxH);
  };
  auto boxShown = [&] {
    slot.box[0] = CtlText(IDC_TANE_BOX_L);
    slot.box[1] = CtlText(IDC_TANE_BOX_W);
    slot.box[2] = CtlText(IDC_TANE_BOX_H);
  };
  if (acdTanemoIsFreeSize(kind)) {
    slot.sizeL = CtlText(IDC_TANE_L);
    slot.sizeW = CtlText(IDC_TANE_W);
    if (slot.sizeL.empty() && slot.sizeW.empty() && common && m_bCommon == 1) {
      slot.sizeL = std::to_string(m_Source.GetSizeL());
      slot.sizeW = std::to_string(m_Source.GetSizeW());
      boxFromSource();
    } else {
      boxShown();
    }
    return;
  }
  // -1 when no size is selected, and FillSizeList does not restore a negative index.
  slot.index = ComboGetCurSel(IDC_TANE_SIZE);
  if (slot.index < 0 && common && m_bCommon == 1) {
    slot.index = ACD_CBoxSizeMaster::IndexFromKataban(uint8_t(kind), m_Source.GetKataban());
    if (withBox) boxFromSource();
  } else if (withBox) {
    boxShown();
  }
}

void ACD_TAnemoDlg::OnSelchangeKind() {
  // m_nCurKind still names the kind being left, and the controls still hold its values. After
  // "変更なし" it is 255, and there is nothing to remember.
  if (m_nCurKind <= 20) RememberSlot(m_nCurKind, true);
  const int kind = selectedKind();
  FillSizeList(kind);
  m_nCurKind = uint8_t(kind);
}

int ACD_TAnemoDlg::FillSizeList(int kind) {
  m_filling = true;
  // Everything is hidden and emptied first, so "変更なし", which returns just below, leaves no size
  // control visible.
  for (int id : {IDC_TANE_SIZE_LABEL, IDC_TANE_L_LABEL, IDC_TANE_W_LABEL, IDC_TANE_SIZE, IDC_TANE_L, IDC_TANE_W})
    ShowCtl(id, false);
  for (int id : {IDC_TANE_SIZE, IDC_TANE_L, IDC_TANE_W}) ComboReset(id);
  m_filling = false;
  if (kind > 20) return 0;
  m_filling = true;
  if (acdTanemoIsFreeSize(kind)) {
    for (int id : {IDC_TANE_L_LABEL, IDC_TANE_W_LABEL, IDC_TANE_L, IDC_TANE_W}) ShowCtl(id, true);
    for (int id : {IDC_TANE_L, IDC_TANE_W})
      for (const char* v : kFreeValues) ComboAdd(id, v);
  } else {
    ShowCtl(IDC_TANE_SIZE_LABEL, true);
    ShowCtl(IDC_TANE_SIZE, true);
    for (const std::string& t : acdTanemoSizeTexts(kind)) ComboAdd(IDC_TANE_SIZE, t);
  }
  if (acdTanemoNoBox(kind)) {
    // Position of "設定なし", which is 1 in change mode because "変更なし" comes first. The list is then
    // locked, as these kinds take no box.
    ComboSetCurSel(IDC_TANE_BOX, m_bChange ? 1 : 0);
    EnableCtl(IDC_TANE_BOX, false);
  } else {
    EnableCtl(IDC_TANE_BOX, true);
  }
  m_filling = false;
  // Called directly, since the selection was changed with m_filling set; it brings the box fields
  // in line with the box list.
  OnSelchangeBox();
  const int s = SlotOf(kind);
  // Remembered values are restored in change mode alone; otherwise each kind starts with its
  // default size.
  Slot* slot = m_bChange && s >= 0 ? &m_slots[s] : nullptr;
  auto restoreBox = [&] {
    setByText(IDC_TANE_BOX_L, slot->box[0]);
    setByText(IDC_TANE_BOX_W, slot->box[1]);
    setByText(IDC_TANE_BOX_H, slot->box[2]);
  };
  if (acdTanemoIsFreeSize(kind)) {
    // The text "-1" in L or W means that the slot has nothing to restore.
    if (slot && slot->sizeL != "-1" && slot->sizeW != "-1") {
      setByText(IDC_TANE_L, slot->sizeL);
      setByText(IDC_TANE_W, slot->sizeW);
      restoreBox();
      return 1;
    }
    setByText(IDC_TANE_L, "400");
    setByText(IDC_TANE_W, "300");
  } else {
    // Kinds 1 to 3 have no eighth size: an index remembered from "アネモＣ２" is not restored.
    const bool restore = slot && slot->index >= 0 && slot->index < ComboCount(IDC_TANE_SIZE);
    m_filling = true;
    ComboSetCurSel(IDC_TANE_SIZE, restore ? slot->index : defaultIndex(kind));
    m_filling = false;
    if (restore) {
      if (!acdTanemoNoBox(kind)) restoreBox();
      else UpdateBoxSize(0);
      return 1;
    }
    UpdateBoxSize(0);
    // The remembered position did not fit this list. Position 7 from kind 0, for example, does not
    // exist in the seven sizes of kind 1, so the slot takes the default 3 and the box now shown.
    if (slot && slot->index >= 0) {
      slot->index = defaultIndex(kind);
      slot->box[0] = CtlText(IDC_TANE_BOX_L);
      slot->box[1] = CtlText(IDC_TANE_BOX_W);
      slot->box[2] = CtlText(IDC_TANE_BOX_H);
    }
    return 1;
  }
  UpdateBoxSize(0);
  return 1;
}

// Proposes the box for the size now shown. Mode 0 writes all three values, mode 1 leaves W alone
// after a change of L, mode 2 leaves L alone after a change of W. The height is written in each
// mode.
void ACD_TAnemoDlg::UpdateBoxSize(int mode) {
  const int kind = selectedKind();
  if (ComboGetCurSel(IDC_TANE_KIND) < 0 || kind > 20) return;
  tagZ_FigAttrComp_Tanemo rec{};
  rec.kind = uint8_t(kind);
  rec.lineBL = kind == 4 || kind == 5 ? 1 : 0;
  if (acdTanemoIsFreeSize(kind)) {
    // An empty or unreadable field counts as 0, which happens while the user is still typing; the
    // range is checked in OnOK.
    rec.SetSizeL(uint32_t(std::atoi(CtlText(IDC_TANE_L).c_str())));
    rec.SetSizeW(uint32_t(std::atoi(CtlText(IDC_TANE_W).c_str())));
  } else {
    const int sel = ComboGetCurSel(IDC_TANE_SIZE);
    if (sel < 0) return;
    // The plain list position goes in here, because GetListBoxSize uses it as the row number. This
    // record is temporary and is not handed out.
    rec.SetKataban(uint8_t(sel));
  }
  if (!m_BoxMaster.GetBoxSize(&rec)) return;
  if (mode != 2) setByText(IDC_TANE_BOX_L, std::to_string(rec.boxL));
  if (mode != 1) setByText(IDC_TANE_BOX_W, std::to_string(rec.boxW));
  setByText(IDC_TANE_BOX_H, std::to_string(rec.boxH));
}

void ACD_TAnemoDlg::OnSelchangeBox() {
  const int sel = ComboGetCurSel(IDC_TANE_BOX);
  const int b = sel < 0 ? -1 : int(ComboItemData(IDC_TANE_BOX, sel) & 0xFF);
  // Items 1 and 2 are real boxes with a size to enter; "設定なし" and "変更なし" both lock the size
  // fields.
  const bool on = b == 1 || b == 2;
  for (int id : {IDC_TANE_BOX_LABEL1, IDC_TANE_BOX_LABEL2, IDC_TANE_BOX_L_LABEL, IDC_TANE_BOX_W_LABEL,
                 IDC_TANE_BOX_H_LABEL, IDC_TANE_BOX_L, IDC_TANE_BOX_W, IDC_TANE_BOX_H})
    EnableCtl(id, on);
  // The bottom height stays open for "変更なし" too, and closes for "設定なし", where there is no box.
  if (!AGB_sCSys.GetSekkeiMode()) EnableCtl(IDC_TANE_BOTTOM, b != 0);
}

void ACD_TAnemoDlg::OnKillfocusBoxBottom() {
  const int sel = ComboGetCurSel(IDC_TANE_BOTTOM);
  // With "変更なし" chosen the text is not a number and must not be converted.
  if (sel >= 0 && ComboItemData(IDC_TANE_BOTTOM, sel) == 255) return;
  const std::string t = CtlText(IDC_TANE_BOTTOM);
  if (t.empty()) {
    ShowCtl(IDC_TANE_BOTTOM_PLUS, false);
    return;
  }
  m_dBoxBottom = std::atof(t.c_str());
  setByText(IDC_TANE_BOTTOM, dec(m_dBoxBottom));
  // Read back from the control so that the member equals the displayed value: an entry of 2700.9
  // is shown and kept as 2700.
  m_dBoxBottom = std::atof(CtlText(IDC_TANE_BOTTOM).c_str());
  // The plus sign is a separate label in front of the field; a negative number already carries its
  // own sign.
  ShowCtl(IDC_TANE_BOTTOM_PLUS, m_dBoxBottom > 0);
  // A height of 0 means not set, so the list item replaces the number. The text "設定なし" itself also
  // converts to 0 and ends here.
  if (m_dBoxBottom == 0) {
    m_filling = true;
    ComboSetCurSel(IDC_TANE_BOTTOM, m_bChange ? 1 : 0);
    m_filling = false;
  }
}

void ACD_TAnemoDlg::OnKillfocusCeiling() {
  const int sel = ComboGetCurSel(IDC_TANE_CEIL);
  if (sel >= 0 && ComboItemData(IDC_TANE_CEIL, sel) == 255) return;
  const std::string t = CtlText(IDC_TANE_CEIL);
  if (t.empty()) {
    ShowCtl(IDC_TANE_CEIL_PLUS, false);
    return;
  }
  if (t == kNotSet) {
    m_bCeiling = 0;
    m_dCeiling = 0;
    ShowCtl(IDC_TANE_CEIL_PLUS, false);
    return;
  }
  m_dCeiling = std::atof(t.c_str());
  setByText(IDC_TANE_CEIL, dec(m_dCeiling));
  if (m_bHasSource) {
    ShowCtl(IDC_TANE_CEIL_PLUS, m_dCeiling > 0);
    // A ceiling equal to minus the outlet height counts as not set. With an outlet height of 50,
    // an entry of -50 selects "設定なし".
    if (lfigCmpr1D(m_dCeiling, -double(acdTanemoOutletHeight(m_Sunpo, *m_pTanemo))) == 0) {
      m_filling = true;
      ComboSetCurSel(IDC_TANE_CEIL, m_bChange ? 1 : 0);
      m_filling = false;
    }
  }
}

void ACD_TAnemoDlg::ShowSourceSize() {
  const int kind = m_pTanemo->kind;
  if (acdTanemoIsFreeSize(kind)) {
    setByText(IDC_TANE_L, std::to_string(m_pTanemo->GetSizeL()));
    setByText(IDC_TANE_W, std::to_string(m_pTanemo->GetSizeW()));
  } else if (kind > 20) {
    return;
  } else {
    m_filling = true;
    // The record stores a size code, so it is turned into the position in the list before it is
    // selected.
    ComboSetCurSel(IDC_TANE_SIZE, ACD_CBoxSizeMaster::IndexFromKataban(uint8_t(kind), m_pTanemo->GetKataban()));
    m_filling = false;
  }
  UpdateBoxSize(0);
}

void ACD_TAnemoDlg::ShowSourceBoxSize() {
  setByText(IDC_TANE_BOX_L, std::to_string(m_pTanemo->boxL));
  setByText(IDC_TANE_BOX_W, std::to_string(m_pTanemo->boxW));
  setByText(IDC_TANE_BOX_H, std::to_string(m_pTanemo->boxH));
}

void ACD_TAnemoDlg::ShowLevels() {
  setByText(IDC_TANE_BOTTOM, dec(m_dBoxBottom));
  ShowCtl(IDC_TANE_BOTTOM_PLUS, m_dBoxBottom > 0);
  // The number is written first and then replaced by "設定なし" when it is zero within the tolerance
  // of the compare function.
  if (lfigCmpr0D(m_dBoxBottom) == 0) {
    m_filling = true;
    ComboSetCurSel(IDC_TANE_BOTTOM, m_bChange ? 1 : 0);
    m_filling = false;
  }
  setByText(IDC_TANE_CEIL, dec(m_dCeiling));
  const int32_t h = acdTanemoOutletHeight(m_Sunpo, *m_pTanemo);
  ShowCtl(IDC_TANE_CEIL_PLUS, m_bCeiling && m_dCeiling > 0);
  // Shown as not set when the outlet has no ceiling height or when the height is minus the outlet
  // height, the same rule as in OnKillfocusCeiling.
  if (!m_bCeiling || lfigCmpr1D(m_dCeiling, -double(h)) == 0) {
    m_filling = true;
    ComboSetCurSel(IDC_TANE_CEIL, m_bChange ? 1 : 0);
    m_filling = false;
  }
}

// Groups kinds whose sizes can be compared: 0 to 3 together, the free-size kinds as group 4, each
// other list kind alone. Negative kinds and kinds above 20 give 0.
int ACD_TAnemoDlg::KindGroup(int kind) {
  if (kind < 0) return 0;
  if (kind <= 3) return 1;
  if (kind == 4) return 2;
  if (kind == 5) return 3;
  if (kind == 10) return 5;
  if (kind == 11) return 6;
  if (kind == 20) return 7;
  return kind <= 20 ? 4 : 0;
}

void ACD_TAnemoDlg::OnGetInfo() {
  // the settings are taken from an outlet picked next: the record stays as it is
  m_bGetInfo = 1;
  // Closes with the same result as OK, so the caller has to look at m_bGetInfo to tell the two
  // apart.
  EndDialog(IDOK);
}

// Looks for a kind group and size that all selected outlets share. m_bCommon is set at the very
// end, so each early return leaves it 0 and m_Source untouched.
void ACD_TAnemoDlg::CollectCommonOutlet() {
  m_bCommon = 0;
  ZCO_TanemoQuery prev;
  bool first = true;
  auto group = [](int k) { return KindGroup(k); };
  ZCO_CTanemoKataban kb;
  for (B_FigNode* n : m_aNodes) {
    if (!n) continue;
    ZCO_TanemoQuery q;
    // A node that gives this answer ends the search, and there is then no common outlet.
    if (bobjSend(n, ZCO_MSG_TANEMO_GET, &q) == 0x10000) return;
    // Each outlet is compared with the one before it, which is enough to prove that all are equal.
    if (!first) {
      if (group(q.rec.kind) != group(prev.rec.kind)) return;
      if (group(q.rec.kind) == 4) {
        if (q.rec.sizeL != prev.rec.sizeL || q.rec.sizeW != prev.rec.sizeW) return;
      } else if (kb.GetAnemoIndexFromCode(q.rec.kind, q.rec.kataban) !=
                 kb.GetAnemoIndexFromCode(prev.rec.kind, prev.rec.kataban)) {
        return;
      }
    }
    prev = q;
    first = false;
  }
  // Reached with no outlet when the list holds nothing but null entries.
  if (first) return;
  m_bCommon = 1;
  m_Source.kind = prev.rec.kind;
  if (group(prev.rec.kind) == 4) {
    m_Source.sizeL = prev.rec.sizeL;
    m_Source.sizeW = prev.rec.sizeW;
  } else {
    m_Source.kataban = prev.rec.kataban;
  }
}

bool ACD_TAnemoDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  // Notifications caused by the dialog's own filling count as handled and go no further.
  if (m_filling) return true;
  switch (id) {
    case IDC_TANE_KIND:
      if (code == CBN_SELCHANGE) OnSelchangeKind();
      return true;
    case IDC_TANE_GETINFO:
      if (code != BN_CLICKED) return false;
      OnGetInfo();
      return true;
    case IDC_TANE_BOX:
      if (code == CBN_SELCHANGE) OnSelchangeBox();
      return true;
    case IDC_TANE_BOTTOM:
      if (code == ADL_CBN_KILLFOCUS) OnKillfocusBoxBottom();
      return true;
    case IDC_TANE_CEIL:
      if (code == ADL_CBN_KILLFOCUS) OnKillfocusCeiling();
      return true;
    case IDC_TANE_SIZE:
      if (code == CBN_SELCHANGE) UpdateBoxSize(0);
      return true;
    case IDC_TANE_L:
    case IDC_TANE_W:
      if (code == CBN_SELCHANGE) {
        const int sel = ComboGetCurSel(id);
        if (sel >= 0) {
          m_filling = true;
          // At a selection change the edit part may still hold the old text, and UpdateBoxSize
          // reads that text, so the chosen item is written into it first.
          SetCtlText(id, ComboItemText(id, sel));
          m_filling = false;
        }
      }
      if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) UpdateBoxSize(id == IDC_TANE_L ? 1 : 2);
      return true;
    default:
      return ADL_CDialog::OnCtlNotify(id, code, arg);
  }
}

// Everything is collected in a local record that replaces *m_pTanemo after the last check. A
// refused entry leaves the dialog open and the record as it was, though the flags and some level
// members may already have changed.
void ACD_TAnemoDlg::OnOK() {
  m_bKindKeep = m_bBoxKeep = m_bBottomKeep = m_bCeilingKeep = 0;
  m_bKindChanged = m_bSizeChanged = m_bBoxChanged = m_bBoxSizeChanged = 0;
  tagZ_FigAttrComp_Tanemo rec{};
  m_nPlace = ComboGetCurSel(IDC_TANE_PLACE);
  const int kind = selectedKind();
  rec.kind = uint8_t(kind);
  rec.lineBL = kind == 4 || kind == 5 ? 1 : 0;
  // Puts the focus on the field at fault before the message, so the user is back in it afterwards;
  // the caller returns at once.
  auto refuse = [&](int ctl, uint32_t msg, const char* const* inserts) {
    SetFocusCtl(ctl);
    bmsgSet(msg, 4, inserts, 0);
    bmsgDispMsgBox(0);
  };
  if (acdTanemoIsFreeSize(kind)) {
    long l = 0, w = 0;
    if (!inRange(CtlText(IDC_TANE_L), 50, 5000, &l)) return refuse(IDC_TANE_L, 0x5004001F, nullptr);
    if (!inRange(CtlText(IDC_TANE_W), 50, 5000, &w)) return refuse(IDC_TANE_W, 0x5004001F, nullptr);
    rec.SetSizeL(uint32_t(l));
    rec.SetSizeW(uint32_t(w));
  } else if (kind <= 20) {
    const int sel = ComboGetCurSel(IDC_TANE_SIZE);
    if (sel < 0) return refuse(IDC_TANE_SIZE, 0x50040021, nullptr);
    // From list position to stored size code, unlike the temporary record in UpdateBoxSize.
    rec.SetKataban(ACD_CBoxSizeMaster::KatabanFromIndex(uint8_t(kind), uint8_t(sel)));
  } else {
    m_bKindKeep = 1;
  }
  const int boxSel = ComboGetCurSel(IDC_TANE_BOX);
  const int b = boxSel < 0 ? 255 : int(ComboItemData(IDC_TANE_BOX, boxSel) & 0xFF);
  if (b == 255) {
    rec.box = 255;
    m_bBoxKeep = 1;
  } else {
    // The list has three states but the record keeps them in two fields: item 2 becomes box 1 with
    // soundLined 1.
    rec.box = b == 2 ? 1 : uint8_t(b);
    rec.soundLined = b == 2 ? 1 : 0;
  }
  if (b == 1 || b == 2) {
    static const char* const range[3] = {"50", "9999", nullptr};
    long v[3];
    const int ids[3] = {IDC_TANE_BOX_L, IDC_TANE_BOX_W, IDC_TANE_BOX_H};
    for (int i = 0; i < 3; ++i)
      if (!inRange(CtlText(ids[i]), 50, 9999, &v[i])) return refuse(ids[i], 0x000404B2, range);
    rec.boxL = uint32_t(v[0]);
    rec.boxW = uint32_t(v[1]);
    rec.boxH = uint32_t(v[2]);
  }
  // In change mode the first item, its text and an empty field all mean that the level stays as it
  // is; outside change mode nothing counts as kept.
  auto kept = [&](int id) {
    const std::string t = CtlText(id);
    return m_bChange && (ComboGetCurSel(id) == 0 || t == kNoChange || t.empty());
  };
  // Writes the number back without decimals and reads it again, so the value handed out is the one
  // the user sees.
  auto normalised = [&](int id) {
    const double v = std::atof(CtlText(id).c_str());
    setByText(id, dec(v));
    return std::atof(CtlText(id).c_str());
  };
  if (kept(IDC_TANE_BOTTOM)) {
    m_dBoxBottom = 0;
    m_bBottomKeep = 1;
  } else {
    m_dBoxBottom = CtlText(IDC_TANE_BOTTOM) == kNotSet ? 0 : normalised(IDC_TANE_BOTTOM);
  }
  if (kept(IDC_TANE_CEIL)) {
    m_bCeilingKeep = 1;
    m_dCeiling = 0;
    m_bCeiling = 0;
  } else if (CtlText(IDC_TANE_CEIL) == kNotSet || CtlText(IDC_TANE_CEIL).empty()) {
    m_bCeiling = 0;
    m_dCeiling = 0;
  } else {
    m_dCeiling = normalised(IDC_TANE_CEIL);
    m_bCeiling = 1;
    // The clearance is checked when the kind is known, a bottom height is set and the kind can
    // have a box; otherwise there is nothing to compare.
    if (!m_bKindKeep && lfigCmpr0D(m_dBoxBottom) != 0 && !acdTanemoNoBox(kind)) {
      const int32_t h = acdTanemoOutletHeight(m_Sunpo, rec);
      // The outlet must fit between ceiling and box bottom. With a bottom of 2900, a ceiling of
      // 2700 and an outlet height of 250, the 200 available is too little and the message appears.
      if (h > 0 && h > m_dBoxBottom - m_dCeiling) {
        bmsgSet(0x5004010A, 4, nullptr, 0);
        // Any answer but 6 returns to the bottom field with the dialog still open; 6 goes on with
        // the bottom height cleared.
        if (bmsgDispMsgBox(0) != 6) {
          SetFocusCtl(IDC_TANE_BOTTOM);
          return;
        }
        m_dBoxBottom = 0;
        setByText(IDC_TANE_BOTTOM, kNotSet);
      }
    }
  }
  *m_pTanemo = rec;
  if (m_bHasSource) {
    if (!m_bKindKeep && rec.kind != m_Source.kind) {
      // A new kind counts as a new size as well, since sizes of different kinds cannot be compared
      // by their fields.
      m_bKindChanged = m_bSizeChanged = 1;
    } else if (!m_bKindKeep) {
      // Free-size kinds compare L and W, list kinds the stored size code; the record fills one or
      // the other.
      if (acdTanemoIsFreeSize(rec.kind) ? (rec.sizeL != m_Source.sizeL || rec.sizeW != m_Source.sizeW)
                                        : rec.kataban != m_Source.kataban)
        m_bSizeChanged = 1;
    }
    if (!m_bBoxKeep && rec.box != m_Source.box) m_bBoxChanged = m_bBoxSizeChanged = 1;
    if (m_Source.box == 1 && (rec.box == 255 || rec.box == 1) &&
        (lfigCmpr1D(rec.boxL, m_Source.boxL) || lfigCmpr1D(rec.boxW, m_Source.boxW) ||
         lfigCmpr1D(rec.boxH, m_Source.boxH)))
      m_bBoxSizeChanged = 1;
  }
  EndDialog(IDOK);
}
