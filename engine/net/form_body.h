#pragma once
// The body of an application/x-www-form-urlencoded post.
#include <string>

#include "engine/net/form.h"

namespace eng::net {

// name=value pairs joined by '&', each side percent-encoded, blanks written as '+'.
std::string encodeForm(const FormFields& fields);

}  // namespace eng::net
