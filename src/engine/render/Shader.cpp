/*
 * Makes shaders from a file or from given text; a file that cannot be read gives an empty source,
 * not a null pointer.
 */
#include "engine/render/Shader.h"

#include "engine/resources/ResourceCache.h"

namespace engine {

std::shared_ptr<Shader> Shader::FromFile(std::string_view path)
{
    return FromSource(std::string(path), ReadResource("shader", path).value_or(""));
}

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string source)
{
    return std::make_shared<Shader>(std::move(name), std::move(source));
}

} // namespace engine
