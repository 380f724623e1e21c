#pragma once
// The game scene's menu, hint and answer views and their rewarded-ad prompts, as a scene file, for
// the viewer and rewarded-unlock tests. Every picture field holds the pictures named as the game's
// content names them: the field's name, "A" and the index, but for the few named otherwise.

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/game/RegisterBehaviours.h"
#include "hints/AnswerButton.h"
#include "hints/HintButton.h"
#include "hints/ProgressOrder.h"
#include "platform/Registry.h"
#include "support/TestWorld.h"

namespace ff::test {

using nlohmann::json;

// Pictures whose names break the rule, by field and index, as the content has them.
inline const std::map<std::pair<std::string, std::size_t>, std::string> kIrregularHintPictures{
    {{"WPush", 2}, "WPushH0"},
    {{"WNumberF", 1}, "WNumberFA2"},
};
inline const std::map<std::pair<std::string, std::size_t>, std::string> kIrregularAnswerPictures{
    {{"WPush4", 8}, "WPushH0"},
};

// The picture fields of a viewer filled with their least number of pictures.
template <class Viewer>
void fillPictureFields(json& component,
                       const std::map<std::pair<std::string, std::size_t>, std::string>& irregular) {
  for (const PictureField<Viewer>& f : Viewer::pictureShelf().fields) {
    const std::string field(f.name);
    auto pictureAt = [&](std::size_t i) {
      auto it = irregular.find({field, i});
      return it != irregular.end() ? it->second : field + "A" + std::to_string(i);
    };
    if (f.one != nullptr) {
      component[field] = pictureAt(0);
    } else {
      json list = json::array();
      for (std::size_t i = 0; i < f.minCount; ++i) list.push_back(pictureAt(i));
      component[field] = list;
    }
  }
}

inline json rect(float x, float y, float size = 120) {
  return {{"type", "RectTransform"}, {"position", {x, y}}, {"size", {size, size}}};
}
// Binds to the object carrying the behaviour the call names.
inline json bind(const std::string& call) {
  const std::string type = call.substr(0, call.find('.'));
  const std::string target = type == "HintButton" || type == "AnswerButton" ? "MenuCanvas" : "Prompts";
  return json::array({{{"target", target}, {"call", call}}});
}
inline json button(const std::string& name, float x, float y, const std::string& call, bool active = true) {
  return {{"name", name},
          {"active", active},
          {"components", {rect(x, y), {{"type", "Image"}}, {{"type", "Button"}, {"onClick", bind(call)}}}}};
}
inline json label(const std::string& name, bool active) {
  return {{"name", name}, {"active", active}, {"components", {rect(0, 100, 300), {{"type", "Text"}}}}};
}
inline json canvas(const std::string& name, int sortOrder, bool active, json children) {
  return {{"name", name},
          {"active", active},
          {"components", {{{"type", "Canvas"}, {"sortOrder", sortOrder}}}},
          {"children", std::move(children)}};
}
// The question, Yes, No, loading text and failure message of one rewarded-ad prompt.
inline json prompt(const std::string& prefix, const std::string& script, int sortOrder) {
  return canvas(
      prefix + "ButtonCanvas", sortOrder, false,
      {label(prefix + "Question", true), button(prefix + "Yes", -150, -300, script + ".YesButtonClick"),
       button(prefix + "No", 150, -300, script + ".FailedButton"), label(prefix + "Loading", false),
       label(prefix + "FailedText", false),
       button(prefix + "FailedButton", 0, -150, script + ".FailedButton", false)});
}
inline json promptFields(const std::string& prefix) {
  return {{"menuCanvas", "MenuCanvas"},
          {"text", prefix + "Question"},
          {"yesButton", prefix + "Yes"},
          {"noButton", prefix + "No"},
          {"loadingText", prefix + "Loading"},
          {"failedText", prefix + "FailedText"},
          {"failedButton", prefix + "FailedButton"}};
}

inline std::string viewerSceneJson() {
  json hint = {{"type", "HintButton"},       {"HintButtonCanvas", "HintButtonCanvas"},
               {"HintCanvas", "HintCanvas"}, {"MenuCanvas", "MenuCanvas"},
               {"HintImage", "HintImage"},   {"nextButton", "HintNext"}};
  fillPictureFields<HintButton>(hint, kIrregularHintPictures);
  json answer = {{"type", "AnswerButton"},
                 {"answerButton", "AnswerMenuButton"},
                 {"AnswerButtonCanvas", "AnswerButtonCanvas"},
                 {"AnswerCanvas", "AnswerCanvas"},
                 {"MenuCanvas", "MenuCanvas"},
                 {"AnswerImage", "AnswerImage"},
                 {"nextButton", "AnswerNext"},
                 {"Circle", "Circle"}};
  fillPictureFields<AnswerButton>(answer, kIrregularAnswerPictures);
  json hintAd = promptFields("Hint");
  hintAd.update({{"type", "RewardedAdScript"},
                 {"hintButtonCanvas", "HintButtonCanvas"},
                 {"hintCanvas", "HintCanvas"},
                 {"hintButton", "MenuCanvas"}});
  json answerAd = promptFields("Answer");
  answerAd.update({{"type", "RewardedAnswerScript"},
                   {"answerButtonCanvas", "AnswerButtonCanvas"},
                   {"answerCanvas", "AnswerCanvas"},
                   {"answerButton", "MenuCanvas"}});

  json objects = json::array();
  // The viewers sit on the menu, so opening the menu readies both views on their latest pages.
  json menu = canvas("MenuCanvas", 1, true,
                     {button("HintMenuButton", -300, 300, "HintButton.HintButtonClick"),
                      button("AnswerMenuButton", -100, 300, "AnswerButton.AnswerButtonClick")});
  menu["components"].push_back(hint);
  menu["components"].push_back(answer);
  objects.push_back(menu);
  objects.push_back(prompt("Hint", "RewardedAdScript", 2));
  objects.push_back(prompt("Answer", "RewardedAnswerScript", 3));
  objects.push_back(
      canvas("HintCanvas", 4, false,
             {{{"name", "HintImage"},
               {"components", {rect(0, 0, 400), {{"type", "Image"}, {"raycastTarget", false}}}}},
              button("HintNext", 300, -400, "HintButton.NextButton")}));
  objects.push_back(canvas(
      "AnswerCanvas", 5, false,
      {{{"name", "AnswerImage"},
        {"components", {rect(0, 0, 400), {{"type", "Image"}, {"raycastTarget", false}}}}},
       {{"name", "Circle"}, {"components", {rect(0, 0, 100), {{"type", "Image"}, {"raycastTarget", false}}}}},
       button("AnswerNext", 300, -400, "AnswerButton.NextButton")}));
  objects.push_back({{"name", "Prompts"}, {"components", {hintAd, answerAd}}});
  return json{{"objects", objects}}.dump();
}

// A test world holding the viewer scene, with handles on its parts.
struct ViewerScene {
  ViewerScene() {
    registerHintBehaviours(registry());
    registerAdBehaviours(registry());
    w->device().setScreenSize(1000, 1000);
    w.loadText(viewerSceneJson());
    w.frames(1);
    hint = w->find("MenuCanvas")->getComponent<HintButton>();
    answer = w->find("MenuCanvas")->getComponent<AnswerButton>();
  }
  GameObject& object(const std::string& name) { return *w->find(name); }
  bool shown(const std::string& name) { return object(name).activeSelf(); }
  // Opens the menu again, as the game does after a view or prompt closes; both viewers step to
  // their latest unlocked pages.
  void reopenMenu() {
    object("MenuCanvas").setActive(false);
    object("MenuCanvas").setActive(true);
    w.frames(1);
  }
  std::string picture(const std::string& imageName) {
    return object(imageName).getComponent<Image>()->picture;
  }
  // Makes every row before `row` (1..56) done, so that `row` is the current puzzle.
  void solveBefore(int row) {
    for (int i = 0; i + 1 < row; ++i)
      for (bool SaveData::*flag : kProgressOrder[static_cast<std::size_t>(i)].doneWhen)
        if (flag != nullptr) w.save().*flag = true;
  }

  TestWorld w;
  HintButton* hint = nullptr;
  AnswerButton* answer = nullptr;
};

}  // namespace ff::test
