// The UTF-16 forms of the file, profile, window and message-box calls (each converts to code
// page 932 and calls its 8-bit form), file attributes, folder listings and make-sure-path.
#include <sys/stat.h>
#include <dirent.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include "win32/win32_internal.h"
#include "win32/winsys.h"
#include "win32/winsys_internal.h"

namespace {
// Null becomes an empty string here, which loses the difference between the two; orNull brings it
// back from the original pointer.
std::string narrow(LPCWSTR s) { return s ? hs::utf16ToCp932(s) : std::string(); }
// The result points into `s`, so callers keep the narrowed string in a local until the 8-bit call
// has returned.
const char* orNull(const std::string& s, LPCWSTR w) { return w ? s.c_str() : nullptr; }

// Copies as much as fits and always ends it with a null. `room` counts units, null included, and
// must be at least 1: with 0, room - 1 would wrap around.
template <class C>
void copyName(const std::basic_string<C>& s, C* out, size_t room) {
  size_t n = std::min(s.size(), room - 1);
  std::memcpy(out, s.data(), n * sizeof(C));
  out[n] = C(0);
}

// The hidden attribute has no place in this machine's file system: it is kept per path.
std::set<std::string>& hiddenPaths() {
  // Keys are paths as hs::mapPath returns them, so different Windows spellings of one existing
  // file meet in one entry.
  static std::set<std::string> set;
  return set;
}
void resetHidden() { hiddenPaths().clear(); }
const bool g_registered = (hs::registerReset(resetHidden), true);

// Matches a whole name against a pattern with * and ?, without case. A star tries the rest of the
// pattern at each later position: for "*.txt" and "a.b.txt", ".txt" fails at "a.b.txt", ".b.txt"
// and "b.txt" and matches at the final ".txt".
bool matches(const char* pat, const char* name) {
  for (; *pat; ++pat, ++name) {
    if (*pat == '*') {
      while (pat[1] == '*') ++pat;
      // A star at the end takes whatever is left, even nothing.
      if (!pat[1]) return true;
      for (const char* n = name; *n; ++n)
        if (matches(pat + 1, n)) return true;
      return matches(pat + 1, name + std::strlen(name));
    }
    if (!*name) return false;
    if (*pat != '?' && std::toupper(static_cast<unsigned char>(*pat)) != std::toupper(static_cast<unsigned char>(*name)))
      return false;
  }
  return !*name;
}

// A snapshot of one folder, taken when the search opens; `next` is the index of the entry to hand
// out next. Its address serves as the search handle.
struct Listing {
  std::vector<std::pair<std::string, DWORD>> entries;   // CP932 name, attributes
  size_t next = 0;
};
// The open searches. A handle is looked up here before it is dereferenced, so a closed or foreign
// one is refused without touching its memory.
std::set<Listing*>& listings() {
  static std::set<Listing*> set;
  return set;
}

// Reads the folder part of the pattern and keeps the entries whose names match the last part.
// Returns null with the last error set when the folder cannot be opened or nothing matches, so a
// listing that is returned has at least one entry.
Listing* openListing(const std::string& pattern) {
  size_t cut = pattern.find_last_of("\\/");
  std::string folder = cut == std::string::npos ? std::string(".") : pattern.substr(0, cut);
  std::string pat = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
  // On Windows "*.*" also finds names without a dot, which `matches` would reject for want of a
  // literal dot.
  if (pat == "*.*") pat = "*";
  // An empty folder part means the pattern began with its only separator: "\*.dat" searches the
  // root.
  std::string local = hs::mapPath(folder.empty() ? std::string("\\") : folder);
  DIR* d = opendir(local.c_str());
  if (!d) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return nullptr;
  }
  auto l = std::make_unique<Listing>();
  std::vector<std::pair<std::string, DWORD>> rest;
  while (dirent* e = readdir(d)) {
    std::string name = hs::utf8ToCp932(e->d_name);
    if (!matches(pat.c_str(), name.c_str())) continue;
    std::string full = folder + "\\" + name;
    DWORD a = GetFileAttributesA(full.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) continue;
    // "." and ".." come first when the pattern lets them through; the others are sorted by their
    // bytes, since readdir promises no order.
    if (name == "." || name == "..") l->entries.push_back({name, a});
    else rest.push_back({name, a});
  }
  closedir(d);
  std::sort(rest.begin(), rest.end());
  l->entries.insert(l->entries.end(), rest.begin(), rest.end());
  if (l->entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  // From here the set tracks the listing, and FindClose has to delete it.
  Listing* raw = l.release();
  listings().insert(raw);
  return raw;
}
}  // namespace

