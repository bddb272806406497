// CString: a narrow string of CP932 bytes. Lengths and positions count bytes; searches and
// case changes step over double-byte characters, so a trail byte is never taken for an ASCII
// character.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include "mfc/afxobj.h"

// Wraps a std::string in the CString interface, so the text is owned by the object and copied with
// it. Text enters through the constructors, assignments and the GetBuffer family, and leaves
// through the LPCTSTR conversion, which lets a CString be passed where a C string is expected.
// After writing through a buffer, ReleaseBuffer must run to settle the length before other methods
// are used. Comparison operators all go through Compare, and the hash works on the same stored
// string.
class HS_MFC_API CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  // A null pointer gives an empty string, since std::string must not be built from null.
  CString(const char* s) : m_s(s ? s : "") {}
  CString(const unsigned char* s) : CString(reinterpret_cast<const char*>(s)) {}
  // Takes exactly length bytes, zero bytes included, so the source must hold that many. A negative
  // length counts as 0, and a null source gives an empty string.
  CString(const char* s, int length) : m_s(s ? std::string(s, static_cast<size_t>(length < 0 ? 0 : length)) : std::string()) {}
  // Explicit, so a single character is not silently converted to a string. A negative repeat gives
  // an empty string.
  explicit CString(char ch, int repeat = 1) : m_s(static_cast<size_t>(repeat < 0 ? 0 : repeat), ch) {}
  CString(std::string_view s) : m_s(s) {}
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* s) { m_s = s ? s : ""; return *this; }
  CString& operator=(char ch) { m_s.assign(1, ch); return *this; }

  // ---- length and characters
  int GetLength() const { return static_cast<int>(m_s.size()); }
  BOOL IsEmpty() const { return m_s.empty() ? TRUE : FALSE; }
  void Empty() { m_s.clear(); }
  char GetAt(int i) const;
  void SetAt(int i, char ch);
  char operator[](int i) const { return GetAt(i); }
  // The pointer refers to the string's own storage: it goes stale when the string is changed or
  // destroyed, so don't keep one taken from a temporary.
  operator LPCTSTR() const { return m_s.c_str(); }
  LPCTSTR GetString() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }

  // ---- buffer access: the buffer holds at least minLength bytes and the terminator
  LPTSTR GetBuffer(int minLength = 0);
  LPTSTR GetBufferSetLength(int length);
  // -1: the length is where the terminator is now (never beyond the buffer).
  void ReleaseBuffer(int newLength = -1);
  void FreeExtra() { m_s.shrink_to_fit(); }

  // ---- formatting (printf semantics)
  void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
  // The hidden object parameter counts as argument 1, which makes the format 2 and the first value
  // 3 for the compiler's check. Pass a CString value for %s through GetString(), because variable
  // arguments get no conversion to LPCTSTR.
  void AppendFormat(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
  // The caller starts and ends the va_list.
  void FormatV(LPCTSTR format, va_list args);

  // ---- parts (byte positions, clamped to the string)
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(LPCTSTR set) const;
  CString SpanExcluding(LPCTSTR set) const;
  // start is both input and output: pass the same variable again to go on from where the last call
  // stopped.
  CString Tokenize(LPCTSTR delimiters, int& start) const;

  // ---- searching (-1 when absent)
  int Find(char ch, int start = 0) const;
  int Find(LPCTSTR sub, int start = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCTSTR set) const;

  // ---- changing
  int Replace(char from, char to);
  int Replace(LPCTSTR from, LPCTSTR to);
  int Remove(char ch);
  int Insert(int index, char ch);
  int Insert(int index, LPCTSTR text);
  int Delete(int index, int count = 1);
  CString& TrimLeft();
  CString& TrimLeft(char target);
  CString& TrimLeft(LPCTSTR targets);
  CString& TrimRight();
  CString& TrimRight(char target);
  CString& TrimRight(LPCTSTR targets);
  // Trims in place and returns the reference from TrimLeft, so calls can be chained.
  CString& Trim() { TrimRight(); return TrimLeft(); }
  CString& Trim(char target) { TrimRight(target); return TrimLeft(target); }
  CString& Trim(LPCTSTR targets) { TrimRight(targets); return TrimLeft(targets); }
  // ASCII letters only; double-byte characters (full-width letters among them) stay.
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  // ---- comparing: bytes as unsigned values; without case for ASCII letters only
  int Compare(LPCTSTR other) const;
  int CompareNoCase(LPCTSTR other) const;
  // Collation follows no locale here; it gives the same byte order as Compare.
  int Collate(LPCTSTR other) const { return Compare(other); }
  int CollateNoCase(LPCTSTR other) const { return CompareNoCase(other); }

  // ---- joining
  CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
  // Null appends nothing, because std::string must not be given a null pointer. Append goes
  // through here and shares the rule.
  CString& operator+=(const char* s) { if (s) m_s += s; return *this; }
  CString& operator+=(char ch) { m_s += ch; return *this; }
  CString& Append(const char* s) { return *this += s; }
  CString& AppendChar(char ch) { return *this += ch; }

 private:
  // May hold zero bytes: CString("a\0b", 3) has GetLength() 3, yet a reader of the LPCTSTR sees
  // only "a".
  std::string m_s;
};

HS_MFC_API CString operator+(const CString& a, const CString& b);
HS_MFC_API CString operator+(const CString& a, const char* b);
HS_MFC_API CString operator+(const char* a, const CString& b);
HS_MFC_API CString operator+(const CString& a, char b);
HS_MFC_API CString operator+(char a, const CString& b);

// The right side reaches Compare as an LPCTSTR, so its bytes are seen only up to the first zero
// byte.
inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
inline bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
// The operands are swapped to call Compare on the CString, so the sign is turned round as well:
// for "a" < b with b holding "b", b.Compare("a") is positive and the result is true.
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }

// Lets CString be a key in std::unordered_map and std::unordered_set, which pair this hash with
// operator==. Case matters, so "A" and "a" are different keys.
template <>
struct std::hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
