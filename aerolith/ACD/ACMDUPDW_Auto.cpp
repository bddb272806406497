// Step 503 of the rise/drop command: automatic rise/drop arrows for picked members. The members
// are picked one by one (the usage symbol of each pipe or duct member is confirmed in the usage
// dialog), then the base point of the lead on a member and the further lead points; the arrow
// panel sets the layout and the rubber band previews it. The last point lays out one lead, an
// optional horizontal line and one arrow per member, each linked to its member.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_Upd1.h"
#include "ACD_Yoto.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "AcmdRouteShared.h"
#include "bform.h"
#include "codekit.h"
#include "corekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "ventui.h"
#include "zbo_updn.h"
#include "zbzi.h"

// Runs the step as a phase and input dispatcher over one shared state that holds the member rows,
// the lead points and the arrow panel. Each pick adds a row, each later point extends the lead,
// and one layout routine turns both into figures, either as preview forms for the rubber band or
// as real nodes on the sheet. The row list must exist before a member is added, and the panel
// before anything is created. Step-back callbacks undo the last row or point, so lists, highlights
// and guidance have to change together.
ACMD_SOURCE_INFO(".\\ACD\\ACMDUPDW_Auto");

namespace {

// Tested as a bit in the event word, whereas kWordCircle is compared with the whole word. The two
// don't overlap, since 0x90001 has no 0x400 bit.
constexpr uint32_t kFlagEnd = 0x400;
constexpr uint32_t kWordCircle = 0x90001;
// Stored in a row in place of an empty symbol. buildRow compares against this exact text and then
// draws an unbroken line with no text.
const char kNone[] = "なし";
const char kSewage[] = "汚水ﾏｰｸ";

using Shared = tagACMD_UpdnArrowState;
// A function-local static is constructed on first use, so code that runs during static
// initialisation or from the exit procedure can reach it whatever the order.
Shared& shared() {
  static Shared s;
  return s;
}

// Must stay above s_rec: the initialiser of s_rec fills these tables, and statics in one source
// file are initialised from top to bottom. setGuidance later rewrites the guidance entries in
// place.
AcmdStepTables<4> s_tables;

int input1Back(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int input2Back(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int input3Back(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

// The tail takes 0x2B0 - 0x1C0 = 0xF0 bytes, so the record reaches the 0x2B0 bytes given to
// acmdBuildStepRecord as long as the host part is 0x1C0 bytes.
struct Record {
  tagBCD_WIZD_Save host;
  uint8_t own[0x2B0 - 0x1C0];
};
Record s_rec = [] {
  Record r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  // The four entries are inputs 0 to 3, in the order acmdUpdnStep503 switches on: members, base
  // point, further lead points, change of an existing arrow. The first three undo through their
  // back callbacks, the third also drives the preview while dragging, and the fourth filters what
  // can be picked.
  acmdBuildStepRecord(r.host, acmdSteps_updownsy, 0x2B0, {.optionWord = 0xB2},
                      {{.kind = 4, .guidance = 17454, .pick = {0xFF, 0xFF, 0, 3}, .pickCallback = &input1Back,
                        .inputHead = {}, .inputMode = 0x100},
                       {.promptWord = 1, .guidance = 17452, .pick = {1, 0, 0, 3}, .pickCallback = &input2Back,
                         .pickHost1 = 0xFF0500, .inputHead = {}, .inputMode = 0x100},
                       {.kind = 6, .promptHost2 = 1, .promptWord = 1, .guidance = 16921, .pick = {0xFF, 0xFF, 1, 3},
                         .pickCallback = &input3Back, .pickHost1 = 0xFF0500, .inputHead = {},
                          .inputMode = 0x100, .drag = &acmdUpdnAutoPreviewHook},
                       {.kind = 4, .guidance = 17453, .pick = {0xFF, 0xFF, 0, 0}, .pickHost1 = 0xFF0700,
                         .inputHead = {}, .inputMode = 0x100, .selMode = 1,
                          .selCond = &acmdUpdnSetArrowPickCond, .pickFilter = &acmdUpdnLoadEditArrow}},
                      s_tables);
  return r;
}();


// Nulling the pointers makes a second call harmless and lets rowCount and leadCount report 0
// afterwards, so loops over the rows simply don't run.
void freeLists() {
  Shared& s = shared();
  if (s.MemberRows) s.MemberRows->Free();
  delete s.MemberRows;
  s.MemberRows = nullptr;
  if (s.LeadPoints) s.LeadPoints->Free();
  delete s.LeadPoints;
  s.LeadPoints = nullptr;
}

// The flag exists so that its initialiser registers the exit procedure. That procedure deletes the
// panel and frees the lists before the state is overwritten, because the assignment would
// otherwise lose the pointers.
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    Shared& s = shared();
    delete s.ArrowPanel;
    s.ArrowPanel = nullptr;
    freeLists();
    s = Shared{};
  });
  return true;
}();

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
// The panel object can exist without a window: input2Back destroys the window but keeps the
// object, and basePoint can open it again.
bool panelOpen() { return shared().ArrowPanel && shared().ArrowPanel->HasWindow(); }
uint16_t kind16(B_FigNode* n) { return static_cast<uint16_t>(n->kind & 0xFFFF); }
bool isPart(B_FigNode* n) { return kind16(n) == 0x500 || kind16(n) == 0x600; }
// A missing list counts as empty, so callers can test the count without checking the pointer
// first.
uint32_t rowCount() { return shared().MemberRows ? shared().MemberRows->GetSize() : 0; }
uint32_t leadCount() { return shared().LeadPoints ? shared().LeadPoints->GetSize() : 0; }
bool throughKind() { return shared().ArrowPanel && shared().ArrowPanel->IsThroughKind(); }

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec.host, status, 0, 0); }

// Kind 8 goes to the status bar, other kinds to a message box whose button is returned. If the
// message can't be set the result is 0, which callers comparing with IDYES treat as a refusal.
int showKeyed(uint32_t code, int kind = 4) {
  if (!bmsgSet(code, kind, nullptr, 0)) return 0;
  return kind == 8 ? bmsgDispStsBar(0) : bmsgDispMsgBox(0);
}

