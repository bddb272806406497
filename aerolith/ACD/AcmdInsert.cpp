// "insert", step 501: slab inserts for one picked component. The user picks a straight duct or
// pipe, a rectangular elbow, a damper or air-volume unit, the ハゴイタ part, equipment or an
// air-outlet box; its access object says where the inserts go for a point (members: on the axis
// or beside a rectangular duct at the drawing's clearance; units, equipment and boxes: their own
// hanging pattern, also on Enter without a point), and the inserts are placed as part figures of
// the panel's insert part. The point is asked again until the user ends the step, so a component
// can take several inserts. A pick of a figure the command does not serve, and a point that places
// nothing, are refused and asked again.
#include <algorithm>
#include <cstring>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "Acd_Insert.h"
#include "Acd_InsertChain.h"
#include "Acd_InsertCtrl.h"
#include "Acd_Insert_Dlg.h"
#include "AcmdDriver.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteShared.h"
#include "ACMDTANE_Hiroi.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "bsel.h"
#include "brubbertext.h"
#include "ventui.h"
#include "zbzi.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdInsert");

namespace {

constexpr uint32_t kEvMoved = 0x200;
constexpr uint32_t kEvCancelled = 0x20000;
constexpr uint32_t kEvEnd = 0x400;
constexpr uint32_t kEvChoice = 0x90001;
constexpr int16_t kGuidanceTarget = 17533;
constexpr int16_t kGuidancePoint = 17534;

int acmdSelCndParts(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(1280, 1);
  BGB_sCSel.AddSelFigCnd(1536, 1);
  BGB_sCSel.AddSelFigCnd(288, 1);
  return 0;
}

AcmdStepTables<2> s_tables;

int acmdInsertRubberPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save r{};
  acmdBuildStepRecord(r, acmdSteps_insert, sizeof(tagBCD_WIZD_Save), {},
                      {{.guidance = kGuidanceTarget, .pick = {1, 0, 0, 0}, .inputHead = {}, .selMode = 1,
                        .selCond = &acmdSelCndParts},
                       {.guidance = kGuidancePoint, .pick = {1, 0, 0, 0}, .inputMode = 0x100,
                        .drag = &acmdInsertRubberPoint}}, s_tables);
  return r;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The last settings of a product, kept by the host: sanitary for 6, air conditioning otherwise.
tagAGB_Insert savedInsertData(int product) {
  tagAGB_Insert out;
  if (product == 6) AGB_sCSys.GetInsertSanData(&out);
  else AGB_sCSys.GetInsertAirData(&out);
  return out;
}

void saveInsertData(int product, const tagAGB_Insert& settings) {
  if (product == 6) AGB_sCSys.SetInsertSanData(settings);
  else AGB_sCSys.SetInsertAirData(settings);
}

// A take-off text of the panel cut to 20 characters, zero-filled.
template <typename T>
T takeOffText(const CString& text) {
  T out{};
  std::strncpy(out.text, static_cast<const char*>(text), sizeof out.text - 1);
  return out;
}

}  // namespace

// The take-off records of placed inserts: member class 20 and the panel's size and kind texts,
// on each insert still alive and on the figures connected to it. For the product the host runs
// now an empty text or "指定なし" clears the record; for the other product such a text is not
// written and nothing is cleared.
void acmdInsertSetTakeOffAttrs(const std::vector<B_FigNode*>& created, const tagAGB_Insert& settings, int product) {
  const uint16_t member = 20;
  const auto size = takeOffText<tagACD_HTYPE_SIZE_STR>(settings.sizeText);
  const auto kind = takeOffText<tagACD_HTYPE_SYURUI>(settings.kindText);
  if (product == BGB_sCSys.curEquip) {
    ACD_HHiroiBuzaiZokusei memberAttr;
    ACD_HHiroiSizeStr sizeAttr;
    ACD_HHiroiSyurui kindAttr;
    for (B_FigNode* fig : created) {
      if (!fig || bfigIsAlive(fig) != 1) continue;
      memberAttr.SetEx(fig, member, 1);
      sizeAttr.SetEx(fig, size, 1, 0);
      kindAttr.SetEx(fig, kind, 1, 0);
    }
    return;
  }
  C_CFigAttrUser<uint16_t, 6, 800, 0> memberAttr;
  C_CFigAttrUser<tagACD_HTYPE_SIZE_STR, 6, 829, 0> sizeAttr;
  C_CFigAttrUser<tagACD_HTYPE_SYURUI, 6, 814, 0> kindAttr;
  auto given = [](const char* t) { return t[0] && std::strcmp(t, ACD_HIROI_NOT_GIVEN) != 0; };
  auto write = [&](B_FigNode* f) {
    memberAttr.Set(f, member);
    if (given(size.text)) sizeAttr.Set(f, size);
    if (given(kind.text)) kindAttr.Set(f, kind);
  };
  for (B_FigNode* fig : created) {
    if (!fig || bfigIsAlive(fig) != 1) continue;
    write(fig);
    for (BFG_CEnumConnect e(fig, 0); e.GetKey() != 0; e.Next())
      if (e.GetKey() >= BFG_LINK_PLAN && e.GetKey() <= BFG_LINK_SECTION_LAST && e.GetNode()) write(e.GetNode());
  }
}

