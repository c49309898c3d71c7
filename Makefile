# The two commands of the README: `make run` builds and starts the program on the
# shipped data files; `make test` builds with sanitizers and runs every test.
# `make fuzz` builds the fuzz targets with clang and runs each for FUZZ_SECONDS.
# `make deb` builds the Debian package of the release program into DEB_DIR.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
MAKEFLAGS += --no-print-directory
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(sort $(basename $(notdir $(wildcard fuzz/*.cpp))))

.PHONY: run build test fuzz deb format-check deps-run deps-test deps-fuzz deps-deb deps-format \
        clean install install-files uninstall

deps-run:
	@bash scripts/deps.sh run

deps-test:
	@bash scripts/deps.sh test

deps-fuzz:
	@bash scripts/deps.sh fuzz

deps-deb:
	@bash scripts/deps.sh deb

deps-format:
	@bash scripts/deps.sh format

build: deps-run
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@./build/varko $(ARGS)

# The release program is built too: the package test packs it.
test: deps-test build
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVARKO_SANITIZE=ON -DVARKO_TESTS=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cd build-test && ctest --output-on-failure -j $(JOBS)

# Each target works on its own scratch corpus beside the build, seeded from fuzz/corpus,
# so the seeds in the repository stay as they are. An input that breaks a target is kept
# in build-fuzz/artifacts; its log is build-fuzz/<target>.log. Every target runs, and the
# run fails when any of them failed.
fuzz: deps-fuzz
	@CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARKO_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target varko_fuzz
	@rm -rf build-fuzz/artifacts && mkdir -p build-fuzz/artifacts
	@failed=""; \
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t; \
	  ASAN_OPTIONS=detect_leaks=1 ./build-fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=1 -rss_limit_mb=2048 -detect_leaks=1 -artifact_prefix=build-fuzz/artifacts/$$t- \
	    build-fuzz/corpus/$$t fuzz/corpus/$$t >build-fuzz/$$t.log 2>&1; \
	  if [ $$? -eq 0 ]; then \
	    echo "fuzz $$t: $$(grep '^Done' build-fuzz/$$t.log)"; \
	  else \
	    echo "fuzz $$t FAILED (build-fuzz/$$t.log):"; failed="$$failed $$t"; \
	    grep -E 'invariant broken|ERROR|SUMMARY|Test unit written' build-fuzz/$$t.log | head -n 8; \
	  fi; \
	done; \
	if [ -n "$$failed" ]; then echo "Failed fuzz targets:$$failed"; exit 1; fi

# Every C++ file as the repository's .clang-format writes it; lists those it would change.
format-check: deps-format
	@find src tests fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | \
	  xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf build build-test build-fuzz

# Installs the release program with its data files, man page and bash completion: the program and the two
# files stay together in $(PREFIX)/lib/varko/ (it finds its files beside its resolved path),
# and $(PREFIX)/bin/varko links to it. DESTDIR stages the tree elsewhere.
PREFIX ?= /usr/local
BUILT ?= build/varko
LIB_DIR = $(DESTDIR)$(PREFIX)/lib/varko
BIN_DIR = $(DESTDIR)$(PREFIX)/bin
MAN_DIR = $(DESTDIR)$(PREFIX)/share/man/man1
COMPLETION_DIR = $(DESTDIR)$(PREFIX)/share/bash-completion/completions

install: build
	@$(MAKE) --no-print-directory install-files

# The copy step alone, for a program already built (BUILT=path).
install-files:
	install -d $(LIB_DIR) $(BIN_DIR) $(MAN_DIR) $(COMPLETION_DIR)
	install -m 755 $(BUILT) $(LIB_DIR)/varko
	install -m 644 data/VARKO.UNT data/VARKO.TBL $(LIB_DIR)
	ln -sfn ../lib/varko/varko $(BIN_DIR)/varko
	install -m 644 varko.1 $(MAN_DIR)/varko.1
	install -m 644 completions/varko $(COMPLETION_DIR)/varko

uninstall:
	rm -f $(LIB_DIR)/varko $(LIB_DIR)/VARKO.UNT $(LIB_DIR)/VARKO.TBL $(BIN_DIR)/varko \
	      $(MAN_DIR)/varko.1 $(COMPLETION_DIR)/varko
	rmdir $(LIB_DIR) 2>/dev/null || true

# varko_<version>_<arch>.deb: the tree of install-files under /usr, made into a package by
# scripts/deb.sh.
DEB_DIR ?= .

deb: deps-deb build
	@bash scripts/deb.sh build/varko $(DEB_DIR)
