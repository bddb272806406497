// The rules of the unit command with numbers: the name and code checks of the registration,
// the FL of the placement bar, the default target usage of the usage dialog, and the working
// copies of the user libraries around the maintenance dialog.
#include <gtest/gtest.h>

#include "zco_unitbody.h"

#include <filesystem>
#include <fstream>

#include "ACD_UnitDrawBody.h"
#include "ACD_UnitLib.h"
#include "ACD_UnitMaint.h"
#include "ACD_UnitPlace.h"
#include "ACD_UnitStd.h"
#include "ACD_UnitYotoDlg.h"
#include "AIF_UnitUsel.h"
#include "AIF_UnitUselExIm.h"
#include "cif_winrect.h"
#include "cif_subset.h"
#include "cif_subset_sel.h"
#include "codekit.h"
#include "dao/jet.h"
#include "platform/mfc/session.h"
#include "zco_comp.h"
#include "framekit.h"
#include "host_test.h"
#include "lschk_ank.h"
#include "temp_folder.h"
#include "ventui.h"

namespace {

TEST(UnitNameChecks, BlankNamesAndDoubleByteCodes) {
  const struct {
    const char* text;
    bool blank;
    bool singleByte;
  } cases[] = {
      {"", true, true},          {" ", true, true},        {"　", true, false},
      {" 　 　", true, false},   {"ポンプ", false, false}, {" a", false, true},
      {"P01", false, true},      {"Ｐ０１", false, false}, {"ｱｲｳ", false, true},   // half-width katakana is one byte each
  };
  for (const auto& c : cases) {
    EXPECT_EQ(acdUnitNameIsBlank(c.text), c.blank) << c.text;
    EXPECT_EQ(lschkANK(c.text) == 1, c.singleByte) << c.text;
  }
}

class UnitBar : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(bar.Create(ACD_UNIT_BAR_TEMPLATE, bwndGetMainFrame()));
  }
  void TearDown() override {
    bar.DestroyWindow();
    HostTest::TearDown();
  }
  ACD_CCompDrawBody bar;
};

TEST_F(UnitBar, TheFLOfANewAndOfTheSameUnit) {
  // A unit of FL 1234.6 chosen anew shows 1235 and is placed at its own FL while the bar shows it.
  ZCO_UnitBody unit;
  unit.level = 1234.6;
  acdUnitBarInitFL(&bar, unit);
  EXPECT_EQ(bar.m_nFL, 1235);
  ZCO_UnitBody placed;
  ASSERT_EQ(acdUnitBarApplyFL(&bar, &placed), 1);
  EXPECT_DOUBLE_EQ(placed.level, 1234.6);
  // Chosen again with 1235 remembered: the FL shown is the unit's own cut toward zero.
  acdUnitBarRestoreFL(&bar, unit, 1235);
  EXPECT_EQ(bar.m_nFL, 1234);
  EXPECT_EQ(bar.m_nChanged, 0);
  acdUnitBarApplyFL(&bar, &placed);
  EXPECT_DOUBLE_EQ(placed.level, 1234.0);
  int shown = 0;
  ASSERT_EQ(acdUnitBarFL(&bar, &shown), 1);
  EXPECT_EQ(shown, 1234);
  // Another remembered FL is taken and marks the bar changed.
  acdUnitBarRestoreFL(&bar, unit, 2500);
  EXPECT_EQ(bar.m_nFL, 2500);
  EXPECT_EQ(bar.m_nChanged, 1);
  // Rounding half away from zero, also below zero.
  const struct {
    double fl;
    int shown;
  } rounds[] = {{0.5, 1}, {0.49, 0}, {-0.5, -1}, {-1234.6, -1235}, {2.0, 2}};
  for (const auto& r : rounds) EXPECT_EQ(acdUnitRoundFL(r.fl), r.shown) << r.fl;
}

