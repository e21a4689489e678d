#!/usr/bin/env bash
# GCC 12 destroys an aggregate or closure twice when it is a temporary inside a co_await
# expression. The engine's WaitUntil / WaitWhile accept only closures that own nothing; anything
# else braced inside a co_await (an aggregate or a lambda handed to a nested routine) is refused
# here: build it in a local before the co_await.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - "$@" <<'PY'
import pathlib, re, sys
roots = sys.argv[1:] or ["engine", "services", "game", "app"]
found = []
for root in roots:
    for path in sorted(pathlib.Path(root).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(errors="replace")
        # Comments and string literals say nothing about what is awaited.
        text = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', lambda m: re.sub(r"[^\n]", " ", m.group()), text, flags=re.S)
        for m in re.finditer(r"(?<!operator )\bco_await\b", text):
            end = text.find(";", m.end())
            operand = text[m.end():end if end >= 0 else len(text)].strip()
            if re.match(r"(engine::)?Wait(Until|While)\s*\(", operand):
                continue
            if "{" in operand:
                line = text.count("\n", 0, m.start()) + 1
                found.append(f"{path}:{line}: braced temporary inside co_await: co_await {' '.join(operand.split())}")
for f in found:
    print(f)
if found:
    print("build the value in a local before the co_await (GCC 12 destroys such temporaries twice)")
    sys.exit(1)
PY
