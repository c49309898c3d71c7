# The two commands of the README: `make run` builds and starts the program on the
# shipped data files; `make test` builds with sanitizers and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: run build test deps-run deps-test clean install install-files uninstall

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

# Installs the release program with its data files and man page: the program and the two
# files stay together in $(PREFIX)/lib/varko/ (it finds its files beside its resolved path),
# and $(PREFIX)/bin/varko links to it. DESTDIR stages the tree elsewhere.
PREFIX ?= /usr/local
BUILT ?= build/varko
LIB_DIR = $(DESTDIR)$(PREFIX)/lib/varko
BIN_DIR = $(DESTDIR)$(PREFIX)/bin
MAN_DIR = $(DESTDIR)$(PREFIX)/share/man/man1

install: build
	@$(MAKE) --no-print-directory install-files

# The copy step alone, for a program already built (BUILT=path).
install-files:
	install -d $(LIB_DIR) $(BIN_DIR) $(MAN_DIR)
	install -m 755 $(BUILT) $(LIB_DIR)/varko
	install -m 644 data/VARKO.UNT data/VARKO.TBL $(LIB_DIR)
	ln -sfn ../lib/varko/varko $(BIN_DIR)/varko
	install -m 644 varko.1 $(MAN_DIR)/varko.1

uninstall:
	rm -f $(LIB_DIR)/varko $(LIB_DIR)/VARKO.UNT $(LIB_DIR)/VARKO.TBL $(BIN_DIR)/varko \
	      $(MAN_DIR)/varko.1
	rmdir $(LIB_DIR) 2>/dev/null || true
