// The import log written to a work folder of its own, with the continuation clock held still.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "BIFC_CLogManager.h"
#include "framekit.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

// Drives the import log through the static calls of BIFC_CLogManager and compares the files it
// leaves in the work folder with the expected text. A named manager object makes its unit the
// current one for as long as it lives, Scope objects push entities onto that unit, and messages
// land under the headers of the open scopes. The tests keep the manager in an inner block and read
// the import log after it, when the scopes and the unit are closed. This struct gives the helpers
// the manager's current unit and the depth of its unit stack.
struct BIFC_LogTestAccess {
  static BIFC_CLogFileUnit& unit() { return BIFC_CLogManager::CurrentUnit(); }
  static size_t units() { return BIFC_CLogManager::m_vLogFileStack.size(); }
};

namespace {

namespace fs = std::filesystem;
// A fixed instant, so that a log's age is exact to the second: the tests date files relative to
// it.
constexpr time_t kNow = 1800000000;
time_t fixedClock() { return kNow; }

// An entity scope over the current unit, closed like the manager's scope object.
class Scope {
 public:
  // The GUID is made from the id (2 gives "GUID2"). An itemNo of 0 marks an item still without its
  // number, -1 an entity that the item log passes over.
  Scope(int id, const char* type, const char* name = "", bool item = false) {
    BIFC_CLogFileUnit::CEntityScope s;
    s.type = type;
    s.name = name;
    s.guid.Format("GUID%d", id);
    s.id = id;
    s.itemNo = item ? 0 : -1;
    // The push is refused for an entity that is already open. The result is kept so that the
    // destructor takes off no entry but its own.
    m_pushed = BIFC_LogTestAccess::unit().PushEntity(s);
  }
  // Scopes of one block are destroyed in reverse order, so the innermost entity closes first.
  // Declared after the manager, they also close while its unit is still the current one.
  ~Scope() {
    if (m_pushed) BIFC_LogTestAccess::unit().PopEntity();
  }
  bool pushed() const { return m_pushed; }

