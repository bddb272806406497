// The views of a member drawn in several views (zfg_bziview.h).
#include "zfg_bziview.h"

#include <algorithm>
#include <cstring>

#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "partindex.h"
#include "partindex_internal.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

constexpr int kSupportViews = 5;

// The width of a support of the code: the first size of the settings for its kind of run.
double supportWidth(const char* code) {
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  const double w = std::strncmp(code + 4, "D01SED", 6) == 0   ? b.wh[0][0]
                   : std::strncmp(code + 4, "D01SEC", 6) == 0 ? b.diameter[0]
                                                              : b.pipe[0];
  return w > 0 ? w : 100.0;
}

void addLine(B_CListForm* list, std::initializer_list<tagRPT3> pts) {
  B_CFormVctPt f;
  f.SetDefault(104);
  for (const tagRPT3& p : pts) f.Add(p);
  list->Entry(f);
}

// A support hung from its height down round the run and up again ("コ" turned down), its bar
// drawn as a band of its depth: seen in view `view` (1 to 5), in the view's own x and y.
void supportView(int view, double w, B_CListForm* list) {
  const double h = w, x = w / 2, d = std::max(w / 4, 20.0) / 2;
  switch (view) {
    case 1:   // from above: the bar's band, the rods on its line
      addLine(list, {{-x, -d, 0}, {x, -d, 0}, {x, d, 0}, {-x, d, 0}, {-x, -d, 0}});
      addLine(list, {{-x, 0, 0}, {x, 0, 0}});
      break;
    case 2:   // from the front and from behind: the rods and the bar
    case 5:
      addLine(list, {{-x, h, 0}, {-x, 0, 0}, {x, 0, 0}, {x, h, 0}});
      break;
    default:   // from the side: one rod in front of the other, the bar's end
      addLine(list, {{0, h, 0}, {0, 0, 0}});
      addLine(list, {{-d, 0, 0}, {d, 0, 0}});
      break;
  }
}

// A sleeve or a box part (its flag word marks it as one and as no duct, pipe, flexible or
// refrigerant member).
bool sleevePart(const char* code) {
  const uint32_t f = zfigBziPartFlagOfCode(code);
  if (!(f & 0x1) || !(f & 0x6000)) return false;
  const bool duct = ((f & 0x2) || (f & 0x4)) && !(f & 0x9000);
  const bool pipe = (f & 0x8) && !(f & 0x29000);
  return !duct && !pipe && !(f & 0x1000) && !(f & 0x20000);
}

// A sleeve's base outline seen from above: its axis from its origin one unit along x.
int sleeveView(tagZFG_BziViewReq* q) {
  for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) {
    q->avail[k] = k == 0 ? 1 : 0;
    if (q->lists[k]) q->lists[k]->DelAll();
  }
  if (q->lists[0]) addLine(q->lists[0], {{0, 0, 0}, {1, 0, 0}});
  q->view = 1;
  return 0;
}

// The member family (the high four bits of the kind code) of a refrigerant part (0x3) or of a
// sheath or refrigerant flexible pipe (0x7); 0 for any other code.
int planPictureFamily(const char* code, tagZ_BziSrchData* d) {
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  *d = srch.Data();
  const int family = d->subId >> 12;
  return family == 0x3 || family == 0x7 ? family : 0;
}

// The outline in plan of a refrigerant, sheath or refrigerant flexible pipe part as the part
// engine draws one of the first pipe size of the settings w, about its middle, in view 1 alone:
// a flexible pipe a band of 6 w with its corrugation across it every w / 2; a tee the run of 4 w
// and its branch of 1.5 w off the run's side; a reducer a taper from w to w / 2 over 2 w; a
// refrigerant line its two pipes side by side (gas w, liquid w / 2, w / 2 apart) over 4 w; any
// other part a band of 4 w.
int planPictureView(tagZFG_BziViewReq* q, const tagZ_BziSrchData& d) {
  const double w = AGB_sCSys.block.pipe[0] > 0 ? AGB_sCSys.block.pipe[0] : 50.0, h = w / 2;
  for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) {
    q->avail[k] = k == 0 ? 1 : 0;
    if (q->lists[k]) q->lists[k]->DelAll();
  }
  q->view = 1;
  B_CListForm* l = q->lists[0];
  if (!l) return 0;
  auto band = [&](double x1, double y1, double x2, double y2) {
    addLine(l, {{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}, {x1, y1, 0}});
  };
  switch (hs::parts::Gen(d.generator)) {
    case hs::parts::Gen::Flex:
      band(-3 * w, -h, 3 * w, h);
      for (double x = -3 * w + h; x < 3 * w - 1e-9; x += h) addLine(l, {{x, -h, 0}, {x, h, 0}});
      break;
    case hs::parts::Gen::Tee:
      addLine(l, {{-2 * w, -h, 0}, {2 * w, -h, 0}, {2 * w, h, 0}, {h, h, 0}, {h, 2 * w, 0}, {-h, 2 * w, 0},
                  {-h, h, 0}, {-2 * w, h, 0}, {-2 * w, -h, 0}});
      break;
    case hs::parts::Gen::Socket:
      addLine(l, {{-w, -h, 0}, {w, -h / 2, 0}, {w, h / 2, 0}, {-w, h, 0}, {-w, -h, 0}});
      break;
    case hs::parts::Gen::ReibaiLine:
      band(-2 * w, 0, 2 * w, w);
      band(-2 * w, -h - h, 2 * w, -h);
      break;
    default: band(-2 * w, -h, 2 * w, h); break;
  }
  return 0;
}

int viewsMsg(uint32_t, BGB_CSheet*, uint32_t, void* data) {
  auto* q = static_cast<tagZFG_BziViewReq*>(data);
  if (!q) return 1;
  char code[14] = {0};
  std::memcpy(code, q->code, sizeof q->code);
  if (sleevePart(code)) return sleeveView(q);
  tagZ_BziSrchData part{};
  if (planPictureFamily(code, &part)) return planPictureView(q, part);
  if (!zfigBziHasViews(code)) return 1;
  const double w = supportWidth(code);
  for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) {
    q->avail[k] = k < kSupportViews ? 1 : 0;
    if (!q->lists[k]) continue;
    q->lists[k]->DelAll();
    if (k < kSupportViews) supportView(k + 1, w, q->lists[k]);
  }
  if (q->view < 1 || q->view > kSupportViews) q->view = 1;
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerKindStatic(FIG_KIND_MEMBER, ZFG_MSG_BZI_VIEWS, viewsMsg); }
} registrar;

}  // namespace

int zfigBziIsSupport(const char* code) {
  if (!code || !*code) return 0;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return 0;
  return srch.Data().generator == uint8_t(hs::parts::Gen::Support) ? 1 : 0;
}

int zfigBziViewDirection(int view) { return view >= 1 && view <= 7 ? view : 1; }

// Supports are the members drawn in several views.
int zfigBziHasViews(const char* code) { return zfigBziIsSupport(code); }
