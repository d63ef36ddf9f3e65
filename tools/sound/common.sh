# What `render` and `measure` agree on. An event is a name in the bank, such as music/menu.
export LC_ALL=C

bank=$(dirname "${BASH_SOURCE[0]}")/../../data/sound/master.yaml

# In dB of full scale. Music is judged by its whole length, an effect by its loudest 50 ms.
music_loudness=-27
effect_loudness=-17

is_music() { [[ $1 == music/* ]]; }
is_loop() { grep -q "^  $1: .*loop: true" "$bank"; }

calculate() { awk "BEGIN { print ($1) }"; }
holds() { awk "BEGIN { exit !($1) }"; }

# statistic FILE LABEL: one figure of sox's `stats`, over all channels. The padding is there because
# its running RMS ignores the first quarter of a second.
statistic() {
  sox "$1" -n pad 0.25 stats 2>&1 | sed -n "s/-inf/-999/; s/^$2 *\([^ ]*\).*/\1/p"
}

peak() { statistic "$1" 'Pk lev dB'; }

# loudness EVENT FILE
loudness() { if is_music "$1"; then statistic "$2" 'RMS lev dB'; else statistic "$2" 'RMS Pk dB'; fi; }

wanted_loudness() { if is_music "$1"; then echo "$music_loudness"; else echo "$effect_loudness"; fi; }
