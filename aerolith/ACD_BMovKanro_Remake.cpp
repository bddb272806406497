// The part-engine services of the route drag's engines (see ACD_BMovKanro_Remake.h).
#include "ACD_BMovKanro_Remake.h"

#include <algorithm>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Util.h"
#include "acl_flange.h"
#include "bpg_placegroup.h"
#include "codekit.h"
#include "figplace.h"
#include "figstore.h"
#include "figwalksheet.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "member_routemove.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_compose.h"
#include "zfg_flexsect.h"
#include "zfg_hgroupconn.h"
#include "zfg_linkin.h"
#include "ACD/Acmdrolb.h"
#include "ACC_RecInit.h"
#include "zfg_sizechg.h"

using namespace acd_bmv;

namespace {

constexpr uint32_t kMsgNoRoom = 0x5004013D;

void keyed(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

bool onLineStatus(uint32_t s) { return s == LFIG_POS_ON; }

// The port entry of a part object's port, false when the part has no such port.
bool portOf(B_FigNode* n, int port, ZFG_PortEntry* out) {
  const std::vector<ZFG_PortEntry> ps = accPortList(n);
  if (port < 0 || static_cast<size_t>(port) >= ps.size()) return false;
  *out = ps[static_cast<size_t>(port)];
  return true;
}

// A straight of the route drag's ranges (a model for a pipe where no straight is at hand).
B_FigNode* rangeStraight() {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w) return nullptr;
  for (INT_PTR i = 0; i < w->ranges.GetSize(); ++i)
    if (isStraight(w->ranges.GetAt(i).node)) return w->ranges.GetAt(i).node;
  for (const tagACD_BMvKanroSide& side : w->side)
    for (INT_PTR i = 0; i < side.attach.GetSize(); ++i)
      if (isStraight(side.attach.GetAt(i).node)) return side.attach.GetAt(i).node;
  return nullptr;
}

}  // namespace

ACD_CShokiFlagGuard::ACD_CShokiFlagGuard(ZGB_CShoki* block) : m_block(block) {
  if (!m_block) return;
  m_saved = m_block->bziDisp.jointSwitchOn;
  m_block->bziDisp.jointSwitchOn = 0;
  m_active = true;
}

void ACD_CShokiFlagGuard::Restore() {
  if (!m_active) return;
  m_block->bziDisp.jointSwitchOn = m_saved;
  m_active = false;
}

ZGB_CShoki* acmdBMvShokiBlock(B_FigNode* node, int which) {
  BGB_CZum* zum = alive(node) ? bfigGetNodeZum(node) : nullptr;
  ZGB_CZZumGblPair* pair = zum ? ZGB_sCSys.GetZZumGbl(zum, 0) : nullptr;
  ZGB_CZZumGbl* gbl = pair ? (which == 0 ? pair->first : pair->second) : nullptr;
  return gbl ? &gbl->shoki : nullptr;
}

int acmdBMvRemakeMember(Z_CBzi& part, const int16_t* sizes, const B_CFormVctPt* form, const std::string& code,
                        uint8_t remake, uint8_t repr, int recheck) {
  B_FigNode* node = part.GetNode();
  if (!alive(node)) return 0;
  tagZOB_BziRemakePrm r;
  r.request = 1284;
  r.shoki[0] = r.shoki[1] = part.GetShoki();
  r.remake = remake;
  char own[13] = {};
  if (code.empty()) part.GetBuzaiCode(own);
  lstrCopyField(r.code, code.empty() ? own : code.c_str(), sizeof(r.code) - 1);
  if (!part.SetRmkBaseFormNode(&r)) return 0;
  if (repr == 1) r.repr = 1;
  else if (repr == 2) r.repr = 0;
  for (int k = 0; k < 4; ++k) r.sizes[k] = sizes ? sizes[k] : 0;
  if (form && form->GetNum() > 0) {
    if (form->GetNum() > static_cast<uint32_t>(ZOB_REMAKE_POINTS)) return 0;
    r.pointCount = static_cast<int32_t>(form->GetNum());
    for (uint32_t i = 0; i < form->GetNum(); ++i) r.points[i] = form->GetPt(i);
  }
  // The joint family does not switch by size while the engine makes the member again.
  ACD_CShokiFlagGuard g0(acmdBMvShokiBlock(node, 0)), g1(acmdBMvShokiBlock(node, 1));
  const ZFG_CChkFlngPos check(node);
  const int answer = bobjSend(node, ZFG_MSG_REMAKE, &r);
  if (answer == 0 && recheck) {
    std::vector<uint16_t> moved;
    if (check.GetChgCtrlNo(&moved) > 0) zfigSetBziSetugoInfo(node, 0, 0, nullptr, &moved);
    else bobjSend(node, ZFG_MSG_MAKE_AGAIN, nullptr);
  }
  g1.Restore();
  g0.Restore();
  return answer == 0 ? 1 : 0;
}

