// primkit: the host's geometric primitives and streams: memory streams with the structured
// save and load of values, the shortening of path texts for captions, and plan segments.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "geomtypes.h"
#include "mfc/afxstr.h"
#include "win32/win32.h"

// A stream of bytes in memory: empty and growing as it is written, or over a buffer that it
// reads (the buffer is copied). n() is the number of bytes written (or held), p() their address.
class B_CMemoryStream {
 public:
  B_CMemoryStream() = default;
  B_CMemoryStream(const void* data, uint32_t size);
  uint32_t n() const { return static_cast<uint32_t>(m_bytes.size()); }
  const void* p() const { return m_bytes.data(); }
  void Write(const void* data, uint32_t size);
  // False, and nothing read, when fewer than `size` bytes remain.
  bool Read(void* data, uint32_t size);
  uint32_t Remaining() const { return n() - m_read; }

 private:
  std::vector<unsigned char> m_bytes;
  uint32_t m_read = 0;
};

// Structured writing into a stream and reading back in the same order. Values are stored as
// little-endian 32-bit words; a text as its byte length and its bytes.
class B_CStreamStructSave {
 public:
  explicit B_CStreamStructSave(B_CMemoryStream& stream) : m_stream(stream) {}
  B_CMemoryStream& Stream() { return m_stream; }

 private:
  B_CMemoryStream& m_stream;
};

class B_CStreamStructLoad {
 public:
  explicit B_CStreamStructLoad(B_CMemoryStream& stream) : m_stream(stream) {}
  B_CMemoryStream& Stream() { return m_stream; }

 private:
  B_CMemoryStream& m_stream;
};

bool bstreamSave(B_CStreamStructSave& s, uint32_t value);
bool bstreamSave(B_CStreamStructSave& s, const CString& text);
// False, and the value untouched, when the stream does not hold a whole value (a text whose
// length runs past the end of the stream is refused).
bool bstreamLoad(B_CStreamStructLoad& s, uint32_t& value);
bool bstreamLoad(B_CStreamStructLoad& s, CString& text);

// The text with its path part (from byte `pathStart` on) shortened so that the whole fits the
// window's client width: folders in the middle of the path give way to "...", the first folder
// and the file name stay. The host lays out captions in cells of BLIB_CHAR_WIDTH pixels a byte.
// With `mode` 1 the text is shortened; a window without a width leaves it whole.
constexpr int BLIB_CHAR_WIDTH = 8;
CString blibPathCut(const char* text, HWND window, int pathStart, int mode);

// A plan segment of the primitives library.
class B_CSeg {
 public:
  B_CSeg(const tagRPT& start, const tagRPT& end) : s(start), e(end) {}
  // The unit vector square to the segment, to its left (its direction turned by +90 degrees);
  // (0, 0) for a segment of no length.
  tagRPT CrossVct() const;
  // The unit vector along the segment, from its start toward its end; (0, 0) for a segment of
  // no length.
  tagRPT UnitVct() const;
  // The segment widened about its start: along its own direction from `half` before the start to
  // `half` beyond it (a mark across a duct is its centre line turned, widened by half the duct's
  // width each way). A segment of no length answers both ends at the start.
  B_CSeg Fat(double half) const;
  // The segment moved in parallel by a distance: to its left for a positive one, to its right
  // for a negative one; a segment of no length stays where it is.
  B_CSeg Paral(double distance) const;
  tagRPT s, e;
};
