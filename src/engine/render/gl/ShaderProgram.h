#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vector.h"
#include "engine/render/gl/GlObject.h"

/// A vertex and a fragment shader from assets/shaders/, compiled at their first use. The files leave out the
/// version and precision lines, and may say `#include "name.glsl"`.
class ShaderProgram {
public:
    /// "<name>.vert" and "<name>.frag".
    explicit ShaderProgram(const std::string& name) : ShaderProgram(name, name, {}) {}
    /// Each of `defines` is defined in both shaders.
    ShaderProgram(std::string vertexName, std::string fragmentName, std::vector<std::string> defines);

    /// Throws `AssetError` when a shader is missing or does not compile.
    void Use();

    // These act on the program in use. A uniform that it lacks is passed over.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vector2& value);
    void Set(std::string_view uniform, const Vector3& value);
    void Set(std::string_view uniform, const Vector4& value);
    void Set(std::string_view uniform, const Matrix4& value);
    void Set(std::string_view uniform, std::span<const Vector4> values);

private:
    void Link();
    int Location(std::string_view uniform);

    std::string vertexName;
    std::string fragmentName;
    std::vector<std::string> defines;
    GlObject program{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};
