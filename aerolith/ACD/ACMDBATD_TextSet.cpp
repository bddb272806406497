// "batdisp" step 510: the text settings of annotation texts already in the drawing. The user
// selects annotation texts (one text of an annotation picks its whole group, and taking one out
// takes the group out; Enter ends the selection); the settings the texts share open the
// annotation-text settings dialog in its change mode, and the settings the user changed there
// are written to every selected text: colour, font, character height, width, spacing and slant,
// single- or double-byte digits, the row and item spacings, the display state, and, for the
// texts on members of a kind whose position changed, whether they stand on the member's centre
// line or outside it and at what distance. A change of the row spacing or of the text height
// stacks the rows of each group again from its top row at the new pitch.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "ACD_SetBokiStr.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "bform.h"
#include "bsel.h"
#include "codekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "zfg_sleeve.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBatE");
ACMD_STEP(batdisp, 510, acmdBatdTextSetStep);

namespace {

AcmdBatdStepRec<1> s_rec;
[[maybe_unused]] const bool s_init = [] {
  acmdBatdInitRec(s_rec, {AcmdBatdInput{0, acmdBatdTextSetPickCond, nullptr, nullptr}});
  s_rec.prompt[0].enable = 0;
  s_rec.sel[0].mode = 0x300;   // area or single picks join the selection until Enter
  s_rec.sel[0].selEnd = acmdBatdTextSetPickGroup;
  return true;
}();

// The settings and the dialog of the current run (null when none), and the selection count when
// the group completion last ran.
ZGB_CBoki_String_Attr* s_settings = nullptr;
ACD_SetBokiString* s_dialog = nullptr;
int s_selCount = 0;

// The layout record of an annotation text; false for other figures.
bool layoutOf(B_FigNode* text, ZBO_BokiLayout* out) {
  if (!text || bfigIsAlive(text) != 1 || acmdBatdFullKind(text) != 0x50070) return false;
  void* reply[2] = {nullptr, nullptr};
  if (bobjSend(text, ZBO_MSG_LAYOUT, reply) != 0 || !reply[0]) return false;
  if (out) std::memcpy(out, reply[0], sizeof *out);
  return true;
}

// The figure the text annotates: the first one linked under 0x5500 .. 0x55FF that is an
// air-conditioning or sanitary member or a part.
B_FigNode* memberOf(B_FigNode* text) {
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k) {
    B_FigNode* m = bfigGetConnect(text, k);
    if (!m || bfigIsAlive(m) != 1) continue;
    const uint32_t kind = acmdBatdFullKind(m) & 0xFFFF;
    if (kind == 0x500 || kind == 0x600 || kind == 0x120) return m;
  }
  return nullptr;
}

// The member kind of the dialog's position groups: 1 rectangular duct, 2 round duct, 3 pipe; 0
// for other members (their texts take no part in the positions).
int memberKind(B_FigNode* member) {
  if (!member) return 0;
  if (bobjSend(member, ZFG_MSG_IS_RECT_MEMBER, nullptr) == 1) return 1;
  if (bobjSend(member, ZFG_MSG_IS_ROUND_MEMBER, nullptr) == 1) return 2;
  if (bobjSend(member, ZFG_MSG_IS_PIPE_MEMBER, nullptr) == 1) return 3;
  return 0;
}

std::vector<B_FigNode*> selection() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return out;
  B_FigNode* fig = nullptr;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) out.push_back(fig);
  bselGetSelFigEnd(h);
  return out;
}

// The other texts of the text's annotation group on its member.
std::vector<B_FigNode*> groupMates(B_FigNode* text) {
  std::vector<B_FigNode*> out;
  ZBO_BokiLayout l{};
  B_FigNode* member = layoutOf(text, &l) && l.group ? memberOf(text) : nullptr;
  if (!member) return out;
  const Z_CBokiBziCone cones(member);
  for (int j = 0; j < cones.GetCnt(); ++j) {
    B_FigNode* t = cones.GetCone(j);
    ZBO_BokiLayout o{};
    if (t != text && layoutOf(t, &o) && o.group == l.group) out.push_back(t);
  }
  return out;
}

void freeRun() {
  delete s_dialog;
  s_dialog = nullptr;
  delete s_settings;
  s_settings = nullptr;
}

struct Gathered {
  ZBO_TextFormat format;
  ZBO_BokiLayout layout;
  uint32_t color = 0;
  int display = 0;   // 1 temporary display, 0 real display
};

