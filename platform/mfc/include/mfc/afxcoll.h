// The collections: the typed array CArray and its ready-made kinds, and the hash map CMap.
// An index outside the array is a fault of the caller and throws CInvalidArgException rather
// than touching memory that is not the array's.
#pragma once

#include <list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>
#include "mfc/afxstr.h"

// An opaque handle: CMap stores the address of a list entry in it, and null means the iteration is
// over.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

// g++ 12 reports overflows inside std::vector's growth when it inlines it with small constant
// sizes; those reports are false and are kept out of the code that uses the arrays.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Warray-bounds"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty() ? TRUE : FALSE; }
  // -1 for an empty array, so a loop up to and including this bound does not run.
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised (zero for plain types).
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    // Tested before the cast, which would turn a negative size into a huge one.
    if (newSize < 0) AfxThrowInvalidArgException();
    m_data.resize(static_cast<size_t>(newSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }
  const TYPE& GetAt(INT_PTR i) const { return m_data[check(i)]; }
  TYPE& GetAt(INT_PTR i) { return m_data[check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE e) { m_data[check(i)] = e; }
  TYPE& ElementAt(INT_PTR i) { return m_data[check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return m_data[check(i)]; }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }
  void SetAtGrow(INT_PTR i, ARG_TYPE e) {
    if (i < 0) AfxThrowInvalidArgException();
    // Growing fills the gap with value-initialised elements: index 4 in an array of 2 gives size
    // 5, with elements 2 and 3 zero for plain types.
    if (static_cast<size_t>(i) >= m_data.size()) m_data.resize(static_cast<size_t>(i) + 1);
    m_data[static_cast<size_t>(i)] = e;
  }
  INT_PTR Add(ARG_TYPE e) {
    m_data.push_back(e);
    return GetSize() - 1;
  }
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    // The old size is the index of the first appended element.
    return old;
  }
  void Copy(const CArray& src) {
    // Copying an array onto itself must be skipped, since assign may not read from the vector it
    // is replacing.
    if (&src != this) m_data.assign(src.m_data.begin(), src.m_data.end());
  }
  TYPE& operator[](INT_PTR i) { return ElementAt(i); }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  // Inserting beyond the end first grows the array to the index, as SetAtGrow does.
  void InsertAt(INT_PTR i, ARG_TYPE e, INT_PTR count = 1) {
    if (i < 0 || count < 0) AfxThrowInvalidArgException();
    TYPE copy = e;   // e may be an element of this array
    // Grows to i, not i + 1, because the insertion adds the rest: one element at index 4 of an
    // array of 2 resizes to 4, then ends at 5.
    if (static_cast<size_t>(i) > m_data.size()) m_data.resize(static_cast<size_t>(i));
    m_data.insert(m_data.begin() + i, static_cast<size_t>(count), copy);
  }
  void InsertAt(INT_PTR start, const CArray* src) {
    if (!src || start < 0) AfxThrowInvalidArgException();
    // src may be this array, and the resize and insert below would invalidate the range being
    // read.
    std::vector<TYPE> copy = src->m_data;
    if (static_cast<size_t>(start) > m_data.size()) m_data.resize(static_cast<size_t>(start));
    m_data.insert(m_data.begin() + start, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    // Removing 0 elements at i equal to the size passes and changes nothing.
    if (i < 0 || count < 0 || static_cast<size_t>(i + count) > m_data.size()) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
  }

 private:
  // Turns a caller's index into a vector index or throws. The negative test comes first because
  // the cast would hide the sign.
  size_t check(INT_PTR i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_data.size()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }
  std::vector<TYPE> m_data;
};

#pragma GCC diagnostic pop

class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CPtrArray : public CArray<void*, void*> {};
// Holds bare pointers: removing elements or destroying the array does not delete the objects.
class CObArray : public CArray<CObject*, CObject*> {};
class CStringArray : public CArray<CString, const CString&> {};

// ---- maps -------------------------------------------------------------------------------------

template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
  // Addresses of allocated objects tend to share their low bits, so these are shifted out: 0x1230
  // hashes to 0x123. Other keys are cut to the width of UINT; keys that then collide are still
  // told apart by comparison.
  if constexpr (std::is_pointer_v<std::decay_t<ARG_KEY>>)
    return static_cast<UINT>(reinterpret_cast<DWORD_PTR>(key) >> 4);
  else
    return static_cast<UINT>(static_cast<DWORD_PTR>(key));
}
template <>
inline UINT HashKey<const CString&>(const CString& key) {
  return static_cast<UINT>(std::hash<CString>()(key));
}
template <>
inline UINT HashKey<LPCTSTR>(LPCTSTR key) {
  // Hashes the characters rather than the address, so equal texts in different buffers meet. Null
  // hashes as the empty text, since a string_view cannot be built from a null pointer.
  return static_cast<UINT>(std::hash<std::string_view>()(key ? key : ""));
}

