#include "engine/render/mesh.h"

#include <meshoptimizer.h>

namespace engine {

void Mesh::ForgetVertices() const {
  ForgetsVertices = true;
  if (Device.Handle) Uploaded();
}

void Mesh::Uploaded() const {
  if (!ForgetsVertices) return;
  // Only a mesh that its owner made can forget, so it is not const itself.
  auto& self = const_cast<Mesh&>(*this);
  // The weights stay, a tenth of the vertices' memory: they are what says that bones bend the mesh.
  std::vector<Vertex>().swap(self.Vertices);
  std::vector<uint8_t>().swap(self.packed);
  if (!self.Indices.empty()) self.forgottenIndices = self.Indices.size();
  std::vector<uint32_t>().swap(self.Indices);
}

void Mesh::PackVertices() {
  static_assert(sizeof(Vertex) % 4 == 0 && sizeof(Vertex) <= 256, "the packing takes whole words, and not too many");
  if (Vertices.empty()) return;
  packed.resize(meshopt_encodeVertexBufferBound(Vertices.size(), sizeof(Vertex)));
  packed.resize(
      meshopt_encodeVertexBuffer(packed.data(), packed.size(), Vertices.data(), Vertices.size(), sizeof(Vertex)));
  packed.shrink_to_fit();
  packedCount = static_cast<uint32_t>(Vertices.size());
  std::vector<Vertex>().swap(Vertices);
}

Mesh Mesh::Plain() const {
  Mesh plain = *this;
  plain.Vertices = Unpacked();
  plain.packed.clear();
  return plain;
}

std::vector<Vertex> Mesh::Unpacked() const {
  if (packed.empty()) return Vertices;
  std::vector<Vertex> vertices(packedCount);
  meshopt_decodeVertexBuffer(vertices.data(), vertices.size(), sizeof(Vertex), packed.data(), packed.size());
  return vertices;
}

void Mesh::RecalculateBounds() {
  Box = {};
  for (const Vertex& vertex : Vertices) Box.Include(vertex.Position);
  if (Vertices.empty()) Box.Include(Vec3::Zero);
}

std::vector<Vec3> Mesh::Positions() const {
  if (IsPacked()) return Plain().Positions();
  std::vector<Vec3> positions;
  positions.reserve(Vertices.size());
  for (const Vertex& vertex : Vertices) positions.push_back(vertex.Position);
  return positions;
}

MeshPtr Mesh::Simplified(float share) const {
  if (IsPacked()) return Plain().Simplified(share);
  constexpr float LargestError = 0.08f;  // of the mesh's size
  auto result = std::make_shared<Mesh>();
  result->Box = Box;
  if (Indices.empty()) return result;
  const Section whole{0, static_cast<uint32_t>(Indices.size())};
  const std::vector<Vec3> positions = Positions();
  for (const Section& section : Sections.empty() ? std::span(&whole, 1) : std::span(Sections)) {
    std::vector<uint32_t> kept(section.Count);
    const auto target = static_cast<size_t>(static_cast<float>(section.Count / 3) * Clamp01(share)) * 3;
    kept.resize(meshopt_simplifySloppy(kept.data(), Indices.data() + section.First, section.Count, &positions[0].x,
                                       positions.size(), sizeof(Vec3), target, LargestError, nullptr));
    result->Sections.push_back({static_cast<uint32_t>(result->Indices.size()), static_cast<uint32_t>(kept.size())});
    // Corners now come from different faces, so each triangle gets its own normal and one paint.
    for (size_t i = 0; i < kept.size(); ++i) {
      const uint32_t* corners = &kept[i - i % 3];
      Vertex vertex = Vertices[corners[0]];
      vertex.Normal =
          Cross(positions[corners[1]] - vertex.Position, positions[corners[2]] - vertex.Position).Normalized();
      vertex.Position = positions[kept[i]];
      result->Indices.push_back(static_cast<uint32_t>(result->Vertices.size()));
      result->Vertices.push_back(vertex);
      if (!Weights.empty()) result->Weights.push_back(Weights[kept[i]]);
    }
  }
  return result;
}

}  // namespace engine
