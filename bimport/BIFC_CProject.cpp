// The import project: opening an IFC file, its units, model context and spatial trees, the
// filling of the host's import settings, and the plug-in bimequip.
#include "BIFC_CProject.h"
#include <algorithm>
#include <utility>
#include "BIFC_CImportDlg.h"
#include "BIFC_CLogManager.h"
#include "BIFC_CProductTree.h"
#include "BIFC_CRepresentation.h"
#include "B_CIfcFile.h"
#include "bgbifc.h"
#include "geomkit.h"

namespace {
const char kProject[] = "BIFC_CProject";

// The plug-in stays loaded from its first load until this library is unloaded, as a host keeps
// the libraries it has started: later imports find it in memory instead of mapping and starting
// it again. Each project still loads it for itself, so a plug-in that is gone is still noticed.
struct ResidentPlugin {
  // Null until a project has found the plug-in with its entry function; the reference held here is
  // separate from those of the projects.
  HMODULE module = nullptr;
  ResidentPlugin() = default;
  ResidentPlugin(const ResidentPlugin&) = delete;
  ResidentPlugin& operator=(const ResidentPlugin&) = delete;
  ~ResidentPlugin() {
    if (module) FreeLibrary(module);
  }
};
ResidentPlugin& residentPlugin() {
  // A function-local static is created at first use, and its destructor gives the reference back
  // when the library's statics are destroyed.
  static ResidentPlugin plugin;
  return plugin;
}
}  // namespace

// Used as a stack: the constructor pushes, the destructor pops, and GetSchema() answers for the
// project on top.
std::vector<BIFC_CProject*> BIFC_CProject::m_vOpenPoject;
const char* BIFC_CProject::m_pszPluginName = "bimequip.dll";

BIFC_CProject::BIFC_CProject() {
  m_vOpenPoject.push_back(this);
  LoadPlugin();
}

// The plug-in is optional. Without the library or its ElementImport function both members end up
// null, and the project still works as an importer of the file itself.
void BIFC_CProject::LoadPlugin() {
  m_hPlugin = LoadLibraryA(m_pszPluginName);
  if (!m_hPlugin) return;
  m_pElementImport = reinterpret_cast<BIFC_ElementImportFunc>(GetProcAddress(m_hPlugin, "ElementImport"));
  if (!m_pElementImport) {
    FreeLibrary(m_hPlugin);
    m_hPlugin = nullptr;
    return;
  }
  // A second load of the same library only raises its reference count. This reference keeps it
  // mapped after the project's own FreeLibrary(), and it is taken only once the entry function has
  // been found.
  if (!residentPlugin().module) residentPlugin().module = LoadLibraryA(m_pszPluginName);
}

BIFC_CProject::~BIFC_CProject() {
  // The trees and the file go first, while the plug-in is still loaded.
  Close();
  if (m_hPlugin) FreeLibrary(m_hPlugin);
  m_hPlugin = nullptr;
  m_pElementImport = nullptr;
  // Removes the newest entry, whichever project is ending, so projects have to be destroyed in the
  // reverse order of their construction.
  if (!m_vOpenPoject.empty()) m_vOpenPoject.pop_back();
}

// A copy shares nothing that it would free twice: it gets the file information, the settings
// pointer and the geometry, but opens no file and loads the plug-in for itself.
BIFC_CProject::BIFC_CProject(const BIFC_CProject& other) : BIFC_CProject() { *this = other; }

// Closes whatever this project had open and then takes over plain data. Trees, node index, path
// and unit settings are not taken over, so the copy has no nodes to search and GenGUID() gives an
// empty string until Open() is called.
BIFC_CProject& BIFC_CProject::operator=(const BIFC_CProject& other) {
  if (this == &other) return *this;
  Close();
  m_FileInfo = other.m_FileInfo;
  m_nSchema = other.m_nSchema;
  m_Project = other.m_Project;
  m_ModelContext = other.m_ModelContext;
  m_Origin = other.m_Origin;
  m_TrueNorth = other.m_TrueNorth;
  m_pSettings = other.m_pSettings;
  m_bOpenedBySettings = other.m_bOpenedBySettings;
  return *this;
}

