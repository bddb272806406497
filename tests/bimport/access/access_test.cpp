// The toolkit access layer over real models: handles, typed attribute reads, aggregates,
// selects, inverse lookups over relation lists, GUID texts and the file's header.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "B_CIfcEntity.h"
#include "B_CIfcFile.h"
#include "B_CIfcHolder.h"
#include "shared_data.h"

namespace {

std::string dataFile(const char* name) { return std::string(HS_IFC_DATA_DIR) + "/" + name; }

// A handle whose protected state can be marked invalid.
class MarkableEntity : public B_CIfcEntity {
 public:
  using B_CIfcEntity::B_CIfcEntity;
  // The inherited constructors leave out the base's copy constructor, so without this one a
  // MarkableEntity could not be built from an ordinary handle, as IdentityIsTheToolkitObject does.
  MarkableEntity(const B_CIfcEntity& e) : B_CIfcEntity(e) {}
  using B_CIfcEntity::SetInvalid;
};

// A small IFC file written for one test and removed after it.
class AccessTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so the model file does not outlive its test. The path is
  // empty when the test never called load, and then there is nothing to remove. The file has to
  // stay until here because ValuesKeptByEntityFollowOneModel loads it a second time through path_.
  void TearDown() override {
    if (!path_.empty()) std::remove(path_.c_str());
  }

  // Wraps the DATA records of one test in a fixed header and loads the result into file_. Each
  // record in data brings its own closing semicolon, since ENDSEC follows directly.
  // HeaderTextsAndInstances checks the header's schema, file name and author list, so a change to
  // those texts has to be made there as well.
  void load(const std::string& data) {
    path_ = "/tmp/bimport_access_" + std::to_string(getpid()) + ".ifc";
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before Load reads it.
    std::ofstream(path_) << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('one','two'),'2;1');\n"
                            "FILE_NAME('t.ifc','2024-01-02',('A','B'),('O'),'p','s','x');\n"
                            "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
                         << data << "ENDSEC;\nEND-ISO-10303-21;\n";
    // A fatal assertion returns from this helper only. It marks the test as failed, but the
    // caller's next statement still runs.
    ASSERT_TRUE(file_.Load(path_.c_str())) << file_.GetLoadError().GetString();
  }

  // Finds an entity of file_ by its number in the file, or returns an invalid handle when no
  // listed type covers it. The queries take in subtypes, so IfcRoot reaches the site, storeys,
  // walls and relations, and IfcRepresentationItem the points, the axis placement and the curve.
  // The surface styles #41 and #42 belong to none of these families and are reached through #40
  // instead. A record of a new family needs its type in the list before a test can fetch it here.
  B_CIfcEntity entity(long number) const {
    B_CIfcEntities all;
    // Reach the entity the way the import does: through a type query, then by number.
    for (const char* type : {"IfcRoot", "IfcRepresentationItem", "IfcProperty", "IfcPresentationStyleAssignment",
                             "IfcPresentationLayerAssignment", "IfcObjectPlacement"}) {
      // A model need not hold every family; a query without a result just moves on to the next
      // type.
      if (!file_.GetInstances(type, all)) continue;
      for (long i = 0; i < all.Count(); ++i) {
        B_CIfcEntity e;
        if (all.GetItem(i, e) && e.GetP21ID() == number) return e;
      }
    }
    return B_CIfcEntity();
  }

  std::string path_;
  B_CIfcFile file_;
};

