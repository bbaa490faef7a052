#!/usr/bin/env bash
# Follows the README on a fresh Debian machine: makes a Debian root of RELEASE (12 or 13) with
# debootstrap (its default variant) in FOLDER, puts the repository as committed (HEAD) into it and
# runs the README's two commands there, first as a user without sudo (the set-up asks for root's
# password through su; this script types it), then as root in a clone of its own; each shows the
# board under Xvfb (FOLDER-shots/). Then it makes the Debian package as root, checks it with
# lintian, installs it, runs it and purges it. PACKAGES named after FOLDER are installed first, as a
# desktop holds them (fuse3 gvfs-fuse xdg-desktop-portal ntfs-3g); the check fails when the set-up
# removed any package, and it shows the lists before and after. Before all that, the set-up must
# refuse a plan of apt's that would remove a package: it meets one made here that conflicts with a
# package it asks for. Each run's output goes to FOLDER-logs/; the end prints the time and the
# tests' closing lines of each.
#
# A maintainer runs it after a change of the packages the set-up asks for, of the compilers or of
# the libraries, and for a new Debian release; the tests need nothing of it. Run as root, with
# debootstrap installed and the Debian mirror reachable ($MIRROR, default deb.debian.org). The
# mounts it makes inside FOLDER (/proc, /sys, /dev) are taken down at its end, whatever happens.
#   scripts/fresh_root_check.sh 13 /var/tmp/trixie
#   scripts/fresh_root_check.sh 12 /var/tmp/bookworm fuse3 gvfs-fuse xdg-desktop-portal ntfs-3g
set -euo pipefail

