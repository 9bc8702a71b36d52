#include "bench/SceneChoice.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "frame/SceneCatalog.h"

namespace bench {
namespace {

constexpr std::size_t kLongestPattern = 1000;  // characters
constexpr rlim_t kLongestMatching = 2;         // seconds of the processor's time

std::vector<std::string_view> catalogNames() {
    std::vector<std::string_view> names;
    for (const CatalogScene& scene : sceneCatalog()) {
        if (std::ranges::find(names, scene.className) == names.end()) names.push_back(scene.className);
    }
    return names;
}

// For each name, '1' where the pattern finds it and '0' where not; or '!' and why the pattern is malformed.
std::string matches(const std::string& pattern, const std::vector<std::string_view>& names) {
    try {
        const std::regex expression(pattern);
        std::string found;
        for (const std::string_view name : names)
            found += std::regex_search(name.begin(), name.end(), expression) ? '1' : '0';
        return found;
    } catch (const std::regex_error& error) {
        return std::string("!") + error.what();
    }
}

// std::regex recurses as deeply as a pattern is intricate, and a pattern of a dozen characters can overflow the
// stack or take for ever; so a child process matches, and its end by a signal tells that the pattern is too much.
std::string matchesInChild(const std::string& pattern, const std::vector<std::string_view>& names) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // How the child falls is no news to the user, who is told why by the parent.
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        const rlimit time{kLongestMatching, kLongestMatching + 1};
        setrlimit(RLIMIT_CPU, &time);
        const std::string found = matches(pattern, names);
        const bool isWritten = write(ends[1], found.data(), found.size()) == static_cast<ssize_t>(found.size());
        _exit(isWritten ? 0 : 1);
    }
    close(ends[1]);
    std::string found;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) found.append(buffer, count);
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::invalid_argument("the pattern is too intricate to match");
    }
    return found;
}

}  // namespace

std::vector<std::string_view> scenesMatching(const std::string& pattern) {
    if (pattern.size() > kLongestPattern) {
        throw std::invalid_argument("the pattern is longer than " + std::to_string(kLongestPattern) + " characters");
    }
    const std::vector<std::string_view> names = catalogNames();
    const std::string found = matchesInChild(pattern, names);
    if (found.starts_with('!')) throw std::invalid_argument("bad pattern: " + found.substr(1));
    std::vector<std::string_view> chosen;
    for (std::size_t i = 0; i < names.size() && i < found.size(); ++i) {
        if (found[i] == '1') chosen.push_back(names[i]);
    }
    return chosen;
}

}  // namespace bench
