# Sourced by ./run, ./check and the fresh-machine test: installs the Debian packages that
# are missing, without the recommended extras, and leaves a user's checkout to that user.
# need_packages PACKAGE...
need_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            # The command for root alone: root running the script itself would leave the
            # build in the user's checkout owned by root.
            echo "Missing Debian packages: ${missing[*]}." >&2
            echo "Install them as root (or install sudo), then type ./${0##*/} again:" >&2
            echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]} ..."
    # apt's progress and notices stay in a log that is shown only when apt fails.
    local log
    log=$(mktemp)
    if ! { "${sudo[@]}" apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing ${missing[*]} failed (apt's output is above)." >&2
        exit 1
    fi
    rm -f "$log"
}

# Root building in a user's checkout would leave files there that the user cannot write,
# and every later build of that user would fail on them: what only root can do is done by
# now, so the rest is done as the checkout's owner.
# as_checkout_owner FOLDER COMMAND...
as_checkout_owner() {
    local folder=$1
    shift
    [ "$(id -u)" -eq 0 ] || return 0
    local uid gid
    uid=$(stat -c %u "$folder")
    gid=$(stat -c %g "$folder")
    [ "$uid" -ne 0 ] || return 0
    local home
    home=$(getent passwd "$uid" | cut -d: -f6) || true
    echo "This checkout belongs to $(stat -c %U "$folder"); the rest runs as that user." >&2
    exec setpriv --reuid="$uid" --regid="$gid" --clear-groups env HOME="${home:-/tmp}" "$@"
}
