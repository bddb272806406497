// CString over CP932 bytes. Searches, replacements and trimming walk the string character by
// character, so that the trail byte of a double-byte character (which may equal '\\', '|' or
// an ASCII letter) is never matched on its own.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "mfc/afx.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"

namespace {

// Length in bytes of the character at i.
size_t charLen(const std::string& s, size_t i) {
  // A lead byte with nothing after it counts as one byte, so a walk never steps past the end.
  // Bytes 83 5C give 2, although 5C alone is a backslash; a lone 83 at the end gives 1.
  return (hs::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

// True when the single-byte character c appears in set (as a character, not a trail byte).
bool inSet(LPCTSTR set, const std::string& s, size_t i, size_t len) {
  // A null set holds nothing, so SpanIncluding(nullptr) returns an empty string and
  // SpanExcluding(nullptr) the whole text.
  if (!set) return false;
  std::string_view cset(set);
  for (size_t k = 0; k < cset.size();) {
    size_t kl = (hs::isLeadByte(static_cast<unsigned char>(cset[k])) && k + 1 < cset.size()) ? 2 : 1;
    // Length and bytes must both match: a single byte in the text never matches half of a
    // double-byte character in the set.
    if (kl == len && cset.compare(k, kl, s, i, len) == 0) return true;
    k += kl;
  }
  return false;
}

bool isSpace(const std::string& s, size_t i, size_t len) {
  // strchr also finds the terminator of its list, so a NUL inside the text would pass for a space
  // without the last test.
  return len == 1 && std::strchr(" \t\r\n\v\f", s[i]) != nullptr && s[i] != '\0';
}

int clampIndex(int i, size_t size) { return std::clamp(i, 0, static_cast<int>(size)); }

}  // namespace

// The index counts bytes, not characters. An index equal to the length is refused like a negative
// one.
char CString::GetAt(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_s.size()) AfxThrowInvalidArgException();
  return m_s[static_cast<size_t>(i)];
}

void CString::SetAt(int i, char ch) {
  if (i < 0 || static_cast<size_t>(i) >= m_s.size()) AfxThrowInvalidArgException();
  m_s[static_cast<size_t>(i)] = ch;
}

// Grows the text with NULs when it is too short but never cuts it. The added NULs count in the
// length until ReleaseBuffer trims them, and any change to the string can make the pointer stale.
LPTSTR CString::GetBuffer(int minLength) {
  if (minLength > 0 && m_s.size() < static_cast<size_t>(minLength)) m_s.resize(static_cast<size_t>(minLength), '\0');
  return m_s.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
  m_s.resize(static_cast<size_t>(std::max(length, 0)), '\0');
  return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative length means "up to the first NUL"; strnlen keeps the search inside the string. A
  // given length can only shorten the text, never extend it.
  if (newLength < 0) m_s.resize(strnlen(m_s.data(), m_s.size()));
  else m_s.resize(std::min(static_cast<size_t>(newLength), m_s.size()));
}

void CString::FormatV(LPCTSTR format, va_list args) {
  if (!format) {
    m_s.clear();
    return;
  }
  va_list copy;
  // The text is formatted twice, first to measure and then to write. Each pass uses up its
  // va_list, so the measuring pass gets a copy.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    m_s.clear();
    return;
  }
  // One byte more than the text for the terminator that vsnprintf writes; it is cut off again
  // below.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(n));
  // m_s stays untouched until here, so an argument may point into this same string, as in
  // s.Format("%s!", s).
  m_s = std::move(out);
}