// Writes the number both to the prompt table of the current input and to the record, so the two
// agree. An input number outside 0 to 3 falls back to entry 0.
void setGuidance(int16_t n) {
  s_tables.prompt[s_rec.host.curInput >= 0 && s_rec.host.curInput < 4 ? s_rec.host.curInput : 0].guidance = n;
  s_rec.host.promptNo = n;
}

int16_t firstZid() {
  tagBCD_PickRec* p = s_rec.host.pickList && s_rec.host.pickCount > 0 ? s_rec.host.pickList->GetAt(0) : nullptr;
  return p ? p->zid : BGB_sCSys.curZid;
}

// Anchors the next point to the last lead point. Through arrows pass zid 0 and a zero point
// instead. Callers in this step run it after answer().
void setHoldBase(int16_t zid) {
  if (throughKind()) {
    BGB_sCSys.coordSet.SetHoldBase(0, tagRPT3{});
    return;
  }
  if (leadCount() == 0) return;
  const tagRPT p = (*shared().LeadPoints)[leadCount() - 1];
  BGB_sCSys.coordSet.SetHoldBase(zid, tagRPT3{p.x, p.y, 0});
}

// Callers pass 0x10001 to light a member and 0x10000 to put it back. A row index out of range or a
// member that no longer lives gives 0 and draws nothing.
int highlightRow(uint32_t i, uint32_t mode) {
  if (i >= rowCount()) return 0;
  B_FigNode* m = (*shared().MemberRows)[i].member;
  return alive(m) ? bdspVivid(m, mode, 0) : 0;
}

void restoreRows() {
  for (uint32_t i = 0; i < rowCount(); ++i)
    if (bclbZidExistChk(firstZid())) highlightRow(i, 0x10000);
}

// Reads at most n bytes and stops earlier at a terminator, so fixed-width fields without one are
// fine. Only trailing blanks go: "AB  " becomes "AB", and an all-blank field becomes empty.
std::string trimmed(const char* p, size_t n) {
  std::string s(p, strnlen(p, n));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Keeps at most 8 bytes. The ninth stays zero from the memset, so the result is terminated even
// when the source fills the field.
void copySymbol(char (&to)[9], const std::string& s) {
  std::memset(to, 0, sizeof to);
  std::memcpy(to, s.data(), s.size() < 8 ? s.size() : 8);
}

// The figure under the point to add: a member whose vertical part the point hits first, then any
// other figure that is not held yet.
bool findPickMember(int16_t zid, const tagRPT& pt, B_FigNode** out) {
  // The search replaces the active selection condition with a fresh one, so the filter of the
  // current input doesn't hide figures. LoadActSelCnd puts it back before any return.
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.SetPickMode(2);
  BGB_CZum* zum = bgbZidToPtr(zid);
  BCLB_CPickOut2 pick(2);
  std::vector<B_FigNode*> hits;
  if (zum && pick.Set(zid, zum->pickAperture, pt)) {
    tagBCLB_PickFig hit;
    while (pick.Get(&hit, 0)) {
      // Get runs round the candidates, so meeting the first figure again means the whole ring has
      // been seen. Without this test the loop could go on forever.
      if (!hits.empty() && hit.fig == hits.front()) break;
      hits.push_back(hit.fig);
    }
  }
  BGB_sCSel.LoadActSelCnd();
  auto held = [](B_FigNode* f) {
    for (uint32_t i = 0; i < rowCount(); ++i)
      if ((*shared().MemberRows)[i].member == f) return true;
    return false;
  };
  // First pass: a part whose riser lies under the point wins even if another figure was hit
  // earlier. Members already in a row are passed over, so a second click at the same place reaches
  // the next one.
  for (B_FigNode* f : hits) {
    tagRPT riser;
    if (alive(f) && isPart(f) && acmdUpdnRiserPoint(f, &pt, &riser) == 0 && !held(f)) {
      *out = f;
      return true;
    }
  }
  // Second pass, in hit order. A dead figure or one of the listed kinds ends the search with
  // nothing found instead of giving way to what lies beneath it.
  for (B_FigNode* f : hits) {
    if (!alive(f)) return false;
    const uint16_t k = kind16(f);
    if (k == 0x70 || k == 0x111 || k == 0x112 || k == 0x113 || k == 0x114 || k == 0x116 || k == 0x117 || k == 0x180)
      return false;
    tagRPT riser;
    // A part without a riser here also ends the search. A part that has one was either returned by
    // the first pass or is already held, so what this pass returns is a figure that is not a part.
    if (isPart(f) && acmdUpdnRiserPoint(f, &pt, &riser) != 0) return false;
    if (held(f)) continue;
    *out = f;
    return true;
  }
  return false;
}

// The riser point of a member under the point.
bool snapToMember(int16_t zid, const tagRPT& pt, tagRPT* out) {
  // Unlike findPickMember, this keeps the active selection condition and accepts members already
  // held, since the base point normally lies on one of them.
  BGB_CZum* zum = bgbZidToPtr(zid);
  BCLB_CPickOut2 pick(2);
  if (!zum || !pick.Set(zid, zum->pickAperture, pt)) return false;
  tagBCLB_PickFig hit;
  B_FigNode* first = nullptr;
  while (pick.Get(&hit, 0)) {
    if (first == hit.fig) break;
    if (!first) first = hit.fig;
    if (alive(hit.fig) && isPart(hit.fig) && acmdUpdnRiserPoint(hit.fig, &pt, out) == 0) return true;
  }
  return false;
}

int input1Back(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!shared().MemberRows) return 0;
  // Drops a row only when there are at least as many rows as counted picks. With 3 rows and 3
  // picks the last row goes; with 2 rows and 3 picks nothing does. The highlight is cleared first
  // because highlightRow finds the member through the list.
  if (rowCount() >= static_cast<uint32_t>(rec->pickCount) && rowCount() > 0) {
    highlightRow(rowCount() - 1, 0x10000);
    shared().MemberRows->RemoveAt(0xFFFFFFFFu);
  }
  setGuidance(rowCount() ? 17451 : 17454);
  return 0;
}

