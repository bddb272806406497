// "ctable": equipment list tables drawn into the drawing.
//   501  the outlet table ("制気口表"), room by room: the room's name (typed, or taken from a text
//        of the drawing), its outlets picked in the drawing (Enter ends the picking), the
//        confirmation of the collected rows and the table form (横 or 縦), then the place of the
//        table's bottom-left corner; the table is drawn as lines and texts.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_LIST2.h"
#include "ACD_LstUpDn.h"
#include "ACD_SLst.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "Acl_List.h"
#include "bform.h"
#include "bsel.h"
#include "bsel_reorg.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "stepkit.h"
#include "zco_tanemo.h"
#include "agb_list.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdList");

namespace {

constexpr uint32_t kCancel = 0x20000;
constexpr size_t kRoomMax = 128;

struct OutletState {
  std::vector<B_FigNode*> collected;   // in pick order
  std::vector<B_FigNode*> pending;     // picked, not yet filed into the table's rows
  int16_t outletZid = 0;
  std::string room;
  B_FigNode* roomText = nullptr;
  ACL_CSeikikoListCellArr* table = nullptr;
  int format = 0;                      // kept across runs
  int16_t tableZid = 0;
  tagRPT origin{0, 0};
  ACD_CListUpDnDlg* rowPanel = nullptr;
  ACD_SeiListHeyaDlg* roomPanel = nullptr;   // shown while outlets are picked
  bool confirmShown = false;
  tagACL_ListSel sel;
  BDP_HTEMP preview = 0, highlight = 0;
};
OutletState s_out;

const bool kRegistered = [] {
  lsysRegisterExitProc([] {
    delete s_out.table;
    delete s_out.rowPanel;
    delete s_out.roomPanel;
    s_out = OutletState{};
  });
  return true;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
int16_t zidOf(B_FigNode* n) {
  BGB_CZum* z = n ? bfigGetNodeZum(n) : nullptr;
  return z ? z->zid : 0;
}
bool collected(B_FigNode* f) {
  for (B_FigNode* c : s_out.collected)
    if (c == f) return true;
  return false;
}

void acmdCtableOutletsVivid(int mode) {
  for (B_FigNode* f : s_out.collected)
    if (alive(f)) bdspVivid(f, mode, 0);
}

void acmdCtableReselectOutlets() {
  bselExecSelFreeAll();
  for (B_FigNode* f : s_out.collected)
    if (alive(f)) bselExecSelect(zidOf(f), f, 1);
}

void cancelled() { bgbMsgNotify(63, 0, 0); }

// Kind 0 the table's preview, 1 the highlight of the picked block, 2 both.
void acmdCtableTempDel(int kind) {
  if ((kind == 0 || kind == 2) && s_out.preview > 1) bdspTempDel(&s_out.preview);
  if (kind == 0 || kind == 2) s_out.preview = 0;
  if ((kind == 1 || kind == 2) && s_out.highlight > 1) bdspTempDel(&s_out.highlight);
  if (kind == 1 || kind == 2) s_out.highlight = 0;
}

void acmdCtableCellHighlight(int16_t zid, B_CListForm& list) {
  acmdCtableTempDel(1);
  if (!zid) return;
  BDP_CTempInf info;
  info.SetLockColor(B_CIfColor::DataType(0x7F100011));
  s_out.highlight = bdspTempFig(zid, &info, &list, 0);
}

// The cell under a point of the table shown at (sel.x, sel.y) (a merged cell by its whole span):
// 1 with its row and column as the picked cell and the first cell of the block; 0 with all four
// -1 when the point lies on no cell.
int acmdCtableHitCell(const ACL_CListCellArr& table, tagACL_ListSel* sel, const tagRPT& at) {
  sel->row = sel->column = sel->firstRow = sel->firstColumn = -1;
  int r = -1, c = -1;
  if (!table.HitCell(sel->x, sel->y, at, &r, &c)) return 0;
  sel->row = sel->firstRow = r;
  sel->column = sel->firstColumn = c;
  return 1;
}

// The outline of the block of `sel` in the table shown at (sel.x, sel.y): 1, or 0 when no cell is
// picked, the drawing is gone or the block has no outline.
int acmdCtableCellOutline(const ACL_CListCellArr& table, const tagACL_ListSel& sel, int16_t zid, B_CListForm* form) {
  if (sel.row < 0 || sel.column < 0 || !bgbZidToPtr(zid)) return 0;
  return table.BlockOutline(sel, form) ? 1 : 0;
}

// Whether a collected outlet was deleted meanwhile: 1 after saying so and telling the host the
// table is given up, else 0.
int acmdCtableOutletsAlive() {
  bool gone = false;
  for (B_FigNode* f : s_out.collected) gone = gone || !alive(f);
  if (!gone) return 0;
  if (bmsgSet(0x500900F2, 0, nullptr, 0)) bmsgDispMsgBox(0);
  bgbMsgNotify(63, 0, 0);
  return 1;
}

void resetSelection(tagACL_ListSel* sel) {
  sel->row = sel->column = -1;
  sel->Reset();
}
void resetSelection() { resetSelection(&s_out.sel); }

// The room panel while the outlets are picked: the collected outlets highlighted, the panel
// shown over the main frame without taking the focus.
void acmdCtableRoomPanel() {
  acmdCtableOutletsVivid(0x10001);
  if (s_out.roomPanel) return;
  s_out.roomPanel = new ACD_SeiListHeyaDlg(nullptr, 1);
  s_out.roomPanel->m_room = s_out.room;
  s_out.roomPanel->m_collected = int(s_out.collected.size());
  s_out.roomPanel->Create(ACD_SEILIST_HEYA_TEMPLATE, bwndGetMainFrame());
  s_out.roomPanel->ShowWindow(SW_SHOWNOACTIVATE);
  accFocusMainWnd();
}

struct RoomPanelMarks {
  int back = 0, cancelled = 0, endedWithoutPick = 0;
};
RoomPanelMarks closeRoomPanel() {
  RoomPanelMarks m;
  if (!s_out.roomPanel) return m;
  m.back = s_out.roomPanel->m_backRequested;
  m.cancelled = s_out.roomPanel->m_cancelled;
  m.endedWithoutPick = s_out.roomPanel->m_endedWithoutPick;
  s_out.roomPanel->DestroyWindow();
  delete s_out.roomPanel;
  s_out.roomPanel = nullptr;
  return m;
}

// A point on a cell of a shown table: the block that moves with the cell is highlighted; false,
// with the highlight and the selection gone, when no block can move there.
bool pickBlock(const ACL_CListCellArr& table, tagACL_ListSel* sel, int16_t zid, const tagRPT& at) {
  sel->Reset();
  B_CListForm outline;
  if (acmdCtableHitCell(table, sel, at) && table.GetMoveRange(*sel) && acmdCtableCellOutline(table, *sel, zid, &outline)) {
    acmdCtableCellHighlight(zid, outline);
    return true;
  }
  acmdCtableTempDel(1);
  resetSelection(sel);
  return false;
}

// The laid-out table as the preview at its origin; after a move its moved block picked again
// and highlighted (true when there is one).
bool showTable(ACL_CListCellArr& table, tagACL_ListSel* sel, int16_t zid) {
  B_CListForm lines;
  std::vector<B_CFormString> texts;
  if (table.CreateFigure(sel->x, sel->y, &lines, &texts) != 0) return false;
  acmdCtableTempDel(0);
  BDP_CTempInf info;
  info.SetLockColor(0x7f100012);
  s_out.preview = bdspTempFig(zid, &info, &lines, 0);
  if (!table.pending) return false;
  table.pending = 0;
  sel->row = table.pendingRow;
  sel->column = table.pendingColumn;
  B_CListForm outline;
  if (!table.GetMoveRange(*sel) || !acmdCtableCellOutline(table, *sel, zid, &outline)) return false;
  acmdCtableCellHighlight(zid, outline);
  return true;
}

// 1 create or show, -1 destroy, else only the show state.
void acmdCtableUpDnPanel(int action, int show) {
  if (action == -1) {
    if (s_out.rowPanel) {
      s_out.rowPanel->DestroyWindow();
      delete s_out.rowPanel;
      s_out.rowPanel = nullptr;
    }
    return;
  }
  if (action == 1 && !s_out.rowPanel) {
    s_out.rowPanel = new ACD_CListUpDnDlg();
    s_out.rowPanel->Create(ACD_LISTUPDN_TEMPLATE, bwndGetMainFrame());
  }
  if (!s_out.rowPanel) return;
  s_out.rowPanel->m_table = s_out.table;
  s_out.rowPanel->ShowWindow(show);
  if (show != SW_HIDE) accFocusMainWnd();
}

// ---- the wizard record ---------------------------------------------------------------------------

constexpr int kInputs = 6;
AcmdStepTables<kInputs> s_tables;

int acmdCtableOutletFilter(B_FigNode* figure, void*) {
  if (!alive(figure) || collected(figure)) return 0;
  if (!s_out.collected.empty() && zidOf(figure) != s_out.outletZid) return 0;
  if (!acdSeikikoIsOutlet(figure)) return 0;
  // an outlet taken: the room panel may go on
  if (s_out.roomPanel) {
    s_out.roomPanel->m_pickValid = 1;
    s_out.roomPanel->m_collected = int(s_out.collected.size());
    s_out.roomPanel->UpdateNextButton();
  }
  return 1;
}

int acmdCtableOutletSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, &acmdCtableOutletFilter, 1);
  if (rec && rec->pickDefs) rec->pickDefs[rec->curInput].flag = 1;
  return 0;
}

int acmdCtableOutletSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

int acmdCtableRoomTextSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_TEXT, 1);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 0;
  return 0;
}

// The room name of a picked text: trailing blanks off, at most 128 bytes without splitting a
// double-byte character.
int acmdCtableRoomTextPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return BCD_CB_REFUSE;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !alive(it.node) || (it.node->kind & 0xFFFFu) != FIG_KIND_TEXT) return BCD_CB_REFUSE;
  B_CFormString str;
  if (!bobjGetFormString(it.node, &str)) return BCD_CB_REFUSE;
  std::string t = str.text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  if (t.size() > kRoomMax) {
    size_t n = 0;
    while (n < kRoomMax) n += (static_cast<unsigned char>(t[n]) >= 0x81 && static_cast<unsigned char>(t[n]) <= 0x9F) ||
                                     (static_cast<unsigned char>(t[n]) >= 0xE0 && static_cast<unsigned char>(t[n]) <= 0xFC)
                                 ? 2
                                 : 1;
    t.resize(n > kRoomMax ? kRoomMax - 1 : n);
  }
  s_out.room = t;
  s_out.roomText = it.node;
  bdspVivid(it.node, 0x10001, 0);
  return 0;
}

int acmdCtableOutletRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const int16_t zid = BGB_sCSys.curZid;
  tagRPT m;
  if (!s_out.table || !s_out.table->ready || !bclbGetMousePos(&m, zid)) return 0;
  B_CListForm lines;
  std::vector<B_CFormString> texts;
  if (s_out.table->CreateFigure(m.x, m.y, &lines, &texts) == 0) brubberDraw(zid, &lines, 0, 0);
  return 0;
}

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_ctable, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 1, .guidance = 0x42},
                       {.kind = 4, .guidance = 0x43, .selMode = 0x300, .selCond = &acmdCtableOutletSelCond,
                         .selEnd = &acmdCtableOutletSelEnd},
                       {.kind = 1, .promptWord = 1, .guidance = 0x44},
                       {.kind = 1, .promptWord = 0x09000201, .guidance = 0x440A, .inputMode = 0x100,
                         .drag = &acmdCtableOutletRubber},
                       {.kind = 4, .guidance = 0x4455, .selMode = 1, .selCond = &acmdCtableRoomTextSelCond,
                         .pickFilter = &acmdCtableRoomTextPick},
                       {.kind = 1, .promptWord = 1, .guidance = 0x4488}}, s_tables);
  return w;
}();

