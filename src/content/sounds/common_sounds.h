#pragma once

#include "content/kit/synth.h"

/// The sounds of the interface, and those that many parts of the world share.
namespace content::sounds {

Sound Click();
Sound SwitchOn();
Sound SwitchOff();
Sound Success();
Sound Failure();
/// A pick-up or a passed gate.
Sound Chime();
Sound Coin();
/// A score being counted; a loop.
Sound Counting();
Sound Stamp();
Sound Unlock();
Sound WinJingle();
Sound LoseJingle();
Sound Beep();
Sound HighBeep();
Sound Typing();
Sound PhoneRing();
Sound Shutter();
Sound Whoosh();
Sound SlowMotion();
/// A loop.
Sound Alarm();
/// A burst of wordless speech over a radio; each `variant` says something else.
Sound RadioChatter(int variant);

Sound MetalHit();
Sound WoodHit();
Sound Crash(int variant);
Sound Explosion();
Sound Splash();
/// These five are loops.
Sound Sea();
Sound Wind();
Sound Rain();
Sound Fire();
Sound Music();

}  // namespace content::sounds
