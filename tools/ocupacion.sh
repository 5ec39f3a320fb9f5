# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the timing scripts (tools/bench.sh, tools/bench_demo.sh).
# ocupacion LIST: the share of one second that the CPUs of LIST (numbers
# separated by commas, as taskset takes them) spent busy, in percent, from
# two readings of their counters in /proc/stat.
ocupacion() {
  local a b
  a=$(lectura_de_cpus "$1")
  sleep 1
  b=$(lectura_de_cpus "$1")
  awk -v a="$a" -v b="$b" 'BEGIN { split(a, x, " "); split(b, y, " ");
    t = (y[1] - x[1]) + (y[2] - x[2]); print (t > 0 ? int(100 * (y[1] - x[1]) / t) : 0) }'
}

# lectura_de_cpus LIST: the busy and idle jiffies of those CPUs, summed.
lectura_de_cpus() {
  awk -v l="$1" 'BEGIN { n = split(l, c, ","); for (i = 1; i <= n; i++) q["cpu" c[i]] = 1 }
    $1 in q { o += $2 + $3 + $4 + $7 + $8; r += $5 + $6 } END { print o, r }' /proc/stat
}
