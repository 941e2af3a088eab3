#!/usr/bin/env bash
# Checks the bash completion of quillmark-cli as bash runs it: the words it
# offers for a few typed lines, in a folder holding client files and others,
# and that it offers every option quillmark-cli --help lists. A file at its
# installed place, SHARE/bash-completion/completions/quillmark-cli, is loaded
# the way bash-completion finds it.
#   check_completion.sh COMPLETION_FILE QUILLMARK_CLI
completion=$(realpath "$1") cli=$(realpath "$2")
bash_completion=${BASH_COMPLETION_SCRIPT:-/usr/share/bash-completion/bash_completion}
[[ -r $bash_completion ]] || { echo "bash-completion is not installed ($bash_completion)" >&2; exit 1; }
# shellcheck source=/dev/null
source "$bash_completion"
share=${completion%/bash-completion/completions/quillmark-cli}
if [[ $share != "$completion" ]]; then
    # Installed under SHARE: loaded as bash-completion loads it on the first
    # <TAB> after the command's name, found by its name and place.
    BASH_COMPLETION_USER_DIR=$(mktemp -d) XDG_DATA_DIRS=$share _completion_loader quillmark-cli
    [[ $(complete -p quillmark-cli 2> /dev/null) == *"-F _quillmark_cli "* ]] ||
        { echo "bash-completion does not load quillmark-cli's completion from $share" >&2; exit 1; }
    echo "loaded from $share by bash-completion"
else
    # shellcheck source=/dev/null
    source "$completion"
fi
set -uo pipefail

work=$(mktemp -d)
trap '/usr/bin/rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir cases
touch hartley.qmk OKAFOR.QMK old.dat notes.txt form1.rtf

# The words offered for LINE, where the cursor is at its end, sorted, on one line.
offered() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    # Bash splits the line at blanks and makes a word of each "=".
    read -r -a COMP_WORDS <<< "${line//=/ = }"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    local prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    _quillmark_cli quillmark-cli "${COMP_WORDS[COMP_CWORD]}" "$prev"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ *$//'
}

failures=0
expect() {
    local line=$1 expected=$2 got
    got=$(offered "$line")
    if [[ $got == "$expected" ]]; then
        echo "ok: '$line' -> $got"
    else
        echo "FAILED: '$line' offers '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

expect "quillmark-cli " "calc convert document missing new tables"
expect "quillmark-cli d" "document"
expect "quillmark-cli --data cases " "calc convert document missing new tables"
expect "quillmark-cli document " "affidavit analysis cover form1 form2"
expect "quillmark-cli document f" "form1 form2"
expect "quillmark-cli document form1 " "OKAFOR.QMK cases hartley.qmk old.dat"
expect "quillmark-cli document form1 h" "hartley.qmk"
expect "quillmark-cli document form1 hartley.qmk --out-dir " "cases"
expect "quillmark-cli document form1 hartley.qmk -o " "cases form1.rtf"
expect "quillmark-cli calc hartley.qmk --tax-rules " "law program"
expect "quillmark-cli calc --tax-rules=l" "law"
expect "quillmark-cli calc --" "--data --help --help-all --json --password-stdin --tax-rules --version"
expect "quillmark-cli new --" "--force --help --help-all --version"
expect "quillmark-cli new " "OKAFOR.QMK cases hartley.qmk"
expect "quillmark-cli convert old.dat " "OKAFOR.QMK cases hartley.qmk"
expect "quillmark-cli convert old.dat new.qmk " ""
expect "quillmark-cli missing hartley.qmk " ""
expect "quillmark-cli tables " ""

# Every option of --help, offered before a command is typed: the completion
# cannot fall behind the program's options unnoticed.
help=$("$cli" --help) || { echo "$cli --help failed" >&2; exit 1; }
listed=$(sed -n '/^Options:/,/^Arguments:/p' <<< "$help" | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | LC_ALL=C sort -u)
[[ -n $listed ]] || { echo "no option found in $cli --help" >&2; exit 1; }
all=" $(offered "quillmark-cli -") "
for option in $listed; do
    if [[ $all != *" $option "* ]]; then
        echo "FAILED: $cli --help lists $option, the completion does not offer it" >&2
        failures=$((failures + 1))
    fi
done
echo "options of --help offered: $(tr '\n' ' ' <<< "$listed")"

((failures == 0)) || { echo "$failures completion checks failed" >&2; exit 1; }
echo "completion checks passed"
