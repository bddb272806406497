// The last step of every reducer drag: a reducer dropped directly against another size step of
// its part family (a reducer or an elbow) lets that neighbour take its size step over, so that
// one fitting remains where the designer now has two; a reducer left with one size on both ends
// is then taken out and its two pipes become one.
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_PipeKind.h"
#include "ACC_SourceInfo.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Remake.h"
#include "ACD_BMovKanro_Util.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "figstore.h"
#include "geomkit.h"
#include "framekit.h"
#include "member_routemove.h"
#include "partengine.h"
#include "zbzi.h"

ACMD_SOURCE_INFO(".\\ACD_BMovKanro_Merge");

using namespace acd_bmv;

namespace {

constexpr uint32_t kAskReducer = 0x5004013F;
constexpr uint32_t kAskFitting = 0x50040140;
constexpr int kAnswerNo = 7;

bool isStep(B_FigNode* n) {
  const uint16_t k = alive(n) ? zfigBziGetSubID(n) : 0xFFFF;
  return k == ID_PIPE_REJ || k == ID_PIPE_FREE_REJ || k == ID_PIPE_ERUBO || k == ID_PIPE_FREE_ERUBO;
}

bool isPipeReducer(B_FigNode* n) {
  const uint16_t k = alive(n) ? zfigBziGetSubID(n) : 0xFFFF;
  return k == ID_PIPE_REJ || k == ID_PIPE_FREE_REJ;
}

// The family is the code's first four characters, the kind the six after them.
bool sameFamily(const std::string& a, const std::string& b) {
  return a.size() >= 4 && b.size() >= 4 && a.compare(0, 4, b, 0, 4) == 0;
}
bool eccentric(const std::string& code) { return code.size() >= 10 && code.compare(4, 6, "T01ESC") == 0; }

void rejoin(B_FigNode* n) {
  if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
}

// The straight's end at `from` brought to `to`.
void endTo(B_FigNode* straight, const tagRPT3& from, const tagRPT3& to) {
  tagACC_NodeListParm r{};
  r.oldPt = from;
  r.newPt = to;
  bobjSend(straight, ZFG_MSG_FLEX_VERTEX, &r);
}

// The trial of the neighbour with the target sizes; true when every port answers its size.
bool trialFits(Z_CBzi& n, const std::vector<int16_t>& sizes, const std::vector<tagRPT3>* form) {
  if (n.SetAltInit() != 1) return false;
  if (form)
    for (size_t i = 0; i < form->size(); ++i) n.SetAltVct(static_cast<int>(i), &(*form)[i]);
  for (size_t k = 0; k < sizes.size(); ++k) n.SetAltSize(static_cast<int>(k), sizes[k], -1);
  B_FigNode* node = n.GetNode();
  ACD_CShokiFlagGuard g0(acmdBMvShokiBlock(node, 0)), g1(acmdBMvShokiBlock(node, 1));
  if (n.BziPreAlt(nullptr) != 1) return false;
  for (size_t k = 0; k < sizes.size(); ++k)
    if (n.GetAltSize(static_cast<int>(k)) != sizes[k]) return false;
  return true;
}

// A reducer of one size on both ends is taken out; the pipes on its two sides meet again (and
// become one straight when both are straights), or a new pipe bridges its place.
void dropEvenReducer(B_FigNode* n) {
  if (!isPipeReducer(n)) return;
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (ps.size() != 2 || ps[0].size1 != ps[1].size1) return;
  B_FigNode* a = joinedAt(n, ps[0]);
  B_FigNode* b = joinedAt(n, ps[1]);
  const tagRPT3 p1 = ps[0].point, p2 = ps[1].point;
  B_FigNode* model = alive(a) ? a : b;
  B_FigNode* made = nullptr;
  if (!isStraight(a) && !isStraight(b)) made = acmdBMvMakePipeOfNode(model, nullptr, p1, p2, -1, 255);
  bobjDelete(n, 0);
  if (isStraight(a) && isStraight(b)) {
    mergeStraights(a, p1, p2, b);
  } else if (isStraight(a)) {
    endTo(a, p1, p2);
    rejoin(a);
  } else if (isStraight(b)) {
    endTo(b, p2, p1);
    rejoin(b);
  } else {
    rejoin(made);
  }
}

}  // namespace

