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
            # What root has to type, and no more: the rest is this user's.
            echo "Missing Debian packages: ${missing[*]}." >&2
            echo "Install them as root (or install sudo), then type $0 again:" >&2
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
# and would run the user's build and programs with root's rights and on root's terminal:
# what only root can do is done by now, and the rest is the owner's, in a login of their own.
# The folder's real owner counts, wherever a link to it lies.
# leave_to_checkout_owner FOLDER
leave_to_checkout_owner() {
    [ "$(id -u)" -eq 0 ] || return 0
    local uid
    uid=$(stat -c %u -- "$(readlink -f -- "$1")")
    [ "$uid" -ne 0 ] || return 0
    local owner
    owner=$(getent passwd "$uid" | cut -d: -f1) || true
    echo "This checkout is ${owner:-user $uid}'s, and so is the rest: type $0 again as ${owner:-that user}."
    exit 0
}

# The lock that every program of a chain holds on its folder, taken here for the rest of the
# script and everything it starts; false while someone else holds it.
# hold_folder FOLDER
hold_folder() {
    mkdir -p "$1"
    exec {held_folder}<"$1"
    flock -n "$held_folder"
}
