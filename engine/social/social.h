#pragma once
// The social network as the game reaches it: a login through the system browser (OAuth 2 with a
// proof key and a loopback redirect), Graph API requests with the kept access token, a photo
// upload, and the network's web dialogs (share, app requests) whose answers come back through the
// same kind of redirect. Everything is called and answered on the game thread; answers move on
// between frames, so no call ever waits.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/form.h"
#include "engine/net/request.h"
#include "engine/social/loopback_redirect.h"

namespace eng::social {

struct Settings {
  std::string server;    // the Graph host, which also serves the login and dialog pages
  std::string clientId;  // the application id; without one the network is not set up
  std::filesystem::path dataDir;
};

// Forgets what was going on and reads the login kept in the data folder, if any.
void configure(Settings settings);
bool configured();
bool isLoggedIn();
// The logged-in user's id, empty when logged out.
const std::string& userId();

// What a login or a dialog ends with. `done` turns true between frames; `ok` then tells a login
// that went through, or a dialog that came back (its redirect's query in `fields`).
struct Answer {
  bool done = false;
  bool ok = false;
  std::string error;
  Query fields;
};
using AnswerPtr = std::shared_ptr<const Answer>;

// Opens the login page with the read permissions asked for.
AnswerPtr logIn(const std::vector<std::string>& permissions);
void logOut();
// A Graph API path with its query ("/me?fields=first_name"), GET or POST (with the form).
net::RequestPtr graph(std::string_view path, std::string_view method = "GET", net::FormFields form = {});
// Whether a user id from an answer may go into a Graph path: 1 to 64 letters, digits, '_' or '-',
// so no answer can send a request carrying the token anywhere but to a user's own path.
bool isGraphId(std::string_view id);
// The whole address of a Graph path, as a picture is downloaded from.
std::string graphAddress(std::string_view path);
// A picture posted to the player's photos as the form's file field "image".
net::RequestPtr uploadPhoto(std::vector<std::uint8_t> png, std::string fileName);
// Opens the web dialog "/dialog/NAME" with its query; the answer is the redirect's query.
AnswerPtr openDialog(std::string_view name, net::FormFields query);

// Once a frame: moves the logins and dialogs in progress on.
void step();

}  // namespace eng::social
