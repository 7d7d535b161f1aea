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

void LayStripesAcross(Mesh& mesh) {
  constexpr float Elongation = 3;  // of the least stripe, its length to its width
  constexpr float Level = 0.1f;    // of the way across, upwards at most
  std::vector<Vertex>& corners = mesh.Vertices;
  std::vector<bool> laid(corners.size());
  const std::vector<uint32_t>& indices = mesh.Indices;
  for (size_t i = 0; i + 5 < indices.size(); i += 3) {
    const uint32_t first = std::min({indices[i], indices[i + 1], indices[i + 2]});
    if (first + 3 >= corners.size()) continue;
    // Two triangles over the same four corners, as a quad is made, in either winding.
    const auto inQuad = [&](size_t k) { return indices[k] >= first && indices[k] <= first + 3; };
    if (!std::ranges::all_of(std::array{i, i + 1, i + 2, i + 3, i + 4, i + 5}, inQuad)) continue;
    // Not the start of a fan over more corners.
    if (i + 8 < indices.size() && std::ranges::any_of(std::array{i + 6, i + 7, i + 8}, inQuad)) continue;
    const auto at = [&](uint32_t k) { return corners[first + k % 4].Position; };
    const Vec3 side = at(1) - at(0), end = at(2) - at(1);
    const bool acrossEnds = end.Length() * Elongation <= side.Length();
    if (!acrossEnds && side.Length() * Elongation > end.Length()) continue;
    std::array<Vec3, 4> across;
    for (uint32_t k = 0; k < 4; ++k) {
      // The corner across the stripe from this one.
      const uint32_t other = acrossEnds ? 3 - k : k ^ 1;
      across[k] = (at(k) - at(other)) / 2;
    }
    // Level and without a pattern.
    const bool stripe = std::ranges::all_of(std::array{0u, 1u, 2u, 3u}, [&](uint32_t k) {
      return !corners[first + k].Surface.Pattern && Abs(across[k].y) <= across[k].Length() * Level;
    });
    if (!stripe) continue;
    // The drawing tells one side of the stripe from the other by whether a corner's place is even: the corners of one
    // side move to the two even places of the four.
    const std::array<uint32_t, 2> sideOne = acrossEnds ? std::array{0u, 1u} : std::array{0u, 3u};
    std::array<uint32_t, 4> to{};  // the new place of each corner
    uint32_t even = first % 2, odd = 1 - first % 2;
    for (uint32_t k = 0; k < 4; ++k) {
      uint32_t& next = std::ranges::count(sideOne, k) ? even : odd;
      to[k] = next;
      next += 2;
    }
    const std::array<Vertex, 4> was{corners[first], corners[first + 1], corners[first + 2], corners[first + 3]};
    for (uint32_t k = 0; k < 4; ++k) {
      Vertex& corner = corners[first + to[k]];
      corner = was[k];
      corner.Uv = {across[k].x, across[k].z};
      laid[first + to[k]] = true;
    }
    for (size_t j = i; j < i + 6; ++j) mesh.Indices[j] = first + to[mesh.Indices[j] - first];
    i += 3;
  }
  for (size_t k = 0; k < corners.size(); ++k) {
    if (!laid[k] && !corners[k].Surface.Pattern) corners[k].Uv = {};
  }
}

}  // namespace engine
