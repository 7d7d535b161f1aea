/*
 * Runs each area's registration once for the whole process, in a fixed order.
 */
#include "content/content.h"

#include <mutex>

namespace content {

void RegisterAll() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterMap();
    RegisterScenes();
    RegisterPlayer();
    RegisterTraffic();
    RegisterServices();
  });
}

}  // namespace content