int acmdBMvMergeNeighbour(Z_CBzi& reducer) {
  B_FigNode* node = reducer.GetNode();
  if (!alive(node)) return 0;
  const std::vector<ZFG_PortEntry> own = accPortList(node);
  if (own.size() != 2) return 0;
  const std::string ownCode = codeOf(node);
  for (int d = 0; d < 2; ++d) {
    const int o = 1 - d;
    B_FigNode* n = joinedAt(node, own[static_cast<size_t>(d)]);
    if (!isMember(n) || !isStep(n)) continue;
    const std::string code = codeOf(n);
    if (!sameFamily(code, ownCode) || eccentric(code) || eccentric(ownCode)) continue;
    const std::vector<ZFG_PortEntry> np = accPortList(n);
    const int h = portAt(np, own[static_cast<size_t>(d)].point);
    if (h < 0) continue;
    // The neighbour takes the moved reducer's far size at the end that touches it.
    std::vector<int16_t> sizes;
    for (size_t k = 0; k < np.size(); ++k)
      sizes.push_back(static_cast<int>(k) == h ? own[static_cast<size_t>(o)].size1 : np[k].size1);
    Z_CBzi part(n, 1);
    std::vector<tagRPT3> form = accFigPoints(n);
    bool reversed = false;
    if (!trialFits(part, sizes, nullptr)) {
      // Only made the other way round: its two ends exchanged.
      if (np.size() != 2 || form.size() < 3) continue;
      std::swap(form[1], form[2]);
      std::swap(sizes[0], sizes[1]);
      if (!trialFits(part, sizes, &form)) continue;
      reversed = true;
    }
    // The two must lie in line: the neighbour's end faces the way the reducer runs from it.
    const tagRPT3 axis = unit(sub(own[static_cast<size_t>(o)].point, own[static_cast<size_t>(d)].point));
    const tagRPT3 face = unit(sub(np[static_cast<size_t>(h)].point, np[static_cast<size_t>(h)].body));
    if (lfigCmpr0D(dot(axis, face) - 1.0) != 0) continue;
    const char* const inserts[] = {"\n", nullptr};
    bmsgSet(isPipeReducer(n) ? kAskReducer : kAskFitting, 4, inserts, 0);
    if (bmsgDispMsgBox(0) == kAnswerNo) continue;
    int16_t made[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < sizes.size() && k < 4; ++k) made[k] = sizes[k];
    B_CFormVctPt f;
    for (const tagRPT3& p : form) f.Add(p);
    if (acmdBMvRemakeMember(part, made, reversed ? &f : nullptr, std::string(), isPipeReducer(n) ? 1 : 0, 255, 0) != 1)
      continue;
    // The moved reducer goes; the member on its far side reaches the neighbour.
    B_FigNode* far = joinedAt(node, own[static_cast<size_t>(o)]);
    const tagRPT3 farPt = own[static_cast<size_t>(o)].point;
    bpgPlaceGroupAttrAdd(node, n);
    bobjDelete(node, 0);
    BPG_CPlaceGroup::Instance()->SetMode(0);
    const std::vector<ZFG_PortEntry> now = accPortList(n);
    // Its end nearest to where the moved reducer touched it.
    int touch = -1;
    for (size_t k = 0; k < now.size(); ++k)
      if (touch < 0 || dist(now[k].point, own[static_cast<size_t>(d)].point) <
                           dist(now[static_cast<size_t>(touch)].point, own[static_cast<size_t>(d)].point))
        touch = static_cast<int>(k);
    if (isStraight(far) && touch >= 0) endTo(far, farPt, now[static_cast<size_t>(touch)].point);
    rejoin(far);
    rejoin(n);
    dropEvenReducer(n);
    BPG_CPlaceGroup::DeleteInstance();
    return 1;
  }
  return 0;
}
