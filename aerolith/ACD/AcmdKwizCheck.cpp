// "kikiwiz" step 506, the check drawing of the equipment wizard: the part just registered (or
// one the user chooses) is placed in a new plan drawing, four side views of it are derived
// through a section drawing linked to that plan, laid out in a row below it, and every free
// connection port of the placements gets a short run of members (an elbow where the port is
// vertical, then a straight ending 1000 beyond it), so that the user sees how the new equipment
// behaves in a drawing. The step then waits for the user to confirm.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACD/ACMDBATD.h"
#include "ACD/AcmdKwiz.h"
#include "ACD/Acmdrolb.h"
#include "ACMDSRCH.h"
#include "AIF_Sub1.h"
#include "AcmdDriver.h"
#include "aclLinkChknBziBokiDraw.h"
#include "acd_enty.h"
#include "bform.h"
#include "bgb_danmen.h"
#include "bwd_wnd.h"
#include "bzicreate.h"
#include "figattrchange.h"
#include "figcopy.h"
#include "figplace.h"
#include "figregion.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "partengine.h"
#include "win32/win32.h"
#include "zbzi.h"
#include "zco_compdisp.h"
#include "zfg_grouptrans.h"
#include "zfg_portform.h"
#include "zfg_portstate.h"
#include "zfg_reibai.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdKwizCheck");

