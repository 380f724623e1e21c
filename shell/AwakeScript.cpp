#include "shell/AwakeScript.h"

namespace ff {

void AwakeScript::awake() {}
void AwakeScript::start() {}
void AwakeScript::onDestroy() {}
void AwakeScript::VendingMachine() {}
void AwakeScript::VendingMachine1() {}
void AwakeScript::N2Hint() {}
void AwakeScript::N2HintBook() {}

}  // namespace ff
