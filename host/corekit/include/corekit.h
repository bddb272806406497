// corekit: the host's base library: dynamic arrays (laear), diagnostics and error logging,
// per-source-file error bases.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "win32/win32.h"

typedef void* LAEAR_HANDLE;
typedef int (*LAEAR_CMPFUNC)(const void*, const void*);

// Dynamic arrays of fixed-size elements. Results and failures as the typed array expects:
// handle or null, non-zero on success, -2 from laearInsSort on failure; the reason of a failure
// is the thread's last error.
LAEAR_HANDLE laearCreate(uint32_t elemSize, uint32_t allocInit, uint32_t allocGrow);
int laearDestroy(LAEAR_HANDLE);
void* laearLock(LAEAR_HANDLE);
int laearUnlock(LAEAR_HANDLE);
uint32_t laearGetNum(LAEAR_HANDLE);
int laearSetNum(LAEAR_HANDLE, uint32_t n);
int laearIns(LAEAR_HANDLE, const void* elem, uint32_t pos);   // pos 0xFFFFFFFF appends
int laearDel(LAEAR_HANDLE, uint32_t index);                    // index 0xFFFFFFFF = last
int32_t laearInsSort(LAEAR_HANDLE, const void* elem, LAEAR_CMPFUNC cmp);

// Host memory blocks: lmemAlloc gives a zeroed block (null and the last error when it cannot);
// lmemFree gives it back (1; a null block is nothing to give back and also answers 1).
void* lmemAlloc(uint32_t size);
int lmemFree(void* block);

// Copies a text into a fixed field of n bytes: at most n bytes of it, the rest of the field
// cleared (a text of n bytes or more fills the field without a terminator).
inline void lstrCopyField(char* field, const char* text, size_t n) {
  const size_t k = text ? strnlen(text, n) : 0;
  if (k) std::memcpy(field, text, k);
  std::memset(field + k, 0, n - k);
}

// Procedures the host runs when it ends, so that a module gives back what it keeps for the
// whole run (remembered inputs, open panels, lists it built); the stand-in host runs them as
// well when it restarts for a new run (a fresh host in a test). 1 when registered.
int lsysRegisterExitProc(void (*proc)());

// Trigonometry of angles in degrees (the geometry library's lfigCos and lfigSin).
double lcalcCos(double deg);
double lcalcSin(double deg);
// Tangent of an angle in degrees; where the cosine is 0 (90, 270 ...) the largest double.
double lcalcTan(double deg);

// Hexadecimal texts: lschkHex answers 1 when the first `length` bytes of the text are all
// hexadecimal digits (either case) and there are that many, else 0 (also for length 0 or
// below). lscvtHexToDword gives the value of a text of at most 8 hexadecimal digits, read up to
// its first other byte; 0 for a null text.
int lschkHex(const char* text, int length);
uint32_t lscvtHexToDword(const char* text);

// Diagnostics: an error code or mark goes to the host's diagnostic log.
void ldbgSetErr(uint32_t code);
void ldbgSetMarkErr(uint32_t code);

// Each source file of a plug-in owns one of these, built from its relative path literal; the
// first 32-bit word is the file's error base, stable for a path and distinct between paths.
class LDE_CSourceInfo {
 public:
  explicit LDE_CSourceInfo(const char* relativePath);
  ~LDE_CSourceInfo();
  uint32_t base() const { return m_base; }
 private:
  uint32_t m_base;
  const char* m_path;
};
