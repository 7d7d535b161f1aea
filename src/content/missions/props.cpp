/*
 * Models the scenery of missions and sets up the groups of people who use it. PropMesh builds a
 * prop's mesh through Model under a cached name, and AddThing puts a mesh on a node, with a box
 * collider if it is solid. AddStronghold mans the first entries of a fixed table of posts, each
 * soldier with his cover or his patrol. AddCaptives comes after it, because it takes its guards
 * from the soldiers already under that squad.
 */
#include "content/missions/props.h"

#include "content/combat/squads.h"
#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/models/people/person.h"
#include "content/sounds/common_sounds.h"
#include "engine/physics/collider.h"
#include "game/core/mission_props.h"
#include "game/world/lifetimes.h"

namespace content {
namespace {

using namespace palette;
using Cover = SoldierCoverOne::CoverTypeEnum;

/// Plays one state of the animator on its node, each time the node is shown.
class Loiterer : public Component {
 public:
  // Keeps the pointer and not a copy, so the text must outlive the component, as a string literal
  // does.
  explicit Loiterer(const char* state) : state(state) {}

 private:
  void OnEnable() override { Object().Get<Animator>()->Play(state); }

  const char* state;
};

// The two rims are centred at 0.06 and 0.94 and are 0.12 high, so a crate fills exactly 0 to 1 m
// above its base. Stacks rely on that when they put the next crate at a height of 1.
void Crate(MeshBuilder& m, Vec3 base, float turn) {
  m.At(base, {0, turn, 0}, [&] {
    m.Paint(Wood, Pattern::Planks).Block({}, {0.96f, 0.98f, 0.96f}).Paint(Brown);
    for (const float y : {0.06f, 0.94f}) m.Box({0, y, 0}, {1.02f, 0.12f, 1.02f});
    m.Mirrored([&] {
      for (const float z : {-0.46f, 0.46f}) m.Block({0.46f, 0, z}, {0.11f, 0.9f, 0.11f});
    });
  });
}

// The profile is a list of radius and height. Segment 1, from 0.3 to 0.62 m, is the darker band,
// and the last point lies 2 cm below the rim, which sinks the lid.
void Barrel(MeshBuilder& m, Vec3 base, Color color) {
  m.At(base, {}, [&] {
    m.Lathe({{0.3f, 0}, {0.33f, 0.3f}, {0.33f, 0.62f}, {0.3f, 0.92f}, {0, 0.9f}}, 10,
            [&](int segment, int) { m.Paint(segment == 1 ? color.Shaded(0.65f) : color, finish::Satin); });
  });
}

// Rows of four and three bags take turns, the shorter ones shifted by half a bag: row 0 has its
// centres from -0.9 to 0.9, row 1 from -0.6 to 0.6. Bags are 0.26 high but rise by 0.25, so the
// rows overlap a little and no gap shows; the top is at about 1 m.
void Sandbags(MeshBuilder& m) {
  for (int row = 0; row < 4; ++row) {
    for (int bag = 0; bag < 4 - row % 2; ++bag) {
      m.Paint(Khaki.Shaded(0.85f + 0.07f * ((bag + row) % 3)));
      m.BevelBox({(bag + row % 2 * 0.5f - 1.5f) * 0.6f, 0.125f + row * 0.25f, 0}, {0.6f, 0.26f, 0.5f}, 0.08f);
    }
  }
}

void Barrier(MeshBuilder& m) {
  m.Mirrored([&] {
    for (const float z : {-0.35f, 0.35f}) m.Paint(Steel).Beam({1.1f, 0, z}, {1.1f, 1, 0}, 0.07f);
  });
  for (int i = 0; i < 6; ++i) m.Paint(i % 2 ? White : Red).Box({i * 0.44f - 1.1f, 0.85f, 0}, {0.44f, 0.28f, 0.12f});
}

void Loot(MeshBuilder& m) {
  for (const Vec3 at : {Vec3{0, 0, 0}, {0.6f, 0, 0.25f}, {0.2f, 0, 0.65f}}) {
    m.At(at, {}, [&] {
      m.Paint(Khaki).Lathe({{0.22f, 0}, {0.33f, 0.2f}, {0.25f, 0.45f}, {0.07f, 0.58f}, {0.15f, 0.7f}, {0, 0.66f}}, 8);
    });
  }
  // The integer division puts bars 0 to 2 side by side on the ground, and bar 3 on top of bar 0 at
  // a height of 0.1.
  for (int i = 0; i < 4; ++i)
    m.Paint(Gold, finish::Gloss).Taper({-0.6f, i / 3 * 0.1f, i % 3 * 0.2f}, {0.36f, 0.17f}, {0.3f, 0.11f}, 0.1f);
}

void Uranium(MeshBuilder& m) {
  m.Paint(Steel).Block({}, {1.7f, 0.12f, 1.1f});
  m.Mirrored([&] {
    // The barrel stands on the 0.12 m pallet, so its sunken lid is at 1.02; the glowing cylinder
    // starts at 1 to leave no gap under it.
    Barrel(m, {0.42f, 0.12f, 0}, Yellow);
    m.Paint(Lime, finish::Glow).Cylinder({0.42f, 1, 0}, {0.42f, 1.25f, 0}, 0.17f, 8);
  });
}

void Container(MeshBuilder& m) {
  m.Paint(Sky, Pattern::Corrugated).Box({0, 1.25f, 0}, {2.36f, 2.46f, 5.96f}).Paint(Silver);
  m.Mirrored([&] {
    for (const float z : {-2.93f, 2.93f}) m.Block({1.13f, 0, z}, {0.16f, 2.52f, 0.16f});
    m.Beam({0.3f, 0.1f, 3}, {0.3f, 2.4f, 3}, 0.05f).Beam({1.14f, 2.46f, -3}, {1.14f, 2.46f, 3}, 0.14f);
  });
}

void Model(MeshBuilder& m, Prop prop) {
  switch (prop) {
    // Falls through on purpose: the upper crate is added here, and the pair beneath it by the next
    // case, which makes 2 m in all.
    case Prop::TallCrates: Crate(m, {0, 1, 0}, 12); [[fallthrough]];
    case Prop::Crates: m.Mirrored([&] { Crate(m, {0.54f, 0, 0}, 3); }); return;
    case Prop::Sandbags: return Sandbags(m);
    case Prop::Barrels:
      Barrel(m, {-0.36f, 0, 0}, Red), Barrel(m, {0.36f, 0, 0}, Blue);
      return Barrel(m, {0, 0, 0.6f}, Rust);
    case Prop::Barrier: return Barrier(m);
    case Prop::Cone:
      m.Paint(Black).Block({}, {0.55f, 0.05f, 0.55f});
      m.Lathe({{0.22f, 0.05f}, {0.14f, 0.38f}, {0.1f, 0.55f}, {0.04f, 0.8f}, {0, 0.8f}}, 8,
              [&](int segment, int) { m.Paint(segment == 1 ? White : Orange); });
      return;
    case Prop::Loot: return Loot(m);
    case Prop::Uranium: return Uranium(m);
    case Prop::Tent:
      m.Paint(Olive).ExtrudeZ({{-2, 0}, {-1.8f, 1.5f}, {0, 2.6f}, {1.8f, 1.5f}, {2, 0}}, -2.5f, 2.5f);
      // The doorway stands 3 cm proud of the canvas at the -Z end, because two faces in one plane
      // would flicker.
      m.Paint(Black).ExtrudeZ({{-0.6f, 0}, {0, 2}, {0.6f, 0}}, -2.53f, -2.5f);
      return;
    case Prop::Log:
      m.Paint(Brown)
          .Cone({-2.6f, 0.45f, 0}, {2.6f, 0.4f, 0}, 0.45f, 0.36f, 8)
          .Beam({0.8f, 0.6f, 0}, {1.4f, 1.2f, 0.3f}, 0.16f);
      m.Paint(Wood)
          .Cylinder({-2.62f, 0.45f, 0}, {-2.6f, 0.45f, 0}, 0.37f, 8)
          .Paint(Leaf)
          .Sphere({1.5f, 1.2f, 0.2f}, 0.5f, 5);
      return;
    case Prop::Boulder: m.Paint(Rock).Ellipsoid({0, 0.8f, 0}, {1.2f, 0.85f, 0.95f}, 6); return;
    case Prop::Planks:
      for (int i = 0; i < 5; ++i)
        m.At({0, 0.08f + i * 0.16f, 0}, {0, i * 23.f - 40, 0}, [&] {
          m.Paint(i % 2 ? Wood : Rust).Box({}, {2.4f, 0.14f, 0.5f});
        });
      return;
    case Prop::Container: return Container(m);
    case Prop::SpikeStrip:
      m.Paint(Yellow).Block({}, {9, 0.05f, 0.4f}).Paint(Chrome, finish::Glass);
      for (float x = -4.3f; x < 4.4f; x += 0.3f) m.Cone({x, 0.05f, 0}, {x, 0.22f, 0}, 0.05f, 0, 4);
      return;
    case Prop::Suitcase:
      m.Paint(Maroon, finish::Satin)
          .BevelBox({0, 0.35f, 0}, {1, 0.7f, 0.3f}, 0.05f)
          .Paint(Gold)
          .Torus({0, 0.7f, 0}, Vec3::Forward, 0.14f, 0.025f, 8, 4);
      return;
    case Prop::Parasol:
      m.Paint(White).Cylinder({}, {0, 2.4f, 0}, 0.04f, 5).Paint(Sky).Floor({1.2f, 0.06f, 0}, {0.9f, 1.9f});
      m.Lathe({{0, 2.05f}, {1.6f, 2.05f}, {0, 2.6f}}, 8, [&](int, int side) { m.Paint(side % 2 ? White : Red); });
      return;
  }
}

/// Where the soldiers of a stronghold stand, in the order in which they are used.
struct Post {
  Vec3 Position;
  float Turn;                   // from facing the attack
  std::optional<Cover> Kind{};  // without one, he patrols
};
// The order matters: a squad of n gets the first n posts, and the first three soldiers can also
// become guards of hostages. Even a squad of three therefore has a croucher, a man at a stack and
// a patrol.
constexpr Post Posts[] = {{{-5, 0, -3}, -10, Cover::Crounch},  {{5.5f, 0, -1}, 12, Cover::StandRL}, {{0, 0, 4}, 0},
                          {{-9, 0, 5}, -20, Cover::StandLeft}, {{9.5f, 0, 6}, 20, Cover::Crounch},  {{-3, 0, 9}, 0},
                          {{1, 0, -8}, 0, Cover::StandRight},  {{4, 0, 11}, 5, Cover::Crounch}};

/// As tall as a man, and narrow enough for one step to take him out from behind it.
void CrateStack(MeshBuilder& m) {
  Crate(m, {}, 0);
  Crate(m, {0, 1, 0}, 4);
}

// The soldier joins the squad, while his cover point and its prop go under the squad's parent,
// which must exist. A patrolling soldier gets neither.
void ManPost(SoldierManager& squad, const Post& post, Prop lowCover) {
  Node& parent = *squad.Object().Parent();
  // 180 faces -Z, where the attack comes from; a Turn of -10 gives 170.
  const float heading = 180 + post.Turn;
  const bool stands = post.Kind && post.Kind != Cover::Crounch;
  // Beside a stack he can see, and be seen, until the fight sends him behind it.
  const Vec3 start = post.Position + DirectionOf(heading + 150) * (stands ? 3 : 0);
  SoldierMain& soldier = AddSoldier(squad, start, heading);
  soldier.VisiblePlayerDistance = 28;
  if (!post.Kind) {
    soldier.patrolCanIdle = true;
    // The post at x = 0 is walked from 3 to -2.
    return SetPatrol(soldier, {post.Position + Vec3::Right * 3, post.Position + Vec3::Left * 2});
  }
  soldier.idleTalk = stands;
  soldier.idleCanTurn = !stands;
  soldier.PreferCover = AddCoverPoint(parent, post.Position, heading, *post.Kind);
  // The prop's centre is 1.1 m ahead of the man. A crate is about 1 m deep, which leaves him some
  // 0.6 m behind it.
  const Vec3 front = post.Position + DirectionOf(heading) * 1.1f;
  AddThing(parent, stands ? CachedMesh("prop/stack", CrateStack) : PropMesh(lowCover), front, heading, true);
}

}  // namespace

MeshPtr PropMesh(Prop prop) {
  // The number of the enumerator is the key, as in "prop/0", so it cannot clash with "prop/stack".
  return CachedMesh(Format("prop/{}", static_cast<int>(prop)), [prop](MeshBuilder& m) { Model(m, prop); });
}

Node& AddThing(Node& parent, MeshPtr mesh, Vec3 position, float heading, bool solid) {
  Node& node = parent.AddChild("Prop", position, Quat::Yaw(heading)).SetLayer(MediumLayer);
  // The collider reads the mesh's bounds, so it has to come before the mesh is moved away below.
  // It is one box round the whole model, open parts included.
  if (solid) node.Add<BoxCollider>(mesh->Box.Size(), mesh->Box.Centre());
  return Show(node, std::move(mesh)).Object();
}

Node& AddBystander(Node& parent, const Look& look, Vec3 position, float heading, const char* state) {
  Node& node = parent.AddChild("Bystander", position, Quat::Yaw(heading));
  AddPerson(node, look, ExtraGraph()).DetailDistance = 50;
  node.Add<Loiterer>(state);
  // Comes last, so that the nodes of the person's body get the layer too.
  return node.SetLayerOfTree(MediumLayer);
}

Node& AddBlaze(Node& parent, Vec3 position, float size) {
  Node& node = parent.AddChild("Blaze", position);
  const Quat upwards = Quat::Euler(-90, 0, 0);
  effects::Fire(node.AddChild("Flames", {}, upwards), size).Prewarm = true;
  // Relies on effects::Fire to add a child called Smoke that has an emitter.
  ParticleEmitter& smoke = *node.Find("Flames/Smoke")->Get<ParticleEmitter>();
  smoke.Prewarm = true;
  if (size > 10) {  // thinner, so that the flames show through it from the air
    smoke.Rate /= 2;
    smoke.StartColorMin = smoke.StartColorMax = palette::Charcoal.WithAlpha(0.4f);
  }
  // Child 0 is the Flames node, so the crackle stops when the flames are hidden. The range grows
  // with the fire: size 3 gives 55, size 10 gives 125.
  AddSound(*node.Child(0), sounds::Fire(),
           {.Volume = 0.6f, .Loop = true, .PlayOnEnable = true, .Range = 25 + size * 10});
  return node;
}

Template ExplosionTemplate() {
  return {"Explosion", [](Node& root) {
            effects::Explosion(root, 9);
            AddSound(root, sounds::Explosion(), {.PlayOnEnable = true, .Range = 700});
            root.Add<DestroyTime>().timeDestroy = 5;
          }};
}

Node& AddSurvivor(Node& parent, const Look& look, Vec3 position) {
  Node& node = AddBystander(parent, look, position, 0, "Wave");
  // Reaches from the feet to 1.8 m. As a trigger it reports a touch without pushing the vehicle
  // away.
  node.Add<CapsuleCollider>(0.5f, 1.8f, Vec3{0, 0.9f, 0}).SetTrigger();
  AddSound(node, sounds::Failure());
  node.Add<ManHurt>();
  return node;
}

Look LeaderLook() {
  return {.Hair = HairStyle::Parted, .HairColor = Silver, .Top = TopStyle::Suit, .TopColor = Navy, .TrimColor = Red};
}

CarLook Limousine() { return CivilianCar(CarStyle::Limousine, Navy); }

CarLook GangCar(CarStyle style) {
  CarLook look = CivilianCar(style, Black);
  look.Paint.Stripe = Red;
  // Assigned and not added, so it replaces any extras that the civilian car came with.
  look.Extras = BonnetStripe;
  return look;
}

// `soldiers` may not exceed the eight posts, since taking more from the span is undefined. Up to
// four soldiers keep their full damage; eight have it halved.
SoldierManager& AddStronghold(Node& parent, int soldiers, Prop cover) {
  SoldierManager& squad = AddSquad(parent);
  // A larger squad shares the fire of four, or its first volley would kill an officer of high rank.
  squad.DamageBulletRange *= Min(1, 4 / static_cast<float>(soldiers));
  for (const Post& post : std::span(Posts).first(soldiers)) ManPost(squad, post, cover);
  AddProp(parent, Prop::TallCrates, {-8, 0, 12}, 25);
  // Shelter for the officer.
  AddProp(parent, Prop::TallCrates, {-7.5f, 0, -14}, 10);
  AddProp(parent, Prop::TallCrates, {8, 0, -13}, -15);
  AddProp(parent, Prop::Barrels, {10.5f, 0, 10.5f}, 40);
  return squad;
}

HostageManager& AddCaptives(Node& parent, SoldierManager& squad, int hostages) {
  // The second stands forward of his guard's stack: beside it, he was in the line of an officer who fired at the guard
  // as he leant out of its far side.
  constexpr Vec3 Places[] = {{-12, 0, -2}, {13, 0, -6}, {-13, 0, 2}};
  HostageManager& group = AddHostageGroup(parent);
  // Taken in the order in which the posts were manned, so guard i belongs to Places[i]: the post
  // at x = -5 guards the hostage at -12, and the one at 5.5 guards the hostage at 13. The squad
  // needs at least as many soldiers as there are hostages, and there are places for three.
  const auto guards = squad.Object().GetAllInChildren<SoldierMain>();
  for (int i = 0; i < hostages; ++i) {
    // The last point is further out, on the attack's side: a hostage at x = -12 gets (-15.6, 0,
    // -16).
    guards[i]->MyHostage = AddHostage(group, Places[i], 180, {Places[i].x * 1.3f, 0, -16});
  }
  return group;
}

}  // namespace content