// Can be called repeatedly, as each step leaves its member null, empty or false. The trees are
// deleted before the file because their nodes hold products made from its entities.
void BIFC_CProject::Close() {
  for (BIFC_CProductTree* t : m_vTrees) delete t;
  m_vTrees.clear();
  // The index holds bare pointers to the nodes just deleted, so it must be emptied together with
  // the trees.
  m_mapNodes.clear();
  m_nNodesFor = 0;
  if (m_pIfcFile) {
    BIFC_CGeometry::ForgetPoints();
    BIFC_CFaceBound::ForgetShared();
  }
  delete m_pIfcFile;
  m_pIfcFile = nullptr;
  // The unit settings belong to BIFC_CGeometry, not to the project. The flags make sure that only
  // a project that set them in SetupUnits() resets them; otherwise closing an unopened project
  // would disturb the units of another.
  if (m_bAnglePushed) BIFC_CGeometry::ResetAngleType();
  if (m_bLengthPushed) BIFC_CGeometry::ResetLengthToMM();
  m_bAnglePushed = m_bLengthPushed = false;
  m_strPath.Empty();
  m_mapSheets.clear();
  m_pCurSheet = nullptr;
}

// The schema of the most recently constructed project: 0x230 after IFC2X3 was recognised, -1 after
// another schema, and 0 when there is no project.
int16_t BIFC_CProject::GetSchema() { return m_vOpenPoject.empty() ? 0 : int16_t(m_vOpenPoject.back()->m_nSchema); }

void BIFC_CProject::GetFileInfo() {
  // Starts from an empty record so that no text of an earlier file remains, also when no file is
  // open.
  m_FileInfo = CFileInformation();
  if (!m_pIfcFile) return;
  m_FileInfo.m_strSchema = m_pIfcFile->GetHeaderText(2);
  m_FileInfo.m_strName = m_pIfcFile->GetHeaderText(1);
  m_pIfcFile->GetHeaderList(4, ";", m_FileInfo.m_strDescription);
  m_FileInfo.m_strImplementationLevel = m_pIfcFile->GetHeaderText(5);
  m_pIfcFile->GetHeaderList(10, ";", m_FileInfo.m_strAuthor);
  m_FileInfo.m_strTimeStamp = m_pIfcFile->GetHeaderText(3);
  m_FileInfo.m_strExchangeStructure = m_pIfcFile->GetHeaderText(9);
  m_pIfcFile->GetHeaderList(11, ";", m_FileInfo.m_strOrganization);
  m_FileInfo.m_strPreprocessor = m_pIfcFile->GetHeaderText(6);
  m_FileInfo.m_strOriginatingSystem = m_pIfcFile->GetHeaderText(7);
  m_FileInfo.m_strAuthorization = m_pIfcFile->GetHeaderText(8);
}

void BIFC_CProject::GetProjAttr(CProjAttribute& out) const {
  if (!m_Project.IsValid()) return;
  m_Project.GetAttr("GlobalId", out.GlobalId);
  m_Project.GetAttr("Name", out.Name);
  m_Project.GetAttr("Description", out.Description);
  m_Project.GetAttr("ObjectType", out.ObjectType);
  m_Project.GetAttr("LongName", out.LongName);
  m_Project.GetAttr("Phase", out.Phase);
}

