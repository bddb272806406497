// Pipe tees and fittings of the screwed families: the 90-degree tee "T92" or fitting "T91" and
// the 45-degree tee "T42" or fitting "T41", in the usage's joint family or the screwed family
// "JNEJ" as the sizes call for it, with the second form of the welded family "JTSP" tried where
// its first form cannot take the size; placed on the lines they join, created or previewed.
#include <cstring>
#include <string>
#include "ACC_MainDataGuard.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2_Frame.h"
#include "AcmdRootSub.h"
#include "AcmdRootTee.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

// The angle settles both the part kinds and the limit sets: Right means T92 and T91 with sets 3
// and 1, Half means T42 and T41 with sets 4 and 2.
enum class Angle { Right, Half };

// The arguments of one creator call. Lines, sizes and decision are read first and later
// overwritten with the result; `third` and `list` may be null, while Run answers -1 if another
// pointer is.
struct PipeTeeCall {
  BGB_CSheet* sheet;
  tagRVCT3* line1;
  tagRVCT3* line2;
  tagACD_RouteSize* a;
  tagACD_RouteSize* b;
  tagACD_RouteSize* third;
  B_CListForm* list;
  uint8_t move;
  int append;
  int32_t mode;
  uint8_t runKind;
  uint8_t override;
  uint8_t selector;
  uint8_t* decision;
  int8_t partKind;
  int16_t usage;
};

// Reflects p through q, which gives the far end of a straight run from its near end and the joint
// point: p.x = 0 and q.x = 10 give 20.
tagRPT3 mirror(const tagRPT3& p, const tagRPT3& q) { return {2 * q.x - p.x, 2 * q.y - p.y, 2 * q.z - p.z}; }

// The chosen kind and the settings byte whose value 1 gives it the form "S00".
struct Choice {
  // Code() reads the form byte when it is called, not when the kind was picked, so changing the
  // byte in between changes the code: "JNEJ" with "T92" gives "JNEJT92S00" at 1 and "JNEJT92L00"
  // at any other value. formByte must be set before the call.
  std::string family;
  const char* kind = "T91";
  uint8_t* formByte = nullptr;
  std::string Code() const { return family + kind + (*formByte == 1 ? "S00" : "L00"); }
};

// Serves a single call: Run lays out the points, chooses the code, lays them out again if the tee
// became the fitting, then creates or previews the part and hands lines and sizes back. sel_ and
// the frame change on the way, so each creator call builds a new object.
class PipeTee {
 public:
  PipeTee(tagACD_RootContext& ctx, const PipeTeeCall& c, Angle angle) : ctx_(ctx), c_(c), angle_(angle) {}
  int Run();

 private:
  // Joins the record's start and its point array into one numbering: 0 is the joint point, 1 to 3
  // the ends.
  tagRPT3& end(int k) { return k == 0 ? f_.rec.start : f_.rec.pts[k - 1]; }
  void Layout();
  bool Passes(int set) const;
  void Choose(uint8_t* d, uint8_t* selector, Choice* out);
  bool RetryWelded(Choice* choice, uint8_t selectorBefore, bool turned);
  int16_t PartEndSize();
  void HandBack(bool created, B_FigNode* node);

  tagACD_RootContext& ctx_;  // the route state, panel and run record the tee works on
  PipeTeeCall c_;
  Angle angle_;
  ACD_CRouteFitFrame f_;
  tagACD_RootData* v_ = nullptr;
  // Selector in force: 0 and 1 run straight through along line1, 2 along line2, and 3 is the
  // two-ended fitting. Choose may turn a tee selector into 3.
  uint8_t sel_ = 0;
  // Size the joint scope is opened with; Layout sets it, so Layout has to run before the scope is
  // built.
  int16_t switchValue_ = -1;
  int16_t upper_[9] = {}, lower_[9] = {};
};

// Both sizes must lie within the set's limits; one that fits is not enough.
bool PipeTee::Passes(int set) const {
  return acmdRouteSizeInLimits(upper_, lower_, set, c_.a->size1) &&
         acmdRouteSizeInLimits(upper_, lower_, set, c_.b->size1);
}