// The model most tests share; its numbers and member counts are written into their expectations.
// #1 and #2 are equal in value to tell identity from equality, and #3 has an empty list. #20 and
// #21 both name storey #5, with three and two members, so that an index can run across two
// relations. The tiny reals 1.E-12 and 1.E-9 are there to be read as zero, and #30 and #40 mix
// kinds within one aggregate.
const char* const kModel =
    "#1=IFCCARTESIANPOINT((0.,1.E-12,2.5));\n"
    "#2=IFCCARTESIANPOINT((0.,1.E-12,2.5));\n"
    "#3=IFCCARTESIANPOINT(());\n"
    "#4=IFCSITE('1aaaaaaaaaaaaaaaaaaaaa',$,'Site',$,$,#10,$,$,.ELEMENT.,(35,41,22),$,1.E-9,'Land',$);\n"
    "#5=IFCBUILDINGSTOREY('2aaaaaaaaaaaaaaaaaaaaa',$,'1F',$,$,$,$,$,.ELEMENT.,3000.);\n"
    "#6=IFCBUILDINGSTOREY('3aaaaaaaaaaaaaaaaaaaaa',$,'2F',$,$,$,$,$,.ELEMENT.,6000.);\n"
    "#7=IFCWALL('4aaaaaaaaaaaaaaaaaaaaa',$,'W1',$,$,$,$,$);\n"
    "#8=IFCWALL('5aaaaaaaaaaaaaaaaaaaaa',$,'W2',$,$,$,$,$);\n"
    "#9=IFCCOLUMN('6aaaaaaaaaaaaaaaaaaaaa',$,'C1',$,$,$,$,$);\n"
    "#10=IFCLOCALPLACEMENT($,#11);\n"
    "#11=IFCAXIS2PLACEMENT3D(#1,$,$);\n"
    "#20=IFCRELCONTAINEDINSPATIALSTRUCTURE('7aaaaaaaaaaaaaaaaaaaaa',$,$,$,(#7,#8,#9),#5);\n"
    "#21=IFCRELCONTAINEDINSPATIALSTRUCTURE('8aaaaaaaaaaaaaaaaaaaaa',$,$,$,(#5,#6),#5);\n"
    "#22=IFCRELAGGREGATES('9aaaaaaaaaaaaaaaaaaaaa',$,$,$,#4,(#5,#6));\n"
    "#30=IFCPROPERTYLISTVALUE('L',$,(IFCLABEL('a'),IFCREAL(2.5),IFCINTEGER(3),IFCBOOLEAN(.T.),IFCREAL(1.E-12)),$);\n"
    "#31=IFCPROPERTYSINGLEVALUE('Count',$,IFCINTEGER(7),$);\n"
    "#32=IFCPROPERTYSINGLEVALUE('Width',$,IFCLENGTHMEASURE(250.),$);\n"
    "#33=IFCPROPERTYSINGLEVALUE('Ref',$,IFCLABEL('R-1'),$);\n"
    "#34=IFCPROPERTYSINGLEVALUE('Flag',$,IFCBOOLEAN(.F.),$);\n"
    "#40=IFCPRESENTATIONSTYLEASSIGNMENT((#41,IFCNULLSTYLE(.NULL.),#42));\n"
    "#41=IFCSURFACESTYLE('a',.BOTH.,());\n"
    "#42=IFCSURFACESTYLE('b',.POSITIVE.,());\n"
    "#50=IFCBSPLINECURVE(2,(#1,#2),.UNSPECIFIED.,.T.,.U.);\n";

TEST_F(AccessTest, EmptyHandlesAnswerNothing) {
  load(kModel);
  for (const B_CIfcEntity& e : {B_CIfcEntity(), B_CIfcEntity(nullptr)}) {
    EXPECT_FALSE(e.IsValid());
    EXPECT_FALSE(e.Exists());
    EXPECT_TRUE(e.GetType().IsEmpty());
    EXPECT_TRUE(e.GetGUID().IsEmpty());
    EXPECT_EQ(e.GetP21ID(), 0);
    EXPECT_FALSE(e.IsInherit("IfcRoot"));
    // The values set beforehand show that a failed read leaves the caller's variable alone, which
    // a default of zero or an empty text could not show.
    double d = 7;
    CString s("keep");
    EXPECT_FALSE(e.GetAttr("Name", s));
    EXPECT_FALSE(e.GetAttr("Elevation", d));
    EXPECT_EQ(d, 7);
    EXPECT_EQ(s, "keep");
    B_CIfcEntity out;
    EXPECT_FALSE(e.GetAttrEntity("ObjectPlacement", out));
    EXPECT_EQ(e.GetAttrEntitiesCount("RelatedElements"), 0);
    B_CIfcEntities rel;
    EXPECT_FALSE(e.GetRelation("IfcRelAggregates", "RelatingObject", rel));
    // Two invalid handles do not compare equal, not even a handle with itself, so equality cannot
    // serve as a test for "both empty".
    EXPECT_FALSE(e == e);
  }
  B_CIfcEntities none;
  EXPECT_EQ(none.Count(), 0);
  B_CIfcEntity out;
  EXPECT_FALSE(none.GetItem(0, out));
}