TEST_F(UnitBar, TypedFLTextsOutsideTheRangeLeaveTheFL) {
  ZCO_UnitBody unit;
  unit.level = 100;
  acdUnitBarInitFL(&bar, unit);
  const struct {
    const char* text;
    int fl;
  } cases[] = {{"2500", 2500}, {"12a", 2500}, {"1000000", 2500}, {"999999", 999999},
               {"-99999", -99999}, {"-100000", -99999}, {"", -99999}, {"-", -99999}, {"0", 0}};
  for (const auto& c : cases) {
    bar.SetCtlText(IDC_UNIT_BAR_FL, c.text);
    EXPECT_EQ(acdUnitBarReadFL(&bar), 1);
    EXPECT_EQ(bar.m_nFL, c.fl) << c.text;
  }
  EXPECT_EQ(bar.m_nChanged, 1);
  // The controls other than the FL are shown disabled; the switch offers its base point.
  EXPECT_FALSE(bar.IsCtlEnabled(IDC_UNIT_BAR_SWITCH));
  EXPECT_FALSE(bar.IsCtlEnabled(IDC_UNIT_BAR_L));
  EXPECT_TRUE(bar.IsCtlEnabled(IDC_UNIT_BAR_FL));
  EXPECT_EQ(bar.ComboItemText(IDC_UNIT_BAR_SWITCH, 0), "基準点");
}

TEST(UnitBarDesignMode, ShowsNoFL) {
  hs::resetAll();
  AGB_sCSys.SetSekkeiMode(1);
  ACD_CCompDrawBody bar;
  bar.m_nFL = 1500;
  ASSERT_TRUE(bar.Create(ACD_UNIT_BAR_TEMPLATE, bwndGetMainFrame()));
  EXPECT_EQ(bar.m_nFL, 0);
  EXPECT_FALSE(bar.IsCtlVisible(IDC_UNIT_BAR_FL));
  EXPECT_TRUE(bar.IsCtlVisible(IDC_UNIT_BAR_NONE));
  EXPECT_EQ(bar.CtlText(IDC_UNIT_BAR_NONE), "設定なし");
  bar.DestroyWindow();
  hs::resetAll();
}

class UnitTargets : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    table.SetDefaults();
    // Pipe rows of a new drawing: 0 冷温水往 (category 0) ... 4 ドレン (24); duct rows 0 給気 ... 3 排気.
  }
  static ACD_UnitYotoInfo entry(const char* name, int16_t category, int16_t target = -1) {
    ACD_UnitYotoInfo i;
    i.name = name;
    i.category = category;
    i.targetRow = target;
    return i;
  }
  ZGB_CShoki table{};
};

TEST_F(UnitTargets, OwnRowThenNameThenCategory) {
  const uint32_t pipe = acdUnitYotoKey(5, 0, 0), duct = acdUnitYotoKey(5, 1, 0);
  table.pipeYoto[40].inUse = 0;
  const struct {
    const char* what;
    uint32_t key;
    ACD_UnitYotoInfo info;
    int row;
  } cases[] = {
      {"its own row in use", pipe, entry("ドレン", 24, 1), 1},
      {"own row not in use: the name", pipe, entry("ドレン", 0, 40), 4},
      {"a duct row 25 is outside the 20 rows: the name", duct, entry("排気", 0, 25), 3},
      {"no name match: the category", pipe, entry("雑排水", 24), 4},
      {"a duct of category 254 takes no category", duct, entry("厨房排気", 254), -1},
      {"a pipe of category 254 does", pipe, entry("消火", 254), -1},
      {"nothing matches", pipe, entry("消火", 99), -1},
  };
  // A pipe row of category 254 in use, for the pipe case above.
  for (const auto& c : cases) {
    EXPECT_EQ(acdUnitDefaultTarget(&table, c.key, c.info), c.row) << c.what;
  }
  table.pipeYoto[10].inUse = 1;
  table.pipeYoto[10].code = 254;
  EXPECT_EQ(acdUnitDefaultTarget(&table, pipe, entry("消火", 254)), 10);
  EXPECT_FALSE(acdUnitRowInUse(&table, 0, 60));
  EXPECT_FALSE(acdUnitRowInUse(&table, 1, 20));
  EXPECT_TRUE(acdUnitRowInUse(&table, 1, 0));
  EXPECT_EQ(acdUnitUsageText("給水", 3).str(), "給水［3］");
  EXPECT_EQ(acdUnitUsageText("", 3).str(), "未設定");
}

