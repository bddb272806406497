// One maker outline into one library part ("cinet"): the part code, the overwrite question, the
// DXF file converted into the work drawing, the connection points added as port figures, the
// figures kept or dropped by the ten layer switches and recoloured, the component stored in the
// part file, and the library rows (classification and part rows, attribute rows, the import log
// of an outline of kind 7).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ACC_FormParm.h"
#include "ACD_AttrCash.h"
#include "ACD_FigBunrui.h"
#include "AcmdCINE.h"
#include "Acmdsbs1.h"
#include "ACC_FigNode.h"
#include "bco_compbase.h"
#include "bobj_explode.h"
#include "bfg_nodeseq.h"
#include "bgb_layername.h"
#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "figattrchange.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lfile_text.h"
#include "lstr_trim.h"
#include "xlatekit.h"
#include "zco_comp.h"
#include "zco_compattr.h"
#include "zco_makecomp.h"
#include "zfg_reibai.h"
#include "zsa_attrtable.h"
#include "zsa_maker.h"
#include "zsdb_subsetlog.h"

// acmdCinetConvert carries one outline through the whole chain: it derives the part code, imports
// the drawing into run.work, reshapes the figures there, wraps them into one component, stores
// that and then writes the database rows. The order matters, since each step works on what the
// former left in the work drawing: ports are added before the layer filter, so that it treats them
// like the outline, and the component is built from what the filter kept. One static document
// object hands the code, names and classes to the functions that write rows.
ACMD_SOURCE_INFO(".\\ACD\\AcmdCINE_Conv");

namespace {

// The text cut to at most `limit` bytes, no double-byte character split.
std::string clip(const std::string& s, size_t limit) {
  // The call shortens the text inside its own buffer while the string still has its old length;
  // rebuilding from c_str() ends it at the first zero byte.
  std::string cut = s;
  lstrTrimLeft(cut.data(), int(limit));
  return std::string(cut.c_str());
}

int32_t appLayerGroup() { return int32_t(BGB_sCSys.curEquip) - 1; }

// A number without a name gives an empty text instead of null, so callers can pass the result
// straight to strcmp or std::string.
const char* layerOf(BGB_CZum* work, B_FigNode* f) {
  int32_t number = 0;
  bobjSend(f, FIG_MSG_GET_LAYER, &number);
  const char* n = bgbLayerName(work, number);
  return n ? n : "";
}

// The pointers are collected first, so that callers can add, explode or delete figures in their
// loops without disturbing the walk. Such a change makes the list stale, and code that needs the
// present figures calls this again.
std::vector<B_FigNode*> topFigures(BGB_CZum* work) {
  std::vector<B_FigNode*> out;
  BFG_CWalkTop walk(work);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) out.push_back(f);
  return out;
}

bool anyOn(BGB_CZum* work, const char* layer) {
  for (B_FigNode* f : topFigures(work))
    if (std::strcmp(layerOf(work, f), layer) == 0) return true;
  return false;
}

// Returns the figure's own answer to the message; callers take 0 as success.
int sendLayer(BGB_CZum* work, B_FigNode* f, const char* name) {
  BFG_LayerChoice choice;
  choice.number = bgbLayerAdd(work, appLayerGroup(), name);
  return bobjSend(f, FIG_MSG_SET_LAYER, &choice);
}

