// The page layout of the part catalogue (see ACMDDBBZ_Catalog.h): every drawing is an A3 sheet
// at 1/100 split into two columns, each with its title and page number; down each column the
// library's classification tree is laid out like a file tree (a row per large, middle and small
// classification with a connector, an icon and the name, joined by trunk lines), and the parts
// of a classification stand in a row of cells: the part's names, the views it has and its
// picture, fitted into the cell or at actual size.
#include <algorithm>
#include <cstring>

#include "ACC_Geom.h"
#include "ACMDDBBZ.h"
#include "ACMDDBBZ_Catalog.h"
#include "bform.h"
#include "bgb_layername.h"
#include "binitsheet.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lmtrans_scale.h"
#include "ACC_FigNode.h"
#include "zco_areacheck.h"
#include "zco_comp.h"
#include "zco_compdisp.h"

namespace {

// The text styles: height and width in text units of t, standard colour, line width and the
// base-point code (low two bits: 1 left, 3 right, else centre; next two: 0 bottom, 1 top, 2
// middle of the text).
struct TextStyle {
  // Both are multiplied by t when the text is made, so a style scales with the paper; the width is
  // the default, which a caller may replace to narrow the text.
  double height, width;
  int colour;
  double lineWidth;
  int code;
  bool styled;   // the text record's style flag 0x10 (continuation labels)
};
// The values index kStyles directly, so the order here and the order of the rows there must change
// together.
enum Role { kColumnTitle, kProduct, kLarge, kMiddle, kSmall, kContLarge, kContMiddle, kCellName, kCellLine3, kViewLabel };
constexpr TextStyle kStyles[] = {
    {2.0, 1.8, 0, 0.4, 7, false}, {2.4, 2.0, 0, 0.4, 5, false}, {2.0, 1.8, 5, 0.1, 5, false},
    {1.8, 1.6, 1, 0.1, 5, false}, {1.6, 1.4, 0, 0.1, 5, false}, {1.0, 0.8, 5, 0.1, 5, true},
    {1.0, 0.8, 1, 0.1, 5, true},  {0.9, 0.7, 0, 0.1, 4, false}, {0.8, 0.6, 0, 0.1, 3, false},
    {0.8, 0.6, 150, 0.1, 5, false},
};
constexpr const char* kFont = "ＭＳ ゴシック";

// Turns a base-point code into alignment bits. Code 7 is binary 01 11, so right and top; code 5 is
// 01 01, so left, which has no bit of its own, and top; code 3 leaves the upper pair 0, which is
// bottom, also without a bit.
uint32_t placementFlags(int code) {
  uint32_t f = 0;
  const int hz = code & 3, vt = (code >> 2) & 3;
  if (hz == 3) f |= BSTR_ALIGN_RIGHT;
  else if (hz != 1) f |= BSTR_ALIGN_CENTRE;
  if (vt == 1) f |= BSTR_ALIGN_TOP;
  else if (vt == 2) f |= BSTR_ALIGN_MIDDLE;
  return f;
}

// The icons' vertices in units of c from the insertion point.
const tagRPT kFolder[] = {{1.2, -0.8},  {0.95, -0.3}, {-0.05, -0.3}, {0.2, -0.8}, {1.2, -0.8},
                          {1.2, -0.2},  {0.9, -0.2},  {0.76, -0.05}, {0.46, -0.05}, {0.32, -0.2},
                          {0.32, -0.3}, {0.95, -0.3}, {1.2, -0.8}};
// Like the folder, this outline has y values of 0 or less, so an icon hangs down from its
// insertion point and lines up with text placed by its top.
const tagRPT kDocument[] = {{0.7, 0}, {0.25, 0}, {0.25, -0.8}, {1.0, -0.8}, {1.0, -0.3}, {0.7, 0}, {0.7, -0.3}, {1.0, -0.3}};
const tagRPT kTick[] = {{0.1, -0.18}, {0.16, -0.26}, {0.24, -0.12}};

constexpr const char* kBaseSheet = "配置基準点";
constexpr const char* kScaleSheetNames[3] = {"1/100", "1/200", "1/50"};
// Runs parallel to kScaleSheetNames: entry k is the denominator of the sheet whose name is entry
// k.
constexpr double kScaleSheetDen[3] = {100, 200, 50};

tagRAREA areaOf(B_FigNode* f) {
  tagRAREA a{};
  bfigDietArea(f, &a);
  lfigAreaAdjust(&a);
  return a;
}

// Callers add the insertion point of a picture to its area this way, so that fitting and centring
// take in that point as well as the drawn lines.
void widen(tagRAREA* a, const tagRPT& p) {
  a->x1 = std::min(a->x1, p.x);
  a->y1 = std::min(a->y1, p.y);
  a->x2 = std::max(a->x2, p.x);
  a->y2 = std::max(a->y2, p.y);
}

// The message carries no argument, so the shift reaches the figure through the transform set just
// before it; the two calls have to stay in this order.
void moveBy(B_FigNode* f, double dx, double dy) {
  if (dx == 0 && dy == 0) return;
  LFG_CMtrans scope;
  const tagRPT v{dx, dy};
  lmtransSetMove(&v, 1);
  bobjSend(f, FIG_MSG_TRANSFORM, nullptr);
}

// Gives the first layer whose name matches exactly, or -1. Callers test for a negative number
// because a drawing need not have the layer.
int32_t layerNamed(BGB_CZum* zum, const char* name) {
  for (int32_t n : bgbLayerNumbers(zum)) {
    const char* s = bgbLayerName(zum, n);
    if (s && std::strcmp(s, name) == 0) return n;
  }
  return -1;
}

}  // namespace

