#include "grid/GridNotify.h"

namespace merlin {

QPointer<QObject> g_hLinkWnd;

} // namespace merlin
