/*
 * Assembles shader sources, compiles and links them at the first `Use`, and sets uniforms by name.
 * A source is the preamble, then the defines, then the file with its includes expanded. Driver
 * errors become an `AssetError` that names the file. Uniform locations are cached for each linked
 * program, and the setters reach whichever program is in use, so `Use` comes before `Set`.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "core/Assets.h"
#include "core/ScopeExit.h"

namespace {

// The version has to open the source, so this goes before the defines. GLSL ES gives
// sampler2DShadow no default precision, so one is stated.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
constexpr std::string_view IncludeStart = "#include \"";

using DriverMessage = std::array<char, 512>;

std::string ReadSource(const std::string& file) {
    std::istringstream lines(Assets::Read("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        const bool isInclude = line.starts_with(IncludeStart);
        source +=
            isInclude ? ReadSource(line.substr(IncludeStart.size(), line.rfind('"') - IncludeStart.size())) : line;
        // `getline` drops the line break, which preprocessor directives need as their end.
        source += '\n';
    }
    return source;
}

[[noreturn]] void Fail(const std::string& file, DriverMessage message) {
    std::ranges::replace(message, '\n', ' ');
    throw AssetError(fmt::format("assets/shaders/{}: {}", file, message.data()));
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& defines) {
    std::string source(Preamble);
    for (const std::string& define : defines) source += fmt::format("#define {}\n", define);
    source += ReadSource(file);

    const GLuint shader = glCreateShader(stage);
    // OpenGL keeps a deleted shader alive while it is attached, so on success it goes with the
    // program, and on failure at once.
    const ScopeExit release([shader] { glDeleteShader(shader); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return glAttachShader(program, shader);
    // Zeroed, so that the text is terminated even if the driver writes nothing. Longer logs are
    // cut to 511 characters.
    DriverMessage message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    Fail(file, message);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string vertexName, std::string fragmentName, std::vector<std::string> defines)
    : vertexName(std::move(vertexName)), fragmentName(std::move(fragmentName)), defines(std::move(defines)) {}

void ShaderProgram::Use() {
    try {
        if (!program.Exists()) Link();
    } catch (...) {
        // `Link` creates the program before it can fail. Left in place, it would pass for a
        // finished one at the next `Use`; once released, the next call tries again and reports the
        // error again.
        program.Release();
        throw;
    }
    glUseProgram(program.Name());
}

void ShaderProgram::Link() {
    // Locations hold for one linked program only, and this may be a relink in a new context.
    locations.clear();
    Attach(program.Name(), GL_VERTEX_SHADER, vertexName + ".vert", defines);
    Attach(program.Name(), GL_FRAGMENT_SHADER, fragmentName + ".frag", defines);
    glLinkProgram(program.Name());

    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    DriverMessage message{};
    glGetProgramInfoLog(program.Name(), message.size(), nullptr, message.data());
    // A link error can stem from either shader, though only the fragment file is named.
    Fail(fragmentName + ".frag", message);
}

int ShaderProgram::Location(std::string_view uniform) {
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string name(uniform);
    // A uniform that is missing yields -1, which is cached too. The glUniform calls ignore that
    // location, so setting it does nothing.
    return locations[name] = glGetUniformLocation(program.Name(), name.c_str());
}

void ShaderProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, const Vector2& value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Vector3& value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Vector4& value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Matrix4& value) {
    // GLM's matrices are column-major as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(std::string_view uniform, std::span<const Vector4> values) {
    // The span must not be empty, because `front` needs an element. For an array, the bare name
    // locates its first element, and the rest follow.
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}
