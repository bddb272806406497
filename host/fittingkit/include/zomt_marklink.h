// The members an omission mark that is a figure of its own stands for: a bulk omission symbol
// (figure kind ZOM_KIND_OMIT_SYMBOL, zom_omitend.h) keeps the figure numbers of the members it
// was drawn across, and a member it no longer breaks is taken off its list.
//
//   0xC005EA65  the mark's linked members into `Z_COmitGetLinkAttr*` (the list is emptied first),
//               in the order the mark keeps them. 0; FIG_MSG_REFUSED for a figure that is no
//               live mark.
//   0x8005EA64  the mark's linked members written from `Z_COmitGetLinkAttr*` (numbers of figures
//               that are no live members of the drawing are dropped; the mark keeps its place
//               and band). 0; FIG_MSG_REFUSED for no live mark, no list, or a list left empty.
//   0x8005EA66  the mark is told that it is about to go, its last member released (no data);
//               recorded in the session log. 0; FIG_MSG_REFUSED for no live mark.
#pragma once
#include <cstdint>
#include <vector>

enum : uint32_t {
  ZOM_MSG_MARK_LINKS = 0xC005EA65u,
  ZOM_MSG_MARK_SET_LINKS = 0x8005EA64u,
  ZOM_MSG_MARK_RELEASED = 0x8005EA66u,
};

// One member linked to a mark: its figure number.
struct tagZOB_COmitLinkBzi {
  int32_t id = 0;
};
static_assert(sizeof(tagZOB_COmitLinkBzi) == 4);

// The members linked to one omission mark.
class __attribute__((visibility("default"))) Z_COmitGetLinkAttr {
 public:
  virtual ~Z_COmitGetLinkAttr() = default;
  int GetSize() const { return static_cast<int>(m_links.size()); }
  tagZOB_COmitLinkBzi& operator[](int i) { return m_links.at(static_cast<size_t>(i)); }
  const tagZOB_COmitLinkBzi& operator[](int i) const { return m_links.at(static_cast<size_t>(i)); }
  void Add(int32_t id) { m_links.push_back({id}); }
  void RemoveAll() { m_links.clear(); }
  // Takes every entry of the member `id` off the list; the number taken.
  int Remove(int32_t id) {
    const size_t before = m_links.size();
    std::erase_if(m_links, [id](const tagZOB_COmitLinkBzi& l) { return l.id == id; });
    return static_cast<int>(before - m_links.size());
  }

 private:
  std::vector<tagZOB_COmitLinkBzi> m_links;
};
