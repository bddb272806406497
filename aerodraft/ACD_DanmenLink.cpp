// Links between plan and section figures and the placement groups of section figures, carried
// over a section's rebuild. A section figure's link attribute (258 to 276) begins with the number
// of its plan figure; a plan figure's link attribute of the section's key names the section's
// figure.
#include <cstring>
#include <vector>

#include "ACD_Danmen.h"
#include "bfig_altattr.h"
#include "bpg_placegroup.h"
#include "figplace.h"

namespace {

uint16_t numberOf(B_FigNode* f) { return uint16_t(f->id & 0xFFFF); }

// Every live figure of the drawing, top-level ones and those below them.
std::vector<B_FigNode*> allFigures(BGB_CZum* zum) {
  std::vector<B_FigNode*> out;
  BFG_CWalkNode w(zum, 48);
  for (B_FigNode* f = w.Next(); f; f = w.Next())
    if (bfigIsAlive(f)) out.push_back(f);
  return out;
}

bool linkValue(B_FigNode* f, uint32_t key, uint16_t* value) {
  BFG_AttrInfo info;
  const void* a = bfigAttr(f, key, &info);
  if (!a || info.length < sizeof(uint16_t)) return false;
  std::memcpy(value, a, sizeof *value);
  return true;
}

void setLink(B_FigNode* f, uint32_t key, uint32_t figure) {
  tagBGB_LinkAttr a;
  a.figure = int32_t(figure);
  a.tag = int32_t(0xFFFEFF + key);
  BFG_AttrInfo info;
  info.kind = key;
  info.length = sizeof a;
  bfigAltAttrDel(f, key);
  bfigAltAttrAdd(f, &info, &a);
}

// A link attribute made to name another figure, its other bytes kept.
void renameLink(B_FigNode* f, uint32_t key, uint32_t figure) {
  BFG_AttrInfo info;
  const void* a = bfigAttr(f, key, &info);
  if (!a || info.length < sizeof(int32_t)) return setLink(f, key, figure);
  std::vector<uint8_t> bytes(static_cast<const uint8_t*>(a), static_cast<const uint8_t*>(a) + info.length);
  const int32_t no = int32_t(figure);
  std::memcpy(bytes.data(), &no, sizeof no);
  info.kind = key;
  bfigAltAttr(f, &info, bytes.data());
}

template <class M>
const typename M::mapped_type* lookup(const M& m, const typename M::key_type& k) {
  auto it = m.find(k);
  return it == m.end() ? nullptr : &it->second;
}

}  // namespace

ACD_DanmenLinkMap acmdDanmenCollectLinks(BGB_CZum* zum) {
  ACD_DanmenLinkMap map;
  for (B_FigNode* f : allFigures(zum))
    for (uint32_t k = BGB_LINK_ATTR_FIRST; k <= BGB_LINK_ATTR_LAST; ++k) {
      uint16_t v = 0;
      if (linkValue(f, k, &v)) map.emplace(numberOf(f), v);   // the lowest key stays
    }
  return map;
}

ACD_DanmenGroupMap acmdDanmenCollectGroups(BGB_CZum* zum) {
  ACD_DanmenGroupMap map;
  for (B_FigNode* f : allFigures(zum)) {
    BFG_AttrInfo info;
    const void* a = bfigAttr(f, BPG_ALT_PLACE_GROUP, &info);
    B_FigAttrPlaceGroup g;
    if (a && g.Load(a, info.length)) map.emplace(numberOf(f), g.Save());
  }
  return map;
}

void acmdDanmenWriteGroup(B_FigNode* figure, const std::vector<uint8_t>& record, int16_t flags) {
  if (!figure || record.empty()) return;
  BFG_AttrInfo info;
  info.kind = BPG_ALT_PLACE_GROUP;
  info.length = uint32_t(record.size());
  info.value = uint32_t(uint16_t(flags));
  bfigAltAttrDel(figure, BPG_ALT_PLACE_GROUP);
  bfigAltAttrAdd(figure, &info, record.data());
}

void acmdDanmenRelink(const ACD_DanmenLinkMap& m1, const ACD_DanmenLinkMap& m2, const ACD_DanmenLinkMap& m3,
                      BGB_CZum* plan, BGB_CZum* n) {
  // s: work figure -> plan figure; r: plan figure -> new figure.
  ACD_DanmenLinkMap s, r;
  for (const auto& [t, v] : m2)
    if (const uint16_t* w = lookup(m1, v)) s.emplace(t, *w);
  for (const auto& [t, nn] : m3)
    if (const uint16_t* w = lookup(s, t)) r.emplace(*w, nn);
  // The new figures name the plan's figures.
  for (B_FigNode* f : allFigures(n))
    for (uint32_t k = BGB_LINK_ATTR_FIRST; k <= BGB_LINK_ATTR_LAST; ++k) {
      uint16_t v = 0;
      if (!linkValue(f, k, &v)) continue;
      if (const uint16_t* w = lookup(s, v)) renameLink(f, k, *w);
    }
  if (!plan) return;
  // The plan's figures name the new figures under the plan's key for the new section.
  const uint32_t key = uint32_t(BGB_CConnctZumCtl(plan).GetKey(n));
  if (key < BGB_LINK_ATTR_FIRST || key > BGB_LINK_ATTR_LAST) return;
  for (B_FigNode* f : allFigures(plan)) {
    const uint16_t no = numberOf(f);
    const uint16_t* target = lookup(r, no);
    uint16_t v = 0;
    if (linkValue(f, key, &v) && target) {
      if (v == *target) continue;
      if (const uint16_t* via = lookup(s, no); via && lookup(r, *via)) bfigAltAttrDel(f, key);
    }
    if (target) setLink(f, key, *target);
  }
}

void acmdDanmenRestoreGroups(const ACD_DanmenLinkMap& m2, const ACD_DanmenLinkMap& m3, const ACD_DanmenGroupMap& g,
                             BGB_CZum* n) {
  // q: new figure -> old figure.
  ACD_DanmenLinkMap q;
  for (const auto& [t, nn] : m3)
    if (const uint16_t* o = lookup(m2, t)) q.emplace(nn, *o);
  BPG_CPlaceGroup* pg = BPG_CPlaceGroup::Instance();
  const int mode = pg->GetMode();
  pg->SetMode(1);
  for (B_FigNode* f : allFigures(n))
    if (const uint16_t* o = lookup(q, numberOf(f)))
      if (const std::vector<uint8_t>* rec = lookup(g, *o)) acmdDanmenWriteGroup(f, *rec, 0);
  pg->SetMode(mode);
}

void acmdDanmenDropLinks(BGB_CZum* zum) {
  for (B_FigNode* f : allFigures(zum))
    for (uint32_t k = BGB_LINK_ATTR_FIRST; k <= BGB_LINK_ATTR_LAST; ++k)
      if (bfigAttr(f, k, nullptr)) bfigAltAttrDel(f, k);
}
