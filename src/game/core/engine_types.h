#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

// The engine's components that game headers hold handles to.
namespace engine {
class Animator;
class Body;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class Frame;
class Label;
class MeshView;
class ParticleEmitter;
class Picture;
class Slider;
class SoundClip;
class SoundSource;
class Toggle;
class WorldText;
using Sound = std::shared_ptr<const SoundClip>;
}  // namespace engine
