// The member tests of the usage change commands (see aclb_chgbzisel.h).
#include "aclb_chgbzisel.h"

#include "figstore.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_hoon.h"

namespace {

bool liveMember(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1) return false;
  const uint32_t k = n->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

// Ducts need usage group 2 or 3 and pipes a group below 2, so no member passes both tests. Only
// the first of the two member kinds can be a duct.
bool isDuct(B_FigNode* n) {
  if (!liveMember(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER) return false;
  Z_CBziComn b(n);
  return (b.IsRectDuct() || b.IsRoundDuct()) && b.GetBziYotoGrp() >= 2 && b.GetBziYotoGrp() <= 3;
}

bool isPipe(B_FigNode* n) {
  if (!liveMember(n)) return false;
  Z_CBziComn b(n);
  return (b.GetFlag() & (BZI_FLAG_PIPE | BZI_FLAG_REFR)) && b.GetBziYotoGrp() < 2;
}

}  // namespace

int pASL_DctBzi(B_FigNode* node, void*) { return isDuct(node) ? 1 : 0; }
int pASL_PipBzi(B_FigNode* node, void*) { return isPipe(node) ? 1 : 0; }
int pASL_HoonChknBzi(B_FigNode* node, void*) { return zfigBziTakesHoon(node); }

// The usage is taken while the count is still 0; the count itself is only read, so the caller must
// raise it.
int aclbChgBziSelUsrCondDuct(B_FigNode* node, int16_t* count, int16_t* yoto, int32_t*) {
  if (!isDuct(node)) return 0;
  if (count && *count == 0 && yoto) *yoto = Z_CBziComn(node).GetBziYoto();
  return 1;
}

// Unlike the duct test, this one sets the seen mark itself, so only the first accepted pipe gives
// its usage.
int aclbChgBziSelUsrCondPipe(B_FigNode* node, int16_t* seen, int32_t* kindLock, int16_t* first) {
  if (!isPipe(node)) return 0;
  Z_CBziComn b(node);
  if (seen && *seen == 0) {
    if (first) *first = b.GetBziYoto();
    *seen = 1;
  }
  // One pipe without the refrigerant flag clears the lock, and nothing here sets it again.
  if (kindLock && (b.GetFlag() & BZI_FLAG_PIPE) && !(b.GetFlag() & BZI_FLAG_REFR)) *kindLock = 0;
  return 1;
}
