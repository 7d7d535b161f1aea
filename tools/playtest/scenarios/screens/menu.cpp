/*
 * Walks through the menu's screens as a player would and checks the texts they show, the coins
 * they take and the numbers they store. Most scenarios first write the stored numbers that they
 * need and then launch, so that the game starts from them. A restart in the middle proves that
 * something was kept in storage and not just in memory. The expected texts include the game's own
 * colour tags, so a change of wording or colour there has to be made here too.
 */
#include "content/catalogues/economy.h"
#include "engine/audio/sound.h"
#include "engine/scene/clock.h"
#include "engine/scene/game.h"
#include "engine/storage/device.h"
#include "engine/ui/overlay.h"
#include "game/core/developer/debug_activator.h"
#include "game/menus/unlocks/unlock_rule.h"
#include "platform/settings.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

// The first launch is not skipped here, because the welcome and the consent are part of what is
// tried.
const Scenario menu("shots/menu", 120, [](Play& play) {
  play.Launch();
  See(play, "Welcome", "menu_welcome");
  // The back key must not dismiss the welcome, as the next line still needs its button.
  play.Press(Key::Escape);
  play.Tap("Welcome/Continue");
  play.TapOverlay("Accept");
  See(play, "枪：<color=orange>2 / 20", "menu");
  See(play, "<color=lime>2%");

  play.Tap("Options");
  play.Tap("GreenBlood");
  play.Tap("Mute");
  See(play, "Aim assist", "menu_options");
  play.Expect(Listener::IsPaused(), "muting to silence the game");
  play.Press(Key::Escape);
  play.Tap("About");
  See(play, "Patrol the island", "menu_about");
  play.Tap("About/Close");
  play.Tap("MoreGames");
  See(play, "Our other games", "menu_more_games");
  play.Tap("MoreGames/Back");

  play.Tap("Play");
  See(play, "加载中", "menu_loading");
  // The picture was taken about 0.6 seconds after the text showed, well inside the three seconds.
  play.Expect(!play.FindWidget("Loading/Go"), "GO to wait three seconds");
  play.Press(Key::Escape);
  play.Tap("Play");
  See(play, "GO", "menu_ready");
  play.Tap("Loading/Home");

  play.Restart();
  See(play, "Play");
  // The aim assist was not tapped above, so it has to be on by default; the other two were
  // switched on.
  play.Expect(Config::greenBlood && Config::muteAll && Config::AimHelper && Listener::IsPaused(),
              "the options to be kept");
  play.Press(Key::Escape);
  See(play, "End your shift", "menu_quit");
  play.Tap("Leave");
  play.Expect(Game::Current().QuitRequested(), "the game to quit");
});

const Scenario officers("shots/officers", 120, [](Play& play) {
  SkipFirstLaunch();
  // The second officer costs 3000 of these, and the 500 left over are too few for the sixth.
  SetInt("coins", 3500);
  SetInt("stars", 9);
  SetInt("rank", 9000);
  play.Launch();
  play.Tap("Officers");
  play.Tap("Officer1");
  See(play, "职位：<color=orange>2 / 8", "officers");

  play.Tap("Officer2");
  See(play, "花费金币", "officers_locked");
  play.Tap("Lock/Buy");
  play.Tap("Officer6");
  play.Tap("Lock/Buy");
  See(play, "没有足够的", "officers_too_dear");
  play.Expect(Config::COINS == 500 && GetInt("character-2") == 1 && GetInt("character-6") == 0,
              "one officer to be bought");

  play.Tap("Officer3");
  // The first video is cut short and must not count: after one skipped and one whole video the
  // screen has to read 1 / 2.
  WatchVideo(play, "Lock/Watch", false);
  WatchVideo(play, "Lock/Watch");
  See(play, "1 / 2");
  WatchVideo(play, "Lock/Watch");
  play.Expect(GetInt("character-3") == 1 && GetInt("ads-character-3") == 2, "two whole videos to unlock an officer");

  play.Tap("Officer4");
  See(play, "47h 59m", "officers_waiting");
  // The player comes back two days later.
  play.Restart([] { StoreFirstLaunchAgo(2 * 86400 + 60); });
  play.Tap("Officers");
  play.Tap("Officer4");
  // The two officers available at first, the one bought, the one unlocked by videos and this one
  // make five.
  See(play, "职位：<color=orange>5 / 8");
  play.Press(Key::Escape);
  // Gives a quit prompt time to appear, in case the same key press reached the menu as well.
  play.Wait(0.5f);
  play.Expect(play.FindWidget("Play") && !play.Shows("End your shift"),
              "the back key to leave the officers for the menu");
});

