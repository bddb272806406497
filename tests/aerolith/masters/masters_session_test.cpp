// The master maintenance command through the host's session engine, with the built module
// loaded as the host loads it: the dialog's actions are queued in the session, and what the
// dialog wrote is read back from the master files.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "masters_fixture.h"
#include "session.h"
#include "zflcode.h"
#include "codekit.h"
#include "framekit.h"

namespace {

std::string sessionFile(const char* name) { return std::string(MASTERS_SESSION_DIR) + "/" + name; }
// Session text from UTF-8 source text.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class MastersSession : public MasterFolder {
 protected:
  void SetUp() override {
    MasterFolder::SetUp();
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(common);
    program = common;   // the session's data folder holds both
    writeMasters();
  }
  void TearDown() override {
    session.reset();
    MasterFolder::TearDown();
  }
  // Every master the dialog reads at opening, small but well formed.
  void writeMasters() {
    writeMaster(ACD_MS_ATKEISET, std::string(ACD_ATKEISET_SIZE, '\3'));
    writeMaster(ACD_MS_RYUTAI, std::string(ACD_RYUTAI_SIZE, '\4'));
    std::string teijak = bytesOf(teijakHead("PFRE", 2)) + bytesOf(teijakItem(15, {5500})) + bytesOf(teijakItem(20, {5500}));
    teijak += bytesOf(teijakHead("PSGP", 2)) + bytesOf(teijakItem(15, {4000, 5500}, {217, 0, 0, 0, 0, 0, 161})) +
              bytesOf(teijakItem(17, {4000}, {250}));
    teijak += bytesOf(teijakHead("SGPW", 0));
    for (int b = 3; b < ACD_TEIJAK_BLOCKS; ++b) teijak += bytesOf(ACD_StdLenRecord{});
    writeMaster(ACD_MS_TEIJAKMS, teijak);
    writeMaster(ACD_MS_KANSHUMS, kanshuLine(' ', "フリー", "PFRE", "PIPE", "GP", "015000") +
                                     kanshuLine(' ', "配管用炭素鋼鋼管", "PSGP", "SGP", "GP", "015000") +
                                     kanshuLine(' ', "水道用亜鉛鋼管", "SGPW", "SGP", "GP", "015000"));
    tagZMF_TugiteMaster j{};
    std::memcpy(j.code, "TSGE", 4);
    std::memcpy(j.name, "ねじ込み", 8);
    writeMaster(ACD_MS_TUGITEMS, bytesOf(j));
    writeMaster(ACD_MS_APTMS, "");
    writeMaster(ACD_MS_NEJVL, "");
    writeMaster(ACD_MS_FLEXMAST, "");
    writeMaster(ACD_MS_FLEXDMST, std::string(1 + 72, '\0'));
  }
  bool run(const char* name) {
    std::ostringstream err;
    bool ok = session->runFile(sessionFile(name), err) && session->finish(name, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  bool runText(const std::string& text) {
    std::ostringstream err;
    bool ok = session->runText("text", text, err) && session->finish("text", err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  std::vector<uint32_t> keyed() const {
    std::vector<uint32_t> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(static_cast<uint32_t>(e.code));
    return out;
  }
  std::string keyedText(uint32_t code) const {
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed" && e.code == code) return e.text;
    return {};
  }
  // The standard length l (0-9) of item `item` of the PSGP block in the pipe-settings file.
  int16_t psgpLength(const std::string& file, int item, int l) const {
    size_t at = 64 + 48 + 2 * 40 + 48 + static_cast<size_t>(item) * 40 + 2 + 2 * static_cast<size_t>(l);
    int16_t v = 0;
    std::memcpy(&v, file.data() + at, sizeof v);
    return v;
  }
  // The files of the master folder, by name.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(common + "Bzi_kmt"))
      out[e.path().filename().string()] = read(e.path().string());
    return out;
  }
  std::unique_ptr<hs::app::Session> session;
};

TEST_F(MastersSession, ALengthTypedOnThePageIsWhatTheFileHoldsAfterOk) {
  const std::string before = read(kmt("TEIJAKMS.KMT"));
  ASSERT_TRUE(run("edit_length.session"));
  const std::string after = read(kmt("TEIJAKMS.KMT"));
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(psgpLength(before, 0, 1), 5500);
  EXPECT_EQ(psgpLength(after, 0, 1), 6000);
  // Nothing else of the file changed.
  std::string expect = before;
  int16_t v = 6000;
  std::memcpy(&expect[64 + 48 + 80 + 48 + 2 + 2], &v, sizeof v);
  EXPECT_TRUE(after == expect) << "the file changed elsewhere";
  EXPECT_TRUE(keyed().empty());
}

TEST_F(MastersSession, OpeningSelectsTheStraightPipeFolderAndCancelWritesNothing) {
  const auto before = snapshot();
  chmod(kmt("RYUTAI.KMT").c_str(), 0444);
  ASSERT_TRUE(run("open_cancel.session"));
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(keyed().empty());
  struct stat st;
  ASSERT_EQ(stat(kmt("RYUTAI.KMT").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR);   // made writable at opening, although cancelled
  const hs::Event* dialog = nullptr;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4297) dialog = &e;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->text, "空調設備マスタメンテナンス");
  EXPECT_EQ(dialog->answer, "cancel");
}

TEST_F(MastersSession, TheTreeShowsFolderAndPagePictures) {
  // the session checks every item's pictures, taken from ventlib's module
  ASSERT_TRUE(run("tree_icons.session"));
}

TEST_F(MastersSession, HelpOpensTheTopicOfTheShownPageOrOfTheDialog) {
  // the session itself checks the topics in order; the help writes nothing and asks nothing
  const auto before = snapshot();
  ASSERT_TRUE(run("help.session"));
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(keyed().empty());
}

TEST_F(MastersSession, ARefusedLengthKeepsThePageAndIsNeverWritten) {
  const auto before = snapshot();
  ASSERT_TRUE(run("refused_length.session"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x50040095, 0x50040095, 0x50040095}));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MastersSession, LengthsMustRiseAndZerosOnlyTrail) {
  struct Case {
    const char* what;
    std::vector<int> lengths;   // the first row's lengths (1) to (10)
    uint32_t message;           // 0: the item change is accepted and OK writes
  };
  const Case cases[] = {
      {"a zero followed by a length", {100, 0, 150}, 0x50040089},
      {"rising with zeros trailing", {100, 150, 0, 0}, 0},
      {"equal lengths", {100, 100}, 0x50040089},
      {"falling lengths", {300, 200}, 0x50040089},
      {"ten rising lengths", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10000}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeMasters();
    hs::clearEvents();
    std::string text = utf8(u8"load aerolith\nnew\ndialog 4297 set 1964 \"Ｌ寸法メンテナンス\"\ndialog 4297 set 2010 \"#1\"\n");
    for (int l = 0; l < 10; ++l)
      text += "dialog 4297 set 2189 \"2 " + std::to_string(l + 2) + " " +
              std::to_string(l < static_cast<int>(c.lengths.size()) ? c.lengths[static_cast<size_t>(l)] : 0) + "\"\n";
    text += utf8(u8"dialog 4297 set 1964 \"直管種マスタ\"\n");
    if (c.message) text += "answer ok\ndialog 4297 ok\nanswer ok\ndialog 4297 cancel\n";
    else text += "dialog 4297 ok\n";
    text += "run msmente\nkey enter\n";
    ASSERT_TRUE(runText(text));
    const std::string file = read(kmt("TEIJAKMS.KMT"));
    if (c.message) {
      EXPECT_EQ(keyed(), (std::vector<uint32_t>{c.message, c.message}));
      EXPECT_EQ(psgpLength(file, 0, 0), 4000);
    } else {
      EXPECT_TRUE(keyed().empty());
      for (int l = 0; l < 10; ++l)
        EXPECT_EQ(psgpLength(file, 0, l), l < static_cast<int>(c.lengths.size()) ? c.lengths[static_cast<size_t>(l)] : 0);
    }
  }
}

TEST_F(MastersSession, TheInitialiseButtonRestoresTheShownKindAndApplyWritesIt) {
  ASSERT_TRUE(run("restore_length.session"));
  const std::string file = read(kmt("TEIJAKMS.KMT"));
  // The PSGP block now holds the 44 delivered sizes; the blocks behind it follow.
  const size_t psgp = 64 + 48 + 80;
  ACD_StdLenRecord head;
  std::memcpy(&head, file.data() + psgp, sizeof head);
  EXPECT_EQ(head.itemCount, 44);
  ACD_StdLenItem item15;
  std::memcpy(&item15, file.data() + psgp + 48 + 4 * 40, sizeof item15);
  EXPECT_EQ(item15.size, 15);
  EXPECT_EQ(item15.lengths[0], 5500);
  EXPECT_EQ(item15.lengths[1], 0);
  EXPECT_EQ(item15.dims[0], 217);   // the size values of 15 stay
  ACD_StdLenRecord next;
  std::memcpy(&next, file.data() + psgp + 48 + 44 * 40, sizeof next);
  EXPECT_EQ(std::string(next.family, 4), "SGPW");
  EXPECT_EQ(file.size(), 64u + 48 * 85 + 40 * (2 + 44));
}

TEST_F(MastersSession, MissingMastersAreReportedByName) {
  std::filesystem::remove(kmt("NEJTG_MS.KMT"));
  ASSERT_TRUE(run("joint_missing.session"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500400EE}));
  EXPECT_EQ(keyedText(0x500400EE), "継手ねじ込み長マスタ");
  // An empty joint screw-in master was made, and is kept although the dialog was cancelled.
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), [] {
    std::string h = headBytes(24330, {2, 0, 1, 1});
    h[10] = 1;
    return h;
  }());

  hs::clearEvents();
  std::filesystem::remove(kmt("ATKEISET.KMT"));
  ASSERT_TRUE(run("open_cancel.session"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500A00B9}));
  EXPECT_EQ(keyedText(0x500A00B9), "自動管径設定マスタ");

  hs::clearEvents();
  write(kmt("ATKEISET.KMT"), headBytes(24331, {2, 0, 1, 1}) + std::string(ACD_ATKEISET_SIZE, '\0'));
  ASSERT_TRUE(run("open_cancel.session"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500A00BA}));
}

