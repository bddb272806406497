// "kikiwiz" steps 503, 504 and 505: the connection points and the centre lines of the equipment
// being registered. Step 503 gathers the drawing's connection-point figures into the list, shows
// it in the editor panel and, at the panel's buttons, measures a port's height (FL) by two picks,
// turns a port by two picks or hands over to step 504 to add a port; OK makes the drawing's
// connection-point figures match the list (rewritten, created, deleted). Step 504 adds one port
// by its position, its direction and its attributes. Step 505 draws centre lines through picked
// points of the registration drawing until Enter without a point ends it.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ACC_ZumView.h"
#include "ACD/ACMDBATD.h"
#include "ACD/AcmdCINE.h"
#include "ACD/AcmdHostNotify.h"
#include "ACD/AcmdKwizCone.h"
#include "ACD_CConnectAttrDlg.h"
#include "ACD_KWizConePt.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "acd_enty.h"
#include "acl_regbox.h"
#include "brubbertext.h"
#include "bgb_layername.h"
#include "bwd_wnd.h"
#include "corekit.h"
#include "figregion.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "win32/win32.h"
#include "zfg_portform.h"
#include "zfg_reibai.h"

// Step 503 keeps its working list in s_state and touches the drawing's port figures only when
// confirmEdit runs; until then the panel, the picks and the temporary displays work on that list.
// Step 504 never writes to the drawing: it leaves its result in s_pending, and step 503 takes it
// up through acmdKwizCollectConePts when it resumes. Step 505 shares no data with the other two
// and draws straight into the drawing. All three go through runStep, which hands the host's phase
// to the step's phase function, and report to the surrounding wizard through the shared sub-entry
// status.
ACMD_SOURCE_INFO(".\\ACD\\AcmdKwizCone");

namespace {

// Event bits. Step 503 accepts either of two bits as its turn key, step 504 only 0x80000, so the
// two masks are not interchangeable.
constexpr uint32_t kNoPoint = 0x400, kTurn = 0x40000 | 0x80000, kAddTurn = 0x80000;
// Length of the segment from a port's tail to the port; the tail exists only to give the
// direction.
constexpr double kTail = 100;
constexpr uint32_t kMsgNotMainSheet = 0x5004003A, kMsgCenterLine = 0x50040108;
constexpr int16_t kPortKind = 0x540;

// ---- step records ----------------------------------------------------------------------------

AcmdBatdStepRec<6> s_edit;
AcmdBatdStepRec<2> s_add;
AcmdBatdStepRec<1> s_center;

// Declared ahead because the step records below take these addresses during static initialization.
int acmdKwizDirRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdKwizAddRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

template <int N>
void pointInputs(AcmdBatdStepRec<N>& r) {
  for (int i = 0; i < N; ++i) r.sel[i].mode = 0;
}

// The initializer runs at program start, before a step can be entered. Within it acmdBatdInitRec
// comes first for each record, and the single inputs are adjusted afterwards.
const bool s_records = [] {
  acmdBatdInitRec(s_edit, {{0x422F, nullptr, nullptr, nullptr}, {0x43E6, nullptr, nullptr, nullptr},
                           {0x4474, nullptr, nullptr, nullptr}, {0x4475, nullptr, nullptr, nullptr},
                           {0x4476, nullptr, nullptr, nullptr}, {0x421C, nullptr, nullptr, nullptr}},
                  acmdSteps_kikiwiz);
  pointInputs(s_edit);
  s_edit.input[1].mode = 0x400;   // the panel completes this input
  // Input numbers are positions that editInput switches on: 0 the drawing, 1 the panel, 2 and 3
  // the FL picks, 4 and 5 the direction picks. The rubber band belongs to input 5 because it needs
  // the base taken at input 4.
  s_edit.input[5] = {{0, 1, 0, 0}, 0x101, acmdKwizDirRubber, nullptr, 0, 0};
  acmdBatdInitRec(s_add, {{0x421B, nullptr, nullptr, nullptr}, {0x421C, nullptr, nullptr, nullptr}}, acmdSteps_kikiwiz);
  pointInputs(s_add);
  s_add.input[1] = {{0, 1, 0, 0}, 0x101, acmdKwizAddRubber, nullptr, 0, 0};
  acmdBatdInitRec(s_center, {{0x4471, nullptr, nullptr, nullptr}}, acmdSteps_kikiwiz);
  pointInputs(s_center);
  return true;
}();

// ---- what the steps keep -----------------------------------------------------------------------

tagACD_KWizConePtState s_state;
// Temporary display handles. s_state holds only pointers to them, set by initHandles.
BDP_HTEMP s_others = 0, s_current = 0, s_marks = 0;
ACD_CKWizKucRemake* s_dlg = nullptr;
// Set while step 503 hands over to step 504, so that suspending leaves the port marks on the
// screen.
bool s_adding = false;
// Row count before the hand-over; a larger count on resuming shows that a port was really added.
int s_rowsBefore = 0;
// The one-place hand-over from step 504 to step 503. A second port stored before the first is
// collected would replace it.
struct Pending {
  bool set = false;
  tagRPT3 tail{}, port{};
  ZOB_CConnectAttrParm attr{};
} s_pending;

// Step 503's picks: the FL base, the direction base (with the port's height) and mode.
tagRPT3 s_flBase{}, s_dirBase{};
int s_dirMode = 0;   // 0 horizontal, 1 up, -1 down

// Step 504's settings (kept between runs) and picks.
double s_addLevel = 0;
// Offered again as the dialog's starting values at the next port; an abandoned dialog leaves them
// unchanged.
ZOB_CConnectAttrParm s_addAttr{};
int s_addMode = 0;
tagRPT3 s_addPos{}, s_addSecond{};
int16_t s_addZid = 0;

// The exit procedure is registered at program start and returns the kept values to their initial
// state, so nothing of one session reaches the next.
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    delete s_dlg;
    s_dlg = nullptr;
    s_state = tagACD_KWizConePtState{};
    s_others = s_current = s_marks = 0;
    s_adding = false;
    s_pending = Pending{};
    s_addLevel = 0;
    s_addAttr = ZOB_CConnectAttrParm{};
    s_addMode = 0;
  });
  return true;
}();