// ---- the pages ----------------------------------------------------------------------------------

// The room-name page; its end code.
int acmdCtableRoomDialog() {
  ACD_SeiListHeyaDlg dlg(CWnd::FromHandle(bwndGetMainFrame()));
  dlg.m_room = s_out.room;
  dlg.m_backAllowed = s_out.collected.empty() ? 0 : 1;
  const int r = int(dlg.DoModal());
  if (r == IDOK) s_out.room = dlg.m_room;
  return r;
}

enum class PageEnd { Placed, Cancelled, MorePicks, Emptied };

// The confirmation and the table-form pages, from the confirmation.
PageEnd confirmPages() {
  for (;;) {
    int end;
    {
      ACD_SeiListDlg dlg(s_out.table, &s_out.collected, s_out.room);
      dlg.m_collector.m_figures = &s_out.pending;
      dlg.m_collector.m_zum = bgbZidToPtr(s_out.outletZid);
      end = int(dlg.DoModal());
    }
    s_out.confirmShown = true;
    if (end == IDCANCEL) return PageEnd::Cancelled;
    if (end == ACD_SLS_EMPTIED) return PageEnd::Emptied;
    acmdCtableReselectOutlets();
    if (end == ACD_SLS_ADD) return PageEnd::MorePicks;
    if (end == ACD_SLS_OTHER_ROOM) {
      const int r = acmdCtableRoomDialog();
      if (r == IDOK) return PageEnd::MorePicks;
      if (r == IDCANCEL) return PageEnd::Cancelled;
      continue;   // back: the confirmation again
    }
    // 次へ: the table form
    ACD_SeiListShuDlg form;
    form.m_kind = s_out.format;
    const int f = int(form.DoModal());
    if (f == IDCANCEL) return PageEnd::Cancelled;
    if (f == ACD_SLS_BACK) continue;
    s_out.format = form.m_kind;
    const int16_t zid = s_out.outletZid ? s_out.outletZid : BGB_sCSys.curZid;
    s_out.table->PrepareIndividual(zid);
    if (s_out.table->Build(zid, s_out.format) != 0) return PageEnd::Cancelled;
    return PageEnd::Placed;
  }
}

