// Component insertion of "bedit" (step 501, the valve units of the pipe page and the temporary
// spaces and fans): the figure is loaded from its part file when the sheet closes, fitted onto
// the picked member with a pair of its ports (the part's ports lying on the member's axis at the
// pick), shown there as a temporary figure while the user turns it to the next pair or moves its
// base point, and drawn into the drawing on confirmation, the run cut around it and joined to it
// on both sides. The new component joins the member's placement group and hidden group.
#include "AcmdBEdit01_Comp.h"
#include "AcmdBEdit01.h"

#include "ACD_BSOU.h"

#include <memory>
#include <string>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_SbsFitWork.h"
#include "ACMDSRCH.h"
#include "ACD_CompDraw.h"
#include "ACMDSBST.h"
#include "bziattr.h"
#include "acl_canvas.h"
#include "bpg_placegroup.h"
#include "codekit.h"
#include "corekit.h"
#include "geomkit.h"
#include "figattrchange.h"
#include "figplace.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "propkit.h"
#include "ventui.h"
#include "zbzi.h"
#include "acl_compdisp.h"
#include "bfig_paint.h"
#include "zco_compdisp.h"
#include "zco_comppiece.h"
#include "zfg_hgroup.h"
#include "zfg_hgroupconn.h"
#include "zfg_hoon.h"
#include "zhi_autohide.h"

namespace {

struct CompState {
  std::unique_ptr<ACL_CCompDisp> disp;
  // (The fit itself, the base point, angle, pick point, the pairs of ports that can lie on the
  // member, the current one and the straights it stands over, is the insertion's work state.)
  B_FigNode* member = nullptr;
  BGB_CSheet* sheet = nullptr;
  tagRPT holdOffset{0, 0};  // the point of the component it is held by (its own coordinates)
  int32_t candCount = 0;
  int mode = 0;
  // The size bar of a temporary space or fan (mode 2) in the command bar, and where it stood.
  std::unique_ptr<ACD_CCompDraw> bar;
  RECT barRect{0, 0, 0, 0};
};

CompState& S() {
  static CompState s;
  return s;
}

B_FigNode* partNode() { return S().disp ? S().disp->GetPartNode() : nullptr; }

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The fit of the current candidate at the pick; 1 done.
int refit() {
  CompState& s = S();
  B_FigNode* part = partNode();
  if (!part || !alive(s.member)) return 0;
  acmdBziSounyuWork.cnctList.clear();
  if (!acmdSbsFitInfo(part, s.member, &acmdBziSounyuWork.candList) || acmdBziSounyuWork.candList.empty()) return 0;
  s.candCount = static_cast<int32_t>(acmdBziSounyuWork.candList.size());
  if (acmdBziSounyuWork.candNo >= s.candCount) acmdBziSounyuWork.candNo = 0;
  const tagACC_SbsPortPair* cand = &acmdBziSounyuWork.candList[static_cast<size_t>(acmdBziSounyuWork.candNo)];
  if (!acmdSbsPortPair(part, s.member, cand)) return 0;
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  return acmdSbsPortMatch(w.compPick, part, s.member, cand, w.compFitInfo, &w.cnctList, &s.holdOffset, &w.compBase,
                          &w.compAngle);
}

// The component at its fitted place, its ports shown (the pair that meets the member among them).
void showTemp() {
  CompState& s = S();
  if (s.disp && s.sheet) s.disp->TempFigSetUp2(s.sheet, acmdBziSounyuWork.compBase, acmdBziSounyuWork.compAngle);
}

void closeBar() {
  CompState& s = S();
  if (s.bar && s.bar->HasWindow()) s.bar->DestroyWindow();
}

// The bar of a temporary space or fan: its sizes and level shown; the level follows the member.
void openBar(B_FigNode* part) {
  CompState& s = S();
  if (!s.bar) s.bar = std::make_unique<ACD_CCompDraw>();
  ACD_CCompDraw* bar = s.bar.get();
  bar->SetRectPtr(&s.barRect);
  if (!bar->HasWindow() && !bar->Create(ACD_COMPDRAW_TEMPLATE, bwndGetMainFrame())) return;
  bar->m_part = part;
  bar->ReadPartSize(part, s.disp.get());
  bar->EnableSizeEdits(part);
  bar->EnableCtl(IDC_SBS_FL, false);
  bar->m_changed = 0;
  bar->ShowWindow(SW_SHOWNOACTIVATE);
  BGB_sCSys.cmdBarWord = 1;
}

}  // namespace

