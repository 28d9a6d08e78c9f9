#!/usr/bin/env bash
# Runs a Windows program under Wine: Wine's own messages off, no display needed, in a private
# prefix that is made on first use (about ten seconds, once per user and machine).
# Usage: tools/wine-run.sh program.exe [arguments...]
# KESTRUN_WINEPREFIX overrides the prefix's folder.
set -euo pipefail

export WINEPREFIX=${KESTRUN_WINEPREFIX:-${TMPDIR:-/tmp}/kestrun-wine-$(id -u)}
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a browser engine, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine=
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then
    wine=$candidate
    break
  fi
done
if [ -z "$wine" ]; then
  echo "wine-run.sh: no Wine found (tools/deps.sh windows installs it)" >&2
  exit 127
fi

# Programs run in parallel (ctest -j); the first one makes the prefix while the others wait.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    log="$WINEPREFIX.log"
    if ! "$wine" wineboot --init >"$log" 2>&1; then
      cat "$log" >&2
      exit 1
    fi
    # Windows links its GUI font (Tahoma) to a Chinese face for the characters it lacks; here
    # that face is the Song face installed for Linux, so text in the system's font is readable.
    song=$(fc-match -f '%{file}|%{family[0]}' ':lang=zh-cn' 2>/dev/null || true)
    if [ -n "$song" ]; then
      "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v Tahoma /t REG_MULTI_SZ /d "$(basename "${song%%|*}"),${song#*|}" /f >>"$log" 2>&1 || true
    fi
    "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
  fi
  exec 9>&-
fi

exec "$wine" "$@"
