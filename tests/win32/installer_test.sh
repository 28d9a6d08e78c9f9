#!/usr/bin/env bash
# The installer run silently under Wine, first for the current user, then with /AllUsers for
# the machine: the program lands in the user's programs folder (or Program Files) with a
# Start-menu entry (the user's, or every user's) and an entry among the installed programs,
# starts and shows its window (found by its title); the silent uninstaller then removes the
# program, the entries and the folder.
# Runs on a display in a Wine prefix: tools/wine-gui-run.sh tests/win32/installer_test.sh setup.exe
set -euo pipefail
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
setup=$1
export WINEPREFIX=$KESTRUN_WINEPREFIX
wine() { "$tools/wine-run.sh" "$@"; }
fail() {
  echo "installer test: $*" >&2
  exit 1
}
# Waits up to 30 seconds for a condition.
eventually() {
  for _ in $(seq 150); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrun'
registered() { wine reg query "$1\\$uninstall_key" /v UninstallString >/dev/null 2>&1; }

# install_case SETUP-OPTIONS PROGRAM-PATTERN ENTRY-PATTERN REGISTRY-ROOT
install_case() {
  local options=$1 program_pattern=$2 entry_pattern=$3 root=$4
  echo "-- setup /S $options"
  # shellcheck disable=SC2086
  wine "$setup" /S $options
  program=$(find "$WINEPREFIX/drive_c" -path "$program_pattern" | head -1)
  [ -n "$program" ] || fail "kestrun.exe was not installed in $program_pattern"
  folder=$(dirname "$program")
  [ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
  entry=$(find "$WINEPREFIX/drive_c" -path "$entry_pattern" | head -1)
  [ -n "$entry" ] || fail "no Start-menu entry in $entry_pattern"
  registered "$root" || fail "not among the installed programs in $root"

  wine "$program" &
  started=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Kestrun2019' | head -1) ||
    fail "the installed program showed no window"
  echo "installed program's window: $window"
  # Esc closes the window once it has the keyboard; each try is bounded, as is the program's end.
  ended() { ! kill -0 "$started" 2>/dev/null; }
  close_with_esc() {
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key Escape >/dev/null 2>&1 || true
    sleep 0.5
    ended
  }
  for _ in $(seq 10); do close_with_esc && break; done
  ended || { kill "$started" 2>/dev/null; fail "Esc did not close the program"; }
  status=0
  wait "$started" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with $status after Esc"

  wine "$folder/uninstall.exe" /S
  gone() { [ ! -e "$program" ] && [ ! -e "$entry" ] && [ ! -e "$folder" ] && ! registered "$root"; }
  eventually gone || fail "the uninstaller left $(ls "$folder" "$entry" 2>&1 | tr '\n' ' ')"
  echo "installed, started and removed"
}

install_case "" '*/users/*/Programs/Kestrun/kestrun.exe' \
  '*/users/*/Start Menu/Programs/Kestrun.lnk' HKCU
install_case /AllUsers '*/Program Files/Kestrun/kestrun.exe' \
  '*/ProgramData/Microsoft/Windows/Start Menu/Programs/Kestrun.lnk' HKLM
