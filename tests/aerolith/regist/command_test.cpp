// "subentry" through the host's session engine with the built module loaded as the host loads
// it, on a copy of the example data: the working drawing with its register box, the figures
// drawn by "route" into the views registered as the part's views, the library's rows read back,
// the part placed again with "subset", and the refusals and cancels that leave the library as it
// was. The expected places come from the register box's views (view 0 about (1500, 5000), view 3
// about (5000, 1500)) and the points the sessions give. The new library "登録部品" is the fourth of
// the folder (after the parts library and the two member libraries): "AUS0000004", "Aus00004".
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "dao/jet.h"
#include "figstore.h"
#include "framekit.h"
#include "hostapp.h"
#include "host_test.h"
#include "session.h"
#include "temp_folder.h"
#include "drawing_view.h"
#include "bgb_layername.h"
#include "bsel.h"
#include "propkit.h"
#include "forms.h"
#include "zco_compattr.h"
#include "zco_figoutline.h"
#include "zsa_siyoattr.h"

namespace {

using nlohmann::json;

std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The registration dialog: code, name, and a new library "登録部品" of classification ② with
// the class 空調機器/送風機・空調機/空調機.
const std::string kNewLibrary = reinterpret_cast<const char*>(
    u8"dialog 4244 set 1005 \"fcu01\"\n"
    u8"dialog 4244 set 1006 \"ファンコイル\"\n"
    u8"dialog 4244 press 1808\n"
    u8"dialog 4245 set 1017 \"新規\"\n"
    u8"dialog 4104 set 1001 \"登録部品\"\n"
    u8"dialog 4104 ok\n"
    u8"dialog 4245 set 3041 \"分類②\"\n"
    u8"dialog 4245 set 2007 \"空調機器/送風機・空調機/空調機\"\n"
    u8"dialog 4245 ok\n");
const char* const kStart = "run subentry 501\nkey enter\nkey escape\n";
// A duct along x in view 0 and one in view 3.
const char* const kDraw =
    "run route\npoint 500 5000\npoint 2500 5000\nkey escape\nkey escape\n"
    "run route\npoint 3900 1200\npoint 6000 1200\nkey escape\nkey escape\n";

class SubEntryCommand : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(folder.path.empty());
    std::filesystem::copy(HS_EXAMPLE_DATA, folder.path, std::filesystem::copy_options::recursive);
    // The classification master ① is the same as ② here.
    std::filesystem::copy_file(folder.path + "/AcmpCl01.mst", folder.path + "/AcmpClas.mst");
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
  }
  void TearDown() override {
    session.reset();
    HostTest::TearDown();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("subentry", "load aerolith\n" + text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  std::string file(const char* name) const { return folder.path + "/" + name; }
  // The rows of a table of a library file, the columns joined by "|".
  std::vector<std::string> rows(const std::string& path, const char* table, const std::vector<const char*>& cols) {
    std::vector<std::string> out;
    if (!std::filesystem::exists(path)) return out;
    hs::dao::Database db;
    db.open(path, true);
    if (!db.hasTable(table)) return out;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
    for (; !r.isEOF(); r.moveNext()) {
      std::string line;
      for (const char* c : cols) line += (line.empty() ? "" : "|") + r.getField(c).asText();
      out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> keyed() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") {
        char b[16];
        std::snprintf(b, sizeof b, "0x%08X", unsigned(e.code));
        out.push_back(b);
      }
    return out;
  }
  static json drawing() { return json::parse(hs::test::drawingJson()); }
  TempFolder folder{"hs_subentry"};
  std::unique_ptr<hs::app::Session> session;
};

TEST_F(SubEntryCommand, TheWorkingDrawingHoldsTheRegisterBoxWithTheRecord) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart));
  const json d = drawing();
  // The working drawing is a new drawing, the current one, at 1:100.
  ASSERT_NE(hs::test::drawing()->zid, 1);
  EXPECT_EQ(hs::test::drawing()->zumenName, std::string("図面") + std::to_string(hs::test::drawing()->zid) + "[部品登録]");
  EXPECT_EQ(hs::test::drawing()->scaleDen, 100);
  EXPECT_EQ(bgbLayerGetActive(hs::test::drawing()), bgbLayerFind(hs::test::drawing(), 4, "機器簡略図形"));
  ASSERT_EQ(d["figures"].size(), 1u);
  const json& frame = d["figures"][0];
  EXPECT_EQ(frame["code"], "A0100%REGBOX");
  EXPECT_EQ(frame["kind"], "0x50120");
  // Border, outline, summary text, six view areas and six base points.
  ASSERT_EQ(frame["children"].size(), 15u);
  EXPECT_EQ(frame["children"][2]["kind"], "0x70");
  const std::string summary = frame["children"][2]["text"];
  EXPECT_NE(summary.find("FCU01"), std::string::npos) << summary;
  EXPECT_NE(summary.find(utf8(u8"ファンコイル")), std::string::npos) << summary;
  EXPECT_NE(summary.find(utf8(u8"登録部品")), std::string::npos) << summary;
  EXPECT_EQ(frame["children"][9]["points"][0][0], 1500);
  EXPECT_EQ(frame["children"][9]["points"][0][1], 5000);
  bool record = false;
  for (const json& a : frame["alternates"]) record = record || (a["kind"] == 1284 && a["size"] == 304);
  EXPECT_TRUE(record);
  // The new library was made and joined the library list, still without parts.
  EXPECT_TRUE(std::filesystem::exists(file("Aus00004.mdb")));
  EXPECT_TRUE(rows(file("Aus00004.mdb"), "ｻﾌﾞｾｯﾄ", {"部品コード"}).empty());
}

