#!/usr/bin/env python3
"""Fails when a file of src/ includes what its layer or its library may not.

Every include is resolved to the file it names, as the compiler finds it: a
quoted name next to the including file first, then in the include directories
the CMake files give. A file may then include
  - its own folder's files and those of a lower layer (never a higher one, nor
    one beside it),
  - only files of the libraries its own library links (read from the CMake
    files: a PRIVATE link is seen by the linking library only, a PUBLIC one by
    everything that links it too),
  - no Qt header, in any spelling, when it is part of the core.
A library of src/ links exactly the libraries of src/ whose headers its files
include: not one it does not use, not one it reaches only through another's
link, not a name standing for several (quillmark_core).
Every file under src/ is read; a file of a kind this test does not know fails it,
so that no kind of file slips past.
"""
import functools
import os
import pathlib
import re
import sys

# Each folder of src/ (or deeper path: the longest match wins): its layer and
# the library its files are built into. A folder includes only its own layer
# and lower ones; folders of one layer never include each other. The feature
# folders of app/ are layers of their own inside qm_app: every window's rules
# stand on the session and the input guards, and never on another window's.
FOLDERS = {
    "dialogs":   (0, "qm_dialogs"),
    "text":      (0, "qm_text"),
    "case":      (1, "qm_case"),
    "calc":      (2, "qm_calc"),
    "tools":     (2, "qm_tools"),
    "files":     (3, "qm_files"),
    "documents": (4, "qm_documents"),
    "app/guards":           (5, "qm_app"),
    "app/session":          (5, "qm_app"),
    "app/outside_programs": (6, "qm_app"),
    "app":                  (7, "qm_app"),
    "app/affidavit":        (7, "qm_app"),
    "app/documents":        (7, "qm_app"),
    "app/file_panel":       (7, "qm_app"),
    "app/forms_info":       (7, "qm_app"),
    "app/help":             (7, "qm_app"),
    "app/main_screen":      (7, "qm_app"),
    "app/preview":          (7, "qm_app"),
    "app/side_windows":     (7, "qm_app"),
    "app/start_up":         (7, "qm_app"),
    "rtf":       (8, "quillmark_rtf"),
    "pdf":       (9, "quillmark_pdf"),
    "cli":       (10, "quillmark_cli_lib"),
    "ui":        (10, "quillmark_ui"),
}
# The core: every layer up to and including this one builds without Qt.
CORE_TOP = "app"
# Files built into a program rather than their folder's library.
PROGRAM_FILES = {
    "cli/main.cpp": "quillmark-cli",
    "ui/main.cpp": "quillmark",
}

# Targets of src/ a library may link without including their headers: what
# each gives instead.
LINKS_WITHOUT_HEADERS = {
    "qm_installed_data_location": "the compile definitions that place the installed data",
}

# Known faults of the tree, let through until moving files or links mends them;
# each is (including file relative to src/, include as written): why it stands,
# e.g. ("tools/x.cpp", "app/y.h"): "moves to app/ with its window". The test
# fails when one of them is no longer found, so that this table only shrinks.
# None is known today.
KNOWN_FAULTS = {
}

SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".txx",
                   ".c", ".cc", ".cpp", ".cxx", ".c++", ".inc", ".def"}
# Files under src/ that are not C++ and hold no include.
NOT_SOURCE_NAMES = {"CMakeLists.txt"}
NOT_SOURCE_SUFFIXES = {".cmake", ".md"}

INCLUDE = re.compile(r'\s*#\s*(?:include|include_next|import)\b\s*(.*)')
INCLUDE_NAME = re.compile(r'([<"])([^>"]+)[>"]')
# Qt's headers: module folders (QtCore/...), class names (QString), module
# headers (QtWidgets), private headers, lower-case file names (qstring.h) and
# the files moc and uic make.
QT_FOLDER = re.compile(r"^(Qt[A-Z0-9]\w*|private|qt[56]?)$")
QT_CLASS = re.compile(r"^Q[A-Z]\w*$|^Qt[A-Z0-9]\w*$")
QT_FILE = re.compile(r"^q\w+\.h$|^moc_\w+\.cpp$|^\w+\.moc$|^ui_\w+\.h$")
NOT_QT_FILES = {"quadmath.h"}
# What each Qt library passes on to what links it, as Qt's own CMake packages say.
QT_LINKS = {
    "Qt6::Gui": ["Qt6::Core"],
    "Qt6::Widgets": ["Qt6::Core", "Qt6::Gui"],
    "Qt6::PrintSupport": ["Qt6::Core", "Qt6::Gui", "Qt6::Widgets"],
    "Qt6::OpenGLWidgets": ["Qt6::Core", "Qt6::Gui", "Qt6::Widgets"],
    "Qt6::Test": ["Qt6::Core"],
}
# Where the installed Qt headers are looked for, to tell which Qt library a
# header such as <QImage> belongs to. Without them a Qt header needs some Qt link.
QT_INCLUDE_GLOBS = ["/usr/include/*/qt6", "/usr/include/qt6"]


