// The equipment master files: the header check, every master read and written back in its own
// byte format, and the part engine's master readers and writers.
#include <gtest/gtest.h>

#include "masters_fixture.h"

namespace {

// Tests that load write the master files they need first, then call open(), and after that look at
// the lists or call WriteMasters() and compare the files.
class MasterFiles : public MasterFolder {
 protected:
  ACD_CMSMenteFiles files;
  // The steps build on each other: paths, presence, the header check of the files that exist, then
  // the load. The check has to come before the load because a master that fails it must stay
  // unloaded.
  void open() {
    files.BuildPaths();
    files.TestPresence();
    for (int m = 0; m < ACD_MS_COUNT; ++m)
      if (files.exists[m]) files.CheckMasterHeader(m);
    files.LoadMasters();
  }
};

struct HeadCase {
  const char* what;
  int master;
  std::string head;
  int accepted;
};

TEST_F(MasterFiles, HeaderCheckRefusesWrongMagicVersionAndType) {
  // The two wrong-type cases carry types that belong to other masters: 24332 to TUGITEMS.KMT and
  // 24328 to ATKEISET.KMT. A known type is thus not enough, it has to be this master's own. The
  // version rule also hangs on the master: {2, 0, 1, 1} fails for the pipe settings and passes for
  // the flexible sizes.
  const HeadCase cases[] = {
      {"well formed", ACD_MS_TEIJAKMS, goodHead(ACD_MS_TEIJAKMS), 1},
      {"non-zero fifth byte", ACD_MS_TEIJAKMS, headBytes(24327, {2, 0, 3, 3}, "KOVO", 7), 0},
      {"other magic", ACD_MS_TEIJAKMS, headBytes(24327, {2, 0, 3, 3}, "KOVA"), 0},
      {"older pipe settings (third number 1)", ACD_MS_TEIJAKMS, headBytes(24327, {2, 0, 1, 1}), 0},
      {"flexible sizes take third number 1", ACD_MS_FLEXMAST, headBytes(24325, {2, 0, 1, 1}), 1},
      {"first number below 2", ACD_MS_FLEXMAST, headBytes(24325, {1, 0, 1, 1}), 0},
      {"straight pipes of another type", ACD_MS_KANSHUMS, headBytes(24332, {2, 0, 3, 3}), 0},
      {"fluids of another type", ACD_MS_RYUTAI, headBytes(24328, {2, 0, 1, 1}), 0},
      {"short header", ACD_MS_ATKEISET, goodHead(ACD_MS_ATKEISET).substr(0, 40), 0},
  };
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh object for each case, so that a valid flag left by the case before cannot pass for
    // this one's result.
    ACD_CMSMenteFiles f;
    f.BuildPaths();
    // A full 64-byte head gets 100 zero bytes as a body. The 40-byte one is written alone, since
    // padding would fill it up to a whole header.
    write(kmt(kMasterSpec[c.master].file), c.head.size() < 64 ? c.head : c.head + std::string(100, '\0'));
    EXPECT_EQ(f.CheckMasterHeader(c.master), c.accepted);
    EXPECT_EQ(f.valid[c.master], c.accepted);
    if (c.accepted) {
      EXPECT_EQ(bytesOf(f.head[c.master]), c.head);
    }
  }
  // Bytes 5 to 7 of the magic are not looked at.
  std::string h = goodHead(ACD_MS_TEIJAKMS);
  h[5] = 1;
  h[7] = 9;
  // The file ends with its header here: the check asks for no body.
  write(kmt("TEIJAKMS.KMT"), h);
  files.BuildPaths();
  EXPECT_EQ(files.CheckMasterHeader(ACD_MS_TEIJAKMS), 1);
}

