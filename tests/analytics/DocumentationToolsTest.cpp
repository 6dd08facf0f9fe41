/*
 * Runs the tools that document analytics events, records and source comments on small types made
 * for the purpose. The fixture gives each test a catalogue and an empty folder. A test adds types
 * to the catalogue and sources to the folder, runs a tool, and reads back the pages it wrote
 * there. Several of the types throw when they are built, assigned or read, to check that one bad
 * entry is reported while the rest are still documented.
 */
#include "analytics/reflection/Registration.h"
#include "analytics/tools/EventDataStructureLogger.h"
#include "analytics/tools/EventLoggerUtility.h"
#include "analytics/tools/SourceCodeCommentAnalyzer.h"
#include "analytics/tools/TextFiles.h"
#include "support/BuildFolders.h"
#include "support/EngineTest.h"

namespace com::Vantrel {
namespace {

namespace fs = std::filesystem;
using namespace reflection;
using skelvin::SourceCodeCommentAnalyzer;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

BOOST_DEFINE_ENUM_CLASS(Medal, none, gold)

struct Chain {
  // A record that refers to itself, so a tool that fills in its fields has to stop at some depth.
  std::shared_ptr<const Chain> next;

  // Counts this link and the ones after it: 1 when next is null, 3 for a chain of three.
  int length() const { return next ? next->length() + 1 : 1; }
  std::string EventName() const { return "chain"; }
  ParamDictionary ParamsMapping() const { return {}; }
};
BOOST_DESCRIBE_STRUCT(Chain, (), (next))

struct ScoreEvent final : EventBase {
  struct EventData {
    int points = 7;
    std::string player;
    Medal medal = Medal::gold;
    Chain chain;
    std::vector<Medal> earlier;

    std::string EventName() const { return "score"; }
    ParamDictionary ParamsMapping() const {
      return {{"points", points}, {"player", player}, {"links", chain.length()}};
    }
  };

  // The tools cannot build an event through this constructor. ScoreEvent is documented through the
  // one below, and a class that has only this one counts as failed.
  explicit ScoreEvent(std::int64_t) : EventBase(Chain()) {}
  explicit ScoreEvent(EventData data) : EventBase(std::move(data)) {}
};
// EventName is described along with the fields although it is a function, which is why the record
// listing shows it as a member with the value "score". ParamsMapping is left out and does not
// appear there.
BOOST_DESCRIBE_STRUCT(ScoreEvent::EventData, (), (points, player, medal, chain, earlier, EventName))

struct Fragile {
  // An optional of this type can only be passed empty, since making a value throws.
  Fragile() { throw std::runtime_error("not today"); }
};
BOOST_DESCRIBE_STRUCT(Fragile, (), ())

struct LooseEvent final : EventBase {
  using Table = std::shared_ptr<const std::map<std::string, std::int64_t>>;

  struct EventData {
    ParamDictionary params;

    std::string EventName() const { return "loose"; }
    ParamDictionary ParamsMapping() const { return params; }
  };

  // Turns the three arguments into parameters, so the page shows how each arrived: the size of the
  // dictionary, whether the optional held a value, and whether the table got an entry under the
  // placeholder key.
  LooseEvent(const ParamDictionary& undescribed, const std::optional<Fragile>& fragile, const Table& table)
      : EventBase(EventData{{{"given", static_cast<int>(undescribed.size())},
                             {"fragile", fragile.has_value()},
                             {"entry", table->contains("default_string")}}}) {}
};

/// Its first constructor throws what no standard exception is.
struct WaryEvent final : EventBase {
  struct EventData {
    std::string EventName() const { return "wary"; }
    ParamDictionary ParamsMapping() const { return {{"calm", true}}; }
  };

  explicit WaryEvent(int) : EventBase(EventData{}) { throw 42; }
  explicit WaryEvent(const std::string&) : EventBase(EventData{}) {}
};

/// Its parameters can be read once; every later read throws.
struct OnceReadEvent final : EventBase {
  struct EventData {
    std::string EventName() const { return "once"; }
    ParamDictionary ParamsMapping() const { return {{"calm", true}}; }
  };

  explicit OnceReadEvent(int) : EventBase(EventData{}) {}

  std::shared_ptr<IAnalyticsEventParams> EventParams() const override {
    // The count rises before the comparison, so the first read passes and the second one throws.
    if (++_reads > 1) throw std::runtime_error("read already");
    return EventBase::EventParams();
  }

