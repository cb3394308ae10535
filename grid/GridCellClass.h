// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Class tokens of the grid's cells: the grid creates each cell from the token of its cell class,
// and accepts only tokens of classes derived from CGridCellBase.

#include <memory>
#include <string_view>

namespace merlin {

class CGridCellBase;

struct CGridCellClass {
    std::string_view name;
    // None for an abstract class.
    std::unique_ptr<CGridCellBase> (*create)() = nullptr;
    const CGridCellClass* base = nullptr;

    bool IsDerivedFrom(const CGridCellClass* other) const;
    // A cell class is one derived from CGridCellBase.
    bool IsCellClass() const;
    std::unique_ptr<CGridCellBase> CreateObject() const;
};

// The token of a cell class T (each cell class has a static Class()).
template <typename T> const CGridCellClass* GridCellClassOf() {
    return &T::Class();
}

} // namespace merlin
