// Users at the dialogs of a test. DialogPlayer plays the actions queued for each dialog template
// in order and answers every message box with OK (counting them); ScriptedUser takes one queue of
// actions for whatever dialog asks and keeps the texts of the message boxes it answers with OK;
// StepUser does the same with steps that work out each action when it is asked for.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "win32/win32_internal.h"

class DialogPlayer : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    ++boxes;
    return IDOK;
  }
  bool nextDialogAction(int id, hs::DialogAction& out) override {
    auto& q = queued[id];
    if (q.empty()) return false;
    out = q.front();
    q.erase(q.begin());
    return true;
  }
  // The actions of a dialog template, queued in order.
  void set(int id, int control, const std::string& value) {
    queued[id].push_back({hs::DialogAction::Set, control, value, {}, 0});
  }
  void ok(int id) { queued[id].push_back({hs::DialogAction::Ok, 0, "", {}, 0}); }
  // Every queued action was played.
  bool done() const {
    for (const auto& [id, q] : queued)
      if (!q.empty()) return false;
    return true;
  }
  std::map<int, std::vector<hs::DialogAction>> queued;
  int boxes = 0;
};

inline hs::DialogAction playSet(int control, const char* value) {
  return {hs::DialogAction::Set, control, value, {}, 0};
}
inline hs::DialogAction playPress(int control) { return {hs::DialogAction::Press, control, "", {}, 0}; }
inline hs::DialogAction playOk() { return {hs::DialogAction::Ok, 0, "", {}, 0}; }
inline hs::DialogAction playCancel() { return {hs::DialogAction::Cancel, 0, "", {}, 0}; }

namespace hs::test {

// A user who takes the queued actions in order, whatever dialog asks for the next one, and answers
// every message box with OK, keeping the boxes' texts in order.
class ScriptedUser : public hs::UiSession {
 public:
  int answerMessageBox(const std::string& text, const std::string&, UINT) override {
    boxes.push_back(text);
    return IDOK;
  }
  bool nextDialogAction(int, hs::DialogAction& out) override {
    if (actions.empty()) return false;
    out = actions.front();
    actions.pop_front();
    return true;
  }
  std::deque<hs::DialogAction> actions;
  std::vector<std::string> boxes;
};

// A user whose next action is worked out when a dialog asks for it (the step sees the dialog as
// it stands then), in order, and who answers every message box with OK, keeping the boxes' texts.
class StepUser : public hs::UiSession {
 public:
  int answerMessageBox(const std::string& text, const std::string&, UINT) override {
    boxes.push_back(text);
    return IDOK;
  }
  bool nextDialogAction(int, hs::DialogAction& out) override {
    if (steps.empty()) return false;
    std::function<hs::DialogAction()> f = steps.front();
    steps.erase(steps.begin());
    out = f();
    return true;
  }
  std::vector<std::function<hs::DialogAction()>> steps;
  std::vector<std::string> boxes;
};

}  // namespace hs::test
