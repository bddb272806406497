// Step 512 of "subset": placed equipment replaced, in place, by another part of the parts
// library. Enter opens "機器入替え" for the new part; the parts to replace are picked (or were
// selected before) and Enter replaces them: the new part takes each old part's place, turn and
// level and is joined again to the members that were joined to it. A part that stood in a
// straight run between two straights keeps the run: the straights are stretched or shortened
// to the new part's ports and joined to them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "ACC_BokiReattach.h"
#include "bgb_sheetcontrol.h"
#include "binitsheet.h"
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AIF_Sub1.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "framekit.h"
#include "geomkit.h"
#include "zfg_reibai.h"
#include "member_msgs.h"
#include "partengine.h"
#include "propkit.h"
#include "stepkit.h"
#include "ventui.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"
#include "zco_complayer.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs9");

namespace {

constexpr uint32_t kBack = 0x20000, kConfirm = 0x400;

struct StepDefs {
  AcmdStepTables<2> tables;
};
StepDefs s_defs;

// The parts picked for replacement and the new part, from phase 1100 to the end of the step.
struct ReplaceState {
  std::vector<B_FigNode*> picked;
  std::unique_ptr<ZCO_CCompDisp> display;
};
ReplaceState s_state;

tagBCD_WIZD_Save bind() {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_subset, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 1, .pick = {}},
                       {.kind = 4, .guidance = 1086, .pick = {}, .selMode = 1,
                         .selCond = &acmdSbsSelCondReplace, .pickFilter = &acmdSbsAirPartPickFilter}},
                      s_defs.tables);
  return w;
}
tagBCD_WIZD_Save s_rec = bind();

// The current selection appended to the picked list; 0, or -1 when it cannot be read.
int acmdSbsTakeSelection() {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return -1;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (acmdSbsIsAirPart(f) && std::find(s_state.picked.begin(), s_state.picked.end(), f) == s_state.picked.end())
      s_state.picked.push_back(f);
  return bselGetSelFigEnd(h) == 0 ? 0 : -1;
}

// The library dialog for the new part: 1 with its code and component file, 0 cancelled.
int acmdSbsSelectReplacePart(CString* code, CString* path, const CString& caption) {
  AIF_Subset_Sel dlg(CWnd::FromHandle(bwndGetMainFrame()), 0);
  acmdSubsetRegDataLoad(&dlg.m_RegData);
  dlg.m_cKind = 'A';
  if (!caption.IsEmpty()) dlg.m_strCaption = caption;
  dlg.m_nContextId = 4227;
  if (dlg.DoModal() != IDOK) return 0;
  acmdSubsetRegDataSave(dlg.m_RegData);
  *code = dlg.GetPartCode();
  *path = dlg.GetCompFile();
  return 1;
}

using V = tagRPT3;
V sub(const V& a, const V& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const V& a) { return std::sqrt(dot(a, a)); }
V unit(const V& a) {
  const double l = len(a);
  return l > 0 ? V{a.x / l, a.y / l, a.z / l} : a;
}

// A straight member joined to the old part: its end at the part and the straight's outward
// direction there.
struct RunNeighbour {
  B_FigNode* straight = nullptr;
  int16_t end = -1;
  V dir{0, 0, 0};
};

bool isStraight(B_FigNode* n) {
  int32_t one = 1;
  return n && bfigIsAlive(n) == 1 && (n->kind & 0xFFFF) == FIG_KIND_MEMBER && bobjSend(n, 0xC005277Cu, &one) == 1;
}

// The straights joined to a port of the old part, and the other members and parts joined to it.
void collectNeighbours(B_FigNode* old, std::vector<RunNeighbour>* run, std::vector<B_FigNode*>* others) {
  BGB_CZum* zum = bfigGetNodeZum(old);
  for (const ZFG_PortEntry& e : accPortList(old)) {
    if (e.joinedId <= 0) continue;
    B_FigNode* n = bfigNode(zum, uint32_t(e.joinedId));
    if (!n || bfigIsAlive(n) != 1) continue;
    const std::vector<V> pts = accFigPoints(n);
    if (isStraight(n) && pts.size() >= 2 && (e.joinedEnd == 0 || e.joinedEnd == 1)) {
      RunNeighbour r;
      r.straight = n;
      r.end = e.joinedEnd;
      r.dir = e.joinedEnd == 1 ? unit(sub(pts[1], pts[0])) : unit(sub(pts[0], pts[1]));
      run->push_back(r);
    } else {
      others->push_back(n);
    }
  }
}

