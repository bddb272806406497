// The exchange-file reader: one-pass index, lazy attribute decoding, inverse index.
#include "reader.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "schema.h"
#include "text.h"

namespace ifcsvr::detail {
namespace {

// Deepest nesting of aggregates and typed values that a value may have. The index pass counts
// parentheses without recursion, so deeper nesting only makes that one value unreadable.
constexpr int kMaxDepth = 64;
// Compared without regard to case against the first name in FILE_SCHEMA. A file of any other
// schema still loads, but load() stops after its header.
constexpr const char* kSchemaName = "IFC2X3";

// Bytes that the scanner of a parameter list must look at; everything else is skipped.
struct Specials {
  bool table[256] = {};
  constexpr Specials() {
    // A byte that scanList or skipParam must act on has to be listed here, because both step over
    // unlisted bytes before they look at the value. The backslash is absent because it matters
    // only inside strings, which skipString walks byte by byte.
    for (unsigned char c : {'\'', '"', '(', ')', '/', ';', ','}) table[c] = true;
  }
};
constexpr Specials kSpecials;

// These tests work on plain character ranges, so they do not depend on the locale and accept
// negative char values, which the <cctype> functions do not.
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '_' || c == '-';
}

// Skips blanks and comments. False for a comment that does not end.
bool skipSpace(const char*& p, const char* end) {
  for (;;) {
    while (p < end && isSpace(*p)) ++p;
    if (p + 1 < end && p[0] == '/' && p[1] == '*') {
      const char* q = p + 2;
      while (q + 1 < end && !(q[0] == '*' && q[1] == '/')) ++q;
      // p stays at the start of the comment, so an error reported from p names the line where the
      // comment opens, not the end of the file.
      if (q + 1 >= end) return false;
      p = q + 2;
      continue;
    }
    return true;
  }
}

// Matches an exact, case-sensitive prefix and moves p only on success. It does not check that the
// word ends there: after DATA or ENDSEC, the caller's demand for ';' is what rejects a longer
// word.
bool keyword(const char*& p, const char* end, std::string_view word) {
  if (static_cast<std::size_t>(end - p) < word.size() || std::memcmp(p, word.data(), word.size()) != 0) return false;
  p += word.size();
  return true;
}

// Skips a string literal starting at its opening apostrophe; p ends after the closing one.
// An apostrophe is doubled inside a string, except right after \S\, where some writers put it
// single (the byte 0xA7). Reports whether the contents need the byte-run check. False when the
// string does not end.
bool skipString(const char*& p, const char* end, bool& byteRuns) {
  // Works on a copy of the position, so p still stands at the opening apostrophe when the string
  // does not end.
  const char* q = p + 1;
  while (q < end) {
    char c = *q;
    if (c == '\'') {
      if (q + 1 < end && q[1] == '\'') {
        q += 2;
        continue;
      }
      p = q + 1;
      return true;
    }
    if (c == '\\') {
      byteRuns = true;
      if (q + 1 < end && q[1] == '\\') {
        q += 2;
      } else if (end - q >= 4 && q[1] == 'S' && q[2] == '\\') {
        q += 4;
        if (q[-1] == '\'' && q < end && *q == '\'') ++q;
      } else {
        ++q;
      }
      continue;
    }
    byteRuns = byteRuns || static_cast<unsigned char>(c) >= 0x80;
    ++q;
  }
  return false;
}

// Eof covers an unfinished string, binary or comment as well as a list that runs to the end.
// Unbalanced needs a start at ')'; the callers here check for '(' first, so they do not meet it.
enum class Scan { Ok, Eof, Semicolon, Unbalanced };

// From an opening parenthesis to just after its partner. Strings, binaries and comments are
// skipped; a semicolon outside them means the list was never closed.
Scan scanList(const char*& p, const char* end, text::Evidence* ev) {
  // Nesting is a plain counter, so the depth of the input costs no stack. p moves only when Ok is
  // returned; on the other results it still stands at the opening parenthesis.
  long depth = 0;
  const char* q = p;
  while (q < end) {
    unsigned char c = static_cast<unsigned char>(*q);
    if (!kSpecials.table[c]) {
      ++q;
      continue;
    }
    switch (c) {
      case '\'': {
        const char* s = q;
        bool runs = false;
        if (!skipString(q, end, runs)) return Scan::Eof;
        // s is at the opening apostrophe and q just after the closing one, so q - s - 2 is the
        // length of the contents: 5 - 2 = 3 for 'abc'. Only strings with a backslash or a byte of
        // 0x80 or more are weighed, and only when the caller collects evidence.
        if (runs && ev && text::hasByteRuns(std::string_view(s + 1, static_cast<std::size_t>(q - s - 2))))
          text::weigh(std::string_view(s + 1, static_cast<std::size_t>(q - s - 2)), *ev);
        continue;
      }
      case '"': {
        const char* r = static_cast<const char*>(std::memchr(q + 1, '"', static_cast<std::size_t>(end - q - 1)));
        if (!r) return Scan::Eof;
        q = r + 1;
        continue;
      }
      case '(':
        ++depth;
        break;
      case ')':
        if (--depth == 0) {
          p = q + 1;
          return Scan::Ok;
        }
        if (depth < 0) return Scan::Unbalanced;
        break;
      case '/':
        if (q + 1 < end && q[1] == '*') {
          const char* r = q + 2;
          while (r + 1 < end && !(r[0] == '*' && r[1] == '/')) ++r;
          if (r + 1 >= end) return Scan::Eof;
          q = r + 2;
          continue;
        }
        break;
      case ';':
        // Stopping here keeps one unclosed list from swallowing the instances after it, so the
        // error can be reported for the instance that caused it.
        return Scan::Semicolon;
      default:
        break;
    }
    ++q;
  }
  return Scan::Eof;
}

// Skips one parameter: p ends at the ',' or ')' that ends it at its own level, or at `end`.
// False only for a string or binary that does not end.
bool skipParam(const char*& p, const char* end) {
  // Commas inside nested lists, strings, binaries and comments do not end the parameter. From the
  // start of (1,2),'a,b',$ the first call stops at the comma after the closing parenthesis, and
  // the next one at the comma before the dollar sign.
  long depth = 0;
  while (p < end) {
    char c = *p;
    if (!kSpecials.table[static_cast<unsigned char>(c)]) {
      ++p;
      continue;
    }
    if (c == '\'') {
      bool runs = false;
      if (!skipString(p, end, runs)) return false;
      continue;
    }
    if (c == '"') {
      const char* r = static_cast<const char*>(std::memchr(p + 1, '"', static_cast<std::size_t>(end - p - 1)));
      if (!r) return false;
      p = r + 1;
      continue;
    }
    if (c == '/' && p + 1 < end && p[1] == '*') {
      if (!skipSpace(p, end)) return false;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')') {
      // A ')' at depth 0 belongs to the enclosing list, so p is left on it for the caller.
      if (depth == 0) return true;
      --depth;
    }
    if (c == ',' && depth == 0) return true;
    ++p;
  }
  return true;
}

// Where the last located parameter started, so that reading the attributes of one entity in
// order skips each parameter once. Keyed by the model's serial number, never by its address.
struct Cursor {
  // Serials are handed out from 1, so the initial 0 matches no model whose data has been indexed.
  uint64_t model = 0;
  const void* entity = nullptr;
  int index = 0;
  // 32 bits are enough because load() refuses data whose size does not fit in them.
  uint32_t offset = 0;  // of the parameter's start, from the file's start
};
// One cursor per thread lets const readers share a model without a lock. It is only a shortcut:
// when a thread switches between entities, locate() starts again from the beginning of the
// parameter list.
thread_local Cursor tCursor;

std::atomic<uint64_t> gModelSerial{0};

bool readNumber(const char*& p, const char* end, uint64_t& n) {
  if (p >= end || !isDigit(*p)) return false;
  n = 0;
  while (p < end && isDigit(*p)) {
    n = n * 10 + static_cast<uint64_t>(*p - '0');
    // Stopping the arithmetic here prevents overflow for digit runs of any length. The n returned
    // is then not the number written, but it exceeds 2^40, so both byNumber() and the range check
    // in parseData() reject it. For 99999999999999 the sum stops at 9999999999999 and the last
    // digit is merely skipped.
    if (n > (uint64_t{1} << 40)) {  // far past any instance number; keep skipping the digits
      while (p < end && isDigit(*p)) ++p;
      return true;
    }
    ++p;
  }
  return true;
}

// Turns the text of one parameter into a Value. The kinds passed in come from the schema and
// settle how ambiguous literals are read; the model is needed to resolve references, and cp932
// selects how string bytes are decoded.
struct Decoder {
  const ModelImpl& model;
  const char* end;
  bool cp932;