TEST_F(SubEntryCommand, EveryViewWithFiguresIsRegisteredAndThePartPlacesWithThem) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw +
                  "answer yes\nrun subentry 502\npoint 1500 4000\nkey enter\nkey escape\n"));
  // Views 0 and 3 hold figures: two parts of the part file, each with the two straights drawn
  // there, about the view's base point.
  const std::string ncp = file("Aus00004.ncp");
  EXPECT_EQ(rows(ncp, "部品", {"部品コード", "名称", "ストック分類"}),
            (std::vector<std::string>{"A0A12FCU01|ファンコイル|2", "A3A12FCU01|ファンコイル|2"}));
  const std::vector<std::string> figs = rows(ncp, "図形", {"部品コード"});
  EXPECT_EQ(std::count(figs.begin(), figs.end(), "A0A12FCU01"), 2);
  EXPECT_EQ(std::count(figs.begin(), figs.end(), "A3A12FCU01"), 2);
  // The library row of the plan view with its classes.
  const std::vector<std::string> lib =
      rows(file("Aus00004.mdb"), "ｻﾌﾞｾｯﾄ", {"レコード区分", "大分類", "中分類", "小分類", "部品コード", "名称"});
  EXPECT_EQ(lib, (std::vector<std::string>{"1|A||||空調機器", "2|A|1|||送風機・空調機", "3|A|1|2||空調機",
                                            "4|A|1|2|A0A12FCU01|ファンコイル"}));

  // Placed again in the plan drawing with "subset": the stored figures come with the part.
  ASSERT_TRUE(run("view 1 activate\ndialog 4105 set 301 \"AUS0000004\"\ndialog 4105 set 601 \"A0A12FCU01\"\n"
                  "dialog 4105 ok\nrun subset 502\nkey enter\nmove 3000 0\npoint 3000 0\nkey enter\nkey escape\n"));
  const json d = drawing();
  ASSERT_EQ(d["figures"].size(), 1u);
  const json& part = d["figures"][0];
  EXPECT_EQ(part["code"], "A0A12FCU01");
  ASSERT_EQ(part["children"].size(), 2u);
  // The first straight started at x 500 of view 0, 1000 left of its base point.
  EXPECT_EQ(part["children"][0]["points"][0][0], 2000);
}

// Registered again with view 3 emptied: the earlier views of the code are replaced, the library
// keeps one part row.
TEST_F(SubEntryCommand, ARegistrationAgainReplacesTheEarlierViews) {
  const std::string regist = "answer yes\nrun subentry 502\npoint 1500 4000\nkey enter\nkey escape\n";
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw + regist));
  ASSERT_EQ(rows(file("Aus00004.ncp"), "部品", {"部品コード"}).size(), 2u);
  // The straights of view 3 are deleted, those of view 0 kept.
  std::vector<B_FigNode*> gone;
  {
    BFG_CWalkTop walk(hs::test::drawing());
    for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
      B_CFormVctPt form;
      if ((bfigHandleID(f) & 0xFFFF) == 0x500 && bobjGetForm(f, &form) && form.GetPt(0).y < 3000) gone.push_back(f);
    }
  }
  ASSERT_EQ(gone.size(), 2u);
  for (B_FigNode* f : gone) bobjDelete(f, 0);
  ASSERT_TRUE(run(regist));
  EXPECT_EQ(rows(file("Aus00004.ncp"), "部品", {"部品コード"}), std::vector<std::string>{"A0A12FCU01"});
  EXPECT_EQ(rows(file("Aus00004.mdb"), "ｻﾌﾞｾｯﾄ", {"部品コード"}),
            (std::vector<std::string>{"", "", "", "A0A12FCU01"}));
}

// "仕様属性(&A)" opens the design-data sheet; OK there goes back to the registration dialog, whose
// OK makes the working drawing.
TEST_F(SubEntryCommand, TheDesignDataSheetGoesBackToTheDialog) {
  ASSERT_TRUE(run("dialog 4244 set 1005 \"fcu01\"\ndialog 4244 press 3\ndialog 4191 ok\ndialog 4244 ok\n"
                  "run subentry 501\nkey enter\nkey enter\nkey enter\nkey escape\n"));
  std::vector<std::string> shown;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog") shown.push_back(std::to_string(e.code) + ":" + e.answer);
  EXPECT_EQ(shown, (std::vector<std::string>{"4244:ok", "4191:ok", "4244:ok"}));
  const json d = drawing();
  ASSERT_EQ(d["figures"].size(), 1u);
  EXPECT_EQ(d["figures"][0]["code"], "A0100%REGBOX");
}

// The working drawing starts with its frame: an undo right after does not take it away.
TEST_F(SubEntryCommand, TheFrameOfANewWorkingDrawingCannotBeUndone) {
  ASSERT_TRUE(run("dialog 4244 set 1005 \"fcu01\"\ndialog 4244 ok\n" + std::string(kStart)));
  std::ostringstream err;
  EXPECT_FALSE(session->runText("subentry", "undo\n", err));
  EXPECT_NE(err.str().find("nothing to undo"), std::string::npos) << err.str();
  const json d = drawing();
  ASSERT_EQ(d["figures"].size(), 1u);
  EXPECT_EQ(d["figures"][0]["code"], "A0100%REGBOX");
}

