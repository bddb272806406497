// The outlet table: rows merged by key and kept together by room, the grid of the horizontal and
// the vertical form with the column widths of the host's list settings, and its lines (each
// shared edge drawn once, runs of one edge joined) and texts.
#include "Acl_List.h"

#include <cstdio>

#include <algorithm>

#include "ACD_SLst.h"
#include "agb_list.h"
#include "ventui.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "lscvt.h"
#include "lxpt.h"
#include "zco_compattr.h"
#include "ACC_SourceInfo.h"
#include "bgb_colorlayer.h"
#include "bsel.h"

// Builds the outlet table and the fixture table as cell grids, lets records and groups move within
// them, and turns a finished grid into lines and texts on a sheet. Records are gathered and merged
// first; Build then lays them out and fills m_rowMap, which ties each grid row to its record. Hit
// tests, move ranges and moves depend on that map and on `ready`. A move reorders only the
// records, so the grid has to be built again before it shows the new order. Drawing works on a
// placed copy, and the grid itself stays at its own origin.
ACMD_SOURCE_INFO(".\\Acl_List");

// The key is compared as text, so its parts are shaped to sort properly. The leading "0" or "1"
// puts rows without a room last. The usage is padded with zeros and the air volume with blanks on
// the left, so "850" comes before "1200".
std::string acdSeikikoKey(const tagACD_SeikikoList& row) {
  char usage[16], air[32];
  std::snprintf(usage, sizeof usage, "%03d", int(int16_t(row.usageIndex & 0xFFFF)));
  std::snprintf(air, sizeof air, "%9s", row.air.c_str());
  return std::string(row.room.empty() ? "1" : "0") + row.room + usage + row.name + row.type + row.size + air + row.box;
}

// `into` must already be in key order. An equal key adds the outlets and boxes to the existing
// row, which keeps its other values. Otherwise the row goes before the first greater key, or at
// the end when there is none.
void ACL_CSeikikoListCellArr::Insert(const tagACD_SeikikoList& row, std::vector<tagACD_SeikikoList>* into) {
  size_t at = into->size();
  for (size_t i = 0; i < into->size(); ++i) {
    tagACD_SeikikoList& r = (*into)[i];
    if (r.key == row.key) {
      r.outlets.insert(r.outlets.end(), row.outlets.begin(), row.outlets.end());
      r.boxes.insert(r.boxes.end(), row.boxes.begin(), row.boxes.end());
      return;
    }
    if (r.key.compare(row.key) > 0) {
      at = i;
      break;
    }
  }
  into->insert(into->begin() + std::ptrdiff_t(at), row);
}

// The regrouping works on a copy, so `rows` keeps its order and content. It has to run before
// Build is asked for the individual form, which takes both `individual` and boxRows from here.
void ACL_CSeikikoListCellArr::PrepareIndividual(int16_t zid) {
  individual = rows;
  ACD_CSeikikoListCollector regroup;
  regroup.m_zum = bgbZidToPtr(zid);
  regroup.m_out = &individual;
  regroup.m_mode = 2;
  regroup.Regroup();
  boxRows = regroup.m_boxRows;
}

int ACL_CListCellArr::InitGrid(int rowsN, int cols) {
  BGB_CZum* zum = bgbZidToPtr(m_zid);
  // Without a drawing or with a scale of 0 or less the factor is 1, so sizes multiplied by it
  // below stay usable.
  m_scale = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  nRows = rowsN;
  nCols = cols;
  const B_CFigAttrString user = BGB_CSys_UserSet::GetStringAttr();
  m_marginH = user.marginH;
  m_marginV = user.marginV;
  // every side of the template in the drawing's current line attribute
  CCLB_CCell tmpl;
  B_CStdAttr attr;
  attr.SetDefault(0);
  if (zum) attr.SetCurrent(zum, 1);
  tmpl.SetAllColorIf(attr.color);
  tmpl.SetAllLineWidthIf(attr.lineWidth);
  tmpl.SetAllLineTypeIf(attr.lineType);
  tmpl.SetLine(1, 1, 1, 1);
  tmpl.extra = 0;
  tmpl.SetBasePos(1);
  tmpl.SetDisplay(true);
  tmpl.zum = zum;
  tmpl.margin = m_marginH * m_scale;
  // The texts: in the drawing's current text attribute at the table's text size, upright; a
  // vertical-writing font is taken by its upright name.
  m_proto = B_CFormString();
  if (zum) m_proto.attr.SetCurrent(112, zum, 1);
  m_proto.str.height = m_textH;
  m_proto.str.width = m_textW;
  m_proto.str.spacing = m_spacing;
  m_proto.str.angle = 0;
  if (m_proto.str.flags & BSTR_VERTICAL) {
    m_proto.str.flags &= ~uint32_t(BSTR_VERTICAL);
    const std::string font = m_proto.GetFontName();
    if (!font.empty() && font[0] == '@') m_proto.SetFontName(font.c_str() + 1);
  }
  tmpl.SetStringData(m_proto, zum, 0);
  Init(rowsN, cols, &tmpl);
  SetLines(0, 0, rowsN - 1, cols - 1, 1, 1, 1, 1, 0);
  for (int r = 0; r < rowsN; ++r) SetRowHeight(r, (m_textH + 2 * m_marginV) * m_scale);
  // The columns start with their margins only; SetColumnChars gives them their real width later.
  for (int c = 0; c < cols; ++c) SetColumnWidth(c, 2 * m_marginH * m_scale);
  // -1 marks a grid row that shows no record. Heading and separator rows that Build does not map
  // keep it, and the move code relies on that.
  m_rowMap.assign(size_t(rowsN), -1);
  return 0;
}

