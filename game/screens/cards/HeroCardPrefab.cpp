/*
 * Builds the hero card's widget tree as a detached template and keeps pointers to its parts in the
 * component on the root. Positions count from the middle of the card with y upwards, and parts are
 * added from back to front, so a later one lies over an earlier one. When a template is copied,
 * RemapReferences must turn the copy's pointers to its own parts before anyone fills the card or
 * calls SetExpValue on it.
 */
#include "game/screens/cards/HeroCardPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/ArtPictures.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/screens/cards/CardLook.h"
#include "game/screens/lists/ListRowLook.h"

namespace {
constexpr engine::Vec2 CARD = HeroCardPrefab::SIZE;
constexpr engine::Vec2 WINDOW{264, 204};
// The window spans y -44 to 160 (58 minus and plus half of 204). That leaves 60 above it for the
// name, as the card's top edge is at 220.
constexpr float WINDOW_Y = 58;
constexpr engine::Vec2 BAR{236, 34};
constexpr float BAR_Y = -150;
} // namespace

std::unique_ptr<engine::Object> HeroCardPrefab::BuildTemplate(const std::string& name, engine::Color frame) {
    auto root = std::make_unique<engine::Object>(name);
    engine::SetSize(root.get(), CARD);
    auto* card = root->AddComponent<HeroCardPrefab>();
    // The parts lie on the card itself, so a script names them "corvo/LblHeroName".
    engine::Object* face = root.get();
    ListRowLook::AddRaisedFace(face, "imgFrame", CARD, frame, 34);

    CardLook::Window window = CardLook::AddPictureWindow(face, WINDOW, WINDOW_Y, PICTURE.x);
    card->ImgHero = window.picture;

    // On the middle of the shine's band that shows above the picture, not across the band's top edge.
    card->LblHeroName = CardLook::AddName(face, CARD.x - 24, CARD.y / 2 - 42);

    // Counted from the window's lower left corner, so the badge follows a change of the window: x
    // is -132 + 50 = -82 and y is 58 - 102 + 30 = -14.
    CardLook::LevelBadge badge = CardLook::AddLevelBadge(face, {-WINDOW.x / 2 + 50, WINDOW_Y - WINDOW.y / 2 + 30});
    card->imgLevel = badge.badge;
    card->LblHeroLevel = badge.level;
    card->imgMaxLevel = badge.crown;

    card->imgAlreadyInTeam = ListRowLook::AddPictureAt(face, "imgAlreadyInTeam", CardLook::IN_TEAM, 70,
                                                       {WINDOW.x / 2 - 34, WINDOW_Y + WINDOW.y / 2 - 34});

    card->ImgStarsActive = CardLook::AddStars(face, STARS, -92, 42);

    CardLook::ExpBar bar = CardLook::AddExpBar(face, BAR, BAR_Y);
    card->imgExpFill = bar.fill;
    card->SliderExp = bar.slider;
    card->LblCurrentExp = bar.label;
    card->ImgMaxExp = bar.maxMark;

    // The lock dims the picture only, so the name and the stars stay readable.
    card->imgLocked = DialogWidgets::AddPanel(face, "imgLocked", WINDOW, ListRowLook::LOCKED_DIM, 26);
    DialogWidgets::Place(card->imgLocked->object(), {0, WINDOW_Y});
    // A child of the dimming panel, so {0, 0} is the middle of the picture window and not of the
    // card.
    ListRowLook::AddPictureAt(card->imgLocked->object(), "imgLock", CardLook::LOCK, 110, {0, 0});

    // At y -140 the caption lies on the experience bar at -150, so showing both at once draws it
    // over the bar.
    OutlinedLabel* unlock = ListRowLook::AddCaption(face, "lblUnlock", 36, {CARD.x - 30, 46}, {0, -140});
    unlock->autoSize = true;
    unlock->color = ScreenTheme::GOLD_TEXT;
    card->lblUnlock = unlock;

    CardLook::Price price = CardLook::AddPrice(face, {0, -186});
    card->imgPrice = price.pill;
    card->imgPriceCoin = price.coin;
    card->imgPriceGem = price.gem;
    card->lblPrice = price.amount;

    // The select button covers the card and is drawn clear; every part above lets taps through.
    engine::Object* select = face->CreateChild("BtnSelectHero");
    engine::SetSize(select, CARD);
    select->AddComponent<engine::Image>(engine::Color::Clear());
    card->BtnSelectHero = select->AddComponent<engine::Button>();
    // The root owns every part, so the raw pointers in the component hold only as long as the root
    // lives.
    return root;
}

// The fill is private, so other classes move it through here, together with the slider.
void HeroCardPrefab::SetExpValue(float value) {
    CardLook::SetExpValue(SliderExp, imgExpFill, value);
}

// A pointer field added to the class needs its line here too; without it a copy would go on
// changing the template's part.
void HeroCardPrefab::RemapReferences(const engine::CloneMap& map) {
    BtnSelectHero = map.Map(BtnSelectHero);
    LblHeroName = map.Map(LblHeroName);
    ImgHero = map.Map(ImgHero);
    // By reference, because the assignment has to replace the entry in the vector and not a local
    // pointer.
    for (engine::Image*& star : ImgStarsActive) {
        star = map.Map(star);
    }
    SliderExp = map.Map(SliderExp);
    ImgMaxExp = map.Map(ImgMaxExp);
    imgLevel = map.Map(imgLevel);
    imgMaxLevel = map.Map(imgMaxLevel);
    LblHeroLevel = map.Map(LblHeroLevel);
    LblCurrentExp = map.Map(LblCurrentExp);
    imgAlreadyInTeam = map.Map(imgAlreadyInTeam);
    imgLocked = map.Map(imgLocked);
    lblUnlock = map.Map(lblUnlock);
    imgPrice = map.Map(imgPrice);
    imgPriceCoin = map.Map(imgPriceCoin);
    imgPriceGem = map.Map(imgPriceGem);
    lblPrice = map.Map(lblPrice);
    imgExpFill = map.Map(imgExpFill);
}
