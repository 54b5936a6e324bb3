# Two commands: `make run` opens the window, `make test` runs every test.
# Both install the Debian packages they need first.

PACKAGES := cmake g++ make ninja-build locales libgtest-dev libgmock-dev libeigen3-dev \
            qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation2 fonts-nanum

# SANITIZE=1 builds and tests with AddressSanitizer and UBSan in build/sanitize.
ifeq ($(SANITIZE),1)
PRESET := sanitize
endif
PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: deps configure build test run screenshot

deps:
	@tools/deps.sh $(PACKAGES)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

run: build
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error PCA Test needs a graphical display: set DISPLAY or WAYLAND_DISPLAY))
	@$(BUILD)/app/pca-test

# The picture of the window in the README.
screenshot: configure
	@cmake --build $(BUILD) --target pca-screenshot
	@$(BUILD)/tools/pca-screenshot docs/screenshot.png