def is_qt_header(spelling):
    parts = spelling.split("/")
    return (len(parts) > 1 and QT_FOLDER.match(parts[0]) is not None) or \
        QT_CLASS.match(parts[-1]) is not None or \
        (QT_FILE.match(parts[-1]) is not None and parts[-1] not in NOT_QT_FILES)


@functools.lru_cache(maxsize=None)
def qt_header_index():
    """Each installed Qt header's name (QImage, qimage.h) and its library (Qt6::Gui)."""
    index = {}
    for pattern in QT_INCLUDE_GLOBS:
        for root in sorted(pathlib.Path("/").glob(pattern.lstrip("/"))):
            for module in sorted(root.glob("Qt*")):
                library = "Qt6::" + module.name[2:]
                index.setdefault(module.name, library)
                for header in module.iterdir():
                    index.setdefault(header.name, library)
    return index


def qt_library(spelling):
    """The Qt library (Qt6::Gui) a Qt header belongs to, or None when it cannot be told."""
    parts = spelling.split("/")
    if parts[0] in ("qt6", "qt5", "qt") and len(parts) > 1:
        parts = parts[1:]
    if re.match(r"^Qt[A-Z0-9]\w*$", parts[0]) and (len(parts) > 1 or parts[0] in qt_header_index()):
        return "Qt6::" + parts[0][2:]
    if parts[-1].endswith(".moc") or parts[-1].startswith("moc_"):
        return "Qt6::Core"
    return qt_header_index().get(parts[-1]) if len(parts) == 1 else None


def logical_lines(text):
    """The lines of a C++ file without comments or continuations, with their numbers."""
    out, i, n, state = [], 0, len(text), None
    while i < n:
        c = text[i]
        if state is None:
            if text.startswith("//", i):
                while i < n and text[i] != "\n":
                    i += 2 if text.startswith("\\\n", i) else 1
                continue
            if text.startswith("/*", i):
                end = text.find("*/", i + 2)
                end = n if end < 0 else end + 2
                out.append(" " + "\n" * text.count("\n", i, end))
                i = end
                continue
            if c in "\"'":
                state = c
        elif c == "\\":
            out.append(text[i:i + 2])
            i += 2
            continue
        elif c == state or c == "\n":
            state = None
        out.append(c)
        i += 1
    lines, start, pending = [], 1, ""
    for number, line in enumerate("".join(out).split("\n"), 1):
        if line.endswith("\\"):
            pending, start = pending + line[:-1], start if pending else number
            continue
        lines.append((start if pending else number, pending + line))
        pending = ""
    return lines


def includes(path):
    """(line number, name or None for a computed include, quoted?) of each include."""
    return includes_in(path.read_text(encoding="utf-8", errors="replace"))


@functools.lru_cache(maxsize=None)
def includes_in(text):
    found = []
    for number, line in logical_lines(text):
        match = INCLUDE.match(line)
        if not match:
            continue
        name = INCLUDE_NAME.match(match.group(1).strip())
        found.append((number, name.group(2), name.group(1) == '"') if name else (number, None, False))
    return tuple(found)


def cmake_commands(src):
    """(folder of the CMake file, command, arguments) of every command under src/."""
    for cmake in sorted(src.rglob("CMakeLists.txt")) + sorted(src.rglob("*.cmake")):
        text = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))
        for command, args in re.findall(r"(\w+)\s*\(([^()]*)\)", text):
            yield cmake.parent, command.lower(), [a.strip('"') for a in args.split()]


