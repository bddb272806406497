// The part check tool of the part-library tools dialog (see ACD_VcDb.h): every record of a
// library database with the base data of each view of its parts, the properties of the figures
// each view expands to (outline and centre-line conventions, layers, colours, widths, line types,
// element count, extent) and up to six of the part's ports, written as comma-separated text
// beside the library for people to find parts that break the drawing conventions.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_CnvParm.h"
#include "ACC_FigNode.h"
#include "ACD_VcDb.h"
#include "bcmncancel.h"
#include "bco_compbase.h"
#include "bfiledlg.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "cif_subset_sel.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "mfc/afxfile.h"
#include "zco_comp.h"
#include "zco_compdisp.h"
#include "zco_figoutline.h"
#include "zfg_portlevel.h"
#include "zfg_reibai.h"

namespace {

constexpr const char* kBadDatabase = "データベースが不正です";
constexpr const char* kStopped = "処理を中断します";
constexpr const char* kSimpleLayer = "機器簡略図形";
constexpr const char* kDetailLayer = "機器詳細図形";
constexpr const char* kCentreLayer = "機器基準線";
constexpr const char* kPlaceLayer = "機器配置点";
constexpr const char* kMaintLayer = "機器メンテスペース";
constexpr int32_t kDotted = 0x1000002, kDashDot = 0x1000003;
constexpr uint32_t kPortKind = 0x540;

// Column order is shared knowledge here: 1 to 11 come from the database record, 12 to 19 from the
// part file, 20 to 52 from the expanded figures and 53 to 62 from one port. The writers below
// place values by counting commas, not by looking a title up, and titles such as "レイヤ" and "その他"
// repeat, so a column is known only by its position.
const char* const kHeaders[] = {
    "ﾚｺｰﾄﾞ区分", "大分類ｺｰﾄﾞ", "中分類ｺｰﾄﾞ", "小分類ｺｰﾄﾞ", "大分類", "中分類", "小分類", "部品名称", "部品コード",
    "呼出コード", "ｽﾄｯｸｷｰ", "方向", "登録ﾀｲﾌﾟ", "倍率(大)", "倍率(中)", "倍率(小)", "登録日付", "登録時縮尺", "高さ",
    "折線数", "総節点数", "レイヤ", "線色", "線幅", "線種", "線数", "レイヤ", "線色", "線幅", "線種", "簡略", "詳細",
    "中心", "基準点", "メンテ", "その他", "青", "赤", "黒", "その他", "通常", "0.1", "0.2", "0.3", "その他", "実線",
    "点線", "一点鎖線", "その他", "要素数", "XYサイズ", "中心レイヤ", "No", "接続部材", "サイズ１", "サイズ２",
    "用途分類", "高さ", "風流量", "方向", "レイヤ", "個数"};
// Adding or removing a title stops the build here, as a reminder that the comma counts in
// CheckCompView, appendView and CheckCompFile must change with it.
static_assert(sizeof(kHeaders) / sizeof(kHeaders[0]) == 62);

// Indexed by view number 0 to 5, the same number that CheckCompView writes as a digit into the
// second character of the part code.
const char* const kViewNames[] = {"平面", "正面", "背面", "右側面", "左側面", "下面"};

std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}
std::string fmtInt(int v) { return std::to_string(v); }
const char* flag(bool b) { return b ? "○" : "×"; }

// The undefined width and line type: those of the host's default attribute.
const B_CStdAttr& defaultAttr() {
  static const B_CStdAttr d(0);
  return d;
}

// The attribute of a figure as its form answers it.
B_CStdAttr attrOf(B_FigNode* f) {
  B_CFormVctPt form;
  bobjGetForm(f, &form);
  return static_cast<const B_CStdAttr&>(form);
}

std::string layerName(B_FigNode* f, const B_CStdAttr& a) {
  // A layer without a name gives an empty string, which equals none of the layer names above, so
  // walkFigure counts such a figure under onOther.
  const char* n = bgbLayerName(bfigGetNodeZum(f), a.layer);
  return n ? n : "";
}

// What the figures of one view show.
struct ViewCheck {
  // Two kinds of flag live here. Those starting true are conventions, cleared by the first figure
  // that breaks them, so a view with no outline or centre line at all still shows "○". Those
  // starting false record presence and are set by the first figure that has the value; several of
  // one group can be set in the same view.
  int outlines = 0, outlinePoints = 0;
  bool olLayer = true, olColour = true, olWidth = true, olType = true;
  int centres = 0;
  bool clColour = true, clWidth = true, clType = true;
  bool onSimple = false, onDetail = false, onCentre = false, onPlace = false, onMaint = false, onOther = false;
  bool blue = false, red = false, black = false, otherColour = false;
  bool normal = false, w01 = false, w02 = false, w03 = false, otherWidth = false;
  bool solid = false, dotted = false, dashDot = false, otherType = false;
  int elements = 0;
  double width = 0, depth = 0;
  bool centreLayer = true;
};

