/*
 * Tracks where the things that cameras draw are, how long they have stood still and whether their
 * shadow is in the kept map, and hands their meshes to a draw queue. Enabling a view adds it to
 * the world's RenderScene, and disabling it takes it out. A node's move or a new material goes
 * through Unsettle, which marks the kept shadows stale if this view is among them. Submit picks a
 * mesh by apparent distance, and a skinned view adds the matrices of its bones.
 */
#include "engine/render/view.h"

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/clock.h"
#include "engine/scene/system.h"

namespace engine {

Atmosphere& Atmosphere::Current() { return World<Atmosphere>(); }
RenderQuality& RenderQuality::Current() { return World<RenderQuality>(); }

namespace {
/// Seconds without a move after which a view's shadow may be kept: a car that waits at a junction is still moving.
constexpr float StillSeconds = 5;
}  // namespace

void View::OnEnable() {
  WatchNode();
  sphereKnown = false;
  movedAt = Clock::RealTime();
  World<RenderScene>().Add(*this);
}

void View::OnDisable() {
  Unsettle();
  World<RenderScene>().Remove(*this);
}

void View::OnNodeChanged(NodeChange change) {
  // A change of layer moves nothing, so the sphere, the time of the last move and the kept shadow
  // all still hold.
  if (change == NodeChange::Layer) return;
  sphereKnown = false;
  movedAt = Clock::RealTime();
  Unsettle();
}

void View::Unsettle() {
  // Tested before the number is reset, since the reset makes the view forget which map held its
  // shadow.
  if (IsInKeptShadows()) World<RenderScene>().KeptShadowsStale = true;
  keptShadowMap = -1;
}

bool View::StandsStill() const { return !ChangesInPlace() && Clock::RealTime() - movedAt > StillSeconds; }

bool View::IsInKeptShadows() const { return keptShadowMap == World<RenderScene>().KeptShadowMap; }
void View::KeepShadow() { keptShadowMap = World<RenderScene>().KeptShadowMap; }

void View::SetMaterial(MaterialPtr material, size_t section) {
  // Gaps are filled with the last material, which served those sections already: setting B at
  // section 2 of {A} gives {A, A, B}.
  if (Materials.size() <= section) Materials.resize(section + 1, Materials.empty() ? nullptr : Materials.back());
  Materials[section] = std::move(material);
  Unsettle();  // it may cast no shadow now, or one that it did not
}

Material& View::OwnMaterial(size_t section) {
  if (owned.size() <= section) owned.resize(section + 1);
  const MaterialPtr current = Materials.empty() ? nullptr : Materials[std::min(section, Materials.size() - 1)];
  // The copy is made when the section's material is not the one this view made for it, so a
  // material put there later by SetMaterial is copied in turn and never altered itself. `owned`
  // holds weak references and keeps no replaced copy alive.
  if (!current || owned[section].lock() != current) {
    SetMaterial(std::make_shared<Material>(current ? *current : stock::Plain()), section);
    owned[section] = Materials[section];
  }
  return *Materials[section];
}

bool View::IsVisible() const {
  if (!IsLive()) return false;
  const BoundingSphere sphere = WorldSphere();
  return std::ranges::any_of(World<RenderScene>().Cameras,
                             [&](const Camera* camera) { return camera->Sees(sphere, Object().Layer()); });
}

BoundingSphere View::SphereAbout(const Bounds& local) const {
  // The box is compared as well as the flag, because a mesh can change its bounds without its node
  // moving.
  if (sphereKnown && sphereBox.Low == local.Low && sphereBox.High == local.High) return sphere;
  // The radius is half the scaled box's diagonal, which no rotation changes: a box of 2 by 4 by 4
  // at scale 1 has a diagonal of 6 and a radius of 3.
  sphere = {Object().PointToWorld(local.Centre()), Scaled(local.Size(), Object().WorldScale()).Length() / 2};
  sphereBox = local;
  sphereKnown = true;
  return sphere;
}

BoundingSphere MeshView::WorldSphere() const {
  return Shape ? SphereAbout(Shape->Box) : BoundingSphere{Object().Position(), 0};
}

const MeshPtr& MeshView::ShapeAt(float distance) const {
  const MeshPtr* chosen = &Shape;
  for (const Detail& detail : Farther) {
    // The last detail passed wins, which is why `Farther` must run from nearest to farthest. With
    // details from 20 and 60 and a scale of 1.5 the limits are 30 and 90, so a distance of 50
    // takes the first.
    if (distance > detail.From * RenderQuality::Current().DetailScale) chosen = &detail.Shape;
  }
  return *chosen;
}

namespace {
/// The distance at which a thing would look as large through an ordinary lens as it does through the viewer's.
float ApparentDistance(const DrawQueue& queue, const Vec3& position) {
  constexpr float OrdinaryHalfHeight = 0.5f;
  // A narrow view brings things closer: a half height of 0.25 turns 40 metres into 20. A wide one
  // leaves the distance as it is.
  return queue.DistanceTo(position) * Min(1, queue.Viewer().Half.y / OrdinaryHalfHeight);
}
}  // namespace

void MeshView::Submit(DrawQueue& queue) {
  const MeshPtr& mesh = Farther.empty() ? Shape : ShapeAt(ApparentDistance(queue, WorldSphere().Center));
  if (mesh) queue.AddMesh(*mesh, Materials, Object().DrawMatrix());
}

void SkinnedView::Bind(std::vector<Ref<Node>> bones) {
  Bones = std::move(bones);
  BindPoses.clear();
  // Undoes the bone's present place, so that a bone which has not moved against the mesh since
  // leaves its vertices where they were modelled.
  for (const Ref<Node>& bone : Bones) BindPoses.push_back(bone->WorldMatrix().Inverse() * Object().WorldMatrix());
}

BoundingSphere SkinnedView::WorldSphere() const {
  BoundingSphere sphere = MeshView::WorldSphere();
  if (!Bones.empty() && Bones.front()) {
    sphere.Center = Bones.front()->Position();
    // The box describes the mesh at rest and is now centred on a bone, so the radius is doubled to
    // leave room for the bent limbs.
    sphere.Radius *= 2;
  }
  return sphere;
}

void SkinnedView::Submit(DrawQueue& queue) {
  const MeshPtr& mesh = ShapeAt(ApparentDistance(queue, WorldSphere().Center));
  if (!mesh) return;
  const Mat4 world = Object().DrawMatrix();
  const Mat4 toMesh = world.Inverse();
  std::array<Mat4, MaxBones> pose;
  // Bounded by the fixed array as well as by both lists. A mesh without weights gets no bones and
  // is drawn rigid.
  const size_t count = mesh->Weights.empty() ? 0 : std::min({Bones.size(), BindPoses.size(), MaxBones});
  for (size_t i = 0; i < count; ++i) {
    if (Bones[i]) pose[i] = toMesh * Bones[i]->DrawMatrix() * BindPoses[i];
  }
  queue.AddMesh(*mesh, Materials, world, std::span(pose).first(count));
}

}  // namespace engine