// The settings the selected texts share into a new settings object and dialog; 0 when the
// dialog was confirmed, 0x8300000 when cancelled or nothing usable is selected.
int32_t prepare() {
  freeRun();
  std::vector<Gathered> texts;
  bool present[4] = {}, position[4] = {true, true, true, true}, spacing[4] = {true, true, true, true};
  int outside[4] = {2, 2, 2, 2};
  double memberSpc[4] = {};
  for (B_FigNode* t : selection()) {
    if (bfigIsAlive(t) != 1) {
      bselExecSelect(0, t, 0);
      continue;
    }
    Gathered g;
    if (!layoutOf(t, &g.layout) || bobjSend(t, ZBO_MSG_TEXT_FORMAT, &g.format) != 0) continue;
    B_CFormString fs;
    if (bobjGetFormString(t, &fs)) g.color = fs.attr.color;
    g.display = (t->kind & STDATTR_TEMPORARY) ? 1 : 0;
    if (const int k = memberKind(memberOf(t)); k >= 1) {
      const int i = k - 1;
      present[i] = true;
      if (outside[i] == 2) {
        outside[i] = g.layout.outside;
        memberSpc[i] = g.layout.memberSpc;
      } else {
        if (outside[i] != g.layout.outside) position[i] = spacing[i] = false;
        if (lfigCmpr1D(memberSpc[i], g.layout.memberSpc) != 0) spacing[i] = false;
      }
    }
    texts.push_back(g);
  }
  if (texts.empty()) return 0x8300000;
  uint8_t common[SBS_COUNT];
  std::fill(std::begin(common), std::end(common), uint8_t(1));
  const Gathered& f = texts.front();
  bool follows = true, colours = true;
  for (const Gathered& g : texts) {
    if (g.layout.colorFollows != f.layout.colorFollows) follows = false;
    if (g.color != f.color) colours = false;
    if (g.format.pattern != f.format.pattern) common[SBS_PATTERN] = 0;
    if (std::strcmp(g.format.font, f.format.font) != 0) common[SBS_FONT] = 0;
    if (lfigCmpr1D(g.format.height, f.format.height) != 0) common[SBS_HEIGHT] = 0;
    if (lfigCmpr1D(g.format.width, f.format.width) != 0) common[SBS_WIDTH] = 0;
    if (lfigCmpr1D(g.format.spacing, f.format.spacing) != 0) common[SBS_SPACING] = 0;
    if (g.format.slant != f.format.slant) common[SBS_SLANT] = 0;
    if (lfigCmpr1D(g.layout.rowSpc, f.layout.rowSpc) != 0) common[SBS_ROWSPC] = 0;
    if (lfigCmpr1D(g.layout.itemSpc, f.layout.itemSpc) != 0) common[SBS_ITEMSPC] = 0;
    if (g.layout.singleByte != f.layout.singleByte) common[SBS_DIGITS] = 0;
    if (g.display != f.display) common[SBS_DISPLAY] = 0;
  }
  for (int s : {SBS_FONT, SBS_HEIGHT, SBS_WIDTH, SBS_SPACING, SBS_SLANT})
    if (!common[s]) common[SBS_PATTERN] = 0;
  // The colour is shared when every text follows its member, or none does and their colours agree.
  common[SBS_COLOR] = follows && (f.layout.colorFollows || colours) ? 1 : 0;
  s_settings = new ZGB_CBoki_String_Attr();
  s_settings->SetColorFlg(follows ? f.layout.colorFollows : 0);
  if (colours) s_settings->SetColor(f.color);
  s_settings->SetSzType(common[SBS_PATTERN] ? f.format.pattern : 0);
  if (common[SBS_FONT]) s_settings->SetFont(f.format.font);
  if (common[SBS_HEIGHT]) s_settings->SetHeight(f.format.height);
  if (common[SBS_WIDTH]) s_settings->SetWidth(f.format.width);
  if (common[SBS_SPACING]) s_settings->SetColuSpc(f.format.spacing);
  if (common[SBS_SLANT]) s_settings->SetItalics(f.format.slant);
  if (common[SBS_ROWSPC]) s_settings->SetRowSpc(f.layout.rowSpc);
  if (common[SBS_ITEMSPC]) s_settings->SetKouSpc(f.layout.itemSpc);
  if (common[SBS_DIGITS]) s_settings->SetSingleByteFlg(f.layout.singleByte);
  for (int i = 0; i < 4; ++i) {
    if (outside[i] == 2) position[i] = false;
    if (position[i]) s_settings->SetCenterFlg(i, outside[i] == 0 ? 1 : 0);
    if (position[i] && outside[i] == 1 && spacing[i]) s_settings->SetBziSpc(i, memberSpc[i]);
  }
  s_dialog = new ACD_SetBokiString(s_settings, 1, bwndGetMainFrame(nullptr));
  std::memcpy(s_dialog->common, common, sizeof common);
  s_dialog->dispState = f.display;
  for (int i = 0; i < 4; ++i) {
    s_dialog->common[SBS_KIND1 + i] = position[i] ? 1 : 0;
    s_dialog->spacingCommon[i] = spacing[i] ? 1 : 0;
    s_dialog->kindPresent[i] = present[i] ? 1 : 0;
  }
  return s_dialog->DoModal() == IDCANCEL ? 0x8300000 : 0;
}

