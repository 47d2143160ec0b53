#pragma once
// The social network's settings from the command line: the Graph host (--social-server URL),
// the application id (--social-client-id ID, no built-in value) and, for scripted runs, a browser
// that follows every page it is sent to (--browser follow).
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class App;
struct GameFlag;
}

inline constexpr std::string_view kSocialServerOption = "--social-server";
inline constexpr std::string_view kSocialClientIdOption = "--social-client-id";
inline constexpr std::string_view kBrowserOption = "--browser";

// Declares the three options.
void AddSocialFlags(std::vector<eng::GameFlag>& flags);
// Configures the engine's social facility and the device's browser from them, and adds the
// "social" section of the state dump; a value it cannot use is logged and leaves the network off.
void ConfigureSocial(eng::App& app);
const std::string& SocialServer();
const std::string& SocialClientId();
