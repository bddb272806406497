// Step 501 of the rise/drop command: one rise/drop marker per run of its inputs. The first pick
// finds the figures at a point and offers them one after the other, snapped to a member's
// vertical part; the marker panel opens; the further picks give the lead line (or the two ends
// of a through marker) while the rubber band previews the marker; completion builds the marker
// from host figures, groups it and gives it the two rise/drop attributes.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "AcmdRouteShared.h"
#include "acd_updw.h"
#include "bform.h"
#include "codekit.h"
#include "corekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventui.h"
#include "zbo_updn.h"
#include "zbzi.h"

// Handles the events of the step by phase: acmdUpdnStep501 resets the run at the start, sends
// input to firstPick and furtherPick, and lets complete turn the stored picks into figures. s_rec
// holds the run in hand (picks, candidate, sides), while shared() holds what outlives a run, such
// as the usage lists, the panel data and the kept lead line style. The preview does more than
// draw: it writes the side values in s_rec that complete later reads, so preview and completion
// must agree on them. The usage lists are loaded when first needed, initial settings before saved
// names, and completion writes them back.
ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_Marker");

namespace {

constexpr uint32_t kFlagCycle = 0x400000;
constexpr uint32_t kFlagEnd = 0x400;
// Compared with the whole event word, unlike the two flags above, which are tested as bits.
constexpr uint32_t kWordPointMark = 0x90001;
// Message code sent along with the normal completion answer when no marker could be built.
constexpr int32_t kNoMarker = 0x2103000F;
// A symbol equal to this text counts as no usage: it is not written on the shaft, not remembered
// and not loaded from the saved names.
const char kNone[] = "なし";
// This symbol selects a drawn mark on the shaft instead of written text.
const char kSewage[] = "汚水ﾏｰｸ";

using Shared = tagACMD_UpdnMarkerState;
// The state is a function-local static, so it is constructed at the first call and does not depend
// on the initialisation order of other files.
Shared& shared() {
  static Shared s;
  return s;
}

// Must stay above s_rec: objects in one file are constructed in order of declaration, and the
// initialiser of s_rec hands this table to acmdBuildStepRecord.
AcmdStepTables<2> s_tables;

tagACMD_UpdnMarkerRec s_rec = [] {
  tagACMD_UpdnMarkerRec r;
  // The host part is cleared before acmdBuildStepRecord fills it in, so the order of these two
  // statements matters.
  std::memset(static_cast<void*>(&r.host), 0, sizeof r.host);
  acmdBuildStepRecord(r.host, acmdSteps_updownsy, 0x1E8, {.optionWord = 0xB2},
                      {{.promptWord = 1, .guidance = 16920, .pick = {1, 0, 0, 3},
                        .pickCallback = &acmdUpdnCloseMarkerPanel, .inputHead = {}, .inputMode = 0x100},
                       {.kind = 6, .promptHost2 = 1, .promptWord = 1, .guidance = 16921, .pick = {0xFF, 0xFF, 1, 1},
                         .pickHost1 = 0xFF0500, .inputHead = {}, .inputMode = 0x201, .drag = &acmdUpdnNoOp,
                          .inputFunc2 = &acmdUpdnMarkerRubber}},
                      s_tables);
  return r;
}();


// The module's state goes back to its load-time values when the host restarts.
const bool s_reset = [] {
  // The bool s_reset exists to run this registration while the module loads.
  lsysRegisterExitProc([] {
    Shared& s = shared();
    delete s.MarkerPanel;
    s.MarkerPanel = nullptr;
    s.PointMarkOn = 0;
    s.KeptMemberClass = 0;
    s.PanelRect = RECT{};
    s.DuctSymbolList.RemoveAll();
    s.PipeSymbolList.RemoveAll();
    s.MarkerPanelData = tagACD_CUp_DownSetting{};
    // Clearing the flag is enough for the lead colour and width: acmdUpdnStep501 sets both to
    // their defaults when it finds the flag off.
    s.keptLeadSet = false;
    s_rec.CandidateFig = nullptr;
    s_rec.MemberClass = 0;
    s_rec.CandidateIndex = 0;
  });
  return true;
}();

// Accepts null, so callers can test a stored figure pointer without a check of their own.
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
// The panel object and its window have separate lives: the object can exist while its window is
// closed, and then its settings are still readable.
bool panelLives() { return shared().MarkerPanel && shared().MarkerPanel->HasWindow(); }
uint16_t kind16(B_FigNode* n) { return static_cast<uint16_t>(n->kind & 0xFFFF); }
bool isMember(B_FigNode* n) { return kind16(n) == 0x500 || kind16(n) == 0x600; }

int32_t answer(tagBCD_IF_Item* item, int32_t status, int32_t msg = 0) {
  return bclbWizdEndTrue(item, &s_rec.host, status, msg, 0);
}

void showKeyed(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

// The number goes both to the table entry of the second input and to the running record, so the
// two do not disagree about the prompt.
void setGuidance(int16_t n) {
  s_tables.prompt[1].guidance = n;
  s_rec.host.promptNo = n;
}

// Also false while there is no panel, so the code then follows the plain lead line path.
bool throughKind() { return shared().MarkerPanel && shared().MarkerPanel->IsThroughKind(); }

// Gives null for a missing list or an index out of range; the index is checked while still signed,
// before the cast.
tagBCD_PickRec* pickAt(int i) {
  if (!s_rec.host.pickList || i < 0 || i >= s_rec.host.pickCount) return nullptr;
  return s_rec.host.pickList->GetAt(static_cast<uint32_t>(i));
}
// A missing pick gives a default point rather than an error, so callers that must know the
// difference use pickAt.
tagRPT pickPoint(int i) {
  tagBCD_PickRec* p = pickAt(i);
  return p ? tagRPT{p->point.x, p->point.y} : tagRPT{};
}
bool isPointEvent() { return BGB_sParmData.eventWord == 0x1 || BGB_sParmData.eventWord == 0x10001; }
// The picks of input 2 taken before the event in hand.
int takenInInput2() {
  // pickCount includes the pick of input 1 and, on a point event, the pick in hand. With three
  // picks on a point event the result is 3 - 1 - 1 = 1; with one pick it would be -1 and is raised
  // to 0.
  const int n = s_rec.host.pickCount - 1 - (isPointEvent() ? 1 : 0);
  return n < 0 ? 0 : n;
}

// The callers run this after answer(), so it sees the pick count as that call leaves it. A through
// marker clears the base; otherwise the base is the latest pick, in the drawing of the first pick.
void setHoldBase() {
  if (throughKind()) {
    BGB_sCSys.coordSet.SetHoldBase(0, tagRPT3{});
    return;
  }
  const int last = s_rec.host.pickCount - 1;
  tagBCD_PickRec* p0 = pickAt(0);
  if (!p0 || last < 0) return;
  const tagRPT p = pickPoint(last);
  BGB_sCSys.coordSet.SetHoldBase(p0->zid, tagRPT3{p.x, p.y, 0});
}

void unhighlightCandidate() {
  if (alive(s_rec.CandidateFig)) bdspVivid(s_rec.CandidateFig, 0x10000, 0);
}

// ---- usage lists -------------------------------------------------------------------------------

std::string trimmedSymbol(const char* p) {
  // Reads at most 7 characters, so the settings field need not be terminated. Blanks are cut at
  // both ends, and a field of blanks gives an empty string, which addSymbol drops.
  std::string s(p, strnlen(p, 7));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return s.substr(b);
}

bool holds(const ACD_UpdnSymbolList& list, const std::string& s) {
  for (uint32_t i = 0; i < list.GetSize(); ++i)
    if (s == list[i].text) return true;
  return false;
}

void addSymbol(ACD_UpdnSymbolList& list, const std::string& s) {
  // Duplicates are dropped here, so several settings rows with the same symbol give one list
  // entry. Symbols over 8 bytes are left out.
  if (s.empty() || s.size() > 8 || holds(list, s)) return;
  tagACD_UpdnSymbol e{};
  std::memcpy(e.text, s.data(), s.size());
  list.Add(e);
}

}  // namespace

// Fills the empty lists with the in-use usage symbols of the drawing's initial settings.
int acmdUpdnLoadUsageDefaults(BGB_CZum* zum) {
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!shoki) return 0;
  Shared& s = shared();
  // The two lists are tested separately: one that already has entries is left as it is while the
  // other is filled.
  if (s.DuctSymbolList.GetSize() == 0)
    for (const ZGB_CDuctYoto& r : shoki->ductYoto)
      if (r.inUse == 1) addSymbol(s.DuctSymbolList, trimmedSymbol(r.symbol));
  if (s.PipeSymbolList.GetSize() == 0)
    for (const ZGB_CPipeYoto& r : shoki->pipeYoto)
      if (r.inUse == 1) addSymbol(s.PipeSymbolList, trimmedSymbol(r.symbol));
  return 0;
}

