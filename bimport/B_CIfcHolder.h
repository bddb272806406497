// The holders behind the untyped handles of B_CIfcEntity and B_CIfcEntities: one counted
// reference to the toolkit's object and to its model. Only bimport's own sources see them;
// exported headers keep the handles untyped.
#pragma once
#include <memory>
#include <unordered_map>
#include <utility>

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
template <class V>
class BIFC_CModelCache {
 public:
  // The value kept for the holder's entity, or null.
  V* Find(const BIFC_CEntityHolder* h) {
    if (h->model.get() != m_pModel || m_model.expired()) {
      m_values.clear();
      m_model = h->model;
      m_pModel = h->model.get();
    }
    auto it = m_values.find(h->entity);
    return it == m_values.end() ? nullptr : &it->second;
  }
  // Keeps a value for the holder's entity (of the model the last Find followed).
  void Put(const BIFC_CEntityHolder* h, V value) { m_values.insert_or_assign(h->entity, std::move(value)); }
  // Gives back everything kept.
  void Forget() {
    std::unordered_map<const ifcsvr::Entity*, V>().swap(m_values);
    m_model.reset();
    m_pModel = nullptr;
  }

 private:
  std::weak_ptr<const ifcsvr::Model> m_model;
  const ifcsvr::Model* m_pModel = nullptr;   // the model followed, compared without locking it
  std::unordered_map<const ifcsvr::Entity*, V> m_values;
};