TEST_F(MastersSession, ABadMasterIsNeverWritten) {
  // A pipe-settings master of an older version: the page reports it, OK writes the others.
  const std::string old = headBytes(24327, {2, 0, 1, 1}) + bytesOf(teijakHead("PSGP", 0));
  write(kmt("TEIJAKMS.KMT"), old);
  std::string text = utf8(u8"load aerolith\nnew\ndialog 4297 set 1964 \"Ｌ寸法メンテナンス\"\nanswer ok\ndialog 4297 ok\nrun msmente\nkey enter\n");
  ASSERT_TRUE(runText(text));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500A00BA}));
  EXPECT_EQ(keyedText(0x500A00BA), "配管設定");
  EXPECT_EQ(read(kmt("TEIJAKMS.KMT")), old);
}

}  // namespace

namespace {

class SymbolsSession : public MastersSession {
 protected:
  // Runs the page of the straight-pipe kinds with these grid edits, then `end` (UTF-8 session
  // lines).
  bool edit(const std::vector<std::string>& cells, const std::string& end) {
    std::string text = utf8(u8"load aerolith\nnew\ndialog 4297 set 1964 \"直管種マスタ\"\n");
    for (const std::string& c : cells) text += "dialog 4297 set 2190 \"" + c + "\"\n";
    return runText(text + end + "run msmente\nkey enter\n");
  }
  // Columns from..to of line `line` of the straight-pipe master.
  std::string column(int line, size_t from, size_t to) const {
    return read(kmt("KANSHUMS.KMT")).substr(64 + 64 * static_cast<size_t>(line) + from, to - from);
  }
};

TEST_F(SymbolsSession, AnEditedSymbolIsWrittenInUpperCaseToEveryRecordOfItsKind) {
  // A second record of the kind PSGP.
  writeMaster(ACD_MS_KANSHUMS, kanshuLine(' ', "フリー", "PFRE", "PIPE", "GP", "015000") +
                                   kanshuLine(' ', "配管用炭素鋼鋼管", "PSGP", "SGP", "GP", "015000") +
                                   kanshuLine(' ', "水道用亜鉛鋼管", "SGPW", "SGP", "GP", "015000") +
                                   kanshuLine('2', "配管用炭素鋼鋼管２", "PSGP", "SGP", "GP", "020000"));
  ASSERT_TRUE(edit({"3 2 sgp(b)"}, "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(column(1, 26, 32), "SGP(B)");
  EXPECT_EQ(column(3, 26, 32), "SGP(B)");
  EXPECT_EQ(column(0, 26, 32), "PIPE  ");
  // The kind's row shows the last record of the kind, and its values go to both records.
  EXPECT_EQ(column(1, 36, 42), "020000");
  EXPECT_EQ(column(3, 36, 42), "020000");
}

TEST_F(SymbolsSession, RefusedCellsAndLockedColumns) {
  struct Case {
    const char* cell;
    uint32_t message;   // 0: the grid itself refuses the edit
  };
  const Case cases[] = {
      {"2 2 SGP-1", 0x5004009B},
      {"2 2 ABCDEFG", 0x5004009B},
      {"2 2 ", 0x5004009B},
      {"2 3 X", 0},     // the material column is locked
      {"2 4 0.5", 0},   // so is the roughness
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    writeMasters();
    hs::clearEvents();
    const auto before = snapshot();
    std::string end = c.message ? "answer ok\n" : "";
    ASSERT_TRUE(edit({c.cell, "3 2 SGPW1"}, end + "dialog 4297 cancel\n"));
    EXPECT_EQ(keyed(), c.message ? std::vector<uint32_t>{c.message} : std::vector<uint32_t>{});
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(SymbolsSession, ARoughnessOutOfRangeKeepsThePage) {
  writeMaster(ACD_MS_KANSHUMS, kanshuLine(' ', "フリー", "PFRE", "PIPE", "GP", "00") +
                                   kanshuLine(' ', "配管用炭素鋼鋼管", "PSGP", "SGP", "GP", "01000000"));
  const auto before = snapshot();
  // Roughness 0 and 10: leaving the page is refused at the first row's roughness.
  ASSERT_TRUE(edit({}, utf8(u8"dialog 4297 set 1964 \"継手\"\nanswer ok\ndialog 4297 ok\nanswer ok\ndialog 4297 cancel\n")));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x5004009A, 0x5004009A}));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(SymbolsSession, TheInitialiseButtonPutsTheDeliveredSymbolsBack) {
  writeMaster(ACD_MS_KANSHUMS, kanshuLine(' ', "フリー", "PFRE", "OWN", "XX", "015000") +
                                   kanshuLine(' ', "独自", "ZZZZ", "MINE", "MY", "015000"));
  ASSERT_TRUE(edit({}, "dialog 4297 press 2195\ndialog 4297 ok\n"));
  EXPECT_EQ(column(0, 26, 36), "PIPE  GP  ");
  EXPECT_EQ(column(1, 26, 36), "MINE  MY  ");   // not a delivered kind: its symbols stay
  EXPECT_EQ(column(0, 36, 42), "030000");
  EXPECT_EQ(column(1, 36, 42), "030000");
}

}  // namespace

namespace {

tagZMF_MS_TugiteNejikomi_Data screwIn(const char* code, int16_t d, int16_t l) {
  tagZMF_MS_TugiteNejikomi_Data r{};
  std::memcpy(r.code, code, std::strlen(code));
  r.diameter = d;
  r.length = l;
  return r;
}
tagZMF_TugiteMaster jointKind(const char* code, const char* name) {
  tagZMF_TugiteMaster j{};
  std::memcpy(j.code, code, std::strlen(code));
  std::memcpy(j.name, name, std::strlen(name));
  return j;
}

class JointSession : public MastersSession {
 protected:
  void SetUp() override {
    MastersSession::SetUp();
    writeMaster(ACD_MS_TUGITEMS, bytesOf(jointKind("TSGE", "エルボ")) + bytesOf(jointKind("TSGF", "チーズ")) +
                                     bytesOf(jointKind("TSGG", "ソケット")));
    writeMaster(ACD_MS_NEJTG, rows({screwIn("TSGE", 15, 11), screwIn("TSGE", 20, 13), screwIn("TSGE", 25, 15),
                                    screwIn("tsgf", 15, 10)}));
  }
  static std::string rows(const std::vector<tagZMF_MS_TugiteNejikomi_Data>& rs) {
    std::string s;
    for (const auto& r : rs) s += bytesOf(r);
    return s;
  }
  // The joint master as the part engine writes it: its header and the records.
  std::string written(const std::vector<tagZMF_MS_TugiteNejikomi_Data>& rs) const {
    std::string h = goodHead(ACD_MS_NEJTG);
    h[10] = 1;
    return h + rows(rs);
  }
  // The joint page of the first joint in use, these lines, then `end`.
  bool onPage(const std::string& lines, const std::string& end) {
    return runText(utf8(u8"load aerolith\nnew\ndialog 4297 set 1964 \"継手\"\n") + lines + end + "run msmente\nkey enter\n");
  }
};

TEST_F(JointSession, AnEditedDiameterIsSortedAndTheJointsRowsMoveToTheEnd) {
  ASSERT_TRUE(onPage("dialog 4297 set 2184 \"2 1 30\"\ndialog 4297 set 2184 \"3 2 0\"\n", "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  // 15 became 30: the rows are 20, 25, 30; the length of the row that is now second became 0.
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")),
            written({screwIn("tsgf", 15, 10), screwIn("TSGE", 20, 13), screwIn("TSGE", 25, 0), screwIn("TSGE", 30, 11)}));
}

TEST_F(JointSession, RefusedCellsKeepTheTable) {
  struct Case {
    const char* cell;
    uint32_t message;
  };
  const Case cases[] = {
      {"2 1 0", 0x500400EB},     {"2 1 10000", 0x500400EB}, {"2 1 20", 0x500400F0},
      {"2 2 30001", 0x50040096}, {"2 2 -1", 0x50040096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    SetUp();
    ASSERT_TRUE(onPage("dialog 4297 set 2184 \"" + std::string(c.cell) + "\"\nanswer ok\n", "dialog 4297 ok\n"));
    EXPECT_EQ(keyed(), (std::vector<uint32_t>{c.message}));
    EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), written({screwIn("TSGE", 15, 11), screwIn("TSGE", 20, 13), screwIn("TSGE", 25, 15),
                                                   screwIn("tsgf", 15, 10)}));
  }
  // 30000 and 0 are lengths.
  SetUp();
  ASSERT_TRUE(onPage("dialog 4297 set 2184 \"2 2 30000\"\ndialog 4297 set 2184 \"3 2 0\"\n", "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")),
            written({screwIn("tsgf", 15, 10), screwIn("TSGE", 15, 30000), screwIn("TSGE", 20, 0), screwIn("TSGE", 25, 15)}));
}

TEST_F(JointSession, HelpOfThePageAndOfTheAddDialog) {
  // F1 in the grid opens the page's help, the add dialog's button the add dialog's; nothing is asked.
  ASSERT_TRUE(onPage("dialog 4297 key 2184 f1\ndialog 4503 press 57670\ndialog 4503 cancel\ndialog 4297 press 2193\n",
                     "dialog 4297 ok\n"));
  std::vector<int64_t> topics;
  for (const hs::Event& e : hs::events())
    if (e.kind == "help") topics.push_back(e.code);
  EXPECT_EQ(topics, (std::vector<int64_t>{4296, 4503}));
  EXPECT_TRUE(keyed().empty());
}

TEST_F(JointSession, TheLastDiameterIsEditedAsAWholeNumberWithoutItsMark) {
  // The last row shows "25～": while it is edited it is a whole number from 0 to 9999, so text
  // or a number past 9999 is refused by the cell itself (no message) and the mark comes back;
  // the other rows keep their own checks.
  const auto unchanged = written({screwIn("TSGE", 15, 11), screwIn("TSGE", 20, 13), screwIn("TSGE", 25, 15),
                                  screwIn("tsgf", 15, 10)});
  struct Case {
    const char* lines;
    std::vector<uint32_t> messages;
    std::string file;
  } cases[] = {
      {"dialog 4297 set 2184 \"4 1 abc\"\n", {}, unchanged},
      {"dialog 4297 set 2184 \"4 1 10000\"\n", {}, unchanged},
      {"dialog 4297 set 2184 \"4 1 abc\"\ndialog 4297 set 2184 \"4 1 30\"\n", {},
       written({screwIn("tsgf", 15, 10), screwIn("TSGE", 15, 11), screwIn("TSGE", 20, 13), screwIn("TSGE", 30, 15)})},
      {"dialog 4297 set 2184 \"4 1 0\"\nanswer ok\n", {0x500400EB}, unchanged},
      {"dialog 4297 set 2184 \"3 1 abc\"\nanswer ok\n", {0x500400EB}, unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    SetUp();
    ASSERT_TRUE(onPage(c.lines, "dialog 4297 ok\n"));
    EXPECT_EQ(keyed(), c.messages);
    EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), c.file);
  }
}

TEST_F(JointSession, AddedRowsGoInDiameterOrderAndTheAddDialogRefusesBadValues) {
  const std::string lines =
      "dialog 4503 set 2011 0\ndialog 4503 set 2012 5\ndialog 4503 ok\nanswer ok\n"     // diameter 0
      "dialog 4503 set 2011 20\ndialog 4503 ok\nanswer ok\n"                            // shown already
      "dialog 4503 set 2011 22\ndialog 4503 set 2012 30001\ndialog 4503 ok\nanswer ok\n" // length too long
      "dialog 4503 set 2012 14\ndialog 4503 ok\n"                                       // 22, 14
      "dialog 4297 press 2193\n";
  ASSERT_TRUE(onPage(lines, "dialog 4297 ok\n"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500400EB, 0x500400E3, 0x50040096}));
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), written({screwIn("TSGE", 15, 11), screwIn("TSGE", 20, 13), screwIn("TSGE", 22, 14),
                                                 screwIn("TSGE", 25, 15), screwIn("tsgf", 15, 10)}));
}

