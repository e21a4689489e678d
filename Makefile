BUILD ?= build
JOBS ?= $(shell nproc)

PREFIX ?= $(HOME)/.local

.PHONY: all deps build play test check fuzz bench install clean

all: build

deps:
	@bash scripts/deps.sh

$(BUILD)/Makefile: CMakeLists.txt
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANESPLIT_WERROR=ON

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD)/lanesplit $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The suite and seeded rides under ASan + UBSan, the threaded tests under TSan (scripts/check.sh).
check: deps
	JOBS=$(JOBS) bash scripts/check.sh

# Every fuzz target for SECONDS seconds (scripts/fuzz.sh); not part of test or check.
SECONDS ?= 60
fuzz:
	@bash scripts/deps.sh fuzz
	JOBS=$(JOBS) bash scripts/fuzz.sh $(SECONDS)

bench: build
	$(BUILD)/lanesplit_bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