// Returns 0 on success, 1 when the dialog is not confirmed, 2 without a spatial structure or, in
// mode 1, without entries to refresh, -1 for another schema and -2 when loading fails. Mode 1
// refreshes existing settings, mode 2 fills them without a dialog, and other modes fill them and
// show the dialog. After a result of 1, 2 or -1 the file stays loaded until Close().
int BIFC_CProject::Open(BGB_CIFCImportSet& settings, int mode) {
  BIFC_CLogManager unit(settings.Path());
  Close();
  m_pIfcFile = new B_CIfcFile();
  if (!m_pIfcFile->Load(settings.Path())) {
    // the reader's reason (the line and what it expected there) before the file object goes
    BIFC_CLogManager::Failed(kProject, "Open", m_pIfcFile->GetLoadError(), -1);
    Close();
    BIFC_CLogManager::Error(kProject, "Open", "((B_CIfcFile*)m_pIfcFile)->Load()", -1);
    return -2;
  }
  GetFileInfo();
  if (m_FileInfo.m_strSchema.CompareNoCase("IFC2X3") != 0) {
    m_nSchema = -1;
    BIFC_CLogManager::Unsupported(kProject, "Open", "Schema is not 2X3", -1);
    return -1;
  }
  m_nSchema = 0x230;
  if (!SetupProject()) {
    BIFC_CLogManager::Failed(kProject, "Open", "SetupProject()", -1);
    return 2;
  }
  if (mode == 1) {
    m_bOpenedBySettings = true;
    if (settings.GetSites().empty() && settings.GetBuildings().empty() && settings.GetStoreys().empty()) return 2;
    // FillSpatial() clears its target first, so the file's present state goes into a separate set.
    // Filling the caller's settings directly would lose the entries that are to be refreshed.
    BGB_CIFCImportSet fresh(settings.Path(), nullptr);
    FillSpatial(fresh);
    // Matches entries by GUID, so a storey renamed in the file is still found and takes the new
    // name. An entry that the file no longer has is kept and reported as a warning; elements new
    // in the file are not added.
    auto refresh = [](auto& own, const auto& now, const char* what, auto&& copy) {
      for (auto& e : own) {
        auto it = std::find_if(now.begin(), now.end(), [&](const auto& n) { return n.GUID == e.GUID; });
        if (it == now.end()) {
          CString line;
          line.Format("%s [%s] Not Exist", what, static_cast<const char*>(e.Name));
          BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN, line, -1);
        } else {
          e.Name = it->Name;
          copy(e, *it);
        }
      }
    };
    // Sites and buildings take over the name alone; storeys also take FL and BaseZ.
    auto none = [](auto&, const auto&) {};
    refresh(settings.GetSites(), std::as_const(fresh).GetSites(), "Site", none);
    refresh(settings.GetBuildings(), std::as_const(fresh).GetBuildings(), "Building", none);
    refresh(settings.GetStoreys(), std::as_const(fresh).GetStoreys(), "Storey",
            [](BGB_CIFCStorey& s, const BGB_CIFCStorey& n) {
              s.FL = n.FL;
              s.BaseZ = n.BaseZ;
            });
  } else {
    FillSpatial(settings);
    if (mode == 2) return 0;
    BIFC_CImportDlg dlg(settings, nullptr);
    if (dlg.DoModal() != IDOK) return 1;
  }
  // Set only on this path; the other exits leave the path empty, as Close() made it.
  m_strPath = settings.Path();
  return 0;
}

void BIFC_CProject::FillSpatial(BGB_CIFCImportSet& settings) {
  settings.Clear(false, false);
  for (BIFC_CProductTree* t : m_vTrees) t->GetSpatialEntries(settings);
}

// Prepares the model in order: context and units from the first IfcProject, then defaults, then
// the spatial trees. Trouble with the project, context or units is logged and the work goes on;
// only missing spatial trees make the result false.
bool BIFC_CProject::SetupProject() {
  B_CIfcEntities projects;
  B_CIfcEntity project;
  if (m_pIfcFile->GetInstances("IfcProject", projects) && projects.GetItem(0, project)) {
    m_Project = project;
    BIFC_CLogManager scope(m_Project, false);
    if (!SetupRepresentation()) BIFC_CLogManager::Failed(kProject, "SetupProject", "SetupRepresentation()", -1);
    if (!SetupUnits()) BIFC_CLogManager::Failed(kProject, "SetupProject", "SetupUnits()", -1);
  } else {
    BIFC_CLogManager::Report(kProject, "SetupProject", "Project Entity Not Exist");
  }
  // What the context did not supply is filled with neutral values: north along Y, and an origin
  // whose axes are those of the coordinate system, so later comparisons and transformations always
  // have something to work with.
  if (!m_TrueNorth.IsSet()) m_TrueNorth = BIFC_CVect(0, 1, 0, 3);
  if (!m_Origin.IsSet()) {
    m_Origin.Location = BIFC_CVect(0, 0, 0, 3);
    m_Origin.Axis = BIFC_CVect(0, 0, 1, 3);
    m_Origin.RefDirection = BIFC_CVect(1, 0, 0, 3);
    m_Origin.YDirection = BIFC_CVect(0, 1, 0, 3);
  }
  return SetupSpatial();
}

