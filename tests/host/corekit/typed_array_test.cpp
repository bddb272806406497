// The typed dynamic array over corekit's arrays: its states (empty, live, broken), the members
// that change it and the ones that only read.
#include <gtest/gtest.h>
#include <cstring>
#include <stdexcept>
#include "bliCAEAR.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

struct Keyed {       // 8 bytes: a key word and a payload word
  int32_t key;
  int32_t payload;
};

int byKey(const void* a, const void* b) {
  int32_t x = static_cast<const Keyed*>(a)->key, y = static_cast<const Keyed*>(b)->key;
  return x < y ? -1 : x > y ? 1 : 0;
}
int byPayload(const void* a, const void* b) {
  int32_t x = static_cast<const Keyed*>(a)->payload, y = static_cast<const Keyed*>(b)->payload;
  return x < y ? -1 : x > y ? 1 : 0;
}

template <class T>
bool allFieldsZero(const B_CAEAR<T>& a) {
  return a.error == 0 && a.handle == nullptr && a.count == 0 && a.compareFunc == 0 && a.data == nullptr &&
         a.allocInit == 0 && a.allocGrow == 0;
}

class TypedArray : public HostTest {
 protected:
  void SetUp() override { HostTest::SetUp(); }
};

TEST_F(TypedArray, LazyCreationMakesTheArrayLiveOnce) {
  B_CAEAR<int32_t> a;
  EXPECT_TRUE(allFieldsZero(a));
  int32_t v = 7;
  // Without a host array nothing is inserted, and it is not an error.
  EXPECT_EQ(a.Add(&v), 0);
  EXPECT_EQ(a.error, 0u);
  EXPECT_EQ(a.RemoveAll(), 0);

  ASSERT_EQ(a.Create(10, 5, byKey), 1);
  LAEAR_HANDLE h = a.handle;
  EXPECT_NE(h, nullptr);
  EXPECT_NE(a.data, nullptr);
  EXPECT_EQ(a.allocInit, 10u);
  EXPECT_EQ(a.allocGrow, 5u);
  // A second creation with other counts keeps everything as it was.
  EXPECT_EQ(a.Create(100, 10, nullptr), 1);
  EXPECT_EQ(a.handle, h);
  EXPECT_EQ(a.allocInit, 10u);
  EXPECT_EQ(a.allocGrow, 5u);
  EXPECT_EQ(a.compareFunc, reinterpret_cast<intptr_t>(&byKey));
  // An empty live array empties at once.
  EXPECT_EQ(a.RemoveAll(), 1);
}

TEST_F(TypedArray, CreationKeepsACallersValueWithoutCallingIt) {
  B_CAEAR<int32_t> a(10, 10, intptr_t(12345));
  EXPECT_EQ(a.compareFunc, 12345);
  B_CAEAR<int32_t> b;
  ASSERT_EQ(b.Create(10, 10, intptr_t(0)), 1);
  EXPECT_EQ(b.compareFunc, 0);
}

TEST_F(TypedArray, InsertRemoveAndResizeKeepCountAndElements) {
  B_CAEAR<int32_t> a(10, 10);
  for (int32_t v : {1, 2, 3}) ASSERT_EQ(a.Add(&v), 1);
  int32_t front = 0;
  ASSERT_EQ(a.Insert(&front, 0), 1);
  ASSERT_EQ(a.GetSize(), 4u);
  EXPECT_EQ(*a.GetAt(0), 0);
  EXPECT_EQ(*a.GetAt(3), 3);

  ASSERT_EQ(a.RemoveAt(0xFFFFFFFFu), 1);   // the last one
  ASSERT_EQ(a.RemoveAt(0), 1);
  ASSERT_EQ(a.GetSize(), 2u);
  EXPECT_EQ(*a.GetAt(0), 1);
  EXPECT_EQ(*a.GetAt(1), 2);

  ASSERT_EQ(a.SetSize(5), 1);
  EXPECT_EQ(a.GetSize(), 5u);
  EXPECT_EQ(*a.GetAt(1), 2);
  EXPECT_EQ(a.RemoveAll(), 1);
  EXPECT_EQ(a.GetSize(), 0u);
  EXPECT_EQ(a.RemoveAt(0xFFFFFFFFu), 0);   // nothing left to remove
  EXPECT_EQ(a.error, 0u);
}

