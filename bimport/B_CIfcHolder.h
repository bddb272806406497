// The holders behind the untyped handles of B_CIfcEntity and B_CIfcEntities: one counted
// reference to the toolkit's object and to its model. Only bimport's own sources see them;
// exported headers keep the handles untyped.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ifcsvr.h"

struct BIFC_CEntityHolder {
  std::shared_ptr<const ifcsvr::Model> model;
  ifcsvr::Entity* entity = nullptr;
};

struct BIFC_CEntitiesHolder {
  std::shared_ptr<const ifcsvr::Model> model;
  std::shared_ptr<const ifcsvr::Entities> items;
};

// Values read from the entities of one model, kept by entity. The cache follows one model:
// another model (or the same address reused by a new one, which the expired reference tells)
// starts it afresh.
//
// The values stand in one table of slots, found by the entity's address and the slots after
// it: an import keeps thousands of points, and a node of their own for each would cost an
// allocation to keep and a release to forget.
template <class V>
class BIFC_CModelCache {
 public:
  // The value kept for the holder's entity, or null. It stays valid until the next Put.
  V* Find(const BIFC_CEntityHolder* h) {
    if (h->model.get() != m_pModel || m_model.expired()) {
      Clear();
      m_model = h->model;
      m_pModel = h->model.get();
    }
    if (m_count == 0) return nullptr;
    for (size_t i = First(h->entity);; i = (i + 1) & (m_slots.size() - 1)) {
      Slot& s = m_slots[i];
      if (s.key == h->entity) return &s.value;
      if (!s.key) return nullptr;
    }
  }
  // Keeps a value for the holder's entity (of the model the last Find followed).
  void Put(const BIFC_CEntityHolder* h, V value) {
    if (!h->entity) return;
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    Place(h->entity, std::move(value));
  }
  // Gives back everything kept.
  void Forget() {
    std::vector<Slot>().swap(m_slots);
    m_count = 0;
    m_model.reset();
    m_pModel = nullptr;
  }

 private:
  struct Slot {
    const ifcsvr::Entity* key = nullptr;   // null: a free slot
    V value{};
  };
  // The first slot to look at for an entity: its address spread over the table (a power of two).
  size_t First(const ifcsvr::Entity* e) const {
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(e)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(bits >> 32) & (m_slots.size() - 1);
  }
  void Place(const ifcsvr::Entity* e, V value) {
    for (size_t i = First(e);; i = (i + 1) & (m_slots.size() - 1)) {
      Slot& s = m_slots[i];
      if (!s.key) {
        s.key = e;
        ++m_count;
      } else if (s.key != e) {
        continue;
      }
      s.value = std::move(value);
      return;
    }
  }
  // Twice the slots (at least 64), the kept values placed anew: at most half the slots are taken.
  void Grow() {
    std::vector<Slot> old(std::max<size_t>(64, 2 * m_slots.size()));
    old.swap(m_slots);
    m_count = 0;
    for (Slot& s : old)
      if (s.key) Place(s.key, std::move(s.value));
  }
  void Clear() {
    if (m_count == 0) return;
    for (Slot& s : m_slots) s = Slot();
    m_count = 0;
  }

  std::weak_ptr<const ifcsvr::Model> m_model;
  const ifcsvr::Model* m_pModel = nullptr;   // the model followed, compared without locking it
  std::vector<Slot> m_slots;
  size_t m_count = 0;
};
