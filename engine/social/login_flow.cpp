// The login: the network's page in the browser, its code back through the loopback redirect, the
// code and the proof key exchanged for the access token, and the token's user id asked for.
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/net/form_body.h"
#include "engine/net/http.h"
#include "engine/social/pkce.h"
#include "engine/social/social.h"
#include "engine/social/social_state.h"

namespace eng::social {
namespace {

using detail::Flow;
using detail::state;

// The member `name` of a JSON object answer, or nothing when the answer is something else.
std::string member(const net::Request& request, const char* name) {
  // Parsing is told not to throw, so a body that is not JSON becomes a discarded value that
  // is_object() turns away. The contains() check matters as well: `json` is const, and its
  // operator[] may not be used with a missing name.
  const auto json = nlohmann::json::parse(request.text(), nullptr, false);
  if (!json.is_object() || !json.contains(name)) return {};
  const auto& value = json[name];
  // An integer is written out as its digits, so 12345 gives "12345". Other kinds give the empty
  // text, which the callers treat like a missing member.
  return value.is_string() ? value.get<std::string>() : value.is_number_integer() ? value.dump() : std::string();
}

// Returns true, a step's sign that the flow is over, so a stage can leave with `return fail(...)`
// and step() then drops the flow.
bool fail(Flow& flow, std::string error) {
  log::warning("social: login failed: {}", error);
  detail::end(flow, false, std::move(error));
  return true;
}

// The last stage. Until it succeeds state().login is untouched, so a login that fails halfway
// leaves an earlier one in place.
bool askUserId(Flow& flow) {
  if (!flow.request->isDone()) return false;
  if (flow.request->state() != net::RequestState::finished)
    return fail(flow, "the user's id was not given: " + flow.request->error());
  const std::string id = member(*flow.request, "id");
  // A missing id arrives here as the empty text and fails the same check as a malformed one.
  if (!isGraphId(id)) return fail(flow, "the answer to /me?fields=id has no \"id\" of letters and digits");
  KeptLogin login{flow.accessToken, id};
  // Failing to save is only a warning: the login still holds for this run. This has to come before
  // the move below, which empties `login`.
  if (std::string error; !keepLogin(state().settings.dataDir, login, error))
    log::warning("social: the login is not kept for the next start: {}", error);
  state().login = std::move(login);
  log::info("social: logged in as user {}", id);
  detail::end(flow, true, {});
  return true;
}

// The middle stage: trades the finished exchange for the token, then starts the request that
// askUserId looks at from the next step on.
bool exchangeCode(Flow& flow) {
  if (!flow.request->isDone()) return false;
  if (flow.request->state() != net::RequestState::finished)
    return fail(flow, "the code was not exchanged: " + flow.request->error());
  flow.accessToken = member(*flow.request, "access_token");
  if (flow.accessToken.empty()) return fail(flow, "the answer to /oauth/access_token has no \"access_token\"");
  // The address already has its '?', so the token is joined on with '&'.
  flow.request = net::get(graphAddress("/me?fields=id") + "&" + net::encodeForm({{"access_token", flow.accessToken}}));
  flow.step = askUserId;
  return false;
}

// The first stage, asking each frame whether the browser has come back. `query` is a copy, so it
// outlives the listener closed below.
bool waitForCode(Flow& flow) {
  auto query = flow.redirect->answer();
  if (!query) return false;
  // Taken before the listener goes, because OAuth wants the exchange to repeat the redirect_uri
  // that the login page was given.
  const std::string redirectUri = flow.redirect->address();
  flow.redirect.reset();
  if (query->contains("error")) return fail(flow, "the player did not allow it (" + (*query)["error"] + ")");
  if (!query->contains("code")) return fail(flow, "the login page came back without a code");
  flow.request = net::postForm(graphAddress("/oauth/access_token"), {{"client_id", state().settings.clientId},
                                                                      {"redirect_uri", redirectUri},
                                                                      {"code_verifier", flow.verifier},
                                                                      {"code", (*query)["code"]}});
  flow.step = exchangeCode;
  return false;
}

}  // namespace

// The listener has to be up before the page opens, since its port is part of the redirect address.
AnswerPtr logIn(const std::vector<std::string>& permissions) {
  if (!configured()) return detail::finished(false, "the social network is not set up");
  std::string error;
  const std::string stateValue = randomToken(16);
  auto flow = detail::startFlow("oauth", stateValue, error);
  if (!flow) return detail::finished(false, error);
  const Pkce pkce = makePkce();
  flow->verifier = pkce.verifier;
  std::string scope;
  // Joins with commas and none in front: "a" and "b" give "a,b", and no permissions give an empty
  // scope.
  for (const std::string& permission : permissions) scope += (scope.empty() ? "" : ",") + permission;
  detail::openPage("oauth", {{"client_id", state().settings.clientId},
                             {"redirect_uri", flow->redirect->address()},
                             {"state", stateValue},
                             {"response_type", "code"},
                             {"scope", scope},
                             {"code_challenge", pkce.challenge},
                             {"code_challenge_method", "S256"}});
  // Set before the flow joins the list, as step() calls it without checking that there is one.
  flow->step = waitForCode;
  AnswerPtr answer = flow->answer;
  state().flows.push_back(std::move(flow));
  return answer;
}

}  // namespace eng::social
