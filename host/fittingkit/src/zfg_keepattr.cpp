// The kept attributes of a member's ends (zfg_keepattr.h): the joint kinds of its ports stored
// into a block and handed back to the port of another member that carries the end now.
#include "zfg_keepattr.h"

#include <cmath>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "win32/win32_internal.h"

namespace {

// Stores the joint kind and position of each port of a member in a heap block, and later hands one
// kind back to the matching port of a member. zfigBziKeepAtr does both, chosen by the record's
// kind, and a take needs the block and count left by an earlier store. The static handler only
// logs an announcement.
constexpr double kTolerance = 0.01;

double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) + std::pow(a.z - b.z, 2)); }

int refused() { return FIG_MSG_REFUSED; }

}  // namespace

// Pairs with the new[] in the store branch, so only a block allocated there may be passed; null
// does nothing.
void zfigKeepAtrDataFree(void* data) { delete[] static_cast<tagZFG_KeepAtrEntry*>(data); }

int zfigBziKeepAtr(B_FigNode* member, tagZFG_DisplayControl* msg) {
  tagZFG_DisplayControl* rec = msg;
  if (!rec || !member || bfigIsAlive(member) != 1 || !member->data) return refused();
  std::vector<FigPort>& ports = member->data->ports;
  if (rec->kind == ZFG_KEEP_STORE) {
    // Owner 1 marks a block that the record must free; any other block is merely dropped from the
    // record.
    if (rec->data && rec->owner == 1) zfigKeepAtrDataFree(rec->data);
    rec->data = nullptr;
    rec->owner = 0;
    rec->head = member->id & 0x7FFFFFFu;
    rec->index = static_cast<int32_t>(ports.size());
    rec->word = 0;
    // A member without ports leaves no block and a count of 0, which a later take refuses.
    if (ports.empty()) return 0;
    auto* block = new tagZFG_KeepAtrEntry[ports.size()];
    for (size_t i = 0; i < ports.size(); ++i) block[i] = {ports[i].pos, ports[i].joint};
    rec->data = block;
    rec->owner = 1;
    hs::logEvent({"keep-attr", rec->kind, "", "", "figure " + std::to_string(member->id) + " stored"});
    return 0;
  }
  if (rec->kind != ZFG_KEEP_TAKE || !rec->data || rec->index <= 0) return refused();
  // Only the slide move's kept-attribute list sends a take: the points follow the block.
  const auto* whole = static_cast<const tagACD_BMoveKeepAtr*>(msg);
  const auto* block = static_cast<const tagZFG_KeepAtrEntry*>(rec->data);
  const tagZFG_KeepAtrEntry* kept = nullptr;
  // The first stored port within 0.01 of the requested end supplies the joint kind.
  for (int32_t i = 0; i < rec->index && !kept; ++i)
    if (dist(block[i].point, whole->end) < kTolerance) kept = &block[i];
  const tagRPT3 d{whole->end.x - whole->inner.x, whole->end.y - whole->inner.y, whole->end.z - whole->inner.z};
  const double l = d.Length();
  if (!kept || l <= 0) return refused();
  for (size_t i = 0; i < ports.size(); ++i) {
    const tagRPT3& o = ports[i].dir;
    // The receiving port is chosen by direction, not position: its cosine with the line from inner
    // to end must be 1 within 1e-9. For inner (0,0,0) and end (10,0,0), direction (1,0,0) gives 0
    // and matches, while (-1,0,0) gives -2 and is skipped.
    if (std::fabs((o.x * d.x + o.y * d.y + o.z * d.z) / l - 1) > 1e-9) continue;
    if (ports[i].joint != kept->joint) {
      // Noted before the write, and only when the kind really differs, so an equal kind leaves no
      // change behind.
      hs::fig::noteChange(member);
      ports[i].joint = kept->joint;
    }
    hs::logEvent({"keep-attr", rec->kind, "", "", "figure " + std::to_string(member->id) + " port " + std::to_string(i)});
    return 0;
  }
  return refused();
}

namespace {

int onKeptAnnounced(uint32_t, BGB_CSheet*, uint32_t, void* req) {
  const auto* rec = static_cast<const tagACD_BMoveKeepAtr*>(req);
  if (!rec) return FIG_MSG_REFUSED;
  hs::logEvent({"kept-attr", rec->kind, "", "", "announced figure " + std::to_string(rec->head)});
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerStatic(ZFG_STATIC_KEPT_ATTR, onKeptAnnounced); }
} g_registrar;

}  // namespace