// The outlets picked since the last confirmation, into the collected list and the list the
// confirmation files into the table.
bool takePicks() {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return false;
  std::vector<B_FigNode*> sel;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) sel.push_back(f);
  if (bselGetSelFigEnd(h) != 0) return false;
  for (B_FigNode* f : sel) {
    if (collected(f) || !alive(f)) continue;
    if (!s_out.collected.empty() && zidOf(f) != s_out.outletZid) continue;
    if (!acdSeikikoIsOutlet(f)) continue;
    if (s_out.collected.empty()) s_out.outletZid = zidOf(f);
    s_out.collected.push_back(f);
    s_out.pending.push_back(f);
  }
  return true;
}

void dropTemporaries() {
  if (s_out.tableZid) brubberDraw(s_out.tableZid, nullptr, 0, 0);
  acmdCtableTempDel(2);
}

void finish() {
  closeRoomPanel();
  s_out.confirmShown = false;
  if (s_out.outletZid && bgbZidToPtr(s_out.outletZid)) acmdCtableOutletsVivid(0x10000);
  if (alive(s_out.roomText)) bdspVivid(s_out.roomText, 0x10000, 0);
  acmdCtableUpDnPanel(-1, SW_HIDE);
  delete s_out.table;
  s_out.table = nullptr;
  s_out.collected.clear();
  s_out.pending.clear();
  s_out.roomText = nullptr;
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  bselExecSelFreeAll();
}

// The confirmation and the table form shown from the picking; the answer of the picking input.
int32_t confirmAnswer() {
  switch (confirmPages()) {
    case PageEnd::Placed: return bcdRedraw(bcdTake(2));
    case PageEnd::Cancelled: cancelled(); return BCD_CB_REFUSE;
    case PageEnd::MorePicks: acmdCtableRoomPanel(); return BCD_CB_REFUSE;
    case PageEnd::Emptied:
      bselExecSelFreeAll();
      s_out.confirmShown = false;
      return 0x482FFFFF;
  }
  return BCD_CB_REFUSE;
}

