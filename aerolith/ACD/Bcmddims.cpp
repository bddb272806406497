// "bdimensi": offset dimensions (寄寸法). Step 501 takes the first point, the further points
// (ended by Enter), the position of the dimension line and, when asked for, the side point of
// the extra line, with a rubber-band preview of the dimension at every input after the first;
// it creates one offset dimension that keeps, for every dimension point, the position where it
// was picked. Step 502 opens the settings dialog. The direction bar in the command bar chooses
// how the dimension measures (along the points, horizontally or vertically).
#include <cmath>

#include "ACD_CDimSetDlg.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdAiso.h"
#include "AcmdDriver.h"
#include "bclb_dimension.h"
#include "bob_dimension.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"

// Both steps follow one pattern: bclbWizdStart either settles the call or returns 0, and then
// item->counter picks the phase. In step 501 the input phase gathers dimension points and their
// pick positions side by side in the shared state S, the create phase turns both into one figure
// and empties them, and the end phase frees them with the direction bar. The rubber bands work
// from the same S but try the cursor on a copy of the points. The start phase has to build S
// before an input is accepted. Step 502 keeps no points and runs a modal dialog.
ACMD_SOURCE_INFO(".\\ACD\\Bcmddims");

int acmdBdimensiStep(tagBCD_IF_Item* item);
int acmdBdimensiSettingsStep(tagBCD_IF_Item* item);
// Declared ahead because the static step record below takes the addresses of these previews, while
// their bodies need preview(), which is defined much further down.
int acmdBdimensiPreviewSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBdimensiPreviewNext(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBdimensiPreviewLine(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdBdimensiPreviewText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
tagRPT* acdConstrainDimPoint(const tagRPT* p, const tagRPT* previous, tagRPT* out, int16_t sheetId);
double acdViewToSheetRatio(const tagBCD_IF_Item* item);

ACMD_STEP(bdimensi, 501, acmdBdimensiStep);
ACMD_STEP(bdimensi, 502, acmdBdimensiSettingsStep);
ACMD_STEP_SOURCE(bdimensi);

namespace {

// Bits of the event word. The input handlers test back first, then no-more, then point; an input
// with none of these is read as a typed distance. The scaled bit matters just for a typed distance
// in inputLine.
constexpr uint32_t kFlagPoint = 0x1;
constexpr uint32_t kFlagScaled = 0x8;
constexpr uint32_t kFlagNoMore = 0x400;
constexpr uint32_t kFlagBack = 0x20000;
constexpr int32_t kMsgRepeated = 0x40009;
constexpr int32_t kErrNoFigure = 0x2103000F;

// The state of one run of step 501.
struct State {
  BIF_CDimDir* bar = nullptr;
  int32_t directionMode = BCLB_DIMDIR_ALIGNED;   // kept between runs
  BCLB_CDimPtArray* points = nullptr;
  B_CFormVctPt* picks = nullptr;                 // the pick position of each dimension point
  // 1 when the dimension line was placed by a point with Ctrl down and Shift up; phaseCreate and
  // the last preview then add the extra line.
  int extraLine = 0;
  int16_t lastZid = 0;                           // sheet and point of the last point input
  tagRPT lastPoint{};
} S;

int noPickCondition(tagBCD_IF_Item*, tagBCD_WIZD_Save*) { return 0; }

// The entries stand in the order of rec->curInput, 0 to 4, so a change of order here has to be
// matched in the switch of phaseInput.
AcmdBatdStepRec<5> s_rec;
// The bool exists so that the record is filled during static initialisation; it has to stay below
// s_rec, since objects of one source file are initialised in the order of their definitions.
[[maybe_unused]] const bool s_recInit =
    acmdBatdInitRec(s_rec,
                    {AcmdBatdInput{4, noPickCondition, nullptr, nullptr},
                     AcmdBatdInput{4, nullptr, nullptr, acmdBdimensiPreviewSecond},
                     AcmdBatdInput{21, nullptr, nullptr, acmdBdimensiPreviewNext},
                     AcmdBatdInput{1190, nullptr, nullptr, acmdBdimensiPreviewLine},
                     AcmdBatdInput{1125, nullptr, nullptr, acmdBdimensiPreviewText}},
                    acmdSteps_bdimensi);
AcmdBatdStepRec<1> s_setRec;
[[maybe_unused]] const bool s_setRecInit =
    acmdBatdInitRec(s_setRec, {AcmdBatdInput{66, nullptr, nullptr, nullptr}}, acmdSteps_bdimensi);

uint32_t flags() { return BGB_sParmData.eventWord; }
// GetKeyState gives a negative value while the key is down. Shift wins over Ctrl, the same rule by
// which inputLine sets S.extraLine, so the preview shows what a click would give.
bool ctrlOnly() { return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0; }

BGB_CZum* drawingOf(const tagBCD_IF_Item* item) { return bgbZidToPtr(item ? item->word1 : BGB_sCSys.curZid); }
BGB_CSheet* sheetOf(BGB_CZum* zum) { return zum ? zum->firstSheet : nullptr; }

bool barSwitchOn() { return bgbSysDimAttr().directionSwitch == 1; }

void statusMessage(int32_t code) {
  bmsgSet(code, 8, nullptr, 0);
  bmsgDispStsBar(0);
}

// The user can change the bar between two inputs, so the array is given the direction anew before
// it takes or measures points. Without an array nothing happens.
void syncDirection() {
  if (S.points) S.points->setDirection(bclbDimensioGetDirection(S.bar, nullptr));
}

// The point of a point input added to the array: the given point, or the typed distance in the
// sheet's units. The second point keeps the first point's line when the bar constrains it.
int addPoint(const tagBCD_IF_Item* item, int input) {
  syncDirection();
  if (flags() & kFlagPoint) {
    tagRPT p = BGB_sParmData.point;
    // Input 1 is the second point. inputFurther passes 2, so the third and later points go in
    // exactly as given.
    if (input == 1 && S.points->Size() > 0) {
      const tagRPT first = (*S.points)[0];
      acdConstrainDimPoint(&p, &first, &p, item->word1);
    }
    return S.points->Add(p);
  }
  return S.points->Add(BGB_sParmData.value * acdViewToSheetRatio(item));
}

// Call it only after a successful addPoint, because it reads the last element. The pick is kept
// raw while lastPoint takes the stored point: with a horizontal bar, unturned axes and a first
// point (10,20), a pick at (35,27) records (35,27) but leaves lastPoint at (35,20).
void recordPick(const tagBCD_IF_Item* item) {
  const tagRPT raw = BGB_sParmData.point;
  S.picks->Add(tagRPT3{raw.x, raw.y, 0});
  S.lastZid = item->word1;
  S.lastPoint = (*S.points)[S.points->Size() - 1];
}

// Takes one entry off both lists, since phaseCreate pairs them by index.
void dropLast() {
  S.points->DelLast();
  if (S.picks->GetNum() > 0) S.picks->SetNum(S.picks->GetNum() - 1);
}

// The dimension record of the points with the system's attributes, no fixed text and no texts
// before or after the values.
void prepare(tagBOB_DimcDxCreateParm& r) {
  r.Set(bgbSysDimAttr());
  r.attr.SetStrFix(0);
  r.attr.SetFrontPlan("");
  r.attr.SetBackPlan("");
  r.attr.SetLineWidth(bgbSysDimAttr().GetDimLineWidth());
  r.lineWidth = bgbSysDimAttr().GetDimLineWidth();
  r.legLineWidth = bgbSysDimAttr().legLineWidth;
}

// The old points go first, so a record that is filled again does not keep them.
void fillPoints(tagBOB_DimcDxCreateParm& r, const BCLB_CDimPtArray& a) {
  r.points.SetNum(0);
  for (int i = 0; i < a.Size(); ++i) r.points.Add(tagRPT3{a[i].x, a[i].y, 0});
}

// Empties the lists without freeing them, so the next dimension of the same run can use them;
// phaseEnd frees them. The bar and its direction stay.
void clearRun() {
  if (S.points) S.points->Clear();
  if (S.picks) S.picks->SetNum(0);
  S.extraLine = 0;
}

int32_t phaseStart(tagBCD_IF_Item* item) {
  // For the excluded request neither bar nor array is built here, so S.points can still be null
  // afterwards; that is why the lines below test it and phaseInput asks again without it.
  if (((item->reqStep >> 8) & 0xFF) != 3) {
    // The window may have been destroyed from outside while the object lived on. The dead handle
    // is cleared before the delete, and a new bar is then made with the remembered direction.
    if (S.bar && S.bar->HasWindow() && !::IsWindow(S.bar->m_hWnd)) {
      S.bar->m_hWnd = nullptr;
      delete S.bar;
      S.bar = nullptr;
    }
    if (!S.bar) {
      S.bar = new BIF_CDimDir(nullptr, 0, &BIF_DIMDIR_CLASS);
      S.bar->SetData(S.directionMode);
      S.bar->Create(BIF_DIMDIR_TEMPLATE, bwndGetMainFrame(nullptr));
    }
    if (!S.points) S.points = new BCLB_CDimPtArray(bclbDimensioGetDirection(S.bar, nullptr));
  }
  S.extraLine = 0;
  if (S.bar && S.bar->HasWindow()) ShowWindow(S.bar->m_hWnd, barSwitchOn() ? SW_SHOWNA : SW_HIDE);
  if (!S.picks) S.picks = new B_CFormVctPt;
  S.picks->SetNum(0);
  if (S.points) S.points->Clear();
  return ACMD_ANS_START;
}

int32_t inputFurther(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  S.extraLine = 0;
  if (flags() & kFlagBack) {
    dropLast();
    return ACMD_ANS_CANCELLED;
  }
  if (flags() & kFlagNoMore) {
    // Enter brings no point of its own, so the input item gets the drawing and position of the
    // last dimension point instead.
    if (rec->inputItems && S.points->Size() > 0) {
      rec->inputItems[rec->curInput].zid = S.lastZid;
      rec->inputItems[rec->curInput].point = tagRPT3{S.lastPoint.x, S.lastPoint.y, 0};
    }
    return BCD_TAKE_NEXT;
  }
  BGB_CZum* zum = drawingOf(item);
  if (!zum) return BCD_ASK_AGAIN;
  tagBOB_DimcDxCreateParm r;
  B_CListForm lines, shown;
  r.out1 = &lines;
  r.out2 = &shown;
  const int added = addPoint(item, 2);
  // addPoint answers 0 for a repeated point, which the user is told about; a negative answer just
  // asks again.
  if (added == 0) statusMessage(kMsgRepeated);
  if (added < 1) return BCD_ASK_AGAIN;
  prepare(r);
  tagRTRIANG before{};
  const int hasBefore = S.points->Vect(-2, &before);
  S.points->Vect(-1, &r.vect);
  fillPoints(r, *S.points);
  bobjSendStatic(BOB_DIM_KIND, sheetOf(zum), BOB_MSG_DIM_COMPUTE, &r);
  // The computation is a trial with the new point already in the array. On failure only the array
  // is shortened: the pick has not been added yet, so dropLast would also remove the pick of the
  // point before.
  if (r.failed) {
    S.points->DelLast();
    return BCD_ASK_AGAIN;
  }
  // The pick position kept for the point: the point itself, unless the pick lies on the point's
  // extension line (then the pick itself, where the user showed what is measured).
  const tagRPT given = (*S.points)[S.points->Size() - 1];
  const tagRPT raw = BGB_sParmData.point;
  tagRPT kept = given;
  if (hasBefore && !lchkposPtPt(&raw, &given)) {
    // The cross product is near 0 when the way from pick to point runs parallel to the extension
    // line. With ext (0,10), d (0,3) gives 0 and the raw pick is kept; d (2,0) gives 20, far above
    // the limit of 0.000002, and the point itself is kept.
    const tagRPT ext{before.p3.x - before.p1.x, before.p3.y - before.p1.y};
    const tagRPT d{given.x - raw.x, given.y - raw.y};
    if (std::fabs(ext.x * d.y - ext.y * d.x) < 1e-6 * std::max(1.0, d.Length())) kept = raw;
  }
  S.picks->Add(tagRPT3{kept.x, kept.y, 0});
  S.lastZid = item->word1;
  S.lastPoint = given;
  return BCD_TAKE_STAY;
}

int32_t inputLine(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (flags() & kFlagBack) return ACMD_ANS_CANCELLED;
  BGB_CZum* zum = drawingOf(item);
  if (!zum) return BCD_ASK_AGAIN;
  tagBOB_DimcDxCreateParm r;
  prepare(r);
  syncDirection();
  int stored = 0;
  tagBCD_InputItem* it = rec->inputItems ? &rec->inputItems[rec->curInput] : nullptr;
  if (flags() & kFlagNoMore) {
    stored = S.points->StoreVect(0);
  } else if (flags() & kFlagPoint) {
    const tagRPT p = BGB_sParmData.point;
    stored = S.points->StoreVect(p);
    // dvalue is the length divided by scale2, while the array works with the undivided length.
    // With scale2 at 50, a picked length of 500 is noted as 10, and a typed 10 is stored as 500.
    if (it) it->dvalue = S.points->Length(p) / zum->scale2;
    S.extraLine = GetKeyState(VK_SHIFT) < 0 ? 0 : (GetKeyState(VK_CONTROL) < 0 ? 1 : 0);
  } else {
    double d = BGB_sParmData.value;
    // The division here cancels the multiplication at the store below, so the array receives the
    // result of acdApplyViewScale itself.
    if (flags() & kFlagScaled) d = acdApplyViewScale(d) / zum->scale2;
    if (it) it->dvalue = d;
    // A typed 0 is stored in the same way as Enter.
    stored = d == 0 ? S.points->StoreVect(0) : S.points->StoreVect(d * zum->scale2);
  }
  return stored ? bcdMove(2) : BCD_ASK_AGAIN;
}

int32_t inputSide(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (flags() & kFlagBack) {
    S.extraLine = 0;
    return ACMD_ANS_CANCELLED;
  }
  // Anything but Enter moves on at once; Enter has to fetch the cursor position and note it as the
  // side point.
  if (!(flags() & kFlagNoMore)) return bcdMove(1);
  tagRPT mouse{};
  // The cursor is read in the drawing of the first pick, if there is one, and otherwise in the
  // drawing of this item.
  const int16_t zid = rec->pickList && rec->pickCount > 0 ? rec->pickList->GetAt(0)->zid : item->word1;
  if (!bclbGetMousePos(&mouse, zid)) return BCD_ASK_AGAIN;
  if (rec->inputItems) rec->inputItems[rec->curInput].point = tagRPT3{mouse.x, mouse.y, 0};
  return bcdMove(1);
}

int32_t phaseInput(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (!S.points || !S.picks) return BCD_ASK_AGAIN;
  switch (rec->curInput) {
    case 0:
    case 1: {
      if (flags() & kFlagBack) {
        // Backing out of the second input takes the first point away again; at the first input
        // there is nothing to drop.
        if (rec->curInput == 1) dropLast();
        return ACMD_ANS_CANCELLED;
      }
      // The host starts the inputs over at the first one after a back-out: a first point begins
      // a new dimension.
      if (rec->curInput == 0) clearRun();
      const int added = addPoint(item, rec->curInput);
      if (rec->curInput == 1 && added == 0) statusMessage(kMsgRepeated);
      if (added < 1) return BCD_ASK_AGAIN;
      recordPick(item);
      return BCD_TAKE_NEXT;
    }
    case 2: return inputFurther(item, rec);
    case 3: return inputLine(item, rec);
    case 4: return inputSide(item, rec);
    default: return BCD_ASK_AGAIN;
  }
}

// Returns the error detail for the exec answer, 0 on success. Each way out empties the run, so a
// failed figure leaves no points behind for the next one.
int32_t phaseCreate(tagBCD_IF_Item* item) {
  BGB_CZum* zum = drawingOf(item);
  if (!S.points || S.points->Size() == 0 || !zum) {
    clearRun();
    return kErrNoFigure;
  }
  tagBOB_DimcDxCreateParm r;
  syncDirection();
  prepare(r);
  if (!S.points->LoadVect(&r.vect)) {
    clearRun();
    return kErrNoFigure;
  }
  // The extra line starts from the first corner of the stored vector.
  if (S.extraLine) {
    tagRTRIANG t{};
    if (!S.points->LoadVect(&t)) {
      clearRun();
      return kErrNoFigure;
    }
    r.extraPoint = t.p1;
    r.extra = 1;
  }
  tagACD_OffsetDimParm o;
  // o holds only a pointer to r, so r has to live until bobjCreate returns.
  o.parm = &r;
  for (int i = 0; i < S.points->Size(); ++i) {
    o.dimPoints.Add(tagRPT3{(*S.points)[i].x, (*S.points)[i].y, 0});
    // The index test prevents a read past the end should there be fewer picks than points.
    if (static_cast<uint32_t>(i) < S.picks->GetNum()) o.pickPoints.Add(S.picks->GetPt(static_cast<uint32_t>(i)));
  }
  B_FigNode* fig = bobjCreate(sheetOf(zum), BOB_DIM_OFFSET_KIND, BOB_CREATE_OFFSET_DIM, &o, 1);
  clearRun();
  return fig ? 0 : kErrNoFigure;
}

void phaseEnd() {
  if (S.bar) {
    // The direction has to be read before the bar is deleted; phaseStart hands it to the next bar.
    S.directionMode = bclbDimensioGetDirection(S.bar, nullptr);
    if (S.bar->HasWindow()) S.bar->DestroyWindow();
    delete S.bar;
    S.bar = nullptr;
  }
  delete S.points;
  S.points = nullptr;
  delete S.picks;
  S.picks = nullptr;
  S.extraLine = 0;
}

int stepWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  switch (item->counter) {
    case BCD_PHASE_START: return bclbWizdEndTrue(item, rec, phaseStart(item), 0, 0);
    case BCD_PHASE_INPUT: return bclbWizdEndTrue(item, rec, phaseInput(item, rec), 0, 0);
    case BCD_PHASE_EXEC: {
      const int32_t error = phaseCreate(item);
      return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, error, 0);
    }
    case BCD_PHASE_END:
      phaseEnd();
      return bclbWizdEndTrue(item, rec, ACMD_ANS_END, 0, 0);
    case BCD_PHASE_SUSPEND:
      if (S.bar && S.bar->HasWindow() && IsWindowVisible(S.bar->m_hWnd)) ShowWindow(S.bar->m_hWnd, SW_HIDE);
      // The hold set here is released by the resume phase, so the two calls have to stay paired.
      if (S.bar) S.bar->MarkOnAngleHold();
      return bclbWizdEndTrue(item, rec, ACMD_ANS_SUSPEND, 0, 0);
    case BCD_PHASE_RESUME:
      if (S.bar) {
        S.bar->MarkOffAngleHold();
        if (bgbSysDimAttr().directionSwitch != 0 && S.bar->HasWindow()) ShowWindow(S.bar->m_hWnd, SW_SHOWNA);
      }
      return bclbWizdEndTrue(item, rec, ACMD_ANS_RESUME, 0, 0);
    default: return 0;
  }
}

// ---- rubber bands -------------------------------------------------------------------------

enum class Preview { Second, Next, Line, Text };

// Draws the dimension as it would look with the cursor as the next input. It draws nothing without
// points or when the cursor's drawing is not the one of the last point.
int preview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, Preview kind) {
  if (!S.points || S.points->Size() == 0) return 0;
  tagRPT mouse{};
  if (S.lastZid != item->word1 || !bclbGetMousePos(&mouse, S.lastZid)) return 0;
  BGB_CZum* zum = drawingOf(item);
  if (!zum) return -1;
  tagBOB_DimcDxCreateParm r;
  B_CListForm lines, shown;
  r.out1 = &lines;
  r.out2 = &shown;
  prepare(r);
  if (r.attr.GetFormType() == 1) {
    // Text heights, widths and spacings are multiplied by scale2 for this form type: a height of 3
    // at scale2 50 becomes 150.
    const double s = zum->scale2;
    r.attr.SetHeightPlan(r.attr.GetHeightPlan() * s), r.attr.SetWidthPlan(r.attr.GetWidthPlan() * s);
    r.attr.SetColuSpcPlan(r.attr.GetColuSpcPlan() * s), r.attr.SetHeightMeas(r.attr.GetHeightMeas() * s);
    r.attr.SetWidthMeas(r.attr.GetWidthMeas() * s), r.attr.SetColuSpcMeas(r.attr.GetColuSpcMeas() * s);
    r.attr.SetHeightErr(r.attr.GetHeightErr() * s), r.attr.SetWidthErr(r.attr.GetWidthErr() * s);
    r.attr.SetColuSpcErr(r.attr.GetColuSpcErr() * s);
  }
  syncDirection();
  // The trial point goes into a copy, so moving the cursor leaves the picked points as they are.
  BCLB_CDimPtArray work = *S.points;
  int ok = 0;
  switch (kind) {
    case Preview::Second: {
      const tagRPT first = work[0];
      // The same constraint as in addPoint, so the band shows the second point where a click would
      // put it.
      acdConstrainDimPoint(&mouse, &first, &mouse, item->word1);
      if (work.Add(mouse) < 1) return 0;
      ok = work.Vect(-1, &r.vect);
      break;
    }
    case Preview::Next:
      if (work.Add(mouse) < 1) return 0;
      ok = work.Vect(mouse, &r.vect);
      break;
    case Preview::Line:
      ok = work.Vect(mouse, &r.vect);
      if (ctrlOnly()) {
        r.extraPoint = mouse;
        r.extra = 1;
      }
      break;
    case Preview::Text:
      if (!work.LoadVect(&r.vect)) {
        // Without a stored vector the whole run is emptied, not just this preview; later previews
        // then stop at the first test.
        clearRun();
        return 0;
      }
      ok = 1;
      if (S.extraLine) {
        r.extraPoint = r.vect.p1;
        r.extra = 1;
      }
      if (r.attr.GetTurnMode(0) == 0) {
        const tagRLINE first{r.vect.p1, r.vect.p2};
        // The side follows the cursor: 1 when lchkposPtLine is negative for the line p1 to p2,
        // otherwise 0, also for a cursor on the line.
        r.side = lchkposPtLine(&first, &mouse) < 0 ? 1 : 0;
      }
      break;
  }
  if (!ok) return 0;
  if (kind == Preview::Second || kind == Preview::Next) {
    // The element before the trial point is the last picked one. With three picked points work
    // holds four, and index 2 is the third.
    const tagRPT hold = work[work.Size() - 2];
    BGB_sCSys.coordSet.SetHoldBase(item->word1, tagRPT3{hold.x, hold.y, 0});
  }
  fillPoints(r, work);
  if (bobjSendStatic(BOB_DIM_KIND, sheetOf(zum), BOB_MSG_DIM_COMPUTE, &r) == 0)
    brubberDraw(item->word1, r.out2, 0, 0);
  (void)rec;
  return 0;
}

}  // namespace

