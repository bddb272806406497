// "slchang" (see acmdslch.h). Step 502: the user selects members, gives the new level on the
// panel ACD_SLCHG2 (a floor level at the top, centre or bottom of the section, a move amount,
// typed or measured between two points, or a level given at a reference point), and every
// selected member moves; the risers between the selection and members that keep their level
// follow, and the joints are made again.
#include "acmdslch.h"
#include "acmdslch_twotap.h"
#include "acmdslch_3d.h"
#include "acmdslch_joints.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RMov.h"
#include "ACD_SheetIter.h"
#include "ACMDSLAT.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "aclLinkChknBziBokiDraw.h"
#include "member_donation.h"
#include "acd_slch.h"
#include "acd_slch2.h"
#include "acd_slcs.h"
#include "acmdslch_cut.h"
#include "Acmdrolb.h"
#include "acmdslch_flex.h"
#include "acmdslch_propagate.h"
#include "acmdslch_ref.h"
#include "acmdslch_rise.h"
#include "acmdslch_tap.h"
#include "acmdslch_wrap.h"
#include "acmdslch_work.h"
#include "zchain.h"
#include "zfg_endpiece.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "figwalksheet.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lfig3d_ptang.h"
#include "Acd_BziWord.h"
#include "member_msgs.h"
#include "partengine.h"
#include "syskit.h"
#include "zbzi.h"
#include "zco_compdisp.h"
#include "zfg_levelfit.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdslch.cpp");

namespace {

constexpr int32_t kBack = 0x2000001;
constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kPanelEnded = 0x400;
constexpr int kInputs = 5;

struct Step502Record {
  tagBCD_WIZD_Save host;
  uint8_t own[480 - sizeof(tagBCD_WIZD_Save)];
};
static_assert(sizeof(Step502Record) == 480);
AcmdStepTables<kInputs> s_tables;

Step502Record s_rec = [] {
  Step502Record r{};
  acmdBuildStepRecord(r.host, acmdSteps_slchang, sizeof(Step502Record),
                      {.selMode = 5, .selStart = &acmdSlch2InitSelection, .selEnd = &acmdSelectionNotEmpty},
                      {{.kind = 4, .promptWord = 1, .guidance = 17518, .inputMode = 0x100, .selMode = 1},
                       {.guidance = 16902, .pickHost1 = 0x00FF0200, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdSlchSelMembers, .pickFilter = &acmdSlch2PickRefPoint},
                       {.guidance = 17414, .pickHost1 = 0x00FE0200, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdSlchSelMembers, .pickFilter = &acmdSlch2PickLevel},
                       {.promptWord = 1, .guidance = 17551, .pickHost1 = 0x00FD0200, .inputMode = 0x100},
                       {.kind = 2, .promptWord = 1, .guidance = 17552, .pickHost1 = 0x01FF0700, .inputMode = 0x101,
                         .drag = &acmdRubberToCursor}}, s_tables);
  return r;
}();

ACD_SLCHG2* s_panel = nullptr;
RECT s_rect{0, 0, 0, 0};
tagACD_Slch2PanelData s_state;
tagRPT3 s_refPoint{0, 0, 0};
uint8_t s_refGiven = 0;
uint8_t s_resume = 0;

struct ModeGuard {
  int32_t kept = ZGB_sCSys.statusWord;
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
  ~ModeGuard() { ZGB_sCSys.statusWord = kept; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool says(B_FigNode* n, uint32_t msg, void* data = nullptr) { return bobjSend(n, msg, data) == 1; }
bool isComponent(B_FigNode* n) {
  const uint32_t k = accFigNodeKindEx(n);
  return k == 0x50120u || k == 0x60120u;
}
bool rectSection(B_FigNode* n) { return says(n, ZFG_MSG_IS_RECT_DUCT) || says(n, ZFG_MSG_IS_RECT_SLEEVE); }
int16_t zidOf(B_FigNode* n) {
  BGB_CZum* z = n ? accFigNodeGetZum(n) : nullptr;
  return z ? z->zid : 0;
}

bool levelVector(const tagRPT3& v) {
  const double plan = std::hypot(v.x, v.y);
  return lfigCmpr0D(plan) != 0 && std::fabs(v.z) / plan < 1e-6;
}
bool verticalStraight(B_FigNode* n) {
  if (!acdSlchIsMember(n) || !says(n, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1))) return false;
  Z_CBzi bzi(n, 1);
  return bzi.ChkTate() == 1;
}
bool listed(const ACD_Slch2SelList& list, B_FigNode* n, size_t except = SIZE_MAX) {
  for (size_t i = 0; i < list.size(); ++i)
    if (i != except && list[i].node == n) return true;
  return false;
}

// Whether the member's port is joined to anything.
bool portJoined(B_FigNode* member, int port) {
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectOwnNo(c) == port) return true;
  return false;
}

// Whether the member's port is joined to the figure.
bool joinedTo(B_FigNode* member, int port, B_FigNode* other) {
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectOwnNo(c) == port && bzi.GetConnectNode(c) == other) return true;
  return false;
}

void hidePanel() {
  if (s_panel && s_panel->HasWindow()) s_panel->DestroyWindow();
}
void deletePanel() {
  if (!s_panel) return;
  s_panel->DeleteMark();
  hidePanel();
  delete s_panel;
  s_panel = nullptr;
}
void makePanel() {
  if (s_panel) return;
  s_panel = new ACD_SLCHG2();
  s_panel->SetRectPtr(&s_rect);
}
void openPanel(int initialise) {
  makePanel();
  s_panel->Open(ACD_SLCHG2_TEMPLATE, bwndGetMainFrame(), &s_state, initialise);
}
void readPanel() {
  if (s_panel) s_panel->GetData(&s_state);
}

// Reads the selection into the state's member; false when nothing is selected.
bool takeSelection() {
  ACD_Slch2SelList list;
  int32_t hasHeight = 0;
  if (acmdSlch2GetSelection(&list, &hasHeight) != 0 || list.empty()) return false;
  s_state.baseEnabled = hasHeight;
  s_state.member = list.front().node;
  return true;
}

// The level of a member at the panel's base, or at the centre, under a picked point.
double pickedLevel(tagBCD_WIZD_Save* rec, int32_t base, tagRPT3* at) {
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  tagRPT p{it.point.x, it.point.y};
  accRevsAutoPt(&p, it.node, 0);
  const tagRPT3 lp = acdSlchLevelPoint(it.node, base, &p);
  if (at) *at = lp;
  return accScaleByView2(lp.z, accNodeSheet(it.node));
}

// A figure that the level change may pick: a member of the kinds it changes, or a component.
bool pickable(tagBCD_WIZD_Save* rec) {
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* f = it.node;
  if (!f || !bclbZidExistChk(it.zid) || !alive(f)) return false;
  if (acdSlchIsMember(f)) {
    if (says(f, ZFG_MSG_IS_ISOMETRIC)) return false;
  } else if (!isComponent(f)) {
    return false;
  }
  return !s_state.member || accFigNodeGetZum(f) == accFigNodeGetZum(s_state.member);
}

// ---- the 3-D view's move -------------------------------------------------------------------

// A move handed over by the host's 3-D view: the view names the member and a vertical move (a
// real distance along its direction), and reads the step's result back from the same record.
bool threeDRequest() { return CCD_sCThreeDGbl.mode == 1; }

void threeDFailed() {
  CCD_sCThreeDGbl.result = 1;
  CCD_sCThreeDGbl.message = "*指示部材が見つかりません。";
}

// The state of a 3-D move: the view's member moved by its distance, up or down by the sense of
// its direction, with right-angle rises and drops.
void threeDState() {
  CCD_sCThreeDGbl.result = 0;
  s_state.member = CCD_sCThreeDGbl.member;
  s_state.mode = ACD_SLCH2_MODE_MOVE;
  s_state.fitting = 0;
  s_state.value = CCD_sCThreeDGbl.distance * (CCD_sCThreeDGbl.direction.z < 0 ? -1 : 1);
  s_state.moveAmount = s_state.value;
  s_state.action = ACD_SLCH2_OK;
}

int32_t threeDWork() {
  ACD_Slch2SelList list;
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  acmdSlch2CollectPicked3D(CCD_sCThreeDGbl.member, list, &first, &second);
  if (list.empty()) {
    threeDFailed();
    return ACMD_ANS_EXEC;
  }
  acmdSlch2DropRisersMove(&list);
  if (acmdSlchChangeLevel(&list, &s_state, 0, first, second) != 0) {
    CCD_sCThreeDGbl.result = 1;
    return ACMD_ANS_EXEC;
  }
  // The view's member when it is still there, else the first member of the move that is.
  B_FigNode* result = alive(CCD_sCThreeDGbl.member) ? CCD_sCThreeDGbl.member : nullptr;
  for (size_t i = 0; !result && i < list.size(); ++i)
    if (alive(list[i].node)) result = list[i].node;
  CCD_sCThreeDGbl.result = 2;
  CCD_sCThreeDGbl.resultNode = result;
  return ACMD_ANS_EXEC;
}

