// The session engine: the verbs of session scripts over the host application and the wizard.
#include "session.h"
#include "win32/winsys_internal.h"
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <sstream>
#include "bgb_colorlayer.h"
#include "bgb_iflayer.h"
#include "bgb_sheetcontrol.h"
#include "bgbwick.h"
#include "bgbzumview.h"
#include "bpg_placegroup.h"
#include "codekit.h"
#include "bob_altattr.h"
#include "figattrchange.h"
#include "bziattr.h"
#include "member_msgs.h"
#include "figstore.h"
#include "framekit.h"
#include "bgb_danmen.h"
#include "bwd_wnd.h"
#include "stepkit.h"
#include "syskit.h"
#include "ventui.h"
#include "hostapp.h"
#include "session_usage.h"
#include "wizard.h"
#include "figkind.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "part_refusal.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"
#include "win32/cursor_log.h"
#include "mfc/afxcmn.h"
#include "mfc/afxwin_internal.h"

namespace hs::app {
namespace {

namespace wz = hs::wizard;

// Splits a line into words; double quotes keep blanks, "#" outside quotes starts a comment.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
  // Clearing first lets the caller reuse its vector. A blank line or a pure comment leaves it
  // empty and still answers true, and runLine takes an empty word list as a line that succeeds
  // without doing anything.
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // The hash is tested where a word begins, not inside one, since the loop that collects a bare
    // word stops at blanks alone. So fig#12 stays one word, while a bare #12 turns the rest of the
    // line into a comment and has to be written in quotes to reach the pick verb.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      // There is no escape for a quote inside quoted text: the next quote ends it. Whatever
      // follows directly starts a new word, so "a"b gives the two words a and b, and "" gives an
      // empty word that still counts as an argument.
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        error = "unterminated quoted text";
        return false;
      }
      word = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    out.push_back(word);
  }
  return true;
}

bool toNumber(const std::string& s, double& v) {
  // An empty text has to be refused by itself. strtod would convert nothing, leave its end pointer
  // on the terminating NUL and answer 0, which the test at the end would take for a fully read
  // number.
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  // Hexadecimal words are read as unsigned whole numbers, so 0x500 is 1280 and 0xFFFFFFFF is
  // 4294967295, not -1. A bare 0x falls to strtod, which stops at the x, and the word is refused
  // because its text was not read to the end.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    v = double(std::strtoull(s.c_str(), &end, 16));
  } else {
    v = std::strtod(s.c_str(), &end);
  }
  // "nan", "inf" and values past a double's range are no numbers of a drawing
  return errno == 0 && end && *end == '\0' && std::isfinite(v);
}

// A whole number within +-2^53 (a double holds these exactly; the conversion cannot overflow).
bool toInt(const std::string& s, int64_t& v) {
  // The text goes through a double, so other spellings of a whole number pass too: 1e3 is 1000 and
  // 5.0 is 5, while 2.5 differs from its truncation and is refused. On refusal v keeps what the
  // caller put in it.
  double d = 0;
  constexpr double kLimit = 9007199254740992.0;
  if (!toNumber(s, d) || d < -kLimit || d > kLimit || d != std::trunc(d)) return false;
  v = int64_t(d);
  return true;
}

// A step's answer that takes nothing and asks the same input again, with or without the redraw
// bit (0x40000000) that the wizard takes off before it reads the rest.
bool asksAgain(int64_t code) { return (uint32_t(code) & ~uint32_t(BCD_REDRAW)) == uint32_t(BCD_ASK_AGAIN); }

std::string hex(int64_t v) {
  char buf[24];
  // The value is cut to its low 32 bits and padded to eight digits, so a code held as a negative
  // number prints as the unsigned word a script would write: -1 becomes 0xFFFFFFFF and 0x500
  // becomes 0x00000500.
  std::snprintf(buf, sizeof buf, "0x%08llX", static_cast<unsigned long long>(uint64_t(v) & 0xFFFFFFFFull));
  return buf;
}

// An expectation's actual value, for the message of a failure.
bool expectCount(const char* what, size_t actual, int64_t wanted, std::string& error) {
  // The comparison is made in signed numbers, so a negative wanted count simply does not match
  // instead of turning into a huge unsigned one.
  if (int64_t(actual) == wanted) return true;
  error = std::string("expected ") + std::to_string(wanted) + " " + what + ", found " + std::to_string(actual);
  return false;
}

const hs::Event* lastOfKinds(std::initializer_list<const char*> kinds) {
  const auto& ev = hs::events();
  // The walk goes from the newest event back and takes the first whose kind is in the list, so
  // with several kinds the later event wins whatever its place in the list. The decrement inside
  // the condition lets the unsigned index reach 0 and end the loop without wrapping first.
  for (size_t i = ev.size(); i-- > 0;)
    for (const char* k : kinds)
      if (ev[i].kind == k) return &ev[i];
  return nullptr;
}

// A whole number within [lo, hi].
bool toIntIn(const std::string& s, int64_t lo, int64_t hi, int64_t& v) {
  // v is written before the limits are tested, so after a refusal it may hold a number outside the
  // range. Callers should use it when the answer is true.
  return toInt(s, v) && v >= lo && v <= hi;
}

// Ends the report of a failed import that the session did not expect.
constexpr const char kUnexpectedImportFailure[] = " and the session did not check it (expect import -1)";

// The limits match the fields that values are later cast into. The verbs that take figure ids read
// them from 1 to kUint32Max, so 0 is refused as an id there.
constexpr int64_t kInt16Min = -32768, kInt16Max = 32767;
constexpr int64_t kInt32Min = -2147483648ll, kInt32Max = 2147483647ll, kUint32Max = 0xFFFFFFFFll;
// The keys a session can press in a dialog's control, and the modifiers it can hold.
constexpr const char kKeyChordForms[] =
    "a letter, a digit, enter, escape, tab, back, space, delete, home, end, pageup, pagedown, left, right, up, "
    "down or f1 to f12, after modifiers joined by +: shift, ctrl, alt (ctrl+a)";

// The section information of the current drawing, made (a front section along x) when it has
// none; the drawing becomes a section.
tagBGB_Danmen& currentSection() {
  // This record stands in when no drawing is current. Callers can then write through the reference
  // without a test of their own, and what they write reaches no drawing.
  static tagBGB_Danmen none;
  BGB_CZum* z = hs::fig::currentDrawing();
  if (!z) return none;
  // A section record that is there already is kept, so several set lines can build on one another:
  // sectionKind then sectionAngle change the same record. The default axis, 1000 long on x, is put
  // in when the drawing has no record yet.
  if (!z->side.IsDanmenInf()) {
    tagBGB_Danmen d;
    d.axis = {{0, 0, 0}, {1000, 0, 0}};
    z->side.SetDanmenInf(&d);
  }
  z->side.SetKindOfPlan(BGB_PLAN_SECTION);
  return *z->side.GetDanmenInf();
}

// Changes the grid-line settings of the current drawing.
void changeGrid(void (*change)(BGB_ZumWick&, double), double v) {
  // The whole settings record is read, one value in it changed and the record written back, so the
  // other grid settings keep what they had. The change is a plain function pointer, which is why
  // the lambdas passed here capture nothing and receive the value as an argument.
  BGB_CZum* z = hs::fig::currentDrawing();
  if (!z) return;
  BGB_ZumWick w = BGB_ZumWick::Of(z);
  change(w, v);
  BGB_ZumWick::Set(z, w);
}

// A single-line symbol value of the current drawing's settings, in the display-scale band of the
// drawing's scale.
void setSymbolRow(double ZGB_CScaleRow::*field, double v) {
  // The field is named by a pointer to member, so one function serves the symbol values A, B and
  // C. The settings hold seven rows, 0 to 6; a band number of 7 or more is written to row 6.
  BGB_CZum* z = hs::fig::currentDrawing();
  if (ZGB_CShoki* s = z ? ZGB_sCSys.GetShoki(z) : nullptr) {
    const int k = s->GetShowScaleFract(z->scaleDen);
    s->scaleRows[k < 7 ? k : 6].*field = v;
  }
}