ACD_CCatalogPage::ACD_CCatalogPage(const tagACD_CatalogChoice& choice, char view, int kind, std::string master,
                                   std::string compFile, std::string iconFile)
    : m_choice(choice), m_view(view), m_kind(kind), m_master(std::move(master)), m_compFile(std::move(compFile)),
      m_iconFile(std::move(iconFile)), m_file(std::make_unique<ZCO_CComp>()) {
  // The result is not looked at here; componentOf asks IsOpen before each lookup, so with an
  // unopened file no part is found and none is drawn.
  m_file->OpenFile(m_compFile.c_str());
}

ACD_CCatalogPage::~ACD_CCatalogPage() {
  if (m_file && m_file->IsOpen()) m_file->CloseFile();
}

void ACD_CCatalogPage::SetRows(const std::vector<tagACD_CatalogRow>* rows, std::vector<bool> partInRange) {
  // Only the pointer is kept, so the vector has to outlive its use by this page. partInRange is
  // indexed by row number, like the rows, not by a count of parts.
  m_rows = rows;
  m_inRange = std::move(partInRange);
  // A small group is in range when one of the parts that follow it is; a middle group when one
  // of its small groups (or a part directly under it) is.
  const size_t n = rows ? rows->size() : 0;
  // With a date range, rows of level 1 stay false here; drawPending does not test the flag for
  // them, so large classifications are not filtered.
  m_groupInRange.assign(n, false);
  if (!m_choice.dateRange) {
    m_groupInRange.assign(n, true);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    const int lv = (*rows)[i].level;
    if (lv != 2 && lv != 3) continue;
    for (size_t k = i + 1; k < n; ++k) {
      const int l = (*rows)[k].level;
      // The group ends at the next classification of its own level or a higher one. For a middle
      // group (2) a small row (3) lies inside and the search goes on; for a small group the next
      // small row ends it.
      if (l != 4 && l <= lv) break;
      if (l == 4 && k < m_inRange.size() && m_inRange[k]) {
        m_groupInRange[i] = true;
        break;
      }
    }
  }
}

// Must run before rows are placed on a drawing: it sets the sheets, all the measures in m_u and
// the cursor at the top of the left column. Names and open trunks of the classification tree are
// carried over, since a classification may run on from the drawing before.
void ACD_CCatalogPage::StartDrawing(BGB_CZum* zum) {
  m_zum = zum;
  m_sheet = zum->firstSheet;
  // The sheets: the base-point sheet, the three scale sheets, then the view's own.
  m_base = binitSheetCreate(zum, false, nullptr);
  // A sheet that could not be made stays null, and the drawing code tests for that before it uses
  // one.
  if (m_base) {
    m_base->SetSheetName(kBaseSheet, 0, 0);
    m_base->DispEnable(0);
    m_base->SetScale(1, 100);
  }
  for (int k = 0; k < 3; ++k) {
    m_scaleSheets[k] = binitSheetCreate(zum, false, nullptr);
    if (!m_scaleSheets[k]) continue;
    m_scaleSheets[k]->SetSheetName(kScaleSheetNames[k], 0, 0);
    // Of the three scale sheets only 1/100 starts visible; the other two hold the same pictures at
    // the same place and would lie on top of it.
    m_scaleSheets[k]->DispEnable(k == 0 ? 1 : 0);
    m_scaleSheets[k]->SetScale(1, kScaleSheetDen[k]);
  }
  if (m_sheet) {
    m_sheet->SetSheetName(acdCatalogViewName(m_view), 0, 0);
    m_sheet->DispEnable(1);
  }
  zum->paperCode = 3;
  zum->SetZumenScale(1.0 / 100);
  tagRAREA paper = bgbGetStdPaper(3);
  // The standard paper is enlarged by 100 to match the 1/100 scale, so all positions below are in
  // full-size units.
  paper = {paper.x1 * 100, paper.y1 * 100, paper.x2 * 100, paper.y2 * 100};
  zum->SetPaperArea(paper, false);
  // The area-check figures of the pictures are not to be seen.
  const int32_t check = layerNamed(zum, "エリアチェク用図形");
  if (check >= 0) bgbLayerSetState(zum, check, 0);
  Units& u = m_u;
  u.x1 = paper.x1, u.y1 = paper.y1, u.x2 = paper.x2, u.y2 = paper.y2;
  // All measures derive from the paper. For one from (0, 0) to (42000, 29700): H is 21000, the
  // margin m 1050, the cell width D 3360, the cell height B 2524.5, the row pitch P about 631 and
  // h about 316.
  u.H = (u.x1 + u.x2) / 2;
  u.m = 0.05 * u.H;
  u.Lf = u.x1 + u.m, u.Rf = u.x2 - u.m, u.Bf = u.y1 + u.m, u.Tf = u.y2 - u.m;
  u.D = 0.16 * u.H;
  u.B = 0.085 * (u.y1 + u.y2);
  u.P = u.B / 4, u.h = u.B / 8, u.c = 0.22 * u.B, u.t = 0.0011 * u.B;
  // The trunks stand at 0.045, 0.195 and 0.345 D from the left edge and the icons at 0.15, 0.30
  // and 0.45 D. The distance of 0.105 D in each pair is what drawHeading uses for its connector,
  // so these numbers belong together.
  u.t1 = u.Lf + 0.045 * u.D, u.t2 = u.t1 + 0.15 * u.D, u.t3 = u.t2 + 0.15 * u.D;
  u.i1 = u.Lf + 0.15 * u.D, u.i2 = u.Lf + 0.30 * u.D, u.i3 = u.Lf + 0.45 * u.D;
  m_x = u.Lf, m_y = u.Tf;
  m_right = false;
  m_overX = m_overY = 0;
  m_prev = m_prev == 4 ? 0 : m_prev;   // a new page forgets a part before it
  m_trunk1 = u.Tf - u.P;
  m_trunk2Set = false;
  m_scaleUsed = false;
  // The icons are loaded once and kept for the following drawings. A failed load also changes
  // m_kind, so this has to come before the header is drawn.
  if (m_firstDrawing) loadIcons();
  m_firstDrawing = false;
}