int32_t onInput(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  const int in = rec->curInput;
  if (ev & kCancel && in == 1) {
    // The picking ended from the room panel without a pending selection, or by Escape.
    const RoomPanelMarks marks = closeRoomPanel();
    acmdCtableOutletsVivid(0x10000);
    acmdCtableReselectOutlets();
    const bool next = marks.endedWithoutPick && !s_out.collected.empty();
    if (marks.back && !s_out.confirmShown) return bcdRedraw(ACMD_ANS_CANCELLED);
    if (!next && !marks.back) {
      cancelled();
      if (!marks.cancelled) return ACMD_ANS_CANCELLED;
      return BCD_CB_REFUSE;
    }
    return confirmAnswer();
  }
  if (ev & kCancel) {
    if (in == 4 && alive(s_out.roomText)) bdspVivid(s_out.roomText, 0x10000, 0);
    if (in == 4) return bcdRedraw(ACMD_ANS_CANCELLED);
    if (in == 5) {
      acmdCtableTempDel(2);
      resetSelection();
      acmdCtableUpDnPanel(0, SW_HIDE);
      return ACMD_ANS_CANCELLED;
    }
    cancelled();
    return ACMD_ANS_CANCELLED;
  }
  switch (in) {
    case 0: {
      const int r = acmdCtableRoomDialog();
      if (r == IDOK) {
        acmdCtableRoomPanel();
        return ACMD_ANS_TAKEN;
      }
      if (r == ACD_SLS_TAKE) return bcdTake(4);
      if (r == IDCANCEL) cancelled();
      return BCD_CB_REFUSE;
    }
    case 1: {
      closeRoomPanel();
      acmdCtableOutletsVivid(0x10000);
      if (!takePicks()) {
        bselExecSelFreeAll();
        acmdCtableRoomPanel();
        return BCD_CB_REFUSE;
      }
      acmdCtableReselectOutlets();
      if (s_out.collected.empty()) {
        acmdCtableRoomPanel();
        return BCD_CB_REFUSE;
      }
      return confirmAnswer();
    }
    case 3: {
      if (!(ev & 0x1)) {
        // Enter without a point: the table form again.
        ACD_SeiListShuDlg form;
        form.m_kind = s_out.format;
        if (form.DoModal() == IDOK) {
          s_out.format = form.m_kind;
          const int16_t zid = s_out.outletZid ? s_out.outletZid : BGB_sCSys.curZid;
          s_out.table->PrepareIndividual(zid);
          s_out.table->Build(zid, s_out.format);
        }
        return BCD_CB_REFUSE;
      }
      s_out.origin = BGB_sParmData.point;
      s_out.tableZid = item->word1 ? item->word1 : BGB_sCSys.curZid;
      s_out.sel.x = s_out.origin.x;
      s_out.sel.y = s_out.origin.y;
      acmdCtableOutletRedraw(0);
      // A table of one row has nothing to move.
      if (s_out.table->rows.size() <= 1) return bcdTake(3);
      acmdCtableUpDnPanel(1, SW_SHOWNOACTIVATE);
      resetSelection();
      s_out.rowPanel->SetSelection(nullptr);
      return bcdTake(2);
    }
    case 5: {
      if (!(ev & 0x1)) {
        acmdCtableUpDnPanel(0, SW_HIDE);
        return ACMD_ANS_TAKEN;
      }
      // A cell of the shown table: the block that moves with it goes to the row panel.
      const bool picked = pickBlock(*s_out.table, &s_out.sel, s_out.tableZid, BGB_sParmData.point);
      if (s_out.rowPanel) s_out.rowPanel->SetSelection(picked ? &s_out.sel : nullptr);
      return BCD_CB_REFUSE;
    }
    case 4:
      if (alive(s_out.roomText)) bdspVivid(s_out.roomText, 0x10000, 0);
      return bcdRedraw(ACMD_ANS_CANCELLED);
    default: return 0;
  }
}