int input2Back(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (leadCount() == 0) return 0;
  // Taking back the base point leaves no lead to set up, so the panel window closes too. This is
  // tested before the point is removed, while the count is still 1.
  if (leadCount() == 1 && panelOpen()) shared().ArrowPanel->DestroyWindow();
  shared().LeadPoints->RemoveAt(0xFFFFFFFFu);
  return 0;
}

int input3Back(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  input2Back(item, rec);
  // Counted after input2Back has removed a point, so the guidance fits what remains. For through
  // arrows 0, 1 and 2 points give 17452, 17503 and 17504.
  const uint32_t n = leadCount();
  if (throughKind()) setGuidance(n == 0 ? 17452 : n == 1 ? 17503 : 17504);
  else setGuidance(n ? 16921 : 17452);
  return 0;
}

}  // namespace

ACD_UpDownArrowRows* acmdUpdnMemberRows() { return shared().MemberRows; }
// Creates just the lists that are missing, so rows and points already collected survive a repeated
// call.
void acmdUpdnMakeRowLists() {
  if (!shared().MemberRows) shared().MemberRows = new ACD_UpDownArrowRows(10, 10);
  if (!shared().LeadPoints) shared().LeadPoints = new B_CAEAR<tagRPT>(10, 10);
}
void acmdUpdnFreeRowLists() { freeLists(); }
ACD_UpDown*& acmdUpdnArrowPanel() { return shared().ArrowPanel; }
tagACD_UpDownArrowSetting& acmdUpdnArrowPanelData() { return shared().ArrowPanelData; }
RECT& acmdUpdnArrowPanelRect() { return shared().ArrowPanelRect; }
int32_t& acmdUpdnArrowSide() { return shared().ArrowSide; }
int32_t& acmdUpdnArrowThroughSide() { return shared().ArrowThroughSide; }
int16_t& acmdUpdnRowMemberClass() { return shared().RowMemberClass; }
int16_t& acmdUpdnRowUsageIndex() { return shared().RowUsageIndex; }
int acmdUpdnFindPickMember(int16_t zid, const tagRPT& point, B_FigNode** out) { return findPickMember(zid, point, out); }
int acmdUpdnSnapToMember(int16_t zid, const tagRPT& point, tagRPT* out) { return snapToMember(zid, point, out); }
int acmdUpdnHighlightRow(uint32_t row, uint32_t mode) { return highlightRow(row, mode); }
B_CAEAR<tagRPT>* acmdUpdnLeadPoints() { return shared().LeadPoints; }
int32_t& acmdUpdnCircleMarkOn() { return shared().CircleMarkOn; }

// Builds a row from the figure's class and usage and appends it. Returns 0 when the figure is
// refused: no row list, unreadable member data, a usage index out of range, or a "no" to the
// unused-usage question.
int acmdUpdnAddPickedMember(B_FigNode* figure, const tagRPT* point) {
  Shared& sh = shared();
  if (!figure || !sh.MemberRows) return 0;
  tagACD_UpDownArrowRow row;
  row.member = figure;
  row.arrowShown = 1;
  row.rise = 1;
  row.lineWidth = row.tipWidth = agbLineWidthMm(0.3);
  row.lineColor = row.tipColor = AGB_COLOR_DEFAULT;
  bobjSend(figure, FIG_MSG_GET_LAYER, &row.layer);
  if (!isPart(figure)) {
    // A figure that is not a part keeps the defaults set above, a rising arrow that is shown. The
    // usage index -1 makes layOut choose the small circle marks.
    sh.RowMemberClass = 0x3000;
    sh.RowUsageIndex = -1;
  } else {
    uint16_t code = 0, cls = 0;
    if (!acmdUpdnMemberCode(figure, &code)) return 0;
    // Class and usage index are kept once for the command and not per row, so layOut sizes the
    // circle mark by the member looked at last.
    sh.RowMemberClass = acmdUpdnClassOfCode(code, &cls) ? static_cast<int16_t>(cls) : 0;
    Z_CBziComn part(figure);
    if (!part.GetNode()) return 0;
    const int16_t u = part.GetBziYoto();
    ZGB_CShoki* shoki = acmdUpdnShokiOfFig(bfigGetNodeZum(figure), figure);
    if (!shoki || u < 0 || u >= ZGB_PIPE_YOTO_COUNT) return 0;
    // Asks whether to go on with a usage that is not in use. Yes gives the row the "no symbol"
    // text; any other answer refuses the member.
    auto notInUse = [&] {
      if (showKeyed(0x500400C4) != IDYES) return false;
      copySymbol(row.symbol, kNone);
      return true;
    };
    const uint16_t c = static_cast<uint16_t>(sh.RowMemberClass);
    // These three classes look the usage up in the pipe table, all others in the duct table. The
    // same index means different entries in the two, so the class has to be settled first.
    if (c == 0x3000 || c == 0x7000 || c == 0x2000) {
      const ZGB_CPipeYoto& r = shoki->pipeYoto[u];
      if (c == 0x2000) sh.RowUsageIndex = u;
      if (r.inUse == 1) {
        copySymbol(row.symbol, trimmed(r.symbol, 7).empty() ? kNone : trimmed(r.symbol, 7));
        // Within class 0x2000 the usage code picks the arrow: 2 and 26 show none, 0, 1, 24 and 28
        // show a falling one, and other codes keep the rising default. Code 0 on a figure of kind
        // 0x600 also swaps the symbol for the sewage mark.
        if (c != 0x2000) {
          row.arrowShown = 0;
        } else if (r.code == 2 || r.code == 26) {
          row.arrowShown = 0;
        } else if (r.code == 0 || r.code == 1 || r.code == 24 || r.code == 28) {
          row.arrowShown = 1;
          row.rise = 0;
          if (r.code == 0 && kind16(figure) == 0x600) copySymbol(row.symbol, kSewage);
        }
      } else if (!notInUse()) {
        return 0;
      }
      // Repeated outside the in-use branch so that a member accepted with an unused usage also
      // loses its arrow when its class is not 0x2000.
      if (c != 0x2000) row.arrowShown = 0;
      row.lineColor = acmdUpdnPipeUsageColor(shoki, u);
    } else {
      sh.RowUsageIndex = u;
      // The earlier range check used the pipe count. The duct table has its own count, so the
      // index is checked again before it is used there.
      if (u >= ZGB_DUCT_YOTO_COUNT) return 0;
      const ZGB_CDuctYoto& r = shoki->ductYoto[u];
      if (r.inUse == 1) copySymbol(row.symbol, trimmed(r.symbol, 7).empty() ? kNone : trimmed(r.symbol, 7));
      else if (!notInUse()) return 0;
      row.lineColor = acmdUpdnDuctUsageColor(shoki, u);
    }
  }
  (void)point;
  // A figure already listed counts as success but adds no second row. pickMembers relies on its
  // search skipping held figures when it takes the last row as the new one.
  for (uint32_t i = 0; i < rowCount(); ++i)
    if ((*sh.MemberRows)[i].member == figure) return 1;
  // The line colour may have been replaced by the usage colour since the defaults were set, so the
  // tip takes it over here.
  row.tipColor = row.lineColor;
  row.tipWidth = row.lineWidth;
  return sh.MemberRows->Add(row);
}

