# An empty compiler launcher (-DCMAKE_CXX_COMPILER_LAUNCHER=, the usual way to leave ccache out)
# configures the whole project, and it compiles without ccache, the precompiled header included.
. "$(dirname "$0")/check_support.sh"
build=$scratch/build
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER= \
  -DCMAKE_C_COMPILER_LAUNCHER= >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; fail "the configuration failed"; }
ninja -C "$build" -t commands platform_system >"$scratch/commands"
grep -q -- '-c .*/platform/system/utf8.cpp' "$scratch/commands" || fail "no compile of utf8.cpp among the commands"
grep -q ccache "$scratch/commands" && fail "a compile goes through ccache: $(grep -m1 ccache "$scratch/commands")"
ninja -C "$build" platform/system/CMakeFiles/platform_system.dir/utf8.cpp.o >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "the compile failed"; }
exit 0
