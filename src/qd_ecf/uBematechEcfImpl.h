// Unit uBematechEcfImpl: the fiscal-printer driver for Bematech printers,
// over the vendor library its settings file names.
#pragma once
