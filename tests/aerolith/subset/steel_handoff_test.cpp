// The steel command's hand-off to "bsubset" through the host's session engine, with the built
// module loaded as the host loads it: "steel 502" hands a steel support over to the member
// placement, whose library dialog then opens on the steel supports' library with the
// classification kept for them; the run's end takes the hand-off back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "drawing_view.h"
#include "hostapp.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "session.h"
#include "temp_folder.h"
#include "ventui.h"

namespace {

using nlohmann::json;

class SteelHandOff : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ASSERT_FALSE(folder.path.empty());
    // The steel supports' library holds an angle; the member library another.
    const std::string dir = folder.path + "/SUBSET/";
    std::filesystem::create_directories(dir);
    parts_library::writeLibrary(dir + "ZSS0000008.MDB", {{{"S", "1", "1"}, "DSNTKOZIL0", "山形鋼", "ANGLE"}});
    parts_library::writeLibrary(dir + "ZBZ0000001.MDB", {{{"A", "1", "1"}, "DDCTD01STT", "角ダクト", "DUCT"}});
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
    AGB_sCSys.subsetRegData = "100 0 1 0 1 F 0 ZBZ0000001";
    const uint8_t kept[3] = {'S', 1, 1};
    std::memcpy(AGB_sCSys.subsetClass, kept, sizeof kept);
    AGB_sCSys.handOff = 0;
  }
  void TearDown() override {
    session.reset();
    PartDrawing::TearDown();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("steel", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  static size_t placed(const char* code) {
    size_t n = 0;
    const json j = json::parse(hs::test::drawingJson());
    for (const json& f : j["figures"]) n += f.value("code", "") == code;
    return n;
  }

  TempFolder folder{"hs_steel_handoff"};
  std::unique_ptr<hs::app::Session> session;
};

// Handed over by "steel 502": the dialog opens on "ZSS0000008" (its angle is chosen without
// naming a library) and the angle is placed by its two picks; the registration text kept for
// the member library is left as it was, and the hand-off ends with the run.
TEST_F(SteelHandOff, PlacementOpensOnTheSteelLibraryAndEndsTheHandOff) {
  ASSERT_TRUE(run("load aerolith\n"
                  "new\n"
                  "dialog 4105 set 601 DSNTKOZIL0\n"
                  "dialog 4105 ok\n"
                  "run steel 502\n"
                  "key enter\n"
                  "key enter\n"
                  "point 0 0\n"
                  "move 2000 0\n"
                  "point 2000 0\n"
                  "key escape\n"));
  EXPECT_EQ(placed("DSNTKOZIL0"), 1u);
  EXPECT_STREQ(static_cast<const char*>(AGB_sCSys.subsetRegData), "100 0 1 0 1 F 0 ZBZ0000001");
  EXPECT_EQ(AGB_sCSys.handOff, 0);
}

// Started by itself, the placement opens on the library of its registration text, and keeps what
// the dialog chose there: the steel supports' library is not offered.
TEST_F(SteelHandOff, PlacementOnItsOwnOpensOnItsRegisteredLibrary) {
  ASSERT_TRUE(run("load aerolith\n"
                  "new\n"
                  "dialog 4105 set 601 DDCTD01STT\n"
                  "dialog 4105 ok\n"
                  "run bsubset\n"
                  "key enter\n"
                  "point 0 0\n"
                  "move 2000 0\n"
                  "point 2000 0\n"
                  "key escape\n"));
  EXPECT_EQ(placed("DDCTD01STT"), 1u);
  EXPECT_EQ(placed("DSNTKOZIL0"), 0u);
  EXPECT_NE(std::strstr(static_cast<const char*>(AGB_sCSys.subsetRegData), "ZBZ0000001"), nullptr);
  EXPECT_EQ(AGB_sCSys.handOff, 0);
}

}  // namespace