// The straight's end moved to a point on its line (the other end kept); false when the part
// engine refuses the piece.
bool moveEnd(B_FigNode* straight, int16_t end, const V& to) {
  const std::vector<V> pts = accFigPoints(straight);
  if (pts.size() < 3) return false;
  B_CFormVctPt form;
  const V s = end == 0 ? to : pts[0], e = end == 1 ? to : pts[1];
  form.Add(s);
  form.Add(e);
  form.Add(V{s.x + (pts[2].x - pts[0].x), s.y + (pts[2].y - pts[0].y), s.z + (pts[2].z - pts[0].z)});
  tagZFG_BziChgRec rec{};
  rec.fig = straight;
  rec.mode = 3;
  rec.form = &form;
  return bobjSend(straight, FIT_MSG_NEW_FORM, &rec) != FIG_MSG_REFUSED;
}

// The run kept through the new part: each straight that was joined to the old part and is open
// now is stretched or shortened to the open port of the new part that faces it on its line.
void keepRun(B_FigNode* part, const std::vector<RunNeighbour>& run) {
  for (const RunNeighbour& r : run) {
    if (!isStraight(r.straight)) continue;
    const std::vector<V> pts = accFigPoints(r.straight);
    const V end = pts[size_t(r.end)];
    bool joined = false;
    for (const ZFG_PortEntry& e : accPortList(r.straight))
      if (e.tap == r.end && e.joinedId > 0) joined = true;
    if (joined) continue;
    for (const ZFG_PortEntry& p : accPortList(part)) {
      if (p.joinedId > 0) continue;
      const V pd = unit(sub(p.point, p.body));
      // facing the straight, on its line
      if (dot(pd, r.dir) > -0.9999) continue;
      const V off = sub(p.point, end);
      const double along = dot(off, r.dir);
      const V across{off.x - r.dir.x * along, off.y - r.dir.y * along, off.z - r.dir.z * along};
      if (len(across) > 0.01) continue;
      if (moveEnd(r.straight, r.end, p.point)) zfigSetBziSetugoInfo(r.straight, 0, 0, nullptr, nullptr);
      break;
    }
  }
}

}  // namespace

void acmdSbsCollectConnects(B_FigNode* node, std::vector<tagACD_Sbs9DelCnctInfo>* list) {
  if (!node || !list || bfigIsAlive(node) != 1) return;
  const bool member = (node->kind & 0xFFFF) == FIG_KIND_MEMBER;
  if (!member && bfigHandleID(node) != 0x50120) return;
  BGB_CZum* zum = bfigGetNodeZum(node);
  for (const ZFG_PortEntry& e : accPortList(node)) {
    B_FigNode* n = e.joinedId > 0 ? bfigNode(zum, uint32_t(e.joinedId)) : nullptr;
    if (!n || bfigIsAlive(n) != 1) continue;
    tagACD_Sbs9DelCnctInfo note{n, -1};
    if ((n->kind & 0xFFFF) == FIG_KIND_MEMBER) {
      note.number = e.joinedCtr;
    } else if (member && bfigHandleID(n) == 0x50120) {
      // A component joined to a member: its tap that leads back to the member.
      const Z_CComp comp(n);
      const int tap = comp.GetConnectTapFromHisNode(node);
      note.number = int16_t(tap >= 0 ? comp.GetTapNodeNO(tap) : -1);
    }
    list->push_back(note);
  }
}

