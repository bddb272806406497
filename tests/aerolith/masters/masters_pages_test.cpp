// The text file of the straight-pipe/joint kind master, written and read by its page.
#include <gtest/gtest.h>

#include "ACD_MSPt.h"
#include "ACD_MSfds.h"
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

namespace {

tagZMF_MsFlexDItem radii(const char* code, int32_t maxR) {
  tagZMF_MsFlexDItem it{};
  std::memcpy(it.partCode, code, std::strlen(code));
  it.maxR = maxR;
  it.phi = 100;
  return it;
}

class FlexDuctWheel : public MasterFolder {
 protected:
  // A page over a master with two listed kinds, in the mode given.
  void open(uint8_t mode) {
    write(kmt("FLEXDMST.KMT"), goodHead(ACD_MS_FLEXDMST) + std::string(1, static_cast<char>(mode)) +
                                   bytesOf(radii("", 500)) + bytesOf(radii("DFLXDFL001", 1000)) +
                                   bytesOf(radii("DFLXDFL002", 2000)));
    ASSERT_EQ(zmfReadFDSMaster(&master, kmt("FLEXDMST.KMT").c_str()), 1);
    frame = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
    page.SetData(master);
    ASSERT_TRUE(page.CreatePage(CWnd::FromHandle(frame)));
    page.GetDlgItem(3872)->GetWindowRect(&list);
  }
  int shownMaxR() {
    CString text;
    page.GetDlgItemText(3878, text);
    return std::atoi(text.str().c_str());
  }
  ZMF_CMsFlexD master;
  HWND frame = nullptr;
  ACD_CFlexductsizeMS page;
  RECT list{};
};

TEST_F(FlexDuctWheel, TheWheelOverTheNameListMovesThroughTheKinds) {
  open(0);
  EXPECT_EQ(shownMaxR(), 1000);
  EXPECT_EQ(page.WheelSelect(0, -120, list.left, list.top), 1);
  EXPECT_EQ(shownMaxR(), 2000);
  EXPECT_EQ(page.WheelSelect(0, -120, list.left, list.top), 1);   // the last kind: no move
  EXPECT_EQ(shownMaxR(), 2000);
  EXPECT_EQ(page.WheelSelect(MK_LBUTTON, 120, list.left, list.top), 1);   // a button held
  EXPECT_EQ(shownMaxR(), 2000);
  EXPECT_EQ(page.WheelSelect(0, 120, list.right + 5, list.top), 1);       // beside the list
  EXPECT_EQ(shownMaxR(), 2000);
  // A kind whose maximum is below its minimum keeps the wheel from moving.
  page.SetDlgItemText(3882, "3000");
  EXPECT_EQ(page.WheelSelect(0, 120, list.left, list.top), 0);
  EXPECT_EQ(shownMaxR(), 2000);
  page.SetDlgItemText(3882, "0");
  EXPECT_EQ(page.WheelSelect(0, 120, list.left, list.top), 1);
  EXPECT_EQ(shownMaxR(), 1000);
}

TEST_F(FlexDuctWheel, InCommonModeTheWheelDoesNothing) {
  open(1);
  EXPECT_EQ(page.WheelSelect(0, -120, list.left, list.top), 1);
  page.SetDlgItemText(3863, "700");
  ZMF_CMsFlexD out;
  ASSERT_EQ(page.GetData(out), 1);
  EXPECT_EQ(out.GetFlexAll()->maxR, 700);
  EXPECT_EQ(out.GetHyoujiFlex(0)->maxR, 1000);
}

}  // namespace
