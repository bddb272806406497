// The registration record stored on the register box and read back: every field of the frame
// record within its width, the class codes of levels without a name, the name kept against the
// frame's own default name, the area-check data removed with a radius of 0, and a frame without
// a record refused; and the factors by which a part placed in a drawing makes the frame grow
// where a view cannot hold its projection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ACD/AcmdEntyFrame.h"
#include "acl_regbox.h"
#include "figstore.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"

namespace {

class FrameRecord : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    parts_library::writeRegisterBox(file);
    ZCO_CCompDisp disp;
    ASSERT_TRUE(disp.SeqFileToNodeLink(ACL_REGBOX_CODE, file.c_str()));
    frame = disp.DrawProc(sheet, {0, 0}, 0);
    ASSERT_NE(frame, nullptr);
  }
  static ACD_CSubEntryBase record() {
    ACD_CSubEntryBase r;
    r.codePrefix = "A?120";
    r.codeSuffix = "FCU01";
    r.partName = "ファンコイル";
    r.callCode = "FC";
    r.method = ACD_SUBENTRY_THREE;
    r.sizeLarge = 1.5, r.sizeMiddle = 1, r.sizeSmall = 0.5;
    r.largeCode = "1", r.middleCode = "2";
    r.largeName = "空調機器", r.middleName = "送風機・空調機";
    r.stockName = "登録部品";
    r.areaRadius = 1500;
    r.areaWord[0] = 7;
    r.restrain.flag = 1;
    r.restrain.modeDir = 0x0201;
    return r;
  }
  TempFolder dir{"hs_frame"};
  std::string file = dir.file("Ass00001.ncp");
  B_FigNode* frame = nullptr;
};

TEST_F(FrameRecord, TheRecordComesBackFromTheFrame) {
  ACD_CSubEntryBase w = record();
  ASSERT_EQ(acmdSubEntryFrameWrite(frame, &w), 1);
  ACD_CSubEntryBase r;
  ASSERT_EQ(acmdSubEntryFrameRead(frame, &r), 1);
  EXPECT_STREQ(r.codePrefix, "A?120");
  EXPECT_STREQ(r.codeSuffix, "FCU01");
  EXPECT_STREQ(r.partName, "ファンコイル");
  EXPECT_STREQ(r.callCode, "FC");
  EXPECT_EQ(r.method, ACD_SUBENTRY_THREE);
  EXPECT_EQ(r.sizeLarge, 1.5);
  EXPECT_EQ(r.sizeSmall, 0.5);
  // The small class has no name: its code is "0", whatever the prefix holds.
  EXPECT_STREQ(r.largeCode, "1");
  EXPECT_STREQ(r.middleCode, "2");
  EXPECT_STREQ(r.smallCode, "0");
  EXPECT_STREQ(r.largeName, "空調機器");
  EXPECT_EQ(r.areaRadius, 1500);
  EXPECT_EQ(r.areaWord[0], 7);
  EXPECT_EQ(r.restrain.flag, 1);
  EXPECT_EQ(r.restrain.modeDir, 0x0201);
  // The summary text of the frame shows the record.
  B_CFormString text;
  ASSERT_EQ(bobjSend(frame, ACL_REGBOX_MSG_TEXT_GET, &text), 0);
  EXPECT_NE(text.text.find("A?120FCU01"), std::string::npos);
}

TEST_F(FrameRecord, FieldsKeepTheirWidthsAndTheRadiusZeroRemovesTheAreaCheck) {
  ACD_CSubEntryBase w = record();
  // 45 full-width characters (90 bytes): the name field keeps 40 bytes, never half a character.
  std::string longName;
  for (int i = 0; i < 45; ++i) longName += "あ";
  w.partName = longName.c_str();
  ASSERT_EQ(acmdSubEntryFrameWrite(frame, &w), 1);
  BFG_AttrInfo info;
  const auto* rec = static_cast<const tagACD_SubEntryFrameRec*>(bfigAttr(frame, ACD_SUBENTRY_FRAME_ATTR, &info));
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(info.length, 304u);
  EXPECT_EQ(std::strlen(rec->name), 40u);
  EXPECT_EQ(std::string(rec->name), longName.substr(0, 40));
  w.areaRadius = 0;
  ASSERT_EQ(acmdSubEntryFrameWrite(frame, &w), 1);
  EXPECT_EQ(bfigAttr(frame, ACD_SUBENTRY_AREA_ATTR, &info), nullptr);
  ACD_CSubEntryBase r;
  r.areaRadius = 99;
  ASSERT_EQ(acmdSubEntryFrameRead(frame, &r), 1);
  EXPECT_EQ(r.areaRadius, 0);
}