void ACL_CListCellArr::Plain(int r, int c, const std::string& text) { At(r, c).SetStringData(text.c_str()); }

void ACL_CListCellArr::Formatted(int r, int c, const std::string& text, int chars) {
  // the prototype fitted to the column's line: n characters and the spaces around them
  const int n = std::max(1, chars);
  B_CFormString s = m_proto;
  s.SetLineSize(n * m_textW + (2 * n - 1) * m_spacing);
  s.SetBuffData(text.c_str());
  At(r, c).SetStringData(s, bgbZidToPtr(m_zid), 0);
}

void ACL_CListCellArr::SetColumnChars(int c, int chars) {
  // A column count of 0 or less in the settings still gives a column one character wide. With n
  // characters there are n - 1 gaps between them.
  const int n = std::max(1, chars);
  SetColumnWidth(c, (2 * m_marginH + n * m_textW + (n - 1) * m_spacing) * m_scale);
}

// `ready` is cleared first and set only at the end, so a build that returns -1 leaves a table that
// refuses hit tests, moves and drawing. The counts of the list settings are split by form: 0 to 5
// horizontal, 7 to 12 vertical, 14 to 20 individual.
int ACL_CSeikikoListCellArr::Build(int16_t zid, int format) {
  ready = false;
  m_zid = zid;
  if (rows.empty()) return -1;
  BGB_CZum* zum = bgbZidToPtr(zid);
  tagAGB_List list;
  AGB_sCSys.GetListData(&list);
  ZGB_CShoki* sh = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  const char* unit = sh && sh->general.flowUnitStyle ? "CMH" : "m^U3/h";
  const int n = int(rows.size());
  if (format == ACL_TABLE_HORIZONTAL) {
    InitGrid(n + 1, 6);
    for (int c = 0; c < 6; ++c) SetColumnChars(c, list.counts[c]);
    const char* heads[6] = {"室名", "用途", "名称・形式", "寸法", "風量", "個数"};
    for (int c = 0; c < 6; ++c) {
      Plain(0, c, c == 4 ? std::string("風量(") + unit + ")" : heads[c]);
      At(0, c).basePos = 2;
    }
    std::string room;
    for (int i = 0; i < n; ++i) {
      const tagACD_SeikikoList& r = rows[size_t(i)];
      m_rowMap[size_t(i + 1)] = i;
      // The room is written only where it changes, so a run of rows in one room shows its name
      // once.
      if (r.room != room) Formatted(i + 1, 0, r.room, list.counts[0]);
      room = r.room;
      Formatted(i + 1, 1, r.usage, list.counts[1]);
      Formatted(i + 1, 2, r.type.empty() ? r.name : r.name + " " + r.type, list.counts[2]);
      Formatted(i + 1, 3, r.size, list.counts[3]);
      Formatted(i + 1, 4, r.air, list.counts[4]);
      At(i + 1, 4).basePos = 3;
      Formatted(i + 1, 5, std::to_string(r.Count()), list.counts[5]);
      At(i + 1, 5).basePos = 3;
    }
  } else if (format == ACL_TABLE_VERTICAL) {
    int groups = 1;
    for (int i = 1; i < n; ++i)
      if (rows[size_t(i)].room != rows[size_t(i - 1)].room) ++groups;
    // Each record takes two rows, each room a title, and each room after the first a separator.
    // Three records in two rooms need 6 + 4 - 1 = 9 rows. A count that disagrees with the loop
    // below would put cells outside the grid or leave rows over.
    InitGrid(2 * n + 2 * groups - 1, 3);
    const int R = list.counts[7], U = list.counts[8], N = list.counts[9], S = list.counts[10], V = list.counts[11],
              K = list.counts[12];
    int c0 = std::max(U, N), c1 = std::max(S, V);
    // The room title spans the three columns, so when it needs more characters the shortfall is
    // shared and an odd one goes to the first column. With R = 20 and widths 8, 6 and 3, d is 3
    // and the widths become 10, 7 and 3.
    if (R > c0 + c1 + K) {
      const int d = R - (c0 + c1 + K);
      c0 += d / 2 + d % 2;
      c1 += d / 2;
    }
    SetColumnChars(0, c0);
    SetColumnChars(1, c1);
    SetColumnChars(2, K);
    Merge(0, 0, 0, 2);
    Plain(0, 0, rows[0].room);
    At(0, 0).basePos = 2;
    // A title row is mapped to the first record of its room, so picking the title leads to that
    // room.
    m_rowMap[0] = 0;
    std::string room = rows[0].room;
    int j = 1;
    for (int i = 0; i < n; ++i) {
      const tagACD_SeikikoList& r = rows[size_t(i)];
      if (r.room != room) {
        // a separator row without vertical lines, then the room's title
        SetLines(j, 0, j, 2, -1, 0, -1, 0, 0);
        Merge(j + 1, 0, j + 1, 2);
        Plain(j + 1, 0, r.room);
        At(j + 1, 0).basePos = 2;
        m_rowMap[size_t(j + 1)] = i;
        // The separator at j stays unmapped, which is how GetMoveRange sees where one room's rows
        // end.
        j += 2;
        room = r.room;
      }
      m_rowMap[size_t(j)] = m_rowMap[size_t(j + 1)] = i;
      Formatted(j, 0, r.name == "アネモ" ? r.type : (r.type.empty() ? r.name : r.name + " " + r.type), N);
      // Neighbouring cells each hold their own side, so the line between them is taken off here on
      // the right and again on the left of the next cell.
      At(j, 0).SetLine(0, 0, -1, 0);
      Formatted(j, 1, r.size, S);
      At(j, 1).basePos = 3;
      At(j, 1).SetLine(-1, 0, 0, 0);
      Merge(j, 2, j + 1, 2);
      Formatted(j, 2, std::to_string(r.Count()), K);
      At(j, 2).basePos = 9;
      Formatted(j + 1, 0, r.usage, U);
      At(j + 1, 0).SetLine(0, 0, -1, 0);
      Formatted(j + 1, 1, r.air.empty() ? "" : r.air + unit, V);
      At(j + 1, 1).basePos = 3;
      At(j + 1, 1).SetLine(-1, 0, 0, 0);
      j += 2;
    }
  } else if (format == ACL_TABLE_INDIVIDUAL) {
    const int m = int(individual.size());
    if (m == 0) return -1;
    // Each record has five rows, a sixth when it has a box, and a separator before it unless it is
    // the first: 5m + boxRows + m - 1. boxRows must therefore equal the number of records with a
    // box. Two records, one with a box, give 1 + 12 - 1 = 12 rows.
    InitGrid(boxRows + 6 * m - 1, 3);
    const int R = list.counts[14], U = list.counts[15], N = list.counts[16], S = list.counts[17], V = list.counts[18],
              K = list.counts[19], X = list.counts[20];
    int c0 = std::max(U, S), c1 = N;
    const int t = std::max(V, X);
    // The first two columns are widened for the longer of the air and box texts before the room
    // title is fitted over the three, because the second step starts from the widened sum.
    if (t > c0 + c1) {
      const int d = t - c0 - c1;
      c0 += d / 2 + d % 2;
      c1 += d / 2;
    }
    if (R > c0 + c1 + K) {
      const int d = R - (c0 + c1 + K);
      c0 += d / 2 + d % 2;
      c1 += d / 2;
    }
    SetColumnChars(0, c0);
    SetColumnChars(1, c1);
    SetColumnChars(2, K);
    int j = 0;
    for (int i = 0; i < m; ++i) {
      const tagACD_SeikikoList& r = individual[size_t(i)];
      if (i > 0) {
        SetLines(j, 0, j, 2, -1, 0, -1, 0, 0);
        ++j;
      }
      const int rowsOf = r.box.empty() ? 5 : 6;
      for (int k = 0; k < rowsOf; ++k) m_rowMap[size_t(j + k)] = i;
      Merge(j, 0, j, 2);
      Plain(j, 0, r.room);
      At(j, 0).basePos = 2;
      Plain(j + 1, 0, r.usage);
      At(j + 1, 0).SetLine(0, 0, -1, 0);
      Merge(j + 1, 1, j + 1, 2);
      Plain(j + 1, 1, r.name);
      At(j + 1, 1).SetLine(-1, 0, 0, 0);
      // The type takes the left cell and the size the right one; without a type the size moves to
      // the left and the right cell stays empty.
      Plain(j + 2, 0, !r.type.empty() ? r.type : r.size);
      At(j + 2, 0).SetLine(0, 0, -1, 0);
      Plain(j + 2, 1, !r.type.empty() && !r.size.empty() ? r.size : "");
      At(j + 2, 1).basePos = 3;
      At(j + 2, 1).SetLine(-1, 0, 0, 0);
      // The count cell runs from the third row of the record to its last, so it spans three rows,
      // or four with a box.
      Merge(j + 2, 2, j + rowsOf - 1, 2);
      Plain(j + 2, 2, std::to_string(r.Count()));
      At(j + 2, 2).basePos = 9;
      At(j + 3, 0).SetLine(0, 0, -1, 0);
      Plain(j + 3, 1, r.air.empty() ? "" : "Q=" + r.air + unit);
      At(j + 3, 1).basePos = 3;
      At(j + 3, 1).SetLine(-1, 0, 0, 0);
      Plain(j + 4, 0, "備考");
      At(j + 4, 0).SetLine(0, 0, -1, 0);
      At(j + 4, 1).SetLine(-1, 0, 0, 0);
      if (!r.box.empty()) {
        Plain(j + 5, 0, r.box);
        At(j + 5, 0).SetLine(0, 0, -1, 0);
        At(j + 5, 1).SetLine(-1, 0, 0, 0);
      }
      j += rowsOf;
    }
  } else {
    return -1;
  }
  m_format = format;
  ready = true;
  return 0;
}

