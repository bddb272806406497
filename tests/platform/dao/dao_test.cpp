// The Jet engine over SQLite, through the MFC DAO classes and the dbDAO classes.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "afxdao.h"
#include "dao/cdb.h"
#include "tmpdir.h"

namespace {

int32_t daoError(const std::function<void()>& f) {
  try {
    f();
  } catch (CDaoException* e) {
    int32_t code = e->m_pErrorInfo->m_lErrorCode;
    e->Delete();
    return code;
  }
  return 0;
}

// A library database with a text table "部材" (name, kind, size) of three rows.
class JetTable : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Create(dir.file("lib.mdb").c_str());
    CDaoTableDef td(&db);
    td.Create("部材");
    td.CreateField("名称", dbText, 20, dbVariableField);
    td.CreateField("種別", dbByte, 1, dbFixedField);
    td.CreateField("寸法", dbDouble, 8, dbFixedField);
    td.Append();
    td.Close();
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "[部材]");
    const char* names[] = {"O'Brien", "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ", "角ダクト1"};
    for (int i = 0; i < 3; ++i) {
      rs.AddNew();
      rs.SetFieldValue("名称", names[i]);
      rs.SetFieldValue("[種別]", i + 1);
      rs.SetFieldValue("寸法", 100.5 * (i + 1));
      rs.Update();
    }
    rs.Close();
  }
  std::string nameAt(CDaoRecordset& rs) { return rs.GetFieldValue("名称").asText(); }
  TempFolder dir;
  CDaoDatabase db;
};

