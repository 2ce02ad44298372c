#!/usr/bin/env bash
# The completions of hourbook-cli as bash, fish and zsh run them: commands,
# options and the project names of the database of --db or $HOURBOOK_DB, as
# the program built lists them. Arguments: the program, the folder of the
# completion scripts.
set -euo pipefail
program=$1
scripts=$2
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
source "$scripts/hourbook-cli.bash"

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

# fish completes a command line itself.
fish_expect() {
    local got
    got=$(fish -c "source '$scripts/hourbook-cli.fish'; complete -C '$2'" | LC_ALL=C sort)
    if [[ $got != "$1" ]]; then
        echo "fish: $2: expected [$1], got [$got]" >&2
        failures=$((failures + 1))
    fi
}
unset HOURBOOK_DB
fish_expect $'punch\npurge' "hourbook-cli pu"
fish_expect $'Alpha\nAlso here\nBeta' "hourbook-cli punch --db $folder/work.tim in "
HOURBOOK_DB=$folder/home.tim fish_expect last "hourbook-cli delete Garden l"

# zsh's completion system needs a terminal: its builtins are stood in for by
# functions that print what they would offer.
zsh_expect() {
    local got
    got=$(zsh -f -c '
        compadd() { if [[ $1 == -a ]]; then print -l -- ${(P)2}; else [[ $1 == -- ]] && shift; print -l -- "$@"; fi }
        _describe() { print -l -- ${${(P)2}%%:*} }
        _files() { print -- "(files)" }
        words=("${@:2}"); CURRENT=$#words; PREFIX=$words[-1]
        source "$1/_hourbook-cli"' zsh "$scripts" hourbook-cli "${@:2}" | LC_ALL=C sort)
    if [[ $got != "$1" ]]; then
        echo "zsh: ${*:2}: expected [$1], got [$got]" >&2
        failures=$((failures + 1))
    fi
}
zsh_expect $'Alpha\nAlso here\nBeta' punch --db "$folder/work.tim" in ''
zsh_expect $'Alpha\nAlso here\nBeta' project --db="$folder/work.tim" delete ''
HOURBOOK_DB=$folder/home.tim zsh_expect last edit Garden ''
zsh_expect $'--at\n--db\n--help\n-m' punch --
zsh_expect "(files)" new ''
exit $((failures > 0))
