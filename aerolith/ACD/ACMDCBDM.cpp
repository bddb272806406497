// "chbdimen": member lengths changed through a dimension. Step 502 takes the value text of one
// segment of a dimension; a bar in the command bar shows the segment's value, the user types
// the new value there (or into the command box) and confirms; the mouse, nearer one end of the
// segment than the other, chooses the end that moves. The straight member that ends at the
// moving dimension point is stretched along its axis by the change, and the dimension point
// moves with it, so that the segment gets the typed length. While the mouse moves the segment as
// it would be is previewed, with a mark: an arrow at the moving end pointing the way it moves
// and two circles at the end that stays.
#include <cmath>
#include <cstdio>

#include "ACD_CBDm.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "bob_dimension.h"
#include "bob_dimlink.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDCBDM");

int acmdChbdimenStep(tagBCD_IF_Item* item);
int acmdChbdimenPickCond(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdChbdimenCheckPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
int acmdChbdimenDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// The move mark of a segment from the moving end S (where it is now) to the end E that stays, in
// units u (the drawing's second scale value): an arrow polygon at S pointing away from E (towards
// E when `shorten`), and circles of radius 2u and 1.4u about E.
void acdChbdimenMoveMark(B_CListForm* list, const tagRSEG& seg, int shorten, double u);

ACMD_STEP(chbdimen, 502, acmdChbdimenStep);
ACMD_STEP_SOURCE(chbdimen);

namespace {

constexpr uint32_t kFlagPoint = 0x1;
constexpr uint32_t kFlagNoMore = 0x400;
constexpr double kTol = 1e-6;

// The picked segment: the dimension, its number, its ends E1 and E2, the value when picked and
// the sheet id of the pick; the value typed and the moving end (0 E1, 1 E2).
struct State {
  B_FigNode* dim = nullptr;
  int segment = 0;
  tagRPT e1{}, e2{};
  double oldValue = 0;
  int16_t zid = 0;
  int movingEnd = 0;
  double value = 0;
  ACD_CChBDim* bar = nullptr;
} S;
// The exchange record keeps the last value, mode and format between opens.
tagACD_ChBDimData s_data;
RECT s_barRect{0, 0, 0, 0};

void closeBar() {
  if (S.bar && S.bar->HasWindow()) S.bar->DestroyWindow();
}
void readBar() {
  if (S.bar) S.bar->GetData(&s_data);
}

AcmdBatdStepRec<2> s_rec;
[[maybe_unused]] const bool s_recInit =
    acmdBatdInitRec(s_rec,
                    {AcmdBatdInput{16929, acmdChbdimenPickCond, acmdChbdimenCheckPick, nullptr},
                     AcmdBatdInput{16933, nullptr, nullptr, acmdChbdimenDrag}},
                    acmdSteps_chbdimen);

uint32_t flags() { return BGB_sParmData.eventWord; }

// The moving end: E2 when the mouse on the pick's sheet is strictly nearer E2 than E1.
int movingEndByMouse() {
  tagRPT m{};
  if (!bclbGetMousePos(&m, S.zid)) return 0;
  return m.Distance(S.e2) < m.Distance(S.e1) ? 1 : 0;
}

// The moving end's new place for a value: along the segment from the end that stays.
tagRPT movedEnd(double value) {
  const double f = value / S.oldValue;
  const tagRPT& fixed = S.movingEnd ? S.e1 : S.e2;
  const tagRPT& moving = S.movingEnd ? S.e2 : S.e1;
  return {fixed.x + f * (moving.x - fixed.x), fixed.y + f * (moving.y - fixed.y)};
}

// The straight member with a port at a plan point, and that port; null when none.
B_FigNode* memberEndingAt(BGB_CZum* zum, const tagRPT& at, int* port) {
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    if (!bfigIsAlive(f) || bobjSend(f, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
    Z_CBzi bzi(f, 1);
    for (int k = 0; k < bzi.GetFlngCnt(); ++k) {
      tagRPT3 p{};
      if (bzi.GetCtrPos(k, &p) && tagRPT{p.x, p.y}.Distance(at) < 1e-3) {
        *port = k;
        return f;
      }
    }
  }
  return nullptr;
}

// The change: the moving end goes along the segment so that the segment measures the new value;
// the member ending at that dimension point is stretched by the same vector.
bool applyChange() {
  if (!S.dim || !bfigIsAlive(S.dim) || S.oldValue <= 0) return false;
  const tagRPT& moving = S.movingEnd ? S.e2 : S.e1;
  const tagRPT to = movedEnd(S.value);
  const tagRPT move{to.x - moving.x, to.y - moving.y};
  if (std::hypot(move.x, move.y) < kTol) return true;
  const int index = S.movingEnd ? S.segment : S.segment - 1;
  tagRPT point{};
  if (!bobjDimPoint(S.dim, index, &point)) return false;
  int port = -1;
  if (B_FigNode* member = memberEndingAt(bfigGetNodeZum(S.dim), point, &port)) {
    Z_CBzi bzi(member, 1);
    // A joined end would leave its partner behind: the figures beyond it are not moved here, so
    // the change is not made (logged) rather than break the joint.
    for (int i = 0; i < bzi.GetConnectNum(); ++i)
      if (bzi.GetConnectOwnNo(i) == port && bzi.GetConnectNode(i)) {
        ldbgSetErr(acmdSourceInfo.base() | 2);
        return false;
      }
    tagRPT3 at{};
    bzi.GetCtrPos(port, &at);
    const tagRPT3 target{at.x + move.x, at.y + move.y, at.z};
    if (bzi.ChknStretch(port, &target) != 0) {
      ldbgSetErr(acmdSourceInfo.base() | 1);
      return false;
    }
  }
  return bobjDimMovePoint(S.dim, index, tagRPT{point.x + move.x, point.y + move.y}) == 1;
}

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  (void)item;
  (void)rec;
  switch (phase) {
    case BCD_PHASE_START:
      if (!S.bar) {
        S.bar = new ACD_CChBDim();
        S.bar->SetRectPtr(&s_barRect);
      }
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (flags() & ACMD_EVENT_CANCELLED) {
        if (stage == 1) closeBar();
        return 0x2000001;
      }
      if (stage == 0) {
        s_data.value = S.oldValue;
        s_data.multiplier = 0;
        S.movingEnd = 0;
        S.bar->Open(ACD_CHBDIM_TEMPLATE, bwndGetMainFrame(), s_data, 1);
        return ACMD_ANS_TAKEN;
      }
      // A value typed into the command box goes into the bar as if typed there.
      if (!(flags() & (kFlagPoint | kFlagNoMore)) && S.bar->HasWindow()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.10g", BGB_sParmData.value);
        S.bar->SetCtlText(IDC_CHBDIM_VALUE, text);
      }
      readBar();
      // An unusable value keeps the input, without a message.
      if (!(s_data.value > 0) || !std::isfinite(s_data.value) || (s_data.multiplier > 0 && s_data.value > 5000))
        return 0x8300000;
      S.value = s_data.value;
      S.movingEnd = movingEndByMouse();
      closeBar();
      return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC:
      applyChange();
      S.dim = nullptr;
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      readBar();
      closeBar();
      delete S.bar;
      S = State{};
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      if (stage == 1) {
        readBar();
        closeBar();
      }
      return acmdPhaseAnswer(phase);
    case BCD_PHASE_RESUME:
      if (stage == 1 && S.bar) S.bar->Open(ACD_CHBDIM_TEMPLATE, bwndGetMainFrame(), s_data, 0);
      return acmdPhaseAnswer(phase);
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdChbdimenPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(273, 1);
  BGB_sCSel.AddSelFigCnd(289, 1);
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount)
    rec->inputItems[rec->curInput].words[4] = 0;
  return 0;
}

int acmdChbdimenCheckPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  tagRPT point{};
  if (!acmdBatdCurrentPick(rec, &fig, &zid, &point)) return BCD_CB_REFUSE;
  if (!bclbZidExistChk(zid) || !fig || !bfigIsAlive(fig)) return BCD_CB_REFUSE;
  const uint32_t id = bfigHandleID(fig);
  if (id != 0x50111 && id != 0x50121 && id != BOB_DIM_KIND) return BCD_CB_REFUSE;
  tagBOB_DimSegment seg;
  const int n = bobjDimSegmentAtText(fig, point, &seg);
  if (n < 1 || seg.start.Distance(seg.end) < kTol) return BCD_CB_REFUSE;
  S.dim = fig;
  S.segment = n;
  S.e1 = seg.start;
  S.e2 = seg.end;
  S.zid = zid;
  const BGB_CZum* zum = bfigGetNodeZum(fig);
  S.oldValue = seg.start.Distance(seg.end) * (zum ? zum->scale1 : 1.0);
  return BCD_CB_ACCEPT;
}

void acdChbdimenMoveMark(B_CListForm* list, const tagRSEG& seg, int shorten, double u) {
  const tagRPT s = seg.s, e = seg.e;
  const double a = shorten ? std::atan2(e.y - s.y, e.x - s.x) : std::atan2(s.y - e.y, s.x - e.x);
  const double c = std::cos(a), n = std::sin(a);
  const double arrow[7][2] = {{-u, 2 * u}, {-u, -2 * u}, {2 * u, -2 * u}, {2 * u, -4 * u},
                              {7 * u, 0}, {2 * u, 4 * u}, {2 * u, 2 * u}};
  B_CFormVctPt poly;
  poly.SetDefault(56);
  for (const auto& p : arrow) poly.Add({s.x + p[0] * c - p[1] * n, s.y + p[0] * n + p[1] * c, 0});
  poly.Add(poly.GetPt(0));
  list->Entry(poly);
  for (double r : {2 * u, 1.4 * u}) {
    B_CFormVctPt circle;
    circle.SetDefault(64);
    circle.Add({e.x, e.y, 0});
    circle.Add({e.x + r, e.y, 0});
    list->Entry(circle);
  }
}

// The preview while the value waits: the segment from the end that stays to where the moving
// end (the one nearer the mouse) would go, and the move mark; nothing for an unusable value.
int acmdChbdimenDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (!S.dim || !bfigIsAlive(S.dim) || S.oldValue <= 0) return 0;
  readBar();
  const double n = s_data.value;
  if (!(n > 0) || !std::isfinite(n) || std::fabs(n - S.oldValue) < kTol || (s_data.multiplier > 0 && n > 5000)) return 0;
  S.movingEnd = movingEndByMouse();
  const tagRPT& fixed = S.movingEnd ? S.e1 : S.e2;
  const tagRPT& moving = S.movingEnd ? S.e2 : S.e1;
  const tagRPT to = movedEnd(n);
  B_CListForm list;
  B_CFormVctPt line;
  line.SetDefault(56);
  line.Add({fixed.x, fixed.y, 0});
  line.Add({to.x, to.y, 0});
  list.Entry(line);
  const BGB_CZum* zum = bfigGetNodeZum(S.dim);
  acdChbdimenMoveMark(&list, tagRSEG{moving, fixed}, n < S.oldValue ? 1 : 0,
                      zum ? zum->scale2 : 1.0);
  brubberDraw(S.zid, &list, 0, 0);
  return 0;
}

int acmdChbdimenStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
