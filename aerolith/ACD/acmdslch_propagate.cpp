// "slchang" step 501's run engine (see acmdslch_propagate.h): the stretch moved through the part
// objects' alternate forms, then the walk of the run's chain from each moved member.
#include "acmdslch_propagate.h"
#include "acmdslch_twotap.h"
#include "acmdslch_work.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "Acd_BziWord.h"
#include "acd_slch.h"
#include "acd_slch2.h"
#include "acmdslch_cut.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "figstore.h"
#include "forms.h"
#include "lfig_vctmen.h"
#include "ltrans3d_men.h"
#include "partengine.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_hgroupconn.h"
#include "zfg_levelfit.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The point of a member at one of its ends (its axis point there).
bool endPoint(const Z_CBzi& part, int end, tagRPT3* out) {
  const int ctr = part.GetCtrNo(end);
  return ctr >= 0 && part.GetVectPoi(ctr, out) == 1;
}

// A joint that runs along the level plane: its direction at 0 or 180 degrees to it.
bool alongPlane(const tagRVCT3& dir, const tagRMEN3* plane) {
  if (!plane) return false;
  const double a = lfig3dGetVctMenAng(&dir, plane);
  return lfigCmpr1D(a, 0) == 0 || lfigCmpr1D(a, 180) == 0;
}

bool codeIs(const Z_CBziComn& part, const char* a, const char* b) {
  char code[16] = {};
  if (part.GetBuzaiCode(code) != 1) return false;
  return std::strcmp(code, a) == 0 || std::strcmp(code, b) == 0;
}

// Writes the member's alternate form as its new one under an undo mark: a copy of its form with
// every vertex replaced by the alternate one, handed to the member (figure message 0x50001, mode
// 3); the member joined again where its ends now meet others. False (the mark wound back) when
// the host refused the form.
bool writeForm(const Z_CBzi& part) {
  B_FigNode* n = part.GetNode();
  B_CFormVctPt form;
  for (tagRPT3 p{}; part.GetAltVct(static_cast<int>(form.GetNum()), &p) == 1;) form.Add(p);
  if (form.GetNum() == 0) return false;
  tagZFG_BziChgRec rec{};
  rec.fig = n;
  rec.mode = 3;
  rec.form = &form;
  BFGUR_CMark mark;
  mark.Now(0);
  if (bobjSend(n, FIT_MSG_NEW_FORM, &rec) == FIG_MSG_REFUSED) {
    mark.Wind();
    return false;
  }
  zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  return true;
}

void addOnce(std::vector<B_FigNode*>* list, B_FigNode* n) {
  if (list && n && std::find(list->begin(), list->end(), n) == list->end()) list->push_back(n);
}

// Whether a member reached across `c` (its connection back to the origin) can follow the origin.
bool canFollow(B_FigNode* member, uint16_t shape, const tagZ_ChainConnect& c, const tagRMEN3* plane) {
  if (!acdSlchIsMember(member)) return false;
  if (shape == 0x2060 || shape == 0x2160) return true;
  Z_CBzi part(member, 1);
  if (!part.GetNode()) return false;
  if (part.GetFlngCnt() == 1) return true;
  const bool bendOrRiser = shape == 0x40 || shape == 0x1020 || shape == 0x2030 || shape == 0x3020 ||
                           codeIs(part, "DDCTD01SCV", "DDCTD01SV6");
  // Without a level plane (a move by an amount) such a piece follows as the run does.
  return bendOrRiser && (!plane || alongPlane(c.dir, plane));
}

// The figures the host made for a member join its placement group and the hidden group of the
// figure picked first (a group is begun only for figures made).
void groupMade(const tagACD_SlchRun& run, B_FigNode* member, const CArray<B_FigNode*>& created,
               std::vector<B_FigNode*>* changed) {
  if (created.GetSize() == 0) return;
  auto* group = new ZFG_CSetHGroupConnect;
  group->Set(run.anchor ? run.anchor : member, 0);
  for (int i = 0; i < created.GetSize(); ++i) {
    bpgPlaceGroupAttrAdd(member, created[i]);
    group->Add(created[i]);
    addOnce(changed, created[i]);
  }
  bfigConnectTblEntry(group, 1);
}