TEST_F(AccessTest, IdentityIsTheToolkitObject) {
  load(kModel);
  B_CIfcEntity a = entity(1), b = entity(1), c = entity(2);
  ASSERT_TRUE(a.IsValid());
  EXPECT_TRUE(a == b);   // obtained separately, the same instance
  EXPECT_FALSE(a == c);  // equal values, another instance
  B_CIfcEntity copy(a.Handle());
  EXPECT_TRUE(copy == a);
  copy = c;
  EXPECT_TRUE(copy == c);
  // The cast picks the assignment from a raw handle; assigning null this way makes the handle
  // invalid.
  copy = static_cast<const void*>(nullptr);
  EXPECT_FALSE(copy.IsValid());

  MarkableEntity marked(a);
  ASSERT_TRUE(marked.IsValid());
  marked.SetInvalid();
  EXPECT_FALSE(marked.IsValid());
  EXPECT_FALSE(marked.Exists());
  EXPECT_NE(marked.Handle(), nullptr);  // the handle is kept
  // Equality needs valid handles on both sides: the marked handle still holds the same pointer as
  // a, yet it equals neither itself nor a.
  EXPECT_FALSE(marked == marked);
  EXPECT_FALSE(marked == a);
}

TEST_F(AccessTest, TypeGuidAndInheritance) {
  load(kModel);
  B_CIfcEntity storey = entity(5);
  EXPECT_EQ(storey.GetType(), "IfcBuildingStorey");
  EXPECT_EQ(storey.GetP21ID(), 5);
  EXPECT_EQ(storey.GetGUID(), "2aaaaaaaaaaaaaaaaaaaaa");
  EXPECT_EQ(storey.GetOID(), "#5");
  EXPECT_TRUE(storey.IsInherit("IfcSpatialStructureElement"));
  // Type names match without regard to case, and a supertype several levels up counts as
  // inherited.
  EXPECT_TRUE(storey.IsInherit("ifcproduct"));
  EXPECT_FALSE(storey.IsInherit("IfcBuildingElement"));
  EXPECT_FALSE(storey.IsInherit(nullptr));
}

TEST_F(AccessTest, ScalarAttributesOfExactlyTheirKind) {
  load(kModel);
  B_CIfcEntity site = entity(4), storey = entity(5), curve = entity(50);
  CString name;
  ASSERT_TRUE(site.GetAttr("Name", name));
  EXPECT_EQ(name, "Site");
  ASSERT_TRUE(site.GetAttr("CompositionType", name));  // an enumeration reads as text
  EXPECT_EQ(name, "ELEMENT");
  double elevation = 5;
  ASSERT_TRUE(site.GetAttr("RefElevation", elevation));  // 1e-9 is zero to the host
  EXPECT_EQ(elevation, 0.0);
  // Attribute names ignore case as well: the file's schema spells this one "Elevation".
  ASSERT_TRUE(storey.GetAttr("elevation", elevation));
  EXPECT_EQ(elevation, 3000.0);
  long count = 42;
  EXPECT_FALSE(site.GetAttr("Name", count));  // a text is no integer
  EXPECT_EQ(count, 42);
  EXPECT_FALSE(site.GetAttr("NoSuchAttribute", name));
  double unset = 9;
  EXPECT_FALSE(site.GetAttr("RefLongitude", unset));  // unset ($) gives false, untouched
  EXPECT_EQ(unset, 9);
  ASSERT_TRUE(curve.GetAttr("Degree", count));
  EXPECT_EQ(count, 2);
  // A LOGICAL has three states, which is why it needs more than a bool: .T. reads as 1 and .U. as
  // 2. The start value -1 is neither of them.
  short logical = -1;
  ASSERT_TRUE(curve.GetAttr("ClosedCurve", logical));
  EXPECT_EQ(logical, 1);
  ASSERT_TRUE(curve.GetAttr("SelfIntersect", logical));
  EXPECT_EQ(logical, 2);
  bool flag = false;
  EXPECT_FALSE(curve.GetAttr("ClosedCurve", flag));  // LOGICAL is read as a 16-bit value only
  unsigned char byte = 3;
  EXPECT_FALSE(curve.GetAttr("Degree", byte));
  EXPECT_EQ(byte, 3);
}