// ---- the work ----------------------------------------------------------------------------

int32_t work() {
  if (threeDRequest()) return threeDWork();
  ACD_Slch2SelList list;
  int32_t hasHeight = 0;
  acmdSlch2GetSelection(&list, &hasHeight);
  bselExecSelFreeAll();
  if (s_state.action == ACD_SLCH2_CANCEL || list.empty()) {
    deletePanel();
    return ACMD_ANS_EXEC;
  }
  if (s_state.mode == ACD_SLCH2_MODE_FL) acmdSlch2DropRisersFL(&list); else acmdSlch2DropRisersMove(&list);
  const double refLevel = s_refGiven ? accScaleByView2(s_refPoint.z, accNodeSheet(list.front().node)) : 0;
  acmdSlchChangeLevel(&list, &s_state, refLevel);
  deletePanel();
  s_refGiven = 0;
  return ACMD_ANS_EXEC;
}

// The panel ended: the answer by the action the user took.
int32_t panelEnded() {
  readPanel();
  hidePanel();
  if (s_panel && s_state.action != ACD_SLCH2_LEVEL_GET && s_state.action != ACD_SLCH2_REF_POINT &&
      s_state.action != ACD_SLCH2_MOVE_GET)
    s_panel->DeleteMark();
  switch (s_state.action) {
    case ACD_SLCH2_OK:
    case ACD_SLCH2_CANCEL: return bcdTake(5);
    case ACD_SLCH2_BACK: return kBack;
    case ACD_SLCH2_LEVEL_GET: return bcdTake(2);
    case ACD_SLCH2_REF_POINT: return BCD_TAKE_NEXT;
    case ACD_SLCH2_MOVE_GET: return bcdTake(3);
    default: return BCD_ASK_AGAIN;
  }
}

}  // namespace

// ---- the kept drawing settings --------------------------------------------------------------

void ACD_CSlchShokiKeep::Keep(BGB_CZum* zum, int annotations) {
  *this = ACD_CSlchShokiKeep{};
  m_zum = zum;
  ZGB_CShoki* s = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!s) return;
  m_kept = true;
  m_bokiPlace = s->general.bokiMode;
  m_bokiDraw = s->general.bokiOn;
  if (annotations == 1) {
    if (s->general.bokiMode == 0) s->general.bokiMode = 1;
    s->general.bokiOn = 1;
  }
}

void ACD_CSlchShokiKeep::Restore() {
  ZGB_CShoki* s = m_kept && m_zum ? ZGB_sCSys.GetShoki(m_zum) : nullptr;
  if (!s) return;
  s->general.bokiMode = m_bokiPlace;
  s->general.bokiOn = m_bokiDraw;
}

// ---- callbacks ----------------------------------------------------------------------------

int acmdSelectionNotEmpty(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  B_FigNode* f = nullptr;
  const bool empty = bselGetSelFigInf(h, 1, &f, nullptr) != 0;
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  return empty ? BCD_ASK_AGAIN : 0;
}

int acmdSlchSelMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 0;
  return 0;
}

int acmdSlch2SelCheck(B_FigNode* node, void*) {
  if (!alive(node)) return 0;
  if (isComponent(node)) return 1;
  return acdSlchIsMember(node) && !says(node, ZFG_MSG_IS_ISOMETRIC) ? 1 : 0;
}

int acmdSlch2InitSelection(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetActSelCndLock(1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdSlch2SelCheck, 1);
  return 0;
}

int acmdRubberToCursor(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems || rec->curInput <= 0) return 0;
  const tagBCD_InputItem& last = rec->inputItems[rec->curInput - 1];
  tagRPT cursor{};
  if (!bclbGetMousePos(&cursor, last.zid)) return 0;
  const tagRPT from{last.point.x, last.point.y};
  bclbSetRubSeg(last.zid, &from, &cursor, 0);
  return 0;
}

int acmdSlch2PickRefPoint(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!pickable(rec)) return BCD_ASK_AGAIN;
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  tagRPT p{it.point.x, it.point.y};
  accRevsAutoPt(&p, it.node, 0);
  acmdSlch2ShowRefMark(it.node, p);
  s_state.value = s_state.floorLevel = accScaleByView2(s_refPoint.z, accNodeSheet(it.node));
  return 0;
}

int acmdSlch2ShowRefMark(B_FigNode* node, const tagRPT& point) {
  // The centre level point of the member at the spot is the reference point, marked in the
  // window of the member's drawing while the panel is open.
  const tagRPT3 at = acdSlchLevelPoint(node, ACD_SLCH_BASE_CENTRE, &point);
  if (s_panel) {
    s_panel->DeleteMark();
    B_CListForm marks;
    B_CFormVctPt mark;
    mark.SetDefault(8);
    mark.Add(at);
    marks.Entry(mark);
    BDP_CTempInf info;
    info.SetLockColor(0x7F100011);
    s_panel->SetMark(static_cast<intptr_t>(bdspTempFig(zidOf(node), &info, &marks, 0)));
  }
  s_refPoint = at;
  s_refGiven = 1;
  return 0;
}

int acmdSlch2PickLevel(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!pickable(rec)) return BCD_ASK_AGAIN;
  s_state.value = pickedLevel(rec, s_state.base, nullptr);
  s_state.floorLevel = s_state.value;
  return 0;
}

// ---- selection and connections --------------------------------------------------------------

int acmdSlch2GetSelection(ACD_Slch2SelList* list, int32_t* hasHeight) {
  if (!list) return 1;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, BGB_sCSys.curZid, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return 1;
  }
  B_FigNode* f = nullptr;
  while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) {
    if (!f) continue;
    tagACD_Slch2SelData e;
    e.node = f;
    e.subId = zfigBziGetSubID(f);
    list->push_back(std::move(e));
    if (hasHeight && rectSection(f)) *hasHeight = 1;
  }
  bselGetSelFigEnd(h);
  return list->empty() ? 1 : 0;
}

int acmdSlch2DropRisersFL(ACD_Slch2SelList* list) {
  const ACD_Slch2SelList all = *list;
  for (size_t i = list->size(); i-- > 0;) {
    B_FigNode* n = (*list)[i].node;
    if (!verticalStraight(n)) continue;
    Z_CBzi bzi(n, 1);
    bool joinsListed = false;
    for (int c = 0; c < bzi.GetConnectNum(); ++c)
      if (B_FigNode* o = bzi.GetConnectNode(c); o && o != n && listed(all, o)) joinsListed = true;
    if (joinsListed) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
  }
  return 0;
}

int acmdSlch2DropRisersMove(ACD_Slch2SelList* list) {
  for (size_t i = list->size(); i-- > 0;) {
    B_FigNode* n = (*list)[i].node;
    if (!verticalStraight(n)) continue;
    Z_CBzi bzi(n, 1);
    if (bzi.GetConnectNum() != 2) continue;
    const bool a = listed(*list, bzi.GetConnectNode(0), i), b = listed(*list, bzi.GetConnectNode(1), i);
    if (a != b) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
  }
  return 0;
}

