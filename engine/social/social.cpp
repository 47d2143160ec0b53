/*
 * Holds the one shared state of the social network and builds requests, dialogs and flows on it.
 * configure() comes first, since addresses, the client id and the kept login all hang on its
 * settings. A login or dialog becomes a Flow in the state's list, and step() runs each flow's
 * current step until it reports the end. The caller holds the same Answer as the flow, so the
 * result stays readable after the flow is gone.
 */
#include "engine/social/social.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/net/form_body.h"
#include "engine/net/http.h"
#include "engine/social/pkce.h"
#include "engine/social/social_state.h"

namespace eng::social {
namespace detail {

State& state() {
  static State s;
  return s;
}

AnswerPtr finished(bool ok, std::string error) {
  auto answer = std::make_shared<Answer>();
  answer->done = true;
  answer->ok = ok;
  answer->error = std::move(error);
  return answer;
}

std::unique_ptr<Flow> startFlow(std::string page, std::string stateValue, std::string& error) {
  // Destroying the old flow closes its listener. The lambda refers to `page`, so this must run
  // before `page` is moved away.
  std::erase_if(state().flows, [&page](const std::unique_ptr<Flow>& flow) { return flow->page == page; });
  auto flow = std::make_unique<Flow>();
  flow->page = std::move(page);
  flow->answer = std::make_shared<Answer>();
  flow->redirect = std::make_unique<LoopbackRedirect>(std::move(stateValue), error);
  // Port 0 means the listener could not bind; the constructor has then filled `error`.
  if (flow->redirect->port() == 0) return nullptr;
  return flow;
}

void openPage(std::string_view name, const net::FormFields& query) {
  Device::openUrl(state().settings.server + "/dialog/" + std::string(name) + "?" + net::encodeForm(query));
}

// Writes the result and closes the listener, but leaves the flow in the list. The step that calls
// this must return true to have it removed.
void end(Flow& flow, bool ok, std::string error) {
  flow.answer->done = true;
  flow.answer->ok = ok;
  flow.answer->error = std::move(error);
  flow.redirect.reset();
}

}  // namespace detail

using detail::state;

void configure(Settings settings) {
  while (settings.server.ends_with('/')) settings.server.pop_back();
  // Drops the flows in progress with their listeners, and the login in memory. The new settings go
  // in afterwards, or this would wipe them too.
  state() = {};
  state().settings = std::move(settings);
  if (configured()) state().login = loadLogin(state().settings.dataDir);
}

bool configured() { return !state().settings.server.empty() && !state().settings.clientId.empty(); }

bool isLoggedIn() { return state().login.has_value(); }

// The reference points into the login when there is one, so copy it if it must last beyond a
// logout or a new login.
const std::string& userId() {
  static const std::string none;
  return state().login ? state().login->userId : none;
}

void logOut() {
  state().login.reset();
  forgetLogin(state().settings.dataDir);
}

bool isGraphId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  // The cast is needed because isalnum() is undefined for negative char values.
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

std::string graphAddress(std::string_view path) {
  return state().settings.server + (path.starts_with('/') ? "" : "/") + std::string(path);
}

// POST carries the token in the form; any other method is sent as a GET with the token in the
// address, and `form` is then unused.
net::RequestPtr graph(std::string_view path, std::string_view method, net::FormFields form) {
  const std::string token = state().login ? state().login->accessToken : std::string();
  if (method == "POST") {
    form.emplace_back("access_token", token);
    return net::postForm(graphAddress(path), std::move(form));
  }
  const std::string address = graphAddress(path);
  // "/me" gets '?' before the token, "/me?fields=first_name" gets '&'.
  const char joint = address.find('?') == std::string::npos ? '?' : '&';
  return net::get(address + joint + net::encodeForm({{"access_token", token}}));
}

net::RequestPtr uploadPhoto(std::vector<std::uint8_t> png, std::string fileName) {
  const std::string token = state().login ? state().login->accessToken : std::string();
  return net::postMultipart(graphAddress("/me/photos"), {{"access_token", token}},
                            {{"image", std::move(fileName), "image/png", std::move(png)}});
}

AnswerPtr openDialog(std::string_view name, net::FormFields query) {
  if (!configured()) return detail::finished(false, "the social network is not set up");
  std::string error;
  const std::string stateValue = randomToken(16);
  auto flow = detail::startFlow(std::string(name), stateValue, error);
  if (!flow) return detail::finished(false, error);
  // The state rides in the redirect address, which the network sends back as it was given.
  query.insert(query.begin(), {"app_id", state().settings.clientId});
  // The state sits inside the redirect_uri value, and openPage() encodes that whole value once
  // more, so it stays one field of the dialog's query.
  query.emplace_back("redirect_uri", flow->redirect->address() + "?" + net::encodeForm({{"state", stateValue}}));
  detail::openPage(name, query);
  flow->step = [](detail::Flow& f) {
    auto query = f.redirect->answer();
    if (!query) return false;
    f.answer->fields = std::move(*query);
    // Any accepted redirect counts as ok, even one whose query reports an error; the caller has to
    // look in `fields`.
    detail::end(f, true, {});
    return true;
  };
  AnswerPtr answer = flow->answer;
  state().flows.push_back(std::move(flow));
  return answer;
}

void step() {
  auto& flows = state().flows;
  // A step runs while the list is being walked, so it must not add or remove flows itself.
  std::erase_if(flows, [](const std::unique_ptr<detail::Flow>& flow) { return flow->step(*flow); });
}

}  // namespace eng::social
