#pragma once

#include "content/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content {

/// Tiling surfaces of `materials::Standard`. MeshBuilder lays them out by itself, at their real size.
enum class Pattern : uint8_t {
  None,
  Grain,  // asphalt, concrete, plaster
  Paving,
  Bricks,
  RoofTiles,
  Planks,
  Corrugated,
  // Facades: a tile is one window bay of one storey.
  Windows,
  TallWindows,
  RibbonWindows,
  CurtainWall,
  Shutters,
  ShopFront,
  Count,
};

/// The size of a facade's tile, in metres.
inline constexpr float BayWidth = 3, StoreyHeight = 3.5f;

/// Finishes of `materials::Standard`. They cost nothing: a model with all of them is still one draw call.
namespace finish {

inline constexpr engine::Finish Matte{};
inline constexpr engine::Finish Satin{.Gloss = 60};
inline constexpr engine::Finish Gloss{.Gloss = 130};  // car paint
inline constexpr engine::Finish Glass{.Gloss = 255};  // dark glass that is not seen through, chrome
inline constexpr engine::Finish Glow{.Glow = 255};    // lamps and screens that are on
inline constexpr engine::Finish NightLit{.Gloss = 60, .NightGlow = 255};

constexpr engine::Finish Of(Pattern pattern) { return {.Pattern = static_cast<uint8_t>(pattern)}; }

}  // namespace finish

/// Shared materials, all coloured by the mesh's vertices. Never change one: use View::OwnMaterial or `Tinted`.
namespace materials {

/// Lit and opaque, with every finish: right for nearly everything.
const engine::MaterialPtr& Standard();
/// Standard, for what lies flat on other surfaces. Level 1 is a road on the ground, 2 the markings on it, 3 the paint
/// on either, in stripes (`engine::Material::Stripes`).
const engine::MaterialPtr& Overlay(int level);
/// Shiny and seen through, by the vertices' alpha.
const engine::MaterialPtr& Glass();
/// Unlit and opaque.
const engine::MaterialPtr& Emissive();
/// Unlit, two-sided and seen through, by the vertices' alpha: markers, rotor discs.
const engine::MaterialPtr& Translucent();
/// Unlit, two-sided, adds light: beams, flashes, tracers.
const engine::MaterialPtr& Additive();
/// For particles and decals: a billow lit by the sky, a soft dot, and a soft dot that adds light.
const engine::MaterialPtr& Smoke();
const engine::MaterialPtr& SoftDot();
const engine::MaterialPtr& Spark();

/// A new material: `base` with another tint.
engine::MaterialPtr Tinted(const Color& tint, const engine::MaterialPtr& base = Standard());

}  // namespace materials
}  // namespace content
