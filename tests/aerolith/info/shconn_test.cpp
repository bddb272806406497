// "shconn 501" on a pipe run whose second straight lies on another sheet of the drawing: the
// two straights are joined across the sheets by "connect" and parted again by "disconnect",
// and the drawing's own inter-sheet setting is the same afterwards. One member alone is not
// enough.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "codekit.h"
#include "figcopy.h"
#include "figstore.h"
#include "framekit.h"
#include "session.h"
#include "figstore_internal.h"
#include "wizard.h"

namespace {

const char* kRun = R"(load aerolith
new
run route
panel 1039 "#2"
panel 1669 50
point 0 0
point 8000 0
key escape
key escape
)";

// The partner of a member's end, 0 when the end is open.
uint32_t partnerAt(B_FigNode* member, double x) {
  for (const FigPort& p : hs::fig::data(member)->ports)
    if (std::abs(p.pos.x - x) < 1e-6) return p.partner;
  return 0xFFFFFFFF;
}

class ShConn : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<hs::app::Session>();
    ASSERT_TRUE(session->runText("run", kRun, err)) << err.str();
    BGB_CZum* zum = hs::fig::currentDrawing();
    first = bfigNode(zum, 1);
    B_FigNode* second = bfigNode(zum, 3);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(partnerAt(first, 4000), 3u) << "the run is joined where its straights meet";
    // The second straight goes to a sheet of its own.
    BGB_CSheet* other = binitSheetCreate(zum, true, static_cast<const char*>(nullptr));
    ASSERT_TRUE(other);
    BOB_CCopyParm parm;
    parm.figures = &second;
    parm.count = 1;
    moved = bobjCopy(other, bfigHandleID(second), &parm, 1);
    ASSERT_TRUE(moved);
    ASSERT_EQ(bobjDelete(second, 0), 0);
    ASSERT_EQ(bfigGetNodeSheet(moved), other);
    ASSERT_EQ(partnerAt(first, 4000), 0u);
  }
  bool run(const std::string& text) { return session->runText("shconn", text, err); }
  std::string picks() {
    return "run shconn\npick 1\npick " + std::to_string(moved->id) + "\n";
  }

  std::unique_ptr<hs::app::Session> session;
  std::ostringstream err;
  B_FigNode* first = nullptr;
  B_FigNode* moved = nullptr;
};

TEST_F(ShConn, ConnectThenDisconnectAcrossSheets) {
  ASSERT_TRUE(run("dialog 4682 set 3917 1\ndialog 4682 ok\n" + picks() + "key enter\nexpect status 0x2000022\nkey escape\n"))
      << err.str();
  EXPECT_EQ(partnerAt(first, 4000), moved->id);
  EXPECT_EQ(partnerAt(moved, 4000), first->id);
  EXPECT_EQ(ZGB_sCSys.sheetConnectMode, 2);
  // The choice is remembered: the dialog opens on "connect"; disconnect is chosen now.
  ASSERT_TRUE(run("dialog 4682 set 3916 1\ndialog 4682 ok\n" + picks() + "key enter\nkey escape\n")) << err.str();
  EXPECT_EQ(partnerAt(first, 4000), 0u);
  EXPECT_EQ(partnerAt(moved, 4000), 0u);
  EXPECT_EQ(ZGB_sCSys.sheetConnectMode, 2) << "the drawing's setting is kept";
  ASSERT_TRUE(session->finish("shconn", err)) << err.str();
}

TEST_F(ShConn, OneMemberOrCancelChangesNothing) {
  ASSERT_TRUE(run("run shconn\npick 1\nkey enter\n")) << err.str();
  EXPECT_EQ(hs::wizard::lastStatus(), BCD_ASK_AGAIN) << "a single member is refused";
  ASSERT_TRUE(run("dialog 4682 set 3917 1\ndialog 4682 cancel\npick " + std::to_string(moved->id) +
                  "\nkey enter\nkey escape\n"))
      << err.str();
  EXPECT_EQ(partnerAt(first, 4000), 0u);
  ASSERT_TRUE(session->finish("shconn", err)) << err.str();
}

}  // namespace