TEST_F(JointSession, DeletingAsksFirst) {
  // The second row made active, deleting cancelled, then confirmed.
  ASSERT_TRUE(onPage("dialog 4297 set 2184 \"3 1\"\nanswer cancel\ndialog 4297 press 2194\nanswer ok\ndialog 4297 press 2194\n",
                     "dialog 4297 ok\n"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500400F1, 0x500400F1}));
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), written({screwIn("TSGE", 15, 11), screwIn("TSGE", 25, 15), screwIn("tsgf", 15, 10)}));
}

TEST_F(JointSession, AJointTakenOutOfUseLosesItsRowsAfterOneQuestion) {
  const std::string lines = utf8(u8"dialog 4590 set 3456 \"エルボ\"\ndialog 4590 press 3459\n"
                                 u8"dialog 4590 set 3457 \"ソケット\"\ndialog 4590 press 3458\n"
                                 u8"answer no\ndialog 4590 ok\nanswer yes\ndialog 4590 ok\n"
                                 u8"dialog 4297 press 3455\n");
  ASSERT_TRUE(onPage(lines, "dialog 4297 ok\n"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500400EF, 0x500400EF}));
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), written({screwIn("tsgf", 15, 10)}));
}

TEST_F(JointSession, TheInitialiseButtonRestoresOnlyTheShownJoint) {
  // Without a factory copy the button is disabled.
  const std::string before = read(kmt("NEJTG_MS.KMT"));
  ASSERT_TRUE(onPage("dialog 4297 press 2195\n", "dialog 4297 cancel\n"));
  size_t refused = 0;
  for (const hs::Event& e : hs::events()) refused += e.kind == "note" && e.code == 2195;
  EXPECT_EQ(refused, 1u);
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), before);

  hs::clearEvents();
  write(common + "Bzi_kmt/NEJTG_MS.ORG", goodHead(ACD_MS_NEJTG) + rows({screwIn("TSGE", 15, 20), screwIn("TSGF", 15, 99),
                                                                       screwIn("TSGE", 50, 30)}));
  ASSERT_TRUE(onPage("dialog 4297 press 2195\n", "dialog 4297 ok\n"));
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), written({screwIn("tsgf", 15, 10), screwIn("TSGE", 15, 20), screwIn("TSGE", 50, 30)}));
}

}  // namespace