// With nothing selected, step 505 puts a library part into the frame: each view the part file
// holds at its view's base point, the frame taking the part's data.
TEST_F(SubEntryCommand, ALibraryPartIsPutIntoTheFramesViews) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw +
                  "answer yes\nrun subentry 502\npoint 1500 4000\nkey enter\nkey escape\n"));
  ASSERT_TRUE(run("dialog 4244 set 1005 \"fcu02\"\ndialog 4244 ok\n" + std::string(kStart) +
                  "dialog 4105 set 301 \"AUS0000004\"\ndialog 4105 set 601 \"A0A12FCU01\"\ndialog 4105 ok\n"
                  "run subentry 505\nkey enter\nkey enter\n"));
  // The part's size bar: the plan view made 3000 long (the part's box 2000 long).
  ASSERT_TRUE(run("move 300 300\n"));
  EXPECT_EQ(bdragEntryCount(), 1u);   // the part's box follows the cursor
  ASSERT_TRUE(run("window 4192 set 1001 3000\npoint 100 100\nkey escape\n"));
  const json d = drawing();
  std::vector<std::string> placed;
  std::vector<double> lengths;
  for (const json& f : d["figures"])
    if (f["kind"] == "0x50120" && f["code"] != "A0100%REGBOX")
    {
      placed.push_back(f["code"].get<std::string>() + "@" + std::to_string(int(f["points"][0][0])) + "," +
                       std::to_string(int(f["points"][0][1])));
      lengths.push_back(f["points"][4][0].get<double>() - f["points"][3][0].get<double>());
    }
  EXPECT_EQ(placed, (std::vector<std::string>{"A0A12FCU01@1500,5000", "A3A12FCU01@5000,1500"}));
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_NEAR(lengths[0], 3000, 1e-6);
  // The frame carries the part's name from its library row.
  const std::string summary = d["figures"][0]["children"][2]["text"];
  EXPECT_NE(summary.find(utf8(u8"ファンコイル")), std::string::npos) << summary;
  EXPECT_NE(summary.find("FCU01"), std::string::npos) << summary;
}

// The host's coordinate angle is off while the views are registered and back afterwards.
TEST_F(SubEntryCommand, TheCoordinateAngleComesBackAfterTheRegistration) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw));
  BGB_sCSys.coordAngleOn = 1;
  BGB_sCSys.coordAngle = 30;
  ASSERT_TRUE(run("answer yes\nrun subentry 502\npoint 1500 4000\nkey enter\nkey escape\n"));
  EXPECT_EQ(BGB_sCSys.coordAngle, 30);
  EXPECT_EQ(rows(file("Aus00004.ncp"), "部品", {"部品コード"}).size(), 2u);
  BGB_sCSys.coordAngleOn = 0;
  BGB_sCSys.coordAngle = 0;
}

// A new library is made as soon as it is chosen, with its part file: the registration dialog
// cancelled after the choice leaves both files in the data folder and makes no working drawing.
TEST_F(SubEntryCommand, ANewLibraryIsMadeWhenItIsChosen) {
  ASSERT_FALSE(std::filesystem::exists(file("Aus00004.mdb")));
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 cancel\n" + kStart));
  EXPECT_TRUE(std::filesystem::exists(file("Aus00004.mdb")));
  EXPECT_TRUE(std::filesystem::exists(file("Aus00004.ncp")));
  EXPECT_TRUE(drawing()["figures"].empty());
}

// A new library in a folder outside the data folder is not made: the dialog tells so and counts
// as cancelled, no working drawing is made and no file is written there.
TEST_F(SubEntryCommand, ALibraryOutsideTheDataFolderIsNotMade) {
  const std::string outside = folder.path + "_outside";
  std::filesystem::create_directories(outside);
  ASSERT_TRUE(run(utf8(u8"dialog 4244 set 1005 \"fcu01\"\ndialog 4244 press 1808\n"
                       u8"dialog 4245 set 1017 \"新規\"\ndialog 4104 set 1001 \"外部\"\n") +
                  "dialog 4104 set 1003 \"" + outside + "\"\ndialog 4104 ok\n" +
                  utf8(u8"dialog 4245 set 3041 \"分類②\"\n"
                       u8"dialog 4245 set 2007 \"空調機器/送風機・空調機/空調機\"\n") +
                  "dialog 4245 ok\nrun subentry 501\nkey enter\nkey escape\n"));
  EXPECT_EQ(keyed().back(), "0x500400AD");
  EXPECT_TRUE(std::filesystem::is_empty(outside));
  EXPECT_TRUE(drawing()["figures"].empty());
  std::filesystem::remove_all(outside);
}

// "属性取得" on the design-data sheet: a placed part is picked, and the next time the sheet opens
// it shows that part's design data, which the frame then carries after OK; after Cancel the
// part's own design data (none) stay.
TEST_F(SubEntryCommand, TheDesignDataAreTakenFromAPickedPart) {
  ASSERT_TRUE(run("dialog 4105 set 601 \"FAN-01\"\ndialog 4105 ok\nrun subset 502\nkey enter\nmove 5000 5000\n"
                  "point 5000 5000\nkey enter\nkey escape\n"));
  B_FigNode* fan = nullptr;
  {
    BFG_CWalkTop walk(hs::test::drawing());
    for (B_FigNode* f = walk.Current(); f; f = walk.Next())
      if (bfigHandleID(f) == 0x50120) fan = f;
  }
  ASSERT_NE(fan, nullptr);
  ZSA_CSiyoAttr attrs;
  ZSA_CAttrRec rec;
  rec.itemName = "型式";
  rec.value = "FAN-7";
  attrs.Add(rec);
  ASSERT_EQ(bobjSend(fan, ZCO_MSG_SIYO_SET, &attrs), 0);
  const std::string fanId = std::to_string(fan->id);
  struct Case {
    const char* sheetAnswer;
    int items;
  };
  for (const Case& c : {Case{"ok", 1}, Case{"cancel", 0}}) {
    ASSERT_TRUE(run("dialog 4244 set 1005 \"fcu01\"\ndialog 4244 press 3\ndialog 4191 press 12321\n"
                    "dialog 4244 press 3\ndialog 4191 " + std::string(c.sheetAnswer) + "\ndialog 4244 ok\n"
                    "run subentry 501\nkey enter\nkey enter\npick " + fanId +
                    "\nkey enter\nkey enter\nkey enter\nkey escape\n"))
        << c.sheetAnswer;
    const json d = drawing();
    ASSERT_EQ(d["figures"].size(), 1u) << c.sheetAnswer;
    ZSA_CSiyoAttr got;
    B_FigNode* frame = nullptr;
    {
      BFG_CWalkTop walk(hs::test::drawing());
      frame = walk.Current();
    }
    ASSERT_EQ(bobjSend(frame, ZCO_MSG_SIYO_GET, &got), 0) << c.sheetAnswer;
    ASSERT_EQ(got.GetSize(), c.items) << c.sheetAnswer;
    if (c.items) {
      EXPECT_STREQ(got.GetRec(0)->value, "FAN-7");
    }
  }
}

