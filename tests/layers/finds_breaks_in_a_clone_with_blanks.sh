# The layer check in a copy of the source tree whose path holds blanks, an apostrophe, an
# ampersand, brackets and letters beyond ASCII, where the compile commands quote the include
# folder (-I\"/…/with space/…/src\"): the copy passes as it is; with the files of broken_tree
# planted in it, the script and the build's own check target both name each break, by file and
# line. The copy is configured only, nothing is compiled.
# Usage: finds_breaks_in_a_clone_with_blanks.sh SOURCE_DIR BROKEN_TREE EXPECTED_LINE...
. "$(dirname "$0")/../scripts/check_support.sh"
broken_tree=$(realpath "$2")
shift 2
clone="$scratch/with space/it's 比分 & (a clone)/src"
mkdir -p "$clone"
# The source tree as a clone has it: no history, no build folder.
tar -C "$source" --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$clone" -xf - ||
  fail "the source tree could not be copied"
cmake -S "$clone" -B "$clone/build" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= \
  -DCMAKE_C_COMPILER_LAUNCHER= >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; fail "the configuration failed"; }
grep -qF -- "-I\\\"$clone\\\"" "$clone/build/compile_commands.json" ||
  fail "the compile commands do not quote the include folder as this check expects"

check_target() { cmake --build "$clone/build" --target include_layers >"$scratch/target.out" 2>&1; }
check_target || { cat "$scratch/target.out"; fail "the build's check finds breaks in the tree as it is"; }

cp -Rn "$broken_tree/." "$clone/"
status=0
sh "$clone/scripts/check_include_layers.sh" "$clone" "$clone/build/compile_commands.json" >"$scratch/script.out" 2>&1 ||
  status=$?
[ "$status" -eq 1 ] || { cat "$scratch/script.out"; fail "the script ended with $status, not 1, on the planted breaks"; }
check_target && { cat "$scratch/target.out"; fail "the build's check passed the planted breaks"; }

missed=0
for expected in "$@"; do
  for out in script target; do
    if ! grep -qF -- "$expected" "$scratch/$out.out"; then
      echo "not named by the $out: $expected"
      missed=$((missed + 1))
    fi
  done
done
[ "$missed" -eq 0 ] || { cat "$scratch/script.out"; fail "$missed of $(($# * 2)) breaks were not named"; }
echo "each of the $# breaks named by the script and by the build's check target"
exit 0