int acmdSlch2GetConnections(ACD_Slch2SelList* list, std::vector<B_FigNode*>* outside) {
  if (outside) outside->clear();
  // By index: a member standing on a selected member's face joins the selection and is gone
  // through in the same pass.
  for (size_t at = 0; at < list->size(); ++at) {
    tagACD_Slch2SelData& e = (*list)[at];
    if (acdSlchIsMember(e.node)) {
      tagACD_SlchJointQuery q;
      if (bobjSend(e.node, ZFG_MSG_ALL_JOINTS, &q) != 1) continue;
      BGB_CZum* zum = bfigGetNodeZum(e.node);
      std::vector<tagACD_Slch2SetuInfo> found;
      auto add = [&](B_FigNode* node, int16_t own, int16_t ownSub, int16_t his, int16_t hisSub, uint8_t kind,
                     uint8_t flange) {
        tagACD_Slch2SetuInfo s;
        s.node = node;
        s.ownNo = own;
        s.ownSubNo = ownSub;
        s.hisNo = his;
        s.hisSubNo = hisSub;
        s.joinKind = kind;
        s.flngNo = flange;
        found.push_back(s);
      };
      for (int i = 0; i < q.tapping.GetSize(); ++i) {
        const tagZOB_BziAllTappJointInfo& t = q.tapping[i];
        add(t.other, t.ownNo, t.ownSubNo, t.hisNo, t.hisSubNo, 0, static_cast<uint8_t>(t.ownNo));
      }
      std::vector<B_FigNode*> standing;
      for (int i = 0; i < q.sufferers.GetSize(); ++i) {
        B_FigNode* n = zum ? bfigNode(zum, static_cast<uint32_t>(q.sufferers[i].otherId)) : nullptr;
        add(n, -1, -1, q.sufferers[i].contact.standPt, -1, 0xFF, 0xFF);
        if (n && bfigIsAlive(n) == 1) standing.push_back(n);
      }
      for (int i = 0; i < q.assaiants.GetSize(); ++i) {
        B_FigNode* n = zum ? bfigNode(zum, static_cast<uint32_t>(q.assaiants[i].otherId)) : nullptr;
        const int16_t own = q.assaiants[i].contact.standPt;
        add(n, own, -1, -1, -1, 0, static_cast<uint8_t>(own));
      }
      for (int i = 0; i < q.components.GetSize(); ++i) {
        const tagZOB_BziCompJointInfo& c = q.components[i];
        add(c.other, c.ownNo, c.ownSubNo, c.hisNo, 0, 2, static_cast<uint8_t>(c.ownNo));
      }
      e.setuInfo.insert(e.setuInfo.end(), found.begin(), found.end());
      for (B_FigNode* n : standing) {
        if (std::any_of(list->begin(), list->end(), [n](const tagACD_Slch2SelData& d) { return d.node == n; })) continue;
        tagACD_Slch2SelData add2;
        add2.node = n;
        add2.subId = zfigBziGetSubID(n);
        list->push_back(add2);   // `e` is not used past this point
      }
    } else {
      for (const ZFG_PortEntry& p : accPortList(e.node)) {
        if (p.joinedId <= 0) continue;
        tagACD_Slch2SetuInfo s;
        s.node = bfigNode(bfigGetNodeZum(e.node), static_cast<uint32_t>(p.joinedId));
        s.ownNo = p.tap;
        s.hisNo = -1;
        s.joinKind = p.conn;
        s.flngNo = 0xFF;
        e.setuInfo.push_back(s);
      }
    }
  }
  for (size_t i = 0; i < list->size(); ++i)
    for (tagACD_Slch2SetuInfo& s : (*list)[i].setuInfo) {
      s.cnctState = listed(*list, s.node, i) ? 0 : 1;
      if (s.cnctState == 1 && outside && s.node && std::find(outside->begin(), outside->end(), s.node) == outside->end())
        outside->push_back(s.node);
    }
  return 0;
}

int acmdSlch2MarkFittingEnds(ACD_Slch2SelList* list, int32_t mode) {
  for (tagACD_Slch2SelData& e : *list) {
    if (!acdSlchIsMember(e.node)) continue;
    e.ownFitting = 0;
    e.allLevel = 1;
    Z_CBzi bzi(e.node, 1);
    for (tagACD_Slch2SetuInfo& s : e.setuInfo) {
      if (s.ownNo < 0) continue;
      tagRPT3 v{};
      if (bzi.GetCtrVct(s.ownNo, &v) == 1 && !levelVector(v)) {
        e.allLevel = 0;
        // On a floor level a member's end that rises or falls is not carried with its partner.
        if (mode == ACD_SLCH2_MODE_FL && s.cnctState == 0) s.cnctState = 1;
      }
    }
    // A level connection piece that takes a level difference in itself (an end piece), between
    // one selected member and one outside: its end toward the selection follows the change
    // itself (state 2) and its end outside keeps its place and joint (no fitting there, state 0).
    // The part engine moves such an end for end pieces alone; bends and branches move whole.
    if (!e.allLevel || e.setuInfo.size() != 2 || !says(e.node, ZFG_MSG_IS_END_PIECE)) continue;
    tagACD_Slch2SetuInfo& a = e.setuInfo[0];
    tagACD_Slch2SetuInfo& b = e.setuInfo[1];
    if ((a.cnctState == 0) == (b.cnctState == 0)) continue;
    e.ownFitting = 1;
    if (a.cnctState == 0) a.cnctState = 2, b.cnctState = 0;
    else b.cnctState = 2, a.cnctState = 0;
  }
  return 0;
}

// ---- the level application -----------------------------------------------------------------

double acmdSlch2LevelDelta(B_FigNode* n, const tagACD_Slch2PanelData* state, double refLevel) {
  const BGB_CSheet* sheet = accNodeSheet(n);
  double value = state->value;
  const double d = accScaleByView(&value, sheet);
  switch (state->mode) {
    case ACD_SLCH2_MODE_MOVE: return d;
    case ACD_SLCH2_MODE_REF: {
      double r = refLevel;
      return d - accScaleByView(&r, sheet);
    }
    default: {
      if (acdSlchIsMember(n)) return d - acdSlchLevelPoint(n, state->base, nullptr).z;
      double v = 0;
      bobjSend(n, ZCO_MSG_LEVEL_GET, &v);
      return d - accScaleByView(&v, sheet);
    }
  }
}

int acmdSlch2MoveInItself(tagACD_Slch2SelData* e, double dz) {
  B_FigNode* n = e->node;
  if (e->ownMove) {
    BFGUR_CMark mark;
    mark.Now(0);
    if (e->ownMove(dz) != 0) {
      mark.Wind();
      return -1;
    }
    e->subId = zfigBziGetSubID(n);
    return 1;
  }
  if (!acdSlchIsMember(n)) {
    tagRPT3 move{0, 0, dz};
    bobjSend(n, ZCO_MSG_MOVE, &move);
    return 1;
  }
  return 0;
}

int acmdSlch2MoveOwnEnd(tagACD_Slch2SelData* e, const tagACD_Slch2PanelData* state, double dz,
                        std::vector<B_FigNode*>* changed) {
  B_FigNode* n = e->node;
  const tagACD_Slch2SetuInfo* end = nullptr;
  for (const tagACD_Slch2SetuInfo& c : e->setuInfo)
    if (c.cnctState == 2) {
      end = &c;
      break;
    }
  // No end of its own to move: the member is left as it is.
  if (!end || end->ownNo < 0) return 0;
  // The end message by what the member is: a bend by its R expression, an end piece, a branch.
  uint32_t msg = 0;
  if (says(n, ZFG_MSG_HAS_R_EXPRESSION)) msg = ZFG_MSG_MOVE_BEND_END;
  else if (says(n, ZFG_MSG_IS_END_PIECE)) msg = ZFG_MSG_MOVE_END;
  else if (says(n, ZFG_MSG_IS_BRANCH) || says(n, ZFG_MSG_IS_DESIGN_JOINED)) msg = ZFG_MSG_MOVE_BRANCH_END;
  if (msg == 0) return 0;
  // The end by its connect point (the port's own number names the port).
  const int ctr = Z_CBzi(n, 1).GetCtrNo(end->ownNo);
  if (ctr < 0) return 0;
  tagACD_SlchMoveEndParm rq;
  rq.ownNo = static_cast<int16_t>(ctr);
  rq.move = {0, 0, dz};
  rq.fitting = static_cast<int16_t>(state->fitting);
  rq.mode = 0;
  BPG_CPlaceGroup::Instance()->SetMode(0);
  BFGUR_CMark mark;
  mark.Now(0);
  if (bobjSend(n, msg, &rq) == FIG_MSG_REFUSED || !alive(n)) {
    mark.Wind();
    return -1;
  }
  e->subId = zfigBziGetSubID(n);
  for (int i = 0; i < rq.created.GetSize(); ++i) {
    if (!alive(rq.created[i])) continue;
    bpgPlaceGroupAttrAdd(n, rq.created[i]);
    if (changed) changed->push_back(rq.created[i]);
  }
  return 1;
}

int acmdSlch2ApplyLevel(ACD_Slch2SelList* list, const tagACD_Slch2PanelData* state, double refLevel,
                        std::vector<B_FigNode*>* changed) {
  for (size_t i = 0; i < list->size(); ++i) {
    tagACD_Slch2SelData& e = (*list)[i];
    B_FigNode* n = e.node;
    if (!alive(n)) continue;
    // Laid onto a floor level, a two-tap member joined to another selected member becomes the
    // straight between its taps first, so that both its ends come onto the plane.
    if (state->mode == ACD_SLCH2_MODE_FL && acmdSlchIsTwoTapMember(n) &&
        std::any_of(e.setuInfo.begin(), e.setuInfo.end(), [&](const tagACD_Slch2SetuInfo& c) {
          return c.node && c.node != n && std::any_of(list->begin(), list->end(), [&](const tagACD_Slch2SelData& o) { return o.node == c.node; });
        }))
      acmdSlch2RebuildTapMember(list, static_cast<int>(i));
    const double dz = acmdSlch2LevelDelta(n, state, refLevel);
    if (lfigCmpr0D(dz) == 0) continue;
    const int own = acmdSlch2MoveInItself(&e, dz);
    if (own < 0) return 1;
    if (own > 0) continue;
    // A member whose own fitting absorbs the change moves its end toward the selection alone.
    if (e.ownFitting) {
      if (acmdSlch2MoveOwnEnd(&e, state, dz, changed) < 0) return 1;
      continue;
    }
    // The whole member moves by the vector (its ports leave their partners until the joints are
    // made again).
    BFGUR_CMark mark;
    mark.Now(0);
    tagRPT3 by{0, 0, dz};
    if (bobjSend(n, FIT_MSG_MOVE_PART, &by) == FIG_MSG_REFUSED) {
      mark.Wind();
      return 1;
    }
    e.subId = zfigBziGetSubID(n);
  }
  return 0;
}