// The connection points as port figures (kind 0x540): a tail 100 inside the part, the port at
// the connection's place.
bool addConnections(BGB_CZum* work, B_CAEAR<CML_ConnectInfo>& conns) {
  const tagACMD_CinetSettings& set = acmdCinetSettings();
  const char* simple = acmdCinetLayerNames[0];
  const char* detail = acmdCinetLayerNames[1];
  // Chosen once, before the first port exists, so the new ports cannot sway it. Switch 0 on
  // prefers the simple layer and switch 0 off the detail layer, each falling back to the other
  // when the drawing has no figure there. With switch 0 on and only detail figures, the ports go
  // to the detail layer, and the filter later moves them to the simple one together with the
  // outline.
  const char* layer = set.layerOn[0] ? (anyOn(work, simple) ? simple : detail) : (anyOn(work, detail) ? detail : simple);
  B_CFormVctPt form;
  acmdStdAttrRecInit(&form);
  for (uint32_t i = 0; i < conns.count; ++i) {
    const CML_ConnectInfo& c = *acmdArrayAt56(conns, int32_t(i));
    // A direction of length 100 from two angles: the elevation gives the height dz and the length
    // t that remains in the plan, and the angle splits t into dx and dy. With both angles 0 this
    // gives dx = 100 and dy = dz = 0, so the tail starts 100 before the port along X.
    const double dz = lfigSin(c.elevation) * 100.0, t = lfigCos(c.elevation) * 100.0;
    const double dx = lfigCos(c.angle) * t, dy = lfigSin(c.angle) * t;
    ZOB_CConnectAttrParm rec;
    std::memset(&rec, 0, sizeof rec);
    rec.kind = c.kind;
    rec.pad1 = c.joint;
    rec.usage = c.usage;
    rec.size1 = c.size1;
    rec.size2 = c.size2;
    // The form is reused for each port, so the two points of the previous one must go first.
    form.SetNum(0);
    form.closed = 0;
    form.Add({c.x - dx, c.y - dy, c.z - dz});
    form.Add({c.x, c.y, c.z});
    // The form holds the address of a local record here, which is valid only until this pass of
    // the loop ends.
    form.extra = &rec;
    form.extraSize = sizeof rec;
    form.extraKind = ZFG_PORT_RECORD_GROUP;
    B_FigNode* port = bobjCreate(work->firstSheet, FIG_KIND_PORT, 5, &form, 1);
    if (!port || sendLayer(work, port, layer) != 0) return false;
  }
  // The point buffer goes back once the last port is made.
  acdFormBufferFree(&form);
  return true;
}

}  // namespace

// Null comes back as null. The extra record is cleared, so a caller that carries one sets it after
// this call, as addConnections does; the points added later are given back with acdFormBufferFree.
B_CFormVctPt* acmdStdAttrRecInit(B_CFormVctPt* rec) {
  if (!rec) return rec;
  rec->SetDefault(104);
  rec->SetNum(0);
  rec->growInit = 1;
  rec->growStep = 10;
  rec->extra = nullptr;
  rec->extraSize = 0;
  rec->extraKind = 0;
  return rec;
}

// The code is an equipment letter, an outline digit, three class characters, '$', two maker
// characters and up to 14 of the model: 22 bytes at most, which fits the 24 with the terminator.
// Other functions read it by position ([1] outline digit, [2] to [4] classes, [6] and [7] maker),
// so no part before the model may change its length. On 0 the output is an empty string.
int acmdCinetPartCode(const CML_MakerCompInfo& info, char out[24], const CML_DxfFileInfo& rec) {
  std::memset(out, 0, 24);
  const int app = int(BGB_sCSys.curEquip);
  if (app != 5 && app != 6) return 0;
  // Indexed by the kind, which is checked against 1 to 7 before the table is read. Kinds 1 and 7
  // both give '0', kind 2 gives '1' and kind 6 gives '5'; the digit '0' later switches on the
  // ports, the attribute rows and the log.
  static const char kDigit[] = {'0', '0', '1', '2', '3', '4', '5', '0'};
  if (rec.kind < 1 || rec.kind > 7) return 0;
  char cls[4] = "000";
  const std::string code = info.text2.str().substr(0, 19);
  if (!(info.format == 1 ? acmdCinetClassToLib01 : acmdCinetClassToLib)(code.c_str(), cls)) return 0;
  const char* host = acmdCinetSettings().hostMaker;
  std::string model;
  for (char c : info.text3.str().substr(0, 63))
    if (c != '#' && c != '*' && c != '?' && c != '-') model += c;
  // A long model keeps its first 10 and last 4 characters, so that models differing only in their
  // ending stay apart: ABCDEFGHIJKLMNOP becomes ABCDEFGHIJMNOP.
  if (model.size() > 14) model = model.substr(0, 10) + model.substr(model.size() - 4);
  std::string r;
  r += app == 5 ? 'A' : 'S';
  r += kDigit[rec.kind];
  r += cls;
  r += '$';
  // A maker code that is not exactly two characters long is replaced by "00", which keeps the
  // positions behind it fixed.
  r += std::strlen(host) == 2 ? std::string(host) : std::string("00");
  r += model;
  std::snprintf(out, 24, "%s", r.c_str());
  return 1;
}

