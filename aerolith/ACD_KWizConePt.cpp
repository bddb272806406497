// The equipment wizard's connection points and their editor panel (see ACD_KWizConePt.h).
#include "ACD_KWizConePt.h"

#include "ACC_ZumView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "ACD/ACD_ROT1_Kmt.h"
#include "bwd_wnd.h"
#include "codekit.h"
#include "cspreadsheet.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "win32/win32.h"

namespace {

// Edits a copy of the equipment's connection points in a grid, where row r shows point r - 2
// because row 1 holds the headings. CreatePanel copies the host's state in, grid notifications
// change m_points through OnChangeCell, and the buttons that leave the panel store a result code
// and post a message to the main frame. GetPanelState then copies the outcome back. The temporary
// displays sit behind handles that belong to the host's state, and the drawing functions below
// erase and replace what those handles hold.
HS_DIALOG_TEMPLATE({ACD_KWIZ_PANEL_TEMPLATE, "", WS_CHILD, {
    {IDC_KWIZ_GRID, WC_CELLSHEETA, "", 0, false, {}, {4, 4, 420, 80}},
    {IDC_KWIZ_SHOW, WC_BUTTONA, "接続口の表示(&S)", BS_PUSHBUTTON, false, {}, {430, 4, 70, 14}},
    {IDC_KWIZ_DIRECTION, WC_BUTTONA, "接続方向の変更(&H)", BS_PUSHBUTTON, false, {}, {430, 20, 70, 14}},
    {IDC_KWIZ_MEASURE, WC_BUTTONA, "ＦＬ計測(&M)", BS_PUSHBUTTON, false, {}, {430, 36, 70, 14}},
    {IDC_KWIZ_ADD, WC_BUTTONA, "接続口の追加(&A)", BS_PUSHBUTTON, false, {}, {504, 4, 70, 14}},
    {IDC_KWIZ_DELETE, WC_BUTTONA, "接続口の削除(&D)", BS_PUSHBUTTON, false, {}, {504, 20, 70, 14}},
    {IDC_KWIZ_BACK, WC_BUTTONA, "戻る", BS_PUSHBUTTON, false, {}, {504, 52, 34, 14}},
    {IDC_KWIZ_OK, WC_BUTTONA, "OK", BS_PUSHBUTTON, false, {}, {540, 52, 34, 14}},
    {IDC_KWIZ_CANCEL, WC_BUTTONA, "ｷｬﾝｾﾙ", BS_PUSHBUTTON, false, {}, {540, 68, 34, 14}},
}, {0, 0, 580, 88}});

// The position in this list is the direction number that VectorToDirection returns and
// DirectionToVector takes, so the order must match both; the last entry is kAnyDirection.
const std::vector<std::string> kDirections = {"立上り", "立下り", "上向き(↑)", "右向き(→)", "下向き(↓)", "左向き(←)", "任意方向"};
// The position here is the member number used by the conversions, the cell setters and
// OnChangeCell. Inserting an entry shifts their cases and kReibMember.
const std::vector<std::string> kMembers = {"角ダクト", "丸ダクト", "配管", "ドレネジ", "冷媒管"};
constexpr int kAnyDirection = 6;
constexpr int kReibMember = 4;
constexpr double kVectorLength = 100;

// The message that has the host run the wizard step again.
constexpr UINT kRunStepMessage = 1500;

std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}
std::string fmtInt(const char* f, int v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

bool zero(double v) { return lfigCmpr0D(v) == 0; }

void focusHost() {
  HWND view = BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : bwndGetMainFrame();
  if (view) ::SetFocus(view);
}

// The choice list of refrigerant sizes for a value: the value's entry current, or the value put
// in before the first larger entry when the list lacks it; larger than all (or -1): none current.
std::vector<std::string> reibSizes(const B_CAEAR<double>& list, double value, int* current) {
  std::vector<std::string> out;
  *current = -1;
  bool placed = false;
  for (uint32_t i = 0; list.handle && i < list.GetSize(); ++i) {
    const double v = list[i];
    // The list has to be ascending for the insertion to land in the right place. With 6.4 and 9.5
    // in it, 8.0 gives 6.4, 8.0, 9.5 and current 1, while 9.5 gives the list unchanged and current
    // 1. A negative value is never inserted.
    if (!placed && value >= 0) {
      if (lfigCmpr1D(v, value) == 0) {
        *current = int(out.size());
        placed = true;
      } else if (lfigCmpr1D(v, value) > 0) {
        *current = int(out.size());
        out.push_back(fmt("%.1f", value));
        placed = true;
      }
    }
    out.push_back(fmt("%.1f", v));
  }
  return out;
}

}  // namespace

// ---- the list ------------------------------------------------------------------------------------

