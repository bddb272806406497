// patchgate's program entry: the application object runs its InitInstance with the program's
// command line, rebuilt as one text (arguments with blanks or quotes are quoted again) in the
// program's code page.
#include "UpdateExe.h"

namespace {
// An argument of this machine's command line (UTF-8) in code page 932.
std::string toCodePage(const char* utf8) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (n <= 0) return utf8;
  std::u16string w(size_t(n), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, w.data(), n);
  int m = WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (m <= 0) return utf8;
  std::string out(size_t(m), '\0');
  WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, out.data(), m, nullptr, nullptr);
  out.resize(size_t(m) - 1);
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  CUpdateExeApp app;
  LString line;
  for (int i = 1; i < argc; ++i) {
    std::string a = toCodePage(argv[i]);
    if (!line.empty()) line += ' ';
    if (a.find_first_of(" \t\"") == std::string::npos && !a.empty()) {
      line += a;
      continue;
    }
    line += '"';
    for (char c : a) {
      if (c == '"') line += '\\';
      line += c;
    }
    line += '"';
  }
  app.m_cmdLine = line;
  app.InitInstance();
  return 0;
}