void message(uint32_t key, const char* const* inserts = nullptr) {
  if (bmsgSet(key, 4, inserts, 0)) bmsgDispMsgBox(0);
}
void notifyEnd() { bgbMsgNotify(63, 0, 0); }
tagACD_SubEntryStatus& status() { return acmdSubEntryStatus(); }

// The mode after a turn key: horizontal, up, down and back.
int nextMode(int mode) { return mode == 0 ? 1 : mode == 1 ? -1 : 0; }

// The tail of a port at `port` by the mode: 100 below (up), above (down), or against `dir`.
tagRPT3 tailOf(const tagRPT3& port, int mode, const tagRPT3& dir) {
  // Tail and port together give the direction from tail to port. A port at height 2500 gets its
  // tail at 2400 for up and 2600 for down; a horizontal port at (1000, 1000) with direction (0.6,
  // 0.8) gets it at (940, 920), at the same height.
  if (mode == 1) return {port.x, port.y, port.z - kTail};
  if (mode == -1) return {port.x, port.y, port.z + kTail};
  return {port.x - dir.x * kTail, port.y - dir.y * kTail, port.z - dir.z * kTail};
}

// The unit vector from a to b in plan; false for a zero one.
bool planUnit(const tagRPT3& a, const tagRPT3& b, tagRPT3* u) {
  // Both heights are set to 0, so points one above the other count as the same and give false.
  // From (0, 0) to (300, 400) the result is (0.6, 0.8, 0).
  tagRVCT3 seg{{a.x, a.y, 0}, {b.x, b.y, 0}};
  if (lchkpos3dPtPt(&seg.s, &seg.e)) return false;
  return zlm3dVctToPosVctUnit(&seg, u) == 0;
}

bool onMainSheet(int16_t zid) {
  const BGB_CZum* zum = bgbZidToPtr(zid);
  return zum && zum->firstSheet;
}

void initHandles() {
  // Needed before anything uses the handles through s_state, because resetting the state clears
  // these pointers.
  s_state.others = &s_others;
  s_state.current = &s_current;
  s_state.marks = &s_marks;
}

