// Entity and collection handles over the IFC toolkit's entity and collection roles.
#include "B_CIfcEntity.h"

#include <new>
#include <unordered_set>
#include <utility>

#include "B_CIfcHolder.h"
#include "geomkit.h"

namespace {

using ifcsvr::Attribute;
using ifcsvr::Kind;
using ifcsvr::Value;

// The handles are passed around as untyped pointers; these two casts are the read access to them,
// and the caller must know which of the two holders it has.
const BIFC_CEntityHolder* holderOf(const void* h) { return static_cast<const BIFC_CEntityHolder*>(h); }
const BIFC_CEntitiesHolder* itemsOf(const void* h) { return static_cast<const BIFC_CEntitiesHolder*>(h); }

// The kind of a select's value, or of a member of an aggregate of selects, as its own value
// type gives it: real, text (enumerations arrive as text), entity, boolean, integer.
int valueKind(const Value& v) {
  // Kinds outside this list give KindNone, which matches no type that can be asked for.
  switch (v.kind) {
    case ifcsvr::KindReal: return ifcsvr::KindReal;
    case ifcsvr::KindText:
    case ifcsvr::KindEnum: return ifcsvr::KindText;
    case ifcsvr::KindEntity: return ifcsvr::KindEntity;
    case ifcsvr::KindBoolean: return ifcsvr::KindBoolean;
    case ifcsvr::KindInteger: return ifcsvr::KindInteger;
    default: return ifcsvr::KindNone;
  }
}

// Kind numbers of the requested C++ types.
template <class T> constexpr int kindOf();
// The general template has no body, so a type works with the accessors only if it is listed here
// and also has a convert overload.
template <> constexpr int kindOf<bool>() { return ifcsvr::KindBoolean; }
template <> constexpr int kindOf<unsigned char>() { return ifcsvr::KindByte; }
template <> constexpr int kindOf<short>() { return ifcsvr::KindShort; }
template <> constexpr int kindOf<long>() { return ifcsvr::KindInteger; }
template <> constexpr int kindOf<double>() { return ifcsvr::KindReal; }
template <> constexpr int kindOf<CString>() { return ifcsvr::KindText; }

// An enumeration may be read as text, but otherwise the declared kind must be exactly the wanted
// one: an attribute declared integer cannot be read as double.
bool kindMatches(int declared, int wanted) {
  return declared == wanted || (wanted == ifcsvr::KindText && declared == ifcsvr::KindEnum);
}

// Converts a value to the requested type; false when the value is unset or of another kind.
bool convert(const Value& v, bool& out) {
  if (v.kind != ifcsvr::KindBoolean) return false;
  // Any stored number other than 1 reads as false; it is not treated as a failure.
  out = v.integer == 1;
  return true;
}
bool convert(const Value& v, unsigned char& out) {
  if (v.kind != ifcsvr::KindByte && v.kind != ifcsvr::KindInteger && v.kind != ifcsvr::KindShort) return false;
  // Out-of-range numbers are refused instead of being cut down: 256 fails and does not become 0.
  if (v.integer < 0 || v.integer > 255) return false;
  out = static_cast<unsigned char>(v.integer);
  return true;
}
bool convert(const Value& v, short& out) {
  if (v.kind != ifcsvr::KindShort && v.kind != ifcsvr::KindInteger) return false;
  // The same rule for short: 40000 fails instead of turning negative.
  if (v.integer < -32768 || v.integer > 32767) return false;
  out = static_cast<short>(v.integer);
  return true;
}
bool convert(const Value& v, long& out) {
  if (v.kind != ifcsvr::KindInteger && v.kind != ifcsvr::KindShort) return false;
  out = v.integer;
  return true;
}
bool convert(const Value& v, double& out) {
  double d;
  if (v.kind == ifcsvr::KindReal)
    d = v.real;
  else if (v.kind == ifcsvr::KindInteger)
    d = static_cast<double>(v.integer);
  else
    return false;
  // What lfigCmpr0D takes for zero becomes exactly 0.0, which also removes a negative zero.
  out = lfigCmpr0D(d) == 0 ? 0.0 : d;
  return true;
}
bool convert(const Value& v, CString& out) {
  if (v.kind != ifcsvr::KindText && v.kind != ifcsvr::KindEnum) return false;
  out = CString(std::string_view(v.text));
  return true;
}

}  // namespace

