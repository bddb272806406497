// "bedit" step 504: the run section move. The user picks the first and the last member of a
// section of a duct or pipe run, then drags the section, with the branches that hang off it,
// along the line of its end joints; the members joined at both ends are stretched or shortened to
// meet it again. It shares the slide move's record, commit and preview (AcmdBEdit03.h).
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RMov.h"
#include "ACD_BMovKanro_Util.h"
#include "ACMDSRCH.h"
#include "asl_chaindata.h"
#include "AcmdBEdit02.h"
#include "AcmdBEdit03.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "partengine.h"
#include "propkit.h"
#include "stepkit.h"
#include "syskit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBEdit02");

using namespace acd_bmv;

namespace {

constexpr uint32_t kMsgVertical = 0x50040033;
constexpr uint32_t kMsgNoChain = 0x50040034;
constexpr uint32_t kMsgBranchBack = 0x50040035;
constexpr double kFar = 2000000.0;

tagACD_BMvSlideWork s_work;
B_FigNode* s_member[2] = {nullptr, nullptr};
uint8_t s_savedBase = 0;
ZFG_PortEntry s_itemPort[ACD_BMV_MAX_ITEMS];   // the port of each item's member at its joint

void keyedBox(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

bool pickable(B_FigNode* n) {
  if (!alive(n)) return false;
  const uint32_t id = bfigHandleID(n);
  if (id != 0x500 && id != 0x600 && id != 0x50120 && id != 0x60120) return false;
  const uint16_t sub = zfigBziGetSubID(n);
  if (id == 0x500 || id == 0x600) {
    if ((sub & 0xF000) == 0x4000 || (sub & 0xF000) == 0x5000 || static_cast<int16_t>(sub) >= 0x7000) return false;
  }
  return !accPortList(n).empty();
}

// The sheets of two figures are one or connected.
bool sheetsJoin(B_FigNode* a, B_FigNode* b) {
  BGB_CSheet* sa = accNodeSheet(a);
  BGB_CSheet* sb = accNodeSheet(b);
  return sa && sb && (sa == sb || ZGB_sCSys.IsSheetConnect(sa, sb) != 0);
}

std::vector<B_FigNode*> neighbours(B_FigNode* n) {
  std::vector<B_FigNode*> out;
  for (const ZFG_PortEntry& p : accPortList(n))
    if (B_FigNode* j = joinedAt(n, p)) out.push_back(j);
  return out;
}

// A branch off the section, from `start` on: everything reached without passing the section.
// False when it comes back to one of the picked members.
bool collectBranch(B_FigNode* start, const std::set<B_FigNode*>& section, std::set<B_FigNode*>* moving) {
  std::vector<B_FigNode*> todo{start};
  while (!todo.empty()) {
    B_FigNode* n = todo.back();
    todo.pop_back();
    if (moving->count(n)) continue;
    if (n == s_member[0] || n == s_member[1]) return false;
    moving->insert(n);
    for (B_FigNode* j : neighbours(n)) {
      if (j == s_member[0] || j == s_member[1]) return false;
      if (!section.count(j) && !moving->count(j)) todo.push_back(j);
    }
  }
  return true;
}

tagRPT3 footOnLine(const tagRPT3& p, const tagRVCT3& line) {
  const tagRPT3 d = sub(line.e, line.s);
  const double l2 = dot(d, d);
  return l2 > 0 ? add(line.s, mul(d, dot(sub(p, line.s), d) / l2)) : line.s;
}

// The outer joint of a picked member: a port joined to a member that is not on the section, other
// than the small parts (flanges, caps, plugs) closing a free end, which go into `carried`.
bool outerJoint(B_FigNode* m, const std::set<B_FigNode*>& section, ZFG_PortEntry* out,
                std::set<B_FigNode*>* carried) {
  bool found = false;
  for (const ZFG_PortEntry& p : accPortList(m)) {
    B_FigNode* j = joinedAt(m, p);
    if (!j || section.count(j)) continue;
    std::vector<B_FigNode*> chain;
    if (acmdBMvCarriedChain(m, p, &chain) == 0 && !chain.empty()) {
      carried->insert(chain.begin(), chain.end());
    } else if (!found) {
      *out = p;
      found = true;
    }
  }
  return found;
}

std::vector<B_FigNode*> s_chain;   // the section's members, first member to second

}  // namespace

int acmdBMvStep504Chain() {
  tagACD_BMvSlideCand& c = s_work.cand[0];
  s_chain.clear();
  // The host's chain of the run from the first member to the second.
  ASL_CChainData chain;
  if (aslMakeChain(s_member[0], bfigGetNodeZum(s_member[0]), s_member[1], &chain) != 0) return 2;
  for (const tagASL_ChainEntry& e : chain.entries) s_chain.push_back(e.node);
  const std::set<B_FigNode*> section(s_chain.begin(), s_chain.end());
  std::set<B_FigNode*> branches;
  // What branches off the members between the two is carried with them.
  for (size_t i = 1; i + 1 < chain.entries.size(); ++i) {
    if (!chain.entries[i].port.many) continue;
    for (B_FigNode* j : neighbours(s_chain[i]))
      if (!section.count(j) && !collectBranch(j, section, &branches)) return 3;
  }
  for (size_t i = 1; i < s_chain.size(); ++i)
    if (!sheetsJoin(s_chain[i - 1], s_chain[i])) return 1;
  // The moving set: the section first, then its branches.
  c.moving = s_chain;
  for (B_FigNode* n : branches)
    if (!section.count(n)) c.moving.push_back(n);
  return 0;
}

int acmdBMvStep504Ends() {
  tagACD_BMvSlideCand& c = s_work.cand[0];
  const std::set<B_FigNode*> section(s_chain.begin(), s_chain.end());
  std::set<B_FigNode*> carried;
  ZFG_PortEntry ends[2];
  bool has[2];
  for (int k = 0; k < 2; ++k) has[k] = outerJoint(s_member[k], section, &ends[k], &carried);
  for (B_FigNode* n : carried)
    if (std::find(c.moving.begin(), c.moving.end(), n) == c.moving.end()) c.moving.push_back(n);
  if (!has[0] && !has[1]) return 1;
  const tagRVCT3 line0 = has[0] ? tagRVCT3{ends[0].body, ends[0].point} : tagRVCT3{ends[1].body, ends[1].point};
  if (has[0] && has[1]) {
    const tagRVCT3 line1{ends[1].body, ends[1].point};
    const double a = lfig3dGetVctVctAng(&line0, &line1);
    if (lfigCmprAng(a, 0) != 0 && lfigCmprAng(a, 180) != 0) return 1;
  }
  if (lfigCmpr0D(line0.e.x - line0.s.x) == 0 && lfigCmpr0D(line0.e.y - line0.s.y) == 0) {
    bmsgSet(kMsgVertical, 4, nullptr, 0);
    bmsgDispStsBar(0);
    return 1;
  }
  // One item per outer joint, the first member's first.
  c.itemCount = 0;
  for (int k = 0; k < 2; ++k) {
    if (!has[k] || c.itemCount >= ACD_BMV_MAX_ITEMS) continue;
    tagACD_BMvSlideItem& it = c.items[c.itemCount];
    it.member = s_member[k];
    it.jointCtr = ends[k].tap;
    it.joint = ends[k].point;
    it.dirPt = ends[k].body;
    it.neighbour = joinedAt(s_member[k], ends[k]);
    s_itemPort[c.itemCount++] = ends[k];
  }
  return 0;
}

int acmdBMvStep504Collect() {
  s_work = tagACD_BMvSlideWork{};
  s_work.count = 1;
  tagACD_BMvSlideCand& c = s_work.cand[0];
  if (const int r = acmdBMvStep504Chain(); r != 0) return r;
  if (acmdBMvStep504Ends() != 0) return 1;
  const tagRVCT3 line0{c.items[0].dirPt, c.items[0].joint};
  // Base points and the move line along the first joint's line, bounded by how far the
  // neighbours beyond each item can shorten.
  const tagRPT3 u = unit(sub(line0.e, line0.s));
  c.base[0] = c.source[0] = c.items[0].joint;
  c.baseCount = 1;
  c.baseIndex = 0;
  c.moveSeg = {sub(c.base[0], mul(u, kFar)), add(c.base[0], mul(u, kFar))};
  double limitEnd = 1.7976931348623157e308, limitStart = 1.7976931348623157e308;
  for (int k = 0; k < c.itemCount; ++k) {
    tagACD_BMvSlideItem& it = c.items[k];
    const tagRPT3 far = acmdBMvItemFarLimit(it.member, s_itemPort[k], c.listA[k], c.listB[k]);
    const tagRPT3 foot = footOnLine(it.joint, c.moveSeg);
    if (k > 0 && c.baseCount < ACD_BMV_MAX_BASES) {
      c.base[c.baseCount] = foot;
      c.source[c.baseCount] = it.joint;
      c.baseIndex = c.baseCount++;
    }
    const tagRVCT3 endLine{it.dirPt, it.joint};
    const double a = lfig3dGetVctVctAng(&line0, &endLine);
    const double d = dist(it.joint, far);
    const tagRPT3 limit = sub(footOnLine(far, c.moveSeg), sub(foot, c.base[0]));
    if (lfigCmprAng(a, 0) == 0 && d < limitEnd) {
      c.moveSeg.e = limit;
      limitEnd = d;
    } else if (lfigCmprAng(a, 180) == 0 && d < limitStart) {
      c.moveSeg.s = limit;
      limitStart = d;
    }
  }
  acmdBMvClipMoveSegToSheet(&c, c.items[0].member);
  s_work.dest = c.base[c.baseIndex];
  return lchkpos3dPtPt(&c.moveSeg.s, &c.moveSeg.e) == 1 ? -1 : 0;
}

int acmdBMvStep504MemberTest(B_FigNode* node) {
  if (!pickable(node)) return 1;
  // The ends that lead on to a real member (not only to the flanges or caps closing it): one
  // or two; a member joined more ways is no piece of one run.
  int connected = 0;
  for (const ZFG_PortEntry& p : accPortList(node)) {
    if (!joinedAt(node, p)) continue;
    std::vector<B_FigNode*> chain;
    if (acmdBMvCarriedChain(node, p, &chain) != 0 || chain.empty()) ++connected;
  }
  return connected == 0 || connected > 2 ? 1 : 0;
}

namespace {

void startDrag() {
  const tagACD_BMvSlideCand& c = s_work.cand[0];
  // The first member enters the image, each further one is added to it.
  bool entered = false;
  for (B_FigNode* n : c.moving) {
    const std::vector<tagRPT3> pts = accFigPoints(n);
    if (pts.size() < 2) continue;
    B_CListForm list;
    B_CFormVctPt f;
    f.Add(pts[0]);
    f.Add(pts[1]);
    list.Entry(f);
    if (entered) bdragAddEntry(&list);
    else entered = bdragStartEntry(&list, nullptr, 0, 0xFFFF, 0, 0) == 1;
  }
  if (!entered) bdragStartEntry(nullptr, nullptr, 0, 0xFFFF, 0, 0);
  const tagRPT base{c.base[c.baseIndex].x, c.base[c.baseIndex].y};
  bdragSetBasePoint(&base);
}

void freeWork() { s_work = tagACD_BMvSlideWork{}; }

struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

AcmdStepTables<3> s_tables;

struct SectionStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};

}  // namespace

