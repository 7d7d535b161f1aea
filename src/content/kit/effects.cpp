/*
 * Builds particle emitters from small tables of values. Each public function fills in a Recipe for
 * an effect one metre wide, and Make turns it into an emitter on the node, scaled to the size
 * asked for. A recipe with a burst goes off once; one without runs on at its rate. Fire and
 * Explosion layer further emitters on child nodes and return the one on the node itself, so what a
 * caller tunes afterwards does not reach the children.
 */
#include "content/kit/effects.h"

#include "content/kit/materials.h"

namespace content::effects {
namespace {

constexpr Vec3 Gravity{0, -9.81f, 0};

/// What tells one effect from another. Speeds and sizes are for an effect one metre wide.
struct Recipe {
  MaterialPtr Look = materials::Smoke();
  // To copies From, which is declared before it and so is already set: a recipe that names only
  // From, as Splash does, gets a single colour.
  Color From, To = From;
  float Rate = 0;
  // Zero means a steady stream at Rate; anything above it makes the effect a single burst.
  int Burst = 0;
  float Cone = 15;  // 180 throws all round
  float Radius = 0.2f;
  Spread Life = 1, Speed = 1, Size = 1;
  float Growth = 1;
  // The sign of y matters beyond its direction: below zero, Make treats the effect as falling and
  // scales it by other rules.
  Vec3 Pull;
  float Drag = 0, Stretch = 0;
};

ParticleEmitter& Make(Node& node, float size, const Recipe& recipe) {
  auto& emitter = node.Add<ParticleEmitter>();
  emitter.SetMaterial(recipe.Look);
  emitter.StartColorMin = recipe.From;
  emitter.StartColorMax = recipe.To;
  emitter.Rate = recipe.Rate;
  emitter.Burst = recipe.Burst;
  emitter.Loop = recipe.Burst == 0;
  // As long as the longest-lived particle, so a burst is not over before its last particle is.
  emitter.Duration = recipe.Life.Max;
  emitter.ConeAngle = recipe.Cone;
  emitter.Radius = recipe.Radius * size;
  emitter.StartLifetime = recipe.Life;
  // Things that fall go higher with the square of their speed.
  const float pace = recipe.Pull.y < 0 ? std::sqrt(size) : size;
  // Under an unscaled pull, the height of a throw goes with the square of its speed. At size 4 a
  // falling effect gets twice the speed and so four times the height. Other effects have speed and
  // pull both multiplied by size, so they cover size times the distance in the same time.
  emitter.StartSpeed = {recipe.Speed.Min * pace, recipe.Speed.Max * pace};
  emitter.StartSize = {recipe.Size.Min * size, recipe.Size.Max * size};
  // A ratio, so unlike the start size it is not multiplied by size.
  emitter.EndSize = recipe.Growth;
  emitter.Acceleration = recipe.Pull * (recipe.Pull.y < 0 ? 1 : size);
  emitter.Drag = recipe.Drag;
  emitter.Stretch = recipe.Stretch;
  emitter.Spin = 30;
  // A burst shows at full strength at once, whereas a stream eases in so that its particles do not
  // pop up.
  emitter.FadeIn = recipe.Burst > 0 ? 0 : 0.1f;
  return emitter;
}

// The smoke's texture without its lighting, so that flames stay bright in the dark. It is made at
// the first call and shared by all fires and fireballs.
const MaterialPtr& Flame() {
  static const auto material = std::make_shared<Material>(
      Material{.MainTexture = materials::Smoke()->MainTexture, .Shade = Shading::Unlit, .Blend = Blending::Alpha});
  return material;
}

constexpr Color FlameYellow{1, 0.92f, 0.35f}, FlameOrange{1, 0.6f, 0.12f}, Embers{0.95f, 0.3f, 0.12f};
constexpr Color Foam{0.92f, 0.97f, 1, 0.7f};

}  // namespace

ParticleEmitter& Smoke(Node& node, float size, const Color& color) {
  return Make(node, size,
              {.From = color.WithAlpha(0.55f * color.a),
               .To = color.Shaded(1.3f).WithAlpha(0.7f * color.a),
               .Rate = 9,
               .Life = {2, 3},
               .Speed = {0.3f, 0.8f},
               .Size = {0.7f, 1.1f},
               .Growth = 3.2f,
               .Pull = {0.3f, 1.8f, 0.1f},
               .Drag = 1});
}

ParticleEmitter& Steam(Node& node, float size) { return Smoke(node, size, palette::White.WithAlpha(0.8f)); }

ParticleEmitter& Fire(Node& node, float size) {
  auto& flames = Make(node, size,
                      {.Look = Flame(),
                       .From = FlameYellow,
                       .To = FlameOrange,
                       .Rate = 26,
                       .Cone = 180,
                       .Radius = 0.35f,
                       .Life = {0.5f, 0.9f},
                       .Speed = {0.1f, 0.3f},
                       .Size = {0.7f, 1.1f},
                       .Growth = 0.35f,
                       .Pull = {0, 4.5f, 0},
                       .Drag = 0.8f});
  flames.EndTint = Embers;
  // The longer fade-in, in place of Make's 0.1, keeps the smoke from hiding the flames where it
  // starts.
  Smoke(node.AddChild("Smoke"), size).FadeIn = 0.4f;
  return flames;
}

ParticleEmitter& Sparks(Node& node, float size) {
  return Make(node, size,
              {.Look = materials::Spark(),
               .From = FlameYellow,
               .To = FlameOrange,
               .Rate = 70,
               .Cone = 70,
               .Radius = 0.05f,
               .Life = {0.25f, 0.6f},
               .Speed = {3, 7},
               .Size = {0.04f, 0.08f},
               .Pull = Gravity,
               .Stretch = 0.04f});
}

ParticleEmitter& Dust(Node& node, float size, const Color& color) {
  return Make(node, size,
              {.From = color.WithAlpha(0.25f),
               .To = color.WithAlpha(0.4f),
               .Rate = 14,
               .Cone = 70,
               .Life = {0.8f, 1.4f},
               .Speed = {0.6f, 1.6f},
               .Size = {0.6f, 1},
               .Growth = 2.5f,
               .Pull = {0, 0.4f, 0},
               .Drag = 1.5f});
}

ParticleEmitter& Spray(Node& node, float size) {
  return Make(node, size,
              {.From = Foam,
               .Rate = 35,
               .Cone = 25,
               .Life = {0.5f, 0.9f},
               .Speed = {2.5f, 5},
               .Size = {0.3f, 0.6f},
               .Growth = 2.4f,
               .Pull = Gravity * 0.7f});
}

// Life and pull do not depend on size, so a larger size widens the fall but hardly lengthens it:
// leaving out drag and the starting speed, 2 seconds cover about 19.6 metres.
ParticleEmitter& Waterfall(Node& node, float size) {
  return Make(node, size,
              {.From = Foam,
               .To = {0.6f, 0.8f, 1, 0.7f},
               .Rate = 40,
               .Cone = 20,
               .Radius = 0.3f,
               .Life = {1.6f, 2.4f},
               .Speed = {0.5f, 2},
               .Size = {0.6f, 1},
               .Growth = 3.5f,
               .Pull = Gravity,
               .Drag = 0.3f});
}

ParticleEmitter& Splash(Node& node, float size) {
  return Make(node, size,
              {.From = Foam,
               .Burst = 28,
               .Cone = 35,
               .Radius = 0.4f,
               .Life = {0.7f, 1.3f},
               .Speed = {2, 5.5f},
               .Size = {0.3f, 0.6f},
               .Growth = 2,
               .Pull = Gravity});
}

ParticleEmitter& Explosion(Node& node, float size) {
  auto& smoke = Make(node, size,
                     {.From = palette::Charcoal.WithAlpha(0.8f),
                      .To = palette::Steel.WithAlpha(0.7f),
                      .Burst = 12,
                      .Cone = 180,
                      .Life = {1.6f, 2.6f},
                      .Speed = {0.5f, 1.4f},
                      .Size = {0.5f, 0.8f},
                      .Growth = 2,
                      .Pull = {0, 0.9f, 0},
                      .Drag = 2});
  // Make gives bursts no fade-in; this one lets the fireball show before the smoke covers it.
  smoke.FadeIn = 0.2f;
  Make(node.AddChild("Fireball"), size,
       {.Look = Flame(),
        .From = FlameYellow,
        .To = FlameOrange,
        .Burst = 16,
        .Cone = 180,
        .Radius = 0.1f,
        .Life = {0.4f, 0.9f},
        .Speed = {0.8f, 2.6f},
        .Size = {0.4f, 0.6f},
        .Growth = 1.8f,
        .Pull = {0, 1.5f, 0},
        .Drag = 4})
      .EndTint = Embers;
  // These fall, so their speed goes with the root of size: at the default size of 4 they fly at 8
  // to 20 metres a second.
  Make(node.AddChild("Sparks"), size,
       {.Look = materials::Spark(),
        .From = FlameYellow,
        .To = FlameOrange,
        .Burst = 30,
        .Cone = 180,
        .Life = {0.6f, 1.3f},
        .Speed = {4, 10},
        .Size = {0.03f, 0.05f},
        .Pull = Gravity,
        .Stretch = 0.06f});
  // Wider than the blast itself: 10 metres at the default size of 4.
  Flash(node.AddChild("Flash"), size * 2.5f);
  return smoke;
}

ParticleEmitter& Puff(Node& node, float size, const Color& color) {
  return Make(node, size,
              {.From = color.WithAlpha(0.6f),
               .Burst = 6,
               .Cone = 50,
               .Radius = 0.1f,
               .Life = {0.5f, 0.9f},
               .Speed = {0.5f, 2},
               .Size = {0.35f, 0.6f},
               .Growth = 2.2f,
               .Pull = {0, 0.4f, 0},
               .Drag = 3});
}

ParticleEmitter& Chips(Node& node, float size, const Color& color) {
  return Make(node, size,
              {.Look = materials::SoftDot(),
               .From = color,
               .To = color.Shaded(0.7f),
               .Burst = 14,
               .Cone = 60,
               .Radius = 0.05f,
               .Life = {0.4f, 0.8f},
               .Speed = {1.5f, 4},
               .Size = {0.06f, 0.14f},
               .Pull = Gravity});
}

// With no radius and no speed, both particles sit on the node's origin, and being additive they
// sum to a bright core. They are gone within 0.12 seconds.
ParticleEmitter& Flash(Node& node, float size, const Color& color) {
  return Make(node, size,
              {.Look = materials::Spark(),
               .From = color,
               .Burst = 2,
               .Radius = 0,
               .Life = {0.06f, 0.12f},
               .Speed = 0,
               .Size = {0.7f, 1},
               .Growth = 1.3f});
}

}  // namespace content::effects