namespace {

// Trap parts: a part whose code has "M00" as its third to fifth characters may hang on trap
// members (member kind code 24306) with another part at their far end. A trap part of the
// pattern code is not replaced while such a member leads to an "M00" part that is not one; a part
// of another "M00" code loses those members, with the trap parts at their far end, first.
constexpr const char* kTrapCode = "S0M00%SD_TRAP";
constexpr int kTrapCodeLength = 13;
constexpr uint16_t kTrapMemberKind = 24306;

bool isM00(const char* code) { return std::strlen(code) >= 5 && std::strncmp(code + 2, "M00", 3) == 0; }

// Whether a picked part is replaced: 0 for a dead part or a trap part held to another "M00" part;
// 1 otherwise, after the trap members of a part of another "M00" code are deleted.
int acmdSbsCheckReplaceable(B_FigNode* old) {
  if (!old || bfigIsAlive(old) != 1) return 0;
  char code[64] = {};
  if (!zcompGetCode(old, code, sizeof code) || !isM00(code)) return 1;
  const bool ownTrap = zcompIsCodeExceptView(code, kTrapCode, kTrapCodeLength) == 1;
  BGB_CZum* zum = bfigGetNodeZum(old);
  struct Trap {
    B_FigNode* member;
    B_FigNode* part;
  };
  std::vector<Trap> traps;
  for (const ZFG_PortEntry& e : accPortList(old)) {
    B_FigNode* m = e.joinedId > 0 ? bfigNode(zum, uint32_t(e.joinedId)) : nullptr;
    if (!m || bfigIsAlive(m) != 1 || (m->kind & 0xFFFF) != FIG_KIND_MEMBER || zfigBziGetSubID(m) != kTrapMemberKind)
      continue;
    // the part at the member's far connection
    for (const ZFG_PortEntry& f : accPortList(m)) {
      B_FigNode* far = f.joinedId > 0 ? bfigNode(zum, uint32_t(f.joinedId)) : nullptr;
      if (far && far != old && bfigIsAlive(far) == 1 && bfigHandleID(far) == 0x50120) traps.push_back({m, far});
    }
  }
  for (const Trap& t : traps) {
    char farCode[64] = {};
    zcompGetCode(t.part, farCode, sizeof farCode);
    const bool farTrap = zcompIsCodeExceptView(farCode, kTrapCode, kTrapCodeLength) == 1;
    if (ownTrap && isM00(farCode) && !farTrap) return 0;
    if (!ownTrap && farTrap) {
      if (bfigIsAlive(t.part) == 1) bobjDelete(t.part, 0);
      if (bfigIsAlive(t.member) == 1) bobjDelete(t.member, 0);
    }
  }
  return 1;
}

// Where the new part stands in a straight run the old part stood in between two straights: the
// pair of its ports that lies on the run, fitted at the old part's place onto a straight laid
// over the whole run (in a work drawing, so that the drawing is not touched), facing the way the
// old part faced; false when the new part has no such pair or it does not fit (it then takes the
// old part's place and turn).
bool fitIntoRun(const std::vector<RunNeighbour>& run, B_FigNode* tpl, const tagBCO_DisposInfo& old, tagRPT* at,
                double* angle) {
  if (run.size() != 2 || !tpl || !isStraight(run[0].straight) || !isStraight(run[1].straight)) return false;
  const std::vector<V> a = accFigPoints(run[0].straight), b = accFigPoints(run[1].straight);
  if (a.size() < 3 || b.size() < 2) return false;
  // The far ends of the two straights, the orientation point carried with the first.
  const V from = a[size_t(1 - run[0].end)], to = b[size_t(1 - run[1].end)];
  BGB_CSheet* own = bfigGetNodeSheet(run[0].straight);
  BGB_CZum* zum = own ? own->zum : nullptr;
  const int16_t work = zum ? binitZumInit(zum->zid) : 0;
  if (work == 0) return false;
  BGB_CSheet* sheet = BGB_CZumSheet(bgbZidToPtr(work)).GetSameNameSheet(own->GetSheetName());
  bool fitted = false;
  if (sheet) {
    B_CFormVctPt form;
    form.Add(from);
    form.Add(to);
    form.Add(V{from.x + a[2].x - a[0].x, from.y + a[2].y - a[0].y, from.z + a[2].z - a[0].z});
    tagZFG_BziChgRec rec{};
    rec.fig = run[0].straight;
    rec.mode = 3;
    rec.form = &form;
    B_FigNode* span = bobjCreate(sheet, FIG_KIND_MEMBER, FIT_MSG_NEW_FORM, &rec, 1);
    ACD_CSbsInlineFit fit;
    if (span && fit.Setup(old.origin, span, tpl) && fit.FitPair(0) && fit.GetPlacement(at, angle)) {
      fitted = true;
      // The pair turned end for end when the first faces against the old part.
      const double turn = std::fabs(lfigNormlzAng(*angle - old.angle + 180.0) - 180.0);
      const int back = fit.ReversePairIndex(turn > 90 ? 1 : 0);
      if (back != 0 && fit.FitPair(unsigned(back))) fit.GetPlacement(at, angle);
    }
  }
  binitZumExit(work);
  return fitted;
}

// One old part replaced by the new one; the new part, or null when it cannot be drawn (the old
// part is gone then, and the annotations that hung on it with it).
B_FigNode* replaceOne(B_FigNode* old) {
  B_CFormVctPt form;
  if (!bobjGetForm(old, &form) || form.GetNum() < 3) return nullptr;
  const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                         {form.GetPt(2).x, form.GetPt(2).y}};
  tagBCO_DisposInfo place;
  if (!bcompDispositionInfo(pts, &place)) return nullptr;
  double level = 0;
  bobjSend(old, ZCO_MSG_LEVEL_GET, &level);
  BGB_CSheet* sheet = bfigGetNodeSheet(old);
  std::vector<RunNeighbour> run;
  std::vector<B_FigNode*> others;
  collectNeighbours(old, &run, &others);
  // The joints of the old part, noted before it goes: each neighbour is joined again at its own
  // connection.
  std::vector<tagACD_Sbs9DelCnctInfo> joints;
  acmdSbsCollectConnects(old, &joints);
  // The new part is drawn at the old part's level, so that its ports come where the old ones
  // were joined.
  if (B_FigNode* tpl = s_state.display->GetPartNode()) {
    ZCO_LevelRec r;
    r.level = level;
    bobjSend(tpl, ZCO_MSG_LEVEL_SET, &r);
  }
  // The old part's layer colours and widths, applied to the new part once it stands, and its
  // placement group, which the new part takes.
  ACD_CCompLayerAttr layers;
  const bool haveLayers = bobjSend(old, ZCO_MSG_LAYER_ATTR_GET, &layers) == 0;
  BFG_AttrInfo groupInfo;
  const void* g = bfigAttr(old, BPG_ALT_PLACE_GROUP, &groupInfo);
  const std::vector<uint8_t> group = g ? std::vector<uint8_t>(static_cast<const uint8_t*>(g),
                                                             static_cast<const uint8_t*>(g) + groupInfo.length)
                                       : std::vector<uint8_t>{};
  // The annotations hanging on the old part are taken off it and hung on the new part.
  struct Note {
    B_FigNode* text;
    int16_t word;
  };
  std::vector<Note> notes;
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k) {
    B_FigNode* text = bfigGetConnect(old, k);
    tagACC_BokiRecordRequest req;
    if (!text || bfigIsAlive(text) != 1 || bobjSend(text, ACC_MSG_BOKI_RECORD, &req) != 0 || !req.copy) continue;
    tagACC_BokiRecord rec;
    std::memcpy(rec.bytes, req.copy, sizeof rec.bytes);
    std::free(req.copy);
    notes.push_back({text, rec.firstWord()});
    bfigSetConnect(old, k, nullptr);
  }
  bobjDelete(old, 0);
  // In a straight run the new part is fitted onto the run; elsewhere it takes the old place.
  tagRPT at = place.origin;
  double angle = place.angle;
  if (!fitIntoRun(run, s_state.display->GetPartNode(), place, &at, &angle)) {
    at = place.origin;
    angle = place.angle;
  }
  BPG_CPlaceGroup::Instance()->SetMode(1);
  B_FigNode* part = s_state.display->DrawProc(sheet, at, angle);
  BPG_CPlaceGroup::Instance()->Replace();
  BPG_CPlaceGroup::Instance()->SetMode(0);
  if (!part) {
    // Annotations of a part that cannot be drawn go with it.
    for (const Note& n : notes)
      if (bfigIsAlive(n.text) == 1) bobjSend(n.text, ACC_MSG_BOKI_DELETE, nullptr);
    return nullptr;
  }
  for (const Note& n : notes) {
    tagACC_BokiRepoint to{part, n.word, 1, -1};
    if (bfigIsAlive(n.text) == 1 && bobjSend(n.text, ACC_MSG_BOKI_REPOINT, &to) != 0) ACMD_ERR(__LINE__);
  }
  if (!group.empty()) {
    BFG_AttrInfo info;
    info.kind = BPG_ALT_PLACE_GROUP;
    info.length = uint32_t(group.size());
    if (bfigAltAttrAdd(part, &info, group.data()) != 1) ACMD_ERR(__LINE__);
  } else if (B_PlaceGroupElem e; bpgPlaceGroupAttrGet(part, &e)) {
    bpgPlaceGroupAttrDel(part);
  }
  keepRun(part, run);
  // Every other neighbour meets the new part where it meets it.
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
  for (const tagACD_Sbs9DelCnctInfo& j : joints) {
    if (bfigIsAlive(j.node) != 1 || j.number < 0) continue;
    if (std::find(others.begin(), others.end(), j.node) == others.end()) continue;   // (the run is kept above)
    const std::vector<uint16_t> at{uint16_t(j.number)};
    zfigSetBziSetugoInfo(j.node, 0, 0, nullptr, &at);
  }
  ZGB_sCSys.statusWord = saved;
  zfigSetBziSetugoInfo(part, 0, 0, nullptr, nullptr);
  if (haveLayers) bobjSend(part, ZCO_MSG_LAYER_ATTR_SET, &layers);
  s_state.display->ExplodeComp(part);
  return part;
}

