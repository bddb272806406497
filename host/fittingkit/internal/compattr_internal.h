// The stand-in's access to a component's name and design-data attributes: their kept bytes and
// their writing without a message (used when a part is loaded or drawn).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct B_FigNode;
class ZSA_CSiyoAttr;

namespace hs::fit {

std::vector<uint8_t> siyoToBytes(const ZSA_CSiyoAttr& set);
// FALSE for bytes that end inside a record (the records read before stay in the set).
bool siyoFromBytes(const uint8_t* p, size_t n, ZSA_CSiyoAttr* set);
bool setComponentName(B_FigNode* node, const std::string& name);
// An empty set removes the attributes.
bool setComponentSiyo(B_FigNode* node, const ZSA_CSiyoAttr& set);
// The classification block of a part (three names and the stock classification).
bool setComponentClass(B_FigNode* node, const std::string& large, const std::string& middle, const std::string& small,
                       int32_t mark);

}  // namespace hs::fit