// ---- row moves ------------------------------------------------------------------------------------

int ACL_CListCellArr::RowRange(tagACL_ListSel& sel, int first) const {
  if (!ready || sel.row < 0 || sel.column < 0) return 0;
  // The picked row and column are read after the reset, so Reset must leave those two alone.
  sel.Reset();
  const int r = sel.row, c = sel.column, n = Records();
  const int m = RecordOfRow(r);
  if (m < 0 || m >= n) return 0;
  const std::string& key = KeyOf(m);
  // [f, l]: the grid rows of the picked record's group
  int f = m, l = m;
  while (f > 0 && KeyOf(f - 1) == key) --f;
  while (l < n - 1 && KeyOf(l + 1) == key) ++l;
  f += first;
  l += first;
  const int lastRow = n - 1 + first;
  if (c == 0) {
    if (f == first && l == lastRow) return 0;
    sel.canUp = f != first;
    sel.canDown = l != lastRow;
    sel.group = 1;
    sel.firstRow = f;
    sel.lastRow = l;
    sel.firstColumn = 0;
  } else {
    // A group of one has nothing to change places with.
    if (f == l) return 0;
    sel.canUp = f != r;
    sel.canDown = l != r;
    sel.firstRow = sel.lastRow = r;
    // The block starts beside column 0, since that cell stands for the group and not for this row.
    sel.firstColumn = 1;
  }
  sel.lastColumn = nCols - 1;
  return sel.canUp || sel.canDown ? 1 : 0;
}