TEST_F(AccessTest, AggregatesAppendToTheCallersVector) {
  load(kModel);
  B_CIfcEntity point = entity(1), empty = entity(3), site = entity(4);
  // The two values already present must survive: 2 + 3 coordinates make 5, and the point's first
  // coordinate lands at index 2.
  std::vector<double> xyz{9, 9};
  ASSERT_TRUE(point.GetAttr("Coordinates", xyz));
  ASSERT_EQ(xyz.size(), 5u);
  EXPECT_EQ(xyz[2], 0.0);
  EXPECT_EQ(xyz[3], 0.0);  // 1e-12 snapped to zero
  EXPECT_EQ(xyz[4], 2.5);
  // The result tells whether the vector holds anything at the end, not whether this call added
  // something. With the five earlier values it is true; with the fresh vector below, the same
  // empty list gives false.
  EXPECT_TRUE(empty.GetAttr("Coordinates", xyz));  // nothing appended, but the vector is not empty
  std::vector<double> none;
  EXPECT_FALSE(empty.GetAttr("Coordinates", none));
  std::vector<long> latitude;
  ASSERT_TRUE(site.GetAttr("RefLatitude", latitude));
  EXPECT_EQ(latitude, (std::vector<long>{35, 41, 22}));
  std::vector<CString> texts;
  EXPECT_FALSE(point.GetAttr("Coordinates", texts));  // reals are no texts
}

TEST_F(AccessTest, SelectValuesByTheirOwnKind) {
  load(kModel);
  long n = 0;
  double d = 0;
  CString s;
  bool b = true;
  ASSERT_TRUE(entity(31).GetSelAttr("NominalValue", n));
  EXPECT_EQ(n, 7);
  // An integer is not widened to a real, nor is the real of #32 cut to an integer below. A caller
  // that does not know the kind has to try each one.
  EXPECT_FALSE(entity(31).GetSelAttr("NominalValue", d));
  ASSERT_TRUE(entity(32).GetSelAttr("NominalValue", d));
  EXPECT_EQ(d, 250.0);
  EXPECT_FALSE(entity(32).GetSelAttr("NominalValue", n));
  ASSERT_TRUE(entity(33).GetSelAttr("NominalValue", s));
  EXPECT_EQ(s, "R-1");
  ASSERT_TRUE(entity(34).GetSelAttr("NominalValue", b));
  EXPECT_FALSE(b);
  short sh = 0;
  unsigned char byte = 0;
  EXPECT_FALSE(entity(31).GetSelAttr("NominalValue", sh));  // no select value is of these kinds
  EXPECT_FALSE(entity(31).GetSelAttr("NominalValue", byte));
  EXPECT_FALSE(entity(31).GetSelAttr("Name", s));           // not a select
  // An attribute of a select type that refers to an entity.
  B_CIfcEntity placement = entity(11), location;
  ASSERT_TRUE(placement.GetAttrEntity("Location", location));
  EXPECT_EQ(location.GetP21ID(), 1);
  B_CIfcEntity keep = entity(5), out = keep;
  EXPECT_FALSE(placement.GetAttrEntity("Axis", out));  // unset: the handle is not changed
  EXPECT_TRUE(out == keep);
}

