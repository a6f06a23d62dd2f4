#pragma once
// A custom shader (the page-background blur). Nothing is compiled; the
// program keeps its sources and the uniform values it was given, so tests
// can check what the picture would be drawn with.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ShaderProgram {
public:
    // Empty sources give no program and a log line.
    static std::shared_ptr<ShaderProgram> createWithSources(const std::string& vertexSource,
                                                            const std::string& fragmentSource);

    const std::string& vertexSource() const { return vertex_; }
    const std::string& fragmentSource() const { return fragment_; }

    void setUniformFloat(const std::string& name, float v) { uniforms_[name] = {v}; }
    void setUniformInt(const std::string& name, int v) { uniforms_[name] = {static_cast<float>(v)}; }
    void setUniformVec2(const std::string& name, float x, float y) { uniforms_[name] = {x, y}; }
    void setUniformVec4(const std::string& name, float x, float y, float z, float w) {
        uniforms_[name] = {x, y, z, w};
    }
    bool hasUniform(const std::string& name) const { return uniforms_.count(name) != 0; }
    // The values given to a uniform; empty when never set.
    std::vector<float> uniform(const std::string& name) const;

private:
    ShaderProgram(std::string v, std::string f) : vertex_(std::move(v)), fragment_(std::move(f)) {}
    std::string vertex_;
    std::string fragment_;
    std::map<std::string, std::vector<float>> uniforms_;
};

}  // namespace engine