class UnitMaintCopies : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/program/");
    ASSERT_EQ(acmdUnitPrepareLibrary(), 1);
  }
  std::vector<std::string> codes() {
    std::vector<std::string> out;
    CIF_SUBMANAccess m(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
    for (int r = m.GetFirst(27, 0, 1); r == 0; r = m.GetNext(1)) out.push_back(m.m_strCode.str());
    return out;
  }
  TempFolder dir{"unit_maint"};
};

TEST_F(UnitMaintCopies, UserLibrariesAreCopiedAndTheCopiesRemoved) {
  namespace fs = std::filesystem;
  // The first preparation made the folder, the empty second master, the all-units library with
  // its entry and the component file.
  const std::string unit = dir.path + "/Other/Unit/";
  EXPECT_TRUE(fs::exists(unit + "MSSUBCTR.MST"));
  EXPECT_EQ(fs::file_size(unit + "MSSUBCTR.MST"), 0u);
  EXPECT_TRUE(fs::exists(unit + "MUS00001.MDB"));
  EXPECT_TRUE(fs::exists(unit + "MUS00001.NCP"));
  ASSERT_EQ(cifSubsetCreateLibrary(acdUnitFolder(), ACD_UNIT_KEY, "機械室", nullptr, nullptr), 1);
  ASSERT_EQ(cifSubsetCreateLibrary(acdUnitFolder(), ACD_UNIT_KEY, "屋上", nullptr, nullptr), 1);
  EXPECT_EQ(codes(), (std::vector<std::string>{"MUS0000001", "MUD0000001", "MUD0000002"}));
  EXPECT_EQ(acmdUnitMakeMaintCopies(), 2);
  EXPECT_TRUE(fs::exists(unit + "MUD00001.TMP"));
  EXPECT_TRUE(fs::exists(unit + "MUD00002.TMP"));
  EXPECT_FALSE(fs::exists(unit + "MUS00001.TMP"));   // the all-units library is never copied
  EXPECT_EQ(codes(), (std::vector<std::string>{"MUS0000001", "MUD0000001", "MUD0000002", "MXD0000001", "MXD0000002"}));
  EXPECT_EQ(acmdUnitRemoveMaintCopies(), 2);
  EXPECT_FALSE(fs::exists(unit + "MUD00001.TMP"));
  EXPECT_TRUE(fs::exists(unit + "MUD00001.MDB"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"MUS0000001", "MUD0000001", "MUD0000002"}));
  // The list master gets the all-units entry once.
  acdUnitEnsureListEntry();
  acdUnitEnsureListEntry();
  CIF_SUBMANAccess list(acdUnitListMaster(), 0, ACD_UNIT_KEY);
  ASSERT_EQ(list.GetFirst(27, 0, 1), 0);
  EXPECT_EQ(list.m_strCode.str(), "MUS0000001");
  EXPECT_NE(list.GetNext(1), 0);
}

