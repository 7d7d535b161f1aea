/*
 * Renders the catalogue's models from fixed angles and tiles them into one PNG for each list of
 * vehicles. One scenario calls the same template for every sheet, with cars drawn from two sides.
 * Each call first checks the models, then draws and saves only if the run takes shots.
 */
#include <filesystem>

#include "content/kit/model_picture.h"
#include "content/vehicles/catalogue.h"
#include "playtest/play.h"

namespace playtest {
namespace {

constexpr int Columns = 4, CellWidth = 480, CellHeight = 280;

template <class Row>
void WriteSheet(Play& play, const char* name, std::span<const Row> rows, float yaw) {
  // Checked before the early return, so a poor model fails even in a run without pictures.
  for (const Row& row : rows) play.Expect(row.Model().Whole->TriangleCount() > 200, Format("a model of {}", row.Name));
  if (!play.TakesShots()) return;
  const int count = static_cast<int>(rows.size());
  const Color ground = Color::Hex(0x8fa6bd);
  // The number of rows is rounded up: 9 vehicles need (9 + 3) / 4 = 3 rows, 840 pixels high.
  Texture sheet(Columns * CellWidth, (count + Columns - 1) / Columns * CellHeight, ground);
  for (int i = 0; i < count; ++i) {
    const TexturePtr picture = content::ModelPicture([&] { return rows[i].Model().Whole; },
                                                     {.Width = CellWidth, .Height = CellHeight, .Yaw = yaw});
    for (int y = 0; y < CellHeight; ++y) {
      for (int x = 0; x < CellWidth; ++x) {
        const Color pixel = picture->At(x, y).ToColor();
        // Picture 5 lands in column 1, row 1, from pixel (480, 280). Blending by alpha puts the
        // sheet's ground behind the model.
        sheet.At(i % Columns * CellWidth + x, i / Columns * CellHeight + y) =
            Rgba::From(Lerp(ground, pixel.WithAlpha(1), pixel.a));
      }
    }
  }
  std::filesystem::create_directories(play.Options().ShotsFolder);
  play.Expect(sheet.SavePng(Format("{}/{}.png", play.Options().ShotsFolder, name)), "the sheet to be written");
}

const Scenario sheets("shots/vehicles", 10, [](Play& play) {
  WriteSheet(play, "models-cars-front", content::Cars(), 52);
  WriteSheet(play, "models-cars-rear", content::Cars(), 140);
  WriteSheet(play, "models-helicopters", content::Helicopters(), 55);
  WriteSheet(play, "models-aircraft", content::Aircraft(), 45);
  WriteSheet(play, "models-boats", content::Boats(), 60);
});

}  // namespace
}  // namespace playtest
