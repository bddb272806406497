// The IFC2X3 schema table: entities with supertype and attributes in file order, and the
// defined, select and enumeration types. The tables are generated at build time from
// host/ifcsvr/schema (gen_schema.py).
#pragma once
#include <string_view>
#include "ifcsvr.h"

namespace ifcsvr::schema {

struct AttrDef {
  const char* name;       // schema spelling
  const char* typeName;   // declared type, schema spelling
  short kind;             // Kind
  short memberKind;       // Kind of the members of an aggregate
  short refEntity;        // entity index of a reference (or of the members of an aggregate), -1
  bool optional;
  bool derived;           // redeclared as DERIVE in this entity: the file writes *
};

struct EntityDef {
  const char* upper;      // as a file writes it
  const char* name;       // schema spelling
  short super;            // entity index of the supertype, -1
  int firstAttr;          // index into kAttrs
  int attrCount;          // attributes in file order, inherited ones first
  short rank;             // position in the type tree numbered depth first
  short lastRank;         // the highest rank among the entity and its subtypes at any depth
};

struct TypeDef {
  const char* upper;
  const char* name;
  short kind;             // underlying kind; KindAggregate for LIST/ARRAY defined types
  short memberKind;       // member kind of an aggregate defined type
};

extern const AttrDef kAttrs[];
extern const EntityDef kEntities[];
extern const int kEntityCount;
extern const TypeDef kTypes[];
extern const int kTypeCount;

// Entity index of a name (any case), -1 when the schema has no such entity.
int findEntity(std::string_view name);
// The same for the type names callers ask about (isA): answered from a small cache of the texts
// asked last.
int findEntityAsked(std::string_view name);
// A defined, select or enumeration type by name (any case), null when there is none.
const TypeDef* findType(std::string_view name);
// True when entity `e` is `ancestor` or one of its subtypes (false when either is -1).
inline bool isA(int e, int ancestor) {
  if (e < 0 || ancestor < 0) return false;
  const EntityDef &d = kEntities[e], &a = kEntities[ancestor];
  return a.rank <= d.rank && d.rank <= a.lastRank;
}
// Position of an attribute (any case) in entity e's file list, -1 when it has none.
int findAttr(int e, std::string_view name);
inline const AttrDef& attr(int e, int index) { return kAttrs[kEntities[e].firstAttr + index]; }
// Number of attributes that entity e has from its supertypes.
inline int inheritedCount(int e) { return kEntities[e].super < 0 ? 0 : kEntities[kEntities[e].super].attrCount; }

// ASCII letters compare without case; every other byte as it is.
inline bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
  }
  return true;
}

}  // namespace ifcsvr::schema