int ACL_CSeikikoListCellArr::GetMoveRange(tagACL_ListSel& sel) const {
  if (m_format == ACL_TABLE_HORIZONTAL) return RowRange(sel, 1);
  if (!ready || sel.row < 0 || sel.column < 0) return 0;
  if (m_format == ACL_TABLE_INDIVIDUAL) {
    sel.Reset();
    const int m = RecordOfRow(sel.row), n = int(individual.size());
    if (m < 0 || m >= n) return 0;
    const std::string& room = individual[size_t(m)].room;
    // [f, l]: the first run of rows that show records of the room (separators passed over, a
    // row of another room ends it); [rf, rl]: the rows of the picked record
    int f = -1, l = -1, rf = -1, rl = -1;
    for (int r = 0; r < nRows; ++r) {
      const int rec = RecordOfRow(r);
      if (rec < 0) continue;
      const bool same = individual[size_t(rec)].room == room;
      if (same && f < 0) f = r;
      if (same) l = r;
      if (!same && f >= 0) break;
    }
    for (int r = 0; r < nRows; ++r) {
      if (RecordOfRow(r) != m) continue;
      if (rf < 0) rf = r;
      rl = r;
    }
    // The top row of the room's run stands for the whole room. A pick in any other row takes the
    // one record, which may change places only with a neighbour of the same room.
    if (sel.row == f) {
      if (f == 0 && l == nRows - 1) return 0;
      sel.canUp = f != 0;
      sel.canDown = l != nRows - 1;
      sel.group = 1;
      sel.firstRow = f;
      sel.lastRow = l;
    } else {
      sel.canUp = m > 0 && individual[size_t(m - 1)].room == room;
      sel.canDown = m + 1 < n && individual[size_t(m + 1)].room == room;
      sel.firstRow = rf;
      sel.lastRow = rl;
    }
    sel.firstColumn = 0;
    sel.lastColumn = nCols - 1;
    return sel.canUp || sel.canDown ? 1 : 0;
  }
  sel.Reset();
  const int r = sel.row, n = int(rows.size());
  const int m = RecordOfRow(r);
  if (m < 0 || m >= n) return 0;
  const std::string& room = rows[size_t(m)].room;
  {
    // the rows of the room: its title to its last outlet row
    int f = r, l = r;
    auto sameRoom = [&](int row) {
      const int rec = RecordOfRow(row);
      return rec >= 0 && rows[size_t(rec)].room == room;
    };
    while (f > 0 && sameRoom(f - 1)) --f;
    while (l < nRows - 1 && sameRoom(l + 1)) ++l;
    // A title is the row whose first cell spans the full width; the outlet rows in this form never
    // do.
    const bool title = At(r, 0).colSpan == nCols;
    if (title) {
      if (f == 0 && l == nRows - 1) return 0;
      sel.canUp = f != 0;
      sel.canDown = l != nRows - 1;
      sel.group = 1;
      sel.firstRow = f;
      sel.lastRow = l;
    } else {
      // A title and two rows mean a single record, so nothing can move inside the room.
      if (l == f + 2) return 0;
      sel.canUp = r != f + 1 && r != f + 2;
      sel.canDown = r != l && r != l - 1;
      // Records lie in pairs of rows below the title, so an odd distance from it is the upper row
      // of a pair. With the title in row 0, row 3 gives 3 to 4 here, and row 4 reaches the same
      // pair through the next branch.
      if (RecordOfRow(r + 1) == m && At(r + 1, 0).colSpan != nCols && (r - f) % 2 == 1) {
        sel.firstRow = r;
        sel.lastRow = r + 1;
      } else if (RecordOfRow(r - 1) == m) {
        sel.firstRow = r - 1;
        sel.lastRow = r;
      } else {
        return 0;
      }
    }
    sel.firstColumn = 0;
    sel.lastColumn = nCols - 1;
  }
  return sel.canUp || sel.canDown ? 1 : 0;
}