// Searches for three keys in one pass: code 123 looks for 100, 120 and 123, the large, middle and
// small class. Each output buffer must hold 37 bytes. On 0 some names may already be filled in, so
// the caller must not use them.
int acmdCinetClassNames(const char* code3, char* large, char* middle, char* small, uint8_t format) {
  large[0] = middle[0] = small[0] = 0;
  if (!code3 || std::strlen(code3) < 3) return 0;
  // Both classification masters lie in the program folder of the current equipment.
  std::string dir = BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip();
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  const std::string master = dir + (format == 1 ? "AcmpCl01.mst" : "AcmpClas.mst");
  const std::string keys[3] = {std::string() + code3[0] + "00", std::string() + code3[0] + code3[1] + "0",
                               std::string(code3, 3)};
  char* names[3] = {large, middle, small};
  int found = 0;
  void* reader = nullptr;
  char buf[49];
  // The reader's handle lives on between the calls, so lfileReadTextEnd has to follow the loop,
  // also when it ends early at the third match. A master that yields no lines leads to the result
  // 0.
  while (found < 3 && lfileReadText(&reader, master.c_str(), buf, sizeof buf, -1)) {
    const std::string l = buf;
    if (l.size() < 3) continue;
    // The loop goes on after a match because keys can be equal: for code 120 the middle and the
    // small key are both 120, and that one line must fill two names and count twice to reach 3.
    for (int i = 0; i < 3; ++i)
      if (l.compare(0, 3, keys[i]) == 0) {
        std::snprintf(names[i], 37, "%s", clip(l.size() > 3 ? l.substr(3) : "", 36).c_str());
        // Trailing blanks of the fixed-width name are not part of it.
        for (size_t e = std::strlen(names[i]); e > 0 && names[i][e - 1] == ' '; --e) names[i][e - 1] = 0;
        ++found;
      }
  }
  lfileReadTextEnd(&reader);
  return found >= 3 ? 1 : 0;
}

// The flags are taken over all figures before one is moved or dropped, so moving a figure to the
// simple layer does not change the decision for the next. A failure returns 0 at once and leaves
// the drawing partly changed.
int acmdCinetLayerFilter(BGB_CZum* work) {
  const tagACMD_CinetSettings& set = acmdCinetSettings();
  const char* simple = acmdCinetLayerNames[0];
  const char* detail = acmdCinetLayerNames[1];
  const std::vector<B_FigNode*> figs = topFigures(work);
  bool anySimple = false, anyDetail = false, allDetail = true;
  for (B_FigNode* f : figs) {
    const char* l = layerOf(work, f);
    anySimple = anySimple || std::strcmp(l, simple) == 0;
    const bool d = std::strcmp(l, detail) == 0;
    anyDetail = anyDetail || d;
    allDetail = allDetail && d;
  }
  std::vector<B_FigNode*> drop;
  for (B_FigNode* f : figs) {
    const std::string l = layerOf(work, f);
    bool kept = false;
    // A simple figure stays when switch 0 is on, or when switch 1 is on but there is no detail
    // figure to take its place.
    if ((set.layerOn[0] || (set.layerOn[1] && !anyDetail)) && l == simple) {
      kept = true;
    } else if ((set.layerOn[1] || allDetail || !anySimple) && l == detail) {
      // Detail figures also stay with switch 1 off when the drawing has no simple ones, as the
      // part would otherwise lose its outline; they then move to the simple layer.
      kept = true;
      if (!anySimple && sendLayer(work, f, simple) != 0) return 0;
    } else {
      // Layers 0 and 1 are settled above, so the search starts at 2. A figure on a layer outside
      // the list of names is dropped.
      for (int k = 2; k < ACMD_CINET_LAYERS && !kept; ++k) kept = set.layerOn[k] && l == acmdCinetLayerNames[k];
    }
    if (!kept) drop.push_back(f);
  }
  for (B_FigNode* f : drop)
    if (bobjDelete(f, 0) != 0) return 0;
  if (set.colorConvert) {
    // The figures are listed anew, because figs still holds pointers to the deleted ones.
    for (B_FigNode* f : topFigures(work)) {
      const std::string l = layerOf(work, f);
      uint32_t colour = 0;
      for (int k = 0; k < ACMD_CINET_LAYERS; ++k)
        if (l == acmdCinetLayerNames[k]) {
          colour = set.layerColor[k];
          break;
        }
      BFG_AttrChange change;
      change.flags = BFG_ATTR_COLOR;
      change.attr.color = colour;
      if (bobjSend(f, FIG_MSG_SET_ATTR, &change) == FIG_MSG_REFUSED) return 0;
    }
  }
  return 1;
}