DWORD GetFileAttributesW(LPCWSTR path) {
  std::string p = narrow(path);
  DWORD a = GetFileAttributesA(orNull(p, path));
  // The lookup needs the mapped path, the form under which SetFileAttributesA stores it. A failed
  // query is left alone, because its value has all bits set already.
  if (a != INVALID_FILE_ATTRIBUTES && hiddenPaths().count(hs::mapPath(p))) a |= FILE_ATTRIBUTE_HIDDEN;
  return a;
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes) {
  if (!path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string local = hs::mapPath(path);
  struct stat st;
  if (stat(local.c_str(), &st) != 0) {
    SetLastError(hs::win32ErrorOf(errno));
    return FALSE;
  }
  mode_t mode = st.st_mode & 07777;
  // Read-only takes the write bit from owner, group and others; clearing it gives the bit back to
  // the owner alone. Mode 0664 thus becomes 0444 and then 0644.
  mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~mode_t(0222)) : (mode | S_IWUSR);
  if (chmod(local.c_str(), mode) != 0) {
    SetLastError(hs::win32ErrorOf(errno));
    return FALSE;
  }
  // Reached only after chmod succeeded, so a failed call leaves the hidden mark as it was. A call
  // without the hidden flag removes the mark.
  if (attributes & FILE_ATTRIBUTE_HIDDEN) hiddenPaths().insert(local);
  else hiddenPaths().erase(local);
  return TRUE;
}
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  std::string p = narrow(path);
  return SetFileAttributesA(orNull(p, path), attributes);
}
BOOL DeleteFileW(LPCWSTR path) {
  std::string p = narrow(path);
  return DeleteFileA(orNull(p, path));
}
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  std::string f = narrow(from), t = narrow(to);
  return CopyFileA(orNull(f, from), orNull(t, to), failIfExists);
}
BOOL CreateDirectoryW(LPCWSTR path, void* security) {
  std::string p = narrow(path);
  return CreateDirectoryA(orNull(p, path), security);
}
BOOL RemoveDirectoryW(LPCWSTR path) {
  std::string p = narrow(path);
  return RemoveDirectoryA(orNull(p, path));
}