// Both icons load or neither is used: the loop stops at the first failure and the cleanup drops
// the one already read. A kind other than 5 or 6 has no names and takes the same way out.
void ACD_CCatalogPage::loadIcons() {
  const char* names[2] = {nullptr, nullptr};
  if (m_kind == 5) names[0] = "A0%AIRCON_ICON1", names[1] = "A0%AIRCON_ICON2";
  else if (m_kind == 6) names[0] = "S0%SANITARY_ICON1", names[1] = "S0%SANITARY_ICON2";
  bool ok = names[0] != nullptr;
  ZCO_CComp file;
  if (ok && !file.OpenFile(m_iconFile.c_str())) ok = false;
  for (int k = 0; ok && k < 2; ++k) {
    m_icons[k] = std::make_unique<ZCO_CCompDisp>();
    ok = file.GetBase(names[k]) && m_icons[k]->SeqFileToNodeLink(names[k], m_iconFile.c_str(), 0);
  }
  if (file.IsOpen()) file.CloseFile();
  if (!ok) {
    // No icons: the titles stand alone and the header has no product word.
    m_icons[0].reset();
    m_icons[1].reset();
    m_kind = -1;
  }
}

void ACD_CCatalogPage::placeIcon(int which, double x, double y) {
  if (m_icons[which] && m_sheet) m_icons[which]->DrawProc(m_sheet, {x, y}, 0);
}

// True while nothing has been placed in the column, since a title or heading lowers m_y. The
// callers use it to decide whether a continued column still needs its title.
bool ACD_CCatalogPage::atTop() const { return lfigCmpr1D(m_y, m_u.Tf) == 0; }

// The height is in text units, and callers multiply by 50 to get half of it in drawing units at
// 1/100. Level 1 gives 2.0 t, about 5.55, so its middle lies about 278 below the top of the row.
double ACD_CCatalogPage::headingHeight(int level) const {
  return kStyles[level == 1 ? kLarge : level == 2 ? kMiddle : kSmall].height * m_u.t;
}

// A null sheet means the view's own sheet, and a width of 0 means the style's width. Returns null
// for an empty string or without a sheet, so callers must test before they measure or group the
// result.
B_FigNode* ACD_CCatalogPage::text(const std::string& s, double x, double y, int role, double width, BGB_CSheet* on) {
  BGB_CSheet* sheet = on ? on : m_sheet;
  if (!sheet || s.empty()) return nullptr;
  const TextStyle& st = kStyles[role];
  B_CFormString str(s);
  str.attr.SetCurrent(FIG_KIND_TEXT, m_zum, 1);
  str.attr.ColorIF().StandardColorNo(st.colour);
  str.attr.LineWidthIF().Designate(st.lineWidth);
  str.str.x = x;
  str.str.y = y;
  str.str.angle = 0;
  str.str.spacing = 0;
  str.str.ratio = 100;
  str.str.height = st.height * m_u.t;
  str.str.width = width > 0 ? width : st.width * m_u.t;
  str.str.flags = placementFlags(st.code);
  // The two bits are set together, in the style word and in the flag word, and only for
  // continuation labels.
  if (st.styled) str.style |= 0x10, str.flags |= 0x40;
  str.SetFontName(kFont);
  return bobjCreate(sheet, FIG_KIND_TEXT, 5, &str, 1);
}

