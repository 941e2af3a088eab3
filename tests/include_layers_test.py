#!/usr/bin/env python3
"""The layer test fails on every bad include of the table below, and passes the real tree.

Each case writes one file into a fresh copy of src/ and expects the check to
report that file with the given words.
"""
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(pathlib.Path(__file__).parent))
import include_layers  # noqa: E402

SRC = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "src").resolve()

# (file written under src/, its text, words the report must hold)
BAD_INCLUDES = [
    # A relative path climbing out of the core.
    ("case/bad.h", '#include "../app/session/session.h"\n', "a layer above"),
    ("calc/bad.cpp", '#include "../../src/app/session/session.h"\n', "a layer above"),
    # Qt in the core, in every spelling.
    ("text/bad.h", "#include <qstring.h>\n", "the core includes Qt"),
    ("text/bad.cpp", '#include "qstring.h"\n', "the core includes Qt"),
    ("case/bad.cpp", "#include <QString>\n", "the core includes Qt"),
    ("calc/bad.h", "#include <QtCore/QString>\n", "the core includes Qt"),
    ("files/bad.h", "#include <QtWidgets>\n", "the core includes Qt"),
    ("documents/bad.h", "#include <private/qobject_p.h>\n", "the core includes Qt"),
    ("app/bad.cpp", "#  include <QtCore/qstring.h>\n", "the core includes Qt"),
    ("app/bad2.cpp", '#include "bad2.moc"\n', "the core includes Qt"),
    # Every kind of source file is read.
    ("case/bad.inl", '#include "app/session/session.h"\n', "a layer above"),
    ("case/bad.hpp", '#include "app/session/session.h"\n', "a layer above"),
    ("case/bad.hh", '#include "app/session/session.h"\n', "a layer above"),
    ("case/bad.ipp", '#include "app/session/session.h"\n', "a layer above"),
    ("case/bad.cc", '#include "app/session/session.h"\n', "a layer above"),
    ("case/bad.cxx", '#include "app/session/session.h"\n', "a layer above"),
    ("case/bad.frag", "", "a kind this test does not read"),
    # A folder whose library the including library does not link.
    ("ui/bad.cpp", '#include "pdf/document_pdf.h"\n', "does not link quillmark_pdf"),
    ("cli/bad.cpp", '#include "pdf/document_pdf.h"\n', "does not link quillmark_pdf"),
    ("pdf/bad.cpp", '#include "app/session/session.h"\n', "does not link qm_app"),
    ("cli/bad.cpp", "#include <QtGui/QImage>\n", "does not link Qt6::Gui"),
    ("rtf/bad.cpp", '#include "QtWidgets/qwidget.h"\n', "does not link Qt6::Widgets"),
    ("text/bad.cpp", '#include "dialogs/dialogs.h"\n', "a layer above or beside"),
    # Upward and sideways, as the test always caught.
    ("calc/bad.cpp", '#include "files/client_file_reader.h"\n', "a layer above"),
    ("documents/bad.cpp", "#include <app/session/session.h>\n", "a layer above"),
    ("cli/bad.cpp", '#include "ui/main_screen/main_screen.h"\n', "a layer above or beside"),
    ("ui/bad.cpp", '#include "cli/cli_commands.h"\n', "a layer above or beside"),
    ("newfolder/bad.h", "", "not in the layer table"),
    # The rooms of app/: a window's rules stand on the session and the guards,
    # never on another window's, and the session stands on no window.
    ("app/main_screen/bad.cpp", '#include "app/documents/document_production.h"\n', "a layer above or beside"),
    ("app/session/bad.cpp", '#include "app/main_screen/start_over.h"\n', "a layer above"),
    ("app/guards/bad.h", '#include "app/session/session.h"\n', "a layer above or beside"),
    ("app/outside_programs/bad.cpp", '#include "app/documents/documents_menu.h"\n', "a layer above"),
    # The side calculators stand beside the calculation, on the case alone.
    ("tools/bad.cpp", '#include "calc/calc_results.h"\n', "a layer above or beside"),
    # A library includes only what it links itself, not what comes with another link.
    ("case/bad.cpp", '#include "dialogs/dialogs.h"\n', "does not link qm_dialogs"),
    # What cannot be checked is refused.
    ("case/bad.cpp", '#include "no_such_header.h"\n', "names no file"),
    ("case/bad.cpp", '#include "../../outside.h"\n', "outside src/"),
    ("case/bad.cpp", "#include SOME_HEADER\n", "through a macro"),
    ("case/bad.cpp", "#include \\\n  <QString>\n", "the core includes Qt"),
    ("case/bad.cpp", "#include_next <QString>\n", "the core includes Qt"),
    ("case/bad.cpp", "/* a */ # /* b */ include <QString>\n", "the core includes Qt"),
]

# (CMake file under src/, its text replaced, the replacement, words the report must hold)
BAD_LINKS = [
    ("calc/CMakeLists.txt", "LINKS qm_case", "LINKS qm_case qm_files", "qm_calc links qm_files"),
    ("case/CMakeLists.txt", "LINKS qm_text", "LINKS Qt6::Core qm_text", "part of the core but links Qt6::Core"),
    # Each library links what it includes, and nothing else.
    ("calc/CMakeLists.txt", "LINKS qm_case", "LINKS qm_dialogs qm_case", "qm_calc links qm_dialogs but includes none"),
    ("app/CMakeLists.txt", "LINKS qm_documents qm_files qm_calc", "LINKS qm_documents qm_files",
     "qm_app includes headers of qm_calc but does not link it itself"),
    ("rtf/CMakeLists.txt", "PRIVATE qm_text", "PRIVATE quillmark_core",
     "quillmark_rtf links quillmark_core, which names other libraries"),
]