 private:
  bool m_pushed;
};

class ImportLog : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/bimport_log_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    BGB_sCSys.pathData.SetDir_Work(dir + "/");
    BIFC_CLogFileUnit::SetClock(&fixedClock);
  }
  void TearDown() override {
    BIFC_CLogFileUnit::SetClock(nullptr);
    // The unit stack is static: a unit left on it would become the current one of the next test.
    EXPECT_EQ(BIFC_LogTestAccess::units(), 0u);
    fs::remove_all(dir);
    hs::resetAll();
  }
  // A file that is missing reads as an empty string; use exists() where the difference matters.
  std::string read(const std::string& name) const {
    // File names are CP932 inside the system and UTF-8 on this machine's disk.
    std::ifstream in(dir + "/" + hs::cp932ToUtf8(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool exists(const std::string& name) const { return fs::exists(dir + "/" + hs::cp932ToUtf8(name)); }
  // Gives the file a chosen modification time, from which the log's age follows. The name is not
  // converted as in read(), so it has to be ASCII.
  void writeFile(const std::string& name, const std::string& text, time_t mtime) {
    // The stream is a temporary, closed at the end of this statement. A later flush would
    // overwrite the time set below.
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
    utimbuf t{mtime, mtime};
    ASSERT_EQ(utime((dir + "/" + name).c_str(), &t), 0);
  }
  std::string dir;
};

// The log's name for "model.ifc": the folders are dropped and the dot becomes an underscore.
const char kLog[] = "model_ifc_import_log.tmp";

TEST_F(ImportLog, TagsAreTwentyOneCharactersAndUserTextsFollowTheCode) {
  // One width keeps the messages aligned: "[REPORT]" is 8 characters, 11 blanks and ": " make 21.
  for (int kind : {0, 1, 2, 3, 4, 5, 6, -1}) EXPECT_EQ(std::strlen(BIFC_CLogManager::Tag(kind)), 21u) << kind;
  EXPECT_STREQ(BIFC_CLogManager::Tag(99), "[UNKNOWN ERROR]    : ");
  // Codes 600 and 0 share the text of 258, while -1 has no text and gives a null pointer.
  EXPECT_STREQ(BIFC_CLogManager::UserText(600), BIFC_CLogManager::UserText(258));
  EXPECT_STREQ(BIFC_CLogManager::UserText(0), BIFC_CLogManager::UserText(258));
  EXPECT_STREQ(BIFC_CLogManager::UserText(1), "図形の展開ができませんでした。");
  EXPECT_EQ(BIFC_CLogManager::UserText(-1), nullptr);
}

TEST_F(ImportLog, MessagesInNestedScopesFollowTheirHeaders) {
  {
    BIFC_CLogManager named("C:\\data\\model.ifc");
    Scope a(1, "IfcProject", "P");
    {
      Scope b(2, "IfcBuildingStorey", "1F");
      Scope c(3, "IfcWall", "W");
      // Headers are held back until a message needs them. This first one writes the headers of #1,
      // #2 and #3; the next adds just its own line.
      BIFC_CLogManager::Report("BIFC_CFig", "SetObject", "first");
      BIFC_CLogManager::Failed("BIFC_CFig", "SetObject", "second", -1);
    }
    // Scopes 3 and 2 have closed by now, so this line follows their end tags, one tab deep under
    // #1.
    BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN, "outer", -1);
  }
  EXPECT_EQ(read(kLog),
            "<#1 Type[IfcProject] Name[P] GUID[GUID1]>\r\n"
            "\t<#2 Type[IfcBuildingStorey] Name[1F] GUID[GUID2]>\r\n"
            "\t\t<#3 Type[IfcWall] Name[W] GUID[GUID3]>\r\n"
            "\t\t\t[REPORT]           : BIFC_CFig::SetObject() : first\r\n"
            "\t\t\t[FAILED]           : BIFC_CFig::SetObject() : second\r\n"
            "\t\t</#3>\r\n"
            "\t</#2>\r\n"
            "\t[WARN]             : outer\r\n"
            "</#1>\r\n");
}

TEST_F(ImportLog, ScopeWithoutMessageWritesNothingAndTheSameEntityNestsNothing) {
  {
    BIFC_CLogManager named("model.ifc");
    Scope a(1, "IfcProject");
    {
      Scope quiet(5, "IfcSlab");
    }
    Scope again(1, "IfcProject");
    // Entity 1 is still open, so nothing is pushed. Were it nested, the message below would stand
    // two tabs deep and the scope count would be 2.
    EXPECT_FALSE(again.pushed());
    BIFC_CLogManager::Report("X", "Y", "z");
    EXPECT_EQ(BIFC_LogTestAccess::unit().Scopes().size(), 1u);
  }
  EXPECT_EQ(read(kLog), "<#1 Type[IfcProject] Name[] GUID[GUID1]>\r\n\t[REPORT]           : X::Y() : z\r\n</#1>\r\n");
}

TEST_F(ImportLog, RepeatedEntityIsWrittenOnceAndReferredTo) {
  {
    BIFC_CLogManager named("model.ifc");
    {
      Scope p(1, "IfcColumn");
      Scope rep(10, "IfcShapeRepresentation");
      BIFC_CLogManager::Report("R", "M", "rep");
      Scope item(11, "IfcExtrudedAreaSolid");
      BIFC_CLogManager::Report("R", "M", "item");
    }
    {
      Scope p(2, "IfcColumn");
      // The representation shared with the first column. Its header is written again under #2,
      // followed by one reference line in place of the messages already given.
      Scope rep(10, "IfcShapeRepresentation");
      {
        Scope item(11, "IfcExtrudedAreaSolid");
        BIFC_CLogManager::Report("R", "M", "dropped");   // announces the repeat, then is dropped
        BIFC_CLogManager::Report("R", "M", "dropped too");
      }
      {
        // Entity 12 has not been written before, so it gets its full header and message even
        // inside the repeated #10.
        Scope fresh(12, "IfcPolyline");
        BIFC_CLogManager::Report("R", "M", "new entity");
      }
      BIFC_CLogManager::Report("R", "M", "to the repeat itself");
    }
  }
  EXPECT_EQ(read(kLog),
            "<#1 Type[IfcColumn] Name[] GUID[GUID1]>\r\n"
            "\t<#10 Type[IfcShapeRepresentation] Name[] GUID[GUID10]>\r\n"
            "\t\t[REPORT]           : R::M() : rep\r\n"
            "\t\t<#11 Type[IfcExtrudedAreaSolid] Name[] GUID[GUID11]>\r\n"
            "\t\t\t[REPORT]           : R::M() : item\r\n"
            "\t\t</#11>\r\n"
            "\t</#10>\r\n"
            "</#1>\r\n"
            "<#2 Type[IfcColumn] Name[] GUID[GUID2]>\r\n"
            "\t<#10 Type[IfcShapeRepresentation] Name[] GUID[GUID10]>\r\n"
            "\t\tSee Above(Already Output Item)\r\n"
            "\t\t<#12 Type[IfcPolyline] Name[] GUID[GUID12]>\r\n"
            "\t\t\t[REPORT]           : R::M() : new entity\r\n"
            "\t\t</#12>\r\n"
            "\t\t[REPORT]           : R::M() : to the repeat itself\r\n"
            "\t</#10>\r\n"
            "</#2>\r\n");
}

TEST_F(ImportLog, RecentLogIsContinuedAndAnOldOneOverwritten) {
  // The limit is five minutes and exclusive: 299 seconds continue the log, 300 start it afresh. A
  // file dated an hour ahead (-3600) counts as recent.
  struct Case {
    long long ageSeconds;
    bool continued;
  } cases[] = {{4 * 60 + 59, true}, {5 * 60, false}, {6 * 60, false}, {-3600, true}, {0, true}};
  for (const Case& c : cases) {
    // Rewritten for each case, so that no case sees the log of the one before.
    writeFile(kLog, "old\r\n", static_cast<time_t>(kNow - c.ageSeconds));
    {
      BIFC_CLogManager named("model.ifc");
      BIFC_CLogManager::AddInfo(BIFC_CLogManager::REPORT, "new", -1);
    }
    const std::string expect = c.continued
                                   ? "old\r\n\r\n-------------------------------------\r\n\r\n[REPORT]           : new\r\n"
                                   : "[REPORT]           : new\r\n";
    EXPECT_EQ(read(kLog), expect) << c.ageSeconds;
  }
}

TEST_F(ImportLog, NestedNamedScopesWriteToTheInnermostFile) {
  {
    BIFC_CLogManager outer("first.ifc");
    {
      BIFC_CLogManager inner("second.ifc");
      // The inner unit lies on top of the stack and takes the message; when it closes, the outer
      // one is current again.
      BIFC_CLogManager::AddInfo(BIFC_CLogManager::REPORT, "inner", -1);
    }
    BIFC_CLogManager::AddInfo(BIFC_CLogManager::REPORT, "outer", -1);
  }
  EXPECT_EQ(read("first_ifc_import_log.tmp"), "[REPORT]           : outer\r\n");
  EXPECT_EQ(read("second_ifc_import_log.tmp"), "[REPORT]           : inner\r\n");
}

TEST_F(ImportLog, WithoutUnitNothingIsWritten) {
  {
    Scope a(1, "IfcWall");
    BIFC_CLogManager::Error("A", "B", "c", 257);
    BIFC_CLogManager::StartSheetLog("1F");
    BIFC_CLogManager::AddUserInfo("x");
    // Filled beforehand to show that a failed close empties the path and does not leave the old
    // value.
    CString path = "stale";
    EXPECT_FALSE(BIFC_CLogManager::CloseSheetLog(&path));
    EXPECT_TRUE(path.IsEmpty());
  }
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ImportLog, ItemLogNumbersItemsAcrossSheetsAndIndentsNestedItems) {
  CString first, second;
  {
    BIFC_CLogManager named("model.ifc");
    BIFC_CLogManager::StartSheetLog("1階");
    {
      Scope storey(1, "IfcBuildingStorey", "1階");   // not an item: no header, no indentation
      {
        Scope wall(2, "IfcWall", "壁A", true);
        Scope rep(3, "IfcShapeRepresentation", "Body", true);
        // The first message of both items: the wall becomes 001 and the representation 002, and
        // the text of code 513 goes below the inner one.
        BIFC_CLogManager::Failed("BIFC_CFig", "SetObject", "x", 513);
        CString tag;
        EXPECT_TRUE(BIFC_CLogManager::CheckItemLogInfo(tag));
        EXPECT_EQ(tag, "[002]");
      }
      Scope column(4, "IfcColumn", "柱", true);
      CString tag = "kept";
      EXPECT_FALSE(BIFC_CLogManager::CheckItemLogInfo(tag));   // header not written yet
      EXPECT_EQ(tag, "kept");
      BIFC_CLogManager::Illegal("C", "M", "y", 600);
    }
    EXPECT_TRUE(BIFC_CLogManager::CloseSheetLog(&first));
    // The numbering belongs to the unit and not to the sheet, so the slab continues with 004.
    BIFC_CLogManager::StartSheetLog("2階");
    {
      Scope slab(5, "IfcSlab", "床", true);
      BIFC_CLogManager::AddUserInfo("直接");
      BIFC_CLogManager::Report("C", "M", "no user line");
    }
    EXPECT_TRUE(BIFC_CLogManager::CloseSheetLog(&second));
  }
  EXPECT_EQ(first, CString((dir + "/model_1階_log.tmp").c_str()));
  // Each item level indents by five blanks. The closing rule of an outermost item is followed by a
  // blank line, that of a nested one is not.
  EXPECT_EQ(read("model_1階_log.tmp"),
            "[001] 名称:<壁A> エンティティ種別:<IfcWall>\r\n"
            "     [002] 名称:<Body> エンティティ種別:<IfcShapeRepresentation>\r\n"
            "          データが不正なため、処理できませんでした。\r\n"
            "      -----------------------------------\r\n"
            " -----------------------------------\r\n\r\n"
            "[003] 名称:<柱> エンティティ種別:<IfcColumn>\r\n"
            "     予期しないエラーが発生し、正しく処理できていない可能性があります。\r\n"
            " -----------------------------------\r\n\r\n");
  EXPECT_EQ(read("model_2階_log.tmp"),
            "[004] 名称:<床> エンティティ種別:<IfcSlab>\r\n"
            "     直接\r\n"
            " -----------------------------------\r\n\r\n");
  // The user lines stand in the import log too, under the tag without blanks.
  const std::string log = read(kLog);
  // The user line comes just before its technical line. Three tabs, because the storey counts as a
  // scope here although it is no item.
  EXPECT_NE(log.find("\t\t\t[USER_LOG]          データが不正なため、処理できませんでした。\r\n"
                     "\t\t\t[FAILED]           : BIFC_CFig::SetObject() : x\r\n"),
            std::string::npos)
      << log;
}

TEST_F(ImportLog, EmptySheetLeavesNoFileAndSheetsOfOneNameAreNumbered) {
  CString path;
  {
    BIFC_CLogManager named("model.ifc");
    BIFC_CLogManager::StartSheetLog("GL");
    EXPECT_FALSE(exists("model_GL_log.tmp"));   // made at its first line
    EXPECT_FALSE(BIFC_CLogManager::CloseSheetLog(&path));
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_FALSE(exists("model_GL_log.tmp"));

    BIFC_CLogManager::StartSheetLog("GL");
    BIFC_CLogManager::AddUserInfo("one");
    BIFC_CLogManager::StartSheetLog("GL");   // closes the first, which stays
    BIFC_CLogManager::AddUserInfo("two");
    EXPECT_TRUE(BIFC_CLogManager::CloseSheetLog(&path));
  }
  EXPECT_EQ(read("model_GL_log.tmp"), "one\r\n");
  EXPECT_EQ(read("model_GL(1)_log.tmp"), "two\r\n");
  EXPECT_EQ(path, CString((dir + "/model_GL(1)_log.tmp").c_str()));
}

// A sheet log takes the first number whose name is free in any case; whatever holds a name (a
// file of another case, a folder, a link that leads nowhere) is left as it was.
TEST_F(ImportLog, SheetLogsTakeTheFirstNameFreeInAnyCaseAndLeaveTakenNamesAlone) {
  writeFile("MODEL_gl_log.tmp", "kept", 0);
  fs::create_directory(dir + "/model_GL(1)_log.tmp");
  // A dangling link: a check that follows links would take this name for free.
  fs::create_symlink(dir + "/nowhere/target.tmp", dir + "/model_GL(2)_log.tmp");
  CString path;
  {
    BIFC_CLogManager named("model.ifc");
    BIFC_CLogManager::StartSheetLog("GL");
    BIFC_CLogManager::AddUserInfo("u");
    EXPECT_TRUE(BIFC_CLogManager::CloseSheetLog(&path));
  }
  // The plain name is held by the file in other case, (1) by the folder and (2) by the link, which
  // leaves (3).
  EXPECT_EQ(path, CString((dir + "/model_GL(3)_log.tmp").c_str()));
  EXPECT_EQ(read("model_GL(3)_log.tmp"), "u\r\n");
  EXPECT_EQ(read("MODEL_gl_log.tmp"), "kept");
  EXPECT_TRUE(fs::is_directory(dir + "/model_GL(1)_log.tmp"));
  EXPECT_TRUE(fs::is_symlink(dir + "/model_GL(2)_log.tmp"));
  EXPECT_FALSE(fs::exists(dir + "/nowhere"));

  // A work folder that is not there: no log, and no hang looking for a free name.
  BGB_sCSys.pathData.SetDir_Work(dir + "/gone/");
  {
    BIFC_CLogManager named("model.ifc");
    BIFC_CLogManager::StartSheetLog("GL");
    BIFC_CLogManager::AddUserInfo("u");
    EXPECT_FALSE(BIFC_CLogManager::CloseSheetLog(&path));
  }
  EXPECT_FALSE(fs::exists(dir + "/gone"));
}

TEST_F(ImportLog, SheetNameFromTheFileCannotLeaveTheWorkFolder) {
  {
    BIFC_CLogManager named("model.ifc");
    BIFC_CLogManager::StartSheetLog("..\\..\\x/表");   // 表 ends in the byte of a backslash
    BIFC_CLogManager::AddUserInfo("u");
    CString path;
    EXPECT_TRUE(BIFC_CLogManager::CloseSheetLog(&path));
  }
  // Both kinds of separator become underscores while the dots stay, and the trail byte of the
  // double-byte character is left whole.
  EXPECT_EQ(read("model_.._.._x_表_log.tmp"), "u\r\n");
}

}  // namespace
