// The fluid kinds master (RYUTAI.KMT in the current equipment's master folder, type 24331): one
// block of forty 32-byte rows after the master header, each row's fluid name the zero-terminated
// text at its head. A usage row of the initial settings names its fluid by the row's index.
#pragma once
#include <cstdint>

#include "bliCAEAR.h"

struct tagZMF_RyutaiMaster {
  char name[32];   // 0: zero-terminated fluid name; the rest of the row is the maintenance's
};
static_assert(sizeof(tagZMF_RyutaiMaster) == 32);

// The rows of the fluid master, in file order (an empty name keeps its place: rows are named by
// index). 1 when the file was read, 0 when it is missing or not the master's type (the list is
// then empty). A null path means the master's own file in the master folder.
int zmfReadRyutaiMaster(B_CAEAR<tagZMF_RyutaiMaster>* list, const char* path = nullptr);
