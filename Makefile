# The two main commands: `make run` opens the window, `make test` runs every
# test of the Linux build. The other rules, each described at its place:
# test SANITIZE=1, test-libcxx, test-windows, test-web, windows, web, run-web,
# package, bench, fuzz, fixtures, screenshot, screenshot-windows and
# screenshot-web; deps, configure and build are the steps of run and test.
# Each installs the Debian packages it needs first.

PACKAGES := cmake g++ make ninja-build locales-all libgtest-dev libgmock-dev libeigen3-dev \
            libfast-float-dev qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-dejavu-core \
            fonts-liberation2 fonts-nanum desktop-file-utils dpkg-dev librsvg2-bin \
            qt6-base-private-dev python3
# test-libcxx builds the code without Qt and its tests with clang and libc++,
# test-windows the program with its Win32 window and the tests with MinGW-w64,
# the tests then running under Wine on an X server of their own; both take
# GoogleTest from its sources. `make windows` builds build/windows/pca-test.exe
# and its setup program.
CORE_PACKAGES := cmake make ninja-build locales-all googletest libeigen3-dev libfast-float-dev \
                 python3
PACKAGES_libcxx := $(CORE_PACKAGES) clang libc++-14-dev libc++abi-14-dev
WINDOWS_BUILD_PACKAGES := $(CORE_PACKAGES) g++-mingw-w64-x86-64-posix librsvg2-bin icoutils nsis \
                          osslsigncode
# `make web` builds the page, build/web/pca-test.html, with Emscripten;
# `make run-web` serves it on this machine. Emscripten's tools run under node,
# which finds Debian's JavaScript modules only when told where they are.
WEB_PACKAGES := cmake make ninja-build emscripten libeigen3-dev libfast-float-dev node-pako python3
export NODE_PATH := /usr/share/nodejs
# test-web builds the code without a window and its tests with Emscripten, runs
# them under node, then drives the page in Chromium, Firefox and WebKitGTK
# (its MiniBrowser on an X server the tests start) from node, with the faces
# the form's fonts fall back to, whose widths the layout checks measure; the
# drivers are the npm packages of package.json, installed by `npm ci`.
PACKAGES_web := $(WEB_PACKAGES) googletest nodejs chromium firefox-esr webkit2gtk-driver \
                libwebkit2gtk-4.1-0 xvfb fonts-liberation2 fonts-nanum
# The npm packages, when they are not installed yet or the lock file changed;
# npm itself from Debian where the system's node came without it.
NODE_PACKAGES := { command -v npm >/dev/null || tools/deps.sh npm; } && \
                 { [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund; }
WEB_PORT ?= 8029
PACKAGES_windows := $(WINDOWS_BUILD_PACKAGES) wine wine64 xvfb fonts-liberation2 fonts-nanum \
                    fonts-wine xdotool openssl

# SANITIZE=1 builds and tests with AddressSanitizer and UBSan in build/sanitize.
ifeq ($(SANITIZE),1)
PRESET := sanitize
endif
PRESET ?= release
BUILD := build/$(PRESET)

# CI builds with warnings as errors and fails on any warning in a build's
# output (tools/build.sh); a user's build with another compiler does not.
WARNINGS := -DPCA_WARNINGS_AS_ERRORS=$(if $(filter true,$(CI)),ON,OFF)

.PHONY: deps configure build test run screenshot screenshot-windows screenshot-web fuzz package \
        bench test-libcxx test-windows test-web windows fixtures web run-web

deps:
	@tools/deps.sh $(PACKAGES)

configure: deps
	@cmake --preset $(PRESET) $(WARNINGS) >/dev/null

build: configure
	@tools/build.sh $(BUILD)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $$(nproc)

test-libcxx test-windows test-web: test-%:
	@tools/deps.sh $(PACKAGES_$*)
	$(if $(filter web,$*),@$(NODE_PACKAGES))
	@cmake --preset $* $(WARNINGS) >/dev/null
	@tools/build.sh build/$*
	@ctest --test-dir build/$* --output-on-failure --no-tests=error -j $$(nproc)

# With a certificate in the environment (SIGN_CERT and SIGN_KEY, or
# SIGN_PKCS12; SIGN_PASS: tools/win32/sign-windows.sh) the program, its two
# uninstallers and the setup are signed; without one they are not.
windows:
	@tools/deps.sh $(WINDOWS_BUILD_PACKAGES)
	@cmake --preset windows >/dev/null
	@cmake --build build/windows --target pca-test pca-uninstall
	@tools/win32/sign-windows.sh build/windows/pca-test.exe
	@tools/win32/sign-windows.sh build/windows/packaging/windows/uninstall.exe
	@ls build/windows/pca-test.exe
	@cmake --build build/windows --target pca-test-setup
	@ls build/windows/pca-test-*-setup.exe

web:
	@tools/deps.sh $(WEB_PACKAGES)
	@cmake --preset web >/dev/null
	@cmake --build build/web --target pca-page
	@ls build/web/pca-test.html

run-web: web
	@echo "PCA Test: http://127.0.0.1:$(WEB_PORT)/pca-test.html"
	@cd build/web && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# Rewrites the result-file fixtures of tests/data after a change that is meant
# to change the files; the tests compare every build with them.
fixtures: configure
	@cmake --build $(BUILD) --target pca-result-fixtures
	@$(BUILD)/tools/pca-result-fixtures tests/data

# The program runs in a folder of its own in the build folder, where each run
# writes its result files.
run: build
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error PCA Test needs a graphical display: set DISPLAY or WAYLAND_DISPLAY))
	@mkdir -p $(BUILD)/run
	@cd $(BUILD)/run && ../app/pca-test

