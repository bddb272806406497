// The list maker (see acl_makelist.h).
#include "acl_makelist.h"

#include <algorithm>
#include <fstream>

#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// Turns a tab-separated text file into a ruled table of polylines and texts on a sheet. The steps
// build on each other: SetDataFromFile fills m_rows, ResetData measures them into m_widths and
// m_rowHeight, MakeListForm lays out m_form and m_texts from a top left point, and FigCreate makes
// the figures. Measures are kept in paper units and multiplied by unit() during layout.
// DragDataCreate runs the layout at the mouse position and shows it as a rubber band.
constexpr uint32_t kLine = 56, kText = 112;   // a polyline, a text
constexpr size_t kMaxRows = 1000, kMaxCells = 64, kMaxLineBytes = 4096;

std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  // Empty cells are kept, so "a", two tabs and "b" give three cells, and an empty line gives one
  // empty cell. Text beyond the 64th cell is dropped.
  for (size_t at = line.find('\t'); at != std::string::npos && out.size() < kMaxCells; at = line.find('\t', from)) {
    out.push_back(line.substr(from, at - from));
    from = at + 1;
  }
  if (out.size() < kMaxCells) out.push_back(line.substr(from));
  return out;
}

// A text's width on paper: half the height a byte, a whole height a double-byte character.
double textWidth(const std::string& text) {
  double w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A lead byte at the very end has no partner and is counted as a single byte.
    if (IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size()) {
      w += ACL_MAKELIST_TEXT_HEIGHT;
      ++i;
    } else {
      w += ACL_MAKELIST_TEXT_HEIGHT / 2;
    }
  }
  return w;
}

void addLine(B_CListForm& form, const tagRPT& a, const tagRPT& b) {
  B_CFormVctPt line;
  line.kind = kLine;
  line.Add({a.x, a.y, 0});
  line.Add({b.x, b.y, 0});
  form.Entry(line);
}

}  // namespace

// Without a set zum the current one is looked up on each call, so the target can change between
// layout and creation.
BGB_CZum* Acl_MakeList::zum() const { return m_zum ? m_zum : bgbZidToPtr(BGB_sCSys.curZid); }

double Acl_MakeList::unit() const {
  const BGB_CZum* z = zum();
  // A scaleDen of 50 makes one paper unit 50 units long in the layout; a missing zum or a scaleDen
  // that is not positive counts as 1.
  return z && z->scaleDen > 0 ? z->scaleDen : 1.0;
}

int Acl_MakeList::Init() {
  m_zum = nullptr;
  m_rows.clear();
  m_widths.clear();
  m_rowHeight = 0;
  m_form.DelAll();
  m_texts.clear();
  m_created.clear();
  return 1;
}

int Acl_MakeList::SetZumen(BGB_CZum* z) {
  m_zum = z;
  return 1;
}

int Acl_MakeList::SetZumenID(int16_t zid) {
  BGB_CZum* z = bgbZidToPtr(zid);
  if (!z) return 0;
  m_zum = z;
  return 1;
}

// The widths of earlier data stay in place here, so ResetData has to follow before the next
// layout.
int Acl_MakeList::SetDataFromFile(const char* file) {
  m_rows.clear();
  std::string path = file && *file ? file : "";
  if (path.empty()) {
    std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
    if (dir.empty()) return 0;
    if (dir.back() != '\\' && dir.back() != '/') dir += '\\';
    path = dir + ACL_MAKELIST_FILE;
  }
  std::ifstream in(hs::mapPath(path), std::ios::binary);
  std::string line;
  // A file that cannot be opened fails at the first getline, leaves no rows and ends in a return
  // of 0.
  while (m_rows.size() < kMaxRows && std::getline(in, line)) {
    // The stream is binary, so the carriage return of a CR LF line end is still there and would
    // otherwise become part of the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxLineBytes) line.resize(kMaxLineBytes);
    m_rows.push_back(cellsOf(line));
  }
  // Blank lines at the end are no rows.
  while (!m_rows.empty() && m_rows.back().size() == 1 && m_rows.back()[0].empty()) m_rows.pop_back();
  return m_rows.empty() ? 0 : 1;
}

