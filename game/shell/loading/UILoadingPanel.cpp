/*
 * Covers the panel's object with a dim sheet and puts the message label on it.
 */
#include "game/shell/loading/UILoadingPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/ui/ViewBuilder.h"

void UILoadingPanel::Build() {
    ViewBuilder::FillWith(object(), UITheme::DIM);
    lblMessage = ViewBuilder::AddLabel(object(), "lblLoading", "Loading...", UITheme::TITLE_SIZE, {900, 140});
}
