// The wizard: the host side of the step protocol. A command runs as one "run": its driver gets
// phase 1100 to start, 1200 for every input, 1300 to do the work, 1400 to end, 1500/1600 to
// suspend and resume; the status word that the step answers through bclbWizdEndTrue decides
// what comes next (the meanings are listed in wizard.h).
#include "wizard.h"
#include "bclb_wizdcb.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include "bgb_inputmode.h"
#include "bgb_snap.h"
#include "figstore.h"
#include "bfigelem.h"
#include "bgb_iflayer.h"
#include "bgb_reqtomain.h"
#include "bsel.h"
#include "framekit.h"
#include "geomkit.h"
#include "forms.h"
#include "figstore_internal.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"
#include "win32/reset_first.h"

namespace {

// A typed number as the 32-bit word of the input records: rounded toward zero and held to the
// word's range, so a huge or undefined value never makes an undefined conversion.
int32_t wholeValue(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return int32_t(v);
}


using hs::wizard::Act;
using hs::wizard::Answer;

struct PickStore {
  B_CAEAR<tagBCD_PickRec> list{8, 8};
  std::vector<int> inputOf;   // input index of each record
  std::vector<bool> pending;  // added by the event in progress, not yet taken
};

struct Run {
  bool active = false;
  std::string name;
  BCD_StepFunc driver = nullptr;
  int16_t step = 0;          // the requested step; 0 lets the analysis take the first
  tagBCD_WIZD_Save* rec = nullptr;
  int cur = 0;
  // The inputs a forward move left, in order: a back-out returns to the last of them.
  std::vector<int> trail;
  bool waiting = false;
  bool suspended = false;
  bool chainStage = false;   // started by "@name n" as a stage of the command it interrupted
  size_t firstEvent = 0;     // the log's length when the run started
};

struct EventResult {
  bool answered = false;
  bool failed = false;       // bclbWizdEndFalse
  bool refused = false;      // a scripted status-matrix refusal
  bool notAStep = false;     // the command's analysis found the requested step outside it
  int32_t word = 0;
  int32_t error = 0;         // the event's error as the driver left it
  bool endAsked = false;     // the step sent notification 63: its command is to end
  bool posted = false;       // the step posted a message during the event
};

// A suspended run that another command interrupted: it waits, with the records it had
// initialised, until the command run inside it has ended.
struct HeldRun {
  Run run;
  std::set<tagBCD_WIZD_Save*> initialised;
};

struct Lookup {
  std::string module;
  BCD_SearchFunc fn = nullptr;
  std::set<std::string> names;   // the commands the module lists; empty when it gave none
};

struct Engine {
  std::vector<Lookup> lookups;
  Run run;
  std::set<tagBCD_WIZD_Save*> initialised;
  std::vector<HeldRun> held;
  // Pick lists are kept for the life of the process: the step records that point at them are
  // static data of the plug-ins.
  std::map<tagBCD_WIZD_Save*, std::unique_ptr<PickStore>> picks;
  std::deque<DWORD> matrixRefusals;
  std::deque<int> startAnswers;
  EventResult current;
  int depth = 0;
  int32_t lastStatus = 0;
  int16_t inputZid = 0;      // window id of the input being handed to the step
  tagRPT3 cursor;
  std::vector<std::string> errors;
};
Engine& E() {
  static Engine e;
  return e;
}

void clearPicks(PickStore& ps) {
  ps.list.RemoveAll();
  ps.inputOf.clear();
  ps.pending.clear();
}

void resetWizard() {
  Engine& e = E();
  e.lookups.clear();
  e.run = Run{};
  e.initialised.clear();
  e.held.clear();
  for (auto& kv : e.picks) {
    clearPicks(*kv.second);
    kv.first->pickCount = 0;
  }
  e.matrixRefusals.clear();
  e.startAnswers.clear();
  e.current = EventResult{};
  e.depth = 0;
  e.lastStatus = 0;
  e.cursor = tagRPT3{};
  e.errors.clear();
}
const bool g_registered = (hs::registerReset(resetWizard), true);

std::string hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

void fail(const std::string& message, int64_t code = 0) {
  E().errors.push_back(message);
  hs::logEvent({"wizard", code, message, "", "error"});
}

void note(const std::string& message) { hs::logEvent({"wizard", 0, message, "", "note"}); }

PickStore& picksOf(tagBCD_WIZD_Save* rec) {
  auto& slot = E().picks[rec];
  if (!slot) slot = std::make_unique<PickStore>();
  return *slot;
}

void syncPickFields(tagBCD_WIZD_Save* rec) {
  PickStore& ps = picksOf(rec);
  rec->pickList = &ps.list;
  rec->pickCount = int32_t(ps.list.GetSize());
}

// Removes the records that match: pending ones, or those of inputs at or after `fromInput`.
void dropPicks(tagBCD_WIZD_Save* rec, bool pendingOnly, int fromInput) {
  if (!rec) return;
  PickStore& ps = picksOf(rec);
  for (uint32_t i = ps.list.GetSize(); i-- > 0;) {
    bool drop = pendingOnly ? bool(ps.pending[i]) : (ps.pending[i] || ps.inputOf[i] >= fromInput);
    if (!drop) continue;
    ps.list.RemoveAt(i);
    ps.inputOf.erase(ps.inputOf.begin() + i);
    ps.pending.erase(ps.pending.begin() + i);
  }
  syncPickFields(rec);
}

void commitPicks(tagBCD_WIZD_Save* rec) {
  if (!rec) return;
  PickStore& ps = picksOf(rec);
  for (size_t i = 0; i < ps.pending.size(); ++i) ps.pending[i] = false;
}

// Removes the last taken pick when it belongs to `input`; whether there was one.
bool dropLastPickOf(tagBCD_WIZD_Save* rec, int input) {
  if (!rec) return false;
  PickStore& ps = picksOf(rec);
  const uint32_t n = ps.list.GetSize();
  if (n == 0 || ps.pending[n - 1] || ps.inputOf[n - 1] != input) return false;
  ps.list.RemoveAt(n - 1);
  ps.inputOf.pop_back();
  ps.pending.pop_back();
  syncPickFields(rec);
  return true;
}

bool hasCommittedPicks(tagBCD_WIZD_Save* rec) {
  if (!rec) return false;
  PickStore& ps = picksOf(rec);
  for (bool p : ps.pending)
    if (!p) return true;
  return false;
}

int inputCount(const Run& r) {
  if (!r.rec || r.rec->inputCount <= 0) return 1;
  return r.rec->inputCount;
}

tagBCD_IF_Item callbackItem() {
  tagBCD_IF_Item item{};
  item.counter = BCD_PHASE_INPUT;
  item.reqStep = E().run.step;
  item.word1 = BGB_sCSys.curZid;
  return item;
}

EventResult sendEvent(int16_t phase) {
  Engine& e = E();
  Run& r = e.run;
  tagBCD_IF_Item item{};
  item.counter = phase;
  item.reqStep = r.step;
  item.word1 = e.inputZid ? e.inputZid : BGB_sCSys.curZid;
  e.inputZid = 0;
  e.current = EventResult{};
  const uint64_t endsBefore = hs::frame::endRequests();
  const size_t postsBefore = hs::postedMessageCount();
  ++e.depth;
  r.driver(&item);
  --e.depth;
  e.current.error = item.error;
  e.current.endAsked = hs::frame::endRequests() != endsBefore;
  e.current.posted = hs::postedMessageCount() > postsBefore;
  if (item.counter != phase + 1)
    fail("driver of \"" + r.name + "\" left the counter at " + std::to_string(item.counter) +
         " after phase " + std::to_string(phase));
  return e.current;
}

// The fixed forms of the point inputs: the callbacks by step record and input, and the form shown.
struct FixFormState {
  std::map<std::pair<const tagBCD_WIZD_Save*, int>, BCD_WizdFunc> funcs;
  BDP_HTEMP handle = 1;
  bool handed = false;
};
FixFormState& fixForms() {
  static FixFormState f;
  return f;
}
void killFixForm() {
  FixFormState& f = fixForms();
  if (f.handle != 1) bdspTempDel(&f.handle);
  f.handle = 1;
}
// A reset drops every display, and with them the handle kept here (the callbacks stay: their
// records are the plug-ins').
const bool g_fixFormReset = (hs::registerReset([] { fixForms().handle = 1; }), true);
// Asks the current input's fixed-form callback for the form of the points given so far; an
// input without one shows none.
void refreshFixForm() {
  Run& r = E().run;
  FixFormState& f = fixForms();
  BCD_WizdFunc fn = nullptr;
  if (r.active && r.rec) {
    auto it = f.funcs.find({r.rec, r.cur});
    if (it != f.funcs.end()) fn = it->second;
  }
  if (!fn) {
    killFixForm();
    return;
  }
  tagBCD_IF_Item item = callbackItem();
  f.handed = false;
  fn(&item, r.rec);
  if (!f.handed) killFixForm();
}

void follow(const EventResult& res, int phase);

void finishRun(const char* why) {
  Engine& e = E();
  Run& r = e.run;
  if (!r.active) return;
  note("command \"" + r.name + "\" " + why);
  const bool stage = r.chainStage;
  if (r.rec) {
    dropPicks(r.rec, false, 0);
  }
  // The base point a step wrote for its next drag is that command's: the next command starts
  // without one.
  BGB_sParmData.hasPoint2 = 0;
  r = Run{};
  // A command's changes are one undo unit at most: what a command left open when it ended is
  // closed with it (a command that closed its own units leaves an empty one, which is not made).
  // A command run inside a suspended one is part of that one's unit.
  if (e.held.empty() && hs::fig::currentDrawing()) burPartition();
  // A lock the command put on the selection conditions ends with it (a command run inside a
  // suspended one leaves that one's lock).
  if (e.held.empty()) BGB_sCSel.SetActSelCndLock(0);
  // So do the wizard's temporary figures.
  if (e.held.empty()) bclbWizdTempFigKillAll();
  if (e.held.empty()) killFixForm();
  // The command that this one interrupted is the current one again, still suspended: it goes
  // on when it is resumed. A stage of a command chain gives the chain back at once: the command
  // that started it resumes (phase 1600).
  if (!e.held.empty()) {
    e.run = std::move(e.held.back().run);
    e.initialised = std::move(e.held.back().initialised);
    e.held.pop_back();
    if (stage && e.run.suspended && e.depth == 0) {
      note("command \"" + e.run.name + "\" goes on after its stage");
      EventResult res = sendEvent(BCD_PHASE_RESUME);
      follow(res, BCD_PHASE_RESUME);
    } else {
      note("command \"" + e.run.name + "\" is suspended");
    }
  }
}

void follow(const EventResult& res, int phase);

void beginInput() {
  Run& r = E().run;
  r.waiting = true;
  tagBCD_WIZD_Save* rec = r.rec;
  if (!rec) return;
  rec->curInput = r.cur;
  tagBCD_IF_Item item = callbackItem();
  if (rec->selDefs) {
    tagBCD_SelDef& sd = rec->selDefs[r.cur];
    if (sd.selCond) sd.selCond(&item, rec);
    if ((sd.mode & 0x300) && sd.selStart) sd.selStart(&item, rec);
  }
  if (rec->selMode && rec->selStartFunc) rec->selStartFunc(&item, rec);
  if (rec->promptDefs && rec->promptDefs[r.cur].enable)
    hs::logEvent({"prompt", rec->promptDefs[r.cur].guidance, "", "", "input " + std::to_string(r.cur)});
  refreshFixForm();
}

void endWithPhase();

// `done`: the command did its work (a stage of a chain then ends); else it backed out to its
// first input and goes on from there.
void restartAtFirstInput(bool done = true) {
  Run& r = E().run;
  // A stage of a command chain runs once: done, it ends and the chain goes on.
  if (r.chainStage && done) {
    endWithPhase();
    return;
  }
  dropPicks(r.rec, false, 0);
  r.cur = 0;
  r.trail.clear();
  beginInput();
}

// Sends phase 1300 and follows its answer; a run that would move past its inputs again starts
// over at its first input instead of executing twice.
void execute() {
  Run& r = E().run;
  r.waiting = false;
  EventResult res = sendEvent(BCD_PHASE_EXEC);
  follow(res, BCD_PHASE_EXEC);
  if (r.active && !r.waiting) restartAtFirstInput();
}

void moveTo(int target, int phase) {
  Run& r = E().run;
  if (target < 0) target = 0;
  if (target < r.cur) dropPicks(r.rec, false, target);
  if (target >= inputCount(r)) {
    if (phase == BCD_PHASE_EXEC) return;   // execute() starts over
    execute();
    return;
  }
  if (target > r.cur) r.trail.push_back(r.cur);
  while (!r.trail.empty() && r.trail.back() >= target) r.trail.pop_back();
  r.cur = target;
  beginInput();
}

// The input a back-out returns to: the one the step came from (one before it when the run
// came to it another way, such as a resume at a later input).
int previousInput(const Run& r) { return r.trail.empty() ? r.cur - 1 : r.trail.back(); }

void endWithPhase() {
  Run& r = E().run;
  r.waiting = false;
  EventResult res = sendEvent(BCD_PHASE_END);
  if (!r.active) return;
  Answer a = res.answered ? hs::wizard::decode(res.word, BCD_PHASE_END) : Answer{};
  if (!res.answered || a.act != Act::Ended) note("command \"" + r.name + "\" did not answer its end");
  finishRun("ended");
}

// Why a step answered its start with no status word, for a reader: the last diagnostic the
// command logged since it started (the source and site of the report), else the event's error.
std::string whyNotStarted(const EventResult& res) {
  const auto& ev = hs::events();
  for (size_t i = ev.size(); i > E().run.firstEvent; --i)
    if (ev[i - 1].kind == "diag") return "the step reported " + ev[i - 1].text;
  if (res.error) return "the step ended its start without an answer, with error " + hex(uint32_t(res.error));
  return "the step ended its start without an answer";
}

void follow(const EventResult& res, int phase) {
  Engine& e = E();
  Run& r = e.run;
  if (!r.active) return;
  if (res.failed) {
    finishRun("abandoned");
    return;
  }
  if (!res.answered) {
    if (phase == BCD_PHASE_START) {
      // A plug-in tells a step it does not carry yet from one that failed by the event's error.
      const bool unbuilt = res.error == ERROR_CALL_NOT_IMPLEMENTED;
      const std::string step = " (step " + std::to_string(r.step) + ")";
      if (unbuilt) fail("command \"" + r.name + "\" is not built yet" + step, res.error);
      else if (!res.refused) fail("command \"" + r.name + "\" did not start" + step + ": " + whyNotStarted(res));
      finishRun(unbuilt ? "is not built yet" : "did not start");
    } else {
      dropPicks(r.rec, true, 0);
      if (phase != BCD_PHASE_END && phase != BCD_PHASE_EXEC) r.waiting = true;
    }
    return;
  }
  Answer a = hs::wizard::decode(res.word, phase);
  // A stage of a command chain that gives up from inside (notification 63) ends whatever input
  // it named: its end phase runs and the chain goes back to the command that started it, which
  // reads how the stage went from their shared records. A command of its own stays where its
  // answer puts it (a cancelled dialog asked again, a refused save left at its input).
  if (res.endAsked && r.chainStage && phase != BCD_PHASE_END && a.act != Act::Ended &&
      a.act != Act::Unknown) {
    note("command \"" + r.name + "\" ends at its step's request");
    if (phase == BCD_PHASE_RESUME) r.suspended = false;
    endWithPhase();
    return;
  }
  // A resume answered with a move to another input goes on from there.
  if (phase == BCD_PHASE_RESUME && a.act != Act::Suspended) r.suspended = false;
  switch (a.act) {
    case Act::Unknown:
      finishRun("failed");
      return;
    case Act::Started:
      r.cur = 0;
      r.trail.clear();
      beginInput();
      return;
    case Act::Take:
      commitPicks(r.rec);
      moveTo(r.cur + a.n, phase);
      return;
    case Act::Move:
      dropPicks(r.rec, true, 0);
      moveTo(r.cur + a.n, phase);
      return;
    case Act::GoTo:
      dropPicks(r.rec, true, 0);
      dropPicks(r.rec, false, a.n);
      moveTo(a.n, phase);
      return;
    case Act::BackOut:
      // Backed out of a later input, the step goes back to the input before it, whose picks
      // are given again; at its first input it starts over, or ends when nothing is taken.
      dropPicks(r.rec, true, 0);
      if (r.cur > 0) {
        moveTo(previousInput(r), phase);
        return;
      }
      if (!hasCommittedPicks(r.rec)) {
        endWithPhase();
      } else {
        restartAtFirstInput(false);
      }
      return;
    case Act::Executed:
      if (phase == BCD_PHASE_EXEC) {
        r.waiting = false;   // execute() starts over
      } else {
        restartAtFirstInput();
      }
      return;
    case Act::Ended:
      finishRun("ended");
      return;
    case Act::Suspended:
      r.suspended = true;
      return;
    case Act::Resumed:
      r.suspended = false;
      if (!r.waiting) {
        beginInput();
      } else if (r.rec && r.rec->promptDefs && r.rec->promptDefs[r.cur].enable) {
        // The input waited through the interruption: its guidance is shown again, as the step
        // may have changed it on resuming.
        hs::logEvent({"prompt", r.rec->promptDefs[r.cur].guidance, "", "", "input " + std::to_string(r.cur)});
      }
      return;
    case Act::Posted:
      // A stage of a chain that answers "another command" without posting one is done with:
      // it ends, and the chain goes on.
      if (r.chainStage && !res.posted && phase == BCD_PHASE_INPUT) {
        dropPicks(r.rec, true, 0);
        endWithPhase();
        return;
      }
      [[fallthrough]];
    case Act::Preview:
    case Act::HostAnswered:
      dropPicks(r.rec, true, 0);
      if (phase == BCD_PHASE_START || phase == BCD_PHASE_INPUT) {
        if (!r.waiting) beginInput();
      }
      return;
  }
}

bool needInput(const char* what) {
  Run& r = E().run;
  if (!r.active) {
    fail(std::string(what) + ": no command is running");
    return false;
  }
  if (!r.waiting) {
    fail(std::string(what) + ": command \"" + r.name + "\" is not waiting for an input");
    return false;
  }
  if (r.suspended) {
    fail(std::string(what) + ": command \"" + r.name + "\" is suspended");
    return false;
  }
  return true;
}

// Runs the pick checks of the current input on the record just added; false when refused.
bool pickAccepted(tagBCD_WIZD_Save* rec, B_FigNode* node, void* pr) {
  Run& r = E().run;
  tagBCD_IF_Item item = callbackItem();
  if (node && !BGB_sCSel.Accepts(node, pr)) {
    note("pick refused by the selection conditions");
    return false;
  }
  auto judge = [&](BCD_WizdFunc fn, const char* what) {
    if (!fn) return true;
    int v = fn(&item, rec);
    if (v == BCD_CB_ACCEPT) return true;
    if (v == BCD_CB_FREED) {
      dropPicks(rec, false, r.cur);
      note(std::string("selection freed by the ") + what);
    } else {
      note(std::string("pick refused by the ") + what);
    }
    return false;
  };
  if (rec->selDefs) {
    tagBCD_SelDef& sd = rec->selDefs[r.cur];
    if (node && !judge(sd.pickFilter, "pick filter")) return false;
    if ((sd.mode & 0x300) && !judge(sd.selEnd, "selection end")) return false;
  }
  if (rec->selMode && !judge(rec->selEndFunc, "selection end")) return false;
  return true;
}

enum class Given { Point, Pick, Number, Text, Word };

// The element of a picked figure under the point, within the drawing's pick aperture.
bool elementAt(B_FigNode* node, const tagRPT3& p, int16_t zid, B_FigElem* out) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return bfigGetElemAt(node, &p, zum ? zum->pickAperture : 10, out) == 1;
}