// The record is taken out before it is put back, so `to` is its index in the finished list,
// whether it moves up or down.
void ACL_CSeikikoListCellArr::MoveRecord(int from, int to) {
  std::vector<tagACD_SeikikoList>& list = List();
  tagACD_SeikikoList moved = list[size_t(from)];
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, moved);
}

void ACL_CKiguListCellArr::MoveRecord(int from, int to) {
  tagACL_KiguListItem moved = rows[size_t(from)];
  rows.erase(rows.begin() + from);
  rows.insert(rows.begin() + to, moved);
}

namespace {

// The first and the last grid row that show a record.
int firstRowOf(const ACL_CListCellArr& t, int record) {
  for (int r = 0; r < t.nRows; ++r)
    if (t.RecordOfRow(r) == record) return r;
  return -1;
}
int lastRowOf(const ACL_CListCellArr& t, int record) {
  for (int r = t.nRows - 1; r >= 0; --r)
    if (t.RecordOfRow(r) == record) return r;
  return -1;
}

}  // namespace

// A single record changes places with the one above if both share a group; a group passes the
// whole group above it. The grid rows are not rearranged here, so SetPending keeps the cell that
// is to be picked afterwards.
int ACL_CListCellArr::MoveUp(const tagACL_ListSel& sel) {
  if (!sel.canUp) return 0;
  const int a = RecordOfRow(sel.firstRow), z = RecordOfRow(sel.lastRow);
  if (a < 1 || z < a) return 0;
  int pendRow = -1;
  if (sel.group) {
    int s = a - 1;
    while (s > 0 && KeyOf(s - 1) == KeyOf(a - 1)) --s;
    // Taken before the records move, while the row map still agrees with the list.
    pendRow = firstRowOf(*this, s);
    // Moving the last record to s again and again keeps the group's order. With A0 A1 B0 B1 and s
    // = 0 the list becomes B1 A0 A1 B0, then B0 B1 A0 A1.
    for (int k = 0; k < z - a + 1; ++k) MoveRecord(z, s);
  } else {
    if (KeyOf(a - 1) != KeyOf(a)) return 0;
    // Adding the height of the block lands on the last row of the new place: a pair in rows 3 to 4
    // that moves to 1 to 2 is picked again at row 2.
    pendRow = firstRowOf(*this, a - 1) + (sel.lastRow - sel.firstRow);
    MoveRecord(a, a - 1);
  }
  SetPending(pendRow, sel.column);
  return 1;
}

int ACL_CListCellArr::MoveDown(const tagACL_ListSel& sel) {
  if (!sel.canDown) return 0;
  const int n = Records();
  const int a = RecordOfRow(sel.firstRow), z = RecordOfRow(sel.lastRow);
  if (a < 0 || z < a || z >= n - 1) return 0;
  int pendRow = -1;
  if (sel.group) {
    // t ends one past the group below, so t - 1 is the place its last record gives up.
    int t = z + 1;
    while (t < n && KeyOf(t) == KeyOf(z + 1)) ++t;
    // The block shifts by the distance between its own last row and that of the group below. Rows
    // 1 to 2 passing a group that ends in row 5 start again at 1 + (5 - 2) = 4.
    pendRow = sel.firstRow + (lastRowOf(*this, t - 1) - sel.lastRow);
    for (int k = 0; k < z - a + 1; ++k) MoveRecord(a, t - 1);
  } else {
    if (KeyOf(a + 1) != KeyOf(a)) return 0;
    pendRow = sel.firstRow + (lastRowOf(*this, a + 1) - sel.lastRow);
    MoveRecord(a, a + 1);
  }
  SetPending(pendRow, sel.column);
  return 1;
}

// (x, y) is the lower left corner of the table and the ys fall from top to bottom. Two rows of
// height 10 at y = 100 give 120, 110 and 100.
void ACL_CListCellArr::Edges(double x, double y, std::vector<double>* xs, std::vector<double>* ys) const {
  // the cells' corners are kept from the top-left corner of cell (0, 0) at (0, 0)
  const double height = GetColumnHeight(0, -1, -1);
  xs->assign(size_t(nCols + 1), x);
  ys->assign(size_t(nRows + 1), y + height);
  for (int c = 0; c < nCols; ++c) {
    (*xs)[size_t(c)] = x + GetCell(0, c).x;
    (*xs)[size_t(c + 1)] = x + GetCell(0, c).x + GetCell(0, c).width;
  }
  for (int r = 0; r < nRows; ++r) {
    (*ys)[size_t(r)] = y + height + GetCell(r, 0).y;
    (*ys)[size_t(r + 1)] = y + height + GetCell(r, 0).y - GetCell(r, 0).height;
  }
}

