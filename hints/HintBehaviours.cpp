#include "hints/HintBehaviours.h"
#include "hints/AnswerButton.h"
#include "hints/HintButton.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace ff {

namespace {

// Every picture field of a viewer, by its own name, from the viewer's one table of them.
template <class Viewer>
void addPictureFields(ClassBuilder<Viewer>& builder) {
  // An entry holds either a single picture or an array, and the other member pointer is null.
  // WKeyCard, for example, is registered as one string for HintButton and as an array for
  // AnswerButton.
  for (const PictureField<Viewer>& f : Viewer::pictureShelf().fields) {
    if (f.one != nullptr)
      builder.field(std::string(f.name), f.one);
    else
      builder.field(std::string(f.name), f.many);
  }
}

}  // namespace

// The hint and answer viewers: each class with its scene fields and its operations, in one table.
namespace {
void table(Registry& registry) {
  auto hint = registry.add<HintButton>("HintButton")
                  .field("HintButtonCanvas", &HintButton::HintButtonCanvas)
                  .field("HintCanvas", &HintButton::HintCanvas)
                  .field("MenuCanvas", &HintButton::MenuCanvas)
                  .field("HintImage", &HintButton::HintImage)
                  .field("nextButton", &HintButton::nextButton)
                  .op("HintButtonClick", &HintButton::HintButtonClick)
                  .op("ChangeHint", &HintButton::ChangeHint)
                  .op("NextButton", &HintButton::NextButton);
  addPictureFields(hint);

  auto answer = registry.add<AnswerButton>("AnswerButton")
                    .field("answerButton", &AnswerButton::answerButton)
                    .field("AnswerButtonCanvas", &AnswerButton::AnswerButtonCanvas)
                    .field("AnswerCanvas", &AnswerButton::AnswerCanvas)
                    .field("MenuCanvas", &AnswerButton::MenuCanvas)
                    .field("AnswerImage", &AnswerButton::AnswerImage)
                    .field("nextButton", &AnswerButton::nextButton)
                    .field("Circle", &AnswerButton::Circle)
                    .op("AnswerButtonClick", &AnswerButton::AnswerButtonClick)
                    .op("ChangeAnswer", &AnswerButton::ChangeAnswer)
                    .op("NextButton", &AnswerButton::NextButton);
  addPictureFields(answer);
}

}  // namespace

// Once per registry, however often it is asked for.
void registerHintBehaviours(Registry& registry) {
  registry.once(&table);
}

}  // namespace ff