// The maintenance copies are made beside, and deleted at, only paths in the unit folder. The
// library layer keeps its entries to files of the folder; a name that Windows cuts to the folder
// itself (dots and blanks alone) is still not deleted, and its entry goes all the same.
TEST_F(UnitMaintCopies, OnlyFilesInTheUnitFolderAreCopiedOrDeleted) {
  namespace fs = std::filesystem;
  const std::string unit = dir.path + "/Other/Unit/";
  const auto plant = [](const char* code, const std::string& path) {
    CIF_SUBMANAccess m(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
    m.m_strCode = code;
    m.m_strName = "植えた";
    m.m_strPath = path.c_str();
    return m.WriteData(1);
  };
  const std::string mine = dir.path + "/mine.MDB";
  std::ofstream(mine) << "mine";
  std::ofstream(unit + "own.TMP") << "own";
  EXPECT_EQ(plant("MXD0000007", mine), 1);
  EXPECT_EQ(plant("MXD0000008", unit + "..\\mine.MDB"), 1);
  EXPECT_EQ(plant("MUD0000011", mine), 1);
  EXPECT_EQ(plant("MXD0000009", unit + ". ."), 0);
  EXPECT_EQ(plant("MXD0000010", unit + "OWN.tmp"), 0);
  EXPECT_EQ(plant("MUD0000012", unit + ". ."), 0);
  EXPECT_EQ(acmdUnitMakeMaintCopies(), 0);
  EXPECT_EQ(acmdUnitRemoveMaintCopies(), 2);
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_TRUE(fs::is_directory(unit));
  EXPECT_FALSE(fs::exists(unit + "own.TMP"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"MUS0000001", "MUD0000012"}));
}

}  // namespace

namespace {

TEST(UnitComponentFile, ReorganisedCapacity) {
  const struct {
    int capacity, used, want;
  } cases[] = {{100, 1, 10100}, {10000, 9901, 20000}, {10000, 5001, 20000}, {10000, 5000, 10000}, {30000, 1, 10000},
               {20000, 1000, 10000}, {25000, 9999, 15000}, {10000, 10000, 20000}};
  for (const auto& c : cases)
    EXPECT_EQ(acdUnitReorganisedCapacity(c.capacity, c.used), c.want) << c.capacity << " " << c.used;
}

class UnitComponentRoom : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/program/");
    std::filesystem::create_directories(dir.path + "/Other/Unit");
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // A component file of the capacity holding `used` parts.
  void make(int capacity, int used) {
    ASSERT_TRUE(BCO_CComp::CreateFile(acdUnitCompFile(), capacity, 0));
    hs::dao::Database db;
    db.open(acdUnitCompFile().str(), false);
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[部品]", 0);
    for (int i = 0; i < used; ++i) {
      r.addNew();
      r.setField("部品コード", hs::dao::Value("M0U" + std::to_string(i)));
      r.update();
    }
  }
  std::pair<int, int> room() {
    ZCO_CComp comp;
    if (!comp.OpenFile(acdUnitCompFile())) return {-1, -1};
    return {comp.GetCapacity(), comp.GetUsedCount()};
  }
  TempFolder dir{"unit_room"};
  FakeSession session;
};

TEST_F(UnitComponentRoom, AFullFileAsksBeforeItIsReorganised) {
  // 100 free bases: no question.
  make(101, 1);
  EXPECT_EQ(acmdUnitEnsureComponentFile(1), 1);
  EXPECT_TRUE(eventsOf("keyed").empty());
}

TEST_F(UnitComponentRoom, NinetyNineFreeBasesAskAndYesMakesRoom) {
  make(100, 1);
  session.answers = {IDYES};
  EXPECT_EQ(acmdUnitEnsureComponentFile(1), 1);
  const auto keyed = eventsOf("keyed");
  ASSERT_EQ(keyed.size(), 2u);
  EXPECT_EQ(keyed[0].code, int64_t(adftMsg(0x50098800)));
  EXPECT_EQ(keyed[1].code, int64_t(adftMsg(0x50048801)));
  EXPECT_EQ(room(), std::make_pair(10100, 1));
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/Other/Unit/MUS00001.TMP"));
  ZCO_CComp comp;
  ASSERT_TRUE(comp.OpenFile(acdUnitCompFile()));
  EXPECT_EQ(comp.GetBase("M0U0"), 1);
}

TEST_F(UnitComponentRoom, NoKeepsTheFileAndAUnitThatDoesNotFitStops) {
  make(100, 1);
  session.answers = {IDNO};
  EXPECT_EQ(acmdUnitEnsureComponentFile(1), 1);
  EXPECT_EQ(room(), std::make_pair(100, 1));
  DeleteFileA(acdUnitCompFile());
  make(1, 1);
  session.answers = {IDNO};
  EXPECT_EQ(acmdUnitEnsureComponentFile(1), 0);
  EXPECT_EQ(eventsOf("keyed").back().code, int64_t(adftMsg(0x50098803)));
  // Without the check nothing is asked.
  EXPECT_EQ(acmdUnitEnsureComponentFile(0), 1);
}

}  // namespace

