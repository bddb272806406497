// The toolkit's server: creation by program identifier, loading, GUID texts.
#include <cstdio>
#include <cstring>
#include <random>

#include "ifcsvr.h"
#include "reader.h"
#include "schema.h"

namespace ifcsvr {
namespace {

// The character table of the published IFC GlobalId compression, in digit order.
constexpr char kGlobalIdTable[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
// The toolkit's base-85 digits (the Z85 set: printable, no quotes, no backslash).
constexpr char kBase85Table[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

// Takes exactly 32 hex digits of either case, with no dashes or braces. An even position writes
// the high half of a byte and the odd one after it adds the low half: "4F" gives 0x40, then 0x4F.
// A bad digit can leave `out` partly written, so callers use it only on true.
bool hexToBytes(std::string_view hex, unsigned char (&out)[16]) {
  if (hex.size() != 32) return false;
  for (int i = 0; i < 32; ++i) {
    char c = hex[static_cast<std::size_t>(i)];
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    if (i % 2 == 0)
      out[i / 2] = static_cast<unsigned char>(d << 4);
    else
      out[i / 2] = static_cast<unsigned char>(out[i / 2] | d);
  }
  return true;
}

// Writes upper case, so a GUID given in lower-case hex comes back from an encode and decode round
// trip in upper case.
std::string bytesToHex(const unsigned char (&b)[16]) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : b) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

class ServerImpl final : public Server {
 public:
  ServerImpl() { std::memcpy(table_, kGlobalIdTable, 64); }

  // A table that is not 64 distinct printable ASCII characters is ignored without a message and
  // the one in use stays.
  void setGlobalIdTable(std::string_view t) override {
    if (t.size() != 64) return;
    for (std::size_t i = 0; i < 64; ++i) {
      unsigned char c = static_cast<unsigned char>(t[i]);
      // find gives the first occurrence, so another position than i means a repeated character,
      // which would leave decodeGlobalId unable to tell two digits apart.
      if (c <= 0x20 || c >= 0x7F || t.find(t[i]) != i) return;
    }
    std::memcpy(table_, t.data(), 64);
  }

  std::shared_ptr<const Model> load(const std::string& path) override {
    error_.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
      error_ = path + ": cannot open the file";
      return nullptr;
    }
    std::string bytes;
    char buf[1 << 16];
    std::size_t n;
    // The size only reserves memory. When the seek fails, the loop below still reads until fread
    // returns 0.
    if (std::fseek(f, 0, SEEK_END) == 0) {
      long size = std::ftell(f);
      if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
      std::fseek(f, 0, SEEK_SET);
    }
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    // fread returns 0 both at the end of the file and on an error; the stream's error flag tells
    // them apart and has to be read before fclose.
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) {
      error_ = path + ": cannot read the file";
      return nullptr;
    }
    return build(std::move(bytes), path);
  }

  std::shared_ptr<const Model> loadBytes(std::string_view bytes, const std::string& name) override {
    error_.clear();
    return build(std::string(bytes), name);
  }

  // Refers to the member itself, so the text changes with the next load; a caller that needs it
  // longer copies it.
  const std::string& lastError() const override { return error_; }

  std::string genGuid() override {
    unsigned char b[16];
    std::random_device rd;
    for (int i = 0; i < 16; i += 4) {
      uint32_t r = rd();
      std::memcpy(b + i, &r, 4);
    }
    // The masks keep the random bits and force only the tag bits: 0xA7 in byte 6 becomes 0x47,
    // 0xC5 in byte 8 becomes 0x85.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
    return encodeGlobalId(bytesToHex(b));
  }

  std::string encodeBase85(std::string_view hex) const override {
    unsigned char b[16];
    if (!hexToBytes(hex, b)) return {};
    std::string out;
    for (int g = 0; g < 4; ++g) {
      // Each group is a big-endian 32-bit number. Five digits hold it because 85^5 is 4437053125,
      // just above 2^32, so the result is 20 characters long.
      uint32_t v = (uint32_t{b[4 * g]} << 24) | (uint32_t{b[4 * g + 1]} << 16) | (uint32_t{b[4 * g + 2]} << 8) | b[4 * g + 3];
      char d[5];
      // Digits come out lowest first and are stored from the back; leading zeros stay, so the
      // value 86 gives 00011.
      for (int i = 4; i >= 0; --i) {
        d[i] = kBase85Table[v % 85];
        v /= 85;
      }
      out.append(d, 5);
    }
    return out;
  }