// "追加(&A)" on the design-data sheet: an item of the item master chosen and given its value; the
// frame carries it.
TEST_F(SubEntryCommand, ADesignDataItemIsAddedFromTheItemMaster) {
  ASSERT_TRUE(run(utf8(u8"dialog 4244 set 1005 \"fcu01\"\ndialog 4244 press 3\ndialog 4191 press 3002\n"
                       u8"dialog 4298 set 3008 \"性能/風量\"\ndialog 4298 press 2009\n"
                       u8"dialog 4298 set 2010 \"風量/[m3/h] 立方メートル毎時\"\ndialog 4298 ok\n"
                       u8"dialog 4282 set 3014 \"1200\"\ndialog 4282 ok\ndialog 4191 ok\ndialog 4244 ok\n"
                       u8"run subentry 501\nkey enter\nkey enter\nkey enter\nkey escape\n")));
  B_FigNode* frame = nullptr;
  {
    BFG_CWalkTop walk(hs::test::drawing());
    frame = walk.Current();
  }
  ASSERT_NE(frame, nullptr);
  ZSA_CSiyoAttr got;
  ASSERT_EQ(bobjSend(frame, ZCO_MSG_SIYO_GET, &got), 0);
  ASSERT_EQ(got.GetSize(), 1);
  EXPECT_STREQ(got.GetRec(0)->itemName, "風量");
  EXPECT_STREQ(got.GetRec(0)->value, "1200");
  EXPECT_STREQ(got.GetRec(0)->unitName, "m3/h");
}

TEST_F(SubEntryCommand, AThreeSizePartRegistersItsPlanViewOnly) {
  ASSERT_TRUE(run(kNewLibrary +
                  "dialog 4244 press 1011\ndialog 4244 set 1015 \"1.5\"\ndialog 4244 set 1016 \"1\"\n"
                  "dialog 4244 set 1017 \"0.5\"\ndialog 4244 ok\n" + kStart + kDraw +
                  "answer yes\nrun subentry 502\npoint 1500 4000\nkey enter\nkey escape\n"));
  EXPECT_EQ(rows(file("Aus00004.ncp"), "部品", {"部品コード", "登録方法", "倍率大", "倍率小"}),
            (std::vector<std::string>{"A0A12FCU01|4|1.5|0.5"}));
}

TEST_F(SubEntryCommand, RefusalsLeaveTheLibraryUnwritten) {
  // Not a registration drawing: the plan drawing of the session.
  ASSERT_TRUE(run("run subentry 502\npoint 100 100\nkey escape\n"));
  EXPECT_EQ(keyed(), std::vector<std::string>{"0x50040069"});
  hs::clearEvents();
  // A working drawing whose frame holds only a figure in view 3: view 0 has nothing.
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart +
                  "run route\npoint 3900 1200\npoint 6000 1200\nkey escape\nkey escape\n"
                  "answer yes\nrun subentry 502\npoint 1500 4000\nkey enter\nkey escape\n"));
  EXPECT_EQ(keyed().back(), "0x50040067");
  EXPECT_TRUE(rows(file("Aus00004.ncp"), "部品", {"部品コード"}).empty());
}

TEST_F(SubEntryCommand, CancelsLeaveTheDrawingAndTheLibraryAsTheyWere) {
  // The registration dialog cancelled: no working drawing, the command ends.
  ASSERT_TRUE(run("dialog 4244 cancel\nrun subentry 501\nkey enter\n"));
  EXPECT_EQ(hs::test::drawing()->zid, 1);
  EXPECT_TRUE(drawing()["figures"].empty());
  EXPECT_FALSE(std::filesystem::exists(file("Aus00004.mdb")));
  // Confirmation answered No, then the dialog cancelled: back to the working drawing, nothing
  // registered.
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw +
                  "answer no\ndialog 4244 cancel\nrun subentry 502\npoint 1500 4000\nkey enter\nkey enter\nkey escape\n"
                  "key escape\n"));
  EXPECT_TRUE(rows(file("Aus00004.ncp"), "部品", {"部品コード"}).empty());
  // The frame and what the two runs drew stay.
  const json d = drawing();
  ASSERT_EQ(d["figures"].size(), 5u);
  EXPECT_EQ(d["figures"][0]["code"], "A0100%REGBOX");
}

