// ifcsvr: the IFC toolkit. A reader of ISO 10303-21 exchange files ("STEP physical files") that
// knows the IFC2X3 TC1 schema: every entity with its supertype and its attributes in file order,
// the defined types, enumerations and selects.
//
// Roles, each a plain C++ interface:
//   Server    creates nothing but models: loads a file, converts GUIDs to and from their
//             compressed texts (IFC GlobalId, base-85), makes new GUIDs.
//   Model     one loaded file: schema name, header texts, every instance by number, the
//             instances of a type.
//   Entity    one entity instance: type (in the schema's spelling), instance number, GlobalId,
//             attributes by name or position, the test "is of this type or a subtype", and the
//             inverse lookup (relation entities of a type whose attribute refers to this one).
//   Entities  an ordered collection of entities (a type query or an inverse lookup).
//   Attribute one attribute of one entity: declared kind, member kind, decoded value.
//
// Lifetimes: a Model is shared (std::shared_ptr). Entity pointers and the entities inside a
// collection belong to their model and stay valid while any reference to the model is held
// (Entity::owner() hands one out). The same instance is always the same Entity object, so
// entity identity is pointer identity.
//
// Texts: every text that comes out of the toolkit (attribute texts, enumeration literals, header
// texts) is code page 932, decoded from the file's escapes (\X2\...\X0\, \X4\...\X0\, \X\hh, \S\c,
// \Px\, doubled apostrophes and backslashes). Type and attribute names given to the toolkit
// compare without regard to case; names the toolkit answers are in the schema's spelling
// ("IfcWallStandardCase", "RelatingObject").
//
// Indexes are 0-based throughout.
//
// Reading is lazy: loading indexes the file in one pass (instance numbers, types, byte ranges);
// an attribute is decoded when it is asked for; the inverse index of a (relation type,
// attribute) pair is built on its first use.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ifcsvr {

// The program identifier under which the toolkit is created.
inline constexpr const char* kProgId = "IFCsvr.R300";

// Value kinds of attributes, of aggregate members and of values.
enum Kind : short {
  KindNone = 0,        // no value: unset ($), derived (*), or a reference to a missing instance
  KindInteger = 1,     // INTEGER: 32-bit signed
  KindBoolean = 3,     // BOOLEAN: .T. / .F.
  KindShort = 4,       // 16-bit signed; LOGICAL reads as 0 (.F.), 1 (.T.), 2 (.U.)
  KindText = 5,        // STRING (and BINARY, as its hexadecimal digits): CP932 text
  KindReal = 7,        // REAL and NUMBER: double
  KindByte = 15,       // unsigned 8-bit (declared by no IFC2X3 attribute)
  KindEnum = 16,       // enumeration: the literal without its dots ("MILLI"), as text
  KindEntity = 18,     // reference to an entity instance
  KindSelect = 19,     // SELECT: the kind of the value itself decides
  KindAggregate = 20,  // LIST, SET, BAG or ARRAY
};

class Entity;
class Entities;
class Model;

// A decoded value. For an attribute of a select type the value is the selected one: an entity
// (kind KindEntity) or a typed value such as IFCLENGTHMEASURE(2.5) (kind KindReal, typeName
// "IfcLengthMeasure"). Aggregates hold their members in order; members of an aggregate of
// selects each carry their own kind.
struct Value {
  Kind kind = KindNone;
  bool derived = false;          // the file wrote * (kind KindNone)
  long integer = 0;              // KindInteger, KindShort, KindByte; KindBoolean as 0 or 1
  double real = 0;               // KindReal
  std::string text;              // KindText, KindEnum: CP932
  Entity* entity = nullptr;      // KindEntity: never null for that kind
  std::string typeName;          // typed value in a select: the defined type ("IfcLabel"); else empty
  std::vector<Value> members;    // KindAggregate

  bool isSet() const { return kind != KindNone; }
};

// One attribute of an entity, as the entity answers it. `kind` and `memberKind` are the declared
// ones (a defined type answers its underlying kind: IfcLabel is KindText, IfcLengthMeasure is
// KindReal); `value` is what the file holds. For an aggregate, `memberKind` is the kind of its
// members (KindAggregate for a list of lists, KindSelect for an aggregate of selects) and the
// members are value.members. An attribute the file leaves unset has kind and memberKind as
// declared and value.kind KindNone.
struct Attribute {
  const char* name = "";         // schema spelling
  const char* typeName = "";     // declared type: "IfcLabel", "IfcCartesianPoint", "IfcValue" ...
  Kind kind = KindNone;
  Kind memberKind = KindNone;
  bool optional = false;
  Value value;

  long count() const { return value.kind == KindAggregate ? static_cast<long>(value.members.size()) : 0; }
  // Member of an aggregate; null when the index is out of range or the value is no aggregate.
  const Value* member(long index) const {
    return index >= 0 && index < count() ? &value.members[static_cast<std::size_t>(index)] : nullptr;
  }
};

// An ordered collection of entities of one model.
class Entities {
 public:
  Entities() = default;
  explicit Entities(std::vector<Entity*> items) : items_(std::move(items)) {}
  long count() const { return static_cast<long>(items_.size()); }
  // Null when the index is out of range.
  Entity* item(long index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
  }
  const std::vector<Entity*>& items() const { return items_; }

 private:
  std::vector<Entity*> items_;
};

