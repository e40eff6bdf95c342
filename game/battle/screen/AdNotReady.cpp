/*
 * Dresses an existing notice with a plate, a face on it and a label, then attaches the component
 * that holds them. AddTo sets the component's pointers and text before it calls Apply, which needs
 * them to show the parts and write the text.
 */
#include "game/battle/screen/AdNotReady.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

AdNotReady* AdNotReady::AddTo(engine::Object* notice, const std::string& text) {
    if (notice == nullptr) {
        return nullptr;
    }
    // The notice's pictures stand on top of the plate, the text inside it.
    engine::Image* plate = DialogWidgets::AddPanel(notice, "bg", {820, 130}, BattleTheme::DIALOG_EDGE, 40);
    // Created after the notice's pictures, the plate would otherwise be drawn over them.
    plate->object()->SetSiblingIndex(0);
    DialogWidgets::Place(plate->object(), {0, -90});
    engine::Image* face =
        DialogWidgets::AddPanel(plate->object(), "face", {804, 114}, BattleTheme::DIALOG, 34);
    for (const char* picture : {"background", "picture"}) {
        if (engine::Object* object = notice->Find(picture)) {
            // The shift is relative to where each picture stands, so a second AddTo on the same
            // notice would lift them by another 60.
            object->SetLocalPosition(object->localPosition() + engine::Vec3{0, 60, 0});
        }
    }
    OutlinedLabel* label =
        BattleEffects::AddOutlinedLabel(face->object(), "lblAdNotReady", "", 44, {760, 100});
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