// A point or pick clicked with Ctrl held carries the modifier bit that the steps read as a
// Ctrl+click.
static uint32_t clickWord(uint32_t word) {
  if (GetKeyState(VK_SHIFT) < 0) word |= hs::wizard::EV_MODIFIER;   // a Shift+click carries the modifier bit
  return GetKeyState(VK_CONTROL) < 0 ? word | hs::wizard::EV_NEXT_BASE : word;
}

bool giveInput(Given kind, uint32_t word, const tagRPT3& p, B_FigNode* node, double number,
               const std::string& text, int16_t zid) {
  Engine& e = E();
  Run& r = e.run;
  tagBCD_WIZD_Save* rec = r.rec;
  BGB_sParmData.eventWord = word;
  BGB_sParmData.point = tagRPT{p.x, p.y};
  BGB_sParmData.value = number;
  if (kind == Given::Number) BGB_sParmData.point.x = number;
  std::snprintf(BGB_sParmData.text, sizeof BGB_sParmData.text, "%s", text.c_str());
  if (kind == Given::Point || kind == Given::Pick) {
    BGB_sCSys.curPoint = tagRPT{p.x, p.y};
    e.cursor = p;
  }
  if (rec) {
    if (rec->inputItems) {
      tagBCD_InputItem& it = rec->inputItems[r.cur];
      it.node = node;
      it.zid = zid;
      it.point = p;
      it.value = wholeValue(number);
      it.dvalue = number;
      std::snprintf(it.text, sizeof it.text, "%s", text.c_str());
    }
    if (kind == Given::Point || kind == Given::Pick) {
      PickStore& ps = picksOf(rec);
      tagBCD_PickRec pr{};
      pr.zid = zid;
      pr.point = p;
      pr.node = node;
      ps.list.Add(pr);
      ps.inputOf.push_back(r.cur);
      ps.pending.push_back(true);
      syncPickFields(rec);
      // In element pick mode the checks see the element of the figure under the pick, and the
      // selection keeps it with the figure.
      B_FigElem elem;
      const bool elementMode = node && BGB_sCSel.pickMode == 1;
      const bool byElement = elementMode && elementAt(node, p, zid, &elem);
      void* picked = elementMode ? (byElement ? static_cast<void*>(&elem) : nullptr)
                                 : static_cast<void*>(ps.list.GetAt(ps.list.GetSize() - 1));
      // A step that works on a pre-selection takes its picks into the host selection (before its
      // selection check looks at it; a refused pick leaves it again).
      // So does a selection input (a window selection): each figure picked in it that the
      // selection conditions take joins the host selection.
      const bool selInput = rec->selDefs && (rec->selDefs[r.cur].mode & 0x300);
      const bool selects = ((rec->selMode && r.cur == 0) || selInput) && node && BGB_sCSel.Accepts(node, picked) &&
                           (byElement ? bselExecSelectElem(zid, &elem, 1) : bselExecSelect(zid, node, 1)) == 1;
      if (!pickAccepted(rec, node, picked)) {
        if (selects && byElement) bselExecSelectElem(zid, &elem, 0);
        else if (selects) bselExecSelect(zid, node, 0);
        dropPicks(rec, true, 0);
        beginInput();
        return true;
      }
      rec->pickZid = zid;
      rec->pickZid2 = 0;
      rec->inputValue.pt = tagRPT{p.x, p.y};
      // In a selection input each pick only adds to the selection (the checks and the
      // selection end ran above); a key (Enter) ends the selection and reaches the step.
      if (selInput) {
        dropPicks(rec, true, 0);
        rec->inputGiven = r.cur;
        rec->curInput = r.cur;
        return true;
      }
    } else if (kind == Given::Number) {
      rec->inputValue.num = wholeValue(number);
    }
    rec->inputGiven = r.cur;
    rec->curInput = r.cur;
  }
  r.waiting = false;
  e.inputZid = zid;
  EventResult res = sendEvent(BCD_PHASE_INPUT);
  follow(res, BCD_PHASE_INPUT);
  return true;
}

bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

}  // namespace

// ---- status words ---------------------------------------------------------------------------

namespace hs::wizard {

Answer decode(int32_t word, int phase) {
  Answer a;
  if (word < 0) return a;
  a.redraw = (word & BCD_REDRAW) != 0;
  int32_t w = word & ~BCD_REDRAW;
  switch (w) {
    case 0:
      if (a.redraw) a.act = phase == BCD_PHASE_START ? Act::Started : Act::HostAnswered;
      return a;
    case 0x2000001: a.act = Act::BackOut; return a;
    case 0x2000011: a.act = Act::Preview; return a;
    case 0x2000012: a.act = Act::HostAnswered; return a;
    case 0x2000021: a.act = Act::Started; return a;
    case 0x2000022: a.act = Act::Executed; return a;
    case 0x2000023: a.act = Act::Ended; return a;
    case 0x2000024: a.act = Act::Suspended; return a;
    case 0x2000025: a.act = Act::Resumed; return a;
    case 0x2000026: a.act = Act::Posted; return a;
    default: break;
  }
  int n = int16_t(uint16_t(w & 0xFFFF));
  int32_t base = w - n;
  if (base == BCD_TAKE_STAY) {
    a.act = Act::Take;
    a.n = n;
  } else if (base == BCD_ASK_AGAIN) {
    if (phase == BCD_PHASE_START && n == 1) {
      a.act = Act::Started;
    } else {
      a.act = Act::Move;
      a.n = n;
    }
  } else if (w >= 0x10000000 && w < 0x10000100) {
    a.act = Act::GoTo;
    a.n = w - 0x10000000;
  }
  return a;
}

const char* actName(Act act) {
  switch (act) {
    case Act::Started: return "started";
    case Act::Take: return "take";
    case Act::Move: return "move";
    case Act::GoTo: return "goto";
    case Act::BackOut: return "back out";
    case Act::Executed: return "executed";
    case Act::Ended: return "ended";
    case Act::Suspended: return "suspended";
    case Act::Resumed: return "resumed";
    case Act::Posted: return "posted";
    case Act::Preview: return "preview";
    case Act::HostAnswered: return "host answered";
    case Act::Unknown: return "unknown";
  }
  return "unknown";
}

void addLookup(const std::string& module, BCD_SearchFunc fn) { addLookup(module, fn, {}); }

void addLookup(const std::string& module, BCD_SearchFunc fn, std::vector<std::string> names) {
  if (!fn) return;
  for (auto& l : E().lookups)
    if (l.module == module) return;
  E().lookups.push_back({module, fn, std::set<std::string>(names.begin(), names.end())});
}

bool hasLookup() { return !E().lookups.empty(); }

bool start(const std::string& commandText) {
  Engine& e = E();
  if (e.depth > 0) {
    fail("command \"" + commandText + "\" cannot start while an event is handled");
    return false;
  }
  // "name [step] [argument]"
  std::string line = commandText;
  while (!line.empty() && line.front() == ' ') line.erase(line.begin());
  const bool stage = !line.empty() && line.front() == '@';
  if (stage) line.erase(line.begin());
  size_t sp = line.find(' ');
  std::string name = line.substr(0, sp);
  std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
  int16_t step = 0;
  std::string arg;
  if (!rest.empty()) {
    size_t sp2 = rest.find(' ');
    std::string first = rest.substr(0, sp2);
    double v = 0;
    // the range first: converting a value past int's range is undefined
    if (parseNumber(first, v) && v > 0 && v < 32768 && v == std::trunc(v)) {
      step = int16_t(v);
      arg = sp2 == std::string::npos ? "" : rest.substr(sp2 + 1);
    } else {
      arg = rest;
    }
  }
  if (name.empty()) {
    fail("empty command text");
    return false;
  }
  if (name.size() > 11) {
    fail("command name \"" + name + "\" is longer than 11 bytes");
    return false;
  }
  if (e.lookups.empty()) {
    fail("command \"" + name + "\": no plug-in is loaded");
    return false;
  }
  // A command typed while another is suspended runs inside it; any other running command ends.
  // A stage of a command chain ("@name n") suspends the command that posted it and runs inside it.
  if (stage && e.run.active && !e.run.suspended) {
    EventResult res = sendEvent(BCD_PHASE_SUSPEND);
    follow(res, BCD_PHASE_SUSPEND);
    if (e.run.active && !e.run.suspended) {
      fail("command \"" + e.run.name + "\" did not let the stage \"" + line + "\" run");
      return false;
    }
  }
  const bool chained = stage && e.run.active && e.run.suspended;
  if (e.run.active && !e.run.suspended) endWithPhase();
  if (e.run.active && e.run.suspended) {
    e.held.push_back({std::move(e.run), std::move(e.initialised)});
    e.run = Run{};
    e.initialised.clear();
  }
  size_t errorsBefore = e.errors.size();

  BCD_StepFunc driver = nullptr;
  int32_t lastError = 0;
  // The modules that list the name; every module when none does.
  std::vector<const Lookup*> asked;
  for (const Lookup& l : e.lookups)
    if (l.names.count(name)) asked.push_back(&l);
  if (asked.empty())
    for (const Lookup& l : e.lookups) asked.push_back(&l);
  // The next module after `from` whose lookup answers the name with a driver; `from` moves past it.
  size_t from = 0;
  auto nextDriver = [&]() -> BCD_StepFunc {
    while (from < asked.size()) {
      const Lookup* l = asked[from++];
      BCD_CmdSearchItem req{};
      req.code = 1000;
      std::memcpy(req.name, name.data(), name.size());
      int found = l->fn(&req);
      if (req.code != 1001) note("lookup of " + l->module + " did not answer code 1001");
      if (found == 1 && req.driver) return req.driver;
      lastError = req.error;
    }
    return nullptr;
  };
  driver = nextDriver();
  if (!driver) {
    fail("command \"" + name + "\" not found (error " + hex(uint32_t(lastError)) + ")", lastError);
    // A stage that cannot start gives the chain back to the command that posted it.
    if (chained && !e.held.empty()) {
      e.run = std::move(e.held.back().run);
      e.initialised = std::move(e.held.back().initialised);
      e.held.pop_back();
      EventResult back = sendEvent(BCD_PHASE_RESUME);
      follow(back, BCD_PHASE_RESUME);
    }
    return false;
  }
  hs::logEvent({"command", step, line, "", name});
  e.run = Run{};
  e.run.active = true;
  e.run.name = name;
  e.run.driver = driver;
  e.run.step = step;
  e.run.firstEvent = hs::events().size();
  e.run.chainStage = chained;
  e.initialised.clear();
  BGB_sReqToMain = BGB_CReqToMain{};
  EventResult res = sendEvent(BCD_PHASE_START);
  // A step number the first module's command does not have is offered to the next module that
  // answers the name, in load order: "bchange 502" is a step of the drawing plug-in's command, not
  // of the design plug-in's, whichever of the two was loaded first.
  while (!res.answered && !res.failed && res.notAStep && step != 0) {
    BCD_StepFunc other = nextDriver();
    if (!other) break;
    note("step " + std::to_string(step) + " is not a step of the first \"" + name +
         "\" found: the next module that answers the name runs it");
    e.run.driver = other;
    e.run.firstEvent = hs::events().size();
    BGB_sReqToMain = BGB_CReqToMain{};
    res = sendEvent(BCD_PHASE_START);
  }
  follow(res, BCD_PHASE_START);
  // A step that takes no input asked for its input phase at once.
  if (e.run.active && e.run.waiting && BGB_sReqToMain.request == 1 && BGB_sReqToMain.kind == BGB_REQ_NO_INPUT) {
    BGB_sReqToMain = BGB_CReqToMain{};
    event(EV_CONFIRM);
  }
  if (!arg.empty() && e.run.active && e.run.waiting) {
    if (arg[0] == '^') {
      tagRPT3 p;
      if (std::sscanf(arg.c_str() + 1, "%lf,%lf", &p.x, &p.y) == 2) {
        point(p);
      } else {
        text(arg);
      }
    } else {
      double v = 0;
      if (parseNumber(arg, v)) {
        value(v);
      } else {
        text(arg);
      }
    }
  }
  return e.errors.size() == errorsBefore;
}

bool end() {
  // The run and every suspended run it was started in, innermost first.
  while (E().run.active) {
    const size_t held = E().held.size();
    endWithPhase();
    if (E().run.active && E().held.size() == held) break;   // it did not end
  }
  return true;
}

namespace {
// A reset first ends the command still running (and those it runs inside) with the closing phase,
// as the host ends it on closing, so that its bars and dialogs close before their windows go. A
// command that does not end is dropped by the loop's own reset.
void endBeforeReset() {
  if (E().depth == 0) end();
}
const bool g_endsFirst = (hs::registerResetFirst(endBeforeReset), true);
}  // namespace

// A point from outside must be one a drawing can hold.
static bool inRange(const char* what, const tagRPT3& p) {
  if (hs::fig::pointOk(p)) return true;
  fail(std::string(what) + ": coordinates out of range (finite values within +-1e12 only)");
  return false;
}

bool point(const tagRPT3& p, int16_t zid) {
  if (!inRange("point", p) || !needInput("point")) return false;
  if (zid == 0) zid = BGB_sCSys.curZid;
  // A click is caught on the point of the drawn figures that the host's snap mode asks for.
  tagRPT3 at = p;
  bgbSnapPoint(bgbZidToPtr(zid), p, &at);
  return giveInput(Given::Point, clickWord(EV_POINT), at, nullptr, 0, "", zid);
}

// The figure of an id in the current drawing as a pick names it: null with the run failed when
// there is none; *layerRefused set (and noted) when its layer is hidden or locked.
static B_FigNode* figureToPick(uint32_t id, bool* layerRefused) {
  *layerRefused = false;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  B_FigNode* node = zum ? bfigNode(zum, id) : nullptr;
  if (!node) {
    fail("pick: no figure " + std::to_string(id));
    return nullptr;
  }
  if (!bfigLayerOf(node).IsPickable()) {   // a figure of a hidden or locked layer cannot be picked
    note("pick refused by the layer: figure " + std::to_string(id) + "'s layer is " +
         (bfigLayerOf(node).IsShown() ? "locked" : "hidden"));
    *layerRefused = true;
  }
  return node;
}

bool pickId(uint32_t id) {
  if (!needInput("pick")) return false;
  bool layerRefused = false;
  B_FigNode* node = figureToPick(id, &layerRefused);
  if (!node) return false;
  if (layerRefused) return true;
  tagRPT3 p;
  if (node->data && !node->data->points.empty()) p = node->data->points.front();
  return giveInput(Given::Pick, clickWord(EV_PICK), p, node, 0, "", BGB_sCSys.curZid);
}

// Whether a click at a plan point can fall on a figure: the point lies within the pick aperture
// of the box that holds the figure's points, ports and drawn lines (a click inside a duct's
// outline, on its end line or on its axis).
static bool clickFallsOn(BGB_CZum* zum, B_FigNode* node, const tagRPT3& p) {
  const double ap = zum->pickAperture > 0 ? zum->pickAperture : 0;
  for (B_FigNode* h : hs::fig::queryPoint(zum, p, ap))
    if (h == node) return true;
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  B_FigElem e;
  e.figure = node;
  B_CForm f;
  for (e.index = 0; bobjGetForm(&e, &f); ++e.index)
    for (const tagRPT3& q : f.Poly3()) {
      lo[0] = std::min(lo[0], q.x), hi[0] = std::max(hi[0], q.x);
      lo[1] = std::min(lo[1], q.y), hi[1] = std::max(hi[1], q.y);
    }
  return p.x >= lo[0] - ap && p.x <= hi[0] + ap && p.y >= lo[1] - ap && p.y <= hi[1] + ap;
}

bool pickIdAt(uint32_t id, const tagRPT3& p) {
  if (!inRange("pick", p) || !needInput("pick")) return false;
  bool layerRefused = false;
  B_FigNode* node = figureToPick(id, &layerRefused);
  if (!node) return false;
  if (layerRefused) return true;
  if (!clickFallsOn(bgbZidToPtr(BGB_sCSys.curZid), node, p)) {
    char at[64];
    std::snprintf(at, sizeof at, "(%g, %g)", p.x, p.y);
    fail("pick: figure " + std::to_string(id) + " is not at " + at);
    return false;
  }
  return giveInput(Given::Pick, clickWord(EV_PICK), p, node, 0, "", BGB_sCSys.curZid);
}

// How far from the points its extent holds a figure's drawn lines may lie (half the widest member
// and more).
constexpr double kOutlineReach = 5000;

// Among the figures listed, the one a click at the point lands on by what is drawn: of those on
// a pickable layer and of a kind the selection takes, the one whose element (a side of its
// outline, an end line, its axis, a line of its symbol) lies nearest the point within the
// drawing's pick aperture. Of two as near (within the length tolerance, as where a bend's rim in
// plan runs through another's leg), one whose extent holds the point (`held`), else the first
// listed. Null when none is drawn there.
static B_FigNode* nearestDrawn(BGB_CZum* zum, const std::vector<B_FigNode*>& figures, const tagRPT3& p,
                               const std::vector<B_FigNode*>& held) {
  constexpr double kAsNear = 0.001;
  auto holds = [&held](B_FigNode* h) { return std::find(held.begin(), held.end(), h) != held.end(); };
  B_FigNode* node = nullptr;
  double best = 1e300;
  for (B_FigNode* h : figures) {
    B_FigElem e;
    B_CForm f;
    if (!bfigLayerOf(h).IsPickable() || !BGB_sCSel.AllowsKind(h->kind) ||
        bfigGetElemAt(h, &p, zum->pickAperture, &e) != 1 || !bobjGetForm(&e, &f))
      continue;
    const double d = hs::fig::planDistToForm(p, f);
    if (!node || d < best - kAsNear || (d <= best + kAsNear && holds(h) && !holds(node))) best = d, node = h;
  }
  return node;
}

bool pickAt(const tagRPT3& p) {
  if (!inRange("pick", p) || !needInput("pick")) return false;
  B_FigNode* node = nullptr;
  if (BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid)) {
    // The figure drawn nearest under the click is picked, in either pick mode: a part set in a
    // run rather than the bend whose extent reaches back over the whole leg, a duct by its side
    // (which lies away from the points its extent holds). Its drawn lines lie within reach of its
    // extent (half the widest member and more).
    const auto held = hs::fig::queryPoint(zum, p, 1.0);
    node = nearestDrawn(zum, hs::fig::queryPoint(zum, p, kOutlineReach + zum->pickAperture), p, held);
    // Nothing drawn there: the first figure whose extent holds the click (inside a wide duct,
    // away from its lines). Figures of hidden and locked layers are not there for a click.
    for (auto it = held.begin(); !node && it != held.end(); ++it)
      if (bfigLayerOf(*it).IsPickable() && BGB_sCSel.AllowsKind((*it)->kind)) node = *it;
  }
  if (!node) {
    note("pick: no figure at the point");
    return true;
  }
  // A step that measures from vertices has the click caught on the figure's nearest vertex.
  tagRPT3 at = p;
  if (BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid)) bgbInputCatchVertex(node, p, zum->pickAperture, &at);
  return giveInput(Given::Pick, clickWord(EV_PICK), at, node, 0, "", BGB_sCSys.curZid);
}