void ACL_CListCellArr::PlaceAt(double x, double y, CCLB_CCellArr<CCLB_CCell>* placed) const {
  std::vector<double> xs, ys;
  Edges(x, y, &xs, &ys);
  placed->Copy(*this);
  placed->Offset(x, -(ys[0]));
}

// `row` and `column` are -1 unless a cell is hit. The test runs on a placed copy, so hiding
// covered cells there does not change the table.
int ACL_CListCellArr::HitCell(double x, double y, const tagRPT& at, int* row, int* column) const {
  *row = *column = -1;
  if (!ready) return 0;
  CCLB_CCellArr<CCLB_CCell> placed;
  PlaceAt(x, y, &placed);
  BGB_CZum* zum = bgbZidToPtr(m_zid);
  auto inside = [&](const CCLB_CCell& cell, double w, double h) {
    B_CFormVctPt poly;
    cell.CreateFormPoly(zum, &poly, w, h);
    std::vector<tagRPT> pts;
    for (uint32_t i = 0; i < poly.count; ++i) pts.push_back({poly.block[i].x, poly.block[i].y});
    return lchkposPtPoly(&at, pts.data(), int(pts.size())) == 1;
  };
  for (int r = 0; r < nRows; ++r) {
    for (int c = 0; c < nCols; ++c) {
      CCLB_CCell& cell = placed.GetCell(r, c);
      // A negative row span marks a cell covered by a merged one, which is tested through the
      // merged cell.
      if (!cell.GetDisplay() || cell.rowSpan < 0) continue;
      if (cell.rowSpan > 1 || cell.colSpan > 1) {
        // a merged cell by its whole span; missed, the cells it covers are not tested again
        const int r1 = r + cell.rowSpan - 1, c1 = c + cell.colSpan - 1;
        const double w = placed.GetRowWidth(r, c, c1), h = placed.GetColumnHeight(c, r, r1);
        if (!inside(cell, w, h)) {
          for (int rr = r; rr <= r1; ++rr)
            for (int cc = c; cc <= c1; ++cc)
              if (rr != r || cc != c) placed.GetCell(rr, cc).SetDisplay(false);
          continue;
        }
      } else if (!inside(cell, 0, 0)) {
        continue;
      }
      *row = r;
      *column = c;
      return 1;
    }
  }
  return 0;
}

// Stores a cell and, when it spans several, spreads its border over the cells it covers. The
// stored spans are cut to the grid; a block taken out of a larger table may hold only part of a
// merged cell. 0 means the position lies outside the grid.
int acmdCellArrSetCell(CCLB_CCellArr<CCLB_CCell>& grid, int row, int column, const CCLB_CCell& cell) {
  if (row < 0 || column < 0 || row >= grid.Rows() || column >= grid.Columns()) return 0;
  CCLB_CCell& stored = grid.GetCell(row, column);
  stored = cell;
  // a span reaches no further than the grid
  if (stored.rowSpan > 1) stored.rowSpan = std::min(stored.rowSpan, grid.Rows() - row);
  if (stored.colSpan > 1) stored.colSpan = std::min(stored.colSpan, grid.Columns() - column);
  const bool lines = cell.left || cell.top || cell.right || cell.bottom;
  if (!lines || (cell.rowSpan <= 1 && cell.colSpan <= 1)) return 1;
  const int r1 = std::min(grid.Rows(), row + std::max(cell.rowSpan, 1)) - 1;
  const int c1 = std::min(grid.Columns(), column + std::max(cell.colSpan, 1)) - 1;
  for (int r = row; r <= r1; ++r)
    for (int c = column; c <= c1; ++c) {
      if (r == row && c == column) continue;
      CCLB_CCell& t = grid.GetCell(r, c);
      for (int side = 0; side < 4; ++side) {
        t.lineType[side] = cell.lineType[side];
        t.lineWidth[side] = cell.lineWidth[side];
        t.color[side] = cell.color[side];
      }
      // A covered cell gets a line only where it touches the edge of the span. In a span of two by
      // two with four sides on, the lower right cell has just its right and bottom.
      t.SetLine(c == column && cell.left ? 1 : -1, r == row && cell.top ? 1 : -1, c == c1 && cell.right ? 1 : -1,
                r == r1 && cell.bottom ? 1 : -1);
      t.SetDisplay(cell.GetDisplay());
    }
  return 1;
}

