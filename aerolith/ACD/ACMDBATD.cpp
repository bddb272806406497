// "batdisp": the command's step table, its shared records and helpers.
#include "ACMDBATD.h"

#include <cstdio>

#include "ACD_CDrawSheet.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "zgb_bokistr.h"
#include "zlfig_zenhan.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "member_msgs.h"

// Registers seven of the command's step numbers to their handlers and supplies the plumbing those
// handlers share. A handler passes its item, its record and a work function to acmdBatdWizard,
// which brackets the work between the wizard's start and end calls. Inside the work, the pick,
// kind and settings helpers turn the figure under the cursor into the values a drawing record
// needs. The handlers keep their state in records and globals, so the helpers hold none of their
// own apart from the sheet step's record.
ACMD_SOURCE_INFO(".\\ACD\\ACMDBATD");
ACMD_STEP(batdisp, 501, acmdBatdLeadStep);
ACMD_STEP(batdisp, 503, acmdBatdDrawSheetStep);
ACMD_STEP(batdisp, 504, acmdBatdStraightStep);
ACMD_STEP(batdisp, 505, acmdBatdUpDnStep);
ACMD_STEP(batdisp, 506, acmdBatdYotoStep);
ACMD_STEP(batdisp, 509, acmdBatdPlaceSetStep);
ACMD_STEP_SOURCE(batdisp);

tagACMD_CmdSteps& acmdBatdSteps() { return acmdSteps_batdisp; }

namespace {

// Step 503: the drawing-settings sheet opened on its annotation page.
AcmdOneInputStep s_sheetStep;
// The bool exists so that its initialiser fills s_sheetStep at load time; s_sheetStep is defined
// above it and so is constructed first.
[[maybe_unused]] const bool s_sheetInit =
    acmdBuildStepRecord(s_sheetStep, acmdSteps_batdisp, {}, {{.enable = 0, .promptWord = 1, .guidance = 66}});

// Input 0 is merely taken; a later input falls through and opens the sheet just as the exec phase
// does.
int32_t drawSheetPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0) return ACMD_ANS_TAKEN;
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acdOpenDrawSheet(ACD_DRAWSHEET_PAGE_BOKI, 0, 0, 5, nullptr);
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdDrawSheetStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_sheetStep.rec.host, drawSheetPhase); }