 private:
  // Mutable because EventParams is const yet has to count its calls.
  mutable int _reads = 0;
};

/// Cannot be assigned to, so a field of this type keeps the value that its record was made with.
struct Sealed {
  Sealed() = default;
  Sealed(const Sealed&) = default;
  // Copying still works, which StubbornEvent relies on when it builds its own record. Only
  // assignment throws.
  Sealed& operator=(const Sealed&) { throw std::runtime_error("sealed"); }
};
BOOST_DESCRIBE_STRUCT(Sealed, (), ())

/// Cannot be made empty.
struct Filled : std::map<std::string, int> {
  Filled() { throw std::runtime_error("not empty"); }
  // With the default constructor throwing, the tools have to pass at least one entry to build this
  // dictionary.
  Filled(std::initializer_list<value_type> entries) : map(entries) {}
};

struct StubbornEvent final : EventBase {
  struct EventData {
    Sealed sealed;
    std::string player;
    // Not in the description below, so the tools do not fill it in. Its value on the page comes
    // from the event's constructor.
    std::size_t entries = 0;

    std::string EventName() const { return "stubborn"; }
    ParamDictionary ParamsMapping() const { return {{"player", player}, {"entries", static_cast<int>(entries)}}; }
  };

  // Builds a new record instead of moving data on, so that entries holds the size of the
  // dictionary that was passed.
  StubbornEvent(EventData data, const Filled& filled) : EventBase(EventData{data.sealed, data.player, filled.size()}) {}
};
BOOST_DESCRIBE_STRUCT(StubbornEvent::EventData, (), (sealed, player))

struct Tally {
  int count = 3;
};
BOOST_DESCRIBE_STRUCT(Tally, (), (count))

struct Ledger {
  std::vector<int> items;
};
BOOST_DESCRIBE_STRUCT(Ledger, (), (items))

[[noreturn]] const TypeInfo& Lost() { throw std::runtime_error("no such type"); }

/// A ledger of items whose type no lookup finds.
const TypeInfo& LostLedger() {
  // A local static is needed because type descriptions are handed out by reference and must
  // outlive the call.
  static const TypeInfo items = [] {
    TypeInfo list = TypeOf<std::vector<int>>();
    // Stores the lookup without calling it, so the error appears when a tool asks for the item
    // type and not while this description is built.
    list.arguments = {Lost};
    return list;
  }();
  static const TypeInfo ledger = [] {
    TypeInfo record = TypeOf<Ledger>();
    // The lambda needs no capture to name items, because items is static. The record is a copy, so
    // the usual description of Ledger stays intact.
    record.fields.front().type = []() -> const TypeInfo& { return items; };
    return record;
  }();
  return ledger;
}

class DocumentationTools : public support::EngineTest {
 protected:
  DocumentationTools() {
    // Clears what an aborted earlier run may have left, since old pages or sources would change
    // the results.
    fs::remove_all(folder);
    fs::create_directories(folder / "deep");
    // The constructor that cannot be used is listed first, so each test that documents ScoreEvent
    // also checks that the tool goes on to the second.
    catalogue.Add(EventClass{"ScoreEvent", {byLong, Takes<ScoreEvent::EventData>("data").Of<ScoreEvent>()}});
  }
  ~DocumentationTools() override { fs::remove_all(folder); }

  // Reads the catalogue and the folder when called, so a test must finish setting up both first.
  EventLoggerUtility::Report DocumentEvents() {
    return EventLoggerUtility(catalogue, {.dataFolder = folder}).LogAllEventTypes();
  }
  std::string Read(const std::string& name) { return ReadSourceFile(folder / name); }

