// hostsim's session engine inside a test program: a test types session lines (the verbs of a
// .session file) into a session of its own and looks at the host afterwards.
//
// SessionRunner owns the session (which installs itself as the host's UI session while it
// lives); `run` answers whether the lines ran, with the session's error text as the failure
// message, so a test writes ASSERT_TRUE(runner.run("drawing", text)). SessionTest is the fixture
// of tests that run sessions on a fresh host: the host is reset before the session is made and
// again after it is gone; its run(text) is the helper such fixtures write (EXPECT on failure).
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "host_test.h"
#include "session.h"

namespace hs::test {

// The text of a session file (empty when it cannot be read).
inline std::string sessionText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class SessionRunner {
 public:
  SessionRunner() : m_session(std::make_unique<hs::app::Session>()) {}
  // Runs the lines; NAME names them in the session's messages ("NAME:3: ...").
  ::testing::AssertionResult run(const std::string& name, const std::string& text) {
    std::ostringstream err;
    if (m_session->runText(name, text, err)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << err.str();
  }
  // Runs the lines, which must fail; the session's error text lands in `error`.
  bool fails(const std::string& name, const std::string& text, std::string* error = nullptr) {
    std::ostringstream err;
    const bool ok = m_session->runText(name, text, err);
    if (error) *error = err.str();
    return !ok;
  }
  hs::app::Session& session() { return *m_session; }
  // Ends the session (it stops being the host's UI session).
  void end() { m_session.reset(); }

 private:
  std::unique_ptr<hs::app::Session> m_session;
};

class SessionTest : public HostTest {
 protected:
  // NAME names the fixture's lines in the session's messages ("NAME:3: ...").
  explicit SessionTest(std::string name = "session") : m_name(std::move(name)) {}
  void SetUp() override {
    HostTest::SetUp();
    runner = std::make_unique<SessionRunner>();
  }
  void TearDown() override {
    runner.reset();
    HostTest::TearDown();
  }
  ::testing::AssertionResult run(const std::string& name, const std::string& text) {
    return runner->run(name, text);
  }
  // Runs the lines under the fixture's name: a failure is reported with the session's error text
  // (the test goes on), and the answer says whether they ran.
  bool run(const std::string& text) {
    const ::testing::AssertionResult ran = runner->run(m_name, text);
    EXPECT_TRUE(ran);
    return ran;
  }
  std::unique_ptr<SessionRunner> runner;

 private:
  std::string m_name;
};

}  // namespace hs::test
