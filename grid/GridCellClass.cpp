#include "grid/GridCellClass.h"

#include "grid/GridCell.h"
#include "grid/GridCellBase.h"
#include "grid/GridCellCombo.h"

#include <vector>

namespace merlin {
namespace {

std::vector<const CGridCellClass*>& Registered() {
    static std::vector<const CGridCellClass*> classes = {
        &CGridCellBase::Class(), &CGridCell::Class(), &CGridDefaultCell::Class(),
        &CGridCellCombo::Class()};
    return classes;
}

} // namespace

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
    if (!create || !IsCellClass())
        return nullptr;
    return create();
}

const CGridCellClass* CGridCellClass::FromName(std::string_view n) {
    for (const CGridCellClass* c : Registered())
        if (c->name == n)
            return c;
    return nullptr;
}

bool CGridCellClass::Register(const CGridCellClass* cls) {
    if (!cls || !cls->IsCellClass() || FromName(cls->name))
        return false;
    Registered().push_back(cls);
    return true;
}

} // namespace merlin
