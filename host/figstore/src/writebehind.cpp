// A file layer under SQLite for writing a new drawing file: the pages SQLite writes are handed
// to a thread of their own, which writes them to the file while SQLite goes on making the next
// ones. Anything else SQLite asks of the file (a read, its size, a lock, closing it ...) waits
// until every page handed over is written, so SQLite sees the file as it wrote it. A failed
// write is answered to SQLite's next call on the file, and the save fails.
#include <sqlite3.h>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>
#include "store.h"

namespace hs::fig::detail {
namespace {

constexpr const char* kVfsName = "figstore-write-behind";
constexpr size_t kMaxPending = size_t(32) << 20;   // bytes handed over and not yet written

// The pages of one file waiting to be written, and the thread that writes them.
class Pending {
 public:
  explicit Pending(sqlite3_file* real) : m_real(real), m_thread([this] { run(); }) {}
  ~Pending() {
    {
      std::lock_guard lock(m_mutex);
      m_closing = true;
    }
    m_more.notify_all();
    m_thread.join();
  }
  int put(const void* data, int bytes, sqlite3_int64 at) {
    std::unique_lock lock(m_mutex);
    m_less.wait(lock, [&] { return m_bytes < kMaxPending || m_failed != SQLITE_OK; });
    if (m_failed != SQLITE_OK) return m_failed;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    m_queue.push_back(Page{std::vector<uint8_t>(p, p + bytes), at});
    m_bytes += size_t(bytes);
    lock.unlock();
    m_more.notify_one();
    return SQLITE_OK;
  }
  // Waits until every page handed over is written; the first failed write's code, if any.
  int drain() {
    std::unique_lock lock(m_mutex);
    m_less.wait(lock, [&] { return (m_queue.empty() && !m_writing) || m_failed != SQLITE_OK; });
    return m_failed;
  }

 private:
  struct Page {
    std::vector<uint8_t> bytes;
    sqlite3_int64 at;
  };
  void run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_more.wait(lock, [&] { return !m_queue.empty() || m_closing; });
      if (m_queue.empty()) return;
      Page page = std::move(m_queue.front());
      m_queue.pop_front();
      m_writing = true;
      lock.unlock();
      int rc = m_failed == SQLITE_OK
                   ? m_real->pMethods->xWrite(m_real, page.bytes.data(), int(page.bytes.size()), page.at)
                   : m_failed;
      lock.lock();
      m_writing = false;
      m_bytes -= page.bytes.size();
      if (rc != SQLITE_OK && m_failed == SQLITE_OK) m_failed = rc;
      m_less.notify_all();
    }
  }
  sqlite3_file* m_real;
  std::mutex m_mutex;
  std::condition_variable m_more, m_less;
  std::deque<Page> m_queue;
  size_t m_bytes = 0;
  bool m_writing = false, m_closing = false;
  int m_failed = SQLITE_OK;
  std::thread m_thread;
};