namespace {

TEST(UnitBrowserLayout, RowsInTheirEncoding) {
  int n = 0;
  const WINRECT* map = aifUnitSelLayoutMap(&n);
  ASSERT_EQ(n, 46);
  const struct {
    int row;   // counted from 1
    uint32_t flags;
    int32_t id;
    intptr_t param;
  } rows[] = {
      {1, 0x13, -1, (8 << 16) | 8}, {2, 4, 3000, 0},   {3, 0x24, -1, (4 << 16) | 4}, {5, 1, -1, 4},
      {11, 0xF0, -1, 0},            {12, 0x23, -1, (4 << 16) | 4}, {13, 0x14, -1, 0}, {14, 3, 401, 0},
      {15, 1, -1, -4},              {18, 1, 999, 4},   {20, 3, 601, 0},  {29, 3, 901, 0},
      {34, 3, -1, 0},               {35, 4, 1015, 0},  {43, 4, 57670, 0}, {45, 0xF0, -1, 0}, {46, 0, -1, 0},
  };
  for (const auto& r : rows) {
    const WINRECT& w = map[r.row - 1];
    EXPECT_EQ(w.flags, r.flags) << r.row;
    EXPECT_EQ(w.id, r.id) << r.row;
    EXPECT_EQ(w.param, r.param) << r.row;
  }
  // Every group is closed before the map ends.
  int open = 0;
  for (int i = 0; i < n - 1; ++i) {
    if (map[i].flags & 0x30 && map[i].flags != 0xF0) ++open;
    if (map[i].flags == 0xF0) --open;
    EXPECT_GE(open, 0) << i;
  }
  EXPECT_EQ(open, 0);
}

}  // namespace

namespace {

class UnitBrowserMode : public HostTest {};

TEST_F(UnitBrowserMode, ThePlacementMethodBeforeAndAfterItsCommands) {
  AIF_Unit_Sel sel(bwndGetMainFrame(), 1);
  ASSERT_TRUE(sel.Create(AIF_UNIT_SEL_TEMPLATE, bwndGetMainFrame()));
  int chosen = -1;
  EXPECT_EQ(sel.GetHaitiMode(chosen), 0);
  EXPECT_EQ(chosen, 0);
  // The placement-method combo and its label are always hidden.
  EXPECT_FALSE(sel.IsCtlVisible(1019));
  EXPECT_FALSE(sel.IsCtlVisible(1018));
  ::SendMessageA(sel.GetSafeHwnd(), WM_COMMAND, 1026, 0);
  EXPECT_EQ(sel.GetHaitiMode(chosen), 2);
  EXPECT_EQ(chosen, 1);
  ::SendMessageA(sel.GetSafeHwnd(), WM_COMMAND, 1024, 0);
  EXPECT_EQ(sel.GetHaitiMode(chosen), 0);
  EXPECT_EQ(chosen, 1);
  sel.DestroyWindow();
}

}  // namespace

