// The message of a failed file operation (see bfilemsg.h).
#include "bfilemsg.h"

#include <cstdio>

#include "win32/win32.h"

void bfileSetMsg(uint32_t error) {
  char text[96];
  std::snprintf(text, sizeof text, "ファイルにアクセスできません。(エラー %u)", unsigned(error));
  MessageBoxA(nullptr, text, "", MB_OK);
}
