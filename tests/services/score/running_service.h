#pragma once
// A score service on a free loopback port, on a database the test names, answering a real HTTP
// client. The day is the test's to set.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "services/score/score_service.h"

namespace score::testing {

struct Answer {
  int status = 0;
  std::string body;
  std::string contentType;
};

// An HTTP request as the game makes it (form posts, keep-alive off, no delayed small packets).
Answer request(int port, const std::string& method, const std::string& path, const std::string& body = {});

class RunningService {
 public:
  RunningService(std::string database, std::filesystem::path catalogue);
  ~RunningService();

  Answer post(const std::string& path, const std::string& body) const { return request(port_, "POST", path, body); }
  void setDay(CivilDate day) { day_ = daysSinceEpoch(day); }
  int port() const { return port_; }

 private:
  std::atomic<long> day_;
  std::unique_ptr<ScoreService> service_;
  std::thread thread_;
  int port_ = 0;
};

// The sample catalogue of the content folder.
std::filesystem::path sampleCatalogue();

}  // namespace score::testing
