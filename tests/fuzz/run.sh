#!/usr/bin/env bash
# Fuzzes one reader, starting from the package's own files: run.sh FUZZER READER
# An input that fails is left beside the fuzzer. To try it again, in Resources: FUZZER --reader=READER INPUT
set -euo pipefail
fuzzer=$1
reader=$2
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cd "$(dirname "$0")/../../Resources"

# Texts nested thousands deep in disguises that once led the reading of our files to recurse once a repeat.
disguised() {
    local index=0
    for shape in '<a>< </</>' '<a>&#x</x;' $'<a>\xC3</' '<a><!--></x>-->' '<a><?xml version="></x>"?>'; do
        printf -- "<stories>" >"$corpus/disguised-$index"
        printf -- "%.0s$shape" $(seq 6000) >>"$corpus/disguised-$((index++))"
    done
    printf -- "<stories><1 <!-- >" >"$corpus/disguised-$index"
    printf -- "%.0s<a>" $(seq 6000) >>"$corpus/disguised-$index"
    # And one without a disguise, well formed to the end.
    { printf -- "<stories>" && printf -- "%.0s<a>" $(seq 6000) && printf -- "%.0s</a>" $(seq 6000) &&
        printf -- "</stories>"; } >"$corpus/nested"
}

case $reader in
level)
    for file in assets/LevelData/*/*_1.xml; do base64 -d "$file" >"$corpus/${file##*/}"; done
    cp assets/LevelData/Forest/Forest_2.xml "$corpus"
    disguised
    ;;
progress)
    cp storyConfig.xml levelConfig.xml "$corpus"
    disguised
    ;;
record) head -c 528 /dev/zero >"$corpus/zeros" ;;
frames) cp fengmian.plist guan.plist "$corpus" ;;
font) cp ./*.fnt "$corpus" ;;
pack) cp feiji0.xml fengz.xml level00.xml zidan0.xml "$corpus" ;;
particles) cp ParticleEffects/*.plist qipao01.plist "$corpus" ;;
esac

effort=-runs=3000
[ -z "${FENWISP_LONG:-}" ] || effort=-max_total_time=60
"$fuzzer" --reader="$reader" "$effort" -seed="${FENWISP_SEED:-1}" -timeout=20 -verbosity=0 -print_final_stats=1 \
    -artifact_prefix="$fuzzer-$reader-" "$corpus" 2>&1 |
    sed "s/^stat::number_of_executed_units: *\(.*\)/Figure: \1 inputs to the $reader reader/"