void ACD_KWizConePtArray::Serialize(CArchive& ar) {
  // A record has 8 leading bytes written as 0 and skipped on reading, then the tail at 8, the port
  // at 32 and the attribute from 56. The figure node is not stored. Both branches must keep the
  // same offsets, or lists already saved are read wrongly.
  if (ar.IsStoring()) {
    ar.WriteCount(uint64_t(GetSize()));
    for (INT_PTR i = 0; i < GetSize(); ++i) {
      const tagACD_KWizConePtData& p = GetAt(i);
      unsigned char b[ACD_KWIZ_CONEPT_ARCHIVE_BYTES] = {};
      std::memcpy(b + 8, &p.tail, 24);
      std::memcpy(b + 32, &p.port, 24);
      std::memcpy(b + 56, &p.attr, sizeof p.attr);
      ar.Write(b, sizeof b);
    }
    return;
  }
  const uint64_t n = ar.ReadCount();
  RemoveAll();
  for (uint64_t i = 0; i < n; ++i) {
    unsigned char b[ACD_KWIZ_CONEPT_ARCHIVE_BYTES];
    ar.ReadExact(b, sizeof b);
    tagACD_KWizConePtData p;
    std::memcpy(&p.tail, b + 8, 24);
    std::memcpy(&p.port, b + 32, 24);
    std::memcpy(&p.attr, b + 56, sizeof p.attr);
    Add(p);
  }
}

// ---- the panel -----------------------------------------------------------------------------------

ACD_CKWizKucRemake::ACD_CKWizKucRemake(CWnd* parent) : BDL_CDialog("aerolith.DLL", ACD_KWIZ_PANEL_TEMPLATE, parent) {
  acdInitPortUseTables(m_pipeUses, m_ductUses, m_reibUse, m_drainUse);
}

ACD_CKWizKucRemake::~ACD_CKWizKucRemake() = default;

void ACD_CKWizKucRemake::DoDataExchange(CDataExchange* pDX) {
  BDL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_KWIZ_GRID, m_grid);
}

// Takes over the host's state; a null state changes nothing. The points are copied, but m_others,
// m_current and m_marks are the host's own handles, so drawing here changes the host's displays.
// On the first call the current cell becomes the first point, or the heading row when the list is
// empty.
void ACD_CKWizKucRemake::CreatePanel(int templateId, CWnd* parent, tagACD_KWizConePtState* state, int first) {
  if (!state) return;
  m_points.Copy(state->points);
  m_result = ACD_KWIZ_OPEN;
  m_toDelete = state->toDelete;
  m_zid = state->zid;
  m_existing = state->existing;
  m_col = state->col;
  m_row = state->row;
  m_others = state->others, m_current = state->current, m_marks = state->marks;
  if (first) {
    m_col = 1;
    m_row = m_points.GetSize() > 0 ? 2 : 1;
  }
  // Creating the window fills the grid through OnInitDialog, so the members above must be set
  // before this. A window that already exists is kept.
  if (!m_hWnd) Create(UINT(templateId), parent);
  focusHost();
}

// Works only while the window exists, so the host has to call it before destroying the panel;
// otherwise the state stays as it was. The points are copied whatever the result is, including
// cancel and back, so the caller must look at the result before using them.
void ACD_CKWizKucRemake::GetPanelState(tagACD_KWizConePtState* state) {
  if (!state || !m_hWnd) return;
  state->points.Copy(m_points);
  state->result = m_result;
  state->toDelete = m_toDelete;
  state->col = m_col;
  state->row = m_row;
}

// Erases the arrows of the points that are not current; the current arrow and the marks stay
// behind the host's handles.
BOOL ACD_CKWizKucRemake::DestroyWindow() {
  acdTempDispDelete(m_others);
  return BDL_CDialog::DestroyWindow();
}

// Pipe and drain screw share port kind 0, so the kind alone does not lead back to the member;
// PortKindToMember needs the use code as well.
int ACD_CKWizKucRemake::MemberToPortKind(int member) {
  switch (member) {
    case 0: return 2;
    case 1: return 3;
    case 2:
    case 3: return 0;
    case 4: return 4;
    default: return 2;
  }
}

// For kind 0, use code 24 means the drain screw and any other code a plain pipe: member 3 is
// stored as kind 0 with use 24 and comes back as 3. Kinds without a case are shown as a
// rectangular duct.
int ACD_CKWizKucRemake::PortKindToMember(int kind, int useCode) {
  switch (kind) {
    case 0: return useCode == 24 ? 3 : 2;
    case 3: return 1;
    case 4: return 4;
    default: return 0;
  }
}