bool value(double v) {
  if (!needInput("value")) return false;
  return giveInput(Given::Number, EV_NUMBER, E().cursor, nullptr, v, "", BGB_sCSys.curZid);
}

bool text(const std::string& cp932) {
  if (!needInput("value")) return false;
  double v = 0;
  parseNumber(cp932, v);
  return giveInput(Given::Text, EV_NUMBER, E().cursor, nullptr, v, cp932, BGB_sCSys.curZid);
}

bool event(uint32_t word) {
  if (!needInput("event")) return false;
  return giveInput(Given::Word, word, E().cursor, nullptr, 0, "", BGB_sCSys.curZid);
}

bool backOneInput() {
  if (!needInput("key")) return false;
  return event(EV_CANCEL);
}

bool key(Key k) {
  if (!needInput("key")) return false;
  Run& r = E().run;
  switch (k) {
    case Key::Enter: return event(EV_CONFIRM);
    case Key::Escape:
      if (r.cur == 0 && !hasCommittedPicks(r.rec)) {
        endWithPhase();
        return true;
      }
      return event(EV_CANCEL);
    case Key::Back:
      if (r.rec && r.rec->pickDefs && r.rec->pickDefs[r.cur].callback) {
        tagBCD_IF_Item item = callbackItem();
        r.rec->pickDefs[r.cur].callback(&item, r.rec);
        // An input that gathers several points (each taken with its picks kept) steps back
        // over its last point: the back callback undid what that point made, the point is
        // dropped and the same input goes on from the one before. An input that holds none of
        // its own points backs out as a cancel does.
        if (dropLastPickOf(r.rec, r.cur)) {
          beginInput();
          return true;
        }
      }
      return event(EV_CANCEL);
    case Key::Pattern: return event(EV_PATTERN);
    case Key::Choice: return event(EV_CHOICE);
    case Key::Annotation: return event(EV_ANNOTATION);
  }
  return false;
}

