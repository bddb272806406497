// The exchange-file reader behind the toolkit's model and entity roles.
//
// Loading reads the whole file and indexes it in one pass: for every instance its number, its
// entity type and the byte range of its parameter list. Nothing else is decoded until asked:
// an attribute is found by skipping the parameters before it and decoded on its own; the
// inverse index of a (relation type, attribute) pair is built on its first use by reading that
// one attribute of every relation of the type.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "ifcsvr.h"

namespace ifcsvr::detail {

class ModelImpl;

class EntityImpl final : public Entity {
 public:
  EntityImpl(const ModelImpl* model, uint32_t number, uint32_t begin, uint32_t end, int type)
      : model_(model), number_(number), begin_(begin), end_(end), type_(static_cast<int16_t>(type)) {}

  const char* type() const override;
  long p21Id() const override { return static_cast<long>(number_); }
  std::string oid() const override {
    std::string s(1, '#');
    s += std::to_string(number_);
    return s;
  }
  std::string guid() const override;
  bool isA(std::string_view typeName) const override;
  long attributeCount() const override;
  bool attribute(std::string_view name, Attribute& out) const override;
  bool attributeAt(long index, Attribute& out) const override;
  std::shared_ptr<const Entities> relations(std::string_view relationType,
                                            std::string_view attributeName) const override;
  std::shared_ptr<const Model> owner() const override;

  int typeIndex() const { return type_; }
  uint32_t number() const { return number_; }
  uint32_t begin() const { return begin_; }
  uint32_t end() const { return end_; }

 private:
  const ModelImpl* model_;
  uint32_t number_;
  uint32_t begin_;  // offset of the '(' that opens the parameter list
  uint32_t end_;    // offset of the ')' that closes it
  int16_t type_;    // schema entity index; -1 for a type the schema does not know
};

class ModelImpl final : public Model, public std::enable_shared_from_this<ModelImpl> {
 public:
  // Takes the file's bytes; false with a message on a malformed file.
  bool load(std::string bytes, const std::string& name, std::string& error);

  std::string schema() const override { return schema_; }
  bool schemaKnown() const override { return schemaKnown_; }
  std::string headerText(int property) const override;
  std::vector<std::string> headerList(int property) const override;
  long instanceCount() const override { return static_cast<long>(entities_.size()); }
  Entity* instanceAt(long index) const override;
  Entity* instanceByNumber(long number) const override;
  std::shared_ptr<const Entities> instances(std::string_view typeName) const override;

  // For the entities.
  const EntityImpl* byNumber(uint64_t number) const;
  long indexOf(const EntityImpl* e) const { return static_cast<long>(e - entities_.data()); }
  const char* unknownTypeName(const EntityImpl* e) const;
  // Locates parameter `index` of the entity's attribute list: [begin, end) of its text. False
  // when the file writes fewer parameters.
  bool locate(const EntityImpl& e, int index, const char*& begin, const char*& end) const;
  // Decodes the parameter text [begin, end) as a value of the declared kinds.
  void decode(const char* begin, const char* end, int kind, int memberKind, Value& out) const;
  std::shared_ptr<const Entities> inverse(const EntityImpl& target, int relationType, int attribute) const;

 private:
  struct Part {
    int type;
    uint32_t begin, end;
  };
  struct Inverse {
    std::vector<std::pair<uint32_t, uint32_t>> pairs;  // (target index, relation index), sorted
  };

  bool fail(std::string& error, const char* at, const std::string& what) const;
  bool parseHeader(const char*& p, std::string& error);
  bool parseData(const char*& p, std::string& error);
  void resolveComplex(uint32_t index, const char* begin, const char* end);

  std::string data_;
  std::string name_;
  std::string schema_;
  bool schemaKnown_ = false;
  bool cp932_ = false;
  std::map<int, std::string> headerTexts_;
  std::map<int, std::vector<std::string>> headerLists_;
  std::vector<EntityImpl> entities_;
  uint64_t serial_ = 0;                   // distinct for every model of the process
  uint32_t numberBase_ = 0;
  std::vector<uint32_t> numberTable_;     // index + 1 by number - numberBase_, 0 for none
  std::vector<uint32_t> sortedByNumber_;  // entity indexes ordered by number; empty when in order
  std::unordered_map<uint32_t, std::string> unknownNames_;
  std::unordered_map<uint32_t, std::vector<Part>> complex_;  // complex instances' partial entities

  mutable std::mutex inverseMutex_;
  mutable std::map<std::pair<int, int>, Inverse> inverse_;
};

}  // namespace ifcsvr::detail
