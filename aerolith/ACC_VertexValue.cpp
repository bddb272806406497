// The vertex values of a member (see ACC_VertexValue.h).
#include "ACC_VertexValue.h"

#include <cstring>

#include "ACC_RecInit.h"
#include "bziattr.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"

namespace {

// The attribute query of a group: the reply's bytes (empty when the member has none).
std::vector<uint8_t> query(B_FigNode* member, uint16_t group) {
  tagACC_BziAttrQuery q;
  q.code = int16_t(group);
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, q.AsHost()) != 0 || q.count <= 0 || !q.data) return {};
  const auto* b = static_cast<const uint8_t*>(q.data);
  return std::vector<uint8_t>(b, b + q.dataBytes);
}

template <class T>
T at(const std::vector<uint8_t>& b, size_t off) {
  T v{};
  if (off + sizeof(T) <= b.size()) std::memcpy(&v, b.data() + off, sizeof(T));
  return v;
}

}  // namespace

bool accGetBziVertexValues(B_FigNode* member, std::vector<tagACC_BziVertexValue>* list, double* def) {
  const std::vector<uint8_t> basic = query(member, BZA_BASIC);
  if (basic.size() < 2) return false;
  const uint16_t family = at<uint16_t>(basic, 0);
  const bool round = family == 0x1050 || family == 0x1150;
  double value = 0;
  if (family == 0x7050) {
    value = at<double>(query(member, BZA_ROUTE), 40);
  } else {
    const std::vector<uint8_t> b = query(member, round ? BZA_DUCT : BZA_PIPE);
    if (!b.empty()) value = round ? (at<float>(b, 4) == -1.0f ? double(at<float>(b, 0)) : 0.0) : double(at<int16_t>(b, 6));
    else if (query(member, BZA_VERTEX).size() < sizeof(tagACC_BziVertexValue)) {
      // No size group (a refrigerant pipe) and nothing stored: no default to offer.
      list->clear();
      return false;
    }
  }
  if (def) *def = value;
  const std::vector<uint8_t> stored = query(member, BZA_VERTEX);
  if (stored.size() >= sizeof(tagACC_BziVertexValue)) {
    for (size_t off = 0; off + sizeof(tagACC_BziVertexValue) <= stored.size(); off += sizeof(tagACC_BziVertexValue)) {
      tagACC_BziVertexValue v = at<tagACC_BziVertexValue>(stored, off);
      if (v.value == 0.0) v.value = value;
      list->push_back(v);
    }
    return true;
  }
  if (round && value == 0.0) return false;
  Z_CBziComn bzi(member);
  const int n = bzi.GetVectPoiNum();
  for (int i = 1; i + 1 < n; ++i) {
    tagRPT3 p;
    if (bzi.GetVectPoi(i, &p)) list->push_back({p.x, p.y, p.z, value});
  }
  return false;
}

void accMergeBziVertexValues(const std::vector<tagACC_BziVertexValue>& given, B_FigNode* member) {
  if (given.empty()) return;
  std::vector<tagACC_BziVertexValue> own;
  double def = 0;
  const bool stored = accGetBziVertexValues(member, &own, &def);
  if (stored) {
    // Every inner vertex of the member, with the value stored at it or the default: a vertex the
    // member gained since its values were stored can take a given value too.
    std::vector<tagACC_BziVertexValue> all;
    Z_CBziComn bzi(member);
    const int n = bzi.GetVectPoiNum();
    for (int i = 1; i + 1 < n; ++i) {
      tagRPT3 p;
      if (!bzi.GetVectPoi(i, &p)) continue;
      double value = def;
      for (const tagACC_BziVertexValue& o : own) {
        const tagRPT3 op{o.x, o.y, o.z};
        if (lchkpos3dPtPt(&op, &p)) value = o.value;
      }
      all.push_back({p.x, p.y, p.z, value});
    }
    if (!all.empty()) own = all;
  }
  bool changed = false;
  for (tagACC_BziVertexValue& o : own) {
    const tagRPT3 op{o.x, o.y, o.z};
    for (const tagACC_BziVertexValue& g : given) {
      const tagRPT3 gp{g.x, g.y, g.z};
      if (lchkpos3dPtPt(&op, &gp) && lfigCmpr1D(o.value, g.value) != 0) {
        o.value = g.value;
        changed = true;
      }
    }
  }
  bool keep = false;
  if (changed)
    for (const tagACC_BziVertexValue& o : own) keep = keep || lfigCmpr1D(o.value, def) != 0;
  if (changed && keep) {
    tagACC_BziAttrQuery q;
    q.code = int16_t(BZA_VERTEX);
    q.count = int32_t(own.size());
    q.data = own.data();
    bobjSend(member, ZFG_MSG_ATTR_WRITE, q.AsHost());
    q.data = nullptr;   // the list is ours, not a reply
    return;
  }
  if (changed || !stored) {
    // No value apart from the default: the member keeps none.
    tagACC_BziAttrQuery q;
    q.code = int16_t(BZA_VERTEX);
    q.count = 0;
    bobjSend(member, ZFG_MSG_ATTR_WRITE, q.AsHost());
  }
}
