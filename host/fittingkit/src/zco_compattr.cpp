// A placed component's name and design-data attributes (see zco_compattr.h).
#include "zco_compattr.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compattr_internal.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "zsa_siyoattr.h"

namespace {

// Keeps a component's name, design data and classification as byte blocks in alternate attributes
// of its figure, and answers the messages that read and write them. Each handler first checks that
// the figure is a live component. The set handlers go through the hs::fit setters, which encode
// and store a block, and then touch the figure; the get handlers decode the block into the
// caller's buffer. The JSON writers call the get handlers, so they output what a message would
// return.
constexpr uint32_t kComponentKind = 0x50120;
// A design-data attribute kept: the five code bytes, then the item, value and unit texts, each
// after its 16-bit length.
constexpr size_t kRecHead = 5;
constexpr size_t kTextMax = 0xFFFF;

bool isComponent(B_FigNode* node) {
  return node && bfigIsAlive(node) && node->data && bfigHandleID(node) == kComponentKind;
}

// The length goes low byte first, so 300 bytes of text start with 0x2C 0x01. Longer text is cut at
// kTextMax, since a larger count would not fit the two bytes.
void putText(std::vector<uint8_t>& b, const CString& t) {
  std::string s(t);
  if (s.size() > kTextMax) s.resize(kTextMax);
  b.push_back(uint8_t(s.size() & 0xFF));
  b.push_back(uint8_t(s.size() >> 8));
  b.insert(b.end(), s.begin(), s.end());
}

// Needs at <= n on entry, because n - at is unsigned; at moves only past bytes already checked,
// which keeps this true from call to call. On failure out is unchanged, but at may already stand
// after the length.
bool getText(const uint8_t* p, size_t n, size_t& at, CString* out) {
  if (n - at < 2) return false;
  const size_t len = size_t(p[at]) | (size_t(p[at + 1]) << 8);
  at += 2;
  if (n - at < len) return false;
  *out = CString(std::string(reinterpret_cast<const char*>(p + at), len).c_str());
  at += len;
  return true;
}

bool readAlt(B_FigNode* node, uint32_t kind, const uint8_t** p, size_t* n) {
  BFG_AttrInfo info;
  const void* d = bfigAttr(node, kind, &info);
  if (!d) return false;
  *p = static_cast<const uint8_t*>(d);
  *n = info.length;
  return true;
}

bool writeAlt(B_FigNode* node, uint32_t kind, const std::vector<uint8_t>& bytes) {
  BFG_AttrInfo info;
  info.kind = kind;
  info.length = uint32_t(bytes.size());
  return bfigAltAttrAdd(node, &info, bytes.data()) == 1;
}

int onNameGet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  char* out = static_cast<char*>(data);
  const uint8_t* p = nullptr;
  size_t n = 0;
  if (!readAlt(node, ZCO_ALT_NAME, &p, &n)) n = 0;
  // A stored name of ZCO_NAME_BYTES or more loses its tail here, leaving room for the terminator.
  // With no name stored, the answer is an empty string and still success.
  const size_t len = n < size_t(ZCO_NAME_BYTES) ? n : size_t(ZCO_NAME_BYTES) - 1;
  if (len) std::memcpy(out, p, len);
  out[len] = 0;
  return 0;
}

int onNameSet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  const char* in = static_cast<const char*>(data);
  // The length is bounded, so a buffer filled to the end without a terminator is not read past
  // ZCO_NAME_BYTES.
  const size_t len = strnlen(in, ZCO_NAME_BYTES);
  if (!hs::fit::setComponentName(node, std::string(in, len))) return FIG_MSG_REFUSED;
  hs::fig::touch(node);
  return 0;
}

int onSiyoGet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  auto* set = static_cast<ZSA_CSiyoAttr*>(data);
  set->RemoveAll();
  const uint8_t* p = nullptr;
  size_t n = 0;
  // The decoder's result is not looked at: a block that breaks off part way still answers with the
  // records before the break.
  if (readAlt(node, ZCO_ALT_SIYO, &p, &n)) hs::fit::siyoFromBytes(p, n, set);
  return 0;
}

int onSiyoSet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  const auto* set = static_cast<const ZSA_CSiyoAttr*>(data);
  if (!hs::fit::setComponentSiyo(node, *set)) return FIG_MSG_REFUSED;
  hs::fig::touch(node);
  return 0;
}

// The classification block: the three names, each after its 16-bit length, then the mark.
int onClassGet(B_FigNode* node, uint32_t, void* data) {
  if (!isComponent(node) || !data) return FIG_MSG_REFUSED;
  auto* out = static_cast<ZCO_CompClass*>(data);
  // Cleared first, so a missing or incomplete block answers 0 with empty names and a zero mark.
  // The names are collected aside and copied only once the mark is known to be there, so the
  // record is never half filled.
  std::memset(out, 0, sizeof *out);
  const uint8_t* p = nullptr;
  size_t n = 0;
  if (!readAlt(node, ZCO_ALT_CLASS, &p, &n)) return 0;
  size_t at = 0;
  CString names[3];
  for (CString& t : names)
    if (!getText(p, n, at, &t)) return 0;
  if (n - at < 4) return 0;
  std::snprintf(out->large, sizeof out->large, "%s", static_cast<const char*>(names[0]));
  std::snprintf(out->middle, sizeof out->middle, "%s", static_cast<const char*>(names[1]));
  std::snprintf(out->small, sizeof out->small, "%s", static_cast<const char*>(names[2]));
  std::memcpy(&out->mark, p + at, 4);
  return 0;
}

