// The typed arrays and maps.
#include <gtest/gtest.h>
#include "mfc/afx.h"
#include "throws.h"

namespace {

struct Elem {
  int a;
  double b;
};

// Follows one array through every change of size; each step starts from the contents the step
// before it left.
TEST(CArrayOf, GrowsInsertsAndRemovesLikeTheLibrary) {
  CArray<Elem, const Elem&> arr;
  arr.SetSize(3);
  EXPECT_EQ(arr.GetSize(), 3);
  EXPECT_EQ(arr[2].a, 0);   // new elements are zero
  arr[1] = {7, 1.5};
  // The size goes from 3 to 5 with zero elements at 3 and 4, then the new element lands at 5,
  // which makes 6.
  arr.InsertAt(5, Elem{9, 0}, 1);   // beyond the end: grows to the index first
  EXPECT_EQ(arr.GetSize(), 6);
  EXPECT_EQ(arr[5].a, 9);
  EXPECT_EQ(arr[4].a, 0);
  // The argument refers into the array's own storage. Two copies of 7 go to 0 and 1, and the old
  // elements 0 and 1 move to 2 and 3, for a size of 8.
  arr.InsertAt(0, arr[1], 2);   // an element of the array itself, copied before it moves
  EXPECT_EQ(arr[0].a, 7);
  EXPECT_EQ(arr[1].a, 7);
  EXPECT_EQ(arr[2].a, 0);
  EXPECT_EQ(arr[3].a, 7);
  arr.RemoveAt(0, 3);
  EXPECT_EQ(arr[0].a, 7);
  EXPECT_EQ(arr.GetUpperBound(), 4);
  // Five elements were left by the removal (8 - 3), so the added one gets index 5.
  EXPECT_EQ(arr.Add(Elem{11, 0}), 5);
  arr.SetAtGrow(8, Elem{12, 0});
  EXPECT_EQ(arr.GetSize(), 9);
}

TEST(CArrayOf, CopyAppendAndFaultsOutOfRange) {
  CWordArray a, b;
  a.Add(1);
  a.Add(2);
  b.Add(3);
  // Append answers the index of the first element it added, which is the old size.
  EXPECT_EQ(b.Append(a), 1);
  EXPECT_EQ(b.GetSize(), 3);
  EXPECT_EQ(b[2], 2);
  a.Copy(b);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a.GetAt(0), 3);
  EXPECT_TRUE(throwsByPointer<CInvalidArgException>([&] { a.GetAt(3); }));
  // Index 2 exists, but two elements from there would reach past the size of 3.
  EXPECT_TRUE(throwsByPointer<CInvalidArgException>([&] { a.RemoveAt(2, 2); }));
  EXPECT_TRUE(throwsByPointer<CInvalidArgException>([&] { a.ElementAt(-1); }));
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());

  CStringArray names;
  names.Add("ｽﾄｯｸ分類");
  names.InsertAt(0, "先頭");
  EXPECT_EQ(names[1].GetLength(), 8);
  CByteArray bytes;
  bytes.SetSize(2);
  EXPECT_EQ(bytes[1], 0);
  CPtrArray ptrs;
  ptrs.Add(&names);
  EXPECT_EQ(ptrs[0], &names);
}

TEST(CMapOf, LooksUpChangesRemovesAndIteratesInOrderAdded) {
  CMap<CString, LPCTSTR, int, int> m;
  m.SetAt("冷媒管", 4);
  m["配管"] = 2;
  m.SetAt("角ダクト", 0);
  // Setting a known key replaces its value and keeps its place, so the count stays 3 and the key
  // still comes first below.
  m.SetAt("冷媒管", 5);
  EXPECT_EQ(m.GetCount(), 3);
  int v = -1;
  EXPECT_TRUE(m.Lookup("冷媒管", v));
  EXPECT_EQ(v, 5);
  EXPECT_FALSE(m.Lookup("丸ダクト", v));
  EXPECT_TRUE(m.RemoveKey("配管"));
  EXPECT_FALSE(m.RemoveKey("配管"));

  std::vector<std::pair<std::string, int>> seen;
  // GetNextAssoc moves p on itself and makes it null after the last pair, so the loop has no step
  // of its own.
  for (POSITION p = m.GetStartPosition(); p;) {
    CString k;
    int val;
    m.GetNextAssoc(p, k, val);
    seen.emplace_back(k.str(), val);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"冷媒管", 5}, {"角ダクト", 0}}));

  CMap<int, int, CString, LPCTSTR> byId;
  byId[1031] = "W";
  CMapWordToPtr words;
  words.SetAt(7, &byId);
  void* p = nullptr;
  EXPECT_TRUE(words.Lookup(7, p));
  EXPECT_EQ(p, &byId);
  CMapStringToString s2s;
  s2s.SetAt("a", "b");
  CString out;
  EXPECT_TRUE(s2s.Lookup("a", out));
  EXPECT_EQ(out, "b");
}

}  // namespace