int acmdBMvCheckPortPoint(Z_CBzi& part, int port, const tagRPT3& p) {
  B_FigNode* node = part.GetNode();
  ZFG_PortEntry e;
  if (!portOf(node, port, &e)) return 1;
  const tagRVCT3 line{e.body, e.point};
  tagRPT3 foot;
  const uint32_t at = lpt3dVertToSeg(&p, &line, &foot);
  if (at == LFIG_POS_FAILED) return 1;
  if (!onLineStatus(at)) return 0;
  B_FigNode* nb = joinedAt(node, e);
  if (!nb) {
    keyed(kMsgNoRoom);
    return 1;
  }
  if (isFlange(nb) || isFlange(node)) return 0;
  if (isStraight(nb)) {
    const std::vector<ZFG_PortEntry> np = accPortList(nb);
    if (np.size() < 2) return 1;
    uint32_t s[2];
    for (int k = 0; k < 2; ++k) {
      s[k] = lpt3dVertToSeg(&np[static_cast<size_t>(k)].point, &line, &foot);
      if (s[k] == LFIG_POS_FAILED) return 1;
    }
    if (!onLineStatus(s[0]) || !onLineStatus(s[1])) return 0;
  }
  keyed(kMsgNoRoom);
  return 1;
}

B_FigNode* acmdBMvMakePipe(B_FigNode* model, BGB_CSheet* sheet, const tagRPT3& a, const tagRPT3& b, int32_t size,
                           uint8_t repr) {
  if (!isStraight(model) || lchkpos3dPtPt(&a, &b) == 1) return nullptr;
  const std::vector<tagRPT3> old = accFigPoints(model);
  B_CFormVctPt form;
  form.Add(a);
  form.Add(b);
  form.Add(old.size() >= 3 ? add(a, sub(old[2], old[0])) : add(a, tagRPT3{0, 0, 1}));
  tagZFG_BziChgRec rec{};
  rec.fig = model;
  rec.mode = 3;
  rec.form = &form;
  BPG_CPlaceGroup::Instance()->SetMode(0);
  B_FigNode* pipe = bobjCreate(sheet ? sheet : accNodeSheet(model), accFigNodeKindEx(model) & 0xFFFF, FIT_MSG_NEW_FORM,
                               &rec, 1);
  const int16_t wanted = static_cast<int16_t>(size & 0xFFFF);
  const uint8_t own = Z_CBziComn(model).GetTanFuku();
  if (pipe && ((wanted > 0 && wanted != sizeOf(pipe)) || ((repr == 1 || repr == 2) && repr != own))) {
    Z_CBzi made(pipe, 1);
    const int16_t sizes[4] = {wanted > 0 ? wanted : int16_t(0), wanted > 0 ? wanted : int16_t(0), 0, 0};
    acmdBMvRemakeMember(made, sizes, nullptr, std::string(), 1, repr, 0);
  }
  // The new pipe joins the moved member's placement group and the hidden group of the model.
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (pipe) {
    if (w && alive(w->member)) bpgPlaceGroupAttrAdd(w->member, pipe);
    auto* group = new ZFG_CSetHGroupConnect;
    group->Set(model, 0);
    group->Add(pipe);
    bfigConnectTblEntry(group, 1);
  }
  BPG_CPlaceGroup::DeleteInstance();
  return pipe;
}

