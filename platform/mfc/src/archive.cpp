// MFC's archive (see afxarch.h).
#include "mfc/afxarch.h"

namespace {

// Moves raw bytes and variable-length counts between memory and the attached file, with the count
// functions built on Write and ReadExact so that their direction and file checks apply there too.
[[noreturn]] void throwArchive(int cause) { throw new CArchiveException(cause); }

}  // namespace

void CArchive::Write(const void* buf, UINT count) {
  if (!IsStoring()) throwArchive(CArchiveException::readOnly);
  if (!m_file) throwArchive(CArchiveException::genericException);
  // A zero count never reaches the file, yet a wrong direction or null file still throws.
  if (count) m_file->Write(buf, count);
}

UINT CArchive::Read(void* buf, UINT count) {
  if (!IsLoading()) throwArchive(CArchiveException::writeOnly);
  if (!m_file) throwArchive(CArchiveException::genericException);
  return count ? m_file->Read(buf, count) : 0;
}

// Turns a short read into an endOfFile exception, so ReadCount never decodes a partly filled
// value.
void CArchive::ReadExact(void* buf, UINT count) {
  if (Read(buf, count) != count) throwArchive(CArchiveException::endOfFile);
}

// Takes 2, 6 or 14 bytes. The all-ones value of each narrower width is the escape to the next, so
// 65534 fits the word, but 65535 is written as 0xFFFF and then a 32-bit 65535.
void CArchive::WriteCount(uint64_t count) {
  if (count < 0xFFFF) {
    const uint16_t w = uint16_t(count);
    Write(&w, sizeof w);
    return;
  }
  const uint16_t escape = 0xFFFF;
  Write(&escape, sizeof escape);
  if (count < 0xFFFFFFFFull) {
    const uint32_t d = uint32_t(count);
    Write(&d, sizeof d);
    return;
  }
  const uint32_t escape32 = 0xFFFFFFFFu;
  Write(&escape32, sizeof escape32);
  Write(&count, sizeof count);
}

// Must widen at the same escapes as WriteCount, or everything after the count is read out of step.
uint64_t CArchive::ReadCount() {
  uint16_t w = 0;
  ReadExact(&w, sizeof w);
  if (w != 0xFFFF) return w;
  uint32_t d = 0;
  ReadExact(&d, sizeof d);
  if (d != 0xFFFFFFFFu) return d;
  uint64_t q = 0;
  ReadExact(&q, sizeof q);
  return q;
}