// The host values a session may set; whole-number values must fit their field.
struct SetName {
  const char* name;
  // With whole set, the word typed must be a whole number inside the limits before apply runs.
  // That test is what makes the narrowing casts in the lambdas lossless.
  bool whole;
  // Both limits are inclusive. set() tests them when whole is true; for the other entries they
  // play no part, and the reference prints "a number" or "a text" in place of a range.
  int64_t lo, hi;
  // Null marks an entry that takes a text. set() then serves it by name, and whatever has no
  // branch of its own there ends in the branch that makes a folder. A new text entry therefore
  // needs its own branch before that one.
  void (*apply)(double v);
  const char* what;
};
// The table feeds the set verb, its suggestions for a misspelt name and the printed reference, so
// an entry added here appears in all three. The name gridFont is not in it; set() and reference()
// add that one by hand.
const SetName kSetNames[] = {
    {"curZid", true, kInt16Min, kInt16Max, [](double v) { BGB_sCSys.curZid = int16_t(v); },
     "window id of the current drawing"},
    {"curEquip", true, kInt32Min, kInt32Max, [](double v) { BGB_sCSys.curEquip = int32_t(v); },
     "current application number: 5 air-conditioning, 6 sanitary"},
    {"levelStep", false, 0, 0, [](double v) { BGB_sCSys.levelStep = v; }, "level step of the level inputs"},
    {"coordAngle", false, 0, 0,
     [](double v) {
       // The angle and its switch are kept in step from the one value: 30 stores 30 and switches
       // the turned system on, 0 stores 0 and switches it off.
       BGB_sCSys.coordAngle = v;
       BGB_sCSys.coordAngleOn = v != 0;
     },
     "angle of the coordinate system in degrees (0 switches it off)"},
    {"settingsLock", true, kInt32Min, kInt32Max, [](double v) { BGB_sCSys.settingsLock = int32_t(v); },
     "settings lock word (not 0: the drawing's settings are locked)"},
    {"machineRoom", true, kInt32Min, kInt32Max, [](double v) { CGB_CSys::SetKikaishitsuOption(int(int64_t(v))); },
     "machine-room option"},
    {"stepRefusal", true, 0, kUint32Max, [](double v) { wz::refuseMatrix(DWORD(int64_t(v))); },
     "the next status-matrix check refuses with this last error"},
    {"partRefusal", true, 0, kInt32Max, [](double v) { hs::fit::refusePartAfter(int(int64_t(v))); },
     "the part engine refuses the n-th part it is asked to make from now (1 the next; 0 none)"},
    {"startAnswer", true, kInt32Min, kInt32Max, [](double v) { wz::queueStartAnswer(int(int64_t(v))); },
     "the next bclbWizdStart answers this value (-1 abandons the run)"},
    {"bimequip", true, 0, 1, [](double v) { hs::hideModule("bimequip.dll", v == 0); },
     "1 the building-element plug-in of the IFC import is installed, 0 it is missing"},
    {"progressCancel", true, -1, kInt32Max, [](double v) { hs::frame::setProgressCancelAfter(int(int64_t(v))); },
     "progress bars are cancelled by the user after this many steps (-1 never)"},
    {"cancelTest", true, -1, kInt32Max, [](double v) { hs::frame::setCancelTest(int(int64_t(v))); },
     "the user stops the work under way (Esc) at this cancel test from now (-1 never)"},
    {"curPaper", true, 0, 4, [](double v) { BGB_sCSys.curPaper = int8_t(v); },
     "current paper-size code: 0 A0 ... 4 A4"},
    {"curScale", false, 0, 0, [](double v) { BGB_sCSys.curScale = v; }, "current scale denominator"},
    {"divideStraight", true, 0, 1,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.divideStraight = uint8_t(v);
     },
     "1 straight runs of the current drawing are cut at the standard lengths, 0 they are not"},
    {"pipeLenFromMaster", true, 0, 1,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.pipeLenFromMaster = uint8_t(v);
     },
     "1 pipes of the current drawing cut at the standard lengths take them from the pipe master, 0 the standard length"},
    {"hideClearance1", false, 0, 0,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->bziDisp.hideClearance[0] = v;
     },
     "hide clearance of the current drawing across a member's axis (before the drawing's scale values)"},
    {"hideClearance2", false, 0, 0,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->bziDisp.hideClearance[1] = v;
     },
     "hide clearance of the current drawing beyond a member's ends (before the drawing's scale values)"},
    {"roundTakeOff", true, 0, 2,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.roundTakeOff = uint8_t(v);
     },
     "take-off of a round duct on a rectangular duct's side in the current drawing: 0 a rectangular-to-round "
     "transition, 1 a plain opening, 2 a round collar"},
    {"pipeSizeFlag", true, 0, 1,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.sizeFlagPipe = int8_t(v);
     },
     "pipe size setting of the current drawing: 1 a pipe run that meets a pipe's end takes its size, 0 it "
     "keeps its own and a reducer joins the two"},
    {"pipeUsageFamilies", false, 0, 0, nullptr,
     "the pipe family and joint family of a pipe usage of the current drawing: \"N PIPE JOINT\""},
    {"damperHandle", false, 0, 0, nullptr,
     "an entry of the damper handle table: \"I L\", entry I (0 to 38 the 13 rectangular rows, 39 to 68 the 10 "
     "round rows, three scale classes each) becomes the length L"},
    {"workFolder", false, 0, 0, nullptr,
     "the host's work folder, where the IFC import writes its logs (a folder, made when missing)"},
    {"drawingLevelStep", true, 1, 65535,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.levelStep = uint16_t(v);
     },
     "level step of the current drawing's settings (1 to 65535): the step of a rise or drop on the route panel"},
    {"branchLimit", false, 0, 0, [](double v) { AGB_sCSys.block.branchLimit = v; }, "branch length limit of the system settings"},
    {"sectionKind", true, 0, 3,
     [](double v) {
       // Going back to a plan must return before the last line of the lambda, because
       // currentSection() would make a new section record and turn the drawing into a section
       // again.
       if (v == 0) {
         if (BGB_CZum* z = hs::fig::currentDrawing()) {
           z->side.SetDanmenInf(nullptr);
           z->side.SetKindOfPlan(BGB_PLAN_VIEW);
         }
         return;
       }
       currentSection().kind = int32_t(v);
     },
     "the current drawing becomes a section of this kind (1 front, 2 right side, 3 along a line) or, with 0, "
     "a plan again"},
    {"sectionAngle", false, 0, 0,
     [](double v) {
       // The section line starts at the origin and is 1000 long in the given direction; p1 and p2
       // repeat its two ends in plan so that the record agrees with its axis. For 0 degrees the
       // end is (1000, 0), for 90 degrees it is (0, 1000) up to rounding.
       const double a = v * M_PI / 180;
       tagBGB_Danmen& d = currentSection();
       d.axis = {{0, 0, 0}, {1000 * std::cos(a), 1000 * std::sin(a), 0}};
       d.p1 = {0, 0};
       d.p2 = {d.axis.e.x, d.axis.e.y};
     },
     "the plan angle in degrees of the current drawing's section line (the drawing becomes a section)"},
    {"gridTagsVertical", true, 0, 3,
     [](double v) {
       // The code sits in bits 16 and 17 of the flag word, cleared first so that the old code does
       // not mix with the new one. Code 1 gives 0x00010000, code 2 gives 0x00020000 and code 3
       // gives both bits.
       changeGrid([](BGB_ZumWick& w, double c) { w.flags = (w.flags & ~0x00030000u) | (uint32_t(c) << 16); }, v);
     },
     "where the tags of the current drawing's vertical grid lines stand: 0 none, 1 at the start, 2 at the end, "
     "3 at both"},
    {"gridTagsHorizontal", true, 0, 3,
     [](double v) {
       changeGrid([](BGB_ZumWick& w, double c) {
         // For horizontal lines the two bits lie the other way round than for vertical ones: the
         // code's high bit goes to bit 18 and its low bit to bit 19. Code 1 thus gives 0x00080000,
         // code 2 gives 0x00040000 and code 3 gives 0x000C0000.
         const uint32_t code = uint32_t(c);
         w.flags = (w.flags & ~0x000C0000u) | ((code >> 1) & 1u) << 18 | (code & 1u) << 19;
       }, v);
     },
     "where the tags of the current drawing's horizontal grid lines stand, as for the vertical ones"},
    {"gridTagHeight", true, 1, 100000,
     [](double v) { changeGrid([](BGB_ZumWick& w, double h) { w.tagHeight = h; }, v); },
     "text height of the current drawing's grid-line tags (drawing units)"},
    {"gridTagDiameter", true, 0, 100000,
     [](double v) { changeGrid([](BGB_ZumWick& w, double d) { w.tagDiameter = d; }, v); },
     "diameter of the circle around a grid-line tag (drawing units)"},
    {"gridTagGap", true, 0, 100000,
     [](double v) { changeGrid([](BGB_ZumWick& w, double g) { w.tagGap = g; }, v); },
     "gap from a grid line's end to its tag's circle (drawing units)"},
    {"drawingScale", true, 1, 100000, [](double v) { if (BGB_CZum* z = hs::fig::currentDrawing()) z->SetZumenScale(1.0 / v); },
     "scale denominator of the current drawing (1 to 100000): 1:N"},
    {"viewMode", true, 0, 255, [](double v) { bgbViewSetModeFlags(hs::fig::currentDrawing(), uint8_t(v)); },
     "display-mode flag byte of the current drawing's view (0 to 255)"},
    {"paperKind", true, 1, 4, [](double v) { bgbSetPaperKind(hs::fig::currentDrawing(), int(v)); },
     "paper kind of the current drawing (1 to 4), kept in its file"},
    {"takeOutLength", false, 0, 0,
     [](double v) {
       BGB_CZum* z = hs::fig::currentDrawing();
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(z)) {
         // The row is found as in setSymbolRow, by the scale the drawing has at this moment. A
         // script that sets drawingScale afterwards may move the drawing to another band, whose
         // row was not changed.
         const int k = s->GetShowScaleFract(z->scaleDen);
         s->scaleRows[k < 7 ? k : 6].takeOutLength = v;
       }
     },
     "refrigerant take-out length on paper (mm) of the current drawing's settings, in the display-scale band "
     "of the drawing's scale"},
    {"rectSymbolA", false, 0, 1000, [](double v) { setSymbolRow(&ZGB_CScaleRow::rectSymbolA, v); },
     "single-line symbol A of rectangular ducts (mm) in the current drawing's settings, in the display-scale "
     "band of the drawing's scale"},
    {"rectSymbolB", false, 0, 1000, [](double v) { setSymbolRow(&ZGB_CScaleRow::rectSymbolB, v); },
     "single-line symbol B of rectangular ducts (mm), as rectSymbolA"},
    {"rectSymbolC", false, 0, 1000, [](double v) { setSymbolRow(&ZGB_CScaleRow::rectSymbolC, v); },
     "single-line symbol C of rectangular ducts (mm), as rectSymbolA"},
    {"sizePriority", true, 0, 1,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.sizePriority = uint8_t(v);
     },
     "size priority of the current drawing's settings: 1 runs keep their own sizes at a unit's port, 0 the "
     "unit's port sizes the run (equipment first)"},
    {"usageFromMember", true, 0, 1,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.usageFromMember = uint8_t(v);
     },
     "1 runs of the current drawing take their usage from the member or port they start on (refrigerant runs "
     "then ask before they join a unit's port of another usage), 0 they keep the current usage"},
    {"usageLock", true, 0, 1,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->general.usageLock = uint8_t(v);
     },
     "1 the usage of the current drawing's settings is fixed (commands do not let a run choose one), 0 free"},
    {"branchDivision", true, 0, 255,
     [](double v) {
       if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())) s->reibai.SetBunkiKbn(uint8_t(v));
     },
     "branch division of the current drawing's refrigerant settings: 1 the short copper tee, 2 the branch kit, "
     "another value the long copper tee"},
    {"volumeLabel", false, 0, 0, nullptr,
     "the label of every drive (a maker data disc's label tells the data's year, month and version)"},
    {"angleConvention", true, kInt32Min, kInt32Max, [](double v) { BGB_sCSys.angleConvention = int32_t(v); },
     "angle-convention word (65536 to 131071: typed angles count clockwise)"},
    {"levelStepMode", true, 0, 1, [](double v) { AGB_sCSys.levelStepMode = uint8_t(v); },
     "1 levels are stepped up or down by the current drawing's level step instead of typed, 0 typed"},
    {"penColour", true, 1, 255, [](double v) { BGB_CSys_UserSet::SetCurPenColor(uint32_t(v)); },
     "the standard colour the user draws with now (the pen colour)"},
    {"outsidePrograms", true, 0, 1, [](double v) { hs::setProgramsInstalled(v != 0); },
     "1 the outside programs the commands start (calculation programs) are installed here: hostsim records each "
     "start (its argument vector, no shell) and answers it as started; 0 a program starts only when its file is "
     "found (never run by hostsim either way)"},
    {"designMode", true, 0, 1,
     [](double v) {
       // as the design mode switch leaves it: the supply sizes are cleared in design mode and
       // brought back when it is left
       AGB_sCSys.SetSekkeiMode(int(v));
       if (v != 0) AGB_sCSys.block.ClearSupplySizes();
       else AGB_sCSys.ResetSuplySize();
     },
     "1 design mode of the air-conditioning settings on (sizes not decided yet, the supply sizes cleared), 0 off "
     "(the supply sizes kept when it was switched on come back)"},
    {"placeBasePoint", true, 0, 2, [](double v) { AGB_sCSys.block.basePoint = uint8_t(v); },
     "the base point a library part is placed by: 2 its end point, 1 (or 0) its centre"},
    {"placeDirection", true, 0, 7, [](double v) { AGB_sCSys.block.placeDir = uint8_t(v); },
     "the placement direction code of a library part: 1 seen from above, 2 from the front, 3 from the right, 4 from "
     "the left, 5 from behind, 6 and 7 the diagonals (0 none)"},
};

// The keys of the command's input.
const std::pair<const char*, wz::Key> kKeys[] = {
    {"enter", wz::Key::Enter},     {"escape", wz::Key::Escape}, {"back", wz::Key::Back},
    {"pattern", wz::Key::Pattern}, {"choice", wz::Key::Choice}, {"annotation", wz::Key::Annotation},
};

// One function serves two shapes of table: rows with a name member, such as the set names, and
// pairs, such as the keys, whose first half is the name. The requires test is settled at compile
// time for each table type, so the branch that does not fit is not compiled.
template <class T, size_t N>
std::vector<std::string> namesOf(const T (&table)[N]) {
  std::vector<std::string> out;
  for (const T& t : table) {
    if constexpr (requires { t.name; }) out.push_back(t.name);
    else out.push_back(t.first);
  }
  return out;
}

// The answers a message box takes, as the platform names its buttons.
std::vector<std::string> answerNames() {
  // The names come from the same buttonName that finish() uses for an answer left over, so help,
  // suggestions and messages agree. An id without a button has an empty name there and is skipped.
  std::vector<std::string> out;
  for (int id = 1; id < 16; ++id)
    if (*hs::buttonName(id)) out.push_back(hs::buttonName(id));
  return out;
}

std::string joined(const std::vector<std::string>& names) {
  std::string o;
  for (const std::string& n : names) o += (o.empty() ? "" : ", ") + n;
  return o;
}

// "; did you mean "X"?" when a name is close to the unknown word.
std::string suggestion(const std::string& word, const std::vector<std::string>& names) {
  // The text starts with its own separator and is empty when no name is near enough, so callers
  // append it to an error without a test.
  std::string near = nearestName(word, names);
  return near.empty() ? "" : "; did you mean \"" + near + "\"?";
}

// UTF-8 text of a session; a NUL byte is refused too (it would cut a word short, and a file
// saved as UTF-16 is full of them).
bool validUtf8(const std::string& s, size_t& bad) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence: below 0x80 one byte, 0xC3 (top bits 110)
    // two, 0xE3 (1110) three, 0xF0 (11110) four. NUL and a continuation byte standing alone, such
    // as 0x80, give 0 and are refused.
    size_t n = c == 0 ? 0 : c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // The two-byte leads 0xC0 and 0xC1 could only spell characters that fit in one byte, and leads
    // above 0xF4 would pass the end of Unicode. The last test refuses a sequence cut off by the
    // end of the text, so the loop below reads no byte past it.
    if (n == 0 || (n == 2 && c < 0xC2) || (n == 4 && c > 0xF4) || i + n > s.size()) return bad = i, false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return bad = i, false;
    // In three-byte sequences the second byte decides two more cases: after 0xE0 a value below
    // 0xA0 is a longer spelling of a shorter sequence, and after 0xED a value from 0xA0 up is a
    // surrogate half, which UTF-8 does not carry.
    if (n == 3) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0)) return bad = i, false;
    }
    // The same for four bytes: after 0xF0 a second byte below 0x90 is a spelling that is too long,
    // and after 0xF4 one from 0x90 up lies beyond U+10FFFF. In every refusal the reported position
    // is the lead byte, not the byte that broke the sequence.
    if (n == 4) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90)) return bad = i, false;
    }
    i += n;
  }
  return true;
}

// A file name of a session (UTF-8) through the platform's path mapping: backslashes separate
// folders and each name is found without regard to case.
std::string sessionPath(const std::string& utf8) {
  // The round trip through CP932 shows whether that code page can hold the name. If it comes back
  // changed, mapping it would look for a different file, so the name is used as typed, apart from
  // its backslashes, and without the search that ignores case.
  std::string cp = hs::utf8ToCp932(utf8);
  if (hs::cp932ToUtf8(cp) == utf8) return hs::mapPath(cp);
  std::string p = utf8;   // a name that CP932 cannot hold keeps its characters
  // Replacing single bytes is right because p is UTF-8, where a backslash byte cannot be part of a
  // longer character. In CP932 the second byte of a character can have that value.
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

}  // namespace

namespace {
// A missing folder of an output file is made; failing that, the write itself says why.
void makeFolderOf(const std::string& path) {
  // The overload with an error code does not throw on a failure of the file system, and the code
  // is dropped because the write that follows reports the trouble. A bare file name has no parent
  // path, and nothing is made.
  std::error_code ec;
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
}
}  // namespace

bool saveDrawingFile(const std::string& path, std::string& error) {
  makeFolderOf(path);
  return hs::fig::saveDrawing(path, &error);
}

bool writeTextFile(const std::string& path, const std::string& text, std::string& error) {
  makeFolderOf(path);
  // Binary mode writes line ends as they stand in the text, and truncation makes a shorter text
  // replace a longer file completely.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  out << text;
  // The stream is closed before it is tested because buffered text may reach the disk at the
  // close. A full disk would go unnoticed if the state were read straight after the output.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::string nearestName(const std::string& word, const std::vector<std::string>& names) {
  // Edit distance (insert, delete, replace, swap of neighbours); a slip is at most a third of the
  // word's length, at least one.
  auto distance = [](const std::string& a, const std::string& b) {
    // d[i][j] is the cost of turning the first i bytes of a into the first j bytes of b. The first
    // row and column are pure inserts and deletes, and each later cell builds on its neighbours
    // above and to the left, so the last cell holds the answer.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
      for (size_t j = 1; j <= b.size(); ++j) {
        // Replacing a letter by the same letter in the other case costs nothing, so a word that
        // differs from a name in case alone has distance 0 and is still suggested. The casts keep
        // bytes above 0x7F from reaching tolower as negative numbers.
        size_t cost = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]))
                          ? 0
                          : 1;
        d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
        // Two neighbours swapped count as one slip instead of two replacements: "dialgo" is at
        // distance 1 from "dialog". The step looks back two rows and two columns, hence the test
        // that both indices are above 1.
        if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    return d[a.size()][b.size()];
  };
  // The table grows with the product of both lengths, so long words are not compared at all. An
  // empty word would be within one slip of a one-letter name, which is no useful hint.
  if (word.empty() || word.size() > 64) return "";
  std::string best;
  // The start value is one more than the largest slip allowed. A word of 3 letters starts at 2, so
  // one slip passes; a word of 9 starts at 4, so three pass. The comparison below is strict, so of
  // equally near names the first in the list is kept.
  size_t bestD = std::max<size_t>(1, word.size() / 3) + 1;
  for (const std::string& n : names) {
    size_t dd = distance(word, n);
    if (dd < bestD) bestD = dd, best = n;
  }
  return best;
}

Session::Session() {
  // The host is given this object for its message boxes and dialogs, which the session then
  // answers from its queues. A session made later replaces an earlier one in that role, so the
  // last one made is the one asked.
  hs::setUiSession(this);
  ensureWindows();
}

Session::~Session() {
  // The registration is withdrawn only when it is still this object's. If another session has
  // registered since, it stays in place.
  if (hs::uiSession() == this) hs::setUiSession(nullptr);
  // In UTF-8 while the code-page tables are still there (the program's end may come after them).
  for (const auto& [command, step] : m_reached) processReachedSteps().insert({hs::cp932ToUtf8(command), step});
}

std::set<std::pair<std::string, int>>& processReachedSteps() {
  // The set is shared by the sessions of the process and made at its first use. A session adds its
  // own steps when it is destroyed, so steps of a session that still lives are not in it yet.
  // Being a set, it holds a step once however many sessions reached it.
  static std::set<std::pair<std::string, int>> steps;
  return steps;
}

