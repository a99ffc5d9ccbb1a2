#pragma once
// Keyword parsers of shared enumerations and their printers. Included by ConfigFileBase.h.
