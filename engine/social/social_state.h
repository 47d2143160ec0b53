#pragma once
// What the social facility holds between frames; shared by its files, not by the game.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/social/social.h"
#include "engine/social/token_file.h"

namespace eng::social::detail {

// A login or dialog in progress: stepped once a frame until it returns true (finished).
struct Flow {
  std::string page;  // "oauth" or the dialog's name: a new one of the same page replaces it
  std::shared_ptr<Answer> answer;
  std::unique_ptr<LoopbackRedirect> redirect;
  std::function<bool(Flow&)> step;
  // The login's later stages.
  std::string verifier;
  std::string accessToken;
  net::RequestPtr request;
};

struct State {
  Settings settings;
  std::optional<KeptLogin> login;
  std::vector<std::unique_ptr<Flow>> flows;
};

State& state();
// An answer that is already over, for what cannot even start.
AnswerPtr finished(bool ok, std::string error);
// A flow with its loopback listener, or nothing with `error` when it cannot listen. A page the
// player left open unanswered gives way, listener and all, to the next one of the same page.
std::unique_ptr<Flow> startFlow(std::string page, std::string stateValue, std::string& error);
// Opens "/dialog/NAME?query" of the network in the browser.
void openPage(std::string_view name, const net::FormFields& query);
void end(Flow& flow, bool ok, std::string error);

}  // namespace eng::social::detail