bool move(const tagRPT3& p) {
  if (!inRange("move", p)) return false;
  Engine& e = E();
  e.cursor = p;
  BGB_sCSys.curPoint = tagRPT{p.x, p.y};
  Run& r = e.run;
  if (!r.active || !r.waiting || !r.rec || !r.rec->inputDefs) return true;
  tagBCD_InputDef& def = r.rec->inputDefs[r.cur];
  tagBCD_IF_Item item = callbackItem();
  // A tracking callback may end the input with a status word (a drawing that is gone finishes
  // the step); the host follows it as the answer of an input.
  const EventResult before = e.current;
  e.current = EventResult{};
  const int cur = r.cur;
  tagBCD_PromptDef* prompt = r.rec->promptDefs ? &r.rec->promptDefs[cur] : nullptr;
  const int16_t shown = prompt ? prompt->guidance : 0;
  ++e.depth;
  if (def.func1) def.func1(&item, r.rec);
  if (def.func2) def.func2(&item, r.rec);
  --e.depth;
  // The prompt line follows a guidance the tracking callbacks changed for the waiting input.
  if (prompt && r.waiting && r.cur == cur && prompt->enable && prompt->guidance != shown)
    hs::logEvent({"prompt", prompt->guidance, "", "", "input " + std::to_string(cur)});
  const EventResult res = e.current;
  e.current = before;
  if (res.answered && !res.failed) {
    r.waiting = false;
    follow(res, BCD_PHASE_INPUT);
  }
  return true;
}

