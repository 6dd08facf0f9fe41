#pragma once

#include "analytics/reflection/Catalogue.h"
#include "analytics/tools/SourceComments.h"

namespace com::Vantrel {

/// Documents every event class: a sample of its JSON with the comments from its source, its types and its enums.
/// Needs a running engine, and changes its store as the events do.
class EventLoggerUtility final {
 public:
  struct Config {
    std::filesystem::path dataFolder;  ///< holds the sources, and receives the output folder
    std::string outputFolder = "EventLogs";
    bool createSeparateFilesForEachEvent = true;
  };

  struct Report {
    std::filesystem::path summaryFile;
    int successful = 0;
    int failed = 0;
    std::vector<std::string> warnings;
  };

  EventLoggerUtility(const reflection::Catalogue& catalogue, Config config)
      : _catalogue(catalogue), _config(std::move(config)) {}

  /// An event that fails, whatever it throws, is noted in the summary and counted there. That is the tools' own rule,
  /// not the game's (`engine/scene/Failures.h`): a failure here is a gap in a document, which its reader must see.
  /// Throws when the summary itself cannot be written.
  Report LogAllEventTypes();

 private:
  void TryToDocument(const reflection::EventClass& eventType, std::string& summary, Report& report) const;
  /// Adds the event to the summary and writes its own file. Throws when it cannot.
  void Document(const reflection::EventClass& eventType, std::string& summary, Report& report) const;
  std::string CommentedJson(const std::string& eventClass, const IAnalyticsEvent& event) const;

  const reflection::Catalogue& _catalogue;
  Config _config;
  std::filesystem::path _folder;
  SourceComments _comments;
};

}  // namespace com::Vantrel