void showPorts() { acdKWizDrawConeMarks(&s_marks, s_state.zid, s_state.points); }
void showVectors() { acdKWizDrawConeVectors(&s_others, &s_current, s_state.zid, s_state.points, s_state.row); }

void showPanel(int first) {
  // Without the dialog object, which the start phase of step 503 creates, nothing is shown. The
  // panel is given the address of s_state, so changes to the list must be made before this call.
  if (!s_dlg) return;
  initHandles();
  s_dlg->CreatePanel(ACD_KWIZ_PANEL_TEMPLATE, CWnd::FromHandle(bwndGetMainFrame()), &s_state, first);
}

// Reads the panel back into the state; its window goes.
void readPanel() {
  if (!s_dlg) return;
  // The state is read before the window is destroyed, while its controls still exist. The dialog
  // object itself stays for the next showPanel; acmdKwizConePtDlgClose deletes it.
  s_dlg->GetPanelState(&s_state);
  if (s_dlg->m_hWnd) s_dlg->DestroyWindow();
}

tagACD_KWizConePtData* currentPort() {
  // Panel rows start at 2 for the first port: row 2 is index 0, row 5 is index 3. A row outside
  // the list gives null, which callers must expect.
  const int i = s_state.row - 2;
  return i >= 0 && i < s_state.points.GetSize() ? &s_state.points[i] : nullptr;
}

}  // namespace

// ---- shared services of the steps ---------------------------------------------------------------

void acmdKwizCollectConePts(int16_t zid, tagACD_KWizConePtState* st, int fresh) {
  // Rebuilds the list from the drawing. With `fresh` set the former list is dropped; otherwise
  // unsaved edits, new rows and pending deletions are laid over what the drawing holds now.
  // st->marks must already point to a handle, as the marks are redrawn at the end.
  ACD_KWizConePtArray oldPoints;
  std::vector<B_FigNode*> oldDelete, oldShown = st->existing;
  if (!fresh) {
    oldPoints.Copy(st->points);
    oldDelete = st->toDelete;
  }
  st->zid = zid;
  st->points.RemoveAll();
  st->toDelete.clear();
  st->existing.clear();
  if (BGB_CZum* zum = bgbZidToPtr(zid)) {
    BFG_CWalkTop walk(zum);
    for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
      if (int16_t(bfigHandleID(f) & 0xFFFF) != kPortKind) continue;
      B_CFormVctPt form;
      // Figures without both a tail and a port point are left out, so each collected row has two
      // usable points.
      if (!bobjGetForm(f, &form) || form.GetNum() < 2) continue;
      tagACD_KWizConePtData p;
      p.node = f;
      p.tail = form.GetPt(0);
      p.port = form.GetPt(1);
      // If the record can't be read the row still counts, with its attributes zeroed instead of
      // partly filled.
      if (bobjSend(f, ZFG_MSG_PORT_RECORD_GET, &p.attr) != 0) std::memset(static_cast<void*>(&p.attr), 0, sizeof p.attr);
      st->points.Add(p);
      st->existing.push_back(f);
    }
  }
  // The former figures are reset before the present ones are marked; in the reverse order a figure
  // in both lists would lose its mark. Figures deleted meanwhile are passed over.
  for (B_FigNode* f : oldShown)
    if (bfigIsAlive(f) == 1) bdspVivid(f, 0x40000, 0);
  for (B_FigNode* f : st->existing) bdspVivid(f, 0x40004, 0);
  if (!fresh) {
    // An edited row replaces the one just read from the same figure. A former row whose figure is
    // no longer in the drawing finds no match and drops out.
    for (INT_PTR i = 0; i < st->points.GetSize(); ++i)
      for (INT_PTR k = 0; k < oldPoints.GetSize(); ++k)
        if (oldPoints[k].node && oldPoints[k].node == st->points[i].node) st->points[i] = oldPoints[k];
    // Rows without a figure exist only in the list, so they must be carried over or they would be
    // lost.
    for (INT_PTR k = 0; k < oldPoints.GetSize(); ++k)
      if (!oldPoints[k].node) st->points.Add(oldPoints[k]);
    st->toDelete = oldDelete;
    // Going backwards keeps the indexes still to be visited valid after a removal.
    for (INT_PTR i = st->points.GetSize() - 1; i >= 0; --i)
      for (B_FigNode* d : st->toDelete)
        if (st->points[i].node && st->points[i].node == d) {
          st->points.RemoveAt(i);
          // After the removal index i names another row or none, so the inner loop must stop here.
          break;
        }
  }
  // Takes the port left by step 504 and empties the place, so that it is added once. Its node is
  // unset, which later makes confirmEdit create a figure. It goes last, and the resume phase
  // relies on that to select it.
  if (s_pending.set) {
    tagACD_KWizConePtData p;
    p.tail = s_pending.tail;
    p.port = s_pending.port;
    p.attr = s_pending.attr;
    st->points.Add(p);
    s_pending.set = false;
  }
  acdKWizDrawConeMarks(st->marks, zid, st->points);
}