int acmdBziCompLoad(int mode, const char* figName) {
  CompState& s = S();
  acmdBziCompReset();
  s.mode = mode;
  if (!figName || !*figName) return 0;
  std::string file = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  if (!file.empty() && file.back() != '\\' && file.back() != '/') file += '\\';
  file += mode == ACD_SOUNYU_UNIT ? "YSS00001.NCP" : "ASS00001.NCP";
  if (!s.disp) s.disp = std::make_unique<ACL_CCompDisp>();
  if (s.disp->SeqFileToNodeLink(figName, file.c_str()) != 1 || !partNode()) {
    s.disp.reset();
    return 0;
  }
  return 1;
}

int acmdBziCompLoaded() { return partNode() ? 1 : 0; }

int acmdBziCompPartCode(char* out, size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  B_FigNode* comp = partNode();
  if (!alive(comp)) return 0;
  B_FigNode* only = nullptr;
  for (B_FigNode* k : accFigChildren(comp)) {
    if (k->flags & 0x40000000u) continue;
    if (only || bfigHandleID(k) != FIG_KIND_MEMBER) return 0;
    only = k;
  }
  char code[16] = {};
  if (!only || zfigBziGetBziCode(only, code) != 1 || !code[0]) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  lstrCopyField(out, code, size - 1);
  return 1;
}

int acmdBziCompPick(B_FigNode* member, BGB_CSheet* sheet, const tagRPT& pick) {
  CompState& s = S();
  ACC_CMainDataGuard guard(0, 1);
  bdragErase();
  acmdBziCompTempDelete();
  s.member = member;
  s.sheet = sheet;
  acmdBziSounyuWork.compPick = pick;
  acmdBziSounyuWork.candNo = 0;
  s.candCount = 0;
  s.holdOffset = {0, 0};
  if (!refit()) {
    s.member = nullptr;
    closeBar();
    return 0;
  }
  if (s.mode == ACD_SOUNYU_SPACE) openBar(partNode());
  else acmdCompCollectParts(partNode());
  showTemp();
  return 1;
}

int acmdBziCompTakeBar() {
  CompState& s = S();
  ACD_CCompDraw* bar = s.bar.get();
  B_FigNode* part = partNode();
  if (s.mode != ACD_SOUNYU_SPACE || !bar || !bar->HasWindow() || !part || !alive(s.member)) return 0;
  bar->ReadSizeEdits();
  if (!bar->m_changed) return 0;
  bar->m_changed = 0;
  ACC_CMainDataGuard guard(0, 1);
  acmdBziCompTempDelete();
  // The new sizes, then the fit again: the ports go back onto the member at its height.
  bar->ApplyToComponent(part, s.disp.get());
  const int ok = refit();
  showTemp();
  return ok ? 1 : -1;
}

int acmdBziCompNextCandidate() {
  CompState& s = S();
  if (!alive(s.member) || s.candCount <= 0) return 0;
  ACC_CMainDataGuard guard(0, 1);
  acmdBziCompTempDelete();
  acmdBziSounyuWork.candNo = acmdBziSounyuWork.candNo + 1 >= s.candCount ? 0 : acmdBziSounyuWork.candNo + 1;
  const int ok = refit();
  showTemp();
  return ok;
}

int acmdBziCompMoveBase() {
  CompState& s = S();
  B_FigNode* part = partNode();
  if (!alive(s.member) || !part) return 0;
  ACC_CMainDataGuard guard(0, 1);
  acmdBziCompTempDelete();
  // The part is held by its next base point; the fit keeps the ports on the member, so the part
  // stands where it stood. Its pieces off the port line go over to the other side of it.
  s.disp->MoveBasePt();
  s.holdOffset = s.disp->GetBasePt();
  const std::vector<tagACC_SbsPortPair>& cands = acmdBziSounyuWork.candList;
  const int32_t cand = acmdBziSounyuWork.candNo;
  if (cand >= 0 && static_cast<size_t>(cand) < cands.size()) acmdCompPortsReset(part, cands[static_cast<size_t>(cand)]);
  const int ok = refit();
  showTemp();
  return ok;
}