  // Decodes one value at p (after blanks); p ends after it. False on malformed text.
  bool value(const char*& p, int kind, int memberKind, Value& v, int depth) const {
    // The whole parameter is at depth 0, and each list or typed value adds one. The limit bounds
    // the recursion, so hostile or broken nesting ends in an unreadable value instead of an
    // exhausted stack.
    if (depth > kMaxDepth || !skipSpace(p, end) || p >= end) return false;
    char c = *p;
    // An omitted value is a success that leaves v as it was passed in. A derived one differs only
    // in its flag.
    if (c == '$') {
      ++p;
      return true;
    }
    if (c == '*') {
      ++p;
      v.derived = true;
      return true;
    }
    if (c == '#') {
      ++p;
      uint64_t n = 0;
      if (!readNumber(p, end, n)) return false;
      // A reference to a number that is not defined is not an error: v stays without a value and
      // the rest of the list is still read.
      if (const EntityImpl* e = model.byNumber(n)) {
        v.kind = KindEntity;
        v.entity = const_cast<EntityImpl*>(e);
      }
      return true;
    }
    if (c == '\'') {
      const char* s = p;
      bool runs = false;
      if (!skipString(p, end, runs)) return false;
      v.kind = KindText;
      v.text = text::decode(std::string_view(s + 1, static_cast<std::size_t>(p - s - 2)), cp932);
      return true;
    }
    if (c == '"') {
      const char* r = static_cast<const char*>(std::memchr(p + 1, '"', static_cast<std::size_t>(end - p - 1)));
      if (!r) return false;
      v.kind = KindText;
      // The digits of a binary are kept as written, without the quotes and without being decoded.
      v.text.assign(p + 1, r);
      p = r + 1;
      return true;
    }
    if (c == '.') {
      const char* s = ++p;
      while (p < end && isKeyChar(*p)) ++p;
      // At least one character and a closing dot are required, so a lone dot or an empty pair of
      // dots is malformed.
      if (p >= end || *p != '.' || p == s) return false;
      std::string_view lit(s, static_cast<std::size_t>(p - s));
      ++p;
      const bool t = lit == "T", f = lit == "F", u = lit == "U";
      // The same literal gives different kinds. For KindShort, .F., .T. and .U. become 0, 1 and 2.
      // For a boolean, a select or an unknown kind, .T. and .F. become booleans, while .U. falls
      // through and is kept as the enumeration text U. Where an enumeration is declared, .T. stays
      // text as well.
      if (kind == KindShort && (t || f || u)) {
        v.kind = KindShort;
        v.integer = t ? 1 : u ? 2 : 0;
      } else if ((kind == KindBoolean || kind == KindSelect || kind == KindNone) && (t || f)) {
        v.kind = KindBoolean;
        v.integer = t ? 1 : 0;
      } else {
        v.kind = KindEnum;
        v.text.assign(lit);
      }
      return true;
    }
    if (c == '(') {
      ++p;
      v.kind = KindAggregate;
      if (!skipSpace(p, end)) return false;
      // The empty list is handled before the loop, since the loop demands a value after every
      // comma and after the opening parenthesis.
      if (p < end && *p == ')') {
        ++p;
        return true;
      }
      v.members.reserve(4);   // most lists are points, directions and short lists of references
      for (;;) {
        // The new element is filled in place; the recursive call grows only that element's own
        // members, so the reference into v.members stays valid. A list inside a list reads its
        // members with KindNone, so there 1 becomes an integer and 1. a real.
        if (!value(p, memberKind, KindNone, v.members.emplace_back(), depth + 1)) return false;
        if (!skipSpace(p, end) || p >= end) return false;
        if (*p == ',') {
          ++p;
          continue;
        }
        if (*p == ')') {
          ++p;
          return true;
        }
        return false;
      }
    }
    if (isDigit(c) || c == '-' || c == '+') return number(p, kind, v);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      const char* s = p;
      while (p < end && isKeyChar(*p)) ++p;
      std::string_view name(s, static_cast<std::size_t>(p - s));
      if (!skipSpace(p, end) || p >= end || *p != '(') return false;
      ++p;
      const schema::TypeDef* t = schema::findType(name);
      int k = KindNone, mk = KindNone;
      if (t) {
        // The named type replaces the kind that the attribute declared, so the value in the
        // parentheses is read by the rules of the type written in the file. An unknown type name
        // is kept as text and its value is read with KindNone.
        k = t->kind;
        mk = t->memberKind;
        v.typeName = t->name;
      } else if (schema::findEntity(name) >= 0) {
        return false;  // an entity written in place of a value
      } else {
        v.typeName.assign(name);
      }
      // The inner value is decoded into the same v and may itself be typed, which would overwrite
      // the name. Setting the name aside and putting it back makes the outermost type win: A(B(1))
      // ends as the integer 1 with the type name A.
      std::string typeName = std::move(v.typeName);
      if (!value(p, k, mk, v, depth + 1)) return false;
      v.typeName = std::move(typeName);
      if (!skipSpace(p, end) || p >= end || *p != ')') return false;
      ++p;
      return true;
    }
    return false;
  }

