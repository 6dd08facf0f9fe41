#pragma once

#include "analytics/EventBase.h"
#include "analytics/reflection/Catalogue.h"
#include "analytics/reflection/TypeOf.h"

// How an event's source file makes it known to the documentation tools:
//
//     BOOST_DESCRIBE_STRUCT(ScoreEvent::EventData, (), (points, EventName, ParamsMapping))
//     const reflection::RegisteredEvent<ScoreEvent> kScoreEvent(reflection::Takes<int>("points"));
namespace com::Vantrel::reflection {

/// Describes one constructor: the types of its parameters, and their names.
template <class... Parameters>
class Takes final {
 public:
  explicit Takes(std::conditional_t<true, std::string_view, Parameters>... names)
      : _parameters{Parameter{names, TypeOf<Parameters>}...} {}

  template <class Event>
  Constructor Of() const {
    return {_parameters, [](const std::vector<std::any>& arguments) {
              return Construct<Event>(arguments, std::index_sequence_for<Parameters...>());
            }};
  }

 private:
  template <class Event, std::size_t... Index>
  static AnalyticsEventRef Construct(const std::vector<std::any>& arguments, std::index_sequence<Index...>) {
    return std::make_shared<const Event>(detail::Unwrap<Parameters>(arguments.at(Index))...);
  }

  std::vector<Parameter> _parameters;
};

template <EventRecord Record>
requires engine::DescribedRecord<Record>
struct RegisteredRecord final {
  explicit RegisteredRecord(std::string declaringName = {}) {
    Catalogue::OfGame().Add(RecordType{TypeOf<Record>, std::move(declaringName)});
  }
};

/// Registers the event's record with it.
template <std::derived_from<EventBase> Event>
struct RegisteredEvent final {
  template <class... Constructors>
  explicit RegisteredEvent(const Constructors&... constructors) {
    Catalogue::OfGame().Add(EventClass{engine::TypeName<Event>(), {constructors.template Of<Event>()...}});
  }

  RegisteredRecord<typename Event::EventData> record{engine::TypeName<Event>()};
};

}  // namespace com::Vantrel::reflection
