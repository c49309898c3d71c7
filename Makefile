# The two commands of the README: `make run` builds and starts the program on the
# shipped data files; `make test` builds with sanitizers and runs every test.
# `make fuzz` builds the fuzz targets with clang and runs each for FUZZ_SECONDS;
# `make fuzz-merge` then adds what they found to the seeds in fuzz/corpus.
# `make deb` builds the Debian package (and its source package) from debian/ into DEB_DIR.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
MAKEFLAGS += --no-print-directory
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(sort $(basename $(notdir $(wildcard fuzz/*.cpp))))

.PHONY: run build test fuzz fuzz-merge deb format-check deps-run deps-test deps-fuzz deps-deb deps-format \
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

# The release program, built with the CPPFLAGS, CXXFLAGS and LDFLAGS of the environment
# (a packager's hardening flags) and the data folder of PREFIX, where make install puts the
# data files. BUILD_DIR builds it elsewhere.
PREFIX ?= /usr/local
BUILD_DIR ?= build

build: deps-run
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DVARKO_DATA_DIR=$(PREFIX)/share/varko -DCMAKE_CXX_FLAGS="$(CPPFLAGS) $(CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(LDFLAGS)" >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./$(BUILD_DIR)/varko $(ARGS)

# The release program is built too, so what only its flags find fails here as well. The
# tests' program looks in no data folder of an install, whatever is installed here.
test: deps-test build
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVARKO_SANITIZE=ON -DVARKO_TESTS=ON \
	  -DVARKO_DATA_DIR= >/dev/null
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

# Keeps what fuzzing found: of the inputs in the scratch corpora (build-fuzz/corpus),
# those that reach code or paths the corpus in fuzz/corpus does not are added to it, so
# the next run, CI's too, starts where this one ended; as few as reach them all, the
# smaller first (libFuzzer's set cover merge; its plain merge keeps twice as many).
fuzz-merge:
	@for t in $(FUZZ_TARGETS); do \
	  [ -x build-fuzz/fuzz_$$t ] || { echo "no build-fuzz/fuzz_$$t: run make fuzz first"; exit 1; }; \
	  ./build-fuzz/fuzz_$$t -set_cover_merge=1 -timeout=1 -rss_limit_mb=2048 fuzz/corpus/$$t \
	    build-fuzz/corpus/$$t >build-fuzz/$$t.merge.log 2>&1 || \
	    { echo "fuzz-merge $$t FAILED (build-fuzz/$$t.merge.log)"; exit 1; }; \
	  echo "fuzz/corpus/$$t: $$(ls fuzz/corpus/$$t | wc -l) inputs"; \
	done

# Every C++ file as the repository's .clang-format writes it; lists those it would change.
format-check: deps-format
	@find src tests fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | \
	  xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf build build-test build-fuzz

# Installs the release program as $(PREFIX)/bin/varko, its data files in
# $(PREFIX)/share/varko/ (the data folder it was built with), its man page and its bash
# completion; DESTDIR
# stages the tree elsewhere, as the Debian package does. The folders an install had to
# make are noted in the data folder (not when staged), so uninstall removes them again
# once they are empty.
BUILT ?= $(BUILD_DIR)/varko
BIN_DIR = $(DESTDIR)$(PREFIX)/bin
DATA_DIR = $(DESTDIR)$(PREFIX)/share/varko
MAN_DIR = $(DESTDIR)$(PREFIX)/share/man/man1
COMPLETION_DIR = $(DESTDIR)$(PREFIX)/share/bash-completion/completions
INSTALL_DIRS = $(BIN_DIR) $(DATA_DIR) $(MAN_DIR) $(COMPLETION_DIR)
MADE_LIST = $(DATA_DIR)/installed-folders

install: build
	@$(MAKE) --no-print-directory install-files

# The copy step alone, for a program already built (BUILT=path).
install-files:
	@made="$$(LC_ALL=C install -v -d $(INSTALL_DIRS) | sed -n "s/^install: creating directory '\(.*\)'$$/\1/p")"; \
	if [ -z "$(DESTDIR)" ] && [ -n "$$made" ]; then echo "$$made" >>$(MADE_LIST); chmod 644 $(MADE_LIST); fi
	install -m 755 $(BUILT) $(BIN_DIR)/varko
	install -m 644 data/VARKO.UNT data/VARKO.TBL $(DATA_DIR)
	install -m 644 varko.1 $(MAN_DIR)/varko.1
	install -m 644 completions/varko $(COMPLETION_DIR)/varko

# The folders are removed deepest first, each only when nothing else is left in it.
uninstall:
	rm -f $(BIN_DIR)/varko $(DATA_DIR)/VARKO.UNT $(DATA_DIR)/VARKO.TBL $(MAN_DIR)/varko.1 \
	      $(COMPLETION_DIR)/varko
	@made="$$(cat $(MADE_LIST) 2>/dev/null)"; rm -f $(MADE_LIST); \
	for dir in $$( (echo "$(DATA_DIR)"; echo "$$made") | sort -ru); do \
	  rmdir "$$dir" 2>/dev/null || true; \
	done

# varko_<version>_<arch>.deb: the package that debian/ builds (dpkg-buildpackage), made by
# scripts/deb.sh from a source package of this tree, into DEB_DIR.
DEB_DIR ?= .

deb: deps-deb
	@JOBS=$(JOBS) bash scripts/deb.sh $(DEB_DIR)
