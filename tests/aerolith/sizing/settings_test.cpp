// The calculator's settings file: defaults of a missing file, malformed values, ranges checked on
// reading, and what the setters write.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "acd_dm90.h"
#include "host_test.h"
#include "temp_folder.h"
#include "win32/win32.h"

namespace {

// Runs the settings reader and writer against an ini file in a temporary folder. The fixture gives
// the manager a file name but creates no file, so a test starts from the missing-file state until
// put or a setter writes something. put goes through the Windows profile call rather than the
// manager, which lets a test store text the setters would not produce, and fileText returns the
// raw text to compare with what the setters wrote. SetFileName has to succeed before the other
// calls, since a manager without a file name answers 0.
class Settings : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty
    // folder path.
    ASSERT_FALSE(dir.path.empty());
    path = dir.file("DMeaSure.ini");
    ASSERT_EQ(m.SetFileName(path.c_str()), 1);
  }
  // The assertion leaves only this helper when the write fails; the calling test goes on and is
  // reported as failed.
  void put(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, path.c_str()));
  }
  // A file that cannot be opened yields an empty string, so a search in it fails rather than
  // crashes.
  std::string fileText() const {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  TempFolder dir;
  std::string path;
  ACD_DMeaSureDataManeger m;
};

TEST_F(Settings, MissingFileGivesTheDefaults) {
  // Each start value differs from its expected default, so a getter that returns 1 without storing
  // anything is noticed. That is why way starts at -1: its default is 0.
  int x = 0, y = 0, layout = 0, count = 0, size = 0, way = -1;
  EXPECT_EQ(m.GetWindowPos(&x, &y), 1);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 100);
  EXPECT_EQ(m.GetWindowSize(&layout), 1);
  EXPECT_EQ(layout, 1);
  const double rough[4] = {0.18, 0.18, 0.30, 0.045}, dens[4] = {1.20, 1.20, 998.2, 0.598},
               visc[4] = {15.18, 15.18, 1.00, 0.20};
  const int counts[4] = {2, 3, 41, 41};
  for (int medium = 0; medium < 4; ++medium) {
    SCOPED_TRACE(medium);
    double v = 0;
    EXPECT_EQ(m.GetMensodo(&v, medium), 1);
    EXPECT_DOUBLE_EQ(v, rough[medium]);
    EXPECT_EQ(m.GetMitsudo(&v, medium), 1);
    EXPECT_DOUBLE_EQ(v, dens[medium]);
    EXPECT_EQ(m.GetDonendo(&v, medium), 1);
    EXPECT_DOUBLE_EQ(v, visc[medium]);
    EXPECT_EQ(m.GetSizeCount(&count, medium), 1);
    EXPECT_EQ(count, counts[medium]);
  }
  double start = 0, pitch = 0;
  // Row 0 is the rectangular series, asked for with shape 0; rows 1 to 3 are the round ranges of
  // the same number, asked for with shape 1.
  const double series[4][2] = {{150, 50}, {100, 25}, {350, 50}, {1100, 100}};
  EXPECT_EQ(m.GetSizePair(&start, &pitch, 1, 0), 1);
  EXPECT_EQ(start, series[0][0]);
  EXPECT_EQ(pitch, series[0][1]);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(m.GetSizePair(&start, &pitch, n, 1), 1);
    EXPECT_EQ(start, series[n][0]);
    EXPECT_EQ(pitch, series[n][1]);
  }
  double inner = 0;
  for (int medium : {2, 3}) {
    EXPECT_EQ(m.GetPipeSize(&size, &inner, 9, medium), 1);
    EXPECT_EQ(size, 50);
    EXPECT_DOUBLE_EQ(inner, 52.9);
    // Row 42 lies beyond the default count of 41 and still has a default, so the count does not
    // limit which rows can be read.
    EXPECT_EQ(m.GetPipeSize(&size, &inner, 42, medium), 1);
    EXPECT_EQ(size, 6);
    EXPECT_DOUBLE_EQ(inner, 6.5);
  }
  double vel = 0;
  EXPECT_EQ(m.GetRyusoku(&size, &vel, 3), 1);
  EXPECT_EQ(size, 125);
  EXPECT_DOUBLE_EQ(vel, 3.5);
  double f = 0, r = 0, riser = 0;
  EXPECT_EQ(m.GetJyokiRyusoku(&size, &inner, &f, &r, &riser, 2), 1);
  EXPECT_EQ(size, 25);
  EXPECT_DOUBLE_EQ(inner, 27.6);
  EXPECT_DOUBLE_EQ(f, 40.0);
  EXPECT_DOUBLE_EQ(r, 7.5);
  EXPECT_DOUBLE_EQ(riser, 10.3);
  EXPECT_EQ(m.GetCalcWay(&way), 1);
  EXPECT_EQ(way, 0);
  int16_t kei = 0;
  double coef = 0, ver = 0;
  EXPECT_EQ(m.GetRyusokuCoef(&coef), 1);
  EXPECT_EQ(coef, 110);
  EXPECT_EQ(m.GetBorderKei(&kei), 1);
  EXPECT_EQ(kei, 50);
  EXPECT_EQ(m.GetBorderVer(&ver), 1);
  EXPECT_DOUBLE_EQ(ver, 999.9);
  // Nothing read created the file.
  EXPECT_FALSE(std::ifstream(path).good());
}

