#!/usr/bin/env python3
"""Mutation fuzz of the level file through the whole game.

Makes N mutants of the shipped level file (numbers replaced by extremes, fields deleted, types
swapped, values nested deep, lists blown up, the text cut short), plays the mutated level of
each for a few frames in a headless run of the sanitizer build, and counts the failures: a
crash, a sanitizer report, a run over the time limit, memory over the bound, or any exit code
but 0 and the game's clear refusals (1 and 2). Mutant K is the same for the same --seed, so a
failure is replayed with --only K.

    scripts/mutation_fuzz.py --count 3000
    scripts/mutation_fuzz.py --only 1234 --keep /tmp/mutant1234
"""
import argparse
import collections
import concurrent.futures
import json
import os
import pathlib
import queue
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
CLEAR_REFUSALS = {0, 1, 2}
# Exit codes of the sanitizers, set apart from the game's own.
ASAN_EXIT = 86
UBSAN_EXIT = 87
EXTREMES = ["1e39", "-1e39", "1e400", "-1e400", "nan", "NaN", "inf", "-Infinity", "0", "-0",
            "1e15", "-1e15", "2147483648", "-2147483649", "9223372036854775808",
            "18446744073709551616", "1e-45", "4.9e-324", "123456789012345678901234567890"]
OTHER_TYPES = ['"text"', "[]", "{}", "null", "true", "[1,2]", '{"x":1}', '""']
REPORT_CHARS = 8000
# How often a run's time and memory are looked at; the sanitizer's own limit catches a spike.
POLL_SECONDS = 0.05
DEPTHS = [64, 1000, 10000, 100000]
BLOW_UPS = [100, 1000, 20000]


class Raw:
    """Text written into the JSON as it is, to carry what JSON itself cannot say."""

    def __init__(self, text):
        self.text = text


def dump(value):
    if isinstance(value, Raw):
        return value.text
    if isinstance(value, dict):
        return "{" + ",".join(json.dumps(k) + ":" + dump(v) for k, v in value.items()) + "}"
    if isinstance(value, list):
        return "[" + ",".join(dump(v) for v in value) + "]"
    return json.dumps(value)


def places(value, path=()):
    """Every (container, key, path) below value, depth first."""
    items = value.items() if isinstance(value, dict) else (
        enumerate(value) if isinstance(value, list) else ())
    for key, item in items:
        yield value, key, path + (key,)
        yield from places(item, path + (key,))


def path_text(path):
    return "".join(f"[{p}]" if isinstance(p, int) else f".{p}" for p in path).lstrip(".")