void jsonText(std::string& o, const std::string& cp932) {
  o += '"';
  // Converted to UTF-8 before escaping: in CP932 the second byte of a character can equal a
  // backslash, while in UTF-8 such a byte is only ever a real backslash.
  for (char c : hs::fig::textUtf8(cp932)) {
    if (c == '"' || c == '\\') {
      o += '\\';
      o += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      o += buf;
    } else {
      o += c;
    }
  }
  o += '"';
}

void writeNameJson(B_FigNode* node, std::string& o) {
  char name[ZCO_NAME_BYTES];
  if (onNameGet(node, 0, name) != 0) return;
  // The leading comma means the object being written must already hold a member.
  o += ",\"name\":";
  jsonText(o, name);
}

void writeSiyoJson(B_FigNode* node, std::string& o) {
  ZSA_CSiyoAttr set;
  if (onSiyoGet(node, 0, &set) != 0) return;
  o += ",\"designData\":[";
  for (int i = 0; i < set.GetSize(); ++i) {
    const ZSA_CAttrRec& r = *set.GetRec(i);
    o += i ? ",{\"item\":" : "{\"item\":";
    jsonText(o, std::string(r.itemName));
    o += ",\"value\":";
    jsonText(o, std::string(r.value));
    o += ",\"unit\":";
    jsonText(o, std::string(r.unitName));
    o += '}';
  }
  o += ']';
}

// The initialiser runs during static initialisation, so the handlers are registered without any
// explicit call.
const bool g_registered = [] {
  hs::fig::registerMsg(ZCO_MSG_NAME_GET, onNameGet);
  hs::fig::registerMsg(ZCO_MSG_NAME_SET, onNameSet);
  hs::fig::registerMsg(ZCO_MSG_SIYO_GET, onSiyoGet);
  hs::fig::registerMsg(ZCO_MSG_SIYO_SET, onSiyoSet);
  hs::fig::registerMsg(ZCO_MSG_CLASS_GET, onClassGet);
  hs::fig::registerJsonAlternate(ZCO_ALT_NAME, writeNameJson);
  hs::fig::registerJsonAlternate(ZCO_ALT_SIYO, writeSiyoJson);
  return true;
}();

}  // namespace

// Returns 1 even when the code is cut to fit; the result in buf is terminated either way.
int zcompGetCode(B_FigNode* node, char* buf, int size) {
  if (!isComponent(node) || !buf || size <= 0) return 0;
  std::snprintf(buf, size_t(size), "%s", hs::fig::data(node)->code.c_str());
  return 1;
}

// Compares the first n characters but skips the second, so with n = 4 "AB12" matches "AC12" but
// not "AB13". Anything after n is ignored, and a string shorter than n never matches.
int zcompIsCodeExceptView(const char* code, const char* pattern, int n) {
  if (!code || !pattern || n < 2) return 0;
  if (std::strlen(code) < size_t(n) || std::strlen(pattern) < size_t(n)) return 0;
  for (int i = 0; i < n; ++i)
    if (i != 1 && code[i] != pattern[i]) return 0;
  return 1;
}

namespace hs::fit {

// Records follow one another with no count or separator. One with texts of 4, 2 and 1 bytes takes
// 5 + 6 + 4 + 3 = 18 bytes, and siyoFromBytes must read the fields in this same order.
std::vector<uint8_t> siyoToBytes(const ZSA_CSiyoAttr& set) {
  std::vector<uint8_t> b;
  for (int i = 0; i < set.GetSize(); ++i) {
    const ZSA_CAttrRec& r = *set.GetRec(i);
    for (uint8_t v : {r.kind, r.itemClass, r.itemNo, r.unitGroup, r.unitNo}) b.push_back(v);
    putText(b, r.itemName);
    putText(b, r.value);
    putText(b, r.unitName);
  }
  return b;
}

// Zero bytes give an empty set and true. On false the set keeps the complete records read before
// the break.
bool siyoFromBytes(const uint8_t* p, size_t n, ZSA_CSiyoAttr* set) {
  set->RemoveAll();
  size_t at = 0;
  while (at < n) {
    if (n - at < kRecHead) return false;
    ZSA_CAttrRec r;
    r.kind = p[at];
    r.itemClass = p[at + 1];
    r.itemNo = p[at + 2];
    r.unitGroup = p[at + 3];
    r.unitNo = p[at + 4];
    at += kRecHead;
    if (!getText(p, n, at, &r.itemName) || !getText(p, n, at, &r.value) || !getText(p, n, at, &r.unitName))
      return false;
    r.MakeText();
    set->Add(r);
  }
  return true;
}

// Neither checks the figure's kind nor touches it; both are left to the caller, as onNameSet does.
bool setComponentName(B_FigNode* node, const std::string& name) {
  return writeAlt(node, ZCO_ALT_NAME, std::vector<uint8_t>(name.begin(), name.end()));
}

bool setComponentClass(B_FigNode* node, const std::string& large, const std::string& middle, const std::string& small,
                       int32_t mark) {
  std::vector<uint8_t> b;
  for (const std::string* t : {&large, &middle, &small}) putText(b, CString(t->c_str()));
  // The mark is stored in the machine's own byte order, matching the memcpy in onClassGet.
  const auto* m = reinterpret_cast<const uint8_t*>(&mark);
  b.insert(b.end(), m, m + 4);
  return writeAlt(node, ZCO_ALT_CLASS, b);
}

bool setComponentSiyo(B_FigNode* node, const ZSA_CSiyoAttr& set) {
  // An empty set is kept as no attribute at all; if there was none to delete, that already counts
  // as success.
  if (set.GetSize() == 0) {
    BFG_AttrInfo info;
    if (bfigAttr(node, ZCO_ALT_SIYO, &info)) return bfigAltAttrDel(node, ZCO_ALT_SIYO) == 1;
    return true;
  }
  return writeAlt(node, ZCO_ALT_SIYO, siyoToBytes(set));
}

}  // namespace hs::fit