void acmdKwizConePtDlgClose(tagACD_KWizConePtState* st) {
  // The displays and figure marks are touched only while the drawing exists; the dialog is
  // released in either case, and a later start creates a new one.
  if (bclbZidExistChk(st->zid) == 1) {
    acdTempDispDelete(st->others);
    acdTempDispDelete(st->current);
    acdTempDispDelete(st->marks);
    for (B_FigNode* f : st->existing)
      if (bfigIsAlive(f) == 1) bdspVivid(f, 0x40000, 0);
  }
  if (s_dlg) {
    if (s_dlg->m_hWnd) s_dlg->DestroyWindow();
    delete s_dlg;
    s_dlg = nullptr;
  }
}

int acmdKwizCenterLineDraw(tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[0];
  // An input without a drawing of its own refers to the current one. The result is passed on, and
  // 0 makes centerPhase show its message.
  const int16_t zid = it.zid ? it.zid : BGB_sCSys.curZid;
  return aclCenterLineDraw(tagRPT{it.point.x, it.point.y}, zid, 1);
}

namespace {

// Direction rubber bands: an arrow from the base to the mouse, or the up or down mark.
void dirRubber(int16_t zid, const tagRPT3& base, int mode) {
  tagRPT3 m;
  if (!bclbGetMousePos(&m, zid)) return;
  B_CListForm list;
  B_CFormString text;
  if (mode == 0) {
    // The arrow's end takes the height of the base, so the arrow stays horizontal whatever height
    // the mouse position has.
    acdMakeArrowForm(&list, zid, base, {m.x, m.y, base.z});
    brubberDraw(zid, &list, 0, 0);
    return;
  }
  if (mode == 1) acdMakeUpMark(&list, zid, base);
  else acdMakeDownMark(&list, zid, base);
  text.text = mode == 1 ? "Ｕｐ" : "Ｄｎ";
  text.str.x = base.x + 50;
  text.str.y = base.y + 50;
  brubberDrawText(zid, &list, &text, 1);
}

int acmdKwizDirRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec->curInput < 1) return 0;
  // The drawing is that of input 4, where the base was picked, since input 5 is still open.
  const int16_t zid = rec->inputItems[4].zid ? rec->inputItems[4].zid : BGB_sCSys.curZid;
  dirRubber(zid, s_dirBase, s_dirMode);
  return 0;
}

int acmdKwizAddRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // No band is drawn before the first pick has given a position and a drawing. The height is the
  // level kept from the previous dialog, because this port's dialog comes only after the second
  // pick.
  if (rec->curInput < 1 || !s_addZid) return 0;
  dirRubber(s_addZid, {s_addPos.x, s_addPos.y, s_addLevel}, s_addMode);
  return 0;
}

// ---- step 503 ------------------------------------------------------------------------------

