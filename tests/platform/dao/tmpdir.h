// A scratch folder per test, removed afterwards, and a way to ask the sqlite3 program about a file.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct ScratchDir {
  std::string path;
  ScratchDir() {
    char tmpl[] = "/tmp/hs_dao_XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~ScratchDir() { std::filesystem::remove_all(path); }
  std::string file(const std::string& name) const { return path + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
  }
};

// Output (UTF-8) of the sqlite3 program for one statement on a file; empty when it fails.
inline std::string sqliteTool(const std::string& file, const std::string& sql) {
  std::string cmd = "sqlite3 -batch '" + file + "' \"" + sql + "\" 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    if (::pclose(p) != 0) out = "failed: " + out;
  }
  return out;
}

// A UTF-8 literal as a plain string (narrow literals of the tests are CP932).
inline std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