namespace {

// The panel for the picked target: the product's stored settings loaded, the panel shown.
void setUpPanel(Acd_InsertCtrlBase& c) {
  c.CreatePanel();
  c.LoadSettings(savedInsertData(c.GetProduct()));
  c.ShowPanel(SW_SHOW);
}

// The panel's values stored for the product (the next run starts from them) and the panel
// hidden, after a placement; inserts of a library part listed in the panel get their take-off
// records (the built-in inserts none).
void afterPlacing(Acd_InsertCtrlBase& c, std::vector<B_FigNode*>& created) {
  const tagAGB_Insert settings = c.GetSettings();
  saveInsertData(c.GetProduct(), settings);
  if (c.HasPartSelected()) acmdInsertSetTakeOffAttrs(created, settings, c.GetProduct());
  created.clear();
  c.ShowPanel(SW_HIDE);
}

// The worker of the step: the insert part and panel, and the access object of the picked
// component; the inserts placed since the last AfterPlacing.
struct InsertCtrl : Acd_InsertCtrl {
  std::vector<B_FigNode*> created;

  void SetUpPanel() { setUpPanel(*this); }
  void AfterPlacing() { afterPlacing(*this, created); }
  // The inserts of a component for a point; the number placed (those made before a failure
  // stay).
  int PlaceAt(B_FigNode* target, const tagRPT& at) {
    if (!alive(target) || !SelectTarget(target)) return 0;
    const size_t before = created.size();
    DoPlace(at, created);
    return int(created.size() - before);
  }
};

std::unique_ptr<InsertCtrl> s_ctrl;

Acd_InsertCtrlBase& placerOf(InsertCtrl& c) { return c; }

const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickCount <= 0) return nullptr;
  return rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
}

// The pick check of step 501: a live figure in an existing window that the command serves; a
// suspended controller keeps its access object, otherwise the figure gets a new one.
int32_t acmdInsertPickTarget(const tagBCD_PickRec* pick) {
  if (!pick || !bclbZidExistChk(pick->zid) || !alive(pick->node) || !s_ctrl->IsInsertTarget(pick->node))
    return ACD_PT_REFUSED;
  if (!s_ctrl->IsSuspended() && !s_ctrl->SelectTarget(pick->node)) return ACD_PT_REFUSED;
  return 0;
}

int32_t phaseInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancelled) return ACMD_ANS_CANCELLED;
  if (ev & kEvMoved) return ACD_PT_REFUSED;
  const tagBCD_PickRec* pick = lastPick(rec);
  if (rec->inputGiven == 0) {
    if (acmdInsertPickTarget(pick) != 0) return ACD_PT_REFUSED;
    s_ctrl->SetUpPanel();
    return ACD_PT_FIRST;
  }
  // The cycle key moves the component to its next variant; the same input is asked again.
  if (ev == kEvChoice) {
    if (s_ctrl->CanCycle()) s_ctrl->Cycle();
    return ACD_PT_REFUSED;
  }
  // A component whose inserts do not depend on the point also takes the end of the input.
  tagRPT at{};
  if (s_ctrl->CanFinishWithoutPoint() && (ev & kEvEnd)) at = {0, 0};
  else if ((ev & 1) && pick) at = {pick->point.x, pick->point.y};
  else return ACD_PT_REFUSED;
  if (!alive(s_ctrl->GetTargetNode())) return ACD_PT_REFUSED;
  Acd_InsertPosList pos;
  if (!s_ctrl->Access()->GetInsertPos(at, pos)) return ACD_PT_REFUSED;
  s_ctrl->SetPoint(at);
  s_ctrl->Place(at, s_ctrl->created);
  s_ctrl->AfterPlacing();
  // The same component takes the next point.
  return ACD_PT_REFUSED;
}

