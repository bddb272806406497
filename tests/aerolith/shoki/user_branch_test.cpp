// "設定..." of the fitting page chooses the user refrigerant branch from the parts library: a
// part whose four refrigerant ports make a branch is taken, with its library, into the drawing's
// settings; a part whose ports do not, or that cannot be loaded, is refused with its message and
// the library opens again, where the good part is then chosen. The library of the fixture:
//   BK-OK   port 0 at the base point facing +x, one port behind it facing -x, two beside it
//           (y ±100) facing +x: a branch;
//   BK-3P   the first three of those ports only;
//   BK-OFF  the ports of BK-OK moved 50 along x, so that port 0 does not end at the base point;
//   BK-TWO  a second port facing -x in place of the third: the last one against port 0 counts as
//           the opposite port, and the ports beside it then do not lie square to port 0;
//   BK-DUCT the ports of BK-OK on duct joints;
//   BK-GONE listed in the library, missing from its component file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codekit.h"
#include "drawing_view.h"
#include "parts_library.h"
#include "session.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"

namespace {

using parts_library::Port;

std::vector<Port> branchPorts(const char* code, double dx, const char* family) {
  return {{code, dx + 0, 0, 0, 1, 0, 0, 4, family, 15.88, 9.52},
          {code, dx - 300, 0, 0, -1, 0, 0, 4, family, 15.88, 9.52},
          {code, dx + 0, 100, 0, 1, 0, 0, 4, family, 15.88, 9.52},
          {code, dx + 0, -100, 0, 1, 0, 0, 4, family, 15.88, 9.52}};
}

void writeFixture(const std::string& dataDir) {
  const std::string dir = dataDir + "/SUBSET/";
  std::filesystem::create_directories(dir);
  const char* codes[] = {"BK-OK", "BK-3P", "BK-OFF", "BK-TWO", "BK-DUCT", "BK-GONE"};
  std::vector<parts_library::Row> rows;
  for (const char* c : codes) rows.push_back({{"A", "1", "1"}, c, "分岐", c});
  parts_library::writeLibrary(dir + "ASS0000009.MDB", rows);
  std::vector<parts_library::Box> boxes;
  for (const char* c : codes)
    if (std::string(c) != "BK-GONE") boxes.push_back({c, -300, -100, 50, 100, 50});
  std::vector<Port> ports;
  for (const Port& p : branchPorts("BK-OK", 0, "JREI")) ports.push_back(p);
  std::vector<Port> three = branchPorts("BK-3P", 0, "JREI");
  three.pop_back();
  for (const Port& p : three) ports.push_back(p);
  for (const Port& p : branchPorts("BK-OFF", 50, "JREI")) ports.push_back(p);
  std::vector<Port> two = branchPorts("BK-TWO", 0, "JREI");
  two[2] = {"BK-TWO", -200, 0, 0, -1, 0, 0, 4, "JREI", 15.88, 9.52};
  for (const Port& p : two) ports.push_back(p);
  for (const Port& p : branchPorts("BK-DUCT", 0, "DDCT")) ports.push_back(p);
  parts_library::writeComponents(dir + "ASS0000009.NCP", boxes, ports);
}

std::string choose(const char* code) {
  return std::string("dialog 4105 set 301 ASS0000009\ndialog 4105 set 601 ") + code + "\ndialog 4105 ok\n";
}

TEST(UserBranch, OnlyAPartWhosePortsMakeABranchIsTaken) {
  const struct {
    const char* first;     // the part chosen first
    const char* message;   // the message it is refused with, or none
  } cases[] = {{"BK-OK", nullptr},          {"BK-3P", "0x500400E6"}, {"BK-OFF", "0x500400E6"},
               {"BK-TWO", "0x500400E6"},    {"BK-DUCT", "0x500400E6"}, {"BK-GONE", "0x50040037"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    TempFolder folder("user_branch");
    ASSERT_FALSE(folder.path.empty());
    writeFixture(folder.path);
    hs::resetAll();
    auto session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
    std::string text = "load aerolith\nnew\nrun bshokich\ndialog 4164 set 12320 \"#2\"\ndialog 4527 set 1096 1\n"
                       "dialog 4527 press 1314\n" +
                       choose(c.first);
    if (c.message) text += choose("BK-OK");
    text += "dialog 4527 ok\nkey enter\nkey escape\nexpect idle\n";
    if (c.message) text += std::string("expect message ") + c.message + "\n";
    std::ostringstream err;
    ASSERT_TRUE(session->runText("branch", text, err)) << err.str();
    const ZGB_CShoki* s = ZGB_sCSys.GetShoki(hs::test::drawing());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->reibai.bunkiKbn, 2);
    EXPECT_EQ(std::string(s->reibai.kitCode), "BK-OK");
    EXPECT_EQ(std::string(s->reibai.kitLibrary), "ASS0000009");
    session.reset();
    hs::resetAll();
  }
}

// The branch chosen is the part the branch kit step then places on a refrigerant pipe.
TEST(UserBranch, TheChosenBranchIsPlacedOnARefrigerantPipe) {
  TempFolder folder("user_branch_place");
  ASSERT_FALSE(folder.path.empty());
  writeFixture(folder.path);
  hs::resetAll();
  auto session = std::make_unique<hs::app::Session>();
  session->setDataDir(folder.path);
  std::ostringstream err;
  ASSERT_TRUE(session->runText("place",
                               "load aerolith\nnew\nrun bshokich\ndialog 4164 set 12320 \"#2\"\ndialog 4527 set 1096 1\n"
                               "dialog 4527 press 1314\n" +
                                   choose("BK-OK") +
                                   "dialog 4527 ok\nkey enter\nkey escape\nexpect idle\n"
                                   "run reibai 501\npoint 0 0\npoint 4000 0\nkey enter\nkey escape\nexpect idle\n"
                                   "run reibai 502\npick 1000 0\nmove 3000 0\npoint 3000 0\nexpect status 0x2000022\n"
                                   "key escape\nexpect idle\n",
                               err))
      << err.str();
  bool placed = false;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
    if (hs::test::codeOf(n) == "BK-OK") placed = true;
  EXPECT_TRUE(placed);
  session.reset();
  hs::resetAll();
}

}  // namespace