// The parameter's points and pipe words for the selector, and the switch value.
void PipeTee::Layout() {
  // For selector 0, line1 from x = 0 to x = 10 gives end 0 at 10, end 1 at 0 and end 2 at 20;
  // selector 1 swaps ends 1 and 2. Sizes 50 and 25 then give the pipe words 50, 50 and six times
  // 25.
  tagRVCT3& l1 = *c_.line1;
  tagRVCT3& l2 = *c_.line2;
  auto words = [&](int16_t first, int16_t second, int split) {
    for (int k = 0; k < 8; ++k) f_.attr.pipe[k] = static_cast<uint16_t>(k < split ? first : second);
  };
  switch (sel_) {
    case 0:
    case 1:
      end(0) = l1.e;
      end(sel_ == 0 ? 1 : 2) = l1.s;
      end(sel_ == 0 ? 2 : 1) = mirror(l1.s, l1.e);
      end(3) = l2.e;
      words(c_.a->size1, c_.b->size1, 2);
      switchValue_ = c_.a->size1;
      break;
    case 2:
      // Here line2 is the straight run and line1 the branch, so the sizes change places too: b
      // fills the first two words and a the rest.
      end(0) = l1.e;
      end(1) = l2.e;
      end(2) = mirror(l2.e, l2.s);
      end(3) = l1.s;
      words(c_.b->size1, c_.a->size1, 2);
      switchValue_ = v_->jointSize;
      break;
    default: {
      // Running backward, the caller's own lines are reversed in place and the sizes trade roles.
      // HandBack reverses the lines again, so runForward must keep its value until then.
      const bool forward = v_->runForward != 0;
      if (!forward) acmdRouteCopyReversed(c_.line1, c_.line2);
      const tagACD_RouteSize& first = forward ? *c_.a : *c_.b;
      const tagACD_RouteSize& second = forward ? *c_.b : *c_.a;
      end(0) = l1.e;
      end(1) = l1.s;
      end(2) = l2.e;
      end(3) = {0, 0, 0};
      words(first.size1, second.size1, 1);
      switchValue_ = forward ? c_.a->size1 : v_->jointSize;
    }
  }
}

// The code by run kind, selector and decision (the table of the screwed-family creators).
void PipeTee::Choose(uint8_t* d, uint8_t* selector, Choice* out) {
  // A decision of 1 asks for the usage's family, 2 for "JNEJ", and 0 lets the limits decide.
  // Whichever way the choice falls, 1 or 2 is written back, so a caller that passes the result in
  // again gets the same family without a new limit test.
  ZGB_CGeneral& g = f_.shoki->general;
  const std::string family = f_.Family();
  const bool drain = c_.runKind == ACD_RUN_DRAIN;
  if (*d > 2) *d = 2;
  auto pick = [&](const std::string& fam, const char* kind, uint8_t* byte, uint8_t decided) {
    out->family = fam;
    out->kind = kind;
    out->formByte = byte;
    *d = decided;
  };
  const uint8_t tee = angle_ == Angle::Right ? 3 : 4;        // limit set of the tee
  const uint8_t fitting = angle_ == Angle::Right ? 1 : 2;    // of the two-ended fitting
  const char* teeKind = angle_ == Angle::Right ? "T92" : "T42";
  const char* fitKind = angle_ == Angle::Right ? "T91" : "T41";
  if (!drain) {
    // "JNEJ" is never paired with T42 in this method: at the half angle it is always the fitting
    // T41, which is why the selector becomes 3 here and in the drain branches below.
    if (angle_ == Angle::Half) *selector = 3;
    if (*selector == 3) pick("JNEJ", fitKind, &g.pipeElbow, 2);
    else pick("JNEJ", teeKind, &g.pipeTee, 2);
    return;
  }
  if (*selector == 3) {
    if (*d == 1) pick(family, fitKind, &g.drainElbow, 1);
    else if (*d == 2) pick("JNEJ", fitKind, &g.drainElbow, 2);
    else if (Passes(fitting)) pick(family, fitKind, &g.drainElbow, 1);
    else pick("JNEJ", fitKind, &g.drainElbow, 2);
    return;
  }
  if (*d == 1) {
    pick(family, teeKind, &g.drainBranch, 1);
  } else if (*d == 2) {
    if (angle_ == Angle::Right) {
      pick("JNEJ", teeKind, &g.drainBranch, 2);
    } else {
      pick("JNEJ", fitKind, &g.drainElbow, 2);
      *selector = 3;
    }
  } else if (Passes(tee)) {
    // With the decision open, the order is the family tee, then at a right angle the "JNEJ" tee by
    // set 8, and last the two-ended fitting.
    pick(family, teeKind, &g.drainBranch, 1);
  } else if (angle_ == Angle::Right && Passes(8)) {
    pick("JNEJ", teeKind, &g.drainBranch, 2);
  } else {
    *selector = 3;
    if (angle_ == Angle::Right && Passes(fitting)) pick(family, fitKind, &g.drainElbow, 1);
    else pick("JNEJ", fitKind, &g.drainElbow, 2);
  }
}

