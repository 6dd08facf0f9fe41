#include "platform/data/FileChecks.h"

#include <cstdint>
#include <stdexcept>

#include <SDL.h>
#include <zlib.h>

#include "engine/store/Files.h"

namespace platform {
namespace {

constexpr std::size_t kWord = 4;

/// Big-endian. Bytes past the end read as zero.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t word = 0;
  for (std::size_t i = offset; i < offset + kWord; ++i) {
    word = word << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
  }
  return word;
}

// After the signature come chunks: length, type, data, and the CRC of type and data.
bool IsWholePng(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (!bytes.starts_with(kSignature)) return false;
  for (bytes.remove_prefix(kSignature.size()); bytes.size() >= 3 * kWord + WordAt(bytes, 0);) {
    const std::string_view chunk = bytes.substr(kWord, kWord + WordAt(bytes, 0));
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    if (crc != WordAt(bytes, kWord + chunk.size())) return false;
    if (chunk == "IEND") return true;
    bytes.remove_prefix(chunk.size() + 2 * kWord);
  }
  return false;
}

// The second word is the little-endian size of all that follows it.
bool IsWholeWav(std::string_view bytes) {
  if (SDL_Swap32(WordAt(bytes, kWord)) + 2 * kWord != bytes.size()) return false;
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), 1, &format, &samples, &length)) return false;
  SDL_FreeWAV(samples);
  return true;
}

// An OpenType file is made so that its words add up to this number.
bool IsWholeFont(std::string_view bytes) {
  constexpr std::uint32_t kSum = 0xB1B0AFBA;
  std::uint32_t sum = 0;
  for (std::size_t offset = 0; offset < bytes.size(); offset += kWord) sum += WordAt(bytes, offset);
  return sum == kSum;
}

void Check(const std::filesystem::path& file, bool (*isWhole)(std::string_view)) {
  if (!isWhole(ReadOrThrow(file))) ThrowDamaged(file);
}

}  // namespace

void CheckPng(const std::filesystem::path& file) { Check(file, IsWholePng); }
void CheckWav(const std::filesystem::path& file) { Check(file, IsWholeWav); }
void CheckFont(const std::filesystem::path& file) { Check(file, IsWholeFont); }

void ThrowDamaged(const std::filesystem::path& file) { throw std::runtime_error(file.string() + ": is damaged"); }

std::string ReadOrThrow(const std::filesystem::path& file) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes) throw std::runtime_error(file.string() + ": is missing or cannot be read");
  return std::move(*bytes);
}

}  // namespace platform
