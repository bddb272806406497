// primkit: memory streams, structured save and load, path texts shortened for captions.
#include "primkit.h"
#include <cmath>
#include <cstring>

// Appends bytes to a growing vector and reads them back through one advancing position, with words
// and length-prefixed texts layered on top. No type marks are stored, so a load in another order
// than the save can answer true with wrong values. Apart from the streams, blibPathCut trims a
// caption path to a window's width, and the segment methods answer new vectors and segments,
// leaving their own unchanged.
B_CMemoryStream::B_CMemoryStream(const void* data, uint32_t size) {
  if (data && size) m_bytes.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
}

void B_CMemoryStream::Write(const void* data, uint32_t size) {
  if (!size) return;
  const auto* b = static_cast<const unsigned char*>(data);
  m_bytes.insert(m_bytes.end(), b, b + size);
}

bool B_CMemoryStream::Read(void* data, uint32_t size) {
  // Comparing with what remains, instead of adding to the position, keeps a huge size from
  // wrapping round.
  if (size > Remaining()) return false;
  if (size) std::memcpy(data, m_bytes.data() + m_read, size);
  m_read += size;
  return true;
}

namespace {
void putWord(B_CMemoryStream& s, uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  s.Write(b, 4);
}
bool getWord(B_CMemoryStream& s, uint32_t& v) {
  unsigned char b[4];
  if (!s.Read(b, 4)) return false;
  v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return true;
}
}  // namespace

bool bstreamSave(B_CStreamStructSave& s, uint32_t value) {
  putWord(s.Stream(), value);
  return true;
}

bool bstreamSave(B_CStreamStructSave& s, const CString& text) {
  putWord(s.Stream(), static_cast<uint32_t>(text.GetLength()));
  s.Stream().Write(text.GetString(), static_cast<uint32_t>(text.GetLength()));
  return true;
}

bool bstreamLoad(B_CStreamStructLoad& s, uint32_t& value) { return getWord(s.Stream(), value); }

bool bstreamLoad(B_CStreamStructLoad& s, CString& text) {
  B_CMemoryStream& m = s.Stream();
  if (m.Remaining() < 4) return false;
  uint32_t len = 0;
  // The length is first read from a copy, so a refused text leaves the caller's read position
  // where it was.
  B_CMemoryStream probe = m;
  getWord(probe, len);
  if (len > probe.Remaining()) return false;   // a length past the end of the stream
  getWord(m, len);
  std::string bytes(len, '\0');
  m.Read(bytes.data(), len);
  text = CString(bytes.c_str(), static_cast<int>(len));
  return true;
}

namespace {
// Byte positions of the path separators of a CP932 text, double-byte characters stepped over.
std::vector<int> separators(const CString& s, int from) {
  std::vector<int> at;
  for (int i = from; i < s.GetLength(); ++i) {
    const auto b = static_cast<BYTE>(s[i]);
    // A CP932 trail byte can be 0x5C, the backslash code (表 is 0x95 0x5C), and must not count as a
    // separator.
    if (IsDBCSLeadByte(b)) {
      ++i;
      continue;
    }
    if (b == '\\' || b == '/') at.push_back(i);
  }
  return at;
}
}  // namespace

CString blibPathCut(const char* text, HWND window, int pathStart, int mode) {
  CString s(text ? text : "");
  RECT r{};
  if (mode != 1 || !window || !GetClientRect(window, &r)) return s;
  const int fit = (r.right - r.left) / BLIB_CHAR_WIDTH;
  if (fit <= 0 || s.GetLength() <= fit) return s;
  if (pathStart < 0) pathStart = 0;
  if (pathStart > s.GetLength()) return s;
  const std::vector<int> sep = separators(s, pathStart);
  if (sep.size() < 3) return s;   // nothing between the first folder and the file name
  // Keep up to the first folder's separator, then drop folders from the left of the rest.
  const CString head = s.Left(sep[1] + 1);
  // With room for 20 bytes, C:\jobs\north\plan.dat (22) becomes C:\jobs\...\plan.dat (20). The
  // last try, the file name alone after the dots, is returned even when it is still too wide.
  for (size_t k = 2; k < sep.size(); ++k) {
    const CString cut = head + "..." + s.Mid(sep[k]);
    if (cut.GetLength() <= fit || k + 1 == sep.size()) return cut;
  }
  return s;
}

// The segment's own length drops out: from (0, 0) toward (3, 4) with half 10 the answer runs from
// (-6, -8) to (6, 8).
B_CSeg B_CSeg::Fat(double half) const {
  const double dx = e.x - s.x, dy = e.y - s.y, l = std::hypot(dx, dy);
  if (l <= 0) return {s, s};
  const tagRPT u{dx / l * half, dy / l * half};
  return {{s.x - u.x, s.y - u.y}, {s.x + u.x, s.y + u.y}};
}

B_CSeg B_CSeg::Paral(double distance) const {
  // For a segment of no length this is (0, 0), so neither end moves.
  const tagRPT n = CrossVct();
  return {{s.x + n.x * distance, s.y + n.y * distance}, {e.x + n.x * distance, e.y + n.y * distance}};
}

tagRPT B_CSeg::UnitVct() const {
  const double dx = e.x - s.x, dy = e.y - s.y, l = std::hypot(dx, dy);
  if (l <= 0) return {0, 0};
  return {dx / l, dy / l};
}

tagRPT B_CSeg::CrossVct() const {
  const double dx = e.x - s.x, dy = e.y - s.y, l = std::hypot(dx, dy);
  if (l <= 0) return {0, 0};
  return {-dy / l, dx / l};
}
