#!/usr/bin/env bash
# Prints the 64 rows of geometrie::intern::SinusStuetzen (geometry/Vektor.cpp) as they stand there:
# sin(k * pi/32) for k = 0 ... 63, computed by bc to 80 decimal digits (over 260 bits), as the
# long double nearest to it (its 64-bit significand in hexadecimal) and the remainder to that
# value, rounded to 53 bits. Needs bc. The geometry test recomputes the points with libquadmath;
# this script gives the remainders' last bits too, which 113 bits cannot.
#   scripts/sinus-stuetzen.sh > rows.txt   and compare with the table in geometry/Vektor.cpp.
set -euo pipefail
# bc writes hexadecimal digits in upper case; the table has the remainders' in lower case.
BC_LINE_LENGTH=0 bc -l <<'EOF' | sed -E 's/0x1\.([0-9A-F]{13})/0x1.\L\1/'
scale = 80
pi = 4 * a(1)
/* Below this a remainder is a zero that the last digits of the 80 did not reach. */
klein = 10^(-70)
define ganz(x) {
    auto s
    s = scale; scale = 0; x = x / 1; scale = s
    return x
}
/* a mod b of whole numbers (% with a scale above 0 leaves no remainder). */
define mod(a, b) {
    auto s
    s = scale; scale = 0; a = a % b; scale = s
    return a
}
/* Nearest whole number of a positive x; no x here lies near a half. */
define runde(x) { return ganz(x + 0.5); }
for (k = 0; k < 64; k++) {
    if (mod(k, 32) == 0) {
        print "    {0.0L, 0.0L},"
    } else {
        v = s(k * pi / 32)
        vz = 1
        if (v < 0) { vz = -1; v = -v; }
        /* 2^63 <= v * 2^e < 2^64: the long double's significand n, its exponent -e. */
        e = 0
        while (v * 2^e < 2^63) e = e + 1
        n = runde(v * 2^e)
        r = vz * (v - n / 2^e)
        print "    {"
        if (vz < 0) print "-"
        print "0x"; obase = 16; print n; obase = 10; print "p-", e, "L, "
        if (r < klein && r > -klein) {
            print "0.0L},"
        } else {
            if (r < 0) { print "-"; r = -r; }
            /* 2^52 <= r * 2^t < 2^53: the remainder to 53 bits, 1.xxx with 13 hexadecimal digits. */
            t = 0
            while (r * 2^t < 2^52) t = t + 1
            m = runde(r * 2^t)
            if (m == 2^53) { m = m / 2; t = t - 1; }
            /* The 13 fraction digits, leading zeros written out. */
            h = m - 2^52
            print "0x1."
            for (z = 16^12; z > 1 && h < z; z = z / 16) print "0"
            obase = 16; print h; obase = 10
            print "p", 52 - t, "L},"
        }
    }
    if (mod(k, 8) == 0) print "   // k = ", k
    print "\n"
}
EOF
