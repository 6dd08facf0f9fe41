#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace com::Vantrel {

/// The comments above the classes and fields of the C++ sources under a folder. Of a run of line comments, only the
/// last line is taken.
class SourceComments final {
 public:
  /// A file that fails is skipped whole.
  static SourceComments ExtractSourceCodeComments(const std::filesystem::path& folder);

  /// One line, without comment marks.
  static std::string CleanComment(std::string_view comment);

  /// Empty when there is none.
  std::string ForClass(const std::string& className) const;
  /// From the event's own file when that has the field, and otherwise from the first file that does.
  std::string FindCommentForParameter(const std::string& eventClass, const std::string& paramName) const;

  /// One for each skipped file.
  const std::vector<std::string>& warnings() const { return _warnings; }

 private:
  using Comments = tsl::ordered_map<std::string, std::string>;

  void AddFile(const std::filesystem::path& file);

  Comments _classComments;
  Comments _fieldComments;  ///< by "File.field" or "File.Class.field"
  std::vector<std::string> _warnings;
};

}  // namespace com::Vantrel
