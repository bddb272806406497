// A scratch folder for one fuzz target process, removed when the process ends: in shared
// memory where the system has it, so that the syncs of the drawing saves cost no disk writes.
#pragma once
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

inline const std::string& fuzzScratch() {
  struct Folder {
    std::string path;
    Folder() {
      std::error_code ec;
      std::filesystem::path base = "/dev/shm";
      if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
        base = std::filesystem::temp_directory_path();
      std::string tmpl = (base / "hs-fuzz-XXXXXX").string();
      if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~Folder() {
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
  };
  static Folder folder;
  return folder.path;
}

inline std::string fuzzFile(const std::string& name) { return fuzzScratch() + "/" + name; }

inline void fuzzWrite(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// The fuzz target's own check failed: a report on the error output and an abort, so that the
// engine keeps the input and the replay test fails.
[[noreturn]] inline void fuzzFail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