// Without a section or key the answer is a list of names, otherwise one value. Both are fetched in
// CP932, converted, cut to `size` units and returned as a count without the closing null.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR out, DWORD size, LPCWSTR file) {
  std::string s = narrow(section), k = narrow(key), d = narrow(def), f = narrow(file);
  if (!out || size == 0) return 0;
  // Room for every character of the answer in CP932 (at most two bytes each).
  std::string buf(size_t(size) * 2 + 2, '\0');
  DWORD n = GetPrivateProfileStringA(orNull(s, section), orNull(k, key), orNull(d, def), buf.data(),
                                     DWORD(buf.size()), orNull(f, file));
  // Built with the returned length, since a list holds nulls inside it.
  std::string got(buf.data(), n);
  std::u16string w;
  if (!section || !key) {
    // A list of names, each ended by a null, and a closing null.
    size_t at = 0;
    // Takes the list apart at its nulls and puts a null after each converted name; the last name
    // may arrive without one.
    while (at < got.size()) {
      size_t end = got.find('\0', at);
      if (end == std::string::npos) end = got.size();
      w += hs::cp932ToUtf16(got.substr(at, end - at));
      w += u'\0';
      at = end + 1;
    }
    if (w.size() + 1 > size) w.resize(size - 1);
    std::memcpy(out, w.data(), w.size() * sizeof(char16_t));
    out[w.size()] = u'\0';
    return DWORD(w.size());
  }
  w = hs::cp932ToUtf16(got);
  // A text of exactly `size` units is cut too, as the null needs a place: "abcd" with size 4 gives
  // "abc" and returns 3.
  if (w.size() >= size) w.resize(size - 1);
  std::memcpy(out, w.data(), w.size() * sizeof(char16_t));
  out[w.size()] = u'\0';
  return DWORD(w.size());
}
// On Windows a null key removes the section and a null value removes the key, so nulls must arrive
// as nulls and not as empty strings.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  std::string s = narrow(section), k = narrow(key), v = narrow(value), f = narrow(file);
  return WritePrivateProfileStringA(orNull(s, section), orNull(k, key), orNull(v, value), orNull(f, file));
}
DWORD GetPrivateProfileSectionNamesW(LPWSTR out, DWORD size, LPCWSTR file) {
  if (!out || size == 0) return 0;
  std::string f = narrow(file);
  // The whole list first, then as much of it as fits, as the system answers a short buffer.
  std::string buf(1 << 16, '\0');
  DWORD n = GetPrivateProfileSectionNamesA(buf.data(), DWORD(buf.size()), orNull(f, file));
  std::u16string w;
  size_t at = 0;
  while (at < n) {
    size_t end = buf.find('\0', at);
    if (end == std::string::npos || end > n) end = n;
    w += hs::cp932ToUtf16(buf.substr(at, end - at));
    w += u'\0';
    at = end + 1;
  }
  // A list that does not fit is cut so that two nulls still end it. With size 6, "ab" and "cd"
  // take 6 units plus the closing null; 4 units are kept ("ab", null, "c"), two nulls follow, and
  // 4 is returned.
  if (w.size() + 1 > size) {
    // One unit cannot hold two nulls, and size - 2 would wrap around.
    if (size < 2) {
      out[0] = u'\0';
      return 0;
    }
    w.resize(size - 2);
    w += u'\0';
    std::memcpy(out, w.data(), w.size() * sizeof(char16_t));
    out[size - 1] = u'\0';
    return size - 2;
  }
  std::memcpy(out, w.data(), w.size() * sizeof(char16_t));
  out[w.size()] = u'\0';
  return DWORD(w.size());
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  std::string t = narrow(text), c = narrow(caption);
  return MessageBoxA(owner, orNull(t, text), orNull(c, caption), type);
}
HWND FindWindowW(LPCWSTR cls, LPCWSTR caption) {
  std::string c = narrow(cls), t = narrow(caption);
  return FindWindowA(orNull(c, cls), orNull(t, caption));
}
int GetWindowTextW(HWND wnd, LPWSTR buf, int max) {
  if (!buf || max <= 0) return 0;
  int len = GetWindowTextLengthA(wnd);
  std::string t(size_t(len) + 1, '\0');
  GetWindowTextA(wnd, t.data(), len + 1);
  // Drops the unused tail of the buffer, so that its nulls are not converted and counted.
  t.resize(std::strlen(t.c_str()));
  std::u16string w = hs::cp932ToUtf16(t);
  copyName(w, buf, size_t(max));
  // The number of units copied, without the null; `max` includes it.
  return int(std::min(w.size(), size_t(max - 1)));
}
int GetClassNameW(HWND wnd, LPWSTR buf, int max) {
  if (!buf || max <= 0) return 0;
  char t[256] = {};
  int n = GetClassNameA(wnd, t, sizeof t);
  if (n <= 0) return 0;
  std::u16string w = hs::cp932ToUtf16(t);
  copyName(w, buf, size_t(max));
  return int(std::min(w.size(), size_t(max - 1)));
}

