#pragma once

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
class SoundSource;
class Toggle;
class WorldText;
}  // namespace engine