bool writeReachedSteps(const std::string& dir, const std::string& prefix, const std::string& key,
                       const std::set<std::pair<std::string, int>>& steps) {
  char name[32];
  // The file name is a hash of the key, so the same key replaces its earlier file while different
  // keys normally write different files in the same folder. Sixteen digits, the extension and the
  // NUL take 23 bytes of the 32.
  std::snprintf(name, sizeof name, "%016zx.steps", std::hash<std::string>{}(key));
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string text;
  for (const auto& [command, step] : steps) text += command + " " + std::to_string(step) + "\n";
  std::string why;
  return writeTextFile((std::filesystem::path(dir) / (prefix + name)).string(), text, why);
}

int Session::answerMessageBox(const std::string&, const std::string&, UINT) {
  // The title, text and kind of the box are not looked at: answers are handed out strictly in the
  // order they were queued. 0 tells the host that the session has no answer for this box.
  if (m_answers.empty()) return 0;
  int a = m_answers.front().button;
  m_answers.pop_front();
  return a;
}

bool Session::nextDialogAction(int templateId, hs::DialogAction& out) {
  // Each template id has a queue of its own, so actions for two dialogs may be queued in any mix
  // of lines, and the order holds within one dialog.
  auto it = m_dialogs.find(templateId);
  // The JSON files queued for the dialog are written while it stands as the actions before left it.
  while (it != m_dialogs.end() && !it->second.empty() && !it->second.front().jsonFile.empty()) {
    // A JSON file that cannot be written is reported with the line that queued it, but the dialog
    // goes on and the session does not fail for it. The entry is dropped either way; left in
    // front, it would keep this loop from ending.
    std::string error;
    if (!writeTextFile(sessionPath(it->second.front().jsonFile), sessionJson(m_pretty), error) && m_err)
      *m_err << it->second.front().where << ": " << error << "\n";
    it->second.pop_front();
  }
  // A queue holding nothing but JSON files ends here after they are written: the files are made,
  // and the host is told there is no action.
  if (it == m_dialogs.end() || it->second.empty()) return false;
  out = it->second.front().action;
  // The number of events logged so far is kept with the script line that queued the action. What
  // the action causes is logged from that position on, and actionWhere uses this to name the right
  // line although the dialog was opened by a different one.
  m_taken.emplace_back(hs::events().size(), it->second.front().where);
  it->second.pop_front();
  return true;
}

void Session::setDataDir(const std::string& dir) {
  // A folder without a closing separator gets a backslash, so that names can be joined to it
  // directly; one that ends in either kind of slash is left as it is. An empty folder stays empty,
  // since a lone backslash would mean the root.
  std::string d = dir;
  if (!d.empty() && d.back() != '/' && d.back() != '\\') d += '\\';
  BGB_sCSys.pathData.SetDirs(d, d);
  // The host's base folder (the programs that come with it), its common data of outside
  // programs and its per-user data lie in the same folder: what a command finds below any of
  // them is found below the data folder.
  BGB_sCSys.pathData.SetHostDirs(d, d, d);
}

// ---- the verbs ---------------------------------------------------------------------------------

using Args = std::vector<std::string>;

// A handler gets the words of the line with the verb itself in a[0], and answers false to fail the
// line. It may leave the error empty: runLine then reports what the host recorded or, failing
// that, "VERB: failed".
struct SessionVerbs {
  struct Verb {
    const char* name;
    // Alternatives in the form are parted by " | ", which reference() relies on to break a long
    // form into lines.
    const char* form;      // the whole line as written, for errors and the reference
    const char* what;
    // The verb is not counted: "point X Y [Z]" has 2 and 3. step() tests the count before the
    // handler runs, which is why handlers read the words up to lo without looking at the size.
    // Forms in between that a verb does not take are the handler's to refuse.
    size_t lo, hi;         // words after the verb
    bool (*run)(Session&, const Args&, std::string&);
  };
  // Here a[0] is "expect" and a[1] the check's name. The table gives no word counts, so a check
  // tests a.size() itself. Forms of one check are rows with the same name: expect() runs the first
  // of them, so they share one function, and they stand together because the list of names drops
  // neighbours that repeat.
  struct Check {
    const char* name;
    const char* form;
    const char* what;
    bool (*run)(const Args&, std::string&);
  };
  static const Verb kVerbs[];
  static const Check kChecks[];

  static const Verb* find(const std::string& name);
  static std::string form(const std::string& verb);

  // An argument that is not what the verb takes: the word, what was wanted and the form.
  static bool bad(const Args& a, size_t i, const char* wanted, std::string& error) {
    // The answer is false in every case, so a handler can write the test and this call joined by
    // "or", or return it directly. Words other than the file names of four verbs are CP932 by now
    // and go back to UTF-8 for the error.
    error = a[0] + ": \"" + hs::cp932ToUtf8(a[i]) + "\" is not " + wanted + " (expected " + form(a[0]) + ")";
    return false;
  }
  static bool number(const Args& a, size_t i, double& v, std::string& error) {
    return toNumber(a[i], v) || bad(a, i, "a number", error);
  }

