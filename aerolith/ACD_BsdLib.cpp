// The joint-change library (see ACD_BsdLib.h).
#include "ACD_BsdLib.h"
#include <algorithm>
#include <cfloat>
#include <cstring>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD/AcmdBtei.h"
#include "ACD_CDlgInqConnect.h"
#include "codekit.h"
#include "forms.h"
#include "framekit.h"
#include "zomt.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "member_routemove.h"
#include "partengine.h"
#include "zbzi.h"

tagRVCT3 acdScaleVct3(const tagRVCT3& seg, double factor) {
  return {seg.s, {seg.s.x + (seg.e.x - seg.s.x) * factor, seg.s.y + (seg.e.y - seg.s.y) * factor,
                  seg.s.z + (seg.e.z - seg.s.z) * factor}};
}

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

constexpr uint16_t kPass0[] = {0x40,   0x50,   0x60,   0x70,   0x80,   0x1020, 0x1030, 0x1120, 0x1130,
                               0x2020, 0x2030, 0x2040, 0x2090, 0x2120, 0x2130, 0x2140, 0x3020, 0x3030};
constexpr uint16_t kPass2[] = {0x10,   0x20,   0x30,   0x90,   0xB0,   0xC0,  0x1010,
                               0x1110, 0x2010, 0x2060, 0x2110, 0x2160, 0x3010};
constexpr uint16_t kPass3[] = {0x0000, 0x1000, 0x1050, 0x1150, 0x2000, 0x2050, 0x2150, 0x3000, 0x7060};

template <size_t N>
bool in(const uint16_t (&list)[N], uint16_t k) {
  return std::find(std::begin(list), std::end(list), k) != std::end(list);
}

}  // namespace

uint16_t acdBsdKindWord(B_FigNode* member) {
  ZBA_Basic b{};
  if (!alive(member) || !acmdQueryAttr(member, BZA_BASIC, &b)) return 0xFFFF;
  return b.kind;
}

int acdJointCheckPass(uint16_t kind) {
  if (in(kPass0, kind)) return 0;
  if (in(kPass2, kind)) return 2;
  if (in(kPass3, kind)) return 3;
  return 1;
}

std::vector<B_FigNode*> acdRebuildOrder(const std::vector<B_FigNode*>& members) {
  std::vector<B_FigNode*> out;
  for (int pass = 0; pass < 2; ++pass)
    for (B_FigNode* m : members)
      if (alive(m) && (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) == (pass == 1)) out.push_back(m);
  return out;
}

std::vector<B_FigNode*> acdRemakeInRepresentation(const std::vector<B_FigNode*>& members, int representation) {
  std::vector<B_FigNode*> rebuilt, created;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* m : acdRebuildOrder(members)) {
    if (Z_CBzi(m, 1).GetTanFuku() == representation) continue;
    tagZOB_BziRemakePrm parm;
    parm.repr = representation == 1 ? 1 : 0;
    if (bobjSend(m, ZFG_MSG_REMAKE, &parm) != 0) continue;
    rebuilt.push_back(m);
    if (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) acdDivideStraightAgain(m, &created);
  }
  for (B_FigNode* p : created)
    if (alive(p)) zfigSetBziSetugoInfo(p, 0, 0, nullptr, nullptr);
  return rebuilt;
}

double acdStdDivisionLength(int divisionKind, int airConditioning) {
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(airConditioning ? 0x500 : 0x600, bgbZidToPtr(BGB_sCSys.curZid));
  if (!shoki || divisionKind < 0 || divisionKind > 3) return DBL_MAX;
  const ZGB_CGeneral& g = shoki->general;
  static constexpr int kAir[4] = {0, 1, 2, 2}, kSan[4] = {2, 2, 0, 1};
  const int which = (airConditioning ? kAir : kSan)[divisionKind];
  const int16_t v = which == 0 ? g.stdLenRect : which == 1 ? g.stdLenRound : g.stdLenPipe;
  return v > 0 ? v : DBL_MAX;
}

B_FigNode* acdCreateStraightPiece(B_FigNode* member, const tagRPT3& a, const tagRPT3& b) {
  if (!alive(member)) return nullptr;
  B_CFormVctPt old;
  tagRPT3 orient{0, 0, 1};
  if (bobjGetForm(member, &old) == 1 && old.GetNum() >= 3)
    orient = {old.GetPt(2).x - old.GetPt(0).x, old.GetPt(2).y - old.GetPt(0).y, old.GetPt(2).z - old.GetPt(0).z};
  B_CFormVctPt f;
  f.Add(a);
  f.Add(b);
  f.Add({a.x + orient.x, a.y + orient.y, a.z + orient.z});
  tagZFG_BziChgRec rec{};
  rec.fig = member;
  rec.mode = 3;
  rec.form = &f;
  const uint32_t k = member->kind & 0xFFFF;
  return bobjCreate(bfigGetNodeSheet(member), k == 0x600 ? 0x600 : 0x500, FIT_MSG_NEW_FORM, &rec, 1);
}