def read_cmake(src):
    """The include directories, each target with the folder that builds it, what each
    target links (with PUBLIC?), and the files built into programs."""
    project = src.parent.resolve()
    include_dirs, targets, links, programs = [], {}, {}, {}
    for folder, command, args in cmake_commands(src):
        if not args:
            continue
        name = args[0]
        if command in ("add_library", "add_executable", "qm_core_library") and "${" not in name:
            targets[name] = folder.resolve()
            links.setdefault(name, [])
            if command == "add_executable":
                for source in args[1:]:
                    programs[(folder / source).resolve()] = name
        if command == "qm_core_library" and "LINKS" in args:
            links[name] += [(dep, True) for dep in args[args.index("LINKS") + 1:]]
        if command == "target_link_libraries" and "${" not in name:
            public = True
            for arg in args[1:]:
                if arg in ("PUBLIC", "INTERFACE", "PRIVATE", "LINK_PUBLIC", "LINK_PRIVATE"):
                    public = arg != "PRIVATE" and arg != "LINK_PRIVATE"
                else:
                    links.setdefault(name, []).append((arg, public))
        if command == "target_include_directories":
            for arg in args[1:]:
                if arg in ("SYSTEM", "BEFORE", "AFTER", "PUBLIC", "INTERFACE", "PRIVATE"):
                    continue
                path = (arg.replace("${PROJECT_SOURCE_DIR}", str(project))
                        .replace("${CMAKE_SOURCE_DIR}", str(project))
                        .replace("${CMAKE_CURRENT_SOURCE_DIR}", str(folder)))
                path = pathlib.Path(path)
                path = (path if path.is_absolute() else folder / path).resolve()
                if path not in include_dirs:
                    include_dirs.append(path)
    return include_dirs, targets, links, programs


def visible(target, links):
    """The targets whose headers `target` sees: itself, what it links, and what those pass on."""
    seen, todo = {target}, [dep for dep, _ in links.get(target, [])]
    while todo:
        dep = todo.pop()
        if dep not in seen:
            seen.add(dep)
            todo += [d for d, public in links.get(dep, []) if public]
    return seen


def folder_of(relative):
    """The FOLDERS key that holds a path relative to src/, or None."""
    parts = relative.parts
    for depth in range(len(parts) - 1, 0, -1):
        key = "/".join(parts[:depth])
        if key in FOLDERS:
            return key
    return None


def resolve(name, quoted, including, include_dirs):
    """The file an include names, as the compiler looks for it, or None."""
    bases = ([str(including.parent)] if quoted else []) + [str(d) for d in include_dirs]
    return resolve_in(name, tuple(bases))


@functools.lru_cache(maxsize=None)
def resolve_in(name, bases):
    for base in bases:
        candidate = os.path.join(base, name)
        if os.path.isfile(candidate):
            return pathlib.Path(os.path.realpath(candidate))
    return None


def project_closure(start, src, include_dirs, closures):
    """The files of src/ that `start` includes, directly or through others."""
    if start in closures:
        return closures[start]
    seen, todo = set(), [start]
    while todo:
        path = todo.pop()
        for _, name, quoted in includes(path):
            found = name and resolve(name, quoted, path, include_dirs)
            if found and found.is_relative_to(src) and found not in seen:
                seen.add(found)
                todo.append(found)
    closures[start] = seen
    return seen