  static bool load(Session&, const Args& a, std::string& error) { return loadPlugin(a[1], error); }
  static bool fresh(Session&, const Args&, std::string&) {
    BGB_CZum* zum = hs::fig::newDrawing();
    // The host's own id of the current drawing is a separate value from the current drawing of the
    // figure store, so it is set by hand after a drawing is made or opened.
    BGB_sCSys.curZid = zum->zid;
    return true;
  }
  static bool openOrSave(Session&, const Args& a, std::string& error) {
    const std::string& verb = a[0];
    const std::string path = sessionPath(a[1]);
    std::string why;
    // One handler serves both verbs and tells them apart by the first word. The name in the error
    // below is printed unconverted because runLine leaves the file names of open and save in
    // UTF-8.
    bool ok = verb == "open" ? hs::fig::openDrawing(path, &why) : saveDrawingFile(path, why);
    if (!ok) {
      error = verb + " " + a[1] + ": " + why;
      return false;
    }
    if (verb == "open") BGB_sCSys.curZid = hs::fig::currentDrawing()->zid;
    return true;
  }
  // The host's Undo with no command running: the current drawing goes back by its last undo unit
  // (each command's changes are at most one).
  static bool undo(Session&, const Args&, std::string& error) {
    // With a command running, its half-made changes would lie on top of the undo list, so the verb
    // refuses and names the command instead of taking part of its work back.
    if (wz::active()) {
      error = "undo: \"" + hs::cp932ToUtf8(wz::commandName()) + "\" runs";
      return false;
    }
    BLI_CNotePilot pilot(hs::fig::currentDrawing());
    if (pilot.Undo()) return true;
    error = "undo: the drawing has nothing to undo";
    return false;
  }
  static bool run(Session&, const Args& a, std::string&) {
    // The words are joined again with one blank between them, so runs of blanks in the line shrink
    // to one unless the text is quoted. The verb itself answers true; a command that could not be
    // started shows in the host's errors, which runLine collects afterwards.
    std::string text = a[1];
    for (size_t i = 2; i < a.size(); ++i) text += " " + a[i];
    typeCommand(text);
    return true;
  }
  static bool pointOrMove(Session&, const Args& a, std::string& error) {
    tagRPT3 p;
    // The third coordinate is read when the line has one; otherwise p.z keeps the value the point
    // starts with. The tests run left to right and stop at the first word that is no number, so
    // the error names that word.
    if (!number(a, 1, p.x, error) || !number(a, 2, p.y, error) || (a.size() > 3 && !number(a, 3, p.z, error)))
      return false;
    if (a[0] == "move") return wz::move(p);
    // A click has the cursor at the point: the input's tracking (and its preview) sees the
    // cursor there first, as it does when the user moves to the point and clicks. A cursor
    // already there makes no move, and a point no drawing holds is refused by the pick itself.
    const tagRPT3& at = wz::cursor();
    if (hs::fig::pointOk(p) && (at.x != p.x || at.y != p.y || at.z != p.z) && !wz::move(p)) return false;
    return wz::point(p);
  }
  static bool value(Session&, const Args& a, std::string&) {
    double v = 0;
    // The number is tried first and tokenize has already removed the quotes, so "12" in quotes is
    // still a number here. A text reaches the command when the whole word cannot be read as a
    // number, such as 300x200.
    if (toNumber(a[1], v)) return wz::value(v);
    return wz::text(a[1]);
  }
  static bool pick(Session&, const Args& a, std::string& error) {
    int64_t v = 0;
    // The number of words picks the form, counting the verb: two words are an id, three a point,
    // four an id and a point. Three words must be told apart before the id is read, because a
    // coordinate may well be 0, negative or a fraction, which an id may not.
    if (a.size() != 3) {
      std::string id = a[1];
      if (id.rfind("fig#", 0) == 0) id = id.substr(4);
      if (!id.empty() && id[0] == '#') id = id.substr(1);
      if (!toIntIn(id, 1, kUint32Max, v)) return bad(a, 1, "a figure id", error);
      if (a.size() == 2) return wz::pickId(uint32_t(v));
    }
    // pick X Y, or pick ID X Y: the figure named at the point
    const size_t at = a.size() == 3 ? 1 : 2;
    tagRPT3 p;
    if (!number(a, at, p.x, error) || !number(a, at + 1, p.y, error)) return false;
    return a.size() == 3 ? wz::pickAt(p) : wz::pickIdAt(uint32_t(v), p);
  }
  // An omission mark drawn on a member where it passes under another, as the host's omission
  // command draws it.
  static bool omit(Session&, const Args& a, std::string& error) {
    int64_t ids[2] = {0, 0};
    // Both ids are read before the drawing is touched, so a word that is no id leaves no undo step
    // behind.
    for (size_t i = 1; i <= 2; ++i)
      if (!toIntIn(a[i], 1, kUint32Max, ids[i - 1])) return bad(a, i, "a figure id", error);
    BGB_CZum* zum = hs::fig::currentDrawing();
    B_FigNode* member = zum ? bfigNode(zum, uint32_t(ids[0])) : nullptr;
    B_FigNode* partner = zum ? bfigNode(zum, uint32_t(ids[1])) : nullptr;
    // The mark is a step of its own: the next command's undo does not take it back.
    burPartition();
    if (hs::fit::addOmissionMark(member, partner)) {
      burPartition();
      return true;
    }
    error = "omit: member " + std::to_string(ids[0]) + " does not pass under member " + std::to_string(ids[1]) +
            " in plan, or has that mark already";
    return false;
  }
  // Members drawn by the air-conditioning product's commands made members of the sanitary
  // product (kind 0x600), as a drawing of the sanitary product holds them: its commands take them
  // for their own. One undo step of its own.
  static bool sanitary(Session&, const Args& a, std::string& error) {
    BGB_CZum* zum = hs::fig::currentDrawing();
    // The members are collected and tested first and changed in a second pass. One id that does
    // not qualify therefore refuses the whole line with no member changed.
    std::vector<B_FigNode*> members;
    for (size_t i = 1; i < a.size(); ++i) {
      int64_t id = 0;
      if (!toIntIn(a[i], 1, kUint32Max, id)) return bad(a, i, "a figure id", error);
      B_FigNode* m = zum ? bfigNode(zum, uint32_t(id)) : nullptr;
      if (!m || !bfigIsAlive(m) || (m->kind & 0xFFFFu) != FIG_KIND_MEMBER || !(m->link & 1u)) {
        error = "sanitary: figure " + a[i] + " is no member of the air-conditioning product (kind 0x500)";
        return false;
      }
      members.push_back(m);
    }
    // The marks before and after close off one undo unit: the first parts it from whatever came
    // before, the second from the next command. One undo then brings all the members of this line
    // back together.
    burPartition();
    for (B_FigNode* m : members) hs::fig::setKind(m, uint16_t(FIG_KIND_MEMBER_600));
    burPartition();
    return true;
  }
  // A plain line drawn on the current drawing's first sheet, as the CAD's line command draws one
  // (a segment figure, kind 16): a wall or an edge drawn as lines. One undo step of its own.
  static bool line(Session&, const Args& a, std::string& error) {
    double v[4] = {0, 0, 0, 0};
    for (size_t i = 1; i <= 4; ++i)
      if (!number(a, i, v[i - 1], error)) return false;
    BGB_CZum* zum = hs::fig::currentDrawing();
    if (!zum || !zum->firstSheet) {
      error = "line: no drawing";
      return false;
    }
    // A segment needs two different ends. The comparison is exact, so ends that differ by the
    // smallest fraction still make a line.
    if (v[0] == v[2] && v[1] == v[3]) {
      error = "line: its two ends are one point";
      return false;
    }
    B_CFormVctPt form;
    form.SetDefault(16);
    form.Add({v[0], v[1], 0});
    form.Add({v[2], v[3], 0});
    burPartition();
    B_FigNode* made = bobjCreate(zum->firstSheet, 16, 5, &form, 1);
    burPartition();
    if (!made) error = "line: the drawing took no line";
    return made != nullptr;
  }
  // A move handed over by the host's 3-D view: the member, the direction and the real distance of
  // the drag, read by the next command that serves the view (and answered in the same record);
  // "threed off" takes the request away.
  static bool threeD(Session&, const Args& a, std::string& error) {
    // The table lets one to five words through, but just two counts mean something: "off" alone,
    // or the id with three direction values and the distance. The sizes in between are refused
    // below.
    if (a.size() == 2 && a[1] == "off") {
      CCD_sCThreeDGbl.Clear();
      return true;
    }
    if (a.size() != 6) {
      error = "threed: wrong number of arguments (expected " + form("threed") + ")";
      return false;
    }
    int64_t id = 0;
    if (!toIntIn(a[1], 1, kUint32Max, id)) return bad(a, 1, "a figure id", error);
    tagRPT3 dir;
    double distance = 0;
    if (!number(a, 2, dir.x, error) || !number(a, 3, dir.y, error) || !number(a, 4, dir.z, error) ||
        !number(a, 5, distance, error))
      return false;
    BGB_CZum* zum = hs::fig::currentDrawing();
    // The record is shared with the command that serves the view and holds its answer as well, so
    // it is cleared before the new request is filled in. The words were read before this point, so
    // a bad number leaves the earlier request in place.
    CCD_sCThreeDGbl.Clear();
    CCD_sCThreeDGbl.mode = 1;
    // A figure that is not there is handed over as the view would hand a member it lost: none.
    CCD_sCThreeDGbl.member = zum ? bfigNode(zum, uint32_t(id)) : nullptr;
    CCD_sCThreeDGbl.direction = dir;
    CCD_sCThreeDGbl.distance = distance;
    return true;
  }
  // Members put into one new placement group, as the host's grouping command does.
  static bool group(Session&, const Args& a, std::string& error) {
    BGB_CZum* zum = hs::fig::currentDrawing();
    // The ids start at the third word, after the group's name. The verb takes at least two words,
    // so a line that gets past the loop has at least one figure and nodes[0] exists.
    std::vector<B_FigNode*> nodes;
    for (size_t i = 2; i < a.size(); ++i) {
      int64_t id = 0;
      if (!toIntIn(a[i], 1, kUint32Max, id)) return bad(a, i, "a figure id", error);
      B_FigNode* n = zum ? bfigNode(zum, uint32_t(id)) : nullptr;
      if (!n || !bfigIsAlive(n)) {
        error = "group: no figure " + std::to_string(id);
        return false;
      }
      nodes.push_back(n);
    }
    burPartition();
    // The group is made on the first figure, and the others are then added to it through that
    // figure, so the first call has to come before the loop.
    bpgPlaceGroupAttrSet(nodes[0], a[1].c_str());
    for (size_t i = 1; i < nodes.size(); ++i) bpgPlaceGroupAttrAdd(nodes[0], nodes[i]);
    burPartition();
    return true;
  }
  // A member given a look as the CAD's attribute change does: its line type or its colour (the
  // member and the figures below it), its five line widths or five colours (groups 0x518, 0x524) or its body paint
  // (pen colour and value; "paint 0 0" takes it away). One undo step of its own.
  static bool attr(Session&, const Args& a, std::string& error) {
    int64_t id = 0;
    if (!toIntIn(a[1], 1, kUint32Max, id)) return bad(a, 1, "a figure id", error);
    BGB_CZum* zum = hs::fig::currentDrawing();
    B_FigNode* n = zum ? bfigNode(zum, uint32_t(id)) : nullptr;
    if (!n || !bfigIsAlive(n)) {
      error = "attr: no figure " + std::to_string(id);
      return false;
    }
    const std::string& what = a[2];
    // The number of values each kind of change takes: one for lineType and colour, two for paint,
    // five for colours and widths, 0 for an unknown word. With the verb, the id and the kind in
    // front, "attr 12 widths 1 2 3 4 5" has 3 + 5 = 8 words.
    const size_t want = (what == "lineType" || what == "colour") ? 1 : what == "paint" ? 2 : (what == "colours" || what == "widths") ? 5 : 0;
    if (want == 0 || a.size() != 3 + want) {
      error = "attr: expected " + form(a[0]);
      return false;
    }
    int64_t v[5] = {0, 0, 0, 0, 0};
    // Widths are stored as 16-bit signed numbers below, hence the limit of 32767; line types share
    // it. Colours may use the full 32 bits.
    const bool small = what == "widths" || what == "lineType";
    for (size_t i = 0; i < want; ++i)
      if (!toIntIn(a[3 + i], 0, small ? 32767 : kUint32Max, v[i]))
        return bad(a, 3 + i, small ? "a whole number, 0 to 32767" : "a colour number", error);
    burPartition();
    int r = 0;
    if (what == "lineType") {
      BFG_AttrChange chg;
      chg.flags = BFG_ATTR_LINE_TYPE;
      chg.attr.lineType = int32_t(v[0]);
      r = bobjSend(n, FIG_MSG_SET_ATTR, &chg);
    } else if (what == "colour") {
      BFG_AttrChange chg;
      chg.flags = BFG_ATTR_COLOR;
      chg.attr.color = uint32_t(v[0]);
      r = bobjSend(n, FIG_MSG_SET_ATTR, &chg);
    } else if (what == "paint") {
      BOB_CAltAttrParm rec;
      // With pen 0 the record is sent without a paint in it, which takes the paint away; the
      // second value is read but plays no part then.
      if (v[0] != 0) {
        B_FigAttrPaint p;
        p.flags = BFIG_PAINT_PEN;
        p.penColor = uint32_t(v[0]);
        p.pattern = uint32_t(v[1]);
        rec.SetPaint(p);
      }
      r = bobjSend(n, BOB_MSG_ALT_ATTR_PUT, &rec);
    } else {
      // Both records are filled from the same five values, and the kind of change decides which
      // one is sent. That keeps the query code below in one piece; the other record is dropped
      // when the branch ends.
      ZBA_LineWidth w{};
      ZBA_Color c{};
      for (int i = 0; i < 5; ++i) {
        w.width[i] = int16_t(v[i]);
        c.color[i] = uint32_t(v[i]);
      }
      ZFG_BziAttrQuery q;
      int32_t flag = 1;
      q.code = int16_t(what == "widths" ? BZA_LINE_WIDTH : BZA_COLOR);
      q.count = 1;
      q.flags = &flag;
      q.data = what == "widths" ? static_cast<void*>(&w) : static_cast<void*>(&c);
      r = bobjSend(n, ZFG_MSG_ATTR_WRITE, &q);
      // The query points at one of the local records above, so the pointer is taken out once the
      // message has been answered and the query does not keep it any longer than needed.
      q.data = nullptr;
    }
    burPartition();
    // The three messages share one convention here: 0 means the figure took the change. The undo
    // unit has been closed before this test, whatever the answer was.
    if (r == 0) return true;
    error = "attr: figure " + std::to_string(id) + " refused its " + what;
    return false;
  }
  static bool section(Session&, const Args& a, std::string& error) {
    int64_t kind = 0;
    if (!toIntIn(a[1], 1, 3, kind)) return bad(a, 1, "a section kind (1 front, 2 right side, 3 along a line)", error);
    if ((kind == 3) != (a.size() == 8)) {
      error = "section: kind 3 takes the line's two points and the point it looks toward, kinds 1 and 2 one point "
              "(expected " + form(a[0]) + ")";
      return false;
    }
    // Coordinates that the line does not give stay 0, so for kinds 1 and 2 written with one point,
    // p2 and p3 are the origin.
    double v[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 2; i < a.size(); ++i)
      if (!number(a, i, v[i - 2], error)) return false;
    for (double c : v)
      if (!hs::fig::coordinateOk(c)) {
        error = "section: coordinates out of range (finite values within +-1e12 only)";
        return false;
      }
    tagBGB_Danmen d;
    d.kind = int32_t(kind);
    d.p1 = {v[0], v[1]};
    d.p2 = {v[2], v[3]};
    d.p3 = {v[4], v[5]};
    BGB_CZum* plan = hs::fig::currentDrawing();
    if (plan->side.GetKindOfPlan() == BGB_PLAN_SECTION) {
      error = "section: the current drawing is a section itself";
      return false;
    }
    // A line of no length has no direction to cut along. The test is made for kind 3 alone, since
    // the other kinds take their direction from the kind itself.
    if (kind == 3 && d.p1.x == d.p2.x && d.p1.y == d.p2.y) {
      error = "section: the line's two points are one";
      return false;
    }
    if (!bgbDanmenCut(plan, d)) {
      error = "section: the section could not be cut";
      return false;
    }
    return true;
  }
  static bool view(Session&, const Args& a, std::string& error) {
    int64_t zid = 0;
    if (!toIntIn(a[1], kInt16Min, kInt16Max, zid)) return bad(a, 1, "a window id", error);
    BWD_CWnd* v = bgbWidToPtr(int16_t(zid), 1);
    if (!v) {
      error = "view: no drawing window " + std::to_string(zid);
      return false;
    }
    if (a[2] == "activate") return bwndSetFocusCmd(int16_t(zid), 1) == 1;
    // ShowWindow tells whether the window was visible before, not whether the call worked. Its
    // answer is therefore dropped and the verb answers true.
    if (a[2] == "minimize") return ShowWindow(v->frame, SW_MINIMIZE), true;
    if (a[2] == "restore") return ShowWindow(v->frame, SW_RESTORE), true;
    if (a[2] == "plan") {
      // The same number serves as window id and drawing id: above it found the window, here it
      // finds the drawing shown in it.
      BGB_CZum* zum = bgbZidToPtr(int16_t(zid));
      if (zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION) {
        error = "view: drawing " + std::to_string(zid) + " is a section (a plan window opens on a plan)";
        return false;
      }
      if (!hs::frame::openPlanWindow(zum)) {
        error = "view: no plan window opened on drawing " + std::to_string(zid);
        return false;
      }
      return true;
    }
    return bad(a, 2, "activate, minimize, restore or plan", error);
  }
  static bool key(Session&, const Args& a, std::string& error) {
    for (auto& k : kKeys)
      if (a[1] == k.first) return wz::key(k.second);
    error = "key: unknown key \"" + hs::cp932ToUtf8(a[1]) + "\"" + suggestion(a[1], namesOf(kKeys)) +
            " (keys: " + joined(namesOf(kKeys)) + ")";
    return false;
  }
  static bool hold(Session&, const Args& a, std::string& error) {
    // The keys held so far are let go before the new word is read, so a hold replaces the one
    // before instead of adding to it. "hold shift" after "hold ctrl" holds shift alone, and a word
    // that is refused leaves nothing held.
    hs::releaseKeys();
    if (a[1] == "none") return true;
    // The modifiers are read as those of a key: "ctrl+shift" holds what "ctrl+shift+a" would.
    std::vector<UINT> mods;
    UINT vk = 0;
    // The parser wants a chord that ends in a real key, so an "a" is added to make one. It lands
    // in vk, which is not used; the modifiers alone are pressed.
    if (!hs::parseKeyChord(a[1] + "+a", mods, vk)) {
      error = "hold: unknown modifier keys \"" + hs::cp932ToUtf8(a[1]) +
              "\" (shift, ctrl, alt, joined by +: ctrl+shift; none lets them go)";
      return false;
    }
    for (UINT m : mods) hs::setKeyDown(m, true);
    return true;
  }
  static bool event(Session&, const Args& a, std::string& error) {
    int64_t w = 0;
    if (!toIntIn(a[1], 0, kUint32Max, w)) return bad(a, 1, "an event word", error);
    return wz::event(uint32_t(w));
  }
  static bool suspendOrResume(Session&, const Args& a, std::string&) {
    return a[0] == "suspend" ? wz::suspend() : wz::resume();
  }
  static bool panel(Session&, const Args& a, std::string& error) {
    int64_t id = 0;
    if (!toIntIn(a[1], kInt32Min, kInt32Max, id)) return bad(a, 1, "a control id", error);
    HWND panel = openPanel();
    if (!panel) {
      error = "panel: no panel is open";
      return false;
    }
    HWND ctl = hs::findControl(panel, int(id));
    if (!ctl) {
      error = "panel: the open panel has no control " + a[1] + " (its controls:" + controlList(panel) + ")";
      return false;
    }
    if (!hs::setControlValue(ctl, a[2])) {
      error = "panel: control " + a[1] + " does not take \"" + hs::cp932ToUtf8(a[2]) + "\"";
      return false;
    }
    return true;
  }
  // The window a session reaches by template id ("panel": the open command-bar panel).
  static HWND windowOf(const Args& a, size_t i, std::string& error) {
    // The word "panel" is tried before a number. i is the place of the window's word in the line,
    // and a[0] names the verb or check in the errors, which is why controlCheck passes a shifted
    // copy of its words.
    if (a[i] == "panel") {
      if (HWND p = openPanel()) return p;
      error = a[0] + ": no panel is open";
      return nullptr;
    }
    int64_t id = 0;
    if (!toIntIn(a[i], kInt32Min, kInt32Max, id)) {
      bad(a, i, "a template id or \"panel\"", error);
      return nullptr;
    }
    if (HWND w = hs::openDialog(int(id))) return w;
    error = a[0] + ": no window of template " + a[i] + " is open";
    return nullptr;
  }
  static HWND controlOf(const Args& a, HWND w, size_t i, std::string& error) {
    int64_t id = 0;
    if (!toIntIn(a[i], kInt32Min, kInt32Max, id)) {
      bad(a, i, "a control id", error);
      return nullptr;
    }
    if (HWND c = hs::findControl(w, int(id))) return c;
    error = a[0] + ": the window has no control " + a[i] + " (its controls:" + controlList(w) + ")";
    return nullptr;
  }
  static std::string controlList(HWND w) {
    std::vector<HWND> all = hs::childWindows(w);
    std::vector<int> ids;
    // The list grows while it is walked: the children found for a window are put at its end and
    // visited later, so controls nested in pages are reached as well. It is walked by index
    // because push_back may move the storage.
    for (size_t i = 0; i < all.size(); ++i) {
      if (int cid = ::GetDlgCtrlID(all[i]); cid > 0) ids.push_back(cid);
      for (HWND k : hs::childWindows(all[i])) all.push_back(k);
    }
    // Sorting brings equal ids together, which unique needs to drop the repeats. Ids of 0 and
    // below were left out above; they do not name one control. The text starts with a blank for
    // each id, ready to follow a colon.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::string o;
    for (int cid : ids) o += " " + std::to_string(cid);
    return o;
  }
  // What a user does in an open window: set a control, press a button, or press Enter in a
  // control (the focus there first, as a user's click in it).
  // The tab control of the window or of the first window above it that has one (a page's sheet).
  static HWND tabControlOf(HWND w) {
    // The window's own direct children are searched first, then those of its parent and so on
    // upwards. A page finds the tab control of its sheet this way, as the two are children of the
    // same window.
    for (HWND at = w; at; at = ::GetParent(at))
      for (HWND c : hs::childWindows(at)) {
        char cls[32] = "";
        ::GetClassNameA(c, cls, sizeof cls);
        if (hs::compareNoCase(cls, WC_TABCONTROLA) == 0) return c;
      }
    return nullptr;
  }
  // "window ID tab N": a click on tab N (from 0, or a tab's text) of the window's tab control; a
  // page that refuses to be left keeps its tab, which is reported as a refused input.
  static bool tab(const Args& a, std::string& error) {
    HWND w = windowOf(a, 1, error);
    if (!w) return false;
    HWND t = tabControlOf(w);
    if (!t) {
      error = "window: the window of template " + a[1] + " has no tab control";
      return false;
    }
    // A number is taken as a position first. When it is past the last tab it is dropped again and
    // the word is compared with the tabs' texts, so on a control with three tabs the word 7 finds
    // a tab labelled "7".
    const int count = int(::SendMessageA(t, TCM_GETITEMCOUNT, 0, 0));
    int64_t index = -1;
    if (toIntIn(a[3], 0, kInt32Max, index) && index >= count) index = -1;
    for (int i = 0; index < 0 && i < count; ++i) {
      char text[256] = "";
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      if (::SendMessageA(t, TCM_GETITEMA, WPARAM(i), LPARAM(&item)) && a[3] == text) index = i;
    }
    if (index < 0) {
      error = "window: the tab control has no tab \"" + hs::cp932ToUtf8(a[3]) + "\" (" + std::to_string(count) +
              (count == 1 ? " tab" : " tabs") + ", counted from 0)";
      return false;
    }
    if (!hs::setControlValue(t, "#" + std::to_string(index))) {
      error = "window: the tab control takes no click";
      return false;
    }
    // The control is asked which tab it shows after the click, because a page may refuse to be
    // left. That is logged as a note, not as an error: runLine finds the note by its text and
    // splits its detail at the first colon into the input and the reason.
    if (::SendMessageA(t, TCM_GETCURSEL, 0, 0) != index)
      hs::logEvent({"note", 0, "dialog action refused", "",
                    "window " + a[1] + " tab " + a[3] + ": the page shown was not left"});
    return true;
  }
  static bool window(Session&, const Args& a, std::string& error) {
    const size_t n = a.size();
    if (a[2] == "tab" && n == 4) return tab(a, error);
    // The words are tested completely, with the key name and row number, before any window is
    // looked up. A badly written line thus gets an error about its form, whatever windows happen
    // to be open.
    const bool set = a[2] == "set" && n == 5, press = a[2] == "press" && n == 4, enter = a[2] == "enter" && n == 4;
    const bool key = a[2] == "key" && n == 5, dblclick = a[2] == "dblclick" && n == 5;
    std::vector<UINT> modifiers;
    UINT vk = 0;
    if (key && !hs::parseKeyChord(a[4], modifiers, vk)) {
      error = "window: unknown key \"" + hs::cp932ToUtf8(a[4]) + "\" (" + kKeyChordForms + ")";
      return false;
    }
    if (!set && !press && !enter && !key && !dblclick) {
      error = std::string("window: expected ") + form("window");
      return false;
    }
    int64_t row = 0;
    if (dblclick && !toIntIn(a[4], 0, kInt32Max, row)) return bad(a, 4, "a row number", error);
    HWND w = windowOf(a, 1, error);
    // Either lookup writes its own error, so one test on the control covers a window that is not
    // open as well as a control that is not in it.
    HWND c = w ? controlOf(a, w, 3, error) : nullptr;
    if (!c) return false;
    if (dblclick && !hs::doubleClickListRow(c, int(row))) {
      error = "window: control " + a[3] + " takes no double click on row " + a[4];
      return false;
    }
    if (set && !hs::setControlValue(c, a[4])) {
      error = "window: control " + a[3] + " does not take \"" + hs::cp932ToUtf8(a[4]) + "\"";
      return false;
    }
    if (press && !hs::pressControl(c)) {
      error = "window: control " + a[3] + " cannot be pressed";
      return false;
    }
    if (enter) {
      ::SetFocus(c);
      hs::pressKey(c, VK_RETURN);
    }
    if (key) {
      ::SetFocus(c);
      hs::pressKeyChord(c, modifiers, vk);
    }
    return true;
  }
  static bool controlCheck(const Args& a, std::string& error) {
    if (a.size() != 5) return badCheck(a, error);
    // The copy drops the word "expect", so its words lie one place lower: the window is v[1] and
    // a[2], the control v[2] and a[3]. The lookups then print "control:" in front of their errors.
    Args v(a.begin() + 1, a.end());   // "control WINDOW CONTROL VALUE", the errors name the check
    HWND w = windowOf(v, 1, error);
    HWND c = w ? controlOf(v, w, 2, error) : nullptr;
    if (!c) return false;
    const std::string got = controlValue(c);
    // The two texts are compared byte for byte in CP932, so case and blanks count.
    if (got == a[4]) return true;
    error = "expected control " + a[3] + " to hold \"" + hs::cp932ToUtf8(a[4]) + "\", it holds \"" +
            hs::cp932ToUtf8(got) + "\"";
    return false;
  }
  static bool dialog(Session& s, const Args& a, std::string& error) {
    const size_t n = a.size();
    int64_t id = 0;
    // The action is put in a queue here, and nothing is asked of the dialog, which need not be
    // open yet. A control the dialog lacks shows up when the action is taken, and checkHost then
    // reports it with this line's number.
    hs::DialogAction act;
    int64_t ctl = 0;
    if (!toIntIn(a[1], kInt32Min, kInt32Max, id)) {
      error = std::string("dialog: expected ") + form("dialog");
      return false;
    } else if (a[2] == "ok" && n == 3) {
      act.kind = hs::DialogAction::Ok;
    } else if (a[2] == "cancel" && n == 3) {
      act.kind = hs::DialogAction::Cancel;
    } else if (a[2] == "press" && n == 4 && toIntIn(a[3], kInt32Min, kInt32Max, ctl)) {
      act.kind = hs::DialogAction::Press;
      act.control = int(ctl);
    } else if (a[2] == "set" && n == 5 && toIntIn(a[3], kInt32Min, kInt32Max, ctl)) {
      act.kind = hs::DialogAction::Set;
      act.control = int(ctl);
      act.value = a[4];
    } else if (a[2] == "move" && n == 4 && toIntIn(a[3], kInt32Min, kInt32Max, ctl)) {
      act.kind = hs::DialogAction::Move;
      act.control = int(ctl);
    } else if (a[2] == "dblclick" && n == 5 && toIntIn(a[3], kInt32Min, kInt32Max, ctl)) {
      int64_t row = 0;
      if (!toIntIn(a[4], 0, kInt32Max, row)) return bad(a, 4, "a row number", error);
      act.kind = hs::DialogAction::DoubleClick;
      act.control = int(ctl);
      act.row = int(row);
    } else if (a[2] == "json" && n == 4) {
      // This entry is recognised by its file name, not by its action, which keeps its initial
      // value and is not sent. The word was turned into CP932 with the rest of the line, and
      // sessionPath takes UTF-8, so it is turned back here.
      s.m_dialogs[int(id)].push_back({act, s.m_where, hs::cp932ToUtf8(a[3])});
      return true;
    } else if (a[2] == "key" && n == 5 && toIntIn(a[3], kInt32Min, kInt32Max, ctl)) {
      act.kind = hs::DialogAction::Key;
      act.control = int(ctl);
      act.value = a[4];
      // The key is worked out while the line is read, so a misspelt name is an error on this line
      // and not later, when the dialog takes the action.
      if (!hs::parseKeyChord(a[4], act.modifiers, act.vk)) {
        error = "dialog: unknown key \"" + hs::cp932ToUtf8(a[4]) + "\" (" + kKeyChordForms + ")";
        return false;
      }
    } else {
      error = std::string("dialog: expected ") + form("dialog");
      return false;
    }
    s.m_dialogs[int(id)].push_back({act, s.m_where, {}});
    return true;
  }
  static bool answer(Session& s, const Args& a, std::string& error) {
    // 0 stands for a name no button has, the same value that answerMessageBox gives for "no
    // answer", so it must not get into the queue.
    int b = hs::buttonFromName(a[1]);
    if (b == 0) {
      error = "answer: unknown answer \"" + hs::cp932ToUtf8(a[1]) + "\"" + suggestion(a[1], answerNames()) +
              " (answers: " + joined(answerNames()) + ")";
      return false;
    }
    s.m_answers.push_back({b, s.m_where});
    return true;
  }
  // The state of a layer of the current drawing, as the layer dialog of the host sets it.
  static bool layer(Session&, const Args& a, std::string& error) {
    int64_t number = 0;
    if (!toIntIn(a[1], kInt32Min, kInt32Max, number)) return bad(a, 1, "a layer number", error);
    // The words of the script and the names of the constants do not match one to one: "shown" is
    // stored as BGB_LAYER_STATE_USED, "locked" as BGB_LAYER_STATE_SHOWN and "hidden" as 0.
    static const std::pair<const char*, uint8_t> kStates[] = {
        {"shown", BGB_LAYER_STATE_USED}, {"locked", BGB_LAYER_STATE_SHOWN}, {"hidden", 0}};
    const std::pair<const char*, uint8_t>* state = nullptr;
    for (const auto& st : kStates)
      if (a[2] == st.first) state = &st;
    if (!state) {
      error = "layer: unknown state \"" + hs::cp932ToUtf8(a[2]) + "\" (states: shown, locked, hidden)";
      return false;
    }
    BGB_CIfLayer l(hs::fig::currentDrawing(), int32_t(number));
    if (l.SetState(state->second) != 1) {
      error = "layer: the drawing has no layer " + a[1];
      return false;
    }
    return true;
  }

