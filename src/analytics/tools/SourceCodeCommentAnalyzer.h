#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace com::skelvin {

/// Lists the line comments of one source file with the class or member that follows each.
class SourceCodeCommentAnalyzer final {
 public:
  struct CommentBlock {
    std::string Comment;
    int LineNumber = 0;   ///< of its first line, counted from 1
    std::string Context;  ///< the latest class or struct; empty before the first
    std::string TargetName;
    bool IsTypeComment = false;

    bool operator==(const CommentBlock&) const = default;
  };

  struct Analysis {
    std::vector<std::string> reports;
    std::string error;  ///< empty when all went well
  };

  /// Direct path to file to analyze
  std::filesystem::path filePath;

  /// Writes no file. What it returns also goes to the logging facade.
  Analysis AnalyzeFile() const;

  static std::vector<CommentBlock> ExtractCommentBlocks(std::string_view sourceCode);

 private:
  std::vector<std::string> Reports() const;
};

}  // namespace com::skelvin
