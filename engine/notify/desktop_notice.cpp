/*
 * Shows one notice through libnotify, which is initialised on the first call and stays so for
 * later ones. Each failure returns false with its reason in error.
 */
#include "engine/notify/desktop_notice.h"

#include <libnotify/notify.h>

namespace eng {

bool showDesktopNotice(const std::string& title, const std::string& message, const std::string& icon,
                       std::string& error) {
  if (!notify_is_initted() && !notify_init("Velloran")) {
    error = "no notification service";
    return false;
  }
  NotifyNotification* notice = notify_notification_new(title.c_str(), message.c_str(), icon.c_str());
  GError* failure = nullptr;
  const bool shown = notify_notification_show(notice, &failure);
  // The message is copied before the GError that owns it is freed.
  if (!shown) error = failure ? failure->message : "the notification service refused it";
  if (failure) g_error_free(failure);
  g_object_unref(G_OBJECT(notice));
  return shown;
}

}  // namespace eng
