#include "game/battle/screen/AdNotReady.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/BattleWidgets.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

AdNotReady* AdNotReady::AddTo(engine::Object* notice, const std::string& text) {
    if (notice == nullptr) {
        return nullptr;
    }
    engine::Image* plate = BattleWidgets::AddPanel(notice, "bg", {760, 150}, BattleTheme::STRIP, 40);
    plate->object()->SetSiblingIndex(0);
    BattleWidgets::Place(plate->object(), {0, -80});
    OutlinedLabel* label = BattleEffects::AddOutlinedLabel(plate->object(), "lblAdNotReady", "", 46, {700, 120});
    auto* part = notice->AddComponent<AdNotReady>();
    part->bg = plate;
    part->lblAdNotReady = label;
    part->text = text.empty() ? Global::ApplicationStrings.Action.LblAdNotReady : text;
    part->Apply();
    return part;
}

void AdNotReady::Apply() {
    Halvane::Utils::UserInterface::Show(bg, true);
    Halvane::Utils::UserInterface::Show(lblAdNotReady, true);
    Halvane::Utils::UserInterface::SetText(lblAdNotReady, text);
}
