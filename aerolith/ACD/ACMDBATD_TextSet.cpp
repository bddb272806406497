// "batdisp" step 510: the text settings of annotation texts already in the drawing. The user
// selects annotation texts (one text of an annotation picks its whole group, and taking one out
// takes the group out; Enter ends the selection); the settings the texts share open the
// annotation-text settings dialog in its change mode, and the settings the user changed there
// are written to every selected text: colour, font, character height, width, spacing and slant,
// single- or double-byte digits, the row and item spacings, the display state, and, for the
// texts on members of a kind whose position changed, whether they stand on the member's centre
// line or outside it and at what distance. When a layout setting changed (or anything that
// changes the size of the texts) the rows of each group are laid out again against their member:
// odd rows side by side on an upper line, even rows on a lower line a row spacing below, the
// group centred on the member's centre line or standing outside the member's width at the
// member spacing, and the leaders of the group aimed again at its texts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "ACD_SetBokiStr.h"
#include "bbatr_layerbool.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdFigLineAttr.h"
#include "bform.h"
#include "bsel.h"
#include "codekit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lvert_seg.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "ventlib.h"
#include "zbzi.h"
#include "zfg_sleeve.h"
#include "zbo_bokilayout.h"
#include "zfg_sizechg.h"
#include "zgb_bokistr.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBatE");
ACMD_STEP(batdisp, 510, acmdBatdTextSetStep);

