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

# Texts as long as a file of the format may be, which cost the most there: attributes without end, elements
# without end, one story over and over, and a default that a reading would copy into every element. And the
# file FILE of the format a little past its bound, so that the fuzzer's inputs grow that long. bounded BYTES FILE
bounded() {
    # repeated HEAD UNIT TAIL NAME: UNIT as often as fits, with # numbered in each
    repeated() {
        awk -v head="$1" -v unit="$2" -v tail="$3" -v bytes="$bytes" 'BEGIN {
            used = length(head tail)
            printf "%s", head
            for (count = 0; ; count++) {
                text = unit
                gsub(/#/, sprintf("%06d", count), text)
                if ((used += length(text)) > bytes)
                    break
                printf "%s", text
            }
            printf "%s", tail
        }' >"$corpus/$4"
    }
    local bytes=$1
    repeated '<stories' ' a#="1"' '/>' wide
    repeated '<stories>' '<a/>' '</stories>' many
    repeated '<stories>' "$(sed -n '/<story>/,/<\/story>/p' storyConfig.xml | head -8 | tr -d ' \n')" \
        '</stories>' stories
    { printf "<!DOCTYPE stories [<!ATTLIST a v CDATA '" && head -c $((bytes / 2)) /dev/zero | tr '\0' A &&
        printf "'>]><stories>" && printf -- '<a/>%.0s' $(seq $(((bytes / 2 - 64) / 4))) &&
        printf '</stories>'; } >"$corpus/defaults"
    { cat "$2" && head -c $((bytes + 64)) /dev/zero | tr '\0' ' '; } | head -c $((bytes + 64)) >"$corpus/past"
}

# Each input of the file readers has this long at the most: reading a file at its bound costs milliseconds.
limits=(-timeout=20)
case $reader in
level)
    for file in assets/LevelData/*/*_1.xml; do base64 -d "$file" >"$corpus/${file##*/}"; done
    cp assets/LevelData/Forest/Forest_2.xml "$corpus"
    disguised
    bounded $((256 << 10)) "$corpus/Forest_1.xml"
    limits=(-timeout=2 -max_len=$(((256 << 10) + 64)))
    ;;
progress)
    cp storyConfig.xml levelConfig.xml "$corpus"
    disguised
    bounded $((32 << 10)) storyConfig.xml
    # Markup that a save keeps as it was read: processing instructions, white space alone, comments in a text.
    printf '<levels><?keep a?><story id="1"><item>1<!--a--> <!--b-->2</item><note> </note><?p?></story></levels>' \
        >"$corpus/markup"
    # Files near their bound that a save makes longer: bytes that are no UTF-8 in a field that the game does
    # not know, and levels that it lays out on lines of their own.
    { sed -n '1,/<\/levels>/p' storyConfig.xml && printf '<note>' && head -c 30000 /dev/zero | tr '\0' '\377' &&
        printf '</note>' && sed '1,/<\/levels>/d' storyConfig.xml; } >"$corpus/unknown"
    { printf '<levels><story id="1">' && printf -- '<item>0</item>%.0s' $(seq 2280) && printf '</story></levels>'; } \
        >"$corpus/levels"
    # Stories that only look like a world's entry, before and after it.
    printf '<levels><story id="1x"><item>3</item></story><note id="1"/><story id=" 1"><item>0</item></story>%s' \
        '<story id="1"><item/></story><story id="7"><item/></story></levels>' >"$corpus/lookalikes"
    limits=(-timeout=2 -max_len=$(((32 << 10) + 64)))
    ;;
record)
    head -c 528 /dev/zero >"$corpus/zeros"
    head -c 529 /dev/zero >"$corpus/past-the-bound"
    limits=(-timeout=2 -max_len=$((528 + 64)))
    ;;
defaults)
    # The game's own lines, and the shapes that once made it write past the bound.
    printf 'num 300\n' >"$corpus/game"
    printf 'num -2147483648\n' >"$corpus/longest"
    printf 'a 1\nb 2\nc 3\n' >"$corpus/others"
    printf '\357\273\277num 77\n' >"$corpus/marked"
    limits=(-timeout=2 -max_len=$((16 + 64)))
    ;;
frames) cp fengmian.plist guan.plist "$corpus" ;;
font) cp ./*.fnt "$corpus" ;;
pack) cp feiji0.xml fengz.xml level00.xml zidan0.xml "$corpus" ;;
particles) cp ParticleEffects/*.plist qipao01.plist "$corpus" ;;
database)
    # The game's own file, the same followed by the journal of a save cut off by a kill, and the file grown
    # with empty pages to the store's bound of 1 MB and one page past.
    seed=../tests/fuzz/seeds/UserData.db
    cp "$seed" "$corpus/game"
    /usr/bin/python3 - "$seed" >"$corpus/with-journal" <<'JOURNAL'
import struct, sys
database = open(sys.argv[1], "rb").read()
page, salt = 4096, 12345
pages = len(database) // page
journal = (b"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7" + struct.pack(">IIIII", pages, salt, pages, 512, page)).ljust(512, b"\0")
for number in range(pages):
    content = database[number * page:(number + 1) * page]
    checksum = (salt + sum(content[at] for at in range(page - 200, 0, -200))) & 0xFFFFFFFF
    journal += struct.pack(">I", number + 1) + content + struct.pack(">I", checksum)
sys.stdout.buffer.write(database + journal)
JOURNAL
    cp "$seed" "$corpus/at-bound" && truncate -s $((1 << 20)) "$corpus/at-bound"
    cp "$seed" "$corpus/past-bound" && truncate -s $(((1 << 20) + 4096)) "$corpus/past-bound"
    limits=(-timeout=2 -max_len=$(((1 << 20) + 4096)))
    ;;
esac

effort=-runs=3000
[ -z "${FENWISP_LONG:-}" ] || effort=-max_total_time=60
"$fuzzer" --reader="$reader" "$effort" "${limits[@]}" -seed="${FENWISP_SEED:-1}" -verbosity=0 -print_final_stats=1 \
    -artifact_prefix="$fuzzer-$reader-" "$corpus" 2>&1 |
    sed "s/^stat::number_of_executed_units: *\(.*\)/Figure: \1 inputs to the $reader reader/"
