// The readers of maker data (see cml_maker.h).
#include "cml_maker.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "win32/win32_internal.h"

namespace {

// Parses a comma-separated maker file into a list of parts and serves them by entry number,
// counted from 1. Open takes column names from the first line and their values from the second,
// then hangs each DXF, CONN or ATTR row on the latest PART row above it. The getters work only
// after an Open that succeeded. GetDxfFileName remembers the part that GetConnectInfo reads later,
// while GetFirstData sets a separate position that GetNextData moves on.
constexpr size_t kMaxFile = size_t(16) << 20;
constexpr size_t kMaxParts = 100000;

bool readText(const char* path, std::string* out) {
  if (!path || !*path) return false;
  std::ifstream in(hs::mapPath(path), std::ios::binary);
  if (!in) return false;
  char buf[65536];
  // The last read usually comes up short and fails the stream, so the loop goes by gcount() and
  // still keeps those bytes.
  while (in.read(buf, sizeof buf).gcount() > 0) {
    out->append(buf, size_t(in.gcount()));
    // Checked after each block, so a file over 16 MiB is refused without being read to its end.
    if (out->size() > kMaxFile) return false;
  }
  return true;
}

// A line break ends a line and does not start another: "a\r\nb\r\n" gives "a" and "b", while an
// empty line in between is kept.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t e = text.find('\n', at);
    if (e == std::string::npos) e = text.size();
    std::string l = text.substr(at, e - at);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
    at = e + 1;
  }
  return out;
}

// Blanks and tabs around a field go, empty fields stay: "a, b ," gives "a", "b" and "". Even an
// empty line gives one field, so f[0] can be read without a check.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 0;
  for (;;) {
    const size_t c = line.find(',', at);
    std::string f = line.substr(at, c == std::string::npos ? std::string::npos : c - at);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.pop_back();
    size_t s = 0;
    while (s < f.size() && (f[s] == ' ' || f[s] == '\t')) ++s;
    out.push_back(f.substr(s));
    if (c == std::string::npos) break;
    at = c + 1;
  }
  return out;
}

// An empty field counts as 0. Otherwise the whole text must be a finite number of at most 1e9
// either way.
bool number(const std::string& s, double* out) {
  if (s.empty()) return *out = 0, true;
  // strtod sets errno on a range error but does not clear it, so an old value would refuse a good
  // number.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (errno != 0 || !end || *end || !std::isfinite(v) || std::fabs(v) > 1e9) return false;
  *out = v;
  return true;
}

// The text passes through a double, so "3.0" is taken as 3 and "2.5" is refused. An empty field is
// 0, which fails where lo is 1.
bool integer(const std::string& s, long lo, long hi, long* out) {
  double v = 0;
  if (!number(s, &v) || v != std::floor(v) || v < lo || v > hi) return false;
  *out = long(v);
  return true;
}

// A row may stop early: fields past its end read as empty, hence as 0 for the number readers.
std::string at(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

}  // namespace

// Hands out the first two lines uncut, with no check of their columns and no change to an open
// list. A missing line gives an empty string.
int CML_CAttrItem::ReadHead(const char* path, CString* names, CString* values) {
  std::string text;
  if (!readText(path, &text)) return 0;
  const std::vector<std::string> l = lines(text);
  if (names) *names = l.empty() ? "" : l[0].c_str();
  if (values) *values = l.size() < 2 ? "" : l[1].c_str();
  return 1;
}

