#!/usr/bin/env bash
# Run as root by scripts/setup.sh: installs the packages named (without the recommended ones)
# when apt's plan for them removes nothing. A plan that would remove an installed package (one
# that a desktop holds, say) changes nothing: it stops here, naming the packages it would remove.
set -euo pipefail
# su without - keeps the user's PATH, which lacks the folders of root's programs that dpkg runs.
export PATH=$PATH:/usr/local/sbin:/usr/sbin:/sbin
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
plan=$(apt-get install -s --no-install-recommends "$@")
removed=$(sed -n 's/^Remv \([^ ]*\).*/\1/p' <<<"$plan" | tr '\n' ' ')
if [ -n "$removed" ]; then
  echo "setup: apt would remove ${removed% } to install what is missing; nothing was installed or removed." \
    "Decide whether those may go: \`apt-get install $*\` shows apt's plan and asks before it" \
    "removes anything; once the packages are installed, run scripts/setup.sh again." >&2
  exit 1
fi
apt-get install -y -qq --no-install-recommends --no-remove "$@"
