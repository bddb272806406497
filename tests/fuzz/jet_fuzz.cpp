// Jet criteria, filters, sorts, action queries and LIKE patterns against a small library
// database (a fresh copy for each input). LIKE is also checked against a plain backtracking
// matcher on short inputs, where its time does not matter.
#include <string>
#include "dao/jet.h"
#include "fuzz_input.h"
#include "fuzz_scratch.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {
using hs::dao::Database;
using hs::dao::Error;
using hs::dao::FieldDef;
using hs::dao::Recordset;
using hs::dao::Value;

// Built once per process and kept in memory; each database input then starts from these bytes,
// whatever the input before it did to the file.
const std::string& sample() {
  static const std::string bytes = [] {
    std::string f = fuzzFile("sample.mdb");
    {
      // The inner block destroys the recordset and then the database before the file is read into
      // the string.
      Database db;
      db.create(f);
      std::vector<FieldDef> fields(3);
      fields[0].name = "名称";
      fields[0].size = 20;
      fields[0].allowZeroLength = true;
      fields[1].name = "種別";
      fields[1].type = dbByte;
      fields[2].name = "寸法";
      fields[2].type = dbDouble;
      db.createTable("部材", fields);
      Recordset rs(db);
      rs.open(dbOpenTable, "[部材]", 0);
      const char* names[] = {"O'Brien", "ｽﾊﾟｲﾗﾙﾀﾞｸﾄ", "角ダクト1"};
      for (int i = 0; i < 3; ++i) {
        rs.addNew();
        rs.setField("名称", Value(names[i]));
        // The rows hold 1, 2, 3 here and 100.5, 201, 301.5 in the next field.
        rs.setField("種別", Value(i + 1));
        rs.setField("寸法", Value(100.5 * (i + 1)));
        rs.update();
      }
      // No fixed call below names this table, so only SQL from the input can reach it.
      db.execute("CREATE TABLE [secret] ([n] INTEGER)");
      db.execute("INSERT INTO [secret] ([n]) VALUES (99)");
    }
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

// Jet's LIKE by plain backtracking (exponential in the number of '*').
bool classHit(const std::u32string& p, size_t i, char32_t c, size_t& end) {
  auto up = [](char32_t x) { return x >= 'a' && x <= 'z' ? x - 32 : x; };
  bool neg = i < p.size() && p[i] == U'!';
  if (neg) ++i;
  bool hit = false;
  for (bool first = true; i < p.size(); ++i, first = false) {
    // A ']' in first place, also after '!', is a member and not the end: "[]a]" matches ']' or
    // 'a'.
    if (p[i] == U']' && !first) {
      end = i + 1;
      return hit != neg;
    }
    char32_t lo = p[i], hi = p[i];
    // Taking the high end moves i onto it, and the loop then steps past. A '-' just before the
    // closing ']' is a plain member, so "[a-]" holds 'a' and '-'.
    if (i + 2 < p.size() && p[i + 1] == U'-' && p[i + 2] != U']') hi = p[i += 2];
    hit = hit || (up(c) >= up(lo) && up(c) <= up(hi));
  }
  // No closing ']' was found; npos tells slowLike to take the '[' literally.
  end = std::u32string::npos;
  return false;
}
// Matches the pattern from pi against the text from ti, and succeeds only when both are used up.
bool slowLike(const std::u32string& p, size_t pi, const std::u32string& t, size_t ti) {
  auto up = [](char32_t x) { return x >= 'a' && x <= 'z' ? x - 32 : x; };
  if (pi == p.size()) return ti == t.size();
  if (p[pi] == U'*') {
    // k runs up to and including the text's end, so '*' may take nothing or everything left. This
    // has to come before the test for used-up text: "a*" matches "a".
    for (size_t k = ti; k <= t.size(); ++k)
      if (slowLike(p, pi + 1, t, k)) return true;
    return false;
  }
  if (ti == t.size()) return false;
  char32_t c = t[ti];
  if (p[pi] == U'?') return slowLike(p, pi + 1, t, ti + 1);
  if (p[pi] == U'#') return c >= U'0' && c <= U'9' && slowLike(p, pi + 1, t, ti + 1);
  if (p[pi] == U'[') {
    size_t end;
    bool hit = classHit(p, pi + 1, c, end);
    // Only the '[' is consumed here, and what follows is matched as ordinary pattern: "[a" matches
    // "[A".
    if (end == std::u32string::npos) return c == U'[' && slowLike(p, pi + 1, t, ti + 1);
    return hit && slowLike(p, end, t, ti + 1);
  }
  return up(p[pi]) == up(c) && slowLike(p, pi + 1, t, ti + 1);
}
std::u32string ascii(const std::string& s) { return std::u32string(s.begin(), s.end()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bounds the work on a single input.
  if (size > 2048) return 0;
  FuzzInput in(data, size);
  uint8_t mode = in.byte() % 6;
  if (mode == 5) {
    std::string pattern = in.untilNul(), text = in.rest();
    bool fast = hs::dao::jetLike(pattern, text);
    bool plain = true;
    // Only characters above zero pass, which keeps NULs out, and bytes above 127 where char is
    // signed. ascii() widens byte by byte and would not decode those.
    for (char c : pattern + text) plain = plain && c > 0;
    // The tests run left to right, so slowLike starts only once both lengths are known to be
    // small.
    if (plain && pattern.size() <= 12 && text.size() <= 16 && fast != slowLike(ascii(pattern), 0, ascii(text), 0))
      fuzzFail("LIKE disagrees with the backtracking matcher");
    return 0;
  }
  std::string file = fuzzFile("fuzz.mdb");
  fuzzWrite(file, sample());
  std::string text = in.rest();
  try {
    Database db;
    db.open(file, false);
    Recordset rs(db);
    // The same text is used in a different place by each mode: search criteria, filter, sort,
    // action query or the recordset's source.
    switch (mode) {
      case 0:
        rs.open(dbOpenDynaset, "[部材]", 0);
        // A field is read only when the search has found a row.
        if (rs.findFirst(text)) rs.getField(0);
        rs.findLast(text);
        break;
      case 1: rs.open(dbOpenDynaset, "[部材]", 0, text); break;
      case 2: rs.open(dbOpenDynaset, "[部材]", 0, "", text); break;
      case 3: db.execute(text); break;
      default: rs.open(dbOpenSnapshot, text, 0); break;
    }
    // Whatever ran, the library table is still a library table of whole rows.
    Recordset check(db);
    check.open(dbOpenTable, "[部材]", 0);
  } catch (const Error&) {
  }
  return 0;
}
