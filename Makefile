# The front door: each target installs missing Debian packages, then configures, builds and runs
# with the CMake presets.
.PHONY: run test windows run-windows package deps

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

# The Debian package, the Windows installer and the portable zip, in build/packages.
package: deps
	cmake --preset default
	cmake --build --preset default
	cpack --preset deb
	cmake --preset windows
	cmake --build --preset windows
	cpack --preset windows

# Tests under Wine need an X display: a virtual one, large enough for the window at 200 %.
XVFB = xvfb-run -a -s "-screen 0 2560x2048x24 -dpi 96"

# The program's tests, the core's tests under the sanitizers, a bounded fuzzing run, the core's
# tests built with Clang, for 32-bit x86 and for ARM64, and the Windows program's tests under Wine.
test: deps
	cmake --preset default
	cmake --build --preset default
	ctest --preset default
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz
	set -e; for preset in clang i686 aarch64; do \
	  cmake --preset $$preset; cmake --build --preset $$preset; ctest --preset $$preset; \
	done
	cmake --preset windows
	cmake --build --preset windows
	$(XVFB) ctest --preset windows
