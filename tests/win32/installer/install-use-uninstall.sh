#!/usr/bin/env bash
# The setup program as a user meets it, under Wine on a private Xvfb, in a
# prefix of its own in SCRATCH: installed silently, the program started from
# its Start-menu shortcut and one PCA run clicked through, the setup and the
# uninstaller refused while it runs, the setup run again once it is closed,
# then the uninstaller run as Windows' list of programs runs it.
#   install-use-uninstall.sh SETUP PROGRAM VERSION SHORTCUT_FIELDS FORM_BUTTONS
#                            FIXTURES SCRATCH
# PROGRAM is the build's pca-test.exe, FIXTURES the default patterns' result
# files, SHORTCUT_FIELDS and FORM_BUTTONS the two helper programs.
set -euo pipefail
setup=$1 program=$2 version=$3 shortcut_fields=$4 form_buttons=$5 fixtures=$6 scratch=$7

source "$(dirname "$0")/../../../tools/virtual-desktop.sh"
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'desktop_stop; rm -rf "$scratch"' EXIT
desktop_start "$scratch"
desktop_wine "$scratch"

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
# Windows programs' console output ends its lines with CR LF.
windows() { wine "$@" </dev/null | tr -d '\r'; }
unix_path() { windows winepath -u "$1"; }
variable() { windows cmd /c echo "%$1%"; }
key_exists() { wine reg query "$1" </dev/null >/dev/null 2>&1; }
# The data of one value of a registry key, empty if there is none.
reg_value() {
    windows reg query "$1" /v "$2" 2>/dev/null |
        sed -n "s/^    $2    REG_[A-Z]*    //p"
}
# Every file and folder under the prefix's drive C:, but the Temp folder, and
# under Temp alone.
drive_c_listing() {
    (cd "$WINEPREFIX/drive_c" && find . -path "./users/*/Temp" -prune -o -print | sort)
}
temp_listing() { (cd "$temp_unix" && find . | sort); }
# The process in the prefix whose command line starts with $1; Wine shows a
# program's Windows path there.
prefix_process() {
    local entry
    for entry in /proc/[0-9]*; do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "$entry/environ" 2>/dev/null || continue
        if [[ $(tr '\0' ' ' <"$entry/cmdline" 2>/dev/null) == "$1"* ]]; then
            echo "${entry#/proc/}"
            return 0
        fi
    done
    return 1
}
# Waits up to 30 s for the command to succeed.
wait_until() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

documents=$(variable USERPROFILE)'\Documents'
folder=$(variable LOCALAPPDATA)'\Programs\PCA Test'
shortcut=$(variable APPDATA)'\Microsoft\Windows\Start Menu\Programs\PCA Test.lnk'
programs='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key=$programs'\PCA Test'
documents_unix=$(unix_path "$documents")
folder_unix=$(unix_path "$folder")
shortcut_unix=$(unix_path "$shortcut")
temp_unix=$(unix_path "$(variable TEMP)")
before=$(drive_c_listing)

echo "installing $(basename "$setup") silently"
windows "$setup" /S || fail "the setup ended with status $?"
cmp -s "$program" "$folder_unix/pca-test.exe" || fail "pca-test.exe is not in $folder"
for name in uninstall.exe remove.exe; do
    [ -f "$folder_unix/$name" ] || fail "$name is not in $folder"
done

