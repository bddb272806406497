// Lookups over the generated IFC2X3 schema table.
#include "schema.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "ifc2x3_schema.inc"

namespace ifcsvr::schema {
namespace {

inline unsigned char upper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

uint32_t hashNoCase(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ upper(c)) * 16777619u;
  return h;
}

// Open-addressing table of names to indexes, case-insensitive.
class NameTable {
 public:
  template <class Get>
  NameTable(int count, Get get) : slots_(4096, -1) {
    names_.reserve(count);
    for (int i = 0; i < count; ++i) names_.push_back(get(i));
    for (int i = 0; i < count; ++i) {
      uint32_t h = hashNoCase(names_[i]) & (slots_.size() - 1);
      while (slots_[h] >= 0) h = (h + 1) & (slots_.size() - 1);
      slots_[h] = i;
    }
  }
  int find(std::string_view name) const {
    uint32_t h = hashNoCase(name) & (slots_.size() - 1);
    while (slots_[h] >= 0) {
      if (equalNoCase(names_[slots_[h]], name)) return slots_[h];
      h = (h + 1) & (slots_.size() - 1);
    }
    return -1;
  }

 private:
  std::vector<int> slots_;
  std::vector<std::string_view> names_;
};

const NameTable& entityTable() {
  static const NameTable t(kEntityCount, [](int i) { return std::string_view(kEntities[i].upper); });
  return t;
}

const NameTable& typeTable() {
  static const NameTable t(kTypeCount, [](int i) { return std::string_view(kTypes[i].upper); });
  return t;
}

}  // namespace

int findEntity(std::string_view name) { return entityTable().find(name); }

// The callers ask for the same few type names over and over (each IsInherit of the import), most
// often from the same literal: a small cache by the text's address answers them, its entries
// checked against a copy of the text so that another text at a reused address is looked up.
int findEntityAsked(std::string_view name) {
  struct Entry {
    const char* at = nullptr;
    std::size_t size = 0;
    int index = -1;
    char text[48];
  };
  thread_local Entry cache[64];
  if (name.size() > sizeof Entry::text) return entityTable().find(name);
  Entry& e = cache[((reinterpret_cast<std::uintptr_t>(name.data()) >> 3) ^ name.size()) & 63];
  if (e.at == name.data() && e.size == name.size() && std::memcmp(e.text, name.data(), name.size()) == 0)
    return e.index;
  e.at = name.data();
  e.size = name.size();
  std::memcpy(e.text, name.data(), name.size());
  e.index = entityTable().find(name);
  return e.index;
}

const TypeDef* findType(std::string_view name) {
  int i = typeTable().find(name);
  return i < 0 ? nullptr : &kTypes[i];
}

int findAttr(int e, std::string_view name) {
  if (e < 0) return -1;
  const EntityDef& d = kEntities[e];
  for (int i = 0; i < d.attrCount; ++i)
    if (equalNoCase(kAttrs[d.firstAttr + i].name, name)) return i;
  return -1;
}

}  // namespace ifcsvr::schema

namespace ifcsvr {

const char* schemaSpelling(std::string_view typeName) {
  int e = schema::findEntity(typeName);
  if (e >= 0) return schema::kEntities[e].name;
  const schema::TypeDef* t = schema::findType(typeName);
  return t ? t->name : nullptr;
}

bool schemaIsA(std::string_view typeName, std::string_view ancestor) {
  return schema::isA(schema::findEntity(typeName), schema::findEntity(ancestor));
}

}  // namespace ifcsvr