// The attribute behind a handle: nothing is cached, every call resolves it anew.
static bool findAttr(const void* handle, int32_t state, const char* name, Attribute& a) {
  const BIFC_CEntityHolder* h = holderOf(handle);
  // An empty or cleared handle ends here with false, so the accessors built on this need no test
  // of their own.
  if (state <= 0 || !h || !h->entity || !name) return false;
  return h->entity->attribute(name, a);
}

// Checks the declared kind first and the actual value second, since an attribute of the right kind
// can still be unset. The caller's variable is written only on success, so it can be preset with a
// default.
template <class T>
static bool scalarAttr(const void* handle, int32_t state, const char* name, T& value) {
  Attribute a;
  if (!findAttr(handle, state, name, a) || !kindMatches(a.kind, kindOf<T>())) return false;
  T v{};
  if (!convert(a.value, v)) return false;
  value = v;
  return true;
}

// Appends to the vector without clearing it. Members that do not convert are left out, so
// positions in the vector need not match those in the aggregate.
template <class T>
static bool vectorAttr(const void* handle, int32_t state, const char* name, std::vector<T>& values) {
  Attribute a;
  if (!findAttr(handle, state, name, a) || a.kind != ifcsvr::KindAggregate || !kindMatches(a.memberKind, kindOf<T>()))
    return false;
  values.reserve(values.size() + size_t(a.count()));
  for (long i = 0; i < a.count(); ++i) {
    T v{};
    if (convert(*a.member(i), v)) values.push_back(v);
  }
  return !values.empty();
}

// For a select the kind comes from the value it holds, not from the declaration. The match is
// exact: a select holding an integer does not read as double.
template <class T>
static bool selectAttr(const void* handle, int32_t state, const char* name, T& value) {
  Attribute a;
  if (!findAttr(handle, state, name, a) || a.kind != ifcsvr::KindSelect || valueKind(a.value) != kindOf<T>())
    return false;
  T v{};
  if (!convert(a.value, v)) return false;
  value = v;
  return true;
}

// ---- B_CIfcEntity ------------------------------------------------------------------------------

B_CIfcEntity::B_CIfcEntity(const void* holder) { Set(holder); }

// Copies the holder, not the entity: both handles then refer to the same entity of the model.
B_CIfcEntity::B_CIfcEntity(const B_CIfcEntity& other) { Set(other.m_pHandle); }

B_CIfcEntity::~B_CIfcEntity() { Clear(); }

B_CIfcEntity& B_CIfcEntity::operator=(const B_CIfcEntity& other) {
  if (this != &other) Set(other.m_pHandle);
  return *this;
}

// Holders are built in place in m_holder, without heap memory. If the holder type outgrows these
// bounds, the build stops here; the storage and the numbers have to change together.
static_assert(sizeof(BIFC_CEntityHolder) <= 32 && alignof(BIFC_CEntityHolder) <= 8, "the holder fits the entity");

// The handle points into the object's own storage and cannot be taken over, so the holder's
// content is moved and the source emptied. Being noexcept, this lets a std::vector of entities
// move its elements when it grows.
B_CIfcEntity::B_CIfcEntity(B_CIfcEntity&& other) noexcept {
  if (!other.m_pHandle) return;
  m_pHandle = new (m_holder) BIFC_CEntityHolder(std::move(*static_cast<BIFC_CEntityHolder*>(other.m_pHandle)));
  m_nState = other.m_nState;
  other.Clear();
}

B_CIfcEntity& B_CIfcEntity::operator=(B_CIfcEntity&& other) noexcept {
  if (this == &other) return *this;
  // The old holder must be destroyed before a new one is built in the same storage. The self test
  // above is needed because this would otherwise wipe the source.
  Clear();
  if (!other.m_pHandle) return *this;
  m_pHandle = new (m_holder) BIFC_CEntityHolder(std::move(*static_cast<BIFC_CEntityHolder*>(other.m_pHandle)));
  m_nState = other.m_nState;
  other.Clear();
  return *this;
}

B_CIfcEntity& B_CIfcEntity::operator=(const void* holder) {
  if (holder != m_pHandle) Set(holder);
  return *this;
}

// The state is 1 when the holder has an entity and 0 when it has none. In the second case the
// handle stays set, but IsValid is false and attribute lookups fail.
void B_CIfcEntity::Set(const void* holder) {
  if (holder == m_pHandle && holder) {   // already this one
    m_nState = holderOf(m_pHandle)->entity ? 1 : 0;
    return;
  }
  if (!holder) {
    Clear();
    return;
  }
  BIFC_CEntityHolder copy(*holderOf(holder));   // before Clear: the holder may be a member's
  Clear();
  m_pHandle = new (m_holder) BIFC_CEntityHolder(std::move(copy));
  m_nState = holderOf(m_pHandle)->entity ? 1 : 0;
}