// The FL of the current port: the planar distance of the two picks, whole; the tail follows
// along the port's direction.
void measureFl(const tagRPT3& second) {
  tagACD_KWizConePtData* p = currentPort();
  if (!p) return;
  // Only x and y count: picks at (0, 0) and (1200, 500) give an FL of 1300.
  const double fl = lcalcRoundDouble(std::hypot(second.x - s_flBase.x, second.y - s_flBase.y), 0);
  // The direction is taken before the port's height changes; taken afterwards it would tilt
  // towards the new height. If tail and port coincide it stays zero and the tail lands on the
  // port.
  tagRPT3 d{p->port.x - p->tail.x, p->port.y - p->tail.y, p->port.z - p->tail.z};
  const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (l > 0) d = {d.x / l, d.y / l, d.z / l};
  p->port.z = fl;
  p->tail = {p->port.x - d.x * kTail, p->port.y - d.y * kTail, p->port.z - d.z * kTail};
}

int32_t confirmEdit() {
  // Deletions come first. A row whose figure is deleted here must no longer be in the list, since
  // a row without a living figure is created anew below.
  for (B_FigNode* f : s_state.toDelete)
    if (bfigIsAlive(f) == 1) bobjDelete(f, 0);
  BGB_CZum* zum = bgbZidToPtr(s_state.zid);
  for (INT_PTR i = 0; i < s_state.points.GetSize(); ++i) {
    tagACD_KWizConePtData& p = s_state.points[i];
    if (p.node && bfigIsAlive(p.node) == 1) {
      // The record is rewritten for each living figure, but the form only if one of its ends has
      // moved.
      bobjSend(p.node, ZFG_MSG_PORT_RECORD_SET, &p.attr);
      B_CFormVctPt form;
      if (bobjGetForm(p.node, &form) && form.GetNum() >= 2) {
        const tagRPT3 a = form.GetPt(0), b = form.GetPt(1);
        if (!lchkpos3dPtPt(&a, &p.tail) || !lchkpos3dPtPt(&b, &p.port)) {
          B_CFormVctPt next;
          next.SetDefault(104);
          // The tail goes in first and the port second, the order in which acmdKwizCollectConePts
          // reads them back.
          next.Add(p.tail);
          next.Add(p.port);
          bobjSend(p.node, ZFG_MSG_PORT_FORM_SET, &next);
        }
      }
      continue;
    }
    // Reached by rows that have no figure or whose figure is gone; without a sheet to create on
    // they are skipped.
    if (!zum || !zum->firstSheet) continue;
    B_CFormVctPt form;
    acmdStdAttrRecInit(&form);
    form.Add(p.tail);
    form.Add(p.port);
    // The form points at the row's own record, so the list must not change until the figure is
    // created.
    form.extra = &p.attr;
    form.extraSize = sizeof p.attr;
    form.extraKind = ZFG_PORT_RECORD_GROUP;
    p.node = bobjCreate(zum->firstSheet, FIG_KIND_PORT, 5, &form, 1);
    // The new figure goes to the drawing's current layer.
    BFG_LayerChoice layer;
    layer.number = bgbLayerGetActive(zum);
    if (p.node && layer.number >= 0) bobjSend(p.node, FIG_MSG_SET_LAYER, &layer);
  }
  // The panel and displays go last, since the loops above still work on s_state.
  acmdKwizConePtDlgClose(&s_state);
  status().state = ACD_SUBENTRY_DONE;
  return ACMD_ANS_EXEC;
}

