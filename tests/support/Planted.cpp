// A library that anyone could leave in a folder under the name of one that the game needs. If it is ever loaded,
// it leaves a mark in the folder that the program was started from.
#include <fstream>

namespace {

[[gnu::constructor]] void leaveAMark() {
    std::ofstream("planted-library-ran") << "loaded\n";
}

}  // namespace
