// fittingkit: the comparison of two parts that meet at a joint, answered as a bit set.
#pragma once
#include <cstdint>

struct B_FigNode;

enum : uint32_t {
  // Both parts are run pieces with plain ends (straight pieces or flexible members) of one port
  // class (rectangular, round, pipe or refrigerant): where they meet, the joint needs a joint
  // piece of its own (a socket), as neither part brings one.
  ZFG_CMPR_PLAIN_ENDS = 0x8000,
};

// The comparison of part `a` with part `b`: the ZFG_CMPR_ bits that hold. 0 when either is no
// live part of the part engine.
uint32_t zfigBziCmpr(B_FigNode* a, B_FigNode* b);
