#pragma once
// A problem inside an authored asset (a mesh, material, render target, clip or animator): the JSON
// path and what was expected. Asset files turn it into a ContentError naming the file; inline
// descriptions in a component's field turn it into the field's error.
#include <stdexcept>
#include <string>

namespace eng {

class AssetError : public std::runtime_error {
 public:
  AssetError(std::string path, std::string problem)
      : std::runtime_error((path.empty() ? "/" : path) + ": " + problem), path_(std::move(path)), problem_(std::move(problem)) {}
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};

}  // namespace eng