// Meant to run after acmdUpdnLoadUsageDefaults, because the room for saved names is what the
// defaults leave free. Names are not checked for duplicates here; acmdUpdnSaveUsages leaves out
// those that the settings already offer.
int acmdUpdnLoadSavedUsages() {
  tagAGB_UpdnYoto saved;
  AGB_sCSys.GetUpdnYoto(&saved);
  // The saved names go to the front in their saved order, as many as the list has room for.
  auto load = [](ACD_UpdnSymbolList& list, const char (*names)[9], int cap) {
    // A duct list with 5 defaults and a cap of 20 has room for 15, so slots 14 down to 0 are read.
    // A list at or over its cap gives no room and the loop does not run.
    const int room = cap - static_cast<int>(list.GetSize());
    // Runs backwards because each name is inserted at index 0: slot 0 goes in last and so ends up
    // first.
    for (int i = room - 1; i >= 0; --i) {
      // The length is bounded by the slot size, so a slot without a terminator is not read past
      // its end; it comes out 9 long and is skipped by the size test below.
      const std::string s(names[i], strnlen(names[i], 9));
      if (s.empty() || s == kNone || s.size() > 8) continue;
      tagACD_UpdnSymbol e{};
      std::memcpy(e.text, s.data(), s.size());
      list.Insert(&e, 0);
    }
  };
  load(shared().DuctSymbolList, saved.duct, 20);
  load(shared().PipeSymbolList, saved.pipe, 60);
  return 0;
}

// Without a drawing or its settings no name can be recognised as a default, and then the non-empty
// symbols of the lists are saved up to the slot count.
void acmdUpdnSaveUsages(const ACD_UpdnSymbolList& duct, const ACD_UpdnSymbolList& pipe, BGB_CZum* zum) {
  tagAGB_UpdnYoto block;
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  auto settingsName = [&](const std::string& s, bool isDuct) {
    if (!shoki) return false;
    if (isDuct) {
      for (const ZGB_CDuctYoto& r : shoki->ductYoto)
        if (r.inUse == 1 && s == trimmedSymbol(r.symbol)) return true;
    } else {
      for (const ZGB_CPipeYoto& r : shoki->pipeYoto)
        if (r.inUse == 1 && s == trimmedSymbol(r.symbol)) return true;
    }
    return false;
  };
  // Only the user's own symbols are kept: those the initial settings do not offer.
  auto save = [&](const ACD_UpdnSymbolList& list, char (*slots)[9], int count, bool isDuct) {
    // next moves on only for a kept symbol, so the slots fill without gaps: a list of one settings
    // symbol followed by X and Y puts X in slot 0 and Y in slot 1.
    int next = 0;
    for (uint32_t i = 0; i < list.GetSize() && next < count; ++i) {
      const std::string s(list[i].text, strnlen(list[i].text, 8));
      if (s.empty() || settingsName(s, isDuct)) continue;
      std::memcpy(slots[next++], s.data(), s.size());
    }
  };
  save(duct, block.duct, 20, true);
  save(pipe, block.pipe, 60, false);
  AGB_sCSys.SetUpdnYoto(&block);
}

ACD_UpdnSymbolList& acmdUpdnDuctSymbols() { return shared().DuctSymbolList; }
ACD_UpdnSymbolList& acmdUpdnPipeSymbols() { return shared().PipeSymbolList; }

// A symbol in both lists counts as pipe, and an unknown symbol also gives 0. acmdUpdnSetArrowLink
// differs here: it gives 2 for an unknown symbol.
uint8_t acmdUpdnUsageKind(const char* symbol) {
  if (holds(shared().PipeSymbolList, symbol)) return 0;
  return holds(shared().DuctSymbolList, symbol) ? 1 : 0;
}

