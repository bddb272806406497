// Jet databases as SQLite files: connections, tables with their DAO field definitions, and
// recordsets that load their rows and write changes back by row id.
#include "dao/jet.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace hs::dao {
namespace {

// The side table that keeps the DAO definition of every field.
constexpr const char* kFieldTable = "__jet_fields";
// Table and field names compare without ASCII case, so "Name" and "NAME" in one table clash on the
// primary key. IF NOT EXISTS lets both create and createTable run the statement.
constexpr const char* kFieldTableDdl =
    "CREATE TABLE IF NOT EXISTS __jet_fields (tbl TEXT NOT NULL COLLATE NOCASE, ord INTEGER,"
    " name TEXT NOT NULL COLLATE NOCASE, type INTEGER, size INTEGER, attributes INTEGER, required INTEGER,"
    " zerolen INTEGER, collating INTEGER, deflt TEXT, PRIMARY KEY (tbl, name))";

// Turns an SQLite failure into an Error with a Jet number. Result codes are tested first; message
// texts are searched for cases such as a missing table, which SQLite reports under its general
// error code.
[[noreturn]] void failSql(sqlite3* db, int rc, const std::string& what) {
  std::string msg = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  // The extended code tells the kinds of constraint failure apart, which the primary code lumps
  // together.
  int ext = db ? sqlite3_extended_errcode(db) : rc;
  int32_t code = JET_ERR_ENGINE;
  // The low byte is the primary result code, so extended variants of corrupt or read-only errors
  // match as well.
  if ((rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT) code = JET_ERR_UNRECOGNIZED_FORMAT;
  else if ((rc & 0xFF) == SQLITE_READONLY) code = JET_ERR_READ_ONLY;
  else if (ext == SQLITE_CONSTRAINT_NOTNULL) code = JET_ERR_NOT_NULL;
  else if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY) code = JET_ERR_DUPLICATE;
  else if (ext == SQLITE_CONSTRAINT_CHECK)
    code = msg.find("jet_range") != std::string::npos ? JET_ERR_OVERFLOW : JET_ERR_ZERO_LENGTH;
  else if (msg.find("no such table") != std::string::npos) code = JET_ERR_NO_TABLE;
  else if (msg.find("already exists") != std::string::npos) code = JET_ERR_TABLE_EXISTS;
  else if (msg.find("no such column") != std::string::npos) code = JET_ERR_TOO_FEW_PARAMETERS;
  else if (msg.find("syntax error") != std::string::npos) code = JET_ERR_SYNTAX;
  // What matched no case above leaves as 3146, with SQLite's own message attached.
  throw Error(code, msg);
}

// One prepared statement with its values bound.
class Stmt {
 public:
  // Prepares one statement and binds params in order, params[0] to the first placeholder, which
  // SQLite numbers 1.
  Stmt(sqlite3* db, const std::string& sql, const std::vector<Value>& params = {}) : m_db(db) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_s, &tail);
    if (rc != SQLITE_OK) failSql(db, rc, "prepare");
    // SQLite compiles the first statement and points tail at the rest. Blanks and semicolons may
    // follow; a second statement is refused instead of being silently dropped.
    if (tail && std::string(tail).find_first_not_of(" \t\r\n;") != std::string::npos) {
      // A constructor that throws gets no destructor call, so the statement is finalized by hand.
      sqlite3_finalize(m_s);
      throw Error(JET_ERR_SYNTAX, "characters found after end of statement");
    }
    for (size_t i = 0; i < params.size(); ++i) bind(int(i) + 1, params[i]);
  }
  ~Stmt() { sqlite3_finalize(m_s); }
  // Copying is barred because two objects would finalize the same statement.
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  void bind(int i, const Value& v) {
    switch (v.kind()) {
      case Value::Null: sqlite3_bind_null(m_s, i); break;
      case Value::Long: sqlite3_bind_int64(m_s, i, v.asLong()); break;
      case Value::Double: sqlite3_bind_double(m_s, i, v.asDouble()); break;
      case Value::Text: {
        std::string u = hs::cp932ToUtf8(v.raw());
        // SQLITE_TRANSIENT makes SQLite take its own copy; u ends with this block, before the
        // statement is stepped.
        sqlite3_bind_text(m_s, i, u.data(), int(u.size()), SQLITE_TRANSIENT);
        break;
      }
      case Value::Binary:
        sqlite3_bind_blob(m_s, i, v.raw().data(), int(v.raw().size()), SQLITE_TRANSIENT);
        break;
    }
  }
  // True means a row is ready to read, false that the statement has finished; errors leave through
  // failSql.
  bool step() {
    int rc = sqlite3_step(m_s);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    failSql(m_db, rc, "step");
  }
  int columns() const { return sqlite3_column_count(m_s); }
  std::string name(int i) const { return hs::utf8ToCp932(sqlite3_column_name(m_s, i)); }
  // Follows the type of the stored value, not the column's declared one, so one column can yield
  // different kinds from row to row.
  Value value(int i) const {
    switch (sqlite3_column_type(m_s, i)) {
      case SQLITE_INTEGER: return Value(int64_t(sqlite3_column_int64(m_s, i)));
      case SQLITE_FLOAT: return Value(sqlite3_column_double(m_s, i));
      case SQLITE_TEXT:
        return Value(hs::utf8ToCp932(reinterpret_cast<const char*>(sqlite3_column_text(m_s, i))));
      case SQLITE_BLOB: {
        const char* p = static_cast<const char*>(sqlite3_column_blob(m_s, i));
        // SQLite returns a null pointer for an empty blob, so an empty string stands in; its size
        // is then 0.
        return Value::bytes(std::string(p ? p : "", size_t(sqlite3_column_bytes(m_s, i))));
      }
      default: return Value();
    }
  }
  int64_t integer(int i) const { return sqlite3_column_int64(m_s, i); }
  // Reads a column as text whatever its type, with NULL as an empty string; value() keeps the two
  // apart.
  std::string text(int i) const {
    const unsigned char* t = sqlite3_column_text(m_s, i);
    return t ? hs::utf8ToCp932(reinterpret_cast<const char*>(t)) : "";
  }

 private:
  sqlite3* m_db;
  sqlite3_stmt* m_s = nullptr;
};