// The preview of the single-component step while the point is asked: the inserts the mouse
// point would place, with their length texts.
int acmdInsertRubberPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!s_ctrl || !pick || !s_ctrl->Access() || !alive(s_ctrl->GetTargetNode())) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, pick->zid)) return 0;
  B_CListForm forms;
  if (!s_ctrl->DrawPreview(mouse, forms)) return 0;
  const std::vector<B_CFormString>& texts = s_ctrl->Access()->LengthTexts();
  brubberDrawText(pick->zid, &forms, texts.data(), static_cast<int>(texts.size()));
  return 0;
}

// The wizard protocol of a placement step: its controller is made at the start (or the first
// input after a resume) and dropped, with the drawing's main data guarded, at the end.
template <class Ctrl>
int runPlacementStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, std::unique_ptr<Ctrl>& ctrl,
                     int32_t (*input)(tagBCD_WIZD_Save*)) {
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!ctrl) ctrl = std::make_unique<Ctrl>();
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT:
      if (!ctrl) ctrl = std::make_unique<Ctrl>();
      answer = input(rec);
      break;
    case BCD_PHASE_EXEC: answer = ACMD_ANS_EXEC; break;
    case BCD_PHASE_END:
      if (ctrl) {
        ACC_CMainDataGuard guard(0, 1);
        ctrl.reset();
      }
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      if (ctrl) placerOf(*ctrl).Suspend();
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      if (ctrl) placerOf(*ctrl).Resume(0);
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

int acmdInsertStepPoint(tagBCD_IF_Item* item) { return runPlacementStep(item, &s_rec, s_ctrl, &phaseInput); }


// ---- step 502: inserts along the run between two picked members -------------------------------

constexpr int16_t kGuidanceRunFirst = 17539;
constexpr int16_t kGuidanceRunLast = 17540;
constexpr int16_t kGuidanceRunPoint = 17541;

// Before a pick of the run steps: every figure may be picked (the pick checks choose), the
// input's two mode words 0 and 2.
int acmdSelCndClear(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  if (rec && rec->pickDefs && rec->curInput >= 0 && rec->curInput < rec->inputCount) {
    rec->pickDefs[rec->curInput].host1 = 0;
    rec->pickDefs[rec->curInput].host2 = 2;
  }
  return 0;
}

AcmdStepTables<3> s_chainTables;

