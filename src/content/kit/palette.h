/*
 * Names fixed colours, written as 0xRRGGBB, for the code that builds models and paints the land.
 * Being inline constexpr, they are worked out at compile time and have one definition however many
 * sources include them. Screens draw on namespace theme instead, where Glass and Gold exist too
 * with other values, so a source that opens both namespaces must qualify those names.
 */
#pragma once

#include "content/prelude.h"

namespace content {

/// The colours of the whole game.
namespace palette {

inline constexpr Color White = Color::Hex(0xF4F5F2), Cream = Color::Hex(0xEFE3C6), Silver = Color::Hex(0xC3C9CF),
                       Grey = Color::Hex(0x8D949C), Steel = Color::Hex(0x66717E), Charcoal = Color::Hex(0x383D45),
                       Black = Color::Hex(0x1B1D22);
inline constexpr Color Red = Color::Hex(0xD93A32), Maroon = Color::Hex(0x8A2630), Orange = Color::Hex(0xF28A24),
                       Yellow = Color::Hex(0xF7C935), Gold = Color::Hex(0xE0AE3A), Lime = Color::Hex(0x93CF3E),
                       Green = Color::Hex(0x3B9B53), Olive = Color::Hex(0x66703F), Teal = Color::Hex(0x25A3A0),
                       Sky = Color::Hex(0x6DB9EE), Blue = Color::Hex(0x2A6BD4), Navy = Color::Hex(0x1C2E57),
                       Purple = Color::Hex(0x7850B5), Pink = Color::Hex(0xEC86AC), Brown = Color::Hex(0x7A5236),
                       Khaki = Color::Hex(0xB5A272);

inline constexpr Color PoliceBlue = Color::Hex(0x1D4FB8), Tyre = Color::Hex(0x24262A), Chrome = Color::Hex(0xD9DEE3),
                       Glass = Color::Hex(0x2B4660), Headlight = Color::Hex(0xFFF6D8), TailLight = Color::Hex(0xE5231B),
                       Lamp = Color::Hex(0xFFDF9A), Wood = Color::Hex(0xA87A4A), Rust = Color::Hex(0x9B5532);
// PaintGround lays Asphalt on the roads that are not tracks, so a change here recolours the
// painted map as well.
inline constexpr Color Asphalt = Color::Hex(0x555A62), Pavement = Color::Hex(0xB9B6AE), Concrete = Color::Hex(0xADADA8),
                       Brick = Color::Hex(0xB2604A), Terracotta = Color::Hex(0xC4603E), Slate = Color::Hex(0x57637A),
                       Plaster = Color::Hex(0xE9DDC8);
// GroundColor mixes and shades Sand, Rock and Snow. Shallows and Sea colour both its sea bed and
// WaterColors, so changing either alters the two pictures together.
inline constexpr Color Grass = Color::Hex(0x77AC4C), Leaf = Color::Hex(0x4F9440), Pine = Color::Hex(0x2F6E45),
                       Sand = Color::Hex(0xE6D5A0), Earth = Color::Hex(0xA08258), Rock = Color::Hex(0x8C8780),
                       Snow = Color::Hex(0xF2F6FA), Sea = Color::Hex(0x1868A0), Shallows = Color::Hex(0x3FBCC4);
inline constexpr Color SkinLight = Color::Hex(0xF0C6A2), SkinTan = Color::Hex(0xC99367),
                       SkinDark = Color::Hex(0x7E5238);

}  // namespace palette
}  // namespace content
