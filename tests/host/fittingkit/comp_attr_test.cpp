// A placed component's name and design-data attributes: taken from the library when a part is
// loaded, read and written by messages, undone and kept in the drawing file; and the library's
// attribute table that holds the parts' design data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "dao/jet.h"
#include "figstore.h"
#include "parts_library.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zco_compattr.h"
#include "zco_compdisp.h"
#include "zsa_attrtable.h"
#include "zsa_siyoattr.h"

namespace {

// Builds a record in one expression. MakeText runs last, once item, value and unit are all in
// place; the unit stays empty for items that have none.
ZSA_CAttrRec rec(const char* item, const char* value, const char* unit = "") {
  ZSA_CAttrRec r;
  r.itemName = item;
  r.value = value;
  r.unitName = unit;
  r.MakeText();
  return r;
}

// Joins the records in index order with "|" between them and the unit directly after the value, so
// 揚程, 20 and m read "揚程=20m" and an empty set gives "". One string comparison thus checks count,
// order and content together.
std::string texts(const ZSA_CSiyoAttr& s) {
  std::string o;
  for (int i = 0; i < s.GetSize(); ++i)
    o += (i ? "|" : "") + s.GetRec(i)->itemName.str() + "=" + s.GetRec(i)->value.str() + s.GetRec(i)->unitName.str();
  return o;
}

class CompAttr : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ncp = dir.file("LIB.NCP");
    mdb = dir.file("LIB.MDB");
    parts_library::writeComponents(ncp, {{"P-A", -100, -100, 100, 100, 50}, {"P-B", -100, -100, 100, 100, 50}}, {});
    // Only P-A gets a library row, with the class key L, 1, 1 that the class test builds on. P-B
    // exists in the component file alone and stands for a part the library does not know.
    parts_library::writeLibrary(mdb, {{{"L", "1", "1"}, "P-A", "ポンプＡ", "PA"}});
  }
  // Returns null when the code cannot be loaded or the attributes are not taken. The attributes go
  // in after loading and before DrawProc; the display object ends with this call, so later
  // messages can rely on the figure alone.
  B_FigNode* place(const char* code, const ZSA_CSiyoAttr* attrs = nullptr) {
    ZCO_CCompDisp disp;
    if (!disp.SeqFileToNodeLink(code, ncp.c_str())) return nullptr;
    if (attrs && !disp.AddSiyoAttr(attrs)) return nullptr;
    return disp.DrawProc(sheet, {0, 0}, 0);
  }
  // "<refused>" keeps a figure that rejects the message apart from a component whose name is
  // empty.
  static std::string name(B_FigNode* n) {
    char buf[ZCO_NAME_BYTES];
    return bobjSend(n, ZCO_MSG_NAME_GET, buf) == 0 ? std::string(buf) : "<refused>";
  }
  static std::string design(B_FigNode* n) {
    ZSA_CSiyoAttr s;
    return bobjSend(n, ZCO_MSG_SIYO_GET, &s) == 0 ? texts(s) : "<refused>";
  }
  TempFolder dir{"comp_attr"};
  std::string ncp, mdb;
};

TEST_F(CompAttr, ASetHoldsEachItemOnce) {
  ZSA_CSiyoAttr s;
  // Add answers the index of the record: 0 and 1 for new items, and 0 again when 型式 is replaced in
  // its place.
  EXPECT_EQ(s.Add(rec("型式", "A")), 0);
  EXPECT_EQ(s.Add(rec("風量", "10", "m3/h")), 1);
  EXPECT_EQ(s.Add(rec("型式", "B")), 0);   // the same item replaced
  EXPECT_EQ(s.Add(rec("", "x")), -1);      // no item
  EXPECT_FALSE(s.SetAt(1, rec("型式", "C")));   // another record has the item
  // With two records, index 2 is one past the last; SetAt does not append.
  EXPECT_FALSE(s.SetAt(2, rec("x", "y")));
  EXPECT_TRUE(s.SetAt(1, rec("風量", "20", "m3/h")));
  EXPECT_EQ(texts(s), "型式=B|風量=20m3/h");
  // The lookup goes by item name: the probe has neither value nor unit and still finds index 1.
  EXPECT_EQ(s.ExistCheck(rec("風量", "")), 1);
  s.RemoveAt(0);
  EXPECT_EQ(texts(s), "風量=20m3/h");
}

