// "subset 512" through the host's session engine: an annotation hanging on the replaced part
// hangs on the new part afterwards (the link both ways), and keeps its text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "figstore.h"
#include "drawing_view.h"
#include "framekit.h"
#include "host_test.h"
#include "member_msgs.h"
#include "parts_library.h"
#include "session.h"
#include "temp_folder.h"
#include "zco_compattr.h"

namespace {

// Places BOX-A by script, ties a text to it, swaps the part for BOX-B in a second script and
// checks the link from both ends. The parts are looked up by code before and after the swap, while
// the text is followed through the one pointer taken at its creation.
class ReplaceNotes : public HostTest {};

// Tries ids 1 to 63 and returns the first live component whose code matches exactly, or null; a
// figure with a higher id would not be found.
B_FigNode* componentOf(const char* code) {
  BGB_CZum* zum = hs::test::drawing();
  for (uint32_t id = 1; id < 64; ++id) {
    B_FigNode* n = bfigNode(zum, id);
    char c[24] = {0};
    if (n && bfigIsAlive(n) == 1 && zcompGetCode(n, c, sizeof c) && std::string(c) == code) return n;
  }
  return nullptr;
}

TEST_F(ReplaceNotes, AnAnnotationOfTheOldPartHangsOnTheNewOne) {
  TempFolder dir{"replace_notes"};
  std::filesystem::create_directories(dir.path + "/SUBSET");
  parts_library::writeLibrary(dir.file("SUBSET/ASS0000001.MDB"),
                              {{{"L", "1", "1"}, "BOX-A", "機器Ａ", "A"}, {{"L", "1", "2"}, "BOX-B", "機器Ｂ", "B"}});
  parts_library::writeComponents(dir.file("SUBSET/ASS0000001.NCP"),
                                 {{"BOX-A", -300, -200, 300, 200, 300}, {"BOX-B", -300, -200, 300, 200, 300}}, {});
  // The folders are set before the first script, which chooses BOX-A from the library written
  // above.
  BGB_sCSys.pathData.SetDirs((dir.path + "/").c_str(), (dir.path + "/").c_str());
  hs::app::Session session;
  std::ostringstream err;
  ASSERT_TRUE(session.runText("place",
                              "load aerolith\n"
                              "dialog 4105 set 601 BOX-A\ndialog 4105 ok\n"
                              "run subset 502\nkey enter\nmove 0 0\npoint 0 0\nkey enter\nkey escape\n",
                              err))
      << err.str();
  B_FigNode* old = componentOf("BOX-A");
  ASSERT_NE(old, nullptr);
  tagACD_TextPlaceParm p;
  p.kind = ZBO_ITEM_NAME;
  p.member = old;
  p.x = 500, p.y = 500;
  std::snprintf(p.text, sizeof p.text, "%s", "送風機");
  B_FigNode* text = bobjCreate(bfigGetNodeSheet(old), 0x50070, ZBO_CREATE_TEXT, &p, 1);
  ASSERT_NE(text, nullptr);
  // Confirms the text hangs on BOX-A beforehand, so that the later link to BOX-B can only come
  // from the replacement.
  ASSERT_EQ(bfigGetConnect(text, ZBO_LINK_FIRST), old);
  ASSERT_TRUE(session.runText("replace",
                              "dialog 4105 set 601 BOX-B\ndialog 4105 ok\n"
                              "run subset 512\nkey enter\nkey enter\npick 1\nkey enter\nkey escape\n",
                              err))
      << err.str();
  B_FigNode* part = componentOf("BOX-B");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(componentOf("BOX-A"), nullptr);
  // Asserted first, because the checks below read the text through the pointer kept from before
  // the replacement.
  ASSERT_EQ(bfigIsAlive(text), 1);
  EXPECT_EQ(bfigGetConnect(text, ZBO_LINK_FIRST), part);
  bool linked = false;
  // The part may hold the text in any slot of the range, so both ends are included in the scan.
  for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k) linked = linked || bfigGetConnect(part, k) == text;
  EXPECT_TRUE(linked);
  EXPECT_EQ(hs::test::textOf(text), "送風機");
}

}  // namespace