// The welded family's second form: where the first form's limits leave out the main size, the
// short form "S00" is taken when its limits hold it and the part tables know it.
bool PipeTee::RetryWelded(Choice* choice, uint8_t selectorBefore, bool turned) {
  // The joint size is set aside while the limits are refilled and put back at the single exit
  // below; an early return in between would leave it at -1.
  const int16_t kept = v_->jointSize;
  v_->jointSize = -1;
  const char* kind = choice->kind;
  const int set = std::strcmp(kind, "T91") == 0 ? 1 : std::strcmp(kind, "T41") == 0 ? 2
                  : std::strcmp(kind, "T92") == 0 ? 3 : 4;
  int16_t hi[9], lo[9];
  bool found = false;
  acmdRouteRefillTeeLimits(hi, lo, &ctx_, static_cast<uint8_t>(set), 0);
  if (!acmdRouteSizeInLimits(hi, lo, set, switchValue_)) {
    *choice->formByte = 1;
    // The arguments are those of the first refill; only the form byte differs, so it must be set
    // to 1 before this call.
    acmdRouteRefillTeeLimits(hi, lo, &ctx_, static_cast<uint8_t>(set), 0);
    if (acmdRouteSizeInLimits(hi, lo, set, switchValue_)) {
      const std::string candidate = std::string("JTSP") + (turned ? "T92" : kind) + "S00";
      if (acmdRouteCodeExists(candidate)) {
        choice->family = "JTSP";
        choice->kind = turned ? "T92" : kind;
        sel_ = selectorBefore;
        *c_.decision = 1;
        found = true;
      }
    }
    // On success the byte stays 1, because Choice::Code() still has to read it to give "S00";
    // Run's Restore resets it at the end. Otherwise it returns to 0, the value Run requires before
    // calling this method.
    if (!found) *choice->formByte = 0;
  }
  v_->jointSize = kept;
  return found;
}

// The size at the part's end that meets a, compared with a's size in the preview loop. For the
// right-angle fitting its word depends on the direction, since Layout puts a first only when
// running forward.
int16_t PipeTee::PartEndSize() {
  if (sel_ == 2) return static_cast<int16_t>(f_.attr.pipe[2]);
  if (sel_ == 3 && angle_ == Angle::Right) return static_cast<int16_t>(f_.attr.pipe[v_->runForward ? 0 : 1]);
  return c_.a->size1;
}

// Rewrites the caller's lines and sizes from the finished part. A created figure's own outline and
// ends take precedence over the laid-out points; a preview has only the record's points and the
// pipe words, and sets size1 alone.
void PipeTee::HandBack(bool created, B_FigNode* node) {
  tagRPT3 p[5];
  for (int k = 0; k < 5; ++k) p[k] = end(k);
  if (created) {
    const std::vector<tagRPT3> o = ACD_CRouteFitFrame::Outline(node);
    for (size_t k = 0; k < o.size() && k < 5; ++k) p[k] = o[k];
  }
  // End numbers from 1 for a, b and the third size; end e matches pipe word e - 1. With selector 0
  // and words 50, 50, 25 a preview gives a = 50, b = 25 and third = 50. The two-ended fitting has
  // no third end, so third repeats b's.
  int ea = 1, eb = 3, et = 2;
  switch (sel_) {
    case 0:
      *c_.line1 = {p[1], p[2]};
      *c_.line2 = {p[0], p[3]};
      break;
    case 1:
      *c_.line1 = {p[2], p[1]};
      *c_.line2 = {p[0], p[3]};
      ea = 2, et = 1;
      break;
    case 2:
      *c_.line1 = {p[3], p[0]};
      *c_.line2 = {p[2], p[1]};
      ea = 3, eb = 1;
      break;
    default:
      *c_.line1 = {p[1], p[0]};
      *c_.line2 = {p[0], p[2]};
      if (v_->runForward) {
        eb = 2;
      } else {
        acmdRouteCopyReversed(c_.line1, c_.line2);
        ea = 2, eb = 1, et = 1;
      }
  }
  auto give = [&](int e, tagACD_RouteSize* r) {
    if (!r) return;
    if (created) {
      acmdRouteFitReadEnd(node, static_cast<int16_t>(e), r);
    } else {
      r->size1 = static_cast<int16_t>(f_.attr.pipe[e - 1]);
    }
  };
  give(ea, c_.a);
  give(eb, c_.b);
  give(et, c_.third);
}

