// The Jet engine of the platform: Jet databases kept as SQLite files under their .mdb names.
// Names and texts cross this interface as CP932 bytes; inside the file they are UTF-8.
// Jet SQL (bracketed names, Japanese names, '...' and "..." literals) runs on SQLite with
// every literal bound as a parameter; LIKE follows Jet's wildcards (* ? # [..] [!..]).
// DAO field definitions (type, size, attributes ...) are kept in a side table so that a
// table reads back as it was created. The MFC classes (afxdao.h) and the dbdao classes
// (dao/cdb.h) are built on this core.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

// ---- DAO constants ------------------------------------------------------------------------
// Field types.
enum : int16_t {
  dbBoolean = 1,
  dbByte = 2,
  dbInteger = 3,
  dbLong = 4,
  dbCurrency = 5,
  dbSingle = 6,
  dbDouble = 7,
  dbDate = 8,
  dbBinary = 9,
  dbText = 10,
  dbLongBinary = 11,
  dbMemo = 12,
  dbGUID = 15,
};
// Field attributes.
enum : int32_t {
  dbFixedField = 0x1,
  dbVariableField = 0x2,
  dbAutoIncrField = 0x10,
  dbUpdatableField = 0x20,
};
// Recordset types and options.
enum : int32_t {
  dbOpenTable = 1,
  dbOpenDynaset = 2,
  dbOpenSnapshot = 4,
  dbOpenForwardOnly = 8,
};
enum : int32_t {
  dbDenyWrite = 0x1,
  dbDenyRead = 0x2,
  dbReadOnly = 0x4,
  dbAppendOnly = 0x8,
  dbInconsistent = 0x10,
  dbConsistent = 0x20,
  dbSQLPassThrough = 0x40,
  dbFailOnError = 0x80,
  dbForwardOnly = 0x100,
};
// Collating order of the general sort.
constexpr int32_t dbSortGeneral = 1033;

// Jet error numbers used by this engine.
enum : int32_t {
  JET_ERR_TABLE_EXISTS = 3010,
  JET_ERR_NO_CURRENT_RECORD = 3021,
  JET_ERR_DUPLICATE = 3022,
  JET_ERR_FILE_NOT_FOUND = 3024,
  JET_ERR_READ_ONLY = 3027,
  JET_ERR_TOO_FEW_PARAMETERS = 3061,
  JET_ERR_SYNTAX = 3075,
  JET_ERR_NO_TABLE = 3078,
  JET_ERR_ALREADY_EXISTS = 3204,
  JET_ERR_NOT_IN_COLLECTION = 3265,
  JET_ERR_FIELD_TOO_SMALL = 3163,
  JET_ERR_NOT_NULL = 3314,
  JET_ERR_ZERO_LENGTH = 3315,
  JET_ERR_UPDATE_WITHOUT_EDIT = 3020,
  JET_ERR_UNRECOGNIZED_FORMAT = 3343,
  JET_ERR_OVERFLOW = 3349,
  JET_ERR_TOO_COMPLEX = 3360,
  JET_ERR_UNDEFINED_FUNCTION = 3085,
  JET_ERR_SELECT_EXECUTE = 3065,
  JET_ERR_INVALID_STATEMENT = 3129,
  JET_ERR_NOT_OPEN = 3420,
  JET_ERR_ENGINE = 3146,
};

namespace hs::dao {

// A DAO failure: the Jet error number and a description (ASCII, for logs).
class Error : public std::runtime_error {
 public:
  Error(int32_t code, const std::string& what) : std::runtime_error(what), m_code(code) {}
  int32_t code() const { return m_code; }
 private:
  int32_t m_code;
};

// A field value, as a variant: null, integer, double, text (CP932) or bytes.
class Value {
 public:
  enum Kind { Null, Long, Double, Text, Binary };
  Value() = default;
  Value(int v) : m_kind(Long), m_long(v) {}
  Value(int64_t v) : m_kind(Long), m_long(v) {}
  Value(double v) : m_kind(Double), m_double(v) {}
  Value(const char* text) : m_kind(text ? Text : Null), m_text(text ? text : "") {}
  Value(std::string text) : m_kind(Text), m_text(std::move(text)) {}
  static Value bytes(std::string b) {
    Value v(std::move(b));
    v.m_kind = Binary;
    return v;
  }
  Kind kind() const { return m_kind; }
  bool isNull() const { return m_kind == Null; }
  int64_t asLong() const;          // text is parsed, null is 0
  double asDouble() const;
  std::string asText() const;      // numbers as their decimal text, null empty
  const std::string& raw() const { return m_text; }
  bool operator==(const Value& o) const;
 private:
  Kind m_kind = Null;
  int64_t m_long = 0;
  double m_double = 0;
  std::string m_text;
};

// A field definition as DAO knows it.
struct FieldDef {
  std::string name;                // CP932
  int16_t type = dbText;
  int32_t size = 0;                // bytes; characters for text
  int32_t attributes = 0;
  int16_t ordinal = 0;
  bool required = false;
  bool allowZeroLength = false;
  int32_t collatingOrder = dbSortGeneral;
  std::string defaultValue;        // Jet expression text, e.g. "0" or "\"abc\""
};
// The size DAO gives a type when none is given (text: 50 characters).
int32_t defaultFieldSize(int16_t type);
// A column as the part libraries make them: texts 255 characters wide, other types at their
// default size, empty texts allowed.
FieldDef columnOf(const std::string& name, int16_t type);

class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens an existing database file (Windows path, mapped). Throws Error: 3024 when the file
  // does not exist, 3343 when it is not a database.
  void open(const std::string& path, bool readOnly);
  // Creates a new, empty database file; 3204 when the file exists already.
  void create(const std::string& path);
  void close();
  bool isOpen() const { return m_db != nullptr; }
  bool readOnly() const { return m_readOnly; }
  const std::string& name() const { return m_name; }
  const std::string& file() const { return m_file; }