B_FigNode* acmdBMvMakeChknPiece(B_FigNode* model, BGB_CSheet* sheet, tagRPT3 ends[2], const tagRPT3& place,
                                const std::string& code, int16_t size, B_CListForm* outline) {
  if (!alive(model) || !ends || code.empty()) return nullptr;
  BGB_CSheet* on = sheet ? sheet : accNodeSheet(model);
  if (!on) return nullptr;
  // The composer takes the model's attributes and the settings of its equipment, both ends in
  // the size asked for, drawn as the model is drawn.
  tagACD_BziAttrRec attr{};
  Z_CBziComn part(model);
  if (Z_CBzi(model, 1).SetSuplyFormNode(&attr, 1) != 1) return nullptr;
  for (int k = 0; k < 2; ++k) {
    attr.pipe[k] = static_cast<uint16_t>(size);
    if (attr.dia[k] != 0) attr.dia[k] = static_cast<uint16_t>(size);
  }
  BGB_CZum* zum = bfigGetNodeZum(model);
  ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(accFigNodeKindEx(model) & 0xFFFF, zum);
  if (!shoki) shoki = ZGB_sCSys.GetShoki(zum);
  const uint8_t repr = part.GetTanFuku();
  ZFG_CBziChknCompose composer;
  composer.Init();
  composer.SetSheet(on);
  composer.SetSupply(&attr, shoki);
  if (composer.PreBziCreate(code.c_str(), ends[0], ends[1], 0, repr) != 0) return nullptr;
  // The outline moved so that its first form point lies on the placement point; its first two
  // form points (the piece's ends) are where the piece goes.
  if (composer.GetPtNum() < 2) return nullptr;
  const tagRPT3 shift = sub(place, composer.GetPt(0));
  ends[0] = add(composer.GetPt(0), shift);
  ends[1] = add(composer.GetPt(1), shift);
  if (outline) {
    B_CListForm scratch;
    if (composer.PreBziCreate(code.c_str(), ends[0], ends[1], 0, repr) != 0 || !composer.GetFig(&scratch))
      return nullptr;
    *outline += scratch;
    scratch.DelAll();
    return nullptr;
  }
  B_FigNode* made = composer.BziCreate(code.c_str(), ends[0], ends[1], 0, repr, 255);
  if (!alive(made)) return nullptr;
  ends[0] = composer.Pt(0);
  ends[1] = composer.Pt(1);
  return made;
}

B_FigNode* acmdBMvMakePipeOfNode(B_FigNode* node, BGB_CSheet* sheet, const tagRPT3& a, const tagRPT3& b, int32_t size,
                                 uint8_t repr) {
  if (!alive(node)) return nullptr;
  B_FigNode* model = isStraight(node) ? node : nullptr;
  if (!model)
    for (const ZFG_PortEntry& p : accPortList(node))
      if (isStraight(joinedAt(node, p))) {
        model = joinedAt(node, p);
        break;
      }
  if (!model) model = rangeStraight();
  if (size <= 0 && !isStraight(node)) {
    // A pipe modelled on a straight elsewhere takes the fitting's size at its nearer end.
    const std::vector<ZFG_PortEntry> ps = accPortList(node);
    double best = -1;
    for (const ZFG_PortEntry& p : ps) {
      const double d = std::min(dist(p.point, a), dist(p.point, b));
      if (best < 0 || d < best) {
        best = d;
        size = p.size1;
      }
    }
  }
  return acmdBMvMakePipe(model, sheet ? sheet : accNodeSheet(node), a, b, size, repr);
}

int acmdBMvIsFlangeOfFlangedPart(B_FigNode* a, B_FigNode* b) {
  if (!alive(a) || !alive(b)) return 0;
  const uint32_t kind = accFigNodeKindEx(b) & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600 && kind != FIG_KIND_MEMBER_480) return 0;
  if (!isFlange(a)) return 0;
  const std::string code = codeOf(b);
  return !code.empty() && aclChkFlngNode(code.c_str(), nullptr) != 0 ? 1 : 0;
}