// Turns the point into the drawing's axes about the previous point, levels one coordinate and
// turns it back. With unturned axes, previous (10,20) and p (35,27), horizontal gives (35,20) and
// vertical (10,27). With axes a quarter turn round and previous (0,0), horizontal takes (3,5) to
// (0,5). The result is built in a local copy, so out may be p itself, as the callers have it.
tagRPT* acdConstrainDimPoint(const tagRPT* p, const tagRPT* previous, tagRPT* out, int16_t) {
  const int32_t mode = barSwitchOn() && S.bar ? S.bar->GetData() : BCLB_DIMDIR_ALIGNED;
  // A side effect to keep in mind: each call, previews included, also renews the direction
  // remembered for the next bar.
  S.directionMode = mode;
  tagRPT q = *p;
  if (mode == BCLB_DIMDIR_HORIZONTAL || mode == BCLB_DIMDIR_VERTICAL) {
    const double angle = BGB_sCSys.GetCoordAngle();
    ltransTurnPt(&q, previous, -angle, &q);
    if (mode == BCLB_DIMDIR_HORIZONTAL) q.y = previous->y;
    else q.x = previous->x;
    ltransTurnPt(&q, previous, angle, &q);
  }
  *out = q;
  return out;
}

// The factor for a typed distance in addPoint. With both flags set, own1 100 and scale1 50 it is
// 2, so a typed 30 becomes 60; otherwise it is 1. A missing drawing or sheet, or a zero scale1,
// also gives 1, which avoids a division by zero.
double acdViewToSheetRatio(const tagBCD_IF_Item* item) {
  BGB_CZum* zum = drawingOf(item);
  const BGB_CSheet* view = sheetOf(zum);
  if (!zum || !view || zum->scale1 == 0) return 1.0;
  const double v = view->flagA && view->flagB ? view->own1 : zum->scale1;
  return v / zum->scale1;
}

