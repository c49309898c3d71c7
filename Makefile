# The two commands of the README: `make run` builds and starts the program on the
# shipped data files; `make test` builds with sanitizers and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run build test deps-run deps-test clean

deps-run:
	@bash scripts/deps.sh run

deps-test:
	@bash scripts/deps.sh test

build: deps-run
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@./build/varko $(ARGS)

test: deps-test
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVARKO_SANITIZE=ON -DVARKO_TESTS=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cd build-test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-test
