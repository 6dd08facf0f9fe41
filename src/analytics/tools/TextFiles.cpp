/*
 * Small helpers for reading, writing and splitting text. Files are handled as raw bytes, and
 * failures are thrown; the split and trimmed results are views into the caller's text, which must
 * stay alive.
 */
#include "analytics/tools/TextFiles.h"

#include <fstream>
#include <stdexcept>

namespace com::Vantrel {
namespace {

constexpr std::uintmax_t kLargestSourceFile = 512 * 1024;
constexpr std::string_view kBlanks = " \t\r\n\f\v";

}  // namespace

std::string ReadSourceFile(const std::filesystem::path& file) {
  // The size is checked before the buffer is allocated. Binary mode keeps the count of bytes read
  // equal to it.
  const std::uintmax_t size = std::filesystem::file_size(file);
  if (size > kLargestSourceFile) throw std::runtime_error("The file is too large");
  std::string text(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw std::runtime_error("The file cannot be read");
  }
  return text;
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
  std::ofstream stream(file, std::ios::binary);
  stream << text;
  // Buffered text may reach the disk only on closing, so the check comes after it. It also catches
  // a failed opening.
  stream.close();
  if (!stream) throw std::runtime_error("Cannot write " + file.string());
}

std::filesystem::path MakeOutputFolder(const std::filesystem::path& dataFolder, const std::string& name) {
  // Checked first because `create_directories` would otherwise make the missing parent as well.
  if (!std::filesystem::is_directory(dataFolder)) throw std::runtime_error("Folder not found: " + dataFolder.string());
  std::filesystem::create_directories(dataFolder / name);
  return dataFolder / name;
}

void AppendLine(std::string& text, std::string_view line) { text.append(line).push_back('\n'); }

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
  }
  // The rest is added even when empty: "a\r\nb\n" gives "a", "b" and "".
  lines.push_back(text);
  return lines;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace com::Vantrel
