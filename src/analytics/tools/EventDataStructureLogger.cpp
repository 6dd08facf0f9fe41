#include "analytics/tools/EventDataStructureLogger.h"

#include <fmt/ranges.h>

#include "analytics/ValueText.h"
#include "analytics/tools/TextFiles.h"
#include "analytics/tools/TypeStructure.h"
#include "core/CustomDebug.h"

namespace com::Vantrel {
namespace {

using namespace reflection;

std::string_view KindOf(const TypeStructureInfo& structure) {
  if (structure.IsClass) return "Class";
  return structure.IsStruct ? "Struct" : "Type";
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

bool HasMemberOf(const TypeInfo& container, const TypeInfo& type) {
  const auto isOfType = [&](const Member& member) { return &member.type() == &type; };
  return std::ranges::any_of(container.fields, isOfType) || std::ranges::any_of(container.properties, isOfType);
}

}  // namespace

std::filesystem::path EventDataStructureLogger::LogEventDataStructures() const {
  CustomDebug::LogWarning("No source code comment analyzer found. Source comments will not be included.");
  const std::filesystem::path file = MakeOutputFolder(_config.dataFolder, _config.outputFolder) / "EventDataJson.md";
  WriteTextFile(file, fmt::format("// EventData JSON Representations\n// Generated on {}\n\n{}\n{}{}\n",
                                  DateTimeText(engine::LocalNow()), kJsonFence, Templates(), kPlainFence));
  return file;
}

std::string EventDataStructureLogger::Templates() const {
  std::string text;
  for (const RecordType& record : _catalogue.FindAllEventDataTypes()) {
    const TypeStructureInfo structure = GetTypeStructure(record.type());
    if (!text.empty()) AppendLine(text);
    AppendLine(text, Heading(record, KindOf(structure)));
    text += RecordBlock(structure);
  }
  return text;
}

std::string EventDataStructureLogger::Heading(const RecordType& record, std::string_view kind) const {
  const std::vector<std::string> containers = GetContainerTypes(record.type());
  const std::string outer = record.declaringName.empty() ? "" : record.declaringName + " / ";
  const std::string usedIn = containers.empty() ? "" : fmt::format(" - Used in: {}", fmt::join(containers, ", "));
  return fmt::format("*// {}{} ({}){}*", outer, record.type().name, kind, usedIn);
}

std::vector<std::string> EventDataStructureLogger::GetContainerTypes(const TypeInfo& type) const {
  std::vector<std::string> names;
  for (const RecordType& record : _catalogue.FindAllEventDataTypes()) {
    if (HasMemberOf(record.type(), type)) names.push_back(record.type().name);
  }
  return names;
}

}  // namespace com::Vantrel