def mutate_record(record, rng):
    """Mutates one record in place; returns what was done."""
    all_places = list(places(record))
    numbers = [p for p in all_places
               if isinstance(p[0][p[1]], (int, float)) and not isinstance(p[0][p[1]], bool)]
    kind = rng.choice(["number", "number", "number", "delete", "swap", "nest", "blow_up"])
    if kind == "number" and numbers:
        container, key, path = rng.choice(numbers)
        container[key] = Raw(rng.choice(EXTREMES))
        return f"{path_text(path)} = {container[key].text}"
    if kind == "delete":
        fields = [p for p in all_places if isinstance(p[0], dict)]
        container, key, path = rng.choice(fields)
        del container[key]
        return f"{path_text(path)} deleted"
    if kind == "nest":
        container, key, path = rng.choice(all_places)
        depth = rng.choice(DEPTHS)
        container[key] = Raw("[" * depth + "1" + "]" * depth)
        return f"{path_text(path)} nested {depth} deep"
    if kind == "blow_up":
        lists = [p for p in all_places if isinstance(p[0][p[1]], list) and p[0][p[1]]]
        if lists:
            container, key, path = rng.choice(lists)
            times = rng.choice(BLOW_UPS)
            container[key] = container[key] * (times // len(container[key]) + 1)
            return f"{path_text(path)} repeated to {len(container[key])} items"
    container, key, path = rng.choice(all_places)
    container[key] = Raw(rng.choice(OTHER_TYPES))
    return f"{path_text(path)} = {container[key].text}"


def make_mutant(pieces, index, seed):
    """The mutated file text, the level to play, what was changed, and the mutated record
    alone (a smaller reproducer when the rest of the file plays no part)."""
    rng = random.Random(f"{seed}:{index}")
    records = [json.loads(piece) for piece in pieces]
    target = rng.randrange(len(records))
    level = records[target].get("levelNumber", target + 1)
    changes = [mutate_record(records[target], rng) for _ in range(rng.choice([1, 1, 2, 3]))]
    text = ";".join(dump(record) for record in records)
    record_text = dump(records[target])
    if rng.random() < 0.05:
        cut = rng.randrange(len(text))
        text = text[:cut]
        record_text = text
        changes.append(f"file cut at byte {cut}")
    return text, level, f"record {target + 1}: " + "; ".join(changes), record_text


def classify(code, stderr, timed_out, max_rss_mb, memory_mb):
    """None for a clean run or a clear refusal, otherwise the kind of failure."""
    if timed_out:
        return "timeout"
    found = re.search(r"ERROR: AddressSanitizer: ([\w-]+)", stderr)
    if found:
        # The first frame in our own code names the place.
        frame = re.search(r"#\d+ 0x[0-9a-f]+ in [^\n]*?" + re.escape(str(ROOT)) +
                          r"/(src/[^\s:]+:\d+)", stderr)
        place = f" at {frame.group(1)}" if frame else ""
        return f"asan {found.group(1)}{place}"
    if "ERROR: LeakSanitizer" in stderr:
        return "leak"
    found = re.search(r"([^\s:]+:\d+):\d+: runtime error: ([^\n]*)", stderr)
    if found:
        place = found.group(1).replace(str(ROOT) + "/", "")
        message = re.sub(r"[-+]?\d[\d.e+-]*|'[^']*'", "N", found.group(2))
        return f"ubsan {place}: {message}"
    if "hard rss limit exhausted" in stderr or max_rss_mb > memory_mb:
        return "memory"
    if code < 0:
        what = re.search(r"terminate called after throwing an instance of '([^']+)'", stderr)
        name = signal.Signals(-code).name if -code in signal.Signals._value2member_map_ else -code
        return f"signal {name}" + (f" (uncaught {what.group(1)})" if what else "")
    if code not in CLEAR_REFUSALS:
        return f"exit {code}"
    return None


def game_command(binary, level, frames, resources, data):
    return [str(binary), "--headless", "--scene", "GameScene", "--level", str(level),
            "--frames", str(frames), "--resources", str(resources), "--data-dir", str(data)]


def run_game(binary, level_text, level, frames, timeout, memory_mb, work):
    resources = work / "resources"
    data = work / "data"
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    (resources / "Json" / "LevelsData.json").write_text(level_text)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS=f"exitcode={ASAN_EXIT}:detect_leaks=1:hard_rss_limit_mb={memory_mb}",
               UBSAN_OPTIONS=f"exitcode={UBSAN_EXIT}:print_stacktrace=1:halt_on_error=1")
    command = game_command(binary, level, frames, resources, data)
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors, env=env,
                                   start_new_session=True)
        deadline = time.monotonic() + timeout
        peak_mb = 0
        timed_out = False
        while process.poll() is None:
            peak_mb = max(peak_mb, peak_memory_mb(process.pid))
            # A run over the memory bound is stopped at once: left to run, it would swap the
            # machine and then be counted as a timeout.
            over_memory = peak_mb > memory_mb
            if over_memory or time.monotonic() > deadline:
                timed_out = not over_memory
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            else:
                time.sleep(POLL_SECONDS)
        errors.seek(0)
        stderr = errors.read().decode(errors="replace")
    return process.returncode, stderr, timed_out, peak_mb


def peak_memory_mb(pid):
    """The process's own peak, read while it runs. (The peak that wait4 reports after the exit
    starts from the size of this script at the fork, so it is no measure of the game.)"""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) // 1024
    except OSError:
        pass
    return 0