  static bool set(Session&, const Args& a, std::string& error) {
    const SetName* name = nullptr;
    for (const SetName& sn : kSetNames)
      if (a[1] == sn.name) name = &sn;
    // This name is served before the test for an unknown name because the table does not hold it;
    // name is still null at this point.
    if (a[1] == "gridFont") {   // a text
      const std::string font = a[2];
      if (font.empty() || font.size() > 255) {
        error = "set: gridFont takes a font name of 1 to 255 bytes";
        return false;
      }
      BGB_CZum* z = hs::fig::currentDrawing();
      BGB_ZumWick w = BGB_ZumWick::Of(z);
      w.font = font.c_str();
      BGB_ZumWick::Set(z, w);
      return true;
    }
    if (!name) {
      std::vector<std::string> names = namesOf(kSetNames);
      names.push_back("gridFont");
      error = "set: unknown name \"" + hs::cp932ToUtf8(a[1]) + "\"" + suggestion(a[1], names) +
              " (names: " + joined(names) + ")";
      return false;
    }
    // These three entries have no apply function and are served by name. They must come before the
    // test for a null apply, which takes what is left as a folder.
    if (a[1] == "pipeUsageFamilies") return hs::app::setPipeUsageFamilies(a[2], error);
    if (a[1] == "damperHandle") return hs::app::setDamperHandle(a[2], error);
    if (a[1] == "volumeLabel") {
      hs::setVolumeLabel(a[2]);
      return true;
    }
    if (!name->apply) {   // a folder
      const std::string dir = sessionPath(hs::cp932ToUtf8(a[2]));
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
      // The folder is tested afterwards instead of trusting the answer of create_directories,
      // which is false for a folder that was there already.
      if (!std::filesystem::is_directory(dir, ec)) {
        error = "set: " + a[1] + ": cannot make the folder " + hs::cp932ToUtf8(a[2]);
        return false;
      }
      // The slash at the end is needed: the path of the import log is made by putting the file's
      // title straight after the work folder. The path goes back to CP932, the form in which the
      // host holds its paths.
      BGB_sCSys.pathData.SetDir_Work(hs::utf8ToCp932(dir) + "/");
      return true;
    }
    double v = 0;
    // The word is read as a number for apply and, for whole entries, once more as an integer for
    // the limits. With limits 0 to 4, the word 4 passes, 5 and 2.5 are refused, and in both cases
    // the host value stays as it was.
    if (!number(a, 2, v, error)) return false;
    int64_t w = 0;
    if (name->whole && !toIntIn(a[2], name->lo, name->hi, w)) {
      error = "set: " + a[1] + " takes a whole number from " + std::to_string(name->lo) + " to " +
              std::to_string(name->hi);
      return false;
    }
    name->apply(v);
    return true;
  }
  // A failed import fails the session unless the next check is `expect import` (its answer);
  // what the host showed of a failed or empty import goes to the error output in any case.
  static bool import(Session& s, const Args& a, std::string& error) {
    // False means the import did not get going: the library could not be loaded or gave no handle.
    // An import that ran and failed answers true and is told apart by the report, whose reasons
    // are empty when there is nothing to say.
    if (!runIfcImport(sessionPath(a[1]), error)) return false;
    const IfcImportReport& r = lastIfcImportReport();
    if (r.reasons.empty()) return true;
    std::string why;
    for (const std::string& reason : r.reasons) why += (why.empty() ? "" : "; ") + hs::cp932ToUtf8(reason);
    const std::string line = s.m_where + ": import " + hs::cp932ToUtf8(a[1]) +
                             (r.failed ? ": the file could not be imported: " : ": nothing was imported: ") + why;
    if (s.m_err) *s.m_err << line << "\n";
    // The failure is kept for later instead of failing this line, so that the script can still
    // check it. step() raises it at the next line that is not an expect, and finish() does so when
    // no such line follows.
    if (r.failed) s.m_importFailure = s.m_where + ": the import of " + hs::cp932ToUtf8(a[1]) + " failed";
    return true;
  }
  static bool importResult(const Args& a, std::string& error) {
    int64_t want = 0;
    if (a.size() != 3 || !toInt(a[2], want)) return badCheck(a, error);
    int got = 0;
    if (!lastIfcImport(got)) {
      error = "expected import " + a[2] + ", no import ran";
      return false;
    }
    if (got == want) return true;
    error = "expected import " + a[2] + ", it answered " + std::to_string(got);
    return false;
  }
  static bool sheets(const Args& a, std::string& error) {
    std::vector<BGB_CSheet*> all = hs::fig::sheets(hs::fig::currentDrawing());
    int64_t count = 0;
    if (a[1] == "sheets") {
      if (a.size() != 3 || !toInt(a[2], count)) return badCheck(a, error);
      return expectCount("sheets", all.size(), count, error);
    }
    if (a.size() != 3) return badCheck(a, error);
    for (BGB_CSheet* sh : all)
      if (sh->name == a[2]) return true;
    error = "expected a sheet named \"" + hs::cp932ToUtf8(a[2]) + "\", there is none";
    return false;
  }
  // "sheet add NAME": a new sheet at the end of the current drawing's sheets, in the group it is
  // worked in, as the host's sheet command adds one. "sheet draw NAME": that sheet becomes the
  // current sheet, on which the commands draw what they start at a free point (the host keeps
  // its current sheet first among the drawing's sheets; the sheets keep their numbers). "sheet
  // lock NAME", "sheet open NAME": the sheet is closed to editing (its figures are shown but not
  // picked) or open to it again, as the host's sheet settings switch it. "sheet hide NAME", "sheet
  // show NAME": the sheet's display is switched off or on again. "sheet move NAME ID...":
  // the figures move onto the sheet.
  static bool sheet(Session&, const Args& a, std::string& error) {
    BGB_CZum* zum = hs::fig::currentDrawing();
    if (a[2].empty() || a[2].size() > 255) return bad(a, 2, "a sheet name of 1 to 255 bytes", error);
    BGB_CSheet* named = BGB_CZumSheet(zum).GetSameNameSheet(a[2].c_str());
    // Figure ids belong to "move" and to no other word, and "move" needs at least one. So "sheet
    // move A" and "sheet add A 5" are both refused here.
    if ((a[1] == "move") != (a.size() > 3)) {
      error = "sheet: wrong number of arguments (expected " + form("sheet") + ")";
      return false;
    }
    if (a[1] == "add") {
      if (named) {
        error = "sheet: the drawing has a sheet named \"" + hs::cp932ToUtf8(a[2]) + "\" already";
        return false;
      }
      // The sheet is a step of its own: the next command's undo does not take it away.
      burPartition();
      // The new sheet is made first and named in a second step; the mark after the naming puts
      // both into one undo unit.
      BGB_CSheet* made = binitSheetCreate(zum, false, BGB_CSheetControl(zum).GetActiveGrp());
      if (!made) {
        error = "sheet: no sheet could be added";
        return false;
      }
      made->SetSheetName(a[2].c_str(), 0, 0);
      burPartition();
      return true;
    }
    if (a[1] != "draw" && a[1] != "lock" && a[1] != "open" && a[1] != "move" && a[1] != "hide" && a[1] != "show")
      return bad(a, 1, "add, draw, lock, open, hide, show or move", error);
    if (!named) {
      std::string names;
      for (BGB_CSheet* sh : hs::fig::sheets(zum)) names += (names.empty() ? "" : ", ") + hs::cp932ToUtf8(sh->name);
      error = "sheet: the drawing has no sheet named \"" + hs::cp932ToUtf8(a[2]) + "\" (its sheets: " + names + ")";
      return false;
    }
    if (a[1] == "move") {
      std::vector<B_FigNode*> nodes;
      for (size_t i = 3; i < a.size(); ++i) {
        int64_t id = 0;
        if (!toIntIn(a[i], 1, kUint32Max, id)) return bad(a, i, "a figure id", error);
        B_FigNode* n = bfigNode(zum, uint32_t(id));
        // A figure that is its own founder stands at the top of its tree. Parts of a larger figure
        // are refused, and since the figures are collected before the first is moved, one refused
        // id leaves all of them where they were.
        if (!n || !bfigIsAlive(n) || bfigNodeFounder(n) != n) {
          error = "sheet: no top-level figure " + std::to_string(id);
          return false;
        }
        nodes.push_back(n);
      }
      // The move is a step of its own: the next command's undo does not take it back.
      burPartition();
      for (B_FigNode* n : nodes) hs::fig::moveToSheet(n, named);
      burPartition();
      return true;
    }
    if (a[1] == "hide" || a[1] == "show") {
      named->DispEnable(a[1] == "show");
      return true;
    }
    if (a[1] != "draw") {
      named->EditEnable(a[1] == "open");
      return true;
    }
    // The sheets form a linked list, and at points to the link that leads to the named sheet, be
    // it firstSheet or another sheet's next. Unlinking therefore needs no special case for the
    // first one. With A, B, C, drawing on C gives C, A, B; drawing on A unlinks it and puts it
    // back in front.
    BGB_CSheet** at = &zum->firstSheet;
    while (*at && *at != named) at = &(*at)->next;
    *at = named->next;
    named->next = zum->firstSheet;
    zum->firstSheet = named;
    return true;
  }
  static bool write(Session& s, const Args& a, std::string& error) {
    return writeTextFile(sessionPath(a[1]), a[0] == "json" ? sessionJson(s.m_pretty) : drawingSvg(),
                         error);
  }
  static bool expect(Session& s, const Args& a, std::string& error) {
    // Checking the import settles a pending failure before the check runs. If the expected answer
    // is not the one given, the check's own error fails the session, and the failure is not
    // reported a second time.
    if (a[1] == "import") s.m_importFailure.clear();
    for (const Check* c = kChecks; c->name; ++c)
      if (a[1] == c->name) return c->run(a, error);
    std::vector<std::string> names;
    for (const Check* c = kChecks; c->name; ++c)
      if (names.empty() || names.back() != c->name) names.push_back(c->name);
    error = "expect: unknown check \"" + hs::cp932ToUtf8(a[1]) + "\"" + suggestion(a[1], names) +
            " (checks: " + joined(names) + ")";
    return false;
  }