size_kib=$(($(cat "$folder_unix"/*.exe | wc -c) / 1024))
declare -A expected=(
    [DisplayName]="PCA Test"
    [DisplayVersion]=$version
    [Publisher]="PCA Test authors"
    [DisplayIcon]="$folder\\pca-test.exe,0"
    [InstallLocation]=$folder
    [UninstallString]="\"$folder\\uninstall.exe\""
    [QuietUninstallString]="\"$folder\\uninstall.exe\" /S"
    [NoModify]=0x1
    [NoRepair]=0x1
    [EstimatedSize]=$(printf '0x%x' "$size_kib")
)
for name in "${!expected[@]}"; do
    value=$(reg_value "$key" "$name")
    [ "$value" = "${expected[$name]}" ] ||
        fail "uninstall entry $name is \"$value\", not \"${expected[$name]}\""
done

mapfile -t fields < <(windows "$shortcut_fields" "$shortcut")
# Started in its own folder, the program works in Documents.
want=("$folder\\pca-test.exe" "" "$folder" "$folder\\pca-test.exe,0")
[ "${fields[*]}" = "${want[*]}" ] ||
    fail "the shortcut holds target, arguments, folder, icon: ${fields[*]@Q}, not ${want[*]@Q}"

echo "starting the program from its shortcut, one PCA run"
# start opens the shortcut as Explorer does: its target in its working folder.
windows start "$shortcut"
started() { pid=$(prefix_process "$folder\\pca-test.exe"); }
wait_until started ||
    { echo "FAILED: the shortcut started no pca-test.exe" >&2; exit 1; }
window=$(desktop_window 'PCA Test' "$pid")
desktop_read_places "$form_buttons"
desktop_click_buttons "$window" BtnNew BtnInit BtnPCA
results=(Omega.txt lamda.txt v.txt lamda-S.txt v-S.txt FinalV.txt V_T.txt)
all_results() {
    local name
    for name in "${results[@]}"; do [ -f "$documents_unix/$name" ] || return 1; done
}
made_results=false
if wait_until all_results; then
    made_results=true
    for name in "${results[@]}"; do
        cmp -s "$fixtures/$name" "$documents_unix/$name" ||
            fail "Documents\\$name differs from $fixtures/$name"
    done
else
    fail "the PCA run left only \"$(shopt -s nullglob && cd "$documents_unix" && echo *)\" in Documents"
fi

# Silent, so nobody can be asked to close the program: both end with status 2
# and leave everything as it was, the Temp folder too. The uninstaller is run
# as the list of programs runs it; it waits for its copy and gives its status.
echo "the setup and the uninstaller while the program runs"
installed() {
    cmp -s "$program" "$folder_unix/pca-test.exe" && [ -f "$folder_unix/uninstall.exe" ] &&
        [ -f "$folder_unix/remove.exe" ] &&
        [ -f "$shortcut_unix" ] && key_exists "$key"
}
status=0
windows "$setup" /S || status=$?
[ "$status" -eq 2 ] || fail "the setup ended with status $status while the program ran, not 2"
temp_before=$(temp_listing)
status=0
windows "$folder\\uninstall.exe" /S || status=$?
[ "$status" -eq 2 ] || fail "the uninstaller ended with status $status while the program ran, not 2"
[ "$(temp_listing)" = "$temp_before" ] ||
    fail "the refused uninstaller left in Temp: $(diff <(echo "$temp_before") <(temp_listing) | grep '^>')"
installed || fail "the setup or the uninstaller changed the installation while the program ran"
desktop_running "$pid" || fail "the program ended while the setup ran"

xdotool windowfocus --sync "$window" key alt+F4
ended() { ! desktop_running "$pid"; }
wait_until ended || fail "Alt+F4 did not end the program"

echo "installing again over the installed program"
windows "$setup" /S || fail "the setup run again ended with status $?"
installed || fail "the setup run again left no complete installation"
entries=$(windows reg query "$programs" /s /v DisplayName | grep -c '    REG_SZ    PCA Test$' || true)
[ "$entries" -eq 1 ] || fail "the list of installed programs has $entries entries of PCA Test, not 1"

echo "uninstalling silently"
# The registered command: the quoted program, then its arguments.
[[ $(reg_value "$key" QuietUninstallString) =~ ^\"([^\"]+)\"\ (.*)$ ]] ||
    { echo "FAILED: no quiet uninstall command" >&2; exit 1; }
temp_before=$(temp_listing)
status=0
# shellcheck disable=SC2086 # the arguments are split as Windows splits them
windows "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} || status=$?
[ "$status" -eq 0 ] || fail "the uninstaller ended with status $status"
# Done once it has ended: nothing is left but in Temp.
[ ! -e "$folder_unix" ] || fail "the uninstaller left $folder_unix: $(ls -A "$folder_unix")"
[ ! -e "$shortcut_unix" ] || fail "the uninstaller left the shortcut"
! key_exists "$key" || fail "the uninstaller left $key"
after=$(drive_c_listing)
[ "$before" = "$after" ] || fail "drive C: differs after uninstalling:
$(diff <(echo "$before") <(echo "$after") | grep '^[<>]')"
# In Temp, for a moment, the uninstall.exe that has just ended, which a
# command interpreter it started deletes with its folder.
temp_as_before() { [ "$(temp_listing)" = "$temp_before" ]; }
wait_until temp_as_before || fail "the uninstaller left in Temp:
$(diff <(echo "$temp_before") <(temp_listing) | grep '^[<>]')"
if $made_results && ! all_results; then
    fail "the uninstaller removed the user's result files from Documents"
fi

[ "$failures" -eq 0 ] && echo "installed, used from its shortcut and removed"
exit $((failures > 0))