TEST_F(Settings, WindowPosition) {
  // An unreadable field falls back to 0 for x and 400 for y, not to the 100,100 of a missing file.
  // With ",5" the empty first field costs the second one too: y is 400, not 5.
  struct Case {
    const char* text;
    int x, y;
  } cases[] = {{"250,300", 250, 300}, {"abc", 0, 400}, {"250,xyz", 250, 400}, {",5", 0, 400}, {"-20,50", -20, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    put("DuctMater", "WindowPos", c.text);
    int x = 9, y = 9;
    EXPECT_EQ(m.GetWindowPos(&x, &y), 1);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST_F(Settings, RangeCheckedValues) {
  // A value out of range gives the default, not the nearest limit: Border_Ver 1000 gives 999.9 and
  // Ryusoku_Coef 0.5 gives 110, while 1 is accepted. Calc_Way drops the fraction, so 1.7 counts as
  // 1. Border_Kei is a 16-bit value: 70000 comes back as 70000 - 65536 = 4464, which is in range.
  struct Case {
    const char* key;
    const char* text;
    double expected;
  } cases[] = {
      {"WindowSize", "0", 0},         {"WindowSize", "2", 1},       {"WindowSize", "x", 1},
      {"Calc_Way", "1.7", 1},         {"Calc_Way", "2", 0},         {"Calc_Way", "q", 0},
      {"Ryusoku_Coef", "0.5", 110},   {"Ryusoku_Coef", "999", 999}, {"Ryusoku_Coef", "1", 1},
      {"Border_Kei", "-3", 50},       {"Border_Kei", "70000", 4464}, {"Border_Kei", "9999", 9999},
      {"Border_Ver", "1000", 999.9},  {"Border_Ver", "-1", 999.9},  {"Border_Ver", "12.5", 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    const std::string k = c.key;
    put(k == "WindowSize" ? "DuctMater" : "MizuPipe", c.key, c.text);
    // A double holds the int, 16-bit and floating results exactly, so one comparison serves all
    // the keys.
    double got = -1;
    if (k == "WindowSize") {
      int v = -1;
      EXPECT_EQ(m.GetWindowSize(&v), 1);
      got = v;
    } else if (k == "Calc_Way") {
      int v = -1;
      EXPECT_EQ(m.GetCalcWay(&v), 1);
      got = v;
    } else if (k == "Ryusoku_Coef") {
      EXPECT_EQ(m.GetRyusokuCoef(&got), 1);
    } else if (k == "Border_Kei") {
      int16_t v = -1;
      EXPECT_EQ(m.GetBorderKei(&v), 1);
      got = v;
    } else {
      EXPECT_EQ(m.GetBorderVer(&got), 1);
    }
    EXPECT_DOUBLE_EQ(got, c.expected);
  }
}

TEST_F(Settings, MalformedRowsFallBackFieldByField) {
  double start = -1, pitch = -1;
  put("KakuDuct", "Size1", "200");
  EXPECT_EQ(m.GetSizePair(&start, &pitch, 1, 0), 1);
  EXPECT_EQ(start, -1);   // no comma: the caller's values stay
  EXPECT_EQ(pitch, -1);
  // Only the unreadable first field takes the default of round range 2, which is 350; the 75 is
  // kept.
  put("MaruDuct", "Size2", "abc,75");
  EXPECT_EQ(m.GetSizePair(&start, &pitch, 2, 1), 1);
  EXPECT_EQ(start, 350);
  EXPECT_EQ(pitch, 75);
  // Only the rectangular W series and the three round ranges are served.
  EXPECT_EQ(m.GetSizePair(&start, &pitch, 2, 0), 0);
  EXPECT_EQ(m.GetSizePair(&start, &pitch, 4, 1), 0);
  EXPECT_EQ(m.GetSizePair(&start, &pitch, 1, 2), 0);

  int size = -1;
  double inner = -1, fwd = -1, rev = -1, riser = -1;
  // The third field falls back to 40.0 and reading goes on to 6.6. No comma follows that, so the
  // fifth value is never reached.
  put("JyokiPipe", "Ryusoku1", "20,21.6,x,6.6");
  EXPECT_EQ(m.GetJyokiRyusoku(&size, &inner, &fwd, &rev, &riser, 1), 1);
  EXPECT_EQ(size, 20);
  EXPECT_DOUBLE_EQ(inner, 21.6);
  EXPECT_DOUBLE_EQ(fwd, 40.0);
  EXPECT_DOUBLE_EQ(rev, 6.6);
  EXPECT_DOUBLE_EQ(riser, -1);   // parsing stopped at the missing comma
  EXPECT_EQ(m.GetJyokiRyusoku(&size, &inner, &fwd, &rev, &riser, 16), 0);

  // Unlike the duct size pair, a velocity row without a comma makes the getter return 0.
  put("MizuPipe", "Ryusoku2", "75");
  double vel = -1;
  EXPECT_EQ(m.GetRyusoku(&size, &vel, 2), 0);
  EXPECT_EQ(m.GetRyusoku(&size, &vel, 5), 0);
  put("MizuPipe", "Size3", "x,13.5");
  EXPECT_EQ(m.GetPipeSize(&size, &inner, 3, 2), 1);
  EXPECT_EQ(size, 10);
  EXPECT_DOUBLE_EQ(inner, 13.5);
  // Medium 0 has no pipe sizes, so the request is refused whatever the file holds.
  EXPECT_EQ(m.GetPipeSize(&size, &inner, 3, 0), 0);

  put("KakuDuct", "Mensodo", "1,2");
  double v = 0;
  EXPECT_EQ(m.GetMensodo(&v, 0), 1);
  EXPECT_DOUBLE_EQ(v, 0.18);
  // A count with a fraction is rejected whole and gives 41, whereas Calc_Way cuts 1.7 down to 1.
  put("MizuPipe", "SizeCount", "12.5");
  int count = 0;
  EXPECT_EQ(m.GetSizeCount(&count, 2), 1);
  EXPECT_EQ(count, 41);
  // A number too long for an integer is held, not overflowed.
  put("MizuPipe", "SizeCount", "99999999999999999999");
  EXPECT_EQ(m.GetSizeCount(&count, 2), 1);
  EXPECT_EQ(count, 2147483647);
}

TEST_F(Settings, BadRequestsFailWithoutTouchingOutputs) {
  // This manager never receives a file name, so its getters and setters must fail and leave x and
  // d at 7.
  ACD_DMeaSureDataManeger none;
  int x = 7, y = 7;
  double d = 7;
  EXPECT_EQ(none.GetWindowPos(&x, &y), 0);
  EXPECT_EQ(none.GetMensodo(&d, 0), 0);
  EXPECT_EQ(none.SetWindowSize(0), 0);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(d, 7);
  EXPECT_EQ(none.SetFileName(nullptr), 0);
  EXPECT_EQ(m.GetWindowPos(nullptr, &y), 0);
  // Media run from 0 to 3; 4 and -1 test just outside both ends.
  EXPECT_EQ(m.GetMensodo(&d, 4), 0);
  EXPECT_EQ(m.SetMensodo(1.0, -1), 0);
  EXPECT_EQ(d, 7);
  // The refused SetMensodo must not have created the file either.
  EXPECT_FALSE(std::ifstream(path).good());
}

TEST_F(Settings, SettersWriteTheFormatsAndReadBack) {
  EXPECT_EQ(m.SetWindowPos(-20, 50), 1);
  EXPECT_EQ(m.SetWindowSize(0), 1);
  EXPECT_EQ(m.SetMitsudo(998.2, 2), 1);
  // Roughness is written with three decimals for medium 3 and two for medium 2, so 0.3 appears as
  // 0.30.
  EXPECT_EQ(m.SetMensodo(0.045, 3), 1);
  EXPECT_EQ(m.SetMensodo(0.3, 2), 1);
  EXPECT_EQ(m.SetDonendo(15.18, 0), 1);
  // GetSizePair refuses rectangular series 2, so this write can be checked only in the file's
  // text.
  EXPECT_EQ(m.SetSizePair(200, 25, 2, 0), 1);
  EXPECT_EQ(m.SetPipeSize(65, 67.9, 10, 3), 1);
  EXPECT_EQ(m.SetJyokiRyusoku(20, 21.6, 40, 6.6, 9.1, 1), 1);
  EXPECT_EQ(m.SetRyusoku(50, 2, 2), 1);
  EXPECT_EQ(m.SetRyusokuCount(4, 2), 1);
  EXPECT_EQ(m.SetRyusokuCoef(120), 1);
  EXPECT_EQ(m.SetBorderKei(65), 1);
  const std::string text = fileText();
  // The search ignores sections: it proves that a line was written, not under which heading.
  // Reading back through the getters below covers that for the window position and the pipe size.
  for (const char* line : {"WindowPos=-20,50", "WindowSize=0", "Mitsudo=998.2", "Mensodo=0.045", "Mensodo=0.30",
                           "Donendo=15.18", "Size2=200.0,25.0", "Size10=65,67.9", "Ryusoku1=20,21.6,40.0,6.6,9.1",
                           "Ryusoku2=50,2.0", "RyusokuCount=4", "Ryusoku_Coef=120.000000", "Border_Kei=65"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  int x = 0, y = 0, size = 0;
  double inner = 0;
  EXPECT_EQ(m.GetWindowPos(&x, &y), 1);
  EXPECT_EQ(x, -20);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(m.GetPipeSize(&size, &inner, 10, 3), 1);
  EXPECT_EQ(size, 65);
  EXPECT_DOUBLE_EQ(inner, 67.9);
}

}  // namespace
