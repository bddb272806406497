// The view record of a drawing (BGB_CSide): whether the drawing is a plan or a section, the
// plan views that list it and, for a section, the section it was cut along. Every drawing
// carries one (BGB_CZum::side); a new drawing is a plan view with no entries.
#pragma once
#include <cstdint>
#include <vector>
#include "geomtypes.h"

struct BGB_CZum;

// Kinds of plan: 0 and 1 are plan views, 2 a section.
enum : int32_t {
  BGB_PLAN_PLAIN = 0,
  BGB_PLAN_VIEW = 1,
  BGB_PLAN_SECTION = 2,
};

// One entry of a plan view's list: the drawing it names.
struct tagBGB_Heimen {
  int16_t zid = 0;
  int16_t reserved = 0;
};

// One entry of a drawing's connection list (8 bytes): the linked drawing's id, its key and
// whether the link takes effect.
struct tagBGB_ConnectInf {
  int16_t zid = 0;
  int16_t key = 0;
  int32_t effect = 0;
};
static_assert(sizeof(tagBGB_ConnectInf) == 8);

// The section entry of a section drawing.
struct tagBGB_Danmen {
  char name[104] = {};          // name of the plan drawing the section was cut from (CP932)
  BGB_CZum* plan = nullptr;     // that plan drawing, null when it has none (cleared when it closes)
  int32_t kind = 1;             // 1 front (along the plan's x), 2 right side (along y), 3 along p1-p2
  double value = 0;
  tagRPT p1, p2, p3;            // cut line and a point on the side the section looks toward
  tagRVCT3 axis;                // section line in space
};

class BGB_CSide {
 public:
  int32_t GetKindOfPlan() const { return m_kind; }
  void SetKindOfPlan(int32_t kind) { m_kind = kind; }
  double GetDepth() const { return m_depth; }
  void SetDepth(double d) { m_depth = d; }

  // Plan entries, numbered from 1.
  int GetHeimenInfNum() const { return static_cast<int>(m_plans.size()); }
  int IsHeimenInf(int i) const { return i >= 1 && i <= GetHeimenInfNum() ? 1 : 0; }
  tagBGB_Heimen* GetHeimenInf(int i) { return IsHeimenInf(i) ? &m_plans[i - 1] : nullptr; }
  // Walk of the entries: the first one, then the next after the last one answered; null at the end.
  tagBGB_Heimen* GetFirstHeimenInf() {
    m_cursor = 1;
    return GetHeimenInf(m_cursor);
  }
  tagBGB_Heimen* GetNextHeimenInf() { return GetHeimenInf(++m_cursor); }
  void AddHeimenInf(const tagBGB_Heimen& h) { m_plans.push_back(h); }
  void RemoveHeimenInf(int16_t zid) {
    for (size_t i = m_plans.size(); i-- > 0;)
      if (m_plans[i].zid == zid) m_plans.erase(m_plans.begin() + static_cast<long>(i));
  }

  // The section entry.
  int IsDanmenInf() const { return m_hasSection ? 1 : 0; }
  tagBGB_Danmen* GetDanmenInf() { return m_hasSection ? &m_section : nullptr; }
  // A section along a line keeps the line running to the right of one who looks toward its
  // third point: when that point lies right of the way from p1 to p2, the two are swapped.
  void SetDanmenInf(const tagBGB_Danmen* d) {
    m_hasSection = d != nullptr;
    m_section = d ? *d : tagBGB_Danmen{};
    tagBGB_Danmen& s = m_section;
    if (m_hasSection && s.kind == 3 &&
        (s.p2.x - s.p1.x) * (s.p3.y - s.p1.y) - (s.p2.y - s.p1.y) * (s.p3.x - s.p1.x) < 0) {
      const tagRPT t = s.p1;
      s.p1 = s.p2;
      s.p2 = t;
    }
  }
  void ClearDanmenInf() { SetDanmenInf(nullptr); }
  void ClearAllHeimenInf() {
    m_plans.clear();
    m_cursor = 0;
  }

  // The key under which the drawing's connection list names its plan (0: none).
  int16_t GetConnectKeyToHeimen() const { return m_planKey; }
  void SetConnectKeyToHeimen(int16_t key) { m_planKey = key; }

  // The connection list: the drawings this one is linked to, each under its key (258 to 276),
  // with the switch that makes the link take effect; and the word that follows the list.
  std::vector<tagBGB_ConnectInf>& ConnectList() { return m_connects; }
  int32_t& ConnectWord() { return m_connectWord; }

 private:
  int32_t m_kind = BGB_PLAN_VIEW;
  double m_depth = 0;
  std::vector<tagBGB_Heimen> m_plans;
  int m_cursor = 0;
  bool m_hasSection = false;
  tagBGB_Danmen m_section;
  int16_t m_planKey = 0;
  std::vector<tagBGB_ConnectInf> m_connects;
  int32_t m_connectWord = 0;
};
