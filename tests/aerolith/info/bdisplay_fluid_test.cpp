// The fluid of a member in its information dialog: the fluid master read row by row, the row its
// usage names, "????" past the master's rows, and the fluid row only for the pipe kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACD_DISD.h"
#include "bfilehead.h"
#include "drawing_view.h"
#include "route_session.h"
#include "framekit.h"
#include "session.h"
#include "stepkit.h"
#include "temp_folder.h"
#include "zbzi.h"
#include "zmfmaster.h"
#include "codekit.h"
#include "zmf_ryutai.h"

namespace {

// A fluid master file: the master header of `type` and one 32-byte row per name.
std::string fluidFile(std::initializer_list<const char*> names, uint16_t type = ZMF_TYPE_RYUTAI) {
  const BFL_StdHead head = zmfMakeHead(type);
  std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
  for (const char* n : names) {
    std::string row(32, '\0');
    std::memcpy(row.data(), n, std::strlen(n));
    bytes += row;
  }
  return bytes;
}

TEST(BdisplayFluid, MasterRowsInFileOrder) {
  TempFolder dir("hs_fluid");
  dir.write("RYUTAI.KMT", fluidFile({"冷水", "", "蒸気"}));
  B_CAEAR<tagZMF_RyutaiMaster> rows(50, 10);
  ASSERT_EQ(zmfReadRyutaiMaster(&rows, dir.file("RYUTAI.KMT").c_str()), 1);
  ASSERT_EQ(rows.count, 3u);
  // An empty row keeps its place: the usages name fluids by index.
  EXPECT_EQ(acdBdispFluidName(rows, 0), "冷水");
  EXPECT_EQ(acdBdispFluidName(rows, 1), "");
  EXPECT_EQ(acdBdispFluidName(rows, 2), "蒸気");
  EXPECT_EQ(acdBdispFluidName(rows, 3), "????") << "the first index past the rows";
  EXPECT_EQ(acdBdispFluidName(rows, -1), "????") << "a usage that is not defined";

  dir.write("OTHER.KMT", fluidFile({"冷水"}, ZMF_TYPE_TUGITEMS));
  EXPECT_EQ(zmfReadRyutaiMaster(&rows, dir.file("OTHER.KMT").c_str()), 0);
  EXPECT_EQ(rows.count, 0u);
  EXPECT_EQ(acdBdispFluidName(rows, 0), "????") << "an empty table";
  EXPECT_EQ(zmfReadRyutaiMaster(&rows, dir.file("MISSING.KMT").c_str()), 0);
}

// A pipe of 50A and a duct drawn by "route" in a drawing whose master folder holds a fluid
// master; the usages' fluid index is 0.
class BdisplayFluidDialog : public RouteSessionTest {
 protected:
  void SetUp() override {
    RouteSessionTest::SetUp();
    std::filesystem::create_directories(dir.file("Bzi_kmt"));
    session->setDataDir(dir.path);
  }
  void draw() {
    const char* run = R"(load aerolith
new
run route
panel 1039 "#2"
panel 1669 50
point 0 0
point 3000 0
key escape
key escape
run route
panel 1039 "#0"
panel 1031 400
panel 1032 300
point 0 2000
point 3000 2000
key escape
key escape
)";
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", run, err)) << err.str();
  }
  // The dialog's fluid row for the member of this part code, picked at its middle.
  std::pair<std::string, std::string> fluidOf(const char* code) {
    B_FigNode* pick = hs::test::figureWithCode(code);
    EXPECT_TRUE(pick) << code;
    if (!pick) return {};
    const std::vector<hs::test::PortView> ports = hs::test::portsOf(pick);
    EXPECT_EQ(ports.size(), 2u) << code;
    if (ports.size() != 2) return {};
    const double x = (ports[0].pos.x + ports[1].pos.x) / 2, y = (ports[0].pos.y + ports[1].pos.y) / 2;
    Probe dlg;
    dlg.m_node = pick;
    dlg.m_zid = bclbGetZid();
    dlg.m_point = {x, y};
    EXPECT_TRUE(dlg.GatherMember());
    dlg.SetFluidText();
    symbol = dlg.m_useSymbol;
    return {dlg.m_fluidLabel, dlg.m_fluidText};
  }
  // The dialog with its use symbol in reach.
  struct Probe : ACD_CBdispPipe {
    Probe() : ACD_CBdispPipe(nullptr) {}
    using ACD_CDialog::m_useSymbol;
  };
  TempFolder dir{"hs_fluid_dlg"};
  std::string symbol;   // the use symbol of the last member asked
};

TEST_F(BdisplayFluidDialog, PipeShowsItsUsagesFluidDuctNone) {
  dir.write("Bzi_kmt/RYUTAI.KMT", fluidFile({"冷温水", "蒸気"}));
  draw();
  EXPECT_EQ(fluidOf("PIPEPSGP"), std::make_pair(std::string("流体："), std::string("冷温水")));
  EXPECT_EQ(fluidOf("DDCTD01STT"), std::make_pair(std::string(), std::string())) << "a duct has no fluid row";
}

TEST_F(BdisplayFluidDialog, UsageNotDefinedHasNoSymbolNorFluid) {
  dir.write("Bzi_kmt/RYUTAI.KMT", fluidFile({"冷温水", "蒸気"}));
  draw();
  B_FigNode* pipe = hs::test::figureWithCode("PIPEPSGP");
  ASSERT_TRUE(pipe);
  ASSERT_EQ(fluidOf("PIPEPSGP").second, "冷温水");
  EXPECT_NE(symbol, "????") << "a defined usage shows its own symbol";
  const int16_t use = Z_CBzi(pipe, 1).GetBziYoto();
  ZGB_CShoki* shoki = const_cast<ZGB_CShoki*>(Z_CBzi(pipe, 1).GetShoki());
  ASSERT_TRUE(shoki && use >= 0 && use < 60);
  shoki->pipeYoto[use].inUse = 0;
  EXPECT_EQ(fluidOf("PIPEPSGP").second, "????");
  EXPECT_EQ(symbol, "????");
}

TEST_F(BdisplayFluidDialog, WithoutMasterThePipeStillShows) {
  draw();
  EXPECT_EQ(fluidOf("PIPEPSGP"), std::make_pair(std::string("流体："), std::string("????")));
}

}  // namespace