// A file of this layer: the underlying file's own structure follows it in the same block.
struct File {
  sqlite3_file base;
  Pending* pending;   // for the main database file; null for any other file, passed through
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// Every call but a write waits for the pages before it.
int settle(sqlite3_file* f) { return fileOf(f)->pending ? fileOf(f)->pending->drain() : SQLITE_OK; }

int xClose(sqlite3_file* f) {
  File* file = fileOf(f);
  int rc = settle(f);
  delete file->pending;
  file->pending = nullptr;
  int closed = file->real()->pMethods->xClose(file->real());
  return rc != SQLITE_OK ? rc : closed;
}
int xRead(sqlite3_file* f, void* out, int bytes, sqlite3_int64 at) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xRead(fileOf(f)->real(), out, bytes, at);
}
int xWrite(sqlite3_file* f, const void* data, int bytes, sqlite3_int64 at) {
  File* file = fileOf(f);
  if (file->pending) return file->pending->put(data, bytes, at);
  return file->real()->pMethods->xWrite(file->real(), data, bytes, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xTruncate(fileOf(f)->real(), size);
}
int xSync(sqlite3_file* f, int flags) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xSync(fileOf(f)->real(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xFileSize(fileOf(f)->real(), size);
}
int xLock(sqlite3_file* f, int level) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xLock(fileOf(f)->real(), level);
}
int xUnlock(sqlite3_file* f, int level) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xUnlock(fileOf(f)->real(), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xCheckReservedLock(fileOf(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
  if (int rc = settle(f); rc != SQLITE_OK) return rc;
  return fileOf(f)->real()->pMethods->xFileControl(fileOf(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) {
  settle(f);
  return fileOf(f)->real()->pMethods->xSectorSize(fileOf(f)->real());
}
int xDeviceCharacteristics(sqlite3_file* f) {
  settle(f);
  return fileOf(f)->real()->pMethods->xDeviceCharacteristics(fileOf(f)->real());
}

// The first version of the methods: no shared memory and no memory-mapped pages, which a new
// file written without a journal does not need.
const sqlite3_io_methods kMethods = {1,      xClose, xRead,        xWrite,        xTruncate,
                                     xSync,  xFileSize, xLock,     xUnlock,       xCheckReservedLock,
                                     xFileControl, xSectorSize, xDeviceCharacteristics,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

sqlite3_vfs* s_base = nullptr;

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = fileOf(f);
  file->base.pMethods = nullptr;
  file->pending = nullptr;
  int rc = s_base->xOpen(s_base, name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  if (!file->real()->pMethods) return SQLITE_OK;   // nothing opened: nothing to close either
  if (flags & SQLITE_OPEN_MAIN_DB) {
    try {
      file->pending = new Pending(file->real());
    } catch (const std::exception&) {
      file->real()->pMethods->xClose(file->real());
      return SQLITE_IOERR;
    }
  }
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}

// The layer's other calls are the base layer's, called with the base layer.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) { return s_base->xDelete(s_base, name, syncDir); }
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return s_base->xAccess(s_base, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return s_base->xFullPathname(s_base, name, n, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return s_base->xDlOpen(s_base, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { s_base->xDlError(s_base, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* lib, const char* sym))(void) { return s_base->xDlSym(s_base, lib, sym); }
void vfsDlClose(sqlite3_vfs*, void* lib) { s_base->xDlClose(s_base, lib); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return s_base->xRandomness(s_base, n, out); }
int vfsSleep(sqlite3_vfs*, int micros) { return s_base->xSleep(s_base, micros); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return s_base->xCurrentTime(s_base, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return s_base->xGetLastError(s_base, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return s_base->xCurrentTimeInt64(s_base, out); }

sqlite3_vfs* makeVfs() {
  s_base = sqlite3_vfs_find(nullptr);
  if (!s_base) return nullptr;
  if (s_base->iVersion < 2 || !s_base->xCurrentTimeInt64) return nullptr;
  static sqlite3_vfs vfs;
  vfs.iVersion = 2;
  vfs.szOsFile = int(sizeof(File)) + s_base->szOsFile;
  vfs.mxPathname = s_base->mxPathname;
  vfs.zName = kVfsName;
  vfs.xOpen = vfsOpen;
  vfs.xDelete = vfsDelete;
  vfs.xAccess = vfsAccess;
  vfs.xFullPathname = vfsFullPathname;
  vfs.xDlOpen = vfsDlOpen;
  vfs.xDlError = vfsDlError;
  vfs.xDlSym = vfsDlSym;
  vfs.xDlClose = vfsDlClose;
  vfs.xRandomness = vfsRandomness;
  vfs.xSleep = vfsSleep;
  vfs.xCurrentTime = vfsCurrentTime;
  vfs.xGetLastError = vfsGetLastError;
  vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
  if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) return nullptr;
  return &vfs;
}

}  // namespace

const char* writeBehindVfs() {
  static sqlite3_vfs* vfs = makeVfs();
  return vfs ? kVfsName : nullptr;
}

}  // namespace hs::fig::detail