// Stacks the rows of a group again from its top row: the rows keep the direction in which they
// stood (from the top row to the next one) at the pitch of the new text height plus row spacing
// (both on paper, times the drawing's scale).
void restack(const std::map<int, B_FigNode*>& rows) {
  if (rows.size() < 2) return;
  B_FigNode* top = rows.begin()->second;
  const auto next = std::next(rows.begin());
  B_CFormString a, b;
  if (!bobjGetFormString(top, &a) || !bobjGetFormString(next->second, &b)) return;
  const double dx = b.str.x - a.str.x, dy = b.str.y - a.str.y, d = std::hypot(dx, dy);
  if (lfigCmpr0D(d) == 0) return;
  const double ux = dx / d, uy = dy / d;
  BGB_CZum* zum = bfigGetNodeZum(top);
  const double scale = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  for (auto it = next; it != rows.end(); ++it) {
    ZBO_TextFormat f;
    ZBO_BokiLayout l{};
    B_CFormString at;
    if (bobjSend(it->second, ZBO_MSG_TEXT_FORMAT, &f) != 0 || !layoutOf(it->second, &l) ||
        !bobjGetFormString(it->second, &at))
      continue;
    const double pitch = (f.height + l.rowSpc) * scale * (it->first - rows.begin()->first);
    const tagRPT move{a.str.x + ux * pitch - at.str.x, a.str.y + uy * pitch - at.str.y};
    if (lfigCmpr0D(move.x) == 0 && lfigCmpr0D(move.y) == 0) continue;
    lmtransPush();
    lmtransSetMove(&move, 1);
    bobjSend(it->second, FIG_MSG_TRANSFORM, nullptr);
    lmtransPop();
  }
}

}  // namespace

int acmdBatdTextSetPickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x70, 1);
  BGB_sCSel.SetSelCheckFunc(0, acmdBatdTextFigCheck, 1);
  return 0;
}

int acmdBatdTextFigCheck(B_FigNode* fig, void*) { return layoutOf(fig, nullptr) && memberOf(fig) ? 1 : 0; }

// After each pick: a text picked joins with the rest of its group; a text taken out of the
// selection takes its group out with it.
int acmdBatdTextSetPickGroup(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const std::vector<B_FigNode*> picked = selection();
  const int n = static_cast<int>(picked.size());
  const std::set<B_FigNode*> chosen(picked.begin(), picked.end());
  const bool removed = n < s_selCount;
  std::vector<B_FigNode*> work;
  for (B_FigNode* t : picked)
    for (B_FigNode* mate : groupMates(t))
      if (!chosen.count(mate)) work.push_back(removed ? t : mate);
  for (B_FigNode* t : work) bselExecSelect(0, t, removed ? 0 : 1);
  s_selCount = static_cast<int>(selection().size());
  return 0;
}

int acmdBatdTextSetFree() {
  freeRun();
  return 0;
}

