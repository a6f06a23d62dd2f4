/*
 * Creates shader records from two non-empty sources and looks up the uniform values stored in
 * them.
 */
#include "engine/ShaderProgram.h"

#include "engine/Log.h"

namespace engine {

std::shared_ptr<ShaderProgram> ShaderProgram::createWithSources(const std::string& vertexSource,
                                                                const std::string& fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) {
        Log::line("ShaderProgram: empty shader source, no program made");
        return nullptr;
    }
    // The constructor is private, which rules out make_shared here.
    return std::shared_ptr<ShaderProgram>(new ShaderProgram(vertexSource, fragmentSource));
}

std::vector<float> ShaderProgram::uniform(const std::string& name) const {
    // Uses find because operator[] would insert an entry for an unknown name.
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? std::vector<float>{} : it->second;
}

}  // namespace engine
