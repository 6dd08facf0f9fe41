/*
 * Builds two lookup tables, of class comments and of field comments, by running regular
 * expressions over the sources under a folder. Files are visited in sorted order; each is matched
 * in full before its finds are merged, and a failing one leaves a warning instead. Raw comments
 * pass through `CleanComment` on their way in, so lookups return plain text. The order of
 * insertion matters later, since the search by field name falls back on the first key that fits.
 */
#include "analytics/tools/SourceComments.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "analytics/tools/SourcePattern.h"
#include "analytics/tools/TextFiles.h"
#include "core/CustomDebug.h"
#include "engine/scene/Failures.h"

namespace com::Vantrel {
namespace {

namespace fs = std::filesystem;

constexpr std::array kSourceExtensions = {".h", ".hpp", ".cpp", ".cc"};
constexpr std::string_view kEventSuffix = "Event";

// A `///<` comment belongs to what stands before it. Possessive repeats keep the matcher from retrying indentation.
const std::string kComment = R"((/\*\*?[\s\S]*?\*/|(?<!/)//(?!/<).*?)\s*+(?:public|private|protected|internal)?\s*+)";
const std::string kClass = R"((?:class|struct)\s++(\w+))";
// A brace counts just when it touches the name, as in "int cost{0};". With blanks allowed before
// it, "struct Cost {" would read as a field `Cost` of type `struct`.
const std::string kField = R"((?:readonly|const|static)?\s*+(\w[\w:]*+(?:\s*+<.*>)?)\s++(\w++)(?:\s*+[;=]|\{))";

std::vector<fs::path> SourceFilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
    if (std::ranges::count(kSourceExtensions, entry.path().extension())) files.push_back(entry.path());
  }
  // The iterator gives entries in no set order. Sorting makes the results repeatable, because the
  // order decides which of several equal names is used.
  std::ranges::sort(files);
  return files;
}

template <class Comments>
void Keep(Comments& comments, std::string key, std::string_view comment) {
  std::string cleaned = SourceComments::CleanComment(Trim(comment));
  if (!cleaned.empty()) comments[std::move(key)] = std::move(cleaned);
}

}  // namespace

SourceComments SourceComments::ExtractSourceCodeComments(const fs::path& folder) {
  SourceComments comments;
  for (const fs::path& file : SourceFilesUnder(folder)) {
    try {
      comments.AddFile(file);
    } catch (...) {
      const std::string error = engine::DescribeCurrentException();
      comments._warnings.push_back(fmt::format("Failed to extract comments from {}: {}", file.string(), error));
      CustomDebug::LogWarning(comments._warnings.back());
    }
  }
  return comments;
}

std::string SourceComments::CleanComment(std::string_view comment) {
  static const SourcePattern kBlockMarks(R"(^/\*+|\*+/$)");
  static const SourcePattern kLineMark(R"(^//+\s*)");
  static const SourcePattern kLeadingStar(R"((?m)^\s*\*\s*)");
  static const SourcePattern kBlanks(R"(\s+)");

  std::string text(comment);
  for (const SourcePattern* marks : {&kBlockMarks, &kLineMark, &kLeadingStar}) text = marks->ReplaceAll(text, "");
  return std::string(Trim(kBlanks.ReplaceAll(text, " ")));
}

std::string SourceComments::ForClass(const std::string& className) const {
  const auto found = _classComments.find(className);
  return found == _classComments.end() ? std::string() : found->second;
}

std::string SourceComments::FindCommentForParameter(const std::string& eventClass, const std::string& paramName) const {
  std::vector<std::string> files{eventClass};
  // For "SpendEvent" and "cost", the keys tried are "SpendEvent.cost",
  // "SpendEvent.EventData.cost", "Spend.cost" and "Spend.EventData.cost", in this order.
  if (eventClass.ends_with(kEventSuffix)) {
    files.push_back(eventClass.substr(0, eventClass.size() - kEventSuffix.size()));
  }
  const std::string ending = "." + paramName;
  for (const std::string& file : files) {
    for (const std::string& key : {file + ending, file + ".EventData" + ending}) {
      if (_fieldComments.contains(key)) return _fieldComments.at(key);
    }
  }
  for (const auto& [key, comment] : _fieldComments) {
    // The dot in `ending` keeps "cost" from matching a field such as "totalcost".
    if (key.ends_with(ending)) return comment;
  }
  return {};
}

void SourceComments::AddFile(const fs::path& file) {
  static const SourcePattern kClassComment(kComment + R"((?:abstract|sealed|static)?\s*+)" + kClass);
  static const SourcePattern kFieldComment(kComment + kField);
  static const SourcePattern kFieldInClass(kClass + R"(.*?\{.*?)" + kComment + kField);

  const std::string source = ReadSourceFile(file);
  const std::string name = file.stem().string();
  // Finds gather here first, so that a search that throws halfway adds nothing to the members. On
  // merging, a key seen before takes the later comment but keeps its place in the order.
  Comments classes;
  Comments fields;
  for (const auto& match : kClassComment.FindAll(source)) Keep(classes, std::string(match[2]), match[1]);
  for (const auto& match : kFieldComment.FindAll(source)) Keep(fields, fmt::format("{}.{}", name, match[3]), match[1]);
  // Groups are counted across the joined patterns: here the class comes first, so the comment is
  // group 2 and the field's name group 4.
  for (const auto& match : kFieldInClass.FindAll(source)) {
    Keep(fields, fmt::format("{}.{}.{}", name, match[1], match[4]), match[2]);
  }

  for (const auto& [key, comment] : classes) _classComments[key] = comment;
  for (const auto& [key, comment] : fields) _fieldComments[key] = comment;
}

}  // namespace com::Vantrel