void B_CIfcEntity::Clear() {
  // The holder was made with placement new, so its destructor is called by hand and nothing is
  // deleted. Calling Clear twice does no harm, as the pointer is reset.
  if (m_pHandle) static_cast<BIFC_CEntityHolder*>(m_pHandle)->~BIFC_CEntityHolder();
  m_pHandle = nullptr;
  m_nState = 0;
}

bool B_CIfcEntity::IsValid() const { return m_nState > 0 && m_pHandle; }

// IsValid relies on the state noted by Set, whereas this also looks at the holder's entity pointer
// before it is followed.
bool B_CIfcEntity::Exists() const { return IsValid() && holderOf(m_pHandle)->entity; }

// Compares identity, not content. Two empty handles are not equal, so this cannot be used to test
// for emptiness.
bool B_CIfcEntity::operator==(const B_CIfcEntity& other) const {
  if (!IsValid() || !other.IsValid()) return false;
  return holderOf(m_pHandle)->entity == holderOf(other.m_pHandle)->entity;
}

CString B_CIfcEntity::GetType() const { return Exists() ? CString(holderOf(m_pHandle)->entity->type()) : CString(); }

CString B_CIfcEntity::GetOID() const {
  return Exists() ? CString(std::string_view(holderOf(m_pHandle)->entity->oid())) : CString();
}

CString B_CIfcEntity::GetGUID() const {
  return Exists() ? CString(std::string_view(holderOf(m_pHandle)->entity->guid())) : CString();
}

// 0 stands for no entity, just as the string getters above return an empty string.
long B_CIfcEntity::GetP21ID() const { return Exists() ? holderOf(m_pHandle)->entity->p21Id() : 0; }

bool B_CIfcEntity::IsInherit(const char* typeName) const {
  return Exists() && typeName && holderOf(m_pHandle)->entity->isA(typeName);
}

// The type of the second argument selects the expected kind. The single-value and select forms
// leave it unchanged on failure, while the vector forms append.
bool B_CIfcEntity::GetAttr(const char* n, bool& v) const { return scalarAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, unsigned char& v) const { return scalarAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, short& v) const { return scalarAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, long& v) const { return scalarAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, double& v) const { return scalarAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, CString& v) const { return scalarAttr(m_pHandle, m_nState, n, v); }