int acmdBMvSelCond504(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  return 0;
}

namespace {

B_FigNode* pickedNode(tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return nullptr;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  return pr && bclbZidExistChk(pr->zid) ? pr->node : nullptr;
}

}  // namespace

int acmdBMvStep504Pick0(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = pickedNode(rec);
  if (acmdBMvStep504MemberTest(n) != 0) return BCD_CB_REFUSE;
  s_member[0] = n;
  return 0;
}

int acmdBMvStep504Pick1(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = pickedNode(rec);
  if (!pickable(n) || n == s_member[0] || !alive(s_member[0])) return BCD_CB_REFUSE;
  if (!sheetsJoin(s_member[0], n) || acmdBMvStep504MemberTest(n) != 0) return BCD_CB_REFUSE;
  s_member[1] = n;
  const int r = acmdBMvStep504Collect();
  if (r == 2) keyedBox(kMsgNoChain);
  if (r == 3) keyedBox(kMsgBranchBack);
  if (r != 0) {
    freeWork();
    return BCD_CB_REFUSE;
  }
  startDrag();
  return 0;
}

int acmdBMvStep504DragCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0 || s_work.count == 0) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  acmdBMvSlidePreview(pr->zid, &s_work, mouse);
  return 0;
}

namespace {

SectionStepRecord s_rec = [] {
  SectionStepRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_bedit, sizeof(SectionStepRecord), {},
                      {{.guidance = 0x4227, .inputMode = 0x100, .selMode = 1, .selCond = &acmdBMvSelCond504,
                        .pickFilter = &acmdBMvStep504Pick0},
                       {.guidance = 0x4229, .inputMode = 0x100, .selMode = 1, .selCond = &acmdBMvSelCond504,
                         .pickFilter = &acmdBMvStep504Pick1},
                       {.guidance = 0x4207, .inputMode = 0x100, .drag = &acmdBMvStep504DragCallback}}, s_tables);
  return r;
}();

