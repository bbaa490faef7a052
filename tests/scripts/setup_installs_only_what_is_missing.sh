# scripts/setup.sh on machines that lack a few packages, with dpkg-query, apt-get and id stood in
# for: it asks apt only for what is missing, counts fuse3 or fuse as FUSE (a desktop holds fuse3,
# which breaks fuse), and a plan of apt's that would remove a package installs nothing and names
# the packages. Each line of the table: the packages missing, what apt's plan would remove, and
# the packages the set-up must install ("-" for none, "refused" where it must stop).
. "$(dirname "$0")/check_support.sh"
stubs=$scratch/bin
mkdir -p "$stubs"
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for name; do :; done
grep -qx "$name" "$STUB_STATE/missing" && exit 1
echo "install ok installed"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$STUB_STATE/apt.log"
case " $* " in
*" -s "*) sed 's/^/Remv /; s/$/ [1]/' "$STUB_STATE/removes" ;;
esac
exit 0
STUB
printf '#!/bin/sh\necho 0\n' >"$stubs/id"
chmod +x "$stubs"/*
export STUB_STATE=$scratch/state

check() {
  local missing=$1 removes=$2 installs=$3 status=0
  rm -rf "$STUB_STATE"
  mkdir -p "$STUB_STATE"
  printf '%s\n' $missing >"$STUB_STATE/missing"
  printf '%s\n' $removes | sed '/^$/d' >"$STUB_STATE/removes"
  : >"$STUB_STATE/apt.log"
  PATH=$stubs:$PATH "$source/scripts/setup.sh" >"$scratch/out" 2>&1 || status=$?
  cat "$scratch/out"
  local installed
  installed=$(sed -n 's/^install -y .*--no-remove //p' "$STUB_STATE/apt.log")
  case "$installs" in
  -)
    [ "$status" -eq 0 ] || fail "missing: $missing: the set-up ended with status $status"
    if [ -s "$STUB_STATE/apt.log" ]; then fail "missing: $missing: apt was asked: $(cat "$STUB_STATE/apt.log")"; fi ;;
  refused)
    [ "$status" -ne 0 ] || fail "missing: $missing: the set-up went on although apt would remove $removes"
    [ -z "$installed" ] || fail "missing: $missing: the set-up installed $installed, removing $removes"
    grep -q "apt would remove $removes to install what is missing; nothing was installed or removed.*apt-get install $missing\`" "$scratch/out" ||
      fail "missing: $missing: the set-up did not name what apt would remove" ;;
  *)
    [ "$status" -eq 0 ] || fail "missing: $missing: the set-up ended with status $status"
    [ "$installed" = "$installs" ] || fail "missing: $missing: the set-up installed '$installed', not '$installs'" ;;
  esac
}

#     missing                 apt's plan removes    installed
check "fuse"                  ""                    -
check "fuse3"                 ""                    -
check "fuse fuse3"            ""                    "fuse3"
check "fuse xclip stress-ng"  ""                    "xclip stress-ng"
check "libclang-rt-14-dev"    ""                    -
check "stress-ng"             "gvfs-fuse ntfs-3g"   refused
exit 0
