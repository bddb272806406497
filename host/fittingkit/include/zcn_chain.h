// fittingkit: the chain query of the part engine. Given a member it lists members of the connected
// run that holds it, picked by the request's mode: the whole run, the run behind one of its
// ports, the members within some joints of it, the way to another member of the run, or the part
// of the run beyond the joint with a member joined to it.
#pragma once
#include <cstdint>
#include <vector>

struct B_FigNode;

// One member the query lists.
struct tagZ_ChainTbl {
  int32_t use = 0;             // 0: the entry is in use
  int32_t table = 0;           // the member's number in the run (0 the start)
  int32_t joints = 0;          // the joints between the start and the member
  B_FigNode* node = nullptr;   // the member
  uint16_t figKind = 0;        // its figure kind
  uint16_t connects = 0;       // the members joined to it
};

// Modes of the query (the low 16 bits of the mode word).
enum : int32_t {
  ZCN_CHAIN_ALL = 0,       // the whole run
  ZCN_CHAIN_PORT = 1,      // the start and what lies behind its port (target: the port number)
  ZCN_CHAIN_NEAR = 2,      // the members at most target joints from the start (0 the start only)
  ZCN_CHAIN_PATH = 3,      // the members on the way from the start to the target member
  ZCN_CHAIN_BEYOND = 4,    // the start and what lies beyond its joint with the target member
};

struct tagZ_ChainReq {
  int32_t mode = 1000;     // the mode in its low 16 bits (1000 as made: no mode chosen yet)
  union {
    B_FigNode* node;       // the target member (modes 3 and 4)
    int32_t number;        // the port or joint count (modes 1 and 2)
  } target{nullptr};
  uint32_t flags = 0;      // the caller's flag bits, kept as given
  int32_t reserved[3] = {0, -1, 0};
  std::vector<tagZ_ChainTbl> result;   // the members listed, nearest the start first
};

// Lists the members the request's mode picks from the run of `start` (a member of kind 0x500 or
// 0x600), at most `limit` of them, into the request's result: 0 done; -1 (the result empty) for a
// start that is no member, a mode the query does not know (1000 included), a port the start has
// not, or a target member that is not on the run (mode 4: not joined to the start). `reserved`
// and `mode2` are kept for the callers' sake.
int zcnChainGetInfo(B_FigNode* start, tagZ_ChainReq* req, void* reserved, int mode2, int32_t limit);