namespace {

class UnitExportList : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/program/");
    ASSERT_EQ(acmdUnitPrepareLibrary(), 1);
    ASSERT_EQ(cifSubsetCreateLibrary(acdUnitFolder(), ACD_UNIT_KEY, "機械室", nullptr, &library), 1);
    ASSERT_EQ(cifSubsetAddClass(library, "A", "", "", "空調機廻り"), 1);
    ASSERT_EQ(cifSubsetAddClass(library, "A", "1", "", "AHU"), 1);
    unit("M0U2", "B", "A", "1", "0", "20240102");
    unit("M0U1", "A", "A", "0", "0", "20240315");
    unit("M0U3", "C", "C", "0", "0", "");
  }
  void unit(const char* code, const char* name, const char* l, const char* m, const char* s, const std::string& date) {
    CIF_SDB sdb(0x3FFF, 1, nullptr, 0);
    ASSERT_TRUE(sdb.Open(library, 1, 0, nullptr));
    sdb.ResetValue();
    sdb.m_RecKind = 4;
    sdb.m_Dai = l, sdb.m_Chu = m, sdb.m_Sho = s;
    sdb.m_PartCode = code, sdb.m_DispCode = code, sdb.m_Name = name;
    ASSERT_EQ(sdb.WriteData(1), 0);
    if (date.empty()) return;
    hs::dao::Database db;
    db.open(acdUnitCompFile().str(), false);
    if (!db.hasTable("実体")) {
      hs::dao::FieldDef c, d, f, t;
      c.name = "部品コード", d.name = "データ", d.type = dbLongBinary, f.name = "FL", f.type = dbDouble, t.name = "登録日付";
      db.createTable("実体", {c, d, f, t});
    }
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[実体]", 0);
    r.addNew();
    r.setField("部品コード", hs::dao::Value(code));
    r.setField("FL", hs::dao::Value(0.0));
    r.setField("登録日付", hs::dao::Value(date));
    r.update();
  }
  static std::vector<std::string> codes(const AIF_CCompListCtrl& l) {
    std::vector<std::string> out;
    for (const AIF_UnitRow& r : l.Rows()) out.push_back(r.code);
    return out;
  }
  TempFolder dir{"unit_list"};
  CString library;
};

TEST_F(UnitExportList, ClassificationNamesDatesAndSorting) {
  AIF_CCompListCtrl list;
  ASSERT_EQ(list.Load(library), 3);
  EXPECT_EQ(list.MasterName(), "機械室");
  ASSERT_EQ(codes(list), (std::vector<std::string>{"M0U2", "M0U1", "M0U3"}));
  // A unit of the large classification alone shows its name only; a middle one after " - ".
  EXPECT_EQ(list.Rows()[1].className, "空調機廻り");
  EXPECT_EQ(list.Rows()[0].className, "空調機廻り - AHU");
  EXPECT_EQ(list.Rows()[2].className, "");
  EXPECT_EQ(list.Rows()[1].date, "2024/03/15");
  EXPECT_EQ(list.Rows()[2].date, "");
  // Starting as column 0 ascending, the first click on column 0 sorts it descending.
  EXPECT_EQ(list.SortColumn(), 0);
  EXPECT_TRUE(list.Ascending());
  list.OnColumnClick(0);
  EXPECT_FALSE(list.Ascending());
  EXPECT_EQ(codes(list), (std::vector<std::string>{"M0U2", "M0U1", "M0U3"}));
  // Another column sorts ascending, the same one twice descending.
  list.OnColumnClick(1);
  EXPECT_EQ(codes(list), (std::vector<std::string>{"M0U1", "M0U2", "M0U3"}));
  list.OnColumnClick(1);
  EXPECT_EQ(codes(list), (std::vector<std::string>{"M0U3", "M0U2", "M0U1"}));
  list.OnColumnClick(3);
  EXPECT_EQ(codes(list), (std::vector<std::string>{"M0U3", "M0U2", "M0U1"}));
}

}  // namespace

namespace {

class UnitBrowserSettings : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  FakeSession session;
};