TEST_F(MasterFiles, PipeSettingsReadAndWrittenBackByteForByte) {
  std::string body;
  for (int b = 0; b < ACD_TEIJAK_BLOCKS; ++b) {
    const char* code = b == 0 ? "PFLG" : (b == 1 ? "PSGP" : "ST08");
    // Counts run 0, 1, 2, 3 and start again, so a misread count would shift the blocks after it.
    // Block 3 gets three items; the last has size 15 + 5 * 2 = 25 and second length b = 3, the
    // values looked up below.
    int16_t n = static_cast<int16_t>(b % 4);
    ACD_StdLenRecord head = teijakHead(code, n);
    head.reserved8[5] = static_cast<uint8_t>(b);   // bytes the page does not use come back as read
    head.reserved46[1] = 0x5A;
    body += bytesOf(head);
    for (int16_t i = 0; i < n; ++i) {
      ACD_StdLenItem it = teijakItem(static_cast<int16_t>(15 + 5 * i), {5500, static_cast<int16_t>(b)}, {217, 0, 0, 0, 0, 0, 161});
      it.tail[1] = -3;
      body += bytesOf(it);
    }
  }
  writeMaster(ACD_MS_TEIJAKMS, body);
  const std::string before = read(kmt("TEIJAKMS.KMT"));
  open();
  ASSERT_TRUE(files.Usable(ACD_MS_TEIJAKMS));
  EXPECT_EQ(acdTeijakCode(files.teijak[1]), "PSGP");
  EXPECT_EQ(files.teijak[3].head.itemCount, 3);
  EXPECT_EQ(files.teijak[3].items[2].size, 25);
  EXPECT_EQ(files.teijak[3].items[2].lengths[1], 3);
  ASSERT_TRUE(files.WriteMasters());
  EXPECT_EQ(read(kmt("TEIJAKMS.KMT")), before);
}

TEST_F(MasterFiles, ShortPipeSettingsAreWrittenWithAllBlocks) {
  // Two blocks only, the second claiming more items than a block holds: the reader takes 50
  // and skips the others in the file.
  std::string body = bytesOf(teijakHead("PFLG", 1)) + bytesOf(teijakItem(15, {4000}));
  body += bytesOf(teijakHead("PSGP", 52));
  for (int16_t i = 0; i < 52; ++i) body += bytesOf(teijakItem(static_cast<int16_t>(i + 1), {5500}));
  writeMaster(ACD_MS_TEIJAKMS, body);
  open();
  EXPECT_EQ(files.teijak[1].head.itemCount, 50);
  EXPECT_EQ(files.teijak[1].items[49].size, 50);
  // Shows that items 51 and 52 were stepped over: left unread, they would be taken for block 2.
  // Instead the reader meets the end of the file and the block stays empty.
  EXPECT_EQ(acdTeijakCode(files.teijak[2]), "");
  ASSERT_TRUE(files.WriteMasters());

  std::string want = goodHead(ACD_MS_TEIJAKMS) + bytesOf(teijakHead("PFLG", 1)) + bytesOf(teijakItem(15, {4000}));
  // The count goes down to 50 with the items; a head still saying 52 would make a reader take the
  // start of the next block for items.
  want += bytesOf(teijakHead("PSGP", 50));
  for (int16_t i = 0; i < 50; ++i) want += bytesOf(teijakItem(static_cast<int16_t>(i + 1), {5500}));
  // A block that was not in the file is written as a zeroed head, whose count of 0 means that no
  // items follow.
  for (int b = 2; b < ACD_TEIJAK_BLOCKS; ++b) want += std::string(sizeof(ACD_StdLenRecord), '\0');
  EXPECT_EQ(read(kmt("TEIJAKMS.KMT")), want);
}