int acmdBdimensiStep(tagBCD_IF_Item* item) { return stepWork(item, &s_rec.host); }

int acmdBdimensiPreviewSecond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return preview(item, rec, Preview::Second); }
int acmdBdimensiPreviewNext(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return preview(item, rec, Preview::Next); }
int acmdBdimensiPreviewLine(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return preview(item, rec, Preview::Line); }
int acmdBdimensiPreviewText(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return preview(item, rec, Preview::Text); }

int acmdBdimensiSettingsStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_setRec.host;
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  switch (item->counter) {
    case BCD_PHASE_START: return bclbWizdEndTrue(item, rec, 0x42000021, 0, 0);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kFlagBack) return bclbWizdEndTrue(item, rec, ACMD_ANS_CANCELLED, 0, 0);
      // The first input is just taken; a later one falls through and opens the dialog like the
      // exec phase.
      if (rec->curInput == 0) return bclbWizdEndTrue(item, rec, BCD_TAKE_NEXT, 0, 0);
      [[fallthrough]];
    case BCD_PHASE_EXEC: {
      ACD_CDimSetDlg dlg(bwndGetMainFrame(nullptr));
      // The result of the dialog is not read, so the step ends the same way however it was closed.
      dlg.DoModal();
      return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, 0, 0);
    }
    case BCD_PHASE_END: return bclbWizdEndTrue(item, rec, ACMD_ANS_END, 0, 0);
    case BCD_PHASE_SUSPEND: return bclbWizdEndTrue(item, rec, ACMD_ANS_SUSPEND, 0, 0);
    case BCD_PHASE_RESUME: return bclbWizdEndTrue(item, rec, ACMD_ANS_RESUME, 0, 0);
    default: return 0;
  }
}