int PipeTee::Run() {
  if (!c_.sheet || !c_.line1 || !c_.line2 || !c_.a || !c_.b || !c_.decision) return -1;
  if (c_.runKind != ACD_RUN_PIPE && c_.runKind != ACD_RUN_DRAIN) return -1;
  v_ = ctx_.data;
  if (!f_.Init(c_.sheet, ACD_RUN_DRAIN, c_.override, c_.mode)) return -1;
  f_.Usage(c_.partKind, c_.usage);
  std::memcpy(upper_, v_->screwedMaxSize, sizeof upper_);
  std::memcpy(lower_, v_->screwedMinSize, sizeof lower_);
  ACD_ROT1* panel = ctx_.panel;
  // Negative when b's size is not found on the panel; the preview loop then makes one trial
  // without stepping.
  int panelIndex = acmdRoutePanelSizeIndex(panel, c_.b->size1);
  const int panelStart = panelIndex;

  // The direction flag and the form bytes are as they were when the creator returns.
  const uint8_t forwardKept = v_->runForward;
  ZGB_CGeneral& g = f_.shoki->general;
  const uint8_t formsKept[4] = {g.pipeElbow, g.pipeTee, g.drainElbow, g.drainBranch};
  // A destructor does the restoring so that the failing exits are covered as well. Declared before
  // the joint scope, it runs after that scope has ended.
  struct Restore {
    PipeTee* t;
    uint8_t forward;
    const uint8_t* forms;
    ZGB_CGeneral* g;
    ~Restore() {
      t->v_->runForward = forward;
      g->pipeElbow = forms[0];
      g->pipeTee = forms[1];
      g->drainElbow = forms[2];
      g->drainBranch = forms[3];
    }
  } restore{this, forwardKept, formsKept, &g};

  // Layout may reverse the lines in place, so they are copied before its first call.
  const tagRVCT3 line1In = *c_.line1, line2In = *c_.line2;
  // Nothing made: the caller's lines as they came.
  auto fail = [&] {
    *c_.line1 = line1In;
    *c_.line2 = line2In;
    return -1;
  };
  sel_ = c_.selector > 3 ? 3 : c_.selector;
  // Turns the direction so that the larger size comes first; equal sizes keep it. Running forward
  // with a = 25 and b = 50 switches to backward, and b fills the first pipe word.
  if (angle_ == Angle::Right && sel_ == 3) {
    if (v_->runForward && c_.a->size1 < c_.b->size1) v_->runForward = 0;
    else if (!v_->runForward && c_.b->size1 < c_.a->size1) v_->runForward = 1;
  }
  Layout();
  // A negative joint size means that no joint switch is in force: it stays untouched and the scope
  // gets no settings to work on.
  if (v_->jointSize >= 0) v_->jointSize = switchValue_;
  ACD_CRouteJointScope scope(v_->jointSize >= 0 ? f_.shoki : nullptr, switchValue_, f_.usage);

  const uint8_t selectorBefore = sel_;
  // Choose overwrites both decision and selector, so the incoming values are kept for the fallback
  // below, which has to choose afresh against the refilled limits.
  const uint8_t decisionIn = *c_.decision;
  Choice choice;
  Choose(c_.decision, &sel_, &choice);
  const bool turned = angle_ == Angle::Right && selectorBefore != 3 && sel_ == 3;
  bool retried = false;
  if (c_.runKind == ACD_RUN_DRAIN && *choice.formByte == 0 && v_->jointSize >= 0 && f_.Family() == "JTSP")
    retried = RetryWelded(&choice, selectorBefore, turned);
  std::string code = choice.Code();
  if (c_.runKind == ACD_RUN_DRAIN && scope.switched && !retried && !acmdRouteCodeExists(code)) {
    acmdRouteFallbackCode(&code, &scope, v_, [&] {
      acmdRouteFillFittingLimits(upper_, lower_, &ctx_);
      *c_.decision = decisionIn;
      sel_ = selectorBefore;
      Choose(c_.decision, &sel_, &choice);
      return choice.Code();
    });
  }
  // A tee that became the two-ended fitting is laid as one from the lines it was given.
  if (sel_ != selectorBefore) {
    *c_.line1 = line1In;
    *c_.line2 = line2In;
    if (angle_ == Angle::Right && sel_ == 3) {
      if (v_->runForward && c_.a->size1 < c_.b->size1) v_->runForward = 0;
      else if (!v_->runForward && c_.b->size1 < c_.a->size1) v_->runForward = 1;
    }
    // The scope was opened with the first layout's value; the second Layout would replace it, so
    // it is carried over.
    const int16_t js = switchValue_;
    Layout();
    switchValue_ = js;
  }
  f_.SetCode(code);
  f_.attr.flag14 = 0;
  f_.attr.flag15 = 1;
  f_.attr.levelRef = 0;
  f_.attr.flag465 = 1;
  f_.attr.flag466 = 1;
  f_.rec.segCount = sel_ < 3 ? 3 : 2;
  f_.rec.flag552 = 0;
  // The end that must stay put when the part may move: for the tees and the forward fitting it is
  // the start of line1.
  const int aligned = sel_ == 0 ? 1 : sel_ == 1 ? 2 : sel_ == 2 ? 3 : (v_->runForward ? 1 : 2);
  const tagRPT3 target = end(aligned);

  if (c_.mode != 1 && c_.mode != 4) {
    B_FigNode* node = f_.Create(&acmdRouteRunOr(&ctx_));
    if (!node) return fail();
    // Shifts the figure so that its own outline point falls on the target: an outline point at x =
    // 5 with the target at 0 moves it by -5. This comes before Join and HandBack, so the figure is
    // joined, and its lines are read, where it finally stands.
    if (c_.move == 1) {
      std::vector<tagRPT3> o = ACD_CRouteFitFrame::Outline(node);
      if (o.size() > static_cast<size_t>(aligned)) {
        tagRPT3 d = target.Sub(o[static_cast<size_t>(aligned)]);
        ACC_CMainDataGuard guard(0, 1);
        if (d.Length() > 1e-9) bobjSend(node, 337745, &d);
      }
    }
    ACD_CRouteFitFrame::Join(node);
    HandBack(true, node);
    return sel_;
  }
  // Tries smaller panel sizes for the first pipe word until a's size and the part's end are
  // compatible. From index 2 the trials are the laid-out size, index 1, index 0, then index 2 once
  // more, which ends the loop.
  bool stepEnded = panelIndex < 0;
  B_CListForm made;
  for (int guard = 0; guard < 1000; ++guard) {
    // Emptied each round so that only the last trial's figures remain; the caller's list gets them
    // after the loop, and a failed trial adds nothing.
    made.DelAll();
    if (acmdRouteGetPipePartFigure(ctx_, &f_.rec, c_.list ? &made : nullptr, c_.move, c_.runKind,
                                   sel_) != 1) return fail();
    if (c_.a->size1 == c_.b->size1 || stepEnded) break;
    // Stepping applies to selector 2 at both angles and to the two-ended fitting at the right
    // angle only; other cases keep the first trial.
    if (angle_ == Angle::Half && sel_ != 2) break;
    if (sel_ != 2 && sel_ != 3) break;
    if (acmdRouteJointCodesCompatible(c_.a->size1, PartEndSize(), nullptr)) break;
    if (--panelIndex < 0) {
      panelIndex = panelStart;
      stepEnded = true;
    }
    const int16_t stepped = acmdRoutePanelSizeAt(panel, panelIndex);
    f_.attr.pipe[0] = static_cast<uint16_t>(stepped);
    for (int k = 1; k < 8; ++k) f_.attr.pipe[k] = static_cast<uint16_t>(c_.a->size1);
    // The joint switch and the stored joint size follow the stepped size, so that the next trial
    // works with the same value as the pipe word.
    scope.Reapply(stepped);
    if (v_->jointSize >= 0) v_->jointSize = stepped;
  }
  if (c_.append == 1 && c_.list) *c_.list += made;
  HandBack(false, nullptr);
  return sel_;
}

}  // namespace

