// The product profile of the drawing command library. The same sources build aerodraft (the
// air-conditioning product) and hydrodraft (the sanitary product, with ADFT_SANITARY defined);
// every difference between the two builds is one of the constants below.
#pragma once
#include <cstdint>

#if defined(ADFT_SANITARY)
inline constexpr bool ADFT_IS_SANITARY = true;
#define ADFT_MODULE_NAME "hydrodraft.DLL"
#define ADFT_SEARCH_EXPORT Hydrodraft_Search
#define ADFT_APP_CLASS CHydrodraftApp
#define ADFT_MAIN_SOURCE ".\\hydrodraft.cpp"
#define ADFT_SEARCH_SOURCE ".\\SCD\\SCMDSRCMR.cpp"
#define ADFT_BSUBSET_TEXT "bsubset 601"
#else
inline constexpr bool ADFT_IS_SANITARY = false;
#define ADFT_MODULE_NAME "aerodraft.DLL"
#define ADFT_SEARCH_EXPORT Aerodraft_Search
#define ADFT_APP_CLASS CAerodraftApp
#define ADFT_MAIN_SOURCE ".\\aerodraft.cpp"
#define ADFT_SEARCH_SOURCE ".\\ACD\\ACMDSRCMR.cpp"
#define ADFT_BSUBSET_TEXT "bsubset 501"
#endif

// Step numbers of every driver: base+1 .. base+N.
inline constexpr int16_t ADFT_STEP_BASE = ADFT_IS_SANITARY ? 600 : 500;

// Keyed message numbers and the status codes of the pipe-size file functions are written with
// the air-conditioning product's nibble (0x5004xxxx, 0x5009xxxx, 0x500Axxxx); the sanitary
// build answers the same low bits under 0x6.
constexpr uint32_t adftMsg(uint32_t airConditioningCode) {
  return ADFT_IS_SANITARY ? (airConditioningCode & 0x0FFFFFFFu) | 0x60000000u : airConditioningCode;
}
// Guidance (prompt) numbers: 0x4201, 0x4418, 0x4496-0x4498, 0x4E80-0x4EA1; sanitary adds 0x1000.
constexpr int32_t adftPrompt(int32_t airConditioningPrompt) {
  return ADFT_IS_SANITARY ? airConditioningPrompt + 0x1000 : airConditioningPrompt;
}

// Figure kind of the product's duct and pipe members.
inline constexpr int32_t ADFT_MEMBER_KIND = ADFT_IS_SANITARY ? 0x600 : 0x500;
// Figure kind that the route colourer explodes after copying.
inline constexpr int32_t ADFT_EXPLODE_KIND = ADFT_IS_SANITARY ? 0x650 : 0x550;
// Application number of the flow command's layer "簡易流量".
inline constexpr int16_t ADFT_FLOW_LAYER_APL = ADFT_IS_SANITARY ? 5 : 4;
// Equipment folder index of the history of used pipe-size tables.
inline constexpr int ADFT_EQUIP_DIR_INDEX = ADFT_IS_SANITARY ? 6 : 5;
// Help identifier of the equipment layer display.
inline constexpr uint32_t ADFT_ADISP_HELP_ID = ADFT_IS_SANITARY ? 0x603E9u : 0x503E9u;