B_FigNode* ACD_CCatalogPage::line(double xa, double ya, double xb, double yb, double width, int colour, BGB_CSheet* on,
                                  int32_t lineType) {
  BGB_CSheet* sheet = on ? on : m_sheet;
  if (!sheet) return nullptr;
  B_CFormVctPt f;
  f.SetCurrent(16, m_zum, 1);
  // A negative colour, a width of 0 and a line type of 0 each leave what SetCurrent has put in the
  // form, so callers pass them to keep the current attribute.
  if (colour >= 0) f.ColorIF().StandardColorNo(colour);
  if (width > 0) f.LineWidthIF().Designate(width);
  if (lineType != 0) f.lineType = lineType;
  f.closed = 0;
  f.Add({xa, ya, 0});
  f.Add({xb, yb, 0});
  return bobjCreate(sheet, 16, 5, &f, 1);
}

// Scales the chosen vertex table by c and moves it to (x, y). The folder is a closed figure, the
// document and the tick are open ones; painting happens after creation because it needs the
// finished figure.
B_FigNode* ACD_CCatalogPage::icon(int which, double x, double y, bool painted) {
  const tagRPT* pts = which == 0 ? kFolder : which == 1 ? kDocument : kTick;
  const size_t n = which == 0 ? std::size(kFolder) : which == 1 ? std::size(kDocument) : std::size(kTick);
  B_CFormVctPt f;
  f.SetCurrent(56, m_zum, 1);
  f.ColorIF().StandardColorNo(0);
  f.LineWidthIF().Designate(0.4);
  f.closed = which == 0 ? 1 : 0;
  for (size_t k = 0; k < n; ++k) f.Add({x + pts[k].x * m_u.c, y + pts[k].y * m_u.c, 0});
  B_FigNode* made = m_sheet ? bobjCreate(m_sheet, 56, 5, &f, 1) : nullptr;
  if (made && painted) {
    uint32_t two = 2;
    acmdDebugPaintFigure(made, B_CIfColor(&two).GetRGB());
  }
  return made;
}


// The usual test before a component is relied on: an unopened file or an empty name counts as not
// found and does not reach GetBase.
bool ACD_CCatalogPage::componentOf(const std::string& name) const {
  return m_file && m_file->IsOpen() && !name.empty() && m_file->GetBase(name.c_str()) == 1;
}

void ACD_CCatalogPage::columnTitle(double x, double y) {
  // The title is made first because the underline and the icons are placed from its measured area.
  // The style is right and top aligned, so x is the right end. The number is m_page, which
  // breakColumn raises per column, not per drawing.
  B_FigNode* t = text(m_master + "(" + std::to_string(m_page) + ")", x, y, kColumnTitle);
  if (!t) return;
  const tagRAREA a = areaOf(t);
  // The underline reaches D/4 past the text on both sides, and each icon is inserted at the left
  // end of one of these overhangs, level with the top of the text.
  line(a.x1 - m_u.D / 4, a.y1, a.x2 + m_u.D / 4, a.y1, 0.3, -1, nullptr, 0x1000001);
  placeIcon(1, a.x2, a.y2);
  placeIcon(1, a.x1 - m_u.D / 4, a.y2);
}

void ACD_CCatalogPage::laterColumnTitle(bool partRow) {
  const Units& u = m_u;
  columnTitle(m_right ? u.Rf - 0.15 * u.D : u.Lf + u.H - u.D, u.Tf - u.P);
  // Moving the cursor off the top also makes atTop false, so the title is not drawn twice in one
  // column. A part row gets h more room than a classification.
  m_y -= 1.2 * u.P + (partRow ? u.h : 0);
}

// Draws one row of the tree whose top is y. The connector runs at half the text height, which is
// the same height the callers use for the trunk ends, so the two meet.
void ACD_CCatalogPage::drawHeading(int level, const std::string& name, double y, bool painted) {
  const Units& u = m_u;
  const double ik = (level == 1 ? u.i1 : level == 2 ? u.i2 : u.i3) + col();
  const int role = level == 1 ? kLarge : level == 2 ? kMiddle : kSmall;
  const double conn = y - 50 * headingHeight(level);
  // The left end lies on the trunk of the same level: for level 1 the icon is at 0.15 D, and 0.15
  // - 0.105 gives 0.045 D, the place of t1.
  line(ik - 0.03 * u.D, conn, ik - 0.105 * u.D, conn, 0.5, kStyles[role].colour);
  icon(painted ? 0 : 1, ik, y, painted);
  // The widest icon ends at 1.2 c, so starting the name at 1.5 c leaves a gap of 0.3 c.
  text(name, ik + 1.5 * u.c, y, role);
  m_y = y - u.P;
}

// Large and middle titles are held back until the next row is known, because that row decides
// between the folder and the document icon. Before a classification the folder is taken; before a
// part the row's own flag decides.
void ACD_CCatalogPage::drawPending(bool followedByPart) {
  if (!m_pending || !m_rows) return;
  const int level = m_pending;
  const size_t row = m_pendingRow;
  // Cleared before the range test, so a middle classification without a part in range is dropped
  // for good and does not come up again with the next row.
  m_pending = 0;
  if (level == 2 && row < m_groupInRange.size() && !m_groupInRange[row]) return;
  const bool painted = followedByPart ? (*m_rows)[row].below : true;
  drawHeading(level, (*m_rows)[row].name, m_y, painted);
}

