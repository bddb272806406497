// The text file of the straight-pipe/joint kind master, written and read by its page.
#include <gtest/gtest.h>

#include "ACD_MSPt.h"
#include "masters_fixture.h"
#include "win32/win32_internal.h"

namespace {

tagZMF_PTMaster pt(const char* u, const char* p, const char* j, char fig = 0) {
  tagZMF_PTMaster r{};
  std::memcpy(r.yoto, u, std::strlen(u));
  std::memcpy(r.pipe, p, std::strlen(p));
  std::memcpy(r.joint, j, std::strlen(j));
  r.fig = fig;
  return r;
}

class KindsText : public MasterFolder {
 protected:
  uint32_t lastKeyed() const {
    uint32_t code = 0;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") code = static_cast<uint32_t>(e.code);
    return code;
  }
};

TEST_F(KindsText, ExportWritesFixedColumnsAndImportReadsThemBack) {
  B_CAEAR<tagZMF_PTMaster> rows(10, 10);
  for (const tagZMF_PTMaster& r : {pt("KYU", "PSGP", "TSGE", 'W'), pt("HAIS", "VP", "TSGF")}) rows.Add(&r);
  ACD_CPipeTugiteMS page;
  page.SetData(rows, 2);
  HWND frame = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
  ASSERT_TRUE(page.CreatePage(CWnd::FromHandle(frame)));
  EXPECT_EQ(page.ExportText(), 0x40461u);
  const std::string path = kmt("APTMS.txt");
  std::string want = "//\n// [FileName: " + std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) +
                     "Bzi_kmt\\APTMS.txt]\n// 行はコメントです。\n// 用途(0-4) 直管(5-9) 継手(10-14) Fig(15)\n"
                     "//--+----+----+ \nKYU  PSGP TSGE \nHAIS VP TSGF \n//--+----+----+ \n";
  EXPECT_EQ(read(path), want);

  // Read back: a short pipe code shifts its line's joint column; a five-character column is
  // cut to four; an empty line is a row of empty codes; CR LF line ends are taken.
  write(path, "// note\r\nKYU  PSGP TSGE \r\nKYU  SGPWXTSGF\n\nHAIS VP TSGF \n");
  EXPECT_EQ(page.ImportText(), 0x40461u);
  B_CAEAR<tagZMF_PTMaster> back(10, 10);
  page.GetData(back);
  ASSERT_EQ(back.count, 4u);
  EXPECT_EQ(std::memcmp(back.GetAt(0), &rows[0], 15), 0);   // the mark is not in the text
  EXPECT_EQ(back[0].fig, 0);
  EXPECT_STREQ(back[1].pipe, "SGPW");
  EXPECT_STREQ(back[1].joint, "TSGF");
  EXPECT_STREQ(back[2].yoto, "");
  EXPECT_STREQ(back[3].pipe, "VP T");
  EXPECT_STREQ(back[3].joint, "GF");

  std::filesystem::remove(path);
  EXPECT_EQ(page.ImportText(), 0xA0003u);
  EXPECT_EQ(lastKeyed(), 0xA0003u);
  page.GetData(back);
  EXPECT_EQ(back.count, 4u);
}

}  // namespace
