// The registration of drawn figures as a library part: the outline mark of closed polylines,
// a new part file, and the figures stored there as the part (its row and its figures read
// back), a code already there replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "acl_compregist.h"
#include "bco_compbase.h"
#include "bsel.h"
#include "dao/jet.h"
#include "forms.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zco_comp.h"
#include "zco_compdisp.h"
#include "zco_figoutline.h"
#include "zfg_reibai.h"

namespace {

class CompRegist : public PartDrawing {
 protected:
  B_FigNode* polyline(const std::vector<tagRPT3>& pts) {
    B_CFormVctPt form;
    form.SetDefault(56);
    for (const tagRPT3& p : pts) form.Add(p);
    return bobjCreate(sheet, 56, 5, &form, 0);
  }
  static BCO_CompBase record(const char* code, uint8_t method) {
    BCO_CompBase b;
    std::memset(&b, 0, sizeof b);
    std::snprintf(b.code, sizeof b.code, "%s", code);
    std::snprintf(b.name, sizeof b.name, "%s", "短い名");
    b.method = method;
    b.sizes[0] = 1.5, b.sizes[1] = 1.0, b.sizes[2] = 0.5;
    return b;
  }
  std::vector<std::string> rows(const char* table, const std::vector<const char*>& cols) {
    hs::dao::Database db;
    db.open(file, true);
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
    std::vector<std::string> out;
    for (; !r.isEOF(); r.moveNext()) {
      std::string line;
      for (const char* c : cols) line += (line.empty() ? "" : "|") + r.getField(c).asText();
      out.push_back(line);
    }
    return out;
  }
  TempFolder dir{"hs_regist"};
  std::string file = dir.file("Aus00004.ncp");
};

TEST_F(CompRegist, OnlyAClosedPolylineTakesTheOutlineMark) {
  B_FigNode* closed = polyline({{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 0, 0}});
  B_FigNode* open = polyline({{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 400, 0}});
  B_FigNode* two = polyline({{0, 0, 0}, {0, 0, 0}});
  B_FigNode* member = duct({0, 1000, 0}, {1000, 1000, 0});
  EXPECT_TRUE(ZCO_CFigOutLine::CanChgOutLine(closed));
  for (B_FigNode* n : {open, two, member}) {
    EXPECT_FALSE(ZCO_CFigOutLine::CanChgOutLine(n));
    EXPECT_FALSE(ZCO_CFigOutLine::ChgOutLine(n, 1));
  }
  EXPECT_TRUE(ZCO_CFigOutLine::ChgOutLine(closed, 1));
  EXPECT_TRUE(ZCO_CFigOutLine::IsOutLine(closed));
  EXPECT_EQ(nlohmann::json::parse(hs::fig::drawingJson())["figures"][0]["outline"], 1);
  EXPECT_TRUE(ZCO_CFigOutLine::ChgOutLine(closed, 0));
  EXPECT_FALSE(ZCO_CFigOutLine::IsOutLine(closed));
  EXPECT_TRUE(ZCO_CFigOutLine::ChgOutLine(closed, 0));   // unmarked already
}

TEST_F(CompRegist, TheSelectedFiguresAreStoredAsThePartAboutTheBasePoint) {
  ZCO_CComp missing;
  EXPECT_EQ(missing.OpenFile(file.c_str()), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  ASSERT_EQ(BCO_CComp::CreateFile(file.c_str(), 4096, 0), 1);
  EXPECT_EQ(BCO_CComp::CreateFile(file.c_str(), 4096, 0), 0);   // there already
  EXPECT_EQ(rows("容量", {"件数"}), (std::vector<std::string>{"4096"}));

  B_FigNode* outline = polyline({{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 400, 0}, {0, 0, 0}});
  B_FigNode* cross = polyline({{0, 0, 0}, {600, 400, 0}});
  ACL_CCompRegist regist;
  const BCO_CompBase base = record("A0111FB-01", 4);
  EXPECT_EQ(regist.SelFigIns(1), 0);   // nothing selected
  EXPECT_EQ(regist.ExecReqProc(file.c_str(), &base, {100, 100}, 0, 0.0), 0);
  bselExecSelect(zum->zid, outline, 1);
  bselExecSelect(zum->zid, cross, 1);
  ASSERT_EQ(regist.SelFigIns(1), 1);
  EXPECT_EQ(regist.Figures().size(), 2u);
  EXPECT_EQ(regist.SetStockBunrui(3), 0);
  EXPECT_EQ(regist.SetStockBunrui(2), 1);
  EXPECT_EQ(regist.SetCompName("小型ファンボックス"), 1);
  const int32_t area[4] = {300000, 0, 0, 0};
  EXPECT_EQ(regist.SetEquipAttr(0x54E3D, area), 0);
  EXPECT_EQ(regist.SetEquipAttr(ACL_ATTR_AREA_CHECK, area), 1);
  // The restraint record: flag 1, mode 2 and direction 1 (one word), a further word.
  const int32_t restrain[3] = {1, 0x0102, 0};
  EXPECT_EQ(regist.SetEquipAttr(ACL_ATTR_RESTRAIN, restrain), 1);
  ZCO_CFigOutLine::ChgOutLine(outline, 1);
  EXPECT_EQ(regist.RegCodeCheck(file.c_str(), "A0111FB-01", 1), 0);
  ASSERT_EQ(regist.ExecReqProc(file.c_str(), &base, {100, 100}, 0, 0.0), 1);
  EXPECT_EQ(regist.RegCodeCheck(file.c_str(), "a0111fb-01", 1), 1);
  EXPECT_EQ(rows("部品", {"部品コード", "X1", "Y1", "X2", "Y2", "名称", "登録方法", "倍率大", "倍率小", "エリア半径", "ストック分類", "拘束"}),
            (std::vector<std::string>{"A0111FB-01|-100|-100|500|300|小型ファンボックス|4|1.5|0.5|300000|2|1 2 1 0"}));
  EXPECT_EQ(rows("図形", {"番号", "種別", "外形", "点"}),
            (std::vector<std::string>{"1|56|1|-100 -100 0;500 -100 0;500 300 0;-100 300 0;-100 -100 0", "2|56|0|-100 -100 0;500 300 0"}));
  // Stored again with the actual-size method and only the line: the part's rows are replaced.
  bselExecSelFreeAll();
  bselExecSelect(zum->zid, cross, 1);
  ASSERT_EQ(regist.SelFigIns(1), 1);
  const BCO_CompBase again = record("A0111FB-01", 1);
  ASSERT_EQ(regist.ExecReqProc(file.c_str(), &again, {0, 0}, 0, 0.0), 1);
  EXPECT_EQ(rows("部品", {"X2", "Y2", "登録方法", "倍率大"}), (std::vector<std::string>{"600|400|1|0"}));
  EXPECT_EQ(rows("図形", {"番号"}), (std::vector<std::string>{"1"}));
}

TEST_F(CompRegist, ASideViewIsStoredTurnedAboutTheBasePointWithItsTexts) {
  ASSERT_EQ(BCO_CComp::CreateFile(file.c_str(), 4096, 0), 1);
  B_FigNode* line = polyline({{100, 0, 0}, {300, 0, 0}});
  B_CFormString s;
  s.text = "名札";
  s.str.x = 100, s.str.y = 100;
  B_FigNode* text = bobjCreate(sheet, FIG_KIND_TEXT, 5, &s, 0);
  ASSERT_NE(text, nullptr);
  bselExecSelect(zum->zid, line, 1);
  bselExecSelect(zum->zid, text, 1);
  ACL_CCompRegist regist;
  ASSERT_EQ(regist.SelFigIns(1), 1);
  // A quarter turn the other way (270 degrees) about (100, 0): the line runs down from the base.
  const BCO_CompBase base = record("A3111SIDE", 1);
  ASSERT_EQ(regist.ExecReqProc(file.c_str(), &base, {100, 0}, 0, 270.0), 1);
  const std::vector<std::string> figs = rows("図形", {"種別", "点", "文字"});
  ASSERT_EQ(figs.size(), 2u);
  EXPECT_EQ(figs[0], "56|0 0 0;0 -200 0|");
  EXPECT_EQ(figs[1].substr(0, 11), "112|100 0 0");
  EXPECT_EQ(figs[1].substr(figs[1].rfind('|') + 1), "名札");
}

// Connection-point figures (a tail inside the equipment, then the port point, with their
// connection record) are stored as the part's ports, turned with the view, not as figures; the
// part drawn from the file has them as its ports. A port figure without a record is a port of
// no size.
TEST_F(CompRegist, ConnectionPointsAreStoredAsThePartsPorts) {
  ASSERT_EQ(BCO_CComp::CreateFile(file.c_str(), 4096, 0), 1);
  B_FigNode* body = polyline({{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 400, 0}, {0, 0, 0}});
  auto port = [&](const tagRPT3& tail, const tagRPT3& at, const ZOB_CConnectAttrParm* rec) {
    B_CFormVctPt f;
    f.SetDefault(104);
    f.Add(tail);
    f.Add(at);
    if (rec) {
      f.extra = rec;
      f.extraSize = sizeof *rec;
      f.extraKind = ZFG_PORT_RECORD_GROUP;
    }
    return bobjCreate(sheet, FIG_KIND_PORT, 5, &f, 1);
  };
  ZOB_CConnectAttrParm rect;
  std::memset(static_cast<void*>(&rect), 0, sizeof rect);
  rect.kind = 2, rect.size1 = 300, rect.size2 = 200;
  B_FigNode* side = port({500, 200, 0}, {600, 200, 0}, &rect);
  B_FigNode* drain = port({300, 200, 100}, {300, 200, 0}, nullptr);
  ASSERT_NE(side, nullptr);
  ASSERT_NE(drain, nullptr);
  for (B_FigNode* f : {body, side, drain}) bselExecSelect(zum->zid, f, 1);
  ACL_CCompRegist regist;
  ASSERT_EQ(regist.SelFigIns(1), 1);
  // A quarter turn (90 degrees) about the origin: +x becomes +y.
  const BCO_CompBase base = record("A0111PORTS", 1);
  ASSERT_EQ(regist.ExecReqProc(file.c_str(), &base, {0, 0}, 0, 90.0), 1);
  EXPECT_EQ(rows("接続口", {"番号", "X", "Y", "Z", "DX", "DY", "DZ", "種別", "系統", "S1", "S2"}),
            (std::vector<std::string>{"1|-200|600|0|0|1|0|2|DDCT|300|200", "2|-200|300|0|0|0|-1|0||0|0"}));
  EXPECT_EQ(rows("図形", {"種別"}), (std::vector<std::string>{"56"}));
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("A0111PORTS", file.c_str()), 1);
  B_FigNode* placed = disp.DrawProc(sheet, {1000, 1000}, 0);
  ASSERT_NE(placed, nullptr);
  const Z_CComp unit(placed);
  ASSERT_NE(unit.GetTapNode(1), nullptr);
  EXPECT_EQ(unit.GetTapNode(2), nullptr);
  ZOB_CConnectAttrParm back{};
  ASSERT_EQ(bobjSend(unit.GetTapNode(0), ZFG_MSG_PORT_RECORD_GET, &back), 0);
  EXPECT_EQ(back.kind, 2);
  EXPECT_EQ(back.size1, 300);
  EXPECT_EQ(back.size2, 200);
}

TEST_F(CompRegist, APartRegisteredInThreeSizesAnswersItsFactorsLoadedAndDrawn) {
  ASSERT_EQ(BCO_CComp::CreateFile(file.c_str(), 4096, 0), 1);
  B_FigNode* outline = polyline({{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 400, 0}, {0, 0, 0}});
  bselExecSelect(zum->zid, outline, 1);
  ACL_CCompRegist regist;
  ASSERT_EQ(regist.SelFigIns(1), 1);
  // Registered in three sizes (1.5, 1.0, 0.5) and at actual size: what each part answers, the
  // loaded part and the part drawn from it alike.
  struct Case {
    const char* code;
    uint8_t method;
    uint8_t kind;
    double f[3];
  };
  const Case cases[] = {{"A0111THREE", 4, ZCO_PART_THREE_SIZES, {1.5, 1.0, 0.5}}, {"A0111ACTUAL", 1, 1, {1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const BCO_CompBase base = record(c.code, c.method);
    ASSERT_EQ(regist.ExecReqProc(file.c_str(), &base, {0, 0}, 0, 0.0), 1);
    ZCO_CCompDisp disp;
    ASSERT_EQ(disp.SeqFileToNodeLink(c.code, file.c_str()), 1);
    B_FigNode* placed = disp.DrawProc(sheet, {1000, 1000}, 0);
    ASSERT_NE(placed, nullptr);
    for (B_FigNode* n : {disp.GetPartNode(), placed}) {
      ZCO_PartInfo info;
      ASSERT_EQ(bobjSend(n, ZCO_MSG_PART_INFO, &info), 0);
      EXPECT_EQ(info.kind, c.kind);
      for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(info.factor[i], c.f[i]) << i;
    }
  }
  // A figure that is no component leaves the record as it was: no kind.
  ZCO_PartInfo none;
  bobjSend(outline, ZCO_MSG_PART_INFO, &none);
  EXPECT_EQ(none.kind, 0);
  // The factor a sheet takes by its scale ratio, at the bands' thresholds.
  const std::pair<double, int> bands[] = {{50, 0}, {69.9, 0}, {70, 1}, {100, 1}, {149.9, 1}, {150, 2}, {500, 2}};
  for (const auto& [ratio, index] : bands) EXPECT_EQ(zcompThreeSizeIndex(ratio), index) << ratio;
}

}  // namespace