// One object serves every part and keeps the values of the one before, so acmdCinetConvert sets
// each field the row writers read before it calls them.
ACD_CCompBase& acmdCinetDocument() {
  static ACD_CCompBase doc;
  return doc;
}

// Values of k other than 0 and 6 write nothing and count as done. For these two, a document
// without classes gives 0, which acmdCinetConvert turns into Stop.
int acmdCinetLibRows(ACD_CCompBase& doc, CIF_SDB& db, int k) {
  if (k != 0 && k != 6) return 1;
  std::string code = doc.partCode.str();
  // The library lists the part under outline digit '0', whatever digit the document's code has.
  if (code.size() >= 2) code[1] = '0';
  const CString& large = doc.largeCode;
  const CString& middle = doc.middleCode;
  const CString& small = doc.smallCode;
  int level = !small.IsEmpty() ? 3 : !middle.IsEmpty() ? 2 : !large.IsEmpty() ? 1 : 0;
  if (level == 0) return 0;
  // A small class of "0" counts as not given: classes 1, 2, 0 give level 2 and classes 1, 0, 0
  // give level 1.
  if (small == "0") level = middle != "0" ? 2 : 1;
  const CString* names[3] = {&doc.largeName, &doc.middleName, &doc.smallName};
  for (int lv = 1; lv <= level; ++lv) {
    const char* m = lv >= 2 ? static_cast<const char*>(middle) : "";
    const char* sm = lv >= 3 ? static_cast<const char*>(small) : "";
    // A classification row the library has already is kept as it stands.
    const int found = db.GetFirst(1, large, m, sm, unsigned(-1));
    if (found == 0) continue;
    // The answer 2 means that there is no such row, the one case in which it is written.
    if (found != 2) return 0;
    db.ResetValue();
    db.m_RecKind = lv;
    db.m_Dai = large;
    db.m_Chu = m;
    db.m_Sho = sm;
    db.m_Name = *names[lv - 1];
    if (db.WriteData(0) != 0) return 0;
  }
  db.ResetValue();
  const int had = db.GetFirst(code.c_str(), 0, "", 1);
  if (had == 1) return 0;
  if (had != 0 && had != 2) return 1;
  // The number of an existing row is saved before ResetValue, so that the rewritten row keeps it;
  // a new part starts with 0.
  const short entry = had == 0 ? db.m_No : 0;
  db.ResetValue();
  db.m_RecKind = 4;
  // In the part row a class level that is not reached holds "0", whereas the classification rows
  // above leave it empty.
  db.m_Dai = large.IsEmpty() ? CString("0") : large;
  db.m_Chu = level >= 2 && !middle.IsEmpty() ? middle : CString("0");
  db.m_Sho = level >= 3 && !small.IsEmpty() ? small : CString("0");
  db.m_No = entry;
  db.m_DispCode = code.c_str();
  db.m_PartCode = code.c_str();
  db.m_Biko = clip(doc.callCode.str(), 40).c_str();
  db.m_FileKey = "";
  db.m_SrcLib = "0";
  db.m_Name = clip(doc.partName.str(), 40).c_str();
  if (db.WriteDataNoQuery(had == 2 ? 1 : 0) != 0) return 0;
  // The row itself takes 40 bytes of the name; up to 100 are stored separately under the same
  // code.
  db.SetLongName(code.c_str(), clip(doc.partName.str(), 100).c_str());
  return 1;
}

