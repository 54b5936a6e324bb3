# Two commands: `make run` opens the window, `make test` runs every test.
# Both install the Debian packages they need first.

PACKAGES := cmake g++ make ninja-build locales libgtest-dev libgmock-dev libeigen3-dev \
            qt6-base-dev qt6-qpa-plugins fonts-dejavu-core

PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: deps configure build test

deps:
	@tools/deps.sh $(PACKAGES)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)