int acmdInsertRubberChain(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

tagBCD_WIZD_Save s_chainRec = [] {
  tagBCD_WIZD_Save r{};
  acmdBuildStepRecord(r, acmdSteps_insert, sizeof(tagBCD_WIZD_Save), {},
                      {{.guidance = kGuidanceRunFirst, .pick = {1, 0, 0, 0}, .inputHead = {}, .selMode = 1,
                        .selCond = &acmdSelCndClear},
                       {.guidance = kGuidanceRunLast, .pick = {1, 0, 0, 0}, .inputHead = {}, .selMode = 1,
                         .selCond = &acmdSelCndClear},
                       {.guidance = kGuidanceRunPoint, .pick = {1, 0, 0, 0}, .inputMode = 0x100,
                         .drag = &acmdInsertRubberChain}}, s_chainTables);
  return r;
}();

// The worker of the chain step: the chain object, the first picked figure (kept highlighted
// while the step runs) and the inserts placed since the last AfterPlacing.
struct ChainCtrl : Acd_InsertBziChain {
  B_FigNode* first = nullptr;
  // A run laid along outlines: set when a pick fell on a stretch of an outline or on a box.
  bool onSegment = false;
  std::vector<B_FigNode*> created;

  void SetUpPanel() {
    SetTargetKind(accFigNodeKindEx(GetStartBzi()));
    setUpPanel(*this);
  }
  void AfterPlacing() { afterPlacing(*this, created); }
  void Highlight(bool on) {
    if (alive(first)) bdspVivid(first, on ? 0x10001 : 0x10000, 0);
  }
  // The preview for a point, along the axes or the outlines.
  bool Preview(const tagRPT& at, B_CListForm& forms) {
    return onSegment ? DrawPreviewOnSegment(at, forms, startEdge, endEdge) : DrawPreview(at, forms);
  }
};

std::unique_ptr<ChainCtrl> s_chain;

constexpr uint32_t kMsgNoRunFromBase = 0x50040120;   // no run leads from the base member

Acd_InsertCtrlBase& placerOf(ChainCtrl& c) { return c; }

// The pick check of the first input of step 502 (0 accepts): the member the run starts from, or
// the riser or fitting it leaves.
int32_t acmdInsertPickFirst(const tagBCD_PickRec* pick) {
  if (!pick || !bclbZidExistChk(pick->zid) || !alive(pick->node)) return ACD_PT_REFUSED;
  ChainCtrl& c = *s_chain;
  // A pick on a stretch of a refrigerant flexible pipe's outline, on a doubled vertex of it or
  // on a branch kit lays the run along the outlines; flexible ducts and pipes are refused.
  c.onSegment = false;
  c.startEdge = c.endEdge = 0;
  c.boxStart = c.vertexPick = c.sameMember = c.endMark = 0;
  int16_t index = 0;
  const int16_t side = c.GetPickedSide(pick->node, {pick->point.x, pick->point.y}, 1, index);
  if (side == ACD_INSERT_SIDE_REFUSED) return ACD_PT_REFUSED;
  c.onSegment = side != ACD_INSERT_SIDE_AXIS;
  if (side == ACD_INSERT_SIDE_VERTEX) c.startEdge = index;
  c.boxStart = side == ACD_INSERT_SIDE_BOX;
  c.Highlight(false);
  c.ResetPick();
  // A straight starts the run; a riser or a fitting is the base the run leaves from, the
  // straight it reaches first starting the chain.
  if (Acd_InsertBziChain::IsRunBzi(pick->node)) {
    if (!c.SetStartBzi(pick->node)) return ACD_PT_REFUSED;
  } else if (!acdInsertIsBaseBzi(pick->node) || !c.SetBaseBzi(pick->node)) {
    return ACD_PT_REFUSED;
  }
  c.first = pick->node;
  c.Highlight(true);
  return 0;
}

// The pick check of the second input of step 502 (0 accepts): the last member of the run, the
// chain built to it.
int32_t acmdInsertPickLast(const tagBCD_PickRec* pick) {
  // The last member: any member joined to the first through the drawing's connections, or a
  // part figure (equipment) joined to one of them.
  if (!pick || !bclbZidExistChk(pick->zid) || !alive(pick->node)) return ACD_PT_REFUSED;
  ChainCtrl& c = *s_chain;
  const uint32_t kind = pick->node->kind & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != 0x600 && kind != FIG_KIND_COMPONENT) return ACD_PT_REFUSED;
  // A pick on a stretch of a flexible pipe's outline ends the run there (and lays it along
  // the outlines); one on a box or on equipment runs it to the last member's far end.
  int16_t index = 0;
  c.endMark = 0;
  const int16_t side = c.GetPickedSide(pick->node, {pick->point.x, pick->point.y}, 2, index);
  if (side == ACD_INSERT_SIDE_REFUSED && kind != FIG_KIND_COMPONENT) return ACD_PT_REFUSED;
  c.endMark = side == ACD_INSERT_SIDE_BOX || side == ACD_INSERT_SIDE_REFUSED;
  c.sameMember = 0;
  if (side == ACD_INSERT_SIDE_EDGE) {
    c.onSegment = true;
    Z_CBziComn bzi(pick->node);
    tagRPT3 a{}, b{};
    if (bzi.GetVectPoi(c.endEdge, &a) && bzi.GetVectPoi(c.endEdge + 1, &b)) c.endEdgeLine = {{a.x, a.y}, {b.x, b.y}};
    c.sameMember = pick->node == c.first;
  }
  if (c.HasBaseBzi()) {
    if (!c.HasBaseOtherThan(pick->node) || !c.BuildFromBase(pick->node)) {
      // No run leads from the base to the member: said in the status bar.
      bmsgSet(kMsgNoRunFromBase, 4, nullptr, 0);
      bmsgDispStsBar(0);
      return ACD_PT_REFUSED;
    }
  } else if (!c.HasStartBzi() || !c.BuildToBzi(pick->node, nullptr)) {
    return ACD_PT_REFUSED;
  }
  c.SetUpPanel();
  return 0;
}

