// ini files and text files: the input is a file's bytes and a list of profile calls on it.
// Every write that succeeds must read back; the file read line by line through CStdioFile
// must give its bytes back, with a line end only at the end of a line.
#include <cstring>
#include <string>
#include "mfc/afx.h"
#include "fuzz_input.h"
#include "fuzz_scratch.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// A newline is not among the blanks, so it stays. " \ta b " has b = 2 and its last kept character
// at 4, which gives the 3 characters "a b". The all-blank case returns first because substr throws
// on npos.
std::string trimmed(const std::string& s) {
  const char* blanks = " \t\r\f\v";
  size_t b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}
// A value as a read gives it back: trimmed, and one pair of matching quotes taken off.
std::string asRead(const std::string& v) {
  std::string t = trimmed(v);
  // The size test keeps a lone quote from counting as both ends of a pair. Blanks inside the
  // quotes survive, since trimming is already done.
  if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front()) return t.substr(1, t.size() - 2);
  return t;
}
// The profile calls take C strings and stop at a NUL, so the value expected back must be cut there
// too.
std::string cString(std::string s) { return s.substr(0, s.find('\0')); }

// The calls share one file, so later ones meet what earlier ones wrote or deleted.
void profileCalls(FuzzInput& in, const std::string& file) {
  for (int i = 0; i < 12 && !in.empty(); ++i) {
    std::string section = cString(in.text(24)), key = cString(in.text(24));
    uint32_t op = in.below(7);
    char buf[300];
    switch (op) {
      case 0: {
        // From 1 to 299. The returned length leaves out the closing NUL, so it must stay below
        // size.
        DWORD size = 1 + in.below(sizeof buf - 1);
        DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "dflt ", buf, size, file.c_str());
        if (n >= size || std::strlen(buf) != n) fuzzFail("a read's length is not the length of its text");
        break;
      }
      case 1: GetPrivateProfileIntA(section.c_str(), key.c_str(), 7, file.c_str()); break;
      case 2: {
        DWORD size = 2 + in.below(sizeof buf - 2);
        DWORD n = GetPrivateProfileSectionA(section.c_str(), buf, size, file.c_str());
        // The range test comes first, so buf[n] is read only inside the buffer.
        if (n > size - 1 || buf[n] != '\0') fuzzFail("a section list is not ended");
        break;
      }
      case 3: {
        DWORD size = 2 + in.below(sizeof buf - 2);
        DWORD n = GetPrivateProfileSectionNamesA(buf, size, file.c_str());
        if (n > size - 1 || buf[n] != '\0') fuzzFail("a name list is not ended");
        break;
      }
      case 4: {
        std::string value = cString(in.text(40));
        if (WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str())) {
          // At most 40 bytes were written, so buf cannot cut the value short.
          DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buf, sizeof buf, file.c_str());
          if (std::string(buf, n) != asRead(value)) fuzzFail("a written value does not read back");
        }
        break;
      }
      case 5: WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, file.c_str()); break;
      // A null key deletes the whole section, where the null value above deletes one key.
      default: WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file.c_str()); break;
    }
  }
}

void textLines(const std::string& file, const std::string& bytes, bool text) {
  CStdioFile f;
  if (!f.Open(file.c_str(), CFile::modeRead | (text ? CFile::typeText : CFile::typeBinary))) return;
  std::string all;
  // Only 6 characters fit beside the NUL, so longer lines arrive in pieces, and a piece may have
  // no newline.
  char buf[7];
  while (LPTSTR got = f.ReadString(buf, sizeof buf)) {
    size_t n = std::strlen(got);
    const char* nl = static_cast<const char*>(std::memchr(got, '\n', n));
    if (nl && nl != got + n - 1) fuzzFail("ReadString joined two lines");
    all.append(got, n);
  }
  // Text mode may translate line ends, so only the binary read is compared.
  if (!text && all != bytes.substr(0, all.size())) fuzzFail("ReadString changed the bytes");
  f.Close();
  CStdioFile g;
  if (!g.Open(file.c_str(), CFile::modeRead)) return;
  CString line;
  while (g.ReadString(line)) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hs::resetAll();
  FuzzInput in(data, size);
  std::string file = fuzzFile("fuzz.ini");
  std::string bytes = in.untilNul();
  fuzzWrite(file, bytes);
  // Both line reads come before the profile calls, whose writes would make the file differ from
  // bytes.
  textLines(file, bytes, false);
  textLines(file, bytes, true);
  profileCalls(in, file);
  hs::resetAll();
  return 0;
}