void CString::Format(LPCTSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(LPCTSTR format, ...) {
  CString more;
  va_list args;
  va_start(args, format);
  more.FormatV(format, args);
  va_end(args);
  // When formatting fails, more is empty and the present text stays as it was.
  m_s += more.m_s;
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  int f = clampIndex(first, m_s.size());
  // The count is cut to what is left after first: on "abcdef", Mid(4, 10) gives f = 4, c = 2 and
  // "ef". Out-of-range arguments therefore give a shorter or empty string, not an exception.
  int c = std::clamp(count, 0, GetLength() - f);
  return CString(m_s.substr(static_cast<size_t>(f), static_cast<size_t>(c)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  int c = std::clamp(count, 0, GetLength());
  return CString(m_s.substr(m_s.size() - static_cast<size_t>(c)));
}

CString CString::SpanIncluding(LPCTSTR set) const {
  size_t i = 0;
  while (i < m_s.size() && inSet(set, m_s, i, charLen(m_s, i))) i += charLen(m_s, i);
  return CString(m_s.substr(0, i));
}

CString CString::SpanExcluding(LPCTSTR set) const {
  size_t i = 0;
  while (i < m_s.size() && !inSet(set, m_s, i, charLen(m_s, i))) i += charLen(m_s, i);
  return CString(m_s.substr(0, i));
}

// start is the caller's cursor, and -1 marks the end. "a,,b" with "," gives "a" and start 2, then
// "b" and start 4; the third call gives an empty string and start -1. Callers must test start,
// because the last token itself does not set it to -1.
CString CString::Tokenize(LPCTSTR delimiters, int& start) const {
  if (start < 0 || static_cast<size_t>(start) >= m_s.size()) {
    start = -1;
    return CString();
  }
  size_t i = static_cast<size_t>(start);
  while (i < m_s.size() && inSet(delimiters, m_s, i, charLen(m_s, i))) i += charLen(m_s, i);
  if (i >= m_s.size()) {
    start = -1;
    return CString();
  }
  size_t b = i;
  while (i < m_s.size() && !inSet(delimiters, m_s, i, charLen(m_s, i))) i += charLen(m_s, i);
  // Steps over the one delimiter that ended the token; further ones are skipped by the next call.
  start = static_cast<int>(i < m_s.size() ? i + charLen(m_s, i) : i);
  return CString(m_s.substr(b, i - b));
}

int CString::Find(char ch, int start) const {
  // The walk begins at 0 even for a later start, since character boundaries are known only from
  // the front.
  for (size_t i = 0; i < m_s.size(); i += charLen(m_s, i))
    if (static_cast<int>(i) >= start && charLen(m_s, i) == 1 && m_s[i] == ch) return static_cast<int>(i);
  return -1;
}

int CString::Find(LPCTSTR sub, int start) const {
  if (!sub) return -1;
  std::string_view key(sub);
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > m_s.size()) return -1;
  // The position just past the last byte is tried as well, so an empty key is found there:
  // Find("", 3) on "abc" gives 3.
  for (size_t i = 0; i <= m_s.size(); i += (i < m_s.size() ? charLen(m_s, i) : 1)) {
    if (static_cast<int>(i) >= start && m_s.compare(i, key.size(), key) == 0) return static_cast<int>(i);
    if (i == m_s.size()) break;
  }
  return -1;
}

int CString::ReverseFind(char ch) const {
  // Goes forward and keeps the last hit, because a trail byte can't be told from a single-byte
  // character when read from the back.
  int found = -1;
  for (size_t i = 0; i < m_s.size(); i += charLen(m_s, i))
    if (charLen(m_s, i) == 1 && m_s[i] == ch) found = static_cast<int>(i);
  return found;
}

int CString::FindOneOf(LPCTSTR set) const {
  for (size_t i = 0; i < m_s.size(); i += charLen(m_s, i))
    if (inSet(set, m_s, i, charLen(m_s, i))) return static_cast<int>(i);
  return -1;
}

int CString::Replace(char from, char to) {
  int n = 0;
  for (size_t i = 0; i < m_s.size(); i += charLen(m_s, i))
    if (charLen(m_s, i) == 1 && m_s[i] == from) {
      m_s[i] = to;
      ++n;
    }
  return n;
}

// Replaced text is not searched again: "aaa" with "aa" to "a" becomes "aa" and returns 1. A null
// to deletes the matches; a null or empty from changes nothing.
int CString::Replace(LPCTSTR from, LPCTSTR to) {
  if (!from || !*from) return 0;
  std::string_view key(from), with(to ? to : "");
  std::string out;
  int n = 0;
  for (size_t i = 0; i < m_s.size();) {
    if (m_s.compare(i, key.size(), key) == 0) {
      out += with;
      i += key.size();
      ++n;
    } else {
      size_t l = charLen(m_s, i);
      out.append(m_s, i, l);
      i += l;
    }
  }
  if (n) m_s = std::move(out);
  return n;
}

int CString::Remove(char ch) {
  std::string out;
  int n = 0;
  for (size_t i = 0; i < m_s.size();) {
    size_t l = charLen(m_s, i);
    if (l == 1 && m_s[i] == ch) ++n;
    else out.append(m_s, i, l);
    i += l;
  }
  m_s = std::move(out);
  return n;
}

int CString::Insert(int index, char ch) {
  m_s.insert(static_cast<size_t>(clampIndex(index, m_s.size())), 1, ch);
  // Returns the new length, as the other Insert and Delete do, even when nothing was changed.
  return GetLength();
}

int CString::Insert(int index, LPCTSTR text) {
  if (text) m_s.insert(static_cast<size_t>(clampIndex(index, m_s.size())), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  int i = clampIndex(index, m_s.size());
  int c = std::clamp(count, 0, GetLength() - i);
  m_s.erase(static_cast<size_t>(i), static_cast<size_t>(c));
  return GetLength();
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_s.size() && isSpace(m_s, i, charLen(m_s, i))) ++i;
  m_s.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(char target) {
  char set[2] = {target, '\0'};
  return TrimLeft(set);
}

CString& CString::TrimLeft(LPCTSTR targets) {
  size_t i = 0;
  while (i < m_s.size() && inSet(targets, m_s, i, charLen(m_s, i))) i += charLen(m_s, i);
  m_s.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  // keep is the end of the last character that is not a space. For "a b " it becomes 1 and then 3,
  // so the inner blank stays and the last one goes.
  size_t keep = 0;
  for (size_t i = 0; i < m_s.size(); i += charLen(m_s, i))
    if (!isSpace(m_s, i, charLen(m_s, i))) keep = i + charLen(m_s, i);
  m_s.resize(keep);
  return *this;
}

CString& CString::TrimRight(char target) {
  char set[2] = {target, '\0'};
  return TrimRight(set);
}

CString& CString::TrimRight(LPCTSTR targets) {
  size_t keep = 0;
  for (size_t i = 0; i < m_s.size(); i += charLen(m_s, i))
    if (!inSet(targets, m_s, i, charLen(m_s, i))) keep = i + charLen(m_s, i);
  m_s.resize(keep);
  return *this;
}

CString& CString::MakeUpper() {
  CharUpperA(m_s.data());
  return *this;
}

CString& CString::MakeLower() {
  CharLowerA(m_s.data());
  return *this;
}

CString& CString::MakeReverse() {
  std::string out;
  for (size_t i = 0; i < m_s.size();) {
    size_t l = charLen(m_s, i);
    // Whole characters are put in front, so the two bytes of a double-byte character keep their
    // order.
    out.insert(0, m_s, i, l);
    i += l;
  }
  m_s = std::move(out);
  return *this;
}

int CString::Compare(LPCTSTR other) const {
  // A null argument compares as an empty string. The comparison is by byte and ends at the first
  // NUL.
  int r = std::strcmp(m_s.c_str(), other ? other : "");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCTSTR other) const { return hs::compareNoCase(m_s, other ? other : ""); }

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(char a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
