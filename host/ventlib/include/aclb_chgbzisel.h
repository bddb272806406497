// The member tests of the usage change commands (which selected figures are duct or pipe
// members whose usage can be changed, the usage of the first one, and whether the pipe and
// joint kinds of the selected pipes may be changed with it) and of the insulation commands.
#pragma once
#include <cstdint>

struct B_FigNode;

// A live rectangular or round duct member (kind 0x500) with a duct usage. When *count is 0 (the
// first member of a walk) *yoto takes the member's usage. `word` is the caller's and not read.
// Non-zero when the member qualifies.
int aclbChgBziSelUsrCondDuct(B_FigNode* node, int16_t* count, int16_t* yoto, int32_t* word);
// A live pipe member (kind 0x500 or 0x600: pipes, pipe fittings and refrigerant pipes) with a
// piping usage. While *seen is 0 the member is the first of a walk: *first takes its usage and
// *seen becomes 1. A plain pipe or pipe fitting (not refrigerant) clears *kindLock: its pipe
// and joint kinds can be changed.
int aclbChgBziSelUsrCondPipe(B_FigNode* node, int16_t* seen, int32_t* kindLock, int16_t* first);
// Per-figure checks of the selection conditions: a duct member, a pipe member.
int pASL_DctBzi(B_FigNode* node, void* pickedElement);
int pASL_PipBzi(B_FigNode* node, void* pickedElement);
// The per-figure check of the insulation commands: a member that can carry insulation.
int pASL_HoonChknBzi(B_FigNode* node, void* pickedElement);
