#include "engine/net/dispatcher.h"

#include <chrono>
#include <exception>
#include <optional>

#include "engine/base/log.h"
#include "engine/net/hangup.h"
#include "engine/net/http.h"
#include "engine/net/transfer.h"
#include "engine/net/url.h"

namespace eng::net {
namespace {

// Enough for a page of avatars to come in side by side while a score post still gets through.
constexpr int workerCount = 4;

using Clock = std::chrono::steady_clock;

}  // namespace

struct Dispatcher::Job {
  std::weak_ptr<Request> request;
  std::string loggedUrl;
  Exchange exchange;
  Hangup hangup;
  // Guarded by the dispatcher's mutex.
  float progress = 0.0f;
  bool progressMoved = false;
  std::optional<Reply> reply;
};

namespace {

void logEnd(const Exchange& exchange, const std::string& loggedUrl, const Reply& reply, Clock::time_point start) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  if (reply.state == RequestState::finished) {
    log::info("net: {} {} answered {} in {} ms ({} bytes)", exchange.method, loggedUrl, reply.status, ms,
              reply.body.size());
  } else {
    log::warning("net: {} {} failed after {} ms: {}", exchange.method, loggedUrl, ms, reply.error);
  }
}

}  // namespace

Dispatcher& Dispatcher::instance() {
  static Dispatcher dispatcher;
  return dispatcher;
}

Dispatcher::Dispatcher() : connectSeconds_(defaultConnectSeconds), readSeconds_(defaultReadSeconds) {}

// Quitting without an explicit shutdown must not leave workers running into destroyed statics.
Dispatcher::~Dispatcher() { shutdown(); }

void Dispatcher::setTimeouts(double connectSeconds, double readSeconds) {
  std::lock_guard lock(mutex_);
  connectSeconds_ = connectSeconds;
  readSeconds_ = readSeconds;
}

RequestPtr Dispatcher::submit(Outgoing outgoing) {
  auto parsed = parseUrl(outgoing.url);
  if (!parsed.url) return refuse(std::move(outgoing.method), std::move(outgoing.url), parsed.error);

  auto job = std::make_shared<Job>();
  job->loggedUrl = loggableUrl(outgoing.url);
  job->exchange = Exchange{std::move(outgoing.method), std::move(*parsed.url), std::move(outgoing.contentType),
                           std::move(outgoing.body)};
  RequestPtr request(new Request(std::move(outgoing.url)));
  job->request = request;
  {
    std::lock_guard lock(mutex_);
    job->exchange.connectSeconds = connectSeconds_;
    job->exchange.readSeconds = readSeconds_;
    undelivered_.push_back(job);
    queue_.push_back(std::move(job));
    while (workers_.size() < workerCount) workers_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
  return request;
}

RequestPtr Dispatcher::refuse(std::string method, std::string url, std::string error) {
  log::warning("net: {} {} not sent: {}", method, loggableUrl(url), error);
  auto job = std::make_shared<Job>();
  job->reply = Reply{RequestState::failed, 0, std::move(error), {}};
  RequestPtr request(new Request(std::move(url)));
  job->request = request;
  std::lock_guard lock(mutex_);
  undelivered_.push_back(std::move(job));
  return request;
}

void Dispatcher::work() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }

    const auto start = Clock::now();
    log::debug("net: {} {} started", job->exchange.method, job->loggedUrl);
    Reply reply;
    try {
      reply = transfer(job->exchange, job->hangup, [this, &job](float progress) {
        std::lock_guard lock(mutex_);
        job->progress = progress;
        job->progressMoved = true;
      });
    } catch (const std::exception& e) {
      // A worker that dies takes the whole game with it; the request fails instead.
      reply = Reply{RequestState::failed, 0, fmt::format("the request could not be made: {}", e.what()), {}};
    }
    logEnd(job->exchange, job->loggedUrl, reply, start);

    std::lock_guard lock(mutex_);
    job->reply = std::move(reply);
  }
}

void Dispatcher::deliver() {
  struct Delivery {
    RequestPtr request;
    float progress;
    std::optional<Reply> reply;
  };
  std::vector<Delivery> deliveries;
  {
    std::lock_guard lock(mutex_);
    for (auto& job : undelivered_) {
      const bool ended = job->reply.has_value();
      if (!ended && !job->progressMoved) continue;
      job->progressMoved = false;
      // A request the game has let go of still runs to its end; only its result is dropped.
      auto request = job->request.lock();
      if (!request) continue;
      deliveries.push_back({std::move(request), job->progress, ended ? std::move(job->reply) : std::nullopt});
    }
    // A reply that was moved out still counts as present, so this drops exactly the ended jobs.
    std::erase_if(undelivered_, [](const auto& job) { return job->reply.has_value(); });
  }
  for (auto& delivery : deliveries) {
    delivery.request->setProgress(delivery.progress);
    if (delivery.reply) delivery.request->complete(std::move(*delivery.reply));
  }
}

void Dispatcher::shutdown() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    for (auto& job : queue_) {
      log::warning("net: {} {} not sent: shut down", job->exchange.method, job->loggedUrl);
      job->reply = Reply{RequestState::failed, 0, "shut down", {}};
    }
    queue_.clear();
    // What is left without a reply is on a worker right now.
    for (auto& job : undelivered_) {
      if (!job->reply) job->hangup.hangUp();
    }
    stopping_ = true;
    workers.swap(workers_);
  }
  wake_.notify_all();
  for (auto& worker : workers) worker.join();
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  // Shutting down happens between frames too; every request the game still holds ends here.
  deliver();
}

}  // namespace eng::net
