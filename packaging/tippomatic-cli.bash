# bash completion for tippomatic-cli
_tippomatic_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="dump resave check lint export import timers run send commands screenshot dde"
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    # Values of options: folders, files, or nothing to offer.
    case $prev in
        --home)
            _filedir -d
            return ;;
        --config)
            _filedir dat
            return ;;
        --print-pdf)
            _filedir pdf
            return ;;
        --profile)
            COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8 9 10" -- "$cur"))
            return ;;
        --text | --button | --answer | --clipboard | --title | --now | --locale | --window | --topic | --item | --hold)
            return ;;
    esac

    local options
    case ${words[1]} in
        dump | resave) options="--home --config" ;;
        check) options="--home" ;;
        lint) options="--home --config --json" ;;
        export | import) options="--home --config --profile" ;;
        timers) options="--home --now --json" ;;
        run) options="--home --text --button --answer --clipboard --title --classic --json --now --locale --window --print-pdf" ;;
        send) options="--classic --window --title --wait" ;;
        commands) options="--json" ;;
        screenshot) options="--window" ;;
        dde)
            if ((cword == 2)); then
                COMPREPLY=($(compgen -W "send names" -- "$cur"))
                return
            fi
            [[ ${words[2]} == send ]] && options="--topic --item --hold"
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case ${words[1]} in
        export | import) _filedir tpp ;;
        screenshot) _filedir png ;;
    esac
}
complete -F _tippomatic_cli tippomatic-cli
