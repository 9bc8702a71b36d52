// Runs the jobs that turn assets/ into one flat folder, on all cores. It keeps a ledger of what each job
// read and wrote, so it redoes only what has changed and clears away what no job makes any more.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Tray.h"

namespace bake {

class Oven {
public:
    using Work = std::function<void(Tray&)>;

    // One kind of asset: adds its jobs, and names the files and folders of the project whose code and tables
    // shape the result. A change to one of those redoes the jobs.
    struct Recipe {
        std::function<void(Oven&)> addJobs;
        std::vector<std::filesystem::path> code;
    };

    struct Outcome {
        int baked = 0;
        std::vector<std::string> failures;
    };

    Oven(std::filesystem::path project, std::filesystem::path outputFolder);

    std::filesystem::path sourceFolder() const { return project_ / "assets"; }
    const std::filesystem::path& outputFolder() const { return outputFolder_; }
    // The sources whose names end so, in order. Folders named "props" are libraries and are left out.
    std::vector<std::filesystem::path> sources(std::string_view ending) const;

    void follow(const Recipe& recipe);

    // A job is named after its source, or given a name of its own. `settings` is anything besides the files
    // it reads that decides its result, such as its one row of a table. Jobs run side by side.
    void add(const std::filesystem::path& name, Work work, std::string_view settings = {});

    // Runs the jobs that are out of date; with a regular expression, only those whose name matches it.
    Outcome run(const std::string& only = {}) const;

private:
    struct Job {
        std::string name;
        Work work;
        std::string recipeHash;
    };

    std::filesystem::path project_;
    std::filesystem::path outputFolder_;
    std::vector<Job> jobs_;
    std::string codeHash_;  // of the recipe being followed
};

}  // namespace bake
