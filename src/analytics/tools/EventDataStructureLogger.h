#pragma once

#include <filesystem>

#include "analytics/reflection/Catalogue.h"

namespace com::Vantrel {

/// Writes one Markdown file with a template of every event record: its members, their example values and types, and
/// the records that contain it. Needs a running engine.
class EventDataStructureLogger final {
 public:
  struct Config {
    std::filesystem::path dataFolder;
    /// Where to save the generated JSON output file
    std::string outputFolder = "EventDataLogs";
  };

  struct Report {
    std::filesystem::path file;
    std::vector<std::string> errors;  ///< one for each record that is listed without its template
  };

  EventDataStructureLogger(const reflection::Catalogue& catalogue, Config config)
      : _catalogue(catalogue), _config(std::move(config)) {}

  /// A record that cannot be described keeps its heading, and the others follow. Throws when the file cannot be
  /// written.
  Report LogEventDataStructures() const;

 private:
  std::string Templates(std::vector<std::string>& errors) const;
  std::string Heading(const reflection::RecordType& record) const;
  /// The names of the records that have a member of this type.
  std::vector<std::string> GetContainerTypes(const reflection::TypeInfo& type) const;

  const reflection::Catalogue& _catalogue;
  Config _config;
};

}  // namespace com::Vantrel