TEST_F(UnitBrowserSettings, OnlyTheChangedValuesAskForAnUpdate) {
  AIF_Unit_Sel sel(bwndGetMainFrame(), 1);
  ASSERT_TRUE(sel.Create(AIF_UNIT_SEL_TEMPLATE, bwndGetMainFrame()));
  // Only the button size changed: the display is updated with (no, no, yes).
  session.set(AIF_UNIT_SEL_SET_TEMPLATE, 209, "1");
  session.ok(AIF_UNIT_SEL_SET_TEMPLATE);
  ::SendMessageA(sel.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_UNIT_SEL_SETTINGS, BN_CLICKED),
                 reinterpret_cast<LPARAM>(sel.CtlHwnd(IDC_UNIT_SEL_SETTINGS)));
  EXPECT_EQ(sel.m_nSize, 2);
  EXPECT_EQ(sel.m_nNamePlace, 0);
  EXPECT_FALSE(sel.m_updated[0]);
  EXPECT_FALSE(sel.m_updated[1]);
  EXPECT_TRUE(sel.m_updated[2]);
  // Cancelled: nothing changes.
  session.set(AIF_UNIT_SEL_SET_TEMPLATE, 206, "1");
  session.cancel(AIF_UNIT_SEL_SET_TEMPLATE);
  ::SendMessageA(sel.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_UNIT_SEL_SETTINGS, BN_CLICKED),
                 reinterpret_cast<LPARAM>(sel.CtlHwnd(IDC_UNIT_SEL_SETTINGS)));
  EXPECT_EQ(sel.m_nOrder, 0);
  sel.DestroyWindow();
}

}  // namespace

namespace {

// The browser opens on the library of the unit selection text, follows the library chosen in it,
// and the placement step keeps that choice for the next browser. Beside a library file its
// component file is found by the file's base name.
TEST_F(UnitMaintCopies, TheBrowserOpensOnTheLibraryChosenLast) {
  ASSERT_EQ(cifSubsetCreateLibrary(acdUnitFolder(), ACD_UNIT_KEY, "機械室", nullptr, nullptr), 1);
  ASSERT_EQ(cifSubsetCreateLibrary(acdUnitFolder(), ACD_UNIT_KEY, "屋上", nullptr, nullptr), 1);
  AGB_sCSys.unitRegData = "100 0 1 0 1 F 0 MUD0000002";
  {
    AIF_Unit_Sel sel(bwndGetMainFrame(), 1);
    ASSERT_TRUE(sel.Create(AIF_UNIT_SEL_TEMPLATE, bwndGetMainFrame()));
    EXPECT_EQ(sel.ComboItemText(IDC_UNIT_SEL_LIBRARY, sel.ComboGetCurSel(IDC_UNIT_SEL_LIBRARY)), "MUD0000002");
    sel.ComboSetCurSel(IDC_UNIT_SEL_LIBRARY, sel.ComboFindExact(IDC_UNIT_SEL_LIBRARY, "MUD0000001"));
    ::SendMessageA(sel.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_UNIT_SEL_LIBRARY, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(sel.CtlHwnd(IDC_UNIT_SEL_LIBRARY)));
    acmdUnitSaveRegData(sel);
    sel.DestroyWindow();
  }
  EXPECT_EQ(AGB_sCSys.unitRegData.str(), "100 0 1 0 1 F 0 MUD0000001");
  AIF_Unit_Sel again(bwndGetMainFrame(), 1);
  ASSERT_TRUE(again.Create(AIF_UNIT_SEL_TEMPLATE, bwndGetMainFrame()));
  EXPECT_EQ(again.ComboItemText(IDC_UNIT_SEL_LIBRARY, again.ComboGetCurSel(IDC_UNIT_SEL_LIBRARY)), "MUD0000001");
  again.DestroyWindow();
  // A text that is no selection state leaves the browser on the first library.
  AGB_sCSys.unitRegData = "nonsense";
  AIF_Unit_Sel fresh(bwndGetMainFrame(), 1);
  ASSERT_TRUE(fresh.Create(AIF_UNIT_SEL_TEMPLATE, bwndGetMainFrame()));
  EXPECT_EQ(fresh.ComboGetCurSel(IDC_UNIT_SEL_LIBRARY), 0);
  fresh.DestroyWindow();

  const std::string unit = dir.path + "/Other/Unit/";
  EXPECT_EQ(AIF_Unit_Sel::ChkCompFile((acdUnitFolder().str() + "MUS00001.MDB").c_str()), 1);
  EXPECT_EQ(AIF_Unit_Sel::ChkCompFile((acdUnitFolder().str() + "MUD00001.MDB").c_str()), 0);
  EXPECT_EQ(AIF_Unit_Sel::ChkCompFile(""), 0);
}

}  // namespace