void acmdBziCompTempDelete() {
  if (S().disp) S().disp->TempFigDelete();
}

B_FigNode* acmdBziCompCreate() {
  CompState& s = S();
  acmdBziCompTempDelete();
  if (!alive(s.member) || !partNode() || !s.sheet) return nullptr;
  ZHI_CAutoHideSectionEntry autoHide;
  ACC_CMainDataGuard guard(0, 1);
  // The member's look and insulation, for the pieces of a valve unit: its form's attribute, and
  // its own line widths, colours and body paint.
  B_CFormVctPt look;
  const bool looked = bobjGetForm(s.member, &look) == 1;
  // The member's alternate attributes: its body paint goes to the component drawn in its place.
  BOB_CAltAttrParm memberAlt;
  const bool altRead = bobjSend(s.member, BOB_MSG_ALT_ATTR_GET, &memberAlt) == 0;
  if (looked && acmdBziSounyuWork.pickNode == s.member) {
    BOB_CAltAttrParm alt;
    acmdAltAttrCopy(&alt, memberAlt);
    acmdBziSounyuTakeMemberAttr(alt);
  }
  tagZ_FigAttrBzi_HoonInfo hoon{};
  const bool insulated = zfigBziGetHoonInfo(s.member, nullptr, &hoon) == 1 && hoon.thickness > 0;
  // The member's groups, taken before its run is cut.
  B_PlaceGroupElem group;
  const bool grouped = bpgPlaceGroupAttrGet(s.member, &group);
  ZFG_CHGroupAttInf hidden;
  hidden.setPickNode(s.member);
  std::vector<B_FigNode*> run = acmdBziSounyuWork.cnctList;
  run.insert(run.begin(), s.member);
  // The run is cut where the ports come so that the component drawn there joins both pieces.
  std::vector<B_FigNode*> made;
  acmdSbsReplaceBzi(s.member, acmdBziSounyuWork.compFitInfo, &acmdBziSounyuWork.cnctList, &made, nullptr, 1);
  run.insert(run.end(), made.begin(), made.end());
  BPG_CPlaceGroup::Instance()->SetMode(1);
  B_FigNode* node = s.disp->DrawProc(s.sheet, acmdBziSounyuWork.compBase, acmdBziSounyuWork.compAngle);
  BPG_CPlaceGroup::Instance()->Replace();
  BPG_CPlaceGroup::Instance()->SetMode(0);
  if (node) {
    if (altRead && memberAlt.HasPaint()) {
      BOB_CAltAttrParm paint;
      acmdPaintAttrPick(&paint, memberAlt.Paint());
      if (paint.HasPaint()) bobjSend(node, BOB_MSG_ALT_ATTR_PUT, &paint);
    }
    if (grouped) {
      for (B_FigNode* m : run) {
        if (!alive(m)) continue;
        bpgPlaceGroupAttrAdd(m, node);
        break;
      }
    }
    if (hidden.IsActive()) hidden.setHGrpAttrForConnectNodes(node);
    // A valve unit's pieces look like the member and take mating flanges; they and the flanges
    // join the member's groups.
    if (s.mode == ACD_SOUNYU_UNIT && looked) {
      std::vector<B_FigNode*> pieces;
      acmdBziCompPieceAttr(node, 0, &pieces, look, insulated ? &hoon : nullptr);
      for (B_FigNode* p : pieces) {
        if (!alive(p) || bfigNodeFounder(p) == node) continue;
        if (grouped) bpgPlaceGroupAttrAdd(node, p);
        if (hidden.IsActive()) hidden.setHGrpAttrForConnectNodes(p);
      }
    }
    // A fan stands between canvas joints at its duct ports (not in a design drawing): they take
    // the fan's groups as the fan took the member's.
    if (acmdBziSounyuWork.code.bFanFig == 1 && !AGB_sCSys.GetSekkeiMode()) {
      tagACL_PairCanvas canvas;
      acmdCanvasPairInit(&canvas);
      canvas.node = node;
      aclBziPairCanvasCreateAll(&canvas, nullptr);
      for (B_FigNode* c : canvas.canvases) {
        if (grouped) bpgPlaceGroupAttrAdd(node, c);
        if (hidden.IsActive()) hidden.setHGrpAttrForConnectNodes(c);
      }
      acmdCanvasPairFree(&canvas);
    }
  } else {
    bgbMsgNotify(63, 0, 0);
  }
  BPG_CPlaceGroup::DeleteInstance();
  bpgPlaceGroupAreaRedraw();
  s.member = nullptr;
  acmdBziSounyuWork.candNo = 0;
  acmdBziSounyuWork.compAngle = 0;
  closeBar();
  return node;
}

