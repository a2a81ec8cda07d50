#!/usr/bin/env bash
# Builds the Debian package analemma_<version>_<architecture>.deb in this folder: both programs,
# the program information page in the data folder, the manual pages, the desktop entry and the
# icon, the changelog and the copyright. Its dependencies come from the shared libraries the
# programs actually link (dpkg-shlibdeps), plus the two font packages whose fonts the pictures
# are drawn in. The version is the build's project version.
#   ./paket.sh            from a clean build folder of its own (build-paket), with Debian's
#                         hardening flags, without tests
#   ./paket.sh BAUORDNER  from a build folder configured already (./test.sh passes its plain build)
# The last line printed is the package's file name.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende
umask 022

if [ $# -ge 1 ]; then
  bau=$1
else
  bau=build-paket
  rm -rf "$bau"
  cmake -S . -B "$bau" -DANALEMMA_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" >/dev/null
fi
cmake --build "$bau" -j"$(nproc)" --target analemma analemma-tabelle handbuch symbole >/dev/null

stufe=$(mktemp -d)
trap 'rm -rf "$stufe"' EXIT
wurzel=$stufe/debian/analemma
DESTDIR=$wurzel cmake --install "$bau" --prefix /usr --strip >/dev/null
for datei in usr/bin/analemma usr/bin/analemma-tabelle usr/share/analemma/analemma.txt \
             usr/share/man/man1/analemma.1.gz usr/share/applications/analemma.desktop \
             usr/share/icons/hicolor/48x48/apps/analemma.png usr/share/doc/analemma/copyright; do
  [ -f "$wurzel/$datei" ] || { echo "paket.sh: $datei fehlt im Paket" >&2; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
architektur=$(dpkg --print-architecture)
# Only what the programs need at run time: no .comment and .note sections.
strip --remove-section=.comment --remove-section=.note "$wurzel/usr/bin/analemma" "$wurzel/usr/bin/analemma-tabelle"
# The information page is the program's data (it shows it), not documentation beside it.
mkdir -p "$wurzel/usr/share/lintian/overrides"
echo "analemma: package-contains-documentation-outside-usr-share-doc [usr/share/analemma/analemma.txt]" \
  >"$wurzel/usr/share/lintian/overrides/analemma"

# dpkg-shlibdeps reads the package names from a debian/control beside the package's tree.
mkdir -p "$wurzel/DEBIAN"
printf 'Source: analemma\n\nPackage: analemma\nArchitecture: any\n' >"$stufe/debian/control"
bibliotheken=$(cd "$stufe" && dpkg-shlibdeps -O debian/analemma/usr/bin/analemma debian/analemma/usr/bin/analemma-tabelle \
               | sed -n 's/^shlibs:Depends=//p')
[ -n "$bibliotheken" ] || { echo "paket.sh: dpkg-shlibdeps nennt keine Bibliotheken" >&2; exit 1; }

cat >"$wurzel/DEBIAN/control" <<KONTROLLE
Package: analemma
Version: $version
Architecture: $architektur
Maintainer: Seed 5ed565e7 maintainers <maintainers@users.noreply.c-seed-5ed565e7.example>
Installed-Size: $(du -sk --exclude=DEBIAN "$wurzel" | cut -f1)
Depends: $bibliotheken, tzdata, fonts-liberation, fonts-dejavu-core
Section: science
Priority: optional
Description: Planer für die Aufzeichnung einer Sonnen-Analemma im Zimmer
 Wer die Sonne ein Jahr lang an jedem Messtag zur selben Uhrzeit beobachtet,
 sieht sie eine Acht an den Himmel zeichnen: die Analemma. Der Planer zeigt
 vorher in einer perspektivischen Ansicht des Zimmers, wo ihre Punkte auf der
 Fensterscheibe liegen oder wohin eine Marke auf der Scheibe ihren Lichtfleck
 auf den Boden wirft, Messtag für Messtag.
 .
 Dazu gehört analemma-tabelle, das dieselbe Rechnung als Tabelle in
 Zentimetern zum Nachmessen ausgibt und das Bild des Planers auch ohne
 Bildschirm zeichnet.
KONTROLLE
(cd "$wurzel" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)

# The changelog's date stamps the archive, so that the same tree gives the same package.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
paket=analemma_${version}_${architektur}.deb
dpkg-deb --root-owner-group --build "$wurzel" "$paket" >/dev/null
echo "$paket"
