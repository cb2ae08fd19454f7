# What `cmake --install` lays out, and the Debian package that CPack makes of it. The program finds its data as
# share/breakwater beside its bin folder, wherever the prefix is.
include(GNUInstallDirs)
set(BREAKWATER_ID org.breakwatergame.Breakwater)

install(TARGETS breakwater RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/breakwater)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${BREAKWATER_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${BREAKWATER_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${BREAKWATER_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME breakwater)
set(CPACK_PACKAGE_VENDOR "Breakwater maintainers")
set(CPACK_PACKAGE_CONTACT "Breakwater maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A mission-based shooter of the Second World War")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not pull in: the fonts it draws with, and a GL driver that works without a GPU.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei, fonts-allerta, libgl1-mesa-dri")
include(CPack)