int acmdCompCollectParts(B_FigNode* comp) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  w.compPieceList.clear();
  w.compMarkList.clear();
  if (!alive(comp)) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(comp);
  if (ports.size() < 2) return 0;
  tagRLINE line;
  line.Set({ports[0].point.x, ports[0].point.y}, {ports[1].point.x, ports[1].point.y});
  for (B_FigNode* k : accFigChildren(comp)) {
    if (k->flags & 0x40000000u) continue;
    const uint32_t kind = bfigHandleID(k);
    if (kind == FIG_KIND_MEMBER) {
      // A piece standing off the line of the ports (or a piece of the kind that is laid again
      // with the ports) is laid again when the ports move.
      const std::vector<tagRPT3> pts = accFigPoints(k);
      const tagRPT first = pts.empty() ? tagRPT{0, 0} : tagRPT{pts[0].x, pts[0].y};
      if (zfigBziGetSubID(k) == 8256 || pts.empty() || !lchkposPtOnLine(&first, &line)) w.compPieceList.push_back(k);
    } else if (accFigNodeKindEx(k) == 0x50070u) {
      w.compMarkList.push_back(k);
    }
  }
  return 1;
}

int acmdCompPortsReset(B_FigNode* comp, const tagACC_SbsPortPair& cand) {
  if (!alive(comp) || accFigNodeKindEx(comp) != 0x50120u) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(comp);
  if (cand.a < 0 || cand.b < 0 || static_cast<size_t>(cand.a) >= ports.size() ||
      static_cast<size_t>(cand.b) >= ports.size())
    return 0;
  tagRLINE line;
  line.Set({ports[size_t(cand.a)].point.x, ports[size_t(cand.a)].point.y},
           {ports[size_t(cand.b)].point.x, ports[size_t(cand.b)].point.y});
  lmtransPush();
  lmtransSetRev(&line);
  // The joint family must not switch by size while the pieces are laid again.
  ZGB_CZZumGblPair* gbl = ZGB_sCSys.GetZZumGbl(bfigGetNodeZum(comp), 0);
  ZGB_CZZumGbl* blocks[2] = {gbl ? gbl->first : nullptr, gbl ? gbl->second : nullptr};
  uint8_t kept[2] = {0, 0};
  for (int i = 0; i < 2; ++i)
    if (blocks[i]) {
      kept[i] = blocks[i]->shoki.bziDisp.jointSwitchOn;
      blocks[i]->shoki.bziDisp.jointSwitchOn = 0;
    }
  for (B_FigNode* piece : acmdBziSounyuWork.compPieceList) {
    if (!alive(piece) || bobjSend(piece, FIG_MSG_TRANSFORM, nullptr) == 0) continue;
    // The part engine's pieces, which the database does not carry, are laid again from their
    // form carried by the transform (in plan; their levels stay).
    B_CFormVctPt form;
    for (const tagRPT3& p : accFigPoints(piece)) {
      tagRPT q{p.x, p.y};
      lmtransPt(&q, &q);
      form.Add(tagRPT3{q.x, q.y, p.z});
    }
    tagZFG_BziChgRec rec{};
    rec.fig = piece;
    rec.mode = 3;
    rec.form = &form;
    bobjSend(piece, FIT_MSG_NEW_FORM, &rec);
  }
  for (B_FigNode* mark : acmdBziSounyuWork.compMarkList)
    if (alive(mark)) bobjSend(mark, FIG_MSG_TRANSFORM, nullptr);
  for (int i = 0; i < 2; ++i)
    if (blocks[i]) blocks[i]->shoki.bziDisp.jointSwitchOn = kept[i];
  lmtransPop();
  return 1;
}

