// A session for tests: queued dialog actions per template and queued message-box answers.
#pragma once
#include <deque>
#include <map>
#include "mfc/afx.h"
#include "win32/win32_internal.h"

class FakeSession : public hs::UiSession {
 public:
  // Keyed by template id, so a dialog opened from another one draws from its own queue and the two
  // scripts do not mix.
  std::map<int, std::deque<hs::DialogAction>> actions;
  std::deque<int> answers;

  void set(int dlg, int control, std::string value) { actions[dlg].push_back({hs::DialogAction::Set, control, std::move(value)}); }
  void press(int dlg, int control) { actions[dlg].push_back({hs::DialogAction::Press, control, {}}); }
  void key(int dlg, int control, const std::string& text) {
    hs::DialogAction a{hs::DialogAction::Key, control, text};
    // The chord must be parsed before the push, because the queue stores a copy of the action.
    hs::parseKeyChord(text, a.modifiers, a.vk);
    actions[dlg].push_back(a);
  }
  void ok(int dlg) { actions[dlg].push_back({hs::DialogAction::Ok, 0, {}}); }
  void cancel(int dlg) { actions[dlg].push_back({hs::DialogAction::Cancel, 0, {}}); }

  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    // With no answer queued the result is 0, which is no button's id in Win32.
    if (answers.empty()) return 0;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool nextDialogAction(int templateId, hs::DialogAction& out) override {
    auto& q = actions[templateId];
    // Asking for a template without a script creates an empty queue for it; the answer is then
    // false and out is left as it was.
    if (q.empty()) return false;
    out = q.front();
    q.pop_front();
    return true;
  }
};

// The events of one kind, in order.
inline std::vector<hs::Event> eventsOf(const std::string& kind) {
  std::vector<hs::Event> out;
  for (const hs::Event& e : hs::events())
    if (e.kind == kind) out.push_back(e);
  return out;
}
