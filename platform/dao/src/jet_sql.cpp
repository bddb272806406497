// Jet SQL on SQLite: literals become bound values, bracketed names stay bracketed (in UTF-8),
// and LIKE follows Jet's wildcards through a LIKE function registered on each connection.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "dao/jet.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace hs::dao {
namespace {

// Turns Jet SQL text in CP932 into UTF-8 text for SQLite plus a list of bound literals, and
// matches LIKE patterns. translateJet does one byte scan that handles quoting, brackets and a few
// operators, without judging grammar. translateJetExpression and translateJetOrder run its output
// through tokens and then ExpressionCheck, which accepts it or throws Error and leaves the SQL
// untouched. The LIKE path is separate: jetLike decodes both strings to code points and likeMatch
// walks them. No state outlives a call.
bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Decodes UTF-8 into code points; a stray byte stands for itself.
std::u32string decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The high bits of the first byte give the length: 110 means 2 bytes, 1110 means 3, 11110
    // means 4.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the string is taken byte by byte, so the loop below stays
    // inside s.
    if (i + n > s.size()) n = 1;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for n = 2, 3, 4. E3 81
    // 82 gives 3, then 0xC1, then 0x3042.
    char32_t cp = n == 1 ? c : (c & (0x7F >> n));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

// Folds ASCII letters and nothing else; other characters, full-width letters included, compare
// exactly.
char32_t fold(char32_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// Matches a character class starting after '['; sets `end` past the closing ']'. False with
// end == npos when the class is not closed (then '[' is an ordinary character).
bool classMatch(const std::u32string& p, size_t start, char32_t c, size_t& end) {
  size_t i = start;
  bool negate = i < p.size() && p[i] == U'!';
  if (negate) ++i;
  bool hit = false;
  bool first = true;
  for (; i < p.size(); ++i) {
    // A ']' right after '[' or '[!' is a member of the class, so "[]" counts as not closed while
    // "[]a]" matches ']' or 'a'.
    if (p[i] == U']' && !first) {
      end = i + 1;
      return hit != negate;
    }
    first = false;
    char32_t lo = p[i], hi = p[i];
    // '-' makes a range when a character other than ']' follows it; in "[a-]" it is an ordinary
    // member.
    if (i + 2 < p.size() && p[i + 1] == U'-' && p[i + 2] != U']') {
      hi = p[i + 2];
      i += 2;
    }
    // The scan goes on after a hit, because `end` must still be found. Both bounds are folded, so
    // "[a-c]" takes 'B'; a range written backwards matches nothing.
    if (fold(c) >= fold(lo) && fold(c) <= fold(hi)) hit = true;
  }
  end = std::u32string::npos;
  return false;
}

// Whether the pattern element at p[pi] (not '*') matches one character; `next` is set past it.
bool oneMatches(const std::u32string& p, size_t pi, char32_t c, size_t& next) {
  char32_t pc = p[pi];
  next = pi + 1;
  if (pc == U'?') return true;
  if (pc == U'#') return c >= U'0' && c <= U'9';
  if (pc == U'[') {
    size_t end;
    bool ok = classMatch(p, pi + 1, c, end);
    // `next` still points just past '[', so the rest of an unclosed class is matched as ordinary
    // pattern: "[ab" matches the text "[ab".
    if (end == std::u32string::npos) return c == U'[';
    next = end;
    return ok;
  }
  return fold(pc) == fold(c);
}

// Every element but '*' takes exactly one character, so on a mismatch it is enough to let the
// last '*' take one character more: the time is at most pattern length times text length.
bool likeMatch(const std::u32string& p, const std::u32string& t) {
  size_t pi = 0, ti = 0;
  size_t starP = std::u32string::npos, starT = 0;
  while (ti < t.size()) {
    size_t next;
    if (pi < p.size() && p[pi] == U'*') {
      while (pi < p.size() && p[pi] == U'*') ++pi;
      // Remembers where to resume: the pattern after the star, and the text position up to which
      // the star has taken characters, at first none.
      starP = pi;
      starT = ti;
    } else if (pi < p.size() && oneMatches(p, pi, t[ti], next)) {
      pi = next;
      ++ti;
    } else if (starP != std::u32string::npos) {
      pi = starP;
      // With "*ab" on "aab", 'b' fails against the second 'a'; the star then takes the first 'a'
      // and matching restarts at text index 1, where "ab" fits.
      ti = ++starT;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'*') ++pi;
  // The text is used up, so what is left of the pattern may be stars and nothing else.
  return pi == p.size();
}

}  // namespace

// Both arguments are UTF-8. Matching runs on code points so that '?' takes a whole character and
// not one byte of it.
bool jetLike(const std::string& pattern, const std::string& text) {
  return likeMatch(decode(pattern), decode(text));
}

// Trims outer blanks, then removes one pair of brackets: " [My Table] " gives "My Table". Blanks
// inside the brackets stay, and a blank name gives an empty string.
std::string unbracket(const std::string& name) {
  size_t b = name.find_first_not_of(" \t\r\n");
  size_t e = name.find_last_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  std::string s = name.substr(b, e - b + 1);
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
  return s;
}

// Each literal becomes one '?' in `sql` and one entry in `params`, in the same order: a = 'it''s'
// gives "a = ?" and the value it's. Throws Error on input it cannot carry over.
Translated translateJet(const std::string& jet) {
  Translated out;
  std::string plain;   // CP932 text waiting for conversion
  // Has to run before anything is appended to out.sql directly, or the pending text would land
  // after it.
  auto flush = [&] {
    out.sql += hs::cp932ToUtf8(plain);
    plain.clear();
  };
  const size_t n = jet.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = jet[i];
    // The second byte of a CP932 character can equal '[' or ']' (0x83 0x5B is one character), so
    // both bytes are copied together and the second is not examined as syntax.
    if (isLead(c) && i + 1 < n) {
      plain.append(jet, i, 2);
      i += 2;
    } else if (c == '[') {
      size_t j = i + 1;
      while (j < n && jet[j] != ']') j += isLead(static_cast<unsigned char>(jet[j])) && j + 1 < n ? 2 : 1;
      if (j >= n) throw Error(JET_ERR_SYNTAX, "unterminated bracketed name");
      flush();
      // The first ']' that is a character of its own ends the name. Quotes, '?' and '&' inside the
      // brackets are part of the name and produce no parameter.
      out.sql += '[' + hs::cp932ToUtf8(jet.substr(i + 1, j - i - 1)) + ']';
      i = j + 1;
    } else if (c == '\'' || c == '"') {
      std::string lit;
      size_t j = i + 1;
      bool closed = false;
      while (j < n) {
        unsigned char d = jet[j];
        if (isLead(d) && j + 1 < n) {
          lit.append(jet, j, 2);
          j += 2;
        } else if (d == c) {
          // A doubled quote stands for one quote character. The other kind of quote is ordinary
          // text inside the literal.
          if (j + 1 < n && static_cast<unsigned char>(jet[j + 1]) == c) {
            lit += char(c);
            j += 2;
          } else {
            closed = true;
            ++j;
            break;
          }
        } else {
          lit += char(d);
          ++j;
        }
      }
      if (!closed) throw Error(JET_ERR_SYNTAX, "unterminated text literal");
      flush();
      out.sql += '?';
      // The value is not converted here: it is handed on as CP932 bytes, unlike `sql`, which is
      // UTF-8.
      out.params.emplace_back(std::move(lit));
      i = j;
    } else if (c == '#') {
      throw Error(JET_ERR_SYNTAX, "date literals are not supported");
    } else if (c == '?') {
      // A '?' from the caller would be indistinguishable from those made for literals, and the
      // markers would no longer line up with `params`.
      throw Error(JET_ERR_TOO_FEW_PARAMETERS, "query parameters are not supported");
    } else if (c == '&') {
      plain += " || ";
      ++i;
    } else if ((c == '-' && i + 1 < n && jet[i + 1] == '-') || (c == '/' && i + 1 < n && jet[i + 1] == '*')) {
      // Not a comment in Jet: keep the two operators apart.
      plain += char(c);
      plain += ' ';
      ++i;
    } else if (c == ';') {
      // Jet allows one trailing semicolon; anything after it is a second statement.
      if (jet.find_first_not_of(" \t\r\n", i + 1) != std::string::npos)
        throw Error(JET_ERR_SYNTAX, "characters found after end of statement");
      ++i;
    } else {
      plain += char(c);
      ++i;
    }
  }
  flush();
  return out;
}

namespace {

// The words of translated Jet text (UTF-8, literals already bound as '?').
struct Token {
  // Name keeps its brackets, so it cannot equal a reserved word: [Select] is accepted where SELECT
  // is refused.
  enum Kind { End, Name, Word, Number, Param, Op } kind = End;
  std::string text;   // a word in upper case; an operator as written
};

[[noreturn]] void syntaxError(const char* what) { throw Error(JET_ERR_SYNTAX, std::string("syntax error in expression: ") + what); }

// The list ends with an End token even for empty input; ExpressionCheck relies on that to read
// without bounds checks.
std::vector<Token> tokens(const std::string& sql) {
  std::vector<Token> out;
  const size_t n = sql.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = sql[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if (c == '[') {
      size_t j = sql.find(']', i + 1);
      // A plain byte search is enough in UTF-8, where the bytes of a multi-byte character are all
      // 0x80 or above.
      if (j == std::string::npos) syntaxError("unterminated bracketed name");
      out.push_back({Token::Name, sql.substr(i, j - i + 1)});
      i = j + 1;
    } else if (c == '?') {
      out.push_back({Token::Param, "?"});
      ++i;
    } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
      size_t j = i;
      while (j < n && (std::isdigit(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) ++j;
      if (j < n && (sql[j] == 'e' || sql[j] == 'E')) {
        size_t k = j + 1;
        if (k < n && (sql[k] == '+' || sql[k] == '-')) ++k;
        // An 'e' without digits behind it is not taken as an exponent; the check below then
        // refuses "1e" or "1e+".
        if (k < n && std::isdigit(static_cast<unsigned char>(sql[k]))) {
          j = k;
          while (j < n && std::isdigit(static_cast<unsigned char>(sql[j]))) ++j;
        }
      }
      if (j < n && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_' || sql[j] == '.'))
        syntaxError("malformed number");
      out.push_back({Token::Number, sql.substr(i, j - i)});
      i = j;
    } else if (std::isalpha(c) || c == '_' || c >= 0x80) {
      size_t j = i;
      while (j < n && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_' ||
                       static_cast<unsigned char>(sql[j]) >= 0x80))
        ++j;
      std::string w = sql.substr(i, j - i);
      for (char& ch : w) ch = char(std::toupper(static_cast<unsigned char>(ch)));
      out.push_back({Token::Word, w});
      i = j;
    } else {
      // Longer operators come before their prefixes, since the first hit wins: with "<" ahead of
      // "<=", the latter would split in two.
      static const char* const ops[] = {"||", "<>", "<=", ">=", "!=", "==", "=", "<", ">",
                                        "+",  "-",  "*",  "/",  "%",  "(",  ")", ",", "."};
      const char* hit = nullptr;
      for (const char* op : ops)
        if (sql.compare(i, std::strlen(op), op) == 0) {
          hit = op;
          break;
        }
      if (!hit) syntaxError("unexpected character");
      out.push_back({Token::Op, hit});
      i += std::strlen(hit);
    }
  }
  out.push_back({Token::End, ""});
  return out;
}

// Words that shape a statement: none of them may stand for a name in an expression, so an
// expression can never hold a query of its own or reach past its clause.
bool reserved(const std::string& w) {
  static const char* const words[] = {
      "ALL",    "ALTER",  "AND",     "AS",      "ASC",     "ATTACH", "BETWEEN",   "BY",     "CASE",
      "CAST",   "COLLATE", "CREATE", "DELETE",  "DESC",    "DETACH", "DISTINCT",  "DROP",   "ELSE",
      "END",    "ESCAPE", "EXCEPT",  "EXISTS",  "FROM",    "GLOB",   "GROUP",     "HAVING", "IN",
      "INSERT", "INTERSECT", "INTO", "IS",      "JOIN",    "LIKE",   "LIMIT",     "MATCH",  "NOT",
      "NULL",   "OFFSET", "ON",      "OR",      "ORDER",   "PRAGMA", "RAISE",     "REGEXP", "SELECT",
      "SET",    "THEN",   "UNION",   "UPDATE",  "VACUUM",  "VALUES", "WHEN",      "WHERE",  "WINDOW",
      "WITH",   "OVER",   "FILTER",  "REINDEX", "REPLACE", "ANALYZE", "BEGIN",    "COMMIT", "ROLLBACK",
      "SAVEPOINT", "RELEASE", "TRANSACTION", "TRIGGER", "VIEW", "INDEX", "TABLE", "XOR",
  };
  for (const char* r : words)
    if (w == r) return true;
  return false;
}

// The functions an expression may call (SQLite's scalar functions that a criterion needs).
bool knownFunction(const std::string& w) {
  static const char* const names[] = {"ABS",   "COALESCE", "IFNULL", "NULLIF", "INSTR", "LENGTH",
                                      "LOWER", "UPPER",    "LTRIM",  "RTRIM",  "TRIM",  "MAX",
                                      "MIN",   "ROUND",    "SUBSTR", "TYPEOF"};
  for (const char* f : names)
    if (w == f) return true;
  return false;
}

// Checks one Jet expression (or an ORDER BY list) over the tokens; recursive descent with a
// bound on the nesting, so a deep input is refused instead of exhausting the stack.
class ExpressionCheck {
 public:
  explicit ExpressionCheck(std::vector<Token> t) : m_t(std::move(t)) {}

  // Without end(), "a = 1 b" would pass on the strength of its valid beginning.
  void expression() {
    orExpr();
    end();
  }
  void orderList() {
    for (;;) {
      orExpr();
      // The body is empty on purpose: word() consumes the optional direction as it tests for it.
      if (word("ASC") || word("DESC")) {
      }
      if (!op(",")) break;
    }
    end();
  }

 private:
  static constexpr int kMaxDepth = 100;
  const Token& peek() const { return m_t[m_i]; }
  bool op(const char* o) {
    // Tests and consumes in one step, so a chain of op() calls joined by || moves past at most one
    // token.
    if (peek().kind == Token::Op && peek().text == o) return ++m_i, true;
    return false;
  }
  bool word(const char* w) {
    if (peek().kind == Token::Word && peek().text == w) return ++m_i, true;
    return false;
  }
  bool wordAhead(const char* w, size_t k = 0) const {
    // Clamped to the End token, so looking past the end finds no word. Nothing is consumed.
    size_t i = std::min(m_i + k, m_t.size() - 1);
    return m_t[i].kind == Token::Word && m_t[i].text == w;
  }
  void expect(const char* o) {
    if (!op(o)) syntaxError(o[0] == ')' ? "missing closing parenthesis" : "missing operator");
  }
  void end() {
    if (peek().kind != Token::End) syntaxError(peek().text == ")" ? "unbalanced parenthesis" : "more than one expression");
  }
  // Counts one level for as long as the guard lives. A parenthesis costs three levels (orExpr,
  // notExpr, unary), so 32 nested pairs around a plain operand reach 99 and pass, while 33 are
  // refused.
  struct Deeper {
    explicit Deeper(int& d) : depth(d) {
      if (++depth > kMaxDepth) throw Error(JET_ERR_TOO_COMPLEX, "expression is too complex");
    }
    ~Deeper() { --depth; }
    int& depth;
  };

  // The rules run from loosest to tightest: OR, AND, NOT, comparison, sum, product, sign, operand.
  // They build no tree, so grouping here has no effect on how SQLite evaluates the text.
  void orExpr() {
    Deeper g(m_depth);
    andExpr();
    while (word("OR")) andExpr();
  }
  void andExpr() {
    notExpr();
    while (word("AND")) notExpr();
  }
  void notExpr() {
    Deeper g(m_depth);
    if (word("NOT")) return notExpr();
    compare();
  }
  void compare() {
    sum();
    for (;;) {
      if (op("=") || op("<>") || op("<") || op(">") || op("<=") || op(">=") || op("!=") || op("==")) {
        sum();
      } else if (word("IS")) {
        // NOT is optional here, so the result is ignored.
        word("NOT");
        if (!word("NULL")) syntaxError("IS without NULL");
      } else if (wordAhead("NOT") && (wordAhead("LIKE", 1) || wordAhead("IN", 1) || wordAhead("BETWEEN", 1))) {
        // Steps over NOT; the next turn of the loop handles LIKE, IN or BETWEEN as if it stood
        // alone.
        ++m_i;
      } else if (word("LIKE")) {
        sum();
      } else if (word("IN")) {
        expect("(");
        // Needs at least one value. A subquery fails here, since primary refuses SELECT as a
        // reserved word.
        do orExpr();
        while (op(","));
        expect(")");
      } else if (word("BETWEEN")) {
        // The bounds are parsed with sum(), which stops at AND. In "a BETWEEN 1 AND 2 AND b" the
        // first AND is taken here and the second is left to andExpr.
        sum();
        if (!word("AND")) syntaxError("BETWEEN without AND");
        sum();
      } else {
        return;
      }
    }
  }
  void sum() {
    product();
    while (op("+") || op("-") || op("||")) product();
  }
  void product() {
    unary();
    while (op("*") || op("/") || op("%")) unary();
  }
  void unary() {
    Deeper g(m_depth);
    if (op("-") || op("+")) return unary();
    primary();
  }
  void name() {
    const Token& t = peek();
    if (t.kind == Token::Name || (t.kind == Token::Word && !reserved(t.text))) {
      ++m_i;
      return;
    }
    syntaxError(t.kind == Token::End ? "missing operand" : "a reserved word stands for a name");
  }
  void primary() {
    const Token& t = peek();
    switch (t.kind) {
      case Token::Number: case Token::Param: ++m_i; return;
      case Token::Op:
        if (op("(")) {
          orExpr();
          expect(")");
          return;
        }
        syntaxError("missing operand");
      case Token::Word:
        // Has to come before the reserved() test, because NULL is on that list.
        if (word("NULL") || word("TRUE") || word("FALSE")) return;
        if (reserved(t.text)) syntaxError("a reserved word stands for a name");
        // A word followed by "(" is a call and must be a known function; otherwise it is read as a
        // name.
        if (m_i + 1 < m_t.size() && m_t[m_i + 1].kind == Token::Op && m_t[m_i + 1].text == "(") {
          if (!knownFunction(t.text)) throw Error(JET_ERR_UNDEFINED_FUNCTION, "undefined function in expression");
          // Skips the function name and its opening parenthesis.
          m_i += 2;
          if (op(")")) return;
          do orExpr();
          while (op(","));
          expect(")");
          return;
        }
        [[fallthrough]];
      case Token::Name:
        // Accepts qualified names such as t.[My Field]; each part after a dot must be a name
        // again, so "t.*" is refused.
        name();
        while (op(".")) name();
        return;
      case Token::End: syntaxError("missing operand");
    }
  }

  std::vector<Token> m_t;
  size_t m_i = 0;
  int m_depth = 0;
};

}  // namespace

// Translation comes first, so the check sees '?' in place of each literal and quoted text such as
// ') OR (' cannot affect the parse. Empty input throws "missing operand".
Translated translateJetExpression(const std::string& jet) {
  Translated t = translateJet(jet);
  ExpressionCheck(tokens(t.sql)).expression();
  return t;
}

// Takes a comma-separated list with optional ASC or DESC after each item; an empty list or a
// trailing comma throws.
Translated translateJetOrder(const std::string& jet) {
  Translated t = translateJet(jet);
  ExpressionCheck(tokens(t.sql)).orderList();
  return t;
}

}  // namespace hs::dao