// The first context of type "Model" that is asked about becomes the model context. From then on
// only that same context is accepted, and another one of type "Model" is refused. The call can
// therefore change the project, also when it comes through IsModel().
bool BIFC_CProject::CheckModelGeo(const B_CIfcEntity& context) {
  if (m_ModelContext.IsValid()) return context == m_ModelContext;
  if (context.IsInherit("IfcGeometricRepresentationContext")) {
    CString type;
    if (context.GetAttr("ContextType", type) && type == "Model") {
      m_ModelContext = context;
      return true;
    }
  }
  return false;
}

bool BIFC_CProject::SetupRepresentation() {
  std::vector<B_CIfcEntity> contexts;
  m_Project.GetAttrEntities("RepresentationContexts", contexts);
  // A model context that is already known is looked for first; only when none is known may
  // CheckModelGeo() choose the first suitable one from the list.
  B_CIfcEntity chosen;
  for (const B_CIfcEntity& c : contexts)
    if (m_ModelContext.IsValid() && c == m_ModelContext) {
      chosen = c;
      break;
    }
  if (!chosen.IsValid())
    for (const B_CIfcEntity& c : contexts)
      if (!m_ModelContext.IsValid() && CheckModelGeo(c)) {
        chosen = c;
        break;
      }
  if (!chosen.IsValid()) {
    BIFC_CLogManager::Illegal(kProject, "SetupRepresentation", "\"Model\" Not Exist In RepresentationContexts", -1);
    return false;
  }
  BIFC_CLogManager scope(chosen, false);
  B_CIfcEntity north;
  // A north or origin that cannot be read is logged but does not fail the method.
  if (chosen.GetAttrEntity("TrueNorth", north) && !BIFC_CGeometry::GetDirection(north, m_TrueNorth, nullptr))
    BIFC_CLogManager::Failed(kProject, "SetupRepresentation", "BIFC_CGeometry::GetDirection()", -1);
  B_CIfcEntity wcs;
  if (chosen.GetAttrEntity("WorldCoordinateSystem", wcs) && !m_Origin.InitObject(wcs))
    BIFC_CLogManager::Failed(kProject, "SetupRepresentation", "m_Origin.InitObject()", -1);
  return true;
}

namespace {
// Millimetres in one metre with the given prefix: CENTI gives 10, and no prefix gives 1000.
double lengthByPrefix(const CString& prefix) {
  if (prefix.CompareNoCase("MILLI") == 0) return 1;
  if (prefix.CompareNoCase("CENTI") == 0) return 10;
  if (prefix.CompareNoCase("KILO") == 0) return 1000000;
  return 1000;
}
}  // namespace

