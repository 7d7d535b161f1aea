/*
 * Turns a model into a texture by drawing it as a still life, with the eye set just far enough
 * back to hold all of it. A node tree is first flattened into parts, each a mesh with its
 * materials and its pose relative to the root. The parts are merged into one mesh only when the
 * picture is painted. Section n of that mesh goes with entry n of the options' materials, so both
 * must be built from the same parts in the same order.
 */
#include "content/kit/model_picture.h"

#include "engine/render/renderer.h"

namespace content {
namespace {

/// Stands the eye back until every vertex is in the picture, with the model in its middle.
void FitInView(StillLife& still, const PictureOptions& options) {
  constexpr float Margin = 1.08f;
  // The half turn puts the eye on the model's +Z side at yaw 0, looking back along -Z.
  const Quat turn = Quat::Euler(options.Pitch, options.Yaw + 180, 0);
  Bounds seen;
  for (const Vertex& vertex : still.Shape->Vertices) seen.Include(turn.Inverse() * vertex.Position);
  const float halfHeight = std::tan(still.FieldOfView * DegToRad / 2) / Margin;
  const float halfWidth = halfHeight * static_cast<float>(options.Width) / static_cast<float>(options.Height);
  float distance = 0;
  for (const Vertex& vertex : still.Shape->Vertices) {
    const Vec3 p = turn.Inverse() * vertex.Position - seen.Centre();
    // A point at depth `distance + p.z` fits if its offset is at most that depth times the half
    // extent. With halfHeight 0.5, p.y 1 and p.z -0.5, the eye needs 1 / 0.5 + 0.5 = 2.5.
    distance = Max(distance, Max(Abs(p.x) / halfWidth, Abs(p.y) / halfHeight) - p.z);
  }
  still.Target = turn * seen.Centre();
  still.Eye = still.Target - turn * Vec3::Forward * distance;
  // Turned with the eye, so the light falls from the same side of the picture at any pitch or yaw.
  still.Lighting.ToSun = turn * Vec3{-0.45f, 0.65f, -0.6f};
}

struct Part {
  MeshPtr Shape;
  std::vector<MaterialPtr> Materials;
  Pose Where;
  Vec3 Scale;
};

void CollectParts(const Node& node, const Node& root, std::vector<Part>& parts) {
  for (const auto& component : node.Components()) {
    const auto* view = dynamic_cast<const MeshView*>(component.get());
    if (!view || !view->IsEnabled() || !view->Shape) continue;
    const Pose where{root.WorldPose().ToLocal(node.Position()), root.Rotation().Inverse() * node.Rotation()};
    parts.push_back({view->Shape, view->Materials, where, node.WorldScale()});
    // Merge makes one section per material, so a part with none would leave its triangles outside
    // every section.
    if (view->Materials.empty()) parts.back().Materials = {materials::Standard()};
  }
  for (const Node* child : node.ChildList()) {
    if (child->IsActiveSelf()) CollectParts(*child, root, parts);
  }
}

/// One mesh, with a section for each material of each part.
MeshPtr Merge(const std::vector<Part>& parts) {
  auto merged = std::make_shared<Mesh>();
  for (const Part& part : parts) {
    const MeshPtr placed =
        MeshBuilder().Move(part.Where.Position).Turn(part.Where.Rotation).Scale(part.Scale).Append(*part.Shape).Build();
    const auto firstVertex = static_cast<uint32_t>(merged->Vertices.size()),
               firstIndex = static_cast<uint32_t>(merged->Indices.size());
    const auto count = static_cast<uint32_t>(placed->Indices.size());
    // The last material takes all remaining sections, and surplus materials get empty ones.
    // Sections starting at 0, 30 and 60 of 90 indices, with two materials, become 0 to 30 and 30
    // to 90.
    const auto startOf = [&](size_t i) {
      return i == 0 ? 0 : i < placed->Sections.size() && i < part.Materials.size() ? placed->Sections[i].First : count;
    };
    for (size_t i = 0; i < part.Materials.size(); ++i)
      merged->Sections.push_back({firstIndex + startOf(i), startOf(i + 1) - startOf(i)});
    merged->Vertices.insert(merged->Vertices.end(), placed->Vertices.begin(), placed->Vertices.end());
    for (const uint32_t index : placed->Indices) merged->Indices.push_back(firstVertex + index);
  }
  merged->RecalculateBounds();
  return merged;
}

}  // namespace

TexturePtr ModelPicture(std::function<MeshPtr()> model, const PictureOptions& options) {
  // Shown in the interface alone, whose images are painted before a frame is drawn, it may draw; so it lets its pixels
  // go once the renderer has them, and is drawn again if they are wanted after that.
  TexturePtr picture = Texture::Lazy(
      options.Width, options.Height,
      [model = std::move(model), options](Texture& image) {
        if (!Renderer::Current()) return;
        StillLife still{.Shape = model(), .Materials = options.Materials};
        if (!still.Shape || still.Shape->Vertices.empty()) return;
        still.Lighting.Fog = false;
        FitInView(still, options);
        Renderer::Current()->DrawInto(image, still);
      },
      true);
  picture->Mipmaps = true;
  return picture;
}

// Poses and materials are copied now, so moving the nodes later does not change the picture.
TexturePtr ModelPicture(Node& model, PictureOptions options) {
  std::vector<Part> parts;
  CollectParts(model, model, parts);
  options.Materials.clear();
  for (const Part& part : parts)
    options.Materials.insert(options.Materials.end(), part.Materials.begin(), part.Materials.end());
  return ModelPicture([parts = std::move(parts)] { return Merge(parts); }, options);
}

}  // namespace content