const Scenario shop("shots/shop", 120, [](Play& play) {
  SkipFirstLaunch();
  // The build's page, and a device whose browser only notes what it is asked to open.
  platform::Settings().Facebook = "https://example.com/maker";
  // Shared with the handler, which the device keeps and which may outlive this scenario's own
  // variables.
  const auto opened = std::make_shared<std::vector<std::string>>();
  Device().OpenLink = [opened](const std::string& link) { opened->push_back(link); };
  play.Launch();
  // The page takes the focus, the game runs on behind it, and the player comes back to the game's window after
  // `seconds`. Returns whether the game said where to look instead.
  const auto visitPage = [&](float seconds) {
    play.Tap("Follow");
    Game::Current().SetFocused(false);
    play.Wait(0.5f);
    play.Shot("shop_follow");
    const bool toldWhere = play.Shows("Find us on");
    // Half a second has already passed before the picture, so the whole absence is `seconds`,
    // which must be at least 0.5.
    play.Wait(seconds - 0.5f);
    Game::Current().SetFocused(true);
    play.Wait(1.5f);
    return toldWhere;
  };

  play.Tap("Shop");
  See(play, "Watch a video", "shop");
  WatchVideo(play, "Watch", false);
  WatchVideo(play, "Watch");
  play.Expect(Config::COINS == 1000, "only the finished video to pay");
  play.Tap("FacebookTab");
  // Three seconds away are too few to earn the reward; the 4.5 of the next visit are enough.
  visitPage(3);
  See(play, "Reward not earned");
  // Counted in whole seconds of a clock, this absence of 4.5 s would be 4, for it begins just after a second does.
  play.Until("the start of a second", [] { return std::fmod(Clock::PreciseRealTime(), 1) < 0.1; });
  visitPage(4.5f);
  See(play, "ALREADY", "shop_followed");
  visitPage(6);
  // The video's 1000 and one follow's 1000 make 2000. All three visits open the page, but the
  // third pays nothing more.
  play.Expect(Config::COINS == 2000 && *opened == std::vector(3, platform::Settings().Facebook),
              "a follow to open its page and to pay once");
  play.Tap("YoutubeTab");
  // The visit runs first, and the count of links must still be 3 after it, as there is no page to
  // open. The reward is paid all the same, which brings the coins to 3000.
  play.Expect(visitPage(6) && opened->size() == 3, "a network without a page to say what to do");
  play.Tap("EarnTab");
  See(play, "earned on duty", "shop_earn");
  play.Tap("Shop/Close");
  See(play, "3 000");
  play.Expect(GetInt("coins") == 3000, "both follows to pay");
});

const Scenario complete("flow/full_completion", 30, [](Play& play) {
  SkipFirstLaunch();
  SetInt("rank", 22000);
  SetInt("stars", Config::NbStars);
  // One range of numbers serves missions, officers, vehicles and weapons alike. Vehicles at whole
  // hundreds and the issued weapons get no key, as they need no unlocking: the 20 weapons shown
  // are 18 unlocked here and 2 issued.
  for (int id = 0; id <= 310; ++id) {
    SetInt(Format("mission_{}", id), 3);
    SetInt(OfficerKey(id), 1);
    if (id % 100 != 0) SetInt(VehicleKey(id), 1);
    const auto weapon = static_cast<Config::WeaponEnum>(id);
    if (std::ranges::count(content::IssuedWeapons, weapon) == 0) SetInt(WeaponKey(weapon), 1);
  }
  play.Launch();
  for (const char* line : {"100%", "56 / 56", "8 / 8", "枪：<color=orange>20 / 20", "任务：<color=orange>20 / 20",
                           "12 / 12", "highest rank"})
    See(play, line);
});

// Needs the About screen open. The twenty taps in the corner bring up the prompt that the typed
// text goes to.
void EnterPassword(Play& play, std::string_view password) {
  for (int tap = 0; tap < 20; ++tap) play.TapAt({10, 10});
  InputFeed::Type(password);
  play.Wait(0.1f);
  play.Press(Key::Return);
  play.Wait(0.1f);
}

const Scenario password("shots/developer_screen", 120, [](Play& play) {
  SkipFirstLaunch();
  play.Launch();
  play.Tap("About");
  // Three misses must still leave room for the right password.
  for (int attempt = 0; attempt < 3; ++attempt) EnterPassword(play, "lemons");
  play.Expect(!play.Shows("Debug mode"), "a wrong password to open nothing");
  EnterPassword(play, DebugActivator::Password());
  See(play, "Debug mode", "developer_screen");
  play.Tap("Debug mode");
  play.Expect(Config::DEBUG && GetInt("debug_mode") == 1, "developer mode to be stored");
  play.Tap("Reset/Ask");
  play.Tap("Confirm/Yes");
  play.Expect(!Preferences::Has("debug_mode"), "the reset to erase everything");

  play.Tap("Debug/Close");
  play.Tap("About");
  // The three earlier misses still count, in spite of the right password and the reset since. This
  // fourth one therefore locks the prompt, even for the right password.
  EnterPassword(play, "a fourth wrong one");
  EnterPassword(play, DebugActivator::Password());
  See(play, "Too many incorrect passwords");
  play.Expect(!play.Shows("Debug mode"), "the prompt to be locked");
});

}  // namespace
}  // namespace playtest
