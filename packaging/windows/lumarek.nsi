; The Windows installer of Lumarek, built by scripts/build-windows.sh with
;   makensis -DVERSION=<version> -DPROGRAM=<lumarek.exe> -DLICENCE=<COPYING> -DOUTFILE=<setup.exe> lumarek.nsi
;
; It installs for the user who runs it, with no administrator rights, and writes
; nothing outside the install folder and the user's Start menu: the program, its
; licence (COPYING.txt, the GNU GPL version 3), its uninstaller, and a Start-menu
; folder with the program and the uninstaller.
; Silent: setup.exe /S [/D=folder]; uninstall.exe /S.

; A 64-bit installer for the 64-bit program (and for Wine without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef LICENCE
  !error "LICENCE is not defined"
!endif

Name "Lumarek ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Lumarek"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1045 "ProductName" "Lumarek"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Lumarek"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Polish.nlf"

Section "Lumarek"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=lumarek.exe" "${PROGRAM}"
  File "/oname=COPYING.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Lumarek"
  CreateShortcut "$SMPROGRAMS\Lumarek\Lumarek.lnk" "$INSTDIR\lumarek.exe"
  CreateShortcut "$SMPROGRAMS\Lumarek\Odinstaluj Lumarek.lnk" "$INSTDIR\uninstall.exe"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Lumarek\Lumarek.lnk"
  Delete "$SMPROGRAMS\Lumarek\Odinstaluj Lumarek.lnk"
  RMDir "$SMPROGRAMS\Lumarek"
  Delete "$INSTDIR\lumarek.exe"
  Delete "$INSTDIR\COPYING.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
