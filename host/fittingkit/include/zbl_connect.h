// Connection records of an annotation leader (figstore's connection machinery): a leader kept
// connected while its member moves, and one kept while its member is re-made. Their copy
// operators are inline members that every module including this header compiles and exports.
// The fields are the host's; the records are copied, not interpreted.
#pragma once
#include <cstdint>
#include <cstring>

#include "figstore.h"
#include "zob_records.h"

class ZOB_EXPORT ZBL_CBuzaiToBokiLeadMoveConnect : public BFG_CConnect {
 public:
  int Apply() override { return 1; }
  // The base first (the host's operator), then the field and the 72-byte block.
  ZOB_INLINE ZBL_CBuzaiToBokiLeadMoveConnect& operator=(const ZBL_CBuzaiToBokiLeadMoveConnect& src) {
    BFG_CConnect::operator=(src);
    field = src.field;
    std::memmove(block, src.block, sizeof block);
    return *this;
  }
  int32_t field = 0;
  int32_t block[18] = {};
};

class ZOB_EXPORT ZBL_CBuzaiToBokiLeadRemakeConnect : public BFG_CConnect {
 public:
  int Apply() override { return 1; }
  // The base first, then the 255 words one by one in ascending order.
  ZOB_INLINE ZBL_CBuzaiToBokiLeadRemakeConnect& operator=(const ZBL_CBuzaiToBokiLeadRemakeConnect& src) {
    BFG_CConnect::operator=(src);
    for (int i = 0; i < 255; ++i) words[i] = src.words[i];
    return *this;
  }
  int32_t words[255] = {};
};
