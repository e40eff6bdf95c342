/*
 * Builds the enemy card as a detached template and keeps a copy's pointers right. BuildTemplate
 * lays out the frame, picture window, level badge, name and star row, and stores the widgets to be
 * filled later in the card component's fields. When a template is cloned, RemapReferences turns
 * those fields from the template's widgets to the clone's own, so a screen can fill one card
 * without touching the others.
 */
#include "game/screens/levelselection/EnemyLevelDetailCardPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"

#include <string>

namespace {
constexpr engine::Vec2 CARD{420, 470};
constexpr engine::Vec2 WINDOW{372, 270};
// Drawn when the hero visuals table has no picture for the enemy.
constexpr const char* UNKNOWN_HERO = "twemoji/1f464";
} // namespace

// The caller owns the returned tree; the component and the widgets stored in its fields live
// inside it and go with it.
std::unique_ptr<engine::Object> EnemyLevelDetailCardPrefab::BuildTemplate(const std::string& name,
                                                                          engine::Color frame) {
    auto root = std::make_unique<engine::Object>(name);
    engine::SetSize(root.get(), CARD);
    auto* card = root->AddComponent<EnemyLevelDetailCardPrefab>();
    ListRowLook::AddRaisedFace(root.get(), "imgFrame", CARD, frame, 36);
    // The card's parts lie on the frame as children of the card itself, so a script names them
    // "EnemyCard1/LblHeroName".
    engine::Object* face = root.get();

    engine::Image* window = DialogWidgets::AddPanel(face, "imgWindow", WINDOW, ScreenTheme::DIALOG_INNER, 26);
    DialogWidgets::Place(window->object(), {0, 70});
    ListRowLook::AddDisc(window->object(), "imgGlow", 220, DialogWidgets::Lighter(ScreenTheme::DIALOG_INNER));
    card->ImgHero = ListRowLook::AddPictureAt(window->object(), "ImgHero", UNKNOWN_HERO, 200, {0, 0});

    // The badge sits over the window's top left corner: x is -372 / 2 + 50 = -136 and y is 70 +
    // 270 / 2 - 30 = 175. The 70 is the window's own offset, so both have to change together.
    card->ImgLevel = DialogWidgets::AddPanel(face, "ImgLevel", {120, 76}, ScreenTheme::LEVEL_BADGE, 26);
    DialogWidgets::Place(card->ImgLevel->object(), {-WINDOW.x / 2 + 50, 70 + WINDOW.y / 2 - 30});
    OutlinedLabel* level =
        ListRowLook::AddCaption(card->ImgLevel->object(), "LblHeroLevel", 46, {110, 66}, {0, 0});
    level->color = ScreenTheme::LEVEL_TEXT;
    level->outlineWidth = 0;
    level->shadowOffset = {0, 0};
    card->LblHeroLevel = level;
    // The crown is a child of the badge, so it moves and hides with it.
    card->ImgMaxLevel =
        ListRowLook::AddPictureAt(card->ImgLevel->object(), "ImgMaxLevel", ArtPictures::CROWN, 58, {0, 52});

    OutlinedLabel* heroName = ListRowLook::AddCaption(face, "LblHeroName", 46, {CARD.x - 40, 64}, {0, -108});
    heroName->outlineWidth = 4;
    card->LblHeroName = heroName;

    engine::Object* stars = face->CreateChild("imgStars");
    engine::SetSize(stars, {CARD.x - 40, 60});
    DialogWidgets::Place(stars, {0, -174});
    stars->AddComponent<engine::HorizontalLayout>()->spacing = 4;
    // All the stars are created here in order from the left; a filled card shows the first few and
    // hides the others, so the order of this list matters.
    for (int i = 0; i < STARS; ++i) {
        card->ImgStarsActive.push_back(ListRowLook::AddPictureAt(stars, "imgStar" + std::to_string(i + 1),
                                                                 ArtPictures::STAR, 56, {0, 0}));
    }
    return root;
}

// Each widget pointer of the card has to pass through the map. A field added to the class and left
// out here would still point into the template, and filling a clone would then change the
// template's widget.
void EnemyLevelDetailCardPrefab::RemapReferences(const engine::CloneMap& map) {
    LblHeroName = map.Map(LblHeroName);
    ImgHero = map.Map(ImgHero);
    // Taken by reference to the pointer, so the entry in the list itself is replaced and not a
    // copy of it.
    for (engine::Image*& star : ImgStarsActive) {
        star = map.Map(star);
    }
    ImgLevel = map.Map(ImgLevel);
    ImgMaxLevel = map.Map(ImgMaxLevel);
    LblHeroLevel = map.Map(LblHeroLevel);
}
