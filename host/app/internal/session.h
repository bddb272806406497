// The session engine: runs session scripts against the host, one step a line, and answers the
// host's message boxes and modal dialogs from what the script queued. hostsim and the tests
// share it.
//
// The verbs, their forms and the names they take are one table in session.cpp; `reference()`
// prints it (hostsim --help). Session files are UTF-8; "#" starts a comment and texts in double
// quotes may hold blanks. File names follow the platform's path mapping: a backslash separates
// folders and a name is found without regard to case.
//
// Every step ends by delivering the posted messages. A step fails on a wrong verb or argument,
// a failed expectation, a failure of the wizard loop, or a figure message nobody handles. A
// session also fails when an `answer` or `dialog` action it queued was never taken, and when an
// IFC import failed and no `expect import` check followed it.
#pragma once
#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>
#include "win32/win32_internal.h"

namespace hs::app {

class Session : public hs::UiSession {
 public:
  Session();             // installs itself as the host's session
  ~Session() override;   // and removes itself again

  int answerMessageBox(const std::string& text, const std::string& caption, UINT type) override;
  bool nextDialogAction(int templateId, hs::DialogAction& out) override;

  // The common-data and program folders of the current equipment, and the host's base,
  // other common-data and user-data folders: all the one folder.
  void setDataDir(const std::string& dir);
  // Step by step, the line, the prompts the command shows, each message and the status words
  // go to `out` (null: no trace).
  void setTrace(std::ostream* out) { m_trace = out; }
  // The json verb indents what it writes.
  void setPrettyJson(bool on) { m_pretty = on; }

  // Runs one line; false with the reason (ASCII/UTF-8) in `error`.
  bool runLine(const std::string& line, std::string& error);
  // Runs a script; the first failure is written as "file:line: message" and ends the script.
  // The path "-" reads the script from standard input.
  bool runFile(const std::string& path, std::ostream& err);
  bool runText(const std::string& name, const std::string& text, std::ostream& err);
  // After the last script: a command that still waits for input is ended (phase 1400) as the
  // host ends it on closing, and the fact is written to `note` with the script's name. False
  // when ending it failed, or when an answer or dialog action queued by a script was never
  // taken (each is named with the line that queued it).
  bool finish(const std::string& lastScript, std::ostream& note);

  // The verb reference: every verb with its form, the `set` names, keys, answers and checks.
  static std::string reference();

  // The steps of the commands the session reached: each (command name, step number) a command
  // started at (by a line, a posted text or a chain stage) or went on to, once.
  const std::set<std::pair<std::string, int>>& reachedSteps() const { return m_reached; }

 private:
  friend struct SessionVerbs;
  struct QueuedAnswer {
    int button;
    std::string where;   // "file:line" of the line that queued it
  };
  struct QueuedAction {
    hs::DialogAction action;
    std::string where;
    // Not empty: no action for the dialog; when the dialog asks for its next action, the
    // session's JSON (its open windows as they stand) is written to this file first.
    std::string jsonFile;
  };

  bool step(const std::vector<std::string>& args, std::string& error);
  bool checkHost(size_t firstEvent, std::string& error);
  void trace(const std::string& where, const std::string& line, size_t firstEvent, bool refused);
  // An input the command or the host did not take (a pick refused, a point the step kept out):
  // the reason, or "" when the step took it.
  std::string refusal(const std::vector<std::string>& args, size_t firstEvent) const;
  // The line that queued the dialog action a refusal logged at `event` belongs to.
  std::string actionWhere(size_t event) const;

  std::deque<QueuedAnswer> m_answers;
  std::map<int, std::deque<QueuedAction>> m_dialogs;
  std::string m_where;            // the line being run
  // The dialog actions taken during the step: the event count when each was taken and the line
  // that queued it (a refusal logged after it is that action's).
  std::vector<std::pair<size_t, std::string>> m_taken;
  std::ostream* m_err = nullptr;  // the script's error output: refused inputs and failed imports
  std::string m_importFailure;    // a failed import not yet checked by `expect import`
  std::ostream* m_trace = nullptr;
  bool m_pretty = false;
  std::set<std::pair<std::string, int>> m_reached;
};

// The steps every session of this process reached (command names in UTF-8), each session's
// added as it ends (a test program's sessions, recorded as hostsim records a run's).
std::set<std::pair<std::string, int>>& processReachedSteps();
// Writes reached steps into a file of the folder `dir` named by a hash of `key` (a rerun under
// the same key replaces its file, so the folder does not grow run by run), one "command step"
// line each; the command names are in UTF-8. `prefix` starts the file name. False when the file cannot be written.
bool writeReachedSteps(const std::string& dir, const std::string& prefix, const std::string& key,
                       const std::set<std::pair<std::string, int>>& steps);

// Writes text to a file, making its folder; false with the reason in `error`.
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);
// Saves the current drawing to a file, making its folder; false with the reason in `error`.
bool saveDrawingFile(const std::string& path, std::string& error);

// The closest of `names` to `word` when it is close enough to be a typing slip, else "".
std::string nearestName(const std::string& word, const std::vector<std::string>& names);

}  // namespace hs::app
