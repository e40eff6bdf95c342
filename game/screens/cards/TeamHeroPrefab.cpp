/*
 * Builds the team member card as a detached template: glow, frame, rarity badges, name, picture
 * window, level badge, stars and bar, with a clear button over everything. The component on the
 * root keeps a pointer to each part that changes with the hero. Those pointers belong to the
 * template until RemapReferences turns them to a copy's parts, which RarityBadges and SetExpValue
 * rely on.
 */
#include "game/screens/cards/TeamHeroPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/screens/cards/CardLook.h"
#include "game/screens/lists/ListRowLook.h"

namespace {
constexpr engine::Vec2 CARD = TeamHeroPrefab::SIZE;
constexpr engine::Vec2 WINDOW{400, 230};
constexpr float WINDOW_Y = 0;
constexpr engine::Vec2 RARITY{280, 58};
constexpr engine::Color FRAME = engine::Color::Rgb(0x2F5597);
} // namespace

std::unique_ptr<engine::Object> TeamHeroPrefab::BuildTemplate(const std::string& name) {
    auto root = std::make_unique<engine::Object>(name);
    engine::SetSize(root.get(), CARD);
    auto* card = root->AddComponent<TeamHeroPrefab>();
    engine::Object* face = root.get();

    // The highlight is a glowing rim behind the card.
    engine::Image* glow = DialogWidgets::AddPanel(face, "ImgSelected", {CARD.x + 30, CARD.y + 30}, ListRowLook::GLOW, 48);
    // The field holds the object and not its image, unlike the other picture fields.
    card->ImgSelected = glow->object();
    // Has to come after the glow to cover its middle. The glow is 30 larger than the card both
    // ways, so a rim of 15 shows on each side.
    ListRowLook::AddRaisedFace(face, "imgFrame", CARD, FRAME, 38);

    // Each entry pairs the address of a card field with its colour, so the loop can fill the
    // fields themselves. The names below are matched by index, so both lists must keep the same
    // order and length.
    const std::pair<engine::Image**, engine::Color> badges[] = {
        {&card->ImgRarityCommon, CardLook::COMMON},       {&card->ImgRarityUncommon, CardLook::UNCOMMON},
        {&card->ImgRarityRare, CardLook::RARE},           {&card->ImgRarityEpic, CardLook::EPIC},
        {&card->ImgRarityLegendary, CardLook::LEGENDARY},
    };
    const char* names[] = {"ImgRarityCommon", "ImgRarityUncommon", "ImgRarityRare", "ImgRarityEpic",
                           "ImgRarityLegendary"};
    for (std::size_t i = 0; i < std::size(badges); ++i) {
        *badges[i].first = DialogWidgets::AddPanel(face, names[i], RARITY, badges[i].second, RARITY.y / 2);
        // All the badges share one spot, y 270 - 44 = 226, and none is hidden here. A card shows
        // its rarity clearly only after the other badges are hidden.
        DialogWidgets::Place((*badges[i].first)->object(), {0, CARD.y / 2 - 44});
    }
    // Added after the badges so the text lies over whichever one is shown. Its box is 256 by 50,
    // which keeps it 12 from the badge's sides and 4 from its top and bottom.
    OutlinedLabel* rarity = ListRowLook::AddCaption(face, "LblRarity", 36, {RARITY.x - 24, RARITY.y - 8},
                                                    {0, CARD.y / 2 - 44});
    rarity->autoSize = true;
    card->LblRarity = rarity;

    // y is 270 - 110 = 160, between the lower edge of the badge at 197 and the top of the picture
    // window at 115.
    card->LblHeroName = CardLook::AddName(face, CARD.x - 40, CARD.y / 2 - 110);
    card->LblHeroName->fontSize = 52;

    CardLook::Window window = CardLook::AddPictureWindow(face, WINDOW, WINDOW_Y, PICTURE.x);
    card->ImgHero = window.picture;

    // Lands at (-144, -79): 56 in and 36 up from the window's lower left corner.
    CardLook::LevelBadge badge =
        CardLook::AddLevelBadge(face, {-WINDOW.x / 2 + 56, WINDOW_Y - WINDOW.y / 2 + 36});
    card->imgLevel = badge.badge;
    card->LblHeroLevel = badge.level;
    card->imgMaxLevel = badge.crown;

    card->ImgStarsActive = CardLook::AddStars(face, STARS, -148, 50);

    CardLook::ExpBar bar = CardLook::AddExpBar(face, {380, 40}, -210);
    card->imgExpFill = bar.fill;
    card->SliderExp = bar.slider;
    card->LblCurrentExp = bar.label;
    card->ImgMaxExp = bar.maxMark;

    // Added last so that it lies over all other parts and takes the taps for the whole card.
    engine::Object* select = face->CreateChild("BtnSelectTeamHero");
    engine::SetSize(select, CARD);
    select->AddComponent<engine::Image>(engine::Color::Clear());
    card->BtnSelectTeamHero = select->AddComponent<engine::Button>();
    return root;
}

// Built anew from the fields on each call, so a caller may change the list without touching the
// card.
std::vector<engine::Image*> TeamHeroPrefab::RarityBadges() const {
    return {ImgRarityCommon, ImgRarityUncommon, ImgRarityRare, ImgRarityEpic, ImgRarityLegendary};
}

void TeamHeroPrefab::SetExpValue(float value) {
    CardLook::SetExpValue(SliderExp, imgExpFill, value);
}

// Every pointer the class holds is mapped, the private fill included; a new one must join them, or
// a copy would change the template.
void TeamHeroPrefab::RemapReferences(const engine::CloneMap& map) {
    BtnSelectTeamHero = map.Map(BtnSelectTeamHero);
    ImgRarityCommon = map.Map(ImgRarityCommon);
    ImgRarityUncommon = map.Map(ImgRarityUncommon);
    ImgRarityRare = map.Map(ImgRarityRare);
    ImgRarityEpic = map.Map(ImgRarityEpic);
    ImgRarityLegendary = map.Map(ImgRarityLegendary);
    LblRarity = map.Map(LblRarity);
    LblHeroName = map.Map(LblHeroName);
    ImgHero = map.Map(ImgHero);
    ImgSelected = map.Map(ImgSelected);
    for (engine::Image*& star : ImgStarsActive) {
        star = map.Map(star);
    }
    SliderExp = map.Map(SliderExp);
    ImgMaxExp = map.Map(ImgMaxExp);
    imgMaxLevel = map.Map(imgMaxLevel);
    LblHeroLevel = map.Map(LblHeroLevel);
    LblCurrentExp = map.Map(LblCurrentExp);
    imgLevel = map.Map(imgLevel);
    imgExpFill = map.Map(imgExpFill);
}
