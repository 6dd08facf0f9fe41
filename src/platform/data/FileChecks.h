#pragma once

#include <filesystem>

// Each throws a `std::runtime_error` that names the file when it is missing, cut off or altered. They go by the sizes
// and checksums of the format, which is quick enough to do for every file at every start.
namespace platform {

void CheckPng(const std::filesystem::path& file);
void CheckWav(const std::filesystem::path& file);
void CheckFont(const std::filesystem::path& file);

[[noreturn]] void ThrowDamaged(const std::filesystem::path& file);
/// The file's bytes.
std::string ReadOrThrow(const std::filesystem::path& file);

}  // namespace platform
