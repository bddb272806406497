// framekit: the host's message of a failed file operation, told to the user as a message box
// "ファイルにアクセスできません。(エラー N)" with the system error number.
#pragma once
#include <cstdint>

void bfileSetMsg(uint32_t error);