// The trunks that go on below the rows drawn, each from its top down to `to`: always the first level;
// the second and third when they are open and the next row (`next`, none past the last) lies under
// them.
void ACD_CCatalogPage::trunksDown(size_t next, double to) {
  const Units& u = m_u;
  // Past the last row n is null and the level counts as 0; the conditions below then go by which
  // names are still open.
  const tagACD_CatalogRow* n = m_rows && next < m_rows->size() ? &(*m_rows)[next] : nullptr;
  const int nl = n ? n->level : 0;
  const bool underMiddle = !m_names[1].empty(), underSmall = !m_names[2].empty();
  if (m_trunk1 != 0) line(u.t1 + col(), m_trunk1, u.t1 + col(), to, 0.5, 5);
  // A trunk value of 0 means not open. Trunk 2 goes on if a middle or small row follows, or a part
  // inside one of these; for a part directly under the large classification, that row's flag
  // decides.
  const bool two = m_trunk2 != 0 &&
                   (nl == 2 || nl == 3 || (nl == 4 && (underMiddle || underSmall)) ||
                    (nl == 4 && !underMiddle && (*m_rows)[m_classRow[0]].below) || (!n && underMiddle));
  if (two) line(u.t2 + col(), m_trunk2, u.t2 + col(), to, 0.5, 1);
  const bool three = m_trunk3 != 0 &&
                     (nl == 3 || (nl == 4 && underSmall) || (nl == 4 && underMiddle && !underSmall && (*m_rows)[m_classRow[1]].below) ||
                      (!n && underSmall));
  if (three) line(u.t3 + col(), m_trunk3, u.t3 + col(), to, 0.5, 0);
}

// Closes the current column. Returns true when the drawing is full and the caller must give the
// row up, false when the right column was opened and the same row can go on there.
bool ACD_CCatalogPage::breakColumn(size_t next) {
  const Units& u = m_u;
  // The trunks have to be drawn before m_right changes, since both their x and their tops still
  // belong to the column being left.
  trunksDown(next, u.Bf);
  ++m_page;
  m_overX = m_overY = 0;
  if (m_right) {
    // The drawing is full: the row is taken again on the next one.
    m_right = false;
    m_x = u.Lf, m_y = u.Tf;
    return true;
  }
  m_right = true;
  m_x = u.Lf + u.H, m_y = u.Tf;
  // Trunks restart near the top of the new column. The second and third do so only when open,
  // because any value other than 0 would open them.
  m_trunk1 = u.Tf - u.P;
  if (m_trunk2) m_trunk2 = u.Tf - u.P;
  if (m_trunk3) m_trunk3 = u.Tf - u.P;
  m_trunk2Set = false;
  if (B_FigNode* divide = line(u.x1 + u.H, u.Tf, u.x1 + u.H, u.Bf, 0, -1)) {
    const int32_t layer = layerNamed(m_zum, "補助線");
    BFG_LayerChoice choice;
    // The divider goes to its own layer when the drawing has that layer; otherwise no message is
    // sent and it stays where it was created.
    choice.number = layer >= 0 ? layer : 0;
    if (layer >= 0) bobjSend(divide, FIG_MSG_SET_LAYER, &choice);
  }
  return false;
}

// False means the row was not placed because the drawing is full: the caller has to start the next
// drawing and pass the same index again. An index out of range counts as done.
bool ACD_CCatalogPage::Process(size_t i) {
  if (!m_rows || i >= m_rows->size()) return true;
  return (*m_rows)[i].level == 4 ? part(i) : classification(i);
}