  std::string decodeBase85(std::string_view text) const override {
    if (text.size() != 20) return {};
    unsigned char b[16];
    for (int g = 0; g < 4; ++g) {
      uint64_t v = 0;
      for (int i = 0; i < 5; ++i) {
        const char* at = std::strchr(kBase85Table, text[static_cast<std::size_t>(5 * g + i)]);
        // strchr also matches the table's closing zero when the text contains a zero byte; the
        // second test rejects that.
        if (!at || !*at) return {};
        v = v * 85 + static_cast<uint64_t>(at - kBase85Table);
      }
      // Five digits can reach 4437053124, beyond 32 bits; such a group is refused, not cut down.
      // This is why v has 64 bits.
      if (v > 0xFFFFFFFFu) return {};
      for (int i = 0; i < 4; ++i) b[4 * g + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    }
    return bytesToHex(b);
  }

  // 22 digits of base 64: the first byte in two digits, then five groups of three bytes in
  // four digits each.
  std::string encodeGlobalId(std::string_view hex) const override {
    unsigned char b[16];
    if (!hexToBytes(hex, b)) return {};
    std::string out;
    auto put = [&](uint32_t v, int digits) {
      char d[4];
      for (int i = digits - 1; i >= 0; --i) {
        d[i] = table_[v % 64];
        v /= 64;
      }
      out.append(d, static_cast<std::size_t>(digits));
    };
    // Byte 255 is 3 * 64 + 63, so the first digit of the pair is 0 to 3. The 24 bits of each later
    // group fill four digits exactly.
    put(b[0], 2);
    for (int g = 0; g < 5; ++g) put((uint32_t{b[1 + 3 * g]} << 16) | (uint32_t{b[2 + 3 * g]} << 8) | b[3 + 3 * g], 4);
    return out;
  }

  std::string decodeGlobalId(std::string_view text) const override {
    if (text.size() != 22) return {};
    auto digit = [&](char c) -> int {
      // The search is bounded to 64 because table_ has no closing zero.
      const void* at = std::memchr(table_, c, 64);
      return at ? static_cast<int>(static_cast<const char*>(at) - table_) : -1;
    };
    unsigned char b[16];
    auto get = [&](std::size_t from, int digits, uint32_t& v) {
      v = 0;
      for (int i = 0; i < digits; ++i) {
        int d = digit(text[from + static_cast<std::size_t>(i)]);
        if (d < 0) return false;
        v = v * 64 + static_cast<uint32_t>(d);
      }
      return true;
    };
    uint32_t v = 0;
    // Two digits could hold up to 4095, but they stand for one byte, so anything above 255 is
    // refused.
    if (!get(0, 2, v) || v > 255) return {};
    b[0] = static_cast<unsigned char>(v);
    for (int g = 0; g < 5; ++g) {
      if (!get(2 + 4 * static_cast<std::size_t>(g), 4, v)) return {};
      b[1 + 3 * g] = static_cast<unsigned char>(v >> 16);
      b[2 + 3 * g] = static_cast<unsigned char>(v >> 8);
      b[3 + 3 * g] = static_cast<unsigned char>(v);
    }
    return bytesToHex(b);
  }

 private:
  std::shared_ptr<const Model> build(std::string bytes, const std::string& name) {
    auto model = std::make_shared<detail::ModelImpl>();
    if (!model->load(std::move(bytes), name, error_)) return nullptr;
    return model;
  }

  char table_[64];
  std::string error_;
};

}  // namespace

std::unique_ptr<Server> createServer(std::string_view progId) {
  if (!schema::equalNoCase(progId, kProgId)) return nullptr;
  return std::make_unique<ServerImpl>();
}

}  // namespace ifcsvr