void walkFigure(B_FigNode* f, ViewCheck& c) {
  const B_CStdAttr a = attrOf(f);
  const std::string layer = layerName(f, a);
  ++c.elements;
  if (layer == kCentreLayer) {
    ++c.centres;
    if (a.color != 1) c.clColour = false;
    if (a.lineWidth != defaultAttr().lineWidth) c.clWidth = false;
    if (a.lineType != kDashDot) c.clType = false;
  }
  // Each figure is judged by its own value: one of the listed values sets its column, any other
  // value the group's "その他".
  if (layer == kSimpleLayer) c.onSimple = true;
  else if (layer == kDetailLayer) c.onDetail = true;
  else if (layer == kCentreLayer) c.onCentre = true;
  else if (layer == kPlaceLayer) c.onPlace = true;
  else if (layer == kMaintLayer) c.onMaint = true;
  else c.onOther = true;
  if (a.color == 5) c.blue = true;
  else if (a.color == 1) c.red = true;
  else if (a.color == 0) c.black = true;
  else c.otherColour = true;
  if (a.lineWidth == 0) c.normal = true;
  else if (a.lineWidth == 10) c.w01 = true;
  else if (a.lineWidth == 20) c.w02 = true;
  else if (a.lineWidth == 30) c.w03 = true;
  else c.otherWidth = true;
  if (a.lineType == 0) c.solid = true;
  else if (a.lineType == kDotted) c.dotted = true;
  else if (a.lineType == kDashDot) c.dashDot = true;
  else c.otherType = true;
  // The kind is held in the low 16 bits of the handle ID, so the upper bits must be masked off
  // before comparing.
  const uint32_t kind = bfigHandleID(f) & 0xFFFF;
  // A line in the centre-line convention (red, 0.1, dash-dot) off the centre-line layer breaks it.
  if ((kind == 16 || kind == 24 || kind == 32) && layer != kCentreLayer && a.color == 1 && a.lineWidth == 10 &&
      a.lineType == kDashDot)
    c.centreLayer = false;
}

// Writes the 33 values of columns 20 to 52 in the order of kHeaders. Each value is followed by a
// comma, so the text appended next lands in column 53, the first port column.
void appendView(const ViewCheck& c, std::string& line) {
  auto add = [&](const std::string& v) { line += v + ","; };
  add(fmtInt(c.outlines));
  add(fmtInt(c.outlinePoints));
  for (bool b : {c.olLayer, c.olColour, c.olWidth, c.olType}) add(flag(b));
  add(fmtInt(c.centres));
  // The layer column of the centre-line group is true by construction: walkFigure counts a figure
  // as a centre line only when it lies on that layer.
  add(flag(true));
  for (bool b : {c.clColour, c.clWidth, c.clType}) add(flag(b));
  for (bool b : {c.onSimple, c.onDetail, c.onCentre, c.onPlace, c.onMaint, c.onOther, c.blue, c.red, c.black,
                 c.otherColour, c.normal, c.w01, c.w02, c.w03, c.otherWidth, c.solid, c.dotted, c.dashDot,
                 c.otherType})
    add(flag(b));
  add(fmtInt(c.elements));
  char ext[96];
  // Width and depth share one column, joined by "×" and not a comma: 1200 by 600 gives
  // "1200.000×600.000".
  std::snprintf(ext, sizeof ext, "%.3f×%.3f", c.width, c.depth);
  add(ext);
  add(flag(c.centreLayer));
}

}  // namespace

// A negative count is taken as zero; cast straight to size_t it would ask for an enormous string.
void ACD_CVctDebug::AppendCommas(std::string& text, int n) { text.append(size_t(n > 0 ? n : 0), ','); }