TEST_F(JetTable, FieldDefinitionsReadBackAsCreated) {
  CDaoTableDef td(&db);
  td.Create("型");
  struct Case { const char* name; short type; LONG size; LONG attrs; BOOL required; BOOL zeroLen; const char* def; };
  const Case cases[] = {
      {"バイト", dbByte, 1, dbFixedField, TRUE, FALSE, "0"},
      {"整数", dbInteger, 2, dbFixedField, FALSE, FALSE, ""},
      {"長整数", dbLong, 4, dbFixedField | dbAutoIncrField, FALSE, FALSE, ""},
      {"文字", dbText, 30, dbVariableField, FALSE, TRUE, "\"なし\""},
      {"倍精度", dbDouble, 8, dbFixedField, TRUE, FALSE, "1.5"},
      {"メモ", dbMemo, 0, 0, FALSE, TRUE, ""},
      {"真偽", dbBoolean, 1, dbFixedField, FALSE, FALSE, "False"},
  };
  for (const Case& c : cases) {
    CDaoFieldInfo fi;
    fi.m_strName = c.name;
    fi.m_nType = c.type;
    fi.m_lSize = c.size;
    fi.m_lAttributes = c.attrs;
    fi.m_bRequired = c.required;
    fi.m_bAllowZeroLength = c.zeroLen;
    fi.m_lCollatingOrder = dbSortGeneral;
    fi.m_strDefaultValue = c.def;
    td.CreateField(fi);
  }
  td.Append();
  db.Close();

  CDaoDatabase again;
  again.Open(dir.file("lib.mdb").c_str(), FALSE, TRUE);
  CDaoTableDef back(&again);
  back.Open("[型]");
  ASSERT_EQ(back.GetFieldCount(), short(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    CDaoFieldInfo fi;
    back.GetFieldInfo(int(i), fi);
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(fi.m_strName, cases[i].name);
    EXPECT_EQ(fi.m_nType, cases[i].type);
    EXPECT_EQ(fi.m_lSize, cases[i].size ? cases[i].size : hs::dao::defaultFieldSize(cases[i].type));
    EXPECT_EQ(fi.m_lAttributes, cases[i].attrs);
    EXPECT_EQ(fi.m_nOrdinalPosition, short(i + 1));
    EXPECT_EQ(fi.m_bRequired, cases[i].required);
    EXPECT_EQ(fi.m_bAllowZeroLength, cases[i].zeroLen);
    EXPECT_EQ(fi.m_lCollatingOrder, dbSortGeneral);
    EXPECT_EQ(fi.m_strDefaultValue, cases[i].def);
  }
  // Defaults apply to a row that leaves the fields out.
  CDaoDatabase rw;
  rw.Open(dir.file("lib.mdb").c_str());
  CDaoRecordset rs(&rw);
  rs.Open(dbOpenTable, "[型]");
  rs.AddNew();
  rs.Update();
  rs.MoveFirst();
  EXPECT_EQ(rs.GetFieldValue("バイト").asLong(), 0);
  EXPECT_EQ(rs.GetFieldValue("文字").asText(), "なし");
  EXPECT_EQ(rs.GetFieldValue("倍精度").asDouble(), 1.5);
  EXPECT_EQ(rs.GetFieldValue("長整数").asLong(), 1);
}

TEST_F(JetTable, TableMadeBySqlReadsBackByItsColumnTypes) {
  db.Execute("CREATE TABLE [品目] ([名前] TEXT NOT NULL, [数] INTEGER, [重さ] REAL)");
  CDaoTableDef td(&db);
  td.Open("品目");
  ASSERT_EQ(td.GetFieldCount(), 3);
  const short types[] = {dbText, dbLong, dbDouble};
  for (int i = 0; i < 3; ++i) {
    CDaoFieldInfo fi;
    td.GetFieldInfo(i, fi);
    EXPECT_EQ(fi.m_nType, types[i]);
    EXPECT_EQ(fi.m_nOrdinalPosition, i + 1);
  }
  CDaoFieldInfo name;
  td.GetFieldInfo("[名前]", name);
  EXPECT_TRUE(name.m_bRequired);
  EXPECT_EQ(daoError([&] { td.GetFieldInfo("無い", name); }), JET_ERR_NOT_IN_COLLECTION);
}

TEST_F(JetTable, FileIsSqliteWithUtf8NamesAndTextComesBackInCp932) {
  db.Close();
  EXPECT_EQ(sqliteTool(dir.file("lib.mdb"), utf8(u8"SELECT [名称] FROM [部材] WHERE [種別] = 3")),
            utf8(u8"角ダクト1\n"));
  CDaoDatabase again;
  again.Open(dir.file("lib.mdb").c_str());
  CDaoRecordset rs(&again);
  rs.Open(dbOpenDynaset, "SELECT [名称], [種別] FROM [部材] WHERE [寸法] > 150 ORDER BY [種別]");
  ASSERT_FALSE(rs.IsEOF());
  EXPECT_EQ(nameAt(rs), "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ");
  rs.MoveNext();
  EXPECT_EQ(nameAt(rs), "角ダクト1");
  EXPECT_EQ(std::string(rs.GetFieldValue(1).asText()), "3");
  rs.MoveNext();
  EXPECT_TRUE(rs.IsEOF());
  EXPECT_EQ(daoError([&] { rs.MoveNext(); }), JET_ERR_NO_CURRENT_RECORD);
  // A query recordset cannot be changed.
  EXPECT_EQ(daoError([&] { rs.AddNew(); }), JET_ERR_READ_ONLY);
}

TEST_F(JetTable, CriteriaLiteralsAreBoundNeverSpliced) {
  CDaoRecordset rs(&db);
  rs.Open(dbOpenDynaset, "[部材]");
  EXPECT_TRUE(rs.FindFirst("[名称]='O''Brien'"));
  EXPECT_EQ(nameAt(rs), "O'Brien");
  EXPECT_TRUE(rs.FindFirst("[名称]=\"O'Brien\""));
  // A literal that would change the query when spliced matches nothing.
  EXPECT_FALSE(rs.FindFirst("[名称]='x'' OR ''1''=''1'"));
  EXPECT_EQ(nameAt(rs), "O'Brien");   // the current row stays
  // A value pasted with an unbalanced quote is a syntax error, not a different condition.
  EXPECT_EQ(daoError([&] { rs.FindFirst("[名称]='O'Brien'"); }), JET_ERR_SYNTAX);
  EXPECT_EQ(daoError([&] { rs.FindFirst("[名称]='O"); }), JET_ERR_SYNTAX);
  // Action queries bind their literals too.
  db.Execute("UPDATE [部材] SET [名称]='a''); DROP TABLE [部材]; --' WHERE [種別]=2");
  EXPECT_EQ(db.GetRecordsAffected(), 1);
  rs.Close();
  rs.Open(dbOpenTable, "[部材]");
  EXPECT_EQ(rs.GetRecordCount(), 3);
  EXPECT_TRUE(rs.FindFirst("[名称]='a''); DROP TABLE [部材]; --'"));
  EXPECT_EQ(daoError([&] { db.Execute("DELETE FROM [部材]; DELETE FROM [部材]"); }), JET_ERR_SYNTAX);
}

TEST_F(JetTable, JetWildcardsInLike) {
  struct Case { const char* pattern; const char* first; };
  const Case cases[] = {
      {"*ﾀﾞｸﾄ*", "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ"},
      {"o''br?en", "O'Brien"},     // letters without case, ? one character
      {"角ダクト#", "角ダクト1"},   // # one digit
      {"[!O]*", "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ"},
      {"[M-P]*", "O'Brien"},
      {"%", nullptr},              // % and _ are ordinary characters in Jet
      {"角ダクト_", nullptr},
  };
  CDaoRecordset rs(&db);
  rs.Open(dbOpenDynaset, "[部材]");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    std::string crit = std::string("[名称] Like '") + c.pattern + "'";
    ASSERT_EQ(rs.FindFirst(crit.c_str()), c.first != nullptr);
    if (c.first) {
      EXPECT_EQ(nameAt(rs), c.first);
    }
  }
}