  // ---- checks ----
  static bool badCheck(const Args& a, std::string& error) {
    error = "expect: bad arguments (expected ";
    bool first = true;
    // The forms of every row with this name are collected, so a bad "expect joined" shows both the
    // form with ports and the one without.
    for (const Check* c = kChecks; c->name; ++c)
      if (a[1] == c->name) error += (first ? "" : " | ") + std::string(c->form), first = false;
    error += ")";
    return false;
  }
  static bool figures(const Args& a, std::string& error) {
    size_t n = a.size();
    int64_t count = 0;
    std::vector<B_FigNode*> figs = hs::fig::figures(hs::fig::currentDrawing());
    // The count includes "expect" and the name: "expect figures 12" has three words, "expect
    // figures kind 0x500 4" has five, with the number in the last place. Anything else ends in
    // badCheck.
    if (n == 3 && toInt(a[2], count)) return expectCount("figures", figs.size(), count, error);
    if (n != 5 || !toInt(a[4], count)) return badCheck(a, error);
    size_t found = 0;
    if (a[2] == "kind") {
      int64_t kind = 0;
      if (!toInt(a[3], kind)) return badCheck(a, error);
      // The kind is the low 16 bits of the field, so what the upper bits hold does not disturb the
      // count. The comparison adds 1 or 0.
      for (B_FigNode* f : figs) found += (f->kind & 0xFFFF) == uint32_t(kind);
      return expectCount(("figures of kind " + a[3]).c_str(), found, count, error);
    }
    if (a[2] == "code") {
      for (B_FigNode* f : figs) found += f->data && f->data->code == a[3];
      return expectCount(("figures of code " + hs::cp932ToUtf8(a[3])).c_str(), found, count, error);
    }
    return badCheck(a, error);
  }
  static bool message(const Args& a, std::string& error) {
    size_t n = a.size();
    int64_t code = 0;
    if (n < 3 || n > 4 || !toInt(a[2], code)) return badCheck(a, error);
    const hs::Event* e = lastOfKinds({"keyed", "statusbar"});
    if (!e) {
      error = "expected message " + a[2] + ", none was shown";
      return false;
    }
    // Both codes are cut to 32 bits, so a code logged as a negative number equals the unsigned
    // word in the script.
    if ((e->code & 0xFFFFFFFF) != (code & 0xFFFFFFFF)) {
      error = "expected message " + hex(code) + ", the last was " + hex(e->code);
      return false;
    }
    if (n == 4 && e->answer != a[3]) {
      error = "expected message " + hex(code) + " answered " + hs::cp932ToUtf8(a[3]) + ", it was answered " + e->answer;
      return false;
    }
    return true;
  }
  static bool postedOrLog(const Args& a, std::string& error) {
    const std::string& what = a[1];
    if (a.size() != 3) return badCheck(a, error);
    // The whole log is searched, not just the last line's events, so something posted much earlier
    // still satisfies the check. A posted text must match completely, while "log" is content with
    // a part of the text or the detail.
    for (const hs::Event& e : hs::events()) {
      if (what == "posted" && e.kind == "posted" && e.text == a[2]) return true;
      if (what == "log" && (e.text.find(a[2]) != std::string::npos || e.detail.find(a[2]) != std::string::npos))
        return true;
    }
    error = "expected " + what + " \"" + hs::cp932ToUtf8(a[2]) + "\", not found";
    return false;
  }
  // The help topics opened so far, in order ("none" for no topic at all).
  static bool help(const Args& a, std::string& error) {
    std::vector<int64_t> wanted;
    if (!(a.size() == 3 && a[2] == "none")) {
      for (size_t i = 2; i < a.size(); ++i) {
        int64_t t = 0;
        if (!toInt(a[i], t)) return badCheck(a, error);
        wanted.push_back(t);
      }
    }
    // "expect help" without a topic is refused here, as it has two words and an empty list.
    // "expect help none" has three and goes on with an empty list, which matches when no topic was
    // opened.
    if (wanted.empty() && a.size() != 3) return badCheck(a, error);
    std::vector<int64_t> got;
    for (const hs::Event& e : hs::events())
      if (e.kind == "help") got.push_back(e.code);
    if (got == wanted) return true;
    auto list = [](const std::vector<int64_t>& v) {
      std::string t;
      for (int64_t x : v) t += (t.empty() ? "" : " ") + std::to_string(x);
      return t.empty() ? std::string("none") : t;
    };
    error = "expected help topics " + list(wanted) + ", opened " + list(got);
    return false;
  }
  static bool diag(const Args& a, std::string& error) {
    int64_t code = 0;
    if (a.size() != 3 || !toInt(a[2], code)) return badCheck(a, error);
    for (const hs::Event& e : hs::events())
      if (e.kind == "diag" && (e.code & 0xFFFFFFFF) == (code & 0xFFFFFFFF)) return true;
    error = "expected diagnostic " + hex(code) + ", not logged";
    return false;
  }
  static bool status(const Args& a, std::string& error) {
    int64_t word = 0;
    if (a.size() != 3 || !toInt(a[2], word)) return badCheck(a, error);
    if (uint32_t(wz::lastStatus()) == uint32_t(word)) return true;
    error = "expected status " + hex(word) + ", the last was " + hex(wz::lastStatus());
    return false;
  }
  // The guidance the input that waits last showed (the host's prompt line).
  static bool prompt(const Args& a, std::string& error) {
    int64_t guidance = 0;
    if (a.size() != 3 || !toInt(a[2], guidance)) return badCheck(a, error);
    const auto& ev = hs::events();
    // The newest prompt decides: the walk skips events of other kinds and stops at the first
    // prompt it meets, whether that one matches or not.
    for (auto it = ev.rbegin(); it != ev.rend(); ++it) {
      if (it->kind != "prompt") continue;
      if (it->code == guidance) return true;
      error = "expected prompt " + hex(guidance) + ", the last was " + hex(it->code);
      return false;
    }
    error = "expected prompt " + hex(guidance) + ", no input asked for anything";
    return false;
  }
  static bool command(const Args& a, std::string& error) {
    if (a.size() != 3) return badCheck(a, error);
    if (wz::active() && wz::commandName() == a[2]) return true;
    error = "expected command \"" + hs::cp932ToUtf8(a[2]) + "\" to run, " +
            (wz::active() ? "\"" + hs::cp932ToUtf8(wz::commandName()) + "\" runs" : "none runs");
    return false;
  }
  // The current cursor, or the cursor changes of the last line before the checks.
  static bool cursor(const Args& a, std::string& error) {
    if (a.size() != 3) return badCheck(a, error);
    if (hs::currentCursor() == a[2]) return true;
    error = "expected the cursor \"" + a[2] + "\", it is \"" + hs::currentCursor() + "\"";
    return false;
  }
  static bool cursors(const Args& a, std::string& error) {
    if (a.size() < 3) return badCheck(a, error);
    std::vector<std::string> want(a.begin() + 2, a.end());
    if (want == std::vector<std::string>{"none"}) want.clear();
    // runLine sets the mark at each line that is not an expect, so several checks in a row see the
    // same changes, those of the last acting line.
    const std::vector<std::string> got = hs::cursorChangesSinceMark();
    if (got == want) return true;
    auto join = [](const std::vector<std::string>& v) {
      std::string o;
      for (const std::string& n : v) o += (o.empty() ? "" : " ") + n;
      return o.empty() ? std::string("none") : o;
    };
    error = "expected the cursor changes " + join(want) + ", they were " + join(got);
    return false;
  }
  // A figure of the current drawing named by its id in a check, with its ports.
  static const FigData* portsOf(const Args& a, size_t i, uint32_t& id, std::string& error) {
    int64_t v = 0;
    if (!toIntIn(a[i], 1, kUint32Max, v)) {
      badCheck(a, error);
      return nullptr;
    }
    id = uint32_t(v);
    BGB_CZum* zum = hs::fig::currentDrawing();
    B_FigNode* n = zum ? bfigNode(zum, id) : nullptr;
    if (!n || !bfigIsAlive(n)) {
      error = "expected figure " + a[i] + ", the drawing has none";
      return nullptr;
    }
    return hs::fig::data(n);
  }
  // A port index of a check's figure.
  static const FigPort* portOf(const Args& a, size_t i, const FigData& d, std::string& error) {
    int64_t port = 0;
    if (!toIntIn(a[i], 0, kInt32Max, port)) {
      badCheck(a, error);
      return nullptr;
    }
    // Ports are counted from 0, so a figure with two ports has 0 and 1. The error takes the
    // figure's id from the word just before the port, which is why a check's form has the port
    // follow its figure directly.
    if (size_t(port) < d.ports.size()) return &d.ports[size_t(port)];
    error = "expected port " + a[i] + " of figure " + a[i - 1] + ", it has " + std::to_string(d.ports.size()) +
            (d.ports.size() == 1 ? " port" : " ports");
    return nullptr;
  }
  // What a figure's ports join, for the message of a failure: "0 -> 13.1, 1 open".
  static std::string jointsText(const FigData& d) {
    std::string o;
    for (size_t i = 0; i < d.ports.size(); ++i) {
      const FigPort& p = d.ports[i];
      o += (i ? ", " : "") + std::to_string(i) +
           (p.partner ? " -> " + std::to_string(p.partner) + "." + std::to_string(p.partnerPort) : " open");
    }
    return o.empty() ? "no ports" : o;
  }
  // A joint holds both ways: the partner's port names the figure and port back.
  static bool jointHolds(uint32_t id, size_t port, const FigPort& p) {
    BGB_CZum* zum = hs::fig::currentDrawing();
    B_FigNode* other = p.partner ? bfigNode(zum, p.partner) : nullptr;
    // The partner's port is tested for a negative number before it is turned into an unsigned
    // index, where -1 would become a huge one. A partner id of 0 means an open port and gave no
    // figure above.
    if (!other || !bfigIsAlive(other) || p.partnerPort < 0) return false;
    const FigData* od = hs::fig::data(other);
    if (size_t(p.partnerPort) >= od->ports.size()) return false;
    const FigPort& q = od->ports[size_t(p.partnerPort)];
    return q.partner == id && q.partnerPort == int16_t(port);
  }
  // "joined ID OTHER": a port of ID is joined with a port of OTHER; "joined ID N OTHER M": port N
  // of ID with port M of OTHER. Joints are checked both ways.
  static bool joinedCheck(const Args& a, std::string& error) {
    if (a.size() != 4 && a.size() != 6) return badCheck(a, error);
    uint32_t id = 0, otherId = 0;
    const FigData* d = portsOf(a, 2, id, error);
    if (!d) return false;
    // Six words name both ports, four just the two figures. The pointers to the wanted ports stay
    // null in the short form, and the loop then accepts the first joint that leads to the other
    // figure.
    const bool byPort = a.size() == 6;
    const FigPort* want = byPort ? portOf(a, 3, *d, error) : nullptr;
    if (byPort && !want) return false;
    const FigData* od = portsOf(a, byPort ? 4 : 3, otherId, error);
    if (!od) return false;
    const FigPort* otherPort = byPort ? portOf(a, 5, *od, error) : nullptr;
    if (byPort && !otherPort) return false;
    for (size_t i = 0; i < d->ports.size(); ++i) {
      const FigPort& p = d->ports[i];
      // Ports are compared by address: want points into this figure's own list, so exactly one
      // turn of the loop gets past this line when a port was named.
      if (byPort && &p != want) continue;
      if (p.partner != otherId || !jointHolds(id, i, p)) continue;
      if (!byPort || &od->ports[size_t(p.partnerPort)] == otherPort) return true;
    }
    error = "expected figure " + a[2] + (byPort ? " port " + a[3] : "") + " joined to figure " + a[byPort ? 4 : 3] +
            (byPort ? " port " + a[5] : "") + "; its ports: " + jointsText(*d);
    return false;
  }
  // "open ID N": port N of ID is joined to nothing.
  static bool openCheck(const Args& a, std::string& error) {
    if (a.size() != 4) return badCheck(a, error);
    uint32_t id = 0;
    const FigData* d = portsOf(a, 2, id, error);
    const FigPort* p = d ? portOf(a, 3, *d, error) : nullptr;
    if (!p) return false;
    if (!p->partner) return true;
    error = "expected port " + a[3] + " of figure " + a[2] + " open, it is joined to figure " +
            std::to_string(p->partner) + " port " + std::to_string(p->partnerPort);
    return false;
  }
  // "threed RESULT [ID]": the answer of the last 3-D view request (0 none, 1 failed, 2 done) and the
  // member handed back.
  static bool threeDCheck(const Args& a, std::string& error) {
    int64_t result = 0, id = 0;
    if (a.size() < 3 || a.size() > 4 || !toInt(a[2], result) || (a.size() == 4 && !toInt(a[3], id)))
      return badCheck(a, error);
    if (CCD_sCThreeDGbl.result != result) {
      error = "expected the 3-D view's result " + a[2] + ", it is " + std::to_string(CCD_sCThreeDGbl.result) +
              (CCD_sCThreeDGbl.message.empty() ? "" : " (" + hs::cp932ToUtf8(CCD_sCThreeDGbl.message) + ")");
      return false;
    }
    if (a.size() == 4) {
      // No member handed back counts as id 0, so "expect threed 1 0" checks that the request
      // failed and gave nothing back.
      const uint32_t got = CCD_sCThreeDGbl.resultNode ? CCD_sCThreeDGbl.resultNode->id : 0;
      if (got != uint32_t(id)) {
        error = "expected figure " + a[3] + " handed back to the 3-D view, it is " + std::to_string(got);
        return false;
      }
    }
    return true;
  }
  // "port ID N X Y Z": port N of ID stands at the point (within 0.001).
  static bool portCheck(const Args& a, std::string& error) {
    if (a.size() != 7) return badCheck(a, error);
    uint32_t id = 0;
    const FigData* d = portsOf(a, 2, id, error);
    const FigPort* p = d ? portOf(a, 3, *d, error) : nullptr;
    if (!p) return false;
    double v[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i)
      if (!toNumber(a[4 + i], v[i])) return badCheck(a, error);
    const double got[3] = {p->pos.x, p->pos.y, p->pos.z};
    bool same = true;
    // Each axis is compared by itself, so a point off by 0.001 on all three still passes. The loop
    // keeps the result of the earlier axes.
    for (size_t i = 0; i < 3; ++i) same = same && std::fabs(got[i] - v[i]) <= 0.001;
    if (same) return true;
    char at[96];
    std::snprintf(at, sizeof at, "%.10g %.10g %.10g", got[0], got[1], got[2]);
    error = "expected port " + a[3] + " of figure " + a[2] + " at " + a[4] + " " + a[5] + " " + a[6] + ", it is at " + at;
    return false;
  }
  static bool idle(const Args& a, std::string& error) {
    if (a.size() != 2) return badCheck(a, error);
    if (!wz::active()) return true;
    error = "expected no command to run, \"" + hs::cp932ToUtf8(wz::commandName()) + "\" runs";
    return false;
  }
};

