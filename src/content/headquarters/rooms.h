#pragma once

#include "content/prelude.h"

// The headquarters' floor plan. The lobby lies round the origin, with the way out to the south (-Z), the changing room
// to the west, the briefing room to the north, and the armoury to the east, from which the range runs north.
namespace content::rooms {

inline constexpr float DoorWidth = 2.4f, DoorHeight = 2.6f;  // metres
inline constexpr Vec3 AirlockDoor{0, 0, -6}, StreetDoor{0, 0, -10};
inline constexpr Vec3 ChangingRoomDoor{-7, 0, 1}, ArmouryDoor{7, 0, 1}, BriefingDoor{0, 0, 8};
/// The middle of the counter that is fired over, and its width.
inline constexpr Vec3 FiringLine{12, 0, 7.3f};
inline constexpr float RangeWidth = 10;
/// How far behind the firing line each row of targets stands.
inline constexpr std::array TargetRows = {7.f, 11.f, 15.f};

/// Walls, floors, furniture, signs and staff, with their colliders.
void Furnish(Node& headquarters);

}  // namespace content::rooms
