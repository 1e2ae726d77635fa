#include "platform/resources.h"

#include <QtGlobal>

static void registerKestravaResources()
{
    Q_INIT_RESOURCE(kestrava);
}

namespace kestrava {

void initResources()
{
    registerKestravaResources();
}

} // namespace kestrava
