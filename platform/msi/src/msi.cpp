// Windows Installer over SQLite package files: handles for databases, views, records, summary
// information and installations; the installation's properties, log and custom actions; installed
// products and patches read from the machine's registry.
#include <sqlite3.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include "msi/msi.h"
#include "msi/msi_internal.h"
#include "win32/win32_internal.h"
#include "win32/winsys_internal.h"

namespace {

// ---- texts: UTF-8 inside, UTF-16 or CP932 at the calls ---------------------------------------
std::string utf8(std::u16string_view w) {
  std::string out;
  for (size_t i = 0; i < w.size(); ++i) {
    uint32_t c = w[i];
    // A high surrogate followed by a low one is joined into one code point: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner stays as it is and
    // takes the three-byte form below.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00);
      ++i;
    }
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}
std::u16string utf16(std::string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    uint32_t c = b;
    size_t n = 1;
    // The length checks keep the reads of following bytes inside the text. A lead byte that stands
    // last fails all three tests and comes out as a unit of its own value, so a lone E3 gives
    // U+00E3.
    if (b >= 0xF0 && i + 3 < s.size() + 0) {
      c = ((b & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
      n = 4;
    } else if (b >= 0xE0 && i + 2 < s.size()) {
      c = ((b & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
      n = 3;
    } else if (b >= 0xC0 && i + 1 < s.size()) {
      c = ((b & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
      n = 2;
    }
    i += n;
    if (c >= 0x10000) {
      // The reverse of the join in utf8: 0x1F600 less 0x10000 is 0xF600, whose upper bits give
      // D83D and whose lower ten bits give DE00.
      c -= 0x10000;
      out += char16_t(0xD800 + (c >> 10));
      out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
      out += char16_t(c);
    }
  }
  return out;
}
std::string fromW(LPCWSTR s) { return s ? utf8(s) : std::string(); }
std::string fromA(LPCSTR s) { return s ? hs::cp932ToUtf8(s) : std::string(); }

// Copies a text out in the installer's way: a null buffer asks for the length; too small a
// buffer answers ERROR_MORE_DATA with the length needed (characters, without the terminator).
template <class C>
UINT copyOut(const std::basic_string<C>& text, C* buf, DWORD* chars) {
  // Without a length pointer the size of a buffer is unknown, so a buffer is refused; with
  // neither, the call has nothing to report and succeeds.
  if (!chars) return buf ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  if (!buf) {
    *chars = DWORD(text.size());
    return ERROR_SUCCESS;
  }
  // Equality counts as too small because the terminator needs a place too. For "abc" with *chars =
  // 3 the buffer gets "ab" and a terminator, *chars becomes 3 and the answer is ERROR_MORE_DATA; a
  // retry needs the reported length plus one.
  if (*chars <= text.size()) {
    // With a size of 0 there is no room even for the terminator, and *chars - 1 would wrap around
    // to a huge count.
    if (*chars > 0) {
      std::memcpy(buf, text.data(), (*chars - 1) * sizeof(C));
      buf[*chars - 1] = C(0);
    }
    *chars = DWORD(text.size());
    return ERROR_MORE_DATA;
  }
  std::memcpy(buf, text.c_str(), (text.size() + 1) * sizeof(C));
  *chars = DWORD(text.size());
  return ERROR_SUCCESS;
}
UINT outW(const std::string& u8, LPWSTR buf, DWORD* chars) { return copyOut(utf16(u8), buf, chars); }
// The length counts CP932 bytes here, so a double-byte character counts as two, while outW counts
// UTF-16 units.
UINT outA(const std::string& u8, LPSTR buf, DWORD* chars) { return copyOut(hs::utf8ToCp932(u8), buf, chars); }

// ---- handles ------------------------------------------------------------------------------------
struct Object {
  // The virtual destructor lets the handle table own every kind of object through one base, and
  // makes the type polymorphic, which the dynamic cast in get needs.
  virtual ~Object() = default;
};
// A package file and the budget of SQLite's virtual-machine steps that each step of one of its
// queries may take: ample for a table of the file's size, so that no query of an outside file
// runs unbounded.
struct Database : Object {
  static constexpr int kStepsPerTick = 1000;
  sqlite3* db = nullptr;
  // Counted in ticks of kStepsPerTick virtual-machine steps. prepare and step refill ticksLeft
  // before they call SQLite, so the budget applies to each call and not to a whole result set;
  // calling SQLite directly would run on what the last call left over.
  int64_t ticksPerStep = 0, ticksLeft = 0;
  ~Database() override {
    if (db) sqlite3_close(db);
  }
  // Preparing reads the file's schema, a query of its own, on the same budget.
  int prepare(const std::string& sql, sqlite3_stmt** stmt) {
    ticksLeft = ticksPerStep;
    return sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), stmt, nullptr);
  }
  int step(sqlite3_stmt* stmt) {
    ticksLeft = ticksPerStep;
    return sqlite3_step(stmt);
  }
  // SQLite's progress handler: a nonzero answer interrupts the running statement, which then fails
  // with an error instead of a row. With ticksPerStep = 10000 the 10001st tick is the one that
  // stops it.
  static int tick(void* self) { return --static_cast<Database*>(self)->ticksLeft < 0; }
};
struct Record : Object {
  // Field 0 is always present, so the vector holds one entry more than the record's field count.
  // An entry without a value is a null field; the string getters return it as empty text.
  std::vector<std::optional<std::string>> fields;   // 0 .. count
};
struct View : Object {
  // Shared ownership lets a view go on working after the handle of its database is closed. The
  // destructor body finalizes the statement before this member is released, which matters because
  // sqlite3_close refuses a connection with open statements.
  std::shared_ptr<Database> db;
  sqlite3_stmt* stmt = nullptr;
  // done is kept because stepping a finished statement again would restart it in SQLite and return
  // the first row once more.
  bool executed = false, done = false;
  ~View() override {
    if (stmt) sqlite3_finalize(stmt);
  }
};
struct Summary : Object {
  // A copy of the values, with no link to the database, so the summary stays readable after the
  // database is closed.
  std::map<int, std::pair<UINT, std::string>> props;   // id -> (type, value)
};
struct Installation : Object {
  std::string packagePath;   // Windows path, CP932
  // UTF-8 names and values. An empty value means unset: the code that writes properties removes
  // the name or skips the row instead of storing empty text, and hasProperty relies on that.
  std::map<std::string, std::string> props;
  // Consulted by MsiGetPropertyW and MsiSetPropertyW only; the functions in hs::msi still read and
  // write these properties. A name stays here until the installation ends.
  std::set<std::string> refused;
  std::vector<hs::msi::Message> messages;
  std::vector<std::pair<std::string, UINT>> actions;
  // Keyed by the Source text of the custom action, so actions that share a Source share one loaded
  // library and its state.
  std::map<std::string, HMODULE> modules;
  ~Installation() override {
    for (auto& m : modules) FreeLibrary(m.second);
  }
};

// One table and one number sequence for all kinds of object. Counting starts at 1, which leaves 0
// free to mean that there is no handle.
struct Handles {
  std::map<MSIHANDLE, std::shared_ptr<Object>> map;
  MSIHANDLE next = 1;
};
Handles& handles() {
  // Built on first use, so it does not depend on the order in which static objects of different
  // sources are initialized.
  static Handles h;
  return h;
}
void resetHandles() {
  // Installations first: they free the libraries they loaded.
  handles().map.clear();
  // Numbers are given out again after a reset, so a handle kept from before it may then name a
  // different object.
  handles().next = 1;
}
// The comma expression runs the registration during static initialization; the variable exists
// only to trigger it.
const bool g_registered = (hs::registerReset(resetHandles), true);

MSIHANDLE add(std::shared_ptr<Object> o) {
  MSIHANDLE h = handles().next++;
  handles().map[h] = std::move(o);
  return h;
}
// A handle of another kind gives null just like an unknown one, so callers need a single test. The
// returned pointer shares ownership: the object lives until the caller is done, even when its
// handle is closed in the meantime.
template <class T>
std::shared_ptr<T> get(MSIHANDLE h) {
  auto it = handles().map.find(h);
  if (it == handles().map.end()) return nullptr;
  return std::dynamic_pointer_cast<T>(it->second);
}

// Takes a UTF-8 Windows path and returns null for any failure. Neither mode creates a file, so a
// missing package fails to open even when writable is set.
std::shared_ptr<Database> openDb(const std::string& windowsPath, bool writable) {
  std::string local = hs::mapPath(hs::utf8ToCp932(windowsPath));
  sqlite3* db = nullptr;
  int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  if (sqlite3_open_v2(local.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, and it has to be closed all
    // the same.
    if (db) sqlite3_close(db);
    return nullptr;
  }
  auto d = std::make_shared<Database>();
  d->db = db;
  std::error_code ec;
  const uintmax_t bytes = std::filesystem::file_size(local, ec);
  // The budget grows with the file: 16 MiB gives 10000 + 16777216 / 16 = 1058576 ticks of 1000
  // steps. When the size cannot be read the base of 10000 remains. The cap of 2^50 bytes keeps the
  // conversion and the sum well inside 64 bits.
  d->ticksPerStep = 10000 + int64_t(ec ? 0 : std::min<uintmax_t>(bytes, uintmax_t(1) << 50) / 16);
  // Installed before the first prepare, so that reading the schema is already bounded. SQLite
  // keeps the raw pointer; it stays valid because the Database lives on the heap and closes the
  // connection in its own destructor.
  sqlite3_progress_handler(db, Database::kStepsPerTick, &Database::tick, d.get());
  // A file that is no SQLite database fails on its first read. A package holds tables only: a
  // view (or a virtual table) would run a query of the file's own wherever a table is read.
  sqlite3_stmt* st = nullptr;
  // The query looks for offending entries, so SQLITE_DONE on the first step is the good result. A
  // row means a view or a table made by another statement, such as CREATE VIRTUAL TABLE; an error
  // means an unreadable file. Both reject the package.
  bool tablesOnly = d->prepare("SELECT 1 FROM sqlite_schema WHERE type = 'view' OR"
                               " (type = 'table' AND sql NOT LIKE 'CREATE TABLE%')",
                               &st) == SQLITE_OK &&
                    d->step(st) == SQLITE_DONE;
  // Finalized before d can be dropped on the next line, since the connection does not close while
  // a statement is open. A null statement from a failed prepare is accepted.
  sqlite3_finalize(st);
  if (!tablesOnly) return nullptr;
  return d;
}

UINT openDatabase(const std::string& path, uintptr_t persist, MSIHANDLE* out) {
  if (!out) return ERROR_INVALID_PARAMETER;
  *out = 0;
  // Only the value 1 (MSIDBOPEN_TRANSACT) opens for writing; 0 and the patch file values 16 and 32
  // open read-only.
  auto db = openDb(path, persist == 1);
  if (!db) return ERROR_OPEN_FAILED;
  *out = add(db);
  return ERROR_SUCCESS;
}

// The query goes to SQLite as it stands, so it has to be in a syntax SQLite accepts. A query that
// names an unknown table or column fails here, at preparation, and not when the view is executed.
UINT openView(MSIHANDLE dbh, const std::string& query, MSIHANDLE* out) {
  if (!out) return ERROR_INVALID_PARAMETER;
  *out = 0;
  auto db = get<Database>(dbh);
  if (!db) return ERROR_INVALID_HANDLE;
  sqlite3_stmt* stmt = nullptr;
  // An empty query, or one that holds only a comment, prepares without an error but gives no
  // statement; it is answered as bad syntax.
  if (db->prepare(query, &stmt) != SQLITE_OK || !stmt) {
    if (stmt) sqlite3_finalize(stmt);
    return ERROR_BAD_QUERY_SYNTAX;
  }
  auto v = std::make_shared<View>();
  v->db = db;
  v->stmt = stmt;
  *out = add(v);
  return ERROR_SUCCESS;
}

std::shared_ptr<Summary> readSummary(const std::shared_ptr<Database>& db) {
  auto s = std::make_shared<Summary>();
  sqlite3_stmt* stmt = nullptr;
  if (db->prepare("SELECT PID, Value FROM _SummaryInformation", &stmt) != SQLITE_OK) {
    if (stmt) sqlite3_finalize(stmt);
    return s;   // a package without summary rows has an empty summary
  }
  while (db->step(stmt) == SQLITE_ROW) {
    int pid = sqlite3_column_int(stmt, 0);
    const unsigned char* v = sqlite3_column_text(stmt, 1);
    std::string value = v ? reinterpret_cast<const char*>(v) : "";
    UINT type = VT_LPSTR;
    // The table has no type column, so the type follows from the id: 1 gives VT_I2, 15 gives
    // VT_I4, 12 gives VT_FILETIME and 2 stays VT_LPSTR.
    if (pid == 1) type = VT_I2;
    else if (pid == 14 || pid == 15 || pid == 16 || pid == 19) type = VT_I4;
    else if (pid >= 11 && pid <= 13 && pid != 10) type = VT_FILETIME;
    s->props[pid] = {type, value};
  }
  sqlite3_finalize(stmt);
  return s;
}

UINT summaryInfo(MSIHANDLE dbh, const std::string& path, MSIHANDLE* out) {
  if (!out) return ERROR_INVALID_PARAMETER;
  *out = 0;
  // A nonzero handle takes precedence and the path is then ignored. A database opened by path is
  // closed again on return, because readSummary copies what it needs.
  std::shared_ptr<Database> db = dbh ? get<Database>(dbh) : openDb(path, false);
  if (!db) return dbh ? ERROR_INVALID_HANDLE : ERROR_OPEN_FAILED;
  *out = add(readSummary(db));
  return ERROR_SUCCESS;
}

template <class C>
UINT summaryProperty(MSIHANDLE h, UINT pid, UINT* type, INT* intValue, FILETIME* time, C* buf, DWORD* chars) {
  auto s = get<Summary>(h);
  if (!s) return ERROR_INVALID_HANDLE;
  auto it = s->props.find(int(pid));
  if (type) *type = it == s->props.end() ? VT_EMPTY : it->second.first;
  // A property that is not there is a success with the type VT_EMPTY; the value arguments stay
  // untouched, so a caller has to look at the type first.
  if (it == s->props.end()) return ERROR_SUCCESS;
  if (it->second.first == VT_I2 || it->second.first == VT_I4) {
    if (intValue) *intValue = std::atoi(it->second.second.c_str());
    return ERROR_SUCCESS;
  }
  // The stored text is not parsed: a time property reports its type and a time of zero.
  if (it->second.first == VT_FILETIME) {
    if (time) *time = FILETIME{0, 0};
    return ERROR_SUCCESS;
  }
  if constexpr (sizeof(C) == 1) return outA(it->second.second, buf, chars);
  else return outW(it->second.second, buf, chars);
}

// ---- products on the machine --------------------------------------------------------------------
const char16_t* kProducts = u"SOFTWARE\\Classes\\Installer\\Products\\";
// The cached package of a product and the cached file of each patch are kept under this branch,
// while kProducts holds the package code and the list of a product's patches. Readers and
// registerProduct have to agree on this split.
const char16_t* kUserData = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\";

// Gives no value when the key or the name is missing, or when the data is not a string. The first
// query asks for type and size, the second reads the data.
std::optional<std::string> regString(const std::u16string& key, const std::u16string& name) {
  HKEY k = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = 0, bytes = 0;
  std::optional<std::string> out;
  if (RegQueryValueExW(k, name.c_str(), nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    // One unit more than the data needs, filled with zero, so the text ends even if the value was
    // stored without a terminator. "ab" with its terminator is 6 bytes, the buffer gets 4 units,
    // and the resize below cuts it to 2.
    std::u16string w(bytes / 2 + 1, u'\0');
    DWORD size = DWORD(w.size() * 2);
    if (RegQueryValueExW(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(w.data()), &size) == ERROR_SUCCESS) {
      w.resize(std::char_traits<char16_t>::length(w.c_str()));
      out = utf8(w);
    }
  }
  RegCloseKey(k);
  return out;
}

bool productKnown(const std::string& product, std::u16string& packed) {
  packed = utf16(hs::msi::packedCode(product));
  // A malformed code must stop here: with an empty packed form the path would be the parent key of
  // all products, and its presence would make any bad code look installed.
  if (packed.empty()) return false;
  HKEY k = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, (kProducts + packed).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  RegCloseKey(k);
  return true;
}

template <class C>
UINT enumPatches(const std::string& product, DWORD index, C* patch, C* transforms, DWORD* transformChars) {
  std::u16string packed;
  if (!patch || !transforms || !transformChars) return ERROR_INVALID_PARAMETER;
  if (!productKnown(product, packed)) return ERROR_UNKNOWN_PRODUCT;
  HKEY k = nullptr;
  // The product is known at this point, so a missing Patches key means that it has no patches, and
  // the enumeration ends at once.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, (kProducts + packed + u"\\Patches").c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
    return ERROR_NO_MORE_ITEMS;
  char16_t name[64];
  DWORD nameChars = 64, type = 0;
  char16_t data[512] = {};
  // Two bytes are held back and the array starts zeroed, so the last unit stays a terminator
  // whatever the registry returns.
  DWORD bytes = sizeof data - 2;
  LONG r = RegEnumValueW(k, index, name, &nameChars, nullptr, &type, reinterpret_cast<BYTE*>(data), &bytes);
  RegCloseKey(k);
  if (r != ERROR_SUCCESS) return ERROR_NO_MORE_ITEMS;
  // The value's name is the patch code and its data the transforms, as registerProduct writes
  // them.
  std::string code = utf8(name), tr = utf8(data);
  std::basic_string<C> c, t;
  if constexpr (sizeof(C) == 1) {
    c = hs::utf8ToCp932(code);
    t = hs::utf8ToCp932(tr);
  } else {
    c = utf16(code);
    t = utf16(tr);
  }
  // The caller's patch buffer comes without a size. A code in braces has 32 digits, 4 dashes and 2
  // braces, 38 characters, and takes 39 with the terminator; a longer name would run past such a
  // buffer.
  if (c.size() > 38) return ERROR_FUNCTION_FAILED;
  std::memcpy(patch, c.c_str(), (c.size() + 1) * sizeof(C));
  // The patch code has already been written at this point, so the caller has it even when this
  // answers ERROR_MORE_DATA.
  return copyOut(t, transforms, transformChars);
}

// The property is used directly as the name of a registry value, such as LocalPackage. err is set
// only when no value is returned, so callers test the result first.
std::optional<std::string> productInfo(const std::string& product, const std::string& property, UINT& err) {
  std::u16string packed;
  if (!productKnown(product, packed)) {
    err = ERROR_UNKNOWN_PRODUCT;
    return std::nullopt;
  }
  auto v = regString(kUserData + (u"Products\\" + packed + u"\\InstallProperties"), utf16(property));
  if (!v) err = ERROR_UNKNOWN_PROPERTY;
  return v;
}

void setRegString(const std::u16string& key, const std::u16string& name, const std::string& value) {
  HKEY k = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr) != ERROR_SUCCESS)
    return;
  std::u16string w = utf16(value);
  // The size is in bytes and includes the terminator: "ab" is stored as (2 + 1) * 2 = 6 bytes.
  RegSetValueExW(k, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()), DWORD((w.size() + 1) * 2));
  RegCloseKey(k);
}

// Table and column names cannot be bound as parameters, so they are quoted into the statement; an
// inner quote is doubled, so a"b becomes "a""b".
std::string sqlName(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

// ---- the stand-in's services ------------------------------------------------------------------
namespace hs::msi {

bool writePackage(const std::string& path, const PackageContents& contents) {
  // An old file at this path would keep its tables and make the CREATE TABLE statements fail.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    if (db) sqlite3_close(db);
    return false;
  }
  // Everything is written in one transaction that is committed only if each step succeeded;
  // otherwise closing the connection rolls it back.
  bool ok = sqlite3_exec(db, "BEGIN; CREATE TABLE _SummaryInformation (PID INTEGER PRIMARY KEY, Value)", nullptr,
                         nullptr, nullptr) == SQLITE_OK;
  // A failure is remembered in ok instead of ending the work: later statements still run, but the
  // commit is skipped and the function returns false.
  auto run = [&](const std::string& sql, const std::vector<std::string>& values) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ok = false;
      return;
    }
    // Bytes as they stand: a stream column may hold any byte, a null included.
    for (size_t i = 0; i < values.size(); ++i)
      sqlite3_bind_text(st, int(i + 1), values[i].data(), int(values[i].size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) ok = false;
    sqlite3_finalize(st);
  };
  for (const auto& [pid, value] : contents.summary)
    run("INSERT INTO _SummaryInformation VALUES (" + std::to_string(pid) + ", ?)", {value});
  for (const Table& t : contents.tables) {
    std::string cols, marks;
    for (size_t i = 0; i < t.columns.size(); ++i) {
      // For the columns Property and Value this builds "Property" TEXT, "Value" TEXT and the
      // markers ?, ? so that there is one marker for each column.
      cols += (i ? ", " : "") + sqlName(t.columns[i]) + " TEXT";
      marks += i ? ", ?" : "?";
    }
    run("CREATE TABLE " + sqlName(t.name) + " (" + cols + ")", {});
    for (const auto& row : t.rows) {
      std::vector<std::string> values = row;
      // Makes the row as wide as the table: missing trailing values become empty text and surplus
      // ones are dropped, so the bound values match the markers.
      values.resize(t.columns.size());
      run("INSERT INTO " + sqlName(t.name) + " VALUES (" + marks + ")", values);
    }
  }
  ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

MSIHANDLE openInstallation(const std::string& packagePath, const std::map<std::string, std::string>& properties) {
  auto db = openDb(hs::cp932ToUtf8(packagePath), false);
  if (!db) return 0;
  auto inst = std::make_shared<Installation>();
  inst->packagePath = packagePath;
  sqlite3_stmt* st = nullptr;
  // A package without a Property table is no error; the installation then starts with the
  // properties set below.
  if (db->prepare("SELECT Property, Value FROM Property", &st) == SQLITE_OK) {
    while (db->step(st) == SQLITE_ROW) {
      const unsigned char* k = sqlite3_column_text(st, 0);
      const unsigned char* v = sqlite3_column_text(st, 1);
      if (k && v && *v) inst->props[reinterpret_cast<const char*>(k)] = reinterpret_cast<const char*>(v);
    }
  }
  if (st) sqlite3_finalize(st);
  // Set after the package's own rows, which therefore cannot override it, and before the given
  // properties, which can.
  inst->props["OriginalDatabase"] = hs::cp932ToUtf8(packagePath);
  for (const auto& [k, v] : properties) {
    // An empty given value removes a property that the package defines.
    if (v.empty()) inst->props.erase(k);
    else inst->props[k] = v;
  }
  return add(inst);
}

void closeInstallation(MSIHANDLE install) {
  // Handles of other kinds are left alone. Erasing drops the table's reference; if an action is
  // still running, runAction holds another, and the libraries are freed only once it returns.
  if (get<Installation>(install)) handles().map.erase(install);
}

UINT runAction(MSIHANDLE install, const std::string& action) {
  auto inst = get<Installation>(install);
  if (!inst) return ERROR_INVALID_HANDLE;
  // The package is opened afresh for each run, so the action is looked up in the file as it is
  // now.
  auto db = openDb(hs::cp932ToUtf8(inst->packagePath), false);
  if (!db) return ERROR_INSTALL_PACKAGE_INVALID;
  sqlite3_stmt* st = nullptr;
  std::string type, source, target;
  bool found = false;
  if (db->prepare("SELECT Type, Source, Target FROM CustomAction WHERE Action = ?", &st) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, action.c_str(), -1, SQLITE_TRANSIENT);
    if (db->step(st) == SQLITE_ROW) {
      auto text = [&](int i) {
        const unsigned char* t = sqlite3_column_text(st, i);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
      };
      type = text(0);
      source = text(1);
      target = text(2);
      found = true;
    }
  }
  if (st) sqlite3_finalize(st);
  if (!found) return ERROR_FUNCTION_NOT_CALLED;
  // A reference to the slot in the map, so a library loaded here is found by the next action with
  // the same Source. A failed load leaves the slot null, and the next run tries again.
  HMODULE& mod = inst->modules[source];
  if (!mod) mod = LoadLibraryA(hs::utf8ToCp932(source).c_str());
  if (!mod) return ERROR_INSTALL_FAILURE;
  // The export is called with the installation handle as its only argument, and its result is
  // returned to the caller unchanged.
  auto fn = reinterpret_cast<UINT (*)(MSIHANDLE)>(GetProcAddress(mod, target.c_str()));
  if (!fn) return ERROR_INSTALL_FAILURE;
  // The type is a sum of bits stored as text: 1025 is 0x401 and is deferred, 1 is not.
  const bool deferred = (std::atoi(type.c_str()) & 0x400) != 0;
  std::optional<std::string> savedData;
  if (deferred) {
    // Saved so that the action's data is visible only while it runs. An action may start another
    // one, and each level then puts back what it found.
    if (inst->props.count("CustomActionData")) savedData = inst->props["CustomActionData"];
    // With a property named like the action and holding "x", the action reads CustomActionData =
    // "x". Without one the property is removed, so that the action does not see another action's
    // data.
    auto it = inst->props.find(action);
    if (it != inst->props.end()) inst->props["CustomActionData"] = it->second;
    else inst->props.erase("CustomActionData");
  }
  // inst keeps the installation, and with it the loaded library, alive for the whole call, even if
  // the action's code leads to the installation being closed.
  UINT r = fn(install);
  if (deferred) {
    if (savedData) inst->props["CustomActionData"] = *savedData;
    else inst->props.erase("CustomActionData");
  }
  return r;
}

// An unset property and an invalid handle both give empty text; hasProperty answers false for both
// as well.
std::string property(MSIHANDLE install, const std::string& name) {
  auto inst = get<Installation>(install);
  if (!inst) return {};
  auto it = inst->props.find(name);
  return it == inst->props.end() ? std::string() : it->second;
}
bool hasProperty(MSIHANDLE install, const std::string& name) {
  auto inst = get<Installation>(install);
  return inst && inst->props.count(name);
}
void setProperty(MSIHANDLE install, const std::string& name, const std::string& value) {
  if (auto inst = get<Installation>(install)) {
    if (value.empty()) inst->props.erase(name);
    else inst->props[name] = value;
  }
}
void refuseProperty(MSIHANDLE install, const std::string& name) {
  if (auto inst = get<Installation>(install)) inst->refused.insert(name);
}
// The reference points into the installation, so it must not be used after the installation is
// closed, and messages logged later may move the elements. An invalid handle gives a shared empty
// list.
const std::vector<Message>& messages(MSIHANDLE install) {
  static const std::vector<Message> none;
  auto inst = get<Installation>(install);
  return inst ? inst->messages : none;
}
std::vector<std::string> infoLines(MSIHANDLE install) {
  std::vector<std::string> out;
  for (const Message& m : messages(install))
    if (m.kind == INSTALLMESSAGE_INFO && !m.fields.empty()) out.push_back(m.fields[0]);
  return out;
}
const std::vector<std::pair<std::string, UINT>>& actionsRun(MSIHANDLE install) {
  static const std::vector<std::pair<std::string, UINT>> none;
  auto inst = get<Installation>(install);
  return inst ? inst->actions : none;
}

// The first three groups are reversed as a whole, and in the last two each pair of characters is
// swapped. {12345678-1234-5678-9ABC-DEF012345678} becomes 87654321 4321 8765 A9CB ED0F21436587,
// written without the spaces.
std::string packedCode(const std::string& code) {
  std::string s;
  for (char c : code)
    if (c != '{' && c != '}') s += c;
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (c == '-') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  if (parts.size() < 5) return {};
  std::string out;
  for (int i = 0; i < 3; ++i) out.append(parts[i].rbegin(), parts[i].rend());
  std::string tail = parts[3] + parts[4];
  // The swap below takes two characters at a time, so an odd tail has no packed form.
  if (tail.size() % 2) return {};
  for (size_t i = 0; i < tail.size(); i += 2) {
    out += tail[i + 1];
    out += tail[i];
  }
  return out;
}

void registerProduct(const std::string& productCode, const std::string& packageCode, const std::string& localPackage,
                     const std::vector<InstalledPatch>& patches) {
  std::u16string packed = utf16(packedCode(productCode));
  setRegString(kProducts + packed, u"PackageCode", packageCode);
  setRegString(kUserData + (u"Products\\" + packed + u"\\InstallProperties"), u"LocalPackage", localPackage);
  for (const InstalledPatch& p : patches) {
    // The patch code, as given, becomes the name of a value with empty data; enumPatches reads it
    // back as a patch without transforms.
    setRegString(kProducts + packed + u"\\Patches", utf16(p.code), "");
    setRegString(kUserData + (u"Patches\\" + utf16(packedCode(p.code))), u"LocalPackage", p.localPackage);
  }
}

void registerUpgradeCode(const std::string& upgradeCode, const std::string& productCode) {
  // The key uses the packed upgrade code, but the product code is kept as given in the value's
  // name, which is what MsiEnumRelatedProductsW copies out.
  setRegString(u"SOFTWARE\\Classes\\Installer\\UpgradeCodes\\" + utf16(packedCode(upgradeCode)), utf16(productCode), "");
}

}  // namespace hs::msi

// ---- the installer's calls ------------------------------------------------------------------------
UINT MsiCloseHandle(MSIHANDLE h) {
  if (h == 0) return ERROR_SUCCESS;
  auto it = handles().map.find(h);
  if (it == handles().map.end()) return ERROR_INVALID_HANDLE;
  // An installation stays while its session runs; its handle is closed by the stand-in's reset.
  if (std::dynamic_pointer_cast<Installation>(it->second)) return ERROR_SUCCESS;
  // Drops only the table's reference: a database stays open as long as a view still uses it.
  handles().map.erase(it);
  return ERROR_SUCCESS;
}

UINT MsiOpenDatabaseA(LPCSTR path, LPCSTR persist, MSIHANDLE* db) {
  // persist is a small number in the shape of a pointer and is never read as text.
  return openDatabase(fromA(path), reinterpret_cast<uintptr_t>(persist), db);
}
UINT MsiOpenDatabaseW(LPCWSTR path, LPCWSTR persist, MSIHANDLE* db) {
  return openDatabase(fromW(path), reinterpret_cast<uintptr_t>(persist), db);
}
UINT MsiDatabaseOpenViewA(MSIHANDLE db, LPCSTR query, MSIHANDLE* view) { return openView(db, fromA(query), view); }
UINT MsiDatabaseOpenViewW(MSIHANDLE db, LPCWSTR query, MSIHANDLE* view) { return openView(db, fromW(query), view); }

UINT MsiViewExecute(MSIHANDLE view, MSIHANDLE) {
  auto v = get<View>(view);
  if (!v) return ERROR_INVALID_HANDLE;
  // Rewinds the statement, so executing a view again starts from its first row. The parameter
  // record is not used, so markers in the query stay unbound and count as null.
  sqlite3_reset(v->stmt);
  v->executed = true;
  v->done = false;
  return ERROR_SUCCESS;
}

UINT MsiViewFetch(MSIHANDLE view, MSIHANDLE* record) {
  if (!record) return ERROR_INVALID_PARAMETER;
  *record = 0;
  auto v = get<View>(view);
  if (!v) return ERROR_INVALID_HANDLE;
  if (!v->executed) return ERROR_FUNCTION_FAILED;
  if (v->done) return ERROR_NO_MORE_ITEMS;
  // An error, such as an exhausted step budget, also ends the view: this call answers
  // ERROR_FUNCTION_FAILED and later ones ERROR_NO_MORE_ITEMS until the view is executed again.
  if (int rc = v->db->step(v->stmt); rc != SQLITE_ROW) {
    v->done = true;
    return rc == SQLITE_DONE ? ERROR_NO_MORE_ITEMS : ERROR_FUNCTION_FAILED;
  }
  auto r = std::make_shared<Record>();
  int n = sqlite3_column_count(v->stmt);
  // Column 0 of the query becomes field 1; field 0 is left null.
  r->fields.resize(size_t(n) + 1);
  for (int i = 0; i < n; ++i) {
    if (sqlite3_column_type(v->stmt, i) == SQLITE_NULL) continue;
    const void* b = sqlite3_column_blob(v->stmt, i);
    int bytes = sqlite3_column_bytes(v->stmt, i);
    // The explicit length keeps null bytes inside stream data. SQLite returns a null pointer for a
    // zero-length value, which is why empty text stands in for it.
    r->fields[size_t(i) + 1] = std::string(b ? static_cast<const char*>(b) : "", size_t(bytes));
  }
  *record = add(r);
  return ERROR_SUCCESS;
}

UINT MsiViewClose(MSIHANDLE view) {
  auto v = get<View>(view);
  if (!v) return ERROR_INVALID_HANDLE;
  // The statement is kept, so a closed view can be executed again; MsiCloseHandle is what releases
  // it.
  sqlite3_reset(v->stmt);
  v->executed = false;
  return ERROR_SUCCESS;
}

MSIHANDLE MsiCreateRecord(UINT fields) {
  if (fields > 65535) return 0;
  auto r = std::make_shared<Record>();
  r->fields.resize(size_t(fields) + 1);
  return add(r);
}
UINT MsiRecordGetFieldCount(MSIHANDLE record) {
  auto r = get<Record>(record);
  // The count leaves out field 0. An invalid handle gives the largest UINT, not 0, because a
  // record may have no fields besides field 0.
  return r ? UINT(r->fields.size() - 1) : UINT(-1);
}
namespace {
// The shared check of the record calls: the pointer is non-null exactly when err is ERROR_SUCCESS.
// A record created with 2 fields accepts the indexes 0, 1 and 2.
std::shared_ptr<Record> field(MSIHANDLE record, UINT f, UINT& err) {
  auto r = get<Record>(record);
  err = !r ? ERROR_INVALID_HANDLE : (f >= r->fields.size() ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS);
  return err == ERROR_SUCCESS ? r : nullptr;
}
}  // namespace
UINT MsiRecordGetStringA(MSIHANDLE record, UINT f, LPSTR buf, DWORD* chars) {
  UINT err;
  auto r = field(record, f, err);
  return r ? outA(r->fields[f].value_or(""), buf, chars) : err;
}
UINT MsiRecordGetStringW(MSIHANDLE record, UINT f, LPWSTR buf, DWORD* chars) {
  UINT err;
  auto r = field(record, f, err);
  return r ? outW(r->fields[f].value_or(""), buf, chars) : err;
}
UINT MsiRecordSetStringA(MSIHANDLE record, UINT f, LPCSTR value) {
  UINT err;
  auto r = field(record, f, err);
  // A null value is stored as empty text, not as a null field.
  if (r) r->fields[f] = fromA(value);
  return err;
}
UINT MsiRecordSetStringW(MSIHANDLE record, UINT f, LPCWSTR value) {
  UINT err;
  auto r = field(record, f, err);
  if (r) r->fields[f] = fromW(value);
  return err;
}
UINT MsiRecordSetInteger(MSIHANDLE record, UINT f, int value) {
  UINT err;
  auto r = field(record, f, err);
  if (r) r->fields[f] = std::to_string(value);
  return err;
}
UINT MsiRecordDataSize(MSIHANDLE record, UINT f) {
  UINT err;
  auto r = field(record, f, err);
  // An invalid handle, a bad index, a null field and an empty one all give 0.
  return r && r->fields[f] ? UINT(r->fields[f]->size()) : 0;
}

UINT MsiRecordReadStream(MSIHANDLE record, UINT f, char* buf, DWORD* bytes) {
  UINT err;
  auto r = field(record, f, err);
  if (!r) return err;
  if (!bytes) return ERROR_INVALID_PARAMETER;
  const std::string data = r->fields[f].value_or("");
  if (!buf) {
    *bytes = DWORD(data.size());
    return ERROR_SUCCESS;
  }
  // A shorter buffer gets the first bytes and still a success, and every call starts at the
  // field's first byte. To get the whole field, ask for its size first and read it in one call.
  DWORD n = std::min<DWORD>(*bytes, DWORD(data.size()));
  std::memcpy(buf, data.data(), n);
  *bytes = n;
  return ERROR_SUCCESS;
}

int MsiRecordGetInteger(MSIHANDLE record, UINT f) {
  UINT err;
  auto r = field(record, f, err);
  // The smallest int marks a field without a value. Text that does not start with a number gives 0
  // instead.
  if (!r || !r->fields[f] || r->fields[f]->empty()) return int(0x80000000);
  return std::atoi(r->fields[f]->c_str());
}

UINT MsiGetSummaryInformationA(MSIHANDLE db, LPCSTR path, UINT, MSIHANDLE* info) {
  return summaryInfo(db, fromA(path), info);
}
UINT MsiGetSummaryInformationW(MSIHANDLE db, LPCWSTR path, UINT, MSIHANDLE* info) {
  return summaryInfo(db, fromW(path), info);
}
UINT MsiSummaryInfoGetPropertyA(MSIHANDLE info, UINT pid, UINT* type, INT* intValue, FILETIME* time, LPSTR buf,
                                DWORD* chars) {
  return summaryProperty<char>(info, pid, type, intValue, time, buf, chars);
}
UINT MsiSummaryInfoGetPropertyW(MSIHANDLE info, UINT pid, UINT* type, INT* intValue, FILETIME* time, LPWSTR buf,
                                DWORD* chars) {
  return summaryProperty<char16_t>(info, pid, type, intValue, time, buf, chars);
}

UINT MsiGetPropertyW(MSIHANDLE install, LPCWSTR name, LPWSTR buf, DWORD* chars) {
  auto inst = get<Installation>(install);
  if (!inst || !name) return ERROR_INVALID_HANDLE;
  std::string n = fromW(name);
  if (inst->refused.count(n)) return ERROR_INVALID_HANDLE;
  auto it = inst->props.find(n);
  // An unset property is a success with empty text, so a caller cannot tell it from an empty one.
  return outW(it == inst->props.end() ? std::string() : it->second, buf, chars);
}

UINT MsiSetPropertyW(MSIHANDLE install, LPCWSTR name, LPCWSTR value) {
  auto inst = get<Installation>(install);
  if (!inst) return ERROR_INVALID_HANDLE;
  if (!name || !*name) return ERROR_INVALID_PARAMETER;
  std::string n = fromW(name);
  // A refused property answers a different code here than in MsiGetPropertyW, where it looks like
  // an invalid handle.
  if (inst->refused.count(n)) return ERROR_FUNCTION_FAILED;
  std::string v = fromW(value);
  if (v.empty()) inst->props.erase(n);
  else inst->props[n] = v;
  return ERROR_SUCCESS;
}

int MsiProcessMessage(MSIHANDLE install, INSTALLMESSAGE kind, MSIHANDLE record) {
  auto inst = get<Installation>(install);
  auto r = get<Record>(record);
  if (!inst || !r) return -1;
  hs::msi::Message m;
  m.kind = kind;
  // All fields are copied, field 0 included, so the caller may change or close the record
  // afterwards.
  for (const auto& f : r->fields) m.fields.push_back(f.value_or(""));
  inst->messages.push_back(std::move(m));
  // The answer is the same for every kind of message, so an action never sees a cancel from here.
  return IDOK;
}

UINT MsiDoActionW(MSIHANDLE install, LPCWSTR action) {
  auto inst = get<Installation>(install);
  if (!inst) return ERROR_INVALID_HANDLE;
  if (!action) return ERROR_INVALID_PARAMETER;
  std::string a = fromW(action);
  UINT r = hs::msi::runAction(install, a);
  // Recorded once the action has returned, so an action started from inside another comes before
  // it in the list. Failures are recorded too, including names the package does not have.
  inst->actions.push_back({a, r});
  return r;
}

MSIHANDLE MsiGetActiveDatabase(MSIHANDLE install) {
  auto inst = get<Installation>(install);
  if (!inst) return 0;
  // Each call opens the package again, read-only, under a new handle that the caller has to close.
  auto db = openDb(hs::cp932ToUtf8(inst->packagePath), false);
  return db ? add(db) : 0;
}

UINT MsiEnumPatchesA(LPCSTR product, DWORD index, LPSTR patch, LPSTR transforms, DWORD* transformChars) {
  return enumPatches<char>(fromA(product), index, patch, transforms, transformChars);
}
UINT MsiEnumPatchesW(LPCWSTR product, DWORD index, LPWSTR patch, LPWSTR transforms, DWORD* transformChars) {
  return enumPatches<char16_t>(fromW(product), index, patch, transforms, transformChars);
}
UINT MsiGetProductInfoA(LPCSTR product, LPCSTR property, LPSTR buf, DWORD* chars) {
  UINT err = 0;
  auto v = productInfo(fromA(product), fromA(property), err);
  return v ? outA(*v, buf, chars) : err;
}
UINT MsiGetProductInfoW(LPCWSTR product, LPCWSTR property, LPWSTR buf, DWORD* chars) {
  UINT err = 0;
  auto v = productInfo(fromW(product), fromW(property), err);
  return v ? outW(*v, buf, chars) : err;
}

UINT MsiEnumRelatedProductsW(LPCWSTR upgradeCode, DWORD, DWORD index, LPWSTR product) {
  if (!upgradeCode || !product) return ERROR_INVALID_PARAMETER;
  const std::u16string packed = utf16(hs::msi::packedCode(fromW(upgradeCode)));
  // An empty packed form would open the parent key of all upgrade codes, so a malformed code is
  // refused first.
  if (packed.empty()) return ERROR_INVALID_PARAMETER;
  HKEY k = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, (u"SOFTWARE\\Classes\\Installer\\UpgradeCodes\\" + packed).c_str(), 0,
                    KEY_READ, &k) != ERROR_SUCCESS)
    return ERROR_NO_MORE_ITEMS;
  char16_t name[64] = {};
  DWORD chars = 64;
  LONG r = RegEnumValueW(k, index, name, &chars, nullptr, nullptr, nullptr, nullptr);
  RegCloseKey(k);
  // On input chars is the capacity with the terminator, on output the length without it. At most
  // 38 characters pass, so the copy below fills no more than the 39 that the caller provides.
  if (r != ERROR_SUCCESS || chars > 38) return ERROR_NO_MORE_ITEMS;
  std::memcpy(product, name, (chars + 1) * sizeof(char16_t));
  return ERROR_SUCCESS;
}
