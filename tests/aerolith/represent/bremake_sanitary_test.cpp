// The sanitary page of "bremake 502" over a sanitary drainage pipe of 50, drawn double-line: its
// drainage boundary is chosen from the water-pipe sizes of the sanitary sizing settings
// ("FMeaSure.ini" of the sanitary equipment's folder: 40, 65, 125). By the boundary, a pipe up
// to it is made single-line, a larger one stays double-line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "drawing_view.h"
#include "session.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"
#include "zbzi.h"

namespace {

using nlohmann::json;

TEST(BremakeSanitary, TheDrainageBoundaryIsChosenFromTheSanitarySizes) {
  const struct {
    const char* entry;
    int lineForm;   // of the straight after OK
  } cases[] = {{"#0", 2}, {"#1", 1}, {"#2", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    TempFolder folder("bremake_sanitary");
    ASSERT_FALSE(folder.path.empty());
    std::filesystem::create_directories(folder.path + "/Eisei");
    std::ofstream(folder.path + "/Eisei/FMeaSure.ini")
        << "[MizuPipe]\nSizeCount=3\nSize1=40,41.6\nSize2=65,67.9\nSize3=125,130.8\n";
    hs::resetAll();
    auto session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
    std::ostringstream err;
    ASSERT_TRUE(session->runText("draw", "load aerolith\nnew\nrun route\npanel 1039 \"#2\"\npanel 1669 50\n"
                                          "point 0 0\npoint 6000 0\nkey escape\nkey escape\nexpect idle\n",
                                 err))
        << err.str();
    // The run becomes a sanitary one of a drainage usage.
    BGB_CZum* zum = hs::test::drawing();
    ZGB_CShoki* sanitary = ZGB_sCSys.GetShokiFigEqup(0x600, zum);
    ASSERT_NE(sanitary, nullptr);
    B_FigNode* straight = nullptr;
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFF) == 0x500) {
        n->kind = (n->kind & ~0xFFFFu) | 0x600;
        if (!straight) straight = n;
      }
    ASSERT_NE(straight, nullptr);
    const int16_t usage = Z_CBzi(straight, 1).GetBziYoto();
    ASSERT_TRUE(usage >= 0 && usage < 60);
    sanitary->pipeYoto[usage].code = 0;
    ASSERT_TRUE(session->runText("bremake", std::string("run bremake 502\npick 1000 0\n"
                                                        "dialog 4609 set 1810 \"#0\"\n"
                                                        "dialog 4609 set 1812 \"") +
                                                c.entry + "\"\ndialog 4609 ok\nkey enter\nexpect status 0x2000022\nkey escape\n",
                                 err))
        << err.str();
    const json d = json::parse(hs::test::drawingJson());
    ASSERT_FALSE(d["figures"].empty());
    EXPECT_EQ(d["figures"][0]["kind"], "0x600");
    EXPECT_EQ(d["figures"][0]["lineForm"], c.lineForm);
    session.reset();
    hs::resetAll();
  }
}

}  // namespace
