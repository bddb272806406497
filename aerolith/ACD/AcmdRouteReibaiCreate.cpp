// The creation of a refrigerant route of the member connection step: the route is split into pipe
// lines, a refrigerant pipe line the route starts from is re-shaped to the first line (or new
// pipe parts are made), every further line becomes a new pipe part, a pipe the route ends on
// gives way to the new parts, and the sizes of the line composition go to the pipes and to the
// equipment ports at both ends.
#include <cstring>

#include "ACC_BokiReattach.h"
#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACD_ROT1.h"
#include "AcmdReib.h"
#include "ACC_MainDataGuard.h"
#include "ACC_ReibaiBunki.h"
#include "ACC_VertexValue.h"
#include "AcmdRouteWork.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "AcmdRouteConnect.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figsheetmove.h"
#include "figstore.h"
#include "partengine.h"
#include "zbzi.h"
#include "ventui.h"
#include "zfg_reibai.h"
#include "zomt.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

void display(B_FigNode* n, int16_t code) {
  if (!alive(n)) return;
  tagZFG_DisplayControl rec;
  rec.kind = code;
  bobjSend(n, ZFG_MSG_DISPLAY_CONTROL, &rec);
}

void omitLinks(B_FigNode* n, Z_COmitBziGetLinkAttr* links) {
  if (alive(n)) bobjSend(n, ZFG_MSG_OMIT_LINK_ATTR, links);
}

void refreshBoki(B_FigNode* n, int16_t zid) {
  static const uint8_t kFlags[6] = {1, 1, 1, 1, 1, 1};
  acmdRefreshMemberBoki(n, zid, kFlags, nullptr, nullptr, 0, 0);
}

// What every path out of the creation does.
int32_t finish(tagACD_ReibaiWork& w, bool clearUpDown) {
  for (B_CFormVctPt* f : {w.routePts, w.varEquip, w.varPlain, w.varBranch})
    if (f) f->SetNum(0);
  for (B_CAEAR<uint8_t>* f : {w.ptFlags, w.flagsEquip, w.flagsPlain, w.flagsBranch})
    if (f) f->RemoveAll();
  if (w.lines) w.lines->clear();
  if (clearUpDown) Acd_RootBaseDlg::ClearUpDownMode();
  acmdRouteRestoreSizes();
  acmdRouteConnectInputs = 0;
  return ACD_PT_DONE;
}

}  // namespace