// Keeps the list in order of latest use: an existing entry is taken out and put back at the front,
// so it does not appear twice. The lists are then saved at once, against the settings of the
// current drawing.
void acmdUpdnRememberUsage(const char* symbol, uint8_t kind) {
  if (!symbol || !*symbol || std::strcmp(symbol, kNone) == 0 || std::strlen(symbol) > 8) return;
  ACD_UpdnSymbolList& list = kind == 1 ? shared().DuctSymbolList : shared().PipeSymbolList;
  // The caps equal the slot counts that acmdUpdnSaveUsages passes for the saved block. Adding a
  // new symbol to a full duct list makes 21 entries, and the loop after the insertion brings it
  // back to 20.
  const uint32_t cap = kind == 1 ? 20 : 60;
  for (uint32_t i = 0; i < list.GetSize() && i < cap; ++i)
    if (std::strcmp(list[i].text, symbol) == 0) {
      list.RemoveAt(i);
      break;
    }
  tagACD_UpdnSymbol e{};
  std::memcpy(e.text, symbol, std::strlen(symbol));
  list.Insert(&e, 0);
  while (list.GetSize() > cap) list.RemoveAt(0xFFFFFFFFu);
  acmdUpdnSaveUsages(shared().DuctSymbolList, shared().PipeSymbolList, bgbZidToPtr(BGB_sCSys.curZid));
}

// Stores on the arrow which member it belongs to and what sort of usage it shows: 0 for a pipe
// symbol, 1 for a duct symbol or the sewage mark, 2 for none or unknown. A null member is stored
// as id 0.
int acmdUpdnSetArrowLink(B_FigNode* arrow, B_FigNode* member, const char* symbol) {
  if (!arrow) return 0;
  uint8_t kind;
  if (!symbol || !*symbol || std::strcmp(symbol, kNone) == 0) {
    kind = 2;
  } else if (std::strcmp(symbol, kSewage) == 0) {
    kind = 1;
  } else {
    // The lists may still be empty when this is called, and without loading them a known symbol
    // would be stored as unknown.
    if (shared().DuctSymbolList.GetSize() == 0 || shared().PipeSymbolList.GetSize() == 0) {
      acmdUpdnLoadUsageDefaults(member ? bfigGetNodeZum(member) : nullptr);
      acmdUpdnLoadSavedUsages();
    }
    kind = holds(shared().PipeSymbolList, symbol) ? 0 : holds(shared().DuctSymbolList, symbol) ? 1 : 2;
  }
  // Layout of the 8 bytes: the member id in bytes 0 to 3, the kind in byte 4, the rest zero.
  // header.length below must match this size.
  uint8_t rec[8] = {};
  // Keeps the low 27 bits of the id, so 0x08000005 is stored as 5.
  const uint32_t id = member ? (member->id & 0x7FFFFFFu) : 0;
  std::memcpy(rec, &id, sizeof id);
  rec[4] = kind;
  BFG_AttrInfo header;
  header.length = 8;
  header.kind = Z_ATTRKEY_GRP_UPDOWN_LINK;
  header.value = 0;
  return bfigAltAttrAdd(arrow, &header, rec);
}

namespace {

// ---- the candidate -------------------------------------------------------------------------------

uint32_t figureColor(B_FigNode* n) {
  // The first walked node that has both figure data and a readable form decides the colour, so a
  // group takes the colour of its first such part.
  for (BFG_CWalkNode walk(n, 48, -1); B_FigNode* f = walk.Next();) {
    if (accFigNodeData(f) == nullptr) continue;
    B_CFormVctPt form;
    if (bobjGetForm(f, &form) == 1) return form.color;
  }
  return AGB_COLOR_DEFAULT;
}

int32_t figureLayer(B_FigNode* n) {
  // Layer 0 stands if the figure does not write a value in reply to the message.
  int32_t layer = 0;
  bobjSend(n, FIG_MSG_GET_LAYER, &layer);
  return layer;
}

// The point of a figure's outline nearest to p.
tagRPT nearestOnFigure(B_FigNode* n, const tagRPT& p) {
  tagRPT best = p;
  // A negative distance means nothing has been measured yet. A figure without points therefore
  // gives back p itself.
  double bestD = -1;
  for (BFG_CWalkNode walk(n, 48, -1); B_FigNode* f = walk.Next();) {
    const std::vector<tagRPT3> pts = accFigPoints(f);
    for (size_t i = 0; i < pts.size(); ++i) {
      tagRPT near{pts[i].x, pts[i].y};
      // The last point has no segment after it and is measured as a bare point, which also covers
      // a figure with a single point.
      if (i + 1 < pts.size()) {
        const tagRLINE seg{{pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y}};
        // When no nearest point on the segment can be found, its start point is used.
        if (lptNearToSeg(&p, &seg, &near) == LFIG_POS_FAILED) near = {pts[i].x, pts[i].y};
      }
      const double d = lfigLengPtPt(&p, &near);
      if (bestD < 0 || d < bestD) {
        bestD = d;
        best = near;
      }
    }
  }
  return best;
}

// Kinds that are not offered as candidates. The test is applied to figures that are not members;
// members are judged by their riser point instead.
bool neverCandidate(uint16_t k) {
  switch (k) {
    case 0x70: case 0x111: case 0x112: case 0x113: case 0x114: case 0x116: case 0x117: case 0x180: return true;
    default: return false;
  }
}

}  // namespace

tagACMD_UpdnMarkerRec& acmdUpdnMarkerRecord() { return s_rec; }
ACD_CUp_Down* acmdUpdnMarkerPanel() { return shared().MarkerPanel; }
ACD_CUp_Down*& acmdUpdnMarkerPanelRef() { return shared().MarkerPanel; }
RECT& acmdUpdnMarkerPanelRect() { return shared().PanelRect; }
tagACD_CUp_DownSetting& acmdUpdnMarkerPanelData() { return shared().MarkerPanelData; }
int32_t& acmdUpdnPointMarkOn() { return shared().PointMarkOn; }
uint16_t& acmdUpdnKeptMemberClass() { return shared().KeptMemberClass; }

// Closes the window but keeps the panel object, so the settings held in it are still there when
// the panel opens again. It is the pick callback of the first input.
int acmdUpdnCloseMarkerPanel(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (panelLives()) shared().MarkerPanel->DestroyWindow();
  return 0;
}

