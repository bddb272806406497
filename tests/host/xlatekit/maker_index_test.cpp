// The maker index reader (cellkit) on index files written by the test.
#include <gtest/gtest.h>

#include <string>

#include "cml_maker.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class MakerIndex : public HostTest {
 protected:
  int open(const std::string& text, int* n) {
    folder.write("A.IDX", text);
    return reader.Open(folder.file("A.IDX").c_str(), n);
  }
  TempFolder folder{"hs_idx"};
  CML_CAttrItem reader;
};

TEST_F(MakerIndex, PartsWithTheirOutlinesConnectionsAndAttributes) {
  int n = 0;
  ASSERT_TRUE(open("NAME,MAKERCODE,SPVER\r\nx,ABC123,7\r\n"
                   "PART,1,50050501100010,BX-1,Boiler,B.DAT,\r\nDXF,1,P.DXF\r\nDXF,7,O.DXF\r\n"
                   "CONN,2,1,3,400,300,10,20,30,90,45\r\nATTR,1,cap,100,kW\r\nATTR,0,note,x,\r\n"
                   "; a comment\r\n\r\nPART,2,50052501000010,FN-1,Fan,F.DAT,1\r\n",
                   &n));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(reader.FormatByte(), 1);
  EXPECT_EQ(reader.Version(), 7);
  EXPECT_EQ(reader.MakerCode(), "ABC123");
  B_CAEAR<CML_DxfFileInfo> dxf(10, 10);
  B_CAEAR<CML_ConnectInfo> conn(10, 10);
  CML_MakerCompInfo info;
  ASSERT_TRUE(reader.GetDxfFileName(1, &dxf, &conn, &info));
  ASSERT_EQ(dxf.count, 2u);
  EXPECT_EQ(dxf.GetAt(1)->kind, 7);
  EXPECT_STREQ(dxf.GetAt(1)->fileName, "O.DXF");
  ASSERT_EQ(conn.count, 1u);
  const CML_ConnectInfo& c = *conn.GetAt(0);
  EXPECT_EQ(c.kind, 2);
  EXPECT_EQ(c.joint, 1);
  EXPECT_EQ(c.usage, 3);
  EXPECT_EQ(c.size1, 400);
  EXPECT_EQ(c.size2, 300);
  EXPECT_DOUBLE_EQ(c.z, 30);
  EXPECT_DOUBLE_EQ(c.angle, 90);
  EXPECT_DOUBLE_EQ(c.elevation, 45);
  EXPECT_EQ(info.text3, "BX-1");
  EXPECT_EQ(info.format, 1);
  CML_MakerAttrData a;
  int end = 0, seen = 0;
  ASSERT_TRUE(reader.GetFirstData(1, &a));
  for (; !end; ++seen) ASSERT_TRUE(reader.GetNextData(&a, &end));
  EXPECT_EQ(seen, 2);
  ASSERT_TRUE(reader.GetDxfFileName(2, &dxf, &conn, &info));
  EXPECT_EQ(dxf.count, 0u);
  EXPECT_EQ(info.text6, "1");
  EXPECT_FALSE(reader.GetDxfFileName(3, &dxf, &conn, &info));
}

TEST_F(MakerIndex, AHeadWithoutVersionIsFormatZero) {
  int n = -1;
  ASSERT_TRUE(open("MAKERCODE\r\nABC123\r\n", &n));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(reader.FormatByte(), 0);
  EXPECT_EQ(reader.Version(), -1);
}

TEST_F(MakerIndex, MalformedFilesAreRefused) {
  const char* const bad[] = {
      "SPVER\r\n6\r\n",                                                     // no MAKERCODE
      "MAKERCODE\r\n",                                                      // no values
      "MAKERCODE\r\nA\r\nDXF,1,P.DXF\r\n",                                  // an outline before a part
      "MAKERCODE\r\nA\r\nPART,1,5,M,N,D,\r\nDXF,8,P.DXF\r\n",               // outline kind past 7
      "MAKERCODE\r\nA\r\nPART,1,5,M,N,D,\r\nCONN,2,0,1,x,0,0,0,0,0,0\r\n",  // a size that is no number
      "MAKERCODE\r\nA\r\nPART,1,5,M,N,D,\r\nCONN,2,0,1,99999,0,0,0,0,0,0\r\n",   // a size past 16 bits
      "MAKERCODE\r\nA\r\nPART,1,5,M,N,D,\r\nWHAT,1\r\n",                    // an unknown record
  };
  for (const char* text : bad) {
    int n = 0;
    EXPECT_FALSE(open(text, &n)) << text;
  }
  int n = 0;
  EXPECT_FALSE(reader.Open(folder.file("none.IDX").c_str(), &n));
}

}  // namespace