// ---- the layout ----------------------------------------------------------------------------------

namespace {

// Collects what one layout creates. The two flags are only noted while the rows are built; layOut
// acts on them once the whole group exists.
struct Built {
  std::vector<B_FigNode*> parts;
  bool noRoom = false;
  bool noFit = false;
};

// The forms of one arrow standing on base; created on the sheet (create) or entered into the
// list (preview).
bool buildRow(const tagACD_UpDownArrowRow& row, BGB_CSheet* sheet, const tagRPT& base, int side,
              const tagACD_UpDownArrowSetting& v, const UpdnArrowSetting& set, B_CListForm* preview, Built* out) {
  BGB_CZum* zum = sheet->zum;
  // Panel sizes are multiplied by the scale denominator to get sheet coordinates: a length of 10
  // at scale 50 becomes 500. A missing or zero scale counts as 1.
  const double S = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  int t = static_cast<int>(v.angle);
  // Falling arrows use the odd direction after an even one: 4 becomes 5. With an odd direction, or
  // one outside 0 to 6, the row is skipped and still reported as success, so the other rows go on.
  if (!row.rise) {
    if (t % 2 != 0 || t < 0 || t > 6) return true;
    t += 1;
  }
  const tagACMD_UpdnShaft s = acmdUpdnShaftOf(base, side, t, v.length * S, set, S);
  const tagRPT vEnd = s.tip, oEnd = s.tail;
  const std::string sym(row.symbol, strnlen(row.symbol, 8));
  const bool withText = sym != kNone && sym != kSewage;
  bool framed = false;
  tagRPT t1{}, t2{};
  B_FigNode* textFig = nullptr;
  const int32_t layer = row.layer;
  if (withText) {
    // The blanks around the symbol are part of the measured text, so the gap cut into the line
    // leaves room on both sides.
    B_CFormString str(" " + sym + " ");
    str.attr.SetCurrent(112, zum, 1);
    str.attr.layer = layer;
    str.attr.color = row.lineColor;
    str.attr.flags &= 0x0FFFFFFFu;
    const tagRPT m = acmdUpdnMid(s.a, s.b);
    str.str.x = m.x;
    str.str.y = m.y;
    str.str.angle = acmdUpdnFirstGroup(t) ? set.lineAngle : -set.lineAngle;
    str.str.flags = (str.str.flags & ~0xB0000u) | 0x40000u | BSTR_ALIGN_CENTRE;
    // The preview creates no text figure. It still measures the text below, so the rubber band
    // shows the gap where the symbol will stand.
    if (!preview) {
      textFig = bobjCreate(sheet, 112, 5, &str, 1);
      if (!textFig) return false;
    }
    tagRPT box[4];
    // If the text can't be measured, framed stays false and the body runs unbroken from tail to
    // tip.
    if (bwoExistString(sheet, str.text.c_str(), m.x, m.y, 2, str.str.angle, box) == 1 && lfigExistPoly(box, 4) == 1) {
      const tagRPT a = acmdUpdnMid(box[0], box[3]), b = acmdUpdnMid(box[1], box[2]);
      // The frame end towards the tip starts the body; the other one ends the frame line.
      const bool aNearTip = lfigLengPtPt(&a, &vEnd) < lfigLengPtPt(&b, &vEnd);
      t2 = aNearTip ? a : b;
      t1 = aNearTip ? b : a;
      framed = true;
    }
  }
  // Each of the two "same" switches decides on its own whether the tip follows the row or the
  // separate tip value of the panel.
  const int16_t tipWidth = v.tipWidthSame ? row.tipWidth : v.tipWidth;
  const uint32_t tipColor = v.tipColorSame ? row.tipColor : v.tipColor;
  std::vector<B_CFormVctPt> forms;
  if (row.arrowShown) {
    if (s.barb) forms.push_back(acmdUpdnForm(56, zum, layer, tipColor, tipWidth, {vEnd, s.k, s.j, vEnd}));
    else out->noRoom = true;
  }
  // The sewage mark in place of a symbol: the body starts again past the mark.
  const bool sewage = sym == kSewage;
  const tagACMD_UpdnSewage mark =
      sewage ? acmdUpdnSewageMark(zum, oEnd, vEnd, t % 2 == 0, acmdUpdnFirstGroup(t), set.lineAngle) : tagACMD_UpdnSewage{};
  // The body ends at the tip in every case; only its start differs: past the text frame, past the
  // sewage mark, or at the tail. With a frame, a second line from the tail to the frame is added
  // below.
  forms.push_back(acmdUpdnForm(56, zum, layer, row.lineColor, row.lineWidth,
                               {framed ? t2 : sewage ? mark.bodyStart : oEnd, vEnd}));
  if (sewage) {
    forms.push_back(acmdUpdnForm(16, zum, layer, row.lineColor, row.lineWidth, {mark.lineFrom, mark.lineTo}));
    forms.push_back(acmdUpdnSewageArcForm(mark, zum, layer, row.lineColor, row.lineWidth));
  }
  if (framed) forms.push_back(acmdUpdnForm(16, zum, layer, row.lineColor, row.lineWidth, {oEnd, t1}));
  // The text must be shorter than the shaft. With length 8 at scale 50 the shaft is 400, so a
  // frame of 400 or more does not fit. Skipped when an arrow was wanted but had no barb, as noRoom
  // already covers that.
  if ((!row.arrowShown || s.barb) && framed && lfigCmpr1D(v.length * S, lfigLengPtPt(&t1, &t2)) <= 0) out->noFit = true;
  std::vector<B_FigNode*> parts;
  for (B_CFormVctPt& f : forms) {
    if (preview) {
      preview->Entry(f);
      continue;
    }
    B_FigNode* n = acmdUpdnCreateForm(sheet, f);
    if (!n) return false;
    parts.push_back(n);
  }
  if (preview) return true;
  if (textFig) parts.push_back(textFig);
  B_FigNode* arrow = acmdUpdnGroup(parts);
  if (!arrow) return false;
  // The connection ties the arrow to its member. Rows laid out without a member skip it.
  if (row.member) bfigSetConnect(arrow, 7, row.member);
  acmdUpdnSetArrowLink(arrow, row.member, sym.c_str());
  out->parts.push_back(arrow);
  return true;
}

// The lead, circles and horizontal line and the arrows of every row; created (preview null) or
// entered into the list.
int layOut(const std::vector<tagRPT>& pts, int side, const tagACD_UpDownArrowSetting& v, B_CListForm* preview,
           bool withLead) {
  Shared& sh = shared();
  if (pts.empty() || rowCount() == 0) return preview ? 0 : 0;
  // The last lead point carries the first arrow and is the start of the horizontal line.
  const tagRPT q = pts.back();
  UpdnArrowSetting set;
  AGB_sCSys.GetUpdnArrowSetting(&set);
  Built built;
  bool shown = false;
  double x = q.x;
  BGB_CSheet* sheet = nullptr;
  const uint32_t n = rowCount();
  for (uint32_t m = 0; m < n; ++m) {
    const tagACD_UpDownArrowRow row = (*sh.MemberRows)[m];
    if (row.member && !alive(row.member)) return 0;
    // A row without a member is drawn on the first sheet of the current drawing. The common lead,
    // circles and line go on the sheet of row 0.
    BGB_CSheet* rowSheet = row.member ? bfigGetNodeSheet(row.member) : bgbZidToPtr(BGB_sCSys.curZid)->firstSheet;
    if (!rowSheet) return 0;
    if (m == 0) {
      sheet = rowSheet;
      BGB_CZum* zum = sheet->zum;
      const double S = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
      // The common figures take the member's layer when there is a single row. With several rows
      // they go on layer 0, since the members may differ.
      const int32_t layer = n == 1 ? row.layer : 0;
      std::vector<B_CFormVctPt> first;
      if (sh.CircleMarkOn) {
        // Two concentric circles round the base point, each given by its centre and a point on the
        // rim. At scale 50 the small pair has radii 12.5 and 5, the normal pair 25 and 12.5.
        const bool small = sh.RowMemberClass == 0x2000 || sh.RowUsageIndex == -1;
        for (double r : {small ? 0.25 : 0.5, small ? 0.1 : 0.25})
          first.push_back(acmdUpdnForm(64, zum, layer, v.leadColor, v.leadWidth, {pts[0], {pts[0].x + r * S, pts[0].y}}));
      }
      if (withLead) {
        // A lead with no length, from one point or two coinciding ones, becomes a point form
        // instead of a polyline.
        const bool point = pts.size() == 1 || (pts.size() == 2 && lchkposPtPt(&pts[0], &pts[1]) == 1);
        B_CFormVctPt lead = acmdUpdnForm(point ? 8 : 56, zum, layer, v.leadColor, v.leadWidth, {});
        if (point) {
          lead.flags |= 0x0F000000u;
          lead.Add({pts[0].x, pts[0].y, 0});
        } else {
          for (const tagRPT& p : pts) lead.Add({p.x, p.y, 0});
        }
        first.push_back(lead);
      }
      if (n > 1 && v.horizontalLine) {
        // Spans the gaps between arrows, not the arrows: 3 rows with spacing 5 at scale 50 give 2
        // * 5 * 50 = 500. The step for later rows uses the same spacing and direction, so the last
        // arrow stands on the line's end.
        const double dx = (n - 1) * v.spacing * S;
        first.push_back(
            acmdUpdnForm(16, zum, layer, v.leadColor, v.leadWidth, {q, {v.leftToRight ? q.x + dx : q.x - dx, q.y}}));
      }
      for (B_CFormVctPt& f : first) {
        if (preview) {
          preview->Entry(f);
          continue;
        }
        B_FigNode* node = acmdUpdnCreateForm(sheet, f);
        if (!node) return 0;
        built.parts.push_back(node);
      }
    } else {
      const double S = sheet->zum && sheet->zum->scaleDen > 0 ? sheet->zum->scaleDen : 1.0;
      x = v.leftToRight ? x + v.spacing * S : x - v.spacing * S;
    }
    if (row.arrowShown) shown = true;
    if (!buildRow(row, rowSheet, {x, q.y}, side, v, set, preview, &built)) return 0;
  }
  // Preview forms are already in the list at this point, so there is nothing to group or check for
  // fit.
  if (preview) return 1;
  B_FigNode* group = acmdUpdnGroup(built.parts);
  if (!group) return 0;
  acmdUpdnSetArrowAttrsFromSettings(group, &set, shown ? 0 : 1);
  // The group is built first and deleted as a whole if any row failed to fit, so no partial arrow
  // set remains from this case. The text message wins when both flags are set.
  if (built.noFit || built.noRoom) {
    bobjDelete(group, 0);
    showKeyed(built.noFit ? 0x500400CE : 0x50040127);
    return 0;
  }
  return 1;
}

std::vector<tagRPT> leadPoints() {
  std::vector<tagRPT> out;
  for (uint32_t i = 0; i < leadCount(); ++i) out.push_back((*shared().LeadPoints)[i]);
  return out;
}

}  // namespace