// A non-zero result of bclbWizdStart is already the answer, so work is skipped and only the
// matching end call is made. Work runs when the start gives 0 and acmdPhaseAnswer knows the phase.
int acmdBatdWizard(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, AcmdBatdWork work) {
  int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  const int16_t phase = item->counter;
  if (acmdPhaseAnswer(phase) == 0) return 0;
  int32_t answer = work(item, rec, phase, rec->inputGiven);
  if (answer == ACMD_ANS_FALSE) return bclbWizdEndFalse(item, rec, 0, 0);
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

bool acmdBatdFlags(uint32_t flags) { return (BGB_sParmData.eventWord & flags) == flags; }

// Each output pointer may be null, and on false none is written. True only means that an input
// record exists: the node in it can still be null, so callers test the figure themselves.
bool acmdBatdCurrentPick(tagBCD_WIZD_Save* rec, B_FigNode** fig, int16_t* zid, tagRPT* point) {
  if (!rec || !rec->inputItems || rec->curInput < 0 || rec->curInput >= rec->inputCount) return false;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (fig) *fig = it.node;
  if (zid) *zid = it.zid;
  if (point) *point = tagRPT{it.point.x, it.point.y};
  return true;
}

uint32_t acmdBatdFullKind(B_FigNode* fig) { return fig ? bfigHandleID(fig) : 0; }

const ZGB_CShoki* acmdBatdShoki(B_FigNode* fig) {
  BGB_CZum* zum = fig ? bfigGetNodeZum(fig) : nullptr;
  return zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
}

const void* acmdBatdSettingsBlock(B_FigNode* fig, bool partsToo) {
  BGB_CZum* zum = fig ? bfigGetNodeZum(fig) : nullptr;
  ZGB_CZZumGblPair* pair = zum ? ZGB_sCSys.GetZZumGbl(zum, 0) : nullptr;
  if (!pair) return nullptr;
  // The 0x600 test masks off the product class, while the part test needs it: 0x60120 masked is
  // 0x120, which no longer tells the product.
  const bool sanitary = (acmdBatdFullKind(fig) & 0xFFFF) == 0x600 || (partsToo && acmdBatdFullKind(fig) == 0x60120);
  ZGB_CZZumGbl* g = sanitary ? pair->second : pair->first;
  return g ? reinterpret_cast<const uint8_t*>(g) + 520 : nullptr;
}

bool acmdBatdKindWord(B_FigNode* fig, uint16_t* kind) {
  ZBA_Basic b{};
  if (!fig || !acmdQueryAttr(fig, BZA_BASIC, &b)) return false;
  if (kind) *kind = b.kind;
  return true;
}

bool acmdBatdMemberKind(B_FigNode* fig, uint16_t* kind) {
  uint16_t k = 0;
  if (!acmdBatdKindWord(fig, &k)) return false;
  const uint16_t family = k & 0xF000;
  // For example, a straight of kind 0x2013 becomes 0x2000, while a 0x4013 keeps its word without
  // being asked. The 1 in the message is a plain value cast to a pointer, not an address.
  if (family <= 0x3000 && bobjSend(fig, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) == 1) k = family;
  if (kind) *kind = k;
  return true;
}

uint32_t acmdBatdSizeType(const ZGB_CShoki* shoki) { return ZGB_CBoki_String_Attr(shoki).GetSzType() & 0xFF; }

double acmdBatdRowSpacing(const ZGB_CShoki* shoki) { return ZGB_CBoki_String_Attr(shoki).GetRowSpc(); }

// Other fields of rec are left as they were. The size type is read from rec.shoki, so that must be
// set first; it may be null.
void acmdBatdDrawRecInit(tagZBO_BuzaiBokiDraw& rec, B_FigNode* member, bool partsToo) {
  rec.member = member;
  rec.shoki = acmdBatdShoki(member);
  rec.block = acmdBatdSettingsBlock(member, partsToo);
  rec.sizeType = acmdBatdSizeType(rec.shoki);
  rec.placement = 1;
  rec.flag49 = 0;
}

void acmdBatdPreviewText(B_CListForm* rubber, BGB_CSheet* sheet, const char* text, const tagRPT& at, double angle) {
  if (!rubber || !text || !*text) return;
  CString shown;
  acmdBatdConvertWidth(nullptr, shown, CString(text));
  tagRPT box[4];
  // The preview is built from the four box points of the string, not its characters; when no box
  // is returned, nothing is added.
  if (!bwoExistString(sheet, shown, at.x, at.y, 0, angle, box)) return;
  B_CFormVctPt f;
  for (const tagRPT& p : box) f.Add(tagRPT3{p.x, p.y, 0});
  rubber->Entry(f);
}

int acdTestFlags12(const void* object) {
  if (!object) return 0;
  uint32_t w = 0;
  std::memcpy(&w, static_cast<const uint8_t*>(object) + 228, sizeof w);
  // Either of the two low bits gives 1: words 1, 2 and 3 answer 1, word 4 answers 0.
  return (w & 2u) ? 1 : int(w & 1u);
}

void acmdBatdConvertWidth(const ZGB_CShoki* settings, CString& out, const CString& text) {
  // With the drawing's settings, letters and digits take the width of its annotation texts.
  if (settings) zlfigCnvertStrEisuujiZenHan(text.GetString(), out, ZGB_CBoki_String_Attr(settings).IsSingleByte());
  else out = text;
}

int acmdCmprAngCallback(const double* a, const double* b) { return lfigCmprAng(*a, *b); }

int acdNodesSheetConnect(ZGB_CSys* sys, B_FigNode* a, B_FigNode* b, int* out) {
  if (!sys) return 0;
  return sys->IsSheetConnect(a ? bfigGetNodeSheet(a) : nullptr, b ? bfigGetNodeSheet(b) : nullptr, out);
}

// Expects 0 to 360, since t is not normalised first. Examples: 135 gives -45, 180 gives 0, 270
// gives 90 and 300 gives -60.
double acmdBatdReadingAngle(double t) {
  if (t >= 0 && t <= 90) return t;
  if (t > 90 && t < 180) return t - 180;
  if (t >= 180 && t <= 270) return t - 180;
  return t - 360;
}

CString& acdFormatRounded(CString& out, double x) {
  // "%f" writes the largest double with 309 digits before the point, so 400 bytes hold any value.
  char text[400], trimmed[400];
  std::snprintf(text, sizeof text, "%f", bdlRoundDouble(x, 4));
  bdlRoundDecLevel(trimmed, text, 1);
  out = trimmed;
  return out;
}

// bmsgSet comes first because bmsgDispStsBar is given no text of its own.
void acmdBatdStatusText(const char* text) {
  const char* inserts[2] = {text, nullptr};
  bmsgSet(0x40018, 8, inserts, 0);
  bmsgDispStsBar(0);
}
