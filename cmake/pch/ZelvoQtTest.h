// The tests' precompiled header: the common Qt headers and all of Qt Core, which Qt Test pulls in.
// Qt Test itself stays out: its headers read macros that hold each test's own folders.
#include "ZelvoQt.h"

#include <QtCore/QtCore>
