#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Engine.h"
#include "engine/tween/Curve.h"

namespace com::Vantrel {

class Assets;

/// Its text names the file, the field and what is wrong.
struct AssetError final : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A value in an asset file that knows where it stands, so that every refusal is an `AssetError` that says so.
class AssetNode {
 public:
  /// `fileName` is how messages name the text.
  static AssetNode Parse(const std::string& text, std::string fileName, const Assets& assets);

  /// A field of an object that must be there.
  AssetNode operator[](std::string_view key) const;
  std::optional<AssetNode> Find(std::string_view key) const;
  std::vector<AssetNode> Items() const;
  /// An object's fields, in the file's order.
  std::vector<std::pair<std::string, AssetNode>> Members() const;
  /// Refuses an object with any other field, which is most likely a misspelling.
  void AllowOnly(const std::vector<std::string_view>& keys) const;

  /// Reads a bool, int, float or string; a vector as [x, y]; a colour as "#RRGGBB" or a name in the palette; a picture
  /// or sound by name; a curve as [[time, value], ...]; a described enum by name; a described record, whose missing
  /// fields keep their defaults; or a list of any of these.
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  /// A field that may be left out.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto field = Find(key);
    return field ? field->As<T>() : fallback;
  }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct File;

  AssetNode(std::shared_ptr<const File> file, const nlohmann::ordered_json& value, std::string path);

  AssetNode Member(std::string_view key, const nlohmann::ordered_json& value) const;
  std::vector<AssetNode> Components(std::size_t count) const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(std::string& value) const;
  void Read(Color& value) const;
  void Read(SpriteRef& value) const;
  void Read(engine::SoundRef& value) const;
  void Read(engine::Curve& value) const;

  template <glm::length_t Length, class T>
  void Read(glm::vec<Length, T>& vector) const {
    const auto components = Components(Length);
    for (int i = 0; i < Length; ++i) components[i].Read(vector[i]);
  }

  template <class T>
  void Read(std::vector<T>& list) const {
    list.clear();
    for (const AssetNode& item : Items()) list.push_back(item.As<T>());
  }

  template <engine::DescribedEnum Enum>
  void Read(Enum& value) const {
    const auto name = As<std::string>();
    const auto parsed = engine::ParseEnum<Enum>(name);
    if (!parsed) Fail("\"" + name + "\" is not a value of " + engine::TypeName<Enum>());
    value = *parsed;
  }

  template <engine::DescribedRecord Record>
  void Read(Record& record) const {
    std::vector<std::string_view> names;
    engine::ForEachField<Record>([&](std::string_view name, auto member) {
      names.push_back(name);
      if (const auto field = Find(name)) field->Read(record.*member);
    });
    AllowOnly(names);
  }

  std::shared_ptr<const File> _file;
  const nlohmann::ordered_json* _value;
  std::string _path;
};

}  // namespace com::Vantrel