usage="usage: scripts/fresh_root_check.sh 12|13 FOLDER [PACKAGE...]"
case "${1:-}" in
12) suite=bookworm ;;
13) suite=trixie ;;
*) echo "$usage" >&2; exit 2 ;;
esac
[ -n "${2:-}" ] || { echo "$usage" >&2; exit 2; }
release=$1
folder=$(realpath -m "$2")
shift 2
desktop_packages=("$@")
[ "$(id -u)" -eq 0 ] || { echo "fresh_root_check: run it as root (debootstrap and chroot need root)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "fresh_root_check: debootstrap is needed (apt-get install debootstrap)" >&2; exit 2; }
if [ -e "$folder" ] && [ -n "$(ls -A "$folder")" ]; then
  echo "fresh_root_check: $folder is not empty; give a new folder" >&2
  exit 2
fi
repository=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
logs=$folder-logs
shots=$folder-shots
mkdir -p "$logs" "$shots"
user=newcomer
summary=()

mounted=()
take_down() {
  # Whatever still runs inside the root was started through this script.
  local pids=() p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$folder" ] && pids+=("${p#/proc/}")
  done
  if [ ${#pids[@]} -gt 0 ]; then
    echo "fresh_root_check: ending what still runs in the root: ${pids[*]}" >&2
    kill -TERM "${pids[@]}" 2>/dev/null || true
    sleep 2
    kill -KILL "${pids[@]}" 2>/dev/null || true
  fi
  # What the runs mounted inside the root (a FUSE folder of a test's) goes first, then this
  # script's own mounts.
  local inside
  inside=$(awk -v root="$folder/" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r)
  for p in $inside; do
    printf '%s\n' "${mounted[@]}" | grep -qxF "$p" || { echo "fresh_root_check: unmounting $p, left by a run" >&2; umount -l "$p"; }
  done
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}"
  done
}
trap take_down EXIT
mount_in_root() {
  mount "${@:1:$#-1}" "$folder${*: -1}"
  mounted+=("$folder${*: -1}")
}
in_root() { chroot "$folder" "$@"; }
as_user() { chroot "$folder" su - "$user" -c "$1"; }
note() { echo "fresh_root_check: $*"; summary+=("$*"); }

echo "fresh_root_check: making a Debian $release ($suite) root in $folder"
debootstrap "$suite" "$folder" "${MIRROR:-http://deb.debian.org/debian}" >"$logs/debootstrap.log" 2>&1 ||
  { tail -20 "$logs/debootstrap.log"; exit 1; }
mount_in_root -t proc proc /proc
mount_in_root -t sysfs sysfs /sys
mount_in_root --bind /dev /dev
mount_in_root --bind /dev/pts /dev/pts
mount_in_root --bind /dev/shm /dev/shm

export DEBIAN_FRONTEND=noninteractive
in_root apt-get update -qq
if [ ${#desktop_packages[@]} -gt 0 ]; then
  echo "fresh_root_check: installing what the desktop holds: ${desktop_packages[*]}"
  in_root apt-get install -y -qq "${desktop_packages[@]}" >"$logs/desktop.log" 2>&1 || { tail -20 "$logs/desktop.log"; exit 1; }
fi
in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' >"$logs/packages-before.txt"

# The README's first lines: git as root, then a clone of the repository, root's and the user's.
in_root apt-get install -y -qq git >"$logs/git.log" 2>&1 || { tail -20 "$logs/git.log"; exit 1; }
in_root useradd -m -s /bin/bash "$user"
password=$(head -c 12 /dev/urandom | base64 | tr -d '/+=')
echo "root:$password" | in_root chpasswd
git -C "$repository" bundle create "$folder/tmp/scoreboard.bundle" HEAD 2>/dev/null
chmod 644 "$folder/tmp/scoreboard.bundle"
in_root git -c init.defaultBranch=main -c advice.detachedHead=false clone -q /tmp/scoreboard.bundle /root/scoreboard
as_user "git -c init.defaultBranch=main -c advice.detachedHead=false clone -q /tmp/scoreboard.bundle scoreboard"

# A plan that would remove a package changes nothing and says which.
holder=$(mktemp -d)
mkdir "$holder/DEBIAN"
printf '%s\n' "Package: scoreboard-removal-check" "Version: 1" "Architecture: all" \
  "Maintainer: fresh root check <root@localhost>" "Conflicts: stress-ng" \
  "Description: a package the set-up would have to remove for stress-ng" >"$holder/DEBIAN/control"
dpkg-deb --build "$holder" "$folder/tmp/removal-check.deb" >/dev/null
rm -rf "$holder"
in_root dpkg -i /tmp/removal-check.deb >/dev/null
in_root dpkg-query -W -f='${Package}\n' >"$logs/before-refusal.txt"
if in_root bash -c 'cd /root/scoreboard && scripts/setup.sh' >"$logs/refusal.log" 2>&1; then
  cat "$logs/refusal.log"
  echo "fresh_root_check: the set-up went on with a plan that removes scoreboard-removal-check" >&2
  exit 1
fi
in_root dpkg-query -W -f='${Package}\n' >"$logs/after-refusal.txt"
if ! grep -q 'apt would remove scoreboard-removal-check' "$logs/refusal.log" ||
  ! cmp -s "$logs/before-refusal.txt" "$logs/after-refusal.txt"; then
  cat "$logs/refusal.log"
  echo "fresh_root_check: the set-up did not stop as it should on a plan that removes a package" >&2
  exit 1
fi
note "set-up refused a plan that removes a package: $(grep 'apt would remove' "$logs/refusal.log")"
in_root dpkg --purge scoreboard-removal-check >/dev/null

# One README command, timed, with its output in LOG.
timed() {
  local log=$1 started status
  shift
  started=$(date +%s)
  status=0
  "$@" >"$log" 2>&1 || status=$?
  local took=$(($(date +%s) - started))
  if [ "$status" -ne 0 ]; then
    tail -60 "$log"
    echo "fresh_root_check: $(basename "$log" .log) failed with status $status after ${took}s (log: $log)" >&2
    exit 1
  fi
  # Each ctest run's closing line with the number of its tests that skipped, which it lists after.
  note "$(basename "$log" .log): ${took}s;" "$(awk '
    /tests passed/ { if (line != "") printf "%s, %d skipped; ", line, skipped; line = $0; skipped = 0 }
    /\(Skipped\)$/ { skipped++ }
    /^fuzz: no fault/ { fuzz = $0 }
    END { if (line != "") printf "%s, %d skipped; ", line, skipped; print fuzz }' "$log")"
}

# The board under Xvfb, started by COMMAND as WHO (root or the user): the screen is taken once a
# window shows and the screen above the bottom row (which holds the time of day) has stayed the same
# for 5 s (the board stands still until the clock starts), into FOLDER-shots/SHOT.png; then the
# board and the display end.
show_board() {
  local who=$1 command=$2 shot=$3
  local run="Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/$shot.display >/dev/null 2>&1 & x=\$!
    for i in \$(seq 150); do [ -s /tmp/$shot.display ] && break; sleep 0.2; done
    export DISPLAY=:\$(cat /tmp/$shot.display)
    ($command) >/tmp/$shot.log 2>&1 & b=\$!
    last=; same=0
    for i in \$(seq 180); do
      sleep 1
      import -window root /tmp/$shot.png 2>/dev/null || continue
      now=\$(convert /tmp/$shot.png -crop 1024x720+0+0 rgb:- | md5sum)
      if [ \"\$now\" = \"\$last\" ] && xdotool search --onlyvisible --name . >/dev/null 2>&1; then same=\$((same + 1)); else same=0; fi
      last=\$now
      [ \$same -ge 5 ] && break
    done
    kill -TERM \$b; wait \$b; status=\$?
    kill -TERM \$x; wait \$x
    cat /tmp/$shot.log
    echo \"the board ended with status \$status\""
  if [ "$who" = root ]; then in_root bash -c "$run"; else as_user "$run"; fi >"$logs/$shot.log" 2>&1 || true
  cp "$folder/tmp/$shot.png" "$shots/$shot.png"
  note "$shot: $shots/$shot.png ($(tail -1 "$logs/$shot.log"))"
}

echo "fresh_root_check: scripts/test.sh as $user, without sudo (the set-up asks root's password through su)"
timed "$logs/test-as-user.log" bash -c "printf '%s\n' '$password' | chroot '$folder' su - '$user' -c 'cd scoreboard && scripts/test.sh'"
echo "fresh_root_check: scripts/run.sh as $user"
show_board "$user" "cd scoreboard && exec scripts/run.sh" board-as-user
echo "fresh_root_check: scripts/test.sh as root"
timed "$logs/test-as-root.log" in_root bash -c 'cd /root/scoreboard && scripts/test.sh'
echo "fresh_root_check: scripts/run.sh as root"
show_board root "cd /root/scoreboard && exec scripts/run.sh" board-as-root

in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' >"$logs/packages-after.txt"
removed=$(comm -23 "$logs/packages-before.txt" "$logs/packages-after.txt" | tr '\n' ' ')
if [ -n "$removed" ]; then
  echo "fresh_root_check: the set-up removed $removed" >&2
  exit 1
fi
note "packages: $(wc -l <"$logs/packages-before.txt") before the set-up, $(wc -l <"$logs/packages-after.txt") after, none removed" \
  "(the lists: $logs/packages-before.txt, packages-after.txt)"

echo "fresh_root_check: the Debian package"
in_root bash -c 'cd /root/scoreboard && scripts/package.sh' >"$logs/package.log" 2>&1 || { cat "$logs/package.log"; exit 1; }
# (Its standard error says that it runs as root.)
lintian_said=$(in_root bash -c 'lintian -I --pedantic /root/scoreboard/build/scoreboard_*.deb' 2>/dev/null || true)
if [ -n "$lintian_said" ]; then
  echo "$lintian_said"
  echo "fresh_root_check: lintian -I --pedantic found the above in the package" >&2
  exit 1
fi
note "package: $(sed -n 's/^package: //p' "$logs/package.log"), lintian -I --pedantic silent"
in_root bash -c 'apt-get install -y -qq /root/scoreboard/build/scoreboard_*.deb' >"$logs/package-install.log" 2>&1 ||
  { cat "$logs/package-install.log"; exit 1; }
show_board "$user" "exec ball" installed-board
in_root apt-get purge -y -qq scoreboard >"$logs/package-purge.log" 2>&1 || { cat "$logs/package-purge.log"; exit 1; }
if [ -e "$folder/usr/lib/scoreboard" ] || [ -e "$folder/usr/bin/ball" ] || in_root dpkg-query -W scoreboard >/dev/null 2>&1; then
  echo "fresh_root_check: the purge left the package or its files" >&2
  exit 1
fi
note "package installed, ran (installed-board.png) and purged"

echo
echo "fresh_root_check: Debian $release ($suite) root in $folder:"
printf '  %s\n' "${summary[@]}"