// Searches around rec->PickPoint, picks the candidate that CandidateIndex names, and passes its
// usage, colour and class to the panel. It serves the first pick, the cycling event and the resume
// after the candidate was lost. Returns 0 when a candidate stands, otherwise the refuse code.
int acmdUpdnPickCandidate(tagBCD_IF_Item* item, tagACMD_UpdnMarkerRec* rec) {
  Shared& sh = shared();
  ACD_CUp_Down* panel = sh.MarkerPanel;
  const int16_t zid = item ? item->word1 : BGB_sCSys.curZid;
  // The search needs its own selection conditions. The user's are saved here and loaded again
  // after the loop, with no return in between; an exit added there would leave the wrong
  // conditions in force.
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.SetPickMode(2);
  std::vector<B_FigNode*> members, others;
  BCLB_CPickOut2 pick(1);
  // The half size is rounded up to a whole number, so 2.3 searches with 3 and the area does not
  // shrink.
  if (pick.Set(zid, static_cast<int32_t>(std::ceil(rec->PickHalfSize)), rec->PickPoint)) {
    B_FigNode* first = nullptr;
    tagBCLB_PickFig hit;
    while (pick.Get(&hit, 0)) {
      B_FigNode* f = hit.fig;
      if (!alive(f)) continue;
      // Meeting the first figure again means the search has gone full circle, and the loop ends
      // there.
      if (!first) first = f;
      else if (f == first) break;
      tagRPT riser;
          if (isMember(f)) {
        // A member without a riser point near the pick is dropped altogether; it does not fall
        // back to the other figures.
        if (acmdUpdnRiserPoint(f, &rec->PickPoint, &riser) == 0) members.push_back(f);
      } else if (!neverCandidate(kind16(f))) {
        others.push_back(f);
      }
    }
  }
  BGB_sCSel.LoadActSelCnd();
  // Members come before other figures, so index 0 is a member whenever one qualifies.
  members.insert(members.end(), others.begin(), others.end());
  if (members.empty()) return BCD_CB_REFUSE;
  // Gives the cycling its wrap: with three candidates, the step from index 2 to 3 lands here and
  // becomes 0.
  if (rec->CandidateIndex < 0 || rec->CandidateIndex >= static_cast<int32_t>(members.size())) rec->CandidateIndex = 0;
  // The old candidate loses its highlight before the new one is stored, since the pointer to it is
  // gone afterwards.
  unhighlightCandidate();
  B_FigNode* cand = members[static_cast<size_t>(rec->CandidateIndex)];
  rec->CandidateFig = cand;
  BGB_CZum* zum = bfigGetNodeZum(cand);
  if (panel) {
    panel->m_pRefZum = zum;
    panel->m_nMemberClass = rec->MemberClass;
    panel->m_pRefFig = cand;
    panel->m_wArrow = agbLineWidthMm(0.3);
  }
  const bool member = isMember(cand);
  // A member without a sheet is accepted and highlighted as it is; its usage, colour and snap
  // point are not worked out.
  if (member && !bfigGetNodeSheet(cand)) {
    bdspVivid(cand, 0x10001, 0);
    return 0;
  }
  // Both lists are emptied even if just one was empty. Loading the saved names into a list that
  // still holds them would enter them twice.
  if (sh.DuctSymbolList.GetSize() == 0 || sh.PipeSymbolList.GetSize() == 0) {
    sh.DuctSymbolList.RemoveAll();
    sh.PipeSymbolList.RemoveAll();
    acmdUpdnLoadUsageDefaults(bgbZidToPtr(zid));
    acmdUpdnLoadSavedUsages();
  }
  if (panel) {
    // Copied only into an empty panel list, so entries the panel already has survive a change of
    // candidate.
    if (panel->m_aDuctSymbols.GetSize() == 0) acdUpdnCopySymbols(sh.DuctSymbolList, panel->m_aDuctSymbols);
    if (panel->m_aPipeSymbols.GetSize() == 0) acdUpdnCopySymbols(sh.PipeSymbolList, panel->m_aPipeSymbols);
  }
  int16_t usage = -1;
  uint32_t color = AGB_COLOR_DEFAULT;
  bool usageColor = false;
  if (!member) {
    // Other figures have no usage of their own: usage stays -1 and the colour comes from the
    // figure further down.
    rec->MemberClass = 0x3000;
  } else {
    uint16_t code = 0, cls = 0;
    if (!acmdUpdnMemberCode(cand, &code) || !acmdUpdnClassOfCode(code, &cls)) return BCD_CB_REFUSE;
    Z_CBziComn part(cand);
    if (!part.GetNode()) return BCD_CB_REFUSE;
    usage = part.GetBziYoto();
    rec->MemberClass = cls;
    ZGB_CShoki* shoki = acmdUpdnShokiOfFig(zum, cand);
    if (panel && (cls == 0x3000 || cls == 0x7000)) panel->SetArrowOff(1);
    // Classes 0 and 0x1000 read the duct table, other classes the pipe table. The usage is checked
    // against the size of the table before it is used as an index.
    if (shoki && usage >= 0 && usage < ZGB_PIPE_YOTO_COUNT && cls != 0 && cls != 0x1000) {
      const ZGB_CPipeYoto& row = shoki->pipeYoto[usage];
      if (cls == 0x2000 && row.inUse == 1 && panel) {
        // In class 0x2000 the usage code presets the arrow: codes 2 and 26 switch it off, while 0,
        // 1, 24 and 28 switch it on and set the lowest bit of the direction, so direction 2
        // becomes 3 and 3 stays 3.
        if (row.code == 2 || row.code == 26) {
          panel->SetArrowOff(1);
        } else if (row.code == 0 || row.code == 1 || row.code == 24 || row.code == 28) {
          panel->SetArrowOff(0);
          panel->SetDirection(panel->m_nDirection | 1);
        }
      }
      if (row.inUse == 1) {
        color = acmdUpdnPipeUsageColor(shoki, usage);
        usageColor = true;
      }
    } else if (shoki && usage >= 0 && usage < ZGB_DUCT_YOTO_COUNT && shoki->ductYoto[usage].inUse == 1) {
      color = acmdUpdnDuctUsageColor(shoki, usage);
      usageColor = true;
    }
  }
  // Reached with no usage colour for other figures and for members whose usage is out of range or
  // not in use.
  if (!usageColor) color = figureColor(cand);
  // rec->PickPoint itself is not changed by the snap, so cycling searches again around the point
  // the user gave and finds the same set of figures.
  tagRPT snap = rec->PickPoint;
  if (member) acmdUpdnRiserPoint(cand, &rec->PickPoint, &snap);
  else snap = nearestOnFigure(cand, rec->PickPoint);
  if (panel) {
    panel->m_nMemberClass = rec->MemberClass;
    panel->m_nUsage = usage;
    panel->m_clrArrow = color;
  }
  // The first pick stands at the snapped point: the lead line starts there.
  if (tagBCD_PickRec* p0 = pickAt(0)) {
    p0->point.x = snap.x;
    p0->point.y = snap.y;
  }
  s_rec.host.inputValue.pt = snap;
  // On the first pick the window is closed at this moment and opens later with the new values; the
  // refresh matters when cycling with the panel open.
  if (panelLives()) panel->RefreshControls();
  bdspVivid(cand, 0x10001, 0);
  return 0;
}

// ---- the marker ----------------------------------------------------------------------------------

