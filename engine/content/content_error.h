#pragma once
// A content file that cannot be used: names the file, the place inside it and what was expected.
#include <stdexcept>
#include <string>

namespace eng {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, std::string problem)
      : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + problem),
        file_(std::move(file)),
        jsonPath_(std::move(jsonPath)),
        problem_(std::move(problem)) {}
  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string jsonPath_;
  std::string problem_;
};

}  // namespace eng