bool suspend() {
  Run& r = E().run;
  if (!r.active) {
    fail("suspend: no command is running");
    return false;
  }
  EventResult res = sendEvent(BCD_PHASE_SUSPEND);
  follow(res, BCD_PHASE_SUSPEND);
  return true;
}

bool resume() {
  Run& r = E().run;
  if (!r.active) {
    fail("resume: no command is running");
    return false;
  }
  EventResult res = sendEvent(BCD_PHASE_RESUME);
  follow(res, BCD_PHASE_RESUME);
  return true;
}

void refuseMatrix(DWORD lastError) { E().matrixRefusals.push_back(lastError); }
void queueStartAnswer(int v) { E().startAnswers.push_back(v); }

bool active() { return E().run.active; }
const std::string& commandName() { return E().run.name; }
int16_t currentStep() { return E().run.step; }
int currentInput() { return E().run.cur; }
int32_t lastStatus() { return E().lastStatus; }
tagBCD_WIZD_Save* currentRecord() { return E().run.rec; }
const tagRPT3& cursor() { return E().cursor; }

std::vector<std::string> takeErrors() {
  std::vector<std::string> out;
  out.swap(E().errors);
  return out;
}
bool hasErrors() { return !E().errors.empty(); }

}  // namespace hs::wizard

