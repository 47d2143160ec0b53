/*
 * Compiles a vertex and a fragment shader, links them and keeps the resulting program for its
 * owner's lifetime. The build stops at the first failing stage, releases what that attempt created
 * and passes the driver's log on as the error. Uniform lookups need a successful build first.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

namespace eng::detail {
namespace {

// Desktop GL 3.3 core. The Android build uses "#version 300 es" with a default float precision.
constexpr std::string_view kVersion = "#version 330 core\n";

GLuint compile(GLenum kind, std::string_view defines, std::string_view body, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  // GLSL wants the version line before any other code, so the defines come second. Explicit
  // lengths are passed because a string_view need not end in a zero.
  const char* parts[3] = {kVersion.data(), defines.data(), body.data()};
  const GLint lengths[3] = {GLint(kVersion.size()), GLint(defines.size()), GLint(body.size())};
  glShaderSource(shader, 3, parts, lengths);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(std::string_view vertex, std::string_view fragment, std::string_view defines, std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, defines, vertex, error);
  if (!vs) return false;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, defines, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion and lives on with the program, so this is right
  // whether or not the link succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

// Gives -1 for a name the linked program does not use; GL silently ignores uniform writes to -1.
int GlProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace eng::detail