# Spellings of Qt headers and of others, fed to the classifier.
QT_SPELLINGS = ["QString", "QtCore/QString", "qstring.h", "QtWidgets", "private/qobject_p.h",
                "QtCore/qstring.h", "qt6/QtCore/QString", "QtGui", "main.moc", "ui_window.h"]
NOT_QT_SPELLINGS = ["string", "openssl/evp.h", "sys/stat.h", "quadmath.h", "queue", "case/case_record.h"]


class IncludeLayersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.pristine = pathlib.Path(cls.temp.name) / "pristine" / "src"
        shutil.copytree(SRC, cls.pristine)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def copy(self, name):
        tree = pathlib.Path(self.temp.name) / name / "src"
        shutil.copytree(self.pristine, tree)
        (tree.parent / "outside.h").write_text("", encoding="utf-8")
        return tree

    def test_the_real_tree_passes(self):
        self.assertEqual(include_layers.check(SRC), [])

    def test_every_bad_include_fails(self):
        for number, (file, text, words) in enumerate(BAD_INCLUDES):
            with self.subTest(file=file, text=text):
                tree = self.copy(f"case{number}")
                path = tree / file
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
                report = include_layers.check(tree)
                self.assertTrue(any(file in line and words in line for line in report),
                                f"no report of {words!r} for {file}: {report}")

    def test_a_program_file_missing_from_the_table_fails(self):
        tree = self.copy("program")
        cmake = tree / "cli" / "CMakeLists.txt"
        cmake.write_text(cmake.read_text(encoding="utf-8").replace(
            "add_executable(quillmark-cli main.cpp)", "add_executable(quillmark-cli main.cpp extra.cpp)"),
            encoding="utf-8")
        (tree / "cli" / "extra.cpp").write_text('#include "pdf/document_pdf.h"\n', encoding="utf-8")
        self.assertTrue(any("PROGRAM_FILES" in line for line in include_layers.check(tree)))

    def test_a_table_naming_the_wrong_library_fails(self):
        tree = self.copy("table")
        saved = dict(include_layers.FOLDERS)
        include_layers.FOLDERS["ui"] = (9, "quillmark_cli_lib")
        try:
            report = include_layers.check(tree)
        finally:
            include_layers.FOLDERS.clear()
            include_layers.FOLDERS.update(saved)
        self.assertTrue(any("names quillmark_cli_lib for ui" in line for line in report), report)

    def test_every_bad_link_fails(self):
        for number, (file, old, new, words) in enumerate(BAD_LINKS):
            with self.subTest(file=file, new=new):
                tree = self.copy(f"link{number}")
                cmake = tree / file
                text = cmake.read_text(encoding="utf-8")
                self.assertIn(old, text)
                cmake.write_text(text.replace(old, new), encoding="utf-8")
                report = include_layers.check(tree)
                self.assertTrue(any(words in line for line in report), f"no report of {words!r}: {report}")

    def test_a_known_fault_is_let_through_until_it_is_mended(self):
        tree = self.copy("known")
        (tree / "case" / "bad.h").write_text('#include "../app/session/session.h"\n', encoding="utf-8")
        include_layers.KNOWN_FAULTS[("case/bad.h", "../app/session/session.h")] = "to be moved"
        try:
            self.assertEqual(include_layers.check(tree), [])
            (tree / "case" / "bad.h").write_text("", encoding="utf-8")
            self.assertTrue(any("is mended" in line for line in include_layers.check(tree)))
        finally:
            del include_layers.KNOWN_FAULTS[("case/bad.h", "../app/session/session.h")]

    def test_a_header_exposing_a_private_link_fails(self):
        tree = self.copy("private")
        (tree / "rtf" / "exposing.h").write_text('#include "app/session/session.h"\n', encoding="utf-8")
        (tree / "pdf" / "bad.cpp").write_text('#include "rtf/exposing.h"\n', encoding="utf-8")
        report = include_layers.check(tree)
        self.assertTrue(any("pdf/bad.cpp" in line and "which quillmark_pdf does not link" in line for line in report),
                        report)

    def test_includes_in_comments_do_not_count(self):
        tree = self.copy("comments")
        (tree / "case" / "commented.h").write_text(
            '// #include <QString>\n/* #include "app/session/session.h"\n#include <QString> */\n'
            'const char* s = "#include <QString>";\n', encoding="utf-8")
        self.assertEqual(include_layers.check(tree), [])

    @unittest.skipUnless(include_layers.qt_header_index(), "the Qt headers are not installed")
    def test_a_qt_class_of_an_unlinked_qt_library_fails(self):
        tree = self.copy("qt_library")
        (tree / "cli" / "bad.cpp").write_text("#include <QImage>\n", encoding="utf-8")
        self.assertTrue(any("cli/bad.cpp" in line and "does not link Qt6::Gui" in line
                            for line in include_layers.check(tree)))

    def test_qt_spellings(self):
        for spelling in QT_SPELLINGS:
            with self.subTest(spelling=spelling):
                self.assertTrue(include_layers.is_qt_header(spelling))
        for spelling in NOT_QT_SPELLINGS:
            with self.subTest(spelling=spelling):
                self.assertFalse(include_layers.is_qt_header(spelling))


if __name__ == "__main__":
    unittest.main()
