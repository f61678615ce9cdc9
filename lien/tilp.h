#pragma once
// The C headers of Debian's link libraries (libticables2, libticalcs2,
// libtifiles2), for the link library's own sources only. They use C99's
// `restrict`, which C++ spells `__restrict`.

#define restrict __restrict
#include <ticables.h>
#include <ticalcs.h>
#include <ticonv.h>
#include <tifiles.h>
#undef restrict

#include <dbus_pkt.h>
