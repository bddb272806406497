// Master-file headers: the magic, the type and the version record.
#include "bfilehead.h"

#include <cstring>

void BCM_CVersion::SetVersion(int32_t first, int32_t second, int32_t third, int32_t fourth, const char* versionText) {
  number[0] = first;
  number[1] = second;
  number[2] = third;
  number[3] = fourth;
  std::memset(text, 0, sizeof text);
  if (versionText) std::strncpy(text, versionText, sizeof text - 1);
}

bool bfileStdVersion(uint16_t type, int32_t out[4]) {
  int32_t v[4];
  if (type == 24327 || type == 24329 || type == 24332 || type == 24334 || type == 24335) {
    const int32_t a[4] = {2, 0, 3, 3};
    std::memcpy(v, a, sizeof v);
  } else if (type == 24321) {
    const int32_t a[4] = {2, 10, 1, 1};
    std::memcpy(v, a, sizeof v);
  } else if (type == 20737 || (type >= 24322 && type <= 24338)) {
    const int32_t a[4] = {2, 0, 1, 1};
    std::memcpy(v, a, sizeof v);
  } else {
    return false;
  }
  std::memcpy(out, v, sizeof v);
  return true;
}

void bfileSetHead(BFL_StdHead* head, uint16_t type, int flag) {
  if (!head) return;
  std::memset(head, 0, sizeof *head);
  std::memcpy(head->magic, "KOVO", 4);
  head->type = type;
  head->hostData[0] = static_cast<uint8_t>(flag);
}

void bfileSetHeadVersion(BFL_StdHead* head, const BCM_CVersion& version) {
  if (!head) return;
  std::memcpy(head->version, version.number, sizeof head->version);
  std::memcpy(head->versionText, version.text, sizeof head->versionText);
}

int bfileCheckHead(const BFL_StdHead* head, uint16_t type, int count, const BCM_CVersion* version, const char* text,
                   int) {
  if (!head || !version || count < 1 || count > 4) return 0;
  if (std::memcmp(head->magic, "KOVO", 4) != 0) return 0;
  for (uint8_t z : head->zero)
    if (z != 0) return 0;
  if (head->type != type) return 0;
  if (std::memcmp(head->version, version->number, sizeof(int32_t) * size_t(count)) != 0) return 0;
  if (text && std::strncmp(head->versionText, text, sizeof head->versionText) != 0) return 0;
  return 1;
}