// The settings the user changed, to every selected text; the rows of the touched groups are
// stacked again when the row spacing or the character height changed.
void acmdBatdTextSetApply() {
  if (!s_settings || !s_dialog) return;
  const uint8_t* apply = s_dialog->apply;
  std::vector<B_FigNode*> texts;
  for (B_FigNode* t : selection())
    if (layoutOf(t, nullptr)) texts.push_back(t);
  bselExecSelFreeAll();
  ZBO_TextFormatChange change;
  if (apply[SBS_PATTERN]) change.format.pattern = static_cast<uint8_t>(s_settings->GetSzType()), change.mask |= ZBO_FORMAT_PATTERN;
  if (apply[SBS_FONT]) {
    std::snprintf(change.format.font, sizeof change.format.font, "%s", s_settings->GetFont());
    change.mask |= ZBO_FORMAT_FONT;
  }
  if (apply[SBS_HEIGHT]) change.format.height = s_settings->GetHeight(), change.mask |= ZBO_FORMAT_HEIGHT;
  if (apply[SBS_WIDTH]) change.format.width = s_settings->GetWidth(), change.mask |= ZBO_FORMAT_WIDTH;
  if (apply[SBS_SPACING]) change.format.spacing = s_settings->GetColuSpc(), change.mask |= ZBO_FORMAT_SPACING;
  if (apply[SBS_SLANT]) change.format.slant = s_settings->GetItalics(), change.mask |= ZBO_FORMAT_SLANT;
  ZBO_BokiLayout layout;
  int32_t layoutMask = 0;
  if (apply[SBS_ROWSPC]) layout.rowSpc = s_settings->GetRowSpc(), layoutMask |= ZBO_LAYOUT_ROW_SPC;
  if (apply[SBS_ITEMSPC]) layout.itemSpc = s_settings->GetKouSpc(), layoutMask |= ZBO_LAYOUT_ITEM_SPC;
  void* layoutSet[2] = {&layout, &layoutMask};
  const bool restacks = apply[SBS_ROWSPC] || apply[SBS_HEIGHT];
  // Groups by member and group number, rows by row number.
  std::map<std::pair<B_FigNode*, int>, std::map<int, B_FigNode*>> groups;
  BGB_CZum* zum = texts.empty() ? nullptr : bfigGetNodeZum(texts.front());
  for (B_FigNode* t : texts) {
    B_FigNode* member = memberOf(t);
    if (apply[SBS_COLOR]) {
      ZBO_TextFormatChange colour;
      colour.mask = ZBO_FORMAT_COLOR;
      // "図形と同じ": the member's colour when it gives one (else the default colour, and the text
      // does not count as following it).
      uint32_t memberColour = 0;
      const bool follows = s_settings->GetColorFlg() && member && bobjSend(member, ZFG_MSG_MEMBER_COLOR, &memberColour) == 0;
      colour.color = s_settings->GetColorFlg() ? (follows ? memberColour : 0) : s_settings->GetColor();
      bobjSend(t, ZBO_MSG_SET_TEXT_FORMAT, &colour);
      ZBO_BokiLayout flag;
      flag.colorFollows = follows ? 1 : 0;
      int32_t flagMask = ZBO_LAYOUT_COLOR_FOLLOWS;
      void* flagSet[2] = {&flag, &flagMask};
      bobjSend(t, ZBO_MSG_SET_LAYOUT, flagSet);
    }
    if (change.mask) bobjSend(t, ZBO_MSG_SET_TEXT_FORMAT, &change);
    if (apply[SBS_DIGITS]) {
      int32_t single = s_settings->IsSingleByte();
      bobjSend(t, ZBO_MSG_SET_SINGLE_BYTE, &single);
    }
    if (layoutMask) bobjSend(t, ZBO_MSG_SET_LAYOUT, layoutSet);
    // The position against the member, for the texts on members of a kind whose position changed.
    if (const int k = memberKind(member); k >= 1 && apply[SBS_KIND1 + k - 1]) {
      ZBO_BokiLayout at;
      at.outside = s_settings->GetCenterFlg(k - 1) ? 0 : 1;
      at.memberSpc = s_settings->GetBziSpc(k - 1);
      int32_t atMask = ZBO_LAYOUT_OUTSIDE | ZBO_LAYOUT_MEMBER_SPC;
      void* atSet[2] = {&at, &atMask};
      bobjSend(t, ZBO_MSG_SET_LAYOUT, atSet);
    }
    if (apply[SBS_DISPLAY]) bobjSend(t, FIG_MSG_DISPLAY_STATE, reinterpret_cast<void*>(intptr_t(s_dialog->dispState)));
    ZBO_BokiLayout l{};
    if (restacks && member && layoutOf(t, &l) && l.group && l.row) groups[{member, l.group}][l.row] = t;
  }
  for (auto& [key, rows] : groups) {
    // The rows not selected stand in the stack too.
    for (B_FigNode* mate : groupMates(rows.begin()->second)) {
      ZBO_BokiLayout l{};
      if (layoutOf(mate, &l) && l.row && !rows.count(l.row)) rows[l.row] = mate;
    }
    restack(rows);
  }
  bwndRedrawCmd(zum ? zum->zid : BGB_sCSys.curZid);
}

namespace {
int32_t work(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_START:
      s_selCount = 0;
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) {
        if (prepare() != 0) {
          freeRun();
          bselExecSelFreeAll();
          return 0x8300000;
        }
        return ACMD_ANS_TAKEN;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acmdBatdTextSetApply();
      freeRun();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      freeRun();
      bselExecSelFreeAll();
      return ACMD_ANS_END;
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdBatdTextSetStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