TEST_F(AccessTest, AggregatesOfEntitiesAndOfSelects) {
  load(kModel);
  B_CIfcEntity rel = entity(20), styles = entity(40), list = entity(30), e;
  EXPECT_EQ(rel.GetAttrEntitiesCount("RelatedElements"), 3);
  long count = -1;
  ASSERT_TRUE(rel.GetAttrEntitiesAt("RelatedElements", 2, e, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(e.GetP21ID(), 9);
  // Past the end the read fails but still reports the real count, 3. On an attribute that is no
  // aggregate, such as Name below, the count becomes 0.
  EXPECT_FALSE(rel.GetAttrEntitiesAt("RelatedElements", 3, e, count));
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(rel.GetAttrEntitiesAt("Name", 0, e, count));
  EXPECT_EQ(count, 0);

  // A set of selects mixing entities and an enumeration: only the entities are appended.
  std::vector<B_CIfcEntity> found(1);
  // The vector starts with one empty handle, so the two styles are appended as elements 1 and 2
  // and the size becomes 3.
  ASSERT_TRUE(styles.GetAttrEntities("Styles", found));
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1].GetP21ID(), 41);
  EXPECT_EQ(found[2].GetP21ID(), 42);
  // The index counts every member of the aggregate, not just its entities: place 1 is the
  // enumeration, so the read fails, and #42 stands at place 2. Indexes here therefore differ from
  // positions in the list GetAttrEntities builds.
  EXPECT_FALSE(styles.GetAttrEntitiesAt("Styles", 1, e, count));

  void* value = nullptr;
  // The return value names the member's kind and so how the result is read: 6 an entity, placed in
  // e; 5 a CString, 4 a double, 3 a long and 1 a bool, each behind value; 0 no such member.
  // Casting value to another type than the code names would misread it.
  EXPECT_EQ(styles.GetAttrSelectAggAt("Styles", 0, &value, e), 6);
  EXPECT_EQ(e.GetP21ID(), 41);
  EXPECT_EQ(list.GetAttrSelectAggAt("ListValues", 0, &value, e), 5);
  EXPECT_EQ(*static_cast<CString*>(value), "a");
  EXPECT_EQ(list.GetAttrSelectAggAt("ListValues", 1, &value, e), 4);
  EXPECT_EQ(*static_cast<double*>(value), 2.5);
  EXPECT_EQ(list.GetAttrSelectAggAt("ListValues", 2, &value, e), 3);
  EXPECT_EQ(*static_cast<long*>(value), 3);
  EXPECT_EQ(list.GetAttrSelectAggAt("ListValues", 3, &value, e), 1);
  EXPECT_TRUE(*static_cast<bool*>(value));
  EXPECT_EQ(list.GetAttrSelectAggAt("ListValues", 4, &value, e), 4);
  EXPECT_EQ(*static_cast<double*>(value), 0.0);
  EXPECT_EQ(list.GetAttrSelectAggAt("ListValues", 5, &value, e), 0);
  EXPECT_EQ(list.GetAttrSelectAggAt("ListValues", -1, &value, e), 0);
}

TEST_F(AccessTest, RelationsAndTheirMembersAsOneList) {
  load(kModel);
  B_CIfcEntity storey = entity(5), site = entity(4), e;
  B_CIfcEntities contained;
  ASSERT_TRUE(storey.GetRelation("IfcRelContainedInSpatialStructure", "RelatingStructure", contained));
  ASSERT_EQ(contained.Count(), 2);
  // Members 3 + 2: index 4 is the second member of the second relation.
  ASSERT_TRUE(B_CIfcEntity::GetRelatedEntities(nullptr, "RelatedElements", 4, contained, e));
  EXPECT_EQ(e.GetP21ID(), 6);
  ASSERT_TRUE(B_CIfcEntity::GetRelatedEntities(nullptr, "RelatedElements", 0, contained, e));
  EXPECT_EQ(e.GetP21ID(), 7);
  // The two relations hold five members together, so 4 is the last index and 5 is out of range.
  EXPECT_FALSE(B_CIfcEntity::GetRelatedEntities(nullptr, "RelatedElements", 5, contained, e));
  // A type filter skips relations of other types.
  EXPECT_FALSE(B_CIfcEntity::GetRelatedEntities("IfcRelAggregates", "RelatedElements", 0, contained, e));

  // A lookup that finds nothing leaves the collection as it was.
  EXPECT_FALSE(storey.GetRelation("IfcRelAggregates", "RelatingObject", contained));
  EXPECT_EQ(contained.Count(), 2);

  B_CIfcEntities parts;
  ASSERT_TRUE(site.GetRelation("IfcRelAggregates", "RelatingObject", parts));
  // The filter accepts subtypes: the relation is an IfcRelAggregates, which derives from
  // IfcRelDecomposes. Its members are #5 and #6, so index 1 gives #6.
  ASSERT_TRUE(B_CIfcEntity::GetRelatedEntities("IfcRelDecomposes", "RelatedObjects", 1, parts, e));
  EXPECT_EQ(e.GetP21ID(), 6);
  B_CIfcEntities copy(parts);
  EXPECT_EQ(copy.Count(), 1);
}

