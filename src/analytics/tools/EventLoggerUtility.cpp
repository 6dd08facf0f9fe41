/*
 * Documents the event classes of a catalogue, one at a time, in a summary and optional separate
 * files. LogAllEventTypes must set the folder and the source comments first, since Document reads
 * both. For each class, Document makes a sample event, turns it into JSON, puts parameter comments
 * above the matching lines and adds the notes on types and enums. TryToDocument turns an exception
 * into a summary entry and a count, so the loop goes on.
 */
#include "analytics/tools/EventLoggerUtility.h"

#include <fmt/format.h>

#include "analytics/ValueText.h"
#include "analytics/reflection/Json.h"
#include "analytics/tools/EventSample.h"
#include "analytics/tools/TextFiles.h"
#include "core/CustomDebug.h"
#include "engine/scene/Failures.h"

namespace com::Vantrel {
namespace {

using Comments = std::vector<std::pair<std::string, std::string>>;

/// Reads the parameters once, inside the guard: a read may fail as any other step may, and gives the error object.
std::string EventToJson(const IAnalyticsEvent& event, const std::string& eventClass, const SourceComments& comments,
                        Comments& paramComments) {
  try {
    const auto params = event.EventParams();
    for (const auto& [key, value] : *params) {
      std::string comment = comments.FindCommentForParameter(eventClass, key);
      if (!comment.empty()) paramComments.emplace_back(key, std::move(comment));
    }
    // The parameters are wrapped in an outer dictionary with the event's name as its only key.
    return reflection::IndentedJson({{event.EventName(), params}});
  } catch (...) {
    const std::string error = engine::DescribeCurrentException();
    CustomDebug::LogError(fmt::format("Failed to convert event to JSON: {}", error));
    // JsonObject expects finished JSON, so the message passes through CompactJson to become a JSON
    // string, while the bare key gets its quotes there.
    return reflection::JsonObject({"error", reflection::CompactJson(fmt::format("Failed to serialize: {}", error))});
  }
}

std::string CreateJsonWithComments(std::string_view json, const Comments& paramComments) {
  std::string text;
  for (const std::string_view line : SplitLines(json)) {
    // The closing quote and colon are part of the match, so a comment for score does not land on
    // scoreMax. The test ignores depth, so a nested key of the same name gets the comment too.
    const auto comment = std::ranges::find_if(
        paramComments, [&](const auto& entry) { return Trim(line).starts_with(fmt::format("\"{}\":", entry.first)); });
    if (comment != paramComments.end()) AppendLine(text, "    // " + comment->second);
    AppendLine(text, line);
  }
  return text;
}

// Empty text stays empty, so absent notes add no blank line and can still be tested for.
std::string AsLine(const std::string& text) { return text.empty() ? text : text + "\n"; }

std::string Statistics(const EventLoggerUtility::Report& report) {
  const int total = report.successful + report.failed;
  // With no events the rate is 0 and nothing is divided; 3 of 4 gives 75.0%.
  const float rate = total == 0 ? 0 : static_cast<float>(report.successful) / static_cast<float>(total) * 100;
  return fmt::format("## Statistics\n- Total events: {}\n- Successful: {}\n- Failed: {}\n- Success rate: {:.1f}%\n",
                     total, report.successful, report.failed, rate);
}

}  // namespace

EventLoggerUtility::Report EventLoggerUtility::LogAllEventTypes() {
  _folder = MakeOutputFolder(_config.dataFolder, _config.outputFolder);
  _comments = SourceComments::ExtractSourceCodeComments(_config.dataFolder);
  CustomDebug::Log(fmt::format("Found {} event types", _catalogue.FindAllEventTypes().size()));

  Report report{.summaryFile = _folder / "EventsSummary.md", .warnings = _comments.warnings()};
  std::string summary =
      fmt::format("# Analytics Events Summary\nGenerated on {}\n\n## Event List\n\n", DateTimeText(engine::LocalNow()));
  for (const auto& eventType : _catalogue.FindAllEventTypes()) TryToDocument(eventType, summary, report);
  WriteTextFile(report.summaryFile, summary + Statistics(report));
  return report;
}

void EventLoggerUtility::TryToDocument(const reflection::EventClass& eventType, std::string& summary,
                                       Report& report) const {
  try {
    Document(eventType, summary, report);
    // Counted only once Document has returned. If the event's own file cannot be written, its
    // section is already in the summary and the error entry follows it.
    ++report.successful;
  } catch (...) {
    const std::string error = engine::DescribeCurrentException();
    summary += fmt::format("### {}\n**ERROR: {}**\n\n", eventType.name, error);
    report.warnings.push_back(fmt::format("{}: {}", eventType.name, error));
    ++report.failed;
  }
}

void EventLoggerUtility::Document(const reflection::EventClass& eventType, std::string& summary, Report& report) const {
  const EventSample sample(eventType);
  // Warnings are taken over before the check below, so they also reach the report when no event
  // was made.
  for (const std::string& warning : sample.warnings()) report.warnings.push_back(eventType.name + ": " + warning);
  if (!sample.event()) throw std::runtime_error("Failed to create event instance");

  const std::string comment = _comments.ForClass(eventType.name);
  const std::string heading = comment.empty() ? "" : fmt::format("// {}\n\n", comment);
  const std::string json = AsLine(CommentedJson(eventType.name, *sample.event()));
  const std::string notes = AsLine(sample.GetParameterTypeDocumentation()) + AsLine(sample.GetEventEnumDocumentation());

  summary += fmt::format("### {}\n{}{}\n{}{}\n", eventType.name, heading, kJsonFence, json, kPlainFence);
  if (!notes.empty()) summary += fmt::format("{0}\n{1}{0}\n", kPlainFence, notes);
  AppendLine(summary);
  if (_config.createSeparateFilesForEachEvent) {
    // The fences are left out but any comment lines stay in, so the file is JSON with // lines and
    // not strict JSON.
    WriteTextFile(_folder / (eventType.name + ".json"), heading + json + notes);
  }
}

std::string EventLoggerUtility::CommentedJson(const std::string& eventClass, const IAnalyticsEvent& event) const {
  Comments paramComments;
  const std::string json = EventToJson(event, eventClass, _comments, paramComments);
  return CreateJsonWithComments(json, paramComments);
}

}  // namespace com::Vantrel