// Places a large, middle or small classification: makes room, repeats the parents' names in a new
// column, draws the trunk down to this row, then draws the title or holds it back.
bool ACD_CCatalogPage::classification(size_t i) {
  const Units& u = m_u;
  const tagACD_CatalogRow& r = (*m_rows)[i];
  const int q = std::clamp(r.level, 1, 3);
  drawPending(false);
  // The names are set before the column may break, because trunksDown reads them. When the row is
  // retried on the next drawing, the same values are set again.
  m_names[q - 1] = r.name;
  m_classRow[q - 1] = i;
  for (int k = q; k < 3; ++k) m_names[k].clear();
  // Room for this heading, the deeper ones and one row of cells: as P is B/4, that is 1.75 B for a
  // large, 1.5 B for a middle and 1.25 B for a small one. After a part, m_y is still the top of
  // the cell row, so 1.25 B is added to get past it.
  const double need = (4 - q) * u.P + u.B + (m_prev == 4 ? 1.25 * u.B : 0);
  if (u.Bf > m_y - need && breakColumn(i)) return false;
  if (atTop()) {
    // The cells before this row stay behind in the other column, so no space may be left for them
    // here.
    if (m_prev == 4) m_prev = 0;
    laterColumnTitle(false);
    if (q >= 2 && !m_names[0].empty()) {
      m_y -= u.h;
      text("(" + m_names[0] + ")", u.t1 - 0.15 * u.D + col(), m_y, kContLarge);
      m_y -= u.h;
      if (q == 3 && !m_names[1].empty()) {
        text("(" + m_names[1] + ")", u.t1 + col(), m_y, kContMiddle);
        m_y -= u.h;
      }
    }
  }
  // Parts out of the date range set m_prev to 4 without drawing a cell; the count keeps such a run
  // from leaving an empty gap.
  const bool afterCells = m_prev == 4 && m_cells > 0 && !atTop();
  const double rowTop = m_y - (afterCells ? 1.25 * u.B : 0);
  const bool shown = q != 3 || m_groupInRange.empty() || m_groupInRange[i];
  // Draws the second trunk from the connector before to this one and moves its start there. The
  // title itself comes later from drawPending, at m_y, which by then equals rowTop.
  if (q == 2) {
    const double conn = rowTop - 50 * headingHeight(2);
    if (m_trunk2 != 0) line(u.t2 + col(), m_trunk2, u.t2 + col(), conn, 0.5, 1);
    m_trunk2 = conn;
    m_trunk3 = conn - u.h;
  } else if (q == 3 && shown) {
    const double conn = rowTop - 50 * headingHeight(3);
    if (m_trunk3 != 0) line(u.t3 + col(), m_trunk3, u.t3 + col(), conn, 0.5, 0);
    m_trunk3 = conn;
  } else if (q == 1) {
    // A large classification does not draw its own trunk in pieces; trunksDown or Finish draws it
    // in one line. It only opens the second trunk below its title and closes the third.
    m_trunk2 = !m_trunk2Set ? rowTop - u.P : rowTop - u.h - 50 * headingHeight(1);
    m_trunk2Set = true;
    m_trunk3 = 0;
  }
  m_x = u.i3 + col();
  if (afterCells) m_y -= 1.25 * u.B;
  m_cells = 0;
  m_prev = q;
  // A small title has just one icon form and is drawn at once, while the upper levels wait for the
  // row after them.
  if (q == 3) {
    if (shown) drawHeading(3, r.name, m_y, false);
  } else {
    m_pending = q;
    m_pendingRow = i;
  }
  return true;
}

bool ACD_CCatalogPage::part(size_t i) {
  const Units& u = m_u;
  const tagACD_CatalogRow& r = (*m_rows)[i];
  // The picture of this view: the component whose name has the view digit at index 1.
  std::string comp = r.component;
  if (comp.size() < 2) return true;
  // The row's component name may stand for another view; replacing the character at index 1 gives
  // this page's view. Names shorter than two characters were turned away above.
  comp[1] = m_view;
  if (!componentOf(comp)) return true;   // no picture of this view: no trace
  {
    ZCO_CCompDisp probe;
    if (!probe.SeqFileToNodeLink(comp.c_str(), m_compFile.c_str(), 0)) return true;
  }
  // Without a date range, all parts count. A part out of range still brings out a waiting title
  // below, but gets no cell.
  const bool inRange = !m_choice.dateRange || (i < m_inRange.size() && m_inRange[i]);
  const double limit = m_right ? u.Rf : u.Lf + u.H;
  // H is 6.25 D and the cells start at 0.45 D, so five fit in a row: the fifth ends at 5.45 D, a
  // sixth would end at 6.45 D. Pictures that reach out of their cells use up more.
  if (m_x + u.D > limit) {
    m_x = u.i3 + col();
    // The new row starts below the deepest picture of the row before, and the overhang is cleared
    // for the new row. Only a further row is tested for room; the first one was counted in by
    // classification.
    m_y -= u.B + m_overY;
    m_overY = 0;
    if (u.Bf > m_y - u.B && breakColumn(i)) return false;
  }
  if (atTop()) {
    laterColumnTitle(true);
    // In a continued column the parents are repeated: upper levels as small labels in brackets,
    // the innermost open one as a full heading, whose connector then becomes the new start of its
    // trunk.
    if (!m_names[0].empty() && (!m_names[1].empty() || !m_names[2].empty())) {
      text("(" + m_names[0] + ")", u.t1 - 0.15 * u.D + col(), m_y, kContLarge);
      m_y -= u.h;
    }
    if (!m_names[2].empty()) {
      if (!m_names[1].empty()) {
        text("(" + m_names[1] + ")", u.t1 + col(), m_y, kContMiddle);
        m_y -= u.h;
      }
      const double top = m_y;
      drawHeading(3, m_names[2], top, false);
      if (m_trunk3) m_trunk3 = top - 50 * headingHeight(3);
    } else if (!m_names[1].empty()) {
      const double top = m_y;
      drawHeading(2, m_names[1], top, true);
      if (m_trunk2) m_trunk2 = top - 50 * headingHeight(2);
    }
    // breakColumn put m_x on the column's edge; cells have to start under the small icons.
    m_x = u.i3 + col();
  }
  drawPending(true);
  if (inRange) {
    // The cell comes first, then the picture, which sets m_overX; only then can the cursor move on
    // by the cell and what sticks out of it.
    cell(r, comp);
    picture(comp);
    m_x += u.D + m_overX;
    ++m_cells;
  }
  m_prev = 4;
  return true;
}

