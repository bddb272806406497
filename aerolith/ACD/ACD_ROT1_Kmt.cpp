// Reading the standard-length master for the route panel's pipe sizes.
#include "ACD_ROT1_Kmt.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "win32/win32.h"


int acdCheckMasterHead(int, const BFL_StdHead* head, uint16_t type) {
  int32_t want[4];
  if (type == 24327 || type == 24329 || type == 24332 || type == 24334 || type == 24335) {
    const int32_t v[4] = {2, 0, 3, 3};
    std::memcpy(want, v, sizeof(want));
  } else if (type == 24321) {
    const int32_t v[4] = {2, 10, 1, 1};
    std::memcpy(want, v, sizeof(want));
  } else if (type == 20737 || (type >= 24322 && type <= 24338)) {
    const int32_t v[4] = {2, 0, 1, 1};
    std::memcpy(want, v, sizeof(want));
  } else {
    return 0;
  }
  if (!head) return 0;
  if (std::memcmp(head->magic, "KOVO", 4) != 0) return 0;
  for (uint8_t z : head->zero) {
    if (z != 0) return 0;
  }
  if (head->type != type) return 0;
  return std::memcmp(head->version, want, sizeof(want)) == 0 ? 1 : 0;
}

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool sameFamily(const char* recordFamily, const char* family) {
  for (int i = 0; i < 4; ++i) {
    unsigned char a = static_cast<unsigned char>(recordFamily[i]);
    if (a == 0) return family[i] == 0;
    if (std::toupper(a) != static_cast<unsigned char>(family[i])) return false;
  }
  return true;
}

// One pass over the records after the header; true with the items of the first record of the
// family.
bool findRecord(std::FILE* f, long fileSize, const char* family, std::vector<int16_t>& sizes) {
  if (std::fseek(f, static_cast<long>(sizeof(BFL_StdHead)), SEEK_SET) != 0) return false;
  long pos = static_cast<long>(sizeof(BFL_StdHead));
  for (;;) {
    ACD_StdLenRecord rec;
    if (fileSize - pos < static_cast<long>(sizeof(rec))) return false;
    if (std::fread(&rec, sizeof(rec), 1, f) != 1) return false;
    pos += static_cast<long>(sizeof(rec));
    if (rec.itemCount < 0) return false;
    long itemBytes = static_cast<long>(rec.itemCount) * static_cast<long>(sizeof(ACD_StdLenItem));
    if (fileSize - pos < itemBytes) return false;
    char code[5];
    std::memcpy(code, rec.family, 4);
    code[4] = 0;
    if (sameFamily(code, family)) {
      sizes.clear();
      sizes.reserve(static_cast<size_t>(rec.itemCount));
      for (int i = 0; i < rec.itemCount; ++i) {
        ACD_StdLenItem item;
        if (std::fread(&item, sizeof(item), 1, f) != 1) return false;
        sizes.push_back(item.size);
      }
      return true;
    }
    if (std::fseek(f, itemBytes, SEEK_CUR) != 0) return false;
    pos += itemBytes;
  }
}

}  // namespace

AcdStdLenRead acdReadStdLengthSizes(const std::string& path, const char* family,
                                    std::vector<int16_t>& sizes) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(hs::mapPath(path).c_str(), "rb"));
  if (!f) return AcdStdLenRead::Unusable;
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return AcdStdLenRead::Unusable;
  long fileSize = std::ftell(f.get());
  if (fileSize < static_cast<long>(sizeof(BFL_StdHead))) return AcdStdLenRead::Unusable;
  std::rewind(f.get());
  BFL_StdHead head;
  if (std::fread(&head, sizeof(head), 1, f.get()) != 1) return AcdStdLenRead::Unusable;
  if (!acdCheckMasterHead(0, &head, ACD_KMT_TYPE_TEIJAK)) return AcdStdLenRead::Unusable;

  // Only the file's family is upper-cased: the usage row's family is compared as it stands.
  char key[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 4 && family && family[i]; ++i) key[i] = family[i];
  std::vector<int16_t> found;
  if (findRecord(f.get(), fileSize, key, found) || findRecord(f.get(), fileSize, "PFLG", found)) {
    sizes = std::move(found);
    return AcdStdLenRead::Found;
  }
  return AcdStdLenRead::NotFound;
}