// An index outside the member's table, such as -1 for a combo without a choice, gives 254, the
// code OnChangeCell also stores for a duct or pipe whose use has not been chosen.
int ACD_CKWizKucRemake::UseIndexToCode(int member, int index) const {
  auto at = [&](const tagACD_PortUseRow* rows, int n) { return index >= 0 && index < n ? int(rows[index].code) : 254; };
  switch (member) {
    case 0:
    case 1: return at(m_ductUses, ACD_PORT_DUCT_USES);
    case 2: return at(m_pipeUses, ACD_PORT_PIPE_USES);
    case 3: return at(m_drainUse, 1);
    case 4: return at(m_reibUse, 1);
    default: return 254;
  }
}

// A code the table lacks gives 0, so the use cell has its first entry current. Drain screw and
// refrigerant pipe have a single use, hence 0 without a search.
int ACD_CKWizKucRemake::UseCodeToIndex(int member, int code) const {
  auto find = [&](const tagACD_PortUseRow* rows, int n) {
    for (int i = 0; i < n; ++i)
      if (rows[i].code == code) return i;
    return 0;
  };
  switch (member) {
    case 0:
    case 1: return find(m_ductUses, ACD_PORT_DUCT_USES);
    case 2: return find(m_pipeUses, ACD_PORT_PIPE_USES);
    default: return 0;
  }
}

// The direction runs from the tail to the port. Port (0, 0, 100) with tail (0, 0, 0) gives 0,
// rising. A vector along no single axis, and one of zero length, both count as any direction.
int ACD_CKWizKucRemake::VectorToDirection(const tagACD_KWizConePtData& p) {
  const double x = p.port.x - p.tail.x, y = p.port.y - p.tail.y, z = p.port.z - p.tail.z;
  if (zero(x) && zero(y)) return zero(z) ? kAnyDirection : z > 0 ? 0 : 1;
  if (zero(x) && zero(z)) return y > 0 ? 2 : 4;
  if (zero(y) && zero(z)) return x > 0 ? 3 : 5;
  return kAnyDirection;
}

// The port stays where it is and the tail moves to 100 behind it, against the direction. For 0 the
// tail goes to z - 100, so port minus tail points up and VectorToDirection returns 0 again.
void ACD_CKWizKucRemake::DirectionToVector(tagACD_KWizConePtData* p, int direction) {
  tagRPT3 t = p->port;
  switch (direction) {
    case 0: t.z -= kVectorLength; break;
    case 1: t.z += kVectorLength; break;
    case 2: t.y -= kVectorLength; break;
    case 3: t.x -= kVectorLength; break;
    case 4: t.y += kVectorLength; break;
    case 5: t.x += kVectorLength; break;
    default: {
      // An oblique direction keeps its way and becomes 100 long.
      const double x = p->port.x - p->tail.x, y = p->port.y - p->tail.y, z = p->port.z - p->tail.z;
      const double l = std::sqrt(x * x + y * y + z * z);
      // A zero vector has no way to keep, so the tail stays unchanged. Otherwise port (30, 40, 0)
      // with tail (0, 0, 0) has length 50 and gets the tail (-30, -40, 0).
      if (l <= 0) return;
      t = {p->port.x - x / l * kVectorLength, p->port.y - y / l * kVectorLength, p->port.z - z / l * kVectorLength};
    }
  }
  p->tail = t;
}

// The use leads to a pipe family through the settings of the panel's drawing, or of the current
// drawing when m_zid is 0, and the family leads to the sizes in the standard length file. A use
// with no row there keeps "PSGP"; a read that does not end in Found gives an empty list.
std::vector<int> ACD_CKWizKucRemake::LoadPipeSizes(int member, int useIndex) const {
  std::string family = "PSGP";
  const int code = UseIndexToCode(member, useIndex);
  if (code != 254)
    if (const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(m_zid ? m_zid : BGB_sCSys.curZid)))
      for (const ZGB_CPipeYoto& row : shoki->pipeYoto)
        if (row.code == code) {
          // pipeFamily is a fixed-size field that may be filled to its end, so the length is
          // bounded by the field and not by a terminator.
          family.assign(row.pipeFamily, strnlen(row.pipeFamily, sizeof row.pipeFamily));
          break;
        }
  std::vector<int> sizes;
  std::vector<int16_t> found;
  const std::string path = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_KMT_FOLDER + ACD_KMT_TEIJAK_NAME;
  if (acdReadStdLengthSizes(path, family.c_str(), found) == AcdStdLenRead::Found)
    for (int16_t size : found)
      if (size != 175) sizes.push_back(size);
  return sizes;
}

BOOL ACD_CKWizKucRemake::OnInitDialog() {
  BDL_CDialog::OnInitDialog();
  InitSheet();
  RedrawVectors();
  return TRUE;
}

