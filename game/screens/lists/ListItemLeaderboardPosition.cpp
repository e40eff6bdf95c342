/*
 * Builds the template of a leaderboard row, laid out from left to right as rank, portrait, name,
 * score and trophy. BuildTemplate leaves the captions empty and chooses no medal;
 * ListElementsManager does that on each clone. RemapReferences moves the stored widget pointers
 * from the template to the clone, which must happen before the row is filled.
 */
#include "game/screens/lists/ListItemLeaderboardPosition.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"

namespace {
constexpr engine::Vec2 ROW{ListItemLeaderboardPosition::WIDTH, ListItemLeaderboardPosition::HEIGHT};
constexpr float RADIUS = 36;
// The row spans -470 to 470, so the rank is centred at -395 and the portrait at -265.
constexpr float RANK_X = -ROW.x / 2 + 75;
// The rank stands on a solid dark disc, so the row's shine does not run through the medal's ribbon;
// the medal fits inside the disc.
constexpr float RANK_DISC = 112;
constexpr float MEDAL = 88;
constexpr float PORTRAIT_X = RANK_X + 130;
// The left edge of the name, -180, unlike the other positions here, which are centres;
// BuildTemplate adds half the width to get the centre, 20.
constexpr float NAME_X = PORTRAIT_X + 85;
constexpr float NAME_WIDTH = 400;
constexpr float SCORE_X = ROW.x / 2 - 200;
constexpr float TROPHY_X = ROW.x / 2 - 60;
constexpr engine::Color FACE = engine::Color::Rgb(0x2A2F66);
constexpr engine::Color MYSELF = engine::Color::Rgb(0x3F8CE0);
} // namespace

std::unique_ptr<engine::Object> ListItemLeaderboardPosition::BuildTemplate() {
    auto root = std::make_unique<engine::Object>("ListItemLeaderboardPosition");
    engine::SetSize(root.get(), ROW);
    auto* row = root->AddComponent<ListItemLeaderboardPosition>();
    engine::Image* face = ListRowLook::AddRaisedFace(root.get(), "imgRow", {ROW.x, ROW.y - 10}, FACE, RADIUS);
    // Added before the other widgets so that it lies under them. It has the lip's full size,
    // larger than the face, so when shown it covers the lip as well.
    row->ImgBgMyself = DialogWidgets::AddPanel(face->object(), "ImgBgMyself", {ROW.x, ROW.y - 10}, MYSELF, RADIUS);
    row->ImgBgMyself->raycastTarget = false;
    engine::Object* at = face->object();

    const engine::Vec2 rank{RANK_X, 0};
    ListRowLook::AddDisc(at, "imgRankBack", RANK_DISC, DialogWidgets::Darker(FACE), rank);
    // The medals and the rank number stand on the same spot, so a filled row must show no more
    // than one of them.
    row->ImgGoldMedal = ListRowLook::AddPictureAt(at, "ImgGoldMedal", "twemoji/1f947", MEDAL, rank);
    row->ImgSilverMedal = ListRowLook::AddPictureAt(at, "ImgSilverMedal", "twemoji/1f948", MEDAL, rank);
    row->ImgBronzeMedal = ListRowLook::AddPictureAt(at, "ImgBronzeMedal", "twemoji/1f949", MEDAL, rank);
    OutlinedLabel* position = ListRowLook::AddCaption(at, "LblPosition", 56, {130, 90}, rank);
    row->LblPosition = position;

    row->ImgProfile = DialogWidgets::AddPortrait(at, "ImgProfile", 112, ScreenTheme::PORTRAIT_RING);
    // AddPortrait returns the picture, but the frame around it is what has to move. It is found by
    // name, so renaming the portrait means checking this lookup too.
    DialogWidgets::Place(at->Find("ImgProfileFrame"), {PORTRAIT_X, 0});

    OutlinedLabel* name = ListRowLook::AddCaption(at, "LblPlayerName", 44, {NAME_WIDTH, 80},
                                                  {NAME_X + NAME_WIDTH / 2, 0});
    name->alignment = engine::TextAlign::Left;
    name->color = ListRowLook::TEXT_LIGHT;
    row->LblPlayerName = name;
    OutlinedLabel* score = ListRowLook::AddCaption(at, "LblBestScore", 52, {170, 80}, {SCORE_X, 0});
    score->alignment = engine::TextAlign::Right;
    score->color = ScreenTheme::GOLD_TEXT;
    row->LblBestScore = score;
    row->ImgTrophy = ListRowLook::AddPictureAt(at, "ImgTrophy", "twemoji/1f3c6", 80, {TROPHY_X, 0});
    return root;
}

// Keep this in step with the widget fields of the class: one left out would make a clone write to
// the template's widget.
void ListItemLeaderboardPosition::RemapReferences(const engine::CloneMap& map) {
    ImgBgMyself = map.Map(ImgBgMyself);
    ImgGoldMedal = map.Map(ImgGoldMedal);
    ImgSilverMedal = map.Map(ImgSilverMedal);
    ImgBronzeMedal = map.Map(ImgBronzeMedal);
    LblPosition = map.Map(LblPosition);
    ImgProfile = map.Map(ImgProfile);
    LblPlayerName = map.Map(LblPlayerName);
    LblBestScore = map.Map(LblBestScore);
    ImgTrophy = map.Map(ImgTrophy);
}
