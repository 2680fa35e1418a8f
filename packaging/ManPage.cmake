# cmake -DPROGRAM=... -DVERSION=... -DDATE=... -DOUTPUT=... -P ManPage.cmake
# Writes the manual page of deckfront around the program's own --help text.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
# roff reads a backslash as an escape and a leading dot or quote as a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE ${OUTPUT} ".TH DECKFRONT 6 \"${DATE}\" \"deckfront ${VERSION}\" \"Games\"
.SH NAME
deckfront \\- casual card battle game
.SH SYNOPSIS
.B deckfront
[\\fIoptions\\fR]
.SH DESCRIPTION
Drag unit cards from the hand onto the battlefield, or tap a card and then the ground; each
card becomes soldiers that walk to the nearest enemy and shoot. Enemy waves arrive on a timed
schedule; the side whose base falls loses. Without options the game opens a window and plays
on the player's save.
.SH OPTIONS
.nf
${help}.fi
.SH FILES
.TP
.I $XDG_DATA_HOME/deckfront/preferences.db
The save and the preferences (\\fI~/.local/share/deckfront/\\fR when XDG_DATA_HOME is not set).
.TP
.I /usr/share/games/deckfront/
The game's authored data: cards, decks, timed decks, tuning and the shell's texts.
")
