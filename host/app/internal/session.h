// The session engine: runs session scripts against the host, one step a line, and answers the
// host's message boxes and modal dialogs from what the script queued. hostsim and the tests
// share it.
//
// Verbs ("#" starts a comment; texts in double quotes may hold blanks; session files are UTF-8):
//   load NAME                     load libNAME.so and add its lookup export
//   new | open FILE | save FILE   drawing
//   run TEXT...                   type a command text into the command box and press Enter
//   point X Y [Z]                 a picked point
//   value N | value "TEXT"        a typed value for the current input
//   pick ID | pick X Y            pick a figure by id or at a point
//   move X Y                      a cursor move: the input's tracking callbacks
//   key enter|escape|back|pattern|choice|annotation
//   event WORD                    a raw event word (0x90001)
//   suspend | resume              phases 1500 and 1600
//   panel CONTROL VALUE           set a control of the open command-bar panel
//   dialog ID set CONTROL VALUE | dialog ID press CONTROL | dialog ID ok|cancel
//   answer yes|no|ok|cancel       answer the next message box
//   set NAME VALUE                a host value: curZid, curEquip, levelStep, coordAngle,
//                                 settingsLock, stepRefusal (the next status-matrix check refuses
//                                 with this last error), startAnswer (the next bclbWizdStart
//                                 answers this value)
//   json FILE | svg FILE          write the drawing
//   expect figures [kind K | code C] N    live top-level figures (all, by 16-bit kind, by part code)
//   expect message CODE [ANSWER]  the last keyed message (and its answer)
//   expect posted "TEXT"          a posted command text
//   expect diag CODE              a diagnostic with this code was logged
//   expect log "TEXT"             an event whose text or detail holds TEXT
//   expect status WORD            the last status word a step answered
//   expect command NAME | expect idle
// Every step ends by delivering the posted messages. A step fails on a wrong verb or argument,
// a failed expectation, a failure of the wizard loop, or a figure message nobody handles.
#pragma once
#include <deque>
#include <map>
#include <ostream>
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

  // The common-data and program folders of the current equipment.
  void setDataDir(const std::string& dir);

  // Runs one line; false with the reason (ASCII/UTF-8) in `error`.
  bool runLine(const std::string& line, std::string& error);
  // Runs a script; the first failure is written as "file:line: message" and ends the script.
  bool runFile(const std::string& path, std::ostream& err);
  bool runText(const std::string& name, const std::string& text, std::ostream& err);
  // After the last script: a command that still waits for input is ended (phase 1400) as the
  // host ends it on closing, and the fact is written to `note` with the script's name. False
  // when ending it failed.
  bool finish(const std::string& lastScript, std::ostream& note);

 private:
  bool step(const std::vector<std::string>& args, std::string& error);
  bool expect(const std::vector<std::string>& args, std::string& error);
  bool checkHost(size_t firstEvent, std::string& error);

  std::deque<int> m_answers;
  std::map<int, std::deque<hs::DialogAction>> m_dialogs;
};

// Writes text to a file, making its folder; false with the reason in `error`.
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);
// Saves the current drawing to a file, making its folder; false with the reason in `error`.
bool saveDrawingFile(const std::string& path, std::string& error);

}  // namespace hs::app
