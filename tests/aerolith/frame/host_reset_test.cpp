// The host's reset between two sessions of one test program: a command that the first session
// left waiting, with its bar open, is ended by the reset, so that the next session starts the same
// command on a fresh host, and the host's lookup asks only the plug-in whose list names a command.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data_program.h"
#include "figstore.h"
#include "drawing_view.h"
#include "hostapp.h"
#include "session.h"
#include "temp_folder.h"
#include "wizard.h"

using nlohmann::json;

namespace {

// The member libraries the placement of a library part reads, written once by their own program.
const std::string& dataDir() {
  static TempFolder folder{"hs_host_reset"};
  static const std::string path = writeDataWith("subset_make_library", folder.path + "/lib");
  return path;
}

class HostReset : public ::testing::Test {
 protected:
  void SetUp() override { hs::resetAll(); }
  void TearDown() override {
    session.reset();
    hs::resetAll();
  }
  // A fresh session engine on the host as it stands, running the text.
  bool runFresh(const std::string& text) {
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(dataDir());
    return run(text);
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    bool ok = session->runText("reset", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  std::unique_ptr<hs::app::Session> session;
};

// A duct run from (0, 0) to (3000, 0) and on to (3000, 2000).
const char* const kRun =
    "run route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "move 0 0\npoint 0 0\nmove 3000 0\npoint 3000 0\nmove 3000 2000\npoint 3000 2000\n"
    "key escape\nkey escape\n";

// Commands left waiting with a bar or panel of their own open when the first session stops
// without ending them (a test program that never calls the session's finish).
struct Left {
  const char* name;
  const char* start;   // run after the duct run is drawn
};
const Left kLeft[] = {
    {"bdimensi", "run bdimensi\npanel 1002 1\nmove 0 0\npoint 0 0\n"},
    {"chbdimen", "run bdimensi\npanel 1002 1\nmove 0 0\npoint 0 0\nmove 3000 0\npoint 3000 0\nkey enter\n"
                 "move 1500 -1000\npoint 1500 -1000\nkey escape\nrun chbdimen 502\npick 1500 -1001\n"},
    {"bsubset", "dialog 4105 set 301 ZBZ0000002\ndialog 4105 set 601 DDCTDMP0VD\ndialog 4105 ok\nrun bsubset\n"
                "key enter\npoint 1000 0\nmove 1500 0\n"},
    {"bsubset in a section", "section 1 0 -2000\ndialog 4105 set 301 ZBZ0000002\ndialog 4105 set 601 DDCTDMP0VD\n"
                             "dialog 4105 ok\nrun bsubset\nkey enter\npoint 1000 2750\nmove 1500 3000\n"},
};


TEST_F(HostReset, ACommandLeftWaitingIsEndedAndTheNextSessionRunsItAgain) {
  for (const Left& c : kLeft) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(runFresh(std::string("load aerolith\nnew\nset divideStraight 0\n") + kRun + c.start));
    ASSERT_TRUE(hs::wizard::active());
    session.reset();
    hs::resetAll();
    EXPECT_FALSE(hs::wizard::active());
    ASSERT_TRUE(runFresh(std::string("load aerolith\nnew\nset divideStraight 0\n") + kRun + c.start));
    for (int i = 0; i < 5 && hs::wizard::active(); ++i) ASSERT_TRUE(run("key escape\n"));
    EXPECT_FALSE(hs::wizard::active());
    session.reset();
    hs::resetAll();
  }
}

}  // namespace

namespace {

std::vector<json> diagnostics() { return json::parse(hs::test::drawingJson())["diagnostics"].get<std::vector<json>>(); }

// With the command library and the drawing library loaded, a command of either is asked of the
// library that lists it only: neither logs a lookup failure. A name that no library lists is
// asked of every library, and each logs its failure.
TEST_F(HostReset, ACommandIsLookedUpInTheLibraryThatListsIt) {
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"run adisp 503\n", true},     // the drawing library's
      {"run bdimensi\n", true},      // the command library's
      {"run Route\n", false},        // neither's: other case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    session = std::make_unique<hs::app::Session>();
    std::ostringstream err;
    const bool ok = session->runText("lookup", std::string("load aerolith\nload aerodraft\nnew\n") + c.text, err);
    EXPECT_EQ(ok, c.found) << err.str();
    const std::vector<json> d = diagnostics();
    if (c.found) {
      EXPECT_TRUE(d.empty()) << json(d);
    } else {
      EXPECT_NE(err.str().find("\"Route\" not found"), std::string::npos) << err.str();
      bool commandLibraryMark = false;
      for (const json& e : d)
        commandLibraryMark |= e["detail"] == "mark" && e["text"].get<std::string>().find("ACMDSRCH.cpp") != std::string::npos;
      EXPECT_TRUE(commandLibraryMark) << json(d);
    }
    session.reset();
    hs::resetAll();
  }
}

}  // namespace
