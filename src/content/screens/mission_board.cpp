/*
 * Builds the mission board at headquarters: a scrolling list with a card per chapter, and buttons
 * to step through the missions and start one. AddMissionBoard creates the canvas and the Debrief
 * that receives the clicks, then AddChapters and AddRow fill the list from Config::MyAirplaneMaps,
 * which must be loaded by then. Rows pass on a mission's index in AllMissions, which is a
 * different number from its Id.
 */
#include <map>

#include "content/screens/furniture.h"
#include "content/screens/shared_parts.h"
#include "engine/render/camera.h"
#include "game/core/airplane_maps.h"
#include "game/core/debrief.h"
#include "game/core/mission_one.h"

namespace content {
namespace {

constexpr int Columns = 3, StoryChapters = 6;
constexpr float CardWidth = 372, Gap = 12, HeaderHeight = 46, RowHeight = 37;

/// Indices in the world's list, by chapter.
std::map<int, std::vector<int>> Chapters() {
  // The tens of the Id give the chapter, so Id 23 goes into chapter 2. The map keeps chapters in
  // ascending order, and missions keep their list order within one. A chapter exists here just
  // when it has a mission, so its vector is never empty.
  std::map<int, std::vector<int>> chapters;
  int index = 0;
  for (const Ref<MissionOne>& mission : Config::MyAirplaneMaps->AllMissions)
    chapters[mission->Id / 10].push_back(index++);
  return chapters;
}

const char* ChapterName(int chapter) {
  constexpr const char* names[] = {"银行劫案 The bank job", "失窃的铀 Stolen uranium", "商场人质 The mall siege",
                                   "海上走私 Smugglers",    "总统 The president",      "幕后黑手 The boss",
                                   "驾驶 Road and water",   "直升机 Helicopter duty",  "飞行 Air patrol",
                                   "紧急情况 Emergencies"};
  // Chapters count from 1 and the names from 0. Numbers outside the range take the nearest name: 0
  // gives the first and 12 the last.
  return names[ClampInt(chapter - 1, 0, std::size(names) - 1)];
}

// `index` selects the mission, while `place` is the row's position within its card. `title` is the
// label in the chapter's header, which the rows of a chapter share. The name and star stay empty
// here.
void AddRow(Node& card, Debrief& board, int index, int place, Label& title) {
  Node& node = AddGroup(card, Format("Mission{}", index + 1), Band(HeaderHeight + 4 + place * RowHeight, RowHeight, 6));
  node.Add<Button>().Clicked.Subscribe(board, [&board, index] { board.OnClickRow(index); });
  auto& row = node.Add<DebriefMissionOne>();
  row.Id = Config::MyAirplaneMaps->AllMissions[index]->Id;
  row.MissionTitle = {title};
  row.Selected = AddPanel(node, "Selected", Inset(), theme::Accent.WithAlpha(0.55f), 8).Object();
  row.Line = AddPanel(node, "Line", At(Align::Left, {4, 0}, {4, RowHeight - 14}), theme::Gold, 0).Object();
  row.Name = AddLabel(node, "Name", Inset(16, 2, 42, 2), "", {.Size = 19, .Alignment = Align::Left});
  row.Star = AddPicture(node, "Star", At(Align::Right, {-8, 0}, {28, 28}), {});
}

void AddChapters(ScrollList& list, Debrief& board) {
  float top = 0, bottom = 0;
  int column = 0;
  for (const auto& [chapter, missions] : Chapters()) {
    // Story chapters reserve at least four rows so that their cards look even: 46 + 10 + 4 * 37 =
    // 204. Other chapters are as tall as their missions require.
    const float height =
        HeaderHeight + 10 + RowHeight * std::max<std::size_t>(missions.size(), chapter <= StoryChapters ? 4 : 0);
    Node& card = AddPanel(list.Content->Object(), Format("Chapter{}", chapter),
                          Box(column * (CardWidth + Gap), top, CardWidth, height), theme::Night.WithAlpha(0.45f))
                     .Object();
    Button& header =
        AddButton(card, "Header", Band(0, HeaderHeight),
                  {.Text = Format("{}  {}", chapter, ChapterName(chapter)), .Tint = theme::Raised, .TextSize = 20});
    // A story header opens the chapter's brief; another header selects its first mission instead.
    // Both numbers are copied into the lambda because the map from Chapters() is gone once the
    // loop ends.
    header.Clicked.Subscribe(board, [&board, number = chapter, first = missions.front()] {
      number <= StoryChapters ? board.OnClickMissionBrief(number) : board.OnClickRow(first);
    });
    int place = 0;
    for (const int index : missions) AddRow(card, board, index, place++, *header.Object().GetInChildren<Label>());
    // `bottom` follows the tallest card so far. After the third column the next line of cards
    // starts a gap below it, so cards of unequal height don't overlap.
    bottom = Max(bottom, top + height);
    column = (column + 1) % Columns;
    if (column == 0) top = bottom + Gap;
  }
  // The content takes the height of the cards, which the list needs to know how far it can scroll.
  list.Content->SetSize({list.Content->Size().x, bottom});
}

}  // namespace

Debrief& AddMissionBoard(Node& headquarters) {
  // The canvas and the board's camera both start inactive and are there for the Debrief to switch
  // on.
  Node& canvas = AddCanvas(headquarters, "MissionBoard", BoardOrder).Object().SetActive(false);
  auto& board = canvas.Add<Debrief>();
  board.StarOn = emblems::Star();
  board.StarOff = emblems::DimStar();
  board.myCamera = headquarters.AddChild("BoardCamera").SetActive(false).Add<Camera>();

  Node& card = AddTitledCard(canvas, "Board", Centred({1188, 664}), {"任务 Missions", "assignment"});
  board.PlaneDelay = card;
  AddCloseButton(card).Clicked.Subscribe(board, &Debrief::OnClickClose);
  ScrollList& list = AddScrollList(card, "List", Inset(24, 108, 24, TitleHeight + 12), false);
  AddChapters(list, board);
  // The parent of a row is its chapter card, so selecting a mission scrolls the whole card into
  // view and not just the row. This also covers selections made with Previous and Next.
  board.OnSelected.Subscribe(board, [&board, &list](int index) {
    list.Reveal(*board.AllDebriefMission[index]->Object().Parent()->Get<Frame>());
  });

  AddButton(card, "Previous", At(Align::BottomLeft, {24, 20}, {76, 76}),
            {.Icon = "chevron_left", .Tint = theme::Raised})
      .Clicked.Subscribe(board, [&board] { board.OnClickMissionNext(-1); });
  AddButton(card, "Next", At(Align::BottomLeft, {704, 20}, {76, 76}), {.Icon = "chevron_right", .Tint = theme::Raised})
      .Clicked.Subscribe(board, [&board] { board.OnClickMissionNext(1); });
  board.MissionSelectedTitre =
      AddLabel(card, "Selected", At(Align::BottomLeft, {112, 20}, {580, 76}), "", {.Size = 26, .Bold = true});
  AddButton(card, "Go", At(Align::BottomRight, {-24, 20}, {CardWidth, 76}),
            {.Text = "出发 GO", .Icon = "play_arrow", .Tint = theme::Good, .TextSize = 32, .Shortcut = Key::Return})
      .Clicked.Subscribe(board, &Debrief::OnClickMissionGo);
  return board;
}

}  // namespace content
