#include "tests/services/score/running_service.h"

#include <httplib.h>

namespace score::testing {

Answer request(int port, const std::string& method, const std::string& path, const std::string& body) {
  httplib::Client client("127.0.0.1", port);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(10, 0);
  httplib::Result result = method == "GET" ? client.Get(path.c_str())
                                           : client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
  if (!result) return {};
  return {result->status, result->body, result->get_header_value("Content-Type")};
}

RunningService::RunningService(std::string database, std::filesystem::path catalogue)
    : day_(daysSinceEpoch({2027, 1, 2})) {
  ServiceSettings settings;
  settings.database = std::move(database);
  settings.catalogue = std::move(catalogue);
  settings.today = [this] { return dateOfDay(day_.load()); };
  service_ = std::make_unique<ScoreService>(std::move(settings));
  service_->open();
  port_ = service_->bind("127.0.0.1", 0);
  thread_ = std::thread([this] { service_->serve(); });
}

RunningService::~RunningService() {
  service_->stop();
  thread_.join();
}

std::filesystem::path sampleCatalogue() { return std::filesystem::path(VELLORAN_CONTENT_DIR) / "score" / "daily.json"; }

}  // namespace score::testing