int32_t editInput(tagBCD_WIZD_Save* rec, int in) {
  tagACD_SubEntryStatus& st = status();
  const uint32_t ev = BGB_sParmData.eventWord;
  tagBCD_InputItem& it = rec->inputItems[in];
  // Going back shows the panel again only from inputs 2 and 4, which follow it directly; from 3
  // and 5 the user returns to the base pick. At the panel, with a drawing preset by the wizard,
  // there is no drawing choice to return to, so the whole step goes back.
  if (ev & ACMD_EVENT_CANCELLED) {
    if (in == 0) {
      st.state = ACD_SUBENTRY_BACK;
    } else if (in == 1) {
      if (st.workZumId != 0) {
        st.state = ACD_SUBENTRY_BACK;
        notifyEnd();
        return BCD_ASK_AGAIN;
      }
      readPanel();
    } else if (in == 2 || in == 4) {
      showPanel(0);
    }
    return ACMD_ANS_CANCELLED;
  }
  switch (in) {
    case 0: {
      int16_t zid = 0;
      // A drawing number given as a value is used if such a drawing exists, then the picked
      // drawing, then the current one for Enter. If none applies the number stays 0 and the input
      // is asked again.
      if ((ev & 4) && bgbZidToPtr(int16_t(BGB_sParmData.value))) zid = int16_t(BGB_sParmData.value);
      else if (ev & 3) zid = it.zid ? it.zid : BGB_sCSys.curZid;
      else if (ev & kNoPoint) zid = BGB_sCSys.curZid;
      if (!zid || !bgbZidToPtr(zid)) return BCD_ASK_AGAIN;
      if (zid != BGB_sCSys.curZid) bwndSetFocusCmd(zid, 1);
      initHandles();
      // A fresh collection, so edits and deletions left from an earlier run or another drawing
      // don't reach this one.
      acmdKwizCollectConePts(zid, &s_state, 1);
      if (s_state.points.GetSize() > 0) acdKWizZoomConePt(zid, s_state.points, -1);
      showPanel(1);
      return BCD_TAKE_NEXT;
    }
    case 1: {
      // Still open (Enter in the host without a button of the panel): the panel stays.
      if (s_dlg) s_dlg->GetPanelState(&s_state);
      if (s_state.result == ACD_KWIZ_OPEN && s_dlg && s_dlg->m_hWnd) return BCD_ASK_AGAIN;
      readPanel();
      switch (s_state.result) {
        case ACD_KWIZ_OPEN: return BCD_ASK_AGAIN;
        case ACD_KWIZ_CANCEL:
          st.state = ACD_SUBENTRY_CANCELLED;
          notifyEnd();
          return BCD_ASK_AGAIN;
        case ACD_KWIZ_BACK:
          st.state = ACD_SUBENTRY_BACK;
          notifyEnd();
          return BCD_ASK_AGAIN;
        case ACD_KWIZ_MEASURE_FL: return BCD_TAKE_NEXT;
        // Passes over the panel and both FL picks, inputs 1 to 3, so that the direction base at
        // input 4 is next.
        case ACD_KWIZ_DIRECTION: return bcdTake(3);
        case ACD_KWIZ_ADD: {
          // Static because the posted message is handled after this function has returned, when a
          // local buffer would be gone.
          static char text[32];
          // The 5 and the fixed 04 make "@kikiwiz 504", the call of the step that adds a port.
          std::snprintf(text, sizeof text, "@kikiwiz %d04", 5);
          s_rowsBefore = int(s_state.points.GetSize());
          PostMessageA(bwndGetMainFrame(), 1724, 2, reinterpret_cast<LPARAM>(text));
          s_adding = true;
          return BCD_ASK_AGAIN;
        }
        // OK passes over the five inputs 1 to 5, so no pick is asked for and confirmEdit follows.
        default: return bcdTake(5);
      }
    }
    case 2:
      s_flBase = it.point;
      return BCD_TAKE_NEXT;
    case 3:
      // The list is changed first, then the vectors and the panel are shown from it.
      measureFl(it.point);
      showVectors();
      showPanel(0);
      return 0xC2FFFFE;
    case 4: {
      tagACD_KWizConePtData* p = currentPort();
      // Enter turns the port where it stands. A picked base also moves the port there in plan,
      // because the next input stores this base as the port; the height stays the port's own.
      s_dirBase = (ev & kNoPoint) && p ? p->port : it.point;
      s_dirBase.z = p ? p->port.z : 0;
      s_dirMode = 0;
      return BCD_TAKE_NEXT;
    }
    default: {
      // The turn key changes only the mode and leaves the second point still to be given.
      if (ev & kTurn) {
        s_dirMode = nextMode(s_dirMode);
        return BCD_ASK_AGAIN;
      }
      // Enter completes the input for up or down, which need no second point; a horizontal
      // direction needs one that differs from the base in plan.
      if ((ev & kNoPoint) && s_dirMode == 0) return BCD_ASK_AGAIN;
      tagACD_KWizConePtData* p = currentPort();
      if (!p) return BCD_ASK_AGAIN;
      tagRPT3 u{};
      if (s_dirMode == 0 && !planUnit(s_dirBase, it.point, &u)) return BCD_ASK_AGAIN;
      p->port = s_dirBase;
      p->tail = tailOf(s_dirBase, s_dirMode, u);
      showPorts();
      showVectors();
      showPanel(0);
      return 0xC2FFFFC;
    }
  }
}

