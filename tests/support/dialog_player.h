// A user at the dialogs of a test: plays the actions queued for each dialog template in order,
// and answers every message box with OK (counting them).
#pragma once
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
  std::map<int, std::vector<hs::DialogAction>> queued;
  int boxes = 0;
};

inline hs::DialogAction playSet(int control, const char* value) {
  return {hs::DialogAction::Set, control, value, {}, 0};
}
inline hs::DialogAction playPress(int control) { return {hs::DialogAction::Press, control, "", {}, 0}; }
inline hs::DialogAction playOk() { return {hs::DialogAction::Ok, 0, "", {}, 0}; }
inline hs::DialogAction playCancel() { return {hs::DialogAction::Cancel, 0, "", {}, 0}; }