  // First finds the extent of the number, then converts exactly that range. Returning true without
  // setting v means well-formed but not representable, so the other members of a list survive;
  // false makes the whole parameter unreadable.
  bool number(const char*& p, int kind, Value& v) const {
    const char* s = p;
    if (p < end && (*p == '-' || *p == '+')) ++p;
    bool real = false;
    while (p < end && isDigit(*p)) ++p;
    if (p < end && *p == '.') {
      real = true;
      ++p;
      while (p < end && isDigit(*p)) ++p;
    }
    if (p < end && (*p == 'E' || *p == 'e')) {
      real = true;
      ++p;
      if (p < end && (*p == '-' || *p == '+')) ++p;
      while (p < end && isDigit(*p)) ++p;
    }
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    const char* b = (*s == '+') ? s + 1 : s;
    if (b >= p) return false;
    // A number without dot or exponent still goes the floating-point way when a real is declared,
    // so 5 becomes the real 5.0 there.
    if (!real && kind != KindReal) {
      long long n = 0;
      auto r = std::from_chars(b, p, n);
      if (r.ec != std::errc() || r.ptr != p) return r.ec == std::errc::result_out_of_range;
      // Integers are limited to 32 bits, which also makes the cast to long below exact on
      // platforms where long has 32 bits. 3000000000 is accepted as text but yields no value.
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return true;
      v.kind = kind == KindShort ? KindShort : KindInteger;
      v.integer = static_cast<long>(n);
      return true;
    }
    double d = 0;
    auto r = std::from_chars(b, p, d);
    if (r.ec == std::errc::result_out_of_range) {
      // Past the range of a double (1e400) there is no value; below it (1e-400) it is zero.
      bool tiny = std::string_view(b, static_cast<std::size_t>(p - b)).find_first_of("Ee") != std::string_view::npos &&
                  std::string_view(b, static_cast<std::size_t>(p - b)).find("-", 1) != std::string_view::npos;
      // from_chars reports overflow and underflow alike, hence the look at the exponent's sign.
      // The search for '-' starts at position 1 to pass over the sign of the number itself: -1e400
      // gives no value, -1e-400 gives 0.
      if (!tiny) return true;
      d = 0;
    } else if (r.ec != std::errc() || r.ptr != p || !std::isfinite(d)) {
      // Comparing r.ptr with p catches a number that was converted only in part, such as 1E
      // without exponent digits.
      return false;
    }
    // Some whole numbers are written as reals: 3. becomes the integer 3 where an integer is
    // declared. 3.5 is not rounded but stays a real, so callers must check the kind of the value.
    if (kind == KindInteger && d == std::floor(d) && std::fabs(d) <= 2147483647.0) {
      v.kind = KindInteger;
      v.integer = static_cast<long>(d);
      return true;
    }
    v.kind = KindReal;
    v.real = d;
    return true;
  }
};

}  // namespace