int32_t chainInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancelled) return ACMD_ANS_CANCELLED;
  if (ev & kEvMoved) return ACD_PT_REFUSED;
  const tagBCD_PickRec* pick = lastPick(rec);
  if (rec->inputGiven == 0) return acmdInsertPickFirst(pick) == 0 ? ACD_PT_FIRST : ACD_PT_REFUSED;
  if (rec->inputGiven == 1) return acmdInsertPickLast(pick) == 0 ? ACD_PT_FIRST : ACD_PT_REFUSED;
  // The choice key turns the run of a single member the other way; the point is asked again.
  if (ev == kEvChoice) {
    s_chain->SwapRunLine();
    return ACD_PT_REFUSED;
  }
  if (!(ev & 1) || !pick) return ACD_PT_REFUSED;
  // The position given: the run's inserts are placed; the step starts again at the first pick.
  const tagRPT at{pick->point.x, pick->point.y};
  s_chain->SetPoint(at);
  if (s_chain->onSegment) s_chain->PlaceOnSegment(at, s_chain->startEdge, s_chain->endEdge, s_chain->created);
  else s_chain->Place(at, s_chain->created);
  s_chain->Highlight(false);
  s_chain->AfterPlacing();
  return ACD_PT_REFUSED - 2;
}

// The preview of the chain step while the position is asked: the inserts the mouse point would
// place along the chain.
int acmdInsertRubberChain(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!s_chain || !pick || !alive(s_chain->GetStartBzi())) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, pick->zid)) return 0;
  B_CListForm forms;
  if (s_chain->Preview(mouse, forms)) {
    const std::vector<B_CFormString>& texts = s_chain->LengthTexts();
    brubberDrawText(pick->zid, &forms, texts.data(), static_cast<int>(texts.size()));
  }
  return 0;
}

int acmdInsertStepChain(tagBCD_IF_Item* item) { return runPlacementStep(item, &s_chainRec, s_chain, &chainInput); }

// ---- step 503: inserts along a span of one member ----------------------------------------------

constexpr int16_t kGuidanceSpanMember = 17542;
constexpr int16_t kGuidanceSpanEnd = 17543;
constexpr int16_t kGuidanceSpanPoint = kGuidanceRunPoint;

AcmdStepTables<3> s_spanTables;

int acmdInsertRubberSpanEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int acmdInsertRubberSpanPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

tagBCD_WIZD_Save s_spanRec = [] {
  tagBCD_WIZD_Save r{};
  acmdBuildStepRecord(r, acmdSteps_insert, sizeof(tagBCD_WIZD_Save), {},
                      {{.guidance = kGuidanceSpanMember, .pick = {1, 0, 0, 0}, .inputHead = {}, .selMode = 1,
                        .selCond = &acmdSelCndClear},
                       {.guidance = kGuidanceSpanEnd, .pick = {1, 0, 0, 0}, .inputMode = 0x100,
                        .drag = &acmdInsertRubberSpanEnd},
                       {.guidance = kGuidanceSpanPoint, .pick = {1, 0, 0, 0}, .inputMode = 0x100,
                        .drag = &acmdInsertRubberSpanPoint}},
                      s_spanTables);
  return r;
}();

// The worker of the span step: the chain object, the member picked, the span's first and
// second points (on the member's axis) and, for a pick on an outline, the stretch picked.
struct SpanCtrl : ChainCtrl {
  tagRPT a{}, b{}, seg{};
  bool corner = false;
  int16_t edge = 0;