TEST_F(FrameRecord, TheFramesDefaultNameDoesNotReplaceTheRecordsName) {
  ACD_CSubEntryBase w = record();
  ASSERT_EQ(acmdSubEntryFrameWrite(frame, &w), 1);
  for (const char* stored : {"部品登録作業専用枠", ""}) {
    char name[ZCO_NAME_BYTES] = {};
    std::snprintf(name, sizeof name, "%s", stored);
    bobjSend(frame, ZCO_MSG_NAME_SET, name);
    ACD_CSubEntryBase r;
    ASSERT_EQ(acmdSubEntryFrameRead(frame, &r), 1);
    EXPECT_STREQ(r.partName, "ファンコイル") << stored;
  }
  char other[ZCO_NAME_BYTES] = "ファンコイル（長い名称）";
  bobjSend(frame, ZCO_MSG_NAME_SET, other);
  ACD_CSubEntryBase r;
  ASSERT_EQ(acmdSubEntryFrameRead(frame, &r), 1);
  EXPECT_STREQ(r.partName, other);
}

TEST_F(FrameRecord, AFrameWithoutARecordIsRefusedAndTheRecordLeftAlone) {
  ACD_CSubEntryBase r = record();
  EXPECT_EQ(acmdSubEntryFrameRead(frame, &r), 0);
  EXPECT_STREQ(r.codeSuffix, "FCU01");
  EXPECT_EQ(acmdSubEntryFrameRead(nullptr, &r), 0);
  EXPECT_EQ(acmdIsRegBox(frame), 1);
}


TEST_F(FrameRecord, APlacedPartGrowsTheFrameWhereAViewCannotHoldItsProjection) {
  // A box of 1000 (x) by 600 (y) by 400 (z) about its base point, drawn at the origin; each view
  // of the frame is 3000 square about its base point.
  parts_library::addBox(file, {"A0TESTBOX1", -500, -300, 500, 300, 400});
  parts_library::writeFigures(file, {{"A0TESTBOX1", 56, parts_library::boxPoints(-500, -300, 500, 300), ""}});
  ZCO_CCompDisp disp;
  ASSERT_TRUE(disp.SeqFileToNodeLink("A0TESTBOX1", file.c_str()));
  B_FigNode* part = disp.DrawProc(sheet, {0, 0}, 0);
  ASSERT_NE(part, nullptr);
  tagACD_SubEntryView views[6];
  ASSERT_EQ(acmdSubEntryFrameSides(frame, views), 1);
  struct Case {
    const char* name;
    double ox, oy, fx, fy;
  } const cases[] = {
      // Twice the part about each view's base point fits: 2000 by 1200 (or 800) in 3000.
      {"at the base points", 0, 0, 1, 1},
      // Its base point 1000 right of the base points in the views that show x (the plan, front,
      // back and from below): the plan needs -1000 + 1000 ± 1000, 0 to 2000 about its base point;
      // with the view (-1500 to 1500) grown by 100 each side, 3700 wide over 3000 and 3200 high
      // over 3000.
      {"set off along x", -1000, 0, 3700.0 / 3000, 3200.0 / 3000},
      // 1000 up in the plan, from below and in the right side view: 400 to 1600 upwards, with the
      // view 3300 high and 3200 wide.
      {"set off along y", 0, -1000, 3200.0 / 3000, 3300.0 / 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double fx = 0, fy = 0;
    ASSERT_EQ(acmdSubEntryFitFactors(part, views, c.ox, c.oy, &fx, &fy), 1);
    EXPECT_NEAR(fx, c.fx, 1e-9);
    EXPECT_NEAR(fy, c.fy, 1e-9);
  }
  // A figure that is no placed part gives no factors.
  double fx = 0, fy = 0;
  EXPECT_EQ(acmdSubEntryFitFactors(static_cast<B_FigNode*>(nullptr), views, 0, 0, &fx, &fy), 0);
}

}  // namespace