int acmdUpdnLayOutArrows(const B_CAEAR<tagRPT>* points, int side, const tagACD_UpDownArrowSetting* v) {
  if (!points || !v) return 0;
  std::vector<tagRPT> pts;
  for (uint32_t i = 0; i < points->GetSize(); ++i) pts.push_back((*points)[i]);
  return layOut(pts, side, *v, nullptr, true);
}

// Lays out two halves on opposite sides of the base point p[0], one towards p[1] and one towards
// p[2]. Both ends are moved onto the slant line through the base for the chosen angle.
int acmdUpdnLayOutThroughArrows(const tagACD_UpDownArrowSetting* v) {
  const std::vector<tagRPT> p = leadPoints();
  if (!v || p.size() < 3) return 0;
  const int t = static_cast<int>(v->angle);
  const int side = shared().ArrowThroughSide;
  // A point on the wrong side is replaced by the base, which shrinks that half's lead to nothing.
  // With side 1, base y 100 and p[1] at 150 the first half keeps its point; p[2] at 180 lies on
  // the same side, so the second half starts at the base.
  const bool firstOnSide = side == 1 ? lfigCmpr1D(p[0].y, p[1].y) <= 0 : lfigCmpr1D(p[0].y, p[1].y) >= 0;
  tagRPT x1, x2;
  const tagRPT r1 = firstOnSide ? p[1] : p[0];
  if (!acmdUpdnPtOnSlant(t, &p[0], &r1, &x1)) return 0;
  layOut({p[0], x1}, side, *v, nullptr, true);
  const bool secondOnFirstSide = side == 1 ? lfigCmpr1D(p[2].y, p[0].y) > 0 : lfigCmpr1D(p[2].y, p[0].y) < 0;
  const tagRPT r2 = secondOnFirstSide ? p[0] : p[2];
  if (!acmdUpdnPtOnSlant(t, &p[0], &r2, &x2)) return 0;
  layOut({p[0], x2}, 1 - side, *v, nullptr, true);
  return 1;
}