int32_t create() {
  dropTemporaries();
  BGB_CZum* zum = bgbZidToPtr(s_out.tableZid);
  if (s_out.table && zum && zum->firstSheet) {
    ACC_CMainDataGuard guard(0, 1);
    s_out.table->CreateFigures(zum->firstSheet, s_out.origin.x, s_out.origin.y);
  }
  finish();
  s_out.table = new ACL_CSeikikoListCellArr();
  s_out.outletZid = s_out.tableZid = 0;
  s_out.room.clear();
  bwndRedrawCmd(BGB_sCSys.curZid);
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdCtableOutletRedraw(int reset) {
  if (!s_out.tableZid || !s_out.table) return 0;
  if (reset == 1 && s_out.highlight) {
    acmdCtableTempDel(1);
    s_out.sel.Reset();
  }
  const bool moved = s_out.table->pending != 0;
  if (moved) s_out.table->Rebuild();
  const bool picked = showTable(*s_out.table, &s_out.sel, s_out.tableZid);
  if (moved && s_out.rowPanel) s_out.rowPanel->SetSelection(picked ? &s_out.sel : nullptr);
  return 0;
}

int acmdCtableOutletStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_out.collected.clear();
      s_out.pending.clear();
      delete s_out.table;
      s_out.table = new ACL_CSeikikoListCellArr();
      BGB_sCSys.cmdBarWord = 1;
      s_out.outletZid = s_out.tableZid = 0;
      s_out.room.clear();
      return end(0x42000021);
    case BCD_PHASE_INPUT: {
      const int32_t w = onInput(item, rec);
      return w ? end(w) : end(create());
    }
    case BCD_PHASE_EXEC: return end(create());
    case BCD_PHASE_END:
      dropTemporaries();
      finish();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      dropTemporaries();
      if (rec->curInput == 1) closeRoomPanel();
      acmdCtableUpDnPanel(0, SW_HIDE);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: {
      // Outlets deleted meanwhile end the table.
      if (acmdCtableOutletsAlive()) return end(ACMD_ANS_RESUME);
      switch (rec->curInput) {
        case 1: acmdCtableRoomPanel(); break;
        case 3:
          if (s_out.table) s_out.table->Build(s_out.outletZid ? s_out.outletZid : BGB_sCSys.curZid, s_out.format);
          break;
        case 5: {
          acmdCtableUpDnPanel(1, SW_SHOWNOACTIVATE);
          acmdCtableOutletRedraw(0);
          B_CListForm outline;
          if (s_out.table && acmdCtableCellOutline(*s_out.table, s_out.sel, s_out.tableZid, &outline))
            acmdCtableCellHighlight(s_out.tableZid, outline);
          break;
        }
        default: break;
      }
      return end(ACMD_ANS_RESUME);
    }
    default: return 0;
  }
}

// ---- step 502: the fixture table ---------------------------------------------------------------

namespace {

struct FixtureState {
  ACL_CKiguListCellArr* table = nullptr;
  ACD_LIST2* panel = nullptr;
  RECT panelRect{-1, 0, 0, 0};   // kept across runs
  int16_t tableZid = 0;
  tagRPT origin{0, 0};
  tagACL_ListSel sel;
};
FixtureState s_fix;

const bool kFixRegistered = [] {
  lsysRegisterExitProc([] {
    delete s_fix.table;
    delete s_fix.panel;
    s_fix = FixtureState{};
  });
  return true;
}();

int acmdCtableFixtureFilter(B_FigNode* figure, void*) { return acdCtableIsFixture(figure) ? 1 : 0; }

int acmdCtableFixtureSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.OverLapDefSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  BGB_sCSel.SetSelCheckFunc(0, &acmdCtableFixtureFilter, 1);
  if (rec && rec->pickDefs) rec->pickDefs[rec->curInput].flag = 1;
  return 0;
}

int acmdCtableFixtureSelected(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

bool fixtureCounts(int counts[4]) {
  if (!s_fix.panel || !s_fix.panel->HasWindow()) {
    tagAGB_List list;
    AGB_sCSys.GetListData(&list);
    counts[0] = list.counts[24];
    counts[1] = list.counts[21];
    counts[2] = list.counts[22];
    counts[3] = list.counts[23];
    return true;
  }
  if (s_fix.panel->Validate() == -1) return false;
  s_fix.panel->Counts(counts);
  return true;
}

int acmdCtableFixtureRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const int16_t zid = BGB_sCSys.curZid;
  tagRPT m;
  int counts[4];
  if (!s_fix.table || s_fix.table->rows.empty() || !bclbGetMousePos(&m, zid)) return 0;
  // Counts the panel refuses show nothing.
  if ((s_fix.panel && !s_fix.panel->CountsValid()) || !fixtureCounts(counts) || s_fix.table->Build(zid, counts) != 0) return 0;
  B_CListForm lines;
  std::vector<B_CFormString> texts;
  if (s_fix.table->CreateFigure(m.x, m.y, &lines, &texts) == 0) brubberDraw(zid, &lines, 0, 0);
  return 0;
}

constexpr int kFixInputs = 3;
AcmdStepTables<kFixInputs> s_fxTables;

tagBCD_WIZD_Save s_fxRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_ctable, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 4, .guidance = 0x43, .selMode = 0x300, .selCond = &acmdCtableFixtureSelCond,
                        .selEnd = &acmdCtableFixtureSelected},
                       {.kind = 1, .promptWord = 0x09000201, .guidance = 0x4206, .inputMode = 0x100,
                         .drag = &acmdCtableFixtureRubber},
                       {.kind = 1, .promptWord = 1, .guidance = 0x4488}}, s_fxTables);
  return w;
}();