TEST_F(CompAttr, APlacedPartTakesItsLibraryNameAndTheDisplaysDesignData) {
  ZSA_CSiyoAttr s;
  s.Add(rec("型式", "PA-1"));
  s.Add(rec("揚程", "20", "m"));
  B_FigNode* a = place("P-A", &s);
  B_FigNode* b = place("P-B");   // no row in the library, no design data
  ASSERT_TRUE(a && b);
  EXPECT_EQ(name(a), "ポンプＡ");
  EXPECT_EQ(design(a), "型式=PA-1|揚程=20m");
  EXPECT_EQ(name(b), "");
  EXPECT_EQ(design(b), "");
  char code[24];
  EXPECT_EQ(zcompGetCode(a, code, sizeof code), 1);
  EXPECT_STREQ(code, "P-A");
  B_FigNode* member = duct({0, 1000, 0}, {1000, 1000, 0});
  char buf[ZCO_NAME_BYTES] = "x";
  EXPECT_EQ(bobjSend(member, ZCO_MSG_NAME_GET, buf), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(member, ZCO_MSG_SIYO_SET, &s), FIG_MSG_REFUSED);
  EXPECT_EQ(zcompGetCode(member, code, sizeof code), 0);
}

TEST_F(CompAttr, APlacedPartKnowsItsClassesByName) {
  {
    // Names of the large and middle class in the class table, of the small class in a class
    // record of the library table; the stock classification ②.
    hs::dao::Database db;
    db.open(mdb, false);
    db.createTable("分類", {hs::dao::columnOf("大分類", dbText), hs::dao::columnOf("中分類", dbText),
                           hs::dao::columnOf("小分類", dbText), hs::dao::columnOf("名称", dbText)});
    hs::dao::Recordset c(db);
    c.open(dbOpenDynaset, "[分類]", 0);
    // A class row is keyed by its level: the large class has 0 for middle and small, the middle
    // class 0 for small. The fields are set by position, so each row must follow the column order
    // of createTable.
    for (const auto& row : {std::vector<const char*>{"L", "0", "0", "ポンプ類"}, {"L", "1", "0", "渦巻"}}) {
      c.addNew();
      for (int i = 0; i < 4; ++i) c.setField(i, row[size_t(i)]);
      c.update();
    }
    c.close();
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[ｻﾌﾞｾｯﾄ]", 0);
    r.addNew();
    r.setField("大分類", "L");
    r.setField("中分類", "1");
    r.setField("小分類", "1");
    r.setField("名称", "片吸込");
    r.setField("レコード区分", 3);
    r.update();
    r.close();
    db.createTable("ｽﾄｯｸ分類", {hs::dao::columnOf("No", dbByte), hs::dao::columnOf("分類マスタ", dbByte)});
    hs::dao::Recordset k(db);
    k.open(dbOpenDynaset, "[ｽﾄｯｸ分類]", 0);
    k.addNew();
    k.setField("No", 1);
    // Differs from the No of 1, so the expected mark of 2 can only come from this column.
    k.setField("分類マスタ", 2);
    k.update();
  }
  B_FigNode* a = place("P-A");
  B_FigNode* b = place("P-B");   // no library row
  ZCO_CompClass c{};
  ASSERT_EQ(bobjSend(a, ZCO_MSG_CLASS_GET, &c), 0);
  EXPECT_STREQ(c.large, "ポンプ類");
  EXPECT_STREQ(c.middle, "渦巻");
  EXPECT_STREQ(c.small, "片吸込");
  EXPECT_EQ(c.mark, 2);
  // c still holds P-A's answer, so the empty name and the 0 show that the message overwrites old
  // content for a part without a library row.
  ASSERT_EQ(bobjSend(b, ZCO_MSG_CLASS_GET, &c), 0);
  EXPECT_STREQ(c.large, "");
  EXPECT_EQ(c.mark, 0);
  EXPECT_EQ(bobjSend(duct({0, 1000, 0}, {1000, 1000, 0}), ZCO_MSG_CLASS_GET, &c), FIG_MSG_REFUSED);
}

