#!/usr/bin/env bash
# The Debian package as a household gets it: built by CPack from this build folder (no second
# build), unpacked with dpkg-deb into a root of its own, and the programs run from there — the
# command-line tool on a generated household, the window until it shows, the add-ons found
# beside the installed libraries — with the desktop entry, the AppStream component and the data
# file's type checked by the freedesktop tools.  Nothing is installed into the machine.
#
#   test_pakiet.sh BUILD_DIR VERSION LIBRARY_FOLDER   (the last as lib/<multiarch>/kasomir)
set -euo pipefail
BUDOWA=$(cd "$1" && pwd)
WERSJA=$2
BIB="usr/$3"
# The program shows four numbers ("1.0" is "1.0.0.0").
IFS=. read -r -a _czesci <<<"$WERSJA"
while ((${#_czesci[@]} < 4)); do _czesci+=(0); done
WERSJA4=$(IFS=.; echo "${_czesci[*]:0:4}")

T=$(mktemp -d "${TMPDIR:-/tmp}/kasomir-pakiet.XXXXXX")
trap 'rm -rf "$T"' EXIT
bledy=0
blad() { echo "BŁĄD: $*" >&2; bledy=$((bledy + 1)); }
sprawdz() { # opis, polecenie...
  local opis=$1; shift
  if ! "$@"; then blad "$opis"; fi
}

# A user of our own, who reaches nothing outside this machine.
export XDG_CONFIG_HOME="$T/config" XDG_DATA_HOME="$T/share" XDG_CACHE_HOME="$T/cache" XDG_RUNTIME_DIR="$T/run"
export KASOMIR_POLACZENIE=0 KASOMIR_ADRES_AKTUALIZACJI=http://127.0.0.1:9/ KASOMIR_ADRES_KURSOW=http://127.0.0.1:9/
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# ---- the package ---------------------------------------------------------------------------
if ! cpack --config "$BUDOWA/CPackConfig.cmake" -B "$T/pakiet" >"$T/cpack.log" 2>&1; then
  cat "$T/cpack.log" >&2
  echo "BŁĄD: cpack nie zbudował pakietu" >&2
  exit 1
fi
ARCH=$(dpkg --print-architecture)
DEB="$T/pakiet/kasomir_${WERSJA}_${ARCH}.deb"
[ -f "$DEB" ] || { ls "$T/pakiet" >&2; echo "BŁĄD: brak $DEB" >&2; exit 1; }

# Dependencies come from the binaries: Qt, SQLite and the export libraries are there without
# anyone listing them.
ZALEZNOSCI=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $ZALEZNOSCI"
for p in libc6 libqt6core6 libqt6widgets6 libqt6charts6 libsqlite3-0 libzip4 qt6-qpa-plugins; do
  [[ $ZALEZNOSCI == *"$p"* ]] || blad "Depends bez $p"
done

KORZEN="$T/korzen"
dpkg-deb -x "$DEB" "$KORZEN"
for f in usr/bin/kasomir usr/bin/kasomir-cli \
  "$BIB/libkasomir_core.so" "$BIB/libkasomir_gui.so" "$BIB/libkasomir_pdf.so" \
  "$BIB/libKasomir.Planer.so" "$BIB/libKasomir.Ograniczenia.so" "$BIB/libKasomir.Lokaty.so" \
  usr/share/applications/pl.trelbox.Kasomir.desktop usr/share/metainfo/pl.trelbox.Kasomir.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/kasomir.svg usr/share/icons/hicolor/16x16/apps/kasomir.png \
  usr/share/icons/hicolor/256x256/apps/kasomir.png usr/share/mime/packages/pl.trelbox.Kasomir.xml \
  usr/share/man/man1/kasomir.1.gz usr/share/man/man1/kasomir-cli.1.gz \
  usr/share/bash-completion/completions/kasomir-cli usr/share/doc/kasomir/copyright \
  usr/share/doc/kasomir/changelog.gz; do
  [ -e "$KORZEN/$f" ] || blad "w pakiecie brak $f"
done
# Nothing of the tests or of the build goes in, and everything lies in the usual places.
obce=$(cd "$KORZEN" && find . -type f | grep -v -E "^\./(usr/bin|$BIB|usr/share/(applications|metainfo|icons/hicolor|mime/packages|man/man1|bash-completion/completions|doc/kasomir))/" || true)
[ -z "$obce" ] || blad "pliki poza układem: $obce"
# The installed files point at no build folder: the libraries are found relative to the program.
for f in "$KORZEN"/usr/bin/* "$KORZEN/$BIB"/*.so; do
  rpath=$(readelf -d "$f" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  case "$rpath" in
    *"$BUDOWA"* | *"/work/"*) blad "$f: RPATH do folderu budowy: $rpath" ;;
  esac
  [[ $rpath == '$ORIGIN'* ]] || blad "$f: RPATH nie względem programu: '$rpath'"
done
if LD_DEBUG=libs "$KORZEN/usr/bin/kasomir-cli" --version 2>&1 >/dev/null | grep -E "calling init: .*libkasomir" | grep -v -F "$KORZEN" >&2; then
  blad "kasomir-cli wczytał bibliotekę programu spoza rozpakowanego pakietu"
fi

# ---- the command-line tool -----------------------------------------------------------------
CLI="$KORZEN/usr/bin/kasomir-cli"
sprawdz "kasomir-cli --version" test "$("$CLI" --version)" = "kasomir-cli $WERSJA4"
DANE="$T/dom/Data/DataFile.dat"
mkdir -p "$(dirname "$DANE")"
"$CLI" generate "$DANE" --expenses 200 --seed 7 >/dev/null
"$CLI" info "$DANE" >"$T/info.txt"
sprawdz "info: 200 wydatków" grep -q -E "^Wydatki: 200$" "$T/info.txt"
"$CLI" analiza "$DANE" WydatkiPoKategoriachMalejaco >"$T/analiza.txt"
sprawdz "analiza: tabela" test "$(wc -l <"$T/analiza.txt")" -ge 3
"$CLI" eksport "$DANE" Wydatki --format xlsx --plik "$T/wydatki.xlsx" >/dev/null
sprawdz "eksport xlsx" test "$(head -c 2 "$T/wydatki.xlsx")" = "PK"
"$CLI" eksport "$DANE" Wydatki --format pdf --plik "$T/wydatki.pdf" >/dev/null
sprawdz "eksport pdf" test "$(head -c 4 "$T/wydatki.pdf")" = "%PDF"

# ---- the program ---------------------------------------------------------------------------
PROGRAM="$KORZEN/usr/bin/kasomir"
"$PROGRAM" --version >"$T/wersja.txt"
sprawdz "kasomir --version" test "$(head -n 1 "$T/wersja.txt")" = "Kasomir $WERSJA4"
for d in Planer Ograniczenia Lokaty; do
  grep -q -F "(${KORZEN}/${BIB}/libKasomir.${d}.so)" "$T/wersja.txt" || blad "dodatek $d nie znaleziony: $(cat "$T/wersja.txt")"
done

# A user whose settings name the generated file: the window opens on it and is closed as soon
# as it shows.  The file lies in a temporary folder on the system's disk, which the program would
# rightly warn about in a box nobody here clicks: that check is switched off as in the options.
mkdir -p "$XDG_CONFIG_HOME/Kasomir"
cat >"$XDG_CONFIG_HOME/Kasomir/rejestr.json" <<JSON
{ "Kasomir-rejestr": 1,
  "klucze": { "Software\\\\Trelbox\\\\Kasomir": { "PlikDanych": { "typ": "SZ", "dane": "$DANE" },
                                          "SprawdzajPolozenieBazyDanych": { "typ": "DWORD", "dane": 0 } } } }
JSON
if ! QT_QPA_PLATFORM=offscreen timeout 120 "$PROGRAM" --zamknij-po-starcie >"$T/okno.txt" 2>"$T/okno.err"; then
  blad "kasomir nie zakończył się poprawnie: $(cat "$T/okno.txt" "$T/okno.err")"
fi
sprawdz "okno główne pokazane: $(cat "$T/okno.txt")" grep -q -F "Okno główne: Kasomir v.$WERSJA4" "$T/okno.txt"
# The window registered the copy it ran from: the unpacked one.
sprawdz "Path w ustawieniach" grep -q -F "\"dane\": \"$PROGRAM\"" "$XDG_CONFIG_HOME/Kasomir/rejestr.json"

# ---- what the desktop reads ----------------------------------------------------------------
sprawdz "desktop-file-validate" desktop-file-validate "$KORZEN/usr/share/applications/pl.trelbox.Kasomir.desktop"
sprawdz "appstreamcli validate" appstreamcli validate --no-net --no-color \
  "$KORZEN/usr/share/metainfo/pl.trelbox.Kasomir.metainfo.xml"
grep -q -F "<release version=\"$WERSJA\"" "$KORZEN/usr/share/metainfo/pl.trelbox.Kasomir.metainfo.xml" ||
  blad "AppStream bez wydania $WERSJA"
# The data file's type: the program's file by its contents under any name, another SQLite
# database not, and the type's own extension.
if update-mime-database "$KORZEN/usr/share/mime" >/dev/null 2>&1 && command -v gio >/dev/null; then
  typ() { XDG_DATA_DIRS="$KORZEN/usr/share:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
  cp "$DANE" "$T/kopia-z-pendrive.dat"
  cp "$DANE" "$T/nowy.kasomir"
  sqlite3 "$T/inna.dat" "CREATE TABLE t(x);"
  sprawdz "typ DataFile.dat: $(typ "$DANE")" test "$(typ "$DANE")" = application/x-kasomir
  sprawdz "typ kopii .dat" test "$(typ "$T/kopia-z-pendrive.dat")" = application/x-kasomir
  sprawdz "typ .kasomir" test "$(typ "$T/nowy.kasomir")" = application/x-kasomir
  sprawdz "typ innej bazy SQLite: $(typ "$T/inna.dat")" test "$(typ "$T/inna.dat")" = application/vnd.sqlite3
else
  blad "update-mime-database albo gio niedostępne"
fi

if ((bledy)); then
  echo "$bledy błędów" >&2
  exit 1
fi
echo "Pakiet $(basename "$DEB") w porządku."
