/*
 * Maps an ad format to its lower-case name; a value outside the enumerators gives "unknown".
 */
#include "platform/AdService.h"

namespace ff {

std::string_view toString(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "unknown";
}

}  // namespace ff
