#pragma once

#include "sim/VirtualRadio.h"

namespace ktr::sim {

// A freshly programmed radio, byte for byte as this program writes it:
//  - channels 1 400.12500 "CALL"; 2 435.12500 CTCSS 67.0 both ways "RPT-1"; 3 446.00625
//    D023N / D023I, low power, narrow, compander, DTMF and PTT ID on; 4 462.56250 -> 467.56250
//    CTCSS 100.0, busy lock, scrambler, scan off, tail elimination off "GMRS"; 5 469.99375 ->
//    459.99375 D754I / off; 10 403.00000 254.1 / D017N; 64 455.55000 alias shown "A.B/C*";
//    128 400.00000; channel 7 is empty but its alias block holds "SPARE";
//  - settings: start channel 1, squelch 3, MR mode with "MR CH", 6.25 kHz step, PTT ID at the
//    end of transmission, everything else as a new codeplug;
//  - side keys and DTMF timing of a new codeplug; band limits 400-470 MHz for all four ranges;
//    password 730518;
//  - call list "1000", "", "12345", "*#", the rest empty; local ID "1000", no stun code;
//    PTT ID codes "84212" and "84212".
// Unused memory is FF.
VirtualRadio::Image factoryImage();

} // namespace ktr::sim