int32_t acmdRouteReibaiCreate(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  acmdRouteReibaiFollowSteps();
  // The branches' outlets in the sizes typed last, and the route laid to them.
  acmdRouteReibaiTakeSizes();
  acmdRouteConnectDropPreview();
  acmdRouteConnectFreeLists();
  if (acmdRouteDesign())
    if (ACD_BziSizeReibai* bar = acmdRouteConnectBar()) bar->ResetUpDownPoints();
  w.startOnEquip = w.startOnEquip ? 1 : 0;
  if (!w.routePts || !w.lines) return finish(w, true);
  // The branches on pipes' bodies go into their pipes first; the route runs between their
  // outlets, and a pipe it ends on the body of stays. The fitting each branch makes is kept as
  // that end's result: its sizes follow the pipes joined to it once they are made.
  w.startResult = w.endResult = nullptr;
  for (ACC_CReibaiBunki* takeOut : {acmdReibaiStartBranchUsed(&w) ? w.startTakeOut : nullptr,
                                      acmdReibaiEndBranchUsed(&w) ? w.endTakeOut : nullptr}) {
    if (!takeOut) continue;
    ACC_CMainDataGuard guard(0, 1);
    if (takeOut->Rebuild() != 0) return finish(w, true);
    if (takeOut == w.startTakeOut) {
      w.startResult = takeOut->created;
      continue;
    }
    w.memberNode = nullptr;
    w.endResult = takeOut->created;
    // An end on a pipe of another sheet: the fitting goes onto the sheet the route starts on,
    // with the pipes the route makes.
    if (!w.endOnEquip && alive(w.endResult) && w.sheet && bfigGetNodeSheet(w.endResult) != w.sheet)
      bobjChangeSheet(w.endResult, w.sheet);
  }
  w.endOnEquip = 0;
  delete w.startTakeOut;
  delete w.endTakeOut;
  w.startTakeOut = w.endTakeOut = nullptr;
  BGB_CZum* zum = bgbZidToPtr(w.zid);
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  double gas = 0, liquid = 0;
  acmdRouteReibaiSizes(&gas, &liquid);
  // The values the start and end pipes keep at their vertices, handed on to the pipes that
  // re-shape or replace them where the vertices stay.
  std::vector<tagACC_BziVertexValue> kept;
  for (B_FigNode* n : {w.joinedNode, w.memberNode}) {
    std::vector<tagACC_BziVertexValue> own;
    if (alive(n) && accGetBziVertexValues(n, &own, nullptr)) kept.insert(kept.end(), own.begin(), own.end());
  }

  acmdRoutePtsDropBacktrack(w.routePts, w.ptFlags);
  if (zfigReibaiCreatePramPt(w.routePts, w.lines, w.atHead) == 0) return finish(w, true);
  std::vector<B_FigNode*> made;

  if (alive(w.joinedNode)) {
    // The start pipe takes the first line.
    if (alive(w.memberNode) && w.memberNode != w.joinedNode) bobjDelete(w.memberNode, 0);
    display(w.joinedNode, 1);
    Z_COmitBziGetLinkAttr links;
    omitLinks(w.joinedNode, &links);
    B_CFormVctPt form;
    form.Copy((*w.lines)[0]);
    const tagRPT3 last = form.GetPt(form.GetNum() - 1);
    form.Add({last.x, last.y, last.z + 1});
    tagZFG_BziChgRec chg{};
    chg.fig = w.joinedNode;
    chg.mode = 3;
    chg.form = &form;
    if (bobjSend(w.joinedNode, FIT_MSG_NEW_FORM, &chg) == FIG_MSG_REFUSED) return finish(w, false);
    refreshBoki(w.joinedNode, w.zid);
    display(w.joinedNode, 0x1E12);
    if (links.GetSize() > 0) zomtSubOmitHide(w.joinedNode, &links, 1, 1);
    acmdReibResizeMember(w.joinedNode, gas, liquid, w.zid, acmdRouteConnectBar() ? acmdRouteConnectBar()->lineComposition : 18);
    accMergeBziVertexValues(kept, w.joinedNode);
    made.push_back(w.joinedNode);
  }

  BGB_CSheet* sheet = nullptr;
  if (alive(w.joinedNode)) sheet = bfigGetNodeSheet(w.joinedNode);
  else if (alive(w.memberNode)) sheet = bfigGetNodeSheet(w.memberNode);
  else if (alive(w.branchStart)) sheet = bfigGetNodeSheet(w.branchStart);
  else if (alive(w.startEquipment)) sheet = bfigGetNodeSheet(w.startEquipment);
  else if (zum) sheet = zum->firstSheet;
  if (ACD_BziSizeReibai* bar = acmdRouteConnectBar()) AGB_sCSys.block.tubeKind = bar->lineComposition;

  bool replaced = false;
  Z_COmitBziGetLinkAttr replacedLinks;
  if (!alive(w.joinedNode) && alive(w.memberNode)) {
    display(w.memberNode, 1);
    omitLinks(w.memberNode, &replacedLinks);
    replaced = true;
    bobjDelete(w.memberNode, 0);
    w.memberNode = nullptr;
  }
  ZFG_CBziCreateNormal creator(FIG_KIND_MEMBER, sheet, &AGB_sCSys.block, shoki);
  for (size_t i = made.empty() ? 0 : 1; i < w.lines->size(); ++i) {
    tagACD_BziCreateParm parm;
    tagACD_BziAttrRec attr;
    acmdRouteReibaiFillParm(&parm, &attr, (*w.lines)[i], sheet, zum, gas, liquid);
    B_FigNode* node = creator.BziCreate(&parm);
    if (!node) {
      if (made.empty()) return finish(w, true);   // no first part: nothing more is made
      continue;                                   // a further line that cannot be made is skipped
    }
    accMergeBziVertexValues(kept, node);
    refreshBoki(node, w.zid);
    if (replaced) {
      display(node, 0x1E12);
      if (replacedLinks.GetSize() > 0) zomtSubOmitHide(node, &replacedLinks, 1, 1);
    }
    made.push_back(node);
  }
  if (made.empty()) return finish(w, true);
  display(made.front(), 0x2000);

  // Port sizes at both ends.
  if (alive(w.startEquipment)) acmdReibSetTapSizes(w.startEquipment, w.startTap, made.front(), shoki, gas, liquid);
  if (alive(w.equipNode)) acmdReibSetTapSizes(w.equipNode, w.tapIndex, made.front(), shoki, gas, liquid);
  // The joints of every pipe made or re-shaped; then the branch fittings take the sizes of the
  // pipes now joined to them.
  for (B_FigNode* n : made) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  for (B_FigNode* r : {w.startResult, w.endResult}) acmdReibSyncSizes(r, w.zid);
  w.startOnEquip = w.endOnEquip = 0;
  if (acmdRouteDesign())
    if (ACD_ROT1* p = acmdRoutePanel()) p->EnableUpDown(1);
  return finish(w, true);
}