tagACL_PairCanvas* acmdCanvasPairInit(tagACL_PairCanvas* rec) {
  if (!rec) return nullptr;
  rec->node = nullptr;
  rec->canvases.clear();
  rec->canvases.reserve(10);
  rec->changed.clear();
  rec->changed.reserve(20);
  return rec;
}

tagACL_PairCanvas* acmdCanvasPairFree(tagACL_PairCanvas* rec) {
  if (!rec) return nullptr;
  std::vector<B_FigNode*>().swap(rec->canvases);
  std::vector<B_FigNode*>().swap(rec->changed);
  return rec;
}

BOB_CAltAttrParm* acmdAltAttrCopy(BOB_CAltAttrParm* target, const BOB_CAltAttrParm& source) {
  if (!target) return nullptr;
  target->ClearTip();
  *target = source;
  return target;
}

BOB_CAltAttrParm* acmdPaintAttrPick(BOB_CAltAttrParm* target, const B_FigAttrPaint& paint) {
  if (!target) return nullptr;
  target->ClearTip();
  if (paint.flags & BFIG_PAINT_PEN) target->SetPaint(paint);
  return target;
}

void acmdBziCompReset() {
  CompState& s = S();
  acmdBziCompTempDelete();
  acmdBziSounyuWork.candList.clear();
  acmdBziSounyuWork.cnctList.clear();
  s.member = nullptr;
  acmdBziSounyuWork.candNo = 0;
  s.candCount = 0;
  acmdBziSounyuWork.compAngle = 0;
  s.holdOffset = {0, 0};
  closeBar();
}

int acmdBziCompCandidate() { return acmdBziSounyuWork.candNo; }

void acmdBziCompSuspend() {
  CompState& s = S();
  acmdBziCompTempDelete();
  if (s.bar && s.bar->HasWindow()) s.bar->ShowWindow(SW_HIDE);
}

void acmdBziCompResume() {
  CompState& s = S();
  if (!alive(s.member) || !partNode()) return;
  ACC_CMainDataGuard guard(0, 1);
  if (s.bar && s.bar->HasWindow()) s.bar->ShowWindow(SW_SHOWNOACTIVATE);
  showTemp();
}

namespace {

// A neighbour of the member that counts as flanged: a flanged part, but a part of a pair type
// only when it does not lead straight back to the member.
bool flangedNeighbour(B_FigNode* n, B_FigNode* member) {
  if (!alive(n) || !acmdBziIsFlanged(n)) return false;
  Z_CBzi part(n, 0);
  if (!acmdBziIsPairType(part)) return true;
  if (part.GetConnectNum() <= 0) return false;
  return part.GetConnectNode(0) != member;
}

}  // namespace

int acmdBziIsPairType(Z_CBzi part) {
  char code[16] = {};
  if (part.GetBuzaiCode(code) != 1) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  const int16_t type = srch.Data().kindNo;
  return type == 20033 || type == 20073 ? 1 : 0;
}

int acmdBziHasFlangedNeighbour(B_FigNode* member) {
  Z_CBzi part(member, 0);
  const int n = part.GetConnectNum();
  for (int i = 0; i < n; ++i)
    if (flangedNeighbour(part.GetConnectNode(i), member)) return 1;
  return 0;
}

