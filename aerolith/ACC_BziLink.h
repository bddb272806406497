// The link-information record of a straight (the straights joined to it in line, figure message
// 0xC005274A of member_msgs.h), prepared and released the one way every command does.
#pragma once
#include "member_msgs.h"

// The route move and branch code's name of the host's link-information record.
using tagACC_BziLinkInfo = ZFG_BziLinkInfo;

// Clears the record for a request (no request byte, no run indexes, no linked members).
void accBziLinkInfoInit(tagACC_BziLinkInfo* info);
// Releases the linked-member list the host gave and empties the record.
void accBziLinkInfoFree(tagACC_BziLinkInfo* info);
