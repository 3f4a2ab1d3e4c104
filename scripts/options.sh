# The command line every script takes, sourced by the scripts after they set $root:
#
#   script_options NAME USAGE OWN "$@"
#
# answers --help (USAGE on standard output, exit 0) and --version (NAME and the project's version,
# exit 0); refuses with one line and exit 2 any other argument that starts with '-' unless OWN
# lists it (OWN "*": every such argument is the script's to pass on). Other words are the script's.

script_version() {
    sed -n 's/^project(Tarnwick VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"
}

# script_refuse NAME WHAT: the one line for a command line that is not one, and exit 2.
script_refuse() {
    echo "$1: $2 ($1 --help shows the usage)" >&2
    exit 2
}

script_options() {
    local name=$1 usage=$2 own=$3 argument
    shift 3
    for argument in "$@"; do
        case $argument in
        --help)
            printf '%s\n' "$usage"
            exit 0
            ;;
        --version)
            echo "$name $(script_version)"
            exit 0
            ;;
        -*)
            if [ "$own" != "*" ] && [[ " $own " != *" $argument "* ]]; then
                script_refuse "$name" "unknown option '$argument'"
            fi
            ;;
        esac
    done
}

# script_whole_number NAME WHAT VALUE LOWEST [HIGHEST]: refuses VALUE unless it is a whole number
# >= LOWEST (and <= HIGHEST). A number of more than nine digits is refused before it is read: the
# shell's arithmetic would wrap it round.
script_whole_number() {
    local range="$4 or more"
    [ -z "${5:-}" ] || range="$4 to $5"
    if ! [[ $3 =~ ^0*[0-9]{1,9}$ ]] || [ "$((10#$3))" -lt "$4" ] || { [ -n "${5:-}" ] && [ "$((10#$3))" -gt "$5" ]; }; then
        script_refuse "$1" "bad value '$3' for $2 (a whole number, $range)"
    fi
}