// Finds how many millimetres one length unit of the file has and whether its angles are in radians
// or degrees, then hands both to BIFC_CGeometry. If several units of one type are listed, the
// later one overwrites the earlier.
bool BIFC_CProject::SetupUnits() {
  B_CIfcEntity context;
  if (!m_Project.GetAttrEntity("UnitsInContext", context)) {
    BIFC_CLogManager::Report(kProject, "SetupUnits", "UnitsInContext Not Exist");
    return true;
  }
  double factor = 1.0;
  bool radian = true;
  // -1 stands for a conversion value that the file does not give.
  double toDegree = -1, toRadian = -1;
  bool lengthSeen = false, angleSeen = false;
  std::vector<B_CIfcEntity> units;
  context.GetAttrEntities("Units", units);
  for (const B_CIfcEntity& unit : units) {
    // Only named units carry the LENGTHUNIT or PLANEANGLEUNIT type looked for below; derived and
    // monetary units are not named units. Context-dependent units have no conversion to a standard
    // unit.
    if (!unit.IsInherit("IfcNamedUnit") || unit.IsInherit("IfcContextDependentUnit")) continue;
    BIFC_CLogManager scope(unit, false);
    CString name;
    if (!unit.GetAttr("Name", name)) {
      BIFC_CLogManager::Illegal(kProject, "SetupUnits", "Name Not Exist", -1);
      continue;
    }
    const bool isLength = BIFC_CProperty::AttrIsEqual(unit, "UnitType", "LENGTHUNIT");
    const bool isAngle = !isLength && BIFC_CProperty::AttrIsEqual(unit, "UnitType", "PLANEANGLEUNIT");
    if (!isLength && !isAngle) continue;
    (isLength ? lengthSeen : angleSeen) = true;
    CString prefix, componentName, componentPrefix;
    double value = 0;
    bool conversion = false;
    if (unit.IsInherit("IfcSIUnit")) {
      unit.GetAttr("Prefix", prefix);
    } else {
      B_CIfcEntity measure, component;
      // All three parts are needed: the measure, its component unit and the value. If one is
      // missing, conversion stays false and the unit's name has to decide.
      if (unit.GetAttrEntity("ConversionFactor", measure) && measure.GetAttrEntity("UnitComponent", component) &&
          measure.GetSelAttr("ValueComponent", value)) {
        component.GetAttr("Name", componentName);
        component.GetAttr("Prefix", componentPrefix);
        conversion = true;
      }
    }
    if (isLength) {
      // The file's own conversion factor goes before the fixed values by name. A foot given as
      // 0.3048 METRE without prefix yields 0.3048 * 1000 = 304.8.
      if (conversion && componentName.CompareNoCase("METRE") == 0) {
        factor = value * lengthByPrefix(componentPrefix);
      } else if (name.CompareNoCase("FOOT") == 0) {
        factor = 304.8;
      } else if (name.CompareNoCase("INCH") == 0) {
        factor = 25.4;
      } else if (name.CompareNoCase("YARD") == 0) {
        factor = 914;
      } else if (name.CompareNoCase("MILE") == 0) {
        factor = 1609000;
      } else if (name.CompareNoCase("METRE") == 0) {
        factor = lengthByPrefix(prefix);
      } else {
        CString why;
        why.Format("Unknown Length Unit \"%s\"", static_cast<const char*>(name));
        BIFC_CLogManager::Unsupported(kProject, "SetupUnits", why, -1);
      }
    } else {
      if (BIFC_CProperty::AttrIsEqual(unit, "Name", "RADIAN")) radian = true;
      else if (BIFC_CProperty::AttrIsEqual(unit, "Name", "DEGREE")) radian = false;
      else BIFC_CLogManager::Unsupported(kProject, "SetupUnits", "Unknown Angle Unit", -1);
      // A degree is usually described as 0.01745 RADIAN: the name sets radian to false and the
      // component puts 0.01745 into toRadian.
      if (conversion) {
        if (componentName.CompareNoCase("DEGREE") == 0) toDegree = value;
        else if (componentName.CompareNoCase("RADIAN") == 0) toRadian = value;
      }
    }
  }
  // A setting is made only for a unit type that the file has, and its flag tells Close() to undo
  // it.
  if (angleSeen) {
    BIFC_CGeometry::SetAngleType(!radian, toDegree, toRadian);
    m_bAnglePushed = true;
  }
  if (lengthSeen) {
    BIFC_CGeometry::SetLengthToMM(factor);
    m_bLengthPushed = true;
  }
  if (!angleSeen || !lengthSeen) BIFC_CLogManager::Report(kProject, "SetupUnits", "Angle or Length Unit Undefined");
  return true;
}

