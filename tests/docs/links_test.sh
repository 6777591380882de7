#!/usr/bin/env bash
# links_test.sh: every relative link of the README and of docs/ names a file or folder that is
# in the tree (a #part after it is not checked). Links to the web are left alone.
#   links_test.sh <source folder>
set -euo pipefail
root="$(realpath "$1")"
broken=0
checked=0
for page in "$root/README.md" "$root"/docs/*.md; do
  folder="$(dirname "$page")"
  # ](target) and ](target "title"), one a line or several.
  while IFS= read -r target; do
    target="${target%% *}"
    target="${target%%#*}"
    case "$target" in '' | http://* | https://* | mailto:*) continue ;; esac
    checked=$((checked + 1))
    if [ ! -e "$folder/$target" ]; then
      echo "${page#"$root"/}: the link to $target leads nowhere"
      broken=$((broken + 1))
    fi
  done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](//; s/)$//')
done
echo "$checked relative links checked, $broken broken"
[ "$broken" -eq 0 ]
