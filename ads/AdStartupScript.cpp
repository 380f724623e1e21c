/*
 * Asks the ad service to initialize, with a completion callback that does nothing.
 */
#include "ads/AdStartupScript.h"

#include "platform/World.h"

namespace ff {

void AdStartupScript::start() {
  world().ads().initialize([] {});
}

}  // namespace ff