// ---- the change of the listed members ----------------------------------------------------

int acmdSlchChangeLevel(ACD_Slch2SelList* listIn, const tagACD_Slch2PanelData* state, double refLevel,
                        B_FigNode* sCurveStart, B_FigNode* sCurveEnd, const tagACD_SlchRun* run) {
  ACD_Slch2SelList& list = *listIn;
  std::vector<B_FigNode*> outside;
  acmdSlch2GetConnections(&list, &outside);
  acmdSlch2MarkFittingEnds(&list, state->mode);
  const std::vector<tagACD_SLChngTipList> tips = acmdSlchTipListMake(list);
  const ACD_CSlchCnctInfoArray sheetJoints = acmdSlchSheetConnectList(list);
  ACD_CSlchShokiKeep keep;
  keep.Keep(bgbZidToPtr(BGB_sCSys.curZid), state->showBoki);
  ACC_CMainDataGuard guard(0, 1);
  BFGUR_CMark whole;
  whole.Now(0);
  std::vector<B_FigNode*> changed;
  auto refuse = [&]() {
    // The host refused a new form: the change is taken back whole.
    whole.Wind();
    keep.Restore();
    bmsgSet(0x5004012B, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return 1;
  };
  // The risers between the listed members and the members keeping their level follow the change;
  // a level end meeting such a member gets a rise or drop fitting, which then closes that end.
  std::vector<std::pair<B_FigNode*, int16_t>> closed;
  // What the rise/drop request made or changed comes back joined by the host.
  std::vector<B_FigNode*> fitted;
  if (run) {
    if (acmdSlchMoveStretch(*run, &list, state, refLevel, &fitted) != 0) return refuse();
    // An end the walk closed is joined to the fitting or riser it made or stretched.
    for (const tagACD_Slch2SelData& e : list)
      for (const tagACD_Slch2SetuInfo& c : e.setuInfo)
        if (c.cnctState == 1 && c.ownNo >= 0 && acdSlchIsMember(e.node) && portJoined(e.node, c.ownNo))
          closed.push_back({e.node, c.ownNo});
  } else if (acmdSlch2ApplyLevel(&list, state, refLevel, &changed) != 0) {
    return refuse();
  }
  for (tagACD_Slch2SelData& e : list) {
    if (run) break;
    if (!acdSlchIsMember(e.node) || e.ownMove) continue;
    for (const tagACD_Slch2SetuInfo& c : e.setuInfo) {
      if (c.cnctState != 1 || c.ownNo < 0) continue;
      tagACD_SlchFittingParm rq;
      rq.ownNo = c.ownNo;
      // The two ends of a 3-D move take the S-curve when the host says they do.
      int32_t fitting = state->fitting;
      if ((e.node == sCurveStart || e.node == sCurveEnd) && e.node && says(e.node, ZFG_MSG_IS_END_PIECE)) fitting = 2;
      rq.fitting = static_cast<int16_t>(fitting == 2 && !rectSection(e.node) ? 0 : fitting);
      rq.mode1 = 1;
      rq.mode2 = 0;
      if (bobjSend(e.node, ZFG_MSG_LEVEL_FITTING, &rq) == FIG_MSG_REFUSED) continue;
      if (rq.created.GetSize() > 0) closed.push_back({e.node, c.ownNo});
      for (int i = 0; i < rq.created.GetSize(); ++i) bpgPlaceGroupAttrAdd(e.node, rq.created[i]);
      for (int i = 0; i < rq.created.GetSize(); ++i) fitted.push_back(rq.created[i]);
      for (int i = 0; i < rq.changed.GetSize(); ++i) fitted.push_back(rq.changed[i]);
    }
  }
  // The joints of the moved members are made again where they meet.
  std::vector<B_FigNode*> touched;
  for (const tagACD_Slch2SelData& e : list) touched.push_back(e.node);
  touched.insert(touched.end(), changed.begin(), changed.end());
  for (B_FigNode* n : touched)
    if (alive(n)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  // A member standing on a moved straight's face (moved with it) stands on that face again.
  for (const tagACD_Slch2SelData& e : list)
    for (const tagACD_Slch2SetuInfo& c : e.setuInfo)
      if (c.joinKind == 0xFF && c.cnctState == 0 && alive(c.node) && alive(e.node)) zfigSetBziFaceSetugo(c.node, e.node);
  changed.insert(changed.end(), fitted.begin(), fitted.end());
  // The joints of the fittings the change made or changed are brought up to date.
  for (B_FigNode* n : changed) {
    if (!acdSlchIsMember(n) || says(n, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) || says(n, ZFG_MSG_IS_STRAIGHT2))
      continue;
    ZOB_CBziCnctParm keepCheck;
    bobjSend(n, ZFG_MSG_KEEP_CHECK, &keepCheck);
  }
  // A joint to a figure keeping its level that no riser or fitting closes again (a riser that
  // would be left without length, a level end with no rise or drop made for it): the change is
  // taken back whole rather than leaving the run open.
  for (const tagACD_Slch2SelData& e : list)
    for (const tagACD_Slch2SetuInfo& c : e.setuInfo)
      if (c.cnctState == 1 && c.ownNo >= 0 && alive(c.node) && acdSlchIsMember(e.node) &&
          accNodeSheet(c.node) == accNodeSheet(e.node) && !joinedTo(e.node, c.ownNo, c.node) &&
          std::find(closed.begin(), closed.end(), std::make_pair(e.node, c.ownNo)) == closed.end())
        return refuse();
  // The figures met from outside that lost or gained a joint (equipment moved away from a member
  // that kept its level) are said; the change stays.
  if (run) acmdSlchTipCheck(tips, run->tipNode1, run->tipCount1, run->tipNode2, run->tipCount2);
  else acmdSlchTipCheck(tips);
  // The annotations of the moved level straights and flexible ducts are drawn again: shown when
  // the user asked, or when the member carries an annotation that stays shown (a name annotation
  // for the selection's change, a size annotation for a stretch of a run).
  for (const tagACD_Slch2SelData& e : list) {
    if (!alive(e.node) || verticalStraight(e.node)) continue;
    const bool straight = says(e.node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1));
    if (!straight && !acmdSlchIsFlex(e.node)) continue;
    int counts[ACL_BOKI_COUNTS];
    aclBokiGetNum(e.node, counts);
    const int show = state->showBoki || counts[run ? 3 : 1] != 0 ? 1 : 0;
    if (straight) aclLinkChknBziBokiDraw(e.node, 0, nullptr, show);
    else acmdDeleteMemberAndBoki(e.node, zidOf(e.node), nullptr, nullptr, nullptr, 0, show);
  }
  for (const tagACD_Slch2SelData& e : list)
    for (const tagACD_Slch2SetuInfo& c : e.setuInfo)
      if (c.cnctState == 1 && alive(c.node) && says(c.node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) &&
          !verticalStraight(c.node))
        aclLinkChknBziBokiDraw(c.node, 0, nullptr, 0);
  acmdSlchDeleteDummiesAll(acmdSlchDummyNames(), bgbZidToPtr(BGB_sCSys.curZid));
  // Joints to other sheets that the change lost go to the host's inter-sheet connection report.
  acmdSlchSheetLostCheck(sheetJoints);
  keep.Restore();
  return 0;
}

// ---- dummy connection figures --------------------------------------------------------------

const char* acmdSlchDummyCode() { return "A0SS0%SETUZOKUDUMMY"; }

void acmdSlchDummyNamesFill(std::vector<std::string>* names) {
  names->clear();
  const std::string code = acmdSlchDummyCode();
  for (char c = '0'; c <= '5'; ++c) {
    std::string n = code;
    n[1] = c;
    names->push_back(n);
  }
}

std::vector<std::string> acmdSlchDummyNames() {
  std::vector<std::string> names;
  acmdSlchDummyNamesFill(&names);
  return names;
}

int acmdFindName(const std::vector<std::string>& names, const char* text) {
  return text && std::find(names.begin(), names.end(), std::string(text)) != names.end() ? 1 : 0;
}

int acmdSlchDeleteDummies(const std::vector<std::string>& names, BGB_CSheet* sheet) {
  if (!sheet) return 1;
  BGB_CZum* zum = sheet->zum;
  if (!zum) return 1;
  // A dummy connection figure that no longer joins two figures goes, once.
  std::vector<B_FigNode*> gone;
  gone.reserve(20);
  // The sheet's own component figures, not every figure of the drawing once for each sheet.
  for (BFG_CWalkSheet walk(sheet, FIG_KIND_COMPONENT); walk.Current(); walk.Next()) {
    B_FigNode* f = walk.Current();
    if (!acmdFindName(names, static_cast<const char*>(bfigAttr(f, 0, nullptr)))) continue;
    const std::vector<ZFG_PortEntry> ports = accPortList(f);
    if (ports.size() != 2 || ports[0].joinedId <= 0 || ports[1].joinedId <= 0) gone.push_back(f);
  }
  for (B_FigNode* f : gone) bobjDelete(f, 0);
  return 1;
}

int acmdSlchDeleteDummiesAll(const std::vector<std::string>& names, BGB_CZum* zum) {
  if (!zum) return 1;
  ACD_CSheetIter it(zum);
  for (BGB_CSheet* sh = acmdGetCurSheet(it); sh; sh = it.Next()) acmdSlchDeleteDummies(names, sh);
  return 1;
}

// ---- the step ------------------------------------------------------------------------------

int acmdSlchangStep502(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec.host;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) {
    if ((BGB_sParmData.eventWord & kBackFlag) && s_panel) {
      s_panel->DeleteMark();
      hidePanel();
    }
    return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x42000012 : a, 0, 0);
  }
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  const bool back = (ev & kBackFlag) && ev != 0x10001;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (threeDRequest()) {
        // No panel and no input: the move is the view's.
        threeDState();
        return end(0x42000021);
      }
      makePanel();
      s_resume = 0;
      if (bselGetSelCount() > 0 && takeSelection()) {
        openPanel(1);
        return end(0x42000021);
      }
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      const int in = rec->curInput;
      if (threeDRequest() && in == 0) {
        if (alive(CCD_sCThreeDGbl.member)) return end(bcdTake(5));
        threeDFailed();
        bgbMsgNotify(63, 0, 0);
        return end(BCD_ASK_AGAIN);
      }
      if (back) {
        if (in >= 1 && in <= 3) {
          bclbRecoveryFocus(item, zidOf(s_state.member), 0);
          accFocusMainWnd();
          openPanel(0);
        }
        if (in == 0) hidePanel();
        return end(kBack);
      }
      switch (in) {
        case 0:
          if (ev & kPanelEnded) return end(panelEnded());
          // A selection was made or changed: the panel opens set from its first member.
          if (!takeSelection()) return end(BCD_ASK_AGAIN);
          openPanel(1);
          return end(BCD_ASK_AGAIN);
        case 1:
        case 2:
          if (rec->inputItems[in].zid == zidOf(s_state.member)) {
            openPanel(0);
            return end(in == 1 ? 0x0C2FFFFF : 0x0C2FFFFE);
          }
          // Picked in another drawing's window: its own drawing is worked on again.
          bclbRecoveryFocus(item, zidOf(s_state.member), 0);
          accFocusMainWnd();
          return end(BCD_ASK_AGAIN);
        case 3: return end(BCD_TAKE_NEXT);
        case 4: {
          const tagRPT p3{rec->inputItems[3].point.x, rec->inputItems[3].point.y};
          const tagRPT p4{rec->inputItems[4].point.x, rec->inputItems[4].point.y};
          BGB_CZum* zum = bgbZidToPtr(rec->inputItems[4].zid);
          const BGB_CSheet* sheet = zum ? accNodeSheet(s_state.member) : nullptr;
          s_state.moveAmount = accScaleByView2(lfigLengPtPt(&p3, &p4), sheet);
          s_state.value = s_state.moveAmount;
          openPanel(0);
          accFocusMainWnd();
          return end(0x0C2FFFFC);
        }
        default: return end(work());
      }
    }
    case BCD_PHASE_EXEC: return end(work());
    case BCD_PHASE_END:
      bselExecSelFreeAll();
      deletePanel();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      s_refGiven = 0;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      s_resume = s_panel && s_panel->HasWindow() ? 1 : 0;
      readPanel();
      if (s_panel) s_panel->DeleteMark();
      hidePanel();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->inputGiven == 0 && bselGetSelCount() > 0 && s_resume) openPanel(0);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// ---- step 501: the level change of a picked stretch of a run -----------------------------------

