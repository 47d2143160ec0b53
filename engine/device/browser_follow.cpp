#include "engine/device/browser_follow.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace eng {
namespace {

bool gFollow = false;
// Held while they run, so each fetch goes to its end with nobody waiting on it.
std::vector<net::RequestPtr> gFetches;

}  // namespace

void Device::setBrowserFollow(bool follow) { gFollow = follow; }

bool Device::browserFollows() { return gFollow; }

void followAddress(std::string_view url) {
  log::info("device: open url {} (followed)", net::loggableUrl(url));
  std::erase_if(gFetches, [](const net::RequestPtr& request) { return request->isDone(); });
  gFetches.push_back(net::get(std::string(url)));
}

}  // namespace eng