// Criteria and filters are one Jet expression each: text that would close their clause and
// add a query of its own is a syntax error, whatever table it names.
TEST_F(JetTable, CriteriaAndFiltersStayInsideTheirClause) {
  db.Execute("CREATE TABLE [secret] ([n] INTEGER)");
  db.Execute("INSERT INTO [secret] ([n]) VALUES (99)");
  const char* escapes[] = {
      "[種別] = 99) UNION SELECT _rowid_ FROM secret WHERE (1=1",
      "[種別] = 1 UNION SELECT _rowid_ FROM secret",
      "[種別] IN (SELECT [n] FROM secret)",
      "EXISTS (SELECT 1 FROM secret)",
      "([種別] = 1",
      "[種別] = 1)",
      "[種別] = 1; DELETE FROM [部材]",
      "[種別] = 1 LIMIT 1",
      "[種別] = 1 ORDER BY 1",
  };
  CDaoRecordset rs(&db);
  rs.Open(dbOpenDynaset, "[部材]");
  for (const char* e : escapes) {
    SCOPED_TRACE(e);
    EXPECT_EQ(daoError([&] { rs.FindFirst(e); }), JET_ERR_SYNTAX);
    CDaoRecordset filtered(&db);
    filtered.m_strFilter = e;
    EXPECT_EQ(daoError([&] { filtered.Open(dbOpenDynaset, "[部材]"); }), JET_ERR_SYNTAX);
  }
  EXPECT_EQ(daoError([&] { rs.FindFirst("load_extension('x') = 1"); }), JET_ERR_UNDEFINED_FUNCTION);
  std::string deep = std::string(500, '(') + "1=1" + std::string(500, ')');
  EXPECT_EQ(daoError([&] { rs.FindFirst(deep.c_str()); }), JET_ERR_TOO_COMPLEX);
  CDaoRecordset sorted(&db);
  sorted.m_strSort = "[種別]; DROP TABLE [部材]";
  EXPECT_EQ(daoError([&] { sorted.Open(dbOpenDynaset, "[部材]"); }), JET_ERR_SYNTAX);

  // What a criterion may say: which row each finds first (kinds 1, 2, 3 = names below).
  struct Case { const char* criteria; const char* first; };
  const Case cases[] = {
      {"[種別] In (3, 2)", "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ"},
      {"Not [種別] Between 1 And 2", "角ダクト1"},
      {"[名称] Is Not Null AND ([寸法] > 150)", "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ"},
      {"[名称] Not Like '*ﾀﾞｸﾄ*' And -[種別] < 0", "O'Brien"},
      {"abs([部材].[種別] - 3) = 0 Or [名称] Is Null", "角ダクト1"},
      {"[名称] & 'x' = 'O''Brienx'", "O'Brien"},
      {"[寸法] * 2 >= 603 / 1", "角ダクト1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criteria);
    ASSERT_TRUE(rs.FindFirst(c.criteria));
    EXPECT_EQ(nameAt(rs), c.first);
  }
  CDaoRecordset ordered(&db);
  ordered.m_strFilter = "[種別] <> 2";
  ordered.m_strSort = "[種別] DESC, [名称]";
  ordered.Open(dbOpenDynaset, "[部材]");
  EXPECT_EQ(nameAt(ordered), "角ダクト1");
  ordered.MoveNext();
  EXPECT_EQ(nameAt(ordered), "O'Brien");
}

// Execute runs Jet's action queries and data definitions only: the statements of the engine
// below that reach other files or the engine's settings are refused, and nothing is written.
TEST_F(JetTable, ExecuteTakesOnlyJetStatements) {
  std::string other = dir.file("other.db");
  struct Case { std::string sql; int32_t code; };
  const Case refused[] = {
      {"ATTACH DATABASE '" + other + "' AS x", JET_ERR_INVALID_STATEMENT},
      {"VACUUM INTO '" + other + "'", JET_ERR_INVALID_STATEMENT},
      {"PRAGMA writable_schema = 1", JET_ERR_INVALID_STATEMENT},
      {"  (PRAGMA journal_mode = OFF)", JET_ERR_INVALID_STATEMENT},
      {"CREATE TRIGGER t AFTER INSERT ON [部材] BEGIN DELETE FROM [部材]; END", JET_ERR_INVALID_STATEMENT},
      {"WITH x AS (SELECT 1) DELETE FROM [部材]", JET_ERR_INVALID_STATEMENT},
      {"SELECT * FROM [部材]", JET_ERR_SELECT_EXECUTE},
      {"", JET_ERR_INVALID_STATEMENT},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(daoError([&] { db.Execute(c.sql.c_str()); }), c.code);
  }
  EXPECT_FALSE(std::filesystem::exists(other));
  const char* taken[] = {
      "CREATE TABLE [t] ([a] INTEGER, [b] TEXT)",
      "CREATE UNIQUE INDEX [ia] ON [t] ([a])",
      "ALTER TABLE [t] ADD COLUMN [c] REAL",
      "INSERT INTO [t] ([a], [b]) VALUES (1, 'x')",
      "update [t] SET [b] = 'y'",
      "DELETE FROM [t] WHERE [a] = 1",
      "DROP INDEX [ia]",
      "DROP TABLE [t]",
  };
  for (const char* sql : taken) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(daoError([&] { db.Execute(sql); }), 0);
  }
}

