#pragma once

#include <string>

namespace engine::gl {

/// What a program does. A software renderer runs both sides of every branch, so each mix is a program of its own.
inline constexpr unsigned

    Skinned = 1 << 0,
    Textured = 1 << 1, Patterned = 1 << 2, Unlit = 1 << 3, Water = 1 << 4, Ground = 1 << 5, Cutout = 1 << 6,
    Shadowed = 1 << 7, Shiny = 1 << 8, Night = 1 << 9, DepthOnly = 1 << 10, Sky = 1 << 11, Interface = 1 << 12,
    Smoothing = 1 << 13, Lamplit = 1 << 14, Tagged = 1 << 15, Striped = 1 << 16;

std::string VertexSource(unsigned features);
std::string FragmentSource(unsigned features);

}  // namespace engine::gl