TEST_F(SubEntryCommand, OutlineMarksAreSetTakenOffAndRegistered) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart));
  BGB_CSheet* sheet = hs::test::drawing()->firstSheet;
  auto polyline = [&](const std::vector<tagRPT3>& pts) {
    B_CFormVctPt form;
    form.SetDefault(56);
    for (const tagRPT3& p : pts) form.Add(p);
    return bobjCreate(sheet, 56, 5, &form, 0);
  };
  B_FigNode* closed = polyline({{500, 4000, 0}, {1000, 4000, 0}, {1000, 4500, 0}, {500, 4500, 0}, {500, 4000, 0}});
  B_FigNode* other = polyline({{1500, 4000, 0}, {2000, 4000, 0}, {2000, 4500, 0}, {1500, 4500, 0}, {1500, 4000, 0}});
  B_FigNode* open = polyline({{500, 6000, 0}, {1000, 6000, 0}, {1000, 6200, 0}});
  const auto pick = [](B_FigNode* f) { return "pick " + std::to_string(f->id) + "\n"; };
  // An open polyline is refused; both closed ones are marked.
  ASSERT_TRUE(run("run subentry 503\n" + pick(open) + pick(closed) + pick(other) + "key enter\nkey escape\n"));
  EXPECT_FALSE(ZCO_CFigOutLine::IsOutLine(open));
  EXPECT_TRUE(ZCO_CFigOutLine::IsOutLine(closed));
  EXPECT_TRUE(ZCO_CFigOutLine::IsOutLine(other));
  ASSERT_TRUE(run("run subentry 506\n" + pick(other) + "key enter\nkey escape\n"));
  EXPECT_FALSE(ZCO_CFigOutLine::IsOutLine(other));
  EXPECT_TRUE(ZCO_CFigOutLine::IsOutLine(closed));
  // Step 507 selects the outline figures of the drawing.
  ASSERT_TRUE(run("run subentry 507\nkey enter\nkey escape\n"));
  std::vector<B_FigNode*> sel;
  void* h = nullptr;
  ASSERT_EQ(bselGetSelFigInit(&h, 0, 0, nullptr), 0);
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) sel.push_back(f);
  bselGetSelFigEnd(h);
  EXPECT_EQ(sel, std::vector<B_FigNode*>{closed});
  bselExecSelFreeAll();
  // The marked figure is stored as an outline figure of the part.
  ASSERT_TRUE(run("answer yes\nrun subentry 502\npoint 1500 4000\nkey enter\nkey escape\n"));
  EXPECT_EQ(rows(file("Aus00004.ncp"), "図形", {"外形", "点"}),
            (std::vector<std::string>{"1|-1000 -1000 0;-500 -1000 0;-500 -500 0;-1000 -500 0;-1000 -1000 0",
                                      "0|0 -1000 0;500 -1000 0;500 -500 0;0 -500 0;0 -1000 0",
                                      "0|-1000 1000 0;-500 1000 0;-500 1200 0"}));
}

TEST_F(SubEntryCommand, CentreLinesThroughAPointOrTheCentreOfThePlanView) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + "run subentry 509\npoint 5000 1000\nkey escape\n" +
                  "run subentry 509\nkey enter\nkey escape\n" + "run subentry 509\npoint 3200 1000\nkey escape\n"));
  std::vector<std::vector<double>> lines;
  const json d = drawing();
  for (const json& f : d["figures"])
    if (f["kind"] == "0x38") lines.push_back({f["points"][0][0], f["points"][0][1], f["points"][1][0], f["points"][1][1]});
  // Across view 3 through (5000, 1000), then across view 0 through its centre (1500, 5000).
  EXPECT_EQ(lines, (std::vector<std::vector<double>>{{3500, 1000, 6500, 1000}, {5000, 0, 5000, 3000},
                                                     {0, 5000, 3000, 5000}, {1500, 3500, 1500, 6500}}));
  // Between the views nothing is drawn and the user is told.
  EXPECT_EQ(keyed().back(), "0x50040108");
}

// The figures of a run drawn in the plan, copied into view 0 (their base point onto the view's),
// and the frame stretched with them.
TEST_F(SubEntryCommand, SelectedFiguresAreCopiedIntoThePlanViewAndFollowAStretch) {
  ASSERT_TRUE(run("run route\npoint 0 0\npoint 2000 0\nkey escape\nkey escape\n"
                  "dialog 4244 set 1005 \"fcu01\"\ndialog 4244 ok\n" + std::string(kStart)));
  const int16_t work = hs::test::drawing()->zid;
  // The placement point must lie in a registration drawing.
  ASSERT_TRUE(run("view 1 activate\nrun subentry 505\npick 1000 200\npick 1900 200\nkey enter\npoint 1000 0\n"
                  "point 100 100\nkey escape\nkey escape\n"));
  EXPECT_EQ(keyed().back(), "0x5004006D");
  ASSERT_TRUE(run("run subentry 505\npick 1000 200\npick 1900 200\nkey enter\npoint 1000 0\nview " +
                  std::to_string(work) + " activate\nmove 200 200\n"));
  // The two straights follow the cursor from their base point.
  EXPECT_EQ(bdragEntryCount(), 2u);
  ASSERT_TRUE(run("point 100 100\nkey escape\n"));
  auto axes = [] {
    std::vector<std::vector<double>> out;
    const json d = drawing();
    for (const json& f : d["figures"])
      if (f["kind"] == "0x500") out.push_back({f["axis"][0][0], f["axis"][0][1], f["axis"][1][0]});
    return out;
  };
  // The run's straights (y 200 off the drawn line) moved by (1500, 5000) - (1000, 0).
  EXPECT_EQ(axes(), (std::vector<std::vector<double>>{{500, 5200, 2320}, {2320, 5200, 2500}}));
  // Twice as wide: view 0's base point goes from x 1500 to 3000, and the copies with it.
  B_FigNode* frame = nullptr;
  {
    BFG_CWalkTop walk(hs::test::drawing());
    frame = walk.Current();
  }
  // While the X factor is asked for, the stretched frame follows the cursor: at x 5000 half
  // again as wide (part area 0 to 10000).
  ASSERT_TRUE(run("run subentry 504\npick " + std::to_string(frame->id) + "\nmove 15000 100\n"));
  const std::vector<std::vector<tagRPT3>> preview = hs::test::previewForms();
  ASSERT_EQ(preview.size(), 8u);
  EXPECT_EQ(preview[0][2].x, 15000);
  EXPECT_EQ(preview[0][2].y, 6500);
  EXPECT_EQ(preview[1][0].x, 2250);   // view 0's base point
  // The figures of view 0 (the run's two straights) shown as their extent, moved as view 0's
  // base point moves (by 750 along x); the other views hold none.
  tagRAREA runs{1e9, 1e9, -1e9, -1e9};
  for (BFG_CWalkTop walk(hs::test::drawing()); B_FigNode* f = walk.Current(); walk.Next()) {
    tagRAREA a;
    if ((f->kind & 0xFFFF) == 0x500 && bfigGetNodeArea(f, &a)) runs.Union(a);
  }
  ASSERT_EQ(preview[7].size(), 5u);
  EXPECT_DOUBLE_EQ(preview[7][0].x, runs.x1 + 750);
  EXPECT_DOUBLE_EQ(preview[7][0].y, runs.y1);
  EXPECT_DOUBLE_EQ(preview[7][2].x, runs.x2 + 750);
  EXPECT_DOUBLE_EQ(preview[7][2].y, runs.y2);
  ASSERT_TRUE(run("value 2\nkey enter\nkey escape\n"));
  EXPECT_EQ(axes(), (std::vector<std::vector<double>>{{2000, 5200, 3820}, {3820, 5200, 4000}}));
  const json d = drawing();
  EXPECT_EQ(d["figures"][0]["children"][9]["points"][0][0], 3000);
  EXPECT_EQ(d["figures"][0]["children"][12]["points"][0][0], 10000);   // view 3: 5000 doubled
  // A point left of the frame is refused as a factor; a negative number too.
  hs::clearEvents();
  ASSERT_TRUE(run("run subentry 504\npick " + std::to_string(frame->id) + "\npoint -100 0\nvalue -1\nkey escape\n"
                  "key escape\n"));
  EXPECT_EQ(axes(), (std::vector<std::vector<double>>{{2000, 5200, 3820}, {3820, 5200, 4000}}));
}

