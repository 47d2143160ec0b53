#pragma once
// Internal: a linked shader program. GLSL is written to what GLES 3.0 also has; the version line
// is added here.
#include <string>
#include <string_view>

namespace eng::detail {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // `defines` go after the version line ("#define TEXTURED\n"). False with the compiler's message.
  bool build(std::string_view vertex, std::string_view fragment, std::string_view defines, std::string& error);
  unsigned id() const { return id_; }
  int uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace eng::detail
