// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the grid's notifications reach the application. Two listeners hear each one, synchronously
// and in this order: the grid's link window (its answer is ignored), then the grid's owner, whose
// answer is the result (a negative answer vetoes an edit). A listener is any
// QObject that also implements IGridNotifyReceiver; a destroyed listener is never called.

#include "grid/GridDefs.h"

#include <QObject>
#include <QPointer>

namespace merlin {

class IGridNotifyReceiver {
public:
    virtual ~IGridNotifyReceiver() = default;
    virtual int OnGridNotify(const GRID_NOTIFY& nm) = 0;

protected:
    IGridNotifyReceiver() = default;
    IGridNotifyReceiver(const IGridNotifyReceiver&) = default;
    IGridNotifyReceiver& operator=(const IGridNotifyReceiver&) = default;
};

// The receiver behind a listener object, or none when it is gone or does not implement it.
inline IGridNotifyReceiver* GridReceiverOf(QObject* listener) {
    return dynamic_cast<IGridNotifyReceiver*>(listener);
}

} // namespace merlin