// A straight longer than view 0 makes the frame grow so that it fits with 100 to spare.
TEST_F(SubEntryCommand, TheFrameGrowsForFiguresThatDoNotFit) {
  ASSERT_TRUE(run("set divideStraight 0\nrun route\npoint 0 0\npoint 6000 0\nkey escape\nkey escape\n"
                  "dialog 4244 set 1005 \"fcu01\"\ndialog 4244 ok\n" + std::string(kStart)));
  const int16_t work = hs::test::drawing()->zid;
  ASSERT_TRUE(run("view 1 activate\nrun subentry 505\npick 3000 200\nkey enter\npoint 3000 0\nview " +
                  std::to_string(work) + " activate\npoint 100 100\nkey escape\n"));
  const json d = drawing();
  const json& region = d["figures"][0]["children"][3]["points"];
  double x1 = 1e9, x2 = -1e9;
  for (const json& p : region) x1 = std::min(x1, p[0].get<double>()), x2 = std::max(x2, p[0].get<double>());
  int copies = 0;
  for (const json& f : d["figures"]) {
    if (f["kind"] != "0x500") continue;
    ++copies;
    for (const json& p : f["axis"]) {
      EXPECT_GE(p[0].get<double>(), x1 + 100 - 1e-6) << f.dump();
      EXPECT_LE(p[0].get<double>(), x2 - 100 + 1e-6) << f.dump();
    }
  }
  EXPECT_EQ(copies, 1);
  // 6000 long, moved by 1500 - 3000: x -1500 to 4500 with view 0's 0 to 3000, 100 to spare.
  EXPECT_NEAR(x2 - x1, 6200, 1e-6);
}

// The first input of steps 505 and 507 asks by what is selected when it starts: with nothing
// selected for a part from the library (0x4421) or for the outline figures (76), with a selection
// for taking the selected figures (0x4422).
TEST_F(SubEntryCommand, TheFirstPromptOfPlacingAndSelectingFollowsTheSelection) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart));
  B_CFormVctPt form;
  form.SetDefault(56);
  for (const tagRPT3& p : {tagRPT3{500, 4000, 0}, {1000, 4000, 0}, {1000, 4500, 0}, {500, 4500, 0}, {500, 4000, 0}})
    form.Add(p);
  B_FigNode* closed = bobjCreate(hs::test::drawing()->firstSheet, 56, 5, &form, 0);
  ASSERT_TRUE(closed);
  ASSERT_TRUE(run("run subentry 503\npick " + std::to_string(closed->id) + "\nkey enter\nkey escape\n"));
  auto lastPrompt = [] {
    int64_t last = -1;
    for (const hs::Event& e : hs::events())
      if (e.kind == "prompt") last = e.code;
    return last;
  };
  struct Case {
    const char* step;
    bool selected;
    int64_t guidance;
  } cases[] = {{"507", false, 76}, {"505", false, 0x4421}, {"507", true, 0x4422}, {"505", true, 0x4422}};
  for (const Case& c : cases) {
    bselExecSelFreeAll(hs::test::drawing()->zid);
    if (c.selected) {
      ASSERT_EQ(bselExecSelect(hs::test::drawing()->zid, closed, 1), 1);
    }
    ASSERT_TRUE(run(std::string("run subentry ") + c.step + "\n"));
    EXPECT_EQ(lastPrompt(), c.guidance) << c.step << " " << c.selected;
    ASSERT_TRUE(run("key escape\n"));
  }
}