void ACD_CKWizKucRemake::EnableRowButtons(bool on) {
  for (int id : {IDC_KWIZ_DELETE, IDC_KWIZ_DIRECTION, IDC_KWIZ_MEASURE})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

// A combo without a choice counts as member 0, so callers get a number they can use in their
// cases.
int ACD_CKWizKucRemake::MemberOfRow(int row) const {
  const int m = m_grid.GetComboIndex(ACD_KWIZ_COL_MEMBER, row);
  return m < 0 ? 0 : m;
}

void ACD_CKWizKucRemake::InitSheet() {
  // While this is set OnNotify ignores the grid, so the texts written here are not taken for user
  // input.
  m_filling = true;
  m_grid.ClearData();
  m_grid.SetMaxCols(ACD_KWIZ_COL_FLOW);
  m_grid.SetMaxRows(int(m_points.GetSize()) + 1);
  m_grid.SetActiveCell(m_col, m_row);
  // Leave-cell events are ignored during filling, so the buttons are set here by hand; the heading
  // row has no point to act on.
  if (m_row > 0) EnableRowButtons(m_row > 1);
  const char* headings[] = {" No.", " 接続方向", " 接続部材", " サイズ", "", " 用途分類", " FL", " 風量/流量"};
  for (int c = 1; c <= ACD_KWIZ_COL_FLOW; ++c) m_grid.SetText(c, 1, headings[c - 1]);
  for (INT_PTR i = 0; i < m_points.GetSize(); ++i) FillRow(int(i));
  m_filling = false;
}

void ACD_CKWizKucRemake::FillRow(int i) {
  const int row = i + 2;
  const tagACD_KWizConePtData& p = m_points[i];
  m_grid.SetText(ACD_KWIZ_COL_NO, row, fmtInt("%3d", i + 1));
  m_grid.SetLock(ACD_KWIZ_COL_NO, row, true);
  m_grid.SetComboCell(ACD_KWIZ_COL_DIRECTION, row, kDirections, false, VectorToDirection(p));
  const int member = PortKindToMember(p.attr.kind, p.attr.usage);
  m_grid.SetComboCell(ACD_KWIZ_COL_MEMBER, row, kMembers, false, member);
  SetUseCell(row, member);
  // The use cell is filled first because the pipe sizes depend on the use chosen in it; before
  // that there would be no index to read back.
  const int useIndex = std::max(0, m_grid.GetComboIndex(ACD_KWIZ_COL_USE, row));
  SetSize1Cell(row, member, useIndex);
  SetSize2Cell(row, member);
  m_grid.SetCellType(ACD_KWIZ_COL_FL, row, CSS_CellType::Integer, -1000000, 1000000);
  m_grid.SetText(ACD_KWIZ_COL_FL, row, fmt("%.0f", p.port.z));
  SetFlowCell(row, member);
}

void ACD_CKWizKucRemake::SetUseCell(int row, int member) {
  std::vector<std::string> items;
  auto add = [&](const tagACD_PortUseRow* rows, int n) {
    for (int k = 0; k < n; ++k) items.push_back(rows[k].text);
  };
  switch (member) {
    case 0:
    case 1: add(m_ductUses, ACD_PORT_DUCT_USES); break;
    case 2: add(m_pipeUses, ACD_PORT_PIPE_USES); break;
    case 3: add(m_drainUse, 1); break;
    default: add(m_reibUse, 1); break;
  }
  const int i = row - 2;
  // The use comes from the stored point, so a caller that changes the member must update the
  // attribute before calling this.
  const int code = i >= 0 && i < m_points.GetSize() ? m_points[i].attr.usage : 254;
  m_grid.SetComboCell(ACD_KWIZ_COL_USE, row, items, false, UseCodeToIndex(member, code));
}

void ACD_CKWizKucRemake::SetSize1Cell(int row, int member, int useIndex) {
  const tagACD_KWizConePtData& p = m_points[row - 2];
  // The stored kind, not the member shown, tells how the size is held: kind 4 is read through
  // GetReibSize1, the others through size1. When member and kind disagree, -1 is used so that a
  // size of the wrong sort is not shown.
  const bool reib = p.attr.kind == 4;
  if (member <= 1) {
    m_grid.SetCellType(ACD_KWIZ_COL_SIZE1, row, CSS_CellType::Integer, 0, 9999);
    m_grid.SetText(ACD_KWIZ_COL_SIZE1, row, fmtInt("%d", reib ? -1 : p.attr.size1));
  } else if (member <= 3) {
    std::vector<std::string> items;
    for (int s : LoadPipeSizes(member, useIndex)) items.push_back(fmtInt("%d", s));
    m_grid.SetComboCell(ACD_KWIZ_COL_SIZE1, row, items, true, -1);
    // The size is written as text instead of being picked from the list, so a stored size the list
    // lacks still appears.
    m_grid.SetText(ACD_KWIZ_COL_SIZE1, row, fmtInt("%d", reib ? -1 : p.attr.size1));
  } else {
    int current = -1;
    const double value = reib ? p.attr.GetReibSize1() : -1;
    const std::vector<std::string> items = reibSizes(AGB_sCSys.gasList, value, &current);
    m_grid.SetComboCell(ACD_KWIZ_COL_SIZE1, row, items, true, current);
    // No current entry means the size is unknown or larger than the listed ones; the cell is then
    // left blank.
    if (current < 0) m_grid.SetText(ACD_KWIZ_COL_SIZE1, row, "");
  }
}

void ACD_CKWizKucRemake::SetSize2Cell(int row, int member) {
  const tagACD_KWizConePtData& p = m_points[row - 2];
  const bool reib = p.attr.kind == 4;
  if (member == 0) {
    m_grid.SetCellType(ACD_KWIZ_COL_SIZE2, row, CSS_CellType::Integer, 0, 9999);
    // The cell may have been locked by an earlier member without a second size, so each case that
    // takes input has to unlock it again.
    m_grid.SetLock(ACD_KWIZ_COL_SIZE2, row, false);
    m_grid.SetText(ACD_KWIZ_COL_SIZE2, row, fmtInt("%d", reib ? -1 : p.attr.size2));
  } else if (member == kReibMember) {
    int current = -1;
    const double value = reib ? p.attr.GetReibSize2() : -1;
    const std::vector<std::string> items = reibSizes(AGB_sCSys.liquidList, value, &current);
    m_grid.SetComboCell(ACD_KWIZ_COL_SIZE2, row, items, true, current);
    m_grid.SetLock(ACD_KWIZ_COL_SIZE2, row, false);
    if (current < 0) m_grid.SetText(ACD_KWIZ_COL_SIZE2, row, "");
  } else {
    // Round ducts, pipes and drain screws have one size, so the second cell is emptied and locked.
    m_grid.SetCellType(ACD_KWIZ_COL_SIZE2, row, CSS_CellType::Text);
    m_grid.SetText(ACD_KWIZ_COL_SIZE2, row, "");
    m_grid.SetLock(ACD_KWIZ_COL_SIZE2, row, true);
  }
}

// Changes the point as well as the cell: a refrigerant pipe has no flow, so its stored value
// becomes 0 and the cell is locked.
void ACD_CKWizKucRemake::SetFlowCell(int row, int member) {
  tagACD_KWizConePtData& p = m_points[row - 2];
  if (member == kReibMember) {
    p.attr.flow = 0;
    m_grid.SetCellType(ACD_KWIZ_COL_FLOW, row, CSS_CellType::Text);
    m_grid.SetText(ACD_KWIZ_COL_FLOW, row, "");
    m_grid.SetLock(ACD_KWIZ_COL_FLOW, row, true);
    return;
  }
  const double upper = member <= 1 ? 999999 : 9999;
  // A flow above the pipe limit is dropped, not cut to the limit: 12000 becomes 0, while a duct
  // keeps it because its limit is 999999.
  if (member >= 2 && p.attr.flow > 9999) p.attr.flow = 0;
  m_grid.SetCellType(ACD_KWIZ_COL_FLOW, row, CSS_CellType::Integer, 0, upper);
  m_grid.SetLock(ACD_KWIZ_COL_FLOW, row, false);
  m_grid.SetText(ACD_KWIZ_COL_FLOW, row, fmt("%.0f", p.attr.flow));
}

void ACD_CKWizKucRemake::OnChangeCell(int col, int row) {
  const int i = row - 2;
  // Changes in the heading row give -1 and are ignored.
  if (i < 0 || i >= m_points.GetSize()) return;
  tagACD_KWizConePtData& p = m_points[i];
  // The grid already holds the new choice, so when the member column changes this is the new
  // member, and the point's attribute still describes the old one.
  const int member = MemberOfRow(row);
  const std::string text = m_grid.GetText(col, row);
  m_filling = true;
  switch (col) {
    case ACD_KWIZ_COL_DIRECTION: {
      const int d = m_grid.GetComboIndex(col, row);
      if (d == kAnyDirection) {
        // This path leaves early, so the flag is cleared here too; left set, it would make
        // OnNotify ignore the grid from then on. The vector is not touched, and the host gets the
        // direction result.
        m_filling = false;
        m_result = ACD_KWIZ_DIRECTION;
        ReturnToHost();
        return;
      }
      DirectionToVector(&p, d);
      RedrawVectors();
      break;
    }
    case ACD_KWIZ_COL_MEMBER:
      p.attr.kind = uint8_t(MemberToPortKind(member));
      // Use 24 goes with kind 0 so that PortKindToMember finds the drain screw again. Ducts and
      // pipes start at 254, with no use chosen yet.
      p.attr.usage = int16_t(member <= 2 ? 254 : member == 3 ? 24 : 21);
      // Sizes and flow of the old member mean nothing for the new one. They are cleared before the
      // cells are refilled, because the setters below read them from the point.
      p.attr.size1 = p.attr.size2 = 0;
      p.attr.flow = 0;
      SetUseCell(row, member);
      SetSize1Cell(row, member, std::max(0, m_grid.GetComboIndex(ACD_KWIZ_COL_USE, row)));
      SetSize2Cell(row, member);
      SetFlowCell(row, member);
      break;
    case ACD_KWIZ_COL_SIZE1:
      if (member <= 1) {
        p.attr.size1 = int16_t(std::atoi(text.c_str()));
      } else if (member <= 3) {
        const int16_t v = int16_t(uint16_t(std::atoi(text.c_str())));
        if (v > 9999) {
          if (bmsgSet(0x50040009, 4, nullptr, 0)) bmsgDispMsgBox(0);
          m_grid.SetActiveCell(ACD_KWIZ_COL_SIZE1, row);
          m_grid.SetText(ACD_KWIZ_COL_SIZE1, row, fmtInt("%d", p.attr.size1));
        } else {
          p.attr.size1 = v;
          m_grid.SetText(ACD_KWIZ_COL_SIZE1, row, fmtInt("%d", v));
        }
      } else {
        const double v = std::atof(text.c_str());
        // Sizes from 0 to 999.9 are accepted. For 1000 a message appears and the cell shows the
        // stored size again; text that is not a number reads as 0 and is stored.
        if (lfigCmpr1D(v, 0) < 0 || lfigCmpr1D(v, 999.9) > 0) {
          if (bmsgSet(0x50040014, 4, nullptr, 0)) bmsgDispMsgBox(0);
          m_grid.SetActiveCell(ACD_KWIZ_COL_SIZE1, row);
          m_grid.SetText(ACD_KWIZ_COL_SIZE1, row, fmt("%.1f", p.attr.GetReibSize1()));
        } else {
          p.attr.SetReibSize1(v);
          m_grid.SetText(ACD_KWIZ_COL_SIZE1, row, fmt("%.1f", v));
        }
      }
      break;
    case ACD_KWIZ_COL_SIZE2:
      if (member == 0) {
        p.attr.size2 = int16_t(std::atoi(text.c_str()));
      } else if (member == kReibMember) {
        const double v = std::atof(text.c_str());
        if (lfigCmpr1D(v, 0) < 0 || lfigCmpr1D(v, 999.9) > 0) {
          if (bmsgSet(0x50040014, 4, nullptr, 0)) bmsgDispMsgBox(0);
          m_grid.SetActiveCell(ACD_KWIZ_COL_SIZE2, row);
          m_grid.SetText(ACD_KWIZ_COL_SIZE2, row, fmt("%.1f", p.attr.GetReibSize2()));
        } else {
          p.attr.SetReibSize2(v);
          m_grid.SetText(ACD_KWIZ_COL_SIZE2, row, fmt("%.1f", v));
        }
      }
      break;
    case ACD_KWIZ_COL_USE:
      p.attr.usage = int16_t(UseIndexToCode(member, m_grid.GetComboIndex(col, row)));
      // Another use can mean another pipe family, so the size list is built again; the stored size
      // is kept and shown.
      SetSize1Cell(row, member, std::max(0, m_grid.GetComboIndex(col, row)));
      SetSize2Cell(row, member);
      break;
    case ACD_KWIZ_COL_FL: {
      const double z = std::atof(text.c_str());
      // The tail moves by the same amount as the port, so the direction and length stay. With port
      // z 2500 and tail z 2400, entering 3000 gives a dz of 500 and a tail at 2900.
      const double dz = z - p.port.z;
      p.port.z = z;
      p.tail.z += dz;
      break;
    }
    case ACD_KWIZ_COL_FLOW: p.attr.flow = std::atof(text.c_str()); break;
    default: break;
  }
  m_filling = false;
}

void ACD_CKWizKucRemake::OnLeaveCell(int newCol, int newRow) {
  if (newRow > 0) EnableRowButtons(newRow > 1);
  // The position must be updated before the redraw, which picks the highlighted arrow by m_row.
  // Positions of 0 or less are not taken over.
  if (newCol > 0 && newRow > 0) m_col = newCol, m_row = newRow;
  RedrawVectors();
}

void ACD_CKWizKucRemake::OnDeletePoint() {
  if (bmsgSet(0x50040111, 4, nullptr, 0) && bmsgDispMsgBox(0) == IDNO) {
    focusHost();
    return;
  }
  const int i = m_row - 2;
  if (i < 0 || i >= m_points.GetSize()) return;
  // A point that already has a figure is noted for the host, as the panel itself deletes no
  // figure; a point without one just leaves the list.
  if (m_points[i].node) m_toDelete.push_back(m_points[i].node);
  m_points.RemoveAt(i);
  // With three points in rows 2 to 4, deleting row 4 moves to row 3, while deleting row 3 stays
  // there and shows the former last point. Deleting the only point leads to row 1, the headings.
  if (i >= m_points.GetSize()) --m_row;   // the last point: the row above becomes current
  InitSheet();
  if (m_row <= 1) EnableRowButtons(false);
  acdKWizDrawConeMarks(m_marks, m_zid, m_points);
  RedrawVectors();
  focusHost();
}

void ACD_CKWizKucRemake::OnShowPoints() {
  // In the heading row the index is -1, which makes the zoom take in all points.
  if (m_points.GetSize() > 0) acdKWizZoomConePt(m_zid, m_points, m_row - 2);
  focusHost();
}

void ACD_CKWizKucRemake::OnOk() {
  for (INT_PTR i = 0; i < m_points.GetSize(); ++i) {
    const ZOB_CConnectAttrParm& a = m_points[i].attr;
    if (a.kind != 4) continue;
    const double s1 = a.GetReibSize1(), s2 = a.GetReibSize2();
    // For a refrigerant pipe the gas size may not be below the liquid size: 9.5 with 15.9 stops
    // here at that row, 15.9 with 9.5 passes. A size of 0 counts as not entered and skips the
    // check.
    if (!zero(s1) && !zero(s2) && lfigCmpr1D(s1, s2) < 0) {
      m_grid.SetActiveCell(ACD_KWIZ_COL_SIZE1, int(i) + 2);
      if (bmsgSet(0x5004000A, 4, nullptr, 0)) bmsgDispMsgBox(0);
      return;
    }
  }
  m_result = ACD_KWIZ_OK;
  ReturnToHost();
}

// The message is posted, not sent, so the button or grid handler finishes before the host reacts.
// m_result has to be set before this call, since it is how the host learns what was asked.
void ACD_CKWizKucRemake::ReturnToHost() {
  if (HWND main = bwndGetMainFrame()) ::PostMessageA(main, kRunStepMessage, 13, 0);
  focusHost();
}

void ACD_CKWizKucRemake::RedrawVectors() {
  if (m_zid) acdKWizDrawConeVectors(m_others, m_current, m_zid, m_points, m_row);
}

BOOL ACD_CKWizKucRemake::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) != BN_CLICKED) return BDL_CDialog::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case IDC_KWIZ_CANCEL: m_result = ACD_KWIZ_CANCEL; ReturnToHost(); return TRUE;
    case IDC_KWIZ_OK: OnOk(); return TRUE;
    case IDC_KWIZ_BACK: m_result = ACD_KWIZ_BACK; ReturnToHost(); return TRUE;
    case IDC_KWIZ_MEASURE: m_result = ACD_KWIZ_MEASURE_FL; ReturnToHost(); return TRUE;
    case IDC_KWIZ_DIRECTION: m_result = ACD_KWIZ_DIRECTION; ReturnToHost(); return TRUE;
    case IDC_KWIZ_ADD:
      // The highlighted arrow is erased before the host starts adding a point; the other arrows
      // stay on view.
      acdTempDispDelete(m_current);
      m_result = ACD_KWIZ_ADD;
      ReturnToHost();
      return TRUE;
    case IDC_KWIZ_DELETE: OnDeletePoint(); return TRUE;
    case IDC_KWIZ_SHOW: OnShowPoints(); return TRUE;
    default: return BDL_CDialog::OnCommand(wParam, lParam);
  }
}