bool B_CIfcEntity::GetAttr(const char* n, std::vector<bool>& v) const { return vectorAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, std::vector<unsigned char>& v) const { return vectorAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, std::vector<short>& v) const { return vectorAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, std::vector<long>& v) const { return vectorAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, std::vector<double>& v) const { return vectorAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetAttr(const char* n, std::vector<CString>& v) const { return vectorAttr(m_pHandle, m_nState, n, v); }

bool B_CIfcEntity::GetSelAttr(const char* n, bool& v) const { return selectAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetSelAttr(const char* n, unsigned char& v) const { return selectAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetSelAttr(const char* n, short& v) const { return selectAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetSelAttr(const char* n, long& v) const { return selectAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetSelAttr(const char* n, double& v) const { return selectAttr(m_pHandle, m_nState, n, v); }
bool B_CIfcEntity::GetSelAttr(const char* n, CString& v) const { return selectAttr(m_pHandle, m_nState, n, v); }

bool B_CIfcEntity::GetAttrEntity(const char* name, B_CIfcEntity& entity) const {
  Attribute a;
  if (!findAttr(m_pHandle, m_nState, name, a)) return false;
  if (a.kind != ifcsvr::KindEntity && a.kind != ifcsvr::KindSelect) return false;
  // Rejects an unset attribute as well as a select that holds a plain value. The model is handed
  // on with the entity, so the new handle can itself be followed further.
  if (a.value.kind != ifcsvr::KindEntity) return false;
  BIFC_CEntityHolder h{holderOf(m_pHandle)->model, a.value.entity};
  entity.Set(&h);
  return entity.Exists();
}

bool B_CIfcEntity::GetAggAttributePtr(const char* name, void* attribute) const {
  // The untyped pointer must refer to an Attribute. It may have been filled even when false is
  // returned, so callers use it only after true; the last condition rejects an aggregate that is
  // unset.
  Attribute& a = *static_cast<Attribute*>(attribute);
  if (!findAttr(m_pHandle, m_nState, name, a)) return false;
  return a.kind == ifcsvr::KindAggregate &&
         (a.memberKind == ifcsvr::KindEntity || a.memberKind == ifcsvr::KindSelect) &&
         a.value.kind == ifcsvr::KindAggregate;
}

// The kind of aggregate member i: the aggregate's member kind, or for an aggregate of selects
// the kind of the member's own value.
static int memberKind(const Attribute& a, long i) {
  // A missing member gives KindNone, so callers may dereference a member only after another kind
  // was returned.
  const Value* m = a.member(i);
  if (!m) return ifcsvr::KindNone;
  if (a.memberKind == ifcsvr::KindSelect) return valueKind(*m);
  return m->kind == ifcsvr::KindEntity ? ifcsvr::KindEntity : ifcsvr::KindNone;
}

long B_CIfcEntity::GetAttrEntitiesCount(const char* name) const {
  Attribute a;
  // Counts all members, including those of a select aggregate that are not entities; 0 also stands
  // for an absent attribute.
  return GetAggAttributePtr(name, &a) ? a.count() : 0;
}

bool B_CIfcEntity::GetAttrEntitiesAt(const char* name, long index, B_CIfcEntity& entity, long& count) const {
  count = 0;
  Attribute a;
  if (!GetAggAttributePtr(name, &a)) return false;
  // The count is set before the index is tested, so it is right even when false is returned.
  // GetRelatedEntities needs it then to move on to the next relation.
  count = a.count();
  if (index < 0 || index >= count || memberKind(a, index) != ifcsvr::KindEntity) return false;
  BIFC_CEntityHolder h{holderOf(m_pHandle)->model, a.member(index)->entity};
  entity.Set(&h);
  return true;
}

bool B_CIfcEntity::GetAttrEntities(const char* name, std::vector<B_CIfcEntity>& entities) const {
  Attribute a;
  if (!GetAggAttributePtr(name, &a)) return false;
  entities.reserve(entities.size() + size_t(a.count()));
  for (long i = 0; i < a.count(); ++i) {
    // Members that are not entities are skipped, so positions may differ from the indexes of
    // GetAttrEntitiesAt. The result is true even for an empty aggregate.
    if (memberKind(a, i) != ifcsvr::KindEntity) continue;
    BIFC_CEntityHolder h{holderOf(m_pHandle)->model, a.member(i)->entity};
    entities.emplace_back(&h);
  }
  return true;
}

int B_CIfcEntity::GetAttrSelectAggAt(const char* name, long index, void** value, B_CIfcEntity& entity) const {
  // Plain values are returned through these statics, shared by all calls on all entities. The
  // pointer stays valid, but its content changes with the next value of the same type, so copy it
  // at once.
  static bool sBool;
  static unsigned char sByte;
  static long sLong;
  static double sDouble;
  static CString sText;
  Attribute a;
  if (!GetAggAttributePtr(name, &a) || index < 0 || index >= a.count()) return 0;
  const Value& m = *a.member(index);
  // The result tells what was found: 1 bool, 2 byte, 3 long, 4 double, 5 text, 6 entity, 0
  // nothing. For 6 the entity is filled and value is left alone; for 1 to 5 it is the other way
  // round.
  switch (memberKind(a, index)) {
    case ifcsvr::KindEntity: {
      BIFC_CEntityHolder h{holderOf(m_pHandle)->model, m.entity};
      entity.Set(&h);
      return 6;
    }
    case ifcsvr::KindInteger:
      if (!convert(m, sLong)) return 0;
      if (value) *value = &sLong;
      return 3;
    case ifcsvr::KindBoolean:
      if (!convert(m, sBool)) return 0;
      if (value) *value = &sBool;
      return 1;
    case ifcsvr::KindText:
      if (!convert(m, sText)) return 0;
      if (value) *value = &sText;
      return 5;
    case ifcsvr::KindReal:
      if (!convert(m, sDouble)) return 0;
      if (value) *value = &sDouble;
      return 4;
    case ifcsvr::KindByte:
      if (!convert(m, sByte)) return 0;
      if (value) *value = &sByte;
      return 2;
    default:
      return 0;
  }
}

bool B_CIfcEntity::GetRelation(const char* relationType, const char* attributeName, B_CIfcEntities& relations) const {
  if (!Exists() || !relationType || !attributeName) return false;
  const BIFC_CEntityHolder* h = holderOf(m_pHandle);
  auto found = h->entity->relations(relationType, attributeName);
  // No relation at all counts as failure, and the caller's collection then keeps its old content.
  if (!found || found->count() == 0) return false;
  BIFC_CEntitiesHolder items{h->model, found};
  relations.Set(&items);
  return true;
}

bool B_CIfcEntity::GetRelatedEntities(const char* relationType, const char* attributeName, long index,
                                      const B_CIfcEntities& relations, B_CIfcEntity& entity) {
  // The index runs through the members of all matching relations as if they were one list. With
  // relations of 3 and 2 members, index 4 becomes 1 after the first and finds the second member of
  // the other. If the index hits a member that is no entity, it turns negative and the search ends
  // with false.
  for (long i = 0;; ++i) {
    B_CIfcEntity relation;
    if (!relations.GetItem(i, relation)) return false;
    if (relationType && !relation.IsInherit(relationType)) continue;
    long count = 0;
    if (relation.GetAttrEntitiesAt(attributeName, index, entity, count)) return true;
    index -= count;
  }
}

long B_CIfcEntity::GetRelatedEntityList(const char* relationType, const char* attributeName,
                                        const B_CIfcEntities& relations, std::vector<B_CIfcEntity>& entities) {
  const BIFC_CEntitiesHolder* items = itemsOf(relations.Handle());
  if (!items || !items->items || !attributeName) return 0;
  const size_t before = entities.size();
  // An entity named by several relations is added once. GetRelatedEntities does not do this, so
  // its indexes need not match positions in this list.
  std::unordered_set<const ifcsvr::Entity*> seen;
  Attribute a;
  for (ifcsvr::Entity* relation : items->items->items()) {
    // A null entry ends the list, in line with GetItem, which returns false for one and so ends
    // the loop in GetRelatedEntities.
    if (!relation) break;
    if (relationType && !relation->isA(relationType)) continue;
    // The same conditions as in GetAggAttributePtr, applied to the toolkit entity directly; keep
    // the two in step.
    if (!relation->attribute(attributeName, a) || a.kind != ifcsvr::KindAggregate ||
        (a.memberKind != ifcsvr::KindEntity && a.memberKind != ifcsvr::KindSelect) ||
        a.value.kind != ifcsvr::KindAggregate)
      continue;
    for (const Value& m : a.value.members) {
      if (m.kind != ifcsvr::KindEntity || !seen.insert(m.entity).second) continue;
      BIFC_CEntityHolder h{items->model, m.entity};
      entities.emplace_back(&h);
    }
  }
  // Gives the number added by this call, not the size of the vector, which may have held entities
  // before.
  return long(entities.size() - before);
}

// ---- B_CIfcEntities ----------------------------------------------------------------------------

B_CIfcEntities::B_CIfcEntities(const void* holder) { Set(holder); }

B_CIfcEntities::B_CIfcEntities(const B_CIfcEntities& other) { Set(other.m_pHandle); }

B_CIfcEntities::~B_CIfcEntities() { Clear(); }

B_CIfcEntities& B_CIfcEntities::operator=(const B_CIfcEntities& other) {
  if (this != &other) Set(other.m_pHandle);
  return *this;
}

void B_CIfcEntities::Set(const void* holder) {
  // The copy is made before Clear, so the source may be this collection's own handle, and a failed
  // allocation leaves the old content in place. Unlike the entity, a collection keeps its holder
  // on the heap.
  BIFC_CEntitiesHolder* copy = holder ? new BIFC_CEntitiesHolder(*itemsOf(holder)) : nullptr;
  Clear();
  m_pHandle = copy;
}

void B_CIfcEntities::Clear() {
  // The cast is needed for the holder's destructor to run; deleting a null pointer does nothing.
  delete static_cast<BIFC_CEntitiesHolder*>(m_pHandle);
  m_pHandle = nullptr;
}

long B_CIfcEntities::Count() const {
  const BIFC_CEntitiesHolder* h = itemsOf(m_pHandle);
  return h && h->items ? h->items->count() : 0;
}

bool B_CIfcEntities::GetItem(long index, B_CIfcEntity& entity) const {
  // Count is 0 for an empty handle, so this range test also protects the dereference of the holder
  // below.
  if (index < 0 || index >= Count()) return false;
  const BIFC_CEntitiesHolder* h = itemsOf(m_pHandle);
  BIFC_CEntityHolder e{h->model, h->items->item(index)};
  // An empty slot is reported like an index past the end, and the caller's entity is left
  // unchanged.
  if (!e.entity) return false;
  entity = B_CIfcEntity(&e);
  return true;
}