bool ACL_CListCellArr::BlockOutline(const tagACL_ListSel& sel, B_CListForm* outline) const {
  if (!ready || sel.firstRow < 0 || sel.firstColumn < 0) return false;
  // A negative last row or column means the block ends where it starts; the two ends may also come
  // in either order.
  const int lastRow = sel.lastRow < 0 ? sel.firstRow : sel.lastRow;
  const int lastColumn = sel.lastColumn < 0 ? sel.firstColumn : sel.lastColumn;
  const int r0 = std::min(sel.firstRow, lastRow), r1 = std::max(sel.firstRow, lastRow);
  const int c0 = std::min(sel.firstColumn, lastColumn), c1 = std::max(sel.firstColumn, lastColumn);
  if (r1 >= nRows || c1 >= nCols) return false;
  CCLB_CCellArr<CCLB_CCell> placed;
  PlaceAt(sel.x, sel.y, &placed);
  BGB_CZum* zum = bgbZidToPtr(m_zid);
  if (r0 == r1 && c0 == c1) {
    // one cell: the outline of its span; a hidden cell has none
    if (!placed.GetCell(r0, c0).GetDisplay()) return false;
    B_CFormVctPt poly;
    placed.CreateFormPoly(r0, c0, zum, &poly);
    outline->Entry(poly);
    return true;
  }
  // a larger block: its cells in a grid of their own, which draws only its border
  CCLB_CCellArr<CCLB_CCell> block;
  block.Init(r1 - r0 + 1, c1 - c0 + 1, nullptr);
  // Plain cells are copied first and merged ones after them, because a merged cell also writes
  // lines into the cells it covers. In one pass, a covered cell copied later would overwrite them.
  for (const bool heads : {false, true})
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        const CCLB_CCell& cell = placed.GetCell(r, c);
        if ((cell.rowSpan > 1 || cell.colSpan > 1) == heads) acmdCellArrSetCell(block, r - r0, c - c0, cell);
      }
  const int lr = block.Rows() - 1, lc = block.Columns() - 1;
  // The copied lines are switched off after the cells have brought their sizes and line
  // attributes, and only then is the outer border set.
  for (int r = 0; r <= lr; ++r)
    for (int c = 0; c <= lc; ++c) block.GetCell(r, c).SetLine(-1, -1, -1, -1);
  block.SetLines(0, 0, lr, lc, 1, 1, 1, 1, 1);
  block.NormalizeLines();
  return block.CreateLines(zum, outline) != 0;
}

int ACL_CListCellArr::CreateFigure(double x, double y, B_CListForm* lines, std::vector<B_CFormString>* texts) const {
  if (!ready) return -1;
  BGB_CZum* zum = bgbZidToPtr(m_zid);
  // A copy placed at the table's corner: its texts and the figures of its figure cells, its side
  // lines (each shared line owned once), then every text at its cell's base position.
  CCLB_CCellArr<CCLB_CCell> placed;
  PlaceAt(x, y, &placed);
  for (int r = 0; r < nRows; ++r)
    for (int c = 0; c < nCols; ++c) {
      const int kind = placed.GetCell(r, c).dataKind;
      // A covered cell has no content of its own to draw.
      if (placed.GetCell(r, c).rowSpan <= 0) continue;
      if (kind == 1 || kind == 2) placed.CreateData(r, c, zum, texts);
      else if (kind == 3) placed.CreateDataNode(r, c, zum, lines);
    }
  // Shared edges must be settled before the lines are made, or neighbouring cells would each draw
  // the same edge.
  placed.NormalizeLines();
  placed.CreateLines(zum, lines);
  // This works on the texts gathered by the loop above, so it has to come last.
  placed.CreateBasePt(-1, -1, zum, texts);
  return 0;
}

// Answers the number of figures made, or -1 without a sheet or a built table. A figure that cannot
// be created is left out of the count and does not stop the others.
int ACL_CListCellArr::CreateFigures(BGB_CSheet* sheet, double x, double y) const {
  B_CListForm lines;
  std::vector<B_CFormString> texts;
  if (!sheet || CreateFigure(x, y, &lines, &texts) != 0) return -1;
  int made = 0;
  for (B_CListForm::Node* n = lines.GetFirstNode(); n; n = lines.GetNextNode(n))
    if (bobjCreate(sheet, n->form->kind, 5, n->form, 1)) ++made;
  for (B_CFormString& s : texts)
    if (bobjCreate(sheet, FIG_KIND_TEXT, 5, &s, 1)) ++made;
  return made;
}

// ---- the fixture table ----------------------------------------------------------------------------

bool acdCtableIsFixture(B_FigNode* figure) {
  if (!figure || bfigIsAlive(figure) != 1 || (figure->kind & 0xFFFFu) != FIG_KIND_COMPONENT) return false;
  // The upper 16 bits of the handle ID hold the sub number; a component counts as a fixture only
  // with 5 or 0.
  const uint32_t sub = bfigHandleID(figure) >> 16;
  return sub == 5 || sub == 0;
}

namespace {

bool acmdKiguKeyLess(const tagACL_KiguListItem& a, const tagACL_KiguListItem& b) {
  const int c = a.classification.compare(b.classification);
  return c < 0 || (c == 0 && a.name.compare(b.name) < 0);
}

}  // namespace

