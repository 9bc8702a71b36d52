// Pictures for the illustrator to check the baked art by, posed by the game's own runtime. docs/animals.md lists them.
#pragma once

#include <filesystem>
#include <string>

namespace bake {

class ContactSheets {
public:
    ContactSheets(std::filesystem::path bakedFolder, std::filesystem::path sheetFolder);

    // All animals, plain and with their marks, and all habitats.
    void drawOverviews() const;

    // One rig: large, and its animations as film strips. `accessories` is a regular expression for slots to show.
    void drawRig(const std::string& name, const std::string& accessories) const;

private:
    class Grid;

    void drawAnimals(bool withMarks) const;
    void drawHabitats() const;
    void drawPortrait(const std::string& name, const std::string& accessories) const;
    void drawFilm(const std::string& name, const std::string& accessories) const;
    void drawWardrobe(const std::string& name) const;
    bool isBaked(std::string_view file) const;
    void save(const std::string& name, const Grid& grid) const;

    std::filesystem::path bakedFolder_;
    std::filesystem::path sheetFolder_;
};

}  // namespace bake