namespace {

constexpr uint32_t kMsgIsFlexPipe = 0xC00527EDu;   // flexible pipe member test

// Area or single picks join the selection until Enter.
AcmdStepRecord<1> s_rec;
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(
    s_rec, acmdBatdSteps(), {},
    {{.enable = 0, .pick = {}, .selMode = 0x300, .selCond = acmdBatdTextSetPickCond,
      .selEnd = acmdBatdTextSetPickGroup}});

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

// The member kind of the dialog's position groups: 1 rectangular duct, 2 round duct, 3 pipe, each
// drawn double-line, 4 a member drawn single-line (those three, flexible or refrigerant pipes);
// 0 for other members (their texts take no part in the positions).
int memberKind(B_FigNode* member) {
  if (!member) return 0;
  const bool single = bobjSend(member, ZFG_MSG_IS_SINGLE_LINE, nullptr) == 1;
  if (bobjSend(member, ZFG_MSG_IS_RECT_MEMBER, nullptr) == 1) return single ? 4 : 1;
  if (bobjSend(member, ZFG_MSG_IS_ROUND_MEMBER, nullptr) == 1) return single ? 4 : 2;
  if (bobjSend(member, ZFG_MSG_IS_PIPE_MEMBER, nullptr) == 1) return single ? 4 : 3;
  if (single && (bobjSend(member, kMsgIsFlexPipe, nullptr) == 1 || bobjSend(member, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1))
    return 4;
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
  B_CFormString string;   // the text with its attributes and the font it is written in
  uint32_t color = 0;
  int display = 0;   // 1 temporary display, 0 real display
  int32_t layer = 0;  // the text's layer (its first stacked layer; 0 none)
};

// The settings the selected texts share into a new settings object and dialog; 0 when the
// dialog was confirmed, BCD_ASK_AGAIN when cancelled or nothing usable is selected.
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
    if (bobjGetFormString(t, &g.string)) g.color = g.string.attr.color;
    g.string.SetFontName(g.format.font);
    g.display = (t->kind & STDATTR_TEMPORARY) ? 1 : 0;
    BBATR_CLayerBool layers(true);
    if (layers.Get(t) == 1 && layers.GetStackNum() > 0) g.layer = layers.GetStack(0);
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
  if (texts.empty()) return BCD_ASK_AGAIN;
  uint8_t common[SBS_COUNT];
  std::fill(std::begin(common), std::end(common), uint8_t(1));
  Gathered f = texts.front();
  bool follows = true, colours = true;
  // The layer the texts share (none when they lie on different layers): the colour "by layer"
  // the dialog offers is that layer's.
  int32_t keptLayer = f.layer;
  for (const Gathered& g : texts) {
    if (g.layer != f.layer) keptLayer = 0;
    if (g.layout.colorFollows != f.layout.colorFollows) follows = false;
    if (g.color != f.color) colours = false;
    if (g.format.pattern != f.format.pattern) common[SBS_PATTERN] = 0;
    if (g.string.GetFontNameEx() != f.string.GetFontNameEx()) common[SBS_FONT] = 0;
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
  // A shared pattern number counts only while the texts still have the pattern's values.
  if (common[SBS_PATTERN] && f.format.pattern >= 1 && f.format.pattern <= 8) {
    std::vector<BCD_WordPattern> patterns;
    acdLoadWordPatterns(patterns);
    const BCD_WordPattern& p = patterns[f.format.pattern];
    if (p.font != f.format.font || lfigCmpr1D(p.height, f.format.height) != 0 || lfigCmpr1D(p.width, f.format.width) != 0 ||
        lfigCmpr1D(p.spacing, f.format.spacing) != 0 || p.slant != f.format.slant)
      f.format.pattern = 0;
  }
  // The colour is shared when every text follows its member, or none does and their colours agree.
  common[SBS_COLOR] = follows && (f.layout.colorFollows || colours) ? 1 : 0;
  s_settings = new ZGB_CBoki_String_Attr();
  s_settings->SetColorFlg(follows ? f.layout.colorFollows : 0);
  if (colours) s_settings->SetColor(f.color);
  s_settings->SetSzType(common[SBS_PATTERN] ? f.format.pattern : 0);
  if (common[SBS_FONT]) s_settings->SetFont(f.string.GetFontNameEx().c_str());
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
  s_dialog->layer = keptLayer;
  for (int i = 0; i < 4; ++i) {
    s_dialog->common[SBS_KIND1 + i] = position[i] ? 1 : 0;
    s_dialog->spacingCommon[i] = spacing[i] ? 1 : 0;
    s_dialog->kindPresent[i] = present[i] ? 1 : 0;
  }
  return s_dialog->DoModal() == IDCANCEL ? BCD_ASK_AGAIN : 0;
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

namespace {

// One annotation group of the run: its member and its picked texts by row number.
struct tagBATDISP10BokiGroup {
  B_FigNode* member = nullptr;
  std::map<int, B_FigNode*> rows;
};

// The member's centre line (its child of kind 104) in plan; empty when it has none.
std::vector<tagRPT> centreLine(B_FigNode* member) {
  std::vector<tagRPT> out;
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(member, &kids);
  for (uint32_t i = 0; i < kids.GetSize(); ++i) {
    B_CFormVctPt form;
    if ((kids[i]->kind & 0xFFFF) != 104 || !bobjGetForm(kids[i], &form)) continue;
    for (const tagRPT3& p : form.Points()) out.push_back(tagRPT{p.x, p.y});
    break;
  }
  return out;
}

// The member's width across its centre line: a rectangular duct's width, a round duct's
// diameter, a pipe's outside diameter; 0 for parts and members drawn single-line.
double memberWidth(B_FigNode* member, int k) {
  if ((acmdBatdFullKind(member) & 0xFFFF) == 0x120) return 0;
  const Z_CBziComn bzi(member);
  if (k == 1) return bzi.GetDdctSizeW(0);
  if (k == 2) return bzi.GetDspiSize(0);
  if (k == 3) {
    char code[16] = {};
    if (!bzi.GetBuzaiCode(code)) return bzi.GetPipeSize(0);
    const std::string family(code, strnlen(code, 4));
    return AbzPipeInf::GetGaikeiDBL(family.c_str(), bzi.GetPipeSize(0));
  }
  return 0;
}

// The move of a text's insertion point that brings the box corner named by `target` (1 its
// bottom-left, 5 its top-left) to where the corner of its own justification stood.
tagRPT justifyMove(int target, int justify, double bw, double bh) {
  // x and y of each justification's insertion point on the box, from its bottom-left corner
  static constexpr double kAt[10][2] = {{0, 0}, {0, 0}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 1}, {1, 1}, {0, 0.5}, {1, 0.5}};
  if (justify < 1 || justify > 9 || justify == target) return {0, 0};
  const double ty = target == 5 ? 1 : 0;
  return {kAt[justify][0] * bw, (kAt[justify][1] - ty) * bh};
}

// What the dialog applies to the layout of the groups.
struct LayoutChange {
  const uint8_t* apply;
  bool relayout;   // font, height, width, spacing or digits changed the size of the texts
  double scale;
};

// Lays the rows of one group out again (the host's annotation texts stand level). Odd rows stand
// side by side on an upper line, their bottom-left corners at the line; even rows on a lower line
// a row spacing below, their top-left corners at it; the items of a line an item spacing apart.
// The lines are anchored at the first row's corner, and the whole group then moves across the
// member: centred on its centre line, or outside its width at the member spacing (a negative
// spacing: on the other side). The new layout values are kept on the texts; the groups laid out
// are marked in `touched`.
void relayout(const tagBATDISP10BokiGroup& g, const LayoutChange& c, bool touched[256]) {
  const int k = memberKind(g.member);
  const std::vector<tagRPT> line = k ? centreLine(g.member) : std::vector<tagRPT>();
  const double W = memberWidth(g.member, k);
  const double s = c.scale;
  bool odd = false, even = false;
  for (const auto& [r, t] : g.rows)
    if (r >= 1) (r % 2 ? odd : even) = true;
  const int S = odd && even ? 2 : even ? 1 : 0;
  tagRPT cursor[2] = {{0, 0}, {0, 0}};   // [0] even line, [1] odd line
  tagRPT T{0, 0}, R{0, 0}, Pc{0, 0};
  bool first = true;
  for (const auto& [r, t] : g.rows) {
    if (r < 1 || !t) continue;
    ZBO_BokiLayout l{};
    ZBO_BokiRec place{};
    if (!zboBokiRecord(t, &place) || !layoutOf(t, &l)) continue;
    int o = l.outside;
    double gi = l.itemSpc * s, gr = l.rowSpc * s, b = l.memberSpc * s;
    if (c.apply[SBS_ROWSPC]) gr = s_settings->GetRowSpc() * s;
    if (c.apply[SBS_ITEMSPC]) gi = s_settings->GetKouSpc() * s;
    const bool kindApplied = k && c.apply[SBS_KIND1 + k - 1];
    if (kindApplied) {
      o = s_settings->GetCenterFlg(k - 1) ? 0 : 1;
      b = s_settings->GetBziSpc(k - 1) * s;
    }
    if (k && !kindApplied && !c.apply[SBS_ROWSPC] && !c.apply[SBS_ITEMSPC] && !c.relayout) continue;
    ZBO_TextBox box;
    B_CFormString fs;
    ZBO_TextFormat f;
    if (bobjSend(t, ZBO_MSG_TEXT_BOX, &box) != 0 || !bobjGetFormString(t, &fs) ||
        bobjSend(t, ZBO_MSG_TEXT_FORMAT, &f) != 0)
      continue;
    const tagRPT p{fs.str.x, fs.str.y};
    const int par = r % 2;
    if (first) {
      R = p;
      cursor[par] = p;
    }
    const int J = par ? 1 : 5;
    const tagRPT ct = cursor[par];
    // The text's box as it stands at the cursor, shrunk to the character height.
    double x1 = ct.x + box.x1 - p.x, y1 = ct.y + box.y1 - p.y, x2 = ct.x + box.x2 - p.x, y2 = ct.y + box.y2 - p.y;
    const double u = ((y2 - y1) - f.height * s) / 2;
    x1 += u, y1 += u, x2 -= u, y2 -= u;
    const double bw = x2 - x1, bh = y2 - y1;
    if (first) {
      Pc = par ? tagRPT{x1, y1} : tagRPT{x1, y2};
      const size_t j = place.conn;
      if (k && j + 1 < line.size() && !lchkposPtPt(&line[j], &line[j + 1])) {
        tagRPT a = line[j], e = line[j + 1];
        if (a.x > e.x || (std::fabs(a.x - e.x) < 0.0002 && a.y > e.y)) std::swap(a, e);
        tagRPT F;
        const tagRSEG seg{a, e};
        if (lptVertToSeg(&Pc, &seg, &F) != LFIG_POS_FAILED) {
          const double alpha = lfigGetPtPtAng(&a, &e);
          const double len = std::hypot(e.x - a.x, e.y - a.y);
          tagRPT n{-(e.y - a.y), e.x - a.x};
          if (lfigCmpr0D(len) != 0) n = {n.x / len, n.y / len};
          const double D = std::cos(-alpha * M_PI / 180.0), h = bh;
          double along = 0;
          bool moves = true;
          if (o == 0) {
            along = S == 0 ? -(h / 2) * D : S == 1 ? (h / 2) * D : par ? (gr / 2) * D : -(gr / 2) * D;
          } else if (o == 1 && b >= 0) {
            along = S == 0 ? W / 2 + b : S == 1 ? h * D + W / 2 + b : par ? (h + gr) * D + W / 2 + b : h * D + W / 2 + b;
          } else if (o == 1) {
            along = S == 1 ? -(W / 2 - b) : S == 0 ? -(h * D + W / 2 - b) : par ? -(h * D + W / 2 - b) : -((h + gr) * D + W / 2 - b);
          } else {
            moves = false;
          }
          if (moves) T = {F.x + n.x * along - Pc.x, F.y + n.y * along - Pc.y};
        }
      }
    }
    const tagRPT d = justifyMove(J, box.justify, bw, bh);
    if (par) {
      if (first) cursor[0] = {cursor[1].x, cursor[1].y - gr};
      cursor[1].x += bw + gi;
    } else {
      if (first) cursor[1] = {cursor[0].x, cursor[0].y + gr};
      cursor[0].x += bw + gi;
    }
    // The insertion point the text takes: at the cursor, the layout anchored at the first row's
    // corner, then carried across the member.
    const tagRPT q{ct.x + d.x + Pc.x - R.x, ct.y + d.y + Pc.y - R.y};
    const tagRPT move{q.x - p.x + T.x, q.y - p.y + T.y};
    if (lfigCmpr0D(move.x) != 0 || lfigCmpr0D(move.y) != 0) {
      lmtransPush();
      lmtransSetMove(&move, 1);
      bobjSend(t, FIG_MSG_TRANSFORM, nullptr);
      lmtransPop();
    }
    ZBO_BokiLayout at;
    at.outside = static_cast<uint8_t>(o);
    at.itemSpc = gi / s;
    at.rowSpc = gr / s;
    at.memberSpc = b / s;
    int32_t mask = ZBO_LAYOUT_OUTSIDE | ZBO_LAYOUT_ITEM_SPC | ZBO_LAYOUT_ROW_SPC | ZBO_LAYOUT_MEMBER_SPC;
    void* set[2] = {&at, &mask};
    bobjSend(t, ZBO_MSG_SET_LAYOUT, set);
    first = false;
  }
  for (const auto& [r, t] : g.rows) {
    ZBO_BokiLayout l{};
    if (r >= 1 && t && memberOf(t) && layoutOf(t, &l)) touched[l.group] = true;
  }
}

// The leaders of the member that lead to a group laid out again are aimed at the group's texts.
void reaimLeaders(B_FigNode* member, const bool touched[256]) {
  const bool part = (acmdBatdFullKind(member) & 0xFFFF) == 0x120;
  for (uint32_t key = ZBO_LEAD_FIRST; key <= ZBO_LEAD_LAST; ++key) {
    B_FigNode* lead = bfigGetConnect(member, key);
    if (!lead || bfigIsAlive(lead) != 1) continue;
    void* reply[4] = {nullptr, nullptr, nullptr, nullptr};
    if (bobjSend(lead, ZBO_MSG_LEADER_REC, reply) != 0 || !reply[2]) continue;
    const int group = static_cast<const ZBO_LeaderRec*>(reply[2])->group;
    if (!touched[group]) continue;
    ZBO_GroupSegmentReq req;
    req.group = static_cast<uint8_t>(group);
    if (bobjSend(member, part ? ZBO_MSG_PART_GROUP_SEGMENT : ZBO_MSG_GROUP_SEGMENT, &req) == 0) {
      const tagRPT seg[2] = {{req.seg[0], req.seg[1]}, {req.seg[2], req.seg[3]}};
      bobjSend(lead, ZBO_MSG_LEADER_AIM, const_cast<tagRPT*>(seg));
    } else {
      bobjSend(lead, 2, nullptr);
    }
  }
}

}  // namespace

// The settings the user changed, to every selected text, group by group; the groups whose layout
// changed are laid out again and their leaders aimed again.
void acmdBatdTextSetApply() {
  if (!s_settings || !s_dialog) return;
  const uint8_t* apply = s_dialog->apply;
  std::vector<B_FigNode*> work;
  for (B_FigNode* t : selection())
    if (layoutOf(t, nullptr)) work.push_back(t);
  bselExecSelFreeAll();
  BGB_CZum* zum = work.empty() ? nullptr : bfigGetNodeZum(work.front());
  // Groups: a text with the other picked texts of its group on its member, by row.
  std::vector<tagBATDISP10BokiGroup> groups;
  while (!work.empty()) {
    B_FigNode* t = work.front();
    work.erase(work.begin());
    ZBO_BokiLayout l{};
    if (!layoutOf(t, &l)) continue;
    tagBATDISP10BokiGroup g;
    g.rows[l.row] = t;
    g.member = memberOf(t);
    if (!g.member) continue;
    if (l.group) {
      const Z_CBokiBziCone cones(g.member);
      for (int j = 0; j < cones.GetCnt(); ++j) {
        B_FigNode* mate = cones.GetCone(j);
        ZBO_BokiLayout o{};
        const auto at = std::find(work.begin(), work.end(), mate);
        if (mate == t || at == work.end() || !layoutOf(mate, &o) || o.group != l.group) continue;
        g.rows[o.row] = mate;
        work.erase(at);
      }
    }
    groups.push_back(g);
  }
  ZBO_TextFormatChange change;
  if (apply[SBS_PATTERN]) change.format.pattern = static_cast<uint8_t>(s_settings->GetSzType()), change.mask |= ZBO_FORMAT_PATTERN;
  if (apply[SBS_FONT]) {
    B_CFormString font;
    font.SetFontName(s_settings->GetFont());
    std::snprintf(change.format.font, sizeof change.format.font, "%s", font.GetFontNameEx().c_str());
    change.mask |= ZBO_FORMAT_FONT;
  }
  if (apply[SBS_HEIGHT]) change.format.height = s_settings->GetHeight(), change.mask |= ZBO_FORMAT_HEIGHT;
  if (apply[SBS_WIDTH]) change.format.width = s_settings->GetWidth(), change.mask |= ZBO_FORMAT_WIDTH;
  if (apply[SBS_SPACING]) change.format.spacing = s_settings->GetColuSpc(), change.mask |= ZBO_FORMAT_SPACING;
  if (apply[SBS_SLANT]) change.format.slant = s_settings->GetItalics(), change.mask |= ZBO_FORMAT_SLANT;
  const bool formats = change.mask & ~ZBO_FORMAT_PATTERN;
  LayoutChange c{apply, apply[SBS_FONT] || apply[SBS_HEIGHT] || apply[SBS_WIDTH] || apply[SBS_SPACING] != 0,
                 zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0};
  bool touched[256] = {};
  for (const tagBATDISP10BokiGroup& g : groups) {
    // "図形と同じ": the member's colour when it gives one (else the default colour, and the text
    // does not count as following it).
    tagACD_FigLineAttr colour;
    colour.flags = BFG_ATTR_COLOR;
    uint32_t memberColour = 0;
    const bool follows = s_settings->GetColorFlg() && bobjSend(g.member, ZFG_MSG_MEMBER_COLOR, &memberColour) == 0;
    colour.attr.color = s_settings->GetColorFlg() ? (follows ? memberColour : 0) : s_settings->GetColor();
    for (const auto& [r, t] : g.rows) {
      if (apply[SBS_COLOR]) {
        bobjSend(t, FIG_MSG_SET_ATTR, &colour);
        ZBO_BokiLayout flag;
        flag.colorFollows = follows ? 1 : 0;
        int32_t flagMask = ZBO_LAYOUT_COLOR_FOLLOWS;
        void* flagSet[2] = {&flag, &flagMask};
        bobjSend(t, ZBO_MSG_SET_LAYOUT, flagSet);
      }
      if (formats) bobjSend(t, ZBO_MSG_SET_TEXT_FORMAT, &change);
      if (apply[SBS_DIGITS]) {
        int32_t single = s_settings->IsSingleByte();
        bobjSend(t, ZBO_MSG_SET_SINGLE_BYTE, &single);
        c.relayout = true;
      }
      if (apply[SBS_DISPLAY]) bobjSend(t, FIG_MSG_DISPLAY_STATE, reinterpret_cast<void*>(intptr_t(s_dialog->dispState)));
    }
    const bool kinds = apply[SBS_KIND1] || apply[SBS_KIND2] || apply[SBS_KIND3] || apply[SBS_KIND4];
    if (apply[SBS_ROWSPC] || apply[SBS_ITEMSPC] || kinds || c.relayout) relayout(g, c, touched);
  }
  for (const tagBATDISP10BokiGroup& g : groups) reaimLeaders(g.member, touched);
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
          return BCD_ASK_AGAIN;
        }
        return ACMD_ANS_TAKEN;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acmdBatdTextSetApply();
      freeRun();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      freeRun();
      bselExecSelFreeAll();
      return ACMD_ANS_END;
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdBatdTextSetStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