namespace {

constexpr int kInputs501 = 8;
struct Step501Record {
  tagBCD_WIZD_Save host;
  uint8_t own[768 - sizeof(tagBCD_WIZD_Save)];
};
static_assert(sizeof(Step501Record) == 768);
AcmdStepTables<kInputs501> s_tables501;

Step501Record s_rec501 = [] {
  Step501Record r{};
  acmdBuildStepRecord(r.host, acmdSteps_slchang, sizeof(Step501Record), {},
                      {{.guidance = 16931, .inputMode = 0x100, .selMode = 1, .selCond = &acmdSelMembersComps,
                        .pickFilter = &acmdSlchPickFirst},
                       {.kind = 2, .guidance = 16932, .pickHost1 = 0x00FF0500, .inputMode = 0x100,
                         .drag = &acmdSlchShowCutLineIfSet, .selMode = 1, .selCond = &acmdSelMembersComps,
                         .pickFilter = &acmdSlchPickSecond},
                       {.kind = 6, .promptWord = 1, .guidance = 68, .pickHost1 = 0x00FF0700, .inputMode = 0x101,
                         .drag = &acmdSlchShowCutLine},
                       {.guidance = 16898, .pickHost1 = 0x00FF0200, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdSelDuctsPipes, .pickFilter = &acmdSlchPickMember},
                       {.guidance = 16902, .pickHost1 = 0x00FE0200, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdSelDuctsPipes, .pickFilter = &acmdSlchPickMember},
                       {.promptWord = 1, .guidance = 17551, .pickHost1 = 0x00FD0200, .inputMode = 0x100},
                       {.kind = 2, .promptWord = 1, .guidance = 17552, .pickHost1 = 0x01FF0700, .inputMode = 0x101,
                         .drag = &acmdRubberToCursor},
                       {.kind = 4, .promptWord = 1, .guidance = 17569, .pickHost1 = 0x00FC0200, .inputMode = 0x100,
                         .drag = &acmdSlchPreviewRiser}}, s_tables501);
  return r;
}();

tagACD_SlchWork s_w;
Z_CChainInfo s_chain;
RECT s_rect501{0, 0, 0, 0};
// Kept between runs while the library is loaded.
int32_t pickPriorityKeep = 1;     // "指示位置優先" for the next dialog
int16_t fittingKeep = 0;          // the return pattern for the next dialog
int16_t levelMode = 0;            // 0 floor-level entry, 1 move-amount entry
int16_t levelModeKeep = 0;        // the entry mode chosen last outside the level-step mode
int32_t showAnnotationKeep = 0;   // "傍記を表示" for the next dialog
uint8_t levelStepDown = 0;        // the level-step mode's last choice: 1 "DOWN"
int32_t cancelled = 0;            // the last dialog was cancelled: the work does nothing

// A figure step 501 may pick: an alive member of the families it changes or a component.
bool pickable501(tagBCD_WIZD_Save* rec) {
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* f = it.node;
  if (!f || !bclbZidExistChk(it.zid) || !alive(f)) return false;
  if (acdSlchIsMember(f)) return !says(f, ZFG_MSG_IS_ISOMETRIC);
  return isComponent(f);
}

void hidePanel501() {
  if (s_w.panel && s_w.panel->HasWindow()) s_w.panel->DestroyWindow();
}
void showPanel501() {
  if (!s_w.panel) return;
  if (!s_w.panel->HasWindow() && !s_w.panel->Create(ACD_SLCHG_TEMPLATE, bwndGetMainFrame())) return;
  ::ShowWindow(s_w.panel->m_hWnd, SW_SHOWNOACTIVATE);
  accFocusMainWnd();
}

// The members of the stretch from the first pick to the second, in run order.
std::vector<B_FigNode*> stretch() { return acmdSlchPathOf(s_chain, s_w.member1, s_w.member2); }

void highlight(int32_t mode) {
  for (B_FigNode* n : stretch())
    if (n != s_w.member1 && n != s_w.member2) bdspVivid(n, static_cast<uint32_t>(mode), 0);
}

// The level change the dialog asks for (display units): the move amount, or the floor level at the
// base less the first member's level there.
double levelChange501() {
  if (levelMode == 1) return s_w.measuredMove;
  const BGB_CSheet* sheet = accNodeSheet(s_w.member1);
  const double centre = accScaleByView2(acdSlchLevelPoint(s_w.member1, ACD_SLCH_BASE_CENTRE, nullptr).z, sheet);
  return s_w.value - acdSlchBaseOffset(s_w.baseCode, s_w.sizeH) - centre;
}
double levelChange501Model() {
  double d = levelChange501();
  return accScaleByView(&d, accNodeSheet(s_w.member1));
}

// The port of the member joined to `other`, -1 none.
int portToward(B_FigNode* member, B_FigNode* other) {
  Z_CBzi bzi(member, 1);
  for (int c = 0; c < bzi.GetConnectNum(); ++c)
    if (bzi.GetConnectNode(c) == other) return bzi.GetConnectOwnNo(c);
  return -1;
}

// The preview of the rise choice for the change asked.
void showRisePreview() {
  acmdSlchShowRisePreview(zidOf(s_w.member1), s_w.member1, s_w.member2, s_w.rise, levelChange501Model(),
                          s_w.fittingKind);
}

// Moves from input `from` to input `to` of step 501 (past the last input runs the work).
int32_t toInput(int from, int to) { return BCD_TAKE_STAY + (to - from); }

// The settings dialog, run from input `cur`: the answer by the way the user left it.
int32_t settings(int cur) {
  ACD_SLCHG_SET dlg(bwndGetMainFrame());
  dlg.kindCode = s_w.runKindCode;
  dlg.sizeH = s_w.sizeH;
  dlg.valueEditable = s_w.valueEditable;
  // A round-duct run that holds a rectangular duct offers the base.
  s_w.roundBase = 0;
  if (static_cast<uint16_t>(s_w.runKindCode) == 0x1000)
    for (B_FigNode* n : stretch())
      if (says(n, ZFG_MSG_IS_RECT_DUCT)) {
        s_w.roundBase = 1;
        break;
      }
  dlg.roundBase = s_w.roundBase;
  dlg.baseCode = s_w.baseCode;
  dlg.value = s_w.value;
  dlg.moveAmount = s_w.measuredMove;
  dlg.member = s_w.member1;
  dlg.pickPriority = pickPriorityKeep;
  dlg.fitting = (s_w.runKindCode != 0 && fittingKeep >= 2) ? 0 : fittingKeep;
  dlg.showBoki = showAnnotationKeep;
  dlg.mode = levelModeKeep;
  dlg.upDown = levelStepDown;
  dlg.refPointWord = s_w.notLevel;
  dlg.refPoint = s_w.levelPoint;
  dlg.markZid = zidOf(s_w.member1);
  // The rise position is offered when an end member is a level elbow.
  const int riseKept = s_w.rise.riseDropPick;
  dlg.risePosEnabled = acmdSlchRiseChoices(s_chain, s_w.member1, s_w.member2, &s_w.rise);
  dlg.risePosPick = riseKept;
  acmdSlchPreviewDelete();
  acmdSlchShowCutLines(zidOf(s_w.member1), s_w.cutLine1, s_w.cutLine2);
  highlight(0x20002);
  const INT_PTR r = dlg.DoModal();
  dlg.DeleteMark();
  highlight(0x20000);
  if (r == IDC_SLCS_BS) {
    if (s_w.member1 == s_w.member2) bdspVivid(s_w.member1, 0x10001, 0);
    return cur == 1 ? BCD_ASK_AGAIN : toInput(cur, 1);
  }
  if (r != IDOK && r != IDC_SLCS_LEVEL_GET && r != IDC_SLCS_REF_POINT && r != IDC_SLCS_MOVE_GET) {
    cancelled = 1;
    return toInput(cur, kInputs501);
  }
  s_w.value = dlg.floorLevel;
  s_w.measuredMove = dlg.moveAmount;
  s_w.baseCode = dlg.baseCode;
  s_w.pickPriority = pickPriorityKeep = dlg.pickPriority;
  s_w.fittingKind = fittingKeep = dlg.fitting;
  if (acdSlchLevelStepMode()) {
    // A level step up or down is a move amount; the entry mode typed last is kept.
    levelStepDown = dlg.upDown;
    levelMode = 1;
  } else {
    levelMode = levelModeKeep = dlg.mode;
  }
  s_w.showAnnotation = showAnnotationKeep = dlg.showBoki;
  cancelled = 0;
  if (r == IDC_SLCS_LEVEL_GET) return toInput(cur, 3);
  if (r == IDC_SLCS_REF_POINT) return toInput(cur, 4);
  if (r == IDC_SLCS_MOVE_GET) return toInput(cur, 5);
  if (dlg.risePosEnabled) {
    // "立上り・立下り位置指定": asked always with "４５返し", with "９０返し" only when the end
    // member's standard rise or drop does not fit the level change.
    s_w.rise.riseDropPick = dlg.risePosPick;
    if (dlg.risePosPick &&
        (s_w.fittingKind == 1 ||
         (s_w.fittingKind == 0 &&
          !acmdSlchFittingFits(s_w.rise.end1Straight ? s_w.member1 : s_w.member2, levelChange501Model())))) {
      showRisePreview();
      return toInput(cur, 7);
    }
  }
  return toInput(cur, kInputs501);
}

// "レベル取得": the level of a member of the run's kind at the chosen base becomes the value.
bool takeLevel(tagBCD_WIZD_Save* rec) {
  tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!alive(n) || !acdSlchIsMember(n) || it.zid != zidOf(s_w.member1)) return false;
  Z_CBzi bzi(n, 1);
  if (static_cast<int16_t>(bzi.GetKindCode(1)) != s_w.kindCode) return false;
  tagRPT p{it.point.x, it.point.y};
  accRevsAutoPt(&p, n, 0);
  const tagRPT3 lp = acdSlchLevelPoint(n, ACD_SLCH_BASE_CENTRE, &p);
  const int16_t h = acdSlchMemberHeight(n, std::max<int16_t>(acdSlchLevelConnect(n), 0));
  if (s_w.valueEditable) s_w.value = accScaleByView2(lp.z, accNodeSheet(n)) + acdSlchBaseOffset(s_w.baseCode, h);
  return true;
}