// The rise or drop fitting at the member's end `own` toward a member that kept its place.
void insertFitting(const tagACD_SlchRun& run, B_FigNode* member, int16_t own, int16_t fittingKind, int32_t mode1,
                   int32_t mode2, std::vector<B_FigNode*>* changed) {
  tagACD_SlchFittingParm rq;
  rq.ownNo = own;
  rq.fitting = fittingKind;
  rq.mode1 = mode1;
  rq.mode2 = mode2;
  BPG_CPlaceGroup::Instance()->SetMode(0);
  if (bobjSend(member, ZFG_MSG_LEVEL_FITTING, &rq) == FIG_MSG_REFUSED) return;
  groupMade(run, member, rq.created, changed);
  for (int i = 0; i < rq.changed.GetSize(); ++i)
    if (alive(rq.changed[i]) && rq.changed[i] != member) addOnce(changed, rq.changed[i]);
}

// Moves the end `own` of a rise joint by `d` (0x5279C); the figures the host made join the member's
// placement group and the hidden group of the figure picked first. False when the host refused
// or the member is gone.
bool reseatEndPiece(const tagACD_SlchRun& run, B_FigNode* member, int16_t own, const tagRPT3& d,
                    std::vector<B_FigNode*>* changed) {
  BPG_CPlaceGroup::Instance()->SetMode(0);
  tagACD_SlchMoveEndParm rq;
  rq.ownNo = own;
  rq.move = d;
  rq.fitting = 0xFF;
  rq.mode = 1;
  if (bobjSend(member, ZFG_MSG_MOVE_END, &rq) == FIG_MSG_REFUSED || !alive(member)) return false;
  groupMade(run, member, rq.created, changed);
  return true;
}

}  // namespace

int acmdSlchPropagateRun(const tagACD_SlchRun& run, int table, int from, int16_t fittingKind, const tagRMEN3* plane,
                         const tagRPT3* base, std::vector<B_FigNode*>* changed, int32_t mode1, int32_t mode2) {
  Z_CChainInfo* chain = run.chain;
  Z_CChainInfo::Entry* self = chain ? chain->Tbl(table) : nullptr;
  if (!self) return 0;
  B_FigNode* member = self->node;
  if (from >= 0) {
    // Follow the member reached from: it must have moved (mark 0) and be a member.
    const Z_CChainInfo::Entry* origin = chain->Tbl(from);
    if (!origin || origin->mark != 0 || !acdSlchIsMember(origin->node)) return 0;
    const tagZ_ChainConnect* back = nullptr;
    for (const tagZ_ChainConnect& c : self->cncts) {
      if (c.next != from || !alive(c.partner)) continue;
      if (c.nextCnct >= 0 && size_t(c.nextCnct) < origin->cncts.size() &&
          (origin->cncts[size_t(c.nextCnct)].flags & ZCHAIN_CNCT_SKIP))
        continue;
      back = &c;
      break;
    }
    // A member that keeps its place, or that this change moved already (reached again by
    // another way), stays as it is.
    if (!back || self->mark != 0) return 0;
    if (changed && std::find(changed->begin(), changed->end(), member) != changed->end()) return 0;
    // The displacement of the joint: where the origin's end is now less where the joint was.
    Z_CBzi originPart(origin->node, 1);
    tagRPT3 now{};
    if (!originPart.GetNode() || !endPoint(originPart, back->hisEnd, &now)) return 0;
    const tagRPT3 d{now.x - back->ref[0].x, now.y - back->ref[0].y, now.z - back->ref[0].z};
    if (!canFollow(member, self->classWord, *back, plane)) return 0;
    Z_CBzi part(member, 1);
    if (part.SetAltInit() != 1) return 0;
    if (codeIs(part, "DDCTD01SCV", "DDCTD01SV6")) {
      // A rise joint takes the change in itself: its end at the joint follows, its other end
      // keeps its place and joint.
      if (!reseatEndPiece(run, member, back->ownEnd, d, changed)) return 0;
      addOnce(changed, member);
      return 1;
    }
    const bool laid = alongPlane(back->dir, plane) && base && part.SetAltFaceArrng(plane, base) == 1;
    if (!laid && part.AltVctTransMove(&d, 1) != 1) return 0;
    if (!writeForm(part)) return 0;
    addOnce(changed, member);
  }
  // Walk on behind every joint but the one reached through, then close each joint.
  const bool isMember = acdSlchIsMember(member) == 1;
  const std::vector<tagZ_ChainConnect> cncts = self->cncts;   // the walk below may read the chain again
  for (const tagZ_ChainConnect& c : cncts) {
    if ((c.flags & ZCHAIN_CNCT_SKIP) || c.next == from || c.next < 0) continue;
    const tagRMEN3* planeCopy = plane;
    acmdSlchPropagateRun(run, c.next, table, fittingKind, planeCopy, base, changed, mode1, mode2);
    if (!isMember || !alive(member) || (c.kind != 0 && c.kind != 2)) continue;
    Z_CChainInfo::Entry* partner = chain->Tbl(c.next);
    if (!partner || !alive(partner->node)) continue;
    Z_CBzi part(member, 1);
    if (partner->follow == 1) {
      // A member hanging on a branch member is carried by what the branch end moved.
      if (part.GetFlngCnt() < 3) continue;
      Z_CBzi hung(partner->node, 1);
      tagRPT3 mine{}, his{};
      if (!endPoint(part, c.ownEnd, &mine) || !endPoint(hung, c.hisEnd, &his)) continue;
      const tagRPT3 d{mine.x - his.x, mine.y - his.y, mine.z - his.z};
      if (hung.SetAltInit() != 1 || hung.AltVctTransMove(&d, 1) != 1) continue;
      if (lfigCmpr0D(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z)) == 0) continue;
      if (!writeForm(hung)) return 0;
      addOnce(changed, partner->node);
      continue;
    }
    // A cut end re-seated before the change is joined again before its fitting goes in.
    acmdSlchReconnectCutEnd(run.work, member, c.ownEnd, partner->node);
    // A member rebuilt as another part (its shape no more the chain's) at a level end needs no
    // fitting there.
    const int ctr = part.GetCtrNo(c.ownEnd);
    tagRPT3 v{};
    if (acdBziBaseWord(part) != self->classWord && ctr >= 0 && part.GetFlngNo(ctr) != -1 &&
        part.GetCtrVct(c.ownEnd, &v) == 1 && zlmchkpos3dKobaiHzVct(&v) != 0)
      continue;
    insertFitting(run, member, c.ownEnd, fittingKind, mode1, mode2, changed);
  }
  return 1;
}

