// A 3-D transform record of the host (136 bytes). Its copy operator is an inline member that
// every module including this header compiles and exports; the words are copied as a whole.
#pragma once
#include <cstdint>
#include <cstring>

#define ZLM_EXPORT __attribute__((visibility("default")))
#define ZLM_INLINE __attribute__((visibility("default"), used)) inline

struct ZLM_EXPORT ZLM_Trans3d {
  int32_t words[34] = {};
  ZLM_INLINE ZLM_Trans3d& operator=(const ZLM_Trans3d& src) {
    std::memmove(words, src.words, sizeof words);
    return *this;
  }
};
static_assert(sizeof(ZLM_Trans3d) == 136);
