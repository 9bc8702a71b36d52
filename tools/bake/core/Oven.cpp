/*
 * Runs the baking jobs that are due and skips those whose code, settings, inputs and outputs are
 * as they were when the job last succeeded. follow() hashes the code of a recipe and then lets it
 * add its jobs, which carry that hash. run() compares the jobs with the ledger on disk, bakes the
 * due ones on several threads and records what each read and wrote. The threads share the ledger
 * and the outcome, both guarded by one mutex.
 */
#include "bake/core/Oven.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "bake/core/Error.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::string hashOf(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

// The file itself, or the files in and below the folder, in order.
std::vector<fs::path> filesAt(const fs::path& place) {
    if (fs::is_regular_file(place)) return {place};
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(place, absent)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order. follow() hashes the files joined together, so
    // without sorting the hash could change though no file did.
    std::ranges::sort(files);
    return files;
}

struct Entry {
    std::string recipe;
    std::map<std::string, std::string> inputs;  // file to hash
    std::set<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, recipe, inputs, outputs)

// What each job read and wrote when it last succeeded. Kept beside the output folder.
class Ledger {
public:
    explicit Ledger(const fs::path& outputFolder) : folder_(outputFolder), file_(outputFolder.string() + ".ledger") {
        try {
            // A file that is absent, is not JSON or lacks a field of an entry throws here, and all
            // three end in an empty ledger.
            entries_ = nlohmann::json::parse(readFile(file_));
        } catch (const std::exception&) {
            entries_.clear();  // without a ledger everything is baked
        }
    }

    bool isCurrent(const std::string& job, const std::string& recipe) {
        const auto found = entries_.find(job);
        if (found == entries_.end()) return false;
        const auto isUnchanged = [&](const auto& input) { return hashOfFile(input.first) == input.second; };
        const auto isThere = [&](const std::string& output) { return fs::exists(folder_ / output); };
        const Entry& entry = found->second;
        // The recipe is compared first, so no input is read when the code or the settings have
        // changed already.
        return entry.recipe == recipe && std::ranges::all_of(entry.inputs, isUnchanged) &&
               std::ranges::all_of(entry.outputs, isThere);
    }

    void forget(const std::string& job) { entries_.erase(job); }

    void record(const std::string& job, const std::string& recipe, const Tray& tray) {
        Entry& entry = entries_[job] = {recipe, {}, tray.outputs()};
        for (const fs::path& input : tray.inputs()) entry.inputs[input] = hashOfFile(input);
    }

    // Drops the other jobs and every file that none of these makes. Complains of a file that two of them make.
    void keepOnly(const std::set<std::string>& jobs, std::vector<std::string>& failures) {
        std::erase_if(entries_, [&](const auto& entry) { return !jobs.contains(entry.first); });
        std::map<std::string, std::string> makers;
        for (const auto& [job, entry] : entries_) {
            for (const std::string& output : entry.outputs) {
                // emplace() keeps the first maker. Entries are walked in order of job name, so the
                // complaint is filed under the later name and mentions the earlier one.
                const auto [maker, isFirst] = makers.emplace(output, job);
                if (isFirst) continue;
                failures.push_back(job + ": makes " + output + ", and so does " + maker->second);
                fs::remove(folder_ / output);  // so that whichever is left bakes it again
            }
        }
        for (const fs::path& file : filesAt(folder_)) {
            if (!makers.contains(file.filename())) fs::remove(file);
        }
    }

    void save() const { writeFile(file_, nlohmann::json(entries_).dump()); }

private:
    const std::string& hashOfFile(const fs::path& file) {
        // Each file is read at most once per run, however many jobs use it. One that is gone keeps
        // an empty string, which differs from any recorded hash and makes the job due. The cache
        // has no lock of its own: threads must hold the mutex of run().
        const auto [known, isNew] = hashes_.try_emplace(file);
        if (isNew && fs::is_regular_file(file)) known->second = hashOf(readFile(file));
        return known->second;
    }

    fs::path folder_;
    fs::path file_;
    std::map<std::string, Entry> entries_;
    std::map<fs::path, std::string> hashes_;
};

void onAllCores(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency() may return 0, hence at least one thread. The threads are declared
    // after the counter and so are joined before it is destroyed, and the function returns only
    // when all work is done.
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // Each thread takes the next free index when it is ready, so a long job does not hold
            // up the others. An exception that left work() would end the program.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

Oven::Oven(fs::path project, fs::path outputFolder)
    : project_(std::move(project)), outputFolder_(std::move(outputFolder)) {}

std::vector<fs::path> Oven::sources(std::string_view ending) const {
    std::vector<fs::path> files = filesAt(sourceFolder());
    std::erase_if(files, [&](const fs::path& file) {
        // Leaves out files lying directly in a folder named props, not those in folders below it.
        return !file.string().ends_with(ending) || file.parent_path().filename() == "props";
    });
    return files;
}

void Oven::follow(const Recipe& recipe) {
    std::string code;
    for (const fs::path& place : recipe.code) {
        for (const fs::path& file : filesAt(project_ / place)) code += readFile(file);
    }
    // Must be set before addJobs(), because add() copies it into each job. A change to any of the
    // recipe's code thus makes all its jobs due.
    codeHash_ = hashOf(code);
    recipe.addJobs(*this);
}

void Oven::add(const fs::path& name, Work work, std::string_view settings) {
    // An absolute name is cut down to its path within the project, so the ledger's keys do not
    // depend on where the project lies.
    jobs_.push_back({name.is_absolute() ? name.lexically_relative(project_) : name, std::move(work),
                     codeHash_ + "/" + hashOf(settings)});
}

Oven::Outcome Oven::run(const std::string& only) const {
    fs::create_directories(outputFolder_);
    Ledger ledger(outputFolder_);
    const std::regex wanted(only);
    std::set<std::string> names;
    std::vector<const Job*> due;
    for (const Job& job : jobs_) {
        // Stands before the filter, so a double name is refused even when neither job is wanted.
        // Two such jobs would share one entry in the ledger.
        if (!names.insert(job.name).second) throw Error(job.name, "is the name of two jobs");
        // The pattern may match anywhere in the name, and an empty one matches every name, so an
        // empty filter selects all jobs.
        if (std::regex_search(job.name, wanted) && !ledger.isCurrent(job.name, job.recipeHash)) due.push_back(&job);
    }
    for (const Job* job : due) ledger.forget(job->name);
    ledger.save();  // a bake that is interrupted must not leave a half-written file on record

    Outcome outcome;
    std::mutex mutex;
    onAllCores(due.size(), [&](size_t index) {
        const Job& job = *due[index];
        Tray tray(outputFolder_);
        try {
            job.work(tray);
            // Taken only after the work is done, so that jobs bake side by side and wait for each
            // other only to record.
            const std::lock_guard lock(mutex);
            ledger.record(job.name, job.recipeHash, tray);
            ++outcome.baked;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            // The text of an Error starts with its file already; other exceptions get the job's
            // name in front, so that the message says where it arose.
            const bool namesFile = dynamic_cast<const Error*>(&error) != nullptr;
            outcome.failures.push_back((namesFile ? "" : job.name + ": ") + error.what());
        }
    });

    // A job that failed is no longer in the ledger here, so its old outputs are deleted unless
    // another recorded job makes them. A filtered run deletes nothing.
    if (only.empty()) ledger.keepOnly(names, outcome.failures);
    // Adds the jobs that succeeded. Those that failed stay off the record and are due again next
    // time.
    ledger.save();
    return outcome;
}

}  // namespace bake