TEST_F(MasterFiles, SizingAndFluidBlocksComeBackAsRead) {
  std::string a(ACD_ATKEISET_SIZE, '\0'), r(ACD_RYUTAI_SIZE, '\0');
  // The pattern repeats after 256 bytes, and as 7 is odd those 256 all differ, so a block shifted
  // by less than that would not compare equal.
  for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<char>(i * 7);
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<char>(i * 3 + 1);
  // Four bytes more than the block holds: they must still be in the file after the write.
  writeMaster(ACD_MS_ATKEISET, a + "tail");
  writeMaster(ACD_MS_RYUTAI, r.substr(0, 1000));   // a short body is read as far as it goes
  open();
  EXPECT_EQ(files.atkeiset[10], static_cast<uint8_t>(70));
  // The pattern would give 1200 * 3 + 1 = 3601, which is 17 in a byte; the 0 shows that the part
  // past the 1000 bytes read stays zeroed.
  EXPECT_EQ(files.ryutai[1200], 0);
  ASSERT_TRUE(files.WriteMasters());
  EXPECT_EQ(read(kmt("ATKEISET.KMT")), goodHead(ACD_MS_ATKEISET) + a + "tail");
  EXPECT_EQ(read(kmt("RYUTAI.KMT")), goodHead(ACD_MS_RYUTAI) + r.substr(0, 1000) + std::string(280, '\0'));
}