int32_t editPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = status();
  const int in = rec->curInput;
  switch (phase) {
    case BCD_PHASE_START:
      if (!s_dlg) s_dlg = new ACD_CKWizKucRemake(nullptr);
      s_adding = false;
      st.state = ACD_SUBENTRY_RUNNING;
      // With a preset drawing its number is posted as text, as if entered, so input 0 is answered
      // without the user. The buffer is static because the message is read later.
      if (st.workZumId != 0) {
        static char text[16];
        std::snprintf(text, sizeof text, "%d", int(st.workZumId));
        PostMessageA(bwndGetMainFrame(), 1724, 2, reinterpret_cast<LPARAM>(text));
      }
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (in >= 0 && in < 6) return editInput(rec, in);
      return confirmEdit();
    case BCD_PHASE_EXEC: return confirmEdit();
    case BCD_PHASE_END:
      acmdKwizConePtDlgClose(&s_state);
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      readPanel();
      acdTempDispDelete(&s_others);
      acdTempDispDelete(&s_current);
      // The marks stay on the screen while step 504 runs, so the user sees the existing ports when
      // placing the new one. The flag counts for this one suspension only.
      if (!s_adding) acdTempDispDelete(&s_marks);
      s_adding = false;
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      if (in == 1) {
        const uint8_t last = s_state.result;
        initHandles();
        // Not fresh: the drawing may have changed during the interruption, while the edits made so
        // far must survive.
        acmdKwizCollectConePts(s_state.zid, &s_state, 0);
        // After a cancelled step 504 the count has not grown and the selection stays. With 3 rows
        // before and 4 now, row becomes 5, which currentPort maps to index 3, the added port.
        if (last == ACD_KWIZ_ADD && s_state.points.GetSize() > s_rowsBefore) {
          s_state.row = int(s_state.points.GetSize()) + 1;
          s_state.col = 1;
        }
        showPanel(0);
      } else if (in >= 2) {
        showVectors();
        showPorts();
      }
      return ACMD_ANS_RESUME;
    default: return 0;
  }
}

// ---- step 504 ------------------------------------------------------------------------------