void acmdSlchShiftPlane(tagACD_SlchLayState* s, double half) {
  s->shifted = s->plane;
  const double l = std::sqrt(s->base.x * s->base.x + s->base.y * s->base.y + s->base.z * s->base.z);
  // The base direction points from the centre line to the face: the centre lies against it.
  if (lfigCmpr0D(l) != 0) {
    const tagRPT3 by{-s->base.x / l * half, -s->base.y / l * half, -s->base.z / l * half};
    ltrans3dMoveMen(&s->shifted, &by, 0);
  }
  s->layBase = {0, 0, 0};
}

int acmdSlchLayMember(Z_CBzi& part, tagACD_SlchLayState* s, bool relative, const tagRPT3& by, int upperPort,
                      int lowerPort) {
  const tagRPT3 centre{0, 0, 0};
  const bool faced = lfigCmpr0D(std::fabs(s->base.z) + std::fabs(s->base.x) + std::fabs(s->base.y)) != 0;
  auto lay = [&](const tagRMEN3& plane, const tagRPT3& base) {
    return relative ? part.AltVctTransMove(&by, 1) : part.SetAltFaceArrng(&plane, &base);
  };
  // The section's second size at the connection below (the first one of a round duct).
  const int below = lowerPort >= 0 ? lowerPort : 0;
  if (part.GetPartFlag() & ACD_SLCH_SECTION_STEP) {
    if (!s->shiftPending) {
      if (lay(s->plane, s->base) != 1) return 0;
      acmdSlchShiftPlane(s, part.ToAU(part.GetDdctSizeH(below)) / 2);
      s->shiftPending = 1;
      return 1;
    }
    // The step ends: the member's end toward the previous member stays as the shifted plane
    // lays it, its end below is laid by the face again.
    if (lay(s->shifted, s->layBase) != 1) return 0;
    s->shiftPending = 0;
    if (relative || lowerPort < 0 || !faced || upperPort < 0) return 1;
    const int ctr = part.GetCtrNo(upperPort);
    if (ctr < 0) return 1;
    const int inner = ctr == 0 ? 1 : ctr - 1;
    tagRPT3 keep[2]{};
    const int kept0 = part.GetAltVct(ctr, &keep[0]), kept1 = part.GetAltVct(inner, &keep[1]);
    if (part.SetAltFaceArrng(&s->plane, &s->base) != 1) return 0;
    if (kept0 == 1) part.SetAltVct(ctr, &keep[0]);
    if (kept1 == 1) part.SetAltVct(inner, &keep[1]);
    return 1;
  }
  if (s->shiftPending) return lay(s->shifted, s->layBase);
  if (!relative && s->roundBase && faced && part.IsRoundDuct()) {
    // A round duct of a run that offers the base: its face at the plane, its centre half its
    // diameter inside.
    const double half = part.ToAU(part.GetDspiSize(below)) / 2;
    if (lfigCmpr0D(half) != 0) {
      acmdSlchShiftPlane(s, half);
      return part.SetAltFaceArrng(&s->shifted, &centre);
    }
  }
  return lay(s->plane, s->base);
}