// Steps to the end and discards rows, because a statement takes full effect when it has been
// stepped to completion. The destructor finalizes it, also after an error.
void run(sqlite3* db, const std::string& sql, const std::vector<Value>& params = {}) {
  Stmt s(db, sql, params);
  while (s.step()) {
  }
}

// A name as a quoted SQLite identifier (UTF-8).
std::string ident(const std::string& cp932) {
  // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
  std::string u = hs::cp932ToUtf8(cp932), out = "\"";
  for (char c : u) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

// Replaces SQLite's LIKE. SQLite passes the pattern first: for name LIKE 'A*' argv[0] is A* and
// argv[1] is the name. A NULL on either side gives NULL, as with the built-in operator.
void likeFunc(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const unsigned char* p = sqlite3_value_text(argv[0]);
  const unsigned char* t = sqlite3_value_text(argv[1]);
  if (!p || !t) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_int(ctx, jetLike(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(t)));
}

bool fileExists(const std::string& f) {
  struct stat st;
  // Directories and other non-regular files count as absent.
  return ::stat(f.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Picks the storage class for a DAO type. Dates and currency are held as floating-point numbers,
// and types without a case here, among them memo and GUID, become text.
const char* sqlType(int16_t type) {
  switch (type) {
    case dbBoolean: case dbByte: case dbInteger: case dbLong: return "INTEGER";
    case dbCurrency: case dbSingle: case dbDouble: case dbDate: return "REAL";
    case dbBinary: case dbLongBinary: return "BLOB";
    default: return "TEXT";
  }
}

// The types that createTable gives case-blind collation and, where empty texts are not allowed, a
// CHECK against them.
bool isTextType(int16_t t) { return t == dbText || t == dbMemo || t == dbGUID; }

// Names the range constraints. failSql looks for this name in the message to report 3349 instead
// of the 3315 it gives for other CHECK failures.
constexpr const char* kRangeConstraint = "jet_range";
// Null means no range is enforced. SQLite integers have 64 bits, so without the clause a dbByte
// column would accept 300.
const char* rangeClause(int16_t type) {
  switch (type) {
    case dbByte: return " BETWEEN 0 AND 255";
    case dbInteger: return " BETWEEN -32768 AND 32767";
    case dbLong: return " BETWEEN -2147483648 AND 2147483647";
    default: return nullptr;
  }
}

// The DEFAULT clause for a Jet default expression; empty when SQLite cannot hold it (the
// expression is still kept with the field's definition).
std::string defaultClause(const std::string& expr) {
  std::string e = unbracket(expr);
  if (e.empty()) return "";
  char* end = nullptr;
  std::strtod(e.c_str(), &end);
  // strtod has to consume the entire text: "12" becomes DEFAULT 12, while "Now()" stops at its
  // first letter and goes on to the tests below.
  if (end && *end == '\0') return " DEFAULT " + e;
  // Jet's True is -1, the same value DFX_Bool stores.
  if (e == "True" || e == "TRUE" || e == "true") return " DEFAULT -1";
  if (e == "False" || e == "FALSE" || e == "false") return " DEFAULT 0";
  // A quoted text is requoted for SQLite with inner apostrophes doubled: "it's" in double quotes
  // gives DEFAULT 'it''s'.
  if (e.size() >= 2 && (e.front() == '"' || e.front() == '\'') && e.back() == e.front()) {
    std::string u = hs::cp932ToUtf8(e.substr(1, e.size() - 2)), out = " DEFAULT '";
    for (char c : u) {
      if (c == '\'') out += '\'';
      out += c;
    }
    return out + "'";
  }
  return "";
}

// Counts characters, not bytes, because the size of a text field is given in characters. The bytes
// 82 A0 41 make two: 82 is a lead byte and takes A0 with it, and 41 stands alone.
size_t charCount(const std::string& cp932) {
  size_t n = 0;
  for (size_t i = 0; i < cp932.size(); ++n) {
    unsigned char c = cp932[i];
    // Lead bytes lie in 81-9F and E0-FC. The gap between them holds the single-byte katakana,
    // which count one byte each.
    i += ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
  }
  return n;
}

}  // namespace

// ---- Value -----------------------------------------------------------------------------------

int64_t Value::asLong() const {
  switch (m_kind) {
    case Long: return m_long;
    // Halves round away from zero here, so 2.5 gives 3; setField rounds halves to even and would
    // store 2.
    case Double: return int64_t(std::llround(m_double));
    // Parsing stops at the first character that fits no number: "12abc" gives 12 and "abc" gives
    // 0.
    case Text: return std::strtoll(m_text.c_str(), nullptr, 10);
    default: return 0;
  }
}

double Value::asDouble() const {
  switch (m_kind) {
    case Long: return double(m_long);
    case Double: return m_double;
    case Text: return std::strtod(m_text.c_str(), nullptr);
    default: return 0;
  }
}

std::string Value::asText() const {
  switch (m_kind) {
    case Long: return std::to_string(m_long);
    case Double: {
      char buf[40];
      // Fifteen significant digits hide binary noise: 0.1 prints as 0.1, and 2.0 prints as 2.
      std::snprintf(buf, sizeof buf, "%.15g", m_double);
      return buf;
    }
    case Text: case Binary: return m_text;
    default: return "";
  }
}

// Two nulls are equal here, unlike in SQL; Recordset::matches relies on that when it compares rows
// holding nulls. Integers and doubles compare by value, so 1 equals 1.0, but the text "1" does not
// equal the number 1.
bool Value::operator==(const Value& o) const {
  if (m_kind == Null || o.m_kind == Null) return m_kind == o.m_kind;
  if ((m_kind == Long || m_kind == Double) && (o.m_kind == Long || o.m_kind == Double))
    return (m_kind == Long && o.m_kind == Long) ? m_long == o.m_long : asDouble() == o.asDouble();
  return m_kind == o.m_kind && m_text == o.m_text;
}

// The 0 for memo, long binary and unknown types means no size is given.
int32_t defaultFieldSize(int16_t type) {
  switch (type) {
    case dbBoolean: case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong: case dbSingle: return 4;
    case dbCurrency: case dbDouble: case dbDate: return 8;
    case dbText: return 50;
    case dbBinary: return 255;
    case dbGUID: return 16;
    default: return 0;
  }
}

FieldDef columnOf(const std::string& name, int16_t type) {
  FieldDef f;
  f.name = name;
  f.type = type;
  f.size = type == dbText ? 255 : defaultFieldSize(type);
  f.allowZeroLength = true;
  return f;
}

// ---- Database --------------------------------------------------------------------------------

Database::~Database() { close(); }

void Database::openFile(const std::string& file, int flags) {
  sqlite3* db = nullptr;
  // SQLite can hand back a handle even when opening fails; it carries the message and still has to
  // be closed.
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = std::string("cannot open database: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    throw Error(rc == SQLITE_CANTOPEN ? JET_ERR_FILE_NOT_FOUND : JET_ERR_UNRECOGNIZED_FORMAT, msg);
  }
  // SQLite reads the header lazily: a file that is not a database shows here.
  rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // The message is copied first because it belongs to the handle closed on the next line.
    std::string msg = std::string("unrecognized database format: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    throw Error(JET_ERR_UNRECOGNIZED_FORMAT, msg);
  }
  // A lock held by another connection is waited for up to two seconds before the call fails.
  sqlite3_busy_timeout(db, 2000);
  // Registers Jet's LIKE for this connection in both argument counts, so the form with ESCAPE also
  // reaches likeFunc.
  for (int nargs : {2, 3})
    sqlite3_create_function(db, "like", nargs, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunc,
                            nullptr, nullptr);
  // Set after the checks have passed, so a failed open leaves the object closed.
  m_db = db;
}

void Database::open(const std::string& path, bool readOnly) {
  // The earlier connection is given up before the new path is checked; a failed open leaves no
  // database open.
  close();
  std::string file = hs::mapPath(path);
  if (path.empty() || !fileExists(file))
    throw Error(JET_ERR_FILE_NOT_FOUND, "could not find file '" + hs::cp932ToUtf8(path) + "'");
  openFile(file, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  m_readOnly = readOnly;
  m_name = path;
  m_file = file;
}

void Database::create(const std::string& path) {
  close();
  std::string file = hs::mapPath(path);
  if (path.empty()) throw Error(JET_ERR_FILE_NOT_FOUND, "no database name");
  // Checked here because SQLITE_OPEN_CREATE would open an existing file without complaint.
  if (fileExists(file)) throw Error(JET_ERR_ALREADY_EXISTS, "database already exists");
  openFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  m_readOnly = false;
  m_name = path;
  m_file = file;
  // Writes the side table at once, so a new database can record definitions from the start.
  run(m_db, kFieldTableDdl);
}

void Database::close() {
  // The v2 close tolerates statements still in use: SQLite releases the connection when the last
  // of them is finalized. Name, file and read-only flag keep their values.
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

sqlite3* Database::handle() const {
  if (!m_db) throw Error(JET_ERR_NOT_OPEN, "database is not open");
  return m_db;
}

namespace {
// The first words of a statement, in upper case.
std::vector<std::string> leadingWords(const std::string& sql, size_t count) {
  std::vector<std::string> out;
  size_t i = 0;
  while (out.size() < count) {
    while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '(')) ++i;
    size_t b = i;
    while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i]))) ++i;
    // A character that is no letter ends the search: "(select * from T" yields SELECT and then
    // stops at the star.
    if (b == i) break;
    std::string w = sql.substr(b, i - b);
    for (char& c : w) c = char(std::toupper(static_cast<unsigned char>(c)));
    out.push_back(w);
  }
  while (out.size() < count) out.emplace_back();
  // The list has been padded with empty words to count entries, so callers can index it without
  // checking its size.
  return out;
}

