// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridCellClass.h"

#include "grid/GridCellBase.h"

namespace merlin {

// The walk starts at this class itself, so a class counts as derived from itself. It follows base
// links until a null base ends the chain.
bool CGridCellClass::IsDerivedFrom(const CGridCellClass* other) const {
    for (const CGridCellClass* c = this; c; c = c->base)
        if (c == other)
            return true;
    return false;
}

bool CGridCellClass::IsCellClass() const {
    return IsDerivedFrom(&CGridCellBase::Class());
}

std::unique_ptr<CGridCellBase> CGridCellClass::CreateObject() const {
    // An abstract token (one with no create function) yields no object. So does any token outside
    // the cell hierarchy.
    if (!create || !IsCellClass())
        return nullptr;
    return create();
}

} // namespace merlin
