/*
 * Fills the HUD during a mission. ActiveMission wipes the last mission's texts and shows the
 * blocks that suit the current mission's type, after which the setters fill them in. An
 * instruction is a small timed state: SetInstruction starts it, OnFrame waits out the delay and
 * types the text, and InstructionEnd hides it when its time is up or a new mission begins.
 */
#include "game/core/hud/mission_gui.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/mission_one.h"

namespace game {
namespace {

// Each block is its own bit, so a mission's set fits in one int.
enum Block { Score = 1, Score2 = 2, Label3 = 4, Bar = 8, Checks = 16, FollowMark = 32 };

// Combines the blocks a mission type needs: ChecklistFollow gives 16 + 8 + 32 = 56, which
// ActiveMission takes apart again with bit tests.
int BlocksOf(Config::MissionTypeEnum kind) {
  using enum Config::MissionTypeEnum;
  switch (kind) {
    case Timeleft:
    case Stars:
    case CheckpointCar: return Score;
    case ChecklistStar:
    case ChecklistRings: return Checks | Score;
    case ChecklistSatisfaction: return Checks | Bar;
    case ChecklistFollow: return Checks | Bar | FollowMark;
    case BucketStar: return Score2 | Bar | Label3;
    case RazmotteStar:
    case ReschSpeed:
    case Turret: return Bar | Score2;
    case DockerStar:
    case TimeleftStar:
    case Race:
    case Rockets:
    case Gangster: return Score | Score2;
    case CarFollow:
    case AirplaneFollow: return Bar;
  }
  // Types not listed above show no block at all.
  return 0;
}

}  // namespace

void MissionGui::ActiveMission(bool yes) {
  Object().SetActive(yes);
  if (!yes) return;
  // Nothing of the last mission may show before the new script has written.
  InstructionEnd();
  scoreTexte->Text = scoreTexte2->Text = checkListTexte->Text = "";
  SetProgressBar(0);
  // CurrentMission must be set before the HUD is switched on.
  const int blocks = BlocksOf(Config::MyAirplaneMaps->CurrentMission->Type);
  CanvasLabel->SetActive(blocks & Score);
  CanvasLabel2->SetActive(blocks & Score2);
  CanvasLabel3->SetActive(blocks & Label3);
  CanvasProgress->SetActive(blocks & Bar);
  CanvasChecklist->SetActive(blocks & Checks);
  SeuilStarFollow->SetActive(blocks & FollowMark);
  // These two start hidden for every type of mission.
  SeuilStarSatisfied->SetActive(false);
  SeuilNearGround->SetActive(false);
}

void MissionGui::SetInstruction(const std::string& msg, float time, float delay) {
  CanvasInstruction->SetActive(true);
  msgInstruction = msg;
  // Typed from a copy without colour tags, so no half-written tag shows on the way. OnFrame puts
  // the coloured message in once typing is done.
  typewriter = Typewriter(Typewriter::WithoutColours(msg));
  isInstruction = true;
  // A time of 0 keeps the message until it is ended or replaced. Otherwise the clock includes the
  // delay: a time of 5 with a delay of 2 leaves 3 seconds for the text.
  countTotalInstruction = time == 0 ? Infinity : time;
  delayInstruction = delay;
  countDelayInstruction = 0;
  InstructionText->Alignment = Align::Left;
  InstructionText->Text.clear();
}

void MissionGui::InstructionEnd() {
  isInstruction = false;
  CanvasInstruction->SetActive(false);
  audioType->Stop();
}

void MissionGui::OnFrame() {
  if (!isInstruction || typewriter.IsEmpty()) return;
  countDelayInstruction += Clock::Delta();
  if (countDelayInstruction < delayInstruction) return;
  // Ends the message even if it is still being typed, and stops the typing sound with it.
  if (countDelayInstruction > countTotalInstruction) return InstructionEnd();

  if (typewriter.IsDone()) {
    if (audioType->IsPlaying()) audioType->Stop();
    InstructionText->Text = msgInstruction;
  } else {
    InstructionText->Text = typewriter.Shown();
    // The sound is started when it is not already playing, so it is not restarted with each step
    // of the text.
    if (typewriter.Advance(Clock::Delta()) && !audioType->IsPlaying()) audioType->Play();
  }
}

void MissionGui::SetScore(const std::string& msg) { scoreTexte->Text = msg; }

void MissionGui::SetScore2(const std::string& msg) { scoreTexte2->Text = msg; }

// Values outside 0 to 1 are cut to the nearest end.
void MissionGui::SetProgressBar(float v) { progressBar->FillAmount = Clamp01(v); }

void MissionGui::SetProgressBarLabel(std::string_view label) {
  const std::pair<std::string_view, const Sprite&> icons[] = {
      {"content", spriteContent},       {"pascontent", spritePasContent},
      {"distance", spriteDistance},     {"pasdistance", spritePasDistance},
      {"nearground", spriteNearGround}, {"pasnearground", spritePasNearGround},
      {"speed", spriteSpeed},           {"health", spriteHealth},
      {"water", spriteWater},           {"signal", spriteNearGround}};
  // A label that matches no key keeps the icon already shown, while the gauge below still falls
  // back to red.
  for (const auto& [key, icon] : icons) {
    if (key == label) progressBarLabel->Image = icon;
  }
  const bool signal = label == "signal";
  progressBarJauge->Image = signal ? spriteJaugeBlanche : (label == "water" ? spriteJaugeBlue : spriteJaugeRed);
  progressGraduation->SetActive(signal);
  // Set on every call, so the bar returns to normal size when another label follows "signal".
  CanvasProgress->SetLocalScale(Vec3::One * (signal ? 1.3f : 1));
}

void MissionGui::SetLabel3(bool yes) {
  txtLabel3->Text = yes ? "<color=lime>好</color>" : "<color=white>好</color>";
  spriteLabel3->Tint = yes ? Color::Green : Color::White;
}

void MissionGui::SetNewCheck(const std::string& msg) {
  // SetCheckAllOK switches this object off, so a new checklist has to switch it on before using
  // the animator.
  checkAnim->Object().SetActive(true);
  // Clears the tick left by the previous check. On the first check there is none, and the trigger
  // is not sent.
  if (checkAnim->IsLive() && checkAnim->IsInState("Check")) checkAnim->SetTrigger("Uncheck");
  checkListTexte->Text = msg;
}

void MissionGui::SetCheckOK() {
  checkAnim->SetTrigger("Check");
  Config::MyAirplaneMaps->audioOK->PlayDelayed(0.25f);
}

void MissionGui::SetCheckAllOK() {
  checkAnim->SetTrigger("Uncheck");
  checkListTexte->Text = "Checklist <color=lime>OK</color>";
  checkAnim->Object().SetActive(false);
}

}  // namespace game