int acmdUpdnAutoPreviewHook(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  Shared& sh = shared();
  // Without an open window or with values the panel rejects, nothing is drawn, so a half-typed
  // number can't reach the layout.
  if (!panelOpen() || sh.ArrowPanel->Validate() != 0) return 0;
  tagACD_UpDownArrowSetting v;
  sh.ArrowPanel->GetValues(&v);
  return acmdUpdnPreviewArrows(rec, &v);
}

int acmdUpdnPreviewHalf(const tagRPT& end, const std::vector<tagRPT>& lead, int side, B_CListForm* list,
                        const tagACD_UpDownArrowSetting* v) {
  Shared& sh = shared();
  if (!list || !v || rowCount() == 0 || leadCount() == 0 || !bfigGetNodeSheet((*sh.MemberRows)[0].member)) return 0;
  // Stored for create, which passes ArrowSide on for ordinary arrows. Through arrows keep their
  // side in ArrowThroughSide, because this value changes with each half.
  sh.ArrowSide = side;
  std::vector<tagRPT> pts = lead;
  pts.push_back(end);
  return layOut(pts, side, *v, list, true) ? 1 : 0;
}

int acmdUpdnPreviewArrows(tagBCD_WIZD_Save* rec, const tagACD_UpDownArrowSetting* setting) {
  Shared& sh = shared();
  if (!setting || !rec || rec->pickCount < 1 || leadCount() == 0) return 0;
  const tagACD_UpDownArrowSetting v = *setting;
  tagBCD_PickRec* last = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT mouse;
  if (!last || !bclbGetMousePos(&mouse, last->zid)) return 0;
  std::vector<tagRPT> pts = leadPoints();
  B_CListForm list;
  if (!v.throughKind) {
    // The side follows the pointer even while no row is listed yet (the manual arrows lay their
    // own rows out on it).
    sh.ArrowSide = mouse.y >= pts.back().y ? 1 : 0;
    if (!acmdUpdnPreviewHalf(mouse, pts, sh.ArrowSide, &list, &v)) return 0;
  } else {
    tagRPT x1, x2;
    const int t = static_cast<int>(v.angle);
    // While only the base exists, the pointer decides the side of the first half. After the second
    // point that side is fixed and the pointer moves the other half.
    if (pts.size() == 1) {
      if (!acmdUpdnPtOnSlant(t, &pts[0], &mouse, &x1)) return 0;
      sh.ArrowThroughSide = lfigCmpr1D(pts[0].y, mouse.y) <= 0 ? 1 : 0;
      acmdUpdnPreviewHalf(x1, {pts[0]}, sh.ArrowThroughSide, &list, &v);
    } else {
      if (!acmdUpdnPtOnSlant(t, &pts[0], &pts[1], &x1) || !acmdUpdnPtOnSlant(t, &pts[0], &mouse, &x2)) return 0;
      // The second half must lie opposite the first. If the pointer is on the first half's side,
      // the end falls back to the base, matching what acmdUpdnLayOutThroughArrows creates.
      const double up = x2.y - pts[0].y;
      if ((sh.ArrowThroughSide == 1 && lfigCmpr0D(up) > 0) || (sh.ArrowThroughSide == 0 && lfigCmpr0D(up) < 0)) x2 = pts[0];
      acmdUpdnPreviewHalf(x1, {pts[0]}, sh.ArrowThroughSide, &list, &v);
      acmdUpdnPreviewHalf(x2, {pts[0]}, 1 - sh.ArrowThroughSide, &list, &v);
    }
  }
  brubberDraw(last->zid, &list, 0, 0);
  const uint32_t n = leadCount();
  if (v.throughKind) setGuidance(n == 0 ? 17452 : n == 1 ? 17503 : 17504);
  else setGuidance(n ? 16921 : 17452);
  return 0;
}

// ---- the step ------------------------------------------------------------------------------------

