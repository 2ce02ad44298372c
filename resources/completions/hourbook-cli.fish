# fish completion of hourbook-cli: its commands, their options, and the
# project names of the database as "hourbook-cli projects --names" prints them.

function __hourbook_cli_projects
    set -l words (commandline -opc)
    set -l db
    for i in (seq (count $words))
        if test "$words[$i]" = --db; and test $i -lt (count $words)
            set db --db $words[(math $i + 1)]
        else if string match -q -- '--db=*' $words[$i]
            set db $words[$i]
        end
    end
    hourbook-cli projects --names $db 2>/dev/null
end

set -l commands report projects status punch toggle cancel select add edit delete project purge new merge import export query help
complete -c hourbook-cli -f
complete -c hourbook-cli -n "not __fish_seen_subcommand_from $commands" -a "$commands"
complete -c hourbook-cli -n "not __fish_seen_subcommand_from $commands" -l version -d "the program's version"
complete -c hourbook-cli -l help -s h -d "the command's help"
complete -c hourbook-cli -l db -r -F -d "the database"
complete -c hourbook-cli -n "__fish_seen_subcommand_from punch; and not __fish_seen_subcommand_from in out" -a "in out"
complete -c hourbook-cli -n "__fish_seen_subcommand_from punch; and __fish_seen_subcommand_from in" -a "(__hourbook_cli_projects)"
complete -c hourbook-cli -n "__fish_seen_subcommand_from punch" -l at -x -d "an earlier time"
complete -c hourbook-cli -n "__fish_seen_subcommand_from punch add edit" -s m -x -d "the description"
complete -c hourbook-cli -n "__fish_seen_subcommand_from project; and not __fish_seen_subcommand_from add rename delete" -a "add rename delete"
complete -c hourbook-cli -n "__fish_seen_subcommand_from rename delete" -a "(__hourbook_cli_projects)"
complete -c hourbook-cli -n "__fish_seen_subcommand_from select add edit query" -a "(__hourbook_cli_projects)"
complete -c hourbook-cli -n "__fish_seen_subcommand_from edit delete" -a last
complete -c hourbook-cli -n "__fish_seen_subcommand_from report projects export edit" -l from -x
complete -c hourbook-cli -n "__fish_seen_subcommand_from report projects export edit" -l to -x
complete -c hourbook-cli -n "__fish_seen_subcommand_from report projects export" -l today -l yesterday -l week -l month
complete -c hourbook-cli -n "__fish_seen_subcommand_from report export purge" -l project -x -a "(__hourbook_cli_projects)"
complete -c hourbook-cli -n "__fish_seen_subcommand_from purge" -l before -x
complete -c hourbook-cli -n "__fish_seen_subcommand_from new" -l name -x
complete -c hourbook-cli -n "__fish_seen_subcommand_from new merge import" -F
complete -c hourbook-cli -n "__fish_seen_subcommand_from report; and not __fish_seen_subcommand_from aggregate today detailed daily dump" -a "aggregate today detailed daily dump"
complete -c hourbook-cli -n "__fish_seen_subcommand_from status" -l format -x
complete -c hourbook-cli -n "__fish_seen_subcommand_from status" -l json -l follow
complete -c hourbook-cli -n "__fish_seen_subcommand_from help" -a "$commands"