  // The projection of a point onto the picked stretch of the member's outline (the stretch
  // after a doubled vertex when the pick hit one); false when the outline has no such stretch.
  bool OnPickedEdge(const tagRPT& p, tagRPT& out) const {
    Z_CBziComn bzi(first);
    const int n = bzi.GetVectPoiNum();
    const int i = corner ? edge + 1 : edge;
    if (corner && n < 3) return false;
    tagRPT3 s3{}, e3{};
    if (!bzi.GetVectPoi(i, &s3) || !bzi.GetVectPoi((i + 1) % std::max(n, 1), &e3)) return false;
    const tagRLINE l{{s3.x, s3.y}, {e3.x, e3.y}};
    tagRPT f{};
    if (lptNearToLine(&p, &l, &f) == 0x80000000u) return false;
    out = f;
    return true;
  }
  // A point of the span: on the member's axis, or on its picked stretch when the axis gives none.
  bool SpanPoint(const tagRPT& p, tagRPT& out) const {
    tagRPT onAxis{}, onEdge{};
    const bool axis = ProjectOnStartAxis(p, onAxis);
    const bool edgeOk = onSegment && OnPickedEdge(p, onEdge);
    if (onSegment && !edgeOk) return false;
    if (axis) out = onAxis;
    else if (edgeOk) out = onEdge;
    else return false;
    return true;
  }
};

std::unique_ptr<SpanCtrl> s_span;

Acd_InsertCtrlBase& placerOf(SpanCtrl& c) { return c; }

// The pick check of the first input of step 503 (0 accepts): the straight the span lies on, or
// the riser or fitting whose port the span leaves.
int32_t acmdInsertPickSpan(const tagBCD_PickRec* pick) {
  if (!pick || !bclbZidExistChk(pick->zid) || !alive(pick->node)) return ACD_PT_REFUSED;
  SpanCtrl& c = *s_span;
  c.onSegment = false;
  c.corner = false;
  c.edge = 0;
  c.boxStart = c.vertexPick = 0;
  int16_t index = 0;
  const int16_t side = c.GetPickedSide(pick->node, {pick->point.x, pick->point.y}, 1, index);
  if (side == ACD_INSERT_SIDE_REFUSED) return ACD_PT_REFUSED;
  if (side == ACD_INSERT_SIDE_EDGE) {
    c.onSegment = true;
    c.edge = c.startEdge;
  } else if (side == ACD_INSERT_SIDE_VERTEX) {
    c.onSegment = true;
    c.startEdge = c.edge = index;
    c.corner = true;
  } else if (side == ACD_INSERT_SIDE_BOX) {
    c.onSegment = true;
    c.boxStart = 1;
    c.startEdge = c.edge = 0;
  }
  c.spanFlag = 1;
  c.Highlight(false);
  c.ResetPick();
  if (Acd_InsertBziChain::IsRunBzi(pick->node)) {
    if (!c.SetStartBzi(pick->node)) return ACD_PT_REFUSED;
  } else if (!acdInsertIsBaseBzi(pick->node) || !c.SetBaseBziWithPorts(pick->node)) {
    return ACD_PT_REFUSED;
  }
  c.first = pick->node;
  c.Highlight(true);
  return 0;
}

