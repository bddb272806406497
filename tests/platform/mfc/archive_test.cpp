// The archive's count encoding at each of its thresholds, blocks written and read back, and the
// end of the file met while reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mfc/afxarch.h"
#include "temp_folder.h"

namespace {

// Writes each count in front of a three-byte tail, checks the file's length, then reads both back;
// the tail comes out right only if ReadCount took exactly the bytes WriteCount made.
TEST(Archive, CountsTakeTwoSixOrFourteenBytesAndComeBack) {
  TempFolder tmp("hs_archive");
  ASSERT_FALSE(tmp.path.empty());
  const std::string path = tmp.file("counts.bin");
  struct Case {
    uint64_t count;
    ULONGLONG bytes;
  };
  // A field gives up its largest value as the mark that a wider one follows. 0xFFFE still fits in
  // 2 bytes, 0xFFFF needs 2 + 4 = 6, and 0xFFFFFFFF needs 2 + 4 + 8 = 14.
  const Case cases[] = {{0, 2}, {3, 2}, {0xFFFE, 2}, {0xFFFF, 6}, {0xFFFFFFFEull, 6}, {0xFFFFFFFFull, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    {
      CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      ar.WriteCount(c.count);
      const char tail[3] = {'a', 'b', 'c'};
      ar.Write(tail, 3);
      ar.Close();
      EXPECT_EQ(f.GetLength(), c.bytes + 3);
    }
    CFile f(path.c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    EXPECT_EQ(ar.ReadCount(), c.count);
    char tail[3] = {};
    ar.ReadExact(tail, 3);
    EXPECT_EQ(std::string(tail, 3), "abc");
  }
}

TEST(Archive, ReadingPastTheEndOrTheWrongWayThrows) {
  TempFolder tmp("hs_archive");
  ASSERT_FALSE(tmp.path.empty());
  const std::string path = tmp.file("short.bin");
  {
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    ar.WriteCount(2);
    char one = 1;
    ar.Write(&one, 1);
    // -1 stands for "nothing thrown", so a call that returns normally fails the check below.
    int cause = -1;
    try {
      ar.ReadCount();
    } catch (CArchiveException* e) {
      cause = e->m_cause;
      // MFC exceptions are thrown by pointer, and the catcher has to free them.
      e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::writeOnly);
  }
  CFile f(path.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  EXPECT_EQ(ar.ReadCount(), 2u);
  char block[4] = {};
  int cause = -1;
  try {
    // One byte follows the count, so asking for four runs into the end.
    ar.ReadExact(block, 4);
  } catch (CArchiveException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
}

}  // namespace
