# bash completion of hourbook-cli: its commands, their options, and the
# project names of the database (of --db, else $HOURBOOK_DB, else the one the
# program last opened) as "hourbook-cli projects --names" prints them.

_hourbook_cli_projects()
{
    local db=() i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --db) db=(--db "${COMP_WORDS[i + 1]}") ;;
        --db=*) db=("${COMP_WORDS[i]}") ;;
        esac
    done
    local IFS=$'\n'
    COMPREPLY=($(compgen -W "$(hourbook-cli projects --names "${db[@]}" 2>/dev/null)" -- "$1"))
}

_hourbook_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="report projects status punch toggle cancel select add edit delete project purge new merge import
        export query help"
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    case $prev in
    --db | -o | new | merge | import)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    --project)
        _hourbook_cli_projects "$cur"
        return
        ;;
    --format)
        COMPREPLY=($(compgen -W "csv json ical timew auto hourbook-json watson hamster ktimetracker" -- "$cur"))
        return
        ;;
    --keep)
        COMPREPLY=($(compgen -W "mine theirs both" -- "$cur"))
        return
        ;;
    esac
    # The words before the cursor that are not options or their values: the
    # command, then its names.
    local words=() i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --db | -o | --project | --format | --keep | --at | --before | --name | --from | --to | -m | --topic) ((i++)) ;;
        -*) ;;
        *) words+=("${COMP_WORDS[i]}") ;;
        esac
    done
    local command=${words[0]-} sub=${words[1]-} n=${#words[@]}
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--db --help" -- "$cur"))
        case $command in
        report | projects | export) COMPREPLY+=($(compgen -W "--from --to --today --yesterday --week --month" -- "$cur")) ;;
        punch) COMPREPLY+=($(compgen -W "-m --at" -- "$cur")) ;;
        edit) COMPREPLY+=($(compgen -W "--from --to -m" -- "$cur")) ;;
        add) COMPREPLY+=($(compgen -W "-m" -- "$cur")) ;;
        purge) COMPREPLY+=($(compgen -W "--before --project" -- "$cur")) ;;
        status) COMPREPLY+=($(compgen -W "--format --json --follow" -- "$cur")) ;;
        esac
        return
    fi
    case $command in
    punch)
        if ((n == 1)); then
            COMPREPLY=($(compgen -W "in out" -- "$cur"))
        elif ((n == 2)) && [[ $sub == in ]]; then
            _hourbook_cli_projects "$cur"
        fi
        ;;
    project)
        if ((n == 1)); then
            COMPREPLY=($(compgen -W "add rename delete" -- "$cur"))
        elif ((n == 2)) && [[ $sub == rename || $sub == delete ]]; then
            _hourbook_cli_projects "$cur"
        fi
        ;;
    select | add | edit | delete | query)
        if ((n == 1)); then
            _hourbook_cli_projects "$cur"
        elif ((n == 2)) && [[ $command == edit || $command == delete ]]; then
            COMPREPLY=($(compgen -W "last" -- "$cur"))
        fi
        ;;
    report)
        ((n == 1)) && COMPREPLY=($(compgen -W "aggregate today detailed daily dump" -- "$cur"))
        ;;
    help)
        ((n == 1)) && COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        ;;
    esac
    return 0
}

complete -F _hourbook_cli hourbook-cli
