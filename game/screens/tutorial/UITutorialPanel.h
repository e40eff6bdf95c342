#pragma once
// The view of the tutorial, laid over the screen that asked for it: the speaking character in a
// round frame, the paragraph in a speech box, an optional illustration above it, page dots and
// the button that goes on to the next paragraph. Passing the last paragraph runs the chapter's
// completion action, once.

#include "game/screens/tutorial/ScriptableObjectTutorial.h"
#include "game/shell/panels/BaseScreenPanel.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine
class OutlinedLabel;

class UITutorialPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnSkipParagraph = nullptr;
    };
    PublicFields Fields;

    // The content table, read again from `tutorialResourcePath` each time a chapter starts (an
    // empty path keeps the table as it is: tests fill it themselves).
    ScriptableObjectTutorial scriptableObjectTutorial;
    std::string tutorialResourcePath{ScriptableObjectTutorial::RESOURCE_PATH};

    void Build() override;
    // Adds the tutorial over the shown panels, then starts the tutorial controller.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    // Removes the skip button's listeners and hides the tutorial.
    void DisposePanel() override;

    // Shows paragraph 0 of the chapter and makes the skip button go on paragraph by paragraph. A
    // chapter the table lacks, or one without paragraphs, has nothing to show: the action runs at
    // once, so the player is never left without a way out.
    void ShowTutorial(TutorialChapterIdEnum tutorialChapterIdEnum, std::function<void()> onFinished);
    // The paragraph at `index`; past the last one, the completion action (once).
    void ShowParagraph(std::int32_t index);
    // Italian when the application's language is "IT", English otherwise.
    static const std::string& GetParagraphText(const TutorialParagraph& paragraph);

    std::int32_t CurrentParagraphIndex() const { return currentParagraphIndex; }

private:
    void BuildPageDots(std::size_t count);
    void Finish();

    engine::Label* lblParagraphText = nullptr;
    engine::Image* imgSpeaker = nullptr;
    engine::Image* imgTutorial = nullptr;
    // The glow behind the illustration, shown with it.
    engine::Object* areaTutorialImage = nullptr;
    engine::Button* btnSkipParagraph = nullptr;
    OutlinedLabel* lblSkipParagraph = nullptr;
    engine::Object* pageDots = nullptr;
    std::vector<engine::Image*> pageDotImages;

    std::int32_t currentParagraphIndex = 0;
    std::optional<std::vector<TutorialParagraph>> tutorialParagraphs;
    std::function<void()> onFinishedTutorialCallback;
};
