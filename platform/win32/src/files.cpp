// Files and folders by Windows path: attributes, delete, copy, move, folders. Every path goes
// through hs::mapPath; failures set the Win32 last error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "win32/winsys.h"

namespace hs {
DWORD win32ErrorOf(int err) {
  switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
  }
  return ERROR_INVALID_PARAMETER;
}
// The new contents go to a temporary file of its own beside the target (made afresh, never an
// existing file or a link someone put there), which then takes the target's place.
bool replaceFile(const std::string& path, std::string_view data) {
  std::string tmp = path + ".tmpXXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    // A missing folder is a missing path, as Windows reports it.
    SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : win32ErrorOf(errno));
    return false;
  }
  bool ok = true;
  int err = 0;
  for (size_t done = 0; ok && done < data.size();) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false, err = n < 0 ? errno : ENOSPC;
    else done += size_t(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  // The old file's permissions stay; a new file has the usual ones.
  struct stat st;
  mode_t mode;
  if (::stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (ok) err = errno;
    ::unlink(tmp.c_str());
    SetLastError(err ? win32ErrorOf(err) : ERROR_DISK_FULL);
    return false;
  }
  return true;
}

}  // namespace hs

namespace {
BOOL fail(int err) {
  SetLastError(hs::win32ErrorOf(err));
  return FALSE;
}

// The entry a path names, without a closing separator, so that a link named with one is still
// the link (as Windows takes "link\" to be the link, not the folder it points to).
std::string entryPath(LPCSTR path, bool* folderMeant = nullptr) {
  std::string p = hs::mapPath(path);
  if (folderMeant) *folderMeant = p.size() > 1 && p.back() == '/';
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}
bool isLink(const std::string& entry) {
  struct stat st;
  return lstat(entry.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
}  // namespace

DWORD GetFileAttributesA(LPCSTR path) {
  if (!path) {
    fail(EINVAL);
    return INVALID_FILE_ATTRIBUTES;
  }
  bool folderMeant = false;
  const std::string entry = entryPath(path, &folderMeant);
  struct stat st;
  if (lstat(entry.c_str(), &st) != 0) {
    fail(errno);
    return INVALID_FILE_ATTRIBUTES;
  }
  // A link is a reparse point: a folder when what it points to is one, never read-only itself.
  DWORD a = 0;
  if (S_ISLNK(st.st_mode)) {
    struct stat target;
    const bool folder = stat(entry.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
    a = FILE_ATTRIBUTE_REPARSE_POINT | (folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE);
  } else {
    a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(st.st_mode & S_IWUSR)) a |= FILE_ATTRIBUTE_READONLY;
  }
  // A file named as a folder (with a closing backslash) is no entry at all.
  if (folderMeant && !(a & FILE_ATTRIBUTE_DIRECTORY)) {
    fail(ENOTDIR);
    return INVALID_FILE_ATTRIBUTES;
  }
  return a;
}

BOOL DeleteFileA(LPCSTR path) {
  if (!path) return fail(EINVAL);
  std::string p = hs::mapPath(path);
  struct stat st;
  if (stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail(EACCES);   // folders are not files
  return unlink(p.c_str()) == 0 ? TRUE : fail(errno);
}

BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists) {
  if (!from || !to) return fail(EINVAL);
  std::string src = hs::mapPath(from), dst = hs::mapPath(to);
  struct stat st;
  if (stat(src.c_str(), &st) != 0) return fail(errno);
  if (S_ISDIR(st.st_mode)) return fail(EACCES);
  if (failIfExists && access(dst.c_str(), F_OK) == 0) {
    SetLastError(ERROR_FILE_EXISTS);
    return FALSE;
  }
  std::ifstream in(src, std::ios::binary);
  if (!in) return fail(errno);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail(EIO);
  if (!hs::replaceFile(dst, data)) return FALSE;
  chmod(dst.c_str(), st.st_mode & 07777);
  return TRUE;
}

BOOL MoveFileA(LPCSTR from, LPCSTR to) {
  if (!from || !to) return fail(EINVAL);
  std::string src = hs::mapPath(from), dst = hs::mapPath(to);
  if (access(src.c_str(), F_OK) != 0) return fail(errno);
  if (access(dst.c_str(), F_OK) == 0) {   // moving never replaces a file
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  return std::rename(src.c_str(), dst.c_str()) == 0 ? TRUE : fail(errno);
}

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
  if (!(flags & MOVEFILE_REPLACE_EXISTING)) return MoveFileA(from, to);
  if (!from || !to) return fail(EINVAL);
  std::string src = hs::mapPath(from), dst = hs::mapPath(to);
  if (access(src.c_str(), F_OK) != 0) return fail(errno);
  return std::rename(src.c_str(), dst.c_str()) == 0 ? TRUE : fail(errno);
}

BOOL CreateDirectoryA(LPCSTR path, void*) {
  if (!path) return fail(EINVAL);
  return mkdir(hs::mapPath(path).c_str(), 0777) == 0 ? TRUE : fail(errno);
}

BOOL RemoveDirectoryA(LPCSTR path) {
  if (!path) return fail(EINVAL);
  const std::string entry = entryPath(path);
  // A link to a folder (or to nothing any more) is removed itself; what it points to stays.
  if (isLink(entry)) {
    struct stat target;
    if (stat(entry.c_str(), &target) == 0 && !S_ISDIR(target.st_mode)) return fail(ENOTDIR);
    return unlink(entry.c_str()) == 0 ? TRUE : fail(errno);
  }
  return rmdir(entry.c_str()) == 0 ? TRUE : fail(errno);
}