// Step 508: a click inside a figure of the view takes its outline in plan; a click in no region
// tells so on the status bar, a click inside an outline taken already is ignored; after the last
// view the outlines are made as outline figures.
TEST_F(SubEntryCommand, OutlineFiguresFromClicksInsideTheViewsRegions) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw));
  ASSERT_TRUE(run("run subentry 508\nkey enter\npoint 1500 5200\npoint 1600 5250\npoint 1500 6000\n"
                  "point 2400 5200\nkey enter\n"));
  bool status = false;
  for (const hs::Event& e : hs::events()) status = status || (e.kind == "statusbar" && e.code == 0x404BE);
  EXPECT_TRUE(status);
  // On to view 3, where the second run lies: its first straight.
  ASSERT_TRUE(run("key enter\npoint 4500 1400\nkey enter\nkey enter\n"));
  std::vector<std::vector<double>> outlines;
  const json d = drawing();
  for (const json& f : d["figures"])
    if (f.contains("outline") && f["outline"] == 1)
      outlines.push_back({f["points"][0][0], f["points"][0][1], f["points"][2][0], f["points"][2][1]});
  EXPECT_EQ(outlines, (std::vector<std::vector<double>>{{500, 5000, 2320, 5400}, {2320, 5000, 2500, 5400},
                                                        {3900, 1200, 5720, 1600}}));
}

// The outline taken by a click is shown hatched: the straight's outline 500..2320 x 5000..5400
// and lines x + y = c at 45 degrees, 15 apart, from its lower left corner, each clipped to it: c =
// 5515 ... 7315 along its bottom (121), then c = 7330 ... 7705 up its side (26); the two lines
// through a corner alone have no piece.
TEST_F(SubEntryCommand, TheOutlineTakenIsShownHatched) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw));
  ASSERT_TRUE(run("run subentry 508\nkey enter\npoint 1500 5200\n"));
  const std::vector<hs::test::TempDisplayView> displays = hs::test::tempDisplays();
  const hs::test::TempDisplayView* shown = nullptr;
  for (const hs::test::TempDisplayView& t : displays)
    if (t.live) shown = &t;
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->shapes.size(), 1u + 121u + 26u);
  EXPECT_EQ(shown->shapes[0].size(), 5u);
  for (size_t i = 1; i < shown->shapes.size(); ++i) {
    const std::vector<tagRPT3>& l = shown->shapes[i];
    ASSERT_EQ(l.size(), 2u);
    const double c = 5500 + 15.0 * double(i);
    EXPECT_NEAR(l[0].x + l[0].y, c, 1e-6) << i;
    EXPECT_NEAR(l[1].x + l[1].y, c, 1e-6) << i;
    for (const tagRPT3& p : l) {
      EXPECT_TRUE(p.x > 500 - 1e-6 && p.x < 2320 + 1e-6 && p.y > 5000 - 1e-6 && p.y < 5400 + 1e-6) << i;
    }
  }
  ASSERT_TRUE(run("key escape\nkey escape\n"));
}

// Editing on the panel of step 508: an appended chain closed back to its start, a section cut
// out of an outline (whose open result is dropped after No), and an undo of the last chain.
TEST_F(SubEntryCommand, OutlinesAreDrawnAndCutOnThePanel) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw));
  const std::string pick = "run subentry 508\nkey enter\npoint 1500 5200\nwindow 4610 press 3583\n";
  const std::string triangle = "point 100 3600\npoint 900 3600\npoint 900 4000\nkey enter\n";
  const std::string finish = "key enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\n";
  auto outlines = [] {
    std::vector<std::vector<double>> out;
    const json d = drawing();
    for (const json& f : d["figures"]) {
      if (!f.contains("outline")) continue;
      std::vector<double> pts;
      for (const json& p : f["points"]) pts.push_back(p[0]), pts.push_back(p[1]);
      out.push_back(pts);
    }
    return out;
  };
  // The triangle, closed by the panel's "閉図形化", beside the straight's outline.
  ASSERT_TRUE(run(pick + triangle + "key enter\n" + finish));
  EXPECT_EQ(outlines(), (std::vector<std::vector<double>>{
                            {500, 5000, 2320, 5000, 2320, 5400, 500, 5400, 500, 5000},
                            {100, 3600, 900, 3600, 900, 4000, 100, 3600}}));
  // Again, on the outlines made before: a second triangle drawn and taken back (Esc at the next
  // first point), then a section of the straight's outline cut and the open rest dropped; the
  // view keeps the two outlines it had.
  // While the chain is drawn the rubber band runs to the cursor and on back to its start.
  ASSERT_TRUE(run(pick + "point 1100 3600\nmove 1500 3800\n"));
  std::vector<std::vector<tagRPT3>> band = hs::test::previewForms();
  ASSERT_EQ(band.size(), 2u);
  EXPECT_EQ(band[0][0].x, 1100);
  EXPECT_EQ(band[0][1].x, 1500);
  EXPECT_EQ(band[1][1].x, 1100);
  ASSERT_TRUE(run("point 1900 3600\npoint 1900 4000\nkey enter\n"
                  "key escape\nwindow 4610 press 3582\npoint 1000 5000\nmove 1400 5000\n"));
  // The piece a cut would take out follows the cursor.
  band = hs::test::previewForms();
  ASSERT_EQ(band.size(), 1u);
  EXPECT_EQ(band[0].front().x, 1000);
  EXPECT_EQ(band[0].back().x, 1400);
  ASSERT_TRUE(run("point 1500 5000\nanswer no\nkey enter\n" + finish));
  EXPECT_EQ(outlines(), (std::vector<std::vector<double>>{
                            {500, 5000, 2320, 5000, 2320, 5400, 500, 5400, 500, 5000},
                            {100, 3600, 900, 3600, 900, 4000, 100, 3600}}));
  EXPECT_EQ(keyed().back(), "0x50040109");
}

