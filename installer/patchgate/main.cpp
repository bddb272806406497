// patchgate's program entry: the application object runs its InitInstance with the program's
// command line, rebuilt as one text (arguments with blanks or quotes are quoted again).
#include "UpdateExe.h"

int main(int argc, char** argv) {
  CUpdateExeApp app;
  LString line;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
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