int acmdBziCompPieceAttr(B_FigNode* comp, uint8_t, std::vector<B_FigNode*>* out, const B_CFormVctPt& look,
                         const tagZ_FigAttrBzi_HoonInfo* hoon) {
  if (!alive(comp) || !out) return 0;
  // The pieces take the member's look.
  BFG_AttrChange change;
  change.flags = BFG_ATTR_LINE_WIDTH | BFG_ATTR_LINE_TYPE | BFG_ATTR_COLOR;
  change.attr.color = look.color;
  change.attr.lineType = look.lineType;
  change.attr.lineWidth = look.lineWidth;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  ZBA_LineWidth widths{};
  ZBA_Color colors{};
  bool anyWidth = false, anyColor = false;
  for (int i = 0; i < 5; ++i) {
    widths.width[i] = w.memberLineWidth[i];
    colors.color[i] = w.memberColor[i];
    anyWidth = anyWidth || widths.width[i] != 0;
    anyColor = anyColor || colors.color[i] != 0;
  }
  BOB_CAltAttrParm paint;
  if (w.paintOn) {
    B_FigAttrPaint p;
    p.flags = BFIG_PAINT_PEN;
    p.penColor = w.paintColor;
    p.pattern = static_cast<uint32_t>(w.paintValue);
    paint.SetPaint(p);
  }
  auto writeGroup = [](B_FigNode* k, uint16_t group, void* block) {
    ZFG_BziAttrQuery q;
    int32_t flag = 1;
    q.code = static_cast<int16_t>(group);
    q.count = 1;
    q.flags = &flag;
    q.data = block;
    bobjSend(k, ZFG_MSG_ATTR_WRITE, &q);
  };
  for (B_FigNode* k : accFigChildren(comp)) {
    if (bfigHandleID(k) != FIG_KIND_MEMBER || (k->flags & 0x40000000u)) continue;
    bobjSend(k, FIG_MSG_SET_ATTR, &change);
    // The member's own widths, colours and paint, as far as it has them.
    if (anyWidth) writeGroup(k, BZA_LINE_WIDTH, &widths);
    if (anyColor) writeGroup(k, BZA_COLOR, &colors);
    if (w.paintOn) bobjSend(k, BOB_MSG_ALT_ATTR_PUT, &paint);
    out->push_back(k);
    // Insulated as the member: over the piece's whole length.
    const std::vector<tagRPT3> axis = accFigPoints(k);
    if (hoon && hoon->thickness > 0 && axis.size() >= 2 && bobjSend(k, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 &&
        zfigBziTakesHoon(k) == 1) {
      const double seg[4] = {axis[0].x, axis[0].y, axis[1].x, axis[1].y};
      tagZFG_HoonCreateParm parm;
      parm.thickness = &hoon->thickness;
      parm.segment = seg;
      parm.print = &hoon->print;
      if (bobjSend(k, ZFG_MSG_HOON_CREATE, &parm) != 0) ldbgSetErr(acmdBEditSourceInfo.base() | __LINE__);
    }
  }
  const std::vector<ZFG_PortEntry> ports = accPortList(comp);
  if (ports.size() < 2) return 0;
  if (AGB_sCSys.GetSekkeiMode() != 0) return 1;
  const uint8_t kind = acmdBziSounyuWork.code.cFlngNode ? acmdBziSounyuWork.code.cFlngNode : 1;
  BGB_CZum* zum = bfigGetNodeZum(comp);
  for (size_t k = 0; k < 2; ++k) {
    const ZFG_PortEntry& p = ports[k];
    int tap = -1;
    B_FigNode* piece = zcoCompPieceAt(comp, p.point, &tap);
    if (!piece || (zfigBziGetSubID(piece) & 0xF000) != BZI_SUB_PIPE || bobjSend(piece, ZFG_MSG_IS_STRAIGHT, nullptr) != 1)
      continue;
    // The member joined at the port lies beyond the piece: a flange there, or a fitting that
    // cannot give way, takes no mating flange.
    B_FigNode* beyond = p.joinedId > 0 ? bfigNode(zum, static_cast<uint32_t>(p.joinedId)) : nullptr;
    if (acmdBziHasFlangedNeighbour(piece) || flangedNeighbour(beyond, piece)) continue;
    if (alive(beyond) && bobjSend(beyond, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
    if (B_FigNode* flange = acmdBziPairFlangeLay(piece, tap, beyond, p.point, p.size1, kind)) out->push_back(flange);
  }
  return 1;
}