int acmdSlchMoveStretch(const tagACD_SlchRun& run, ACD_Slch2SelList* list, const tagACD_Slch2PanelData* state,
                        double refLevel, std::vector<B_FigNode*>* changed) {
  Z_CChainInfo* chain = run.chain;
  const bool relative = state->mode != ACD_SLCH2_MODE_FL;
  const tagRPT3 base{0, 0, state->base == ACD_SLCH_BASE_TOP ? 100.0 : state->base == ACD_SLCH_BASE_BOTTOM ? -100.0 : 0.0};
  tagRMEN3 plane{0, 0, 1, 0};
  tagACD_SlchLayState lay;
  lay.base = base;
  lay.roundBase = run.work ? run.work->roundBase : 0;
  auto listed = [&](B_FigNode* n) {
    return std::any_of(list->begin(), list->end(), [&](const tagACD_Slch2SelData& e) { return e.node == n; });
  };
  for (tagACD_Slch2SelData& e : *list) {
    B_FigNode* n = e.node;
    if (!alive(n)) continue;
    double value = state->value;
    plane.d = -accScaleByView(&value, accNodeSheet(n));
    const double dz = acmdSlch2LevelDelta(n, state, refLevel);
    if (lfigCmpr0D(dz) == 0) continue;
    const int own = acmdSlch2MoveInItself(&e, dz);
    if (own < 0) return 1;
    if (own > 0) continue;
    // Laid onto a floor level between two picked members, a two-tap member of the stretch becomes
    // the straight between its taps first.
    if (!relative && chain && run.work && run.work->member1 != run.work->member2 && acmdSlchIsTwoTapMember(n))
      acmdSlchRebuildTapMember(chain, chain->GetChainTblNo(n));
    Z_CBzi part(n, 1);
    if (part.SetAltInit() != 1) return 1;
    const tagRPT3 by{0, 0, dz};
    // The member's ports toward the previous and the next member along the marked path.
    int upper = -1, lower = -1;
    if (chain) {
      const int t = chain->GetChainTblNo(n);
      const Z_CChainInfo::Entry* en = t >= 0 ? chain->Tbl(t) : nullptr;
      if (en && en->upper >= 0 && size_t(en->upper) < en->cncts.size()) upper = en->cncts[size_t(en->upper)].ownEnd;
      if (en && en->lower >= 0 && size_t(en->lower) < en->cncts.size()) lower = en->cncts[size_t(en->lower)].ownEnd;
    }
    lay.plane = plane;
    if (!lay.shiftPending) lay.shifted = plane;
    if (acmdSlchLayMember(part, &lay, relative, by, upper, lower) != 1 || !writeForm(part)) return 1;
    e.subId = zfigBziGetSubID(n);
    addOnce(changed, n);
  }
  // The moved members meet again where they met; their joints are left out of the walk.
  for (const tagACD_Slch2SelData& e : *list)
    if (acdSlchIsMember(e.node)) zfigSetBziSetugoInfo(e.node, 0, 0, nullptr, nullptr);
  if (!chain) return 0;
  for (int t = 0; t < chain->GetCount(); ++t) {
    Z_CChainInfo::Entry* en = chain->Tbl(t);
    en->mark = std::find(run.kept.begin(), run.kept.end(), en->node) != run.kept.end() ? 1 : 0;
    for (tagZ_ChainConnect& c : en->cncts)
      if (listed(en->node) && listed(c.partner)) c.flags |= ZCHAIN_CNCT_SKIP;
  }
  BFG_CConnectMng connections;
  connections.Begin();
  const int16_t kind = static_cast<int16_t>(state->fitting);
  for (const tagACD_Slch2SelData& e : *list) {
    const int t = chain->GetChainTblNo(e.node);
    if (t < 0 || !alive(e.node) || e.ownMove) continue;
    acmdSlchPropagateRun(run, t, -1, kind, relative ? nullptr : &plane, &base, changed, 1, run.pickPriority);
  }
  connections.End();
  return 0;
}
