<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Norvale</source>
        <translation>Informazioni su Norvale</translation>
    </message>
    <message>
        <source>Merlin PC Version %1</source>
        <translation>Merlin PC versione %1</translation>
    </message>
    <message>
        <source>Norvale radio programming software
For the Merlin Zidivazeve 10-channel radio
Service: ask the shop that sold you the radio</source>
        <translation>Software di programmazione radio Norvale
Per la radio a 10 canali Merlin Zidivazeve
Assistenza: rivolgersi al negozio che ha venduto la radio</translation>
    </message>
    <message>
        <source>License: GNU General Public License, version 3 or later (%1).
This is free software; there is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenza: GNU General Public License, versione 3 o successiva (%1).
Questo è software libero; NON c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
</context>
<context>
    <name>BenchDialog</name>
    <message>
        <source>Program Several Radios</source>
        <translation>Programma più radio</translation>
    </message>
    <message>
        <source>Plan to write: </source>
        <translation>Piano da scrivere: </translation>
    </message>
    <message>
        <source>the table (not saved to a file)</source>
        <translation>la tabella dei canali (non salvata in un file)</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adattatore</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Nessuna porta seriale trovata.</translation>
    </message>
    <message>
        <source>&amp;Back up first</source>
        <translation>Prima fai il &amp;backup</translation>
    </message>
    <message>
        <source>Read each radio into the backups folder before it is written; a radio that cannot be read is not written</source>
        <translation>Leggi ogni radio nella cartella delle copie di backup prima di scriverla; una radio che non si può leggere non viene scritta</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Confronta</translation>
    </message>
    <message>
        <source>Read each radio back after the write and compare it with the plan</source>
        <translation>Rileggi ogni radio dopo la scrittura e confrontala con il piano dei canali</translation>
    </message>
    <message>
        <source>&amp;Keep going</source>
        <translation>Con&amp;tinua</translation>
    </message>
    <message>
        <source>Watch the ticked ports: write every radio that appears on one (an adapter plugged in, or a radio switched on), then wait until it is pulled out or switched off before taking the next one there</source>
        <translation>Sorveglia le porte spuntate: scrivi ogni radio che vi compare (adattatore collegato o radio accesa), poi attendi che venga scollegata o spenta prima di passare alla successiva su quella porta</translation>
    </message>
    <message>
        <source>Radios</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>The radio now holds</source>
        <translation>La radio ora contiene</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Open &amp;Log</source>
        <translation>Apri il &amp;registro</translation>
    </message>
    <message>
        <source>: waiting for the next radio</source>
        <translation>: in attesa della radio successiva</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>: writing radio </source>
        <translation>: scrittura della radio </translation>
    </message>
    <message>
        <source>differs from the plan</source>
        <translation>differisce dal piano dei canali</translation>
    </message>
    <message>
        <source> (not logged: </source>
        <translation> (non registrato: </translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>il piano dei canali</translation>
    </message>
    <message>
        <source>Programming Log - </source>
        <translation>Registro di programmazione - </translation>
    </message>
    <message>
        <source>There is no folder to keep the log in.</source>
        <translation>Non c&apos;è una cartella in cui tenere il registro.</translation>
    </message>
    <message>
        <source>No radio has been logged yet.</source>
        <translation>Nessuna radio è stata ancora registrata.</translation>
    </message>
    <message>
        <source>: waiting for a radio</source>
        <translation>: in attesa di una radio</translation>
    </message>
    <message>
        <source>: done; take the radio off</source>
        <translation>: fatto; togli la radio</translation>
    </message>
    <message>
        <source> radio, </source>
        <translation> radio, </translation>
    </message>
    <message>
        <source> radios, </source>
        <translation> radio, </translation>
    </message>
    <message>
        <source> passed, </source>
        <translation> riuscite, </translation>
    </message>
    <message>
        <source> failed</source>
        <translation> non riuscite</translation>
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
        <translation>CAN</translation>
    </message>
    <message>
        <source> FREQUENCY </source>
        <translation> FREQUENZA </translation>
    </message>
    <message>
        <source> DECODE </source>
        <translation> TONO RX </translation>
    </message>
    <message>
        <source> ENCODE </source>
        <translation> TONO TX </translation>
    </message>
    <message>
        <source> SCAN </source>
        <translation> SCANSIONE </translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With %1</source>
        <translation>Confronta con %1</translation>
    </message>
    <message>
        <source>The table differs from %1 in %2 %3:</source>
        <translation>La tabella dei canali differisce da %1 in %2 %3:</translation>
    </message>
    <message>
        <source>place</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>places</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>This plan</source>
        <translation>Questo piano</translation>
    </message>
    <message>
        <source>That plan</source>
        <translation>L&apos;altro piano</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Merlin Files (*.mrl)</source>
        <translation>File Merlin (*.mrl)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Channel Status</source>
        <translation>Stato dei canali</translation>
    </message>
    <message>
        <source>channel status</source>
        <translation>stato dei canali</translation>
    </message>
    <message>
        <source>P Key List</source>
        <translation>Funzione del tasto P</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Create a new document</source>
        <translation>Crea un nuovo piano dei canali</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Apri un piano dei canali esistente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Salva il piano dei canali attuale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Stampa il piano dei canali attuale</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Esci dall&apos;applicazione; chiede di salvare il piano dei canali</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Upload the active data</source>
        <translation>Leggi i canali dalla radio</translation>
    </message>
    <message>
        <source>Download the active data</source>
        <translation>Scrivi i canali nella radio</translation>
    </message>
    <message>
        <source>Close the active program Exit</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>ComPort to search for.</source>
        <translation>Cerca la radio sulle porte COM.</translation>
    </message>
    <message>
        <source>ComPort to stop for.</source>
        <translation>Ferma la ricerca della porta COM.</translation>
    </message>
    <message>
        <source>Choose the port the radio is on from the list of ports.</source>
        <translation>Scegli dall&apos;elenco delle porte quella della radio.</translation>
    </message>
    <message>
        <source>Open a copy of a plan read from the radio</source>
        <translation>Apri una copia di backup di un piano letto dalla radio</translation>
    </message>
    <message>
        <source>Import a channel list from a CSV file</source>
        <translation>Importa un elenco di canali da un file CSV</translation>
    </message>
    <message>
        <source>Export the channel table to a CSV file</source>
        <translation>Esporta la tabella dei canali in un file CSV</translation>
    </message>
    <message>
        <source>Compare the radio with the active data</source>
        <translation>Confronta la radio con la tabella dei canali</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>Apri copia di backup...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>Importa CSV...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Pr&amp;ogram</source>
        <translation>&amp;Programma</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Leggi dalla radio</translation>
    </message>
    <message>
        <source>Write to Radio</source>
        <translation>Scrivi nella radio</translation>
    </message>
    <message>
        <source>Verify with Radio</source>
        <translation>Confronta con la radio</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Ricerca automatica</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Ferma la ricerca</translation>
    </message>
    <message>
        <source>Choose Port...</source>
        <translation>Scegli la porta...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Norvale...</source>
        <translation>Informazioni &amp;su Norvale...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Uplaod</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Confronta con...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Esporta PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Back Up Radio Before Write</source>
        <translation>Backup della radio prima della scrittura</translation>
    </message>
    <message>
        <source>Restore Backup to Radio...</source>
        <translation>Ripristina una copia di backup nella radio...</translation>
    </message>
    <message>
        <source>Compare the table with a data file</source>
        <translation>Confronta la tabella con un file</translation>
    </message>
    <message>
        <source>Write the channel sheet to a PDF file</source>
        <translation>Salva la scheda dei canali in un file PDF</translation>
    </message>
    <message>
        <source>Read the radio and keep a backup of it before every write</source>
        <translation>Prima di ogni scrittura, leggi la radio e conservane una copia di backup</translation>
    </message>
    <message>
        <source>Write a backup of this port&apos;s radio back to it</source>
        <translation>Riscrivi nella radio di questa porta una sua copia di backup</translation>
    </message>
    <message>
        <source>Undo the last change to the plan</source>
        <translation>Annulla l&apos;ultima modifica al piano dei canali</translation>
    </message>
    <message>
        <source>Make the change last undone again</source>
        <translation>Ripeti l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard and clear them</source>
        <translation>Copia le celle selezionate negli appunti e le svuota</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard</source>
        <translation>Copia le celle selezionate negli appunti</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s cells into the table</source>
        <translation>Incolla le celle degli appunti nella tabella dei canali</translation>
    </message>
    <message>
        <source>Clear the selected cells</source>
        <translation>Svuota le celle selezionate</translation>
    </message>
    <message>
        <source>Select every cell of the table</source>
        <translation>Seleziona tutte le celle della tabella dei canali</translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels into the table</source>
        <translation>Leggi i canali dalla radio nella tabella dei canali</translation>
    </message>
    <message>
        <source>Write the table&apos;s channels to the radio</source>
        <translation>Scrivi i canali della tabella nella radio</translation>
    </message>
    <message>
        <source>Write the active data to several radios, or to radio after radio</source>
        <translation>Scrivi i dati attivi in più radio, insieme o una dopo l&apos;altra</translation>
    </message>
    <message>
        <source>Open a plan opened or saved lately</source>
        <translation>Apri un piano dei canali aperto o salvato di recente</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Program Several Radios...</source>
        <translation>Programma più radio...</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t Open COM Port!</source>
        <translation>Impossibile aprire la porta COM!</translation>
    </message>
    <message>
        <source>Set did not end. Do you progress continuation?</source>
        <translation>L&apos;inserimento non è terminato. Continuare comunque?</translation>
    </message>
    <message>
        <source>UPLOAD COMPLETE</source>
        <translation>LETTURA COMPLETATA</translation>
    </message>
    <message>
        <source>DOWNLOAD COMPLETE</source>
        <translation>SCRITTURA COMPLETATA</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not setp 5.0Khz</source>
        <translation>La frequenza è fuori gamma o non è a passi di 5,0 kHz</translation>
    </message>
    <message>
        <source>Please Again !!</source>
        <translation>Riprovare!</translation>
    </message>
    <message>
        <source>Falcon RADIO ERROR !!</source>
        <translation>Falcon ERRORE DELLA RADIO!</translation>
    </message>
    <message>
        <source>Download CheckSum Value Error</source>
        <translation>Errore di checksum nel trasferimento</translation>
    </message>
    <message>
        <source>Timeout control thread create fail</source>
        <translation>Impossibile avviare il thread di controllo del timeout</translation>
    </message>
    <message>
        <source>Timeout Occur, Check Power State</source>
        <translation>Tempo scaduto, controllare che la radio sia accesa</translation>
    </message>
    <message>
        <source>Successful connection!!</source>
        <translation>Connessione riuscita!</translation>
    </message>
    <message>
        <source>Connection Failure!!</source>
        <translation>Connessione non riuscita!</translation>
    </message>
    <message>
        <source>Stop connecting!!</source>
        <translation>Ricerca della connessione interrotta!</translation>
    </message>
    <message>
        <source>m_QueueRead FULL!</source>
        <translation>Buffer di ricezione m_QueueRead PIENO!</translation>
    </message>
    <message>
        <source>Error while creating ThreadWatchComm, %1</source>
        <translation>Errore nella creazione di ThreadWatchComm, %1</translation>
    </message>
    <message>
        <source>                   ComPort:%1</source>
        <translation>                   Porta COM:%1</translation>
    </message>
    <message>
        <source>CHECKING : COM%1 , &apos;AUTO STOP&apos; Please Any Key </source>
        <translation>VERIFICA : COM%1 , un tasto qualsiasi per FERMARE </translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>questa porta non esiste</translation>
    </message>
    <message>
        <source>opens</source>
        <translation>si apre</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>non si apre: %1</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in uso da un altro programma</translation>
    </message>
    <message>
        <source>in use by another program: %1, process %2</source>
        <translation>in uso da un altro programma: %1, processo %2</translation>
    </message>
    <message>
        <source>left in exclusive use by a program that ended without closing it; unplug the adapter, or restart the program at its other end</source>
        <translation>lasciata in uso esclusivo da un programma terminato senza chiuderla; scollegare l&apos;adattatore o riavviare il programma all&apos;altro capo</translation>
    </message>
    <message>
        <source>%1 (is the user in the &apos;dialout&apos; group? Log in again after adding it)</source>
        <translation>%1 (l&apos;utente è nel gruppo &apos;dialout&apos;? Dopo averlo aggiunto, accedere di nuovo)</translation>
    </message>
    <message>
        <source>the port could not be saved (%1)</source>
        <translation>non è stato possibile salvare la porta (%1)</translation>
    </message>
    <message>
        <source>%1: the port could not be saved (%2)</source>
        <translation>%1: non è stato possibile salvare la porta (%2)</translation>
    </message>
    <message>
        <source>USB adapter</source>
        <translation>adattatore USB</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, numero di serie %2</translation>
    </message>
    <message>
        <source>FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>GAMMA DI FREQUENZA : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>GAMMA TOTALE : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>DECODE RANGE : 38 CTCSS</source>
        <translation>TONO RX : 38 CTCSS</translation>
    </message>
    <message>
        <source>ENCODE RANGE : 38 CTCSS</source>
        <translation>TONO TX : 38 CTCSS</translation>
    </message>
    <message>
        <source>SCAN MEMORY ON/OFF SELECT</source>
        <translation>SCANSIONE DEL CANALE SÌ/NO</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not step 5.0Khz</source>
        <translation>La frequenza è fuori gamma o non è a passi di 5,0 kHz</translation>
    </message>
    <message>
        <source>The channel plan has been changed.
Do you want to save the changes?</source>
        <translation>Il piano dei canali è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The radio agrees with the table.</source>
        <translation>La radio corrisponde alla tabella.</translation>
    </message>
    <message>
        <source>The radio differs from the table:</source>
        <translation>La radio differisce dalla tabella:</translation>
    </message>
    <message>
        <source>The table was not exported:</source>
        <translation>La tabella non è stata esportata:</translation>
    </message>
    <message>
        <source>Backup saved as %1</source>
        <translation>Copia di backup salvata come %1</translation>
    </message>
    <message>
        <source>No backup folder: %1</source>
        <translation>Nessuna cartella per le copie di backup: %1</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossibile creare il piano dei canali.</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation>Inserire un numero intero tra 0 e %1.</translation>
    </message>
    <message>
        <source>Can&apos;t read file.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Can&apos;t read file. (%1)</source>
        <translation>Impossibile leggere il file. (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bad file!.</source>
        <translation>&quot;%1&quot;: file non valido!</translation>
    </message>
    <message>
        <source>An error occurred while reading &quot;%1&quot;: %2.</source>
        <translation>Si è verificato un errore durante la lettura di &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t make file.</source>
        <translation>Impossibile creare il file.</translation>
    </message>
    <message>
        <source>Can&apos;t make file. (%1)</source>
        <translation>Impossibile creare il file. (%1)</translation>
    </message>
    <message>
        <source>An error occurred while writing &quot;%1&quot;: %2.</source>
        <translation>Si è verificato un errore durante la scrittura di &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Copia di backup non salvata: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>non esiste una cartella home in cui conservarla</translation>
    </message>
    <message>
        <source>the time of the read has no date</source>
        <translation>l&apos;ora della lettura non ha una data</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 è scrivibile da altri utenti</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder</source>
        <translation>un collegamento creato da un altro utente in una cartella condivisa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported:</source>
        <translation>&quot;%1&quot; non è stato importato:</translation>
    </message>
    <message>
        <source>too large for a channel list</source>
        <translation>troppo grande per un elenco di canali</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>no header line: the file holds no list</source>
        <translation>nessuna riga d&apos;intestazione: il file non contiene un elenco</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>l&apos;intestazione nomina %1 due volte</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <translation>l&apos;intestazione non ha la colonna %1</translation>
    </message>
    <message>
        <source>(more problems not listed)</source>
        <translation>(altri problemi non elencati)</translation>
    </message>
    <message>
        <source>Location %1 is not 0 to 9</source>
        <translation>Location %1 non è tra 0 e 9</translation>
    </message>
    <message>
        <source>Location %1 is also on line %2</source>
        <translation>Location %1 compare anche alla riga %2</translation>
    </message>
    <message>
        <source>Frequency %1 is not a frequency in MHz</source>
        <translation>Frequency %1 non è una frequenza in MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>Frequency %1 è fuori banda, da 26,3 a 30,0 MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is not on the 5 kHz raster</source>
        <translation>Frequency %1 non è a passi di 5 kHz</translation>
    </message>
    <message>
        <source>%1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>%1 è fuori banda, da 26,3 a 30,0 MHz</translation>
    </message>
    <message>
        <source>%1 is not on the 5 kHz raster</source>
        <translation>%1 non è a passi di 5 kHz</translation>
    </message>
    <message>
        <source>%1 is not one of the radio&apos;s 38 tones</source>
        <translation>%1 non è uno dei 38 toni CTCSS della radio</translation>
    </message>
    <message>
        <source>CrossMode %1: the radio has no DTCS</source>
        <translation>CrossMode %1: la radio non ha il DTCS</translation>
    </message>
    <message>
        <source>CrossMode %1 is no cross mode</source>
        <translation>CrossMode %1 non è una modalità incrociata</translation>
    </message>
    <message>
        <source>Tone %1: the radio has no DTCS</source>
        <translation>Tone %1: la radio non ha il DTCS</translation>
    </message>
    <message>
        <source>Tone %1 is no tone mode</source>
        <translation>Tone %1 non è una modalità di tono</translation>
    </message>
    <message>
        <source>Skip %1 is neither empty nor S</source>
        <translation>Skip %1 non è né vuoto né S</translation>
    </message>
    <message>
        <source>Duplex %1: the radio sends on the frequency it receives</source>
        <translation>Duplex %1: la radio trasmette sulla frequenza su cui riceve</translation>
    </message>
    <message>
        <source>%1 FREQUENCY</source>
        <translation>%1 FREQUENZA</translation>
    </message>
    <message>
        <source>%1 DECODE</source>
        <translation>%1 TONO RX</translation>
    </message>
    <message>
        <source>%1 ENCODE</source>
        <translation>%1 TONO TX</translation>
    </message>
    <message>
        <source>%1 SCAN</source>
        <translation>%1 SCANSIONE</translation>
    </message>
    <message>
        <source>%1 FREQUENCY %2</source>
        <translation>%1 FREQUENZA %2</translation>
    </message>
    <message>
        <source>%1 DECODE %2</source>
        <translation>%1 TONO RX %2</translation>
    </message>
    <message>
        <source>%1 ENCODE %2</source>
        <translation>%1 TONO TX %2</translation>
    </message>
    <message>
        <source>%1 SCAN %2</source>
        <translation>%1 SCANSIONE %2</translation>
    </message>
    <message>
        <source>PKEY %1</source>
        <translation>TASTO P %1</translation>
    </message>
    <message>
        <source>MODEL %1</source>
        <translation>MODELLO %1</translation>
    </message>
    <message>
        <source>%1 (radio) %2 (table)</source>
        <translation>%1 (radio) %2 (tabella)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Can&apos;t paste into %1: not a list entry, or frequency out of range or Not step 5.0Khz</source>
        <translation>Impossibile incollare in %1: non è una voce dell&apos;elenco, oppure la frequenza è fuori gamma o non è a passi di 5,0 kHz</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and was not pasted</source>
        <translation>%1 non entrava nella tabella e non è stato incollato</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and were not pasted</source>
        <translation>%1 non entravano nella tabella e non sono stati incollati</translation>
    </message>
    <message>
        <source>1 row below %1</source>
        <translation>1 riga sotto %1</translation>
    </message>
    <message>
        <source>%1 rows below %2</source>
        <translation>%1 righe sotto %2</translation>
    </message>
    <message>
        <source>1 column past %1</source>
        <translation>1 colonna dopo %1</translation>
    </message>
    <message>
        <source>%1 columns past %2</source>
        <translation>%1 colonne dopo %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
        <translation>FREQUENZA</translation>
    </message>
    <message>
        <source>DECODE</source>
        <translation>TONO RX</translation>
    </message>
    <message>
        <source>ENCODE</source>
        <translation>TONO TX</translation>
    </message>
    <message>
        <source>SCAN</source>
        <translation>SCANSIONE</translation>
    </message>
    <message>
        <source>Nothing was confirmed; the radio should be unchanged.</source>
        <translation>Nulla è stato confermato; la radio dovrebbe essere invariata.</translation>
    </message>
    <message>
        <source>%1 were confirmed, the end of the write was not: the radio may not keep them. Write again, or restore its backup.</source>
        <translation>%1 sono stati confermati, la fine della scrittura no: la radio potrebbe non conservarli. Scrivi di nuovo o ripristina la sua copia di backup.</translation>
    </message>
    <message>
        <source>%1 was confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 è stato confermato, %2 no: la radio potrebbe contenere parti di due piani. Scrivi di nuovo o ripristina la sua copia di backup.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 was not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 sono stati confermati, %2 no: la radio potrebbe contenere parti di due piani. Scrivi di nuovo o ripristina la sua copia di backup.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 sono stati confermati, %2 no: la radio potrebbe contenere parti di due piani. Scrivi di nuovo o ripristina la sua copia di backup.</translation>
    </message>
    <message>
        <source>written</source>
        <translation>scritta</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>scritta e confrontata</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>differisce: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>non riuscita: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 importati da %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 esportati in %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 canale</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there. It has been removed from the recent files.</source>
        <translation>«%1» non esiste più. È stato rimosso dai file recenti.</translation>
    </message>
    <message>
        <source>Write to the radio again?</source>
        <translation>Scrivere di nuovo nella radio?</translation>
    </message>
    <message>
        <source>The radio was not written: %1.</source>
        <translation>La radio non è stata scritta: %1.</translation>
    </message>
    <message>
        <source>To write without a backup, untick Program &gt; Back Up Radio Before Write.</source>
        <translation>Per scrivere senza copia di backup, deseleziona Programma &gt; Backup della radio prima della scrittura.</translation>
    </message>
    <message>
        <source>Write the backup %1 to the radio on COM%2?</source>
        <translation>Scrivere la copia di backup %1 nella radio su COM%2?</translation>
    </message>
    <message>
        <source>What the radio holds now is backed up first.</source>
        <translation>Il contenuto attuale della radio viene prima salvato in una copia di backup.</translation>
    </message>
    <message>
        <source>The table agrees with %1.</source>
        <translation>La tabella dei canali concorda con %1.</translation>
    </message>
    <message>
        <source>before write</source>
        <translation>prima della scrittura</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>prima del ripristino</translation>
    </message>
    <message>
        <source>read</source>
        <translation>letta</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Channel plan: %1</source>
        <translation>Piano dei canali: %1</translation>
    </message>
    <message>
        <source>Date: %1     Model: %2     P Key: %3</source>
        <translation>Data: %1     Modello: %2     Tasto P: %3</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>P Key</source>
        <translation>Tasto P</translation>
    </message>
    <message>
        <source>Flag %1</source>
        <translation>Flag %1</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Adjust values</source>
        <translation>Valori di regolazione</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Wide frequency</source>
        <translation>Frequenza (larga)</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Potenza max.</translation>
    </message>
    <message>
        <source>Min power</source>
        <translation>Potenza min.</translation>
    </message>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>Non è stato possibile disegnare il PDF.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Choose Port</source>
        <translation>Scegli la porta</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Nessuna porta seriale trovata.</translation>
    </message>
    <message>
        <source>The port the radio is on:</source>
        <translation>La porta della radio:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adattatore</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nome stabile</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Backup to Radio</source>
        <translation>Ripristina una copia di backup nella radio</translation>
    </message>
    <message>
        <source>There is no backup of COM%1.</source>
        <translation>Non c&apos;è alcuna copia di backup di COM%1.</translation>
    </message>
    <message>
        <source>The backup to write to the radio on COM%1:</source>
        <translation>La copia di backup da scrivere nella radio su COM%1:</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Eseguita il</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>First channels</source>
        <translation>Primi canali</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Ripristina...</translation>
    </message>
</context>
</TS>
