// The rise drag of a flexible duct in "bedit" step 503 (see ACD_BMovFlex.h).
#include "ACD_BMovFlex.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "AcmdDriver.h"
#include "stepkit.h"
#include "bform.h"
#include "bwd_wnd.h"
#include "figstore.h"
#include "forms.h"
#include "ACC_Geom.h"
#include "geomkit.h"
#include "lxpt_area.h"
#include "lxpt_cir.h"
#include "mfc/afxcoll.h"
#include "zbzi.h"
#include "zfg_keepattr.h"
#include "zfg_parametric.h"
#include "zfg_reibai.h"

namespace {

constexpr uint32_t kCycleCand = 0x80000;
constexpr uint32_t kCycleBase = 0x40000;

tagACD_BMvFlexRise s_state;

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }
double planDist(const tagRPT& a, const tagRPT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool vertices(const Z_CBzi& duct, std::vector<tagRPT3>* out) {
  const int n = duct.GetVectPoiNum();
  out->assign(static_cast<size_t>(n > 0 ? n : 0), tagRPT3{});
  for (int i = 0; i < n; ++i)
    if (!duct.GetVectPoi(i, &(*out)[static_cast<size_t>(i)])) return false;
  return n > 0;
}

// The drawing of a live duct, with a window to pick in.
BGB_CZum* pickDrawing(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1) return nullptr;
  BGB_CZum* zum = bfigGetNodeZum(n);
  if (!zum || !bgbWidToPtr(zum->zid, bgbZumCurWid(zum))) return nullptr;
  return zum;
}

// The pick is near enough to the rise: within the duct's half width and the pick size, the
// latter taken across the diagonal of the pick square.
bool nearEnough(const Z_CBzi& duct, const BGB_CZum* zum, const tagRPT& pick, const tagRPT& rise) {
  const double reach = zum->pickAperture / std::cos(M_PI / 4);
  return lfigCmpr1D(planDist(pick, rise) - reach, acdFlexHalfWidth(duct)) <= 0;
}

bool level(const tagRPT3& a, const tagRPT3& b) { return lfigCmpr1D(a.z, b.z) == 0; }

// The guide line shortened by `head` at its start and `tail` at its end; false when nothing is
// left (the line then untouched).
bool shorten(tagRPT line[2], double head, double tail) {
  tagRLINE seg{line[0], line[1]};
  if (lfigCmpr0D(B_CSeg_Fat(&seg, -head, -tail)) <= 0) return false;
  line[0] = seg.s;
  line[1] = seg.e;
  return true;
}

}  // namespace

tagACD_BMvFlexRise& acdFlexRiseState() { return s_state; }

// The state is copied from one kept empty state: assigning a value-initialised temporary of this
// type makes gcc 12 fail in optimised builds.
void acdFlexRiseReset(tagACD_BMvFlexRise* state) {
  static const tagACD_BMvFlexRise empty;
  *state = empty;
}

void acdFlexRiseClear(tagACD_BMvFlexRise* state) {
  const uint8_t keep = state->candIndex;
  acdFlexRiseReset(state);
  state->candIndex = keep;
}

void acdObjSendBufInit(tagZFG_DisplayControl* buf) {
  if (!buf) return;
  buf->head = 0;
  buf->kind = 0;
  buf->index = -1;
  buf->word = 0;
  buf->data = nullptr;
  buf->owner = 0;
}

void acdObjSendBufFree(tagZFG_DisplayControl* buf) {
  if (!buf) return;
  if (buf->owner == 1 && buf->data) zfigKeepAtrDataFree(buf->data);
  buf->data = nullptr;
  buf->owner = 0;
}

int acdPtNotEqual(const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) == 1 ? 0 : 1; }

int acdFlexIsRiseStep(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT pa = plan(a), pb = plan(b);
  return !acdPtNotEqual(pa, pb) && lfigCmpr1D(a.z, b.z) != 0 ? 1 : 0;
}

double acdFlexHalfWidthRound(const Z_CBzi& duct) { return duct.GetDspiGaikei(0) * 0.5; }

double acdFlexHalfWidthFlange(const Z_CBzi& duct) {
  // On the sheet: by the sheet's own scale when it has one, else by the drawing's.
  return duct.GetBziFlnDSiz_OfDbl(0) * 0.5 * accViewScale(duct.GetSheet());
}

