/*
 * Converts text between CP932 and UTF-8 through iconv, and finds the name on disk for a path
 * written with backslashes or in another case. Both conversions run the same loop and differ only
 * in the encoding names. The path mapping asks the file system on each call and keeps nothing
 * between calls.
 */
#include "local.h"

#include <dirent.h>
#include <iconv.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace hs::dao::local {
namespace {

std::string convert(std::string_view in, const char* to, const char* from, const char* bad) {
  iconv_t cd = iconv_open(to, from);
  // Without a converter for this pair the bytes come back unchanged.
  if (cd == (iconv_t)-1) return std::string(in);
  std::string out;
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf.data();
    size_t room = buf.size();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf.data(), size_t(dst - buf.data()));
    if (r == size_t(-1)) {
      // A full buffer loses nothing: src and left already stand past the converted part, so the
      // loop resumes there.
      if (errno == E2BIG) continue;
      // An invalid or unmappable sequence: replace one byte and go on.
      out += bad;
      ++src;
      --left;
    }
  }
  iconv_close(cd);
  return out;
}

bool exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

}  // namespace

std::string toUtf8(std::string_view cp932) { return convert(cp932, "UTF-8", "CP932", "?"); }
std::string toCp932(std::string_view utf8) { return convert(utf8, "CP932", "UTF-8", "?"); }

std::string mapPath(std::string_view windowsPath) {
  std::string p(windowsPath);
  for (char& c : p)
    if (c == '\\') c = '/';
  if (p.empty() || exists(p)) return p;
  // Walk the components, matching each one that does not exist as written without case.
  std::string done = p[0] == '/' ? "/" : "";
  size_t i = p[0] == '/' ? 1 : 0;
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string part = p.substr(i, j - i);
    if (!part.empty()) {
      std::string cand = done + part;
      // When no entry matches, the part stays as written, so a file yet to be created still gets
      // its existing directories matched.
      if (!exists(cand) && part != "." && part != "..") {
        std::string dir = done.empty() ? "." : done;
        if (DIR* d = ::opendir(dir.c_str())) {
          while (dirent* e = ::readdir(d)) {
            if (::strcasecmp(e->d_name, part.c_str()) == 0) {
              cand = done + e->d_name;
              break;
            }
          }
          ::closedir(d);
        }
      }
      done = cand;
      if (j < p.size()) done += '/';
    }
    i = j + 1;
  }
  return done;
}

}  // namespace hs::dao::local
