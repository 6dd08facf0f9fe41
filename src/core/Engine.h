#pragma once

// What nearly every class of the game uses of the engine, under its short name.

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/system/Log.h"

namespace com::Vantrel {

using engine::Color;
using engine::Component;
using engine::Event;
using engine::Handle;
using engine::SceneObject;
using engine::SpriteRef;
using engine::Template;
using engine::Transform;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;

}  // namespace com::Vantrel
