#pragma once

#include "core/bus/GameMessage.h"

namespace com::Vantrel {

/// A piece is in the hand from this message until the next `OnDragEndMessage`.
struct OnDragStartMessage final : Message<OnDragStartMessage> {};
struct OnDragEndMessage final : Message<OnDragEndMessage> {};
/// A draggable has begun to follow a pointer.
struct DragStartEvent final : Message<DragStartEvent> {};

}  // namespace com::Vantrel