// Jet's action queries and data definitions; the engine under it has statements of its own
// (ATTACH, VACUUM, PRAGMA ...) that reach files and settings outside the database.
void checkActionQuery(const std::string& jetSql) {
  // Three words are enough for the longest accepted opening, CREATE UNIQUE INDEX.
  std::vector<std::string> w = leadingWords(jetSql, 3);
  // Works from a list of accepted openings, so a statement not named here, such as DROP VIEW, ends
  // in 3129.
  if (w[0] == "INSERT" || w[0] == "UPDATE" || w[0] == "DELETE") return;
  if ((w[0] == "CREATE" && (w[1] == "TABLE" || w[1] == "INDEX" || (w[1] == "UNIQUE" && w[2] == "INDEX"))) ||
      (w[0] == "DROP" && (w[1] == "TABLE" || w[1] == "INDEX")) || (w[0] == "ALTER" && w[1] == "TABLE"))
    return;
  // A select gets its own number, 3065, because it belongs in a recordset.
  if (w[0] == "SELECT") throw Error(JET_ERR_SELECT_EXECUTE, "cannot execute a select query");
  throw Error(JET_ERR_INVALID_STATEMENT,
              "invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'");
}
}  // namespace

int Database::execute(const std::string& jetSql) {
  sqlite3* db = handle();
  if (m_readOnly) throw Error(JET_ERR_READ_ONLY, "database is read-only");
  // Looks at the text as given, before translation; a refused statement never reaches SQLite.
  checkActionQuery(jetSql);
  Translated t = translateJet(jetSql);
  run(db, t.sql, t.params);
  return sqlite3_changes(db);
}