void acmdCtableList2Panel(int action, int show);

void fixtureFinish() {
  if (s_fix.tableZid) brubberDraw(s_fix.tableZid, nullptr, 0, 0);
  acmdCtableTempDel(2);
  delete s_fix.table;
  s_fix.table = nullptr;
  acmdCtableList2Panel(-1, 0);
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  bselExecSelFreeAll();
}

// The fixtures of the selection into the table's rows (the other figures leave the selection);
// the number of fixtures, -1 when the selection cannot be read.
int acmdCtableGatherFixtures() {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return -1;
  std::vector<B_FigNode*> sel, fixtures;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) sel.push_back(f);
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  for (B_FigNode* f : sel) {
    if (acdCtableIsFixture(f)) fixtures.push_back(f);
    else bselExecSelFree(zidOf(f), f);
  }
  s_fix.table->Gather(fixtures);
  return int(fixtures.size());
}

int32_t fixtureCreate() {
  if (s_fix.tableZid) brubberDraw(s_fix.tableZid, nullptr, 0, 0);
  acmdCtableTempDel(2);
  tagAGB_List list;
  int counts[4];
  BGB_CZum* zum = bgbZidToPtr(s_fix.tableZid);
  if (s_fix.table && zum && zum->firstSheet && fixtureCounts(counts) &&
      s_fix.table->Build(s_fix.tableZid, counts) == 0) {
    {
      ACC_CMainDataGuard guard(0, 1);
      s_fix.table->CreateFigures(zum->firstSheet, s_fix.origin.x, s_fix.origin.y);
    }
    // The next table starts with these column widths.
    AGB_sCSys.GetListData(&list);
    list.counts[24] = counts[0];
    list.counts[21] = counts[1];
    list.counts[22] = counts[2];
    list.counts[23] = counts[3];
    AGB_sCSys.SetListData(list);
  }
  fixtureFinish();
  s_fix.table = new ACL_CKiguListCellArr();
  s_fix.tableZid = 0;
  bwndRedrawCmd(BGB_sCSys.curZid);
  return ACMD_ANS_EXEC;
}

// The fixture panel: action 1 shows it (created first when missing, with the column widths of
// the host's list settings, and linked to the table), -1 destroys it (its rectangle kept for the
// next one); any other action only applies the show state.
void acmdCtableList2Panel(int action, int show) {
  if (action == -1) {
    if (!s_fix.panel) return;
    if (s_fix.panel->HasWindow()) s_fix.panelRect = s_fix.panel->WindowRect();
    s_fix.panel->DestroyWindow();
    delete s_fix.panel;
    s_fix.panel = nullptr;
    return;
  }
  if (action != 1) {
    if (s_fix.panel && s_fix.panel->HasWindow()) s_fix.panel->ShowWindow(show);
    return;
  }
  if (!s_fix.panel) {
    tagAGB_List list;
    AGB_sCSys.GetListData(&list);
    s_fix.panel = new ACD_LIST2();
    s_fix.panel->m_class = list.counts[24];
    s_fix.panel->m_name = list.counts[21];
    s_fix.panel->m_count = list.counts[22];
    s_fix.panel->m_remarks = list.counts[23];
    s_fix.panel->SetRectPtr(&s_fix.panelRect);
    s_fix.panel->Create(ACD_LIST2_TEMPLATE, bwndGetMainFrame());
  }
  s_fix.panel->m_table = s_fix.table;
  s_fix.panel->ShowWindow(show);
  BGB_sCSys.cmdBarWord = 1;
  accFocusMainWnd();
}