void acmdBMvTrimSides(Z_CBzi& member, const tagRPT3 back[2], uint8_t repr) {
  tagACD_BMvKanroWork* wp = acmdBMvKanroWork();
  if (!wp || !alive(member.GetNode())) return;
  const tagACD_BMvKanroWork& w = *wp;
  for (int s = 0; s < 2; ++s) {
    const CArray<tagACD_BMvKanroAttach>& a = w.side[s].attach;
    if (a.GetSize() == 0 || !alive(a.GetAt(0).node)) continue;
    // The first member after the carried chain (its last one is the size boundary).
    INT_PTR i = acmdBMvCarriedGoing(w, s);
    const tagRPT3 oldEnd = w.outerBefore[s];
    const tagRPT3 newEnd = back[s];
    if (i >= a.GetSize()) continue;
    B_FigNode* first = a.GetAt(i).node;
    if (!isStraight(first) && !isFlexible(first)) {
      // A fitting beside the old place cannot follow: a new pipe fills the gap.
      if (lchkpos3dPtPt(&oldEnd, &newEnd) != 1) {
        B_FigNode* pipe = acmdBMvMakePipeOfNode(i > 0 ? a.GetAt(i - 1).node : member.GetNode(), nullptr, oldEnd,
                                                newEnd, 0, repr);
        if (pipe) zfigSetBziSetugoInfo(pipe, 0, 0, nullptr, nullptr);
      }
      continue;
    }
    tagRPT3 at = oldEnd;
    for (; i < a.GetSize(); ++i) {
      B_FigNode* n = a.GetAt(i).node;
      if (!isStraight(n)) break;
      const std::vector<ZFG_PortEntry> ps = accPortList(n);
      const int near = portAt(ps, at);
      if (near < 0 || ps.size() < 2) break;
      const tagRPT3 far = ps[static_cast<size_t>(1 - near)].point;
      // Both ends under the move: the piece is covered and goes; the next one is looked at.
      const tagRVCT3 cover{oldEnd, newEnd};
      tagRPT3 foot;
      const uint32_t code = lpt3dVertToSeg(&far, &cover, &foot);
      if (code == LFIG_POS_FAILED) break;
      if (code == LFIG_POS_ON || code == LFIG_POS_AT_E) {
        bobjDelete(n, 0);
        at = far;
        continue;
      }
      // One end beyond: the piece's end comes to the written-back end point. A straight made no
      // longer than its part's longest piece leaves a gap, which a new pipe fills.
      tagRPT3 reached = at;
      tagACC_NodeListParm r{};
      r.oldPt = at;
      r.newPt = newEnd;
      if (bobjSend(n, ZFG_MSG_FLEX_VERTEX, &r) == 0) {
        const std::vector<ZFG_PortEntry> now = accPortList(n);
        if (now.size() >= 2) reached = dist(now[0].point, far) >= dist(now[1].point, far) ? now[0].point : now[1].point;
      }
      zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
      if (lchkpos3dPtPt(&reached, &newEnd) != 1) {
        B_FigNode* pipe = acmdBMvMakePipe(n, nullptr, reached, newEnd, 0, repr);
        if (pipe) zfigSetBziSetugoInfo(pipe, 0, 0, nullptr, nullptr);
      }
      break;
    }
  }
}