// Jet's wildcards, including runs of '*' that once took time exponential in their number.
TEST(JetSql, LikeMatchesInTimeProportionalToItsInput) {
  struct Case { const char* pattern; const char* text; bool hit; };
  const Case cases[] = {
      {"*", "", true},          {"?*", "", false},       {"*?", "a", true},
      {"a*", "a", true},        {"*ab*cd", "xxabyycd", true}, {"*ab*cd", "xxabyycdx", false},
      {"a*b*c", "abcbc", true}, {"a*b*c", "acb", false},  {"*[!x]", "xxy", true},
      {"*[!x]", "xxx", false},  {"*#*#", "a1b", false},   {"*#*#", "a1b2", true},
      {"[a", "[a", true},       {"*[*", "x[", true},     {"**a**", "bab", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.text);
    EXPECT_EQ(hs::dao::jetLike(c.pattern, c.text), c.hit);
  }
  std::string many;
  for (int i = 0; i < 30; ++i) many += "*a";
  many += "*b";
  std::clock_t start = std::clock();   // <chrono> holds a literal that CP932 cannot hold
  EXPECT_FALSE(hs::dao::jetLike(many, std::string(400, 'a')));
  EXPECT_TRUE(hs::dao::jetLike(many, std::string(400, 'a') + "b"));
  EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 1.0);
}

