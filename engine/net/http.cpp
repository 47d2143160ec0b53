/*
 * Turns each kind of call into an Outgoing for the one Dispatcher, encoding form bodies on the
 * calling thread before handing them over. Delivery, shutdown and timeouts pass straight through
 * to the same instance.
 */
#include "engine/net/http.h"

#include "engine/net/dispatcher.h"
#include "engine/net/form_body.h"
#include "engine/net/multipart_body.h"

namespace eng::net {

RequestPtr postForm(std::string url, FormFields fields) {
  return Dispatcher::instance().submit(
      {"POST", std::move(url), "application/x-www-form-urlencoded", encodeForm(fields)});
}

RequestPtr get(std::string url) { return Dispatcher::instance().submit({"GET", std::move(url), {}, {}}); }

RequestPtr postMultipart(std::string url, FormFields fields, std::vector<FilePart> files) {
  auto encoding = encodeMultipart(fields, files);
  // Files that cannot be encoded still give the caller a request to poll, which fails with this
  // error.
  if (!encoding.multipart) return Dispatcher::instance().refuse("POST", std::move(url), std::move(encoding.error));
  return Dispatcher::instance().submit(
      {"POST", std::move(url), std::move(encoding.multipart->contentType), std::move(encoding.multipart->body)});
}

void deliver() { Dispatcher::instance().deliver(); }

void shutdown() { Dispatcher::instance().shutdown(); }

void setTimeouts(double connectSeconds, double readSeconds) {
  Dispatcher::instance().setTimeouts(connectSeconds, readSeconds);
}

}  // namespace eng::net