  // Runs a Jet action query; its literals are bound. Returns the number of rows changed.
  int execute(const std::string& jetSql);

  bool hasTable(const std::string& table) const;
  std::vector<std::string> tableNames() const;
  // Creates a table with its DAO field definitions (ordinals follow the order given when
  // they are 0). Throws 3010 when the table exists.
  void createTable(const std::string& table, const std::vector<FieldDef>& fields);
  // The field definitions of a table, in ordinal order; 3078 when there is no such table.
  std::vector<FieldDef> fields(const std::string& table) const;
  void dropTable(const std::string& table);

  sqlite3* handle() const;   // throws 3420 when closed

 private:
  void openFile(const std::string& file, int flags);
  sqlite3* m_db = nullptr;
  bool m_readOnly = false;
  std::string m_name;   // as given
  std::string m_file;   // mapped
};

class Recordset {
 public:
  explicit Recordset(Database& db) : m_db(&db) {}
  ~Recordset() = default;

  // `source` is a table name (brackets allowed) or a SELECT statement. A table source may be
  // narrowed by a filter and ordered by a sort (Jet expressions). Throws 3078 for a missing
  // table.
  void open(int type, const std::string& source, int options, const std::string& filter = "",
            const std::string& sort = "");
  void close();
  bool isOpen() const { return m_open; }
  bool canUpdate() const { return m_open && !m_table.empty() && !(m_options & dbReadOnly) &&
                                  !m_db->readOnly(); }
  const std::string& table() const { return m_table; }

  bool isEOF() const { return !m_open || m_pos >= int64_t(m_rows.size()); }
  bool isBOF() const { return !m_open || m_pos < 0 || m_rows.empty(); }
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrev();
  void move(int64_t n);
  int64_t recordCount() const { return int64_t(m_rows.size()); }

  // Finds a row that meets the Jet criteria and makes it current; false (current row
  // unchanged) when none does.
  bool findFirst(const std::string& criteria);
  bool findNext(const std::string& criteria);
  bool findPrev(const std::string& criteria);
  bool findLast(const std::string& criteria);

  void addNew();
  void edit();
  void update();
  void cancelUpdate();
  void deleteCurrent();
  bool editing() const { return m_edit != EditNone; }

  int fieldCount() const { return int(m_columns.size()); }
  const std::string& fieldName(int i) const;
  int fieldIndex(const std::string& name) const;   // -1 when unknown; brackets allowed
  // The current row's value (or, while adding or editing, the edited one).
  Value getField(const std::string& name) const;
  Value getField(int index) const;
  void setField(const std::string& name, const Value& v);
  void setField(int index, const Value& v);

 private:
  enum EditMode { EditNone, EditAdd, EditChange };
  struct Row {
    int64_t rowid = 0;
    bool deleted = false;
    std::vector<Value> values;
  };
  bool find(const std::string& criteria, int64_t from, int step);
  std::vector<bool> matches(const std::string& criteria) const;
  const Row& current() const;
  void requireOpen() const;
  void checkValue(int index, const Value& v) const;

  Database* m_db;
  bool m_open = false;
  int m_type = 0;
  int m_options = 0;
  std::string m_table;        // the table of a table source
  std::string m_select;       // the SQLite query (UTF-8) and its bound values
  std::vector<Value> m_selectParams;
  std::vector<std::string> m_columns;   // CP932
  std::vector<FieldDef> m_defs;         // by column, when the table has definitions
  std::vector<Row> m_rows;
  int64_t m_pos = -1;
  EditMode m_edit = EditNone;
  std::vector<Value> m_buffer;
  std::vector<bool> m_dirty;
};

// ---- helpers shared by the layers on top ----------------------------------------------------
// A Jet statement or expression turned into SQLite: UTF-8 text with its literals as bound
// values. Throws 3075 for an unterminated literal or bracket and for date literals.
struct Translated {
  std::string sql;
  std::vector<Value> params;
};
Translated translateJet(const std::string& jetSql);
// One Jet expression (criteria, a filter), translated and checked: balanced parentheses, one
// expression and nothing after it, names that are no statement words, known functions only.
// Throws 3075 for anything else (3085 for an unknown function, 3360 past 100 nested levels),
// so a criterion can never reach out of the clause it is put in.
Translated translateJetExpression(const std::string& jet);
// A sort: expressions, each with an optional ASC or DESC, separated by commas.
Translated translateJetOrder(const std::string& jet);
// Jet's LIKE: * any run, ? one character, # one digit, [abc] [a-z] [!abc]; letters compare
// without case. Both texts are UTF-8.
bool jetLike(const std::string& pattern, const std::string& text);
// A table name without its brackets.
std::string unbracket(const std::string& name);

}  // namespace hs::dao
