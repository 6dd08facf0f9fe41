/*
 * Writes a Markdown template for the records in the catalogue. For each record, Templates appends
 * a heading and then a block with one line for each field and property, built from
 * GetTypeStructure. The text is complete before the file is written, and failures of single
 * records are gathered in the report instead of stopping the run.
 */
#include "analytics/tools/EventDataStructureLogger.h"

#include <fmt/ranges.h>

#include "analytics/ValueText.h"
#include "analytics/tools/TextFiles.h"
#include "analytics/tools/TypeStructure.h"
#include "core/CustomDebug.h"
#include "engine/scene/Failures.h"

namespace com::Vantrel {
namespace {

using namespace reflection;

std::string_view KindOf(const TypeInfo& type) {
  if (type.kind == TypeKind::Class) return "Class";
  return type.kind == TypeKind::Struct ? "Struct" : "Type";
}

std::string ExampleValue(const MemberInfo& member) {
  if (member.Enum) return fmt::format("\"{}\"", member.Enum->GetEnumValuesWithIntegers());
  return member.DefaultValueJson.value_or("\"\"");
}

std::string RecordBlock(const TypeStructureInfo& structure) {
  std::vector<MemberInfo> members = structure.Fields;
  members.insert(members.end(), structure.Properties.begin(), structure.Properties.end());
  std::string block = "{\n";
  for (const MemberInfo& member : members) {
    const char* comma = &member == &members.back() ? "" : ",";
    block += fmt::format("  \"{}\": {}{} *// {}*\n", member.Name, ExampleValue(member), comma, member.TypeComment);
  }
  return block + "}\n";
}

// Descriptions are unique, so an equal address means the same type. Only a direct member counts: a
// list of the type is a different type and does not match.
bool HasMemberOf(const TypeInfo& container, const TypeInfo& type) {
  const auto isOfType = [&](const Member& member) { return &member.type() == &type; };
  return std::ranges::any_of(container.fields, isOfType) || std::ranges::any_of(container.properties, isOfType);
}

}  // namespace

EventDataStructureLogger::Report EventDataStructureLogger::LogEventDataStructures() const {
  CustomDebug::LogWarning("No source code comment analyzer found. Source comments will not be included.");
  Report report{.file = MakeOutputFolder(_config.dataFolder, _config.outputFolder) / "EventDataJson.md"};
  const std::string templates = Templates(report.errors);
  WriteTextFile(report.file, fmt::format("// EventData JSON Representations\n// Generated on {}\n\n{}\n{}{}\n",
                                         DateTimeText(engine::LocalNow()), kJsonFence, templates, kPlainFence));
  return report;
}

// What a record added before it failed stays, so a record without a template still shows where it would be.
std::string EventDataStructureLogger::Templates(std::vector<std::string>& errors) const {
  std::string text;
  int written = 0;
  for (const RecordType& record : _catalogue.FindAllEventDataTypes()) {
    try {
      if (written > 0) AppendLine(text);
      // The heading goes in before the structure is worked out, and the block is appended only
      // once whole, so a failure there leaves the heading alone.
      AppendLine(text, Heading(record));
      text += RecordBlock(GetTypeStructure(record.type()));
      ++written;
    } catch (...) {
      const std::string error = engine::DescribeCurrentException();
      errors.push_back(fmt::format("Error processing {}: {}", record.type().name, error));
      CustomDebug::LogError(errors.back());
    }
  }
  return text;
}

std::string EventDataStructureLogger::Heading(const RecordType& record) const {
  const std::vector<std::string> containers = GetContainerTypes(record.type());
  const std::string outer = record.declaringName.empty() ? "" : record.declaringName + " / ";
  const std::string usedIn = containers.empty() ? "" : fmt::format(" - Used in: {}", fmt::join(containers, ", "));
  return fmt::format("*// {}{} ({}){}*", outer, record.type().name, KindOf(record.type()), usedIn);
}

std::vector<std::string> EventDataStructureLogger::GetContainerTypes(const TypeInfo& type) const {
  std::vector<std::string> names;
  for (const RecordType& record : _catalogue.FindAllEventDataTypes()) {
    // A record is named once, however many of its members match.
    if (HasMemberOf(record.type(), type)) names.push_back(record.type().name);
  }
  return names;
}

}  // namespace com::Vantrel