int acmdBMvFitToRange(tagACD_BMvFitReq req) {
  if (!req.member || !alive(req.member->GetNode())) return 0;
  B_FigNode* node = req.member->GetNode();
  ACD_CShokiFlagGuard g0(acmdBMvShokiBlock(node, 0)), g1(acmdBMvShokiBlock(node, 1));
  // The member outlined as the engine would make it (its ends come from the engine).
  B_CFormVctPt form;
  if (req.form && req.form->GetNum() > 0) form.Copy(*req.form);
  else for (const tagRPT3& p : accFigPoints(node)) form.Add(p);
  const int16_t own[4] = {0, 0, 0, 0};
  B_CListForm scratch;
  const std::vector<tagRPT3> ends =
      outlineAt(node, form.Points(), &scratch, req.code, req.sizes ? req.sizes : own);
  if (ends.empty()) return 0;
  if (req.sizes) {
    const std::vector<ZFG_PortEntry> ps = accPortList(node);
    for (size_t k = 0; k < 4; ++k)
      if (req.sizes[k] <= 0 && k < ps.size()) req.sizes[k] = ps[k].size1;
  }
  if (req.form) req.form->Copy(form);
  if (!isStraight(req.dest)) return 1;
  if (req.endA < 0 || req.endB < 0 || static_cast<size_t>(req.endA) >= ends.size() ||
      static_cast<size_t>(req.endB) >= ends.size())
    return 0;
  tagRVCT3 outer{ends[static_cast<size_t>(req.endA)], ends[static_cast<size_t>(req.endB)]};
  // A flanged part reaches on by its flanges.
  const std::string code = req.code.empty() ? codeOf(node) : req.code;
  uint8_t kind = 0;
  if (!code.empty() && aclChkFlngNode(code.c_str(), &kind) != 0) {
    const tagRPT3 u = unit(sub(outer.e, outer.s));
    const int16_t sa = req.sizes ? req.sizes[req.endA < 4 ? req.endA : 0] : sizeOf(node);
    const int16_t sb = req.sizes ? req.sizes[req.endB < 4 ? req.endB : 0] : sizeOf(node);
    outer.s = sub(outer.s, mul(u, aclPairFlangLength(kind, sa)));
    outer.e = add(outer.e, mul(u, aclPairFlangLength(kind, sb)));
  }
  ZFG_BziLinkInfo info;
  if (bobjSend(req.dest, ZFG_MSG_LINK_INFO, &info) != 0) return 0;
  const tagRVCT3 seg{info.pt[0], info.pt[1]};
  zfigBziLinkInfoFree(&info);
  if (lfigCmpr1D(seg.Length(), outer.Length()) < 0) return 0;
  // The ends clamped onto the run: before its start or beyond its end, the whole form shifts.
  tagRPT3 shift{0, 0, 0};
  tagRPT3 foot;
  const tagRPT3 ends2[2] = {outer.s, outer.e};
  for (const tagRPT3& e : ends2) {
    const tagRPT3 at = add(e, shift);
    const uint32_t pos = lpt3dVertToSeg(&at, &seg, &foot);
    if (pos == LFIG_POS_FAILED) return 0;
    if (pos == LFIG_POS_BEFORE) shift = add(shift, sub(seg.s, foot));
    else if (pos == LFIG_POS_BEYOND) shift = add(shift, sub(seg.e, foot));
  }
  if (len(shift) > 0) {
    for (uint32_t i = 0; i < form.GetNum(); ++i) form.SetPt(i, add(form.GetPt(i), shift));
    if (req.form) req.form->Copy(form);
  }
  return 1;
}

int acmdBMvRefitPipePieces(tagRVCT3 endLine, B_FigNode* pipe) {
  if (!isStraight(pipe)) return 1;
  std::vector<B_FigNode*> pieces{pipe};
  ZFG_BziLinkInfo info;
  if (bobjSend(pipe, ZFG_MSG_LINK_INFO, &info) == 0) {
    for (int32_t k = 0; k < info.linkedCount; ++k)
      if (info.linked[k] != pipe) pieces.push_back(info.linked[k]);
    zfigBziLinkInfoFree(&info);
  }
  auto within = [](uint32_t pos) { return pos == LFIG_POS_ON || pos == LFIG_POS_AT_S || pos == LFIG_POS_AT_E; };
  for (B_FigNode* piece : pieces) {
    if (!alive(piece)) continue;
    const std::vector<ZFG_PortEntry> ps = accPortList(piece);
    if (ps.size() < 2) continue;
    // Where the piece's two ends lie on the end line: both under it, the line covers the piece.
    tagRPT3 foot[2];
    uint32_t pos[2];
    for (int k = 0; k < 2; ++k) pos[k] = lpt3dVertToSeg(&ps[static_cast<size_t>(k)].point, &endLine, &foot[k]);
    if (pos[0] == LFIG_POS_FAILED || pos[1] == LFIG_POS_FAILED) break;
    if (within(pos[0]) && within(pos[1])) {
      bobjDelete(piece, 0);
      continue;
    }
    // Reaching past the line: its end under the line comes to the line's end inside the piece.
    const tagRVCT3 seg{ps[0].point, ps[1].point};
    tagRPT3 f;
    const tagRPT3 to = within(lpt3dVertToSeg(&endLine.e, &seg, &f)) ? endLine.e : endLine.s;
    for (int k = 0; k < 2; ++k) {
      const tagRPT3& e = ps[static_cast<size_t>(k)].point;
      if (!within(pos[k]) || lchkpos3dPtPt(&foot[k], &e) != 1 || lchkpos3dPtPt(&e, &to) == 1) continue;
      tagACC_NodeListParm r{};
      r.oldPt = e;
      r.newPt = to;
      bobjSend(piece, ZFG_MSG_FLEX_VERTEX, &r);
      break;
    }
  }
  return 1;
}