namespace {

// Factor from sizes on paper to sizes in the drawing: at a scale of 1:50 a length of 10 becomes
// 500. Without a usable scale the factor is 1.
double drawingScale(BGB_CZum* zum) { return zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0; }

}  // namespace

// Builds one complete marker: the lead line through the points, with the shaft starting from the
// last of them. Returns 0 if nothing could be built and 1 otherwise, including the case below
// where the text does not fit and the user has already been told. A through marker calls this
// twice.
int acmdUpdnMakeMarker(const tagRPT* points, int count, int side, tagACMD_UpdnMarkerRec* rec) {
  Shared& sh = shared();
  ACD_CUp_Down* panel = sh.MarkerPanel;
  if (!panel || !points || count < 1 || !alive(rec->CandidateFig)) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(rec->CandidateFig);
  if (!sheet) return 0;
  BGB_CZum* zum = sheet->zum;
  const int32_t layer = figureLayer(rec->CandidateFig);
  std::vector<B_FigNode*> made;

  B_CFormVctPt lead = acmdUpdnForm(56, zum, layer, panel->GetLeadColor(), panel->GetLeadWidth(), {});
  for (int i = 0; i < count; ++i) lead.Add({points[i].x, points[i].y, 0});
  B_FigNode* leadFig = acmdUpdnCreateForm(sheet, lead);
  if (!leadFig) return 0;
  made.push_back(leadFig);

  const int u = panel->m_nArrowOff;
  const double length = panel->GetLength();
  const int b = panel->m_nDirection;
  CString symbol;
  panel->GetUsageSymbol(&symbol);
  // The class is asked from the panel again, because the user may have changed settings there
  // since the candidate was picked.
  rec->MemberClass = panel->UpdateMemberClass();
  sh.KeptMemberClass = rec->MemberClass;
  const double k = drawingScale(zum);
  UpdnArrowSetting set;
  AGB_sCSys.GetUpdnArrowSetting(&set);
  const tagACMD_UpdnShaft s = acmdUpdnShaftOf(points[count - 1], side, b, length * k, set, k);

  // The usage symbol written along the middle of the shaft; the shaft is cut around it.
  const std::string text = symbol.GetString();
  const bool withText = text != kNone && text != kSewage;
  B_FigNode* textFig = nullptr;
  bool framed = false;
  tagRPT edgeTip{}, edgeTail{};
  if (withText) {
    // The blanks belong to the measured text, so the box is wider than the symbol and leaves a gap
    // between the letters and the cut shaft.
    B_CFormString str(" " + text + " ");
    str.attr.SetCurrent(112, zum, 1);
    str.attr.layer = layer;
    str.attr.color = panel->GetArrowColor();
    str.attr.flags &= 0x0FFFFFFFu;
    const tagRPT m = acmdUpdnMid(s.a, s.b);
    str.str.x = m.x;
    str.str.y = m.y;
    str.str.angle = acmdUpdnFirstGroup(b) ? set.lineAngle : -set.lineAngle;
    str.str.flags = (str.str.flags & ~(0x10000u | 0x20000u | 0x80000u)) | 0x40000u | BSTR_ALIGN_CENTRE;
    textFig = bobjCreate(sheet, 112, 5, &str, 1);
    if (!textFig) return 0;
    tagRPT box[4];
    // If the box cannot be measured or is not a proper polygon, framed stays false and the shaft
    // is drawn uncut.
    if (bwoExistString(sheet, str.text.c_str(), m.x, m.y, 2, str.str.angle, box) == 1 &&
        lfigExistPoly(box, 4) == 1) {
      // The shaft is cut where it crosses the two opposite sides of the text box, at their
      // midpoints. Which side faces the tip depends on the direction: with the tip at y 100 and
      // midpoints at 60 and 40, the one at 60 is nearer and becomes edgeTip.
      const tagRPT x1 = acmdUpdnMid(box[0], box[3]), x2 = acmdUpdnMid(box[1], box[2]);
      const bool x1NearTip = lfigLengPtPt(&x1, &s.tip) < lfigLengPtPt(&x2, &s.tip);
      edgeTip = x1NearTip ? x1 : x2;
      edgeTail = x1NearTip ? x2 : x1;
      framed = true;
    }
  }

  const int16_t shaftWidth = panel->GetArrowWidth();
  const uint32_t shaftColor = panel->GetArrowColor();
  // The sewage mark in place of a usage text: the shaft stops at the mark and starts again past it.
  const bool sewage = text == kSewage;
  const tagACMD_UpdnSewage mark =
      sewage ? acmdUpdnSewageMark(zum, s.tail, s.tip, b % 2 == 0, acmdUpdnFirstGroup(b), set.lineAngle)
             : tagACMD_UpdnSewage{};
  // A head is drawn when the arrow is not switched off and the shaft calculation gave a barb. The
  // case of an arrow without a barb is turned down after grouping.
  if (u == 0 && s.barb) {
    const uint32_t tipColor = panel->m_bTipColorSame ? shaftColor : panel->m_clrTip;
    const int16_t tipWidth = panel->m_bTipWidthSame ? shaftWidth : panel->m_wTip;
    B_CFormVctPt head = acmdUpdnForm(56, zum, layer, tipColor, tipWidth, {s.tip, s.k, s.j, s.tip});
    B_FigNode* headFig = acmdUpdnCreateForm(sheet, head);
    if (!headFig) return 0;
    made.push_back(headFig);
  }
  // This piece ends at the tip and starts past the text, past the sewage mark, or at the tail.
  // Text and mark exclude each other, so the order of the two tests does not matter.
  B_CFormVctPt shaft = acmdUpdnForm(56, zum, layer, shaftColor, shaftWidth,
                                    {framed ? edgeTip : sewage ? mark.bodyStart : s.tail, s.tip});
  B_FigNode* shaftFig = acmdUpdnCreateForm(sheet, shaft);
  if (!shaftFig) return 0;
  made.push_back(shaftFig);
  if (sewage) {
    B_CFormVctPt seg = acmdUpdnForm(16, zum, layer, shaftColor, shaftWidth, {mark.lineFrom, mark.lineTo});
    B_CFormVctPt arc = acmdUpdnSewageArcForm(mark, zum, layer, shaftColor, shaftWidth);
    for (B_CFormVctPt* f : {&seg, &arc}) {
      B_FigNode* n = acmdUpdnCreateForm(sheet, *f);
      if (!n) return 0;
      made.push_back(n);
    }
  }
  // The other piece of a cut shaft, from the tail up to the text.
  if (framed) {
    B_CFormVctPt piece = acmdUpdnForm(16, zum, layer, shaftColor, shaftWidth, {s.tail, edgeTail});
    B_FigNode* pieceFig = acmdUpdnCreateForm(sheet, piece);
    if (!pieceFig) return 0;
    made.push_back(pieceFig);
  }
  if (sh.PointMarkOn) {
    const bool small = rec->MemberClass == 0x2000 || panel->m_nUsage == -1;
    // Radii of two concentric circles at the start of the lead line. With a scale factor of 100
    // they are 25 and 10 for the small mark, otherwise 50 and 25.
    const double radii[2] = {small ? 0.25 * k : 0.5 * k, small ? 0.1 * k : 0.25 * k};
    for (double r : radii) {
      const tagRPT c = points[0];
      B_CFormVctPt circle = acmdUpdnForm(64, zum, layer, panel->GetLeadColor(), panel->GetLeadWidth(), {c, {c.x + r, c.y}});
      B_FigNode* f = acmdUpdnCreateForm(sheet, circle);
      if (!f) return 0;
      made.push_back(f);
    }
  }
  if (textFig) made.push_back(textFig);

  B_FigNode* group = acmdUpdnGroup(made);
  if (!group) return 0;
  acmdUpdnSetArrowAttrsFromSettings(group, &set, u);
  // The text must be shorter than the shaft: a shaft of 500 with a gap of 520, or exactly 500, is
  // turned down. The result is still 1, so complete does not add its own message to the one shown
  // here.
  if (framed && lfigCmpr1D(length * k, lfigLengPtPt(&edgeTip, &edgeTail)) <= 0) {
    bobjDelete(group, 0);
    showKeyed(0x500400CE);
    return 1;
  }
  // Here the result is 0, so complete answers with kNoMarker as well.
  if (u == 0 && !s.barb) {
    bobjDelete(group, 0);
    showKeyed(0x50040127);
    return 0;
  }
  return 1;
}