TEST_F(AccessTest, GuidTextsThroughTheToolkit) {
  // The bytes all differ, so a swapped byte or field order would show in the round trip.
  GUID g{0x12345678, 0x9ABC, 0xDEF0, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
  // Both encodings carry 128 bits: 22 digits of six bits, of which the first needs only two, or 20
  // digits at five per four bytes.
  for (bool globalId : {true, false}) {
    CString text = globalId ? file_.EncodeBase64(g) : file_.EncodeBase85(g);
    EXPECT_EQ(text.GetLength(), globalId ? 22 : 20);
    GUID back = globalId ? file_.DecodeBase64(text) : file_.DecodeBase85(text);
    EXPECT_EQ(back.Data1, g.Data1);
    EXPECT_EQ(back.Data2, g.Data2);
    EXPECT_EQ(back.Data3, g.Data3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(back.Data4[i], g.Data4[i]);
  }
  // The published compression: the first byte in two digits, then three bytes per four digits.
  EXPECT_EQ(file_.EncodeBase64(GUID{}), "0000000000000000000000");
  GUID ones{0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  // The first byte, 255, is 3 * 64 + 63. The first digit can therefore be 3 at most, and '$'
  // stands for 63.
  EXPECT_EQ(file_.EncodeBase64(ones), "3$$$$$$$$$$$$$$$$$$$$$");
  // An empty text, one of the wrong length and alphabet, and one of 22 valid digits whose value
  // exceeds 128 bits: all decode to the zero GUID.
  for (const char* bad : {"", "not a global id", "zzzzzzzzzzzzzzzzzzzzzz"}) {
    GUID z = file_.DecodeBase64(bad);
    EXPECT_EQ(z.Data1, 0u) << bad;
    EXPECT_EQ(z.Data2, 0u);
    EXPECT_EQ(z.Data4[7], 0u);
  }
  CString fresh = file_.GenGUID();
  EXPECT_EQ(fresh.GetLength(), 22);
  EXPECT_NE(fresh, file_.GenGUID());
}

TEST_F(AccessTest, HeaderTextsAndInstances) {
  load(kModel);
  EXPECT_EQ(file_.GetHeaderText(2), "IFC2X3");
  EXPECT_EQ(file_.GetHeaderText(1), "t.ifc");
  CString joined("x");
  // The list is appended to the text already there, with the separator between items only: "x"
  // becomes "xA;B", not "x;A;B".
  ASSERT_TRUE(file_.GetHeaderList(10, ";", joined));
  EXPECT_EQ(joined, "xA;B");
  CString none;
  EXPECT_FALSE(file_.GetHeaderList(1, ";", none));
  EXPECT_TRUE(none.IsEmpty());
  B_CIfcEntities walls;
  // A query by supertype collects the subtypes: the two walls and the column.
  ASSERT_TRUE(file_.GetInstances("IfcBuildingElement", walls));
  EXPECT_EQ(walls.Count(), 3);
  EXPECT_FALSE(file_.GetInstances("IfcDoor", walls));
  EXPECT_EQ(walls.Count(), 3);
}

// What the import keeps per entity of one model: found again however many are kept, replaced
// by a second value, and gone once another model is followed or everything is forgotten.
TEST_F(AccessTest, ValuesKeptByEntityFollowOneModel) {
  std::string points;
  for (int i = 1; i <= 300; ++i) points += "#" + std::to_string(i) + "=IFCCARTESIANPOINT((" + std::to_string(i) + ".,0.));\n";
  load(points);
  B_CIfcEntities all;
  ASSERT_TRUE(file_.GetInstances("IfcCartesianPoint", all));
  ASSERT_EQ(all.Count(), 300);
  std::vector<B_CIfcEntity> entities(300);
  for (long i = 0; i < 300; ++i) ASSERT_TRUE(all.GetItem(i, entities[size_t(i)]));
  // The cache is keyed by the toolkit object behind a handle, so two handles to the same instance
  // share one entry.
  auto holder = [&](size_t i) { return static_cast<const BIFC_CEntityHolder*>(entities[i].Handle()); };

  BIFC_CModelCache<long> cache;
  EXPECT_EQ(cache.Find(holder(0)), nullptr);
  // The last 50 entities are left out on purpose; the loop below checks that they are not found
  // among the 250 that were kept.
  for (size_t i = 0; i < 250; ++i) cache.Put(holder(i), entities[i].GetP21ID());
  cache.Put(holder(7), -8);   // a second value for the same entity replaces the first
  for (size_t i = 0; i < 300; ++i) {
    const long* kept = cache.Find(holder(i));
    if (i >= 250) {
      EXPECT_EQ(kept, nullptr) << i;
      continue;
    }
    ASSERT_NE(kept, nullptr) << i;
    // Index i holds the entity numbered i + 1, so index 7 is #8, whose value was replaced by -8.
    EXPECT_EQ(*kept, i == 7 ? -8 : long(i + 1)) << i;
  }

  // The same text loaded again is another model: nothing of the first is found through it, and
  // coming back to the first starts afresh too.
  B_CIfcFile other;
  // file_ stays loaded, so both models are alive at once and their entities are distinct objects
  // despite having equal numbers and text.
  ASSERT_TRUE(other.Load(path_.c_str()));
  B_CIfcEntities otherPoints;
  ASSERT_TRUE(other.GetInstances("IfcCartesianPoint", otherPoints));
  B_CIfcEntity first;
  ASSERT_TRUE(otherPoints.GetItem(0, first));
  const auto* otherHolder = static_cast<const BIFC_CEntityHolder*>(first.Handle());
  EXPECT_EQ(cache.Find(otherHolder), nullptr);
  // Storing a value for the second model makes the cache follow it, so the first model's values
  // are no longer found below.
  cache.Put(otherHolder, 99);
  ASSERT_NE(cache.Find(otherHolder), nullptr);
  EXPECT_EQ(*cache.Find(otherHolder), 99);
  EXPECT_EQ(cache.Find(holder(0)), nullptr);

  cache.Put(holder(0), 5);
  cache.Forget();
  EXPECT_EQ(cache.Find(holder(0)), nullptr);
  cache.Put(holder(0), 6);   // usable again after forgetting
  ASSERT_NE(cache.Find(holder(0)), nullptr);
  EXPECT_EQ(*cache.Find(holder(0)), 6);
}

TEST(AccessFile, SharedFilesLoadAndAnotherSchemaShowsItsName) {
  HS_NEED_SHARED_IFC();
  B_CIfcFile file;
  // A failed load does not spoil the object: the next line loads a real file into it.
  EXPECT_FALSE(file.Load("/nonexistent.ifc"));
  ASSERT_TRUE(file.Load(dataFile("ac16_sjis.ifc").c_str()));
  B_CIfcEntities storeys;
  ASSERT_TRUE(file.GetInstances("IfcBuildingStorey", storeys));
  B_CIfcEntity first;
  ASSERT_TRUE(storeys.GetItem(0, first));
  CString name;
  ASSERT_TRUE(first.GetAttr("Name", name));
  EXPECT_EQ(name, "1階");
  // The same object takes another file. The storeys collected from the previous one are used below
  // only for their count.
  ASSERT_TRUE(file.Load(dataFile("ifc4.ifc").c_str()));
  EXPECT_EQ(file.GetHeaderText(2), "IFC4RC4");
  // The header of a file in this other schema can still be read, while a type query on it finds
  // nothing.
  EXPECT_FALSE(file.GetInstances("IfcProject", storeys));
  EXPECT_EQ(storeys.Count(), 3);  // untouched
}

}  // namespace
