// What one job reads and writes goes through its tray, so the oven learns what the job depends on
// and what it made without either being declared.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace bake {

class Image;

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

class Tray {
public:
    explicit Tray(std::filesystem::path outputFolder = {}) : outputFolder_(std::move(outputFolder)) {}

    std::string read(const std::filesystem::path& file);
    void write(const std::string& name, std::string_view bytes);
    void write(const std::string& name, const Image& picture);

    const std::set<std::filesystem::path>& inputs() const { return inputs_; }
    const std::set<std::string>& outputs() const { return outputs_; }

private:
    std::filesystem::path outputFolder_;
    std::set<std::filesystem::path> inputs_;
    std::set<std::string> outputs_;
};

}  // namespace bake