namespace {

int32_t pickMembers(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  // The panel window closes while members are being picked, because the rows it was opened for may
  // change.
  if (panelOpen()) sh.ArrowPanel->DestroyWindow();
  if (BGB_sParmData.eventWord & kFlagEnd) {
    if (rowCount() == 0) return answer(item, bcdMove(3));
    // Clears any earlier lead, so the base point given next becomes element 0 of the list.
    sh.LeadPoints->RemoveAll();
    return answer(item, BCD_TAKE_NEXT);
  }
  const tagRPT pt = BGB_sParmData.point;
  B_FigNode* found = nullptr;
  if (!findPickMember(item->word1, pt, &found)) {
    setGuidance(rowCount() ? 17451 : 17454);
    return answer(item, BCD_CB_REFUSE);
  }
  // The symbol lists are filled on first need. If either is empty both are cleared, so reloading
  // can't double the entries of the other. Defaults come before the saved usages.
  if (acmdUpdnDuctSymbols().GetSize() == 0 || acmdUpdnPipeSymbols().GetSize() == 0) {
    acmdUpdnDuctSymbols().RemoveAll();
    acmdUpdnPipeSymbols().RemoveAll();
    acmdUpdnLoadUsageDefaults(bgbZidToPtr(item->word1));
    acmdUpdnLoadSavedUsages();
  }
  // Members must share the sheet of the first row, because the common lead and line are created on
  // that sheet.
  if (rowCount() && bfigGetNodeSheet((*sh.MemberRows)[0].member) != bfigGetNodeSheet(found)) {
    showKeyed(0x840415, 8);
    setGuidance(17451);
    return answer(item, BCD_CB_REFUSE);
  }
  if (!acmdUpdnAddPickedMember(found, &pt)) return answer(item, BCD_CB_REFUSE);
  const uint32_t last = rowCount() - 1;
  highlightRow(last, 0x10001);
  if (isPart(found)) {
    ACD_YotoSet dlg(nullptr);
    acdUpdnCopySymbols(acmdUpdnDuctSymbols(), dlg.m_DuctSymbols);
    acdUpdnCopySymbols(acmdUpdnPipeSymbols(), dlg.m_PipeSymbols);
    // The dialog's symbol replaces the one from the usage table. Cancelling takes the new row out
    // again, with its highlight cleared while the row can still be found by index.
    if (dlg.DoModal() == IDOK) {
      copySymbol((*sh.MemberRows)[last].symbol, std::string(dlg.m_szSymbol, strnlen(dlg.m_szSymbol, 8)));
      acmdUpdnRememberUsage(dlg.m_szSymbol, dlg.m_nKind);
    } else {
      highlightRow(last, 0x10000);
      sh.MemberRows->RemoveAt(last);
      setGuidance(rowCount() ? 17451 : 17454);
      return answer(item, BCD_CB_REFUSE);
    }
  }
  setGuidance(17451);
  return answer(item, BCD_TAKE_STAY);
}

int32_t basePoint(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  tagRPT p = BGB_sCSys.curPoint;
  tagRPT snapped;
  // A riser under the point replaces the raw position. The snapped point goes into both the input
  // value and the lead list, so the two agree.
  if (snapToMember(item->word1, p, &snapped)) p = snapped;
  s_rec.host.inputValue.pt = p;
  sh.LeadPoints->Add(p);
  // create hides the window without destroying it, so an existing window just needs showing.
  // Otherwise it opens with the values kept in ArrowPanelData.
  if (panelOpen()) {
    ShowWindow(sh.ArrowPanel->GetSafeHwnd(), SW_SHOW);
  } else {
    sh.ArrowPanel->Open(bwndGetMainFrame(nullptr), &sh.ArrowPanelData, rowCount() ? bfigGetNodeZum((*sh.MemberRows)[0].member) : nullptr,
                   0);
  }
  const int32_t r = answer(item, BCD_TAKE_NEXT);
  setHoldBase(item->word1);
  return r;
}

int32_t create(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  int ok;
  {
    // The guard covers the layout alone. Its block ends before the question below is shown, which
    // is why ok is declared outside it.
    ACC_CMainDataGuard guard(0, 1);
    tagACD_UpDownArrowSetting v;
    sh.ArrowPanel->GetValues(&v);
    ok = v.throughKind ? acmdUpdnLayOutThroughArrows(&v) : acmdUpdnLayOutArrows(sh.LeadPoints, sh.ArrowSide, &v);
  }
  if (!ok) return answer(item, bcdMove(2));
  burPartition();
  if (panelOpen()) {
    // Saves the panel values for the next time it is opened. The member highlights go off as well,
    // but the rows stay in the list.
    sh.ArrowPanel->GetValues(&sh.ArrowPanelData);
    ShowWindow(sh.ArrowPanel->GetSafeHwnd(), SW_HIDE);
  }
  restoreRows();
  return answer(item, showKeyed(0x500400C1) == IDYES ? bcdMove(1) : bcdMove(2));
}

int32_t prompt(tagBCD_IF_Item* item) {
  const uint32_t n = leadCount();
  setGuidance(throughKind() ? (n <= 1 ? 17503 : 17504) : 16921);
  const int32_t r = answer(item, BCD_TAKE_STAY);
  setHoldBase(item->word1);
  return r;
}

int32_t leadPointsInput(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  const uint32_t flags = BGB_sParmData.eventWord;
  // A restart requested by the panel arrives as an end event. It is handled before validation and
  // before the normal end, and the flag is cleared so that the next end counts as a real one.
  if ((flags & kFlagEnd) && sh.ArrowPanel && sh.ArrowPanel->m_bRestart) {
    sh.ArrowPanel->m_bRestart = 0;
    const int32_t r = answer(item, 0x10000002);
    setHoldBase(item->word1);
    return r;
  }
  if (sh.ArrowPanel) {
    const int bad = sh.ArrowPanel->Validate();
    if (bad) {
      showKeyed(bad == 1 ? 0x50040078 : 0x500400C3);
      return answer(item, BCD_CB_REFUSE);
    }
  }
  if (flags & kFlagEnd) {
    if (leadCount() == 0) return answer(item, BCD_CB_REFUSE);
    if (!throughKind()) return create(item);
    // For through arrows, end repeats the last point until there are three. With base and first
    // end given, one end event creates the arrows; with just the base the first end event asks for
    // more and the second creates.
    const tagRPT last = (*sh.LeadPoints)[leadCount() - 1];
    sh.LeadPoints->Add(last);
    return leadCount() == 3 ? create(item) : prompt(item);
  }
  // Switches the circle mark and refuses the input, so the event adds no lead point.
  if (flags == kWordCircle) {
    sh.CircleMarkOn = sh.CircleMarkOn ? 0 : 1;
    return answer(item, BCD_CB_REFUSE);
  }
  sh.LeadPoints->Add(BGB_sParmData.point);
  if (!throughKind()) return prompt(item);
  return leadCount() == 3 ? create(item) : prompt(item);
}

// The fourth input: an existing arrow picked (read by the selection callback) is changed in the
// arrow change dialog and rebuilt.
int32_t editArrow(tagBCD_IF_Item* item) {
  const uint32_t flags = BGB_sParmData.eventWord;
  // Cancel asks first and stays in this input on yes, while a plain end leaves without asking.
  if (flags & ACMD_EVENT_CANCELLED) return answer(item, showKeyed(0x500400C1) == IDYES ? BCD_CB_REFUSE : bcdMove(1));
  if (flags & kFlagEnd) return answer(item, bcdMove(1));
  tagACMD_UpdnArrowContext& c = acmdUpdnArrowContext();
  if (!alive(c.PickedFigure)) return answer(item, BCD_CB_REFUSE);
  bdspVivid(c.PickedFigure, 0x10001, 0);
  const bool ok = acmdUpdnRunArrowChange();
  bdspVivid(c.PickedFigure, 0x10000, 0);
  // A change that can't be rebuilt stays in the input without the redraw and the question. A
  // dialog left without a change still gets both.
  if (ok && !acmdUpdnRebuildInMark()) return answer(item, BCD_TAKE_STAY);
  bwndRedrawCmd(BGB_sCSys.curZid);
  return answer(item, showKeyed(0x500400C2) == IDYES ? BCD_TAKE_STAY : bcdMove(1));
}

}  // namespace