void ACD_CCatalogPage::cell(const tagACD_CatalogRow& r, const std::string& comp) {
  const Units& u = m_u;
  const double U = m_x, V = m_y;
  std::vector<B_FigNode*> figs;
  auto keep = [&](B_FigNode* f) {
    if (f) figs.push_back(f);
  };
  {
    B_CFormVctPt box;
    box.SetCurrent(56, m_zum, 1);
    box.closed = 1;
    for (const tagRPT p : {tagRPT{U, V}, tagRPT{U + u.D, V}, tagRPT{U + u.D, V - u.B}, tagRPT{U, V - u.B}, tagRPT{U, V}})
      box.Add({p.x, p.y, 0});
    keep(m_sheet ? bobjCreate(m_sheet, 56, 5, &box, 1) : nullptr);
  }
  keep(line(U, V - u.P, U + u.D, V - u.P, 0, -1));
  // A line longer than the cell is narrowed until it fits.
  auto fitted = [&](const std::string& s, int role) {
    const double w = kStyles[role].width * u.t;
    const double n = double(s.size());
    return n * w * 50 > u.D ? u.D / (n * 50) : w;
  };
  const std::string line3 = r.display.empty() ? r.name : r.display;
  keep(text(r.name, U + u.D / 2, V - 0.075 * u.B, kCellName, fitted(r.name, kCellName)));
  keep(text(comp, U + u.D / 2, V - 0.075 * u.B - u.h, kCellName, fitted(comp, kCellName)));
  // This style is right and bottom aligned, so the line ends at the lower right corner of the cell
  // and grows to the left.
  keep(text(line3, U + u.D + 0.5 * u.t, V - u.B, kCellLine3, fitted(line3, kCellLine3)));
  static constexpr const char* kLabels[5] = {"□平面", "□正面", "□背面", "□右側面", "□左側面"};
  const double labelY[5] = {V - u.P, V - 0.35 * u.B, V - 0.45 * u.B, V - 0.55 * u.B, V - 0.65 * u.B};
  // Index k is also the view digit in the component name. The tick lands on the square that starts
  // the label; view 0 is ticked without a lookup, the others only if their component is in the
  // file.
  for (int k = 0; k < 5; ++k) {
    keep(text(kLabels[k], U, labelY[k], kViewLabel));
    std::string other = comp;
    other[1] = char('0' + k);
    if (k == 0 || componentOf(other)) keep(icon(2, U, labelY[k], false));
  }
  // text and icon may give null, and keep leaves those out; a group is made only from two or more
  // figures.
  if (figs.size() > 1) bobjGroup(FIG_KIND_GROUP, int(figs.size()), figs.data());
}