int CML_CAttrItem::Open(const char* path, int* count) {
  Close();
  std::string text;
  // The fields are copied through c_str() below, which would cut a text at a zero byte.
  if (!readText(path, &text) || text.find('\0') != std::string::npos) return 0;
  const std::vector<std::string> l = lines(text);
  if (l.size() < 2) return 0;
  const std::vector<std::string> names = fields(l[0]), values = fields(l[1]);
  int makerCol = -1, verCol = -1;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == "MAKERCODE") makerCol = int(i);
    if (names[i] == "SPVER") verCol = int(i);
  }
  if (makerCol < 0) return 0;
  m_makerCode = at(values, size_t(makerCol)).c_str();
  // The version is -1 when there is no SPVER column, and 0 when the column is there but its value
  // is not a whole number from 0 to 99.
  m_version = -1;
  if (verCol >= 0) {
    long v = 0;
    m_version = integer(at(values, size_t(verCol)), 0, 99, &v) ? int(v) : 0;
  }
  m_format = verCol >= 0 ? 1 : 0;
  // Rows gather in a local list, so a bad row leaves m_parts empty and m_open false as Close() set
  // them.
  std::vector<Part> parts;
  for (size_t n = 2; n < l.size(); ++n) {
    if (l[n].empty() || l[n][0] == ';') continue;
    const std::vector<std::string> f = fields(l[n]);
    const std::string& tag = f[0];
    if (tag == "PART") {
      if (parts.size() >= kMaxParts) return 0;
      Part p;
      p.info.text1 = at(f, 1).c_str();
      p.info.text2 = at(f, 2).c_str();
      p.info.text3 = at(f, 3).c_str();
      p.info.text4 = at(f, 4).c_str();
      p.info.format = m_format;
      p.info.text5 = at(f, 5).c_str();
      p.info.text6 = at(f, 6).c_str();
      parts.push_back(std::move(p));
      continue;
    }
    // A detail row needs a PART row before it.
    if (parts.empty()) return 0;
    Part& p = parts.back();
    if (tag == "DXF") {
      long kind = 0;
      const std::string name = at(f, 2);
      // The name must be shorter than the array, which leaves at least one byte after the copied
      // text.
      if (!integer(at(f, 1), 1, 7, &kind) || name.size() >= sizeof(CML_DxfFileInfo::fileName) || p.dxf.size() >= 64)
        return 0;
      CML_DxfFileInfo d;
      d.kind = int32_t(kind);
      std::memcpy(d.fileName, name.data(), name.size());
      p.dxf.push_back(d);
    } else if (tag == "CONN") {
      long kind = 0, joint = 0, usage = 0, s1 = 0, s2 = 0;
      CML_ConnectInfo c;
      if (!integer(at(f, 1), 0, 255, &kind) || !integer(at(f, 2), 0, 255, &joint) ||
          !integer(at(f, 3), -32768, 32767, &usage) || !integer(at(f, 4), -32768, 32767, &s1) ||
          !integer(at(f, 5), -32768, 32767, &s2) || !number(at(f, 6), &c.x) || !number(at(f, 7), &c.y) ||
          !number(at(f, 8), &c.z) || !number(at(f, 9), &c.angle) || !number(at(f, 10), &c.elevation) ||
          p.conn.size() >= 256)
        return 0;
      // The ranges tested above fit these narrower types, so the casts lose nothing.
      c.kind = uint8_t(kind);
      c.joint = uint8_t(joint);
      c.usage = int16_t(usage);
      c.size1 = int16_t(s1);
      c.size2 = int16_t(s2);
      p.conn.push_back(c);
    } else if (tag == "ATTR") {
      long item = 0;
      if (!integer(at(f, 1), 0, 32767, &item) || p.attrs.size() >= 1024) return 0;
      CML_MakerAttrData a;
      a.item = int32_t(item);
      a.name = at(f, 2).c_str();
      a.value = at(f, 3).c_str();
      a.unit = at(f, 4).c_str();
      p.attrs.push_back(std::move(a));
    } else {
      return 0;
    }
  }
  m_parts = std::move(parts);
  m_open = true;
  if (count) *count = int(m_parts.size());
  return 1;
}

void CML_CAttrItem::Close() {
  m_open = false;
  m_parts.clear();
  m_last = m_walkPart = -1;
  m_walkAt = 0;
}

int CML_CAttrItem::GetDxfFileName(int entry, B_CAEAR<CML_DxfFileInfo>* dxf, B_CAEAR<CML_ConnectInfo>* conn,
                                  CML_MakerCompInfo* info) {
  // Entry 1 is m_parts[0]; 0 and numbers past the list are refused.
  if (!m_open || entry < 1 || size_t(entry) > m_parts.size()) return 0;
  const Part& p = m_parts[size_t(entry - 1)];
  if (dxf) {
    dxf->RemoveAll();
    for (const CML_DxfFileInfo& d : p.dxf)
      if (!dxf->Add(d)) return 0;
  }
  if (conn) {
    conn->RemoveAll();
    for (const CML_ConnectInfo& c : p.conn)
      if (!conn->Add(c)) return 0;
  }
  if (info) *info = p.info;
  // Set only once all the asked lists are filled, so a failed call keeps the earlier part for
  // GetConnectInfo.
  m_last = entry - 1;
  return 1;
}

int CML_CAttrItem::GetConnectInfo(B_CAEAR<CML_ConnectInfo>* conn) {
  if (!m_open || m_last < 0 || !conn) return 0;
  conn->RemoveAll();
  for (const CML_ConnectInfo& c : m_parts[size_t(m_last)].conn)
    if (!conn->Add(c)) return 0;
  return 1;
}

// A part without attributes still gives 1, with a default record.
int CML_CAttrItem::GetFirstData(int entry, CML_MakerAttrData* rec) {
  if (!m_open || entry < 1 || size_t(entry) > m_parts.size() || !rec) return 0;
  m_walkPart = entry - 1;
  m_walkAt = 0;
  const Part& p = m_parts[size_t(m_walkPart)];
  *rec = p.attrs.empty() ? CML_MakerAttrData{} : p.attrs[0];
  return 1;
}

// With three attributes, GetFirstData gives the first, two calls here give the others with *end 0,
// and the next sets *end to 1. That call also returns 1 and leaves rec as it was, so the caller
// must look at *end.
int CML_CAttrItem::GetNextData(CML_MakerAttrData* rec, int* end) {
  if (!m_open || m_walkPart < 0 || !rec) return 0;
  const Part& p = m_parts[size_t(m_walkPart)];
  ++m_walkAt;
  if (m_walkAt >= p.attrs.size()) {
    if (end) *end = 1;
    return 1;
  }
  *rec = p.attrs[m_walkAt];
  if (end) *end = 0;
  return 1;
}
