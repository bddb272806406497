// framekit: the drawing-file services (attribute records, writing a drawing, file locks and the
// history file). The attribute records and the locks belong to the host's run.
#include "bfl_zum.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>

#include "framekit.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

// A Windows path (CP932) as the file system names it: the platform's path mapping (separators,
// the encoding of the names on disk, letter case of existing folders).
std::string localPath(const char* path) { return path && *path ? hs::mapPath(path) : std::string(); }

bool exists(const std::string& p) {
  struct stat st {};
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

struct Files {
  std::map<std::string, BFL_ZumAttr> attrs;
  std::map<std::string, std::string> locks;   // path -> holder ("" for this session)
};
Files& files() {
  static Files f;
  return f;
}
const bool g_reset = (hs::registerReset([] { files() = Files{}; }), true);

}  // namespace

int BFL_CZum::GetAttr(const char* path, BFL_ZumAttr* attr) {
  const std::string p = localPath(path);
  if (!attr || !exists(p)) return 0;
  auto it = files().attrs.find(p);
  if (it == files().attrs.end()) {
    std::memset(attr, 0, sizeof *attr);
  } else {
    *attr = it->second;
  }
  return 1;
}

int BFL_CZum::SetAttr(const char* path, const BFL_ZumAttr* attr) {
  const std::string p = localPath(path);
  if (!attr || !exists(p)) return 0;
  files().attrs[p] = *attr;
  return 1;
}

int BFL_CZum::WriteZum(BGB_CZum* zum, const char* path) {
  const std::string p = localPath(path);
  if (!zum || p.empty()) return 0;
  BGB_CZum* kept = hs::fig::currentDrawing();
  const int16_t keptZid = BGB_sCSys.curZid;
  if (kept != zum && !hs::fig::setCurrentDrawing(zum)) return 0;
  std::string why;
  const bool ok = hs::fig::saveDrawing(p, &why);
  if (kept && kept != zum) hs::fig::setCurrentDrawing(kept);
  BGB_sCSys.curZid = keptZid;
  if (!ok) return 0;
  // The file written anew has a fresh attribute record.
  files().attrs.erase(p);
  zum->filePath = p;
  return 1;
}

int BFL_CZum::IsLocked(const char* path, std::string* holder) {
  const std::string p = localPath(path);
  if (holder) holder->clear();
  if (p.empty()) return -1;
  auto it = files().locks.find(p);
  if (it == files().locks.end()) return 0;
  if (it->second.empty()) return 2;
  if (holder) *holder = it->second;
  return 1;
}

int BFL_CZum::Lock(const char* path) {
  const std::string p = localPath(path);
  if (p.empty()) return 0;
  auto it = files().locks.find(p);
  if (it != files().locks.end() && !it->second.empty()) return 0;
  files().locks[p] = "";
  return 1;
}

void BFL_CZum::SetForeignLock(const char* path, const char* holder) {
  const std::string p = localPath(path);
  if (!holder || !*holder) {
    files().locks.erase(p);
  } else {
    files().locks[p] = holder;
  }
}

int bgbZumCreateHistFile(BGB_CZum* zum, const char* path) {
  const std::string p = localPath(path);
  if (!zum || p.empty()) return 0;
  const std::string hist = p + ".hist";
  if (exists(hist)) return 1;
  FILE* f = std::fopen(hist.c_str(), "wb");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}