int32_t fixtureInput(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (rec->curInput == 0) {
    if (ev & kCancel) return ACMD_ANS_CANCELLED;
    const int n = acmdCtableGatherFixtures();
    if (n <= 0) return BCD_CB_REFUSE;
    acmdCtableList2Panel(1, SW_SHOWNOACTIVATE);
    return ACMD_ANS_TAKEN;
  }
  if (ev & kCancel) {
    if (s_fix.tableZid) brubberDraw(s_fix.tableZid, nullptr, 0, 0);
    acmdCtableTempDel(2);
    if (s_fix.table) s_fix.table->rows.clear();
    if (s_fix.panel) s_fix.panel->ShowWindow(SW_HIDE);
    bselExecSelFreeAll();
    return ACMD_ANS_CANCELLED;
  }
  int counts[4];
  if (rec->curInput == 1) {
    if (!(ev & 0x1) || !fixtureCounts(counts)) return BCD_CB_REFUSE;
    s_fix.origin = BGB_sParmData.point;
    s_fix.tableZid = item->word1 ? item->word1 : BGB_sCSys.curZid;
    s_fix.sel.x = s_fix.origin.x;
    s_fix.sel.y = s_fix.origin.y;
    acmdCtableFixtureRedraw(0);
    if (s_fix.table->rows.size() <= 1) return bcdTake(2);
    s_fix.sel.row = s_fix.sel.column = -1;
    s_fix.sel.Reset();
    if (s_fix.panel) s_fix.panel->SetSelection(nullptr);
    return ACMD_ANS_TAKEN;
  }
  // Row moves: a point on a cell picks the block that moves with it; Enter draws the table.
  if (!(ev & 0x1)) return fixtureCounts(counts) ? ACMD_ANS_TAKEN : BCD_CB_REFUSE;
  const bool picked = pickBlock(*s_fix.table, &s_fix.sel, s_fix.tableZid, BGB_sParmData.point);
  if (s_fix.panel) s_fix.panel->SetSelection(picked ? &s_fix.sel : nullptr);
  return BCD_CB_REFUSE;
}

// The table shown again when the step comes back to its row moves: laid out anew (fixtures that
// went meanwhile take their rows with them), the picked cell's block highlighted again when it
// can still move, else no block picked (the panel's buttons follow).
void fixtureShowAgain() {
  acmdCtableTempDel(2);
  int counts[4];
  const bool had = s_fix.sel.row >= 0 && s_fix.sel.column >= 0;
  bool picked = false;
  if (fixtureCounts(counts) && s_fix.table->Build(s_fix.tableZid, counts) == 0) {
    if (had) s_fix.table->SetPending(s_fix.sel.row, s_fix.sel.column);
    picked = showTable(*s_fix.table, &s_fix.sel, s_fix.tableZid);
    s_fix.table->pending = 0;
  }
  if (!picked) resetSelection(&s_fix.sel);
  if (s_fix.panel) s_fix.panel->SetSelection(picked ? &s_fix.sel : nullptr);
}

}  // namespace

int acmdCtableFixtureRedraw(int reset) {
  if (!s_fix.tableZid || !s_fix.table) return 0;
  if (reset == 1 && s_out.highlight) {
    acmdCtableTempDel(1);
    s_fix.sel.Reset();
  }
  int counts[4];
  if (!fixtureCounts(counts) || s_fix.table->Build(s_fix.tableZid, counts) != 0) return 0;
  const bool moved = s_fix.table->pending != 0;
  const bool picked = showTable(*s_fix.table, &s_fix.sel, s_fix.tableZid);
  if (moved && s_fix.panel) s_fix.panel->SetSelection(picked ? &s_fix.sel : nullptr);
  return 0;
}

int acmdCtableFixtureStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_fxRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      delete s_fix.table;
      s_fix.table = new ACL_CKiguListCellArr();
      s_fix.tableZid = 0;
      BGB_sCSys.cmdBarWord = 1;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (rec->curInput >= kFixInputs) return end(fixtureCreate());
      return end(fixtureInput(item, rec));
    case BCD_PHASE_EXEC: return end(fixtureCreate());
    case BCD_PHASE_END:
      fixtureFinish();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (s_fix.tableZid) brubberDraw(s_fix.tableZid, nullptr, 0, 0);
      acmdCtableTempDel(2);
      acmdCtableList2Panel(0, SW_HIDE);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (s_fix.panel && s_fix.table && s_fix.table->Refresh()) {
        acmdCtableList2Panel(1, SW_SHOWNOACTIVATE);
        if (rec->curInput == 2 && s_fix.tableZid) fixtureShowAgain();
      } else if (s_fix.panel) {
        // nothing left to list: no block stays picked
        resetSelection(&s_fix.sel);
        s_fix.panel->SetSelection(nullptr);
      }
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 the outlet table, step 502 the fixture table.
int acmdCtableDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_ctable); }

ACMD_STEP(ctable, 501, acmdCtableOutletStep);
ACMD_STEP(ctable, 502, acmdCtableFixtureStep);
ACMD_STEP_SOURCE(ctable);
