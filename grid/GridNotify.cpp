#include "grid/GridNotify.h"

namespace merlin {

QPointer<QObject> grid::g_hLinkWnd;

} // namespace merlin
