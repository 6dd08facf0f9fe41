#include "platform/TextLines.h"

namespace platform {
namespace {

/// Splits at each separator, which stays at the end of the part before it when `isKept`.
std::vector<std::string_view> Split(std::string_view text, char separator, bool isKept) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    if (at == text.npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start + (isKept ? 1 : 0)));
    start = at + 1;
  }
}

/// The length of the UTF-8 character that begins at `at`: its continuation bytes are 10xxxxxx.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  std::size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}

/// Fills lines of one paragraph, appending to the last one while that fits.
class LineFiller final {
 public:
  LineFiller(int width, const TextMeasure& measure, std::vector<std::string>& lines)
      : _width(width), _measure(measure), _lines(lines) {}

  void AddWord(std::string_view word) {
    if (TryAppend(_line.empty() ? std::string(word) : _line + ' ' + std::string(word))) return;
    EndLine();
    if (TryAppend(std::string(word))) return;
    for (const std::string_view piece : Split(word, '/', /*isKept=*/true)) AddPiece(piece);
  }

  void EndParagraph() {
    _lines.push_back(std::move(_line));
    _line.clear();
  }

 private:
  void AddPiece(std::string_view piece) {
    if (piece.empty() || TryAppend(_line + std::string(piece))) return;
    EndLine();
    if (TryAppend(std::string(piece))) return;
    for (std::size_t at = 0; at < piece.size();) {
      const std::string_view character = piece.substr(at, CharacterLength(piece, at));
      if (!TryAppend(_line + std::string(character))) {
        EndLine();
        _line = character;  // one character is never broken, however wide
      }
      at += character.size();
    }
  }

  bool TryAppend(std::string candidate) {
    if (_measure(candidate) > _width) return false;
    _line = std::move(candidate);
    return true;
  }

  void EndLine() {
    if (_line.empty()) return;
    _lines.push_back(std::move(_line));
    _line.clear();
  }

  int _width;
  const TextMeasure& _measure;
  std::vector<std::string>& _lines;
  std::string _line;
};

}  // namespace

std::vector<std::string> BreakIntoLines(std::string_view text, int width, const TextMeasure& measure) {
  std::vector<std::string> lines;
  for (const std::string_view paragraph : Split(text, '\n', /*isKept=*/false)) {
    LineFiller filler(width, measure, lines);
    for (const std::string_view word : Split(paragraph, ' ', /*isKept=*/false)) {
      if (!word.empty()) filler.AddWord(word);
    }
    filler.EndParagraph();
  }
  return lines;
}

}  // namespace platform
