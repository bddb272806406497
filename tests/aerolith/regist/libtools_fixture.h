// A user session for the part-library tools dialog: message boxes recorded (Yes or No answered
// as asked), dialog actions played in order; and the reading of the comma-separated files the
// tools write.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framekit.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"

namespace libtools {

using A = hs::DialogAction;

class Ui : public hs::UiSession {
 public:
  int answerMessageBox(const std::string& text, const std::string&, UINT type) override {
    boxes.push_back(text);
    if ((type & 0xF) == MB_YESNO) return yes ? IDYES : IDNO;
    if ((type & 0xF) == MB_OKCANCEL) return ok ? IDOK : IDCANCEL;
    return IDOK;
  }
  bool nextDialogAction(int, hs::DialogAction& out) override {
    if (actions.empty()) return false;
    out = actions.front();
    actions.erase(actions.begin());
    return true;
  }
  std::vector<A> actions;
  std::vector<std::string> boxes;
  bool yes = false;
  bool ok = true;
};

// A test of the tools: a fresh host, the recording user session, and a data folder of the
// test's own that the host's data paths point at.
class ToolsTest : public ::testing::Test {
 protected:
  explicit ToolsTest(const char* folder) : dir{folder} {}
  void SetUp() override {
    hs::resetAll();
    hs::setUiSession(&ui);
    ASSERT_FALSE(dir.path.empty());
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
  }
  void TearDown() override { hs::setUiSession(nullptr); }

  Ui ui;
  TempFolder dir;
};

inline A act(A::Kind k, int control = 0, const std::string& v = "") {
  A a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

inline std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// The lines of a text file written in text mode (each ended by CR LF).
inline std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  std::vector<std::string> out;
  size_t at = 0;
  while (at < s.size()) {
    const size_t end = s.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(s.substr(at));
      break;
    }
    out.push_back(s.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

}  // namespace libtools
