# SPDX-License-Identifier: GPL-3.0-or-later
# Short commands over CMake. `make run` and `make test` install what is missing first.
BUILD  ?= build
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build translations run run-serial install package package-check test test-asan test-tsan fuzz format format-check clean \
        windows-deps windows test-windows windows-package

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

# Brings the window's new or changed texts into translations/merlin_*.ts (lupdate over app/,
# grid/ and controls/); translate the entries marked unfinished, then build.
translations: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target update_translations

# The window against the radio simulator, COM1 mapped to it; the simulator stops with the window.
run: build
	@scripts/run-demo.sh $(BUILD)

# The window on the machine's real serial ports (COM1.. = ttyUSB0.., ttyACM0.., ttyS0..).
run-serial: build
	$(BUILD)/merlin

# The programs, the desktop entry and the icon under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package of the programs, $(BUILD)/merlin_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD) --target package

# The package as a distribution checks it: lintian finds no error and no missing hardening.
package-check: package
	scripts/check-package.sh $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMERLIN_SANITIZE="address;undefined" \
	    $(CMAKE_FLAGS)
	cmake --build build-asan -j$(JOBS)
	ctest --test-dir build-asan --output-on-failure -j$(JOBS)

test-tsan: deps
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DMERLIN_SANITIZE=thread -DMERLIN_GUI=OFF \
	    $(CMAKE_FLAGS)
	cmake --build build-tsan -j$(JOBS)
	ctest --test-dir build-tsan --output-on-failure -L threads --no-tests=ignore

# A short, bounded run of every fuzz target.
FUZZ_SECONDS ?= 30
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERLIN_FUZZ=ON \
	    -DMERLIN_GUI=OFF -DMERLIN_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-fuzz -j$(JOBS)
	scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# Windows: the core, merlin-cli.exe and the core's tests cross-built with MinGW-w64, statically
# linked (cmake/MinGW-w64.cmake); their packages never come with the Linux targets.
WINDOWS_BUILD ?= build-windows
windows-deps:
	@scripts/install-windows-deps.sh

windows: windows-deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake \
	    -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)

# The core's tests under Wine, then merlin-cli.exe's verbs against the radio simulator through
# Wine's COM ports, compared with the Linux merlin-cli (both built in $(BUILD)).
test-windows: windows deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS) --target merlin-cli merlin-radiosim
	scripts/test-windows.sh $(WINDOWS_BUILD) $(BUILD)

# $(WINDOWS_BUILD)/merlin-cli-<version>-win64.zip: merlin-cli.exe and its notes.
windows-package: windows
	cmake --build $(WINDOWS_BUILD) --target package

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	scripts/spdx-headers.sh --check

clean:
	rm -rf build build-asan build-tsan build-fuzz build-windows