bool Database::hasTable(const std::string& table) const {
  std::string name = unbracket(table);
  // The side table is reported as absent, so fields, dropTable and Recordset::open answer its name
  // with 3078.
  if (name.empty() || name == kFieldTable) return false;
  // Ignores ASCII case, as SQLite does for table names.
  Stmt s(handle(), "SELECT 1 FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE", {Value(name)});
  return s.step();
}

std::vector<std::string> Database::tableNames() const {
  std::vector<std::string> out;
  // LIKE is the Jet version registered in openFile, hence * and not % as the wildcard. The pattern
  // hides SQLite's own tables, such as the one it keeps for AUTOINCREMENT.
  Stmt s(handle(), std::string("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite*'"
                               " AND name <> '") + kFieldTable + "' ORDER BY rowid");
  while (s.step()) out.push_back(s.text(0));
  return out;
}

// Builds one CREATE TABLE and stores the definitions beside it. A required text field "name"
// without empty texts gives "name" TEXT COLLATE NOCASE NOT NULL CHECK ("name" <> '').
void Database::createTable(const std::string& tableName, const std::vector<FieldDef>& fields) {
  sqlite3* db = handle();
  if (m_readOnly) throw Error(JET_ERR_READ_ONLY, "database is read-only");
  std::string table = unbracket(tableName);
  if (table.empty()) throw Error(JET_ERR_SYNTAX, "table without a name");
  if (hasTable(table)) throw Error(JET_ERR_TABLE_EXISTS, "table already exists");
  if (fields.empty()) throw Error(JET_ERR_SYNTAX, "table without fields");
  std::string sql = "CREATE TABLE " + ident(table) + " (";
  // SQLite allows one primary key per table, so the first auto-increment dbLong field takes it; a
  // second one becomes an ordinary ranged integer.
  bool autoKey = false;
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldDef& f = fields[i];
    if (f.name.empty()) throw Error(JET_ERR_SYNTAX, "field without a name");
    if (i) sql += ", ";
    sql += ident(f.name);
    if ((f.attributes & dbAutoIncrField) && f.type == dbLong && !autoKey) {
      // Such a column is the row id itself under another name, and AUTOINCREMENT keeps numbers of
      // deleted rows from being handed out again.
      sql += " INTEGER PRIMARY KEY AUTOINCREMENT";
      autoKey = true;
      continue;
    }
    sql += std::string(" ") + sqlType(f.type);
    // Makes comparison, sorting and unique indexes on texts ignore ASCII case.
    if (isTextType(f.type)) sql += " COLLATE NOCASE";
    if (f.required) sql += " NOT NULL";
    sql += defaultClause(f.defaultValue);
    // Whole-number fields hold their range also against plain SQL updates.
    if (const char* range = rangeClause(f.type))
      sql += std::string(" CONSTRAINT ") + kRangeConstraint + " CHECK (" + ident(f.name) + range + ")";
    // Backs up the check in checkValue for plain SQL, and for memo fields, which checkValue does
    // not test.
    if (isTextType(f.type) && !f.allowZeroLength) sql += " CHECK (" + ident(f.name) + " <> '')";
  }
  sql += ")";
  // Table and definitions appear together or not at all. A savepoint, unlike BEGIN, also works
  // inside a transaction already open.
  run(db, "SAVEPOINT jet_create");
  try {
    run(db, kFieldTableDdl);
    // A table dropped through execute leaves its definitions behind; they would clash with the new
    // ones on the primary key.
    run(db, std::string("DELETE FROM ") + kFieldTable + " WHERE tbl = ?", {Value(table)});
    run(db, sql);
    for (size_t i = 0; i < fields.size(); ++i) {
      const FieldDef& f = fields[i];
      run(db, std::string("INSERT INTO ") + kFieldTable + " VALUES (?,?,?,?,?,?,?,?,?,?)",
          {Value(table), Value(int64_t(f.ordinal ? f.ordinal : int(i) + 1)), Value(f.name),
           Value(int64_t(f.type)), Value(int64_t(f.size ? f.size : defaultFieldSize(f.type))),
           Value(int64_t(f.attributes)), Value(int64_t(f.required)), Value(int64_t(f.allowZeroLength)),
           Value(int64_t(f.collatingOrder)), Value(f.defaultValue)});
    }
    run(db, "RELEASE jet_create");
  } catch (...) {
    // ROLLBACK TO undoes the work but keeps the savepoint, so it has to be released too.
    // sqlite3_exec takes both statements and does not throw, which lets the original error
    // continue.
    sqlite3_exec(db, "ROLLBACK TO jet_create; RELEASE jet_create", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<FieldDef> Database::fields(const std::string& tableName) const {
  std::string table = unbracket(tableName);
  if (!hasTable(table)) throw Error(JET_ERR_NO_TABLE, "cannot find the input table");
  std::vector<FieldDef> out;
  // Definitions by UTF-8 column name, collected first and then matched against the columns the
  // table really has.
  std::map<std::string, FieldDef> kept;
  {
    // A file made elsewhere may lack the side table. hasTable would deny it in any case, so the
    // schema is asked directly.
    Stmt side(handle(), "SELECT 1 FROM sqlite_master WHERE type='table' AND name = ?", {Value(kFieldTable)});
    if (side.step()) {
      Stmt s(handle(), std::string("SELECT name, ord, type, size, attributes, required, zerolen, collating, deflt"
                                   " FROM ") + kFieldTable + " WHERE tbl = ?", {Value(table)});
      while (s.step()) {
        FieldDef f;
        f.name = s.text(0);
        f.ordinal = int16_t(s.integer(1));
        f.type = int16_t(s.integer(2));
        f.size = int32_t(s.integer(3));
        f.attributes = int32_t(s.integer(4));
        f.required = s.integer(5) != 0;
        f.allowZeroLength = s.integer(6) != 0;
        f.collatingOrder = int32_t(s.integer(7));
        f.defaultValue = s.text(8);
        kept[hs::cp932ToUtf8(f.name)] = f;
      }
    }
  }
  // The table itself says which columns exist; a column without a kept definition (a table
  // made by plain SQL) reads as its SQLite type suggests.
  Stmt s(handle(), "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?)", {Value(table)});
  int16_t ord = 0;
  while (s.step()) {
    // Counts columns with kept definitions as well, so an undefined third column gets ordinal 3.
    ++ord;
    std::string name = hs::cp932ToUtf8(s.text(0));
    auto it = kept.find(name);
    if (it != kept.end()) {
      // The kept definition wins over the declared type, which cannot tell a date from a double or
      // a memo from a text.
      out.push_back(it->second);
      continue;
    }
    FieldDef f;
    f.name = s.text(0);
    std::string t = s.text(1);
    for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Narrow types are tested before INT, since TINYINT and SMALLINT contain those letters and
    // would otherwise read as dbLong. A type matching nothing becomes dbText.
    f.type = (t.find("BYTE") != std::string::npos || t.find("TINYINT") != std::string::npos) ? dbByte
             : (t.find("SMALLINT") != std::string::npos || t.find("SHORT") != std::string::npos) ? dbInteger
             : t.find("INT") != std::string::npos ? dbLong
             : (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
                t.find("DOUB") != std::string::npos) ? dbDouble
             : t.find("BLOB") != std::string::npos ? dbLongBinary
             : dbText;
    f.size = defaultFieldSize(f.type);
    f.ordinal = ord;
    f.required = s.integer(2) != 0;
    f.allowZeroLength = true;
    f.defaultValue = s.text(3);
    out.push_back(f);
  }
  // Sorting is stable, so columns sharing an ordinal stay in table order.
  std::stable_sort(out.begin(), out.end(), [](const FieldDef& a, const FieldDef& b) { return a.ordinal < b.ordinal; });
  return out;
}

void Database::dropTable(const std::string& tableName) {
  sqlite3* db = handle();
  std::string table = unbracket(tableName);
  if (!hasTable(table)) throw Error(JET_ERR_NO_TABLE, "cannot find the input table");
  run(db, "DROP TABLE " + ident(table));
  // The temporary statement is finalized when the condition has been evaluated, before the DELETE
  // runs. A file without the side table skips the cleanup.
  if (Stmt(db, "SELECT 1 FROM sqlite_master WHERE name = ?", {Value(kFieldTable)}).step())
    run(db, std::string("DELETE FROM ") + kFieldTable + " WHERE tbl = ?", {Value(table)});
}

// ---- Recordset -------------------------------------------------------------------------------

namespace {
bool isSelect(const std::string& src) {
  size_t b = src.find_first_not_of(" \t\r\n(");
  if (b == std::string::npos) return false;
  // Ten characters are the length of PARAMETERS, the longest word tested. A bracketed table name
  // starts with [ and so does not match.
  std::string head = src.substr(b, 10);
  for (char& c : head) c = char(std::toupper(static_cast<unsigned char>(c)));
  return head.rfind("SELECT", 0) == 0 || head.rfind("TRANSFORM", 0) == 0 || head.rfind("PARAMETERS", 0) == 0;
}
}  // namespace

void Recordset::requireOpen() const {
  if (!m_open) throw Error(JET_ERR_NOT_OPEN, "recordset is not open");
}

// Runs the query and loads its rows into memory; moves and reads then work without the database.
// Table rows carry their row id for writing back, while a query recordset has no table and cannot
// be updated.
void Recordset::open(int type, const std::string& source, int options, const std::string& filter,
                     const std::string& sort) {
  // Closing first means that an exception further down leaves the recordset closed.
  close();
  sqlite3* db = m_db->handle();
  if (unbracket(source).empty()) throw Error(JET_ERR_NO_TABLE, "no table or query");
  std::vector<Value> params;
  std::string select;
  std::string table;
  if (isSelect(source)) {
    if (type == dbOpenTable) throw Error(JET_ERR_NO_TABLE, "a table recordset needs a table name");
    Translated t = translateJet(source);
    select = t.sql;
    params = t.params;
  } else {
    table = unbracket(source);
    if (!m_db->hasTable(table)) throw Error(JET_ERR_NO_TABLE, "cannot find the input table");
    // The row id is selected as column 0 in front of the table's own columns.
    select = "SELECT _rowid_, * FROM " + ident(table);
    if (!unbracket(filter).empty()) {
      Translated t = translateJetExpression(filter);
      // The parentheses hold the filter together as one condition.
      select += " WHERE (" + t.sql + ")";
      params = t.params;
    }
    if (!unbracket(sort).empty()) {
      Translated t = translateJetOrder(sort);
      select += " ORDER BY " + t.sql;
      // Sort values follow the filter values because the placeholders in ORDER BY come after those
      // in WHERE.
      params.insert(params.end(), t.params.begin(), t.params.end());
    } else {
      select += " ORDER BY _rowid_";
    }
  }
  Stmt s(db, select, params);
  // Skips the row id in column 0 for a table source; a query has no such column, and its rows get
  // id 0.
  int first = table.empty() ? 0 : 1;
  std::vector<std::string> columns;
  for (int i = first; i < s.columns(); ++i) columns.push_back(s.name(i));
  std::vector<Row> rows;
  while (s.step()) {
    Row r;
    r.rowid = first ? s.integer(0) : 0;
    for (int i = first; i < s.columns(); ++i) r.values.push_back(s.value(i));
    rows.push_back(std::move(r));
  }
  m_defs.clear();
  if (!table.empty()) {
    std::vector<FieldDef> defs = m_db->fields(table);
    for (const std::string& c : columns) {
      FieldDef d;
      d.name = c;
      // Type 0 matches no case in checkValue, so such a column takes values as they come.
      d.type = 0;   // unknown: no checks
      for (const FieldDef& f : defs)
        if (hs::cp932ToUtf8(f.name) == hs::cp932ToUtf8(c)) d = f;
      m_defs.push_back(d);
    }
  }
  m_type = type;
  m_options = options;
  m_table = table;
  // The query and its values are kept so that matches can wrap them in a further SELECT.
  m_select = select;
  m_selectParams = params;
  m_columns = std::move(columns);
  m_rows = std::move(rows);
  // Position 0 is the first row; with no rows it counts as both EOF and BOF.
  m_pos = 0;
  m_edit = EditNone;
  m_open = true;
}

void Recordset::close() {
  m_open = false;
  m_rows.clear();
  m_columns.clear();
  m_defs.clear();
  m_table.clear();
  m_edit = EditNone;
  m_buffer.clear();
  m_dirty.clear();
  m_pos = -1;
}

// The gate to the current row. Before the first or past the last row it gives 3021, and on a row
// deleted here 3167.
const Recordset::Row& Recordset::current() const {
  requireOpen();
  if (m_pos < 0 || m_pos >= int64_t(m_rows.size())) throw Error(JET_ERR_NO_CURRENT_RECORD, "no current record");
  if (m_rows[size_t(m_pos)].deleted) throw Error(3167, "record is deleted");
  return m_rows[size_t(m_pos)];
}

void Recordset::moveFirst() {
  requireOpen();
  // Moving drops a pending AddNew or Edit without writing it.
  m_edit = EditNone;
  int64_t i = 0;
  while (i < int64_t(m_rows.size()) && m_rows[size_t(i)].deleted) ++i;
  if (i >= int64_t(m_rows.size())) throw Error(JET_ERR_NO_CURRENT_RECORD, "no current record");
  m_pos = i;
}

void Recordset::moveLast() {
  requireOpen();
  m_edit = EditNone;
  int64_t i = int64_t(m_rows.size()) - 1;
  while (i >= 0 && m_rows[size_t(i)].deleted) --i;
  if (i < 0) throw Error(JET_ERR_NO_CURRENT_RECORD, "no current record");
  m_pos = i;
}

void Recordset::moveNext() { move(1); }
void Recordset::movePrev() { move(-1); }

void Recordset::move(int64_t n) {
  requireOpen();
  m_edit = EditNone;
  int step = n < 0 ? -1 : 1;
  // Stepping onto EOF or BOF is allowed, stepping further is not: from the last row the first
  // moveNext reaches EOF and the second throws 3021.
  if ((step > 0 && isEOF()) || (step < 0 && m_pos < 0)) throw Error(JET_ERR_NO_CURRENT_RECORD, "no current record");
  int64_t i = m_pos;
  for (int64_t k = n < 0 ? -n : n; k > 0; --k) {
    // Deleted rows do not count as steps. With rows 0, 1, 2 and row 1 deleted, move(1) from row 0
    // lands on row 2.
    do {
      i += step;
    } while (i >= 0 && i < int64_t(m_rows.size()) && m_rows[size_t(i)].deleted);
    // Stops at the first position outside the rows: move(5) from row 0 of three ends at 3, which
    // is EOF, and a backward move ends at -1.
    if (i < 0 || i >= int64_t(m_rows.size())) break;
  }
  m_pos = i < 0 ? -1 : (i > int64_t(m_rows.size()) ? int64_t(m_rows.size()) : i);
}

// Lets SQLite evaluate the criteria and returns one flag per loaded row.
std::vector<bool> Recordset::matches(const std::string& criteria) const {
  requireOpen();
  sqlite3* db = m_db->handle();
  Translated t = translateJetExpression(criteria);
  std::vector<bool> hit(m_rows.size(), false);
  if (!m_table.empty()) {
    // Asks the table as it stands now and links the answer to the loaded rows by row id. A row
    // whose stored values have changed is judged by the new ones.
    Stmt s(db, "SELECT _rowid_ FROM " + ident(m_table) + " WHERE (" + t.sql + ")", t.params);
    std::map<int64_t, bool> ids;
    while (s.step()) ids[s.integer(0)] = true;
    for (size_t i = 0; i < m_rows.size(); ++i) hit[i] = !m_rows[i].deleted && ids.count(m_rows[i].rowid);
    return hit;
  }
  // A query recordset: match the loaded rows against the rows the criteria select.
  std::vector<Value> params = m_selectParams;
  // The inner query's placeholders come first in the text, so its values precede those of the
  // criteria.
  params.insert(params.end(), t.params.begin(), t.params.end());
  Stmt s(db, "SELECT * FROM (" + m_select + ") WHERE (" + t.sql + ")", params);
  std::vector<std::vector<Value>> found;
  while (s.step()) {
    std::vector<Value> r;
    for (int i = 0; i < s.columns(); ++i) r.push_back(s.value(i));
    found.push_back(std::move(r));
  }
  // Query rows have no id, so they are paired by content, one found row to one loaded row. If two
  // identical rows are loaded and both selected, both are flagged; if one is selected, just the
  // first is.
  std::vector<bool> used(found.size(), false);
  for (size_t i = 0; i < m_rows.size(); ++i) {
    for (size_t k = 0; k < found.size(); ++k) {
      if (!used[k] && found[k] == m_rows[i].values) {
        used[k] = hit[i] = true;
        break;
      }
    }
  }
  return hit;
}

// Walks from the start position in the given direction. A hit becomes current and ends a pending
// edit; a miss changes neither. A start outside the rows finds nothing.
bool Recordset::find(const std::string& criteria, int64_t from, int step) {
  std::vector<bool> hit = matches(criteria);
  for (int64_t i = from; i >= 0 && i < int64_t(hit.size()); i += step) {
    if (hit[size_t(i)]) {
      m_pos = i;
      m_edit = EditNone;
      return true;
    }
  }
  return false;
}

bool Recordset::findFirst(const std::string& c) { return find(c, 0, 1); }
bool Recordset::findLast(const std::string& c) { return find(c, int64_t(m_rows.size()) - 1, -1); }
// Starts after the current row, so repeated calls advance; from BOF, at -1, the search begins with
// row 0.
bool Recordset::findNext(const std::string& c) { return find(c, m_pos + 1, 1); }
bool Recordset::findPrev(const std::string& c) { return find(c, m_pos - 1, -1); }

const std::string& Recordset::fieldName(int i) const {
  requireOpen();
  if (i < 0 || i >= fieldCount()) throw Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection");
  return m_columns[size_t(i)];
}

int Recordset::fieldIndex(const std::string& name) const {
  // Lowercasing has to follow the change to UTF-8. The second byte of a CP932 character can equal
  // an ASCII letter and would be altered, whereas UTF-8 uses bytes from 80 upward there.
  std::string want = hs::cp932ToUtf8(unbracket(name));
  for (char& c : want) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < m_columns.size(); ++i) {
    std::string have = hs::cp932ToUtf8(m_columns[i]);
    for (char& c : have) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (have == want) return int(i);
  }
  return -1;
}

Value Recordset::getField(const std::string& name) const {
  requireOpen();
  int i = fieldIndex(name);
  if (i < 0) throw Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection");
  return getField(i);
}

Value Recordset::getField(int index) const {
  requireOpen();
  if (index < 0 || index >= fieldCount()) throw Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection");
  // While adding, this gives nulls for fields not yet set; column defaults show after update has
  // read the row back. No current row is needed in that state.
  if (m_edit != EditNone) return m_buffer[size_t(index)];
  return current().values[size_t(index)];
}

// Checks one value against its field definition before it enters the buffer. A required field that
// is not set at all is caught later by the table's NOT NULL.
void Recordset::checkValue(int index, const Value& v) const {
  const FieldDef& d = m_defs[size_t(index)];
  if (v.isNull()) {
    if (d.required) throw Error(JET_ERR_NOT_NULL, "field cannot contain a Null value");
    return;
  }
  auto range = [&](int64_t lo, int64_t hi) {
    if (v.kind() == Value::Text || v.kind() == Value::Binary) {
      char* end = nullptr;
      std::strtod(v.raw().c_str(), &end);
      // The text has to be a number to its end: "12a" leaves strtod at the a and gives 3421.
      if (v.raw().empty() || *end) throw Error(3421, "data type conversion error");
    }
    // Jet rounds to the whole number (halves to even) before it checks the range; a value
    // that is no number at all (NaN) fits no whole-number field.
    double x = std::nearbyint(v.asDouble());
    // Written as a negated test so that NaN, which fails both comparisons, is refused. For a
    // dbByte field 254.5 rounds to 254 and fits, while 255.5 rounds to 256 and gives 3349.
    if (!(x >= double(lo) && x <= double(hi))) throw Error(JET_ERR_OVERFLOW, "numeric field overflow");
  };
  switch (d.type) {
    case dbByte: range(0, 255); break;
    case dbInteger: range(-32768, 32767); break;
    case dbLong: range(INT32_MIN, INT32_MAX); break;
    case dbText:
      // Size 0 means no limit. Length is counted in characters, so 50 Japanese characters fit a
      // field of size 50 although they take 100 bytes.
      if (d.size > 0 && charCount(v.asText()) > size_t(d.size)) throw Error(JET_ERR_FIELD_TOO_SMALL, "field is too small");
      if (!d.allowZeroLength && v.asText().empty()) throw Error(JET_ERR_ZERO_LENGTH, "field cannot be a zero-length string");
      break;
    default: break;
  }
}

void Recordset::addNew() {
  requireOpen();
  if (!canUpdate()) throw Error(JET_ERR_READ_ONLY, "recordset is not updatable");
  m_edit = EditAdd;
  // Begins with nulls and no dirty marks. Fields left unmarked stay out of the INSERT, so the
  // table applies their defaults.
  m_buffer.assign(m_columns.size(), Value());
  m_dirty.assign(m_columns.size(), false);
}

void Recordset::edit() {
  requireOpen();
  if (!canUpdate()) throw Error(JET_ERR_READ_ONLY, "recordset is not updatable");
  // Fetched before the mode changes, so editing without a current row throws and leaves the state
  // as it was.
  m_buffer = current().values;
  m_dirty.assign(m_columns.size(), false);
  m_edit = EditChange;
}

void Recordset::cancelUpdate() {
  requireOpen();
  if (m_edit == EditNone) throw Error(JET_ERR_UPDATE_WITHOUT_EDIT, "update without AddNew or Edit");
  // Leaving the edit mode is enough: reads return to the loaded row, and the next addNew or edit
  // refills the buffer.
  m_edit = EditNone;
}

void Recordset::setField(const std::string& name, const Value& v) {
  requireOpen();
  int i = fieldIndex(name);
  if (i < 0) throw Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection");
  setField(i, v);
}

void Recordset::setField(int index, const Value& v) {
  requireOpen();
  if (index < 0 || index >= fieldCount()) throw Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection");
  // An edit can begin on an updatable table recordset alone, so from here on m_defs has an entry
  // for the column and checkValue can index it.
  if (m_edit == EditNone) throw Error(JET_ERR_UPDATE_WITHOUT_EDIT, "update without AddNew or Edit");
  checkValue(index, v);
  int16_t type = m_defs.empty() ? 0 : m_defs[size_t(index)].type;
  // Stores the rounded number the range check was made on: 2.5 becomes 2 and 3.5 becomes 4, and
  // the text "7" becomes the integer 7.
  if (!v.isNull() && (type == dbByte || type == dbInteger || type == dbLong))
    m_buffer[size_t(index)] = Value(int64_t(std::nearbyint(v.asDouble())));
  else
    m_buffer[size_t(index)] = v;
  // Marks the column for writing even when the value equals the old one.
  m_dirty[size_t(index)] = true;
}

// Writes the marked columns and reads the row back. If a statement fails, the edit mode and buffer
// remain, so the caller can correct a value and try again or cancel.
void Recordset::update() {
  requireOpen();
  if (m_edit == EditNone) throw Error(JET_ERR_UPDATE_WITHOUT_EDIT, "update without AddNew or Edit");
  sqlite3* db = m_db->handle();
  std::vector<Value> params;
  // Both statement forms are built in one pass. With a and c marked, cols is "a", "c", marks is ?,
  // ? and sets is "a" = ?, "c" = ?.
  std::string cols, marks, sets;
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (!m_dirty[i]) continue;
    if (!params.empty()) {
      cols += ", ";
      marks += ", ";
      sets += ", ";
    }
    cols += ident(m_columns[i]);
    marks += "?";
    sets += ident(m_columns[i]) + " = ?";
    params.push_back(m_buffer[i]);
  }
  int64_t rowid = 0;
  if (m_edit == EditAdd) {
    // SQLite has no INSERT with an empty column list, so a new row without set fields uses DEFAULT
    // VALUES.
    run(db, params.empty() ? "INSERT INTO " + ident(m_table) + " DEFAULT VALUES"
                           : "INSERT INTO " + ident(m_table) + " (" + cols + ") VALUES (" + marks + ")",
        params);
    rowid = sqlite3_last_insert_rowid(db);
  } else {
    rowid = current().rowid;
    if (!params.empty()) {
      // The row id is added last, to match the placeholder in the WHERE clause after those in SET.
      params.emplace_back(rowid);
      run(db, "UPDATE " + ident(m_table) + " SET " + sets + " WHERE _rowid_ = ?", params);
    }
  }
  // Read the row back as the table holds it (defaults applied).
  Row r;
  r.rowid = rowid;
  Stmt s(db, "SELECT * FROM " + ident(m_table) + " WHERE _rowid_ = ?", {Value(rowid)});
  if (s.step())
    for (int i = 0; i < s.columns(); ++i) r.values.push_back(s.value(i));
  if (m_edit == EditAdd) {
    // The current record stays the one before AddNew; the new row comes last.
    m_rows.push_back(std::move(r));
  } else {
    m_rows[size_t(m_pos)] = std::move(r);
  }
  m_edit = EditNone;
}

void Recordset::deleteCurrent() {
  requireOpen();
  if (!canUpdate()) throw Error(JET_ERR_READ_ONLY, "recordset is not updatable");
  // Refuses a position without a row and a row already deleted before SQL is run.
  const Row& r = current();
  run(m_db->handle(), "DELETE FROM " + ident(m_table) + " WHERE _rowid_ = ?", {Value(r.rowid)});
  // The row stays in m_rows, marked, so the positions of the others do not shift. Reading it now
  // gives 3167, and the next move steps over it.
  m_rows[size_t(m_pos)].deleted = true;
  m_edit = EditNone;
}

}  // namespace hs::dao