// Draws the part on one sheet, or on all three scale sheets, moves it into the cell's picture box
// and records how far it sticks out for the placing of the next cells.
void ACD_CCatalogPage::picture(const std::string& comp) {
  const Units& u = m_u;
  const double U = m_x, V = m_y;
  const tagRPT E{U + u.D / 2, V - 0.625 * u.B};
  // Fitting into the cell takes precedence: the three scale sheets are used only when the picture
  // is at actual size.
  const bool three = !m_choice.inFrame && m_choice.threeSize;
  BGB_CSheet* sheets[3] = {m_sheet, nullptr, nullptr};
  int count = 1;
  if (three) {
    for (int k = 0; k < 3; ++k) sheets[k] = m_scaleSheets[k];
    count = 3;
    m_scaleUsed = true;
  }
  double totalX = 0, totalY = 0;
  for (int k = 0; k < count; ++k) {
    BGB_CSheet* sheet = sheets[k];
    if (!sheet) continue;
    ZCO_CCompDisp disp;
    if (!disp.SeqFileToNodeLink(comp.c_str(), m_compFile.c_str(), 0)) continue;
    B_FigNode* fig = disp.DrawProc(sheet, E, 0);
    if (!fig) continue;
    // The picture shows the part without its area-check circle.
    int32_t radii[4] = {0, 0, 0, 0};
    if (bfigAttr(fig, ZCO_ALT_AREA_RADII, nullptr) && bobjSend(fig, ZCO_MSG_AREA_RADII_GET, radii) == 0 && radii[0] > 0) {
      // The circle is removed before the area is measured, so it does not influence the fitting.
      // The attribute goes as well, so that the figure no longer announces radii it does not have.
      for (B_FigNode* c : accFigChildren(fig))
        if (ZCO_CFigAreaCheck::IsAreaCheck(c)) {
          bobjDelete(c, 0);
          break;
        }
      bfigAltAttrDel(fig, ZCO_ALT_AREA_RADII);
    }
    tagRAREA a = areaOf(fig);
    widen(&a, E);
    // The box is 0.7 D wide and 0.6 B high, about 2352 by 1515; it keeps clear of the labels at
    // the left and of the names above and below.
    const double bl = U + 0.2 * u.D, br = U + 0.9 * u.D, bb = V - u.B + u.h, bt = V - 0.275 * u.B;
    if (m_choice.inFrame && a.x2 > a.x1 && a.y2 > a.y1) {
      // The smaller ratio is taken so that both directions fit: a picture of 4704 by 1000 gives
      // 0.5 and about 1.51, so it is halved. A small picture is enlarged. Areas without width or
      // height were excluded above, which keeps the divisions valid.
      const double s = std::min((bt - bb) / (a.y2 - a.y1), (br - bl) / (a.x2 - a.x1));
      LFG_CMtrans scope;
      lmtransSetIdentity();
      lmtransOpeScale(s, &E);
      bobjSend(fig, FIG_MSG_TRANSFORM, nullptr);
      a = areaOf(fig);
      widen(&a, E);
    }
    const double dx = (bl + br) / 2 - (a.x1 + a.x2) / 2, dy = (bb + bt) / 2 - (a.y1 + a.y2) / 2;
    moveBy(fig, dx, dy);
    a = areaOf(fig);
    double ex = 0, ey = 0;
    // A picture at actual size may be larger than the box. It is pushed below the name strip and
    // right of the box's left edge, so that any excess goes right or down, where m_overX and
    // m_overY make room for it.
    if (a.y2 > V - u.P) ey = -(a.y2 - (V - u.P));
    if (a.x1 < bl) ex = bl - a.x1;
    moveBy(fig, ex, ey);
    a = areaOf(fig);
    totalX = dx + ex, totalY = dy + ey;
    const double twenty = accScaleByView3(20, sheet);
    m_overX = a.x2 > U + u.D ? twenty + (a.x2 - (U + u.D)) : 0;
    // The largest overhang of the whole row of cells is kept, because the next row has to clear
    // all of them; it goes back to 0 when the row or the column changes.
    if (a.y1 < V - u.B) m_overY = std::max(m_overY, twenty + ((V - u.B) - a.y1));
  }
  // The test matters because line would take a null sheet as the view's own and draw the cross
  // there. The cross marks where the insertion point E ended up after the moves.
  if (m_base) {
    const double cx = E.x + totalX, cy = E.y + totalY, d = 0.025 * u.B;
    B_FigNode* cross[2] = {line(cx - d, cy - d, cx + d, cy + d, 0.6, -1, m_base), line(cx - d, cy + d, cx + d, cy - d, 0.6, -1, m_base)};
    if (cross[0] && cross[1]) bobjGroup(FIG_KIND_GROUP, 2, cross);
  }
}

void ACD_CCatalogPage::DrawHeader() {
  const Units& u = m_u;
  columnTitle(u.x1 + u.H - u.D, u.Tf - u.P);
  placeIcon(0, u.Lf, u.Tf - u.P);
  if (m_choice.dateRange) text("登録日付：" + m_choice.from + "～" + m_choice.to, u.Lf + u.D / 2, u.Tf - 0.1 * u.B, kProduct);
  const std::string product = std::string(m_kind == 5 ? "空調" : m_kind == 6 ? "衛生" : "") + "機器・器具";
  text(product, u.Lf + u.D / 2, u.Tf - 0.4 * u.B, kProduct);
  // This takes the cursor off the top, so the first row does not draw a column title again. The
  // first trunk starts at the height where the first large classification will have its connector.
  m_y -= 3.4 * u.P;
  m_trunk1 = m_y - 50 * headingHeight(1);
  m_trunk2 = m_trunk3 = 0;
}

// Keeps the scale sheets if any picture went to them. The loop variable is a reference, so deleted
// sheets are also nulled in the array.
void ACD_CCatalogPage::DropUnusedSheets() {
  if (m_scaleUsed) return;
  for (BGB_CSheet*& s : m_scaleSheets)
    if (s) {
      binitSheetDelete(s);
      s = nullptr;
    }
}

void ACD_CCatalogPage::Finish() {
  DropUnusedSheets();
  // If the last row placed was a row of cells, the trunks are carried on past it by the same 1.25
  // B that classification would have left.
  const bool afterCells = m_prev == 4 && m_cells > 0 && !atTop();
  const double less = afterCells ? 1.25 * m_u.B : 0;
  const Units& u = m_u;
  if (m_trunk1 != 0) line(u.t1 + col(), m_trunk1, u.t1 + col(), m_y - 50 * headingHeight(1) - less, 0.5, 5);
  if (m_trunk2 != 0 && !m_names[1].empty())
    line(u.t2 + col(), m_trunk2, u.t2 + col(), m_y - 50 * headingHeight(2) - less, 0.5, 1);
  if (m_trunk3 != 0 && !m_names[2].empty())
    line(u.t3 + col(), m_trunk3, u.t3 + col(), m_y - 50 * headingHeight(3) - less, 0.5, 0);
  // A title still held back has no row after it and is forgotten without being drawn.
  m_pending = 0;
}