  // Named after the running test, so the tests of this fixture do not share files.
  const fs::path folder =
      fs::path(SNUGLOAD_BINARY_DIR) / "tools-test" / testing::UnitTest::GetInstance()->current_test_info()->name();
  const Constructor byLong = Takes<std::int64_t>("big").Of<ScoreEvent>();
  Catalogue catalogue;
};

TEST_F(DocumentationTools, EventIsShownWithPlaceholdersCommentsTypesAndEnums) {
  // Both sources comment on points, and the one in the event's own header must win. That header
  // has no links, so the comment on links is taken from this file.
  WriteTextFile(folder / "Another.h", "// Not this one.\nint points;\n// Borrowed.\nlong links{0};\n");
  WriteTextFile(folder / "deep/ScoreEvent.h", R"(
    /// A round was scored.
    struct ScoreEvent final : EventBase {
      /** What the round
       *  was worth. */
      int points = 7;
      // Who played.
      std::string player;)");

  EXPECT_EQ(DocumentEvents().failed, 0);

  const std::string page = Read("EventLogs/ScoreEvent.json");
  EXPECT_THAT(page, testing::StartsWith("// A round was scored.\n\n{\n  \"score\": {\n    \"user_id\": "));
  // The values are placeholders, not the defaults of the record: points is 0 although it starts as
  // 7. The value 10 for links shows that the chain was filled in ten links deep.
  EXPECT_THAT(page, HasSubstr(R"(
    // What the round was worth.
    "points": 0,
    // Who played.
    "player": "default_string",
    // Borrowed.
    "links": 10
  }
}


// Parameter types for this event:
// data: EventData
// user_id: string
)"));
  // The medal is not among the parameters, but it is a described field of the record, so its enum
  // is still listed.
  EXPECT_THAT(page, EndsWith("// links: int\n\n\n// Enum values used in this event:\n// EventData.medal (Medal):\n"
                             "//   none = 0\n//   gold = 1\n\n"));
  EXPECT_THAT(Read("EventLogs/EventsSummary.md"),
              HasSubstr("## Event List\n\n### ScoreEvent\n// A round was scored.\n\n```json\n{\n"));
}

TEST_F(DocumentationTools, EventThatCannotBeBuiltIsCountedAndTheRunGoesOn) {
  // Gives the class only the constructor that cannot be used. One failure beside the working
  // ScoreEvent makes the rate 50.0%. Broken was added last but must be listed first.
  catalogue.Add(EventClass{"Broken", {byLong}});

  EventLoggerUtility(catalogue, {.dataFolder = folder, .createSeparateFilesForEachEvent = false}).LogAllEventTypes();

  EXPECT_THAT(Read("EventLogs/EventsSummary.md"),
              AllOf(HasSubstr("### Broken\n**ERROR: Failed to create event instance**\n\n### ScoreEvent\n```json"),
                    EndsWith("- Total events: 2\n- Successful: 1\n- Failed: 1\n- Success rate: 50.0%\n")));
  EXPECT_FALSE(fs::exists(folder / "EventLogs/ScoreEvent.json"));
}

TEST_F(DocumentationTools, AConstructorThatThrowsAnythingGivesWayToTheNext) {
  // Drops the ScoreEvent added by the fixture, so that the counts and pages concern this event
  // alone.
  catalogue = {};
  catalogue.Add(
      EventClass{"WaryEvent", {Takes<int>("number").Of<WaryEvent>(), Takes<std::string>("text").Of<WaryEvent>()}});

  EXPECT_EQ(DocumentEvents().failed, 0);
  EXPECT_THAT(Read("EventLogs/WaryEvent.json"), HasSubstr("\"calm\": true"));
}

TEST_F(DocumentationTools, ParametersThatCannotBeReadGiveAnErrorObjectAndCountAsDocumented) {
  catalogue = {};
  catalogue.Add(EventClass{"OnceReadEvent", {Takes<int>("number").Of<OnceReadEvent>()}});

  const auto report = DocumentEvents();

  // The event was built, which is what counts as a success, even though its page holds nothing but
  // the error.
  EXPECT_EQ(std::pair(report.successful, report.failed), std::pair(1, 0));
  EXPECT_THAT(Read("EventLogs/OnceReadEvent.json"),
              testing::StartsWith(R"({"error":"Failed to serialize: read already"})"));
}

TEST_F(DocumentationTools, ArgumentsWithoutAPlaceholderAreDefaultOrLeftEmpty) {
  const Takes<ParamDictionary, std::optional<Fragile>, LooseEvent::Table> takes("undescribed", "fragile", "table");
  catalogue.Add(EventClass{"LooseEvent", {takes.Of<LooseEvent>()}});

  ASSERT_EQ(DocumentEvents().failed, 0);
  // The undescribed dictionary arrives empty, the optional holds nothing, and the table behind the
  // pointer has one entry under "default_string".
  EXPECT_THAT(Read("EventLogs/LooseEvent.json"),
              HasSubstr("\"given\": 0,\n    \"fragile\": false,\n    \"entry\": true"));
}

TEST_F(DocumentationTools, AFieldThatCannotBeSetIsSkippedAndADictionaryThatCannotBeEmptyGetsAnEntry) {
  const Takes<StubbornEvent::EventData, Filled> takes("data", "filled");
  catalogue = {};
  catalogue.Add(EventClass{"StubbornEvent", {takes.Of<StubbornEvent>()}});

  const auto report = DocumentEvents();

  EXPECT_EQ(report.failed, 0);
  // The failed field costs a warning and not the event. The field after it is still set, and the
  // single entry in the dictionary shows up as entries being 1.
  EXPECT_THAT(report.warnings, ElementsAre("StubbornEvent: Failed to set field sealed in EventData: sealed"));
  EXPECT_THAT(Read("EventLogs/StubbornEvent.json"), HasSubstr("\"player\": \"default_string\",\n    \"entries\": 1\n"));
}

TEST_F(DocumentationTools, EmptyCatalogueHasARateOfZero) {
  catalogue = {};
  DocumentEvents();
  // With no events the rate must be written as 0.0% and not come from a division by zero.
  EXPECT_EQ(Read("EventLogs/EventsSummary.md"),
            "# Analytics Events Summary\nGenerated on 2026-03-14 09:00:00\n\n## Event List\n\n## Statistics\n"
            "- Total events: 0\n- Successful: 0\n- Failed: 0\n- Success rate: 0.0%\n");
}

TEST_F(DocumentationTools, HugeAndHostileSourcesAreSkipped) {
  std::string unclosed = "// From a skipped file.\nint points;\n";
  // Adds 5000 comment openers and not one end, the kind of text that makes a careless search start
  // over again and again.
  for (int i = 0; i < 5000; ++i) unclosed += "/* x ";
  WriteTextFile(folder / "Hostile.cpp", unclosed);
  WriteTextFile(folder / "Huge.cpp", std::string(4'000'000, '/'));
  WriteTextFile(folder / "Sound.cpp", "// Found.\nint points;");

  EXPECT_THAT(DocumentEvents().warnings, ElementsAre(HasSubstr("Hostile.cpp"), HasSubstr("Huge.cpp")));
  // Hostile.cpp also has a comment for points, so finding the one from Sound.cpp shows that
  // nothing was taken from the skipped file.
  EXPECT_THAT(Read("EventLogs/ScoreEvent.json"), HasSubstr("    // Found.\n    \"points\""));
}

TEST_F(DocumentationTools, RecordsAreListedWithTheirMembersAndContainers) {
  // The second value names the owner, which gives the heading "ScoreEvent / EventData". Chain has
  // no owner, but EventData has a field of that type, so its heading says where it is used.
  catalogue.Add(RecordType{TypeOf<ScoreEvent::EventData>, "ScoreEvent"});
  catalogue.Add(RecordType{TypeOf<Chain>});

  EventDataStructureLogger(catalogue, {.dataFolder = folder}).LogEventDataStructures();

  // Unlike the event pages, this listing shows the record's own defaults, such as 7 for points.
  EXPECT_EQ(Read("EventDataLogs/EventDataJson.md"), R"md(// EventData JSON Representations
// Generated on 2026-03-14 09:00:00

```json
*// Chain (Struct) - Used in: EventData*
{
  "next": "" *// Chain*
}

*// ScoreEvent / EventData (Struct)*
{
  "points": 7, *// int*
  "player": "", *// string*
  "medal": "none (0) | gold (1)", *// enum Medal*
  "chain": {"next":null}, *// Chain*
  "earlier": [], *// List<enum Medal>*
  "EventName": "score" *// string*
}
```
)md");
}

TEST_F(DocumentationTools, ARecordThatCannotBeDescribedKeepsItsHeadingAndTheRunGoesOn) {
  catalogue.Add(RecordType{TypeOf<Chain>});
  catalogue.Add(RecordType{LostLedger});
  catalogue.Add(RecordType{TypeOf<Tally>});

  const auto report = EventDataStructureLogger(catalogue, {.dataFolder = folder}).LogEventDataStructures();

  // The record that fails is left with a heading and no body, while Tally after it is written in
  // full.
  EXPECT_THAT(report.errors, ElementsAre("Error processing Ledger: no such type"));
  EXPECT_THAT(Read("EventDataLogs/EventDataJson.md"), EndsWith(R"md(```json
*// Chain (Struct)*
{
  "next": "" *// Chain*
}

*// Ledger (Struct)*

*// Tally (Struct)*
{
  "count": 3 *// int*
}
```
)md"));
}

TEST_F(DocumentationTools, AnalyzerPairsCommentsWithWhatFollowsThem) {
  WriteTextFile(folder / "Truck.h",
                "namespace a::b {\r\n// Loose.\r\nint outside;\r\n// Lost.\r\n\r\n/// Carries.\r\nstruct Truck {\r"
                "  // One\n  // two\n  std::string name;\n  // Boxes.\n  int load{0};\n};");

  const auto analysis = SourceCodeCommentAnalyzer{folder / "Truck.h"}.AnalyzeFile();

  // There are five comments but four blocks: "Lost." is followed by an empty line and so belongs
  // to nothing. The JSON part holds only members of Truck, which leaves out the commented variable
  // outside it.
  EXPECT_THAT(analysis.reports,
              ElementsAre("Namespace found: a::b", "Found 4 comment blocks",
                          AllOf(HasSubstr("=\nLine 2: Loose.\nContext: \nTarget: outside\n-"),
                                HasSubstr("-\nLine 8: One\ntwo\nContext: Truck\nTarget: name\n-")),
                          "JSON Formatted Output:\n```json\n*// Truck*\n*// Carries.*\n{\n  *// One\ntwo*\n"
                          "  \"name\": \"example value\",\n  *// Boxes.*\n  \"load\": \"example value\"\n}\n\n```\n"));
}

}  // namespace
}  // namespace com::Vantrel
