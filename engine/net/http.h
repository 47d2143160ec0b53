#pragma once
// HTTP requests for the game: started on the game thread, carried out on the net module's own
// workers, and handed back by deliver() between frames. Game code polls isDone() each frame.
#include <string>
#include <vector>

#include "engine/net/form.h"
#include "engine/net/request.h"

namespace eng::net {

inline constexpr double defaultConnectSeconds = 10.0;
inline constexpr double defaultReadSeconds = 30.0;

// application/x-www-form-urlencoded; the answer is read as text.
RequestPtr postForm(std::string url, FormFields fields);
// A plain download, e.g. a picture.
RequestPtr get(std::string url);
// multipart/form-data: the text fields, then the files.
RequestPtr postMultipart(std::string url, FormFields fields, std::vector<FilePart> files);

// Game thread, between frames: brings every request up to date with what its worker got.
// Outside of this call (and shutdown) no request changes.
void deliver();
// Cuts what is in flight, fails what is waiting with "shut down", and delivers. Safe to call
// twice; a later request starts the workers again. It runs by itself when the program ends.
void shutdown();
// For requests started from now on. readSeconds is the longest silence while sending or receiving.
void setTimeouts(double connectSeconds, double readSeconds);

}  // namespace eng::net