int Acl_MakeList::ResetData() {
  m_widths.clear();
  m_rowHeight = 0;
  if (m_rows.empty()) return 0;
  for (const auto& row : m_rows)
    for (size_t c = 0; c < row.size(); ++c) {
      // Rows may differ in length; the column count grows to that of the longest row.
      if (m_widths.size() <= c) m_widths.push_back(0);
      // The two extra heights are the margins, one on each side; MakeListForm starts the text one
      // height in to match.
      m_widths[c] = std::max(m_widths[c], textWidth(row[c]) + 2 * ACL_MAKELIST_TEXT_HEIGHT);
    }
  m_rowHeight = 2 * ACL_MAKELIST_TEXT_HEIGHT;
  return 1;
}

int Acl_MakeList::MakeListForm(const tagRPT& p) {
  m_form.DelAll();
  m_texts.clear();
  if (m_widths.empty() || m_rowHeight <= 0) return 0;
  const double u = unit();
  double total = 0;
  for (double w : m_widths) total += w;
  const double width = total * u, height = m_rowHeight * u * double(m_rows.size());
  // One more line than rows, so that the table is closed at the bottom: 3 rows need 4 lines. Rows
  // run downwards from p.y.
  for (size_t r = 0; r <= m_rows.size(); ++r) {
    const double y = p.y - m_rowHeight * u * double(r);
    addLine(m_form, {p.x, y}, {p.x + width, y});
  }
  double x = p.x;
  addLine(m_form, {x, p.y}, {x, p.y - height});
  for (double w : m_widths) {
    x += w * u;
    addLine(m_form, {x, p.y}, {x, p.y - height});
  }
  for (size_t r = 0; r < m_rows.size(); ++r) {
    double left = p.x;
    for (size_t c = 0; c < m_widths.size(); ++c) {
      // A row shorter than the widest one simply has no text in its last columns, while the rules
      // are still drawn.
      if (c < m_rows[r].size() && !m_rows[r][c].empty()) {
        B_CFormString s(m_rows[r][c]);
        s.str.x = left + ACL_MAKELIST_TEXT_HEIGHT * u;
        // The text's middle on the middle of its row.
        s.str.y = p.y - m_rowHeight * u * (double(r) + 0.5);
        // The text height stays in paper units, unlike the positions, which are already multiplied
        // by u.
        s.str.height = s.str.width = ACL_MAKELIST_TEXT_HEIGHT;
        // The bits under 0xF0000 are cleared first, so no earlier setting mixes with the middle
        // alignment.
        s.str.flags = (s.str.flags & ~0xF0000u) | BSTR_ALIGN_MIDDLE;
        m_texts.push_back(s);
      }
      left += m_widths[c] * u;
    }
  }
  return 1;
}

int Acl_MakeList::FigCreate() {
  m_created.clear();
  BGB_CZum* z = zum();
  if (!z || !z->firstSheet || m_form.GetEntryNum() == 0) return 0;
  size_t wanted = 0;
  for (auto* n = m_form.GetFirstNode(); n; n = m_form.GetNextNode(n), ++wanted) {
    // A copy takes the current attributes, so m_form stays as laid out and can be used for another
    // creation.
    B_CFormVctPt f(*n->form);
    f.SetCurrent(f.kind, z, 1);
    if (B_FigNode* fig = bobjCreate(z->firstSheet, f.kind, 5, &f, 1)) m_created.push_back(fig);
  }
  for (const B_CFormString& t : m_texts) {
    ++wanted;
    B_CFormString s(t);
    s.attr.SetCurrent(kText, z, 1);
    if (B_FigNode* fig = bobjCreate(z->firstSheet, kText, 5, &s, 1)) m_created.push_back(fig);
  }
  // On a partial failure the result is 0, but the figures that were made remain, listed in
  // m_created.
  return m_created.size() == wanted ? 1 : 0;
}

int Acl_MakeList::DragDataCreate() {
  BGB_CZum* z = zum();
  if (!z || m_widths.empty()) return 0;
  tagRPT mouse{};
  if (bclbGetMousePos(&mouse, z->zid) != 1) return 0;
  if (!MakeListForm(mouse)) return 0;
  // The rubber band gets the ruled lines alone; the texts wait in m_texts until FigCreate.
  brubberDraw(z->zid, &m_form, 0, 1);
  return 1;
}
