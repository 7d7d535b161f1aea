/*
 * Sets up the shooting range as a branch of the headquarters: seven targets, a pane of glass,
 * voices and the screens of a session. AddShootingRange puts one ShootingTraining on the Range
 * node and fills its fields with what is built here, and the buttons call back into it. Target
 * places count from rooms::FiringLine, so they follow the modelled range.
 */
#include "content/headquarters/range.h"

#include "content/headquarters/rooms.h"
#include "content/kit/mesh_builder.h"
#include "content/player/hints.h"
#include "content/screens/furniture.h"
#include "content/screens/shared_parts.h"
#include "content/sounds/common_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "engine/physics/collider.h"
#include "game/combat/shooting_training.h"

namespace content {
namespace {

// At most one of Slide and Swing may be above zero, because AddTarget adds them into one field.
// Row is an index into rooms::TargetRows and must stay within it.
struct TargetPlace {
  float Across;  // metres from the middle of the range
  std::size_t Row;
  float Slide = 0, Swing = 0;  // metres or degrees to either side
};

constexpr TargetPlace Targets[] = {
    {-3.4f, 0}, {3.4f, 0, 0, 22}, {-2.6f, 1, 0.7f}, {2.6f, 1, 0.7f}, {0, 2, 1.2f}, {-4, 2, 0, 18}, {4, 2}};

/// It stands in the YZ plane and faces -X.
void ModelPlate(MeshBuilder& m) {
  constexpr Finish Lit{.Glow = 110};
  m.Paint(palette::Steel).Block({0.02f, 0, 0}, {0.04f, 0.9f, 0.07f});
  m.Paint(palette::White, Lit)
      .ExtrudeX({{-0.26f, 0.75f},
                 {0.26f, 0.75f},
                 {0.32f, 1.42f},
                 {0.12f, 1.54f},
                 {0.13f, 1.78f},
                 {0, 1.84f},
                 {-0.13f, 1.78f},
                 {-0.12f, 1.54f},
                 {-0.32f, 1.42f}},
                -0.012f, 0.012f);
  for (int ring = 0; ring < 3; ++ring) {
    // The rings shrink from 0.23 to 0.155 and 0.08 m, and each lies 4 mm further out than the one
    // before, so that they don't flicker through one another.
    const auto inner = static_cast<float>(ring);
    m.Paint(ring == 1 ? palette::White : palette::Red, Lit)
        .Disc({-0.016f - 0.004f * inner, 1.2f, 0}, Vec3::Left, 0.23f - 0.075f * inner, 16);
  }
}

void AddTarget(Node& range, const TargetPlace& place) {
  // The turn by -90 degrees makes the plate, modelled facing -X, look back along -Z at the firing
  // line.
  Node& stand = range.AddChild("Target", rooms::FiringLine + Vec3{place.Across, 0.1f, rooms::TargetRows[place.Row]},
                               Quat::Yaw(-90));
  Node& plate = stand.AddChild("Plate");
  plate.Tag = Tag::ShootingTarget;
  Show(plate, CachedMesh("range/plate", ModelPlate));
  plate.Add<BoxCollider>(Vec3{0.04f, 1.05f, 0.58f}, Vec3::Up * 1.28f);
  auto& target = stand.Add<ShootingTrainingTarget>();
  target.Target = plate;
  target.IsMoving = place.Slide > 0;
  target.IsRotate = place.Swing > 0;
  // At least one of the two is zero, so the sum keeps its unit: 0.7 + 0 = 0.7 m for a sliding
  // target, 0 + 22 = 22 degrees for a swinging one. XSpeed is chosen to match.
  target.XMoving = place.Slide + place.Swing;
  target.XSpeed = target.IsRotate ? 25 : 0.8f;
}

void AddCounters(Node& canvas, ShootingTraining& training) {
  Node& row = AddGroup(canvas, "Session", At(Align::Top, {0, -18}, {640, 52})).SetActive(false);
  training.ShootingTrainUI = row;
  training.TimeleftText = AddChip(row, "Time", Box(0, 0, 154, 52), Sprite::Icon("timer"));
  training.NbSucessShootText =
      AddChip(row, "Hits", Box(162, 0, 154, 52), Sprite::Icon("gps_fixed"), theme::Good.WithAlpha(0.75f));
  training.NbMissShootText =
      AddChip(row, "Misses", Box(324, 0, 154, 52), Sprite::Icon("close"), theme::Bad.WithAlpha(0.75f));
  // Stop shares its handler with Continue on the results card, so a change to OnClickResultClose
  // affects both.
  AddButton(row, "Stop", Box(486, 0, 154, 52), {.Text = "停止 Stop", .Tint = theme::Raised, .TextSize = 22})
      .Clicked.Subscribe(training, &ShootingTraining::OnClickResultClose);
}

void AddResults(Node& canvas, ShootingTraining& training) {
  Node& card = AddTitledCard(canvas, "RangeResults", Centred({480, 440}, {0, -60}), {"射击成绩 Results", "gps_fixed"});
  training.FinishCanvas = card.SetActive(false);
  float top = TitleHeight + 14;
  const auto addLine = [&](const char* caption, Color tint = theme::Text) -> Label& {
    // Caption and value share one band, aligned to opposite edges. Five lines of 50, the 14 above
    // them and the 86 below for the button take 350 of the card's 440, which leaves 90 for the
    // title.
    const Slot line = Band(std::exchange(top, top + 50), 48, 40);
    AddLabel(card, "Caption", line, caption, {.Alignment = Align::Left, .Tint = theme::Muted});
    return AddLabel(card, "Value", line, "", {.Size = 30, .Alignment = Align::Right, .Tint = tint, .Bold = true});
  };
  training.ResultKills = addLine("命中 Hits");
  training.ResultMiss = addLine("脱靶 Misses");
  training.ResultRatio = addLine("比率 Ratio");
  training.ResultBestScore = addLine("最高分 Best");
  training.ResultScore = addLine("得分 Score", theme::Gold);
  AddButton(card, "Close", At(Align::Bottom, {0, 20}, {260, 66}), {.Text = "继续 Continue", .Shortcut = Key::Return})
      .Clicked.Subscribe(training, &ShootingTraining::OnClickResultClose);
}

}  // namespace

void AddShootingRange(Node& headquarters) {
  Node& range = headquarters.AddChild("Range");
  auto& training = range.Add<ShootingTraining>();
  for (const TargetPlace& place : Targets) AddTarget(range, place);

  const MeshPtr pane = CachedMesh("range/glass", [](MeshBuilder& m) {
    m.Paint(palette::Sky.WithAlpha(0.2f))
        .Box(rooms::FiringLine + Vec3{0, 2, 0.2f}, {rooms::RangeWidth - 0.6f, 2.1f, 0.02f});
  });
  // Set before Show, which puts GlassOn on the pane. GlassOff is a fully clear material, so the
  // pane can vanish while its object stays active.
  training.GlassOn = materials::Glass();
  training.GlassOff = materials::Tinted(Color::Clear, materials::Translucent());
  training.HideObj = Show(range.AddChild("Glass"), pane, training.GlassOn);
  training.HideObj->CastsShadow = false;
  training.AudioStart = AddVoice(range, "Start", sounds::HighBeep());
  training.AudioEnd = AddVoice(range, "End", sounds::Beep());
  training.AudioMetal = AddVoice(range, "Metal", {});
  training.MetalImpact = sounds::PlateHits();

  Node& canvas = AddCanvas(range, "RangeScreens", HintOrder + 1).Object();
  AddInstructionLine(canvas, training);
  AddCounters(canvas, training);
  AddResults(canvas, training);
}

}  // namespace content
