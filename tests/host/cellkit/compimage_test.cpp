// The picture of a library part made from its part file: the part's box and stored figures seen
// from above, kept as its row of the pictures, one per code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cif_buttonsubsetimage.h"
#include "cif_compimage.h"
#include "cif_compimagetodb.h"
#include "cif_subset_im.h"
#include <cstdio>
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



// The picture store of a library: its part file beside it, empty while that file is not there
// (the first picture stored makes it), a picture replaced by the next of its code; a file there
// that is no database does not open.
TEST(CompImageStore, PicturesByCodeInThePartFileBesideTheLibrary) {
  TempFolder dir{"hs_compimage_store"};
  EXPECT_EQ(CIF_Subset_Im::StoreFile("C:\\LIB\\ASS0000001.MDB"), "C:\\LIB\\ASS0000001.NCP");
  EXPECT_EQ(CIF_Subset_Im::StoreFile("C:\\LIB.X\\DESK"), "C:\\LIB.X\\DESK.NCP");
  CIF_Subset_Im store;
  EXPECT_EQ(store.Upd("FAN-01", CString("x")), 0) << "not open";
  ASSERT_EQ(store.OpenDB(dir.file("LIB.MDB").c_str()), 1);
  CString pic;
  EXPECT_EQ(store.Find("FAN-01", &pic), 0);
  ASSERT_EQ(store.Upd("FAN-01", CString("<svg>1</svg>")), 1);
  ASSERT_EQ(store.Upd("FAN-02", CString("<svg>2</svg>")), 1);
  ASSERT_EQ(store.Upd("FAN-01", CString("<svg>3</svg>")), 1);
  store.Close();
  const auto pics = pictures(dir.file("LIB.NCP"));
  ASSERT_EQ(pics.size(), 2u);
  ASSERT_EQ(store.OpenDB(dir.file("LIB.MDB").c_str()), 1);
  ASSERT_EQ(store.Find("FAN-01", &pic), 1);
  EXPECT_EQ(std::string(pic), "<svg>3</svg>");
  EXPECT_EQ(store.OpenDB(""), 0);
  {
    FILE* f = std::fopen(dir.file("BAD.NCP").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("not a database", f);
    std::fclose(f);
  }
  EXPECT_EQ(store.OpenDB(dir.file("BAD.MDB").c_str()), 0);
}

// The picture button: the library's own picture of the part first, else the picture its
// component file draws (not kept in the file); nothing for a part neither knows, the button
// cleared of the picture before.
TEST_F(CompImage, TheButtonTakesTheLibraryPictureElseTheComponentFiles) {
  const std::string ncp = dir.file("LIB.NCP");
  parts_library::writeComponents(ncp, {{"FAN-01", -500, -300, 500, 300, 300}, {"GRL-01", -200, -200, 200, 200, 50}}, {});
  CIF_Subset_Im images;
  ASSERT_EQ(images.OpenDB(dir.file("LIB.MDB").c_str()), 1);
  ASSERT_EQ(images.Upd("FAN-01", CString("<svg viewBox=\"0 0 1 1\"/>")), 1);
  CIF_CButtonSubsetImage button;
  ASSERT_EQ(button.RegistPartImage(&images, "FAN-01", ncp.c_str()), 1);
  EXPECT_EQ(button.GetImageSource(), 1);
  EXPECT_EQ(std::string(button.GetImage()), "<svg viewBox=\"0 0 1 1\"/>");
  ASSERT_EQ(button.RegistPartImage(&images, "GRL-01", ncp.c_str()), 1);
  EXPECT_EQ(button.GetImageSource(), 2);
  EXPECT_EQ(button.GetImageKey(), "GRL-01");
  EXPECT_NE(std::string(button.GetImage()).find("viewBox=\"-200 -200 400 400\""), std::string::npos);
  images.Close();
  // Only the library's own picture is kept in the file.
  const auto pics = pictures(ncp);
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_EQ(pics[0].first, "FAN-01");
  // Without an open store the component file still draws the part; a part of neither clears.
  ASSERT_EQ(button.RegistPartImage(nullptr, "FAN-01", ncp.c_str()), 1);
  EXPECT_EQ(button.GetImageSource(), 2);
  EXPECT_EQ(button.RegistPartImage(&images, "NONE", ncp.c_str()), 0);
  EXPECT_EQ(button.GetImageSource(), 0);
  EXPECT_TRUE(button.GetImage().IsEmpty());
  EXPECT_EQ(button.RegistPartImage(nullptr, "", ncp.c_str()), 0);
}

}  // namespace
