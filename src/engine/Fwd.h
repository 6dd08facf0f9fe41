#pragma once

#include <memory>

#include "engine/base/Handle.h"

namespace engine {

class AnimationStates;
class AudioSource;
class BoxTrigger;
class Button;
class Canvas;
class CanvasGroup;
class Component;
class GridLayout;
class Image;
class ParticleSystem;
class RectMask;
class RowLayout;
class SceneObject;
class Slider;
class Text;
class TextField;
class Toggle;
class Transform;
struct Pointer;
struct Sound;
struct Sprite;

/// Assets are shared and compared by identity. Null stands for none.
using SpriteRef = std::shared_ptr<const Sprite>;
using SoundRef = std::shared_ptr<const Sound>;

}  // namespace engine
