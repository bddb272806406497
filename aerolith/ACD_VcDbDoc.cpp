// The documentation exports of the part-library tools dialog (see ACD_VcDb.h): a part library's
// records with the base data of each part's views (part and member documentation), and the
// item master of the parts' attribute items, each written as comma-separated text for people
// to check.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_VcDb.h"
#include "bcmncancel.h"
#include "bco_compbase.h"
#include "bdl_folderdlg.h"
#include "bfiledlg.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "mfc/afxfile.h"
#include "partindex.h"
#include "zco_comp.h"
#include "zco_compdisp.h"
#include "zco_figbunrui.h"
#include "zfg_reibai.h"
#include "zsa_mast.h"

namespace {

constexpr const char* kBadFile = "指定ファイルが不正です";
constexpr const char* kBadDatabase = "データベースが不正です";
constexpr const char* kStopped = "処理を中断します";
constexpr const char* kDone = "処理が正常に終了しました。";
constexpr const char* kAskPorts = "接続口情報を含めますか？";
constexpr const char* kItemFileFailed = "仕様属性項目ＩＤマスタ作成失敗！";
constexpr const char* kItemDocDone = "仕様属性項目資料作成終了！";

// The columns of the two documentations (the member documentation's own headers in the second
// table where they differ).
const char* const kCompHeader[] = {"ﾚｺｰﾄﾞ区分", "大分類ｺｰﾄﾞ", "中分類ｺｰﾄﾞ", "小分類ｺｰﾄﾞ", "大分類",   "中分類",
                                   "小分類",     "部品名称",   "部品コード", "呼出コード", "ｽﾄｯｸｷｰ",  "登録ﾀｲﾌﾟ",
                                   "登録日付",   "登録時縮尺", "高さ",       "倍率(大)",   "倍率(中)", "倍率(小)",
                                   "平面",       "正面",       "背面",       "右側面",     "左側面",   "下面",
                                   "",           "接続部材-用途分類/…"};
const char* const kBziHeader[] = {"ﾚｺｰﾄﾞ区分", "大分類ｺｰﾄﾞ", "中分類ｺｰﾄﾞ", "小分類ｺｰﾄﾞ", "大分類", "中分類", "小分類",
                                  "部材名称",   "部材コード", "呼出コード", "ｽﾄｯｸｷｰ", "登録ﾀｲﾌﾟ", "登録日付", "登録時縮尺",
                                  "高さ",       "倍率大",     "倍率中",     "倍率小", "平面",     "正面",     "背面",
                                  "右側面",     "左側面",     "下面",       "図形情報名称(現在未対応)",
                                  "傍記名称(現在未対応)",     "Version"};
constexpr int kCompValues = 25;   // a part line without ports (the port list is the 26th)
constexpr int kBziValues = 27;

// Column indexes (0-based) of a documentation line.
enum Col : int {
  cKind, cLarge, cMiddle, cSmall, cLargeName, cMiddleName, cSmallName, cName, cCode, cCall, cStock, cType,
  cDate, cScale, cHeight, cSize1, cSize2, cSize3, cPlan, cFront, cBack, cRight, cLeft, cBottom, cClass,
  cPorts, cVersion = 26
};

std::string printf1(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

void writeLine(CStdioFile& out, const std::vector<std::string>& values, size_t count) {
  std::string line;
  for (size_t i = 0; i < count; ++i) {
    if (i) line += ',';
    if (i < values.size()) line += values[i];
  }
  line += '\n';
  out.WriteString(line.c_str());
}

const char* registrationType(uint8_t method) {
  switch (method) {
    case 1: return "実寸";
    case 2: return "倍率";
    case 4: return "３サイズ";
    case 8: return "複合";
    default: return "";
  }
}

// The base columns of a part whose base record was read.
void baseColumns(BCO_CComp& file, const BCO_CompBase& base, std::vector<std::string>& v) {
  v[cType] = registrationType(base.method);
  if (base.method == 4)
    for (int i = 0; i < 3; ++i) v[cSize1 + i] = printf1("%lf", base.sizes[i]);
  // A part file that keeps no date leaves the column empty rather than writing zero bytes.
  if (base.regDate[0]) {
    char d[32];
    const char* c = base.regDate;
    std::snprintf(d, sizeof d, "%c%c%c%c / %c%c / %c%c", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    v[cDate] = d;
  }
  char scale[32];
  std::snprintf(scale, sizeof scale, "%d / %d", int(base.zumWord1), int(base.zumWord2));
  v[cScale] = scale;
  v[cHeight] = printf1("%lf", base.height);
  v[cPlan] = "○";
  BCO_CompBase view = base;
  for (int k = 1; k <= 5; ++k) {
    view.code[1] = char('0' + k);
    BCO_CompBase found{};
    const std::string key(view.code, strnlen(view.code, sizeof view.code));
    v[cPlan + k] = file.GetBase(key.c_str(), &found) ? "○" : "×";
  }
}

// The classification and the port list of a part's plan view, expanded from its part file.
void portColumns(const BCO_CompBase& base, const char* partFile, std::vector<std::string>& v) {
  char code[sizeof base.code + 1] = {};
  std::memcpy(code, base.code, sizeof base.code);
  code[1] = '0';
  ZCO_CCompDisp disp;
  if (disp.SeqFileToNodeLink(code, partFile, 0) != 1) return;
  B_FigNode* part = disp.GetCurNode();
  if (!part) return;
  ZCO_FigBunruiAttr cls;
  bobjSend(part, ZCO_MSG_BUNRUI_GET, &cls);
  v[cClass] = cls.b[3] == 1 ? "分類①" : cls.b[3] == 2 ? "分類②" : "未定";
  std::string ports;
  for (B_FigNode* child : accFigChildren(part)) {
    if ((bfigHandleID(child) & 0xFFFF) != 0x540) continue;
    ZOB_CConnectAttrParm port;
    std::memset(&port, 0, sizeof port);
    bobjSend(child, ZFG_MSG_PORT_RECORD_GET, &port);
    char b[48];
    std::snprintf(b, sizeof b, "%d-0x%02x/", int(int8_t(port.kind)), unsigned(int(port.usage)));
    ports += b;
  }
  v[cPorts] = ports;
}

// The data-version word of a member for the current product.
int memberVersion(const char* memberCode) {
  Z_CBziSrch search(memberCode);
  const tagZ_BziSrchData& d = search.Data();
  const int product = BGB_sCSys.curEquip;
  return product == 5 ? d.dataVersion[0] : product == 6 ? d.dataVersion[1] : d.dataVersion[2];
}

}  // namespace

const char* ACD_CVctDebug::BziVersionText(int word) {
  switch (word) {
    case 0: return "未対応部材";
    case 0x100: return "第1版以降";
    case 0x150: return "第2版以降";
    case 0x200: return "第3版以降";
    case 0x210:
    case 0x220: return "第4版以降";
    case 0x230:
    case 0x240: return "第5版以降";
    default: return "未定義";
  }
}

void ACD_CVctDebug::MakeCompDocCsv() { MakeLibraryDocCsv(false); }
void ACD_CVctDebug::MakeBziDocCsv() { MakeLibraryDocCsv(true); }

void ACD_CVctDebug::MakeLibraryDocCsv(bool member) {
  B_CFileDialog dlg(TRUE, "ncp", "*.ncp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "部品ファイル(*.ncp)|*.ncp||", this, 0);
  dlg.SetInitialDir(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip());
  if (dlg.DoModal() != IDOK) return;
  const std::string ncp = dlg.GetPathName().str();
  const std::string ext = dlg.GetFileExt().str();
  if (ext.size() != 3 || (ext[0] | 0x20) != 'n' || (ext[1] | 0x20) != 'c' || (ext[2] | 0x20) != 'p') {
    ::MessageBoxA(m_hWnd, kBadFile, "", MB_OK);
    return;
  }
  // The database and the documentation lie beside the part file, under its name.
  const std::string stem = ncp.substr(0, ncp.size() - 4);
  const std::string mdb = stem + ".mdb", csv = stem + ".csv";

  CIF_SDB db(0x3FFF, 1, nullptr, 0);
  BCO_CComp file;
  CStdioFile out;
  if (!db.Open(mdb.c_str(), 0, 0, nullptr)) return;
  if (!file.OpenFile(ncp.c_str())) {
    db.Close();
    return;
  }
  if (!out.Open(csv.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    file.CloseFile();
    db.Close();
    return;
  }
  auto finish = [&](const char* message) {
    db.Close();
    file.CloseFile();
    out.Close();
    if (message) ::MessageBoxA(m_hWnd, message, "", MB_OK);
  };
  const bool ports = !member && ::MessageBoxA(m_hWnd, kAskPorts, "", MB_YESNO) == IDYES;

  const size_t width = member ? kBziValues : kCompValues;
  const std::string commas(width - 1, ',');
  out.WriteString((std::string(db.GetSubsetMasterName().str()) + commas + "\n").c_str());
  out.WriteString((commas + "\n").c_str());
  if (member)
    writeLine(out, std::vector<std::string>(std::begin(kBziHeader), std::end(kBziHeader)), kBziValues);
  else
    writeLine(out, std::vector<std::string>(std::begin(kCompHeader), std::end(kCompHeader)), kCompValues + 1);

  db.MoveFirst();
  if (db.IsEOF()) {
    finish(kBadDatabase);
    return;
  }
  CWaitCursor wait;
  if (bcmnCancel(1)) {
    finish(kStopped);
    return;
  }
  for (;;) {
    std::vector<std::string> v(kBziValues);
    char kind[24];
    std::snprintf(kind, sizeof kind, "%ld", db.m_RecKind);
    v[cKind] = kind;
    v[cLarge] = db.m_Dai.str();
    v[cMiddle] = db.m_Chu.str();
    v[cSmall] = db.m_Sho.str();
    if (db.m_RecKind >= 1 && db.m_RecKind <= 3) {
      v[cLargeName + (db.m_RecKind - 1)] = db.m_BunruiName.str();
    } else if (db.m_RecKind == 4) {
      v[cName] = db.m_Name.str();
      // The member documentation shows the member code (the display code of the record); the
      // base is read with the part code in either.
      v[cCode] = member ? db.m_DispCode.str() : db.m_PartCode.str();
      v[cCall] = db.m_CallCode.str();
      v[cStock] = db.m_FileKey.str();
    }
    const std::string code = db.m_RecKind == 4 ? db.m_PartCode.str() : std::string();
    if (!code.empty()) {
      BCO_CompBase base;
      std::memset(&base, 0, sizeof base);
      std::snprintf(base.code, sizeof base.code, "%s", code.c_str());
      if (!file.GetBase(code.c_str(), &base)) {
        finish(kDone);
        return;
      }
      baseColumns(file, base, v);
      if (ports) portColumns(base, ncp.c_str(), v);
      if (member) v[cVersion] = BziVersionText(memberVersion(v[cCode].c_str()));
    }
    writeLine(out, v, member ? kBziValues : (v[cPorts].empty() ? kCompValues : kCompValues + 1));
    db.MoveNext();
    if (db.IsEOF()) {
      finish(kDone);
      return;
    }
    if (bcmnCancel(1)) {
      finish(kStopped);
      return;
    }
  }
}

void ACD_CVctDebug::MakeSiyoItemDocCsv() {
  CString folder;
  if (bdlSelectFolderDialog(this, "", BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip(), folder) != 1) return;
  WriteSiyoItemCsv(folder);
}

int ACD_CVctDebug::WriteSiyoItemCsv(CString folder) {
  std::string path = folder.str();
  // The chooser answers a folder without a trailing separator: the file goes inside it.
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += "AsAtItem.csv";
  CStdioFile out;
  if (!out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    ::MessageBoxA(m_hWnd, kItemFileFailed, "", MB_OK);
    ::MessageBoxA(m_hWnd, kItemDocDone, "", MB_OK);
    return 1;
  }
  writeLine(out,
            {"レコード区分", "項目ｸﾞﾙｰﾌﾟID", "項目ID", "接続口付加区分", "削除フラグ", "設備区分", "配管・ダクト区分",
             "用途ＩＤ", "往・還区分", "ユーザ項目区分", "STEM項目ID", "STEM項目ID", "値の形式", "値の最大文字数",
             "値の上限", "値の下限", "標準単位ｸﾞﾙｰﾌﾟID", "標準単位ID", "一覧キー"},
            19);
  ZSA_CItemMast master;
  tagZSA_ItemMastRec rec{};
  auto hex2 = [](unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%02x", v);
    return std::string(b);
  };
  for (int got = master.GetFirstRecord(&rec); got == 1; got = master.GetNextRecord(&rec)) {
    // The item master of this host keeps the kind, class, item number, user flag and name of an
    // item; the other fields of the documentation are written as the zero they have there.
    char name[sizeof rec.name + 1] = {};
    std::memcpy(name, rec.name, sizeof rec.name);
    writeLine(out,
              {hex2(rec.kind), hex2(rec.classCode), hex2(rec.itemNo), hex2(0), hex2(0), "0x0000", hex2(0), hex2(0),
               hex2(0), hex2(rec.userFlag), name, "", hex2(0), "0", "0", "0", hex2(0), hex2(0), hex2(0)},
              19);
  }
  out.Close();
  ::MessageBoxA(m_hWnd, kItemDocDone, "", MB_OK);
  return 1;
}
