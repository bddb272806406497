// CFile and CStdioFile: open modes, text lines with Windows line ends, status, failures.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "mfc/afx.h"
#include "temp_folder.h"

namespace {

// Gives each test a folder of its own; a fatal failure in SetUp keeps the test body from running
// when no folder could be made.
class Files : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir.empty()); }
  std::string read(const std::string& rel) {
    // Binary mode shows the line ends as they are stored, not translated.
    std::ifstream in(dir + "/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Joins with a backslash, so every path given to the file classes mixes separators and must be
  // resolved by them.
  CString win(const char* rel) { return CString(dir.c_str()) + "\\" + rel; }
  TempFolder folder;
  // Must stay below folder: members are initialized in the order they are declared, and this one
  // copies folder's path.
  std::string dir = folder.path;
};

TEST_F(Files, TextLinesRoundTripWithWindowsLineEnds) {
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(win("bzifig.txt"), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite));
    f.WriteString("DDCTD01STT,ｽﾄｯｸ分類\n");
    f.WriteString("2行目\n");
  }
  // The file object went out of scope above, which closed it, so the text has reached the disk.
  // Each "\n" written became "\r\n".
  EXPECT_EQ(read("bzifig.txt"), "DDCTD01STT,ｽﾄｯｸ分類\r\n2行目\r\n");

  CStdioFile f;
  // Opened in capitals although it was created in small letters: the name is found in any case,
  // and GetFileName gives it back as asked for.
  ASSERT_TRUE(f.Open(win("BZIFIG.TXT"), CFile::modeRead | CFile::typeText));
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, "DDCTD01STT,ｽﾄｯｸ分類");
  char buf[5];
  // "2" and "行" use three of the four bytes. The next character needs two, so the read stops short
  // instead of splitting it.
  EXPECT_STREQ(f.ReadString(buf, sizeof buf), "2行");   // four bytes of room: "目" waits
  EXPECT_STREQ(f.ReadString(buf, sizeof buf), "目\n");
  EXPECT_FALSE(f.ReadString(line));
  EXPECT_EQ(f.ReadString(buf, sizeof buf), nullptr);
  EXPECT_EQ(f.GetFileName(), "BZIFIG.TXT");
  EXPECT_EQ(f.GetFileTitle(), "BZIFIG");
}

// A line that ends in a lead byte without its trail keeps its line end: two lines stay two.
TEST_F(Files, StrayLeadByteBeforeALineEnd) {
  for (const char* mode : {"text", "binary"}) {
    SCOPED_TRACE(mode);
    bool text = mode[0] == 't';
    std::ofstream(dir + "/stray.txt", std::ios::binary) << "a\x82\r\nb\x82\nc\x82";
    CStdioFile f;
    ASSERT_TRUE(f.Open(win("stray.txt"), CFile::modeRead | (text ? CFile::typeText : CFile::typeBinary)));
    char buf[16];
    // Text mode folds "\r\n" into "\n" and binary mode keeps both bytes; pairing 0x82 with the
    // byte after it would swallow part of the line end.
    EXPECT_STREQ(f.ReadString(buf, sizeof buf), text ? "a\x82\n" : "a\x82\r\n");
    EXPECT_STREQ(f.ReadString(buf, sizeof buf), "b\x82\n");
    EXPECT_STREQ(f.ReadString(buf, sizeof buf), "c\x82");
    EXPECT_EQ(f.ReadString(buf, sizeof buf), nullptr);
  }
}

TEST_F(Files, OpenModesCreateTruncateOrKeep) {
  std::ofstream(dir + "/m.bin", std::ios::binary) << "abcdef";
  CFile keep;
  // modeCreate alone would empty an existing file; modeNoTruncate keeps the six bytes, so the
  // write at offset 2 changes only "cd".
  ASSERT_TRUE(keep.Open(win("m.bin"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
  EXPECT_EQ(keep.GetLength(), 6u);
  keep.Seek(2, CFile::begin);
  keep.Write("XY", 2);
  char b[4] = {};
  keep.SeekToBegin();
  EXPECT_EQ(keep.Read(b, 3), 3u);
  EXPECT_STREQ(b, "abX");
  keep.Close();
  EXPECT_EQ(read("m.bin"), "abXYef");

  CFile write;
  ASSERT_TRUE(write.Open(win("m.bin"), CFile::modeWrite));   // existing file, not truncated
  write.Write("1", 1);
  write.Close();
  EXPECT_EQ(read("m.bin"), "1bXYef");

  // The constructor opens the file at once, and modeCreate without modeNoTruncate empties it.
  CFile trunc(win("m.bin"), CFile::modeCreate | CFile::modeWrite);
  trunc.Close();
  EXPECT_EQ(read("m.bin"), "");
}

TEST_F(Files, FailuresAreReportedByCauseAndStatusFindsFiles) {
  CFile f;
  CFileException e;
  EXPECT_FALSE(f.Open(win("none.mdb"), CFile::modeWrite, &e));   // writing does not create
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  // Creating a file does not create the folders above it.
  EXPECT_FALSE(f.Open(win("no\\such\\x.txt"), CFile::modeCreate | CFile::modeWrite, &e));
  bool thrown = false;
  try {
    CStdioFile g(win("none.txt"), CFile::modeRead);
  } catch (CFileException* ex) {
    // Both fields are read before Delete, which ends the exception's life.
    thrown = ex->m_cause == CFileException::fileNotFound && ex->m_strFileName == win("none.txt");
    ex->Delete();
  }
  EXPECT_TRUE(thrown);

  std::ofstream(dir + "/MUS00001.MDB") << "12345";
  CFileStatus st;
  ASSERT_TRUE(CFile::GetStatus(win("mus00001.mdb"), st));
  EXPECT_EQ(st.m_size, 5u);
  EXPECT_FALSE(CFile::GetStatus(win("MUS00002.MDB"), st));
  // The old name is given in small letters while the file has capitals, so Rename has to match
  // names as GetStatus does.
  CFile::Rename(win("mus00001.mdb"), win("MUS00002.MDB"));
  EXPECT_TRUE(CFile::GetStatus(win("MUS00002.MDB"), st));
  CFile::Remove(win("MUS00002.MDB"));
  EXPECT_FALSE(CFile::GetStatus(win("MUS00002.MDB"), st));
}

}  // namespace
