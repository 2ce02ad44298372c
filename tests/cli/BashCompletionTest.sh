#!/usr/bin/env bash
# The bash completion of hourbook-cli as bash runs it: commands, options and
# the project names of the database of --db or $HOURBOOK_DB, completed by the
# program built. Arguments: the program, the completion script.
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config
mkdir -p "$folder/bin"
ln -s "$program" "$folder/bin/hourbook-cli"
PATH=$folder/bin:$PATH
hourbook-cli new "$folder/work.tim"
hourbook-cli new "$folder/home.tim"
for name in Alpha "Also here" Beta; do hourbook-cli project add "$name" --db "$folder/work.tim"; done
hourbook-cli project add Garden --db "$folder/home.tim"
# Completion functions run as in an interactive shell, without -e and -u.
set +eu
source "$2"

failures=0
# Completes the words (the last is the one being typed) and compares the
# candidates, one a line, with the expected ones.
expect() {
    local expected=$1
    shift
    COMP_WORDS=(hourbook-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _hourbook_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort)
    if [[ $got != "$expected" ]]; then
        echo "hourbook-cli $*: expected [$expected], got [$got]" >&2
        failures=$((failures + 1))
    fi
}

expect $'project\nprojects\npunch\npurge' p
expect $'in\nout' punch ''
expect $'Alpha\nAlso here' punch --db "$folder/work.tim" in A
expect $'Alpha\nAlso here' select --db="$folder/work.tim" A
export HOURBOOK_DB=$folder/home.tim
expect Garden edit ''
expect last delete Garden l
expect $'Alpha\nAlso here\nBeta' project --db "$folder/work.tim" rename ''
expect Garden punch -m in in ''
expect $'--at\n--db\n--help' punch in Garden --
expect $'--to\n--today' report aggregate --to
exit $((failures > 0))
