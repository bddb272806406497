// The temporary folder of a library job (see cif_tempfile.h).
#include "cif_tempfile.h"

#include <cstdio>
#include <string>
#include <vector>

#include "win32/win32.h"
#include "win32/winsys.h"

namespace {
std::string withSlash(std::string p) {
  if (!p.empty() && p.back() != '\\' && p.back() != '/') p += '\\';
  return p;
}
bool isFolder(const std::string& p) {
  const DWORD a = GetFileAttributesA(p.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}
}  // namespace

int cifCreateTempDir(char* out, size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  char root[MAX_PATH] = {0};
  if (GetTempPathA(MAX_PATH, root) == 0) return 0;
  // The host's temporary folder is made when the machine has none yet.
  if (!isFolder(root)) {
    std::string bare = root;
    if (!bare.empty()) bare.pop_back();
    CreateDirectoryA(bare.c_str(), nullptr);
  }
  // A unique name is taken as a file first, so that two jobs never share a folder; a name whose
  // folder is there already keeps its file until a free one is found.
  std::vector<std::string> held;
  std::string path;
  bool made = false;
  for (int tries = 0; tries < 64 && !made; ++tries) {
    char name[MAX_PATH] = {0};
    if (GetTempFileNameA(root, "cif", 0, name) == 0) break;
    const std::string file = name;
    held.push_back(file);
    const std::string folder = file.substr(0, file.rfind('.')) + ".dir";
    path = withSlash(folder);
    if (path.size() >= size) break;
    made = CreateDirectoryA(folder.c_str(), nullptr) != 0;
  }
  for (const std::string& f : held) DeleteFileA(f.c_str());
  if (!made) return 0;
  std::snprintf(out, size, "%s", path.c_str());
  return 1;
}

int cifGetTempFileName(const char* folder, char* out) {
  if (!out) return 0;
  out[0] = 0;
  if (!folder || !*folder || !isFolder(folder)) return 0;
  return GetTempFileNameA(folder, "cif", 0, out) != 0 ? 1 : 0;
}

int cifDeleteTempFiles(const char* folder) {
  if (!folder || !*folder || !isFolder(folder)) return 0;
  const std::string dir = withSlash(folder);
  WIN32_FIND_DATAA f;
  HANDLE h = FindFirstFileA((dir + "*").c_str(), &f);
  bool all = true;
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::string n = f.cFileName;
      if (n == "." || n == ".." || (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
      if (!DeleteFileA((dir + n).c_str())) all = false;
    } while (FindNextFileA(h, &f));
    FindClose(h);
  }
  if (!all) return 0;
  std::string bare = dir;
  bare.pop_back();
  return RemoveDirectoryA(bare.c_str()) ? 1 : 0;
}
