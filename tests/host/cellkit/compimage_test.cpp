// The picture of a library part made from its part file: the part's box and stored figures seen
// from above, kept as its row of the pictures, one per code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cif_compimage.h"
#include "cif_compimagetodb.h"
#include "dao/jet.h"
#include "host_test.h"
#include "parts_library.h"
#include "temp_folder.h"

namespace {

std::vector<std::pair<std::string, std::string>> pictures(const std::string& ncp) {
  hs::dao::Database db;
  db.open(ncp, true);
  std::vector<std::pair<std::string, std::string>> out;
  if (!db.hasTable("絵柄")) return out;
  hs::dao::Recordset r(db);
  r.open(dbOpenSnapshot, "[絵柄]", 0);
  if (!r.isEOF()) r.moveFirst();
  for (; !r.isEOF(); r.moveNext()) out.emplace_back(r.getField("部品コード").asText(), r.getField("画像").asText());
  return out;
}

class CompImage : public HostTest {
 protected:
  TempFolder dir{"hs_compimage"};
};

TEST_F(CompImage, APictureOfTheBoxAndFiguresReplacingTheOldOne) {
  const std::string ncp = dir.file("P.NCP");
  parts_library::writeComponents(ncp, {{"A0A11%FAN", -200, -100, 200, 100, 300}, {"A1A11%FAN", -200, 0, 200, 300, 50}}, {});
  parts_library::writeFigures(ncp, {{"A0A11%FAN", 16, "-200 0 0;200 50 0", ""}, {"A1A11%FAN", 16, "0 0 0;1 1 0", ""}});
  ASSERT_EQ(cifCompImageToDB("A0A11%FAN", ncp.c_str(), dir.file("P.MDB").c_str(), nullptr), 1);
  auto pics = pictures(ncp);
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_EQ(pics[0].first, "A0A11%FAN");
  const std::string& svg = pics[0].second;
  // The box: 400 by 200 from (-200, -100), y pointing down the picture; the line of this part
  // only.
  EXPECT_NE(svg.find("viewBox=\"-200 -100 400 200\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<polyline points=\"-200,0 200,-50\""), std::string::npos) << svg;
  EXPECT_EQ(svg.find("1,-1"), std::string::npos) << svg;
  // Made again: still one picture of the code.
  ASSERT_EQ(cifCompImageToDB("A0A11%FAN", ncp.c_str(), nullptr, nullptr), 1);
  ASSERT_EQ(cifCompImageToDB("A1A11%FAN", ncp.c_str(), nullptr, nullptr), 1);
  pics = pictures(ncp);
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(pics[0].first, "A0A11%FAN");
  EXPECT_EQ(pics[1].first, "A1A11%FAN");
  // Removed with the picture removal.
  EXPECT_EQ(cifCompImageDel("A0A11%FAN", ncp.c_str(), nullptr), 1);
  EXPECT_EQ(pictures(ncp).size(), 1u);
}

TEST_F(CompImage, Refusals) {
  const std::string ncp = dir.file("P.NCP");
  parts_library::writeComponents(ncp, {{"A0A11%FAN", -200, -100, 200, 100, 300}}, {});
  const struct {
    const char* code;
    std::string file;
  } cases[] = {{"A0A11%GRL", ncp}, {"", ncp}, {nullptr, ncp}, {"A0A11%FAN", dir.file("none.NCP")}, {"A0A11%FAN", ""}};
  for (const auto& c : cases) EXPECT_EQ(cifCompImageToDB(c.code, c.file.c_str(), nullptr, nullptr), 0) << c.file;
  EXPECT_TRUE(pictures(ncp).empty());
  // A file without part definitions.
  {
    hs::dao::Database db;
    db.create(dir.file("E.NCP"));
  }
  EXPECT_EQ(cifCompImageToDB("A0A11%FAN", dir.file("E.NCP").c_str(), nullptr, nullptr), 0);
}

}  // namespace
