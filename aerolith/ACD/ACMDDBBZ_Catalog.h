// The part catalogue of the developer table (step 517): a parts library drawn as printable
// catalogue drawings, one series per view. The step (ACMDDBBZ_Catalog.cpp) reads the library and
// saves the drawings; the page layout (ACMDDBBZ_CatalogPage.cpp) draws the classification tree
// as headings and each part in a cell with its names, its views and its picture.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;
class ZCO_CCompDisp;

// One record of the library as the catalogue reads it: a classification row (level 1 large, 2
// middle, 3 small; no component name) or a part row (its component name, whose second
// character is the view digit of the picture).
struct tagACD_CatalogRow {
  int level = 0;            // 1, 2, 3 a classification, 4 a part
  std::string code;         // the classification code (the library's existence query takes it)
  std::string name;         // the classification's or the part's name
  std::string component;    // the part's picture in the component file (view digit at index 1)
  std::string display;      // the part's third cell line (the name when empty)
  bool below = false;       // a classification with classifications below it (existence query 6)
};

// What the user chose in the part image placement dialog.
struct tagACD_CatalogChoice {
  std::vector<char> views;  // view digits, '0' plan .. '4' left side
  bool inFrame = true;      // pictures scaled into their cells ("枠内"), else at actual size
  bool countFile = false;   // the circle and arc list instead of drawings
  bool dateRange = false;   // only parts registered between the two dates (yyyymmdd, inclusive)
  std::string from, to;
  bool threeSize = false;   // actual size drawn at 1/100, 1/200 and 1/50
};

// The view names, used as sheet names and in the file names ("平面図" ...); empty for another digit.
const char* acdCatalogViewName(char digit);
// The file of page `n` of a view: the component file's path less its last four characters, the
// view name, n in three digits and ".kvo" (X.ncp: X_平面図001.kvo).
std::string acdCatalogPageFile(const std::string& compFile, char view, int n);
// The equipment kind of a library by the name of the folder that holds it: 5 "AIRCON", 6
// "Sanitary" (letters in any case), -1 otherwise.
int acdCatalogKindOfFolder(const std::string& compFile);

// The layout of one view's catalogue drawings.
class ACD_CCatalogPage {
 public:
  // kind: 5 air-conditioning, 6 sanitary, -1 none (no icons, no product word). `master` is the
  // library's master name, `iconFile` the component file the header icons come from.
  ACD_CCatalogPage(const tagACD_CatalogChoice& choice, char view, int kind, std::string master,
                   std::string compFile, std::string iconFile);
  ~ACD_CCatalogPage();
  ACD_CCatalogPage(const ACD_CCatalogPage&) = delete;
  ACD_CCatalogPage& operator=(const ACD_CCatalogPage&) = delete;

  // The rows of the view's pass and, with the date filter, which parts lie in the range.
  void SetRows(const std::vector<tagACD_CatalogRow>* rows, std::vector<bool> partInRange);
  // A new catalogue drawing became current: its sheets, paper, scale, layers, cursor.
  void StartDrawing(BGB_CZum* zum);
  // The header of the view's first drawing.
  void DrawHeader();
  // Row i of the rows; false when the drawing is full and row i is to be processed again on a
  // new drawing.
  bool Process(size_t i);
  // Before a drawing is saved: the scale sheets it does not use go.
  void DropUnusedSheets();
  // The end of the view: the open trunks drawn down to the last row.
  void Finish();
  int Kind() const { return m_kind; }

  // The layout's page units (drawing units at 1/100) and the cursor, for the tests.
  struct Units {
    double x1, y1, x2, y2, H, m, Lf, Rf, Bf, Tf, D, B, P, h, c, t, t1, t2, t3, i1, i2, i3;
  };
  const Units& U() const { return m_u; }
  tagRPT Cursor() const { return {m_x, m_y}; }
  int Page() const { return m_page; }

 private:
  const tagACD_CatalogChoice& m_choice;
  char m_view;
  int m_kind;
  std::string m_master, m_compFile, m_iconFile;
  const std::vector<tagACD_CatalogRow>* m_rows = nullptr;
  std::vector<bool> m_inRange;         // per row: a part in the date range (parts only)
  std::vector<bool> m_groupInRange;    // per row: a small or middle group with a part in range
  Units m_u{};
  BGB_CZum* m_zum = nullptr;
  BGB_CSheet* m_sheet = nullptr;       // the view sheet
  BGB_CSheet* m_base = nullptr;        // "配置基準点"
  BGB_CSheet* m_scaleSheets[3] = {nullptr, nullptr, nullptr};   // "1/100", "1/200", "1/50"
  double m_x = 0, m_y = 0;             // cursor
  bool m_right = false;                // right column
  int m_page = 1;
  int m_prev = 0;                      // previous record: 0 none, 1..3 heading, 4 part
  int m_pending = 0;                   // a large or middle heading still to be drawn (its level)
  size_t m_pendingRow = 0;
  std::string m_names[3];              // current large, middle, small names
  double m_trunk1 = 0, m_trunk2 = 0, m_trunk3 = 0;   // trunk tops (0 none)
  bool m_trunk2Set = false;            // a level 2 trunk was started in this column
  double m_overX = 0, m_overY = 0;
  int m_cells = 0;                     // cells drawn since the last heading
  bool m_scaleUsed = false;
  std::unique_ptr<class ZCO_CComp> m_file;     // the component file the views are looked up in
  size_t m_classRow[3] = {0, 0, 0};    // the rows of the current large, middle, small classification
  bool m_firstDrawing = true;
  std::unique_ptr<ZCO_CCompDisp> m_icons[2];   // header icons 1 and 2, built once per view

  double col() const { return m_right ? m_u.H : 0; }
  bool atTop() const;
  double headingHeight(int level) const;
  B_FigNode* text(const std::string& s, double x, double y, int role, double width = 0, BGB_CSheet* on = nullptr);
  B_FigNode* line(double xa, double ya, double xb, double yb, double width, int colour, BGB_CSheet* on = nullptr,
                  int32_t lineType = 0);
  B_FigNode* icon(int which, double x, double y, bool painted);
  void placeIcon(int which, double x, double y);
  void columnTitle(double x, double y);
  void laterColumnTitle(bool partRow);
  void drawHeading(int level, const std::string& name, double y, bool painted);
  void drawPending(bool followedByPart);
  bool breakColumn(size_t next);
  void trunksDown(size_t next, double to);
  bool classification(size_t i);
  bool part(size_t i);
  void cell(const tagACD_CatalogRow& r, const std::string& comp);
  void picture(const std::string& comp);
  bool componentOf(const std::string& name) const;
  void loadIcons();
};
