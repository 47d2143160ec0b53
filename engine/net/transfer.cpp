/*
 * Runs one exchange from start to end: it picks a client for the scheme, sets its limits, sends
 * the request and turns the outcome into a Reply. While send() blocks, callbacks collect the body,
 * report progress and stop a transfer that is too large or cut off. The Hangup learns of sockets
 * through the client's socket hook, and lets go once the client is gone. Afterwards the causes are
 * checked in a fixed order, since a cut or an oversized answer also looks like a failed send.
 */
#include "engine/net/transfer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace eng::net {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::microseconds toDuration(double seconds) {
  // Negative seconds count as zero; 2.5 becomes 2,500,000 microseconds.
  return std::chrono::microseconds(static_cast<long long>(std::max(0.0, seconds) * 1e6));
}

Reply failure(std::string error) { return {RequestState::failed, 0, std::move(error), {}}; }

std::string hostAndPort(const Url& url) {
  // Only an IPv6 host contains a colon; the brackets keep its last group apart from the port.
  const bool ipv6 = url.host.find(':') != std::string::npos;
  return ipv6 ? fmt::format("[{}]:{}", url.host, url.port) : fmt::format("{}:{}", url.host, url.port);
}

std::unique_ptr<httplib::ClientImpl> makeClient(const Url& url) {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
  if (url.scheme == "https") {
    auto client = std::make_unique<httplib::SSLClient>(url.host, url.port);
    client->enable_server_certificate_verification(true);
    return client;
  }
#endif
  if (url.scheme == "http") return std::make_unique<httplib::ClientImpl>(url.host, url.port);
  // Also reached for https when the library is built without OpenSSL; transfer() then reports the
  // scheme as unsupported.
  return nullptr;
}

std::string describeFailure(httplib::Error error, const Exchange& exchange, const Hangup& hangup, double seconds) {
  const auto where = hostAndPort(exchange.url);
  switch (error) {
    case httplib::Error::Connection:
      // The client opens a socket only once the name has been looked up.
      if (!hangup.sawSocket()) return fmt::format("cannot find the host {}", exchange.url.host);
      return fmt::format("cannot connect to {}: connection refused or host unreachable", where);
    case httplib::Error::ConnectionTimeout:
      return fmt::format("timed out connecting to {} after {:g} s", where, exchange.connectSeconds);
    case httplib::Error::Read:
      // A read gives up after readSeconds of silence, so anything sooner was the server hanging up.
      if (seconds < exchange.readSeconds) {
        return fmt::format("{} closed the connection before answering in full", where);
      }
      return fmt::format("timed out waiting for {} to answer (nothing for {:g} s)", where, exchange.readSeconds);
    case httplib::Error::Write:
      return fmt::format("the connection to {} broke while sending the request", where);
    case httplib::Error::SSLConnection:
      return fmt::format("the secure connection to {} could not be set up", where);
    case httplib::Error::SSLLoadingCerts:
      return "the system's trusted certificates could not be loaded";
    case httplib::Error::SSLServerVerification:
      return fmt::format("the certificate of {} is not trusted or does not match its name", exchange.url.host);
    case httplib::Error::ExceedRedirectCount:
      return fmt::format("{} redirected too many times", where);
    case httplib::Error::Compression:
      return fmt::format("the answer from {} could not be decompressed", where);
    default:
      return fmt::format("the request to {} failed ({})", where, httplib::to_string(error));
  }
}

std::string describeStatus(const httplib::Response& response) {
  if (response.reason.empty()) return fmt::format("HTTP {}", response.status);
  return fmt::format("HTTP {} {}", response.status, response.reason);
}

}  // namespace

Reply transfer(const Exchange& exchange, Hangup& hangup, const std::function<void(float)>& reportProgress) {
  auto client = makeClient(exchange.url);
  if (!client) return failure(fmt::format("{} addresses are not supported by this build", exchange.url.scheme));
  client->set_connection_timeout(toDuration(exchange.connectSeconds));
  client->set_read_timeout(toDuration(exchange.readSeconds));
  client->set_write_timeout(toDuration(exchange.readSeconds));
  // Downloads follow a moved picture; a post is not sent on to a place its caller did not name.
  client->set_follow_location(exchange.method == "GET");
  client->set_socket_options([&hangup](socket_t socket) { hangup.watch(socket); });

  httplib::Request request;
  request.method = exchange.method;
  request.path = exchange.url.target;
  if (!exchange.contentType.empty()) {
    request.set_header("Content-Type", exchange.contentType);
    request.body = exchange.body;
  }

  std::string body;
  bool tooLarge = false;
  request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
    // The limit is tested before appending, so body never grows past it; an answer of exactly 64
    // MiB still passes. Returning false stops the transfer.
    tooLarge = body.size() + length > maxAnswerBytes;
    if (!tooLarge) body.append(data, length);
    return !tooLarge;
  };
  request.progress = [&](std::uint64_t received, std::uint64_t total) {
    // A declared length over the limit ends the download early, without waiting for that much data
    // to arrive.
    if (total > maxAnswerBytes) {
      tooLarge = true;
      return false;
    }
    // With a total of 0 the length is unknown; the progress then stays as it was, and nothing is
    // divided by zero.
    if (total > 0) reportProgress(std::min(1.0f, float(double(received) / double(total))));
    return !hangup.hungUp();
  };

  const auto start = Clock::now();
  httplib::Response response;
  auto error = httplib::Error::Success;
  // A hangup that came before the start skips the network altogether. error then stays Success,
  // which goes unread because the hangup is tested first below.
  const bool answered = !hangup.hungUp() && client->send(request, response, error);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  client.reset();
  // The duplicate descriptor would hold the connection open after the client has closed its own.
  hangup.stopWatching();

  if (hangup.hungUp()) return failure("shut down");
  if (tooLarge) return failure(fmt::format("the answer is larger than {} MiB", maxAnswerBytes >> 20));
  if (!answered) return failure(describeFailure(error, exchange, hangup, seconds));
  // An answer such as 404 makes the request failed but keeps its status and body, so the error
  // page can still be read.
  const bool success = response.status >= 200 && response.status < 300;
  return {success ? RequestState::finished : RequestState::failed, response.status,
          success ? std::string() : describeStatus(response), std::move(body)};
}

}  // namespace eng::net