int32_t spanInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancelled) return ACMD_ANS_CANCELLED;
  if (ev & kEvMoved) return ACD_PT_REFUSED;
  const tagBCD_PickRec* pick = lastPick(rec);
  SpanCtrl& c = *s_span;
  if (rec->inputGiven == 0) {
    if (acmdInsertPickSpan(pick) != 0) return ACD_PT_REFUSED;
    // The span's first point: the pick on the member's axis (a base member: none needed).
    s_spanTables.pick[2].flag = 0;
    if (c.HasBaseBzi()) {
      if (c.HasVerticalBase()) s_spanTables.pick[2].flag = 1;
      return ACD_PT_FIRST;
    }
    if (!c.SpanPoint({pick->point.x, pick->point.y}, c.a)) return ACD_PT_REFUSED;
    if (c.onSegment) c.OnPickedEdge({pick->point.x, pick->point.y}, c.seg);
    return ACD_PT_FIRST;
  }
  if (!(ev & 1) || !pick) return ACD_PT_REFUSED;
  const tagRPT at{pick->point.x, pick->point.y};
  if (rec->inputGiven == 1) {
    if (c.HasBaseBzi()) {
      // From a base member: the direction nearest the point chooses the port, the run found
      // through it starts the chain.
      if (!c.BuildFromBasePort(at)) {
        bmsgSet(kMsgNoRunFromBase, 4, nullptr, 0);
        bmsgDispStsBar(0);
        return ACD_PT_REFUSED;
      }
      c.b = at;
      c.SetUpPanel();
      return ACD_PT_FIRST;
    }
    tagRPT second{};
    if (!c.SpanPoint(at, second) || lchkposPtPt(&second, &c.a)) return ACD_PT_REFUSED;
    c.b = second;
    if (!c.BuildSpan({c.a, c.b}, nullptr)) return ACD_PT_REFUSED;
    c.SetUpPanel();
    return ACD_PT_FIRST;
  }
  // The position given: the span's inserts are placed; the step starts again at the member.
  c.SetPoint(at);
  if (c.onSegment) c.PlaceOnSegment(at, c.edge, 0, c.created);
  else c.Place(at, c.created);
  c.Highlight(false);
  c.AfterPlacing();
  return ACD_PT_REFUSED - 2;
}

// The preview while the span's end is asked: the arrow of the span's direction from its first
// point (from a base member, the arrow toward the port nearest the mouse).
int acmdInsertRubberSpanEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!s_span || !pick || !alive(s_span->first)) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, pick->zid)) return 0;
  SpanCtrl& c = *s_span;
  c.spanDirection = 0;
  B_CListForm forms;
  bool drawn = false;
  if (c.HasBaseBzi()) {
    drawn = c.PreviewBasePort(mouse, &forms);
  } else if (c.onSegment) {
    tagRPT q{};
    if (c.OnPickedEdge(mouse, q)) {
      Z_CBziComn bzi(c.first);
      tagRPT3 s3{}, e3{};
      const int i = c.corner ? c.edge + 1 : c.edge;
      if (bzi.GetVectPoi(i, &s3) && bzi.GetVectPoi(i + 1, &e3)) {
        const tagRPT3 d{q.x - c.seg.x, q.y - c.seg.y, 0}, edgeV{e3.x - s3.x, e3.y - s3.y, 0};
        // Against the stretch's own direction the span walks its outline backward.
        c.spanDirection = (zlmGeom3dChkVect(&d, &edgeV) & 0x20000) ? 1 : 0;
      }
      drawn = acdInsertArrowForm(forms, {c.seg, q}, accNodeSheet(c.first));
    }
  } else {
    tagRPT q{};
    if (c.ProjectOnStartAxis(mouse, q)) drawn = acdInsertArrowForm(forms, {c.a, q}, accNodeSheet(c.first));
  }
  if (drawn) brubberDraw(pick->zid, &forms, 0, 0);
  return 0;
}

// The preview while the position is asked: the inserts the point would place along the span.
int acmdInsertRubberSpanPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!s_span || !pick || !alive(s_span->GetStartBzi())) return 0;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, pick->zid)) return 0;
  SpanCtrl& c = *s_span;
  B_CListForm forms;
  c.spanFlag = 1;
  const bool ok = c.onSegment ? c.DrawPreviewOnSegment(mouse, forms, c.edge, 0) : c.DrawPreview(mouse, forms);
  if (ok) {
    const std::vector<B_CFormString>& texts = c.LengthTexts();
    brubberDrawText(pick->zid, &forms, texts.data(), static_cast<int>(texts.size()));
  }
  return 0;
}

int acmdInsertStepSpan(tagBCD_IF_Item* item) { return runPlacementStep(item, &s_spanRec, s_span, &spanInput); }

// ---- step 504: the inserts among selected figures are deleted ----------------------------------

}  // namespace