// Looks for the roots in two passes. Pass 1 takes buildings without a site or building above them
// and keeps those with children; if no tree results, pass 2 takes top-level sites, with or without
// children. In a file with project, site, building and storey the building has a site as parent,
// so pass 1 finds nothing and the site becomes the root in pass 2. A file without any IfcBuilding
// fails before the passes.
bool BIFC_CProject::SetupSpatial() {
  B_CIfcEntities buildings;
  if (!m_pIfcFile->GetInstances("IfcBuilding", buildings)) {
    BIFC_CLogManager::Report(kProject, "SetupSpatial", "IfcBuilding Not Exist");
    return false;
  }
  for (int pass = 1; pass <= 2; ++pass) {
    B_CIfcEntities candidates = buildings;
    if (pass == 2 && !m_pIfcFile->GetInstances("IfcSite", candidates)) {
      BIFC_CLogManager::Illegal(kProject, "SetupSpatial", "No Top Level Building", -1);
      return false;
    }
    std::vector<B_CIfcEntity> top;
    for (long i = 0; i < candidates.Count(); ++i) {
      B_CIfcEntity c;
      if (!candidates.GetItem(i, c)) break;
      B_CIfcEntities nests;
      // An element that is nested in another is part of it and cannot be a root.
      if (c.GetRelation("IfcRelNests", "RelatedObjects", nests)) continue;
      B_CIfcEntities aggregates;
      bool topLevel = true;
      if (c.GetRelation("IfcRelAggregates", "RelatedObjects", aggregates)) {
        for (long k = 0; k < aggregates.Count(); ++k) {
          B_CIfcEntity relation, parent;
          if (!aggregates.GetItem(k, relation)) break;
          // A relation without a parent is logged and ignored; it does not stop the element from
          // being a root.
          if (!relation.GetAttrEntity("RelatingObject", parent)) {
            BIFC_CLogManager::Illegal(kProject, "SetupSpatial", "RelatingObject Not Exist under sCurRelEntity", -1);
            continue;
          }
          // Being aggregated directly under the project still counts as top level. A parent of an
          // unexpected type is logged below but counts as a parent nevertheless.
          if (parent.IsInherit("IfcProject")) continue;
          if (!parent.IsInherit("IfcSite") && !parent.IsInherit("IfcBuilding")) {
            CString why;
            why.Format("szParentType is \"%s\"", static_cast<const char*>(parent.GetType()));
            BIFC_CLogManager::Illegal(kProject, "SetupSpatial", why, -1);
          }
          topLevel = false;
        }
      }
      if (topLevel) top.push_back(c);
    }
    if (GetSpatialTree(top, pass == 1)) return true;
  }
  BIFC_CLogManager::Illegal(kProject, "SetupSpatial", "Building Has No Spatial Element", -1);
  return false;
}

bool BIFC_CProject::GetSpatialTree(const std::vector<B_CIfcEntity>& candidates, bool requireChildren) {
  for (const B_CIfcEntity& c : candidates) {
    BIFC_CProduct product(c, this);
    // The constructor builds the whole subtree and copies the product, so the local one may go out
    // of scope, and the children can be checked right away. Trees that are kept belong to m_vTrees
    // and are deleted in Close().
    auto* tree = new BIFC_CProductTree(product, nullptr);
    if (!requireChildren || !tree->Children().empty()) m_vTrees.push_back(tree);
    else delete tree;
  }
  return !m_vTrees.empty();
}

bool BIFC_CProject::GetTreeObject(const char* globalId, BIFC_CProduct::Type type,
                                  std::vector<BIFC_CProductTree*>& found) {
  // The index is built at the first search and again when the number of trees has changed; changes
  // below the roots are not noticed. Later searches then need no walk through the trees.
  if (m_nNodesFor != m_vTrees.size()) {
    m_mapNodes.clear();
    // The stack gives back the last entry first, so roots and children are pushed in reverse: for
    // children A and B, B is pushed before A, and A with its subtree comes out first. Nodes
    // sharing a key are therefore listed in tree order.
    std::vector<BIFC_CProductTree*> stack(m_vTrees.rbegin(), m_vTrees.rend());
    while (!stack.empty()) {   // each node before its children, the children in their order
      BIFC_CProductTree* n = stack.back();
      stack.pop_back();
      m_mapNodes[{std::string(n->Attr().GlobalId.GetString()), int(n->Product().GetType())}].push_back(n);
      stack.insert(stack.end(), n->Children().rbegin(), n->Children().rend());
    }
    m_nNodesFor = m_vTrees.size();
  }
  // A null id is searched as an empty one. Matches are added to what found already holds.
  auto it = m_mapNodes.find({std::string(globalId ? globalId : ""), int(type)});
  if (it == m_mapNodes.end()) return false;
  found.insert(found.end(), it->second.begin(), it->second.end());
  return true;
}

