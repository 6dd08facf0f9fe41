/*
 * Holds the named colours and finds one by name by walking the described fields.
 */
#pragma once

#include <optional>
#include <string_view>

#include "core/Engine.h"

namespace com::Vantrel {

/// The colours that the art is drawn in.
struct Palette {
  Color ink, cream, sand, white, sun, orange, red, green, teal, blue, navy, purple, steel, asphalt, grass, cardboard;

  std::optional<Color> Find(std::string_view name) const;
};
// Reading from JSON and Find both go by this list. A colour left out of it would be refused in the
// file as an unknown field and never be found.
BOOST_DESCRIBE_STRUCT(Palette, (),
                      (ink, cream, sand, white, sun, orange, red, green, teal, blue, navy, purple, steel, asphalt,
                       grass, cardboard))

inline std::optional<Color> Palette::Find(std::string_view name) const {
  std::optional<Color> found;
  engine::ForEachField<Palette>([&](std::string_view fieldName, auto field) {
    // Names must match exactly, so "Ink" finds nothing.
    if (fieldName == name) found = this->*field;
  });
  return found;
}

}  // namespace com::Vantrel