// ---- the preview ---------------------------------------------------------------------------------

namespace {

// The lead line, shaft and head of a marker ending at `anchor`, as temporary forms.
void previewMarker(const std::vector<tagRPT>& lead, int side, B_CListForm* list) {
  // Uses the same shaft calculation as acmdUpdnMakeMarker, so the preview stands where the marker
  // will. Text is left out and the shaft is drawn uncut.
  ACD_CUp_Down* panel = shared().MarkerPanel;
  if (!panel || lead.empty() || !alive(s_rec.CandidateFig) || !bfigGetNodeSheet(s_rec.CandidateFig)) return;
  BGB_CZum* zum = bfigGetNodeZum(s_rec.CandidateFig);
  const double k = drawingScale(zum);
  UpdnArrowSetting set;
  AGB_sCSys.GetUpdnArrowSetting(&set);
  // Not just for drawing: complete builds a plain marker with the side stored by the last preview.
  s_rec.MarkerSide = side;
  s_rec.MemberClass = panel->UpdateMemberClass();
  const int16_t w = agbLineWidthMm(0.1);
  // A single point makes no line, so then just the shaft and head are shown.
  if (lead.size() > 1) {
    B_CFormVctPt f = acmdUpdnForm(56, zum, 0, AGB_COLOR_DEFAULT, w, {});
    for (const tagRPT& p : lead) f.Add({p.x, p.y, 0});
    list->Entry(f);
  }
  const int b = panel->m_nDirection;
  const tagACMD_UpdnShaft s = acmdUpdnShaftOf(lead.back(), side, b, panel->GetLength() * k, set, k);
  CString symbol;
  panel->GetUsageSymbol(&symbol);
  if (std::strcmp(symbol.GetString(), kSewage) == 0) {
    const tagACMD_UpdnSewage m = acmdUpdnSewageMark(zum, s.tail, s.tip, b % 2 == 0, acmdUpdnFirstGroup(b), set.lineAngle);
    list->Entry(acmdUpdnForm(16, zum, 0, AGB_COLOR_DEFAULT, w, {m.lineFrom, m.lineTo}));
    list->Entry(acmdUpdnSewageArcForm(m, zum, 0, AGB_COLOR_DEFAULT, w));
    list->Entry(acmdUpdnForm(56, zum, 0, AGB_COLOR_DEFAULT, w, {m.bodyStart, s.tip}));
  } else {
    list->Entry(acmdUpdnForm(56, zum, 0, AGB_COLOR_DEFAULT, w, {s.tail, s.tip}));
  }
  if (panel->m_nArrowOff == 0 && s.barb) list->Entry(acmdUpdnForm(56, zum, 0, AGB_COLOR_DEFAULT, w, {s.tip, s.k, s.j, s.tip}));
}

}  // namespace

int acmdUpdnPreviewMarker(const std::vector<tagRPT>& lead, int side, B_CListForm* list) {
  if (!list || !alive(s_rec.CandidateFig) || !bfigGetNodeSheet(s_rec.CandidateFig)) return 0;
  previewMarker(lead, side, list);
  return 1;
}

// Draws nothing while the panel is closed, its length is not valid, or the mouse position cannot
// be had for the drawing of the first pick.
int acmdUpdnMarkerRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  ACD_CUp_Down* panel = shared().MarkerPanel;
  if (!panel || !panel->HasWindow() || !panel->CheckLength() || s_rec.host.pickCount < 1) return 0;
  tagBCD_PickRec* p0 = pickAt(0);
  tagRPT mouse;
  if (!p0 || !bclbGetMousePos(&mouse, p0->zid)) return 0;
  const int n = s_rec.host.pickCount;
  const tagRPT last = pickPoint(n - 1);
  B_CListForm list;
  if (!panel->IsThroughKind()) {
    std::vector<tagRPT> lead;
    for (int i = 0; i < n; ++i) lead.push_back(pickPoint(i));
    lead.push_back(mouse);
    // The marker goes to side 1 when the mouse is level with or above the last pick: with that
    // pick at y 100, a mouse at 130 gives 1 and at 80 gives 0.
    previewMarker(lead, mouse.y >= last.y ? 1 : 0, &list);
    setGuidance(16921);
  } else {
    const tagRPT r = pickPoint(0);
    tagRPT q;
    if (n == 1) {
      // The side of the first half follows the mouse until its end is picked. After that the
      // branch below reads the value without changing it, and complete uses it too.
      s_rec.ThroughSide = r.y <= mouse.y ? 1 : 0;
      if (acmdUpdnPtOnSlant(panel->m_nDirection, &r, &mouse, &q)) previewMarker({r, q}, s_rec.ThroughSide, &list);
      setGuidance(17503);
    } else {
      const tagRPT first = pickPoint(1);
      tagRPT q1;
      // The list is built anew on each call, so the finished first half has to be entered again
      // beside the moving second one.
      if (acmdUpdnPtOnSlant(panel->m_nDirection, &r, &first, &q1)) previewMarker({r, q1}, s_rec.ThroughSide, &list);
      // The second half must lie opposite the first. With the centre at y 100 and ThroughSide 1, a
      // mouse at 130 is on the wrong side, and the half is shown starting at the centre. halfEnd
      // applies the same rule at completion.
      const bool otherSide = s_rec.ThroughSide == 1 ? mouse.y <= r.y : mouse.y >= r.y;
      const tagRPT h = otherSide ? mouse : r;
      if (acmdUpdnPtOnSlant(panel->m_nDirection, &r, &h, &q)) previewMarker({r, q}, 1 - s_rec.ThroughSide, &list);
      setGuidance(17504);
    }
  }
  brubberDraw(p0->zid, &list, 0, 0);
  return 0;
}

