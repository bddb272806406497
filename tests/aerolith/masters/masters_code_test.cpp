// The code tables as text: the export's lines, the import's binary file, the round trip and
// the lines the import refuses.
#include <gtest/gtest.h>

#include "ACD_MSMT_Code.h"
#include "masters_fixture.h"
#include "zflcode.h"

namespace {

tagZFL_CodeMS_Yoto usage(int16_t n, const char* code, const char* name, char fig) {
  tagZFL_CodeMS_Yoto r{};
  r.number = n;
  std::memcpy(r.code, code, std::strlen(code));
  std::memcpy(r.name, name, std::strlen(name));
  r.fig = fig;
  return r;
}
tagZFL_CodeMS_Pipe pipeCode(const char* code, const char* name, const char* c2, const char* c3, float v) {
  tagZFL_CodeMS_Pipe r{};
  std::memcpy(r.code, code, std::strlen(code));
  std::memcpy(r.name, name, std::strlen(name));
  std::memcpy(r.code2, c2, std::strlen(c2));
  std::memcpy(r.code3, c3, std::strlen(c3));
  r.value = v;
  return r;
}
tagZFL_CodeMS_Tugite joint(const char* code, const char* name) {
  tagZFL_CodeMS_Tugite r{};
  std::memcpy(r.code, code, std::strlen(code));
  std::memcpy(r.name, name, std::strlen(name));
  return r;
}
std::string section(int16_t n) {
  tagZFL_CodeMS_Section s{};
  s.count = n;
  return bytesOf(s);
}

class CodeText : public MasterFolder {
 protected:
  std::string codeHead() const {
    std::string h = headBytes(24334, {2, 0, 3, 3});
    h[10] = 1;   // the host's flag, as the import's header carries it
    return h;
  }
  std::string binary() const { return kmt("ACODETBL.KMT"); }
  std::string textFile() const { return kmt("ACODETBL.txt"); }
  uint32_t lastKeyed() const {
    uint32_t code = 0;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") code = static_cast<uint32_t>(e.code);
    return code;
  }
  // The head lines of a text file of this folder.
  std::string headLines() const {
    return "//\n// [FileName: " + std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) +
           "Bzi_kmt\\ACODETBL.txt]\n// 行はコメントです。\n//+----+--------------------+-+ \n";
  }
};

TEST_F(CodeText, ExportWritesEveryTableInItsColumns) {
  write(binary(), codeHead() + section(2) + bytesOf(usage(1, "KYU", "給水", 'W')) + bytesOf(usage(12, "HAI", "排水", 0)) +
                      section(1) + bytesOf(pipeCode("PSGP", "配管用炭素鋼鋼管", "SGP", "GP", 1.5f)) + section(1) +
                      bytesOf(joint("TSGE", "ねじ込み継手")));
  EXPECT_EQ(ExportCodeTableText(), ACD_MSG_CODETEXT_DONE);
  EXPECT_EQ(lastKeyed(), ACD_MSG_CODETEXT_DONE);
  std::string want = headLines();
  want += "[YOTO]=2\n";
  want += " 1 KYU  給水                 W\n";
  want += "12 HAI  排水                  \n";
  want += "//--+----------------------------------+------+----+--------+ \n";
  want += "[PIPE]=1\n";
  want += "PSGP 配管用炭素鋼鋼管                   SGP    GP   1.500000\n";
  want += "//--+---------+---------+ \n";
  want += "[TUGI]=1\n";
  want += "TSGE ねじ込み継手        \n";
  want += "//--+----+----+----+----+----+ \n";
  EXPECT_EQ(read(textFile()), want);
}

TEST_F(CodeText, ATableWithoutUsagesKeepsTheSeparators) {
  write(binary(), codeHead() + section(0) + section(1) + bytesOf(pipeCode("VP00", "硬質塩ビ", "VP", "VP", 0.25f)) + section(0));
  EXPECT_EQ(ExportCodeTableText(), ACD_MSG_CODETEXT_DONE);
  std::string want = headLines();
  want += "//--+----------------------------------+------+----+--------+ \n";
  want += "[PIPE]=1\n";
  want += "VP00 硬質塩ビ                           VP     VP   0.250000\n";
  want += "//--+---------+---------+ \n";
  want += "//--+----+----+----+----+----+ \n";
  EXPECT_EQ(read(textFile()), want);
}

