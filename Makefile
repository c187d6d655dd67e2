# The front door: each target installs the Debian packages it needs and nothing more, then
# configures, builds and runs with the CMake presets.
.PHONY: run check test bench windows run-windows web serve bench-web package

# The Linux program alone, build/program/app/vardelin, and start it.
run:
	bash scripts/install-deps.sh program
	cmake --preset program
	cmake --build --preset program
	./build/program/app/vardelin

# The program's own tests, the default stage of `make test`: for the edit-build-test loop.
check:
	bash scripts/install-deps.sh check
	bash scripts/test-stages.sh default

# Every stage of the tests: the program's tests, the core's tests under the sanitizers, a bounded
# fuzzing run, the core's tests built with Clang, for 32-bit x86 and for ARM64, the Windows
# program's tests under Wine, and the core's and form's tests under node with the page's tests in
# Chromium. It ends with a line a stage and the total; `make test STAGES="default web"` runs only those.
test:
	bash scripts/install-deps.sh test
	bash scripts/test-stages.sh $(STAGES)

# The benchmarks in build/bench/bench: the core's (calc_bench) and the schedule's through the command
# line (schedule_bench).
bench:
	bash scripts/install-deps.sh check
	cmake --preset bench
	cmake --build --preset bench

# The Windows program, build/windows/app/vardelin.exe.
windows:
	bash scripts/install-deps.sh windows
	cmake --preset windows
	cmake --build --preset windows --target vardelin

# The Windows program under Wine, on this machine's display.
run-windows: windows
	bash scripts/install-deps.sh wine
	scripts/wine.sh build/windows/app/vardelin.exe

# The page, build/web/: served with its service worker, and vardelin.html, the page in one file.
web:
	bash scripts/install-deps.sh web
	cmake --preset web
	cmake --build --preset web --target page

# The page on this machine only, at the address it prints.
PORT ?= 8000
serve: web
	node web/serve.mjs build/web $(PORT)

# How soon the page can calculate, one click, and the bytes it sends, in headless Chromium driven by
# puppeteer-core as package-lock.json pins it.
bench-web: web
	bash scripts/install-deps.sh page-bench
	bash scripts/web-modules.sh
	node bench/page_bench.mjs build/web

# The Debian package, the Windows installer and the portable zip, in build/packages.
package:
	bash scripts/install-deps.sh package
	cmake --preset default
	cmake --build --preset default --target vardelin compressed_docs
	cpack --preset deb
	cmake --preset windows
	cmake --build --preset windows --target vardelin
	cpack --preset windows