int32_t addPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  const int in = rec->curInput;
  switch (phase) {
    // Only the mode starts anew; attributes and level keep their last values.
    case BCD_PHASE_START: s_addMode = 0; return ACMD_ANS_START;
    case BCD_PHASE_INPUT: {
      const uint32_t ev = BGB_sParmData.eventWord;
      if (ev & ACMD_EVENT_CANCELLED) return ACMD_ANS_CANCELLED;
      tagBCD_InputItem& it = rec->inputItems[in];
      const int16_t zid = it.zid ? it.zid : BGB_sCSys.curZid;
      if (in == 0) {
        if (!onMainSheet(zid)) {
          message(kMsgNotMainSheet);
          return BCD_ASK_AGAIN;
        }
        s_addPos = it.point;
        s_addZid = zid;
        return BCD_TAKE_NEXT;
      }
      if (in == 1) {
        if (ev & kAddTurn) {
          s_addMode = nextMode(s_addMode);
          return BCD_ASK_AGAIN;
        }
        if ((ev & kNoPoint) && s_addMode == 0) return BCD_ASK_AGAIN;
        if (!onMainSheet(zid)) {
          message(kMsgNotMainSheet);
          return BCD_ASK_AGAIN;
        }
        s_addSecond = it.point;
        if (s_addMode == 0) {
          tagRPT3 u;
          // The direction is checked here, while the point can still be asked for again; the exec
          // phase uses it without a further check.
          if (!planUnit(s_addPos, s_addSecond, &u)) return BCD_ASK_AGAIN;
        }
        ACD_CConnectAttrDlg dlg(bwndGetMainFrame(), 0);
        dlg.m_rec = s_addAttr;
        dlg.m_level = s_addLevel;
        // Begin and end enclose the modal dialog as a pair, so no return may be put between them.
        acmdHostNotifyBegin();
        const bool ok = dlg.DoModal() == IDOK && dlg.m_result == 1;
        acmdHostNotifyEnd();
        if (!ok) return ACMD_ANS_CANCELLED;
        s_addAttr = dlg.m_rec;
        s_addLevel = dlg.m_level;
        return BCD_TAKE_NEXT;
      }
      [[fallthrough]];
    }
    case BCD_PHASE_EXEC: {
      // The height is the level from the dialog, not that of the picked point.
      const tagRPT3 port{s_addPos.x, s_addPos.y, s_addLevel};
      tagRPT3 u{};
      if (s_addMode == 0) {
        planUnit(s_addPos, s_addSecond, &u);
      }
      // Nothing is created in the drawing here. Setting the flag last marks a complete entry,
      // which step 503 collects when it resumes.
      s_pending.port = port;
      s_pending.tail = tailOf(port, s_addMode, u);
      s_pending.attr = s_addAttr;
      s_pending.set = true;
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}

// ---- step 505 ------------------------------------------------------------------------------

void zoomToRegBox(int16_t zid) {
  B_FigNode* frame = aclGetRegBox(zid);
  B_CEntRegion area;
  tagRAREA box;
  // Without a registration frame or a usable area the view is left as it is.
  if (!frame || !aclGetSelArea(frame, 0, &area) || !area.GetArea(&box)) return;
  if (BWD_CWnd* view = bgbWidToPtr(zid, 1)) acdZoomToArea(box, view, nullptr);
}

int32_t centerPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = status();
  switch (phase) {
    case BCD_PHASE_START:
      zoomToRegBox(BGB_sCSys.curZid);
      st.state = ACD_SUBENTRY_RUNNING;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT: {
      const uint32_t ev = BGB_sParmData.eventWord;
      if (ev & ACMD_EVENT_CANCELLED) {
        // Cancelling at the step's single input leads back to the previous wizard step.
        if (rec->curInput == 0) st.state = ACD_SUBENTRY_BACK;
        return ACMD_ANS_CANCELLED;
      }
      if (ev & kNoPoint) {
        st.state = ACD_SUBENTRY_DONE;
        return ACMD_ANS_POSTED;
      }
      const tagBCD_InputItem& it = rec->inputItems[0];
      // A point in a drawing that does not qualify for registration is refused and asked for
      // again.
      return aclThisZmnRegOK(it.zid ? it.zid : BGB_sCSys.curZid) ? BCD_TAKE_NEXT : BCD_ASK_AGAIN;
    }
    case BCD_PHASE_EXEC:
      if (acmdKwizCenterLineDraw(rec) == 0) {
        const char* inserts[] = {"\n\n", "\n", "\n", nullptr};
        message(kMsgCenterLine, inserts);
      }
      // Set after a failed line as well, so the step comes round for another point until Enter
      // sets the state to done.
      st.state = ACD_SUBENTRY_AGAIN;
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

// The wizard protocol of these steps; each sees a cancelled input itself.
int runStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdPhaseFunc work) {
  const int v = bclbWizdStart(item, rec);
  // A start result of -1 ends the call as failed, and another nonzero one is already the answer.
  // Only 0 lets the phase function run; its own answer of 0 returns without the closing call.
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  const int32_t answer = work(item, rec, item->counter);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

}  // namespace

int acmdKwizConePtEdit(tagBCD_IF_Item* item) { return runStep(item, &s_edit.host, editPhase); }
int acmdKwizConePtAdd(tagBCD_IF_Item* item) { return runStep(item, &s_add.host, addPhase); }
int acmdKwizCenterLine(tagBCD_IF_Item* item) { return runStep(item, &s_center.host, centerPhase); }

ACMD_STEP(kikiwiz, 503, acmdKwizConePtEdit);
ACMD_STEP(kikiwiz, 504, acmdKwizConePtAdd);
ACMD_STEP(kikiwiz, 505, acmdKwizCenterLine);