// The largest size_t serves as "no upper limit": no word count can exceed it, so step() needs no
// extra test.
constexpr size_t kAny = size_t(-1);

// The one table of the verbs: the parser, the errors and the reference all read it.
const SessionVerbs::Verb SessionVerbs::kVerbs[] = {
    {"load", "load NAME", "load the plug-in libNAME.so and add its lookup export NAME_Search", 1, 1, load},
    {"new", "new", "an empty drawing becomes the current one", 0, 0, fresh},
    {"open", "open FILE", "open a drawing file", 1, 1, openOrSave},
    {"save", "save FILE", "save the current drawing (its folder is made)", 1, 1, openOrSave},
    {"run", "run TEXT...", "type a command text into the command box and press Enter", 1,
     kAny, run},
    {"undo", "undo", "undo the current drawing's last command (no command may run)", 0, 0, undo},
    {"point", "point X Y [Z]", "a picked point in sheet units", 2, 3, pointOrMove},
    {"value", "value N | value \"TEXT\"", "a typed value for the current input (number or text)", 1, 1, value},
    {"pick", "pick ID | pick X Y | pick ID X Y",
     "pick a figure by its id (also \"#12\", \"fig#12\"; the pick lands on its first point), at a point (the "
     "figure there), or by its id at a point on it (where figures meet, the one named)",
     1, 3, pick},
    {"omit", "omit MEMBER PARTNER", "draw an omission mark on MEMBER where it passes under PARTNER (figure ids)", 2, 2,
     omit},
    {"group", "group NAME ID...", "put the figures (ids) into one new placement group of that name", 2, kAny, group},
    {"sanitary", "sanitary ID...",
     "make members of the air-conditioning product (ids, kind 0x500) members of the sanitary product (kind 0x600), as a "
     "drawing of the sanitary product holds them",
     1, kAny, sanitary},
    {"line", "line X1 Y1 X2 Y2", "draw a plain line (a segment figure) from X1 Y1 to X2 Y2 on the current drawing", 4, 4,
     line},
    {"threed", "threed ID X Y Z DISTANCE | threed off",
     "hand the next command a move from the host's 3-D view, as its drag does: member ID moved along the direction "
     "(X, Y, Z) by the real DISTANCE (the request stays until \"threed off\")",
     1, 5, threeD},
    {"section", "section KIND X Y [X2 Y2 X3 Y3]",
     "cut a section of the current drawing as the CAD's own section command does (1 front: along x through the "
     "point, 2 right side: along y through it, 3 along the line from X Y to X2 Y2 looking toward X3 Y3); it opens in "
     "a window of its own and becomes the current drawing",
     3, 7, section},
    {"view", "view ZID activate|minimize|restore|plan",
     "act on the window of the open drawing ZID: click into it (it becomes the current drawing), minimise it or "
     "restore it; plan: open a further plan window of its floor (a plan of its own with its sheets, listed with it "
     "both ways), which becomes the current drawing",
     2, 2, view},
    {"move", "move X Y", "a cursor move: the input's tracking callbacks and preview", 2, 2, pointOrMove},
    {"key", "key KEY", "a key of the command's input", 1, 1, key},
    {"hold", "hold KEYS", "hold modifier keys (shift, ctrl, alt; ctrl+shift both) for the steps after it, until the next "
     "\"hold\" (\"hold none\" lets them go): a point or pick with Ctrl held is a Ctrl+click",
     1, 1, hold},
    {"event", "event WORD", "a raw event word (0x90001)", 1, 1, event},
    {"suspend", "suspend", "suspend the running command (phase 1500)", 0, 0, suspendOrResume},
    {"resume", "resume", "resume it (phase 1600)", 0, 0, suspendOrResume},
    {"panel", "panel CONTROL VALUE", "set a control of the open command-bar panel, by its id", 2, 2, panel},
    {"dialog", "dialog ID set CONTROL VALUE | dialog ID press CONTROL | dialog ID key CONTROL KEY | dialog ID dblclick CONTROL ROW | dialog ID move CONTROL | dialog ID json FILE | dialog ID ok | dialog ID cancel",
     "queue an action for the modal dialog with template ID (a key pressed in a control: \"ctrl+a\"; a double click on row ROW of a list, from 0; the mouse moved over a control, 0 the dialog itself; json: the session's JSON written to FILE as the dialog stands when it takes its next action)", 2, 4, dialog},
    {"window", "window ID set CONTROL VALUE | window ID press CONTROL | window ID enter CONTROL | window ID key CONTROL KEY | window ID dblclick CONTROL ROW | window ID tab N",
     "act in the open window with template ID (\"panel\": the command-bar panel): set a control, press a button, "
     "press Enter or a key in a control, double-click row ROW of a list, click tab N (from 0, or a tab's text) of "
     "the tab control of the window or of the sheet it is a page of",
     3, 4, window},
    {"answer", "answer ANSWER", "queue the answer to the next message box", 1, 1, answer},
    {"set", "set NAME VALUE", "set a host value", 2, 2, set},
    {"layer", "layer NUMBER shown|locked|hidden",
     "show, lock (seen but not picked) or hide a layer of the current drawing", 2, 2, layer},
    {"import", "import FILE", "import an IFC file into the current drawing as the host starts it (its dialogs answered by \"dialog\")",
     1, 1, import},
    {"sheet", "sheet add NAME | sheet draw NAME | sheet lock NAME | sheet open NAME | sheet hide NAME | sheet show NAME | sheet move NAME ID...",
     "add a sheet of that name to the current drawing, make the named sheet the current sheet (on which the "
     "commands draw from now), close it to editing (shown, not picked) or open it again, switch its display off "
     "or on again, or move figures (ids) "
     "onto it as the CAD's move-to-sheet command does (their joints stay; an undo of its own)",
     2, kAny, sheet},
    {"json", "json FILE", "write the drawing and the session's log as JSON", 1, 1, write},
    {"svg", "svg FILE", "write the drawing as an SVG picture", 1, 1, write},
    {"expect", "expect CHECK ...", "an assertion; a failed one fails the session", 1, kAny, expect},
    {"attr", "attr ID lineType N | attr ID colour C | attr ID colours C1 C2 C3 C4 C5 | attr ID widths W1 W2 W3 W4 W5 | attr ID paint PEN VALUE",
     "give a member its line type, its five colours or line widths (thick, medium, thin, single line, single line "
     "with flanges) or its body paint (\"paint 0 0\" takes it away), as the CAD's attribute change does",
     3, 7, attr},
};

// The row of null pointers ends the table, and the loops over the checks stop at its null name.
// New rows go before it, next to the rows that share their name.
const SessionVerbs::Check SessionVerbs::kChecks[] = {
    {"figures", "expect figures N", "live top-level figures", figures},
    {"figures", "expect figures kind KIND N", "of a 16-bit kind (0x500)", figures},
    {"figures", "expect figures code CODE N", "of a part code", figures},
    {"message", "expect message CODE [ANSWER]", "the last keyed message (and its answer)", message},
    {"posted", "expect posted TEXT", "a command text was posted", postedOrLog},
    {"log", "expect log TEXT", "an event whose text or detail holds TEXT", postedOrLog},
    {"diag", "expect diag CODE", "a diagnostic with this code was logged", diag},
    {"help", "expect help TOPIC ... | expect help none", "the help topics opened so far, in order", help},
    {"status", "expect status WORD", "the last status word a step answered", status},
    {"prompt", "expect prompt GUIDANCE", "the guidance the input that waits last showed", prompt},
    {"command", "expect command NAME", "this command runs", command},
    {"idle", "expect idle", "no command runs", idle},
    {"cursor", "expect cursor NAME", "the current cursor (arrow, wait ...)", cursor},
    {"cursors", "expect cursors NAME... | expect cursors none",
     "the cursor changes, in order, of the last line before the checks", cursors},
    {"control", "expect control ID CONTROL VALUE", "a control of an open window (ID a template id or \"panel\") holds VALUE",
     controlCheck},
    {"import", "expect import N", "the answer of the last IFC import (0 done, 2 cancelled ...)", importResult},
    {"sheets", "expect sheets N", "sheets of the current drawing", sheets},
    {"sheet", "expect sheet NAME", "a sheet of this name", sheets},
    {"joined", "expect joined ID OTHER", "a port of figure ID is joined with one of figure OTHER (both ways)", joinedCheck},
    {"joined", "expect joined ID N OTHER M", "port N of figure ID (ports counted from 0) is joined with port M of OTHER",
     joinedCheck},
    {"open", "expect open ID N", "port N of figure ID is joined to nothing", openCheck},
    {"port", "expect port ID N X Y Z", "port N of figure ID stands at the point (within 0.001)", portCheck},
    {"threed", "expect threed RESULT [ID]", "the answer of the 3-D view's request (0 none, 1 failed, 2 done) and the member handed back", threeDCheck},
    {nullptr, nullptr, nullptr, nullptr},
};

const SessionVerbs::Verb* SessionVerbs::find(const std::string& name) {
  for (const Verb& v : kVerbs)
    if (name == v.name) return &v;
  return nullptr;
}

std::string SessionVerbs::form(const std::string& verb) {
  const Verb* v = find(verb);
  // An unknown verb gives back its own name, so an error that asks for a form has something to
  // print in either case.
  return v ? v->form : verb;
}

std::string Session::reference() {
  auto column = [](std::string left, size_t width) {
    // A text that fills the column or is longer gets two blanks, so the description does not run
    // into it.
    if (left.size() < width) left.resize(width, ' ');
    else left += "  ";
    return left;
  };
  std::string o = "Session verbs (one a line; \"#\" starts a comment; \"TEXT WITH BLANKS\" in double quotes):\n";
  for (const SessionVerbs::Verb& v : SessionVerbs::kVerbs) {
    std::string form = v.form;
    // a long form is written one alternative a line
    size_t bar;
    // While a form is wider than the column and has another alternative, its first alternative is
    // printed on a line of its own. The last piece, or whatever has shrunk to 34 characters, stays
    // in form and shares its line with the description.
    while (form.size() > 34 && (bar = form.find(" | ")) != std::string::npos) {
      o += "  " + form.substr(0, bar) + " |\n";
      form = form.substr(bar + 3);
    }
    o += "  " + column(form, 34) + v.what + "\n";
  }
  o += "\nKeys: " + joined(namesOf(kKeys)) + "\n";
  o += "Answers: " + joined(answerNames()) + "\n";
  o += "\nHost values for set:\n";
  for (const SetName& sn : kSetNames) {
    // A name without a number to apply takes a text (a folder, a label, a "N PIPE JOINT" entry).
    std::string range = sn.whole  ? " (" + std::to_string(sn.lo) + " to " + std::to_string(sn.hi) + ")"
                        : sn.apply ? " (a number)"
                                   : " (a text)";
    o += "  " + column(sn.name, 14) + sn.what + range + "\n";
  }
  o += "  " + column("gridFont", 14) + "font of the current drawing's grid-line tags (a text)\n";
  o += "\nChecks for expect:\n";
  for (const SessionVerbs::Check* c = SessionVerbs::kChecks; c->name; ++c) o += "  " + column(c->form, 34) + c->what + "\n";
  o += "\nFile names follow the platform's path mapping: a backslash separates folders, and a name is\n"
       "found without regard to case. An answer or dialog action that no box or dialog took fails the\n"
       "session at its end, naming the line that queued it.\n";
  return o;
}

