# The programming window: the form, the document, the application and the main window, as a
# library the widget tests link, and the `merlin` program on it.
set(CMAKE_AUTORCC ON)
add_library(merlin_app STATIC
    AboutDlg.cpp
    FileDialogs.cpp
    KS.cpp
    KSDoc.cpp
    KSView.cpp
    KSViewLink.cpp
    KSViewTable.cpp
    LockIndicators.cpp
    MainFrm.cpp
    QtPrompt.cpp
    QtUiDispatcher.cpp
    res/merlin.qrc
)
target_include_directories(merlin_app PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(merlin_app PUBLIC merlin_plan merlin_link merlin_grid merlin_controls Qt6::Widgets)
merlin_warnings(merlin_app)

add_executable(merlin main.cpp)
target_link_libraries(merlin PRIVATE merlin_app)
merlin_warnings(merlin)

include(GNUInstallDirs)
install(TARGETS merlin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/merlin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/merlin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES res/merlin.xpm DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps)
