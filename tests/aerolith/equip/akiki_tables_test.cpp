// The tables of the outlet bar of "akiki 502": each list size takes its default box from the
// default box-size master "TanBxSzS.kmt" and its height from the host's dimension table; without
// the master the template boxes stay and the master's message is shown. The ceiling-unit bar
// keeps its own two unit tables.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ACD_AKK1.h"
#include "ACD_AKK2.h"
#include "box_master.h"
#include "drawing_view.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

std::vector<std::string> messageCodes() {
  std::vector<std::string> out;
  const nlohmann::json d = nlohmann::json::parse(hs::test::drawingJson());
  for (const auto& m : d["messages"]) out.push_back(m["code"]);
  return out;
}

class AkikiTables : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
  }
  TempFolder dir;
};

struct Row {
  int kind;   // index of the bar's kind table
  const char* size;
  int boxL, boxW, boxH, height, length, width;
};

const tagACD_AkiOutletSize* find(const ACD_AKK2& bar, const Row& r) {
  for (const tagACD_AkiOutletSize& s : bar.m_kinds.at(size_t(r.kind)).sizes)
    if (s.name == r.size) return &s;
  return nullptr;
}

TEST_F(AkikiTables, EveryListSizeTakesTheMastersBoxAndTheHostsHeight) {
  dir.write("TanBxSzS.kmt", boxMasterText());
  ACD_AKK2 bar;
  ASSERT_EQ(bar.m_kinds.size(), 15u);
  // The master's rows: anemostat faces 275 ... 550 plus 100 and 300 high; BL its length plus 100
  // by 300 by 300; CL its length plus 100 by 150 + 25 a slot by 300. Heights of the host: the
  // anemostats 180 ... 300 by size, the line outlets 300; the free sizes 80 without the master.
  const Row rows[] = {
      {0, "#12.5", 375, 375, 300, 180, 1000, 1000}, {0, "#20", 450, 450, 300, 210, 1000, 1000},
      {0, "#40", 650, 650, 300, 300, 1000, 1000},   {1, "#37.5", 625, 625, 300, 280, 1000, 1000},
      {2, "#30", 550, 550, 300, 250, 1000, 1000},   {3, "#15", 400, 400, 300, 190, 1000, 1000},
      {4, "S-1000", 1100, 300, 300, 300, 1000, 46}, {4, "S-1500", 1600, 300, 300, 300, 1500, 46},
      {4, "K-4000", 4100, 300, 300, 300, 4000, 157}, {5, "1-2000", 2100, 175, 300, 300, 2000, 19},
      {5, "20-4000", 4100, 650, 300, 300, 4000, 285}, {6, "400×300", 400, 300, 250, 80, 1000, 1000},
      {14, "400×300", 400, 300, 250, 80, 1000, 1000},
  };
  for (const Row& r : rows) {
    const tagACD_AkiOutletSize* s = find(bar, r);
    ASSERT_NE(s, nullptr) << r.kind << " " << r.size;
    EXPECT_EQ(s->boxL, r.boxL) << r.kind << " " << r.size;
    EXPECT_EQ(s->boxW, r.boxW) << r.kind << " " << r.size;
    EXPECT_EQ(s->boxH, r.boxH) << r.kind << " " << r.size;
    EXPECT_EQ(s->height, r.height) << r.kind << " " << r.size;
    EXPECT_EQ(s->length, r.length) << r.kind << " " << r.size;
    EXPECT_EQ(s->width, r.width) << r.kind << " " << r.size;
  }
  EXPECT_TRUE(messageCodes().empty());
}

TEST_F(AkikiTables, WithoutTheMasterTheTemplateBoxesStay) {
  ACD_AKK2 bar;
  const Row rows[] = {{0, "#20", 400, 400, 250, 210, 1000, 1000}, {0, "#30", 600, 600, 300, 250, 1000, 1000},
                      {4, "D-2000", 2100, 250, 250, 300, 2000, 83}};
  for (const Row& r : rows) {
    const tagACD_AkiOutletSize* s = find(bar, r);
    ASSERT_NE(s, nullptr) << r.size;
    EXPECT_EQ(s->boxL, r.boxL) << r.size;
    EXPECT_EQ(s->boxW, r.boxW) << r.size;
    EXPECT_EQ(s->boxH, r.boxH) << r.size;
    EXPECT_EQ(s->height, r.height) << r.size;
  }
  EXPECT_EQ(messageCodes(), std::vector<std::string>{"0x500400AF"});
}

TEST_F(AkikiTables, TheUnitBarKeepsBothUnitTables) {
  ACD_AKK1 bar;
  ASSERT_EQ(bar.m_tables[0].size(), 11u);   // heat-pump multi "#22" ... "#160"
  ASSERT_EQ(bar.m_tables[1].size(), 8u);    // fan-coil "#200" ... "#1400"
  EXPECT_EQ(bar.m_tables[0].front().number, 22);
  EXPECT_EQ(bar.m_tables[1].back().number, 1400);
}

}  // namespace
