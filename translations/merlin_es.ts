<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Norvale</source>
        <translation>Acerca de Norvale</translation>
    </message>
    <message>
        <source>Merlin PC Version %1</source>
        <translation>Merlin PC versión %1</translation>
    </message>
    <message>
        <source>Norvale radio programming software
For the Merlin Zidivazeve 10-channel radio
Service: ask the shop that sold you the radio</source>
        <translation>Software de programación de radios Norvale
Para la radio de 10 canales Merlin Zidivazeve
Servicio: consulte a la tienda que le vendió la radio</translation>
    </message>
    <message>
        <source>License: GNU General Public License, version 3 or later (%1).
This is free software; there is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia: GNU General Public License, versión 3 o posterior (%1).
Esto es software libre; NO hay GARANTÍA, en la medida permitida por la ley.</translation>
    </message>
</context>
<context>
    <name>BenchDialog</name>
    <message>
        <source>Program Several Radios</source>
        <translation>Programar varias radios</translation>
    </message>
    <message>
        <source>Plan to write: </source>
        <translation>Plan que escribir: </translation>
    </message>
    <message>
        <source>the table (not saved to a file)</source>
        <translation>la tabla de canales (no guardada en un archivo)</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptador</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>No se encontró ningún puerto serie.</translation>
    </message>
    <message>
        <source>&amp;Back up first</source>
        <translation>Copia de &amp;seguridad antes</translation>
    </message>
    <message>
        <source>Read each radio into the backups folder before it is written; a radio that cannot be read is not written</source>
        <translation>Leer cada radio en la carpeta de copias de seguridad antes de escribirla; una radio que no se puede leer no se escribe</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>Read each radio back after the write and compare it with the plan</source>
        <translation>Volver a leer cada radio tras la escritura y compararla con el plan de canales</translation>
    </message>
    <message>
        <source>&amp;Keep going</source>
        <translation>Con&amp;tinuar</translation>
    </message>
    <message>
        <source>Watch the ticked ports: write every radio that appears on one (an adapter plugged in, or a radio switched on), then wait until it is pulled out or switched off before taking the next one there</source>
        <translation>Vigilar los puertos marcados: escribir cada radio que aparezca en uno (adaptador conectado o radio encendida) y esperar a que se desconecte o apague antes de tomar la siguiente en ese puerto</translation>
    </message>
    <message>
        <source>Radios</source>
        <translation>Radios</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The radio now holds</source>
        <translation>La radio contiene ahora</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Open &amp;Log</source>
        <translation>Abrir el &amp;registro</translation>
    </message>
    <message>
        <source>: waiting for the next radio</source>
        <translation>: esperando la siguiente radio</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>escribiendo</translation>
    </message>
    <message>
        <source>: writing radio </source>
        <translation>: escribiendo la radio </translation>
    </message>
    <message>
        <source>differs from the plan</source>
        <translation>difiere del plan de canales</translation>
    </message>
    <message>
        <source> (not logged: </source>
        <translation> (no registrado: </translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>el plan de canales</translation>
    </message>
    <message>
        <source>Programming Log - </source>
        <translation>Registro de programación - </translation>
    </message>
    <message>
        <source>There is no folder to keep the log in.</source>
        <translation>No hay ninguna carpeta donde guardar el registro.</translation>
    </message>
    <message>
        <source>No radio has been logged yet.</source>
        <translation>Todavía no se ha registrado ninguna radio.</translation>
    </message>
    <message>
        <source>: waiting for a radio</source>
        <translation>: esperando una radio</translation>
    </message>
    <message>
        <source>: done; take the radio off</source>
        <translation>: hecho; retire la radio</translation>
    </message>
    <message>
        <source> radio, </source>
        <translation> radio, </translation>
    </message>
    <message>
        <source> radios, </source>
        <translation> radios, </translation>
    </message>
    <message>
        <source> passed, </source>
        <translation> correctas, </translation>
    </message>
    <message>
        <source> failed</source>
        <translation> fallidas</translation>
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
        <translation> FRECUENCIA </translation>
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
        <translation> ESCANEO </translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With %1</source>
        <translation>Comparar con %1</translation>
    </message>
    <message>
        <source>The table differs from %1 in %2 %3:</source>
        <translation>La tabla de canales difiere de %1 en %2 %3:</translation>
    </message>
    <message>
        <source>place</source>
        <translation>lugar</translation>
    </message>
    <message>
        <source>places</source>
        <translation>lugares</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>This plan</source>
        <translation>Este plan</translation>
    </message>
    <message>
        <source>That plan</source>
        <translation>El otro plan</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Merlin Files (*.mrl)</source>
        <translation>Archivos Merlin (*.mrl)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Channel Status</source>
        <translation>Estado de los canales</translation>
    </message>
    <message>
        <source>channel status</source>
        <translation>estado de los canales</translation>
    </message>
    <message>
        <source>P Key List</source>
        <translation>Función de la tecla P</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Create a new document</source>
        <translation>Crear un nuevo plan de canales</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un plan de canales existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el plan de canales actual</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir el plan de canales actual</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si se guarda el plan de canales</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Upload the active data</source>
        <translation>Leer los canales de la radio</translation>
    </message>
    <message>
        <source>Download the active data</source>
        <translation>Escribir los canales en la radio</translation>
    </message>
    <message>
        <source>Close the active program Exit</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>ComPort to search for.</source>
        <translation>Buscar la radio en los puertos COM.</translation>
    </message>
    <message>
        <source>ComPort to stop for.</source>
        <translation>Detener la búsqueda del puerto COM.</translation>
    </message>
    <message>
        <source>Choose the port the radio is on from the list of ports.</source>
        <translation>Elegir de la lista de puertos el de la radio.</translation>
    </message>
    <message>
        <source>Open a copy of a plan read from the radio</source>
        <translation>Abrir una copia de seguridad de un plan leído de la radio</translation>
    </message>
    <message>
        <source>Import a channel list from a CSV file</source>
        <translation>Importar una lista de canales de un archivo CSV</translation>
    </message>
    <message>
        <source>Export the channel table to a CSV file</source>
        <translation>Exportar la tabla de canales a un archivo CSV</translation>
    </message>
    <message>
        <source>Compare the radio with the active data</source>
        <translation>Comparar la radio con la tabla de canales</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>Abrir copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>Importar CSV...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Pr&amp;ogram</source>
        <translation>&amp;Programar</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Leer de la radio</translation>
    </message>
    <message>
        <source>Write to Radio</source>
        <translation>Escribir en la radio</translation>
    </message>
    <message>
        <source>Verify with Radio</source>
        <translation>Comparar con la radio</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Búsqueda automática</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <source>Choose Port...</source>
        <translation>Elegir puerto...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Norvale...</source>
        <translation>&amp;Acerca de Norvale...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Uplaod</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparar con...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Back Up Radio Before Write</source>
        <translation>Copia de seguridad de la radio antes de escribir</translation>
    </message>
    <message>
        <source>Restore Backup to Radio...</source>
        <translation>Restaurar una copia de seguridad en la radio...</translation>
    </message>
    <message>
        <source>Compare the table with a data file</source>
        <translation>Comparar la tabla con un archivo</translation>
    </message>
    <message>
        <source>Write the channel sheet to a PDF file</source>
        <translation>Guardar la hoja de canales en un archivo PDF</translation>
    </message>
    <message>
        <source>Read the radio and keep a backup of it before every write</source>
        <translation>Antes de cada escritura, leer la radio y guardar una copia de seguridad</translation>
    </message>
    <message>
        <source>Write a backup of this port&apos;s radio back to it</source>
        <translation>Volver a escribir en la radio de este puerto una de sus copias de seguridad</translation>
    </message>
    <message>
        <source>Undo the last change to the plan</source>
        <translation>Deshacer el último cambio del plan de canales</translation>
    </message>
    <message>
        <source>Make the change last undone again</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard and clear them</source>
        <translation>Copiar las celdas seleccionadas al portapapeles y vaciarlas</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard</source>
        <translation>Copiar las celdas seleccionadas al portapapeles</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s cells into the table</source>
        <translation>Pegar las celdas del portapapeles en la tabla de canales</translation>
    </message>
    <message>
        <source>Clear the selected cells</source>
        <translation>Vaciar las celdas seleccionadas</translation>
    </message>
    <message>
        <source>Select every cell of the table</source>
        <translation>Seleccionar todas las celdas de la tabla de canales</translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels into the table</source>
        <translation>Leer los canales de la radio en la tabla de canales</translation>
    </message>
    <message>
        <source>Write the table&apos;s channels to the radio</source>
        <translation>Escribir los canales de la tabla en la radio</translation>
    </message>
    <message>
        <source>Write the active data to several radios, or to radio after radio</source>
        <translation>Escribir los datos activos en varias radios, a la vez o una tras otra</translation>
    </message>
    <message>
        <source>Open a plan opened or saved lately</source>
        <translation>Abrir un plan de canales abierto o guardado recientemente</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Program Several Radios...</source>
        <translation>Programar varias radios...</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t Open COM Port!</source>
        <translation>¡No se puede abrir el puerto COM!</translation>
    </message>
    <message>
        <source>Set did not end. Do you progress continuation?</source>
        <translation>La edición no ha terminado. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>UPLOAD COMPLETE</source>
        <translation>LECTURA COMPLETADA</translation>
    </message>
    <message>
        <source>DOWNLOAD COMPLETE</source>
        <translation>ESCRITURA COMPLETADA</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not setp 5.0Khz</source>
        <translation>La frecuencia está fuera de rango o no va en pasos de 5,0 kHz</translation>
    </message>
    <message>
        <source>Please Again !!</source>
        <translation>¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Falcon RADIO ERROR !!</source>
        <translation>Falcon ¡ERROR DE LA RADIO!</translation>
    </message>
    <message>
        <source>Download CheckSum Value Error</source>
        <translation>Error de suma de comprobación en la transferencia</translation>
    </message>
    <message>
        <source>Timeout control thread create fail</source>
        <translation>No se pudo crear el hilo de control del tiempo de espera</translation>
    </message>
    <message>
        <source>Timeout Occur, Check Power State</source>
        <translation>Tiempo agotado, compruebe que la radio esté encendida</translation>
    </message>
    <message>
        <source>Successful connection!!</source>
        <translation>¡Conexión establecida!</translation>
    </message>
    <message>
        <source>Connection Failure!!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <source>Stop connecting!!</source>
        <translation>¡Búsqueda de conexión detenida!</translation>
    </message>
    <message>
        <source>m_QueueRead FULL!</source>
        <translation>¡Búfer de recepción m_QueueRead LLENO!</translation>
    </message>
    <message>
        <source>Error while creating ThreadWatchComm, %1</source>
        <translation>Error al crear ThreadWatchComm, %1</translation>
    </message>
    <message>
        <source>                   ComPort:%1</source>
        <translation>                   Puerto COM:%1</translation>
    </message>
    <message>
        <source>CHECKING : COM%1 , &apos;AUTO STOP&apos; Please Any Key </source>
        <translation>COMPROBANDO : COM%1 , pulse una tecla para DETENER </translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>ese puerto no existe</translation>
    </message>
    <message>
        <source>opens</source>
        <translation>se abre</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>en uso por otro programa</translation>
    </message>
    <message>
        <source>in use by another program: %1, process %2</source>
        <translation>en uso por otro programa: %1, proceso %2</translation>
    </message>
    <message>
        <source>left in exclusive use by a program that ended without closing it; unplug the adapter, or restart the program at its other end</source>
        <translation>quedó en uso exclusivo por un programa que terminó sin cerrarlo; desconecte el adaptador o reinicie el programa del otro extremo</translation>
    </message>
    <message>
        <source>%1 (is the user in the &apos;dialout&apos; group? Log in again after adding it)</source>
        <translation>%1 (¿está el usuario en el grupo &apos;dialout&apos;? Vuelva a iniciar sesión tras añadirlo)</translation>
    </message>
    <message>
        <source>the port could not be saved (%1)</source>
        <translation>no se pudo guardar el puerto (%1)</translation>
    </message>
    <message>
        <source>%1: the port could not be saved (%2)</source>
        <translation>%1: no se pudo guardar el puerto (%2)</translation>
    </message>
    <message>
        <source>USB adapter</source>
        <translation>adaptador USB</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, número de serie %2</translation>
    </message>
    <message>
        <source>FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>RANGO DE FRECUENCIA : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>RANGO TOTAL : 26,3000 MHz ~ 30,0000 MHz</translation>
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
        <translation>ESCANEO DEL CANAL SÍ/NO</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not step 5.0Khz</source>
        <translation>La frecuencia está fuera de rango o no va en pasos de 5,0 kHz</translation>
    </message>
    <message>
        <source>The channel plan has been changed.
Do you want to save the changes?</source>
        <translation>El plan de canales ha cambiado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The radio agrees with the table.</source>
        <translation>La radio coincide con la tabla.</translation>
    </message>
    <message>
        <source>The radio differs from the table:</source>
        <translation>La radio difiere de la tabla:</translation>
    </message>
    <message>
        <source>The table was not exported:</source>
        <translation>La tabla no se exportó:</translation>
    </message>
    <message>
        <source>Backup saved as %1</source>
        <translation>Copia de seguridad guardada como %1</translation>
    </message>
    <message>
        <source>No backup folder: %1</source>
        <translation>No hay carpeta de copias de seguridad: %1</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo crear el plan de canales.</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation>Introduzca un número entero entre 0 y %1.</translation>
    </message>
    <message>
        <source>Can&apos;t read file.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Can&apos;t read file. (%1)</source>
        <translation>No se puede leer el archivo. (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bad file!.</source>
        <translation>«%1»: ¡archivo no válido!</translation>
    </message>
    <message>
        <source>An error occurred while reading &quot;%1&quot;: %2.</source>
        <translation>Se produjo un error al leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t make file.</source>
        <translation>No se puede crear el archivo.</translation>
    </message>
    <message>
        <source>Can&apos;t make file. (%1)</source>
        <translation>No se puede crear el archivo. (%1)</translation>
    </message>
    <message>
        <source>An error occurred while writing &quot;%1&quot;: %2.</source>
        <translation>Se produjo un error al escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Copia de seguridad no guardada: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>no hay carpeta personal donde guardarla</translation>
    </message>
    <message>
        <source>the time of the read has no date</source>
        <translation>la hora de la lectura no tiene fecha</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 puede ser modificado por otros usuarios</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder</source>
        <translation>un enlace creado por otro usuario en una carpeta compartida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported:</source>
        <translation>«%1» no se importó:</translation>
    </message>
    <message>
        <source>too large for a channel list</source>
        <translation>demasiado grande para una lista de canales</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>no header line: the file holds no list</source>
        <translation>no hay línea de encabezado: el archivo no contiene ninguna lista</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>el encabezado nombra %1 dos veces</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <translation>el encabezado no tiene columna %1</translation>
    </message>
    <message>
        <source>(more problems not listed)</source>
        <translation>(más problemas no listados)</translation>
    </message>
    <message>
        <source>Location %1 is not 0 to 9</source>
        <translation>Location %1 no está entre 0 y 9</translation>
    </message>
    <message>
        <source>Location %1 is also on line %2</source>
        <translation>Location %1 también está en la línea %2</translation>
    </message>
    <message>
        <source>Frequency %1 is not a frequency in MHz</source>
        <translation>Frequency %1 no es una frecuencia en MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>Frequency %1 está fuera de la banda, de 26,3 a 30,0 MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is not on the 5 kHz raster</source>
        <translation>Frequency %1 no va en pasos de 5 kHz</translation>
    </message>
    <message>
        <source>%1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>%1 está fuera de la banda, de 26,3 a 30,0 MHz</translation>
    </message>
    <message>
        <source>%1 is not on the 5 kHz raster</source>
        <translation>%1 no va en pasos de 5 kHz</translation>
    </message>
    <message>
        <source>%1 is not one of the radio&apos;s 38 tones</source>
        <translation>%1 no es uno de los 38 tonos CTCSS de la radio</translation>
    </message>
    <message>
        <source>CrossMode %1: the radio has no DTCS</source>
        <translation>CrossMode %1: la radio no tiene DTCS</translation>
    </message>
    <message>
        <source>CrossMode %1 is no cross mode</source>
        <translation>CrossMode %1 no es un modo cruzado</translation>
    </message>
    <message>
        <source>Tone %1: the radio has no DTCS</source>
        <translation>Tone %1: la radio no tiene DTCS</translation>
    </message>
    <message>
        <source>Tone %1 is no tone mode</source>
        <translation>Tone %1 no es un modo de tono</translation>
    </message>
    <message>
        <source>Skip %1 is neither empty nor S</source>
        <translation>Skip %1 no está vacío ni es S</translation>
    </message>
    <message>
        <source>Duplex %1: the radio sends on the frequency it receives</source>
        <translation>Duplex %1: la radio transmite en la frecuencia en la que recibe</translation>
    </message>
    <message>
        <source>%1 FREQUENCY</source>
        <translation>%1 FRECUENCIA</translation>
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
        <translation>%1 ESCANEO</translation>
    </message>
    <message>
        <source>%1 FREQUENCY %2</source>
        <translation>%1 FRECUENCIA %2</translation>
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
        <translation>%1 ESCANEO %2</translation>
    </message>
    <message>
        <source>PKEY %1</source>
        <translation>TECLA P %1</translation>
    </message>
    <message>
        <source>MODEL %1</source>
        <translation>MODELO %1</translation>
    </message>
    <message>
        <source>%1 (radio) %2 (table)</source>
        <translation>%1 (radio) %2 (tabla)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Can&apos;t paste into %1: not a list entry, or frequency out of range or Not step 5.0Khz</source>
        <translation>No se puede pegar en %1: no es una entrada de la lista, o la frecuencia está fuera de rango o no va en pasos de 5,0 kHz</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and was not pasted</source>
        <translation>%1 no cabía en la tabla y no se pegó</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and were not pasted</source>
        <translation>%1 no cabían en la tabla y no se pegaron</translation>
    </message>
    <message>
        <source>1 row below %1</source>
        <translation>1 fila debajo de %1</translation>
    </message>
    <message>
        <source>%1 rows below %2</source>
        <translation>%1 filas debajo de %2</translation>
    </message>
    <message>
        <source>1 column past %1</source>
        <translation>1 columna después de %1</translation>
    </message>
    <message>
        <source>%1 columns past %2</source>
        <translation>%1 columnas después de %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
        <translation>FRECUENCIA</translation>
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
        <translation>ESCANEO</translation>
    </message>
    <message>
        <source>Nothing was confirmed; the radio should be unchanged.</source>
        <translation>No se confirmó nada; la radio debería estar sin cambios.</translation>
    </message>
    <message>
        <source>%1 were confirmed, the end of the write was not: the radio may not keep them. Write again, or restore its backup.</source>
        <translation>%1 se confirmaron, el final de la escritura no: puede que la radio no los conserve. Escriba de nuevo o restaure su copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 was confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 se confirmó, %2 no: la radio puede contener partes de dos planes. Escriba de nuevo o restaure su copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 was not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 se confirmaron, %2 no: la radio puede contener partes de dos planes. Escriba de nuevo o restaure su copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 se confirmaron, %2 no: la radio puede contener partes de dos planes. Escriba de nuevo o restaure su copia de seguridad.</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escrita</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>escrita y comparada</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>difiere: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 importados de %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportados a %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there. It has been removed from the recent files.</source>
        <translation>«%1» ya no existe. Se ha quitado de los archivos recientes.</translation>
    </message>
    <message>
        <source>Write to the radio again?</source>
        <translation>¿Escribir de nuevo en la radio?</translation>
    </message>
    <message>
        <source>The radio was not written: %1.</source>
        <translation>La radio no se escribió: %1.</translation>
    </message>
    <message>
        <source>To write without a backup, untick Program &gt; Back Up Radio Before Write.</source>
        <translation>Para escribir sin copia de seguridad, desmarque Programar &gt; Copia de seguridad de la radio antes de escribir.</translation>
    </message>
    <message>
        <source>Write the backup %1 to the radio on COM%2?</source>
        <translation>¿Escribir la copia de seguridad %1 en la radio de COM%2?</translation>
    </message>
    <message>
        <source>What the radio holds now is backed up first.</source>
        <translation>Lo que la radio contiene ahora se copia antes.</translation>
    </message>
    <message>
        <source>The table agrees with %1.</source>
        <translation>La tabla de canales coincide con %1.</translation>
    </message>
    <message>
        <source>before write</source>
        <translation>antes de escribir</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>antes de restaurar</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leída</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Channel plan: %1</source>
        <translation>Plan de canales: %1</translation>
    </message>
    <message>
        <source>Date: %1     Model: %2     P Key: %3</source>
        <translation>Fecha: %1     Modelo: %2     Tecla P: %3</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>P Key</source>
        <translation>Tecla P</translation>
    </message>
    <message>
        <source>Flag %1</source>
        <translation>Indicador %1</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Adjust values</source>
        <translation>Valores de ajuste</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Wide frequency</source>
        <translation>Frecuencia (ancha)</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Potencia máx.</translation>
    </message>
    <message>
        <source>Min power</source>
        <translation>Potencia mín.</translation>
    </message>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>No se pudo dibujar el PDF.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Choose Port</source>
        <translation>Elegir puerto</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>No se encontró ningún puerto serie.</translation>
    </message>
    <message>
        <source>The port the radio is on:</source>
        <translation>El puerto de la radio:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptador</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nombre estable</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Backup to Radio</source>
        <translation>Restaurar una copia de seguridad en la radio</translation>
    </message>
    <message>
        <source>There is no backup of COM%1.</source>
        <translation>No hay ninguna copia de seguridad de COM%1.</translation>
    </message>
    <message>
        <source>The backup to write to the radio on COM%1:</source>
        <translation>La copia de seguridad que escribir en la radio de COM%1:</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Hecha el</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>First channels</source>
        <translation>Primeros canales</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
</context>
</TS>