TEST_F(TypedArray, AFailedHostCallBreaksTheArrayUntilFreed) {
  B_CAEAR<Keyed> a(10, 10);
  Keyed k{1, 1};
  ASSERT_EQ(a.Add(&k), 1);
  // A position past the end: the host refuses and the array keeps the reason.
  EXPECT_EQ(a.Insert(&k, 5), 0);
  EXPECT_EQ(a.error, uint32_t(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetLastError(), uint32_t(ERROR_INVALID_PARAMETER));

  SetLastError(0);
  // Every changing member now refuses without reaching the host.
  EXPECT_EQ(a.Add(&k), 0);
  EXPECT_EQ(a.Insert(&k, 0), 0);
  EXPECT_EQ(a.InsertSorted(&k, byKey), -2);
  EXPECT_EQ(a.RemoveAt(0), 0);
  EXPECT_EQ(a.RemoveAll(), 0);
  EXPECT_EQ(a.SetSize(3), 0);
  EXPECT_EQ(a.Create(10, 10, nullptr), 0);
  EXPECT_EQ(a.count, 1u);
  EXPECT_EQ(a.error, uint32_t(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetLastError(), 0u);   // nothing reached the host

  // Freeing clears every field; the array can be created again.
  ASSERT_EQ(a.Free(), 1);
  EXPECT_TRUE(allFieldsZero(a));
  ASSERT_EQ(a.Create(10, 10, nullptr), 1);
  EXPECT_EQ(a.Add(&k), 1);
}

TEST_F(TypedArray, SortedInsertionUsesTheStoredOrTheGivenCallback) {
  B_CAEAR<Keyed> a(10, 10, byKey);
  for (Keyed k : {Keyed{3, 30}, Keyed{1, 20}, Keyed{2, 10}}) ASSERT_GE(a.InsertSorted(&k, nullptr), 0);
  ASSERT_EQ(a.GetSize(), 3u);
  EXPECT_EQ(a.GetAt(0)->key, 1);
  EXPECT_EQ(a.GetAt(2)->key, 3);

  // A given callback is stored for later calls.
  B_CAEAR<Keyed> b(10, 10);
  Keyed k1{9, 2}, k2{8, 1}, k3{7, 3};
  EXPECT_EQ(b.InsertSorted(&k1, byPayload), 0);
  EXPECT_EQ(b.compareFunc, reinterpret_cast<intptr_t>(&byPayload));
  EXPECT_EQ(b.InsertSorted(&k2, nullptr), 0);
  EXPECT_EQ(b.InsertSorted(&k3, nullptr), 2);
  EXPECT_EQ(b.GetAt(0)->payload, 1);

  // Without any callback the host refuses: the array breaks, but count and data are refreshed.
  B_CAEAR<Keyed> c(10, 10);
  EXPECT_EQ(c.InsertSorted(&k1, nullptr), -2);
  EXPECT_NE(c.error, 0u);
  EXPECT_EQ(c.count, 0u);
  EXPECT_NE(c.data, nullptr);
}

TEST_F(TypedArray, FindComparesTheFirstWordWithoutACallback) {
  B_CAEAR<Keyed> a(10, 10);
  for (Keyed k : {Keyed{5, 1}, Keyed{6, 2}, Keyed{7, 3}}) ASSERT_EQ(a.Add(&k), 1);
  uint32_t at = 99;
  Keyed key{6, 999};   // the second word differs and does not matter
  ASSERT_EQ(a.Find(&key, &at), 1);
  EXPECT_EQ(at, 1u);
  Keyed absent{4, 1};
  EXPECT_EQ(a.Find(&absent, &at), 0);

  a.compareFunc = reinterpret_cast<intptr_t>(&byPayload);
  Keyed byP{0, 3};
  ASSERT_EQ(a.Find(&byP, &at), 1);
  EXPECT_EQ(at, 2u);

  B_CAEAR<Keyed> empty;
  EXPECT_EQ(empty.Find(&key, &at), 0);
}

TEST_F(TypedArray, CopiesAreIndependentHostArrays) {
  B_CAEAR<int32_t> src(20, 10, intptr_t(77));
  for (int32_t v : {4, 5, 6}) ASSERT_EQ(src.Add(&v), 1);

  B_CAEAR<int32_t> copied(src);
  ASSERT_NE(copied.handle, src.handle);
  EXPECT_EQ(copied.GetSize(), 3u);
  EXPECT_EQ(copied.compareFunc, 77);
  EXPECT_EQ(copied.allocInit, 20u);
  EXPECT_EQ(*copied.GetAt(2), 6);

  B_CAEAR<int32_t> assigned;
  assigned = src;
  *src.GetAt(0) = 40;
  EXPECT_EQ(*assigned.GetAt(0), 4);
  EXPECT_EQ(*copied.GetAt(0), 4);
  EXPECT_EQ(assigned.GetSize(), 3u);

  // Assigning an array without host array frees the live one: both end without host array.
  B_CAEAR<int32_t> none;
  assigned = none;
  EXPECT_EQ(assigned.handle, nullptr);
  EXPECT_EQ(assigned.data, nullptr);
  EXPECT_EQ(assigned.count, 0u);
  EXPECT_EQ(none.handle, nullptr);

  B_CAEAR<int32_t> fromNone(none);
  EXPECT_TRUE(allFieldsZero(fromNone));
}

TEST_F(TypedArray, AssigningOverAnArrayThatCannotBeFreedThrows) {
  B_CAEAR<int32_t> src(10, 10);
  B_CAEAR<int32_t> target;
  uint64_t notAnArray[4] = {0, 0, 0, 0};
  target.handle = notAnArray;   // the host does not know this handle
  EXPECT_THROW(target = src, std::runtime_error);
  EXPECT_EQ(target.handle, static_cast<LAEAR_HANDLE>(notAnArray));
  EXPECT_EQ(target.error, uint32_t(ERROR_INVALID_HANDLE));
  target.handle = nullptr;
}

// Element addressing must hold for the element sizes the commands use, small and large.
template <size_t N>
struct Blob {
  unsigned char b[N];
};
template <class T>
class TypedArrayElements : public ::testing::Test {};
using ElementTypes = ::testing::Types<Blob<1>, Blob<2>, Blob<24>, Blob<52>, Blob<200>>;
TYPED_TEST_SUITE(TypedArrayElements, ElementTypes);

TYPED_TEST(TypedArrayElements, ElementsStayWhereTheyWerePut) {
  hs::resetAll();
  B_CAEAR<TypeParam> a(2, 1);   // small counts: the block grows several times
  for (int i = 0; i < 12; ++i) {
    TypeParam e;
    std::memset(&e, i + 1, sizeof e);
    ASSERT_EQ(a.Add(&e), 1);
  }
  ASSERT_EQ(a.RemoveAt(5), 1);
  ASSERT_EQ(a.GetSize(), 11u);
  for (uint32_t i = 0; i < a.GetSize(); ++i) {
    unsigned char want = static_cast<unsigned char>(i < 5 ? i + 1 : i + 2);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a.GetAt(i));
    EXPECT_EQ(p[0], want);
    EXPECT_EQ(p[sizeof(TypeParam) - 1], want);
  }
}

// A master file's records are appended one by one to an array made with the growth step 100:
// the step stays what the array reports, and the block moves a few dozen times for a large file
// (it used to move, copying every element, once per 100 records).
TEST_F(TypedArray, AppendingManyElementsMovesTheBlockFewTimes) {
  struct Record {
    uint32_t number;
    char text[60];
  };
  B_CAEAR<Record> a(100, 100);
  ASSERT_NE(a.handle, nullptr);
  constexpr uint32_t kCount = 200000;   // 12.8 MB, the size of a large master
  int moves = 0;
  const Record* last = a.data;
  Record r{};
  for (uint32_t i = 0; i < kCount; ++i) {
    r.number = i;
    ASSERT_EQ(a.Add(&r), 1);
    if (a.data != last) ++moves, last = a.data;
  }
  EXPECT_LT(moves, 40);
  EXPECT_EQ(a.allocGrow, 100u);
  ASSERT_EQ(a.GetSize(), kCount);
  for (uint32_t i : {0u, 99u, 100u, 12345u, kCount - 1}) EXPECT_EQ(a[i].number, i);
  // An element taken from the array itself, appended when the block is full, is copied whole.
  while (a.GetSize() < kCount + 10) {
    ASSERT_EQ(a.Add(a.GetAt(7)), 1);
    EXPECT_EQ(a[a.GetSize() - 1].number, 7u);
  }
}

}  // namespace
