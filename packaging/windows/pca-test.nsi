; The Windows setup program: pca-test.exe, a Start-menu shortcut and an
; uninstaller listed among the installed programs. Per user: it needs no
; administrator, which a teaching tool on a lab or school machine seldom has.
; makensis /DVERSION=1.2.3 /DPROGRAM=pca-test.exe /DUNINSTALL_FRONT=uninstall.exe
;          /DICON=pca-test.ico /DOUTFILE=pca-test-1.2.3-setup.exe [/DSIGN=sign-windows.sh]
;          pca-test.nsi
; SIGN names a command that signs the file it is given in place; the
; uninstaller is signed with it as it is made, the setup after it.
!ifndef VERSION | PROGRAM | UNINSTALL_FRONT | ICON | OUTFILE
!error "VERSION, PROGRAM, UNINSTALL_FRONT, ICON and OUTFILE must be defined with /D"
!endif

; 64-bit, as the program is; Debian's Wine runs no 32-bit programs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "PCA Test"
!define PUBLISHER "PCA Test authors"
; One fixed key: a setup run again, or a newer version's, replaces the entry
; in the list of installed programs rather than add one.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The class of the program's window, which a running PCA Test has.
!define WINDOW_CLASS "PcaTestForm"

!ifdef SIGN
!uninstfinalize '"${SIGN}" "%1"' = 0
!finalize '"${SIGN}" "%1"' = 0
!endif
; The uninstaller proper, which uninstall.exe runs (UninstallFront.cpp says
; why).
!define UNINSTALLER "remove.exe"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "${PRODUCT} setup"
VIAddVersionKey LegalCopyright "MIT licence"

!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

; Replacing or removing pca-test.exe while it runs would leave a folder half
; old, half new: the user is asked to close it first. A silent setup has no
; one to ask; it leaves everything as it was and ends with status 2, as an
; aborted setup does.
!macro CloseRunningProgram
    close_program:
    FindWindow $0 "${WINDOW_CLASS}"
    StrCmp $0 0 program_closed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${PRODUCT} is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY close_program
    Abort "${PRODUCT} is running."
    program_closed:
!macroend

Section
    !insertmacro CloseRunningProgram
    SetOutPath "$INSTDIR"
    File "/oname=pca-test.exe" "${PROGRAM}"
    File "/oname=uninstall.exe" "${UNINSTALL_FRONT}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; A shortcut's working folder is the output path when it is made: the
    ; program's own, which the program leaves for the user's Documents folder
    ; as Windows has it when the program starts, wherever OneDrive moved it.
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\pca-test.exe" "" "$INSTDIR\pca-test.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\pca-test.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; What the setup put there, and nothing else: the result files in Documents
; are the user's.
Section Uninstall
    !insertmacro CloseRunningProgram
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\pca-test.exe"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; uninstall.exe waits for this to end, and Windows deletes no running
    ; program: it is moved out of the folder, beside this uninstaller's copy,
    ; and has Windows delete it there when Windows next starts.
    Delete "$INSTDIR\uninstall.exe"
    IfFileExists "$INSTDIR\uninstall.exe" 0 +2
    Rename "$INSTDIR\uninstall.exe" "$EXEDIR\uninstall.exe"
    ; Where it cannot be moved (Temp on another drive), Windows deletes it
    ; and then the folder when it next starts.
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
    ; The setup made the folder of per-user programs where there was none.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