int32_t work501() {
  acmdSlchPreviewDelete();
  if (cancelled || !alive(s_w.member1)) return ACMD_ANS_EXEC;
  if (s_w.member1 == s_w.member2 && acmdSlchIsFlex(s_w.member1)) {
    // A flexible duct picked twice changes level between the spots, rising and falling in itself.
    BFGUR_CMark mark;
    mark.Now(0);
    if (acmdSlchFlexMove(s_w.member1, s_w.pickPoint1, s_w.pickPoint2, levelChange501Model(), s_w.fittingKind) != 0) {
      mark.Wind();
      bmsgSet(0x5004012B, 4, nullptr, 0);
      bmsgDispMsgBox(0);
      return ACMD_ANS_EXEC;
    }
    // Its annotations follow the new polyline: shown when the user asked, or when it carries a
    // size annotation.
    int counts[ACL_BOKI_COUNTS];
    aclBokiGetNum(s_w.member1, counts);
    ACD_CSlchShokiKeep keep;
    keep.Keep(bgbZidToPtr(BGB_sCSys.curZid), s_w.showAnnotation);
    acmdDeleteMemberAndBoki(s_w.member1, zidOf(s_w.member1), nullptr, nullptr, nullptr, 0,
                            s_w.showAnnotation == 1 || counts[3] != 0 ? 1 : 0);
    keep.Restore();
    return ACMD_ANS_EXEC;
  }
  // A beam wrap picked twice is not wrapped again: it changes level as any member does.
  const bool wrap = s_w.fittingKind == 3 && !(s_w.member1 == s_w.member2 && acmdSlchIsWrapPart(s_w.member1));
  if (wrap && !acmdSlchWrapCheck(stretch())) return ACMD_ANS_EXEC;
  // The end members are cut at the picks inside them first; a change refused takes the cuts back.
  BFGUR_CMark cuts;
  cuts.Now(0);
  if (acmdSlchCutEnds(&s_chain, &s_w) != 0) {
    cuts.Wind();
    return ACMD_ANS_EXEC;
  }
  // The joints the cuts made stand before the stretch moves, so the run's walk meets them.
  acmdSlchReseatCutJoints(&s_w);
  if (wrap) {
    // "梁巻き": the stretch goes over or under the beam by the change of its level.
    ACC_CMainDataGuard guard(0, 1);
    if (acmdSlchBeamWrap(stretch(), levelChange501Model()) != 0) cuts.Wind();
    return ACMD_ANS_EXEC;
  }
  // With the rise position chosen at the far end of an end member, that member keeps its level and
  // the rise or drop goes at its other end, where it meets the next member of the stretch.
  std::vector<B_FigNode*> moved = stretch();
  if (s_w.rise.choiceMade && moved.size() > 1) {
    const int c = s_w.rise.choice;
    const bool far1 = s_w.rise.end1Straight && (c == 1 || c == 3);
    const bool far2 = s_w.rise.end2Straight && (c == 1 || c == 2);
    std::vector<B_FigNode*> kept;
    for (B_FigNode* n : moved)
      if (!((far1 && n == s_w.member1) || (far2 && n == s_w.member2))) kept.push_back(n);
    if (!kept.empty()) moved = kept;
  }
  // A flexible duct at an end of the stretch is split at the pick: only its part toward the
  // stretch follows (all of it when the pick is at its outer end, none when at its inner end).
  const std::vector<B_FigNode*> path = stretch();
  ACD_Slch2SelList list;
  for (B_FigNode* n : moved) {
    tagACD_Slch2SelData e;
    e.node = n;
    e.subId = zfigBziGetSubID(n);
    if (path.size() > 1 && (n == s_w.member1 || n == s_w.member2) && acmdSlchIsFlex(n)) {
      const bool first = n == s_w.member1;
      const int port = portToward(n, first ? path[1] : path[path.size() - 2]);
      const tagRPT spot = first ? s_w.pickPoint1 : s_w.pickPoint2;
      const int share = port < 0 ? -1 : acmdSlchFlexEndShare(n, spot, port);
      if (share < 0) {
        // Not split where the duct rises or falls.
        cuts.Wind();
        bmsgSet(0x5004012B, 4, nullptr, 0);
        bmsgDispMsgBox(0);
        return ACMD_ANS_EXEC;
      }
      if (share == 0) continue;
      const int16_t pattern = s_w.fittingKind;
      if (share == 1)
        e.ownMove = [n, spot, port, pattern](double dz) { return acmdSlchFlexMoveEnd(n, spot, port, dz, pattern); };
    } else if (path.size() > 1 && (n == s_w.member1 || n == s_w.member2) && acmdSlchIsEndPartKind(n) &&
               bobjSend(n, ZFG_MSG_IS_END_PIECE, nullptr) == 1) {
      // An end piece at an end of the stretch keeps its place: its end toward the stretch takes
      // the change, its other end keeps its joint.
      const int16_t port = static_cast<int16_t>(portToward(n, n == s_w.member1 ? path[1] : path[path.size() - 2]));
      if (port >= 0) e.ownMove = [n, port](double dz) { return acmdSlchMoveEndPieceEnd(n, port, dz); };
    }
    list.push_back(std::move(e));
  }
  tagACD_Slch2PanelData state;
  state.mode = levelMode == 1 ? ACD_SLCH2_MODE_MOVE : ACD_SLCH2_MODE_FL;
  state.base = s_w.baseCode == ACD_SLCS_BASE_TOP ? ACD_SLCH_BASE_TOP
               : s_w.baseCode == ACD_SLCS_BASE_BOTTOM ? ACD_SLCH_BASE_BOTTOM : ACD_SLCH_BASE_CENTRE;
  state.fitting = s_w.fittingKind > 2 ? 0 : s_w.fittingKind;
  state.showBoki = s_w.showAnnotation;
  state.value = state.mode == ACD_SLCH2_MODE_MOVE ? s_w.measuredMove : s_w.value;
  // A stretch that is not level moves by the change made to its reference level.
  double refLevel = 0;
  if (s_w.notLevel && state.mode == ACD_SLCH2_MODE_FL) {
    state.mode = ACD_SLCH2_MODE_REF;
    refLevel = s_w.refCentre + acdSlchBaseOffset(s_w.baseCode, s_w.sizeH);
  }
  if (state.mode == ACD_SLCH2_MODE_FL) acmdSlch2DropRisersFL(&list); else acmdSlch2DropRisersMove(&list);
  tagACD_SlchRun run;
  run.chain = &s_chain;
  run.anchor = s_w.member1;
  for (B_FigNode* n : path)
    if (std::none_of(list.begin(), list.end(), [n](const tagACD_Slch2SelData& e) { return e.node == n; }))
      run.kept.push_back(n);
  run.pickPriority = s_w.pickPriority;
  run.work = &s_w;
  run.tipNode1 = s_w.tipNode1, run.tipCount1 = s_w.tipCount1;
  run.tipNode2 = s_w.tipNode2, run.tipCount2 = s_w.tipCount2;
  if (acmdSlchChangeLevel(&list, &state, refLevel, nullptr, nullptr, &run) != 0) cuts.Wind();
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdSlchPreviewRiser(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  showRisePreview();
  return 0;
}

int acmdSlchPickMember(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* f = it.node;
  if (!f || !bclbZidExistChk(it.zid) || !acdSlchIsMember(f) || says(f, ZFG_MSG_IS_ISOMETRIC)) return BCD_ASK_AGAIN;
  return 0;
}

int acmdSlchShowCutLine(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems || rec->curInput <= 0) return 0;
  // Both cut lines of the stretch while the dialog waits.
  if (s_w.cut1 || s_w.cut2)
    acmdSlchShowCutLines(rec->inputItems[rec->curInput - 1].zid, s_w.cutLine1, s_w.cutLine2);
  return 0;
}