namespace {

constexpr uint32_t kMsgNotLoaded = 0x50040037;
constexpr double kRunBeyond = 1000;   // a port's straight ends this far beyond the port
constexpr double kViewGap = 500;      // between the plan placement and the side views, and between views

AcmdBatdStepRec<2> s_check;
const bool s_records = [] {
  acmdBatdInitRec(s_check, {{0, nullptr, nullptr, nullptr}, {0x4477, nullptr, nullptr, nullptr}}, acmdSteps_kikiwiz);
  s_check.input[0].mode = 0x400;
  s_check.input[1].mode = 0x400;
  return true;
}();

std::unique_ptr<ZCO_CCompDisp> s_disp;

void message(uint32_t key) {
  if (bmsgSet(key, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }

// The area that holds the figures, false when none has one.
bool areaOf(const std::vector<B_FigNode*>& figs, tagRAREA* out) {
  tagRAREA all{1e300, 1e300, -1e300, -1e300};
  bool any = false;
  for (B_FigNode* f : figs) {
    tagRAREA a{1e300, 1e300, -1e300, -1e300};
    if (!bfigIsAlive(f) || !bfigGetNodeArea(f, &a) || a.x2 < a.x1 || a.y2 < a.y1) continue;
    all.x1 = std::min(all.x1, a.x1), all.y1 = std::min(all.y1, a.y1);
    all.x2 = std::max(all.x2, a.x2), all.y2 = std::max(all.y2, a.y2);
    any = true;
  }
  if (any) *out = all;
  return any;
}

// Moves figures by a plane offset (parts through the part engine, so that their ports follow).
void moveBy(const std::vector<B_FigNode*>& figs, double dx, double dy) {
  const tagRPT v{dx, dy};
  LFG_CMtrans scope;
  lmtransSetMove(&v, 0);
  for (B_FigNode* f : figs) {
    if (!bfigIsAlive(f)) continue;
    const uint32_t kind = bfigHandleID(f) & 0xFFFF;
    uint32_t msg = FIG_MSG_TRANSFORM;
    if (kind == 0x120) msg = ZFG_MSG_UNIT_TRANSFORM;
    else if (kind == 0x500 || kind == 0x600) msg = ZFG_MSG_PART_TRANSFORM;
    bobjSend(f, msg, nullptr);
  }
}

// The figures a placement stands for: its members and components when it is made of several,
// else the placement itself.
std::vector<B_FigNode*> groupOf(B_FigNode* placed) {
  std::vector<B_FigNode*> out;
  for (int i = 0;; ++i) {
    B_FigNode* k = bfigNodeChild(placed, i);
    if (!k) break;
    const uint32_t kind = bfigHandleID(k) & 0xFFFF;
    if (kind == 0x120 || kind == 0x500 || kind == 0x600) out.push_back(k);
  }
  if (out.empty()) out.push_back(placed);
  return out;
}

// The check drawing's own figures stand out in the standard colour 30, their joint information
// cleared.
void markForCheck(const std::vector<B_FigNode*>& figs) {
  BFG_AttrChange change;
  change.flags = BFG_ATTR_COLOR;
  B_CIfColor(&change.attr.color).StandardColorNo(30);
  for (B_FigNode* f : figs) {
    if (!bfigIsAlive(f)) continue;
    bobjSend(f, FIG_MSG_SET_ATTR, &change);
    zfigSetBziSetugoInfo(f, 0, 0, nullptr, nullptr);
  }
}

// ---- members at the free ports -----------------------------------------------------------------

// The creation record of one member at a port: its code, its sizes from the port's record.
struct PortMember {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  PortMember(BGB_CSheet* sheet, const std::string& code, const ZOB_CConnectAttrParm& port) {
    accInitSettingsParm(&rec);
    accBziAttrRecInit(&attr);
    accCopyAgbSettings(&attr);
    attr.flag14 = 0;
    attr.flag15 = 1;
    attr.flag465 = 1;
    attr.flag466 = 1;
    attr.levelRef = 0;
    attr.refrSingle = 0;
    for (auto& p : attr.pipe) p = static_cast<uint16_t>(port.size1);
    for (auto& p : attr.wh) {
      p[0] = static_cast<uint16_t>(port.size1);
      p[1] = static_cast<uint16_t>(port.size2);
    }
    for (auto& d : attr.dia) d = static_cast<uint16_t>(port.size1);
    for (int k = 0; k < 4; ++k) {
      const double gas = port.kind == 4 ? std::max(port.size1 / 10.0, 0.1) : 0.1;
      const double liquid = port.kind == 4 ? std::max(port.size2 / 10.0, 0.1) : 0.1;
      attr.refr1[k] = gas;
      attr.refr2[k] = liquid;
    }
    lstrCopyField(rec.code, code.c_str(), sizeof(rec.code) - 1);
    rec.zum = sheet->zum;
    rec.shoki = ZGB_sCSys.GetShoki(sheet->zum);
    rec.attr = &attr;
    rec.sheet = sheet;
  }
  B_FigNode* Create(BGB_CSheet* sheet) {
    ACC_CMainDataGuard guard(0, 1);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

// The elbow and straight codes of a port's member kind; false for a kind that gets no members.
bool portCodes(const ZGB_CShoki* shoki, const ZOB_CConnectAttrParm& port, std::string* elbow, std::string* straight) {
  switch (port.kind) {
    case 0: {
      const int usage = port.usage >= 0 && port.usage < ZGB_PIPE_YOTO_COUNT ? port.usage : 0;
      const std::string joint(shoki->pipeYoto[usage].jointFamily, strnlen(shoki->pipeYoto[usage].jointFamily, 4));
      const std::string pipe(shoki->pipeYoto[usage].pipeFamily, strnlen(shoki->pipeYoto[usage].pipeFamily, 4));
      *elbow = joint + "T91" + (shoki->general.pipeElbow == 1 ? "S00" : "L00");
      *straight = "PIPE" + pipe;
      return true;
    }
    case 2: {
      const int sel = shoki->general.rectElbow < 5 ? shoki->general.rectElbow : 0;
      *elbow = "DDCT" + std::string(shoki->general.elbowKinds + 9 * sel, strnlen(shoki->general.elbowKinds + 9 * sel, 9));
      *straight = "DDCTD01STT";
      return true;
    }
    case 3:
      *elbow = "DSPID91S00";
      *straight = "DSPID01STT";
      return true;
    case 4:
      *elbow = "JREIR91S00";
      *straight = "ZCU1HFK001";
      return true;
    default: return false;
  }
}

// The ends of an elbow: the one on its first run (facing back along `along`, the way the run
// comes in) and the other; false when it has not two ports.
bool elbowEnds(B_FigNode* m, const tagRPT3& along, tagRPT3* first, tagRPT3* other) {
  Z_CBzi bzi(m, 0);
  tagRPT3 a, b, va;
  if (bzi.GetFlngCnt() < 2 || !bzi.GetCtrPos(0, &a) || !bzi.GetCtrPos(1, &b) || !bzi.GetCtrVct(0, &va)) return false;
  const bool aFirst = va.x * along.x + va.y * along.y + va.z * along.z < 0;
  *first = aFirst ? a : b;
  *other = aFirst ? b : a;
  return true;
}

}  // namespace

int acmdKwizPortMembers(BGB_CZum* zum, B_FigNode* comp, std::vector<B_FigNode*>* list, int side) {
  if (!zum || !bfigIsAlive(comp) || (bfigHandleID(comp) & 0xFFFF) != 0x120) return 1;
  BGB_CSheet* sheet = bfigGetNodeSheet(comp);
  ZGB_CShoki* shoki = sheet ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!sheet || !shoki) return 1;
  const Z_CComp unit(comp);
  for (int tap = 0;; ++tap) {
    B_FigNode* port = unit.GetTapNode(tap);
    if (!port) break;
    ZFG_PortState state{};
    if (bobjSend(port, ZFG_MSG_PORT_STATE, &state) == 0 && state.partnerId >= 0) continue;
    ZOB_CConnectAttrParm rec{};
    if (bobjSend(port, ZFG_MSG_PORT_RECORD_GET, &rec) != 0) continue;
    std::string elbowCode, straightCode;
    if (!portCodes(shoki, rec, &elbowCode, &straightCode)) continue;
    B_CFormVctPt form;
    if (!zfigPortFigForm(port, &form) || form.GetNum() < 2) continue;
    tagRPT3 p1 = form.Points()[0], p2 = form.Points()[1];
    const tagRVCT3 seg{p1, p2};
    const tagRVCT3 unitSeg = accSeg3UnitLen(seg);
    tagRPT3 dir = sub(unitSeg.e, unitSeg.s);
    if (std::fabs(dir.x) < 1e-9 && std::fabs(dir.y) < 1e-9 && std::fabs(std::fabs(dir.z) - 1) < 1e-9) {
      // A vertical port turns towards +Y (plan) or -Y (side views) through an elbow first.
      const tagRPT3 turn{0, side ? 1.0 : -1.0, 0};
      PortMember e(sheet, elbowCode, rec);
      e.rec.segCount = 2;
      e.rec.start = p2;
      e.rec.pts[0] = p1;
      e.rec.pts[1] = add(p2, turn);
      // The creation writes the part's own points back into the record: the elbow is made again
      // from the points asked for, moved so that its end on the port's run lies on the port.
      const tagACD_BziCreateParm asked = e.rec;
      B_FigNode* elbow = e.Create(sheet);
      tagRPT3 near, far;
      if (!elbow || !elbowEnds(elbow, dir, &near, &far)) continue;
      const tagRPT3 offset = sub(p2, near);
      bobjDelete(elbow, 0);
      e.rec = asked;
      e.rec.start = add(asked.start, offset);
      e.rec.pts[0] = add(asked.pts[0], offset);
      e.rec.pts[1] = add(asked.pts[1], offset);
      elbow = e.Create(sheet);
      if (!elbow || !elbowEnds(elbow, dir, &near, &far)) continue;
      zfigSetBziSetugoInfo(elbow, 0, 0, nullptr, nullptr);
      if (list) list->push_back(elbow);
      p2 = far;
      p1 = sub(p2, turn);
      dir = turn;
    }
    PortMember s(sheet, straightCode, rec);
    s.rec.segCount = 1;
    s.rec.start = p2;
    s.rec.pts[0] = add(p2, mul(dir, kRunBeyond));
    s.rec.pts[1] = add(p2, std::fabs(dir.z) > 0.5 ? tagRPT3{1, 0, 0} : tagRPT3{0, 0, 1});
    B_FigNode* straight = s.Create(sheet);
    if (!straight) continue;
    zfigSetBziSetugoInfo(straight, 0, 0, nullptr, nullptr);
    aclLinkChknBziBokiDraw(straight, 0, nullptr, 0);
    if (list) list->push_back(straight);
  }
  return 1;
}

int acmdKwizCheckLayout() {
  if (!s_disp) return 0;
  SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* plan = bgbZidToPtr(BGB_sCSys.curZid);
  SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* section = bgbZidToPtr(BGB_sCSys.curZid);
  if (!plan || !section || plan == section || !plan->firstSheet || !section->firstSheet) return 0;
  for (BGB_CZum* z : {plan, section})
    if (BWD_CWnd* v = bgbWidToPtr(z->zid, 1)) ShowWindow(v->frame, SW_MINIMIZE);
  // The second drawing is a front section of the first.
  plan->side.AddHeimenInf({section->zid, 0});
  section->side.ClearAllHeimenInf();
  section->side.SetKindOfPlan(BGB_PLAN_SECTION);
  tagBGB_Danmen d;
  std::strncpy(d.name, plan->GetZumenName(), sizeof d.name - 1);
  d.plan = plan;
  d.kind = 1;
  d.value = 1;
  section->side.SetDanmenInf(&d);
  bgbDanmenSetAxis(section->side.GetDanmenInf());
  BGB_CConnctZumCtl(section).CreateConnectInf(plan);
  BGB_CConnctZumCtl(plan).CreateConnectInf(section);
  auto closeBoth = [&] {
    bgbZumClose(section, 1);
    bgbZumClose(plan, 1);
    return 0;
  };

  // Four placements: as made, then turned 270, 180 and 90 degrees, side by side.
  BGB_CSheet* sheet = plan->firstSheet;
  std::vector<B_FigNode*> placed;
  std::vector<std::vector<B_FigNode*>> groups;
  double z = 0;
  {
    ACC_CMainDataGuard guard(0, 1);
    static const double angles[4] = {0, 270, 180, 90};
    for (int i = 0; i < 4; ++i) {
      BPG_CPlaceGroup* pg = BPG_CPlaceGroup::Instance();
      pg->SetMode(1);
      B_FigNode* p = s_disp->DrawProc(sheet, tagRPT{z * i, 0}, angles[i]);
      pg->Replace();
      if (!p) {
        if (i == 0) return closeBoth();
        continue;
      }
      if (i == 0) {
        tagRAREA a{};
        if (!bfigDietArea(p, &a)) return closeBoth();
        z = (a.x2 - a.x1) + (a.y2 - a.y1);
        if (z <= 0) z = 1000;
      }
      placed.push_back(p);
      groups.push_back(groupOf(p));
    }
  }
  // Each placement seen from the front: its section figures carried back into the plan drawing
  // above the row of placements, one side-view group each.
  std::vector<std::vector<B_FigNode*>> views;
  for (const auto& g : groups) {
    std::vector<B_FigNode*> view;
    for (B_FigNode* f : g) {
      tagBGB_DanmenProjParm parm;
      parm.zid = section->zid;
      if (bobjSend(f, BGB_MSG_DANMEN_FROM_PLAN, &parm) != 0 || !parm.out) continue;
      B_FigNode* figs[1] = {parm.out};
      BOB_CCopyParm cp;
      cp.figures = figs;
      cp.count = 1;
      B_FigNode* copy = bobjCopy(sheet, 0, &cp, 0);
      if (!copy) continue;
      moveBy({copy}, 0, z);
      view.push_back(copy);
    }
    views.push_back(view);
  }
  bgbZumClose(section, 1);
  for (size_t i = 1; i < placed.size(); ++i) bobjDelete(placed[i], 0);
  if (!groups.empty()) markForCheck(groups[0]);
  for (const auto& view : views) markForCheck(view);

  // The members at the free ports: towards +Y in the plan placement, -Y in the side views; the
  // side views then laid out in a row 500 below everything placed so far, 500 apart.
  std::vector<B_FigNode*> done = groups.empty() ? std::vector<B_FigNode*>{} : groups[0];
  for (B_FigNode* f : groups.empty() ? std::vector<B_FigNode*>{} : groups[0]) acmdKwizPortMembers(plan, f, &done, 1);
  tagRAREA sofar{};
  bool have = areaOf(done, &sofar);
  double right = 0;
  bool first = true;
  for (auto& view : views) {
    if (view.empty()) continue;
    std::vector<B_FigNode*> all = view;
    for (B_FigNode* f : view) acmdKwizPortMembers(plan, f, &all, 0);
    tagRAREA a{};
    if (!areaOf(all, &a)) continue;
    const double top = have ? sofar.y1 - kViewGap : a.y2;
    const double left = first ? (have ? sofar.x1 : a.x1) : right + kViewGap;
    moveBy(all, left - a.x1, top - a.y2);
    right = left + (a.x2 - a.x1);
    first = false;
  }
  bwndSetFocusCmd(plan->zid, 1);
  if (BWD_CWnd* v = bgbWidToPtr(plan->zid, 1)) {
    ShowWindow(v->frame, SW_RESTORE);
    bwndFigureExistenceTerritory(v);
  }
  return 1;
}

void acmdKwizCompDispFree() { s_disp.reset(); }

namespace {

int32_t checkPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  switch (phase) {
    case BCD_PHASE_START:
      st.state = ACD_SUBENTRY_DONE;
      if (!s_disp) s_disp = std::make_unique<ZCO_CCompDisp>();
      return 0x42000021;
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return BCD_ASK_AGAIN;
      if (rec->curInput != 0) return bcdMove(1);
      CString code, file;
      if (st.lastCodeValid) {
        code = st.lastCode;
        file = st.lastPartFile;
      } else {
        AIF_Subset_Sel dlg(CWnd::FromHandle(bwndGetMainFrame()), 0);
        dlg.m_strCaption = "機器選択";
        if (dlg.DoModal() != IDOK) {
          acmdKwizCompDispFree();
          return ACMD_ANS_POSTED;
        }
        code = dlg.GetPartCode();
        file = dlg.GetCompFile();
      }
      if (!s_disp) s_disp = std::make_unique<ZCO_CCompDisp>();
      int loaded = 0;
      {
        CWaitCursor wait;
        ACC_CMainDataGuard guard(0, 0);
        loaded = s_disp->SeqFileToNodeLink(code, file, 0);
      }
      if (!loaded) {
        message(kMsgNotLoaded);
        acmdKwizCompDispFree();
        return ACMD_ANS_POSTED;
      }
      const int made = acmdKwizCheckLayout();
      acmdKwizCompDispFree();
      if (!made) {
        message(kMsgNotLoaded);
        return ACMD_ANS_POSTED;
      }
      return bcdMove(1);
    }
    case BCD_PHASE_EXEC:
      acmdKwizCompDispFree();
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

int runCheck(tagBCD_IF_Item* item) {
  const int v = bclbWizdStart(item, &s_check.host);
  if (v == -1) return bclbWizdEndFalse(item, &s_check.host, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, &s_check.host, v, 0, 0);
  const int32_t answer = checkPhase(item, &s_check.host, item->counter);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, &s_check.host, answer, 0, 0);
}

}  // namespace

int acmdKwizCheckDraw(tagBCD_IF_Item* item) { return runCheck(item); }

ACMD_STEP(kikiwiz, 506, acmdKwizCheckDraw);
