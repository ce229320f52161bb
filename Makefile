# Korvane: make play | make test | make bench | make sanitize
# Each target installs the Debian packages it needs when they are missing, then wraps CMake and Ninja.

BUILD_DIR    := Build/Default
SANITIZE_DIR := Build/Sanitize
BENCH_DIR    := Build/Bench
JOBS         ?= $(shell nproc)

BUILD_PACKAGES := cmake ninja-build g++ libgtest-dev
PLAY_PACKAGES  := libsdl2-dev libsdl2-ttf-dev zlib1g-dev pkg-config fonts-dejavu-core xvfb xauth xdotool
BENCH_PACKAGES := libbenchmark-dev

CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all help deps play build test sanitize bench clean

all: help

help:
	@echo "Korvane"
	@echo "  make play      build and play the Arena level (in a window, or headless without a display)"
	@echo "  make test      build and run every test (each program whole, then each test alone), then again under ASan and UBSan"
	@echo "  make sanitize  only the sanitizer build and its tests"
	@echo "  make bench     build and run the benchmarks"
	@echo "  make clean     remove the build trees"
	@echo ""
	@echo "  build tree:      $(BUILD_DIR) (programs and libraries in $(BUILD_DIR)/Binaries)"
	@echo "  sanitizer build: $(SANITIZE_DIR)"
	@echo "  content:         Content/ (assets as JSON), module source: Source/Korvane, engine: Engine/Source"

# Installs whatever of the listed packages is missing (apt needs root; CI and the sessions run as root).
define install_missing
	@missing=""; for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
		$$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(BUILD_PACKAGES) $(PLAY_PACKAGES))

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Each test program runs whole once, then CTest runs every test in a process of its own.
test: build
	.ci/run-test-programs $(BUILD_DIR) $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory sanitize

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) $(CMAKE_FLAGS) -DKORVANE_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	.ci/run-test-programs $(SANITIZE_DIR) $(JOBS)
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/Binaries/Bench*; do [ -x "$$b" ] && "$$b"; done

play: build
	@korvane=$(BUILD_DIR)/Binaries/korvane; \
	if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "Korvane: WASD or arrows move, SpaceBar fires, E special, I invincibility cheat, Escape quits."; \
		$$korvane /Game/Maps/Arena --window; status=$$?; \
	else \
		echo "No display here (DISPLAY is not set): playing a headless game of the Arena with the demo input"; \
		echo "Engine/Source/Programs/Launcher/DemoInput.txt instead, printing what a player would read."; \
		$$korvane /Game/Maps/Arena --headless --input Engine/Source/Programs/Launcher/DemoInput.txt; status=$$?; \
	fi; \
	[ $$status -ne 2 ] || { echo "korvane could not play (exit status 2)"; exit 2; }

clean:
	rm -rf Build
