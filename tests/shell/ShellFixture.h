/*
 * Provides two small scenes as JSON text and a fixture that plays through them. The fixture
 * registers the behaviours and puts both texts into the test world's in-memory files, where
 * loading by scene name finds them. A test opens the title first and may then continue into the
 * game through the real button, so the fade and the scene change run as they do in play. The fade
 * accessors rely on the instance that the title scene brings along, and the interstitial's static
 * state is reset around each test because it is shared by all worlds in the process.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/InterstitialAdScript.h"
#include "app/game/RegisterBehaviours.h"
#include "platform/AudioManager.h"
#include "shell/Fade.h"
#include "support/TestWorld.h"

namespace ff::test {

// The title scene and the game scene as small scene files: the surviving canvas with its fade panel
// and quit dialog, the title buttons, the interstitial holder; in the game a tappable cube, the home
// and volume buttons and the hub.
inline const char* kTitleSceneJson = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fov": 60, "layers": [0]}]},
  {"name": "DontDestroyCanvas",
   "components": [{"type": "Canvas", "sortOrder": 100},
                  {"type": "Fade", "fadePanelCanvas": "DontDestroyCanvas/FadeGroup",
                   "fadePanel": "DontDestroyCanvas/FadeGroup/FadePanel", "quiteCanvas": "DontDestroyCanvas/QuitCanvas"}],
   "children": [
     {"name": "FadeGroup", "components": [{"type": "RectTransform", "stretch": true}, {"type": "CanvasGroup", "alpha": 0}],
      "children": [{"name": "FadePanel", "components": [{"type": "RectTransform", "stretch": true},
                                                        {"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": false}]}]},
     {"name": "QuitCanvas", "active": false, "components": [{"type": "RectTransform", "stretch": true}],
      "children": [{"name": "QuitYes", "components": [{"type": "RectTransform", "position": [0, -700], "size": [300, 100]},
                                                      {"type": "Button", "onClick": [{"target": "DontDestroyCanvas", "call": "Fade.Quit"}]}]}]}
   ]},
  {"name": "Interstitial Ad", "components": [{"type": "InterstitialAdScript"}]},
  {"name": "Canvas",
   "components": [{"type": "Canvas"},
                  {"type": "TitleButton", "NGCanvas": "Canvas/NGCanvas", "High": "Canvas/High", "Low": "Canvas/Low",
                   "HtPCanvas": "Canvas/HtPCanvas", "HtP": "Canvas/HtPCanvas/HtP",
                   "HtPPageLabel": "Canvas/HtPCanvas/PageLabel", "HtPNextText": "Next", "HtPCloseText": "Close",
                   "HtPen": ["htp1en", "htp2en", "htp3en"], "HtPja": ["htp1ja", "htp2ja", "htp3ja"],
                   "ButtonText": ["Canvas/Continue/Label", "Canvas/NewGame/Label"], "JapaneseFont": "NotoSansJP"}],
   "children": [
     {"name": "Continue", "components": [{"type": "RectTransform", "position": [0, 600], "size": [400, 100]},
                                         {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.LoadGame"}]}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform", "size": [300, 80]},
                                                    {"type": "Text", "text": "Continue", "font": "Latin", "style": 1}]}]},
     {"name": "NewGame", "components": [{"type": "RectTransform", "position": [0, 400], "size": [400, 100]},
                                        {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.NewGameButton"}]}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform", "size": [300, 80]},
                                                    {"type": "Text", "text": "New game", "font": "Latin", "style": 1}]}]},
     {"name": "Quit", "components": [{"type": "RectTransform", "position": [0, 200], "size": [400, 100]},
                                     {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.QuitGameButton"}]}]},
     {"name": "Quality", "components": [{"type": "RectTransform", "position": [0, 0], "size": [400, 100]},
                                        {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.ChangeQuality"}]}]},
     {"name": "HowToPlay", "components": [{"type": "RectTransform", "position": [0, -200], "size": [400, 100]},
                                          {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.HtPButton"}]}]},
     {"name": "High"},
     {"name": "Low"},
     {"name": "NGCanvas", "active": false, "components": [{"type": "RectTransform", "stretch": true}],
      "children": [
        {"name": "Yes", "components": [{"type": "RectTransform", "position": [-200, -600], "size": [300, 100]},
                                       {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.NewGameYesButton"}]}]},
        {"name": "No", "components": [{"type": "RectTransform", "position": [200, -600], "size": [300, 100]},
                                      {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.NoButton"}]}]}]},
     {"name": "HtPCanvas", "active": false, "components": [{"type": "RectTransform", "stretch": true}],
      "children": [{"name": "HtP", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image"},
                                                  {"type": "Button", "onClick": [{"target": "Canvas", "call": "TitleButton.ChangeHtP"}]}]},
                   {"name": "PageLabel", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Next"}]}]}
   ]}
]})";

// This scene has no Fade of its own: the canvas carrying it comes over from the title, which is
// why tests enter through the title. References are paths from a root object, such as
// "GameUI/Volume". The volume image starts with a picture that is none of vol0 to vol4, so a test
// can tell whether the button's script has set it. The cube's click names no target, and the
// SoundOnly it calls sits on the cube itself. Back has no click action in the scene; it is only
// handed to AwakeScript.
inline const char* kMainSceneJson = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fov": 60, "layers": [0]}]},
  {"name": "Cube", "components": [{"type": "BoxCollider"}, {"type": "SoundOnly"},
                                  {"type": "TapTarget", "onClick": [{"call": "SoundOnly.Tablet"}]}]},
  {"name": "GameUI",
   "components": [{"type": "Canvas"},
                  {"type": "HomeVolumeButton", "volumeButton": "GameUI/Volume",
                   "vol0": "pic0", "vol1": "pic1", "vol2": "pic2", "vol3": "pic3", "vol4": "pic4"}],
   "children": [
     {"name": "Home", "components": [{"type": "RectTransform", "position": [-400, 850], "size": [200, 100]},
                                     {"type": "Button", "onClick": [{"target": "GameUI", "call": "HomeVolumeButton.HomeButton"}]}]},
     {"name": "Volume", "components": [{"type": "RectTransform", "position": [400, 850], "size": [200, 100]},
                                       {"type": "Image", "picture": "fromScene"},
                                       {"type": "Button", "onClick": [{"target": "GameUI", "call": "HomeVolumeButton.VolumeChange"}]}]},
     {"name": "Back", "components": [{"type": "RectTransform", "position": [0, -850], "size": [200, 100]},
                                     {"type": "Button"}]}
   ]},
  {"name": "Hub", "components": [{"type": "AwakeScript", "backButton": "GameUI/Back", "maincamera": "Main Camera"}]}
]})";

// The fixtures call this for every test, so within one process the same types are registered
// repeatedly and the registry has to accept that. Being inline, it can be defined in a header that
// several test files include.
inline void registerShellTestBehaviours() {
  registerShellBehaviours(registry());
  registerAdBehaviours(registry());  // the interstitial holder of the title scene
}

// Tests derive from this or use it directly, normally calling openTitle, then enterGame if they
// need the game scene, then stepping the clock. The helpers assume that order and do not load
// anything missing by themselves.
class ShellTest : public ::testing::Test {
 protected:
  // The world member already exists when this body runs, but no scene is loaded yet, so the
  // behaviours and both files are in place before the first load asks for them. The file names
  // have to match the scene names used in openTitle and in the title's continue button.
  ShellTest() {
    registerShellTestBehaviours();
    // Cleared here as well as in the destructor, because a test outside this fixture may have run
    // earlier in the same process and left it set.
    InterstitialAdScript::iAd = false;
    w.files.put("/scenes/TitleScene.json", kTitleSceneJson);
    w.files.put("/scenes/MainScene.json", kMainSceneJson);
  }
  // The interstitial's shared state outlives a world; the next test starts without it.
  ~ShellTest() override {
    // A destructor's body runs before the members are destroyed, so the ad is released while the
    // world still exists.
    InterstitialAdScript::iAd = false;
    InterstitialAdScript::_interstitialAd.reset();
  }

  // Opens the title scene as the application does and lets it start.
  void openTitle() {
    // The load returns an error text or nothing. The text is read only when the assertion fails,
    // so an empty result is never dereferenced. A failure here leaves only this helper, not the
    // calling test, which then goes on without a scene.
    const auto error = w->loadSceneNow("TitleScene");
    ASSERT_FALSE(error.has_value()) << *error;
    w.frames(1);
  }
  // From the title, continue into the game and wait until the fade is over.
  void enterGame() {
    // Needs openTitle first, since the button exists only in the title scene. The press goes
    // through the button's own click action, TitleButton.LoadGame, instead of loading the game
    // scene directly.
    w.press("Continue");
    w.seconds(0.6);
    // If the fade has not switched scenes within the time stepped above, the name is still the
    // title's and the failure is reported here, close to its cause.
    ASSERT_EQ(w->sceneName(), "MainScene");
  }

  // Steps the clock in small frames until it reaches `t`, checking `probe` after each frame.
  template <class Probe>
  void runUntil(double t, Probe&& probe, double frame = 0.001) {
    // The target is a point on the world's clock, not a duration; if it has already passed,
    // nothing is stepped and the probe is never called. The margin absorbs rounding: ten additions
    // of 0.1 give 0.9999999999999999, and without it an eleventh frame would run on to 1.1. When
    // the frame does not divide the time evenly the last step goes past it, so from 0 to 0.0025 in
    // steps of 0.001 ends at 0.003.
    while (w->time() < t - 1e-9) {
      // The probe sees the state after each frame, not the starting state, so a test that cares
      // about that checks it first. The frame must be greater than zero, or the clock never
      // reaches the target.
      w->step(frame);
      probe();
    }
  }

  // Both accessors dereference the shared instance without a check, so they may be called only
  // once the title scene has loaded. They keep working after enterGame because the canvas survives
  // the scene change.
  Image& fadePanel() { return *Fade::instance->fadePanel; }
  CanvasGroup& fadeGroup() { return *Fade::instance->fadePanelCanvas; }

  TestWorld w;
};

}  // namespace ff::test
