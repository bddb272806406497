// Handles of IFC entities and entity collections as bimport and bimequip use them.
//
// A B_CIfcEntity refers to one entity instance of a loaded IFC model, a B_CIfcEntities to an
// ordered collection of entities (the result of an inverse lookup or a type query). Both hold
// an untyped handle: a heap holder with one counted reference to the toolkit's object (and to
// the model it belongs to, so a handle stays usable as long as it exists). Copies make a new
// holder with a further reference to the same object.
//
// Attribute reads go by attribute name (any case) and answer false (0, an empty text) when the
// entity is not valid, the attribute is absent, of another kind or unset; their outputs are then
// left as they were. Texts are code page 932.
#pragma once
#include <vector>

#include "BIFC_Export.h"
#include "mfc/afxstr.h"

class B_CIfcEntities;

class BIFC_API B_CIfcEntity {
 public:
  B_CIfcEntity() = default;
  // From the handle of another entity (Handle()), or null for an empty one.
  B_CIfcEntity(const void* holder);  // NOLINT: converting, as the handles are passed around
  B_CIfcEntity(const B_CIfcEntity& other);
  // A moved entity hands its holder's references over (no new counts are taken).
  B_CIfcEntity(B_CIfcEntity&& other) noexcept;
  ~B_CIfcEntity();
  B_CIfcEntity& operator=(const B_CIfcEntity& other);
  B_CIfcEntity& operator=(B_CIfcEntity&& other) noexcept;
  B_CIfcEntity& operator=(const void* holder);

  // State above 0 and a handle present.
  bool IsValid() const;
  // Valid, and the holder holds a toolkit object.
  bool Exists() const;
  // Both valid and the same toolkit object.
  bool operator==(const B_CIfcEntity& other) const;
  bool operator!=(const B_CIfcEntity& other) const { return !(*this == other); }

  // The untyped handle, for another B_CIfcEntity to be built from; null when empty.
  const void* Handle() const { return m_pHandle; }

  CString GetType() const;   // entity type, e.g. "IfcWallStandardCase"; empty when not valid
  CString GetOID() const;    // the toolkit's object identifier
  CString GetGUID() const;   // the GlobalId text
  long GetP21ID() const;     // the instance number n of #n; 0 when not valid
  bool IsInherit(const char* typeName) const;  // of that type or a subtype

  // Scalar attributes of exactly the matching kind: bool (BOOLEAN), unsigned char (byte),
  // short (16-bit; LOGICAL reads 0 false, 1 true, 2 unknown), long (INTEGER), double (REAL; a
  // value the host counts as zero reads as exactly 0), CString (text or enumeration).
  bool GetAttr(const char* name, bool& value) const;
  bool GetAttr(const char* name, unsigned char& value) const;
  bool GetAttr(const char* name, short& value) const;
  bool GetAttr(const char* name, long& value) const;
  bool GetAttr(const char* name, double& value) const;
  bool GetAttr(const char* name, CString& value) const;
  // Aggregates whose members are of the matching kind: the members are appended (the vector is
  // not cleared); true when the vector is non-empty afterwards.
  bool GetAttr(const char* name, std::vector<bool>& values) const;
  bool GetAttr(const char* name, std::vector<unsigned char>& values) const;
  bool GetAttr(const char* name, std::vector<short>& values) const;
  bool GetAttr(const char* name, std::vector<long>& values) const;
  bool GetAttr(const char* name, std::vector<double>& values) const;
  bool GetAttr(const char* name, std::vector<CString>& values) const;
  // A select attribute whose value is of the matching kind (integers, booleans, reals, texts).
  bool GetSelAttr(const char* name, bool& value) const;
  bool GetSelAttr(const char* name, unsigned char& value) const;
  bool GetSelAttr(const char* name, short& value) const;
  bool GetSelAttr(const char* name, long& value) const;
  bool GetSelAttr(const char* name, double& value) const;
  bool GetSelAttr(const char* name, CString& value) const;

  // An attribute (or select) that refers to one entity.
  bool GetAttrEntity(const char* name, B_CIfcEntity& entity) const;
  // Members of an aggregate of entities or of selects.
  long GetAttrEntitiesCount(const char* name) const;
  // count := the aggregate's member count (0 when there is none); true when member `index`
  // (0-based) is an entity, which `entity` then holds.
  bool GetAttrEntitiesAt(const char* name, long index, B_CIfcEntity& entity, long& count) const;
  // Appends every member that is an entity; true whenever the aggregate exists.
  bool GetAttrEntities(const char* name, std::vector<B_CIfcEntity>& entities) const;
  // Member `index` with its kind: 6 entity (in `entity`), 1 bool, 2 unsigned char, 3 long,
  // 4 double, 5 CString (through `value`, pointing to storage of this operation that stays valid
  // until its next call for the same type); 0 for anything else or an index out of range.
  int GetAttrSelectAggAt(const char* name, long index, void** value, B_CIfcEntity& entity) const;

  // Inverse lookup: the relations of the type whose attribute refers to this entity. False, and
  // `relations` untouched, when there is none.
  bool GetRelation(const char* relationType, const char* attributeName, B_CIfcEntities& relations) const;
  // The index-th member of the named aggregate attribute over a whole relation list, the
  // relations' lists taken as one in relation order; relations not of `relationType` (when
  // given) are skipped.
  static bool GetRelatedEntities(const char* relationType, const char* attributeName, long index,
                                 const B_CIfcEntities& relations, B_CIfcEntity& entity);
  // The same members walked once: the distinct entities of the named aggregate attribute over
  // the whole relation list, in the order they first appear (an entity listed again, in the
  // same relation or in a later one, is taken once). Each relation's list is decoded once, so a
  // product's parts or elements are read in time linear in the references. Appends to
  // `entities`; the number appended.
  static long GetRelatedEntityList(const char* relationType, const char* attributeName,
                                   const B_CIfcEntities& relations, std::vector<B_CIfcEntity>& entities);

 protected:
  void SetInvalid() { m_nState = -1; }
  void Set(const void* holder);
  void Clear();

 private:
  // The aggregate attribute itself, for the aggregate operations.
  bool GetAggAttributePtr(const char* name, void* attribute) const;

  void* m_pHandle = nullptr;   // null, or the holder in m_holder
  int32_t m_nState = 0;  // 1 holds an entity, 0 empty, -1 marked invalid
  // The holder lives in the entity itself: an entity handle is made and copied very often
  // during an import, and a holder of its own on the heap for each would cost an allocation.
  alignas(8) unsigned char m_holder[32];
};

class BIFC_API B_CIfcEntities {
 public:
  B_CIfcEntities() = default;
  B_CIfcEntities(const void* holder);  // NOLINT
  B_CIfcEntities(const B_CIfcEntities& other);
  ~B_CIfcEntities();
  B_CIfcEntities& operator=(const B_CIfcEntities& other);

  const void* Handle() const { return m_pHandle; }
  long Count() const;
  // Member `index` (0-based); false, `entity` untouched, when out of range.
  bool GetItem(long index, B_CIfcEntity& entity) const;

 private:
  friend class B_CIfcEntity;  // fills a collection with a lookup's result
  void Set(const void* holder);
  void Clear();

  void* m_pHandle = nullptr;
};