// A placed insert: a part figure of either product whose part code is a built-in insert key
// (its kind digit, the second character, any of 0 to 5).
int acmdInsertIsInsertFigure(B_FigNode* fig, void*) {
  if (!alive(fig) || (fig->kind & 0xFFFF) != FIG_KIND_COMPONENT) return 0;
  const uint32_t ex = accFigNodeKindEx(fig);
  if (ex != 0x50120 && ex != 0x60120) return 0;
  char code[64] = {};
  if (!zcompGetCode(fig, code, sizeof code) || !code[0]) return 0;
  for (int product : {5, 6})
    for (int i = 0; i < ACD_INSERT_BUILTIN_COUNT; ++i) {
      const std::string key = acdInsertPartKey(product, i);
      if (std::strcmp(code + 1, key.c_str() + 1) == 0) return 1;
      // The second character is the kind digit: 0 to 5 name the same insert.
      if (code[0] == key[0] && code[1] >= '0' && code[1] <= '5' && std::strcmp(code + 2, key.c_str() + 2) == 0) return 1;
    }
  // An insert of a library part: its take-off member class is 20.
  uint16_t member = 0;
  if (ex == 0x50120) return C_CFigAttrUser<uint16_t, 5, 800, 0>().Get(fig, &member) && member == 20;
  return C_CFigAttrUser<uint16_t, 6, 800, 0>().Get(fig, &member) && member == 20;
}

namespace {

int acmdInsertDeleteSelCnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(288, 1);
  BGB_sCSel.SetSelCheckFunc(0, &acmdInsertIsInsertFigure, 1);
  return 0;
}

int acmdInsertDeleteSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  return bselGetSelCount(BGB_sCSys.curZid) > 0 ? 0 : ACD_PT_REFUSED;
}

AcmdStepTables<1> s_delTables;

tagBCD_WIZD_Save s_delRec = [] {
  tagBCD_WIZD_Save r{};
  acmdBuildStepRecord(r, acmdSteps_insert, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdInsertDeleteSelEnd},
                      {{.guidance = 66, .pick = {1, 0, 0, 0}, .inputHead = {}, .selMode = 1,
                        .selCond = &acmdInsertDeleteSelCnd}}, s_delTables);
  return r;
}();

// Deletes the selected inserts of the current window; the number deleted.
int deleteSelectedInserts() {
  const int16_t zid = BGB_sCSys.curZid;
  std::vector<B_FigNode*> figs;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) < 0) {
    bselExecSelFreeAll(zid);
    return 0;
  }
  B_FigNode* f = nullptr;
  while (bselGetSelFigInf(h, 1, &f, nullptr) == 0 && f) {
    if (acmdInsertIsInsertFigure(f, nullptr)) figs.push_back(f);
    f = nullptr;
  }
  bselGetSelFigEnd(h);
  bselExecSelFreeAll(zid);
  int deleted = 0;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* fig : figs)
    if (alive(fig) && bobjDelete(fig, 0) == 0) ++deleted;
  if (deleted) burPartition();
  return deleted;
}

int acmdInsertStepDelete(tagBCD_IF_Item* item) {
  const int v = bclbWizdStart(item, &s_delRec);
  if (v == -1) return bclbWizdEndFalse(item, &s_delRec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, &s_delRec, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      bselExecSelFreeAll(BGB_sCSys.curZid);
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT: {
      const uint32_t ev = BGB_sParmData.eventWord;
      if (ev & kEvCancelled) answer = ACMD_ANS_CANCELLED;
      else if (ev & kEvEnd) answer = acmdInsertDeleteSelEnd(item, &s_delRec) == 0 ? ACD_PT_FIRST : ACD_PT_REFUSED;
      else answer = ACD_PT_REFUSED;
      break;
    }
    case BCD_PHASE_EXEC:
      deleteSelectedInserts();
      answer = ACMD_ANS_EXEC;
      break;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll(BGB_sCSys.curZid);
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND: answer = ACMD_ANS_SUSPEND; break;
    case BCD_PHASE_RESUME: answer = ACMD_ANS_RESUME; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, &s_delRec, answer, 0, 0);
}

}  // namespace

ACMD_STEP(insert, 501, acmdInsertStepPoint);
ACMD_STEP(insert, 502, acmdInsertStepChain);
ACMD_STEP(insert, 503, acmdInsertStepSpan);
ACMD_STEP(insert, 504, acmdInsertStepDelete);
ACMD_STEP_SOURCE(insert);