TEST_F(CodeText, ImportBuildsTheBinaryFileAndExportReadsItBack) {
  std::string text = headLines();
  text += "[YOTO]=3\n";
  text += " 1 KYU  給水                 W\n";
  text += " 2 HAI  排水                  \n";
  // a name that fills its 20 columns, the mark right after the blank that follows them
  text += " 3 REI  冷温水往還管系統ＡＢ R\n";
  text += "[PIPE]=1\n";
  // A name one byte longer than its 34 columns: its last double-byte character would be cut in
  // two and is dropped.
  std::string longName = "a";
  for (int i = 0; i < 17; ++i) longName += "管";
  const std::string line = "PSGP " + longName + "SGP    GP   0.300000";
  text += line + "\n";
  text += "[TUGI]=1\n";
  text += "TSGE ねじ込み継手\n";
  write(textFile(), text);
  EXPECT_EQ(ImportCodeTableText(), ACD_MSG_CODETEXT_DONE);

  std::string want = codeHead() + section(3) + bytesOf(usage(1, "KYU", "給水", 'W')) + bytesOf(usage(2, "HAI", "排水", 0)) +
                     bytesOf(usage(3, "REI", "冷温水往還管系統ＡＢ", 'R'));
  want += section(1);
  std::string name = longName.substr(0, 1 + 16 * 2);
  ZFL_CPipeCode pipes(-1);
  ASSERT_EQ(pipes.GetNum(), 1);
  EXPECT_EQ(std::string(pipes.GetData(0)->name), name);
  EXPECT_FLOAT_EQ(pipes.GetData(0)->value, 0.3f);

  ZFL_CYotoCode usages(-1);
  ASSERT_EQ(usages.GetNum(), 3);
  EXPECT_STREQ(usages.GetName("REI"), "冷温水往還管系統ＡＢ");
  EXPECT_EQ(usages.GetFig("REI"), 'R');
  EXPECT_STREQ(usages.GetName("HAI"), "排水");
  EXPECT_EQ(usages.GetFig("KYU"), 'W');
  EXPECT_EQ(usages.GetFig("HAI"), 0);
  ZFL_CTugiteCode joints(-1);
  ASSERT_EQ(joints.GetNum(), 1);
  EXPECT_STREQ(joints.GetCode("ねじ込み継手"), "TSGE");

  // Exported again and imported again: the same binary file.
  const std::string first = read(binary());
  EXPECT_EQ(first.substr(0, 64 + 32 + 3 * 32), want.substr(0, 64 + 32 + 3 * 32));
  EXPECT_EQ(ExportCodeTableText(), ACD_MSG_CODETEXT_DONE);
  EXPECT_EQ(ImportCodeTableText(), ACD_MSG_CODETEXT_DONE);
  EXPECT_EQ(read(binary()), first);
}

TEST_F(CodeText, UnknownSectionHeadsSkipTheirRows) {
  std::string text = "[KIKI]=3\n 9 XXX  機器                  \n[TUGI]=1\nTSGE ねじ込み\n[OTHER]\nTSGF フランジ\n";
  write(textFile(), text);
  EXPECT_EQ(ImportCodeTableText(), ACD_MSG_CODETEXT_DONE);
  // The unknown head and its row are skipped; the second unknown head leaves the joint section
  // on. The file has no tables yet, so the two the text lacks stay empty; the joint count is the
  // rows that follow its head, not the stale 1 written in it.
  EXPECT_EQ(read(binary()), codeHead() + section(0) + section(0) + section(2) + bytesOf(joint("TSGE", "ねじ込み")) +
                                bytesOf(joint("TSGF", "フランジ")));
}