// Whole-number fields hold Jet's ranges after rounding, whichever way a value comes in.
TEST_F(JetTable, WholeNumberFieldsRefuseValuesOutOfRange) {
  CDaoRecordset rs(&db);
  rs.Open(dbOpenTable, "[部材]");
  ASSERT_TRUE(rs.FindFirst("[種別]=1"));
  rs.Edit();
  struct Case { double v; int32_t code; };
  const Case cases[] = {{std::nan(""), JET_ERR_OVERFLOW}, {255.5, JET_ERR_OVERFLOW}, {-0.6, JET_ERR_OVERFLOW},
                        {1e300, JET_ERR_OVERFLOW},        {255.4, 0},                {-0.4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(daoError([&] { rs.SetFieldValue("種別", c.v); }), c.code);
  }
  rs.SetFieldValue("種別", 254.6);
  rs.Update();
  EXPECT_EQ(rs.GetFieldValue("種別").kind(), hs::dao::Value::Long);
  EXPECT_EQ(rs.GetFieldValue("種別").asLong(), 255);
  // Plain SQL meets the same range.
  EXPECT_EQ(daoError([&] { db.Execute("UPDATE [部材] SET [種別] = 300"); }), JET_ERR_OVERFLOW);
  EXPECT_EQ(daoError([&] { db.Execute("INSERT INTO [部材] ([種別]) VALUES (-1)"); }), JET_ERR_OVERFLOW);
  EXPECT_EQ(daoError([&] { db.Execute("UPDATE [部材] SET [種別] = 200"); }), 0);
}

TEST_F(JetTable, EditDeleteAndValueChecks) {
  CDaoRecordset rs(&db);
  rs.Open(dbOpenTable, "[部材]");
  ASSERT_TRUE(rs.FindFirst("[種別]=2"));
  rs.Edit();
  rs.SetFieldValue("寸法", 7.25);
  rs.Update();
  ASSERT_TRUE(rs.FindFirst("[種別]=1"));
  rs.Delete();
  EXPECT_EQ(daoError([&] { rs.GetFieldValue("名称"); }), 3167);
  rs.MoveNext();
  EXPECT_EQ(nameAt(rs), "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ");
  // Values outside a field's definition are refused before anything is written.
  rs.Edit();
  EXPECT_EQ(daoError([&] { rs.SetFieldValue("種別", 256); }), JET_ERR_OVERFLOW);
  EXPECT_EQ(daoError([&] { rs.SetFieldValue("名称", "あいうえおかきくけこさしすせそたちつてとな"); }),
            JET_ERR_FIELD_TOO_SMALL);
  EXPECT_EQ(daoError([&] { rs.SetFieldValue("未定義", 1); }), JET_ERR_NOT_IN_COLLECTION);
  rs.CancelUpdate();
  EXPECT_EQ(daoError([&] { rs.SetFieldValue("種別", 1); }), JET_ERR_UPDATE_WITHOUT_EDIT);
  rs.Close();

  CdbDBEngine engine;
  CdbDatabase cdb = engine.OpenDatabase(dir.file("lib.mdb").c_str(), FALSE, TRUE);
  CdbRecordset r = cdb.OpenRecordset("部材", dbOpenTable);
  EXPECT_EQ(r.GetRecordCount(), 2);
  ASSERT_TRUE(r.FindFirst("[種別]=2"));
  EXPECT_EQ(r.GetField("寸法").asDouble(), 7.25);
  try {
    r.Edit();
    FAIL() << "a read-only database took an edit";
  } catch (const CdbException& e) {
    EXPECT_EQ(e.m_code, JET_ERR_READ_ONLY);
  }
}

TEST(JetFiles, MissingCorruptAndExistingFilesFailCleanly) {
  TempFolder dir;
  dir.write("bad.mdb", std::string("Standard Jet DB\0\0\0garbage that is not sqlite", 44) + std::string(4000, 'x'));
  CDaoDatabase db;
  EXPECT_EQ(daoError([&] { db.Open(dir.file("none.mdb").c_str()); }), JET_ERR_FILE_NOT_FOUND);
  EXPECT_EQ(daoError([&] { db.Open(""); }), JET_ERR_FILE_NOT_FOUND);
  EXPECT_EQ(daoError([&] { db.Open(dir.file("bad.mdb").c_str()); }), JET_ERR_UNRECOGNIZED_FORMAT);
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(daoError([&] { db.Create(dir.file("bad.mdb").c_str()); }), JET_ERR_ALREADY_EXISTS);
  CDaoRecordset rs(&db);
  EXPECT_EQ(daoError([&] { rs.Open(dbOpenTable, "[t]"); }), JET_ERR_FILE_NOT_FOUND);
  db.Create(dir.file("new.mdb").c_str());
  EXPECT_EQ(daoError([&] { rs.Open(dbOpenTable, "[なし]"); }), JET_ERR_NO_TABLE);
  EXPECT_FALSE(rs.IsOpen());
}

TEST(JetFiles, WindowsPathsFindFilesWithoutCase) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("Data"));
  {
    CDaoDatabase db;
    db.Create(dir.file("Data/mus00001.mdb").c_str());
  }
  std::string windows = dir.path + "\\DATA\\MUS00001.MDB";
  CDaoDatabase db;
  db.Open(windows.c_str());
  EXPECT_TRUE(db.IsOpen());
  EXPECT_EQ(db.GetName(), windows.c_str());
}