// The drawing's equipment colour-and-width block set to its defaults while the new parts are
// drawn (the old parts' own layer values are given to them afterwards), and put back.
class DefaultColourBlock {
 public:
  explicit DefaultColourBlock(B_FigNode* first) {
    BGB_CZum* zum = first ? bfigGetNodeZum(first) : nullptr;
    m_shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
    if (!m_shoki) return;
    m_saved = m_shoki->compColorWidth;
    m_shoki->compColorWidth = ZGB_CCompColorWidth();
  }
  ~DefaultColourBlock() {
    if (m_shoki) m_shoki->compColorWidth = m_saved;
  }
  DefaultColourBlock(const DefaultColourBlock&) = delete;
  DefaultColourBlock& operator=(const DefaultColourBlock&) = delete;

 private:
  ZGB_CShoki* m_shoki = nullptr;
  ZGB_CCompColorWidth m_saved;
};

int32_t replaceAll() {
  ACC_CMainDataGuard guard(1, 1);
  const int16_t zid = BGB_sCSys.curZid;
  DefaultColourBlock colours(s_state.picked.empty() ? nullptr : s_state.picked.front());
  while (!s_state.picked.empty()) {
    B_FigNode* old = s_state.picked.front();
    s_state.picked.erase(s_state.picked.begin());
    if (!acmdSbsIsAirPart(old) || !acmdSbsCheckReplaceable(old)) continue;
    if (!replaceOne(old)) ACMD_ERR(__LINE__);
  }
  BPG_CPlaceGroup::DeleteInstance();
  bselExecSelFreeAll();
  bwndRedrawCmd(zid);
  return 0x2000022;
}

