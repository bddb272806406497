// The support-hardware test of a member: 0xC00527F2, no data; 1 for a member that is support
// hardware (a part without ports: hangers, supports, bases), 0 for any other figure.
#pragma once
#include <cstdint>

constexpr uint32_t ZFG_MSG_IS_SUPPORT = 0xC00527F2u;
