// "batdisp" steps 508 and 509: the annotation text change and the placement-trigger dialog.
// Step 508 changes the value an annotation shows by changing its member: for a size text the
// member (or the run of straights it belongs to) is rebuilt at the new size, for a flow text the
// member's (and its run's) air volumes or flows are written, for a name text the member's or
// part's name, for an L text the member's L dimension, for an R text a bend is rebuilt at the
// new radius; the texts that show the value follow the member. The annotation figure itself is
// not edited, except that a name emptied and confirmed deletes its text.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ACD_BAT5.h"
#include "ACD_BATC.h"
#include "ACD_BATC_SIZE.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdSelCond.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "member_ldim.h"
#include "member_msgs.h"
#include "partengine.h"
#include "stepkit.h"
#include "zbo_bokiitems.h"
#include "zbzi.h"
#include "zco_compattr.h"
#include "zfg_portvalue.h"
#include "zfg_radius.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "zbo_sizeitem.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDBATC");
ACMD_STEP(batdisp, 508, acmdBatdTextChangeStep);

B_FigNode* acdBatcCurrentText = nullptr;
int32_t acdBatcKeepFlange = 0;
int32_t acdBatcKeepCurvature = 1;

namespace {

AcmdStepRecord<1> s_changeRec;
[[maybe_unused]] const bool s_changeInit = acmdBuildStepRecord(
    s_changeRec, acmdBatdSteps(), {},
    {{.guidance = 16938, .pick = {}, .selMode = 1, .selCond = acmdSelCondTextFigure,
      .pickFilter = acmdBatdTextChangeCheck}});

AcmdStepRecord<1> s_placeRec;
[[maybe_unused]] const bool s_placeInit =
    acmdBuildStepRecord(s_placeRec, acmdBatdSteps(), {}, {{.pick = {}, .selMode = 1}});

// An item record of the current annotation (malloc'd by the host, freed here).
template <class T>
bool itemRecord(uint32_t msg, T* out) {
  struct {
    void* data = nullptr;
    int32_t zero = 0;
  } q;
  if (!acdBatcCurrentText || bobjSend(acdBatcCurrentText, msg, &q) != 0 || !q.data) return false;
  std::memcpy(out, q.data, sizeof(T));
  std::free(q.data);
  return true;
}

// The figures linked to the annotation under the keys of an item group, in key order.
std::vector<B_FigNode*> linkedFigures(int group) {
  std::vector<B_FigNode*> out;
  if (!acdBatcCurrentText) return out;
  for (int i = 0; i < 16; ++i) {
    Z_CBokiKey key;
    key.MakeKey(group, i);
    if (B_FigNode* f = bfigGetConnect(acdBatcCurrentText, key.GetKey())) out.push_back(f);
  }
  return out;
}

// The member of a size change: the first linked figure of group 2 that is a member of either
// product not drawn in an isometric drawing.
B_FigNode* sizeMember() {
  for (B_FigNode* f : linkedFigures(2)) {
    const uint32_t k = acmdBatdFullKind(f) & 0xFFFF;
    if ((k == 0x500 || k == 0x600) && bobjSend(f, ZFG_MSG_IS_ISOMETRIC, nullptr) == 0) return f;
  }
  return nullptr;
}

// The member of a flow or name change: the first linked figure of the item's group that is a
// member of either product or a part (and, for a flow, not drawn in an isometric drawing).
B_FigNode* valueMember(int group, bool notIsometric) {
  for (B_FigNode* f : linkedFigures(group)) {
    const uint32_t k = acmdBatdFullKind(f) & 0xFFFF;
    if (k != 0x500 && k != 0x600 && k != 0x120) continue;
    if (notIsometric && bobjSend(f, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) continue;
    return f;
  }
  return nullptr;
}

// Which port values a member takes (bit 0 air volumes, bit 1 flows); 0 for none.
int32_t valueKinds(B_FigNode* m) {
  int32_t kinds = 0;
  if (!m || !bfigIsAlive(m) || bobjSend(m, ZFG_MSG_PORT_VALUE_KINDS, &kinds) != 0) return 0;
  return kinds;
}

// The whole blank-trimmed text, without the parentheses of a parenthesised name.
CString shownName(const ZBO_NameItem& item) {
  std::string t(item.text, strnlen(item.text, sizeof item.text));
  const size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
  t = a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
  if (item.parenthesised == 1 && t.size() >= 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
  return CString(t.c_str());
}

int16_t truncWord(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }

// A rectangular member whose ends report orientation 2 takes its sizes as H, W.
bool turnedEnds(B_FigNode* m) {
  std::vector<uint8_t> b;
  int32_t n = 0;
  return acmdQueryAttrBytes(m, BZA_DUCT_ENDS, &b, &n) && b.size() > 20 && b[20] == 2;
}

void rectSlots(B_FigNode* m, const tagACD_BatcSizeParm& p, tagZFG_BziSizeList* s) {
  const int16_t w = truncWord(p.newSize1), h = truncWord(p.newSize2);
  const bool turned = turnedEnds(m);
  for (int k = 0; k < 4; ++k) {
    s->slot[2 * k] = turned ? h : w;
    s->slot[2 * k + 1] = turned ? w : h;
  }
}

// Rebuilds one member at the new sizes and reconnects it; false when the part engine refused.
bool regenerate(B_FigNode* m, tagZFG_BziRegenParm& rq, std::vector<B_FigNode*>& touched) {
  if (bobjSend(m, ZFG_MSG_REBUILD, &rq) != 0) return false;
  ZOB_CBziCnctParm cn;
  acdBatcReconnectMember(m, &cn);
  touched.push_back(m);
  for (B_FigNode* f : cn.figs[1]) touched.push_back(f);
  return true;
}

// The member of an L or R change: the first linked figure of the item's group that is a member
// of either product not drawn in an isometric drawing.
B_FigNode* lrMember(int group) {
  for (B_FigNode* f : linkedFigures(group)) {
    const uint32_t k = acmdBatdFullKind(f) & 0xFFFF;
    if ((k == 0x500 || k == 0x600) && bobjSend(f, ZFG_MSG_IS_ISOMETRIC, nullptr) != 1) return f;
  }
  return nullptr;
}

int32_t changeWork(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) return ACMD_ANS_TAKEN;
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acdBatcChangeText();
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

int32_t placeWork(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) return ACMD_ANS_TAKEN;
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acdBatcPlaceSetDialog();
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdTextChangeCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  if (!acmdBatdCurrentPick(rec, &fig, &zid, nullptr)) return BCD_CB_REFUSE;
  if (!bclbZidExistChk(zid) || !fig || !bfigIsAlive(fig) || (acmdBatdFullKind(fig) & 0xFFFF) != 112 ||
      bfigHandleID(fig) != 0x50070)
    return BCD_CB_REFUSE;
  acdBatcCurrentText = fig;
  return BCD_CB_ACCEPT;
}

int acdBatcChangeText() {
  ZBO_BokiRec item{};
  if (!itemRecord(ZBO_MSG_LEAD_DATA, &item)) return 1;
  switch (item.kind) {
    case ZBO_ITEM_NAME: acdBatcChangeName(); break;
    case ZBO_ITEM_SIZE: acdBatcChangeSize(); break;
    case ZBO_ITEM_FLOW: acdBatcChangeFlow(); break;
    case ZBO_ITEM_LDIM: acdBatcChangeLDim(); break;
    case ZBO_ITEM_RVALUE: acdBatcChangeRValue(); break;
    default: break;
  }
  return 1;
}

int acdBatcChangeName() {
  for (;;) {
    B_FigNode* member = valueMember(0, false);
    if (!member) return 0;
    const bool part = (acmdBatdFullKind(member) & 0xFFFF) == 0x120;
    CString pair[2];
    if (part) {
      char buf[ZCO_NAME_BYTES] = {};
      bobjSend(member, ZCO_MSG_NAME_GET, buf);
      pair[0] = CString(buf);
    } else {
      ZBO_NameItem item{};
      if (!itemRecord(ZBO_MSG_NAME_ITEM, &item)) return 0;
      pair[0] = shownName(item);
    }
    ACD_BATC_NAME dlg(bwndGetMainFrame(nullptr));
    dlg.partMode = part ? 1 : 0;
    if (dlg.Run(ACD_BATC_NAME_TEMPLATE, nullptr, pair) != IDOK) return 1;
    if (!pair[1].IsEmpty()) {
      acdBatcApplyName(pair);
      return 1;
    }
    // An empty name removes the text once the user confirms; otherwise the name is asked again.
    CString text(part ? "部品" : "部材");
    text += "名称が入力されていません。\n［ＯＫ］文字を削除します。\n";
    const char* inserts[2] = {static_cast<const char*>(text), nullptr};
    bmsgSet(0x50040085, 4, inserts, 0);
    if (bmsgDispMsgBox(0) == IDOK) {
      bobjDelete(acdBatcCurrentText, 0);
      return 1;
    }
  }
}

int acdBatcApplyName(CString pair[2]) {
  std::vector<B_FigNode*> linked = linkedFigures(0);
  B_FigNode* member = linked.empty() ? nullptr : linked.front();
  if (!member || !pair) return 0;
  if ((acmdBatdFullKind(member) & 0xFFFF) == 0x120) {
    if (!bfigIsAlive(member)) return 0;
    char buf[ZCO_NAME_BYTES] = {};
    std::snprintf(buf, sizeof buf, "%s", static_cast<const char*>(pair[1]));
    bobjSend(member, ZCO_MSG_NAME_SET, buf);
    return 1;
  }
  const std::string name(static_cast<const char*>(pair[1]));
  auto write = [&](B_FigNode* m) { return bfigIsAlive(m) && acmdBatdWriteName(m, name); };
  if (bobjSend(member, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1) {
    B_CAEAR<B_FigNode*> run(5, 1);
    acdBatcCollectLinkedRun(member, &run);
    for (uint32_t i = 0; i < run.GetSize(); ++i)
      if (B_FigNode* m = *run.GetAt(i); m && bfigIsAlive(m) && !write(m)) return 0;
    return 1;
  }
  return write(member) ? 1 : 0;
}

int acdBatcChangeFlow() {
  B_FigNode* member = valueMember(4, true);
  if (!member) return 0;
  ZBO_FlowItem flow{};
  if (!itemRecord(ZBO_MSG_FLOW_ITEM, &flow)) return 0;
  tagACD_BatcRyouParm p;
  p.kind = flow.kind;
  p.unit = flow.unit;
  p.value = flow.value;
  p.newValue = 0;
  ACD_BATC_RYOU dlg(bwndGetMainFrame(nullptr));
  if (dlg.Run(ACD_BATC_RYOU_TEMPLATE, nullptr, &p) == IDOK) acdBatcApplyFlow(&p);
  return 1;
}

int acdBatcChangeLDim() {
  B_FigNode* member = lrMember(5);
  if (!member) return 0;
  ZBO_LDimItem l{};
  if (!itemRecord(ZBO_MSG_LDIM_ITEM, &l)) return 0;
  tagACD_BatcLsunParm p;
  p.member = member;
  p.value = l.lDim;
  p.mode = 0;
  ACD_BATC_LSUN dlg(bwndGetMainFrame(nullptr));
  if (dlg.Run(ACD_BATC_LSUN_TEMPLATE, nullptr, &p) == IDOK) acdBatcApplyLDim(&p);
  return 1;
}

int acdBatcApplyLDim(tagACD_BatcLsunParm* p) {
  std::vector<B_FigNode*> linked = linkedFigures(5);
  B_FigNode* member = linked.empty() ? nullptr : linked.front();
  if (!p || !member) return 0;
  ZFG_CChkFlngPos before(member);
  tagZFG_LdimParm rq;
  rq.lDim = p->newValue;
  if (bobjSend(member, ZFG_MSG_SET_LDIM, &rq) != 0) {
    ACMD_ERR(0x1D0);
    return 0;
  }
  std::vector<uint16_t> moved;
  if (before.GetChgCtrlNo(&moved) != 0) zfigSetBziSetugoInfo(member, 0, 0, nullptr, &moved);
  return 1;
}

int acdBatcChangeRValue() {
  B_FigNode* member = lrMember(6);
  if (!member) return 0;
  ZBO_RValueItem r{};
  if (!itemRecord(ZBO_MSG_RVALUE_ITEM, &r)) return 0;
  int16_t size = 0;
  uint8_t joint = 0;
  if (zfigBziGetKucSize(member, r.sizePort, &size, &joint, 0) != 1) return 0;
  tagACD_BatcLsunParm p;
  p.member = member;
  p.value = r.r;
  p.checkSize = size;
  p.mode = 1;
  ACD_BATC_LSUN dlg(bwndGetMainFrame(nullptr));
  if (dlg.Run(ACD_BATC_LSUN_TEMPLATE, nullptr, &p) == IDOK) acdBatcApplyRValue(&p);
  return 1;
}

int acdBatcApplyRValue(tagACD_BatcLsunParm* p) {
  std::vector<B_FigNode*> linked = linkedFigures(6);
  B_FigNode* member = linked.empty() ? nullptr : linked.front();
  if (!p || !member) return 0;
  ZBO_RValueItem r{};
  if (!itemRecord(ZBO_MSG_RVALUE_ITEM, &r)) return 0;
  // The member's two radii as curvature ratios (a radius over the size it is measured by).
  ZBA_Duct duct{};
  if (!acmdQueryAttr(member, BZA_DUCT, &duct)) return 0;
  int16_t size = 0;
  uint8_t joint = 0;
  if (zfigBziGetKucSize(member, r.sizePort, &size, &joint, 0) != 1 || size <= 0) return 0;
  const double ratio = p->newValue / size;
  const double radii[2] = {r.which == 0 ? ratio : double(duct.radius[0]), r.which == 0 ? double(duct.radius[1]) : ratio};
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_RADIUS;
  rq.zum = bfigGetNodeZum(member);
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  rq.shoki = cur ? ZGB_sCSys.GetShoki(cur) : nullptr;
  rq.radii = radii;
  ZFG_CChkFlngPos before(member);
  if (bobjSend(member, ZFG_MSG_REBUILD, &rq) != 0) {
    ACMD_ERR(0x1D1);
    return 0;
  }
  std::vector<uint16_t> moved;
  if (before.GetChgCtrlNo(&moved) != 0) zfigSetBziSetugoInfo(member, 0, 0, nullptr, &moved);
  return 1;
}

int acdBatcApplyFlow(tagACD_BatcRyouParm* p) {
  std::vector<B_FigNode*> linked = linkedFigures(4);
  B_FigNode* member = linked.empty() ? nullptr : linked.front();
  if (!p || !member || !bfigIsAlive(member)) return 0;
  const int32_t kinds = valueKinds(member);
  if (kinds == 0) return 0;
  // The member's values of the kind it takes, each set to the new value.
  ZFG_PortValueRec rec;
  rec.kind = (kinds & 2) ? ZFG_PORT_VALUE_FLOW : ZFG_PORT_VALUE_AIR;
  if (bobjSend(member, ZFG_MSG_PORT_VALUE_READ, &rec) != 0) return 1;
  for (INT_PTR i = 0; i < rec.values.GetSize(); ++i) rec.values[i] = p->newValue;
  bobjSend(member, ZFG_MSG_PORT_VALUE_WRITE, &rec);
  const uint32_t k = acmdBatdFullKind(member) & 0xFFFF;
  if ((k == 0x500 || k == 0x600) && bobjSend(member, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1) {
    B_CAEAR<B_FigNode*> run(5, 1);
    acdBatcCollectLinkedRun(member, &run);
    for (uint32_t i = 0; i < run.GetSize(); ++i) {
      B_FigNode* m = *run.GetAt(i);
      if (m && m != member && bfigIsAlive(m) && valueKinds(m) != 0) bobjSend(m, ZFG_MSG_PORT_VALUE_WRITE, &rec);
    }
  }
  return 1;
}

int acdHasRExpression(B_FigNode* member) {
  if (!member || bobjSend(member, ZFG_MSG_IS_RECT_DUCT, nullptr) == 0) return 0;
  if (bobjSend(member, ZFG_MSG_IS_FIXED_LEG, nullptr) != 0) return 1;
  return bobjSend(member, ZFG_MSG_HAS_R_EXPRESSION, nullptr) != 0 ? 1 : 0;
}

int acdBatcChangeSize() {
  B_FigNode* member = sizeMember();
  if (!member) return 0;
  ZBO_BokiRec item{};
  if (!itemRecord(ZBO_MSG_LEAD_DATA, &item)) return 0;
  // The form word follows the kind byte and the group byte: form 0 has whole sizes, forms 1 to 8
  // (a refrigerant pipe's pair) sizes of their own.
  const uint16_t form = item.reserved2;
  tagACD_BatcSizeParm p;
  if (form == 0) {
    ZBO_SizeItem size{};
    if (!itemRecord(ZBO_MSG_SIZE_ITEM, &size)) return 0;
    p.memberKind = static_cast<int16_t>(size.memberKind);
    p.size1 = size.size1;
    p.size2 = size.size2;
  } else if (form <= 8) {
    ZBO_SizeItemReal size{};
    if (!itemRecord(ZBO_MSG_SIZE_ITEM_REAL, &size)) return 0;
    p.memberKind = static_cast<int16_t>(size.memberKind);
    p.size1 = size.size1;
    p.size2 = size.size2;
  } else {
    return 0;
  }
  p.form = static_cast<int16_t>(form);
  p.member = member;
  // The values remembered for the form: the refrigerant gas and liquid sizes for the notations of
  // a gas and liquid pair and of one of them (forms 1, 2, 6, 7 and 8); the other forms keep none.
  if (form == 1 || form == 2 || form == 6 || form == 7 || form == 8) {
    p.list1 = &AGB_sCSys.gasList;
    p.list2 = &AGB_sCSys.liquidList;
  }
  p.keepFlange = acdBatcKeepFlange;
  p.keepCurvature = acdBatcKeepCurvature;
  ACD_BATC_SIZE dlg(bwndGetMainFrame(nullptr));
  const INT_PTR r = dlg.Run(ACD_BATC_SIZE_TEMPLATE, nullptr, &p, acdHasRExpression(member));
  acdBatcKeepFlange = p.keepFlange;
  acdBatcKeepCurvature = p.keepCurvature;
  if (r == IDOK) acdBatcApplySize(&p);
  return 1;
}

int acdBatcApplySize(tagACD_BatcSizeParm* p) {
  std::vector<B_FigNode*> linked = linkedFigures(2);
  B_FigNode* member = linked.empty() ? nullptr : linked.front();
  if (!p || !member) return 0;
  tagZFG_BziSizeList sizes;
  std::memset(&sizes, 0, sizeof sizes);
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_SIZES;
  rq.zum = bfigGetNodeZum(member);
  rq.shoki = ZGB_sCSys.GetShoki(rq.zum);
  rq.sizes = &sizes;
  switch (p->memberKind) {
    case 3:
      // Nominal sizes above 80 up to 90 are not made: they become 100.
      if (p->newSize1 > 80 && p->newSize1 <= 90) p->newSize1 = 100;
      [[fallthrough]];
    case 2:
    case 8:
      for (int16_t& s : sizes.slot) s = truncWord(p->newSize1);
      break;
    case 4:
    case 6:
      for (int k = 0; k < 4; ++k) sizes.first[k] = p->newSize1, sizes.second[k] = p->newSize2;
      break;
    case 5:
      for (int k = 0; k < 4; ++k) sizes.first[k] = p->newInner, sizes.second[k] = p->newSheath;
      break;
    default: break;
  }
  std::vector<B_FigNode*> touched;
  if (bobjSend(member, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1) {
    B_CAEAR<B_FigNode*> run(5, 1);
    acdBatcCollectLinkedRun(member, &run);
    for (uint32_t i = 0; i < run.GetSize(); ++i) {
      B_FigNode* m = *run.GetAt(i);
      if (!m || !bfigIsAlive(m)) continue;
      if (p->memberKind == 1) rectSlots(m, *p, &sizes);
      if (!regenerate(m, rq, touched)) return 0;
    }
  } else {
    if (p->memberKind == 1 || p->memberKind == 7) rectSlots(member, *p, &sizes);
    if (p->memberKind == 1) {
      rq.bendFlag[0] = p->keepFlange != 0 ? 1 : 0;
      rq.bendFlag[1] = p->keepFlange == 1 && p->keepCurvature == 0 ? 1 : 0;
    }
    if (!regenerate(member, rq, touched)) return 0;
  }
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  for (B_FigNode* m : touched)
    if (bfigIsAlive(m)) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  return 1;
}

int acdBatcCollectLinkedRun(B_FigNode* member, B_CAEAR<B_FigNode*>* list) {
  if (!member || !list) return 1;
  list->Add(member);
  // From each end of the member, along the straights joined end to end: the host's part keeps
  // its joints as a connection list (own end, partner, partner's end).
  auto contains = [&](B_FigNode* n) {
    for (uint32_t i = 0; i < list->GetSize(); ++i)
      if (*list->GetAt(i) == n) return true;
    return false;
  };
  for (int end = 0; end < 2; ++end) {
    B_FigNode* cur = member;
    int curEnd = end;
    for (int guard = 0; guard < 10000; ++guard) {
      Z_CBziComn c(cur);
      B_FigNode* next = nullptr;
      int nextEnd = -1;
      for (int i = 0; i < c.GetConnectNum(); ++i)
        if (c.GetConnectOwnNo(i) == curEnd) {
          next = c.GetConnectNode(i);
          nextEnd = c.GetConnectCtrNo(i);
        }
      if (!next || !bfigIsAlive(next) || contains(next) ||
          bobjSend(next, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 1)
        break;
      list->Add(next);
      cur = next;
      curEnd = nextEnd == 0 ? 1 : 0;   // walk on from the far end of the straight
    }
  }
  return 1;
}

int acdBatcReconnectMember(B_FigNode* member, ZOB_CBziCnctParm* rec) {
  if (!member || !rec) return 0;
  const uint32_t k = acmdBatdFullKind(member) & 0xFFFF;
  if (k != 0x500 && k != 0x600 && k != 0x480) return 0;
  rec->word = 0;
  rec->index = 0;
  tagZFG_DisplayControl mode;
  mode.kind = 17;
  bobjSend(member, ZFG_MSG_DISPLAY_CONTROL, &mode);
  const int answer = bobjSend(member, ZFG_MSG_KEEP_CHECK, rec);
  mode.kind = 2;
  bobjSend(member, ZFG_MSG_DISPLAY_CONTROL, &mode);
  return answer;
}

int acmdBatdTextChangeStep(tagBCD_IF_Item* item) {
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 1;
  const int r = acmdBatdWizard(item, &s_changeRec.host, changeWork);
  ZGB_sCSys.statusWord = saved;
  return r;
}

int acmdBatdPlaceSetStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_placeRec.host, placeWork); }
