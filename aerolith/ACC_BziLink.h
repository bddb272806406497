// The link-information record of a straight (the straights joined to it in line, figure message
// 0xC005274A of member_msgs.h) and the vertex request of a flexible duct (message 0x0005274E of
// zfg_flexsect.h), prepared and released the one way every command does.
#pragma once
#include "member_msgs.h"
#include "zfg_flexsect.h"

// The route move and branch code's name of the host's link-information record.
using tagACC_BziLinkInfo = ZFG_BziLinkInfo;

// Clears the record for a request (no request byte, no run indexes, no linked members).
void accBziLinkInfoInit(tagACC_BziLinkInfo* info);
// Releases the linked-member list the host gave and empties the record.
void accBziLinkInfoFree(tagACC_BziLinkInfo* info);
// Makes the vertex request a fresh one: every point and word cleared, mode 1, no nodes.
void accNodeListParmInit(tagACC_NodeListParm* parm);
// Releases the request's node list (what the host put there).
void accNodeListParmFree(tagACC_NodeListParm* parm);