BOOL ACD_CKWizKucRemake::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const tagCSS_NOTIFY*>(lParam);
  if (nm && int(nm->hdr.idFrom) == IDC_KWIZ_GRID) {
    // Events caused by the panel's own writes are swallowed here, which keeps OnChangeCell from
    // being entered again while it rewrites cells.
    if (m_filling) return TRUE;
    if (nm->hdr.code == CSS_EVENT_CHANGE) OnChangeCell(nm->col, nm->row);
    if (nm->hdr.code == CSS_EVENT_LEAVECELL) OnLeaveCell(nm->newCol, nm->newRow);
    return TRUE;
  }
  return BDL_CDialog::OnNotify(wParam, lParam, result);
}

// ---- displays and helpers ----------------------------------------------------------------------

void acdTempDispDelete(BDP_HTEMP* handle) {
  // The handle is set to 0 afterwards, so a second call on it does nothing.
  if (!handle || !*handle) return;
  if (*handle != 1) bdspTempDel(handle);   // 1: a display that failed
  *handle = 0;
}

// Sorts the marks of the points into two forms, one for the current row and one for the rest, so
// that each gets its own colour and handle. The old displays are erased even when there is nothing
// new to draw, so an empty list clears the view.
void acdKWizDrawConeVectors(BDP_HTEMP* others, BDP_HTEMP* current, int16_t zid, const ACD_KWizConePtArray& points,
                            int currentRow) {
  const double h = acdTextHeight(zid);
  B_CListForm otherForms, currentForms;
  for (INT_PTR i = 0; i < points.GetSize(); ++i) {
    const tagACD_KWizConePtData& p = points[i];
    tagRPT3 u{p.port.x - p.tail.x, p.port.y - p.tail.y, p.port.z - p.tail.z};
    const double l = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    if (l > 0) u = {u.x / l, u.y / l, u.z / l};
    B_CListForm one;
    // A vertical part decides the mark whatever the rest is: a unit vector (0.6, 0, 0.8) gets the
    // up mark. Only level vectors get an arrow, one text height long.
    if (!zero(u.z)) {
      if (u.z > 0) acdMakeUpMark(&one, zid, p.port);
      else acdMakeDownMark(&one, zid, p.port);
    } else {
      acdMakeArrowForm(&one, zid, p.port, {p.port.x + u.x * h, p.port.y + u.y * h, p.port.z});
    }
    (i + 2 == currentRow ? currentForms : otherForms) += one;
  }
  acdTempDispDelete(others);
  acdTempDispDelete(current);
  BDP_CTempInf info;
  if (others && otherForms.GetEntryNum() > 0) {
    info.SetLockColor(0x7F100012);
    *others = bdspTempFig(zid, &info, &otherForms, 0);
  }
  if (current && currentForms.GetEntryNum() > 0) {
    info.SetLockColor(B_CIfColor::DataType(0x7F100011));
    *current = bdspTempFig(zid, &info, &currentForms, 0);
  }
}