// Iteration runs in the order the keys were first added.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  CMap() = default;
  // A copied index would hold iterators into the other map's list.
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_list.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_list.empty() ? TRUE : FALSE; }
  // Unlike operator[], a miss adds no entry and leaves out untouched.
  BOOL Lookup(ARG_KEY key, VALUE& out) const {
    auto it = m_index.find(KEY(key));
    if (it == m_index.end()) return FALSE;
    out = it->second->second;
    return TRUE;
  }
  VALUE& operator[](ARG_KEY key) {
    auto it = m_index.find(KEY(key));
    if (it != m_index.end()) return it->second->second;
    // The list entry comes first because the index stores an iterator to it. List entries do not
    // move, so the returned reference outlives later additions and lasts until its own key is
    // removed.
    m_list.emplace_back(KEY(key), VALUE());
    auto last = std::prev(m_list.end());
    m_index.emplace(last->first, last);
    return last->second;
  }
  // Setting an existing key replaces the value and keeps its place in the iteration order.
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  BOOL RemoveKey(ARG_KEY key) {
    auto it = m_index.find(KEY(key));
    if (it == m_index.end()) return FALSE;
    // The list entry goes first, while the index entry still holds the iterator to it.
    m_list.erase(it->second);
    m_index.erase(it);
    return TRUE;
  }
  void RemoveAll() {
    m_index.clear();
    m_list.clear();
  }
  // Only reserves room in the index; existing entries stay.
  void InitHashTable(UINT size, BOOL = TRUE) { m_index.reserve(size); }
  POSITION GetStartPosition() const {
    return m_list.empty() ? nullptr : position(m_list.begin());
  }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    // A position is the address of the entry to return next, so that entry must still be in the
    // map. The entry just returned may be removed, as pos has already moved on.
    auto* node = reinterpret_cast<const std::pair<const KEY, VALUE>*>(pos);
    if (!node) AfxThrowInvalidArgException();
    key = node->first;
    value = node->second;
    // An address alone cannot be advanced, so the index supplies the list iterator for this key.
    // With keys A and B, the first call returns A and leaves pos at B; the second returns B and
    // sets pos to null.
    auto it = m_index.find(node->first);
    auto next = std::next(it->second);
    pos = next == m_list.end() ? nullptr : position(next);
  }

 private:
  using List = std::list<std::pair<const KEY, VALUE>>;
  struct Hasher {
    // Hashes the stored key in its argument form, so a CString key in a map with LPCTSTR arguments
    // is hashed by its text.
    size_t operator()(const KEY& k) const { return HashKey<ARG_KEY>(k); }
  };
  static POSITION position(typename List::const_iterator it) {
    return reinterpret_cast<POSITION>(const_cast<std::pair<const KEY, VALUE>*>(&*it));
  }
  List m_list;
  std::unordered_map<KEY, typename List::iterator, Hasher> m_index;
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {};
// This map and the other pointer maps do not own what their values point to; RemoveKey and
// RemoveAll drop only the pointers.
class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {};
class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {};
