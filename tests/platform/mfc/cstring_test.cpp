// CString holds CP932 bytes: byte lengths, and searches and case changes that never take a
// trail byte for an ASCII character.
#include <gtest/gtest.h>
#include <cstring>
#include "mfc/afx.h"
#include "throws.h"

namespace {

// Half-width katakana take one byte each and kanji two, so the first text is 4 + 4 = 8 bytes long.
TEST(CStringBytes, LengthsCountBytes) {
  EXPECT_EQ(CString("ｽﾄｯｸ分類").GetLength(), 8);
  EXPECT_EQ(CString("全角").GetLength(), 4);
  CString s;
  EXPECT_TRUE(s.IsEmpty());
  s = "ｻﾌﾞｾｯﾄ";
  EXPECT_EQ(std::strlen(static_cast<LPCTSTR>(s)), 6u);
  s.Empty();
  EXPECT_EQ(s.GetLength(), 0);
}

TEST(CStringBytes, CaseChangesLeaveDoubleByteCharactersAlone) {
  // "ヂ" ends in 0x61 ('a'); "ａｂ" are full-width letters.
  CString s("ddctd01 ａｂヂｱ");
  // Raising the trail byte 0x61 to 0x41 would turn "ヂ" into "ア".
  s.MakeUpper();
  EXPECT_EQ(s, "DDCTD01 ａｂヂｱ");
  s.MakeLower();
  EXPECT_EQ(s, "ddctd01 ａｂヂｱ");
}

TEST(CStringBytes, SearchesSkipTrailBytes) {
  // "表" and "ソ" end in 0x5C, the byte of '\\'.
  CString path("ACD\\表ソ");
  // The real backslash is at byte 3; the text after it holds 0x5C twice, at bytes 5 and 7, and
  // neither may count as a match.
  EXPECT_EQ(path.ReverseFind('\\'), 3);
  EXPECT_EQ(path.Find('\\', 4), -1);
  EXPECT_EQ(CString("表\\").Find('\\'), 2);
  EXPECT_EQ(CString("表\\").Find("\\"), 2);
  EXPECT_EQ(CString("ソ|").FindOneOf("|\\"), 2);
  CString r("表\\ソ");
  EXPECT_EQ(r.Replace('\\', '/'), 1);
  EXPECT_EQ(r, "表/ソ");
  CString t("ソ\\\\");
  // After the two backslashes comes the trail byte of "ソ", the same value. Trimming from the right
  // byte by byte would take it too and leave half a character.
  t.TrimRight('\\');
  EXPECT_EQ(t, "ソ");
  EXPECT_EQ(CString("a表b").Remove('\\'), 0);
}

TEST(CStringBytes, PartsClampToTheString) {
  CString s("route 501");
  struct Case { CString got; const char* want; };
  // A negative start counts as 0, a negative count gives nothing, a count that is too long stops
  // at the end, and a start beyond the end gives an empty string.
  const Case cases[] = {
      {s.Mid(6), "501"},      {s.Mid(6, 100), "501"}, {s.Mid(-3, 2), "ro"}, {s.Mid(20), ""},
      {s.Left(5), "route"},   {s.Left(-1), ""},       {s.Right(3), "501"},  {s.Right(99), "route 501"},
      {s.SpanExcluding(" "), "route"}, {s.SpanIncluding("erotu"), "route"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(s.Find("501"), 6);
  // The match begins at byte 6, so a search from 7 no longer sees it.
  EXPECT_EQ(s.Find("501", 7), -1);
  EXPECT_EQ(s.Find('x'), -1);
}

TEST(CStringBytes, FormatHasPrintfSemantics) {
  CString s;
  s.Format("%05.1f|%-4s|%d|%x", 3.14159, "ab", -7, 255);
  EXPECT_EQ(s, "003.1|ab  |-7|ff");
  s.Format("reibai 501 ^%f,%f", 100.0, 200.0);
  EXPECT_EQ(s, "reibai 501 ^100.000000,200.000000");
  s.AppendFormat("%s", "!");
  EXPECT_EQ(s.Right(1), "!");
  // Long enough to show a result cut to a small fixed buffer.
  std::string big(5000, 'x');
  s.Format("%s", big.c_str());
  EXPECT_EQ(s.GetLength(), 5000);
}

TEST(CStringBytes, TrimReplaceInsertDelete) {
  CString s("  全角 \t");
  s.Trim();
  EXPECT_EQ(s, "全角");
  CString r("a-b-c");
  EXPECT_EQ(r.Replace("-", "::"), 2);
  EXPECT_EQ(r, "a::b::c");
  r.Insert(0, "<");
  // The string is "<a::b::c" by now; three bytes from index 1 are "a::".
  r.Delete(1, 3);
  EXPECT_EQ(r, "<b::c");
  // An empty pattern matches nowhere; it must neither change the text nor loop for ever.
  EXPECT_EQ(r.Replace("", "x"), 0);
  int pos = 0;
  CString line("a,,b");
  // pos carries the place from call to call. The empty field between the two commas is skipped,
  // and the call that finds no more tokens sets pos to -1.
  EXPECT_EQ(line.Tokenize(",", pos), "a");
  EXPECT_EQ(line.Tokenize(",", pos), "b");
  line.Tokenize(",", pos);
  EXPECT_EQ(pos, -1);
}

TEST(CStringBytes, ComparisonsGoByUnsignedBytes) {
  EXPECT_GT(CString("ｱ").Compare("z"), 0);   // 0xB1 sorts after ASCII
  EXPECT_LT(CString("ab").Compare("abc"), 0);
  EXPECT_EQ(CString("ROUTE").CompareNoCase("route"), 0);
  // The trail bytes are 0x41 and 0x61, which differ only as 'A' and 'a' do, so folding case byte
  // by byte would call these two equal.
  EXPECT_NE(CString("ア").CompareNoCase("ヂ"), 0);
  EXPECT_LT(CString("A_").CompareNoCase("AA"), 0);   // folded to lower case: '_' before 'a'
  EXPECT_TRUE(CString("a") < CString("b"));
  EXPECT_TRUE(CString("x") == "x");
  EXPECT_TRUE("x" != CString("y"));
}

TEST(CStringBytes, BufferAccessAndJoining) {
  CString s("old");
  char* buf = s.GetBuffer(16);
  std::strcpy(buf, "新しい");
  // strcpy wrote behind the string's back; without a length, ReleaseBuffer measures up to the
  // terminator, three characters of two bytes.
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 6);
  s.GetBuffer(2);
  // A given length cuts the text there: two bytes are exactly the first character.
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, "新");
  CString joined = CString("route") + ' ' + "501" + CString("!");
  EXPECT_EQ(joined, "route 501!");
  joined += "?";
  EXPECT_EQ(joined.GetAt(0), 'r');
  joined.SetAt(0, 'R');
  EXPECT_EQ(joined[0], 'R');
  EXPECT_TRUE(throwsByPointer<CInvalidArgException>([&] { joined.GetAt(99); }));
  EXPECT_TRUE(throwsByPointer<CInvalidArgException>([&] { joined.SetAt(-1, 'x'); }));
}

}  // namespace