// Texts lacking a section or with their sections in another order: every table is read back
// from the binary file in its own place, and a table the text lacks keeps the rows it had.
TEST_F(CodeText, SectionsAreKnownByTheirHeadsInAnyOrder) {
  const tagZFL_CodeMS_Yoto oldUsage = usage(7, "OLD", "旧用途", 'O');
  const tagZFL_CodeMS_Pipe oldPipe = pipeCode("OLDP", "旧直管", "OP", "O", 2.0f);
  const tagZFL_CodeMS_Tugite oldJoint = joint("OLDJ", "旧継手");
  const std::string before = codeHead() + section(1) + bytesOf(oldUsage) + section(1) + bytesOf(oldPipe) + section(1) +
                             bytesOf(oldJoint);
  const std::string yoto = "[YOTO]=2\n 1 KYU  給水                 W\n 2 HAI  排水                  \n";
  const std::string pipe = "[PIPE]=1\nPSGP 配管用炭素鋼鋼管                   SGP    GP   1.500000\n";
  const std::string tugi = "[TUGI]=1\nTSGE ねじ込み継手\n";
  const tagZFL_CodeMS_Yoto newUsages[] = {usage(1, "KYU", "給水", 'W'), usage(2, "HAI", "排水", 0)};
  const tagZFL_CodeMS_Pipe newPipe = pipeCode("PSGP", "配管用炭素鋼鋼管", "SGP", "GP", 1.5f);
  const tagZFL_CodeMS_Tugite newJoint = joint("TSGE", "ねじ込み継手");
  struct Case {
    const char* what;
    std::string text;
    bool newYoto, newPipe, newTugi;
  };
  const Case cases[] = {
      {"no usages", pipe + tugi, false, true, true},
      {"no pipes", yoto + tugi, true, false, true},
      {"no joints", yoto + pipe, true, true, false},
      {"joints, usages, pipes", tugi + yoto + pipe, true, true, true},
      {"pipes, joints", pipe + tugi, false, true, true},
      {"only joints", tugi, false, false, true},
      {"no section at all", "// nothing\n", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(binary(), before);
    write(textFile(), headLines() + c.text);
    EXPECT_EQ(ImportCodeTableText(), ACD_MSG_CODETEXT_DONE);
    std::string want = codeHead();
    want += c.newYoto ? section(2) + bytesOf(newUsages[0]) + bytesOf(newUsages[1]) : section(1) + bytesOf(oldUsage);
    want += section(1) + (c.newPipe ? bytesOf(newPipe) : bytesOf(oldPipe));
    want += section(1) + (c.newTugi ? bytesOf(newJoint) : bytesOf(oldJoint));
    EXPECT_EQ(read(binary()), want);

    ZFL_CYotoCode usages(-1);
    ZFL_CPipeCode pipes(-1);
    ZFL_CTugiteCode joints(-1);
    ASSERT_EQ(usages.GetNum(), c.newYoto ? 2 : 1);
    ASSERT_EQ(pipes.GetNum(), 1);
    ASSERT_EQ(joints.GetNum(), 1);
    EXPECT_STREQ(usages.GetData(0)->code, c.newYoto ? "KYU" : "OLD");
    EXPECT_STREQ(pipes.GetData(0)->code, c.newPipe ? "PSGP" : "OLDP");
    EXPECT_FLOAT_EQ(pipes.GetData(0)->value, c.newPipe ? 1.5f : 2.0f);
    EXPECT_STREQ(joints.GetData(0)->name, c.newTugi ? "ねじ込み継手" : "旧継手");
  }
}

// A count in a head that does not match its rows: the rows under the head are what counts, so
// the next table does not start inside this one.
TEST_F(CodeText, AStaleCountDoesNotShiftTheNextTable) {
  write(textFile(), headLines() + "[YOTO]=1\n 1 KYU  給水                 W\n 2 HAI  排水                  \n" +
                        "[TUGI]=3\nTSGE ねじ込み継手\n");
  EXPECT_EQ(ImportCodeTableText(), ACD_MSG_CODETEXT_DONE);
  ZFL_CYotoCode usages(-1);
  ZFL_CTugiteCode joints(-1);
  ASSERT_EQ(usages.GetNum(), 2);
  EXPECT_STREQ(usages.GetData(1)->code, "HAI");
  EXPECT_EQ(ZFL_CPipeCode(-1).GetNum(), 0);
  ASSERT_EQ(joints.GetNum(), 1);
  EXPECT_STREQ(joints.GetData(0)->code, "TSGE");
}

TEST_F(CodeText, BadLinesAreRefusedAndTheBinaryFileStays) {
  const std::string before = codeHead() + section(1) + bytesOf(usage(1, "KYU", "給水", 'W')) + section(0) + section(0);
  const char* bad[] = {
      "[YOTO]=two\n",
      "[YOTO]=1\nXX KYU  給水\n",
      "[PIPE]=1\nPSGP 配管\n",
      "[PIPE]=1\nPSGP 配管用炭素鋼鋼管                   SGP    GP   abc\n",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    write(binary(), before);
    write(textFile(), text);
    EXPECT_EQ(ImportCodeTableText(), ACD_MSG_CODETEXT_READ);
    EXPECT_EQ(lastKeyed(), ACD_MSG_CODETEXT_READ);
    EXPECT_EQ(read(binary()), before);
  }
  std::filesystem::remove(textFile());
  EXPECT_EQ(ImportCodeTableText(), ACD_MSG_CODETEXT_OPEN);
  EXPECT_EQ(read(binary()), before);
}

TEST_F(CodeText, TheEquipmentNamesTheCodeFile) {
  struct Case {
    int equip;
    const char* file;
  };
  for (Case c : {Case{4, "ECODETBL"}, Case{6, "SCODETBL"}, Case{5, "ACODETBL"}, Case{1, "ACODETBL"}}) {
    SCOPED_TRACE(c.file);
    BGB_sCSys.curEquip = c.equip;
    write(kmt(std::string(c.file) + ".KMT"), codeHead() + section(0) + section(0) + section(1) + bytesOf(joint("T", "J")));
    EXPECT_EQ(ExportCodeTableText(), ACD_MSG_CODETEXT_DONE);
    EXPECT_NE(read(kmt(std::string(c.file) + ".txt")).find("[TUGI]=1\nT    J"), std::string::npos);
  }
  BGB_sCSys.curEquip = 5;
  EXPECT_EQ(acdCodeTextPath("C:\\a.b\\ACODETBL.KMT"), "C:\\a.b\\ACODETBL.txt");
  EXPECT_EQ(acdCodeTextPath("C:\\a.b\\CODE"), "C:\\a.b\\CODE.txt");
}

}  // namespace