void acdDivideStraightAgain(B_FigNode* member, std::vector<B_FigNode*>* created) {
  if (!alive(member) || bobjSend(member, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return;
  const uint32_t figKind = member->kind & 0xFFFF;
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(figKind, bfigGetNodeZum(member));
  if (!shoki || shoki->general.divideStraight != 1) return;
  Z_CBzi part(member, 1);
  tagRPT3 s{}, e{};
  if (!part.GetVectPoi(0, &s) || !part.GetVectPoi(1, &e)) return;
  int kind = 2;
  if (part.IsRectDuct()) kind = 0;
  else if (part.IsRoundDuct()) kind = 1;
  const double unit = acdStdDivisionLength(kind, figKind != 0x600);
  if (unit == DBL_MAX) return;
  const double len = lfig3dLengPtPt(&s, &e);
  const tagACD_TeijakCut cut = acdTeijakCut(len, accScaleByView3(unit, bfigGetNodeSheet(member)), 0);
  if (cut.pieces.size() < 2) return;
  Z_COmitBziGetLinkAttr marks;
  const bool hasMarks = bobjSend(member, ZFG_MSG_OMIT_LINK_ATTR, &marks) == 0 && marks.GetSize() > 0;
  const tagRPT3 u{(e.x - s.x) / len, (e.y - s.y) / len, (e.z - s.z) / len};
  auto along = [&](double d) { return tagRPT3{s.x + u.x * d, s.y + u.y * d, s.z + u.z * d}; };
  // The pieces after the first, made from the member while it still reaches its far end.
  double at = cut.pieces[0];
  std::vector<B_FigNode*> pieces;
  for (size_t i = 1; i < cut.pieces.size(); ++i) {
    if (B_FigNode* p = acdCreateStraightPiece(member, along(at), along(at + cut.pieces[i]))) pieces.push_back(p);
    at += cut.pieces[i];
  }
  // The member becomes the first piece.
  B_CFormVctPt form;
  if (bobjGetForm(member, &form) == 1 && form.GetNum() >= 2) {
    const tagRPT3 first = along(cut.pieces[0]);
    form.SetPt(1, first);
    tagZFG_BziChgRec shape{};
    shape.fig = member;
    shape.mode = 3;
    shape.form = &form;
    bobjSend(member, FIT_MSG_NEW_FORM, &shape);
    bobjSend(member, ZFG_MSG_MAKE_AGAIN, nullptr);
  }
  if (hasMarks) {
    zomtSubOmitHide(member, &marks, 1, 0);
    for (B_FigNode* p : pieces) zomtSubOmitHide(p, &marks, 1, 0);
  }
  if (created) created->insert(created->end(), pieces.begin(), pieces.end());
}

int acdReseatRebuiltMembers(const std::vector<B_FigNode*>* rebuilt, const std::vector<B_FigNode*>* created) {
  if (!rebuilt) return 0;
  ACC_CMainDataGuard guard(0, 1);
  for (int pass = 0; pass < 4; ++pass)
    for (B_FigNode* m : *rebuilt)
      if (alive(m) && acdJointCheckPass(acdBsdKindWord(m)) == pass) zfigSetBziSetugoInfo(m, 0, 1, nullptr, nullptr);
  // Joints left open by the rebuild: the user is asked once how to treat them (the answer may
  // apply to the gaps that follow); a member whose joint stays open is marked.
  int32_t& answer = acdConnectGapAnswer();
  answer = ACD_GAP_KEEP_POSITION;
  for (B_FigNode* m : *rebuilt) {
    if (!alive(m)) continue;
    int gap = 0;
    if (answer & ACD_GAP_KEEP_POSITION) {
      if (acdCheckSheetLinkGaps(m) == 1) continue;
      gap = 1;
    }
    if ((answer & ACD_GAP_KEEP_CONNECTION) && acdReseatConnections(m, gap, 0) == 1) continue;
    acdDrawConnectWarning(m);
  }
  if (created)
    for (B_FigNode* p : *created)
      if (alive(p)) zfigSetBziSetugoInfo(p, 0, 1, nullptr, nullptr);
  return 1;
}
