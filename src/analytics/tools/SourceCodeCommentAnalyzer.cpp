/*
 * Turns the line comments of one source file into four texts: its namespace, a count, a plain
 * listing and a JSON-like template. The file is read whole, split into lines and walked once: a
 * run of comment lines gathers in a pending block, which the next line of any other kind closes.
 * The finished blocks then feed both formatters. A failure while reading or matching ends up as
 * text in the result.
 */
#include "analytics/tools/SourceCodeCommentAnalyzer.h"

#include <optional>

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include "analytics/tools/SourcePattern.h"
#include "analytics/tools/TextFiles.h"
#include "core/CustomDebug.h"
#include "engine/scene/Failures.h"

namespace com::skelvin {
namespace {

using namespace Vantrel;
using CommentBlock = SourceCodeCommentAnalyzer::CommentBlock;

constexpr std::size_t kRuleLength = 37;

// Takes the first match in the whole text: "namespace a::b {" gives "a::b". An unnamed namespace
// has nothing before its brace and is passed over.
std::string ExtractNamespace(std::string_view sourceCode) {
  static const SourcePattern kNamespace(R"(namespace\s+([^\s{;]+))");
  return kNamespace.FindGroup(sourceCode, 1);
}

std::string ExtractTypeName(std::string_view line) {
  static const SourcePattern kType(R"(^\s*(public|private|internal|protected)?\s*(partial\s+)?(class|struct)\s+(\w+))");
  return kType.FindGroup(line, 4);
}

// The name must be followed by `{`, `;` or `=`, so "int cost = 0;" gives "cost", while "void
// Pay();" gives nothing because of its parenthesis.
std::string ExtractTargetName(std::string_view line) {
  static const SourcePattern kMember(
      R"(^\s*(public|private|internal|protected)?\s*(readonly|static|virtual|abstract|override)?)"
      R"(\s*[a-zA-Z0-9_.:<>\[\]]+\s+(\w+)\s*[{;=])");
  return kMember.FindGroup(line, 3);
}

// In a line of slashes alone the search finds nothing and gives `npos`, for which `substr` would
// throw. The minimum cuts at the end of the line instead.
std::string_view CommentText(std::string_view line) {
  return Trim(line.substr(std::min(line.find_first_not_of('/'), line.size())));
}

/// Completes the block with what the line after it declares, and keeps it if that is anything.
void CloseBlock(CommentBlock block, std::string_view line, std::vector<CommentBlock>& blocks) {
  block.Comment = std::string(Trim(block.Comment));
  // For a type, the caller has already put its name in `Context`. Otherwise the name may come out
  // empty, as after a blank line, and the block is dropped.
  block.TargetName = block.IsTypeComment ? block.Context : ExtractTargetName(line);
  if (!block.TargetName.empty()) blocks.push_back(std::move(block));
}

std::string TextReport(const std::string& fileName, const std::vector<CommentBlock>& blocks) {
  std::string text = fmt::format("Comment Analysis for {}\n{}\n", fileName, std::string(kRuleLength, '='));
  for (const CommentBlock& block : blocks) {
    text += fmt::format("Line {}: {}\nContext: {}\nTarget: {}\n{}\n", block.LineNumber, block.Comment, block.Context,
                        block.TargetName, std::string(kRuleLength, '-'));
  }
  return text;
}

std::string GroupTemplate(const std::string& context, const std::vector<CommentBlock>& blocks) {
  std::string heading = fmt::format("*// {}*\n", context);
  std::string members;
  for (const CommentBlock& block : blocks) {
    if (block.IsTypeComment) {
      heading += fmt::format("*// {}*\n", block.Comment);
    } else {
      members += fmt::format("{}\n  *// {}*\n  \"{}\": \"example value\"", members.empty() ? "" : ",", block.Comment,
                             block.TargetName);
    }
  }
  return fmt::format("{}{{{}\n}}\n\n", heading, members);
}

std::string OutputJsonFormatted(const std::vector<CommentBlock>& commentBlocks) {
  tsl::ordered_map<std::string, std::vector<CommentBlock>> groups;
  for (const CommentBlock& block : commentBlocks) {
    // Blocks that come before the first class belong to no group, so they appear in the text
    // report alone. The ordered map keeps the classes in the order of the source.
    if (!block.Context.empty()) groups[block.Context].push_back(block);
  }
  std::string text;
  for (const auto& [context, blocks] : groups) text += GroupTemplate(context, blocks);
  return fmt::format("JSON Formatted Output:\n{}\n{}{}\n", kJsonFence, text, kPlainFence);
}

}  // namespace

SourceCodeCommentAnalyzer::Analysis SourceCodeCommentAnalyzer::AnalyzeFile() const {
  Analysis analysis;
  try {
    if (std::filesystem::is_regular_file(filePath)) {
      // Assigned in one go: when `Reports` throws, the list stays empty and just the error is set.
      analysis.reports = Reports();
    } else {
      analysis.error = "File not found: " + filePath.string();
    }
  } catch (...) {
    const std::string error = engine::DescribeCurrentException();
    analysis.error = fmt::format("Error analyzing file: {}", error);
  }
  for (const std::string& report : analysis.reports) CustomDebug::Log(report);
  if (!analysis.error.empty()) CustomDebug::LogError(analysis.error);
  return analysis;
}

std::vector<CommentBlock> SourceCodeCommentAnalyzer::ExtractCommentBlocks(std::string_view sourceCode) {
  std::vector<CommentBlock> blocks;
  std::optional<CommentBlock> pending;
  std::string currentClass;
  int lineNumber = 0;
  for (const std::string_view untrimmed : SplitLines(sourceCode)) {
    const std::string_view line = Trim(untrimmed);
    ++lineNumber;
    if (line.starts_with("//")) {
      if (!pending) pending = CommentBlock{.LineNumber = lineNumber};
      AppendLine(pending->Comment, CommentText(line));
      continue;
    }
    // Looked up even when no comment is pending, so that members of an uncommented class get the
    // right context. The name holds until the next class or struct line, also past the closing
    // brace.
    const std::string typeName = ExtractTypeName(line);
    if (!typeName.empty()) currentClass = typeName;
    if (!pending) continue;
    pending->Context = currentClass;
    pending->IsTypeComment = !typeName.empty();
    // Emptying `pending` makes the next comment start a new block with its own line number.
    CloseBlock(*std::exchange(pending, std::nullopt), line, blocks);
  }
  return blocks;
}

std::vector<std::string> SourceCodeCommentAnalyzer::Reports() const {
  const std::string sourceCode = ReadSourceFile(filePath);
  const std::vector<CommentBlock> blocks = ExtractCommentBlocks(sourceCode);
  return {
      "Namespace found: " + ExtractNamespace(sourceCode),
      fmt::format("Found {} comment blocks", blocks.size()),
      TextReport(filePath.filename().string(), blocks),
      OutputJsonFormatted(blocks),
  };
}

}  // namespace com::skelvin
