/*
 * Builds the screen scenarios' common steps from waits, taps and checks. Steps that depend on
 * something appearing poll for it up to a limit, then let animations settle before they take a
 * picture or press a key.
 */
#include "playtest/scenarios/screens/steps.h"

#include <nlohmann/json.hpp>

#include "content/kit/screen_kit.h"
#include "content/map/places.h"
#include "engine/storage/device.h"
#include "engine/storage/files.h"
#include "engine/ui/controls.h"
#include "engine/ui/overlay.h"
#include "game/vehicles/spawn_one.h"

namespace playtest {

// Parsing is told not to throw. A missing file, broken JSON, an absent key and a value that is no
// integer all end in `fallback`.
int SavedInt(std::string_view key, int fallback) {
  const auto file =
      nlohmann::json::parse(Files::Read(Files::InDataFolder("preferences.json")).value_or(""), nullptr, false);
  const auto value = file.is_object() ? file.find(key) : file.end();
  return file.is_object() && value != file.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

void See(Play& play, std::string_view text, std::string_view picture) {
  play.Until(
      Format("\"{}\" to show", text), [&] { return play.Shows(text); }, 12);
  // Without a picture there is no settling time, and the step returns as soon as the text shows.
  if (picture.empty()) return;
  play.Wait(0.6f);
  play.Shot(picture);
}

void PressEnterFor(Play& play, std::string_view name) {
  play.Until(
      Format("\"{}\" to show", name), [&] { return static_cast<bool>(play.FindWidget(name)); }, 30);
  play.Wait(0.6f);
  // Looked up again after the wait, since the widget may have gone or been replaced meanwhile.
  const Ref<Node> widget = play.FindWidget(name);
  play.Expect(widget && widget->Get<Picture>()->Tint == content::theme::Good, Format("\"{}\" to be green", name));
  // The listener stays on the button after this function returns, so the flag it sets has to be
  // shared.
  const auto pressed = std::make_shared<bool>(false);
  widget->Get<Button>()->Clicked.Listen([pressed] { *pressed = true; });
  play.Press(Key::Return);
  play.Until(
      Format("Enter to press \"{}\"", name), [&] { return *pressed; }, 0.5f);
}

void WatchVideo(Play& play, std::string_view button, bool toTheEnd) {
  play.Tap(button);
  play.TapOverlay(toTheEnd ? "Close" : "Skip", 20);
  play.Wait(0.3f);
}

void DismissAd(Play& play) {
  // No advert within two seconds is a normal outcome, not a failure.
  if (play.Within(2, [] { return Overlay::FindButton("Close").has_value(); })) play.TapOverlay("Close");
}

void EnterHeadquarters(Play& play) {
  play.Tap("Station");
  See(play, "前往猎屋", "station_prompt");
  play.Tap("GoToStation/Yes");
  play.Until("the headquarters",
             [] { return Config::MyAirplaneMaps->IsInHeadquarters() && !Config::MyAirplaneMaps->IsChangingScene(); });
}

SpawnOne& StandByTheFreeCar(Play& play) {
  SpawnOne& spot = SpotAt(content::At(content::SpotRow::HeadquartersParking, 0).Position);
  PlaceOfficer(play, *spot.SpawnCharacter);
  return spot;
}

void StoreFirstLaunchAgo(std::int64_t seconds) {
  constexpr std::int64_t StartOf2015 = 1420070400;  // where the stored count of seconds begins
  // Stored as seconds since 2015: if the clock stands 1000 seconds past that start, 60 seconds ago
  // is stored as 940.
  Preferences::SetString("secfirstlaunch", std::to_string(Device().UnixTime() - StartOf2015 - seconds));
}

}  // namespace playtest