int acmdUpdnStep503(tagBCD_IF_Item* item) {
  Shared& sh = shared();
  tagBCD_WIZD_Save* w = &s_rec.host;
  // A result of -1 ends the step as failed, any other non-zero result is answered at once, and 0
  // lets the phases below run.
  const int a = bclbWizdStart(item, w);
  if (a == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (a != 0) {
    if (w->curInput == 0) setGuidance(rowCount() ? 17451 : 17454);
    return answer(item, a);
  }
  // Input 3 is left out because editArrow asks its own question on cancel. The current input is
  // read after answer(), since stepping back can change it, and the hold base then follows the
  // remaining lead points.
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) && w->curInput != 3) {
    const int32_t r = answer(item, 0x2000001);
    if (w->curInput == 2 && leadCount()) setHoldBase(item->word1);
    return r;
  }
  switch (item->counter) {
    case BCD_PHASE_START:
      // Creates the panel object without opening a window; that waits for the base point. The
      // shared rectangle is handed over by pointer and outlives the panel object.
      if (!sh.ArrowPanel) {
        sh.ArrowPanel = new ACD_UpDown(nullptr);
        sh.ArrowPanel->SetRectPtr(&sh.ArrowPanelRect);
      }
      if (!sh.MemberRows) sh.MemberRows = new ACD_UpDownArrowRows(10, 10);
      if (!sh.LeadPoints) sh.LeadPoints = new B_CAEAR<tagRPT>(10, 10);
      return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      switch (w->curInput) {
        case 0: return pickMembers(item);
        case 1: return basePoint(item);
        case 2: return leadPointsInput(item);
        case 3: return editArrow(item);
        default: break;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      bwndRedrawCmd(BGB_sCSys.curZid);
      return answer(item, 0x2000022);
    case BCD_PHASE_END:
      // The values are read while the window is still open, then the panel goes. Highlights are
      // restored before the lists are freed, because restoreRows finds the members through them.
      if (sh.ArrowPanel) {
        if (panelOpen()) sh.ArrowPanel->GetValues(&sh.ArrowPanelData);
        sh.ArrowPanel->DestroyWindow();
        delete sh.ArrowPanel;
        sh.ArrowPanel = nullptr;
      }
      restoreRows();
      freeLists();
      return answer(item, 0x2000023);
    // Only hides the window and clears the highlights. Rows and lead points are kept for the
    // resume phase.
    case BCD_PHASE_SUSPEND:
      if (panelOpen()) ShowWindow(sh.ArrowPanel->GetSafeHwnd(), SW_HIDE);
      restoreRows();
      return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: {
      if (!sh.MemberRows) return answer(item, 0x2000025);
      // Members may have been deleted during the suspension. The index moves on only past a row
      // that is kept, because removing one shifts the next row into its place.
      for (uint32_t i = 0; i < rowCount() && bclbZidExistChk(firstZid());) {
        if (alive((*sh.MemberRows)[i].member)) {
          highlightRow(i, 0x10001);
          ++i;
        } else {
          sh.MemberRows->RemoveAt(i);
        }
      }
      if (w->curInput == 1 || w->curInput == 2) {
        // If no member survived, the lead has nothing to belong to, so its points are dropped and
        // the step leaves the lead inputs.
        if (rowCount() == 0) {
          sh.LeadPoints->RemoveAll();
          return answer(item, 0x10000000);
        }
        if (leadCount()) {
          if (panelOpen()) ShowWindow(sh.ArrowPanel->GetSafeHwnd(), SW_SHOW);
          else sh.ArrowPanel->Open(bwndGetMainFrame(nullptr), &sh.ArrowPanelData, bfigGetNodeZum((*sh.MemberRows)[0].member), 0);
        }
        const uint32_t n = leadCount();
        if (throughKind()) setGuidance(n == 0 ? 17452 : n == 1 ? 17503 : 17504);
        else setGuidance(n ? 16921 : 17452);
        const int32_t r = answer(item, 0x2000025);
        if (n) setHoldBase(item->word1);
        return r;
      }
      if (w->curInput == 0) setGuidance(rowCount() ? 17451 : 17454);
      return answer(item, 0x2000025);
    }
    default: return 0;
  }
}

// Registers the handler under the same updownsy name whose step table s_rec was built from.
ACMD_STEP(updownsy, 503, acmdUpdnStep503);
