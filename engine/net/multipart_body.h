#pragma once
// The body of a multipart/form-data upload.
#include <optional>
#include <string>
#include <vector>

#include "engine/net/form.h"

namespace eng::net {

struct MultipartBody {
  std::string contentType;  // carries the boundary
  std::string body;
};

struct MultipartEncoding {
  std::optional<MultipartBody> multipart;
  std::string error;  // why the parts cannot be sent, when multipart is empty
};

// Text fields first, then the files, each part separated by a fresh random boundary.
MultipartEncoding encodeMultipart(const FormFields& fields, const std::vector<FilePart>& files);

}  // namespace eng::net