// ---- entity --------------------------------------------------------------------------------

const char* EntityImpl::type() const {
  return type_ >= 0 ? schema::kEntities[type_].name : model_->unknownTypeName(this);
}

std::string EntityImpl::guid() const {
  // Looked up once, on the first call; the language makes this initialization thread-safe.
  // Attribute 0 is read as the identifier only for types under IFCROOT, and anything else,
  // including a value that is not text, gives an empty string.
  static const int root = schema::findEntity("IFCROOT");
  Attribute a;
  if (type_ < 0 || !schema::isA(type_, root) || !attributeAt(0, a) || a.value.kind != KindText) return {};
  return a.value.text;
}

bool EntityImpl::isA(std::string_view typeName) const { return schema::isA(type_, schema::findEntityAsked(typeName)); }

// Unknown types report no attributes. attributeAt() relies on this: its range check then refuses
// every index before the schema tables are accessed with a negative type.
long EntityImpl::attributeCount() const { return type_ >= 0 ? schema::kEntities[type_].attrCount : 0; }

bool EntityImpl::attribute(std::string_view name, Attribute& out) const {
  int i = schema::findAttr(type_, name);
  return i >= 0 && attributeAt(i, out);
}

// Returns true whenever the schema has the attribute, even if its text is missing or unreadable.
// The declaration is then filled in and the value stays empty.
bool EntityImpl::attributeAt(long index, Attribute& out) const {
  if (index < 0 || index >= attributeCount()) return false;
  const schema::AttrDef& d = schema::attr(type_, static_cast<int>(index));
  out.name = d.name;
  out.typeName = d.typeName;
  out.kind = static_cast<Kind>(d.kind);
  out.memberKind = static_cast<Kind>(d.memberKind);
  out.optional = d.optional;
  // The caller may reuse one Attribute for many reads, and decode() leaves its output alone on
  // failure, so an old value would otherwise remain.
  out.value = Value{};
  const char *b = nullptr, *e = nullptr;
  if (model_->locate(*this, static_cast<int>(index), b, e)) model_->decode(b, e, d.kind, d.memberKind, out.value);
  return true;
}

std::shared_ptr<const Entities> EntityImpl::relations(std::string_view relationType,
                                                      std::string_view attributeName) const {
  // A null result stands both for names the schema does not know and for an entity to which no
  // such relation refers. The position found for the relation type also serves its subtypes, since
  // inherited attributes are numbered first.
  int rt = schema::findEntity(relationType);
  int ai = schema::findAttr(rt, attributeName);
  if (rt < 0 || ai < 0) return nullptr;
  return model_->inverse(*this, rt, ai);
}

// Entities are stored inside the model, so their pointers are valid only while it lives; a caller
// that keeps one can hold this pointer along with it. The model itself must be owned by a
// shared_ptr.
std::shared_ptr<const Model> EntityImpl::owner() const { return model_->shared_from_this(); }

// ---- model ---------------------------------------------------------------------------------

bool ModelImpl::fail(std::string& error, const char* at, const std::string& what) const {
  // Lines are counted only when an error is reported, which spares the scanner from tracking them.
  // The position must point into data_. The result is false in every case, so callers can return
  // it directly.
  long line = 1 + static_cast<long>(std::count(data_.data(), at, '\n'));
  error = name_ + ": line " + std::to_string(line) + ": " + what;
  return false;
}