bool Session::step(const std::vector<std::string>& a, std::string& error) {
  const std::string& verb = a[0];
  const SessionVerbs::Verb* v = SessionVerbs::find(verb);
  if (!v) {
    std::vector<std::string> names;
    for (const SessionVerbs::Verb& k : SessionVerbs::kVerbs) names.push_back(k.name);
    error = "unknown verb \"" + hs::cp932ToUtf8(verb) + "\"" + suggestion(verb, names) +
            " (hostsim --help lists the verbs)";
    return false;
  }
  // The failure of an earlier import comes up here and this line is not run. Other checks may
  // stand between the import and "expect import", as an expect does not raise it. It is cleared so
  // that finish() does not report it again.
  if (!m_importFailure.empty() && verb != "expect") {
    error = m_importFailure + kUnexpectedImportFailure;
    m_importFailure.clear();
    return false;
  }
  const size_t n = a.size() - 1;
  // The verb in a[0] is not counted, to match lo and hi in the table.
  if (n < v->lo || n > v->hi) {
    error = verb + ": wrong number of arguments (expected " + v->form + ")";
    return false;
  }
  return v->run(*this, a, error);
}

bool Session::runLine(const std::string& line, std::string& error) {
  std::vector<std::string> args;
  if (!tokenize(line, args, error)) return false;
  // A blank or comment line returns before the marks below are set, so it may stand between an
  // action and its checks without changing what "expect cursors" sees.
  if (args.empty()) return true;
  // Words reach the host as CP932, as a user types them; the file names of open, save, json and
  // svg are this machine's own names and go through the path mapping as written.
  const bool fileVerb = args[0] == "open" || args[0] == "save" || args[0] == "json" || args[0] == "svg";
  for (size_t i = 0; i < args.size(); ++i)
    if (!(fileVerb && i == 1)) args[i] = hs::utf8ToCp932(args[i]);
  // This index splits the log: whatever the line causes lies from here on. The host check, the
  // refusal, the reached steps and the trace all read from it.
  size_t firstEvent = hs::events().size();
  if (args[0] != "expect") hs::markCursorChanges();
  // Errors left from before this line are thrown away, so that checkHost blames the line for its
  // own errors alone. The list of dialog actions taken is emptied for the same reason.
  wz::takeErrors();
  m_taken.clear();
  bool ok = step(args, error);
  // Posted commands are delivered before the host is checked, so their errors and events count as
  // this line's. This is done even when the verb failed.
  deliverPosted();
  // The steps reached: every command start the line made, and the step that waits after it.
  for (size_t i = firstEvent, n = hs::events().size(); i < n; ++i)
    if (const hs::Event& e = hs::events()[i]; e.kind == "command" && e.code > 0) m_reached.insert({e.detail, int(e.code)});
  if (wz::active()) m_reached.insert({wz::commandName(), wz::currentStep()});
  std::string hostError;
  // The host is checked whatever the verb answered. A verb's own error has precedence, then the
  // host's, then a plain "failed"; a verb that answered true still fails the line when the host
  // recorded an error.
  bool hostOk = checkHost(firstEvent, hostError);
  if (!ok && error.empty()) error = hostOk ? args[0] + ": failed" : hostError;
  if (ok && !hostOk) {
    error = hostError;
    ok = false;
  }
  // An input the command did not take is no failure of the session (the designer is told and
  // goes on), but it is never silent: it goes to the error output and the diagnostics.
  std::string refused = ok ? refusal(args, firstEvent) : "";
  // the command and step that refused it, when one still runs
  const std::string at = wz::active() ? " (" + hs::cp932ToUtf8(wz::commandName()) + " step " +
                                            std::to_string(wz::currentStep()) + ")"
                                      : "";
  auto report = [&](const std::string& where, const std::string& input, const std::string& why) {
    // The log holds CP932 and the error output UTF-8, so the same report is written in both forms.
    hs::logEvent({"diag", 0, "input refused: " + hs::utf8ToCp932(why), "", hs::utf8ToCp932(where + ": " + input + at)});
    if (m_err) *m_err << where << ": refused: " << input << at << ": " << why << "\n";
  };
  if (!refused.empty()) {
    const std::string text = hs::cp932ToUtf8(line);
    report(m_where, text.substr(text.find_first_not_of(" \t")), refused);
  }
  // a dialog action the control did not take, as it refuses a user's (disabled, locked)
  for (size_t i = firstEvent, n = hs::events().size(); ok && i < n; ++i) {
    // The end of the loop was fixed before it began, because report() adds events to the log and
    // those are not to be looked at again.
    const hs::Event& e = hs::events()[i];
    if (e.kind != "note" || e.text != "dialog action refused") continue;
    const std::string detail = hs::cp932ToUtf8(e.detail);
    // The detail reads "input: reason". For "window 5 tab 2: the page shown was not left" the
    // input is the part before the colon, and the reason starts two characters after it, past the
    // blank.
    report(actionWhere(i), detail.substr(0, detail.find(':')), detail.substr(detail.find(':') + 2));
  }
  // A command name that no plug-in knows: the nearest one that a loaded plug-in has.
  if (!ok && args[0] == "run" && error.find("\" not found (error") != std::string::npos) {
    std::string name = args[1];
    // A leading @ is no part of the command's name and would count as a slip in the comparison, so
    // it is taken off before the nearest name is sought.
    if (!name.empty() && name[0] == '@') name.erase(0, 1);
    error += suggestion(name, commandNames());
  }
  if (m_trace) trace(m_where, line, firstEvent, !refused.empty());
  return ok;
}

bool Session::checkHost(size_t firstEvent, std::string& error) {
  // Taking the errors also empties the host's list. The first one is reported, as later ones may
  // just follow from it.
  auto errors = wz::takeErrors();
  if (!errors.empty()) {
    error = hs::cp932ToUtf8(errors.front());
    return false;
  }
  const auto& ev = hs::events();
  for (size_t i = firstEvent; i < ev.size(); ++i) {
    if (ev[i].kind == "diag" && ev[i].detail == "unknown message") {
      error = "figure message " + hex(ev[i].code) + " has no handler";
      return false;
    }
    // a dialog action for a control the dialog lacks: the script is wrong where it queued it
    if (ev[i].kind == "note" && ev[i].text == "dialog action has no control") {
      // The detail is split at its first colon: what stands before it names the action, what
      // follows says why it was not taken. The line shown is the one that queued the action, not
      // the one during which the dialog ran.
      error = "the action for " + hs::cp932ToUtf8(ev[i].detail.substr(0, ev[i].detail.find(':'))) + " queued at " +
              actionWhere(i) + " was not taken:" + hs::cp932ToUtf8(ev[i].detail.substr(ev[i].detail.find(':') + 1));
      return false;
    }
    if (ev[i].kind == "wizard" && ev[i].text == kQueueDoesNotSettle) {
      error = kQueueDoesNotSettle;
      return false;
    }
  }
  return true;
}

std::string Session::actionWhere(size_t event) const {
  // The entries stand in the order the actions were taken, so the last one at or before the event
  // is its cause. With actions taken at 10 and 14, an event at 12 belongs to the first and one at
  // 15 to the second. The question mark is left when the event came before the first action.
  std::string where = m_taken.empty() ? m_where : "?";   // a refusal of the line's own input
  for (const auto& [at, line] : m_taken)
    if (at <= event) where = line;
  return where;
}

std::string Session::refusal(const std::vector<std::string>& args, size_t firstEvent) const {
  const std::string& verb = args[0];
  // Only verbs that feed an input to the running command can have it refused. A cursor move is
  // left out: trace() marks it as refused, but nothing is reported.
  const bool input = verb == "point" || verb == "pick" || verb == "value";
  if (!input) return "";
  const auto& ev = hs::events();
  std::string shown;   // the last message the step showed: the command's own reason
  std::string why;
  bool stayed = false;   // the step kept the input open: a refusal when it said why (a step that
                         // collects picks in a list of its own also stays, without a word)
  for (size_t i = firstEvent; i < ev.size(); ++i) {
    const hs::Event& e = ev[i];
    if (e.kind == "keyed" || e.kind == "statusbar" || e.kind == "msgbox") {
      const std::string text = hs::cp932ToUtf8(
          e.kind == "msgbox" ? e.text : hs::frame::messageText(uint32_t(e.code), hs::frame::splitInserts(e.text)));
      shown = e.kind == "msgbox" ? "message box \"" + text + "\""
                                 : "message " + hex(e.code) + (text.empty() ? "" : " \"" + text + "\"");
    } else if (input && e.kind == "wizard" && e.detail == "note" &&
               (e.text.rfind("pick refused", 0) == 0 || e.text.rfind("selection freed", 0) == 0 ||
                e.text == "pick: no figure at the point")) {
      why = e.text;
    } else if (input && e.kind == "status" && asksAgain(e.code) &&
               e.detail.rfind("phase=1200", 0) == 0) {
      // Staying alone proves nothing; the sign is weighed together with a shown message after the
      // loop. The status must come from phase 1200 and be the ask-again code, with or without the
      // redraw bit.
      stayed = true;
    } else if (e.kind == "wizard" && e.detail == "note" && e.text.find("ends at its step's request") != std::string::npos) {
      // a chain stage that gave up ended there: what it answered is no refusal of the input
      stayed = false;
      shown.clear();
    }
  }
  // Without a note from the host, a refusal takes both signs: the step stayed and it showed a
  // message. When the host did note a reason, that reason comes first and the step's message is
  // added to it.
  if (why.empty() && stayed && !shown.empty()) return "the step kept it out (status 0x08300000): " + shown;
  if (why.empty()) return "";
  return shown.empty() ? why : why + "; " + shown;
}

void Session::trace(const std::string& where, const std::string& line, size_t firstEvent, bool refused) {
  std::ostream& o = *m_trace;
  o << where << ": " << line << "\n";
  const auto& ev = hs::events();
  for (size_t i = firstEvent; i < ev.size(); ++i) {
    const hs::Event& e = ev[i];
    // Keyed and status bar messages are logged as a code with their inserts, so the text a user
    // would have seen is put together here. Other events carry their text as it is.
    const std::string text = hs::cp932ToUtf8(e.kind == "keyed" || e.kind == "statusbar"
                                                 ? hs::frame::messageText(uint32_t(e.code), hs::frame::splitInserts(e.text))
                                                 : e.text);
    const std::string answer = e.answer + (e.byDefault ? " (default)" : "");
    if (e.kind == "command") o << "  command " << hs::cp932ToUtf8(e.detail) << " starts: " << text << "\n";
    else if (e.kind == "prompt") o << "  prompt " << e.code << " (" << e.detail << ")\n";
    else if (e.kind == "keyed") o << "  message " << hex(e.code) << (text.empty() ? "" : " \"" + text + "\"") << " -> " << answer << "\n";
    else if (e.kind == "statusbar") o << "  status bar " << hex(e.code) << (text.empty() ? "" : " \"" + text + "\"") << "\n";
    else if (e.kind == "msgbox") o << "  message box \"" << text << "\" (" << hs::cp932ToUtf8(e.detail) << ") -> " << answer << "\n";
    else if (e.kind == "dialog") o << "  dialog " << e.code << " \"" << text << "\" -> " << answer << "\n";
    else if (e.kind == "status")
      o << "  status " << hex(e.code) << " "
        << (refused && e.text == "move" && asksAgain(e.code) ? "refused" : e.text) << "\n";
    else if (e.kind == "posted" && !text.empty()) o << "  posted \"" << text << "\"\n";
    else if (e.kind == "diag" && e.text.rfind("input refused", 0) == 0) o << "  " << text << "\n";
    else if (e.kind == "diag") o << "  diagnostic " << hex(e.code) << " (" << e.detail << ")\n";
    else if (e.kind == "wizard") o << "  host: " << text << "\n";
  }
}

bool Session::runText(const std::string& name, const std::string& text, std::ostream& err) {
  // The stream is kept by address for reports made while the lines run, such as refused inputs and
  // JSON files that a dialog could not write, so it has to outlive the calls that run the script.
  m_err = &err;
  // a byte-order mark that an editor put before the first line is no part of the script
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  // The three bytes of the mark are cut off before the text is split into lines; left in place
  // they would become part of the first word and make its verb unknown. Columns in errors on the
  // first line count from after them.
  std::istringstream in(bom ? text.substr(3) : text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // The position is set before the line runs because queued answers and actions copy it, and
    // finish() prints it for those that were not taken.
    m_where = name + ":" + std::to_string(lineNo);
    size_t bad = 0;
    // Lines are tested one at a time as they come up, so those before a bad one have already run.
    // The column in the report counts bytes from 1.
    if (!validUtf8(line, bad)) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[bad]));
      err << m_where << ": the session is not UTF-8 text (byte " << byte << " at column " << bad + 1
          << "); save it as UTF-8\n";
      return false;
    }
    std::string error;
    if (!runLine(line, error)) {
      // The first line that fails ends the script; the lines after it are not run.
      err << m_where << ": " << error << "\n";
      return false;
    }
  }
  return true;
}

bool Session::finish(const std::string& lastScript, std::ostream& note) {
  // The checks below all run and gather in this one answer, so a single call names everything that
  // is left over.
  bool ok = true;
  if (wz::active()) {
    note << lastScript << ": end of the session while command \"" << hs::cp932ToUtf8(wz::commandName())
         << "\" waits at step " << wz::currentStep() << "; the command is ended\n";
    // A command still waiting is ended first, since its end may show a box or dialog that takes an
    // answer from the queues checked below. A waiting command is noted but is no failure by
    // itself; it becomes one when ending it does not work.
    size_t firstEvent = hs::events().size();
    wz::takeErrors();
    bool ended = wz::end();
    deliverPosted();
    std::string error;
    // The host is checked before the answer of the end is looked at, so its error text, if there
    // is one, is in the note in both cases.
    if (!checkHost(firstEvent, error) || !ended) {
      note << lastScript << ": ending the command failed" << (error.empty() ? "" : ": " + error) << "\n";
      ok = false;
    }
  }
  if (!m_importFailure.empty()) {
    note << m_importFailure << kUnexpectedImportFailure << "\n";
    m_importFailure.clear();
    ok = false;
  }
  // What the script queued and nobody took: the script expected a box or dialog that never came.
  for (const QueuedAnswer& q : m_answers) {
    note << q.where << ": answer \"" << hs::buttonName(q.button) << "\" was queued here, but no message box took it\n";
    ok = false;
  }
  // The queues are emptied after the report, so a second call does not name the same entries
  // again.
  m_answers.clear();
  for (auto& [id, actions] : m_dialogs) {
    for (const QueuedAction& q : actions) {
      note << q.where << ": an action for dialog " << id << " was queued here, but that dialog never took it\n";
      ok = false;
    }
  }
  m_dialogs.clear();
  return ok;
}

bool Session::runFile(const std::string& path, std::ostream& err) {
  std::stringstream ss;
  if (path == "-") {
    // The standard input is read to its end before the first line runs, so a script typed by hand
    // starts when the input is closed.
    ss << std::cin.rdbuf();
    return runText("<stdin>", ss.str(), err);
  }
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  // Opening a folder as a stream can succeed on some systems and then read as nothing, which would
  // pass as an empty script. The test for a regular file turns that into an error.
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    err << path << ": cannot read the session\n";
    return false;
  }
  ss << in.rdbuf();
  return runText(path, ss.str(), err);
}

}  // namespace hs::app
