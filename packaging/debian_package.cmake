# The Debian package (cpack -G DEB): what `cmake --install` installs, under
# /usr, with the programs stripped, the libraries they link found by
# dpkg-shlibdeps, and the documents a Debian package carries.
include(GNUInstallDirs)

set(QM_PACKAGE_NAME quillmark)
set(QM_PACKAGE_MAINTAINER "Brackwell <quillmark@brackwell.example>")
set(QM_PACKAGE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/${QM_PACKAGE_NAME}")

# The copyright file and the compressed changelog Debian policy asks for.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" DESTINATION "${QM_PACKAGE_DOC_DIR}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.in" "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
# gzip -n: no name or time stamp, so the same sources give the same file.
execute_process(COMMAND gzip -9nc
                INPUT_FILE "${CMAKE_BINARY_DIR}/packaging/changelog"
                OUTPUT_FILE "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
                RESULT_VARIABLE gzip_status)
if(NOT gzip_status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the package's changelog")
endif()
install(FILES "${CMAKE_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${QM_PACKAGE_DOC_DIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QM_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brackwell)
set(CPACK_PACKAGE_CONTACT "${QM_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quillmark_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_NAME ${QM_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: Qt's window system
# plugins, and the fonts the documents are drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Iowa child support calculations and court documents
Quillmark 2004 computes Iowa child support for family lawyers and
child-support staff: both parents' incomes, 2004 federal, social security
and Iowa taxes with their credits, net monthly incomes and the guideline
support, with the court documents (worksheets, cover page, financial
affidavit, analysis) and client files. A client file's password keeps the
programs from opening it, but does not encrypt it: the file stays plain
text. The package holds the desktop program quillmark and the command line
quillmark-cli.

The guideline tables and the school district surtax list shipped in
/usr/share/quillmark are SAMPLES, not the official Iowa guidelines: amounts
computed with them are not guideline amounts. An office replaces them with
the official files in its data folder.")
include(CPack)