// The same usage number means different things by port kind: 0 is "給気" for kind 2 and "汚水" for the
// others. The bounds 7 and 32 are the table lengths and must follow them; a number outside both
// the table and the special values leaves the text empty.
void ACD_CVctDebug::GetPortUsageName(ZOB_CConnectAttrParm port, std::string& out) {
  static const char* const kDuct[] = {"給気", "還気", "外気", "換気", "換気", "排気", "排煙"};
  static const char* const kPipe[] = {
      "汚水", "排水", "通気", "給水(上水)", "給水(井水)", "給水(中水)", "給湯(送り)", "給湯(返り)", "膨張", "消火",
      "連結送水", "スプリンクラー", "ガス", "蒸気", "還水", "温水(送り)", "温水(返り)", "冷水(送り)", "冷水(返り)",
      "冷却水(送り)", "冷却水(返り)", "冷媒", "冷温水(送り)", "冷温水(返り)", "ドレン", "油", "空気抜き", "高温水",
      "雨水", "その他", "追炊き(送り)", "追炊き(返り)"};
  const int usage = port.usage;
  out.clear();
  if (int8_t(port.kind) == 2) {
    if (usage >= 0 && usage < 7) out = kDuct[usage];
    else if (usage == 254) out = "用途なし";
    else if (usage == 255) out = "その他";
  } else {
    if (usage >= 0 && usage < 32) out = kPipe[usage];
    else if (usage == 254) out = "用途なし";
  }
}

// Gives a port's direction from its two end points, as a word for a vertical port and otherwise as
// the plan angle in degrees from the x axis. The text stays empty for a null pointer, another
// figure kind or a form without exactly two points.
void ACD_CVctDebug::GetPortDirection(B_FigNode* port, std::string& out) {
  out.clear();
  if (!port || (bfigHandleID(port) & 0xFFFF) != kPortKind) return;
  B_CFormVctPt form;
  if (!bobjGetForm(port, &form) || form.GetNum() != 2) return;
  const tagRPT3 a = form.GetPt(0), b = form.GetPt(1);
  constexpr double kTol = 1e-6;
  // In plan the two points of a vertical port coincide, so an angle would be meaningless; the z
  // values decide between falling and rising instead.
  if (std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol) {
    out = b.z < a.z ? "立下" : "立上";
    return;
  }
  // From (0,0) to (0,5) this gives 90.000000; atan2 keeps the quadrant, so the result lies between
  // -180 and 180.
  out = fmt("%.6f", std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979323846);
}

void ACD_CVctDebug::GetPortHeight(B_FigNode* port, std::string& out) {
  double level = 0;
  bobjSend(port, ZFG_MSG_PORT_LEVEL_GET, &level);
  out = fmt("%.3f", level);
}

