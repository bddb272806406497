// Reading the standard-length master for the route panel's pipe sizes.
#include "ACD_ROT1_Kmt.h"

#include <cctype>
#include <cstring>

#include "mfc/afxfile.h"


int acdCheckMasterHead(int, const BFL_StdHead* head, uint16_t type) {
  // The version a master file of the type must carry; a type without one fails unread.
  int32_t want[4];
  if (!bfileStdVersion(type, want)) return 0;
  BCM_CVersion version;
  version.SetVersion(want[0], want[1], want[2], want[3], nullptr);
  return bfileCheckHead(head, type, 4, &version, nullptr, 0);
}

namespace {

// Reads exactly one record; false at the end of the file.
template <class T>
bool readOne(CFile& f, T* out) {
  return f.Read(out, sizeof(T)) == sizeof(T);
}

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
bool findRecord(CFile& f, long fileSize, const char* family, std::vector<int16_t>& sizes) {
  f.Seek(static_cast<LONGLONG>(sizeof(BFL_StdHead)), CFile::begin);
  long pos = static_cast<long>(sizeof(BFL_StdHead));
  for (;;) {
    ACD_StdLenRecord rec;
    if (fileSize - pos < static_cast<long>(sizeof(rec))) return false;
    if (!readOne(f, &rec)) return false;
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
        if (!readOne(f, &item)) return false;
        sizes.push_back(item.size);
      }
      return true;
    }
    f.Seek(itemBytes, CFile::current);
    pos += itemBytes;
  }
}

}  // namespace

AcdStdLenRead acdReadStdLengthSizes(const std::string& path, const char* family,
                                    std::vector<int16_t>& sizes) {
  CFile f;
  if (!f.Open(path.c_str(), CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) return AcdStdLenRead::Unusable;
  try {
    long fileSize = static_cast<long>(f.GetLength());
    if (fileSize < static_cast<long>(sizeof(BFL_StdHead))) return AcdStdLenRead::Unusable;
    BFL_StdHead head;
    if (!readOne(f, &head)) return AcdStdLenRead::Unusable;
    if (!acdCheckMasterHead(0, &head, ACD_KMT_TYPE_TEIJAK)) return AcdStdLenRead::Unusable;

    // Only the file's family is upper-cased: the usage row's family is compared as it stands.
    char key[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 4 && family && family[i]; ++i) key[i] = family[i];
    std::vector<int16_t> found;
    if (findRecord(f, fileSize, key, found) || findRecord(f, fileSize, "PFLG", found)) {
      sizes = std::move(found);
      return AcdStdLenRead::Found;
    }
    return AcdStdLenRead::NotFound;
  } catch (CFileException* e) {
    e->Delete();   // a read or seek that failed: the file cannot be used
    return AcdStdLenRead::Unusable;
  }
}
