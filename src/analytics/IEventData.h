#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "services/ParamDictionary.h"

namespace com::Vantrel {

/// A record that names an event and maps its own parameters.
template <class T>
concept EventRecord = requires(const T& record) {
  { record.EventName() } -> std::same_as<std::string>;
  { record.ParamsMapping() } -> std::same_as<ParamDictionary>;
};

/// Holds any event record. The records have no base class, so that callers can fill them field by field, by name.
class IEventData final {
 public:
  template <class Record>
  requires(!std::same_as<Record, IEventData> && EventRecord<Record>) IEventData(Record record)
      : _held(std::make_shared<const Holder<Record>>(std::move(record))) {}

  std::string EventName() const { return _held->EventName(); }
  /// Built afresh at every call.
  ParamDictionary ParamsMapping() const { return _held->ParamsMapping(); }

  /// Null when the record is of another type.
  template <EventRecord Record>
  const Record* As() const {
    const auto* holder = dynamic_cast<const Holder<Record>*>(_held.get());
    return holder ? &holder->record : nullptr;
  }

 private:
  struct Held {
    virtual ~Held() = default;
    virtual std::string EventName() const = 0;
    virtual ParamDictionary ParamsMapping() const = 0;
  };

  template <class Record>
  struct Holder final : Held {
    explicit Holder(Record record) : record(std::move(record)) {}
    std::string EventName() const override { return record.EventName(); }
    ParamDictionary ParamsMapping() const override { return record.ParamsMapping(); }

    Record record;
  };

  std::shared_ptr<const Held> _held;
};

}  // namespace com::Vantrel
