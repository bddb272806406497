// The holders behind the untyped handles of B_CIfcEntity and B_CIfcEntities: one counted
// reference to the toolkit's object and to its model. Only bimport's own sources see them;
// exported headers keep the handles untyped.
#pragma once
#include <memory>

#include "ifcsvr.h"

struct BIFC_CEntityHolder {
  std::shared_ptr<const ifcsvr::Model> model;
  ifcsvr::Entity* entity = nullptr;
};

struct BIFC_CEntitiesHolder {
  std::shared_ptr<const ifcsvr::Model> model;
  std::shared_ptr<const ifcsvr::Entities> items;
};
