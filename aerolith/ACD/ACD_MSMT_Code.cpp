// The code tables of the current equipment as text: export and import.
#include "ACD_MSMT_Code.h"

#include "ACD_MSMT_Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framekit.h"
#include "win32/win32.h"
#include "zflcode.h"
#include "zmfmaster.h"

namespace {

uint32_t show(uint32_t code) {
  if (bmsgSet(code, 4, nullptr, 0)) bmsgDispMsgBox(0);
  return code;
}

// A text field of a fixed size, as far as its terminator.
template <size_t N>
std::string field(const char (&f)[N]) {
  return std::string(f, strnlen(f, N));
}

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return std::string(buf, n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

// Characters from..to-1 of a line (what the line has of them), trailing blanks removed and no
// double-byte character cut in two at the end.
std::string columns(const std::string& line, size_t from, size_t to) {
  if (from >= line.size()) return {};
  std::string s = line.substr(from, std::min(to, line.size()) - from);
  size_t keep = 0;
  for (size_t i = 0; i < s.size();) {
    size_t w = IsDBCSLeadByte(static_cast<BYTE>(s[i])) ? 2 : 1;
    if (i + w > s.size()) break;
    i += w;
    keep = i;
  }
  s.resize(keep);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

template <size_t N>
void put(char (&dst)[N], const std::string& text) {
  std::memcpy(dst, text.data(), std::min(N - 1, text.size()));
}

// A whole decimal number with optional blanks around it.
bool parseInt(const std::string& text, long& out) {
  const char* s = text.c_str();
  while (*s == ' ') ++s;
  if (!*s) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(s, &end, 10);
  while (*end == ' ') ++end;
  return *end == 0 && errno == 0;
}

bool parseReal(const std::string& text, double& out) {
  const char* s = text.c_str();
  while (*s == ' ') ++s;
  if (!*s) return false;
  char* end = nullptr;
  out = std::strtod(s, &end);
  while (*end == ' ' || *end == '\t') ++end;
  return *end == 0;
}

template <class T>
void append(std::string& out, const T& rec) {
  out.append(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// The rows a code table has now, for a table the text does not mention.
template <class Table>
void keepRows(const Table& table, std::string& out, int& count) {
  count = std::min(table.GetNum(), static_cast<int>(INT16_MAX));
  for (int i = 0; i < count; ++i) append(out, *table.GetData(i));
}

}  // namespace

std::string acdCodeTextPath(const std::string& binaryPath) {
  size_t dot = binaryPath.find_last_of('.');
  size_t sep = binaryPath.find_last_of("\\/");
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return binaryPath + ".txt";
  return binaryPath.substr(0, dot) + ".txt";
}

uint32_t ExportCodeTableText() {
  const std::string textPath = acdCodeTextPath(zflCodeTablePath());
  ZFL_CYotoCode yoto(-1);
  ZFL_CPipeCode pipe(-1);
  ZFL_CTugiteCode tugi(-1);

  std::string text = format("//\n// [FileName: %s]\n", textPath.c_str());
  text += "// 行はコメントです。\n";
  text += "//+----+--------------------+-+ \n";
  if (yoto.GetNum() > 0) {
    text += format("[YOTO]=%d\n", yoto.GetNum());
    for (int i = 0; i < yoto.GetNum(); ++i) {
      const tagZFL_CodeMS_Yoto* r = yoto.GetData(i);
      std::string code = field(r->code), name = field(r->name);
      if (r->fig)
        text += format("%2d %-4s %-20s %c\n", r->number, code.c_str(), name.c_str(), r->fig);
      else
        text += format("%2d %-4s %-20s  \n", r->number, code.c_str(), name.c_str());
    }
  }
  text += "//--+----------------------------------+------+----+--------+ \n";
  if (pipe.GetNum() > 0) {
    text += format("[PIPE]=%d\n", pipe.GetNum());
    for (int i = 0; i < pipe.GetNum(); ++i) {
      const tagZFL_CodeMS_Pipe* r = pipe.GetData(i);
      text += format("%-4s %-34s %-6s %-4s %f\n", field(r->code).c_str(), field(r->name).c_str(),
                     field(r->code2).c_str(), field(r->code3).c_str(), static_cast<double>(r->value));
    }
  }
  text += "//--+---------+---------+ \n";
  if (tugi.GetNum() > 0) {
    text += format("[TUGI]=%d\n", tugi.GetNum());
    for (int i = 0; i < tugi.GetNum(); ++i) {
      const tagZFL_CodeMS_Tugite* r = tugi.GetData(i);
      text += format("%-4s %-20s\n", field(r->code).c_str(), field(r->name).c_str());
    }
  }
  text += "//--+----+----+----+----+----+ \n";
  if (!zmfReplaceMasterFile(textPath.c_str(), text.data(), text.size()))
    return show(GetLastError() == ERROR_DISK_FULL ? ACD_MSG_CODETEXT_WRITE : ACD_MSG_CODETEXT_OPEN);
  return show(ACD_MSG_CODETEXT_DONE);
}

uint32_t ImportCodeTableText() {
  const std::string binaryPath = zflCodeTablePath();
  const std::string textPath = acdCodeTextPath(binaryPath);
  std::string text;
  if (!acdReadWholeFile(textPath, text)) return show(ACD_MSG_CODETEXT_OPEN);

  // codekit finds its tables by their place in the file (usage, straight pipe, joint), so the
  // rows are gathered per section head and written in that order whatever order the text has.
  // A table the text has no section for keeps the rows it has now; a section's count is the
  // number of rows under its heads, so a stale count in the text cannot shift the next table.
  enum Section { None = -1, Yoto, Pipe, Tugi } section = None;
  std::string rows[3];
  int counts[3] = {0, 0, 0};
  bool seen[3] = {false, false, false};
  for (const std::string& line : acdTextLines(text)) {
    if (line.size() > 1 && line.compare(0, 2, "//") == 0) continue;
    if (!line.empty() && line[0] == '[') {
      Section s = line.compare(0, 7, "[YOTO]=") == 0   ? Yoto
                  : line.compare(0, 7, "[PIPE]=") == 0 ? Pipe
                  : line.compare(0, 7, "[TUGI]=") == 0 ? Tugi
                                                       : None;
      if (s == None) continue;   // an unknown bracket line leaves the section as it is
      long count = 0;
      if (!parseInt(line.substr(7), count) || count < 0 || count > INT16_MAX) return show(ACD_MSG_CODETEXT_READ);
      section = s;
      seen[s] = true;
      continue;
    }
    if (section == None || line.empty()) continue;
    if (counts[section] == INT16_MAX) return show(ACD_MSG_CODETEXT_READ);
    ++counts[section];
    if (section == Yoto) {
      tagZFL_CodeMS_Yoto rec{};
      long number = 0;
      if (!parseInt(line.substr(0, 2), number)) return show(ACD_MSG_CODETEXT_READ);
      rec.number = static_cast<int16_t>(number);
      put(rec.code, columns(line, 3, 7));
      put(rec.name, columns(line, 8, 28));
      rec.fig = line.size() > 29 && line[29] != ' ' ? line[29] : 0;
      append(rows[Yoto], rec);
    } else if (section == Pipe) {
      tagZFL_CodeMS_Pipe rec{};
      double value = 0;
      if (line.size() <= 52 || !parseReal(line.substr(52), value)) return show(ACD_MSG_CODETEXT_READ);
      put(rec.code, columns(line, 0, 4));
      put(rec.name, columns(line, 5, 39));
      put(rec.code2, columns(line, 40, 46));
      put(rec.code3, columns(line, 47, 51));
      rec.value = static_cast<float>(value);
      append(rows[Pipe], rec);
    } else {
      tagZFL_CodeMS_Tugite rec{};
      put(rec.code, columns(line, 0, 4));
      put(rec.name, columns(line, 5, 25));
      append(rows[Tugi], rec);
    }
  }
  if (!seen[Yoto]) keepRows(ZFL_CYotoCode(-1), rows[Yoto], counts[Yoto]);
  if (!seen[Pipe]) keepRows(ZFL_CPipeCode(-1), rows[Pipe], counts[Pipe]);
  if (!seen[Tugi]) keepRows(ZFL_CTugiteCode(-1), rows[Tugi], counts[Tugi]);

  BFL_StdHead head = zmfMakeHead(ZMF_TYPE_CODETBL);
  std::string out(reinterpret_cast<const char*>(&head), sizeof head);
  for (int t = 0; t < 3; ++t) {
    tagZFL_CodeMS_Section rec{};
    rec.count = static_cast<int16_t>(counts[t]);
    append(out, rec);
    out += rows[t];
  }
  if (!zmfReplaceMasterFile(binaryPath.c_str(), out.data(), out.size())) return show(ACD_MSG_CODETEXT_OPEN);
  return show(ACD_MSG_CODETEXT_DONE);
}