double acdFlexHalfWidth(const Z_CBzi& duct) {
  const uint32_t f = duct.GetFlag();
  const bool round = (f & 0x4) && !(f & 0x1000) && !(f & 0x8000);
  return round ? acdFlexHalfWidthRound(duct) : acdFlexHalfWidthFlange(duct);
}

int acmdBMvAnswerEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  return bclbWizdEndTrue(item, rec, ACMD_ANS_SUSPEND, 0, 0);
}

int32_t acmdBMvAnswerPick(int32_t status, uint32_t eventWord, const tagRPT& point, tagACD_BMvFlexRise* state) {
  if (eventWord & kCycleCand) return BCD_ASK_AGAIN;
  if (eventWord & kCycleBase) {
    if (state->candCount > 1) state->candIndex = static_cast<uint8_t>((state->candIndex + 1) % state->candCount);
    return BCD_ASK_AGAIN;
  }
  state->cursor = point;
  return status;
}

int acdFlexRiseCandidates(Z_CBzi& duct, tagACD_BMvFlexRise* state) {
  state->cand[0] = state->rise;
  state->candCount = 1;
  // The crossings of the guide line with the circle of the duct's half width about the rise.
  const double r = acdFlexHalfWidth(duct);
  const tagRLINE guide{state->guide[0], state->guide[1]};
  tagRPT at[2];
  const int found = lxptSegCir(&guide, &state->rise, r, at);
  for (int i = 0; i < found; ++i) state->cand[state->candCount++] = at[i];
  return found > 0 ? 1 : 0;
}

int acdFlexFindRiseNear(Z_CBzi& duct, const tagRPT& pick, tagACD_BMvFlexRise* state) {
  const BGB_CZum* zum = pickDrawing(duct.GetNode());
  std::vector<tagRPT3> v;
  if (!zum || !vertices(duct, &v) || v.size() <= 3) return 0;
  const int n = static_cast<int>(v.size());
  const int b = duct.GetNearBziVct(&pick);
  if (b <= 0 || b + 1 >= n) return 0;
  int u = -1;
  if (acdFlexIsRiseStep(v[static_cast<size_t>(b)], v[static_cast<size_t>(b - 1)]))
    u = b - 1;
  else if (acdFlexIsRiseStep(v[static_cast<size_t>(b)], v[static_cast<size_t>(b + 1)]))
    u = b + 1;
  if (u <= 0 || u + 1 >= n) return 0;
  // The far ends of the two level runs beside the rise.
  const int outerB = b < u ? b - 1 : b + 1;
  const int outerU = b < u ? u + 1 : u - 1;
  const tagRPT3 &vb = v[static_cast<size_t>(b)], &vu = v[static_cast<size_t>(u)];
  const tagRPT3 &ob = v[static_cast<size_t>(outerB)], &ou = v[static_cast<size_t>(outerU)];
  state->rise = plan(vb);
  if (!nearEnough(duct, zum, pick, state->rise)) return 0;
  // Both runs level, in line and leading away from the rise on either side.
  if (!level(vb, ob) || !level(vu, ou)) return 0;
  const tagRPT3 runB = ob.Sub(vb), runU = ou.Sub(vu);
  if (!(zlmGeom3dChkVect(&runB, &runU) & 0x20000)) return 0;
  state->guide[0] = plan(ob);
  state->guide[1] = plan(ou);
  const double limit = duct.GetFlexLimitLeng(-1);
  if (!acdFlexRiseCandidates(duct, state)) return 0;
  return shorten(state->guide, limit, limit) ? 1 : 0;
}

int acdFlexFindRiseAtEnd(Z_CBzi& duct, const tagRPT& pick, tagACD_BMvFlexRise* state) {
  const BGB_CZum* zum = pickDrawing(duct.GetNode());
  std::vector<tagRPT3> v;
  if (!zum || !vertices(duct, &v) || v.size() <= 2) return 0;
  const size_t n = v.size();
  size_t end = 0, inner = 0, outer = 0;
  if (acdFlexIsRiseStep(v[0], v[1])) {
    end = 0;
    inner = 1;
    outer = 2;
  } else if (acdFlexIsRiseStep(v[n - 1], v[n - 2])) {
    end = n - 1;
    inner = n - 2;
    outer = n - 3;
  } else {
    return 0;
  }
  state->rise = plan(v[end]);
  const int near = duct.GetNearBziVct(&pick);
  if (near < 0 || acdPtNotEqual(plan(v[static_cast<size_t>(near)]), state->rise)) return 0;
  if (!nearEnough(duct, zum, pick, state->rise)) return 0;
  if (!level(v[inner], v[outer])) return 0;
  state->guide[0] = plan(v[inner]);
  state->guide[1] = plan(v[outer]);
  if (!acdFlexRiseCandidates(duct, state)) return 0;
  // Outward the rise may go up to the border of the drawing's area: the first crossing that lies
  // before the line's start becomes its start.
  const tagRLINE guide{state->guide[0], state->guide[1]};
  tagRPT at[2];
  if (lxptLineArea(&guide, &zum->paperArea, at) != 2) return 0;
  for (const tagRPT& p : at) {
    tagRPT near{};
    if (lptNearToSeg(&p, &guide, &near) != LFIG_POS_BEFORE) continue;
    state->guide[0] = p;
    break;
  }
  return shorten(state->guide, 0, duct.GetFlexLimitLeng(-1)) ? 1 : 0;
}