// ---- the calls of drivers and steps -------------------------------------------------------

int bclbIfAnalyze(tagBCD_IF_Item* item, uint8_t* status, int16_t* stepNo, int16_t n, int16_t base) {
  if (!item || !status || !stepNo || n <= 0) return 0;
  Run& r = E().run;
  int16_t step;
  if (item->counter == BCD_PHASE_RESUME) {
    step = *stepNo;
  } else if (r.active && r.step != 0) {
    step = r.step;
  } else if (*stepNo > base && *stepNo <= base + n) {
    step = *stepNo;
  } else {
    step = int16_t(base + 1);
  }
  if (step <= base || step > base + n) {
    note("step " + std::to_string(step) + " is not a step of the command");
    E().current.notAStep = true;
    return 0;
  }
  *stepNo = step;
  if (r.active) r.step = step;
  return 1;
}

int bclbStatusMatrix(int16_t counter, uint8_t /*status*/, int32_t /*matrixWord*/) {
  auto& q = E().matrixRefusals;
  if (q.empty()) return 1;
  DWORD err = q.front();
  q.pop_front();
  E().current.refused = true;
  SetLastError(err);
  hs::logEvent({"wizard", int64_t(err), "status matrix refused", "", "phase=" + std::to_string(counter)});
  return 0;
}

int bclbWizdStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  Engine& e = E();
  if (!item || !rec) return -1;
  if (e.run.active) e.run.rec = rec;
  if (e.initialised.insert(rec).second && rec->initFunc) rec->initFunc(rec);
  syncPickFields(rec);
  if (!e.startAnswers.empty()) {
    int v = e.startAnswers.front();
    e.startAnswers.pop_front();
    hs::logEvent({"wizard", v, "host answer", "", "phase=" + std::to_string(item->counter)});
    return v;
  }
  return 0;
}

namespace {

// The error word a step hands back with its answer goes into the diagnostics, with the command
// and the phase it came from.
void logStepError(int32_t msg, int phase) {
  const std::string& name = E().run.name;
  hs::logEvent({"diag", int64_t(uint32_t(msg)), "step ended with error " + hex(uint32_t(msg)), "",
                (name.empty() ? std::string() : "\"" + name + "\" ") + "phase " + std::to_string(phase)});
}

}  // namespace