// Fixtures with the same classification and name become one row with a count. Two lists are filled
// and sorted apart, so rows without a classification come after the classified ones.
void ACL_CKiguListCellArr::Gather(const std::vector<B_FigNode*>& fixtures) {
  std::vector<tagACL_KiguListItem> classified, other;
  for (B_FigNode* f : fixtures) {
    if (!acdCtableIsFixture(f)) continue;
    tagACL_KiguListItem row;
    row.nodes.push_back(f);
    char name[ZCO_NAME_BYTES] = {0};
    if (bobjSend(f, ZCO_MSG_NAME_GET, name) == 0) row.name = name;
    ZCO_CompClass cls{};
    // The finest level that is filled names the row: small, else middle, else large. If the
    // question fails, the row stays unclassified.
    if (bobjSend(f, ZCO_MSG_CLASS_GET, &cls) == 0)
      row.classification = cls.small[0] ? cls.small : cls.middle[0] ? cls.middle : cls.large;
    std::vector<tagACL_KiguListItem>& into = row.classification.empty() ? other : classified;
    bool merged = false;
    for (tagACL_KiguListItem& r : into) {
      if (r.classification == row.classification && r.name == row.name) {
        ++r.count;
        r.nodes.push_back(f);
        merged = true;
        break;
      }
    }
    if (!merged) into.push_back(row);
  }
  std::stable_sort(classified.begin(), classified.end(), acmdKiguKeyLess);
  std::stable_sort(other.begin(), other.end(), acmdKiguKeyLess);
  rows = classified;
  rows.insert(rows.end(), other.begin(), other.end());
  // The old grid no longer agrees with the new rows, so Build has to run before the table is used.
  ready = false;
}

int ACL_CKiguListCellArr::Build(int16_t zid, const int counts[4]) {
  ready = false;
  m_zid = zid;
  if (rows.empty()) return -1;
  const int n = int(rows.size());
  // Two rows stand above the records, the title and the headings, so record k is in row k + 2.
  InitGrid(n + 2, 4);
  for (int c = 0; c < 4; ++c) SetColumnChars(c, counts[c]);
  Merge(0, 0, 0, 3);
  Plain(0, 0, "衛生器具表");
  const char* heads[4] = {"分類", "器具名称", "個数", "備考"};
  for (int c = 0; c < 4; ++c) {
    Plain(1, c, heads[c]);
    At(1, c).basePos = 2;
  }
  for (int k = 0; k < n; ++k) {
    const tagACL_KiguListItem& r = rows[size_t(k)];
    m_rowMap[size_t(k + 2)] = k;
    // The classification is written only on the first row of its run; the group without one is
    // headed by a fixed text.
    if (k == 0 || r.classification != rows[size_t(k - 1)].classification) {
      if (r.classification.empty()) Plain(k + 2, 0, "その他の部品");
      else Formatted(k + 2, 0, r.classification, counts[0]);
    }
    Formatted(k + 2, 1, r.name, counts[1]);
    Formatted(k + 2, 2, lscvtHanToZenNormal(std::to_string(r.count)), counts[2]);
    At(k + 2, 2).basePos = 3;
    At(k + 2, 3).extra = 1;   // the remarks, left to be written in by hand
  }
  ready = true;
  return 0;
}

int ACL_CKiguListCellArr::IsFigureInSheet(B_FigNode* figure) {
  BGB_CZum* zum = figure ? bfigGetNodeZum(figure) : nullptr;
  // A figure that has no drawing of its own is looked up in the drawing of its founder.
  if (!zum && figure) {
    B_FigNode* founder = bfigNodeFounder(figure);
    zum = founder ? bfigGetNodeZum(founder) : nullptr;
  }
  if (!zum) return 0;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zum->zid, 0, nullptr) != 0) {
    ACMD_ERR(0x7FD);
    return 0;
  }
  int found = 0;
  B_FigNode* f = nullptr;
  int r = 0;
  // 0 delivers a figure, a negative answer is an error, and another value ends the list. The loop
  // runs on after a hit, so an error later in the list still turns the answer to 0.
  while ((r = bselGetSelFigInf(h, 1, &f, nullptr)) == 0)
    if (f == figure) found = 1;
  if (r < 0) {
    ACMD_ERR(0x807);
    bselGetSelFigEnd(h);
    return 0;
  }
  // A failure to close is reported but does not change the result.
  if (bselGetSelFigEnd(h) != 0) ACMD_ERR(0x816);
  return found;
}

// Drops figures that are dead or no longer found in their drawing, recounts each row and removes
// the empty ones. The rows are not sorted again, so an order set by moves is kept. False means
// nothing is left to show.
bool ACL_CKiguListCellArr::Refresh() {
  for (auto it = rows.begin(); it != rows.end();) {
    std::vector<B_FigNode*> keep;
    for (B_FigNode* f : it->nodes)
      if (f && bfigIsAlive(f) == 1 && IsFigureInSheet(f)) keep.push_back(f);
    it->nodes = keep;
    it->count = int(keep.size());
    // erase answers the next row, so the iterator is advanced only when the row stays.
    if (it->count == 0) it = rows.erase(it);
    else ++it;
  }
  ready = false;
  return !rows.empty();
}