int acdFlexPickRise(B_FigNode* node, const tagRPT& pick, tagACD_BMvFlexRise* state) {
  if (!node || bfigIsAlive(node) != 1 || !bfigGetNodeZum(node)) return -1;
  state->node = node;
  Z_CBzi duct(node, 0);
  if (acdFlexFindRiseNear(duct, pick, state) || acdFlexFindRiseAtEnd(duct, pick, state)) {
    if (state->candIndex >= state->candCount) state->candIndex = 0;
    return 0;
  }
  acdFlexRiseClear(state);
  return 1;
}

int acdFlexMoveRise(B_FigNode* node, const tagRPT& rise, const tagRPT& target, const tagRPT& cand,
                    const tagRPT guide[2], bool preview) {
  if (!node || bfigIsAlive(node) != 1) return 0;
  // The rise's two vertices lie in a small square about its plan position.
  CArray<B_CEntRegion> regions;
  B_CEntRegion square;
  const tagRPT corners[4] = {{rise.x - 1.0, rise.y - 1.0}, {rise.x + 1.0, rise.y - 1.0},
                             {rise.x + 1.0, rise.y + 1.0}, {rise.x - 1.0, rise.y + 1.0}};
  square.Set(4, corners);
  square.Optimize();
  regions.Add(square);
  B_CListForm outline;
  BOB_CParametrParm parm(&regions, preview ? &outline : nullptr);
  // The chosen base point follows the target; the rise goes to its foot on the guide line.
  const tagRPT held{target.x - (cand.x - rise.x), target.y - (cand.y - rise.y)};
  const tagRLINE seg{guide[0], guide[1]};
  tagRPT foot{};
  if (lptNearToSeg(&held, &seg, &foot) == LFIG_POS_FAILED) return 0;
  LFG_CMtrans scope;
  const tagRPT by{foot.x - rise.x, foot.y - rise.y};
  lmtransSetMove(&by, 1);
  if (preview) {
    bobjSend(node, BOB_MSG_PARAMETRIC_PREVIEW, &parm);
    if (outline.GetEntryNum() > 0) brubberDraw(bfigGetNodeZum(node)->zid, &outline, 0, 0);
    return 1;
  }
  return bobjSend(node, BOB_MSG_PARAMETRIC_MOVE, &parm) == FIG_MSG_REFUSED ? 0 : 1;
}

int acdFlexRiseDragPreview(tagACD_BMvFlexRise* state, const tagRPT& cursor) {
  const uint8_t k = state->candIndex < state->candCount ? state->candIndex : 0;
  acdFlexMoveRise(state->node, state->rise, cursor, state->cand[k], state->guide, true);
  return 0;
}

int32_t acdFlexRiseCommit(tagACD_BMvFlexRise* state) {
  B_FigNode* node = state->node;
  if (node && bfigIsAlive(node) == 1) {
    ACC_CMainDataGuard guard(0, 1);
    tagZFG_DisplayControl reply;
    acdObjSendBufInit(&reply);
    reply.kind = 1;
    bobjSend(node, ZFG_MSG_DISPLAY_CONTROL, &reply);
    const uint8_t k = state->candIndex < state->candCount ? state->candIndex : 0;
    acdFlexMoveRise(node, state->rise, state->cursor, state->cand[k], state->guide, false);
    reply.kind = 0x1E12;
    bobjSend(node, ZFG_MSG_DISPLAY_CONTROL, &reply);
    reply.kind = 0x2000;
    bobjSend(node, ZFG_MSG_DISPLAY_CONTROL, &reply);
    acdObjSendBufFree(&reply);
  }
  acdFlexRiseReset(state);
  return ACMD_ANS_EXEC;
}
