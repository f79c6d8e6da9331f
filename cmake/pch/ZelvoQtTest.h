// The tests' precompiled header: the common Qt headers and all of Qt Test.
#include "ZelvoQt.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
