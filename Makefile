# The front door: each target installs missing Debian packages, then configures, builds and runs
# with the CMake presets.
.PHONY: run test windows run-windows web serve bench-web package deps

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake --preset default
	cmake --build --preset default
	./build/default/app/vardelin

# The Windows program, build/windows/app/vardelin.exe.
windows: deps
	cmake --preset windows
	cmake --build --preset windows

# The Windows program under Wine, on this machine's display.
run-windows: windows
	scripts/wine.sh build/windows/app/vardelin.exe

# The page, build/web/: served with its service worker, and vardelin.html, the page in one file.
web: deps
	cmake --preset web
	cmake --build --preset web

# The page on this machine only, at the address it prints.
PORT ?= 8000
serve: web
	node web/serve.mjs build/web $(PORT)

# The page's test driver, puppeteer-core as package-lock.json pins it; it drives Debian's Chromium.
WEB_MODULES = web/node_modules/.package-lock.json
$(WEB_MODULES): web/package.json web/package-lock.json | deps
	cd web && npm ci --no-audit --no-fund
	touch $@

# How soon the page can calculate, one click, and the bytes it sends, in headless Chromium.
bench-web: web $(WEB_MODULES)
	node bench/page_bench.mjs build/web

# The Debian package, the Windows installer and the portable zip, in build/packages.
package: deps
	cmake --preset default
	cmake --build --preset default
	cpack --preset deb
	cmake --preset windows
	cmake --build --preset windows
	cpack --preset windows

# Every stage of the tests in turn, each a CMake preset: the program's tests, the core's tests under
# the sanitizers, a bounded fuzzing run, the core's tests built with Clang, for 32-bit x86 and for
# ARM64, the Windows program's tests under Wine, and the core's and form's tests under node with the
# page's tests in Chromium. It ends with a line a stage; `make test STAGES="default web"` runs only those.
test: deps $(WEB_MODULES)
	bash scripts/test-stages.sh $(STAGES)
