#pragma once

#include "content/models/people/figure.h"
#include "game/core/config.h"

// The movements of people, as functions of time. `seconds` only makes a held pose breathe.
namespace content::poses {

void Stand(Figure& figure, float seconds);
/// Pairs of steps a second, at that many m/s.
float Cadence(float speed);
/// Standing, walking or running by the velocity, in any direction. The left foot lands at phase 0.
void Travel(Figure& figure, Vec3 velocity, float phase, float seconds);
/// 1 while that foot is flat on the ground, 0 while it swings.
float FootPlanted(float side, float speed, float phase);
/// Stepping on the spot, for a turn.
void Shuffle(Figure& figure, float phase);
void Crouch(Figure& figure, float seconds);
void Leap(Figure& figure, float seconds);
void Flail(Figure& figure, float seconds);
void Skydive(Figure& figure, float seconds);
void Hang(Figure& figure, float seconds);

/// `steering` runs from -1 to 1; `aside` shifts the seat to the right.
void Drive(Figure& figure, float steering, float aside = 0);
void Sit(Figure& figure);
void Straddle(Figure& figure, float steering);

void Talk(Figure& figure, float seconds);
void Phone(Figure& figure, float seconds);
void Wait(Figure& figure, float seconds);
void Wave(Figure& figure, float seconds);
void Salute(Figure& figure, float seconds);
void HandsUp(Figure& figure, float seconds);
void Cower(Figure& figure, float seconds, float side);
/// Falls backwards (0), forwards (1) or to one side (2), and lies still from phase 1.
void Collapse(Figure& figure, int way, float side, float phase);

// These change only the upper body.
void Carry(Figure& figure, Config::WeaponTypeEnum weapon);
void Aim(Figure& figure, Config::WeaponTypeEnum weapon);
void Reload(Figure& figure, Config::WeaponTypeEnum weapon, float phase);
void Holster(Figure& figure);
void Throw(Figure& figure, float phase);
void Recoil(Figure& figure, float phase);

}  // namespace content::poses
