// figstore: numbered user attributes of figures (the take-off data of the quantity survey, one
// attribute per item), addressed by number or by name. Each holds the bytes it was given; they
// are kept with the figure (saved with the drawing, copied with it, undone with its changes) and
// the JSON shows them as "userAttrs" ({"5828": [bytes...]}; a named one under its name).
//
// B_CFigAttrUser<T> and C_CFigAttrUser<T, product, id, 0> are the attribute objects over them:
// the key holder of one attribute (number = product x 1000 + id) with its last value.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "mfc/afxstr.h"

struct B_FigNode;

// 1 when the figure has the attribute.
int buserSearchAttr(B_FigNode* node, int32_t key);
int buserSearchAttr(B_FigNode* node, const char* name);
// Deletes it; 1 when it was there.
int buserDeleteAttr(B_FigNode* node, int32_t key);
int buserDeleteAttr(B_FigNode* node, const char* name);
// The stored bytes (valid until the figure changes) and their count; null when absent.
const void* buserGetAttr(B_FigNode* node, int32_t key, int32_t* size = nullptr);
const void* buserGetAttr(B_FigNode* node, const char* name, int32_t* size = nullptr);
// Stores the bytes (replacing what the attribute held); 1 done, 0 for a dead figure, no data or
// a size outside 1 to 65536.
int buserAddAttr(B_FigNode* node, int32_t key, const void* data, int32_t size);
int buserAddAttr(B_FigNode* node, const char* name, const void* data, int32_t size);

// The key holder of a user attribute.
template <typename T>
class B_CFigAttrUser {
 public:
  virtual ~B_CFigAttrUser() = default;
  // Reads the stored value into `out`; 1 when the figure (the default figure for none) has it.
  virtual int Get(B_FigNode* figure, T* out) {
    B_FigNode* f = figure ? figure : m_figure;
    int32_t size = 0;
    const void* p = m_byName ? buserGetAttr(f, static_cast<const char*>(m_name), &size) : buserGetAttr(f, m_number, &size);
    if (!p || size != int32_t(sizeof(T))) return 0;
    std::memcpy(&m_value, p, sizeof(T));
    if (out) *out = m_value;
    return 1;
  }
  // Removes the attribute, then stores the value; the result of the store.
  virtual int Set(B_FigNode* figure, const T& value) {
    B_FigNode* f = figure ? figure : m_figure;
    Remove(f);
    m_value = value;
    auto* copy = new uint8_t[sizeof(T)];
    std::memcpy(copy, &m_value, sizeof(T));
    const int r = m_byName ? buserAddAttr(f, static_cast<const char*>(m_name), copy, int32_t(sizeof(T)))
                           : buserAddAttr(f, m_number, copy, int32_t(sizeof(T)));
    delete[] copy;
    return r;
  }
  // Deletes the attribute when the figure has it; 1 when deleted.
  virtual int Remove(B_FigNode* figure) {
    B_FigNode* f = figure ? figure : m_figure;
    if (!Exists(f)) return 0;
    return m_byName ? buserDeleteAttr(f, static_cast<const char*>(m_name)) : buserDeleteAttr(f, m_number);
  }
  virtual int Exists(B_FigNode* figure) {
    B_FigNode* f = figure ? figure : m_figure;
    return m_byName ? buserSearchAttr(f, static_cast<const char*>(m_name)) : buserSearchAttr(f, m_number);
  }

  // The key holder made empty, and set to a number and a default figure.
  void Clear() {
    m_number = 0;
    m_name.Empty();
    m_byName = 0;
    m_figure = nullptr;
  }
  void Init(int32_t number, B_FigNode* figure) {
    m_number = number;
    m_name.Empty();
    m_byName = 0;
    m_figure = figure;
  }
  int32_t Number() const { return m_number; }
  const T& Value() const { return m_value; }

 protected:
  int32_t m_number = 0;
  CString m_name;
  int32_t m_byName = 0;
  B_FigNode* m_figure = nullptr;
  T m_value{};
};

// A user attribute of one product (5 air conditioning, 6 sanitary) and id: key product x 1000 + id.
template <typename T, int Product, int Id, int Reserved>
class C_CFigAttrUser : public B_CFigAttrUser<T> {
 public:
  C_CFigAttrUser() {
    this->Clear();
    this->Init(Product * 1000 + Id, nullptr);
  }
};