int acmdSlchShowCutLineIfSet(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems || rec->curInput <= 0) return 0;
  // The first pick's cut line while the last member is picked.
  if (lfigCmpr0D(s_w.cutLine1.Length()) != 0)
    acmdSlchShowCutLines(rec->inputItems[rec->curInput - 1].zid, s_w.cutLine1, tagRLINE{});
  return 0;
}

int acmdIsAirOrSanitaryKind(uint32_t kind) { return kind == 0x500 || kind == 0x600 ? 1 : 0; }

int acmdSelMembersComps(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  return 0;
}

int acmdSlchLevelSection(B_FigNode* n, const tagRPT& pick) {
  if (!acdSlchIsMember(n)) return 1;
  Z_CBzi bzi(n, 1);
  const uint32_t flags = bzi.GetPartFlag();
  if (!(flags & 0x2) || (flags & 0x1000) || (flags & 0x8000)) return 1;
  // The top of the section at the end nearest the pick stands upright or lies flat. A fitting's
  // end standing upright has no top on this host (its top is the vertical): the top is then read
  // at the fitting's first end that has one.
  tagRPT at = pick;
  tagRPT3 top{};
  const int near = bzi.GetNearBziTap(&at);
  bool given = bzi.GetDdctTenVctUnit(near, &top) == 1;
  const bool straight = (bzi.GetFlag() & BZI_FLAG_STRAIGHT) != 0;
  for (int e = 0; !given && !straight && e < bzi.GetFlngCnt(); ++e) given = e != near && bzi.GetDdctTenVctUnit(e, &top) == 1;
  if (!given) return 0;
  double plan = 0, climb = 0;
  lfig3dGetPtAng(&top, &plan, &climb);
  if (lfigCmprAng(climb, 0) != 0 && lfigCmprAng(climb, 90) != 0 && lfigCmprAng(climb, -90) != 0) return 0;
  // A rising joint piece of the duct family starts and ends level.
  if (acdBziBaseWord(bzi) == 0x6090) {
    tagRPT3 p0{}, p1{};
    if (bzi.GetVectPoi(0, &p0) != 1 || bzi.GetVectPoi(1, &p1) != 1 || lfigCmpr1D(p0.z, p1.z) != 0) return 0;
  }
  return 1;
}

int acmdSlchPickFirst(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!pickable501(rec)) return BCD_ASK_AGAIN;
  B_FigNode* n = rec->inputItems[rec->curInput].node;
  if (!acmdSlchLevelSection(n, acmdSlchPickSpot(rec))) return BCD_ASK_AGAIN;
  s_chain.SetKeyScan(1000);
  if (s_chain.GetChainInfoData(n, nullptr, 0) != 0) return BCD_ASK_AGAIN;
  // The level is measured on a level connection; a member standing upright has none.
  if (acdSlchIsMember(n) && acdSlchLevelConnect(n) < 0) return BCD_ASK_AGAIN;
  // A pick on an end's frame where an elbow or a branch of the run's kind joins is refused; on
  // any other end's frame it is put on the end, and the run is not cut there.
  tagRPT spot = acmdSlchPickSpot(rec);
  int16_t tap = -1;
  const int onEnd = acmdSlchTapFrame(n, &spot, &tap);
  if (onEnd == ACD_SLCH_TAP_REFUSED) return BCD_ASK_AGAIN;
  // A fresh record for the run, on the panel of this run. The first pick is done (its spot taken)
  // until the step starts again or the host backs out of the last pick.
  ACD_SLCHG* panel = s_w.panel;
  s_w = tagACD_SlchWork{};
  s_w.panel = panel;
  s_w.member1 = n;
  s_w.tapNo1 = tap;
  s_w.pickPoint1 = spot;
  s_w.firstPickDone = 1;
  acmdSlchMarkCut(n, s_w.pickPoint1, &s_w.cut1, &s_w.cutLine1);
  if (onEnd == ACD_SLCH_TAP_ON) s_w.cut1 = 0;
  s_w.levelPoint = acdSlchLevelPoint(n, ACD_SLCH_BASE_CENTRE, &s_w.pickPoint1);
  s_w.refCentre = accScaleByView2(s_w.levelPoint.z, accNodeSheet(n));
  const bool rect = rectSection(n);
  s_w.baseCode = rect ? ACD_SLCS_BASE_BOTTOM : ACD_SLCS_BASE_CENTRE;
  if (acdSlchIsMember(n)) {
    Z_CBzi bzi(n, 1);
    s_w.kindCode = static_cast<int16_t>(bzi.GetKindCode(1));
    const int16_t c = std::max<int16_t>(acdSlchLevelConnect(n), 0);
    s_w.sizeH = acdSlchMemberHeight(n, c);
  } else {
    s_w.kindCode = static_cast<int16_t>(0xFFFF);
  }
  s_w.runKindCode = s_w.kindCode;
  const tagRPT3 lp = acdSlchLevelPoint(n, ACD_SLCH_BASE_CENTRE, nullptr);
  const double centre = accScaleByView2(lp.z, accNodeSheet(n));
  s_w.refLevel = centre + acdSlchBaseOffset(s_w.baseCode, s_w.sizeH);
  if (s_w.panel) s_w.panel->SetupMember(n, s_w.kindCode, s_w.sizeH, centre, s_w.baseCode);
  return 0;
}

int acmdSlchPickSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!pickable501(rec)) return BCD_ASK_AGAIN;
  B_FigNode* n = rec->inputItems[rec->curInput].node;
  s_w.rise.pendingMessage = 0;
  s_chain.FlagInitAll();
  if (s_chain.ScanSetFigNo(n, 0) != 0) {
    // Not on the run of the first member: said when the step ends.
    s_w.rise.pendingMessage = 1;
    return BCD_ASK_AGAIN;
  }
  tagRPT spot = acmdSlchPickSpot(rec);
  int16_t leave = -1, enter = -1;
  acmdSlchStretchEnds(s_chain, s_w.member1, n, s_w.pickPoint1, spot, &leave, &enter);
  if (n != s_w.member1 && s_w.tapNo1 >= 0 && leave == s_w.tapNo1) {
    // The stretch would leave the first member by the end the first pick was put on.
    bmsgSet(0x5004005F, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return BCD_ASK_AGAIN;
  }
  // On an end's frame: refused where a fitting joins it or where the stretch comes in by it.
  int16_t tap = -1;
  const int onEnd = acmdSlchTapFrame(n, &spot, &tap);
  if (onEnd == ACD_SLCH_TAP_REFUSED || (onEnd == ACD_SLCH_TAP_ON && tap == enter)) return BCD_ASK_AGAIN;
  s_w.member2 = n;
  s_w.pickPoint2 = spot;
  s_w.runNo1 = leave;
  s_w.runNo2 = enter;
  s_w.roundBase = 0;
  s_w.notLevel = acmdSlchStretchNotLevel(s_chain, s_w.member1, n);
  acmdSlchMarkCut(n, spot, &s_w.cut2, &s_w.cutLine2);
  if (onEnd == ACD_SLCH_TAP_ON) s_w.cut2 = 0;
  if (n == s_w.member1 && !acmdSlchCutsApart(s_w)) return BCD_ASK_AGAIN;
  return 0;
}

int acmdSlchangStep501(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec501.host;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  // A last member that was not on the first member's run is said when the step ends.
  auto sayPending = [] {
    if (!s_w.rise.pendingMessage) return;
    bmsgSet(0x5004005B, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    s_w.rise.pendingMessage = 0;
  };
  if (a != 0) {
    sayPending();
    return bclbWizdEndTrue(item, rec, a, 0, 0);
  }
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const bool back = (BGB_sParmData.eventWord & kBackFlag) != 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_w.panel) {
        s_w.panel = new ACD_SLCHG();
        s_w.panel->SetRectPtr(&s_rect501);
      }
      s_w.firstPickDone = 0;
      acmdSlchPreviewDelete();
      s_w.rise.choiceMade = s_w.rise.end1Straight = s_w.rise.end2Straight = 0;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      switch (rec->curInput) {
        case 0:
          if (back) return end(kBack);
          // The panel shows the member picked first until the last one is picked.
          s_w.rise.pendingMessage = 0;
          showPanel501();
          return end(BCD_TAKE_NEXT);
        case 1: {
          hidePanel501();
          if (back) {
            s_w.firstPickDone = 0;
            return end(kBack);
          }
          if (s_w.panel) {
            // What the panel shows of the run's top member is what the dialog starts from.
            s_w.baseCode = s_w.panel->GetTopBase();
            s_w.runKindCode = s_w.panel->GetTopShape();
            s_w.tubeKind = s_w.panel->GetTubeKind();
            s_w.sizeW = s_w.panel->GetSizeW();
            s_w.sizeH = s_w.panel->GetSizeH();
            s_w.value = s_w.panel->GetFL();
            s_w.refLevel = s_w.panel->GetRefLevel();
            // A stretch that is not level opens on the level at its reference point.
            if (s_w.notLevel) s_w.value = s_w.refCentre + acdSlchBaseOffset(s_w.baseCode, s_w.sizeH);
            s_w.measuredMove = 0;
          }
          // The settings dialog follows the second pick at once; "BS" comes back to it.
          const int32_t w = settings(1);
          if (w == BCD_ASK_AGAIN) showPanel501();
          return end(w);
        }
        case 3:
          // Back out of the level pick, or a pick taken: the dialog again.
          if (!back && !takeLevel(rec)) return end(BCD_ASK_AGAIN);
          return end(settings(3));
        case 4:
          // "基準点指定": the level of a member at the spot picked becomes the reference level.
          if (!back) {
            if (!acmdSlchTakeRefPoint(rec, s_w.member1, &s_w.levelPoint, &s_w.refCentre)) {
              bclbRecoveryFocus(item, zidOf(s_w.member1), 0);
              accFocusMainWnd();
              return end(BCD_ASK_AGAIN);
            }
            s_w.value = s_w.refCentre + acdSlchBaseOffset(s_w.baseCode, s_w.sizeH);
          }
          return end(settings(4));
        case 7: {
          // The rise position: the pattern key steps through the choices, Enter takes the one shown.
          s_w.rise.choiceMade = 0;
          const uint32_t ev = BGB_sParmData.eventWord;
          if (back || (!s_w.rise.end1Straight && !s_w.rise.end2Straight)) {
            acmdSlchPreviewDelete();
            return end(settings(7));
          }
          if (!(ev & kPanelEnded)) {
            if (ev == 0x50001 && s_w.rise.choiceCount > 0) s_w.rise.choice = (s_w.rise.choice + 1) % s_w.rise.choiceCount;
            showRisePreview();
            return end(BCD_TAKE_STAY);
          }
          acmdSlchPreviewDelete();
          cancelled = 0;
          s_w.rise.choiceMade = 1;
          return end(BCD_TAKE_NEXT);
        }
        case 5:
          if (back) return end(settings(5));
          return end(BCD_TAKE_NEXT);
        case 6: {
          if (!back) {
            const tagBCD_InputItem& a = rec->inputItems[5];
            const tagBCD_InputItem& b = rec->inputItems[6];
            const tagRPT p5{a.point.x, a.point.y}, p6{b.point.x, b.point.y};
            BGB_CZum* zum = bgbZidToPtr(a.zid);
            s_w.measuredMove = accScaleByView2(lfigLengPtPt(&p5, &p6), zum ? accNodeSheet(s_w.member1) : nullptr);
            levelModeKeep = 1;
          }
          accFocusMainWnd();
          return end(settings(6));
        }
        default: return end(back ? kBack : work501());
      }
    case BCD_PHASE_EXEC: return end(work501());
    case BCD_PHASE_END:
      sayPending();
      acmdSlchPreviewDelete();
      s_chain = Z_CChainInfo{};
      hidePanel501();
      delete s_w.panel;
      s_w.panel = nullptr;
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      hidePanel501();
      acmdSlchPreviewDelete();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (rec->curInput == 1) showPanel501();
      if (rec->curInput >= 2) acmdSlchShowCutLines(zidOf(s_w.member1), s_w.cutLine1, s_w.cutLine2);
      if (rec->curInput == 7) acmdSlchPreviewRiser(item, rec);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 501 changes the level of a stretch of a run between two picks,
// step 502 that of the selected figures; the reports carry this file's error base.
int acmdSlchang(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_slchang); }

ACMD_STEP(slchang, 501, acmdSlchangStep501);
ACMD_STEP(slchang, 502, acmdSlchangStep502);
ACMD_STEP_SOURCE(slchang);
