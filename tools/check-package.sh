#!/usr/bin/env bash
# Builds the Debian package from a Release build, unpacks it into a temporary
# root and runs the installed programs from there, so that a broken install
# rule, a missing file or a wrong dependency fails the test run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir=build-package
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCALVORA_BUILD_TESTS=OFF -DCALVORA_BUILD_BENCH=OFF -DCALVORA_SANITIZE=OFF
cmake --build "$build_dir" --parallel "$(nproc)"
rm -f "$build_dir"/calvora_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb="$(ls "$build_dir"/calvora_*.deb)"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

fail() {
    echo "package check: $*" >&2
    exit 1
}

app_id=com.brindlemoor.Calvora
for file in \
    usr/bin/calvora usr/bin/calvora-calc \
    usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/mime/packages/$app_id.xml \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/48x48/apps/$app_id.png \
    usr/share/icons/hicolor/48x48/mimetypes/application-x-calvora-amortization.png \
    usr/share/icons/hicolor/scalable/mimetypes/application-x-calvora-refinance.svg \
    usr/share/man/man1/calvora-calc.1.gz \
    usr/share/calvora/skins/Graphite.skn; do
    [[ -e "$root/$file" ]] || fail "$file is not in the package"
done

depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6widgets6 libpugixml1v5 libstdc++6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null
mime_dir="$(mktemp -d)"
mkdir -p "$mime_dir/packages"
cp "$root/usr/share/mime/packages/$app_id.xml" "$mime_dir/packages/"
mime_notes="$(update-mime-database "$mime_dir" 2>&1)" || fail "update-mime-database failed"
if grep -qiE "error|warning|invalid" <<<"$mime_notes"; then
    fail "the file types do not register: $mime_notes"
fi
grep -q "application/x-calvora-amortization" "$mime_dir/globs2" || fail "no .bam glob"
rm -rf "$mime_dir"

payment="$("$root/usr/bin/calvora-calc" loan --amount 100000 --periods 360 --rate 6 \
    --loan-date 2026-01-01)"
grep -q "599.55" <<<"$payment" || fail "installed calvora-calc gave: $payment"

home="$root/home"
CALVORA_HOME="$home" QT_QPA_PLATFORM=offscreen "$root/usr/bin/calvora" /FROMINSTALL
[[ -s "$home/Calvora.xml" ]] || fail "calvora /FROMINSTALL wrote no settings file"

echo "package check: $(basename "$deb") installs and runs"
