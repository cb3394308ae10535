<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Norvale</source>
        <translation>Über Norvale</translation>
    </message>
    <message>
        <source>Merlin PC Version %1</source>
        <translation>Merlin PC Version %1</translation>
    </message>
    <message>
        <source>Norvale radio programming software
For the Merlin Zidivazeve 10-channel radio
Service: ask the shop that sold you the radio</source>
        <translation>Norvale-Programmiersoftware für Funkgeräte
Für das 10-Kanal-Funkgerät Merlin Zidivazeve
Service: Fragen Sie den Händler, bei dem Sie das Funkgerät gekauft haben</translation>
    </message>
    <message>
        <source>License: GNU General Public License, version 3 or later (%1).
This is free software; there is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder später (%1).
Dies ist freie Software; es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
</context>
<context>
    <name>BenchDialog</name>
    <message>
        <source>Program Several Radios</source>
        <translation>Mehrere Funkgeräte programmieren</translation>
    </message>
    <message>
        <source>Plan to write: </source>
        <translation>Zu schreibender Kanalplan: </translation>
    </message>
    <message>
        <source>the table (not saved to a file)</source>
        <translation>die Kanaltabelle (nicht in einer Datei gespeichert)</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Kein serieller Anschluss gefunden.</translation>
    </message>
    <message>
        <source>&amp;Back up first</source>
        <translation>&amp;Zuerst sichern</translation>
    </message>
    <message>
        <source>Read each radio into the backups folder before it is written; a radio that cannot be read is not written</source>
        <translation>Jedes Funkgerät vor dem Schreiben in den Ordner der Sicherungskopien lesen; ein Funkgerät, das sich nicht lesen lässt, wird nicht beschrieben</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Read each radio back after the write and compare it with the plan</source>
        <translation>Jedes Funkgerät nach dem Schreiben zurücklesen und mit dem Kanalplan vergleichen</translation>
    </message>
    <message>
        <source>&amp;Keep going</source>
        <translation>&amp;Weitermachen</translation>
    </message>
    <message>
        <source>Watch the ticked ports: write every radio that appears on one (an adapter plugged in, or a radio switched on), then wait until it is pulled out or switched off before taking the next one there</source>
        <translation>Die angehakten Anschlüsse beobachten: jedes Funkgerät beschreiben, das an einem erscheint (Adapter eingesteckt oder Funkgerät eingeschaltet), dann warten, bis es abgezogen oder ausgeschaltet ist, bevor dort das nächste an die Reihe kommt</translation>
    </message>
    <message>
        <source>Radios</source>
        <translation>Funkgeräte</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The radio now holds</source>
        <translation>Das Funkgerät enthält jetzt</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Anhal&amp;ten</translation>
    </message>
    <message>
        <source>Open &amp;Log</source>
        <translation>&amp;Protokoll öffnen</translation>
    </message>
    <message>
        <source>: waiting for the next radio</source>
        <translation>: wartet auf das nächste Funkgerät</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>schreibt</translation>
    </message>
    <message>
        <source>: writing radio </source>
        <translation>: schreibt Funkgerät </translation>
    </message>
    <message>
        <source>differs from the plan</source>
        <translation>weicht vom Kanalplan ab</translation>
    </message>
    <message>
        <source> (not logged: </source>
        <translation> (nicht protokolliert: </translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>den Kanalplan</translation>
    </message>
    <message>
        <source>Programming Log - </source>
        <translation>Programmierprotokoll - </translation>
    </message>
    <message>
        <source>There is no folder to keep the log in.</source>
        <translation>Es gibt keinen Ordner für das Protokoll.</translation>
    </message>
    <message>
        <source>No radio has been logged yet.</source>
        <translation>Noch kein Funkgerät protokolliert.</translation>
    </message>
    <message>
        <source>: waiting for a radio</source>
        <translation>: wartet auf ein Funkgerät</translation>
    </message>
    <message>
        <source>: done; take the radio off</source>
        <translation>: fertig; Funkgerät abnehmen</translation>
    </message>
    <message>
        <source> radio, </source>
        <translation> Funkgerät, </translation>
    </message>
    <message>
        <source> radios, </source>
        <translation> Funkgeräte, </translation>
    </message>
    <message>
        <source> passed, </source>
        <translation> erfolgreich, </translation>
    </message>
    <message>
        <source> failed</source>
        <translation> fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source> G </source>
        <translation> G </translation>
    </message>
    <message>
        <source>CH</source>
        <translation>KAN</translation>
    </message>
    <message>
        <source> FREQUENCY </source>
        <translation> FREQUENZ </translation>
    </message>
    <message>
        <source> DECODE </source>
        <translation> RX-TON </translation>
    </message>
    <message>
        <source> ENCODE </source>
        <translation> TX-TON </translation>
    </message>
    <message>
        <source> SCAN </source>
        <translation> SUCHLAUF </translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleichen mit %1</translation>
    </message>
    <message>
        <source>The table differs from %1 in %2 %3:</source>
        <translation>Die Kanaltabelle weicht von %1 an %2 %3 ab:</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>places</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>This plan</source>
        <translation>Dieser Kanalplan</translation>
    </message>
    <message>
        <source>That plan</source>
        <translation>Jener Kanalplan</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Merlin Files (*.mrl)</source>
        <translation>Merlin-Dateien (*.mrl)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Channel Status</source>
        <translation>Kanalstatus</translation>
    </message>
    <message>
        <source>channel status</source>
        <translation>Kanalstatus</translation>
    </message>
    <message>
        <source>P Key List</source>
        <translation>Funktion der P-Taste</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Create a new document</source>
        <translation>Einen neuen Kanalplan anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Einen vorhandenen Kanalplan öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Den aktuellen Kanalplan speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Den aktuellen Kanalplan drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt nach dem Speichern des Kanalplans</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Upload the active data</source>
        <translation>Die Kanäle aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Download the active data</source>
        <translation>Die Kanäle in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Close the active program Exit</source>
        <translation>Das Programm schließen</translation>
    </message>
    <message>
        <source>ComPort to search for.</source>
        <translation>Die COM-Anschlüsse nach dem Funkgerät durchsuchen.</translation>
    </message>
    <message>
        <source>ComPort to stop for.</source>
        <translation>Die Suche nach dem COM-Anschluss anhalten.</translation>
    </message>
    <message>
        <source>Choose the port the radio is on from the list of ports.</source>
        <translation>Den Anschluss des Funkgeräts aus der Liste der Anschlüsse wählen.</translation>
    </message>
    <message>
        <source>Open a copy of a plan read from the radio</source>
        <translation>Eine Sicherungskopie eines aus dem Funkgerät gelesenen Kanalplans öffnen</translation>
    </message>
    <message>
        <source>Import a channel list from a CSV file</source>
        <translation>Eine Kanalliste aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <source>Export the channel table to a CSV file</source>
        <translation>Die Kanaltabelle in eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Compare the radio with the active data</source>
        <translation>Das Funkgerät mit der Kanaltabelle vergleichen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>Sicherungskopie öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>CSV importieren...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Pr&amp;ogram</source>
        <translation>&amp;Programmieren</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>Aus Funkgerät &amp;lesen</translation>
    </message>
    <message>
        <source>Write to Radio</source>
        <translation>In Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Verify with Radio</source>
        <translation>Mit Funkgerät vergleichen</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Automatisch suchen</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>Choose Port...</source>
        <translation>Anschluss wählen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Norvale...</source>
        <translation>Ü&amp;ber Norvale...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Uplaod</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Vergleichen mit...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Back Up Radio Before Write</source>
        <translation>Funkgerät vor dem Schreiben sichern</translation>
    </message>
    <message>
        <source>Restore Backup to Radio...</source>
        <translation>Sicherungskopie ins Funkgerät schreiben...</translation>
    </message>
    <message>
        <source>Compare the table with a data file</source>
        <translation>Die Tabelle mit einer Datei vergleichen</translation>
    </message>
    <message>
        <source>Write the channel sheet to a PDF file</source>
        <translation>Das Kanalblatt als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Read the radio and keep a backup of it before every write</source>
        <translation>Vor jedem Schreiben das Funkgerät lesen und eine Sicherungskopie behalten</translation>
    </message>
    <message>
        <source>Write a backup of this port&apos;s radio back to it</source>
        <translation>Eine Sicherungskopie des Funkgeräts an diesem Anschluss zurück ins Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Undo the last change to the plan</source>
        <translation>Letzte Änderung am Kanalplan rückgängig machen</translation>
    </message>
    <message>
        <source>Make the change last undone again</source>
        <translation>Zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard and clear them</source>
        <translation>Ausgewählte Zellen in die Zwischenablage kopieren und leeren</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard</source>
        <translation>Ausgewählte Zellen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s cells into the table</source>
        <translation>Zellen aus der Zwischenablage in die Kanaltabelle einfügen</translation>
    </message>
    <message>
        <source>Clear the selected cells</source>
        <translation>Ausgewählte Zellen leeren</translation>
    </message>
    <message>
        <source>Select every cell of the table</source>
        <translation>Alle Zellen der Kanaltabelle markieren</translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels into the table</source>
        <translation>Die Kanäle aus dem Funkgerät in die Kanaltabelle lesen</translation>
    </message>
    <message>
        <source>Write the table&apos;s channels to the radio</source>
        <translation>Die Kanäle der Kanaltabelle in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Write the active data to several radios, or to radio after radio</source>
        <translation>Die aktiven Daten in mehrere Funkgeräte schreiben, gleichzeitig oder nacheinander</translation>
    </message>
    <message>
        <source>Open a plan opened or saved lately</source>
        <translation>Einen zuletzt geöffneten oder gespeicherten Kanalplan öffnen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Program Several Radios...</source>
        <translation>Mehrere Funkgeräte programmieren...</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t Open COM Port!</source>
        <translation>COM-Anschluss kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Set did not end. Do you progress continuation?</source>
        <translation>Die Eingabe ist nicht abgeschlossen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>UPLOAD COMPLETE</source>
        <translation>LESEN ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>DOWNLOAD COMPLETE</source>
        <translation>SCHREIBEN ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not setp 5.0Khz</source>
        <translation>Die Frequenz liegt außerhalb des Bereichs oder nicht im 5,0-kHz-Raster</translation>
    </message>
    <message>
        <source>Please Again !!</source>
        <translation>Bitte noch einmal!</translation>
    </message>
    <message>
        <source>Falcon RADIO ERROR !!</source>
        <translation>Falcon FUNKGERÄTEFEHLER!</translation>
    </message>
    <message>
        <source>Download CheckSum Value Error</source>
        <translation>Prüfsummenfehler bei der Übertragung</translation>
    </message>
    <message>
        <source>Timeout control thread create fail</source>
        <translation>Der Thread der Zeitüberwachung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Timeout Occur, Check Power State</source>
        <translation>Zeitüberschreitung – ist das Funkgerät eingeschaltet?</translation>
    </message>
    <message>
        <source>Successful connection!!</source>
        <translation>Verbindung hergestellt!</translation>
    </message>
    <message>
        <source>Connection Failure!!</source>
        <translation>Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Stop connecting!!</source>
        <translation>Verbindungssuche angehalten!</translation>
    </message>
    <message>
        <source>m_QueueRead FULL!</source>
        <translation>Empfangspuffer m_QueueRead VOLL!</translation>
    </message>
    <message>
        <source>Error while creating ThreadWatchComm, %1</source>
        <translation>Fehler beim Starten von ThreadWatchComm, %1</translation>
    </message>
    <message>
        <source>                   ComPort:%1</source>
        <translation>                   COM-Anschluss:%1</translation>
    </message>
    <message>
        <source>CHECKING : COM%1 , &apos;AUTO STOP&apos; Please Any Key </source>
        <translation>PRÜFE : COM%1 , &apos;SUCHE ANHALTEN&apos; mit beliebiger Taste </translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>diesen Anschluss gibt es nicht</translation>
    </message>
    <message>
        <source>opens</source>
        <translation>lässt sich öffnen</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>in use by another program: %1, process %2</source>
        <translation>von einem anderen Programm belegt: %1, Prozess %2</translation>
    </message>
    <message>
        <source>left in exclusive use by a program that ended without closing it; unplug the adapter, or restart the program at its other end</source>
        <translation>von einem Programm exklusiv belegt, das ohne Schließen beendet wurde; Adapter abziehen oder das Programm am anderen Ende neu starten</translation>
    </message>
    <message>
        <source>%1 (is the user in the &apos;dialout&apos; group? Log in again after adding it)</source>
        <translation>%1 (ist der Benutzer in der Gruppe „dialout“? Nach dem Hinzufügen neu anmelden)</translation>
    </message>
    <message>
        <source>the port could not be saved (%1)</source>
        <translation>der Anschluss konnte nicht gespeichert werden (%1)</translation>
    </message>
    <message>
        <source>%1: the port could not be saved (%2)</source>
        <translation>%1: der Anschluss konnte nicht gespeichert werden (%2)</translation>
    </message>
    <message>
        <source>USB adapter</source>
        <translation>USB-Adapter</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <source>FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>FREQUENZBEREICH : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>GESAMTER FREQUENZBEREICH : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>DECODE RANGE : 38 CTCSS</source>
        <translation>RX-TON : 38 CTCSS-TÖNE</translation>
    </message>
    <message>
        <source>ENCODE RANGE : 38 CTCSS</source>
        <translation>TX-TON : 38 CTCSS-TÖNE</translation>
    </message>
    <message>
        <source>SCAN MEMORY ON/OFF SELECT</source>
        <translation>SUCHLAUF FÜR DEN KANAL EIN/AUS</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not step 5.0Khz</source>
        <translation>Die Frequenz liegt außerhalb des Bereichs oder nicht im 5,0-kHz-Raster</translation>
    </message>
    <message>
        <source>The channel plan has been changed.
Do you want to save the changes?</source>
        <translation>Der Kanalplan wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The radio agrees with the table.</source>
        <translation>Das Funkgerät stimmt mit der Tabelle überein.</translation>
    </message>
    <message>
        <source>The radio differs from the table:</source>
        <translation>Das Funkgerät weicht von der Tabelle ab:</translation>
    </message>
    <message>
        <source>The table was not exported:</source>
        <translation>Die Tabelle wurde nicht exportiert:</translation>
    </message>
    <message>
        <source>Backup saved as %1</source>
        <translation>Sicherungskopie gespeichert als %1</translation>
    </message>
    <message>
        <source>No backup folder: %1</source>
        <translation>Kein Ordner für Sicherungskopien: %1</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Der Kanalplan konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation>Bitte eine ganze Zahl zwischen 0 und %1 eingeben.</translation>
    </message>
    <message>
        <source>Can&apos;t read file.</source>
        <translation>Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Can&apos;t read file. (%1)</source>
        <translation>Datei kann nicht gelesen werden. (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bad file!.</source>
        <translation>„%1“ ist keine gültige Datei!</translation>
    </message>
    <message>
        <source>An error occurred while reading &quot;%1&quot;: %2.</source>
        <translation>Beim Lesen von „%1“ ist ein Fehler aufgetreten: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t make file.</source>
        <translation>Datei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t make file. (%1)</source>
        <translation>Datei kann nicht angelegt werden. (%1)</translation>
    </message>
    <message>
        <source>An error occurred while writing &quot;%1&quot;: %2.</source>
        <translation>Beim Schreiben von „%1“ ist ein Fehler aufgetreten: %2.</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Sicherungskopie nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>es gibt keinen Home-Ordner, in dem sie liegen könnte</translation>
    </message>
    <message>
        <source>the time of the read has no date</source>
        <translation>der Zeitpunkt des Lesens hat kein Datum</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 ist für andere Benutzer beschreibbar</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder</source>
        <translation>eine Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported:</source>
        <translation>„%1“ wurde nicht importiert:</translation>
    </message>
    <message>
        <source>too large for a channel list</source>
        <translation>zu groß für eine Kanalliste</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>no header line: the file holds no list</source>
        <translation>keine Kopfzeile: die Datei enthält keine Liste</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>die Kopfzeile nennt %1 zweimal</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <translation>die Kopfzeile hat keine Spalte %1</translation>
    </message>
    <message>
        <source>(more problems not listed)</source>
        <translation>(weitere Probleme nicht aufgeführt)</translation>
    </message>
    <message>
        <source>Location %1 is not 0 to 9</source>
        <translation>Location %1 liegt nicht zwischen 0 und 9</translation>
    </message>
    <message>
        <source>Location %1 is also on line %2</source>
        <translation>Location %1 steht auch in Zeile %2</translation>
    </message>
    <message>
        <source>Frequency %1 is not a frequency in MHz</source>
        <translation>Frequency %1 ist keine Frequenz in MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>Frequency %1 liegt außerhalb des Bands, 26,3 bis 30,0 MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is not on the 5 kHz raster</source>
        <translation>Frequency %1 liegt nicht im 5-kHz-Raster</translation>
    </message>
    <message>
        <source>%1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>%1 liegt außerhalb des Bands, 26,3 bis 30,0 MHz</translation>
    </message>
    <message>
        <source>%1 is not on the 5 kHz raster</source>
        <translation>%1 liegt nicht im 5-kHz-Raster</translation>
    </message>
    <message>
        <source>%1 is not one of the radio&apos;s 38 tones</source>
        <translation>%1 ist keiner der 38 CTCSS-Töne des Funkgeräts</translation>
    </message>
    <message>
        <source>CrossMode %1: the radio has no DTCS</source>
        <translation>CrossMode %1: das Funkgerät hat kein DTCS</translation>
    </message>
    <message>
        <source>CrossMode %1 is no cross mode</source>
        <translation>CrossMode %1 ist kein Cross-Modus</translation>
    </message>
    <message>
        <source>Tone %1: the radio has no DTCS</source>
        <translation>Tone %1: das Funkgerät hat kein DTCS</translation>
    </message>
    <message>
        <source>Tone %1 is no tone mode</source>
        <translation>Tone %1 ist kein Ton-Modus</translation>
    </message>
    <message>
        <source>Skip %1 is neither empty nor S</source>
        <translation>Skip %1 ist weder leer noch S</translation>
    </message>
    <message>
        <source>Duplex %1: the radio sends on the frequency it receives</source>
        <translation>Duplex %1: das Funkgerät sendet auf der Frequenz, auf der es empfängt</translation>
    </message>
    <message>
        <source>%1 FREQUENCY</source>
        <translation>%1 FREQUENZ</translation>
    </message>
    <message>
        <source>%1 DECODE</source>
        <translation>%1 RX-TON</translation>
    </message>
    <message>
        <source>%1 ENCODE</source>
        <translation>%1 TX-TON</translation>
    </message>
    <message>
        <source>%1 SCAN</source>
        <translation>%1 SUCHLAUF</translation>
    </message>
    <message>
        <source>%1 FREQUENCY %2</source>
        <translation>%1 FREQUENZ %2</translation>
    </message>
    <message>
        <source>%1 DECODE %2</source>
        <translation>%1 RX-TON %2</translation>
    </message>
    <message>
        <source>%1 ENCODE %2</source>
        <translation>%1 TX-TON %2</translation>
    </message>
    <message>
        <source>%1 SCAN %2</source>
        <translation>%1 SUCHLAUF %2</translation>
    </message>
    <message>
        <source>PKEY %1</source>
        <translation>P-TASTE %1</translation>
    </message>
    <message>
        <source>MODEL %1</source>
        <translation>MODELL %1</translation>
    </message>
    <message>
        <source>%1 (radio) %2 (table)</source>
        <translation>%1 (Funkgerät) %2 (Tabelle)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Can&apos;t paste into %1: not a list entry, or frequency out of range or Not step 5.0Khz</source>
        <translation>Einfügen in %1 nicht möglich: kein Listeneintrag, oder Frequenz außerhalb des Bereichs oder nicht im 5,0-kHz-Raster</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and was not pasted</source>
        <translation>%1 passte nicht in die Tabelle und wurde nicht eingefügt</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and were not pasted</source>
        <translation>%1 passten nicht in die Tabelle und wurden nicht eingefügt</translation>
    </message>
    <message>
        <source>1 row below %1</source>
        <translation>1 Zeile unter %1</translation>
    </message>
    <message>
        <source>%1 rows below %2</source>
        <translation>%1 Zeilen unter %2</translation>
    </message>
    <message>
        <source>1 column past %1</source>
        <translation>1 Spalte nach %1</translation>
    </message>
    <message>
        <source>%1 columns past %2</source>
        <translation>%1 Spalten nach %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>FREQUENZ</translation>
    </message>
    <message>
        <source>DECODE</source>
        <translation>RX-TON</translation>
    </message>
    <message>
        <source>ENCODE</source>
        <translation>TX-TON</translation>
    </message>
    <message>
        <source>SCAN</source>
        <translation>SUCHLAUF</translation>
    </message>
    <message>
        <source>Nothing was confirmed; the radio should be unchanged.</source>
        <translation>Nichts wurde bestätigt; das Funkgerät sollte unverändert sein.</translation>
    </message>
    <message>
        <source>%1 were confirmed, the end of the write was not: the radio may not keep them. Write again, or restore its backup.</source>
        <translation>%1 wurden bestätigt, das Ende des Schreibens nicht: das Funkgerät behält sie vielleicht nicht. Erneut schreiben oder die Sicherungskopie zurückschreiben.</translation>
    </message>
    <message>
        <source>%1 was confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 wurde bestätigt, %2 nicht: das Funkgerät kann Teile zweier Kanalpläne enthalten. Erneut schreiben oder die Sicherungskopie zurückschreiben.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 was not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 wurden bestätigt, %2 nicht: das Funkgerät kann Teile zweier Kanalpläne enthalten. Erneut schreiben oder die Sicherungskopie zurückschreiben.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 wurden bestätigt, %2 nicht: das Funkgerät kann Teile zweier Kanalpläne enthalten. Erneut schreiben oder die Sicherungskopie zurückschreiben.</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>geschrieben und verglichen</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>weicht ab: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 aus %2 importiert</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 Kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there. It has been removed from the recent files.</source>
        <translation>„%1“ ist nicht mehr vorhanden. Die Datei wurde aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Write to the radio again?</source>
        <translation>Erneut in das Funkgerät schreiben?</translation>
    </message>
    <message>
        <source>The radio was not written: %1.</source>
        <translation>Das Funkgerät wurde nicht beschrieben: %1.</translation>
    </message>
    <message>
        <source>To write without a backup, untick Program &gt; Back Up Radio Before Write.</source>
        <translation>Um ohne Sicherungskopie zu schreiben, Programmieren &gt; Funkgerät vor dem Schreiben sichern abwählen.</translation>
    </message>
    <message>
        <source>Write the backup %1 to the radio on COM%2?</source>
        <translation>Die Sicherungskopie %1 in das Funkgerät an COM%2 schreiben?</translation>
    </message>
    <message>
        <source>What the radio holds now is backed up first.</source>
        <translation>Was das Funkgerät jetzt enthält, wird zuerst gesichert.</translation>
    </message>
    <message>
        <source>The table agrees with %1.</source>
        <translation>Die Kanaltabelle stimmt mit %1 überein.</translation>
    </message>
    <message>
        <source>before write</source>
        <translation>vor dem Schreiben</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>vor dem Zurückschreiben</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Channel plan: %1</source>
        <translation>Kanalplan: %1</translation>
    </message>
    <message>
        <source>Date: %1     Model: %2     P Key: %3</source>
        <translation>Datum: %1     Modell: %2     P-Taste: %3</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>P Key</source>
        <translation>P-Taste</translation>
    </message>
    <message>
        <source>Flag %1</source>
        <translation>Schalter %1</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Adjust values</source>
        <translation>Abgleichwerte</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Wide frequency</source>
        <translation>Frequenz (breit)</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Max. Leistung</translation>
    </message>
    <message>
        <source>Min power</source>
        <translation>Min. Leistung</translation>
    </message>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Choose Port</source>
        <translation>Anschluss wählen</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Kein serieller Anschluss gefunden.</translation>
    </message>
    <message>
        <source>The port the radio is on:</source>
        <translation>Der Anschluss, an dem das Funkgerät hängt:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerätedatei</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Fester Name</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Backup to Radio</source>
        <translation>Sicherungskopie in das Funkgerät zurückschreiben</translation>
    </message>
    <message>
        <source>There is no backup of COM%1.</source>
        <translation>Es gibt keine Sicherungskopie von COM%1.</translation>
    </message>
    <message>
        <source>The backup to write to the radio on COM%1:</source>
        <translation>Die Sicherungskopie, die in das Funkgerät an COM%1 geschrieben wird:</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>First channels</source>
        <translation>Erste Kanäle</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Zurückschreiben...</translation>
    </message>
</context>
</TS>
