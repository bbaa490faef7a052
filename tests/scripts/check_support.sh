# Sourced by the checks: `source` is the source tree (the first argument), `scratch` a temporary
# folder removed at the end, `fail MESSAGE` ends the check with its reason, and `configure DIR
# OPTIONS...` configures a build folder of the source tree in which no folder of the program
# takes part (so that building it compiles next to nothing), compiled without ccache.
set -euo pipefail
source=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
configure() {
  local dir=$1
  shift
  cmake -S "$source" -B "$dir" -G Ninja -DSCOREBOARD_SUBDIRS= -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER= \
    "$@" >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; fail "the configuration failed"; }
}