int32_t beforeInput() {
  ACC_CMainDataGuard guard(1, 1);
  if (acmdSbsTakeSelection() != 0) {
    ACMD_ERR(__LINE__);
    bselExecSelFreeAll();
    bgbMsgNotify(63, 0, 0);
    return 0x2000001;
  }
  CString code, path;
  if (!acmdSbsSelectReplacePart(&code, &path, "機器入替え")) {
    bgbMsgNotify(63, 0, 0);
    return 0x2000001;
  }
  if (!s_state.display->SeqFileToNodeLink(code, path)) {
    bmsgSet(0x50040037, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return 0x2000001;
  }
  ZSA_CSiyoAttr attrs;
  acmdSbsReadSiyoAttr(code, path, &attrs);
  s_state.display->AddSiyoAttr(&attrs);
  bselExecSelFreeAll();
  // Parts selected before the step are replaced at once.
  return s_state.picked.empty() ? BCD_TAKE_NEXT : bcdMove(2);
}

int32_t phaseWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_state.picked.clear();
      s_state.display = std::make_unique<ZCO_CCompDisp>();
      return 0x2000021;
    case BCD_PHASE_INPUT:
      if (ev & kBack) {
        if (rec->curInput == 1) s_state.picked.clear();
        return 0x2000001;
      }
      if (rec->curInput == 0) return beforeInput();
      if (ev & kConfirm) return s_state.picked.empty() ? BCD_ASK_AGAIN : bcdMove(1);
      if (rec->pickList && rec->pickList->GetSize() > 0) {
        B_FigNode* n = rec->pickList->GetAt(rec->pickList->GetSize() - 1)->node;
        if (acmdSbsIsAirPart(n) && std::find(s_state.picked.begin(), s_state.picked.end(), n) == s_state.picked.end())
          s_state.picked.push_back(n);
      }
      return BCD_TAKE_STAY;
    case BCD_PHASE_EXEC: {
      const int32_t a = replaceAll();
      s_state.display.reset();
      s_state.display = std::make_unique<ZCO_CCompDisp>();
      return a;
    }
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      s_state.picked.clear();
      s_state.display.reset();
      return 0x2000023;
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return 0x2000024;
    case BCD_PHASE_RESUME: return 0x2000025;
    default: return 0;
  }
}

}  // namespace

int acmdSbsStepReplace(tagBCD_IF_Item* item) {
  s_defs.tables.prompt[1].guidance = 1086;
  return acmdSbsRunWizardStep(item, &s_rec, phaseWork);
}

ACMD_STEP(subset, 512, acmdSbsStepReplace);
