/*
 * Reads and writes whole files as bytes, while the tray notes each path that a job reads and each
 * name that it writes.
 */
#include "bake/core/Tray.h"

#include <fstream>
#include <sstream>

#include "bake/core/Error.h"
#include "bake/core/Image.h"

namespace bake {

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below sees a late failure too.
    stream.close();
    if (!stream) throw Error(file, "cannot be written");
}

std::string Tray::read(const std::filesystem::path& file) {
    // Noted before reading, so that a file that cannot be read is an input as well.
    inputs_.insert(file.lexically_normal());
    return readFile(file);
}

void Tray::write(const std::string& name, std::string_view bytes) {
    outputs_.insert(name);
    writeFile(outputFolder_ / name, bytes);
}

void Tray::write(const std::string& name, const Image& picture) {
    write(name, picture.png());
}

}  // namespace bake