bool ModelImpl::load(std::string bytes, const std::string& name, std::string& error) {
  // The bytes are kept for the life of the model: entities hold offsets into them, and attributes
  // are decoded from them on demand.
  data_ = std::move(bytes);
  name_ = name;
  if (data_.size() >= std::numeric_limits<uint32_t>::max()) {
    error = name_ + ": the file is too large (4 GB or more)";
    return false;
  }
  const char* p = data_.data();
  const char* end = p + data_.size();
  // A UTF-8 byte order mark before the first keyword is passed over.
  if (static_cast<std::size_t>(end - p) >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
  if (!skipSpace(p, end) || !keyword(p, end, "ISO-10303-21") || !skipSpace(p, end) || !keyword(p, end, ";"))
    return fail(error, p, "not an ISO 10303-21 exchange file (no ISO-10303-21; at the start)");
  if (!parseHeader(p, error)) return false;
  schemaKnown_ = schema::equalNoCase(schema_, kSchemaName);
  if (!schemaKnown_) return true;  // another schema: the header only
  return parseData(p, error);
}

bool ModelImpl::parseHeader(const char*& p, std::string& error) {
  const char* end = data_.data() + data_.size();
  if (!skipSpace(p, end) || !keyword(p, end, "HEADER") || !skipSpace(p, end) || !keyword(p, end, ";"))
    return fail(error, p, "no HEADER section");
  // The name and the range point into data_, so nothing is copied while the section is scanned.
  // The range runs from the opening parenthesis to just after the closing one.
  struct Entry {
    std::string_view name;
    const char *begin, *end;
  };
  std::vector<Entry> entries;
  for (;;) {
    if (!skipSpace(p, end)) return fail(error, p, "a comment that does not end");
    if (p >= end) return fail(error, p, "the file ends inside the header");
    const char* s = p;
    while (p < end && isKeyChar(*p)) ++p;
    std::string_view word(s, static_cast<std::size_t>(p - s));
    if (word.empty()) return fail(error, s, "unreadable header entry");
    if (!skipSpace(p, end)) return fail(error, p, "a comment that does not end");
    if (word == "ENDSEC") {
      if (!keyword(p, end, ";")) return fail(error, p, "ENDSEC without ';'");
      break;
    }
    if (p >= end || *p != '(') return fail(error, p, "header entry " + std::string(word) + " without parameters");
    const char* b = p;
    Scan r = scanList(p, end, nullptr);
    if (r == Scan::Eof) return fail(error, b, "the file ends inside the header");
    if (r != Scan::Ok) return fail(error, b, "header entry " + std::string(word) + " is not closed");
    entries.push_back({word, b, p});
    if (!skipSpace(p, end) || !keyword(p, end, ";")) return fail(error, p, "header entry without ';'");
  }
  // The header is decoded now: texts in it follow the same rules as the data's.
  Decoder dec{*this, end, false};
  // An entry that cannot be decoded gives an empty list, so its fields come out blank and loading
  // goes on. Texts are read with cp932 off, because the evidence for that encoding is gathered
  // later, in parseData().
  auto params = [&](const Entry& e) {
    std::vector<Value> out;
    const char* q = e.begin;
    Value v;
    if (dec.value(q, KindNone, KindNone, v, 0) && v.kind == KindAggregate) out = std::move(v.members);
    return out;
  };
  auto textOf = [](const std::vector<Value>& ps, std::size_t i) {
    return i < ps.size() && ps[i].kind == KindText ? ps[i].text : std::string();
  };
  auto listOf = [](const std::vector<Value>& ps, std::size_t i) {
    std::vector<std::string> out;
    if (i < ps.size())
      for (const Value& m : ps[i].members)
        if (m.kind == KindText) out.push_back(m.text);
    return out;
  };
  headerTexts_[HeaderExchangeStructure] = "ISO-10303-21";
  // Entries are matched by name, not by order. Unknown ones are ignored, and a repeated one
  // overwrites the values of the earlier.
  for (const Entry& e : entries) {
    std::vector<Value> ps = params(e);
    if (e.name == "FILE_DESCRIPTION") {
      headerLists_[HeaderDescription] = listOf(ps, 0);
      headerTexts_[HeaderImplementationLevel] = textOf(ps, 1);
    } else if (e.name == "FILE_NAME") {
      headerTexts_[HeaderName] = textOf(ps, 0);
      headerTexts_[HeaderTimeStamp] = textOf(ps, 1);
      headerLists_[HeaderAuthor] = listOf(ps, 2);
      headerLists_[HeaderOrganization] = listOf(ps, 3);
      headerTexts_[HeaderPreprocessorVersion] = textOf(ps, 4);
      headerTexts_[HeaderOriginatingSystem] = textOf(ps, 5);
      headerTexts_[HeaderAuthorization] = textOf(ps, 6);
    } else if (e.name == "FILE_SCHEMA") {
      std::vector<std::string> names = listOf(ps, 0);
      // Only the first schema name decides whether the data is read.
      schema_ = names.empty() ? std::string() : names.front();
      headerTexts_[HeaderSchema] = schema_;
    }
  }
  return true;
}

// Records for each instance just its number, its type and the offsets of its parentheses, then
// builds the lookup from numbers to instances. Parameter values are not decoded here, so a bad
// value does not stop the load, while broken structure does.
bool ModelImpl::parseData(const char*& p, std::string& error) {
  const char* const base = data_.data();
  const char* const end = base + data_.size();
  text::Evidence ev;
  bool anyData = false, ordered = true;
  uint32_t last = 0;
  // A rough guess of 60 bytes per instance to limit reallocation. The vector may still grow and
  // move its elements during the pass, so the side tables for complex and unknown instances are
  // keyed by index, not by address.
  entities_.reserve(data_.size() / 60);
  for (;;) {
    if (!skipSpace(p, end)) return fail(error, p, "a comment that does not end");
    if (p >= end) {
      if (!anyData) return fail(error, p, "the file has no DATA section");
      break;
    }
    // Reading stops at this keyword and later bytes are ignored. A file that simply ends after a
    // complete DATA section is accepted too.
    if (keyword(p, end, "END-ISO-10303-21")) break;
    if (!keyword(p, end, "DATA")) return fail(error, p, "DATA section expected");
    anyData = true;
    if (!skipSpace(p, end)) return fail(error, p, "a comment that does not end");
    if (p < end && *p == '(') {  // DATA('name', ('schema')) of the third edition
      const char* b = p;
      if (scanList(p, end, nullptr) != Scan::Ok) return fail(error, b, "DATA parameters are not closed");
      if (!skipSpace(p, end)) return fail(error, p, "a comment that does not end");
    }
    if (!keyword(p, end, ";")) return fail(error, p, "DATA without ';'");
    for (;;) {
      if (!skipSpace(p, end)) return fail(error, p, "a comment that does not end");
      if (p >= end) return fail(error, p, "the file ends inside the DATA section (no ENDSEC)");
      if (*p != '#') {
        if (keyword(p, end, "ENDSEC")) {
          if (!skipSpace(p, end) || !keyword(p, end, ";")) return fail(error, p, "ENDSEC without ';'");
          break;
        }
        return fail(error, p, "an instance (#number=...) expected");
      }
      const char* at = p++;
      uint64_t n = 0;
      if (!readNumber(p, end, n)) return fail(error, at, "an instance number expected after '#'");
      // The upper limit keeps every number within a 32-bit long, the type that instanceByNumber()
      // takes. Zero is excluded, and byNumber() treats it as no instance.
      if (n == 0 || n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return fail(error, at, "instance number " + std::string(at, p) + " is out of range (1 to 2147483647)");
      if (!skipSpace(p, end) || p >= end || *p != '=') return fail(error, p, "'=' expected after " + std::string(at, p));
      ++p;
      if (!skipSpace(p, end) || p >= end) return fail(error, p, "the file ends inside instance " + std::string(at, p));
      // Stays -1 for a name the schema does not have. Such an instance is kept so that references
      // to it resolve, and its name goes to unknownNames_.
      int type = -1;
      std::string_view typeName;
      const char* nameAt = p;
      if (*p != '(') {
        const char* s = p;
        while (p < end && isKeyChar(*p)) ++p;
        typeName = std::string_view(s, static_cast<std::size_t>(p - s));
        if (typeName.empty()) return fail(error, s, "an entity name expected in #" + std::to_string(n));
        type = schema::findEntity(typeName);
        if (!skipSpace(p, end) || p >= end || *p != '(')
          return fail(error, p, "'(' expected after " + std::string(typeName) + " in #" + std::to_string(n));
      }
      const char* b = p;
      Scan r = scanList(p, end, &ev);
      if (r == Scan::Eof) return fail(error, at, "the file ends inside instance #" + std::to_string(n));
      if (r != Scan::Ok) return fail(error, at, "the parameter list of #" + std::to_string(n) + " is not closed");
      // Both offsets stored with an entity are those of the parentheses themselves, so the
      // parameters lie strictly between them. locate() depends on this.
      const char* close = p - 1;
      if (!skipSpace(p, end) || !keyword(p, end, ";")) return fail(error, p, "';' expected after #" + std::to_string(n));
      uint32_t number = static_cast<uint32_t>(n);
      // An equal number also counts as out of order. That forces the sort further down, which is
      // where duplicates are found when no table is built.
      if (!entities_.empty() && number <= last) ordered = false;
      last = std::max(last, number);
      uint32_t index = static_cast<uint32_t>(entities_.size());
      entities_.emplace_back(this, number, static_cast<uint32_t>(b - base), static_cast<uint32_t>(close - base), type);
      if (*nameAt == '(')
        resolveComplex(index, b, close);
      else if (type < 0)
        unknownNames_.emplace(index, std::string(typeName));
    }
  }
  // The encoding is decided once for the whole file, after every string has been seen; this works
  // because no text of the data has been decoded yet.
  cp932_ = ev.fileIsCp932();
  serial_ = ++gModelSerial;
  if (!entities_.empty()) {
    // Numbers that lie close together are found through a table; others by binary search.
    uint32_t lo = entities_.front().number(), hi = lo;
    for (const EntityImpl& e : entities_) {
      lo = std::min(lo, e.number());
      hi = std::max(hi, e.number());
    }
    const uint64_t range = uint64_t{hi} - lo + 1;
    // The table takes at most four slots per instance plus 1024. With 100 instances it is used up
    // to a span of 1424 numbers; a wider span goes to binary search.
    if (range <= 4 * uint64_t{entities_.size()} + 1024) {
      numberBase_ = lo;
      numberTable_.assign(static_cast<std::size_t>(range), 0);
      for (uint32_t i = 0; i < entities_.size(); ++i) {
        // A slot holds the index plus one, so 0 can mean that the number is not defined. If the
        // lowest number is 10 and #12 is the first instance, slot 2 holds 1.
        uint32_t& slot = numberTable_[entities_[i].number() - lo];
        if (slot)
          return fail(error, base + entities_[i].begin(),
                      "instance #" + std::to_string(entities_[i].number()) + " is defined twice");
        slot = i + 1;
      }
      return true;
    }
  }
  // When the numbers rise strictly, entities_ is already sorted and sortedByNumber_ stays empty,
  // which tells byNumber() to search entities_ directly.
  if (!ordered) {
    sortedByNumber_.resize(entities_.size());
    for (uint32_t i = 0; i < sortedByNumber_.size(); ++i) sortedByNumber_[i] = i;
    // Stability keeps equal numbers in file order, so the error below points at the later
    // definition.
    std::stable_sort(sortedByNumber_.begin(), sortedByNumber_.end(),
                     [&](uint32_t a, uint32_t b) { return entities_[a].number() < entities_[b].number(); });
    for (std::size_t i = 1; i < sortedByNumber_.size(); ++i)
      if (entities_[sortedByNumber_[i]].number() == entities_[sortedByNumber_[i - 1]].number())
        return fail(error, base + entities_[sortedByNumber_[i]].begin(),
                    "instance #" + std::to_string(entities_[sortedByNumber_[i]].number()) + " is defined twice");
  }
  return true;
}

// A complex instance (A(...) B(...)) is of the most specific of its partial types; each of its
// attributes is read from the partial entity of the type that declares it.
void ModelImpl::resolveComplex(uint32_t index, const char* begin, const char* end) {
  // Works inside the outer parentheses: begin is the opening one and end the closing one. Each
  // part keeps the offsets of its own pair, in the same form as an entity, so locate() can treat
  // both alike.
  std::vector<Part> parts;
  const char* p = begin + 1;
  const char* base = data_.data();
  while (skipSpace(p, end) && p < end) {
    const char* s = p;
    while (p < end && isKeyChar(*p)) ++p;
    std::string_view name(s, static_cast<std::size_t>(p - s));
    if (name.empty() || !skipSpace(p, end) || p >= end || *p != '(') break;
    const char* b = p;
    if (scanList(p, end + 1, nullptr) != Scan::Ok) break;
    parts.push_back({schema::findEntity(name), static_cast<uint32_t>(b - base), static_cast<uint32_t>(p - 1 - base)});
  }
  int leaf = -1;
  for (const Part& c : parts) {
    // The leaf is the part that is a subtype of all the others. For A(...)B(...) with B derived
    // from A it is B, whatever the order in the file. One unknown part, or two unrelated ones,
    // leaves no leaf.
    bool all = c.type >= 0;
    for (const Part& o : parts) all = all && o.type >= 0 && schema::isA(c.type, o.type);
    if (all) leaf = c.type;
  }
  if (leaf < 0) {
    // Without a leaf the entity has no schema type, and its type name becomes the parts joined by
    // '+', with '?' for an unknown part.
    std::string names;
    for (const Part& c : parts) {
      if (!names.empty()) names.push_back('+');
      names.append(c.type >= 0 ? schema::kEntities[c.type].upper : "?");
    }
    unknownNames_.emplace(index, names.empty() ? "?" : names);
  }
  // parseData() added the entity with type -1, so it is replaced by one with the same number and
  // offsets and the type found here.
  entities_[index] = EntityImpl(this, entities_[index].number(), entities_[index].begin(), entities_[index].end(), leaf);
  complex_.emplace(index, std::move(parts));
}

std::string ModelImpl::headerText(int property) const {
  auto it = headerTexts_.find(property);
  return it == headerTexts_.end() ? std::string() : it->second;
}

std::vector<std::string> ModelImpl::headerList(int property) const {
  auto it = headerLists_.find(property);
  return it == headerLists_.end() ? std::vector<std::string>() : it->second;
}

Entity* ModelImpl::instanceAt(long index) const {
  if (index < 0 || index >= instanceCount()) return nullptr;
  return const_cast<EntityImpl*>(&entities_[static_cast<std::size_t>(index)]);
}

Entity* ModelImpl::instanceByNumber(long number) const {
  return number <= 0 ? nullptr : const_cast<EntityImpl*>(byNumber(static_cast<uint64_t>(number)));
}

const EntityImpl* ModelImpl::byNumber(uint64_t number) const {
  // Rejects the oversized values that readNumber() may return before they are narrowed to 32 bits,
  // where they could collide with a real number.
  if (number == 0 || number > std::numeric_limits<uint32_t>::max()) return nullptr;
  const uint32_t n = static_cast<uint32_t>(number);
  if (!numberTable_.empty()) {
    // The comparison with the base must come first, since the unsigned subtraction would wrap
    // around for smaller numbers.
    if (n < numberBase_ || n - numberBase_ >= numberTable_.size()) return nullptr;
    uint32_t slot = numberTable_[n - numberBase_];
    return slot ? &entities_[slot - 1] : nullptr;
  }
  if (sortedByNumber_.empty()) {
    auto it = std::lower_bound(entities_.begin(), entities_.end(), n,
                               [](const EntityImpl& e, uint32_t v) { return e.number() < v; });
    return it != entities_.end() && it->number() == n ? &*it : nullptr;
  }
  auto it = std::lower_bound(sortedByNumber_.begin(), sortedByNumber_.end(), n,
                             [&](uint32_t i, uint32_t v) { return entities_[i].number() < v; });
  return it != sortedByNumber_.end() && entities_[*it].number() == n ? &entities_[*it] : nullptr;
}

// The text belongs to the stored string, so the returned pointer must not outlive the model. The
// entity must be an element of entities_, because its index is the key.
const char* ModelImpl::unknownTypeName(const EntityImpl* e) const {
  auto it = unknownNames_.find(static_cast<uint32_t>(indexOf(e)));
  return it == unknownNames_.end() ? "" : it->second.c_str();
}

// Scans all instances on each call and includes subtypes, in file order. Null stands both for an
// unknown type name and for a type without instances.
std::shared_ptr<const Entities> ModelImpl::instances(std::string_view typeName) const {
  int t = schema::findEntity(typeName);
  if (t < 0) return nullptr;
  std::vector<Entity*> items;
  for (const EntityImpl& e : entities_)
    if (schema::isA(e.typeIndex(), t)) items.push_back(const_cast<EntityImpl*>(&e));
  if (items.empty()) return nullptr;
  return std::make_shared<const Entities>(std::move(items));
}

// Finds the text of one parameter without decoding it. The result is false when the list is too
// short or the place holds nothing but blanks and comments.
bool ModelImpl::locate(const EntityImpl& e, int index, const char*& begin, const char*& end) const {
  const char* base = data_.data();
  uint32_t from = e.begin(), to = e.end();
  // index counts attributes over the whole type, k within the list that is actually read. They
  // differ only for complex instances, where each part lists just its own attributes.
  int k = index;
  if (!complex_.empty()) {
    auto it = complex_.find(static_cast<uint32_t>(indexOf(&e)));
    if (it != complex_.end()) {
      // The declaring type: the ancestor whose own attributes hold the position.
      int decl = e.typeIndex();
      while (decl >= 0 && index < schema::inheritedCount(decl)) decl = schema::kEntities[decl].super;
      const Part* part = nullptr;
      for (const Part& c : it->second)
        if (c.type == decl) part = &c;
      if (!part) return false;
      from = part->begin;
      to = part->end;
      // If a type inherits two attributes and declares one, index 2 is position 0 in its own part,
      // while index 1 is position 1 in the part of the supertype that declares both.
      k = index - schema::inheritedCount(decl);
    }
  }
  const char* p = base + from + 1;
  const char* stop = base + to;
  int i = 0;
  // The cursor is usable only if it stands at or before the wanted attribute and its offset lies
  // in the same list. The offset test matters for complex instances, where the cursor may have
  // been left in another part.
  if (tCursor.model == serial_ && tCursor.entity == &e && tCursor.index <= index && tCursor.offset > from &&
      tCursor.offset <= to && tCursor.index - (index - k) >= 0) {
    // index - k is the number of attributes inherited by this part. With 5 inherited, a cursor at
    // attribute 6 and a request for 8, k is 3 and i starts at 1, so two parameters are skipped.
    i = tCursor.index - (index - k);
    p = base + tCursor.offset;
  }
  for (; i < k; ++i) {
    if (!skipParam(p, stop) || p >= stop || *p != ',') return false;
    ++p;
  }
  const char* s = p;
  // Stores the start of this parameter, not its end, so reading the same attribute again needs no
  // skipping and reading the next one skips just this one.
  tCursor = Cursor{serial_, &e, index, static_cast<uint32_t>(s - base)};
  if (!skipParam(p, stop)) return false;
  const char* q = s;
  if (!skipSpace(q, p) || q >= p) return false;  // an empty list: no parameter at all
  begin = s;
  end = p;
  return true;
}

// The decoder's end is the end of the parameter, so a malformed value cannot run on into the next
// one.
void ModelImpl::decode(const char* begin, const char* end, int kind, int memberKind, Value& out) const {
  Decoder dec{*this, end, cp932_};
  const char* p = begin;
  Value v;
  // The value must use up the whole parameter: 1 2 is unreadable although it starts with a number.
  // Decoding into a local keeps half-read results out of the output.
  if (!dec.value(p, kind, memberKind, v, 0) || !skipSpace(p, end) || p != end) return;  // unreadable: no value
  out = std::move(v);
}

std::shared_ptr<const Entities> ModelImpl::inverse(const EntityImpl& target, int relationType, int attribute) const {
  // Held through both the building and the search, so threads that ask for the same relation at
  // once build its index one time.
  std::lock_guard<std::mutex> lock(inverseMutex_);
  auto key = std::make_pair(relationType, attribute);
  auto it = inverse_.find(key);
  if (it == inverse_.end()) {
    Inverse inv;
    for (uint32_t r = 0; r < entities_.size(); ++r) {
      const EntityImpl& rel = entities_[r];
      // Instances of subtypes of the relation count as well.
      if (!schema::isA(rel.typeIndex(), relationType)) continue;
      const char *b = nullptr, *e = nullptr;
      if (!locate(rel, attribute, b, e)) continue;
      // Every reference inside the parameter, at any depth; strings are skipped.
      for (const char* p = b; p < e;) {
        if (*p == '\'') {
          bool runs = false;
          if (!skipString(p, e, runs)) break;
          continue;
        }
        if (*p == '#') {
          ++p;
          uint64_t n = 0;
          if (readNumber(p, e, n))
            if (const EntityImpl* t = byNumber(n)) inv.pairs.emplace_back(static_cast<uint32_t>(indexOf(t)), r);
          continue;
        }
        ++p;
      }
    }
    // Sorting by target alone is enough: pairs were added with r rising, and stability keeps that
    // order, so the relations of a target come out in file order. Equal pairs are then adjacent,
    // which std::unique needs; a relation that lists a target twice is reported once.
    std::stable_sort(inv.pairs.begin(), inv.pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    inv.pairs.erase(std::unique(inv.pairs.begin(), inv.pairs.end()), inv.pairs.end());
    // Stored even when no pair was found, so an unused relation is not scanned for again.
    it = inverse_.emplace(key, std::move(inv)).first;
  }
  // The comparison looks at the target alone, so the 0 in the search key has no effect and the
  // range covers all relations of this target.
  const uint32_t t = static_cast<uint32_t>(indexOf(&target));
  auto range = std::equal_range(it->second.pairs.begin(), it->second.pairs.end(), std::make_pair(t, 0u),
                                [](const auto& a, const auto& b) { return a.first < b.first; });
  if (range.first == range.second) return nullptr;
  std::vector<Entity*> items;
  for (auto i = range.first; i != range.second; ++i) items.push_back(const_cast<EntityImpl*>(&entities_[i->second]));
  return std::make_shared<const Entities>(std::move(items));
}

}  // namespace ifcsvr::detail
