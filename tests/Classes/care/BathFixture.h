// What the tests of the washing and of the dress-up share: the bath's animal, and the slots that it shows.
#pragma once

#include "care/BathView.h"
#include "support/GameTest.h"

class BathFixture : public support::GameTest {
protected:
    static SkeletonNode* animal() { return &layer<SkeletonNode>(); }

    // The numbers of those slots "<prefix>1", "<prefix>2", ... that can be seen at all.
    static std::vector<int> shown(const std::string& prefix) {
        std::vector<int> numbers;
        for (int i = 1; animal()->findSlot(prefix + std::to_string(i)); ++i) {
            if (mHelper::GetItemOpacity(animal(), prefix + std::to_string(i)) > 0) numbers.push_back(i);
        }
        return numbers;
    }

    static std::string playing() { return animal()->tracks().current(0)->name; }
};
