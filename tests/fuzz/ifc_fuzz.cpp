// IFC files: the input is a whole file's bytes, loaded by the toolkit. A refused file must say
// why; a loaded one must answer every instance by its number, decode every attribute of every
// instance, answer inverse lookups, and carry the import's geometry layer over its
// representations and profiles (sweeps, faces, mapped items, clipping) and open as a project
// (units, contexts, the spatial trees) without fault.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include "BIFC_CProfileDef.h"
#include "BIFC_CProject.h"
#include "BIFC_CRepresentation.h"
#include "B_CIfcEntity.h"
#include "B_CIfcHolder.h"
#include "bgbifc.h"
#include "figstore.h"
#include "bgb_sheetlimits.h"
#include "framekit.h"
#include "fuzz_scratch.h"
#include "ifcsvr.h"

// The representation's walk in its own coordinates (a project at the world origin).
struct BIFC_RepTestAccess {
  static int getFig(BIFC_CRepresentation& r, unsigned step, BIFC_SweptFigList& f, BIFC_PolyhedronList& p) {
    return r.GetFigConv([](const BIFC_CVect& in, BIFC_CVect& out) { out = in; return true; }, step, f, p);
  }
  static void figures(const BIFC_CRepresentation& r) {
    BIFC_CSweptFigP p;
    BIFC_CSweptFigC c;
    BIFC_CSweptFigA a;
    r.GetSweptFig(true, p);
    r.GetSweptFig(false, p);
    r.GetSweptCir(c);
    r.GetSweptArcW(a);
    BIFC_CVect z;
    r.GetZVect(z);
  }
};

namespace {

// Bounds on the work per input, so that an input of many instances stays quick.
constexpr long kMaxInstances = 4000;
constexpr long kMaxGeometry = 200;
constexpr unsigned kMaxSteps = 64;

void checkValue(const std::shared_ptr<const ifcsvr::Model>& model, const ifcsvr::Value& v, int depth) {
  if (v.kind == ifcsvr::KindEntity) {
    if (!v.entity) fuzzFail("an entity value without its entity");
    if (model->instanceByNumber(v.entity->p21Id()) != v.entity) fuzzFail("a referenced entity is not the model's instance");
  }
  if (v.kind == ifcsvr::KindReal && !std::isfinite(v.real)) fuzzFail("a real that is not finite");
  if (depth > 64) return;
  for (const ifcsvr::Value& m : v.members) checkValue(model, m, depth + 1);
}

B_CIfcEntity handle(const std::shared_ptr<const ifcsvr::Model>& model, ifcsvr::Entity* e) {
  BIFC_CEntityHolder holder{model, e};
  return B_CIfcEntity(&holder);
}

void geometry(const std::shared_ptr<const ifcsvr::Model>& model) {
  if (auto reps = model->instances("IfcShapeRepresentation")) {
    long n = 0;
    for (ifcsvr::Entity* e : reps->items()) {
      if (++n > kMaxGeometry) break;
      BIFC_CRepresentation rep(handle(model, e));
      rep.SetSweepVoidsOut(n % 2 == 0);
      BIFC_SweptFigList figs;
      BIFC_PolyhedronList polys;
      for (unsigned step = 0; step < kMaxSteps && BIFC_RepTestAccess::getFig(rep, step, figs, polys) >= 0; ++step) {
        for (const BIFC_CSweptFigP& f : figs) {
          BIFC_Polyhedron ph;
          BIFC_CRepresentation::SweepP2Polyhedron(f, ph);
        }
      }
      CString text;
      rep.GetErrorLogString(text);
      rep.GetSweepBaseKind();
      rep.GetOnly1SweptItem();
      BIFC_RepTestAccess::figures(rep);
    }
  }
  if (auto profiles = model->instances("IfcProfileDef")) {
    long n = 0;
    for (ifcsvr::Entity* e : profiles->items()) {
      if (++n > kMaxGeometry) break;
      BIFC_CProfileDef def;
      if (def.SetObject(handle(model, e)) <= 0) continue;
      BIFC_PointLists lists;
      def.GetBasePoints(lists);
      def.GetVoidsPoints(lists);
      def.SweepBaseKind();
    }
  }
}

// The project's set-up over the file as the import's survey does it: units, model context and
// the spatial trees, with the import log in the scratch folder.
void project(std::string_view bytes) {
  static const bool workFolder = (BGB_sCSys.pathData.SetDir_Work(fuzzScratch() + "/"), true);
  (void)workFolder;
  // the test build of the element plug-in, over the same test library of bimport this program
  // links (the shipped plug-in would bring the shipped bimport in beside it)
  BIFC_CProject::m_pszPluginName = "bimequip_test.dll";
  const std::string path = fuzzFile("fuzz.ifc");
  fuzzWrite(path, bytes);
  BGB_CIFCImportSet set(path.c_str());
  BIFC_CProject p;
  p.Open(set, 2);
  // the names the survey lists are cut to what a sheet's name holds as they are read
  auto cut = [](const CString& name) { return size_t(name.GetLength()) <= BGB_SHEET_NAME_MAX; };
  for (const auto& e : set.GetSites())
    if (!cut(e.Name)) fuzzFail("a site's name is longer than a sheet's name");
  for (const auto& e : set.GetBuildings())
    if (!cut(e.Name)) fuzzFail("a building's name is longer than a sheet's name");
  for (const auto& e : set.GetStoreys())
    if (!cut(e.Name)) fuzzFail("a storey's name is longer than a sheet's name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
  if (!server) fuzzFail("the toolkit is not created");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const ifcsvr::Model> model = server->loadBytes(bytes, "fuzz.ifc");
  if (!model) {
    if (server->lastError().empty()) fuzzFail("a refused file gives no reason");
    return 0;
  }
  model->schema();
  for (int p = ifcsvr::HeaderName; p <= ifcsvr::HeaderOrganization; ++p) {
    model->headerText(p);
    model->headerList(p);
  }
  if (!model->schemaKnown() && model->instanceCount() != 0) fuzzFail("a model of another schema has instances");
  const long count = std::min(model->instanceCount(), kMaxInstances);
  for (long i = 0; i < count; ++i) {
    ifcsvr::Entity* e = model->instanceAt(i);
    if (!e) fuzzFail("an instance in range is missing");
    if (model->instanceByNumber(e->p21Id()) != e) fuzzFail("an instance is not found by its number");
    // An instance under a name the schema knows as no entity type is kept by its name, but is of
    // no type.
    if (ifcsvr::schemaIsA(e->type(), e->type()) && !e->isA(e->type())) fuzzFail("an instance is not of its own type");
    e->guid();
    e->oid();
    const long n = e->attributeCount();
    for (long a = 0; a < n; ++a) {
      ifcsvr::Attribute attr;
      if (!e->attributeAt(a, attr)) fuzzFail("an attribute in range is missing");
      checkValue(model, attr.value, 0);
      ifcsvr::Attribute byName;
      if (!e->attribute(attr.name, byName)) fuzzFail("an attribute is not found by its name");
    }
    if (i < 64) {
      e->relations("IfcRelAggregates", "RelatingObject");
      e->relations("IfcRelContainedInSpatialStructure", "RelatedElements");
      e->relations("IfcRelDefinesByProperties", "RelatedObjects");
    }
  }
  geometry(model);
  if (model->schemaKnown()) project(bytes);
  return 0;
}