// The old rows go first, so importing a part again replaces its attributes instead of adding to
// them.
int acmdCinetAttrRows(const ACD_CCompBase& doc, ZSA_CIdxAccess& index, int entry, ZSA_CAttrTable& attrs) {
  if (attrs.Delete(doc.partCode) < 0) return 0;
  CML_MakerAttrData rec;
  if (!index.GetFirstData(entry, &rec)) return 0;
  int n = 1, end = 0;
  while (!end) {
    // n advances only when a row was added, so skipped records leave no gap: items 0, 5, 7 are
    // stored as 5 in row 1 and 7 in row 2.
    if (rec.item != 0 && attrs.RecordAdd(n, doc.partCode, &rec)) ++n;
    if (!index.GetNextData(&rec, &end)) break;
  }
  return 1;
}

int acmdCinetLogOther(const CString& dbPath, const ACD_CCompBase& doc, int entry) {
  ZSDB_CSubsetLogTable table(nullptr);
  table.FileNameSet(dbPath);
  if (!table.IsExist() && !table.CreateFile()) return 0;
  table.Open();
  // The part's earlier rows go: a part taken in again has one row, of its last import.
  if (!table.Delete(doc.partCode)) {
    table.Close();
    return 0;
  }
  ZSDB_SubsetLogRec log;
  log.m_strPartCode = doc.partCode;
  // The log has no column of its own for the entry's number in the index file.
  (void)entry;
  log.m_strDispCode = doc.partCode;
  log.m_strName = clip(doc.partName.str(), 100).c_str();
  log.m_strDai = doc.largeCode;
  log.m_strChu = doc.middleCode;
  log.m_strSho = doc.smallCode;
  log.m_strContent = "「7050:2D 外形図(その他)」から取り込まれました";
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
  log.m_dtImport = ZSDB_DateTime::FromParts(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  const int done = table.RecordAdd(log);
  table.Close();
  return done;
}

// Null when the drawing has no figures left or the component cannot be made; acmdCinetConvert
// answers both with Fail.
B_FigNode* acmdCinetCompNode(BGB_CZum* work, const BCO_CompBase& base) {
  // What the component wraps: the connection figures first, then the outline figures in the
  // order the drawing holds them.
  std::vector<B_FigNode*> ports, others;
  for (B_FigNode* f : topFigures(work)) (bfigHandleID(f) == FIG_KIND_PORT ? ports : others).push_back(f);
  if (ports.empty() && others.empty()) return nullptr;
  ZCO_MakeCompRec make;
  make.figures = ports;
  make.figures.insert(make.figures.end(), others.begin(), others.end());
  make.base = {0, 0};
  (void)base;
  return bobjCreate(work->firstSheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &make, 1);
}

// base is a copy that acdCompStoreSeq completes, so the caller's record stays as it was. AddBase
// comes last: the part is entered only after its data is stored and has a length.
int acmdCinetPartStore(ZCO_CComp* partFile, B_FigNode* comp, BCO_CompBase base) {
  if (!partFile || !bfigGetNodeZum(comp)) return 0;
  if (!acdCompStoreSeq(partFile, comp, &base)) {
    ACMD_ERR(0x1480);
    return 0;
  }
  if (base.seqLen == 0) {
    ACMD_ERR(0x148E);
    return 0;
  }
  if (!partFile->AddBase(base)) {
    ACMD_ERR(0x1494);
    return 0;
  }
  return 1;
}

void acmdShowBadDxf(const char* path) {
  char text[400];
  std::snprintf(text, sizeof text, "DXFファイルを読み込めませんでした。\n%s", path ? path : "");
  acmdHostNotifyBegin();
  MessageBoxA(bwndGetMainFrame(), text, "", MB_OK);
  acmdHostNotifyEnd();
}

// run.work must be empty on entry, since every top figure found in it ends up in the component.
// Done is also the answer for an outline that is passed over: no part code, overwriting declined,
// or a drawing without figures.
ACMD_CinetOutcome acmdCinetConvert(tagACMD_CinetRun& run, const CML_DxfFileInfo& rec, int k, const CString& dxfPath,
                                   const CML_MakerCompInfo& info, B_CAEAR<CML_ConnectInfo>& conns, int entry) {
  char code[24];
  if (!acmdCinetPartCode(info, code, rec)) return ACMD_CinetOutcome::Done;
  int n = 0;
  // Mode 0 overwrites without asking. The answer becomes the new mode, so a 0 silences the
  // question for later parts, while a 3 passes over this part only and the next existing one is
  // asked about again.
  if (run.overwriteMode != 0 && run.partFile->ExistCheck(code, &n)) {
    const int answer = acmdCinetAskOverwrite((info.text4.str() + " " + code).c_str());
    run.overwriteMode = answer;
    if (answer == 3) return ACMD_CinetOutcome::Done;
    if (answer == 2) return ACMD_CinetOutcome::Stop;
  }
  BCO_CompBase base;
  std::memset(&base, 0, sizeof base);
  std::snprintf(base.code, sizeof base.code, "%s", code);
  std::snprintf(base.name, sizeof base.name, "%s", clip(info.text4.str(), 40).c_str());
  base.method = 1;
  base.byte76 = 1;
  BCN_CheckData check;
  check.appKind = int32_t(BGB_sCSys.curEquip) - 1;
  if (bcnvImportCINet(&check, dxfPath, "DXFCINET.DX_", run.work) != BCNV_OK) {
    ACMD_ERR(0x1500);
    acmdShowBadDxf(dxfPath);
    return ACMD_CinetOutcome::SkipEntry;
  }
  // Composite figures (the converter's blocks) are broken into their pieces.
  const std::vector<B_FigNode*> converted = topFigures(run.work);
  if (converted.empty()) return ACMD_CinetOutcome::Done;
  // The loop runs over the list made before, so pieces that come out of a block are not broken up
  // again. A block that cannot be broken is deleted.
  for (B_FigNode* f : converted)
    if (!accFigNodeData(f) && bobjExplode(f, 1) != 0) bobjDelete(f, 0);
  if (code[1] == '0' && !addConnections(run.work, conns)) return ACMD_CinetOutcome::Stop;
  if (!acmdCinetLayerFilter(run.work)) return ACMD_CinetOutcome::Fail;
  B_FigNode* comp = acmdCinetCompNode(run.work, base);
  if (!comp) {
    run.partFile->CloseFile();
    return ACMD_CinetOutcome::Fail;
  }
  // Data of version 5 to 8 follows the second stock classification.
  if (run.versionCode >= 1 && run.versionCode <= 4) {
    ZCO_FigBunruiAttr cls;
    acdBunruiAttrInit(&cls)->b[3] = 2;
    bobjSend(comp, ZCO_MSG_BUNRUI_SET, &cls);
  }
  if (!info.text4.IsEmpty()) {
    char name[ZCO_NAME_BYTES] = {};
    std::snprintf(name, sizeof name, "%s", static_cast<const char*>(info.text4));
    bobjSend(comp, ZCO_MSG_NAME_SET, name);
  }
  if (!acmdCinetPartStore(run.partFile, comp, base)) {
    run.partFile->CloseFile();
    return ACMD_CinetOutcome::Fail;
  }
  // The document of the part: its outline digit, classes as the classification master names
  // them (a class the master lacks leaves the part without classes, and its library rows are
  // not written), code, name and model.
  ACD_CCompBase& doc = acmdCinetDocument();
  doc.direction = std::string(1, code[1]).c_str();
  const char cls3[4] = {code[2], code[3], code[4], 0};
  char large[64] = {}, middle[64] = {}, small[64] = {};
  if (acmdCinetClassNames(cls3, large, middle, small, run.formatByte)) {
    doc.largeCode = std::string(1, cls3[0]).c_str();
    doc.middleCode = std::string(1, cls3[1]).c_str();
    doc.smallCode = std::string(1, cls3[2]).c_str();
    doc.largeName = large;
    doc.middleName = middle;
    doc.smallName = small;
  } else {
    doc.largeCode = doc.middleCode = doc.smallCode = "";
    doc.largeName = doc.middleName = doc.smallName = "";
  }
  doc.partCode = code;
  doc.partName = info.text4;
  doc.callCode = info.text3;
  if (!acmdCinetLibRows(doc, *run.db, k)) return ACMD_CinetOutcome::Stop;
  cifCompImageDel(code, run.library.database, nullptr);
  if (code[1] == '0') {
    // The result of the log is not looked at: a part stays imported even if its log row could not
    // be written.
    if (rec.kind == 7) acmdCinetLogOther(run.library.database, doc, entry);
    if (!acmdCinetAttrRows(doc, *run.index, entry, *run.attrs)) return ACMD_CinetOutcome::Stop;
  }
  return ACMD_CinetOutcome::Done;
}
