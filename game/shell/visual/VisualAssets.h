#pragma once
// The values the visual asset tables hold, as the design-asset files under content/resources/Design
// describe them. A picture is named by a reference the front end resolves
// (VisualAssetPaths::Resolve): "twemoji/<code>" for a picture of the @twemoji/svg package, any
// other text for a resource path ("Pictures/Board/Frame"). The tables never open the files, so a
// missing picture is the front end's business (it draws nothing), not a load error.

#include "game/data/records/JsonRead.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An animated figure on the battlefield: a picture the Animator plays "Idle", "Attack" and "Hit"
// on as transform and tint animations, placed at its container's position plus the offset.
struct HeroFigure {
    std::string Picture;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    float Scale = 1.0f;
};
HALVANE_RECORD_JSON(HeroFigure, Picture, OffsetX, OffsetY, Scale)

// A short notice that plays once: an optional background and picture, a first text (the damage
// of "HeroDamage" is written into it), rising by `Rise` design units and fading over `Duration`.
struct RewardNotice {
    std::string Background;
    std::string Picture;
    std::string Text;
    // "#rrggbb".
    std::string TextColour = "#ffffff";
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    float Duration = 1.0f;
    float Rise = 0.0f;
};
HALVANE_RECORD_JSON(RewardNotice, Background, Picture, Text, TextColour, OffsetX, OffsetY, Duration, Rise)

// An object template the battle places over a fighter (the "CharacterHit" flash).
struct EffectTemplate {
    std::string Picture;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    float Scale = 1.0f;
    float Duration = 0.5f;
};
HALVANE_RECORD_JSON(EffectTemplate, Picture, OffsetX, OffsetY, Scale, Duration)

// First-match lookup shared by every table: the value of the FIRST entry whose id equals `id`
// exactly (ordinal, case-sensitive), even when that entry has no value; nullptr when none matches.
template <class Entry, class Value>
const Value* FirstEntryValue(const std::vector<Entry>& entries, std::string_view id,
                             const std::optional<Value> Entry::*value) {
    for (const Entry& entry : entries) {
        if (entry.Id == id) {
            const std::optional<Value>& found = entry.*value;
            return found ? &*found : nullptr;
        }
    }
    return nullptr;
}