void acdKWizDrawConeMarks(BDP_HTEMP* marks, int16_t zid, const ACD_KWizConePtArray& points) {
  acdTempDispDelete(marks);
  B_CListForm forms;
  for (INT_PTR i = 0; i < points.GetSize(); ++i) {
    B_CFormVctPt pt;
    pt.SetDefault(8);
    pt.Add(points[i].port);
    forms.Entry(pt);
  }
  // The old marks are already gone at this point, so an empty list simply removes them.
  if (!marks || forms.GetEntryNum() == 0) return;
  BDP_CTempInf info;
  info.SetLockColor(B_CIfColor::DataType(0x7F100011));
  *marks = bdspTempFig(zid, &info, &forms, 0);
}

// A negative index takes in all points, any other just that one; an index past the end leaves the
// box inverted, and the view is not moved.
void acdKWizZoomConePt(int16_t zid, const ACD_KWizConePtArray& points, int index) {
  if (points.GetSize() == 0) return;
  const double m = 2 * acdTextHeight(zid);
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  for (INT_PTR i = 0; i < points.GetSize(); ++i) {
    if (index >= 0 && i != index) continue;
    const tagRPT3& p = points[i].port;
    x1 = std::min(x1, p.x - m), y1 = std::min(y1, p.y - m), x2 = std::max(x2, p.x + m), y2 = std::max(y2, p.y + m);
  }
  if (x1 > x2) return;
  const double w = x2 - x1, hgt = y2 - y1;
  tagRAREA area;
  // The box is widened by half its size on each side, which doubles it. A single point at x 1000
  // with text height 100 has a box from 800 to 1200 and an area from 600 to 1400.
  area.x1 = x1 - w / 2, area.y1 = y1 - hgt / 2, area.x2 = x2 + w / 2, area.y2 = y2 + hgt / 2;
  if (BWD_CWnd* view = bgbWidToPtr(zid, 1)) acdZoomToArea(area, view, nullptr);
}

RECT acdAreaToDevice(double scale, const double area[4]) {
  // The offset makes the value positive before the cast cuts it, so negative values round down as
  // well: -2.5 gives -3, where a plain cast would give -2, and 2.7 gives 2.
  auto dev = [scale](double v) { return LONG(int64_t(v * scale + 2147483647.0) - 2147483647); };
  return RECT{dev(area[0]), dev(area[1]), dev(area[2]), dev(area[3])};
}

void acdIndexRecReset(int32_t* rec) {
  if (!rec) return;
  for (int i = 0; i < 6; ++i) rec[i] = -1;
  // Entries 6 to 9 keep their values. The record must have room for at least 13 entries.
  rec[10] = rec[11] = rec[12] = 0;
}
