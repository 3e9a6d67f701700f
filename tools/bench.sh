#!/usr/bin/env bash
# Builds the benchmarks in a release tree (build-bench/) and runs every comparison of our
# layer against the plain libraries, pinned to two cores, in interleaved rounds. Prints one
# JSON line per comparison on stdout:
#   {"name": ..., "ours_us": ..., "raw_us": ..., "ratio": ...}
# with medians over the rounds, per iteration, in microseconds (ratio = ours / raw; raw and
# ratio are null where there is no baseline). Progress goes to stderr.
#   WILDSHOT_BENCH_ROUNDS   rounds per comparison (default 5)
#   WILDSHOT_BENCH_CORES    the cores to pin to (default 0,1)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds="${WILDSHOT_BENCH_ROUNDS:-5}"
cores="${WILDSHOT_BENCH_CORES:-0,1}"
tree=build-bench
out="$tree/bench-results"
start=$SECONDS

say() { printf 'bench: %s\n' "$*" >&2; }

say "configuring $tree (Release)"
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DWILDSHOT_BENCH=ON -DWILDSHOT_TESTS=OFF >&2
say "building the benchmarks"
cmake --build "$tree" -j"${WILDSHOT_BENCH_JOBS:-6}" --target bench_animals bench_shot bench_frame_loop bench_nav >&2

mkdir -p "$out"
rm -f "$out"/*.json
export WILDSHOT_BENCH_ROUNDS="$rounds" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

# run NAME [ARG...]: one benchmark program, its results as JSON in $out/NAME.json.
run() {
    local name="$1"
    shift
    say "running $name (cores $cores)"
    local t=$SECONDS
    taskset -c "$cores" "$tree/bench/$name" --benchmark_out="$out/$name.json" --benchmark_out_format=json \
        "$@" >&2
    say "$name done in $((SECONDS - t))s"
}

run bench_animals
run bench_shot --benchmark_filter='BM_AimingRayFrame|BM_AimingRayRawBullet|BM_BulletStep/|BM_BulletStepRawBullet/step:1'
run bench_frame_loop --benchmark_filter='BM_FrameLoop/10000$' --benchmark_repetitions="$rounds"
run bench_nav --benchmark_filter='BM_BakeMeadow' --benchmark_repetitions="$rounds"

python3 - "$out" <<'EOF'
import glob, json, math, re, statistics, sys

SCALE = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
times = {}  # run name without its round -> per-iteration times in µs
failed = []
for path in sorted(glob.glob(sys.argv[1] + "/*.json")):
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type") != "iteration":
                continue
            # One name per comparison side: rounds, fixed iteration counts and the timing
            # kind are not part of it.
            name = re.sub(r"/(round|iterations):\d+|/manual_time", "", b["run_name"])
            if b.get("error_occurred"):
                failed.append(name + ": " + b.get("error_message", "error"))
                continue
            times.setdefault(name, []).append(b["real_time"] * SCALE[b["time_unit"]])

if failed:
    for line in failed:
        print("bench: failed: " + line, file=sys.stderr)
    sys.exit(1)

def median(name):
    if name not in times:
        print("bench: no results for " + name, file=sys.stderr)
        sys.exit(1)
    return statistics.median(times[name])

def line(name, ours, raw):
    o = median(ours)
    r = None if raw is None else sum(median(x) for x in raw)
    ratio = None if r is None else o / r
    print(json.dumps({"name": name, "ours_us": round(o, 3), "raw_us": None if r is None else round(r, 3),
                      "ratio": None if ratio is None else round(ratio, 3)}))

for n in (50, 200, 1000):
    line(f"herd_physics_in_view_{n}", f"BM_HerdPhysics_Ours/{n}", [f"BM_HerdPhysics_RawBullet/{n}"])
for n in (50, 200, 1000):
    line(f"animal_frame_in_view_{n}", f"BM_AnimalsSeen/{n}",
         [f"BM_HerdPhysics_RawBullet/{n}", f"BM_RawDetourCrowd/{n}"])
for n in (50, 200, 1000):
    line(f"animals_unseen_{n}", f"BM_AnimalsUnseen/{n}", [f"BM_RawDetourCrowd/{n}"])
line("aiming_ray_frame_1000_colliders", "BM_AimingRayFrame/turning:1", ["BM_AimingRayRawBullet/turning:1"])
line("aiming_ray_frame_still_view", "BM_AimingRayFrame/turning:0", ["BM_AimingRayRawBullet/turning:0"])
line("slow_motion_bullet_step", "BM_BulletStep", ["BM_BulletStepRawBullet/step:1"])
line("frame_loop_10000_objects", "BM_FrameLoop/10000", None)
line("nav_bake_test_meadow", "BM_BakeMeadow", None)
EOF
say "all comparisons done in $((SECONDS - start))s"
