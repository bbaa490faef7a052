# A build configured as Debian's helpers configure (-DCMAKE_INSTALL_PREFIX=/usr) would install the
# program folder in the architecture's library folder: scripts/package.sh refuses it and says what
# to do, and after that one step it no longer refuses.
. "$(dirname "$0")/check_support.sh"
build=$scratch/build
configure "$build" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
# A stand-in for the built ball: the refusal comes before anything is installed.
mkdir -p "$build/program"
printf '#!/bin/sh\n' >"$build/program/ball"
chmod +x "$build/program/ball"
package() {
  local status=0
  BUILD_DIR=$build OUT_DIR=$scratch/deb "$source/scripts/package.sh" >"$scratch/out" 2>&1 || status=$?
  cat "$scratch/out"
  return "$status"
}
advice="configure the build with \`cmake -DBALL_INSTALL_DIR=lib/scoreboard $build\`"
! package || fail "scripts/package.sh packaged a build whose program folder is not /usr/lib/scoreboard"
grep -qF "$advice" "$scratch/out" || fail "scripts/package.sh did not say what to do"
ls "$scratch/deb"/*.deb 2>/dev/null && fail "a package was made"

cmake -DBALL_INSTALL_DIR=lib/scoreboard "$build" >/dev/null
package || true
grep -qF "$advice" "$scratch/out" && fail "scripts/package.sh still refuses the build after the step it named"
exit 0