// ---- the step ------------------------------------------------------------------------------------

namespace {

int32_t firstPick(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  if (panelLives()) sh.MarkerPanel->DestroyWindow();
  BGB_CZum* zum = bgbZidToPtr(item->word1);
  // Without a drawing to ask, a pick aperture of 10 is used.
  s_rec.PickHalfSize = zum ? zum->pickAperture : 10.0;
  s_rec.PickPoint = BGB_sParmData.point;
  if (acmdUpdnPickCandidate(item, &s_rec) != 0) return answer(item, BCD_CB_REFUSE);
  // acmdUpdnPickCandidate has just set these fields from the candidate. They are copied into the
  // panel data before ShowPanel, because the window opens with that data.
  sh.MarkerPanelData.bodyColor = sh.MarkerPanel->m_clrArrow;
  sh.MarkerPanelData.bodyWidth = sh.MarkerPanel->m_wArrow;
  sh.MarkerPanelData.arrowOff = static_cast<uint32_t>(sh.MarkerPanel->m_nArrowOff);
  sh.MarkerPanelData.direction = static_cast<uint32_t>(sh.MarkerPanel->m_nDirection);
  sh.MarkerPanel->ShowPanel(bwndGetMainFrame(nullptr), &sh.MarkerPanelData, 0);
  setGuidance(throughKind() ? 17503 : 16921);
  const int32_t r = answer(item, BCD_TAKE_NEXT);
  setHoldBase();
  return r;
}

int32_t furtherPick(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  ACD_CUp_Down* panel = sh.MarkerPanel;
  const uint32_t flags = BGB_sParmData.eventWord;
  // The order of the tests below matters: cycling and restarting work even when the panel's length
  // is not valid, while switching the point mark and taking or ending picks do not.
  if (flags & kFlagCycle) {
    s_rec.CandidateIndex += 1;
    acmdUpdnPickCandidate(item, &s_rec);
    // Refused so that the cycling event does not count as a pick; the new candidate is already in
    // place. The index may run past the end here, as the search wraps it.
    return answer(item, BCD_CB_REFUSE);
  }
  // A restart asked for by the panel arrives with the end flag too, so it must be caught before
  // the normal end. Clearing m_bRestart makes it act once.
  if ((flags & kFlagEnd) && panel && panel->m_bRestart) {
    panel->m_bRestart = 0;
    const int32_t r = answer(item, 0x10000001);
    setHoldBase();
    return r;
  }
  if (panel && !panel->CheckLength()) {
    showKeyed(0x50040078);
    return answer(item, BCD_CB_REFUSE);
  }
  const bool through = throughKind();
  if (flags == kWordPointMark) {
    sh.PointMarkOn = sh.PointMarkOn ? 0 : 1;
    return answer(item, BCD_CB_REFUSE);
  }
  if (flags & kFlagEnd) {
    if (!through) return answer(item, BCD_TAKE_NEXT);
    const int last = s_rec.host.pickCount - 1;
    s_rec.host.inputValue.pt = pickPoint(last);
    // A through marker can end with one of its two ends picked; with none picked the step stays in
    // this input.
    if (takenInInput2() == 1) return answer(item, BCD_TAKE_NEXT);
  }
  if (through) {
    // The pick in hand is the second end, which completes a through marker: with three picks,
    // takenInInput2 gives 1.
    if (isPointEvent() && takenInInput2() == 1) return answer(item, BCD_TAKE_NEXT);
    // Counts the pick in hand as well: right after the first end is picked, 0 + 1 selects the
    // prompt for the second end.
    setGuidance(takenInInput2() + (isPointEvent() ? 1 : 0) == 0 ? 17503 : 17504);
  } else {
    setGuidance(16921);
  }
  const int32_t r = answer(item, BCD_TAKE_STAY);
  setHoldBase();
  return r;
}

// The end of a through marker's half: the pick on the half's side of the centre, else the centre.
tagRPT halfEnd(int pick, int side, const tagRPT& centre) {
  // With just one end picked, the second half asks for pick 2 of a count of 2 and gets pick 1
  // again. That point lies on the first half's side, so the test below replaces it with the
  // centre.
  const tagRPT e = pick < s_rec.host.pickCount ? pickPoint(pick) : pickPoint(s_rec.host.pickCount - 1);
  const bool onSide = side == 1 ? lfigCmpr1D(e.y, centre.y) >= 0 : lfigCmpr1D(e.y, centre.y) <= 0;
  return onSide ? e : centre;
}

int32_t complete(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  ACD_CUp_Down* panel = sh.MarkerPanel;
  // The length can be changed in the panel after the last pick, so it is checked once more before
  // building.
  if (!panel || !panel->CheckLength()) {
    showKeyed(0x50040078);
    return answer(item, 0x2000001);
  }
  // Without a window the panel data keeps the values read earlier.
  if (panel->HasWindow()) panel->GetPanelData(&sh.MarkerPanelData);
  int ok = 0;
  if (!panel->IsThroughKind()) {
    std::vector<tagRPT> pts;
    for (int i = 0; i < s_rec.host.pickCount; ++i) pts.push_back(pickPoint(i));
    ok = acmdUpdnMakeMarker(pts.data(), static_cast<int>(pts.size()), s_rec.MarkerSide, &s_rec);
  } else {
    const tagRPT centre = pickPoint(0);
    ok = 1;
    for (int half = 0; half < 2 && ok; ++half) {
      const int side = half == 0 ? s_rec.ThroughSide : 1 - s_rec.ThroughSide;
      const tagRPT e = halfEnd(1 + half, side, centre);
      tagRPT q;
      if (!acmdUpdnPtOnSlant(panel->m_nDirection, &centre, &e, &q)) {
        ok = 0;
        break;
      }
      const tagRPT two[2] = {centre, q};
      ok = acmdUpdnMakeMarker(two, 2, side, &s_rec);
    }
  }
  if (!ok) return answer(item, 0x2000022, kNoMarker);
  // The panel's lists must be read before they are saved, or usages entered in the panel during
  // this run would be missing.
  panel->ReadUsageLists();
  acmdUpdnSaveUsages(panel->m_aDuctSymbols, panel->m_aPipeSymbols, bgbZidToPtr(item->word1));
  unhighlightCandidate();
  return answer(item, 0x2000022);
}

}  // namespace