def prepare_resources(work, assets):
    """A resource folder like the shipped one whose level file can be swapped."""
    resources = work / "resources"
    (resources / "Json").mkdir(parents=True, exist_ok=True)
    for item in assets.iterdir():
        if item.name != "Json":
            target = resources / item.name
            if not target.exists():
                target.symlink_to(item.resolve())
    for item in (assets / "Json").iterdir():
        target = resources / "Json" / item.name
        if item.name != "LevelsData.json" and not target.exists():
            target.symlink_to(item.resolve())


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=3000)
    parser.add_argument("--seed", default="1")
    parser.add_argument("--only", type=int, help="run mutant K alone and keep its files")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--binary", default=str(ROOT / "build/sanitize/inkworks"))
    parser.add_argument("--assets", default=str(ROOT / "assets"))
    parser.add_argument("--frames", type=int, default=5)
    parser.add_argument("--timeout", type=float, default=20, help="seconds per run")
    parser.add_argument("--memory-mb", type=int, default=2048, help="peak memory per run")
    parser.add_argument("--keep", help="folder for one reproducer of each kind of failure")
    options = parser.parse_args()

    assets = pathlib.Path(options.assets)
    pieces = (assets / "Json" / "LevelsData.json").read_text().split(";")
    indices = [options.only] if options.only is not None else range(options.count)
    keep = pathlib.Path(options.keep) if options.keep else None
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="inkworks-mutants-"))
    workers = queue_of_folders(scratch, assets, options.jobs)

    def play(text, level):
        work = workers.get()
        try:
            code, stderr, timed_out, rss = run_game(options.binary, text, level, options.frames,
                                                    options.timeout, options.memory_mb, work)
        finally:
            workers.put(work)
        return code, stderr, classify(code, stderr, timed_out, rss, options.memory_mb)

    def one(index):
        text, level, change, _ = make_mutant(pieces, index, options.seed)
        code, stderr, kind = play(text, level)
        # Only the start of the report is kept: thousands of results wait here to be counted.
        return index, level, change, code, kind, stderr[:REPORT_CHARS]

    kinds = collections.OrderedDict()
    failures = 0
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for done, (index, level, change, code, kind, stderr) in enumerate(
                pool.map(one, indices), 1):
            if options.only is not None:
                print(f"mutant {index} (level {level}, {change}): exit {code}, "
                      f"{kind or 'no failure'}")
                print(stderr)
            if kind:
                failures += 1
                if kind not in kinds:
                    kinds[kind] = []
                    if keep:
                        text, _, _, record_text = make_mutant(pieces, index, options.seed)
                        # The record alone is kept when it fails the same way.
                        alone = play(record_text, level)
                        if alone[2] == kind:
                            text, stderr = record_text, alone[1]
                        save_reproducer(keep / f"kind{len(kinds)}-mutant{index}", assets, level,
                                        f"{kind}\nmutant {index}, level {level}: {change}",
                                        text, stderr, options)
                kinds[kind].append((index, level, change))
            if done % 250 == 0:
                print(f"... {done} mutants, {failures} failures, "
                      f"{time.monotonic() - started:.0f}s", file=sys.stderr)
    shutil.rmtree(scratch, ignore_errors=True)

    print(f"{len(indices)} mutants (seed {options.seed}), {failures} failures "
          f"of {len(kinds)} kinds")
    for kind, cases in sorted(kinds.items(), key=lambda item: -len(item[1])):
        index, level, change = cases[0]
        print(f"{len(cases):6d}  {kind}\n        e.g. mutant {index}, level {level}: "
              f"{change[:160]}")
    return 1 if failures else 0


def queue_of_folders(scratch, assets, count):
    folders = queue.Queue()
    for number in range(count):
        work = scratch / f"worker{number}"
        prepare_resources(work, assets)
        folders.put(work)
    return folders


def save_reproducer(folder, assets, level, change, text, stderr, options):
    """A resource folder with the mutant as its level file, and how to replay it."""
    prepare_resources(folder, assets)
    (folder / "resources" / "Json" / "LevelsData.json").write_text(text)
    replay = game_command(options.binary, level, options.frames, folder / "resources",
                          "$(mktemp -d)")
    (folder / "report.txt").write_text(f"{change}\nreplay: {' '.join(replay)}\n\n"
                                       f"{stderr[:REPORT_CHARS]}")


if __name__ == "__main__":
    sys.exit(main())