TEST_F(MasterFiles, StraightPipeLinesKeepTheirColumns) {
  struct Case {
    float rough;
    const char* text;   // from column 36
  };
  // Taken as a whole number, the digits count hundred-thousandths: 015000 is 0.15, 150000 is 1.5
  // and 0500 is 0.005. The text 0500 fills four columns instead of six, so columns 40 and 41 stay
  // blank.
  const Case cases[] = {{0.15f, "015000"}, {0.005f, "0500"}, {0.3f, "030000"}, {1.5f, "150000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string line = acdStraightPipeLine(pipeKind('*', "配管用炭素鋼鋼管", "PSGP", "SGP", "GP", c.rough));
    ASSERT_EQ(line.size(), 64u);
    std::string want(64, ' ');
    want.replace(0, 1, "*");
    std::string name = "配管用炭素鋼鋼管";
    // Columns are counted in bytes: the name has 21 of them, 1 to 21, and these eight double-byte
    // characters fill 16.
    want.replace(1, name.size(), name);
    want.replace(22, 4, "PSGP");
    want.replace(26, 3, "SGP");
    want.replace(32, 2, "GP");
    want.replace(36, std::strlen(c.text), c.text);
    want[62] = '\r';
    want[63] = '\n';
    EXPECT_EQ(line, want);
  }
}

TEST_F(MasterFiles, StraightPipeMasterWrittenFromTheListAndReadBack) {
  std::string body = acdStraightPipeLine(pipeKind(' ', "白管", "SGPW", "SGP", "GP", 0.15f)) +
                     acdStraightPipeLine(pipeKind('1', "ステンレス", "PS04", "SCH40", "SUS", 0.005f));
  writeMaster(ACD_MS_KANSHUMS, body);
  open();
  ASSERT_EQ(files.tyokuCount, 2);
  const tagZMF_TyokukanMaster& k = files.tyokuList[1];
  EXPECT_EQ(k.flag, '1');
  EXPECT_STREQ(k.name, "ステンレス");
  EXPECT_STREQ(k.code, "PS04");
  EXPECT_STREQ(k.pipeSymbol, "SCH40");
  EXPECT_STREQ(k.materialSymbol, "SUS");
  EXPECT_FLOAT_EQ(k.roughness, 0.005f);
  ASSERT_EQ(files.tyokuKinds.count, 2u);
  EXPECT_STREQ(files.tyokuKinds[0].code, "SGPW");
  // Only tyokuList is edited, so the new symbol in the file proves that the writer takes its lines
  // from this list and not from tyokuKinds.
  std::strcpy(files.tyokuList[0].pipeSymbol, "SGPLS");
  ASSERT_TRUE(files.WriteMasters());
  std::string after = read(kmt("KANSHUMS.KMT"));
  ASSERT_EQ(after.size(), 64u + 128u);
  // 64 bytes of header, then column 26 of the first line. The symbol has six columns, so the five
  // letters are followed by a blank.
  EXPECT_EQ(after.substr(64 + 26, 6), "SGPLS ");
  EXPECT_EQ(after.substr(128), body.substr(64));
}

TEST_F(MasterFiles, PartEngineMastersRoundTripInTheirOwnFormats) {
  // Each master's bytes are built from its record layout; reading and writing them back gives
  // the same bytes.
  tagZMF_MS_TugiteNejikomi_Data tn{};
  std::strcpy(tn.code, "TSGE");
  tn.diameter = 25;
  tn.length = 19;
  tagZMF_MS_ValveNejikomi_Data vn{};
  std::strcpy(vn.code, "GATEVALVE01");
  vn.diameter = 40;
  vn.length = 30000;
  tagZMF_PTMaster pt{};
  std::strcpy(pt.yoto, "KYU");
  std::strcpy(pt.pipe, "PSGP");
  std::strcpy(pt.joint, "TSGE");
  pt.fig = 'A';
  // No record count is stored: the records run to the end of the file, and the list's count has to
  // come from its length.
  const std::string tnFile = goodHead(ACD_MS_NEJTG) + bytesOf(tn) + bytesOf(tn);
  const std::string vnFile = goodHead(ACD_MS_NEJVL) + bytesOf(vn);
  const std::string ptFile = goodHead(ACD_MS_APTMS) + bytesOf(pt) + bytesOf(pt) + bytesOf(pt);

  tagZMF_MsFlexBlock fb{};
  std::strcpy(fb.partCode, "PFLX000001");
  std::strcpy(fb.bokiName, "フレキ");
  fb.maxR = 300;
  // Has to equal the number of rows written after the block, as the rows carry no end mark of
  // their own.
  fb.rowCount = 2;
  tagZMF_MsFlexFileRow r1{}, r2{};
  r1.size = 15;
  r1.outerTenths = 215;
  r1.minR = 60;
  r2.size = 20;
  // The file holds tenths, the loaded row whole units: 272 is read back as 27.2 below.
  r2.outerTenths = 272;
  r2.minR = 80;
  const std::string fsFile = goodHead(ACD_MS_FLEXMAST) + bytesOf(fb) + bytesOf(r1) + bytesOf(r2);

  tagZMF_MsFlexDItem all{}, kind{};
  all.maxR = 1000;
  all.phi = 200;
  all.minRBelow = 150;
  all.minRFrom = 300;
  std::strcpy(kind.partCode, "DFLXDFL001");
  kind.maxR = 2000;
  // The header is followed by one mode byte, the common entry and then the listed kinds.
  // GetHyoujiCount() leaves the common entry out, so these two records give 1.
  const std::string fdsFile = goodHead(ACD_MS_FLEXDMST) + std::string(1, '\1') + bytesOf(all) + bytesOf(kind);

  write(kmt("NEJTG_MS.KMT"), tnFile);
  write(kmt("NEJVL_MS.KMT"), vnFile);
  write(kmt("APTMS.KMT"), ptFile);
  write(kmt("FLEXMAST.KMT"), fsFile);
  write(kmt("FLEXDMST.KMT"), fdsFile);
  open();
  for (int m : {ACD_MS_NEJTG, ACD_MS_NEJVL, ACD_MS_APTMS, ACD_MS_FLEXMAST, ACD_MS_FLEXDMST})
    EXPECT_TRUE(files.Usable(m)) << kMasterSpec[m].file;
  ASSERT_EQ(files.tnList.count, 2u);
  EXPECT_EQ(files.vnList[0].length, 30000);
  EXPECT_EQ(files.ptCount, 3);
  ASSERT_EQ(files.flex.GetCount(), 1);
  EXPECT_STREQ(files.flex.GetAt(0)->block.bokiName, "フレキ");
  ASSERT_EQ(files.flex.GetAt(0)->rows->count, 2u);
  EXPECT_DOUBLE_EQ((*files.flex.GetAt(0)->rows)[1].outer, 27.2);
  EXPECT_EQ(files.flexD.mode, 1);
  EXPECT_EQ(files.flexD.GetFlexAll()->minRFrom, 300);
  EXPECT_EQ(files.flexD.GetHyoujiCount(), 1);

  // With the files removed, what is compared below can only come from the lists in memory.
  for (const char* f : {"NEJTG_MS.KMT", "NEJVL_MS.KMT", "APTMS.KMT", "FLEXMAST.KMT", "FLEXDMST.KMT"})
    std::filesystem::remove(kmt(f));
  ASSERT_TRUE(files.WriteMasters());
  // The writers build the header themselves: the host's flag byte at 10 is 1.
  auto withFlag = [](std::string s) {
    s[10] = 1;
    return s;
  };
  EXPECT_EQ(read(kmt("NEJTG_MS.KMT")), withFlag(tnFile));
  EXPECT_EQ(read(kmt("NEJVL_MS.KMT")), withFlag(vnFile));
  EXPECT_EQ(read(kmt("APTMS.KMT")), withFlag(ptFile));
  EXPECT_EQ(read(kmt("FLEXMAST.KMT")), withFlag(fsFile));
  EXPECT_EQ(read(kmt("FLEXDMST.KMT")), withFlag(fdsFile));
}

TEST_F(MasterFiles, PartEngineReadersRefuseOtherFiles) {
  tagZMF_PTMaster pt{};
  std::strcpy(pt.yoto, "KYU");
  B_CAEAR<tagZMF_PTMaster> list(10, 10);
  // 24330 is a type in use, but that of the NEJTG and NEJVL masters, so no record may reach the
  // list.
  write(kmt("APTMS.KMT"), headBytes(24330, {2, 0, 1, 1}) + bytesOf(pt));
  EXPECT_EQ(zmfReadPTMaster(&list), 0);
  EXPECT_EQ(list.count, 0u);
  write(kmt("APTMS.KMT"), goodHead(ACD_MS_APTMS) + bytesOf(pt) + "xyz");   // a partial record is dropped
  EXPECT_EQ(zmfReadPTMaster(&list), 1);
  EXPECT_EQ(list.count, 1u);
  std::filesystem::remove(kmt("APTMS.KMT"));
  EXPECT_EQ(zmfReadPTMaster(&list), 0);

  // A flexible entry whose row count runs past the file ends the master there.
  tagZMF_MsFlexBlock fb{};
  std::strcpy(fb.partCode, "PFLX000001");
  fb.rowCount = 30;
  write(kmt("FLEXMAST.KMT"), goodHead(ACD_MS_FLEXMAST) + bytesOf(fb) + std::string(40, '\0'));
  ZMF_CMsFlex flex;
  // The result is 1 although the list is empty: the header was good and the cut entry is left out
  // whole. A result of 1 therefore promises no entries.
  EXPECT_EQ(zmfReadFSMaster(&flex, nullptr, 0), 1);
  EXPECT_EQ(flex.GetCount(), 0);
}

TEST_F(MasterFiles, OpeningMakesAReadOnlyMasterWritable) {
  writeMaster(ACD_MS_RYUTAI, std::string(ACD_RYUTAI_SIZE, '\0'));
  chmod(kmt("RYUTAI.KMT").c_str(), 0444);
  open();
  struct stat st;
  ASSERT_EQ(stat(kmt("RYUTAI.KMT").c_str(), &st), 0);
  // Looks at the permission bit instead of trying a write, since a root user can write to a 0444
  // file anyway.
  EXPECT_TRUE(st.st_mode & S_IWUSR);
}

TEST_F(MasterFiles, BadOrMissingMastersAreNeitherLoadedNorWritten) {
  const std::string bad = headBytes(24327, {2, 0, 1, 1}) + bytesOf(teijakHead("PSGP", 0));
  write(kmt("TEIJAKMS.KMT"), bad);
  open();
  EXPECT_TRUE(files.exists[ACD_MS_TEIJAKMS]);
  EXPECT_FALSE(files.valid[ACD_MS_TEIJAKMS]);
  EXPECT_FALSE(files.exists[ACD_MS_ATKEISET]);
  EXPECT_EQ(acdTeijakCode(files.teijak[0]), "");
  // True does not mean that something was written: the refused master keeps its bytes and a
  // missing one is not created.
  EXPECT_TRUE(files.WriteMasters());
  EXPECT_EQ(read(kmt("TEIJAKMS.KMT")), bad);
  EXPECT_FALSE(std::filesystem::exists(kmt("ATKEISET.KMT")));
}

}  // namespace
