// The master maintenance command through the host's session engine, with the built module
// loaded as the host loads it: the dialog's actions are queued in the session, and what the
// dialog wrote is read back from the master files.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "masters_fixture.h"
#include "session.h"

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
