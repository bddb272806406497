// The member-name lists of the part tables (see zmfmaster.h): the names a member list gives its
// part codes checked against the part tables, and the names of a take-off list looked for among
// the codes of a library's list. Both read plain CSV lines (fields split at commas, no quoting:
// part codes and names hold none) and write CSV lines the same way.
#include <string>
#include <vector>

#include "mfc/afxfile.h"
#include "zmfmaster.h"

namespace {

std::vector<std::string> fields(const CString& line) {
  std::vector<std::string> out;
  std::string text = static_cast<const char*>(line);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  size_t from = 0;
  for (size_t at = text.find(','); at != std::string::npos; at = text.find(',', from)) {
    out.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  out.push_back(text.substr(from));
  return out;
}

// A file's lines are read up to this many: a list of the part tables' size, with room.
constexpr int kMaxLines = 200000;

}  // namespace

int ZbaSupportBzi::BziListCsvOut(CStdioFile* in, CStdioFile* out) {
  if (!in || !out) return 0;
  out->WriteString("部品コード(機能),名称,部品表の名称,判定\n");
  int written = 0;
  CString line;
  for (int n = 0; n < kMaxLines && in->ReadString(line); ++n) {
    const std::vector<std::string> f = fields(line);
    if (f.empty() || f[0].empty()) continue;
    const std::string& code = f[0];
    const std::string name = f.size() > 1 ? f[1] : "";
    const int pos = GetAgrreBziCodePos(code.c_str());
    const char* known = pos < 0 ? nullptr : GetBziName(pos);
    const std::string tables = known ? known : "";
    const char* verdict = pos < 0 ? "未登録" : tables == name ? "○" : "×";
    out->WriteString((code + "," + name + "," + tables + "," + verdict + "\n").c_str());
    ++written;
  }
  return written;
}

int ZbaSupportBzi::BziCheckCsvOut(CStdioFile* in, CStdioFile* out, CStdioFile* codes) {
  if (!in || !out || !codes) return 0;
  std::vector<std::pair<std::string, std::string>> library;   // name, code
  CString line;
  for (int n = 0; n < kMaxLines && codes->ReadString(line); ++n) {
    const std::vector<std::string> f = fields(line);
    if (f.size() >= 2 && !f[0].empty()) library.emplace_back(f[1], f[0]);
  }
  auto codeOf = [&](const std::string& name) -> const std::string* {
    for (const auto& [n, c] : library)
      if (!name.empty() && n == name) return &c;
    return nullptr;
  };
  out->WriteString("部材名称（１）,部材名称（２）,分類,有無,部品コード(機能)\n");
  int written = 0;
  for (int n = 0; n < kMaxLines && in->ReadString(line); ++n) {
    const std::vector<std::string> f = fields(line);
    if (f.empty() || (f[0].empty() && (f.size() < 2 || f[1].empty()))) continue;
    const std::string name1 = f[0], name2 = f.size() > 1 ? f[1] : "", cls = f.size() > 2 ? f[2] : "";
    const std::string* code = codeOf(name1);
    if (!code && !name2.empty()) code = codeOf(name1 + " " + name2);
    out->WriteString((name1 + "," + name2 + "," + cls + "," + (code ? "有," + *code : std::string("無,")) + "\n").c_str());
    ++written;
  }
  return written;
}