// Returns the selector the part was made with, or -1 on failure. A 3 returned for a tee selector
// tells the caller that the two-ended fitting took the tee's place.
int acmdRouteMakePipeTee90(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                           tagACD_RouteSize* a, tagACD_RouteSize* b, tagACD_RouteSize* third, B_CListForm* list,
                           uint8_t move, int append, int32_t mode, uint8_t runKind, uint8_t override, uint8_t selector,
                           uint8_t* decision, int8_t partKind, int16_t usage) {
  PipeTee t(ctx,
            {sheet, line1, line2, a, b, third, list, move, append, mode, runKind, override, selector, decision,
             partKind, usage},
            Angle::Right);
  return t.Run();
}

// Same contract as the right-angle creator, but with run kind ACD_RUN_PIPE the result is always
// the fitting, so a success returns 3.
int acmdRouteMakePipeTee45(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                           tagACD_RouteSize* a, tagACD_RouteSize* b, tagACD_RouteSize* third, B_CListForm* list,
                           uint8_t move, int append, int32_t mode, uint8_t runKind, uint8_t override, uint8_t selector,
                           uint8_t* decision, int8_t partKind, int16_t usage) {
  PipeTee t(ctx,
            {sheet, line1, line2, a, b, third, list, move, append, mode, runKind, override, selector, decision,
             partKind, usage},
            Angle::Half);
  return t.Run();
}