// The chain being drawn shows once: in the rubber band (its segments, then the one to the cursor
// and the one closing the figure), never in the temporary display of the outlines; a step back
// takes its last segment out of the band.
TEST_F(SubEntryCommand, TheChainBeingDrawnShowsInTheRubberBandOnly) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw));
  ASSERT_TRUE(run("run subentry 508\nkey enter\npoint 1500 5200\nwindow 4610 press 3583\n"
                  "point 100 3600\npoint 900 3600\nmove 900 4000\n"));
  auto isSegment = [](const std::vector<tagRPT3>& l, double x1, double y1, double x2, double y2) {
    return l.size() == 2 && l[0].x == x1 && l[0].y == y1 && l[1].x == x2 && l[1].y == y2;
  };
  std::vector<std::vector<tagRPT3>> band = hs::test::previewForms();
  ASSERT_EQ(band.size(), 3u);
  EXPECT_TRUE(isSegment(band[0], 100, 3600, 900, 3600));    // the chain
  EXPECT_TRUE(isSegment(band[1], 900, 3600, 900, 4000));    // to the cursor
  EXPECT_TRUE(isSegment(band[2], 900, 4000, 100, 3600));    // closing back to the start
  for (const hs::test::TempDisplayView& t : hs::test::tempDisplays()) {
    if (!t.live) continue;
    for (const std::vector<tagRPT3>& l : t.shapes) EXPECT_FALSE(isSegment(l, 100, 3600, 900, 3600));
  }
  ASSERT_TRUE(run("point 900 4000\nmove 500 4200\n"));
  EXPECT_EQ(hs::test::previewForms().size(), 4u);
  ASSERT_TRUE(run("key back\nmove 500 4200\n"));
  band = hs::test::previewForms();
  ASSERT_EQ(band.size(), 3u);
  EXPECT_TRUE(isSegment(band[0], 100, 3600, 900, 3600));
  EXPECT_TRUE(isSegment(band[1], 900, 3600, 500, 4200));
  ASSERT_TRUE(run("key escape\nkey escape\nkey escape\nkey escape\n"));
}

// A view's outline figures made before are the view's outline the next time: a further click
// adds to them, and they are made again with it.
TEST_F(SubEntryCommand, OutlineFiguresMadeBeforeAreKept) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + kDraw));
  const std::string finish = "key enter\nkey enter\nkey enter\nkey enter\n";
  ASSERT_TRUE(run("run subentry 508\nkey enter\npoint 1500 5200\n" + finish));
  ASSERT_TRUE(run("run subentry 508\nkey enter\npoint 1500 5200\npoint 2400 5200\n" + finish + "key escape\n"));
  std::vector<double> lefts;
  const json d = drawing();
  for (const json& f : d["figures"])
    if (f.contains("outline")) lefts.push_back(f["points"][0][0]);
  std::sort(lefts.begin(), lefts.end());
  EXPECT_EQ(lefts, (std::vector<double>{500, 2320}));
}

TEST_F(SubEntryCommand, OutlineFiguresNeedFiguresInTheViews) {
  ASSERT_TRUE(run(kNewLibrary + "dialog 4244 ok\n" + kStart + "run subentry 508\nkey enter\nkey escape\n"));
  EXPECT_EQ(keyed().back(), "0x500400AF");
}

TEST_F(SubEntryCommand, TheLastStepOpensThePartLibraryTools) {
  ASSERT_TRUE(run("dialog 4240 cancel\nrun subentry 510\nkey enter\nkey escape\n"));
  bool shown = false;
  for (const hs::Event& e : hs::events()) shown = shown || (e.kind == "dialog" && e.code == 4240);
  EXPECT_TRUE(shown);
}

// From the registration's last step, the part documentation of the library the data folder keeps:
// one line for each of its three parts under the three opening lines, beside the part file.
TEST_F(SubEntryCommand, ThePartDocumentationFromTheToolsDialog) {
  // Session files are UTF-8 text.
  const std::string row(reinterpret_cast<const char*>(u8"部品資料作成"));
  ASSERT_TRUE(run("dialog 4240 set 1731 \"" + row + "\"\ndialog 4240 ok\n"
                  "dialog 1536 set 1152 \"SUBSET\\ASS0000001.NCP\"\ndialog 1536 ok\nanswer no\nanswer ok\n"
                  "dialog 4240 cancel\nrun subentry 510\nkey enter\nkey escape\n"));
  std::ifstream in(file("SUBSET/ASS0000001.csv"), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 6u);
  const char* codes[] = {",FAN-01,", ",AHU-01,", ",GRL-01,"};
  for (int i = 0; i < 3; ++i) EXPECT_NE(lines[3 + i].find(codes[i]), std::string::npos) << lines[3 + i];
}

// From the registration's last step, the BLCL boxes of the size list in the work folder, in a
// drawing at 1/100 that holds two runs drawn by "route": the runs go, five views of the box are
// registered into "BLCL.CMP" beside the list, and the drawing is left empty.
TEST_F(SubEntryCommand, BlclBoxesFromTheToolsDialog) {
  BGB_sCSys.pathData.SetDir_Work(folder.path);
  std::ofstream(file("BLCL.TXT"), std::ios::binary) << "A0B11%BL1,BOX,100,50,200,20,10,30\r\n";
  const std::string row(reinterpret_cast<const char*>(u8"BLCL登録"));
  ASSERT_TRUE(run(std::string("set drawingScale 100\n") + kDraw + "dialog 4240 set 1731 \"" + row +
                  "\"\ndialog 4240 ok\nanswer ok\nanswer ok\ndialog 4240 cancel\nrun subentry 510\nkey enter\nkey escape\n"));
  std::set<std::string> codes;
  for (const std::string& r : rows(file("BLCL.CMP"), "部品", {"部品コード"})) codes.insert(r);
  EXPECT_EQ(codes, (std::set<std::string>{"A0B11%BL1", "A1B11%BL1", "A2B11%BL1", "A3B11%BL1", "A4B11%BL1"}));
  EXPECT_EQ(rows(file("BLCL.CMP"), "図形", {"部品コード"}).size(), 15u + 4u * 3u);
  EXPECT_TRUE(drawing()["figures"].empty()) << drawing()["figures"].dump();
}

}  // namespace