namespace {

// A reducer of the part tables for a run of pipes, made once on the sheet of the straight
// `pipe` (its usage, settings and look) between the sizes `big` and `small`: the first socket the
// tables hold for the joint family of the pipe's usage, laid about `centre` towards `towards`.
// Null for a member that is no straight pipe, a usage without a joint family or a refusal.
B_FigNode* tableReducer(B_FigNode* pipe, const tagRPT3& centre, const tagRPT3& towards, int16_t big, int16_t small) {
  if (!isStraight(pipe)) return nullptr;
  Z_CBzi part(pipe, 1);
  if (part.GetBziYotoGrp() != 0) return nullptr;
  ZGB_CShoki* shoki = part.GetShoki();
  const int16_t usage = part.GetBziYoto();
  if (!shoki || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return nullptr;
  char code[16] = {0};
  lstrCopyField(code, shoki->pipeYoto[usage].jointFamily, 4);
  if (!code[0]) return nullptr;
  BGB_CSheet* sheet = accNodeSheet(pipe);
  acmdRouteFindSocketCode(sheet, code, 0);
  // A copy of the pipe along the line, made again as the socket in the two sizes.
  B_CFormVctPt form;
  form.Add(centre);
  form.Add(towards);
  const std::vector<tagRPT3> old = accFigPoints(pipe);
  form.Add(add(centre, old.size() >= 3 ? sub(old[2], old[0]) : tagRPT3{0, 0, 1}));
  tagZFG_BziChgRec rec{};
  rec.fig = pipe;
  rec.mode = 3;
  rec.form = &form;
  B_FigNode* made = bobjCreate(sheet, accFigNodeKindEx(pipe) & 0xFFFF, FIT_MSG_NEW_FORM, &rec, 1);
  if (!alive(made)) return nullptr;
  const int16_t sizes[4] = {big, small, small, small};
  Z_CBzi again(made, 1);
  if (acmdBMvRemakeMember(again, sizes, &form, code, 1, 255, 0) != 1 || !isReducer(made) ||
      accPortList(made).size() != 2) {
    bobjDelete(made, 0);
    return nullptr;
  }
  return made;
}

}  // namespace

B_FigNode* acmdBMvMakeReducer(B_FigNode* model, const tagRPT3 line[3], const tagRPT3& attach, int variant, int16_t big,
                              int16_t small, B_FigNode* neighbour) {
  if (big == small || !alive(model) || !line) return nullptr;
  // The reducer is made after the moved reducer of the route drag (its part code and settings),
  // else after the model when that is a reducer itself, else from the part tables after the
  // straight beside it (made once and laid from there as any other).
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  B_FigNode* tmpl = w && isReducer(w->member) ? w->member : (isReducer(model) ? model : nullptr);
  B_FigNode* fromTables = nullptr;
  if (!tmpl) tmpl = fromTables = tableReducer(isStraight(model) ? model : neighbour, line[1], line[2], big, small);
  if (!tmpl) return nullptr;
  struct Drop {
    B_FigNode* n;
    ~Drop() {
      if (n && bfigIsAlive(n) == 1) bobjDelete(n, 0);
    }
  } drop{fromTables};
  const std::vector<ZFG_PortEntry> tp = accPortList(tmpl);
  if (tp.size() != 2) return nullptr;
  const size_t ib = tp[0].size1 >= tp[1].size1 ? 0 : 1, is = 1 - ib;
  const double length = dist(tp[0].point, tp[1].point);
  if (neighbour) {
    // It must fit into the neighbouring straight.
    if (!isStraight(neighbour)) return nullptr;
    const std::vector<ZFG_PortEntry> np = accPortList(neighbour);
    if (np.size() < 2 || lfigCmpr1D(dist(np[0].point, np[1].point), length) < 0) return nullptr;
  }
  const tagRPT3 v = unit(sub(line[2], line[0]));
  if (len(v) < 0.5) return nullptr;
  // The template laid from its larger end towards its smaller one along the line, the point of
  // the variant (0 its form point 0, 1 its larger end, 2 its smaller end) on the attach point.
  const std::vector<tagRPT3> pts = accFigPoints(tmpl);
  if (pts.empty()) return nullptr;
  const tagRPT3 held = variant == 1 ? tp[ib].point : variant == 2 ? tp[is].point : pts[0];
  double m[16];
  acmdBMvRigid(sub(tp[is].point, tp[ib].point), v, held, attach, m);
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(apply(m, p));
  tagZFG_BziChgRec rec{};
  rec.fig = tmpl;
  rec.mode = 3;
  rec.form = &form;
  BPG_CPlaceGroup::Instance()->SetMode(0);
  B_FigNode* made = bobjCreate(accNodeSheet(model), accFigNodeKindEx(tmpl) & 0xFFFF, FIT_MSG_NEW_FORM, &rec, 1);
  BPG_CPlaceGroup::DeleteInstance();
  if (!alive(made)) return nullptr;
  const std::vector<ZFG_PortEntry> mp = accPortList(made);
  if (mp.size() != 2) {
    bobjDelete(made, 0);
    return nullptr;
  }
  // Its ends take the two sizes, the larger one where the template had its larger one.
  if (mp[ib].size1 != big || mp[is].size1 != small) {
    int16_t sizes[4] = {0, 0, 0, 0};
    sizes[ib] = big;
    sizes[is] = small;
    Z_CBzi part(made, 1);
    if (acmdBMvRemakeMember(part, sizes, nullptr, std::string(), 1, Z_CBziComn(model).GetTanFuku(), 0) != 1) {
      bobjDelete(made, 0);
      return nullptr;
    }
  }
  // A part made at another length in the new sizes is moved back onto the attach point.
  const std::vector<ZFG_PortEntry> now = accPortList(made);
  const std::vector<tagRPT3> np = accFigPoints(made);
  const tagRPT3 at = variant == 1 ? now[ib].point : variant == 2 ? now[is].point : np.empty() ? attach : np[0];
  if (lchkpos3dPtPt(&at, &attach) != 1) {
    B_CFormVctPt moved;
    for (const tagRPT3& p : np) moved.Add(add(p, sub(attach, at)));
    Z_CBzi part(made, 1);
    acmdBMvRemakeMember(part, nullptr, &moved, std::string(), 1, 255, 0);
  }
  return made;
}

bool acmdBMvSetReducerAt(B_FigNode* member, B_FigNode* reducer, B_FigNode* straight, const tagRPT3& at) {
  // The straight gives way to it: its end on the port moves to the reducer's far end.
  const std::vector<ZFG_PortEntry> rp = accPortList(reducer);
  const int near = portAt(rp, at);
  if (near < 0 || rp.size() != 2) {
    bobjDelete(reducer, 0);
    return false;
  }
  tagACC_NodeListParm moveEnd{};
  moveEnd.oldPt = at;
  moveEnd.newPt = rp[static_cast<size_t>(1 - near)].point;
  bobjSend(straight, ZFG_MSG_FLEX_VERTEX, &moveEnd);
  bpgPlaceGroupAttrAdd(member, reducer);
  auto* group = new ZFG_CSetHGroupConnect;
  group->Set(member, 0);
  group->Add(reducer);
  bfigConnectTblEntry(group, 1);
  for (B_FigNode* n : {reducer, straight, member}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  return true;
}

namespace {

// A reducer set at the member's port `port` where the member's size is not `size`, between it and
// the straight that meets the port (joined there, or one of `straights` ending on it), the straight
// giving way to it: the reducer, null when none was needed or could be made.
B_FigNode* reducerAtPort(B_FigNode* member, int16_t size, int port, const std::vector<B_FigNode*>& straights) {
  const std::vector<ZFG_PortEntry> ps = accPortList(member);
  if (port < 0 || static_cast<size_t>(port) >= ps.size()) return nullptr;
  const ZFG_PortEntry p = ps[static_cast<size_t>(port)];
  if (p.size1 == size) return nullptr;
  // A straight that took the new size no longer joins a member that kept its own: one of the
  // run's straights ending on the port stands in.
  B_FigNode* nb = straightAtPort(member, p, straights);
  if (!nb) return nullptr;
  const tagRPT3 out = unit(sub(p.point, p.body));
  if (len(out) < 0.5) return nullptr;
  // Larger end first: the member's end when the member is the larger, else the straight's.
  const bool memberLarger = size < p.size1;
  const tagRPT3 line[3] = {memberLarger ? p.point : add(p.point, out), p.point,
                           memberLarger ? add(p.point, out) : p.point};
  // A reducer at a reducer's end is made after that one.
  B_FigNode* model = isReducer(member) ? member : nb;
  B_FigNode* r = acmdBMvMakeReducer(model, line, p.point, memberLarger ? 1 : 2, memberLarger ? p.size1 : size,
                                    memberLarger ? size : p.size1, nb);
  return r && acmdBMvSetReducerAt(member, r, nb, p.point) ? r : nullptr;
}

}  // namespace

int acmdBMvReducersAtPorts(B_FigNode* member, int16_t size, int portA, int portB,
                           const std::vector<B_FigNode*>& straights) {
  if (!alive(member) || size <= 0) return 0;
  int made = 0;
  for (int port : {portA, portB})
    if (reducerAtPort(member, size, port, straights)) ++made;
  BPG_CPlaceGroup::DeleteInstance();
  return made;
}

void acmdBMvInsertSideReducers(int16_t size) {
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  if (!w || w->current == 0 || size <= 0) return;
  BPG_CPlaceGroup::Instance()->SetMode(0);
  for (int s = 0; s < 2; ++s) {
    CArray<tagACD_BMvKanroAttach>& a = w->side[s].attach;
    // The side's size boundary: the first carried member marked as one, its outer end; without
    // one the moved member's own end.
    INT_PTR bi = -1;
    for (INT_PTR i = 0; i < a.GetSize() && a.GetAt(i).carried; ++i)
      if (a.GetAt(i).boundary) {
        bi = i;
        break;
      }
    B_FigNode* edge = bi >= 0 ? a.GetAt(bi).node : w->member;
    const int port = bi >= 0 ? a.GetAt(bi).outer : w->side[s].ctr;
    if (!alive(edge)) continue;
    const std::vector<ZFG_PortEntry> before = accPortList(edge);
    if (port < 0 || static_cast<size_t>(port) >= before.size()) continue;
    const tagRPT3 at = before[static_cast<size_t>(port)].point;
    // A straight of the range's size does not join an end of another size: the straights of the
    // sheet ending on the port stand in for the joined one.
    std::vector<B_FigNode*> straights;
    for (BFG_CWalkSheet walk(bfigGetNodeSheet(edge)); walk.Current(); walk.Next())
      if (walk.Current() != edge && isStraight(walk.Current()) && portAt(accPortList(walk.Current()), at) >= 0)
        straights.push_back(walk.Current());
    B_FigNode* r = reducerAtPort(edge, size, port, straights);
    if (!r) continue;
    if (bi >= 0) a.GetAt(bi).boundary = 0;
    // The reducer is carried from now on and is the side's new size boundary.
    tagACD_BMvKanroAttach e;
    e.node = r;
    const std::vector<ZFG_PortEntry> rp = accPortList(r);
    e.inner = rp.size() == 2 && dist(rp[1].point, at) < dist(rp[0].point, at) ? 1 : 0;
    e.outer = static_cast<int16_t>(1 - e.inner);
    // Set and connected as a member moved into the run: the straight at its outer end (which
    // gave way to it) is handed over, so that whatever of it the reducer still covers goes and
    // the reducer joins what meets its ends.
    if (rp.size() == 2) {
      const ZFG_PortEntry& o = rp[static_cast<size_t>(e.outer)];
      B_FigNode* beyond = o.joinedId >= 0 ? bfigNode(bfigGetNodeZum(r), static_cast<uint32_t>(o.joinedId)) : nullptr;
      tagACC_MsgParm50003 link;
      link.word = ZFG_LINKIN_MOVED;
      link.nodes = new B_CAEAR<B_FigNode*>(2, 2);
      if (alive(beyond)) link.nodes->Add(beyond);
      bobjSend(r, ZFG_MSG_LINK_IN, &link);
    }
    e.range = -1;
    e.carried = e.boundary = e.reducer = 1;
    a.InsertAt(bi + 1, e);
  }
  BPG_CPlaceGroup::DeleteInstance();
}