TEST(JetSql, TranslationOfJetText) {
  struct Case { const char* jet; const char* sql; size_t params; };
  const Case cases[] = {
      {"SELECT * FROM [ｽﾄｯｸ分類] WHERE [No]=1", "SELECT * FROM [\xEF\xBD\xBD\xEF\xBE\x84\xEF\xBD\xAF\xEF\xBD\xB8\xE5\x88\x86\xE9\xA1\x9E] WHERE [No]=1", 0},
      {"[a]='x' AND [b]=\"y\"", "[a]=? AND [b]=?", 2},
      {"[a] & 'b'", "[a]  ||  ?", 1},
      {"1--1", "1- -1", 0},
  };
  for (const Case& c : cases) {
    hs::dao::Translated t = hs::dao::translateJet(c.jet);
    EXPECT_EQ(t.sql, c.sql);
    EXPECT_EQ(t.params.size(), c.params);
  }
  EXPECT_THROW(hs::dao::translateJet("[a]=#1/1/2000#"), hs::dao::Error);
  EXPECT_THROW(hs::dao::translateJet("[a"), hs::dao::Error);
}

// The compaction writes a new file with the same rows; a missing source, a destination already
// there (the source itself too) and a file that is no database are refused with Jet's errors.
TEST_F(JetTable, CompactionIntoANewFile) {
  db.Close();
  const std::string src = dir.file("lib.mdb"), dst = dir.file("lib2.mdb");
  EXPECT_EQ(daoError([&] { CDaoWorkspace::CompactDatabase(src.c_str(), dst.c_str(), ";LANGID=0x0409;CP=1252;COUNTRY=0", 0); }), 0);
  CDaoDatabase copy;
  copy.Open(dst.c_str());
  CDaoRecordset rs(&copy);
  rs.Open(dbOpenSnapshot, "SELECT * FROM [部材] ORDER BY [寸法]");
  std::vector<std::string> names;
  for (; !rs.IsEOF(); rs.MoveNext()) names.push_back(nameAt(rs));
  EXPECT_EQ(names, (std::vector<std::string>{"O'Brien", "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ", "角ダクト1"}));
  rs.Close();
  copy.Close();
  std::ofstream(dir.file("text.mdb")) << "not a database";
  const struct {
    std::string from, to;
    int32_t error;
  } refused[] = {{dir.file("none.mdb"), dir.file("x.mdb"), 3024}, {src, dst, 3204}, {src, src, 3204},
                 {dir.file("text.mdb"), dir.file("y.mdb"), 3343}};
  for (const auto& c : refused)
    EXPECT_EQ(daoError([&] { CDaoWorkspace::CompactDatabase(c.from.c_str(), c.to.c_str()); }), c.error) << c.from << c.to;
  EXPECT_FALSE(std::filesystem::exists(dir.file("x.mdb")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("y.mdb")));
}

}  // namespace
