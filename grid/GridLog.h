// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid's debug trace, off unless QT_LOGGING_RULES turns on "merlin.grid.debug".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGrid)
