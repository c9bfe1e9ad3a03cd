# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrappers: set-up, configure, build, run, test, bench, format, package, lintian.
# The build here is a developer's: warnings are errors. make run installs and builds only what
# the two programs need; make test adds the tests and benchmarks (their tools are then
# required, so that nothing is skipped silently) and the format check.
# SANITIZE=1 builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
BUILD_TYPE ?= Debug
# Timings under the sanitizers say nothing: their build leaves the benchmarks out.
BENCHMARKS ?= OFF
else
BENCHMARKS ?= ON
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
endif
JOBS ?= $(shell nproc)
# The C++ sources: git's list in a clone, every .cpp and .h under the source folders otherwise.
SOURCES = $(shell git ls-files -co --exclude-standard -- '*.cpp' '*.h' 2>/dev/null || \
	find src tests bench -name '*.cpp' -o -name '*.h')

.PHONY: deps run-deps configure configure-run build run test bench format format-check install package lintian \
	reproducible-package debian-package clean \
	compare-outputs fuzz

deps:
	scripts/install-deps

run-deps:
	scripts/install-deps --run

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKALEMTAS_SANITIZE=$(SANITIZE) \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON \
		-DKALEMTAS_BUILD_BENCHMARKS=$(BENCHMARKS) -DKALEMTAS_WEB_TESTS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# A fresh build folder is configured without the tests and benchmarks; one that make test
# configured keeps them, and only the programs are built.
configure-run: run-deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKALEMTAS_SANITIZE=$(SANITIZE) \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

run: configure-run
	cmake --build $(BUILD) -j $(JOBS) --target kalemtas kalemtas-sheet
	$(BUILD)/src/app/kalemtas

format-check: deps
	clang-format --dry-run --Werror $(SOURCES)

test: build format-check
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen bench/run $(BUILD)

# The web page: $(BUILD)/web/ is ready to copy to any static host (scripts/build-web); web-serve
# shows it at http://127.0.0.1:$(WEB_PORT)/ on this machine only.
WEB_PORT ?= 8024
.PHONY: web web-serve
web: deps
	scripts/build-web $(BUILD) $(JOBS)

web-serve: web
	python3 -m http.server --bind 127.0.0.1 --directory $(BUILD)/web $(WEB_PORT)

format:
	clang-format -i $(SOURCES)

# What kalemtas-sheet writes now against a reference revision (or a recorded folder):
# make compare-outputs REF=<revision or folder>; PDF_BYTES=1 compares the PDFs' bytes too.
REF ?= 90e96f5
PDF_BYTES ?= 0
compare-outputs: build
	scripts/compare-outputs --ref $(REF) --build $(BUILD) $(if $(filter 1,$(PDF_BYTES)),--pdf-bytes)

# The fuzz targets of the text conversions under clang's libFuzzer, FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
fuzz:
	tests/fuzz/run-fuzzers $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD)

# The Debian package as a distribution builds it (scripts/build-package): hardened, and the
# same bytes from the same commit in any folder.
PACKAGE_BUILD ?= build-package
package: deps
	JOBS=$(JOBS) scripts/build-package $(PACKAGE_BUILD)

# Debian's checks of the package: any error or warning fails.
lintian: package
	lintian --fail-on error,warning $(PACKAGE_BUILD)/kalemtas_*.deb

# A second package build in another folder gives the same .deb.
reproducible-package: package
	JOBS=$(JOBS) scripts/check-reproducible-package $(PACKAGE_BUILD)

# The Debian source package and its binary package, built with dpkg-buildpackage (tests
# included) into build-debian, then lintian on both.
debian-package: deps
	JOBS=$(JOBS) scripts/build-debian-package build-debian

clean:
	rm -rf build build-asan build-o3 build-package build-debian
