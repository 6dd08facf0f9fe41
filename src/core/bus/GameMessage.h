#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/bus/MessageFields.h"

namespace com::Vantrel {

/// A record that travels on the bus. Derive from it through `Message`.
class GameMessage {
 public:
  virtual ~GameMessage() = default;

  /// Runs once per publication, before any handler.
  virtual void OnPublished() const {}

  virtual bool Equals(const GameMessage& other) const = 0;
  virtual std::uint32_t GetHashCode() const = 0;
  virtual std::string ToString() const = 0;
  virtual std::unique_ptr<GameMessage> Clone() const = 0;

  friend bool operator==(const GameMessage& x, const GameMessage& y) { return x.Equals(y); }
};

/// Gives a message equality, hash, text and copy from its description. A message without fields needs none.
///
///     struct ScoreMessage final : Message<ScoreMessage> {
///       explicit ScoreMessage(int points = 0) : points(points) {}
///       int points;
///       BOOST_DESCRIBE_CLASS(ScoreMessage, (), (points), (), ())
///     };
template <class Self>
class Message : public GameMessage {
 public:
  bool Equals(const GameMessage& other) const final {
    if (this == &other) return true;
    if (typeid(other) != EqualityContract()) return false;
    bool equal = true;
    ForEachField([&](std::string_view, auto field) {
      equal = equal && message_fields::Equal(self().*field, static_cast<const Self&>(other).*field);
    });
    return equal;
  }

  std::uint32_t GetHashCode() const final {
    auto hash = static_cast<std::uint32_t>(EqualityContract().hash_code());
    ForEachField(
        [&](std::string_view, auto field) { hash = hash * kHashFactor + message_fields::Hash(self().*field); });
    return hash;
  }

  std::string ToString() const final {
    const std::string members = PrintMembers();
    return engine::TypeName<Self>() + " { " + members + (members.empty() ? "}" : " }");
  }

  std::unique_ptr<GameMessage> Clone() const final { return std::make_unique<Self>(self()); }

 private:
  static constexpr auto kHashFactor = static_cast<std::uint32_t>(-1521134295);

  static const std::type_info& EqualityContract() { return typeid(Self); }

  template <class Visit>
  static void ForEachField(Visit&& visit) {
    if constexpr (engine::DescribedRecord<Self>) {
      engine::ForEachField<Self>(visit);
    } else {
      static_assert(sizeof(Self) == sizeof(Message), "Describe the fields of this message");
    }
  }

  std::string PrintMembers() const {
    std::string text;
    ForEachField([&](std::string_view name, auto field) {
      text += fmt::format("{}{} = {}", text.empty() ? "" : ", ", name, message_fields::Text(self().*field));
    });
    return text;
  }

  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace com::Vantrel