class Entity {
 public:
  // Type name in the schema's spelling, e.g. "IfcWallStandardCase".
  virtual const char* type() const = 0;
  // The instance number n of #n.
  virtual long p21Id() const = 0;
  // The toolkit's object identifier: "#" followed by the instance number.
  virtual std::string oid() const = 0;
  // The GlobalId text of an entity of IfcRoot or below; empty for other entities.
  virtual std::string guid() const = 0;
  // True when the entity is of the named type or of one of its subtypes (case-insensitive name).
  virtual bool isA(std::string_view typeName) const = 0;

  // Attributes in file order, inherited ones first.
  virtual long attributeCount() const = 0;
  // The attribute of that name (case-insensitive); false when the entity's type has none.
  virtual bool attribute(std::string_view name, Attribute& out) const = 0;
  // The attribute at a position; false when out of range.
  virtual bool attributeAt(long index, Attribute& out) const = 0;

  // Inverse lookup: the entities of type relationType (or a subtype) whose attribute
  // attributeName refers to this entity, directly or as a member of an aggregate, in file order.
  // Null when there is none, or when the type or attribute is not known.
  virtual std::shared_ptr<const Entities> relations(std::string_view relationType,
                                                    std::string_view attributeName) const = 0;

  // The model the entity belongs to; holding it keeps the entity valid.
  virtual std::shared_ptr<const Model> owner() const = 0;

 protected:
  ~Entity() = default;
};

// Header properties of a model. Texts are single; lists are answered by headerList.
enum HeaderProperty : int {
  HeaderName = 1,                  // FILE_NAME name
  HeaderSchema = 2,                // FILE_SCHEMA: the first schema identifier
  HeaderTimeStamp = 3,             // FILE_NAME time_stamp
  HeaderDescription = 4,           // FILE_DESCRIPTION description (list)
  HeaderImplementationLevel = 5,   // FILE_DESCRIPTION implementation_level
  HeaderPreprocessorVersion = 6,   // FILE_NAME preprocessor_version
  HeaderOriginatingSystem = 7,     // FILE_NAME originating_system
  HeaderAuthorization = 8,         // FILE_NAME authorization
  HeaderExchangeStructure = 9,     // the exchange structure's keyword ("ISO-10303-21")
  HeaderAuthor = 10,               // FILE_NAME author (list)
  HeaderOrganization = 11,         // FILE_NAME organization (list)
};

class Model {
 public:
  virtual ~Model() = default;

  // The first schema identifier of FILE_SCHEMA as the file writes it, e.g. "IFC2X3".
  virtual std::string schema() const = 0;
  // True when the file's schema is the one the toolkit knows (IFC2X3). A model of another schema
  // holds its header only: it has no instances.
  virtual bool schemaKnown() const = 0;
  // A single header text (properties 1, 2, 3, 5 to 9); empty for a list property or one unknown.
  virtual std::string headerText(int property) const = 0;
  // A header list (properties 4, 10, 11); empty for other properties.
  virtual std::vector<std::string> headerList(int property) const = 0;

  virtual long instanceCount() const = 0;
  // Instance by position in file order; null when out of range.
  virtual Entity* instanceAt(long index) const = 0;
  // Instance by its number n of #n; null when there is none.
  virtual Entity* instanceByNumber(long number) const = 0;
  // Every instance of the type or of its subtypes, in file order (case-insensitive name).
  // Null when the type is not known or has no instance.
  virtual std::shared_ptr<const Entities> instances(std::string_view typeName) const = 0;
};

class Server {
 public:
  virtual ~Server() = default;

  // The 64 characters of the GlobalId (base-64) texts, in digit order. The toolkit starts with
  // the table of the published IFC GlobalId compression; a text that is not 64 distinct
  // printable characters is ignored.
  virtual void setGlobalIdTable(std::string_view table) = 0;

  // Loads and indexes a file. Null on failure; lastError() then says why (with the line of the
  // fault for a malformed file). A file of another schema loads as a header-only model.
  virtual std::shared_ptr<const Model> load(const std::string& path) = 0;
  // The same from bytes in memory (copied); `name` stands for the path in messages.
  virtual std::shared_ptr<const Model> loadBytes(std::string_view bytes, const std::string& name) = 0;
  // Why the last load failed; empty after a successful one.
  virtual const std::string& lastError() const = 0;

  // A newly generated GUID as a 22-character GlobalId text.
  virtual std::string genGuid() = 0;
  // GUID conversions. The GUID is 32 hexadecimal digits (no separators, either case); the
  // encoders answer an empty text for anything else, the decoders answer 32 upper-case digits,
  // or an empty text for a text they cannot convert.
  virtual std::string encodeBase85(std::string_view hex32) const = 0;
  virtual std::string decodeBase85(std::string_view text) const = 0;
  virtual std::string encodeGlobalId(std::string_view hex32) const = 0;
  virtual std::string decodeGlobalId(std::string_view text) const = 0;
};

// Creates the toolkit by its program identifier (kProgId, case-insensitive); null for any other.
std::unique_ptr<Server> createServer(std::string_view progId);

// Schema knowledge, for callers that need it without an instance.
// The schema spelling of an entity or defined type name, or null when the schema has none.
const char* schemaSpelling(std::string_view typeName);
// True when entity type `typeName` is `ancestor` or one of its subtypes.
bool schemaIsA(std::string_view typeName, std::string_view ancestor);

}  // namespace ifcsvr