int32_t commit() {
  tagACD_BMvSlideCand& c = s_work.cand[0];
  if (c.moving.empty() || lchkpos3dPtPt(&s_work.dest, &c.base[c.baseIndex]) == 1) return ACMD_ANS_EXEC;
  ACC_CMainDataGuard guard(0, 1);
  ACC_CRMoveJointScope joints;
  acmdBMvSlideCommit(&s_work, 0);
  acmdBMvMoveFigures(&s_work);
  acmdBMvRejoinSide(&s_work, 0, 0, nullptr);
  acmdBMvRejoinSide(&s_work, 1, 0, nullptr);
  acmdBMvSlideJoinAll(&s_work);
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdBMvStep504(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: answer = ACMD_ANS_START; break;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) {
        bdragErase();
        answer = ACMD_ANS_CANCELLED;
      } else if (w->curInput < 2) {
        answer = BCD_TAKE_NEXT;
      } else {
        bdragErase();
        tagACD_BMvSlideCand& c = s_work.cand[0];
        const uint32_t ev = BGB_sParmData.eventWord;
        if (ev & 0xC0000) {
          // Either cycling key: the next base point.
          if (c.baseCount > 1) {
            c.baseIndex = static_cast<uint8_t>((c.baseIndex + 1) % c.baseCount);
            const tagRPT base{c.base[c.baseIndex].x, c.base[c.baseIndex].y};
            bdragSetBasePoint(&base);
          }
          answer = BCD_CB_REFUSE;
        } else {
          const tagRPT p = BGB_sParmData.point;
          acmdBMvSlideDestination(&s_work, &p);
          answer = BCD_TAKE_NEXT;
        }
      }
      break;
    case BCD_PHASE_EXEC: answer = commit(); break;
    case BCD_PHASE_END:
      bdragErase();
      freeWork();
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      bdragErase();
      s_savedBase = s_work.cand[0].baseIndex;
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      if (w->curInput == 2 && s_work.count) {
        s_work.cand[0].baseIndex = s_savedBase;
        startDrag();
      }
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(bedit, 504, acmdBMvStep504);