def problems(src):
    """Every fault of the tree, as (including file relative to src/, include, message)."""
    src = src.resolve()
    include_dirs, targets, links, programs = read_cmake(src)
    for library, passed_on in QT_LINKS.items():
        links[library] = [(dep, True) for dep in passed_on]
    core_rank = FOLDERS[CORE_TOP][0]
    closures = {}
    for folder, (rank, target) in FOLDERS.items():
        if target not in targets:
            yield (folder, None, f"the table names {target} for {folder}, which no CMake file builds")
        elif not (src / folder).resolve().is_relative_to(targets[target]):
            yield (folder, None, f"the table names {target} for {folder}, which {targets[target]} builds")
        for other, (other_rank, other_target) in FOLDERS.items():
            if other_target != target and other_target in visible(target, links) and other_rank >= rank:
                yield (folder, None, f"{target} links {other_target} ({other}), a layer above or beside it")
    for file, target in PROGRAM_FILES.items():
        if programs.get((src / file).resolve()) != target:
            yield (file, None, f"the table builds {file} into {target}; the CMake files do not")
    for source, target in programs.items():
        relative = source.relative_to(src).as_posix() if source.is_relative_to(src) else str(source)
        if PROGRAM_FILES.get(relative) != target:
            yield (relative, None, f"{relative} is built into the program {target}; add it to PROGRAM_FILES")
    for folder, (rank, target) in FOLDERS.items():
        if rank <= core_rank:
            for dep in visible(target, links):
                if dep.startswith("Qt"):
                    yield (folder, None, f"{target} is part of the core but links {dep}")

    yield from link_problems(src, links, include_dirs)

    for path in sorted(src.rglob("*")):
        if not path.is_file() or path.name in NOT_SOURCE_NAMES or path.suffix in NOT_SOURCE_SUFFIXES:
            continue
        relative = path.relative_to(src)
        where = relative.as_posix()
        if path.suffix not in SOURCE_SUFFIXES:
            yield (where, None, f"{where}: a file of a kind this test does not read ({path.suffix or 'no suffix'})")
            continue
        folder = folder_of(relative)
        if folder is None:
            yield (where, None, f"{where}: folder {relative.parts[0]!r} is not in the layer table")
            continue
        rank, target = FOLDERS[folder]
        target = PROGRAM_FILES.get(where, target)
        sees = visible(target, links)
        for number, name, quoted in includes(path):
            at = f"{where}:{number}"
            if name is None:
                yield (where, None, f"{at}: an include through a macro cannot be checked")
                continue
            found = resolve(name, quoted, path, include_dirs)
            if found is None:
                if is_qt_header(name):
                    if rank <= core_rank:
                        yield (where, name, f"{at}: the core includes Qt ({name})")
                    elif not any(dep.startswith("Qt") for dep in sees):
                        yield (where, name, f"{at}: {target} includes Qt ({name}) but links no Qt library")
                    elif qt_library(name) and qt_library(name) not in sees:
                        yield (where, name, f"{at}: {target} includes {name} but does not link {qt_library(name)}")
                elif quoted:
                    yield (where, name, f"{at}: {name} names no file")
                continue
            if not found.is_relative_to(src):
                yield (where, name, f"{at}: {name} is outside src/")
                continue
            other = folder_of(found.relative_to(src))
            if other is None:
                yield (where, name, f"{at}: {name} is in a folder missing from the layer table")
                continue
            other_rank, other_target = FOLDERS[other]
            if other != folder and other_rank >= rank:
                yield (where, name, f"{at}: {folder} includes {name} ({other}), a layer above or beside it")
            elif other_target not in sees:
                yield (where, name, f"{at}: {target} includes {name} ({other}) but does not link {other_target}")
            else:
                # What the header brings in with it must be seen too (a header
                # that exposes its library's PRIVATE link).
                for header in project_closure(found, src, include_dirs, closures):
                    header_folder = folder_of(header.relative_to(src))
                    if header_folder and FOLDERS[header_folder][1] not in sees:
                        yield (where, name, f"{at}: {name} brings in {header.relative_to(src)},"
                               f" of {FOLDERS[header_folder][1]}, which {target} does not link")
                        break


def link_problems(src, links, include_dirs):
    """A library of src/ links exactly the libraries of src/ whose headers its
    own files include: nothing it reaches only through another library's link,
    nothing it does not use, and no name for several libraries at once."""
    libraries = {target for _, target in FOLDERS.values()}
    included = {target: set() for target in libraries}
    for path in sorted(src.rglob("*")):
        if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
            continue
        relative = path.relative_to(src)
        folder = folder_of(relative)
        if folder is None or relative.as_posix() in PROGRAM_FILES:
            continue
        target = FOLDERS[folder][1]
        for _, name, quoted in includes(path):
            if (relative.as_posix(), name) in KNOWN_FAULTS:
                continue
            found = name and resolve(name, quoted, path, include_dirs)
            other = found and found.is_relative_to(src) and folder_of(found.relative_to(src))
            if other and FOLDERS[other][1] != target:
                included[target].add(FOLDERS[other][1])
    for target in sorted(libraries):
        direct = {dep for dep, _ in links.get(target, [])}
        for dep in sorted(direct - libraries - set(LINKS_WITHOUT_HEADERS)):
            if dep in links and not dep.startswith(("Qt", "OpenSSL")):
                yield (target, None, f"{target} links {dep}, which names other libraries: link those it includes")
        for dep in sorted((direct & libraries) - included[target]):
            yield (target, None, f"{target} links {dep} but includes none of its headers")
        for dep in sorted(included[target] - direct):
            yield (target, None, f"{target} includes headers of {dep} but does not link it itself")


def check(src):
    """The faults to report: those found and not known, and known ones no longer found."""
    found = list(problems(src))
    keys = {(where, name) for where, name, _ in found}
    report = [message for where, name, message in found if (where, name) not in KNOWN_FAULTS]
    report += [f"{where}: the known fault {name!r} is mended; remove it from KNOWN_FAULTS"
               for where, name in KNOWN_FAULTS if (where, name) not in keys]
    return report


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    report = check(src)
    for line in report:
        print(line)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
