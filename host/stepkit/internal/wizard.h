// The host's command loop: it starts a command through a plug-in's lookup export, calls the
// command's driver once per event with the host phases, keeps the step record's run-time fields
// and follows the status words the steps answer with.
//
// The status words it follows are described in stepkit.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "stepkit.h"

namespace hs::wizard {

enum class Act {
  Started, Take, Move, GoTo, BackOut, Executed, Ended, Suspended, Resumed, Posted, Preview,
  HostAnswered, Unknown,
};
struct Answer {
  Act act = Act::Unknown;
  int n = 0;             // inputs to move (Take, Move) or the input to go to (GoTo)
  bool redraw = false;
};
// Reads a status word; `phase` decides the one word whose meaning depends on it (0x8300001).
Answer decode(int32_t word, int phase = 0);
const char* actName(Act act);

// Event words the host puts into BGB_sParmData.
constexpr uint32_t EV_POINT = 0x1;
constexpr uint32_t EV_NUMBER = 0x4;
constexpr uint32_t EV_CONFIRM = 0x400;
constexpr uint32_t EV_CANCEL = 0x20000;
constexpr uint32_t EV_NEXT_BASE = 0x40000;   // also on a point or pick clicked with Ctrl held
constexpr uint32_t EV_MODIFIER = 0x80000;
constexpr uint32_t EV_PICK = 0x10001;
constexpr uint32_t EV_PATTERN = 0x50001;
constexpr uint32_t EV_CHOICE = 0x90001;
constexpr uint32_t EV_ANNOTATION = 0xD0001;
constexpr uint32_t EV_PREVIEW = 0x8000200;

enum class Key { Enter, Escape, Back, Pattern, Choice, Annotation };

// Plug-in lookups, searched in the order they were added; a module is added once.
void addLookup(const std::string& module, BCD_SearchFunc fn);
// The same with the names of the module's commands: a name that some module lists is asked of
// the modules that list it only (a module is never asked for another's command, and so logs no
// failure of its own for it); a name that no module lists is asked of every module in order.
void addLookup(const std::string& module, BCD_SearchFunc fn, std::vector<std::string> names);
bool hasLookup();

// Starts a command text "name [step] [argument]" ("route 501"): the running command ends first
// (phase 1400), unless it is suspended: then the new command runs inside it, and when the new one
// ends the suspended command is the current one again (still suspended, it goes on with
// resume()). A text with a leading at sign ("@subentry 501") is a stage of the command chain in
// progress: the running command is suspended (phase 1500), the stage runs inside it, and when the
// stage ends (or cannot start) that command goes on at once (phase 1600). A stage runs once: when
// it has done its work (where a command would start again at its first input) it ends. An argument "^x,y" is given as a point, a number as a
// value, anything else as a text. False when the command cannot start (the reason is in
// errors()).
bool start(const std::string& commandText);
// Ends the running command with phase 1400, and every suspended command it runs inside; true
// when none runs.
bool end();

// Inputs of the running command. False when no command waits for one, or the run failed.
bool point(const tagRPT3& p, int16_t zid = 0);
bool pickId(uint32_t id);
bool pickAt(const tagRPT3& p);
// A click on the figure `id` at a plan point of the designer's choosing (where two figures meet,
// the one named is the one picked): the point must fall on the figure (within the pick aperture
// of the box its points and drawn lines take), else the run fails.
bool pickIdAt(uint32_t id, const tagRPT3& p);
bool value(double v);
bool text(const std::string& cp932);
bool key(Key k);
// The back key of a posted command text: one input back (a step that backs out at its first
// input ends, as with the back key).
bool backOneInput();
bool event(uint32_t word);
// A cursor move: the input's tracking callbacks run with the new cursor point.
bool move(const tagRPT3& p);
bool suspend();
bool resume();

// Scripted host answers: the next status-matrix check refuses with this last error; the next
// bclbWizdStart answers v (-1 abandons the run, another value is a host answer).
void refuseMatrix(DWORD lastError);
void queueStartAnswer(int v);

// State of the run.
bool active();
const std::string& commandName();
int16_t currentStep();
int currentInput();
int32_t lastStatus();
tagBCD_WIZD_Save* currentRecord();
const tagRPT3& cursor();

// Failures of the loop (unknown answers, a driver that did not count its event, inputs with no
// command waiting ...), in order; taking them clears the list.
std::vector<std::string> takeErrors();
bool hasErrors();

}  // namespace hs::wizard