// Creates the folders up to the last separator; what follows counts as a file name.
// "save\data\a.txt" and "save\data\" both make save and data, while "save\data" makes save alone.
BOOL MakeSureDirectoryPathExists(LPCSTR path) {
  if (!path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string p = path;
  size_t cut = p.find_last_of("\\/");
  // A bare name has no folder to create.
  if (cut == std::string::npos) return TRUE;
  std::string folder = hs::mapPath(p.substr(0, cut + 1));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The result rests on what is there now, not on the error from create_directories, so folders
  // that already existed count as success.
  if (!std::filesystem::is_directory(folder, ec)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}
BOOL MakeSureDirectoryPathExistsW(LPCWSTR path) {
  std::string p = narrow(path);
  return MakeSureDirectoryPathExists(orNull(p, path));
}

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* out) {
  if (!pattern || !out) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  Listing* l = openListing(pattern);
  if (!l) return INVALID_HANDLE_VALUE;
  // The first entry is delivered by the same step as the later ones, which moves `next` on to the
  // second.
  if (!FindNextFileA(l, out)) {
    FindClose(l);
    return INVALID_HANDLE_VALUE;
  }
  return l;
}
// Fills in the attributes and the name and leaves the other fields of `out` as they were. The
// attributes are those read when the search was opened.
BOOL FindNextFileA(HANDLE h, WIN32_FIND_DATAA* out) {
  auto* l = static_cast<Listing*>(h);
  if (!listings().count(l) || !out) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (l->next >= l->entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  const auto& e = l->entries[l->next++];
  out->dwFileAttributes = e.second;
  copyName(e.first, out->cFileName, MAX_PATH);
  return TRUE;
}
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* out) {
  if (!pattern || !out) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  // Both forms share one kind of listing, so a handle from either can go to either FindNextFile
  // and to FindClose.
  Listing* l = openListing(narrow(pattern));
  if (!l) return INVALID_HANDLE_VALUE;
  if (!FindNextFileW(l, out)) {
    FindClose(l);
    return INVALID_HANDLE_VALUE;
  }
  return l;
}
BOOL FindNextFileW(HANDLE h, WIN32_FIND_DATAW* out) {
  WIN32_FIND_DATAA a{};
  if (!FindNextFileA(h, &a)) return FALSE;
  out->dwFileAttributes = a.dwFileAttributes;
  copyName(hs::cp932ToUtf16(a.cFileName), out->cFileName, MAX_PATH);
  return TRUE;
}
BOOL FindClose(HANDLE h) {
  auto* l = static_cast<Listing*>(h);
  // Erasing first makes a second close of the same handle return FALSE instead of deleting twice.
  if (!listings().erase(l)) return FALSE;
  delete l;
  return TRUE;
}

namespace {
// Splits a list of null-ended strings that an empty string closes: "a", null, "b", null, null
// gives two entries. A null pointer gives none.
std::vector<std::string> nullList(LPCWSTR list) {
  std::vector<std::string> out;
  if (!list) return out;
  for (const char16_t* p = list; *p; p += std::char_traits<char16_t>::length(p) + 1) out.push_back(narrow(p));
  return out;
}
}  // namespace

// Copies files and whole folders. Errors come back as the return value, 0 meaning success; the
// first failure ends the run and leaves earlier copies in place.
int SHFileOperationW(SHFILEOPSTRUCTW* op) {
  if (!op || op->wFunc != FO_COPY) return ERROR_INVALID_PARAMETER;
  std::vector<std::string> from = nullList(op->pFrom), to = nullList(op->pTo);
  if (from.empty() || to.empty()) return ERROR_INVALID_PARAMETER;
  namespace fs = std::filesystem;
  for (size_t i = 0; i < from.size(); ++i) {
    // With the multi-destination flag source i goes to destination i; without it, or when the
    // destinations run out, to the first one.
    const std::string& dst = (op->fFlags & FOF_MULTIDESTFILES) && i < to.size() ? to[i] : to[0];
    fs::path src = hs::mapPath(from[i]);
    // The destination's folders are matched without case, as far as they exist.
    fs::path target = hs::mapPath(dst);
    std::error_code ec;
    if (fs::is_directory(src, ec)) {
      // All the missing parent folders are made here, because fs::copy would create just the last
      // one. The contents of the source go straight into the target, with no subfolder named after
      // the source.
      fs::create_directories(target, ec);
      fs::copy(src, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    } else if (fs::is_regular_file(src, ec)) {
      // A file aimed at an existing folder keeps its own name inside it.
      if (fs::is_directory(target, ec)) target /= src.filename();
      // Sets `ec` afresh, so a target that did not exist for the check above is not reported as a
      // failure.
      fs::copy_file(src, target, fs::copy_options::overwrite_existing, ec);
    } else {
      return ERROR_FILE_NOT_FOUND;
    }
    if (ec) return int(hs::win32ErrorOf(ec.value()));
  }
  return 0;
}

namespace {
struct SystemText {
  DWORD code;
  const char16_t* text;
};
// Searched from end to end, so the order of the codes does not matter. A code without an entry
// makes FormatMessageW fail.
const SystemText kSystemTexts[] = {
    {0, u"The operation completed successfully.\r\n"},
    {2, u"The system cannot find the file specified.\r\n"},
    {3, u"The system cannot find the path specified.\r\n"},
    {5, u"Access is denied.\r\n"},
    {6, u"The handle is invalid.\r\n"},
    {8, u"Not enough memory resources are available to process this command.\r\n"},
    {13, u"The data is invalid.\r\n"},
    {18, u"There are no more files.\r\n"},
    {32, u"The process cannot access the file because it is being used by another process.\r\n"},
    {80, u"The file exists.\r\n"},
    {87, u"The parameter is incorrect.\r\n"},
    {111, u"The file name is too long.\r\n"},
    {112, u"There is not enough space on the disk.\r\n"},
    {120, u"This function is not supported on this system.\r\n"},
    {122, u"The data area passed to a system call is too small.\r\n"},
    {123, u"The filename, directory name, or volume label syntax is incorrect.\r\n"},
    {145, u"The directory is not empty.\r\n"},
    {160, u"One or more arguments are not correct.\r\n"},
    {183, u"Cannot create a file when that file already exists.\r\n"},
    {234, u"More data is available.\r\n"},
    {259, u"No more data is available.\r\n"},
    {1350, u"The security descriptor structure is invalid.\r\n"},
};
}  // namespace

DWORD FormatMessageW(DWORD flags, LPCVOID, DWORD code, DWORD, LPWSTR buffer, DWORD size, void*) {
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer) return 0;
  const char16_t* text = nullptr;
  for (const SystemText& t : kSystemTexts)
    if (t.code == code) text = t.text;
  if (!text) {
    SetLastError(317);   // the message number was not found
    return 0;
  }
  size_t n = std::char_traits<char16_t>::length(text);
  // In this mode `buffer` is really the address of a pointer that receives the new block. The
  // caller frees it with LocalFree, so malloc here and free there must stay a pair.
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    auto* copy = static_cast<char16_t*>(std::malloc((n + 1) * sizeof(char16_t)));
    if (!copy) return 0;
    std::memcpy(copy, text, (n + 1) * sizeof(char16_t));
    *reinterpret_cast<LPWSTR*>(buffer) = copy;
    return DWORD(n);
  }
  // `size` counts units and must leave room for the null; a text is never cut. "The file exists."
  // with its line end is 18 units, so size 18 fails and 19 succeeds.
  if (size <= n) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text, (n + 1) * sizeof(char16_t));
  return DWORD(n);
}

