#include "shell/Fade.h"

namespace ff {

void Fade::awake() {}
void Fade::start() {}
void Fade::update() {}
void Fade::onDestroy() {}
void Fade::FadeOut() {}
void Fade::FadeIn() {}
void Fade::Loada() {}
void Fade::Quit() {}
void Fade::PanelOff() {}
void Fade::Ad() {}

}  // namespace ff