int bclbWizdEndTrue(tagBCD_IF_Item* item, tagBCD_WIZD_Save* /*rec*/, int32_t status, int32_t msg,
                    int32_t /*reserved*/) {
  Engine& e = E();
  int phase = item ? item->counter : 0;
  e.current.answered = true;
  e.current.word = status;
  e.lastStatus = status;
  Answer a = hs::wizard::decode(status, phase);
  hs::logEvent({"status", int64_t(uint32_t(status)), hs::wizard::actName(a.act), "",
                "phase=" + std::to_string(phase) + (msg ? " msg=" + hex(uint32_t(msg)) : "")});
  if (a.act == Act::Unknown) {
    hs::logEvent({"diag", int64_t(uint32_t(status)), hex(uint32_t(status)), "", "unknown status word"});
    fail("unknown status word " + hex(uint32_t(status)) + " at phase " + std::to_string(phase), status);
    return 0;
  }
  // An error word with the answer: the phase ended, but its work went wrong.
  if (msg) logStepError(msg, phase);
  return 1;
}

int bclbWizdEndFalse(tagBCD_IF_Item* item, tagBCD_WIZD_Save* /*rec*/, int32_t msg, int32_t /*reserved*/) {
  Engine& e = E();
  e.current.answered = true;
  e.current.failed = true;
  hs::logEvent({"status", 0, "failed", "",
                "phase=" + std::to_string(item ? item->counter : 0) + (msg ? " msg=" + hex(uint32_t(msg)) : "")});
  if (msg) logStepError(msg, item ? item->counter : 0);
  return 0;
}

int bclbZidExistChk(int16_t zid) {
  if (zid == 0) return 0;
  return bgbZidToPtr(zid) != nullptr ? 1 : 0;
}

int bclbGetMousePos(tagRPT3* point, int16_t zid) {
  if (!point || !bclbZidExistChk(zid)) return 0;
  *point = E().cursor;
  return 1;
}

int bclbGetMousePos(tagRPT* point, int16_t zid) {
  tagRPT3 p;
  if (!point || !bclbGetMousePos(&p, zid)) return 0;
  *point = tagRPT{p.x, p.y};
  return 1;
}

int bclbWizdCallBackSelEndFig(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  return bselGetSelCount(BGB_sCSys.curZid) > 0 ? 0 : BCD_CB_REFUSE;
}

namespace {
// The wizard's temporary figure of the given points: its display handle, window and points.
struct WizardTempFig {
  BDP_HTEMP handle = 1;
  int16_t zid = 0;
  std::vector<tagRPT> points;
};
WizardTempFig& wizardTempFig() {
  static WizardTempFig t;
  return t;
}
// A reset drops every display, and with them the handle kept here.
const bool g_tempFigReset = (hs::registerReset([] { wizardTempFig() = WizardTempFig{}; }), true);
}  // namespace

int bclbWizdTempFigKillAll() {
  WizardTempFig& t = wizardTempFig();
  const bool shown = t.handle != 1;
  if (shown) bdspTempDel(&t.handle);
  t = WizardTempFig{};
  return shown ? 1 : 0;
}

int bclbWizdCallBackTempFigSeg(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return 0;
  const tagBCD_PickRec* last = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  if (!last || !bclbZidExistChk(last->zid)) return 0;
  std::vector<tagRPT> pts;
  for (uint32_t i = 0; i < rec->pickList->GetSize(); ++i) {
    const tagBCD_PickRec* p = rec->pickList->GetAt(i);
    if (p && p->zid == last->zid) pts.push_back({p->point.x, p->point.y});
  }
  WizardTempFig& t = wizardTempFig();
  const auto same = [](const tagRPT& a, const tagRPT& b) { return a.x == b.x && a.y == b.y; };
  const bool changed = t.zid != last->zid || t.points.size() != pts.size() ||
                       !std::equal(pts.begin(), pts.end(), t.points.begin(), same);
  if (changed) {
    bclbWizdTempFigKillAll();
    if (pts.size() >= 2) {
      B_CFormVctPt form;
      form.SetDefault(56);
      for (const tagRPT& p : pts) form.Add(tagRPT3{p.x, p.y, 0});
      B_CListForm list;
      list.Entry(form);
      BDP_CTempInf info;
      info.SetLockColor(B_CIfColor::DataType(0x7F100011));
      t.handle = bdspTempFig(last->zid, &info, &list, 0);
    }
    t.zid = last->zid;
    t.points = pts;
  }
  tagRPT m;
  if (!bclbGetMousePos(&m, last->zid)) return 0;
  B_CFormVctPt seg;
  seg.SetDefault(56);
  seg.Add(tagRPT3{pts.back().x, pts.back().y, 0});
  seg.Add(tagRPT3{m.x, m.y, 0});
  B_CListForm rubber;
  rubber.Entry(seg);
  brubberDraw(last->zid, &rubber, 0, 0);
  return 0;
}

int bclbWizdCallBackRubFigArea(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int mode) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 0) return 0;
  const tagBCD_PickRec* first = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  tagRPT m;
  if (!first || !bclbGetMousePos(&m, first->zid) || (item && item->word1 && item->word1 != first->zid)) return 0;
  const tagRPT c{first->point.x, first->point.y};
  const double a = mode == 1 ? BGB_sCSys.GetCoordAngle() : 0.0;
  tagRPT mt;
  ltransTurnPt(&m, &c, -a, &mt);
  const tagRPT corners[4] = {{c.x, c.y}, {mt.x, c.y}, {mt.x, mt.y}, {c.x, mt.y}};
  B_CFormVctPt form;
  form.SetDefault(56);
  for (const tagRPT& p : corners) {
    tagRPT q;
    ltransTurnPt(&p, &c, a, &q);
    form.Add(tagRPT3{q.x, q.y, 0});
  }
  form.Add(form.GetPt(0));
  B_CListForm list;
  list.Entry(form);
  brubberDraw(first->zid, &list, 0, 0);
  return 0;
}

void bclbWizdSetFixFormFunc(tagBCD_WIZD_Save* rec, int input, BCD_WizdFunc form) {
  if (!rec) return;
  FixFormState& f = fixForms();
  if (form) f.funcs[{rec, input}] = form;
  else f.funcs.erase({rec, input});
}

void bclbWizdSetFixForm(tagBCD_WIZD_Save* rec, const B_CListForm* list) {
  FixFormState& f = fixForms();
  killFixForm();
  f.handed = true;
  if (!list || list->GetEntryNum() == 0) return;
  int16_t zid = BGB_sCSys.curZid;
  if (rec && rec->pickList && rec->pickList->GetSize() > 0) {
    const tagBCD_PickRec* last = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
    if (last && bclbZidExistChk(last->zid)) zid = last->zid;
  }
  BDP_CTempInf info;
  info.SetLockColor(B_CIfColor::DataType(0x7F100011));
  f.handle = bdspTempFig(zid, &info, list, 0);
}
