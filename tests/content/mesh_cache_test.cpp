/*
 * Checks that a cached mesh is shared while something holds it, and that releasing unused assets
 * drops only a mesh that nothing holds. The counter in the model function shows when a mesh is
 * really built.
 */
#include <gtest/gtest.h>

#include "content/kit/mesh_builder.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

TEST(MeshCache, ShortMemoryFreesOnlyTheMeshesThatNothingShows) {
  int modelled = 0;
  const auto model = [&](MeshBuilder& m) {
    ++modelled;
    m.Box({}, {1, 1, 1});
  };
  MeshPtr shown = CachedMesh("test/shown crate", model);
  // The returned pointer is dropped at once, so the test holds nothing that would keep this mesh
  // through the release.
  CachedMesh("test/hidden crate", model);
  EXPECT_EQ(CachedMesh("test/shown crate", model), shown);
  EXPECT_EQ(modelled, 2);

  Assets::ReleaseUnused();
  EXPECT_EQ(CachedMesh("test/shown crate", model), shown);
  EXPECT_EQ(modelled, 2);
  const MeshPtr remade = CachedMesh("test/hidden crate", model);
  EXPECT_EQ(modelled, 3);
  EXPECT_FALSE(remade->Vertices.empty());
}

}  // namespace
}  // namespace content