TEST_F(CompAttr, ChangesAreUndoneAndKeptInTheFile) {
  B_FigNode* a = place("P-A");
  ASSERT_NE(a, nullptr);
  // Ends the undo step of the placement. The name and design data set before the next partition
  // form one step, so the single Undo below takes both back and leaves the part placed.
  burPartition();
  char buf[ZCO_NAME_BYTES] = {};
  std::string longName(300, 'n');   // cut to the buffer
  std::snprintf(buf, sizeof buf, "%s", longName.c_str());
  ASSERT_EQ(bobjSend(a, ZCO_MSG_NAME_SET, buf), 0);
  ZSA_CSiyoAttr s;
  s.Add(rec("型式", "\"引用\""));
  ASSERT_EQ(bobjSend(a, ZCO_MSG_SIYO_SET, &s), 0);
  burPartition();
  EXPECT_EQ(name(a), std::string(ZCO_NAME_BYTES - 1, 'n'));
  // parse throws on malformed text, so the quotes in the value must have been escaped when
  // written.
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  // (the drawing's JSON is UTF-8)
  EXPECT_EQ(j["figures"][0]["designData"][0]["value"], reinterpret_cast<const char*>(u8"\"引用\""));
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(name(a), "ポンプＡ");
  EXPECT_EQ(design(a), "");
  // Set again because the undo removed it; the saved file needs design data to bring back.
  ASSERT_EQ(bobjSend(a, ZCO_MSG_SIYO_SET, &s), 0);
  // The pointer belongs to the drawing about to be replaced; the id is what finds the figure after
  // reopening.
  const uint32_t id = a->id;
  std::string err;
  const std::string file = dir.file("d.db");
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  B_FigNode* again = bfigNode(hs::fig::currentDrawing(), id);
  EXPECT_EQ(design(again), "型式=\"引用\"");
  // An empty set removes them.
  ZSA_CSiyoAttr none;
  ASSERT_EQ(bobjSend(again, ZCO_MSG_SIYO_SET, &none), 0);
  // Searches the whole text for the key, so even an empty list left on the figure would fail.
  EXPECT_EQ(hs::fig::drawingJson().find("designData"), std::string::npos);
}

TEST_F(CompAttr, TheAttributeTableKeepsAPartsItemsInOrder) {
  ZSA_CAttrTable t;
  ZSA_CSiyoAttr s, read;
  s.Add(rec("風量", "10", "m3/h"));
  s.Add(rec("型式", "A"));
  t.FileNameSet(mdb.c_str());
  EXPECT_EQ(t.AddSiyoAttrData("P-A", &s), -1);   // not open
  ASSERT_TRUE(t.Open(2, nullptr, 16));
  EXPECT_EQ(t.GetSiyoAttrData("P-A", &read), 0);   // no table yet
  // The answer is the number of items written, and this first write also creates the table.
  EXPECT_EQ(t.AddSiyoAttrData("P-A", &s), 2);
  // The same items under a second code show later that replacing P-A's leaves P-Z's alone.
  EXPECT_EQ(t.AddSiyoAttrData("P-Z", &s), 2);
  ZSA_CSiyoAttr other;
  other.Add(rec("型式", "B"));
  EXPECT_EQ(t.AddSiyoAttrData("P-A", &other), 1);   // replaces the part's items
  t.Close();
  ASSERT_TRUE(t.Open(-1, nullptr, 0));
  // The part code is matched without regard to case.
  EXPECT_EQ(t.GetSiyoAttrData("p-a", &read), 1);
  EXPECT_EQ(texts(read), "型式=B");
  // read still holds P-A's item; the text below shows that a read replaces the set's content
  // instead of adding to it.
  EXPECT_EQ(t.GetSiyoAttrData("P-Z", &read), 2);
  EXPECT_EQ(texts(read), "風量=10m3/h|型式=A");
  // Delete answers the number of items removed.
  EXPECT_EQ(t.Delete("P-Z"), 2);
  EXPECT_EQ(t.GetSiyoAttrData("P-Z", &read), 0);
  t.Close();
}

}  // namespace
