// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configured port kept in memory, or refused with a problem of the test's choosing.

#include "link/PortConfig.h"

namespace merlin::test {

struct CMemoryPortConfig final : IPortConfigStore {
    Loaded Load() override { return {index, {}}; }
    std::string Save(int i) override {
        if (saveProblem.empty())
            index = i;
        return saveProblem;
    }

    std::optional<int> index;
    std::string saveProblem;
};

} // namespace merlin::test
