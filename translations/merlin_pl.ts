<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Norvale</source>
        <translation>O programie Norvale</translation>
    </message>
    <message>
        <source>Merlin PC Version %1</source>
        <translation>Merlin PC wersja %1</translation>
    </message>
    <message>
        <source>Norvale radio programming software
For the Merlin Zidivazeve 10-channel radio
Service: ask the shop that sold you the radio</source>
        <translation>Oprogramowanie Norvale do programowania radiotelefonów
Dla 10-kanałowego radiotelefonu Merlin Zidivazeve
Serwis: zwróć się do sklepu, w którym kupiono radiotelefon</translation>
    </message>
    <message>
        <source>License: GNU General Public License, version 3 or later (%1).
This is free software; there is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencja: GNU General Public License, wersja 3 lub późniejsza (%1).
To jest wolne oprogramowanie; BRAK GWARANCJI w zakresie dozwolonym przez prawo.</translation>
    </message>
</context>
<context>
    <name>BenchDialog</name>
    <message>
        <source>Program Several Radios</source>
        <translation>Programowanie kilku radiotelefonów</translation>
    </message>
    <message>
        <source>Plan to write: </source>
        <translation>Plan do zapisania: </translation>
    </message>
    <message>
        <source>the table (not saved to a file)</source>
        <translation>tabela kanałów (niezapisana w pliku)</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porty</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Nie znaleziono portu szeregowego.</translation>
    </message>
    <message>
        <source>&amp;Back up first</source>
        <translation>Najpierw &amp;kopia zapasowa</translation>
    </message>
    <message>
        <source>Read each radio into the backups folder before it is written; a radio that cannot be read is not written</source>
        <translation>Odczytaj każdy radiotelefon do folderu kopii zapasowych przed zapisem; radiotelefon, którego nie da się odczytać, nie jest zapisywany</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Porównaj</translation>
    </message>
    <message>
        <source>Read each radio back after the write and compare it with the plan</source>
        <translation>Odczytaj każdy radiotelefon po zapisie i porównaj z planem kanałów</translation>
    </message>
    <message>
        <source>&amp;Keep going</source>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>Watch the ticked ports: write every radio that appears on one (an adapter plugged in, or a radio switched on), then wait until it is pulled out or switched off before taking the next one there</source>
        <translation>Obserwuj zaznaczone porty: zapisz każdy radiotelefon, który się na nich pojawi (podłączony adapter lub włączony radiotelefon), potem czekaj, aż zostanie odłączony lub wyłączony, zanim weźmiesz tam następny</translation>
    </message>
    <message>
        <source>Radios</source>
        <translation>Radiotelefony</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>The radio now holds</source>
        <translation>Radiotelefon zawiera teraz</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Open &amp;Log</source>
        <translation>Otwórz &amp;dziennik</translation>
    </message>
    <message>
        <source>: waiting for the next radio</source>
        <translation>: czeka na następny radiotelefon</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>zapis</translation>
    </message>
    <message>
        <source>: writing radio </source>
        <translation>: zapis radiotelefonu </translation>
    </message>
    <message>
        <source>differs from the plan</source>
        <translation>różni się od planu kanałów</translation>
    </message>
    <message>
        <source> (not logged: </source>
        <translation> (nie zapisano w dzienniku: </translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>plan kanałów</translation>
    </message>
    <message>
        <source>Programming Log - </source>
        <translation>Dziennik programowania - </translation>
    </message>
    <message>
        <source>There is no folder to keep the log in.</source>
        <translation>Brak folderu na dziennik.</translation>
    </message>
    <message>
        <source>No radio has been logged yet.</source>
        <translation>Nie zapisano jeszcze żadnego radiotelefonu.</translation>
    </message>
    <message>
        <source>: waiting for a radio</source>
        <translation>: czeka na radiotelefon</translation>
    </message>
    <message>
        <source>: done; take the radio off</source>
        <translation>: gotowe; odłącz radiotelefon</translation>
    </message>
    <message>
        <source> radio, </source>
        <translation> radiotelefon, </translation>
    </message>
    <message>
        <source> radios, </source>
        <translation> radiotel., </translation>
    </message>
    <message>
        <source> passed, </source>
        <translation> udanych, </translation>
    </message>
    <message>
        <source> failed</source>
        <translation> nieudanych</translation>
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
        <translation> CZĘSTOTLIWOŚĆ </translation>
    </message>
    <message>
        <source> DECODE </source>
        <translation> TON RX </translation>
    </message>
    <message>
        <source> ENCODE </source>
        <translation> TON TX </translation>
    </message>
    <message>
        <source> SCAN </source>
        <translation> SKANOWANIE </translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With %1</source>
        <translation>Porównaj z %1</translation>
    </message>
    <message>
        <source>The table differs from %1 in %2 %3:</source>
        <translation>Tabela kanałów różni się od %1 w %2 %3:</translation>
    </message>
    <message>
        <source>place</source>
        <translation>miejscu</translation>
    </message>
    <message>
        <source>places</source>
        <translation>miejscach</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>This plan</source>
        <translation>Ten plan</translation>
    </message>
    <message>
        <source>That plan</source>
        <translation>Tamten plan</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Merlin Files (*.mrl)</source>
        <translation>Pliki Merlin (*.mrl)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Channel Status</source>
        <translation>Stan kanałów</translation>
    </message>
    <message>
        <source>channel status</source>
        <translation>stan kanałów</translation>
    </message>
    <message>
        <source>P Key List</source>
        <translation>Funkcja przycisku P</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Create a new document</source>
        <translation>Utwórz nowy plan kanałów</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Otwórz istniejący plan kanałów</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Zapisz bieżący plan kanałów</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Drukuj bieżący plan kanałów</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Pokaż informacje o programie, numer wersji i prawa autorskie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Zakończ program; pyta o zapisanie planu kanałów</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Upload the active data</source>
        <translation>Odczytaj kanały z radiotelefonu</translation>
    </message>
    <message>
        <source>Download the active data</source>
        <translation>Zapisz kanały do radiotelefonu</translation>
    </message>
    <message>
        <source>Close the active program Exit</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>ComPort to search for.</source>
        <translation>Wyszukaj radiotelefon na portach COM.</translation>
    </message>
    <message>
        <source>ComPort to stop for.</source>
        <translation>Zatrzymaj wyszukiwanie portu COM.</translation>
    </message>
    <message>
        <source>Choose the port the radio is on from the list of ports.</source>
        <translation>Wybierz z listy portów port radiotelefonu.</translation>
    </message>
    <message>
        <source>Open a copy of a plan read from the radio</source>
        <translation>Otwórz kopię zapasową planu odczytanego z radiotelefonu</translation>
    </message>
    <message>
        <source>Import a channel list from a CSV file</source>
        <translation>Importuj listę kanałów z pliku CSV</translation>
    </message>
    <message>
        <source>Export the channel table to a CSV file</source>
        <translation>Eksportuj tabelę kanałów do pliku CSV</translation>
    </message>
    <message>
        <source>Compare the radio with the active data</source>
        <translation>Porównaj radiotelefon z tabelą kanałów</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>Otwórz kopię zapasową...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>Importuj CSV...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Eksportuj CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Pr&amp;ogram</source>
        <translation>P&amp;rogramowanie</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Odczytaj z radiotelefonu</translation>
    </message>
    <message>
        <source>Write to Radio</source>
        <translation>Zapisz do radiotelefonu</translation>
    </message>
    <message>
        <source>Verify with Radio</source>
        <translation>Porównaj z radiotelefonem</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Wyszukaj automatycznie</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Zatrzymaj wyszukiwanie</translation>
    </message>
    <message>
        <source>Choose Port...</source>
        <translation>Wybierz port...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About Norvale...</source>
        <translation>&amp;O programie Norvale...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Uplaod</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Porównaj z...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Eksportuj PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Back Up Radio Before Write</source>
        <translation>Kopia zapasowa radiotelefonu przed zapisem</translation>
    </message>
    <message>
        <source>Restore Backup to Radio...</source>
        <translation>Przywróć kopię zapasową do radiotelefonu...</translation>
    </message>
    <message>
        <source>Compare the table with a data file</source>
        <translation>Porównaj tabelę z plikiem</translation>
    </message>
    <message>
        <source>Write the channel sheet to a PDF file</source>
        <translation>Zapisz arkusz kanałów do pliku PDF</translation>
    </message>
    <message>
        <source>Read the radio and keep a backup of it before every write</source>
        <translation>Przed każdym zapisem odczytaj radiotelefon i zachowaj jego kopię zapasową</translation>
    </message>
    <message>
        <source>Write a backup of this port&apos;s radio back to it</source>
        <translation>Zapisz z powrotem do radiotelefonu na tym porcie jego kopię zapasową</translation>
    </message>
    <message>
        <source>Undo the last change to the plan</source>
        <translation>Cofnij ostatnią zmianę planu kanałów</translation>
    </message>
    <message>
        <source>Make the change last undone again</source>
        <translation>Ponów ostatnio cofniętą zmianę</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard and clear them</source>
        <translation>Kopiuj zaznaczone komórki do schowka i wyczyść je</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard</source>
        <translation>Kopiuj zaznaczone komórki do schowka</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s cells into the table</source>
        <translation>Wklej komórki ze schowka do tabeli kanałów</translation>
    </message>
    <message>
        <source>Clear the selected cells</source>
        <translation>Wyczyść zaznaczone komórki</translation>
    </message>
    <message>
        <source>Select every cell of the table</source>
        <translation>Zaznacz wszystkie komórki tabeli kanałów</translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels into the table</source>
        <translation>Odczytaj kanały z radiotelefonu do tabeli kanałów</translation>
    </message>
    <message>
        <source>Write the table&apos;s channels to the radio</source>
        <translation>Zapisz kanały z tabeli do radiotelefonu</translation>
    </message>
    <message>
        <source>Write the active data to several radios, or to radio after radio</source>
        <translation>Zapisz aktywne dane do kilku radiotelefonów, jednocześnie lub po kolei</translation>
    </message>
    <message>
        <source>Open a plan opened or saved lately</source>
        <translation>Otwórz ostatnio otwarty lub zapisany plan kanałów</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Ostatnie pliki</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>W&amp;klej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Program Several Radios...</source>
        <translation>Programuj kilka radiotelefonów...</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t Open COM Port!</source>
        <translation>Nie można otworzyć portu COM!</translation>
    </message>
    <message>
        <source>Set did not end. Do you progress continuation?</source>
        <translation>Edycja nie została zakończona. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>UPLOAD COMPLETE</source>
        <translation>ODCZYT ZAKOŃCZONY</translation>
    </message>
    <message>
        <source>DOWNLOAD COMPLETE</source>
        <translation>ZAPIS ZAKOŃCZONY</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not setp 5.0Khz</source>
        <translation>Częstotliwość jest poza zakresem lub nie leży w rastrze 5,0 kHz</translation>
    </message>
    <message>
        <source>Please Again !!</source>
        <translation>Spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Falcon RADIO ERROR !!</source>
        <translation>Falcon BŁĄD RADIOTELEFONU!</translation>
    </message>
    <message>
        <source>Download CheckSum Value Error</source>
        <translation>Błąd sumy kontrolnej podczas transmisji</translation>
    </message>
    <message>
        <source>Timeout control thread create fail</source>
        <translation>Nie można utworzyć wątku kontroli czasu</translation>
    </message>
    <message>
        <source>Timeout Occur, Check Power State</source>
        <translation>Przekroczono czas, sprawdź, czy radiotelefon jest włączony</translation>
    </message>
    <message>
        <source>Successful connection!!</source>
        <translation>Połączono!</translation>
    </message>
    <message>
        <source>Connection Failure!!</source>
        <translation>Połączenie nie powiodło się!</translation>
    </message>
    <message>
        <source>Stop connecting!!</source>
        <translation>Wyszukiwanie połączenia zatrzymane!</translation>
    </message>
    <message>
        <source>m_QueueRead FULL!</source>
        <translation>Bufor odbioru m_QueueRead PEŁNY!</translation>
    </message>
    <message>
        <source>Error while creating ThreadWatchComm, %1</source>
        <translation>Błąd podczas tworzenia ThreadWatchComm, %1</translation>
    </message>
    <message>
        <source>                   ComPort:%1</source>
        <translation>                   Port COM:%1</translation>
    </message>
    <message>
        <source>CHECKING : COM%1 , &apos;AUTO STOP&apos; Please Any Key </source>
        <translation>SPRAWDZANIE : COM%1 , dowolny klawisz ZATRZYMUJE </translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>nie ma takiego portu</translation>
    </message>
    <message>
        <source>opens</source>
        <translation>otwiera się</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>używany przez inny program</translation>
    </message>
    <message>
        <source>in use by another program: %1, process %2</source>
        <translation>używany przez inny program: %1, proces %2</translation>
    </message>
    <message>
        <source>left in exclusive use by a program that ended without closing it; unplug the adapter, or restart the program at its other end</source>
        <translation>pozostawiony w wyłącznym użyciu przez program zakończony bez zamknięcia go; odłącz adapter lub uruchom ponownie program po drugiej stronie</translation>
    </message>
    <message>
        <source>%1 (is the user in the &apos;dialout&apos; group? Log in again after adding it)</source>
        <translation>%1 (czy użytkownik należy do grupy „dialout”? Po dodaniu zaloguj się ponownie)</translation>
    </message>
    <message>
        <source>the port could not be saved (%1)</source>
        <translation>nie udało się zapisać portu (%1)</translation>
    </message>
    <message>
        <source>%1: the port could not be saved (%2)</source>
        <translation>%1: nie udało się zapisać portu (%2)</translation>
    </message>
    <message>
        <source>USB adapter</source>
        <translation>adapter USB</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numer seryjny %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, numer seryjny %2</translation>
    </message>
    <message>
        <source>FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>ZAKRES CZĘSTOTLIWOŚCI : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>CAŁY ZAKRES : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>DECODE RANGE : 38 CTCSS</source>
        <translation>TON RX : 38 CTCSS</translation>
    </message>
    <message>
        <source>ENCODE RANGE : 38 CTCSS</source>
        <translation>TON TX : 38 CTCSS</translation>
    </message>
    <message>
        <source>SCAN MEMORY ON/OFF SELECT</source>
        <translation>SKANOWANIE KANAŁU TAK/NIE</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not step 5.0Khz</source>
        <translation>Częstotliwość jest poza zakresem lub nie leży w rastrze 5,0 kHz</translation>
    </message>
    <message>
        <source>The channel plan has been changed.
Do you want to save the changes?</source>
        <translation>Plan kanałów został zmieniony.
Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>The radio agrees with the table.</source>
        <translation>Radiotelefon zgadza się z tabelą.</translation>
    </message>
    <message>
        <source>The radio differs from the table:</source>
        <translation>Radiotelefon różni się od tabeli:</translation>
    </message>
    <message>
        <source>The table was not exported:</source>
        <translation>Tabela nie została wyeksportowana:</translation>
    </message>
    <message>
        <source>Backup saved as %1</source>
        <translation>Kopię zapasową zapisano jako %1</translation>
    </message>
    <message>
        <source>No backup folder: %1</source>
        <translation>Brak folderu kopii zapasowych: %1</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Nie udało się utworzyć planu kanałów.</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation>Wprowadź liczbę całkowitą od 0 do %1.</translation>
    </message>
    <message>
        <source>Can&apos;t read file.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>Can&apos;t read file. (%1)</source>
        <translation>Nie można odczytać pliku. (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bad file!.</source>
        <translation>„%1” – nieprawidłowy plik!</translation>
    </message>
    <message>
        <source>An error occurred while reading &quot;%1&quot;: %2.</source>
        <translation>Wystąpił błąd podczas odczytu „%1”: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t make file.</source>
        <translation>Nie można utworzyć pliku.</translation>
    </message>
    <message>
        <source>Can&apos;t make file. (%1)</source>
        <translation>Nie można utworzyć pliku. (%1)</translation>
    </message>
    <message>
        <source>An error occurred while writing &quot;%1&quot;: %2.</source>
        <translation>Wystąpił błąd podczas zapisu „%1”: %2.</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Nie zapisano kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>brak folderu domowego, w którym można ją przechowywać</translation>
    </message>
    <message>
        <source>the time of the read has no date</source>
        <translation>czas odczytu nie ma daty</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 jest zapisywalny przez innych użytkowników</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder</source>
        <translation>dowiązanie utworzone przez innego użytkownika we wspólnym folderze</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported:</source>
        <translation>„%1” nie został zaimportowany:</translation>
    </message>
    <message>
        <source>too large for a channel list</source>
        <translation>za duży jak na listę kanałów</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>no header line: the file holds no list</source>
        <translation>brak wiersza nagłówka: plik nie zawiera listy</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>pole w cudzysłowie nie jest zamknięte</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>nagłówek wymienia %1 dwa razy</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <translation>nagłówek nie ma kolumny %1</translation>
    </message>
    <message>
        <source>(more problems not listed)</source>
        <translation>(pozostałe problemy pominięto)</translation>
    </message>
    <message>
        <source>Location %1 is not 0 to 9</source>
        <translation>Location %1 nie mieści się w zakresie 0–9</translation>
    </message>
    <message>
        <source>Location %1 is also on line %2</source>
        <translation>Location %1 występuje też w wierszu %2</translation>
    </message>
    <message>
        <source>Frequency %1 is not a frequency in MHz</source>
        <translation>Frequency %1 nie jest częstotliwością w MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>Frequency %1 leży poza pasmem 26,3–30,0 MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is not on the 5 kHz raster</source>
        <translation>Frequency %1 nie leży w rastrze 5 kHz</translation>
    </message>
    <message>
        <source>%1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>%1 leży poza pasmem 26,3–30,0 MHz</translation>
    </message>
    <message>
        <source>%1 is not on the 5 kHz raster</source>
        <translation>%1 nie leży w rastrze 5 kHz</translation>
    </message>
    <message>
        <source>%1 is not one of the radio&apos;s 38 tones</source>
        <translation>%1 nie jest jednym z 38 tonów CTCSS radiotelefonu</translation>
    </message>
    <message>
        <source>CrossMode %1: the radio has no DTCS</source>
        <translation>CrossMode %1: radiotelefon nie ma DTCS</translation>
    </message>
    <message>
        <source>CrossMode %1 is no cross mode</source>
        <translation>CrossMode %1 nie jest trybem krzyżowym</translation>
    </message>
    <message>
        <source>Tone %1: the radio has no DTCS</source>
        <translation>Tone %1: radiotelefon nie ma DTCS</translation>
    </message>
    <message>
        <source>Tone %1 is no tone mode</source>
        <translation>Tone %1 nie jest trybem tonu</translation>
    </message>
    <message>
        <source>Skip %1 is neither empty nor S</source>
        <translation>Skip %1 nie jest ani puste, ani S</translation>
    </message>
    <message>
        <source>Duplex %1: the radio sends on the frequency it receives</source>
        <translation>Duplex %1: radiotelefon nadaje na częstotliwości, na której odbiera</translation>
    </message>
    <message>
        <source>%1 FREQUENCY</source>
        <translation>%1 CZĘSTOTLIWOŚĆ</translation>
    </message>
    <message>
        <source>%1 DECODE</source>
        <translation>%1 TON RX</translation>
    </message>
    <message>
        <source>%1 ENCODE</source>
        <translation>%1 TON TX</translation>
    </message>
    <message>
        <source>%1 SCAN</source>
        <translation>%1 SKANOWANIE</translation>
    </message>
    <message>
        <source>%1 FREQUENCY %2</source>
        <translation>%1 CZĘSTOTLIWOŚĆ %2</translation>
    </message>
    <message>
        <source>%1 DECODE %2</source>
        <translation>%1 TON RX %2</translation>
    </message>
    <message>
        <source>%1 ENCODE %2</source>
        <translation>%1 TON TX %2</translation>
    </message>
    <message>
        <source>%1 SCAN %2</source>
        <translation>%1 SKANOWANIE %2</translation>
    </message>
    <message>
        <source>PKEY %1</source>
        <translation>PRZYCISK P %1</translation>
    </message>
    <message>
        <source>MODEL %1</source>
        <translation>MODEL %1</translation>
    </message>
    <message>
        <source>%1 (radio) %2 (table)</source>
        <translation>%1 (radiotelefon) %2 (tabela)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Can&apos;t paste into %1: not a list entry, or frequency out of range or Not step 5.0Khz</source>
        <translation>Nie można wkleić do %1: to nie jest pozycja listy albo częstotliwość jest poza zakresem lub nie leży w rastrze 5,0 kHz</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and was not pasted</source>
        <translation>%1 – nie zmieścił się w tabeli i nie został wklejony</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and were not pasted</source>
        <translation>%1 – nie zmieściły się w tabeli i nie zostały wklejone</translation>
    </message>
    <message>
        <source>1 row below %1</source>
        <translation>1 wiersz poniżej %1</translation>
    </message>
    <message>
        <source>%1 rows below %2</source>
        <translation>wiersze poniżej %2 (%1)</translation>
    </message>
    <message>
        <source>1 column past %1</source>
        <translation>1 kolumna za %1</translation>
    </message>
    <message>
        <source>%1 columns past %2</source>
        <translation>kolumny za %2 (%1)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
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
        <translation>CZĘSTOTLIWOŚĆ</translation>
    </message>
    <message>
        <source>DECODE</source>
        <translation>TON RX</translation>
    </message>
    <message>
        <source>ENCODE</source>
        <translation>TON TX</translation>
    </message>
    <message>
        <source>SCAN</source>
        <translation>SKANOWANIE</translation>
    </message>
    <message>
        <source>Nothing was confirmed; the radio should be unchanged.</source>
        <translation>Nic nie zostało potwierdzone; radiotelefon powinien być bez zmian.</translation>
    </message>
    <message>
        <source>%1 were confirmed, the end of the write was not: the radio may not keep them. Write again, or restore its backup.</source>
        <translation>%1 potwierdzono, końca zapisu nie: radiotelefon może ich nie zachować. Zapisz ponownie lub przywróć kopię zapasową.</translation>
    </message>
    <message>
        <source>%1 was confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 potwierdzono, %2 nie: radiotelefon może zawierać części dwóch planów. Zapisz ponownie lub przywróć kopię zapasową.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 was not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 potwierdzono, %2 nie: radiotelefon może zawierać części dwóch planów. Zapisz ponownie lub przywróć kopię zapasową.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 potwierdzono, %2 nie: radiotelefon może zawierać części dwóch planów. Zapisz ponownie lub przywróć kopię zapasową.</translation>
    </message>
    <message>
        <source>written</source>
        <translation>zapisano</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>zapisano i porównano</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>różni się: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>niepowodzenie: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>Zaimportowano %1 z %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Wyeksportowano %1 do %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 kanał</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 kan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there. It has been removed from the recent files.</source>
        <translation>„%1” już nie istnieje. Usunięto go z ostatnich plików.</translation>
    </message>
    <message>
        <source>Write to the radio again?</source>
        <translation>Zapisać ponownie do radiotelefonu?</translation>
    </message>
    <message>
        <source>The radio was not written: %1.</source>
        <translation>Radiotelefon nie został zapisany: %1.</translation>
    </message>
    <message>
        <source>To write without a backup, untick Program &gt; Back Up Radio Before Write.</source>
        <translation>Aby zapisać bez kopii zapasowej, odznacz Programowanie &gt; Kopia zapasowa radiotelefonu przed zapisem.</translation>
    </message>
    <message>
        <source>Write the backup %1 to the radio on COM%2?</source>
        <translation>Zapisać kopię zapasową %1 do radiotelefonu na COM%2?</translation>
    </message>
    <message>
        <source>What the radio holds now is backed up first.</source>
        <translation>Obecna zawartość radiotelefonu zostanie najpierw zapisana w kopii zapasowej.</translation>
    </message>
    <message>
        <source>The table agrees with %1.</source>
        <translation>Tabela kanałów zgadza się z %1.</translation>
    </message>
    <message>
        <source>before write</source>
        <translation>przed zapisem</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>przed przywróceniem</translation>
    </message>
    <message>
        <source>read</source>
        <translation>odczyt</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Channel plan: %1</source>
        <translation>Plan kanałów: %1</translation>
    </message>
    <message>
        <source>Date: %1     Model: %2     P Key: %3</source>
        <translation>Data: %1     Model: %2     Przycisk P: %3</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>P Key</source>
        <translation>Przycisk P</translation>
    </message>
    <message>
        <source>Flag %1</source>
        <translation>Flaga %1</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Adjust values</source>
        <translation>Wartości strojenia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Wide frequency</source>
        <translation>Częstotliwość (szeroka)</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Moc maks.</translation>
    </message>
    <message>
        <source>Min power</source>
        <translation>Moc min.</translation>
    </message>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>Nie udało się narysować pliku PDF.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Choose Port</source>
        <translation>Wybór portu</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Nie znaleziono portu szeregowego.</translation>
    </message>
    <message>
        <source>The port the radio is on:</source>
        <translation>Port, do którego podłączono radiotelefon:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Stała nazwa</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Backup to Radio</source>
        <translation>Przywróć kopię zapasową do radiotelefonu</translation>
    </message>
    <message>
        <source>There is no backup of COM%1.</source>
        <translation>Brak kopii zapasowej z COM%1.</translation>
    </message>
    <message>
        <source>The backup to write to the radio on COM%1:</source>
        <translation>Kopia zapasowa do zapisania do radiotelefonu na COM%1:</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Wykonano</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>First channels</source>
        <translation>Pierwsze kanały</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Przywróć...</translation>
    </message>
</context>
</TS>
