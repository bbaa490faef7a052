# scripts/test.sh in a clone whose build/ was configured for a package (BUILD_TESTING=OFF) turns the
# tests on again and says so; a run that then finds no test (here no folder takes part) fails
# instead of passing on nothing.
. "$(dirname "$0")/check_support.sh"
build=$scratch/build
# With clang, which shares no precompiled header among the tests, turning them on compiles only the
# one small file every test executable links.
configure "$build" -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
status=0
CHECKED=0 BUILD_DIR=$build "$source/scripts/test.sh" >"$scratch/out" 2>&1 || status=$?
cat "$scratch/out"
[ "$status" -ne 0 ] || fail "scripts/test.sh ended with status 0 although it ran no test"
grep -q "configured without the tests (BUILD_TESTING=OFF); configuring it with them" "$scratch/out" ||
  fail "scripts/test.sh did not say that it turned the tests on"
grep -qx 'BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt" || fail "the build folder still has BUILD_TESTING=OFF"
grep -q "No tests were found" "$scratch/out" || fail "ctest did not say that it found no test"