bool BIFC_CProject::IsModel(const B_CIfcEntity& representation) {
  if (!representation.IsInherit("IfcShapeRepresentation")) return false;
  B_CIfcEntity context;
  return representation.GetAttrEntity("ContextOfItems", context) && CheckModelGeo(context);
}

// Compares north and origin by value, so a different context with the same geometry is accepted.
// An attribute that is absent counts as equal, but an origin that is present and unreadable does
// not.
bool BIFC_CProject::CheckGeoEqualToModel(const B_CIfcEntity& representation) {
  if (!representation.IsInherit("IfcShapeRepresentation")) return false;
  B_CIfcEntity context;
  if (!representation.GetAttrEntity("ContextOfItems", context)) return false;
  B_CIfcEntity north;
  BIFC_CVect n;
  if (context.GetAttrEntity("TrueNorth", north) && BIFC_CGeometry::GetDirection(north, n, nullptr)) {
    if (n.Dim() == m_TrueNorth.Dim()) {
      if (n != m_TrueNorth) return false;
    } else {
      // Directions of two and three dimensions are compared in X and Y, and the spatial one must
      // also have no height: (0,1) matches (0,1,0), but not (0,1,0.5).
      const tagRPT a = n.RPT(), b = m_TrueNorth.RPT();
      if (!lchkposPtPt(&a, &b)) return false;
      const BIFC_CVect& spatial = m_TrueNorth.Dim() == 3 ? m_TrueNorth : n;
      if (lfigCmpr0D(spatial.z) != 0) return false;
    }
  }
  B_CIfcEntity wcs;
  if (context.GetAttrEntity("WorldCoordinateSystem", wcs)) {
    BIFC_CAxis2Placement p;
    if (!p.InitObject(wcs)) return false;
    return p.Location == m_Origin.Location && p.Axis == m_Origin.Axis && p.RefDirection == m_Origin.RefDirection &&
           p.YDirection == m_Origin.YDirection;
  }
  return true;
}

// The origin is applied in the file's units and the result is then scaled to millimetres, so local
// must not be scaled beforehand. With metres (factor 1000) and an unrotated origin at (5,0,0), the
// point (1,2,0) becomes (6,2,0) and then (6000,2000,0).
bool BIFC_CProject::GetWorldCoord(const BIFC_CVect& local, BIFC_CVect& world) const {
  if (!m_Origin.CalcPos(local, world)) {
    BIFC_CLogManager::Error(kProject, "GetWorldCoord", "m_Origin.CalcPos()", 257);
    return false;
  }
  const double f = BIFC_CGeometry::GetLengthToMM();
  world.x *= f;
  world.y *= f;
  world.z *= f;
  return true;
}

// For directions: the length factor is not applied, unlike in GetWorldCoord().
bool BIFC_CProject::GetWorldCoordVect(const BIFC_CVect& local, BIFC_CVect& world) const {
  return m_Origin.CalcVect(local, world);
}

// These five pass the work to the open file. Without one they return an empty string or a zero
// GUID, so callers have to check the result or open a file first.
CString BIFC_CProject::GenGUID() const { return m_pIfcFile ? m_pIfcFile->GenGUID() : CString(); }
CString BIFC_CProject::EncodeBase85(const GUID& g) const { return m_pIfcFile ? m_pIfcFile->EncodeBase85(g) : CString(); }
CString BIFC_CProject::EncodeBase64(const GUID& g) const { return m_pIfcFile ? m_pIfcFile->EncodeBase64(g) : CString(); }
GUID BIFC_CProject::DecodeBase85(const char* t) const { return m_pIfcFile ? m_pIfcFile->DecodeBase85(t) : GUID{}; }
GUID BIFC_CProject::DecodeBase64(const char* t) const { return m_pIfcFile ? m_pIfcFile->DecodeBase64(t) : GUID{}; }

// The second world step of representations: the product's project.
bool BIFC_ProjectWorldCoord(BIFC_CProduct& product, const BIFC_CVect& in, BIFC_CVect& out) {
  // A product without a project gives false, and out is left as it was.
  return product.Project() && product.Project()->GetWorldCoord(in, out);
}