// Appends columns 12 to 52 of one view to the line and returns true only when the view was
// expanded and checked. Text already appended stays in the line on failure, and the caller writes
// the row either way. Ports are added to the two vectors only by view 0.
bool ACD_CVctDebug::CheckCompView(int view, const std::string& partCode, const std::string& partFile,
                                  ZCO_CCompDisp& disp, std::string& line, std::vector<ZOB_CConnectAttrParm>& ports,
                                  std::vector<B_FigNode*>& portFigs) {
  char head[64];
  std::snprintf(head, sizeof head, "%d:%s,", view, kViewNames[view]);
  line += head;
  std::string code = partCode;
  // The views of a part differ in the second character of their codes: for view 3 a code "A0110"
  // becomes "A3110".
  if (code.size() >= 2) code[1] = char('0' + view);
  BCO_CComp file;
  BCO_CompBase base;
  std::memset(&base, 0, sizeof base);
  if (!file.OpenFile(partFile.c_str()) || !file.GetBase(code.c_str(), &base)) {
    // The view column is already written, so 40 commas carry the row from column 13 to column 53
    // and the port values still fall under their titles.
    AppendCommas(line, 40);
    return false;
  }
  file.CloseFile();
  switch (base.method) {
    case 1: line += "実寸,,,,"; break;
    case 2: line += "倍率,,,,"; break;
    case 8: line += "複合,,,,"; break;
    case 4:
      // Only this method has sizes to show; the others fill the same columns with empty ones so
      // that the date keeps its place.
      line += "３サイズ,";
      for (double s : base.sizes) line += fmt("%lf", s) + ",";
      break;
    default: return false;
  }
  {
    const char* c = base.regDate;
    char d[48] = "";
    // A part file that keeps no date leaves the column empty.
    if (c[0]) std::snprintf(d, sizeof d, "%c%c%c%c / %c%c / %c%c", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    char s[48];
    std::snprintf(s, sizeof s, "%d / %d", int(base.zumWord1), int(base.zumWord2));
    line += std::string(d) + "," + s + "," + fmt("%lf", base.height) + ",";
  }
  if (disp.SeqFileToNodeLink(code.c_str(), partFile.c_str(), 0) != 1) return false;
  B_FigNode* part = disp.GetCurNode();
  if (!part) return false;
  ViewCheck c;
  {
    // The part's outline answer: its turned region when it keeps one, else its plan box; the
    // answer's blocks are given back before the figures are walked.
    ZCO_CCompArea area(part, nullptr);
    B_CEntRegion region;
    acdEntRegionCopy(&region, acdCnvParmRegion(area));
    acdCnvParmFree(&area);
    tagRAREA box{};
    // Without an area the width and depth stay 0 and the column reads "0.000×0.000".
    if (region.GetArea(&box)) {
      c.width = box.x2 - box.x1;
      c.depth = box.y2 - box.y1;
    }
  }
  for (B_FigNode* child : accFigChildren(part)) {
    if (bobjSend(child, ZCO_MSG_IS_OUTLINE, nullptr) != 0) {
      B_CFormVctPt form;
      bobjGetForm(child, &form);
      ++c.outlines;
      c.outlinePoints += int(form.GetNum());
      const B_CStdAttr& a = form;
      // An outline is expected on the simple-figure layer with the default colour, width and line
      // type; each departure clears its own flag, so the columns tell which rule was broken.
      if (layerName(child, a) != kSimpleLayer) c.olLayer = false;
      if (a.color != defaultAttr().color) c.olColour = false;
      if (a.lineWidth != defaultAttr().lineWidth) c.olWidth = false;
      if (a.lineType != defaultAttr().lineType) c.olType = false;
    }
    // The record and its figure are pushed together, since the caller reads both vectors with the
    // same index.
    if (view == 0 && (bfigHandleID(child) & 0xFFFF) == kPortKind) {
      ZOB_CConnectAttrParm rec;
      std::memset(&rec, 0, sizeof rec);
      bobjSend(child, ZFG_MSG_PORT_RECORD_GET, &rec);
      ports.push_back(rec);
      portFigs.push_back(child);
    }
  }
  // The figures inside the part, the part figure itself not counted.
  BFG_CWalkNode walk(part, 48, -1);
  for (B_FigNode* f = walk.Next(); f; f = walk.Next()) {
    if (f == part) continue;
    const uint32_t kind = bfigHandleID(f) & 0xFFFF;
    if (kind == 57 || kind == 104) continue;
    // A figure with either of the top two flag bits set is left out of the element count and the
    // value columns.
    if (attrOf(f).flags & 0xC0000000u) continue;
    walkFigure(f, c);
  }
  appendView(c, line);
  return true;
}

// Asks for the database, opens the part file of the same name, writes the title rows and then
// walks the records once. Class records give one row, part records six, one for each view.
void ACD_CVctDebug::CheckCompFile() {
  B_CFileDialog dlg(TRUE, "mdb", "*.mdb", OFN_HIDEREADONLY | 0x00000800, "DBファイル(*.mdb)|*.mdb||", this, 0);
  dlg.SetInitialDir(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip());
  if (dlg.DoModal() != IDOK) return;
  const std::string mdb = dlg.GetPathName().str();
  // The last four characters are replaced as the extension, so "parts.mdb" leads to "parts.ncp"
  // and "parts.csv"; a shorter path would make the subtraction wrap.
  if (mdb.size() < 4) return;
  const std::string ncp = mdb.substr(0, mdb.size() - 4) + ".ncp";
  const std::string csv = ncp.substr(0, ncp.size() - 4) + ".csv";

  CIF_SDB db(0x3FFF, 1, nullptr, 0);
  BCO_CComp file;
  CStdioFile out;
  if (!db.Open(mdb.c_str(), 0, 0, nullptr)) return;
  if (!file.OpenFile(ncp.c_str())) {
    db.Close();
    return;
  }
  const int parts = int(file.GetCodes().size());
  file.CloseFile();
  // An existing text file of that name is emptied here, which happens only after the database and
  // the part file have both opened.
  if (!out.Open(csv.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    db.Close();
    return;
  }
  BGB_CFileAccessGrow progress;
  // Shared ending once the output is open. Rows written before a stop remain in the file.
  auto finish = [&](const char* message) {
    db.Close();
    out.Close();
    progress.End();
    if (message) ::MessageBoxA(m_hWnd, message, "", MB_OK);
  };
  out.WriteString((std::string(db.GetSubsetMasterName().str()) + "\n\n").c_str());
  {
    std::string l = "データベースの項目";
    AppendCommas(l, 11);
    l += "部品ファイルの項目";
    AppendCommas(l, 8);
    l += "ノードに展開後の図形から取得した項目";
    AppendCommas(l, 40);
    out.WriteString((l + "\n").c_str());
    l.clear();
    // Each number is the count of commas put before the title: 19 brings the first to column 20,
    // and 6 more bring the next to column 26.
    const std::pair<int, const char*> groups[] = {
        {19, "外周図形関連"}, {6, "中心線関連"}, {5, "レイヤ関連"}, {6, "線色関連(配置情報以外)"},
        {4, "線幅関連(配置情報以外)"}, {5, "線種関連(配置情報以外)"}, {4, "その他"},
        {3, "接続口関連(６個目までの情報 部品方向とは無関係)"}};
    for (const auto& g : groups) {
      AppendCommas(l, g.first);
      l += g.second;
    }
    AppendCommas(l, 7);
    out.WriteString((l + "\n").c_str());
    l.clear();
    for (const char* h : kHeaders) l += std::string(l.empty() ? "" : ",") + h;
    out.WriteString((l + "\n").c_str());
  }
  db.MoveFirst();
  // The loop below handles a record before it tests for the end, so an empty database must be
  // turned away first.
  if (db.IsEOF()) {
    finish(kBadDatabase);
    return;
  }
  CWaitCursor wait;
  char text[96];
  std::snprintf(text, sizeof text, "%d個の部品をチェックしています。", parts);
  progress.Start("ファイル", text, unsigned(parts > 0 ? parts : 1), nullptr, 1, 0, 1);
  unsigned examined = 0;
  ZCO_CCompDisp disp;
  for (;;) {
    // Asked once per record, so a stop never splits the six rows of a part.
    if (bcmnCancel(1)) {
      finish(kStopped);
      return;
    }
    std::string line = std::to_string(db.m_RecKind) + "," + db.m_Dai.str() + "," + db.m_Chu.str() + "," +
                       db.m_Sho.str() + ",";
    const long kind = db.m_RecKind;
    if (kind >= 1 && kind <= 3) {
      // The class name goes to column 5, 6 or 7 by its level. The two counts add up to 54 for
      // every level, so these rows have the same number of separators.
      AppendCommas(line, int(kind) - 1);
      line += db.m_BunruiName.str();
      AppendCommas(line, 55 - int(kind));
      out.WriteString((line + "\n").c_str());
    } else if (kind == 4) {
      line += ",,,";
      line += std::string(db.m_Name.str()) + "," + db.m_PartCode.str() + "," + db.m_CallCode.str() + "," +
              db.m_FileKey.str() + ",";
      const std::string code = db.m_PartCode.str();
      std::vector<ZOB_CConnectAttrParm> ports;
      std::vector<B_FigNode*> portFigs;
      for (int v = 0; v < 6; ++v) {
        if (v > 0) {
          // The database columns appear only on the first view's row; the later rows start with 11
          // empty columns, which brings them to column 12.
          line.clear();
          AppendCommas(line, 11);
        }
        // Progress moves only for views that were really checked, not for those missing from the
        // part file.
        if (CheckCompView(v, code, ncp, disp, line, ports, portFigs)) progress.Grow(examined++, 0);
        // The ports found in the plan are spread over the six rows, port 1 beside view 0 and so
        // on, unrelated to the view on that row. With 8 ports the first 6 are listed, while the
        // last column shows 8.
        if (v < int(ports.size())) {
          const ZOB_CConnectAttrParm& p = ports[size_t(v)];
          B_FigNode* fig = portFigs[size_t(v)];
          std::string usage, height, dir;
          GetPortUsageName(p, usage);
          GetPortHeight(fig, height);
          GetPortDirection(fig, dir);
          // The layer shown is that of the port's first inner figure, not of the port itself; it
          // is left empty when there is none.
          B_FigNode* inner = bfigNodeChild(fig, 0);
          const std::string innerLayer = inner ? layerName(inner, attrOf(inner)) : "";
          line += fmtInt(v + 1) + "," + fmtInt(int8_t(p.kind)) + "," + fmtInt(p.size1) + "," + fmtInt(p.size2) + "," +
                  usage + "," + height + "," + fmtInt(int(p.flow)) + "," + dir + "," + innerLayer + "," +
                  fmtInt(int(ports.size()));
        }
        out.WriteString((line + "\n").c_str());
      }
    } else {
      // A record of another kind is kept as a row with just its kind and class codes.
      out.WriteString((line + "\n").c_str());
    }
    db.MoveNext();
    if (db.IsEOF()) {
      finish(nullptr);
      return;
    }
  }
}