namespace {

tagZMF_PTMaster pt(const char* u, const char* p, const char* j, char fig = 0) {
  tagZMF_PTMaster r{};
  std::memcpy(r.yoto, u, std::strlen(u));
  std::memcpy(r.pipe, p, std::strlen(p));
  std::memcpy(r.joint, j, std::strlen(j));
  r.fig = fig;
  return r;
}

template <class T>
std::string recordBytes(const std::vector<T>& rs) {
  std::string s;
  for (const T& r : rs) s += bytesOf(r);
  return s;
}

class KindsSession : public MastersSession {
 protected:
  void SetUp() override {
    MastersSession::SetUp();
    // The code tables: usages, straight pipes, joints.
    std::string codes = headBytes(24334, {2, 0, 3, 3});
    auto section = [](int16_t n) {
      tagZFL_CodeMS_Section s{};
      s.count = n;
      return bytesOf(s);
    };
    auto usage = [](const char* code, const char* name, char fig) {
      tagZFL_CodeMS_Yoto r{};
      std::memcpy(r.code, code, std::strlen(code));
      std::memcpy(r.name, name, std::strlen(name));
      r.fig = fig;
      return bytesOf(r);
    };
    auto pipe = [](const char* code, const char* name) {
      tagZFL_CodeMS_Pipe r{};
      std::memcpy(r.code, code, std::strlen(code));
      std::memcpy(r.name, name, std::strlen(name));
      return bytesOf(r);
    };
    auto joint = [](const char* code, const char* name) {
      tagZFL_CodeMS_Tugite r{};
      std::memcpy(r.code, code, std::strlen(code));
      std::memcpy(r.name, name, std::strlen(name));
      return bytesOf(r);
    };
    codes += section(2) + usage("KYU", "給水", 'W') + usage("HAI", "排水", 0);
    codes += section(3) + pipe("PSGP", "白ガス管") + pipe("SGPW", "水道管") + pipe("VP00", "塩ビ管");
    codes += section(3) + joint("TSGE", "エルボ") + joint("TSGF", "チーズ") + joint("TSGG", "ソケット");
    write(kmt("ACODETBL.KMT"), codes);
    writeMaster(ACD_MS_APTMS, recordBytes(std::vector<tagZMF_PTMaster>{pt("KYU", "PSGP", "TSGE"), pt("KYU", "PSGP", "TSGF"),
                                                                        pt("HAI", "VP00", "TSGG")}));
    // The delivered rows, which are also the joints that belong to each pipe kind.
    write(kmt("APTMS.ORG"), goodHead(ACD_MS_APTMS) + recordBytes(std::vector<tagZMF_PTMaster>{
                                pt("KYU", "SGPW", "TSGE"), pt("HAI", "SGPW", "TSGG", 'X'), pt("KYU", "VP00", "TSGF", 'W')}));
  }
  std::string apt(const std::vector<tagZMF_PTMaster>& rs) const {
    std::string h = goodHead(ACD_MS_APTMS);
    h[10] = 1;
    return h + recordBytes(rs);
  }
  bool onPage(const std::string& lines, const std::string& end) {
    return runText(utf8(u8"load aerolith\nnew\ndialog 4297 set 1964 \"直管種類・継手種類マスタ\"\n") + lines + end +
                   "run msmente\nkey enter\n");
  }
};

TEST_F(KindsSession, AnAssignedPipeKindTakesTheJointsThatBelongToItAndTheUsage) {
  // SGPW for 給水: of its joints only those without a mark or with the usage's mark.
  ASSERT_TRUE(onPage(utf8(u8"dialog 4297 set 3129 \"水道管\"\ndialog 4297 press 3132\n"), "dialog 4297 ok\n"));
  EXPECT_EQ(read(kmt("APTMS.KMT")),
            apt({pt("KYU", "PSGP", "TSGE"), pt("KYU", "SGPW", "TSGE"), pt("KYU", "PSGP", "TSGF"), pt("HAI", "VP00", "TSGG")}));
}

TEST_F(KindsSession, JointKindsAreAssignedAfterTheSelectedOneAndRemoved) {
  ASSERT_TRUE(onPage(utf8(u8"dialog 4297 set 3130 \"ソケット\"\ndialog 4297 press 3134\n"
                          u8"dialog 4297 set 3131 \"チーズ\"\ndialog 4297 press 3135\n"),
                     "dialog 4297 ok\n"));
  EXPECT_EQ(read(kmt("APTMS.KMT")),
            apt({pt("KYU", "PSGP", "TSGE"), pt("KYU", "PSGP", "TSGG"), pt("HAI", "VP00", "TSGG")}));
}

TEST_F(KindsSession, TheOnlyPipeKindOfAUsageCannotBeRemovedButAnotherCan) {
  // 排水 has one pipe kind: its remove button is disabled, the press refused.
  ASSERT_TRUE(onPage(utf8(u8"dialog 4297 set 1290 \"排水\"\ndialog 4297 press 3133\n"), "dialog 4297 cancel\n"));
  size_t refused = 0;
  for (const hs::Event& e : hs::events()) refused += e.kind == "note" && e.code == 3133;
  EXPECT_EQ(refused, 1u);
  // 給水 with a second pipe kind: the first is removed with all its rows.
  ASSERT_TRUE(onPage(utf8(u8"dialog 4297 set 3129 \"水道管\"\ndialog 4297 press 3132\n"
                          u8"dialog 4297 set 3128 \"白ガス管\"\ndialog 4297 press 3133\n"),
                     "dialog 4297 ok\n"));
  EXPECT_EQ(read(kmt("APTMS.KMT")), apt({pt("KYU", "SGPW", "TSGE"), pt("HAI", "VP00", "TSGG")}));
}

TEST_F(KindsSession, AnExportedMasterFileIsImportedBackAndApplied) {
  // Exported under a name without extension: the master folder and ".kmt" complete it.
  ASSERT_TRUE(onPage(utf8(u8"dialog 1536 set 1152 \"OWN\"\ndialog 1536 ok\ndialog 4297 press 3138\n"), "dialog 4297 cancel\n"));
  EXPECT_TRUE(keyed().empty());
  const auto original = {pt("KYU", "PSGP", "TSGE"), pt("KYU", "PSGP", "TSGF"), pt("HAI", "VP00", "TSGG")};
  EXPECT_EQ(read(kmt("OWN.kmt")), apt(original));

  // Another table in use; importing the exported file and applying puts it back.
  writeMaster(ACD_MS_APTMS, recordBytes(std::vector<tagZMF_PTMaster>{pt("HAI", "SGPW", "TSGE")}));
  ASSERT_TRUE(onPage(utf8(u8"dialog 1536 set 1152 \"OWN.kmt\"\ndialog 1536 ok\ndialog 4297 press 3137\n"
                          u8"dialog 4297 press 2196\n"),
                     "dialog 4297 cancel\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(read(kmt("APTMS.KMT")), apt(original));
  size_t refused = 0;
  for (const hs::Event& e : hs::events()) refused += e.kind == "note" && e.code == 2196;
  EXPECT_EQ(refused, 0u);   // the import enabled 適用
}

TEST_F(KindsSession, AMasterFileThatCannotBeReadOrWrittenLeavesThePage) {
  write(kmt("JOINTS.kmt"), goodHead(ACD_MS_TUGITEMS) + bytesOf(jointKind("TSGE", "エルボ")));
  struct Case {
    const char* what;
    const char8_t* lines;
    uint32_t message;   // 0: none
  };
  const Case cases[] = {
      {"a missing file", u8"dialog 1536 set 1152 \"NOSUCH.kmt\"\ndialog 1536 ok\ndialog 4297 press 3137\nanswer ok\n", 0xA0006},
      {"another master", u8"dialog 1536 set 1152 \"JOINTS.kmt\"\ndialog 1536 ok\ndialog 4297 press 3137\nanswer ok\n", 0xA0006},
      {"import cancelled", u8"dialog 1536 cancel\ndialog 4297 press 3137\n", 0},
      {"a folder that is not there", u8"dialog 1536 set 1152 \"NODIR\\OWN.kmt\"\ndialog 1536 ok\ndialog 4297 press 3138\nanswer ok\n",
       0xA0007},
      {"export cancelled", u8"dialog 1536 cancel\ndialog 4297 press 3138\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    hs::clearEvents();
    // After the refused file the page still holds the master's rows: a joint kind assigned then
    // lands among them.
    ASSERT_TRUE(onPage(utf8(c.lines) +
                           utf8(u8"dialog 4297 set 3130 \"ソケット\"\ndialog 4297 press 3134\n"),
                       "dialog 4297 ok\n"));
    EXPECT_EQ(keyed(), c.message ? std::vector<uint32_t>{c.message} : std::vector<uint32_t>{});
    EXPECT_EQ(read(kmt("APTMS.KMT")),
              apt({pt("KYU", "PSGP", "TSGE"), pt("KYU", "PSGP", "TSGG"), pt("KYU", "PSGP", "TSGF"), pt("HAI", "VP00", "TSGG")}));
    EXPECT_FALSE(std::filesystem::exists(kmt("NODIR")));
  }
}

TEST_F(KindsSession, TheInitialiseButtonTakesTheDeliveredRows) {
  ASSERT_TRUE(onPage("dialog 4297 press 2195\n", "dialog 4297 ok\n"));
  EXPECT_EQ(read(kmt("APTMS.KMT")),
            apt({pt("KYU", "SGPW", "TSGE"), pt("HAI", "SGPW", "TSGG", 'X'), pt("KYU", "VP00", "TSGF", 'W')}));
}

}  // namespace

namespace {

tagZMF_MS_ValveNejikomi_Data valveLen(const char* code, int16_t d, int16_t l) {
  tagZMF_MS_ValveNejikomi_Data r{};
  std::memcpy(r.code, code, std::strlen(code));
  r.diameter = d;
  r.length = l;
  return r;
}

class ValveSession : public MastersSession {
 protected:
  void SetUp() override {
    MastersSession::SetUp();
    write(kmt("NEJVL_NM.TXT"), "仕切弁類,ねじ込み,仕切弁,GATEVALVE01\r\n仕切弁類,ねじ込み,玉形弁,GLOBEVALVE1\r\n"
                               "逆止弁類,ねじ込み,逆止弁,CHECKVALVE1\r\n");
    writeMaster(ACD_MS_NEJVL, recordBytes(std::vector<tagZMF_MS_ValveNejikomi_Data>{
                                  valveLen("GATEVALVE01", 15, 12), valveLen("GATEVALVE01", 20, 14), valveLen("checkvalve1", 15, 11)}));
  }
  std::string valves(const std::vector<tagZMF_MS_ValveNejikomi_Data>& rs) const {
    std::string h = goodHead(ACD_MS_NEJVL);
    h[10] = 1;
    return h + recordBytes(rs);
  }
  bool onPage(const std::string& lines, const std::string& end) {
    return runText(utf8(u8"load aerolith\nnew\ndialog 4297 set 1964 \"バルブ類\"\n") + lines + end + "run msmente\nkey enter\n");
  }
};

TEST_F(ValveSession, TheFirstClassPairShowsItsValveAndAnEditIsWritten) {
  ASSERT_TRUE(onPage("dialog 4297 set 3462 \"2 2 13\"\n", "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(read(kmt("NEJVL_MS.KMT")),
            valves({valveLen("checkvalve1", 15, 11), valveLen("GATEVALVE01", 15, 13), valveLen("GATEVALVE01", 20, 14)}));
}

TEST_F(ValveSession, AnotherClassShowsItsValvesAndRowsAreAddedToThem) {
  ASSERT_TRUE(onPage(utf8(u8"dialog 4297 set 2198 \"逆止弁類\"\n"
                          u8"dialog 4503 set 2011 25\ndialog 4503 set 2012 16\ndialog 4503 ok\ndialog 4297 press 2193\n"
                          u8"dialog 4297 set 3462 \"2 2 40000\"\nanswer ok\n"),
                     "dialog 4297 ok\n"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x50040096}));
  EXPECT_EQ(read(kmt("NEJVL_MS.KMT")), valves({valveLen("GATEVALVE01", 15, 12), valveLen("GATEVALVE01", 20, 14),
                                               valveLen("checkvalve1", 15, 11), valveLen("CHECKVALVE1", 25, 16)}));
}

TEST_F(ValveSession, AValveTakenIntoUseOfItsClassPairGetsRows) {
  ASSERT_TRUE(onPage(utf8(u8"dialog 4591 set 3457 \"玉形弁\"\ndialog 4591 press 3458\ndialog 4591 ok\ndialog 4297 press 3461\n"
                          u8"dialog 4297 set 3460 \"玉形弁\"\n"
                          u8"dialog 4503 set 2011 15\ndialog 4503 set 2012 9\ndialog 4503 ok\ndialog 4297 press 2193\n"),
                     "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(read(kmt("NEJVL_MS.KMT")), valves({valveLen("GATEVALVE01", 15, 12), valveLen("GATEVALVE01", 20, 14),
                                               valveLen("checkvalve1", 15, 11), valveLen("GLOBEVALVE1", 15, 9)}));
}

}  // namespace

namespace {

tagZMF_MsFlexDItem radii(const char* code, int32_t maxR, int16_t phi, int32_t below, int32_t from) {
  tagZMF_MsFlexDItem it{};
  std::memcpy(it.partCode, code, std::strlen(code));
  it.maxR = maxR;
  it.phi = phi;
  it.minRBelow = below;
  it.minRFrom = from;
  return it;
}

class FlexDuctSession : public MastersSession {
 protected:
  void SetUp() override {
    MastersSession::SetUp();
    writeRadii(1, radii("", 500, 200, 300, 600));
  }
  // The master: mode, common item, then kinds: a listed one, one the part table lacks, another
  // listed one.
  void writeRadii(uint8_t mode, const tagZMF_MsFlexDItem& all) {
    writeMaster(ACD_MS_FLEXDMST, std::string(1, static_cast<char>(mode)) + bytesOf(all) +
                                     bytesOf(radii("DFLXDFL001", 1000, 150, 200, 300)) +
                                     bytesOf(radii("DFLXZZZ999", 10, 1, 1, 1)) +
                                     bytesOf(radii("DFLXDFL002", 2000, 250, 400, 500)));
  }
  tagZMF_MsFlexDItem item(int index) const {   // -1: the common item
    tagZMF_MsFlexDItem it;
    std::memcpy(&it, read(kmt("FLEXDMST.KMT")).data() + 64 + 1 + 72 * static_cast<size_t>(index + 1), sizeof it);
    return it;
  }
  uint8_t mode() const { return static_cast<uint8_t>(read(kmt("FLEXDMST.KMT"))[64]); }
  bool onPage(const std::string& lines, const std::string& end) {
    std::ostringstream err;
    bool ok = session->runText("open", "load aerolith\nnew\n", err);
    // The spin steps of the new drawing's settings.
    if (ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid))) {
      shoki->marume.roundThreshold1 = 100;
      shoki->marume.roundThreshold2 = 1000;
      shoki->marume.roundStep1 = 10;
      shoki->marume.roundStep2 = 50;
      shoki->marume.roundStep3 = 100;
    }
    ok = ok && session->runText("text", utf8(u8"dialog 4297 set 1964 \"フレキダクトＲ値マスタ\"\n") + lines + end +
                                              "run msmente\nkey enter\n", err) &&
         session->finish("text", err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
};

TEST_F(FlexDuctSession, SwitchingModeIsRefusedWhileTheMaximumIsBelowAMinimum) {
  const auto before = snapshot();
  ASSERT_TRUE(onPage("answer ok\ndialog 4297 press 3857\nanswer ok\ndialog 4297 ok\n", "dialog 4297 cancel\n"));
  // The switch is refused, and so is OK with the same values.
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500400E4, 0x500400E4}));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FlexDuctSession, CommonValuesAreWrittenAndAMaximumEqualToTheMinimaIsAccepted) {
  ASSERT_TRUE(onPage("dialog 4297 set 3863 600\ndialog 4297 set 3867 600\n", "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(mode(), 1);
  EXPECT_EQ(item(-1).maxR, 600);
  EXPECT_EQ(item(-1).minRBelow, 600);
  EXPECT_EQ(item(0).maxR, 1000);
}

TEST_F(FlexDuctSession, PerKindValuesGoToTheKindShownAndUnlistedKindsStay) {
  ASSERT_TRUE(onPage("dialog 4297 set 3868 400\ndialog 4297 press 3857\n"
                     "dialog 4297 set 3878 1500\ndialog 4297 set 3872 \"#1\"\ndialog 4297 set 3884 450\n",
                     "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(mode(), 0);
  EXPECT_EQ(item(-1).minRFrom, 400);   // the common values stored on the switch
  EXPECT_EQ(item(0).maxR, 1500);       // stored when the second kind was chosen
  EXPECT_EQ(item(1).maxR, 10);         // not in the part table: kept, never shown
  EXPECT_EQ(item(2).maxR, 2000);
  EXPECT_EQ(item(2).minRFrom, 450);
}

TEST_F(FlexDuctSession, SpinStepsFollowTheDrawingsLimits) {
  struct Case {
    int edit, spin;
    const char* start;
    const char* dir;
    int32_t want;   // the common maximum R, or φ for the φ spin
  };
  const Case cases[] = {
      {3863, 3864, "100", "up", 150},   {3863, 3864, "100", "down", 90},     {3863, 3864, "1000", "up", 1100},
      {3863, 3864, "1000", "down", 950}, {3863, 3864, "1000000", "up", 1000000}, {3865, 3866, "32700", "up", 32700},
      {3865, 3866, "5", "down", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.dir);
    SetUp();
    writeRadii(1, radii("", 100, 200, 0, 0));
    std::string lines = "dialog 4297 set " + std::to_string(c.edit) + " " + c.start + "\n" + "dialog 4297 set " +
                        std::to_string(c.spin) + " " + c.dir + "\n";
    ASSERT_TRUE(onPage(lines, "dialog 4297 ok\n"));
    EXPECT_TRUE(keyed().empty());
    EXPECT_EQ(c.edit == 3863 ? item(-1).maxR : item(-1).phi, c.want);
  }
}

}  // namespace

namespace {

struct FlexRow {
  int16_t size, outerTenths, minR;
};

std::string flexEntry(const char* code, const char* boki, int16_t maxR, const std::vector<FlexRow>& rows) {
  tagZMF_MsFlexBlock b{};
  std::memcpy(b.partCode, code, std::strlen(code));
  std::memcpy(b.bokiName, boki, std::strlen(boki));
  b.maxR = maxR;
  b.rowCount = static_cast<int16_t>(rows.size());
  std::string s = bytesOf(b);
  for (const FlexRow& r : rows) {
    tagZMF_MsFlexFileRow f{};
    f.size = r.size;
    f.outerTenths = r.outerTenths;
    f.minR = r.minR;
    s += bytesOf(f);
  }
  return s;
}

class FlexPipeSession : public MastersSession {
 protected:
  void SetUp() override {
    MastersSession::SetUp();
    writeMaster(ACD_MS_FLEXMAST, entries({{15, 215, 60}, {20, 272, 80}}));
  }
  // A listed entry, one the part table lacks, another listed one.
  static std::string entries(const std::vector<FlexRow>& first, const char* boki = "フレキ管", int16_t maxR = 300) {
    return flexEntry("DFLXDFL001", boki, maxR, first) + flexEntry("PFLXUNKNWN", "", 100, {{10, 100, 10}}) +
           flexEntry("DFLXDFL002", "", 400, {{25, 340, 100}});
  }
  std::string written(const std::string& body) const {
    std::string h = goodHead(ACD_MS_FLEXMAST);
    h[10] = 1;
    return h + body;
  }
  bool onPage(const std::string& lines, const std::string& end) {
    return runText(utf8(u8"load aerolith\nnew\ndialog 4297 set 1964 \"フレキ管サイズマスタ\"\n") + lines + end +
                   "run msmente\nkey enter\n");
  }
};

TEST_F(FlexPipeSession, EditedSizesAreWrittenInOrderOfNominalSize) {
  ASSERT_TRUE(onPage("dialog 4297 set 3277 \"2 2 22.0\"\ndialog 4297 set 3277 \"3 3 90\"\ndialog 4297 set 3277 \"2 1 25\"\n",
                     "dialog 4297 ok\n"));
  EXPECT_TRUE(keyed().empty());
  EXPECT_EQ(read(kmt("FLEXMAST.KMT")), written(entries({{20, 272, 90}, {25, 220, 60}})));
}

TEST_F(FlexPipeSession, RefusedCellsLeaveTheEntry) {
  struct Case {
    const char* cell;
    uint32_t message;   // 0: the grid refuses the text itself
    const char* inserts;
  };
  const Case cases[] = {
      {"2 1 0", 0x500400E1, ""},           {"2 1 20", 0x500400E3, ""},  {"2 2 3000.5", 0x5004007B, "1.0\t3000.0"},
      {"2 2 0.5", 0x5004007B, "1.0\t3000.0"}, {"2 3 301", 0x500400E4, ""}, {"2 3 3001", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    SetUp();
    std::string lines = "dialog 4297 set 3277 \"" + std::string(c.cell) + "\"\n" + (c.message ? "answer ok\n" : "");
    ASSERT_TRUE(onPage(lines, "dialog 4297 ok\n"));
    // The refused text stays in its cell, so OK is refused with the same message and the
    // dialog, left open, is cancelled: the file stays as it was.
    const std::vector<uint32_t> twice{c.message, c.message};
    EXPECT_EQ(keyed(), c.message ? twice : std::vector<uint32_t>{});
    if (c.message) {
      EXPECT_EQ(keyedText(c.message), c.inserts);
    }
    EXPECT_EQ(read(kmt("FLEXMAST.KMT")), c.message ? goodHead(ACD_MS_FLEXMAST) + entries({{15, 215, 60}, {20, 272, 80}})
                                                   : written(entries({{15, 215, 60}, {20, 272, 80}})));
  }
}

TEST_F(FlexPipeSession, RowsAreAddedInOrderAndDeletedAfterAQuestion) {
  const std::string lines =
      "dialog 4554 set 3278 20\ndialog 4554 ok\nanswer ok\n"                                  // shown already
      "dialog 4554 set 3278 40\ndialog 4554 set 3279 48.6\ndialog 4554 set 3280 120\ndialog 4554 ok\n"
      "dialog 4297 press 2193\n"
      "dialog 4297 set 3277 \"2 1\"\nanswer cancel\ndialog 4297 press 2194\n"                  // not deleted
      "dialog 4297 set 3277 \"3 1\"\nanswer ok\ndialog 4297 press 2194\n";                     // 20 deleted
  ASSERT_TRUE(onPage(lines, "dialog 4297 ok\n"));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x500400E3}));
  EXPECT_EQ(read(kmt("FLEXMAST.KMT")), written(entries({{15, 215, 60}, {40, 486, 120}})));
}

TEST_F(FlexPipeSession, TheAnnotationNameAndMaximumAreStoredAndTheFactoryEntryRestored) {
  ASSERT_TRUE(onPage(utf8(u8"dialog 4297 set 3278 \"新名称  \"\ndialog 4297 set 3275 500\n"), "dialog 4297 ok\n"));
  EXPECT_EQ(read(kmt("FLEXMAST.KMT")), written(entries({{15, 215, 60}, {20, 272, 80}}, "新名称", 500)));

  write(kmt("FLEXMAST.ORG"), goodHead(ACD_MS_FLEXMAST) + flexEntry("DFLXDFL001", "工場", 350, {{32, 420, 130}}) +
                                 flexEntry("DFLXDFL002", "", 400, {{50, 600, 10}}));
  ASSERT_TRUE(onPage("dialog 4297 press 2195\n", "dialog 4297 ok\n"));
  EXPECT_EQ(read(kmt("FLEXMAST.KMT")), written(flexEntry("DFLXDFL001", "工場", 350, {{32, 420, 130}}) +
                                               flexEntry("PFLXUNKNWN", "", 100, {{10, 100, 10}}) +
                                               flexEntry("DFLXDFL002", "", 400, {{25, 340, 100}})));
}

}  // namespace
