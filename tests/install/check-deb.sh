#!/usr/bin/env bash
# Packs a build with `cpack -G DEB`, installs the package with apt-get as a
# user would, runs hourbook-cli --help from /usr/bin, and removes the package
# again. The package's dependencies must be those dpkg-shlibdeps found.
# Skips (exit 77) where it cannot install safely: no dpkg or apt-get, neither
# root nor sudo without a password, or a package named hourbook installed
# already (it is the user's own and is left alone).
# usage: check-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
skip() { echo "SKIP: $*"; exit 77; }

for tool in dpkg dpkg-deb apt-get cpack flock; do
  command -v "$tool" > /dev/null || skip "no $tool here"
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2> /dev/null || skip "installing a package needs root or sudo without a password"
  as_root=(sudo -n)
fi

# Test runs from other build folders of this machine use the same package
# name: one of them at a time installs it.
exec 9> "${TMPDIR:-/tmp}/hourbook-package-check.lock"
flock 9
if dpkg-query -W -f='${Status}' hourbook 2> /dev/null | grep -q "install ok installed"; then
  skip "a package named hourbook is installed already"
fi

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq -o DPkg::Lock::Timeout=300 hourbook > /dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work" # apt reads the package as its own user

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > cpack.log 2>&1) || {
  cat "$work/cpack.log" >&2
  exit 1
}
deb=$(ls "$work"/hourbook_*.deb)

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6dbus6 libqt6printsupport6; do
  [[ ", $depends," == *", $library "* ]] || fail "the package does not depend on $library: $depends"
done
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/bin/hourbook ./usr/bin/hourbook-cli ./usr/share/applications/org.hourbook.Hourbook.desktop \
  ./usr/share/metainfo/org.hourbook.Hourbook.metainfo.xml ./usr/share/man/man1/hourbook-cli.1 \
  ./usr/share/bash-completion/completions/hourbook-cli; do
  [[ "$contents" == *" $f"$'\n'* || "$contents" == *" $f" ]] || fail "the package lacks $f"
done

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$deb" > "$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  exit 1
}
installed=1
help=$(/usr/bin/hourbook-cli --help) || fail "hourbook-cli --help failed"
[[ "$help" == "usage: hourbook-cli "* ]] || fail "hourbook-cli --help printed: $help"
missing=$(ldd /usr/bin/hourbook | grep "not found" || true)
[ -z "$missing" ] || fail "hourbook lacks libraries: $missing"

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$deb") installs and runs"