# The picture of the window in the README.
screenshot: configure
	@cmake --build $(BUILD) --target pca-screenshot
	@$(BUILD)/tools/qt/pca-screenshot docs/screenshot.png

# The picture of the Windows build in the README, under Wine.
screenshot-windows:
	@tools/deps.sh $(PACKAGES_windows) imagemagick
	@cmake --preset windows >/dev/null
	@cmake --build build/windows --target pca-test pca-form-buttons
	@tools/win32/screenshot-windows.sh build/windows/pca-test.exe \
		build/windows/tools/win32/pca-form-buttons.exe docs/screenshot-windows.png

# The picture of the page in the README, in headless Chromium.
screenshot-web: web
	@tools/deps.sh $(PACKAGES_web)
	@$(NODE_PACKAGES)
	@node tools/web/screenshot-web.mjs build/web/pca-test.html docs/screenshot-web.png

# Fuzzes StrToFloat for FUZZ_SECONDS (60 by default), starting from the
# committed seeds; what it finds new stays in build/fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz:
	@tools/deps.sh $(PACKAGES) clang libclang-rt-14-dev
	@cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPCA_FUZZ=ON >/dev/null
	@cmake --build build/fuzz --target strtofloat_fuzzer
	@mkdir -p build/fuzz/corpus
	@build/fuzz/tests/fuzz/strtofloat_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-artifact_prefix=build/fuzz/ \
		build/fuzz/corpus tests/fuzz/corpus

# A Debian package, in this folder: apt-get install ./pca-test_*.deb
# Its own Release build in build/package, compiled and linked with Debian's
# hardening flags; the project's floating-point options come after them and
# win, and the tests run in that build to show that no result changes.
# lintian must report no error, warning or note.
package:
	@tools/deps.sh $(PACKAGES) lintian
	@eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)" && \
		cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CXX_FLAGS="$$CPPFLAGS $$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$$LDFLAGS" $(WARNINGS) \
		>/dev/null
	@tools/build.sh build/package
	@ctest --test-dir build/package --output-on-failure --no-tests=error -j $$(nproc)
	@rm -f build/package/pca-test_*.deb pca-test_*.deb
	@cd build/package && cpack -G DEB >/dev/null
	@lintian --fail-on error,warning,info --display-info build/package/pca-test_*.deb
	@cp build/package/pca-test_*.deb .
	@ls pca-test_*.deb

# Release benchmarks; the table goes to docs/benchmarks.md and into the README.
# Short repetitions in random order, so that a burst of load on the machine
# spreads over every benchmark instead of skewing one ratio. The start-up
# measurement takes the Linux and the Windows programs in turn, the Windows
# ones under Wine. The page's steps run natively and in WebAssembly in turn;
# the page and a bare one in turn in each of Chromium, Firefox and WebKit,
# which also time the PCA click; Lighthouse rates the page served here.
bench:
	@tools/deps.sh $(PACKAGES) $(PACKAGES_windows) $(PACKAGES_web) libbenchmark-dev python3
	@$(NODE_PACKAGES)
	@cmake --preset bench >/dev/null
	@cmake --build build/bench --target pca_bench bare_window pca-test step_times
	@cmake --preset windows -DPCA_BENCH=ON >/dev/null
	@cmake --build build/windows --target pca-test bare_window
	@cmake --preset web >/dev/null
	@cmake --build build/web --target pca-page step_times web_layout_table
	@build/bench/bench/pca_bench --benchmark_repetitions=12 --benchmark_min_time=0.1 \
		--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
		--benchmark_out=build/bench/results.json --benchmark_out_format=json
	@bench/startup.sh 10 build/bench/app/pca-test build/bench/bench/qt/bare_window \
		build/windows/pca-test.exe build/windows/bench/win32/bare_window.exe > build/bench/startup.txt
	@/usr/bin/python3 -B bench/web/web_bench.py build/bench/bench/step_times \
		build/web/bench/step_times.js build/web/pca-test.html platform/web/shell.html \
		build/web/tests/web/layout-table.json build/bench/bare.html > build/bench/web.txt
	@python3 tools/bench_report.py build/bench/results.json build/bench/startup.txt \
		build/bench/web.txt docs/benchmarks.md README.md
	@cat docs/benchmarks.md