int acmdUpdnStep501(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  // Runs at the first entry and again after a host restart. Between runs, the end phase stores the
  // style last used in the panel.
  if (!sh.keptLeadSet) {
    sh.keptLeadSet = true;
    sh.KeptLeadColor = AGB_COLOR_DEFAULT;
    sh.KeptLeadWidth = agbLineWidthMm(0.1);
  }
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int a = bclbWizdStart(item, w);
  if (a == -1) return bclbWizdEndFalse(item, w, 0, 0);
  // A result other than 0 or -1 is passed straight back, and the phases below are not reached.
  if (a != 0) return answer(item, a);
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
    // A cancelled cycling event is refused without giving up the candidate or a pick.
    if (BGB_sParmData.eventWord & kFlagCycle) return answer(item, BCD_CB_REFUSE);
    // Only the first pick is left, so going back gives up the candidate: its highlight goes off
    // and the search starts from index 0 next time.
    if (alive(s_rec.CandidateFig) && w->pickCount == 1) {
      bdspVivid(s_rec.CandidateFig, 0x10000, 0);
      s_rec.PickPoint = {};
      s_rec.PickHalfSize = 0;
      s_rec.CandidateFig = nullptr;
      s_rec.CandidateIndex = 0;
    }
    // Read before answer(), because that call works on the same record and may change the value.
    const bool second = w->inputGiven == 1;
    const int32_t r = answer(item, 0x2000001);
    if (second) setHoldBase();
    return r;
  }
  switch (item->counter) {
    case BCD_PHASE_START:
      s_rec.PickPoint = {};
      s_rec.PickHalfSize = 0;
      s_rec.CandidateFig = nullptr;
      s_rec.MemberClass = sh.KeptMemberClass;
      s_rec.CandidateIndex = 0;
      // The panel object is made once per run and deleted in the end phase; its window opens
      // later, after the first pick.
      if (!sh.MarkerPanel) {
        sh.MarkerPanel = new ACD_CUp_Down();
        // The rectangle lives in the shared state, so it outlives the panel that uses it.
        sh.MarkerPanel->SetRectPtr(&sh.PanelRect);
        sh.MarkerPanel->SetArrowOff(0);
        sh.MarkerPanel->SetDirection(0);
        sh.MarkerPanel->m_clrArrow = AGB_COLOR_DEFAULT;
        sh.MarkerPanel->m_wArrow = agbLineWidthMm(0.3);
        sh.MarkerPanel->m_clrLead = sh.KeptLeadColor;
        sh.MarkerPanel->m_wLead = sh.KeptLeadWidth;
      }
      setGuidance(16921);
      s_tables.prompt[0].guidance = 16920;
      return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      if (w->inputGiven == 0) return firstPick(item);
      if (w->inputGiven == 1) return furtherPick(item);
      return complete(item);
    case BCD_PHASE_EXEC: return complete(item);
    case BCD_PHASE_END: {
      if (sh.MarkerPanel) {
        // Everything needed for the next run is taken from the panel before it is deleted.
        sh.KeptLeadColor = sh.MarkerPanel->GetLeadColor();
        sh.KeptLeadWidth = sh.MarkerPanel->GetLeadWidth();
        acdUpdnCopySymbols(sh.MarkerPanel->m_aDuctSymbols, sh.DuctSymbolList);
        acdUpdnCopySymbols(sh.MarkerPanel->m_aPipeSymbols, sh.PipeSymbolList);
        if (sh.MarkerPanel->HasWindow()) sh.MarkerPanel->GetPanelData(&sh.MarkerPanelData);
        delete sh.MarkerPanel;
        sh.MarkerPanel = nullptr;
      }
      sh.KeptMemberClass = s_rec.MemberClass;
      tagBCD_PickRec* p0 = pickAt(0);
      // The highlight is removed only if the drawing of the first pick still exists, or if there
      // was no pick.
      if ((!p0 || bclbZidExistChk(p0->zid)) && alive(s_rec.CandidateFig)) unhighlightCandidate();
      return answer(item, 0x2000023);
    }
    case BCD_PHASE_SUSPEND:
      // The window is hidden rather than destroyed, so the resume phase can show it again with its
      // contents.
      if (panelLives()) ShowWindow(sh.MarkerPanel->GetSafeHwnd(), SW_HIDE);
      sh.KeptMemberClass = s_rec.MemberClass;
      unhighlightCandidate();
      return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: {
      // Other inputs have no panel, highlight or hold base to bring back.
      if (w->curInput != 1) return answer(item, 0x2000025);
      if (panelLives()) ShowWindow(sh.MarkerPanel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
      else if (sh.MarkerPanel) sh.MarkerPanel->ShowPanel(bwndGetMainFrame(nullptr), &sh.MarkerPanelData, 0);
      // More than one pick means the first end of the through marker is already set, so the prompt
      // asks for the second.
      if (throughKind()) setGuidance(w->pickCount > 1 ? 17504 : 17503);
      else setGuidance(16921);
      if (alive(s_rec.CandidateFig)) {
        const int32_t r = answer(item, 0x2000025);
        bdspVivid(s_rec.CandidateFig, 0x10001, 0);
        setHoldBase();
        return r;
      }
      // The candidate was deleted during the suspension. The search runs again at the same point
      // one index lower, so index 2 tries 1 and index 0 stays.
      s_rec.CandidateIndex = s_rec.CandidateIndex > 0 ? s_rec.CandidateIndex - 1 : 0;
      // Nothing is left at the point, so the candidate is forgotten and the step returns to the
      // prompt of the first pick.
      if (acmdUpdnPickCandidate(item, &s_rec) != 0) {
        s_rec.PickPoint = {};
        s_rec.PickHalfSize = 0;
        s_rec.CandidateFig = nullptr;
        s_rec.CandidateIndex = 0;
        s_tables.prompt[0].guidance = 16920;
        return answer(item, 0x10000000);
      }
      const int32_t r = answer(item, 0x2000025);
      setHoldBase();
      return r;
    }
    default: return 0;
  }
}

ACMD_STEP(updownsy, 501, acmdUpdnStep501);