// A null result means success on Windows.
void* LocalFree(void* memory) {
  std::free(memory);
  return nullptr;
}

namespace {
// Opens a code-page path with a C mode; "t" is dropped (text and binary are the same here).
template <class C>
FILE* openByPath(const std::string& path, const C* mode) {
  std::string m;
  // Serves both character types: a negative char turns into a large unsigned value and is dropped
  // like other non-ASCII units. "rt" becomes "r".
  for (const C* p = mode; *p; ++p)
    if (*p != C('t') && static_cast<unsigned>(*p) < 0x80) m += char(*p);
  FILE* f = std::fopen(hs::mapPath(path).c_str(), m.c_str());
  if (!f) {
    // Saved first, since the calls below may change errno; callers can then read either errno or
    // the Windows error.
    const int err = errno;
    SetLastError(hs::win32ErrorOf(err));
    errno = err;
  }
  return f;
}
}  // namespace

// The sharing mode is ignored, here and in _fsopen.
FILE* _wfsopen(LPCWSTR path, LPCWSTR mode, int) {
  if (!path || !mode) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return openByPath(narrow(path), mode);
}

FILE* _fsopen(LPCSTR path, LPCSTR mode, int) {
  if (!path || !mode) {
    SetLastError(ERROR_INVALID_PARAMETER);
    errno = EINVAL;
    return nullptr;
  }
  return openByPath(path, mode);
}
