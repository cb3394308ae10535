<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Norvale</source>
        <translation>À propos de Norvale</translation>
    </message>
    <message>
        <source>Merlin PC Version %1</source>
        <translation>Merlin PC version %1</translation>
    </message>
    <message>
        <source>Norvale radio programming software
For the Merlin Zidivazeve 10-channel radio
Service: ask the shop that sold you the radio</source>
        <translation>Logiciel de programmation radio Norvale
Pour la radio 10 canaux Merlin Zidivazeve
Service : adressez-vous au magasin qui vous a vendu la radio</translation>
    </message>
    <message>
        <source>License: GNU General Public License, version 3 or later (%1).
This is free software; there is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence : GNU General Public License, version 3 ou ultérieure (%1).
Ceci est un logiciel libre ; il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
</context>
<context>
    <name>BenchDialog</name>
    <message>
        <source>Program Several Radios</source>
        <translation>Programmer plusieurs radios</translation>
    </message>
    <message>
        <source>Plan to write: </source>
        <translation>Plan à écrire : </translation>
    </message>
    <message>
        <source>the table (not saved to a file)</source>
        <translation>la table des canaux (non enregistrée dans un fichier)</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptateur</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <source>&amp;Back up first</source>
        <translation>&amp;Sauvegarder d&apos;abord</translation>
    </message>
    <message>
        <source>Read each radio into the backups folder before it is written; a radio that cannot be read is not written</source>
        <translation>Lire chaque radio dans le dossier des copies de sauvegarde avant de l&apos;écrire ; une radio illisible n&apos;est pas écrite</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>Read each radio back after the write and compare it with the plan</source>
        <translation>Relire chaque radio après l&apos;écriture et la comparer au plan de canaux</translation>
    </message>
    <message>
        <source>&amp;Keep going</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Watch the ticked ports: write every radio that appears on one (an adapter plugged in, or a radio switched on), then wait until it is pulled out or switched off before taking the next one there</source>
        <translation>Surveiller les ports cochés : écrire chaque radio qui y apparaît (adaptateur branché ou radio allumée), puis attendre qu&apos;elle soit débranchée ou éteinte avant de prendre la suivante sur ce port</translation>
    </message>
    <message>
        <source>Radios</source>
        <translation>Radios</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The radio now holds</source>
        <translation>La radio contient maintenant</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Open &amp;Log</source>
        <translation>Ouvrir le &amp;journal</translation>
    </message>
    <message>
        <source>: waiting for the next radio</source>
        <translation>: attend la radio suivante</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>: writing radio </source>
        <translation>: écriture de la radio </translation>
    </message>
    <message>
        <source>differs from the plan</source>
        <translation>diffère du plan de canaux</translation>
    </message>
    <message>
        <source> (not logged: </source>
        <translation> (non journalisé : </translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>le plan de canaux</translation>
    </message>
    <message>
        <source>Programming Log - </source>
        <translation>Journal de programmation - </translation>
    </message>
    <message>
        <source>There is no folder to keep the log in.</source>
        <translation>Il n&apos;y a aucun dossier où garder le journal.</translation>
    </message>
    <message>
        <source>No radio has been logged yet.</source>
        <translation>Aucune radio n&apos;a encore été journalisée.</translation>
    </message>
    <message>
        <source>: waiting for a radio</source>
        <translation>: attend une radio</translation>
    </message>
    <message>
        <source>: done; take the radio off</source>
        <translation>: terminé ; retirez la radio</translation>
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
        <translation> réussies, </translation>
    </message>
    <message>
        <source> failed</source>
        <translation> en échec</translation>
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
        <translation> FRÉQUENCE </translation>
    </message>
    <message>
        <source> DECODE </source>
        <translation> TON. RX </translation>
    </message>
    <message>
        <source> ENCODE </source>
        <translation> TON. TX </translation>
    </message>
    <message>
        <source> SCAN </source>
        <translation> BALAYAGE </translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare With %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <source>The table differs from %1 in %2 %3:</source>
        <translation>La table des canaux diffère de %1 en %2 %3 :</translation>
    </message>
    <message>
        <source>place</source>
        <translation>endroit</translation>
    </message>
    <message>
        <source>places</source>
        <translation>endroits</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>This plan</source>
        <translation>Ce plan</translation>
    </message>
    <message>
        <source>That plan</source>
        <translation>L&apos;autre plan</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Merlin Files (*.mrl)</source>
        <translation>Fichiers Merlin (*.mrl)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Channel Status</source>
        <translation>État des canaux</translation>
    </message>
    <message>
        <source>channel status</source>
        <translation>état des canaux</translation>
    </message>
    <message>
        <source>P Key List</source>
        <translation>Fonction de la touche P</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau plan de canaux</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un plan de canaux existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le plan de canaux actuel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le plan de canaux actuel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, son numéro de version et son copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer le plan de canaux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Upload the active data</source>
        <translation>Lire les canaux de la radio</translation>
    </message>
    <message>
        <source>Download the active data</source>
        <translation>Écrire les canaux dans la radio</translation>
    </message>
    <message>
        <source>Close the active program Exit</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>ComPort to search for.</source>
        <translation>Rechercher la radio sur les ports COM.</translation>
    </message>
    <message>
        <source>ComPort to stop for.</source>
        <translation>Arrêter la recherche du port COM.</translation>
    </message>
    <message>
        <source>Choose the port the radio is on from the list of ports.</source>
        <translation>Choisir dans la liste des ports celui de la radio.</translation>
    </message>
    <message>
        <source>Open a copy of a plan read from the radio</source>
        <translation>Ouvrir une copie de sauvegarde d&apos;un plan lu dans la radio</translation>
    </message>
    <message>
        <source>Import a channel list from a CSV file</source>
        <translation>Importer une liste de canaux d&apos;un fichier CSV</translation>
    </message>
    <message>
        <source>Export the channel table to a CSV file</source>
        <translation>Exporter la table des canaux dans un fichier CSV</translation>
    </message>
    <message>
        <source>Compare the radio with the active data</source>
        <translation>Comparer la radio avec la table des canaux</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>Ouvrir une copie de sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>Importer un CSV...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Pr&amp;ogram</source>
        <translation>&amp;Programmer</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Lire la radio</translation>
    </message>
    <message>
        <source>Write to Radio</source>
        <translation>Écrire dans la radio</translation>
    </message>
    <message>
        <source>Verify with Radio</source>
        <translation>Comparer avec la radio</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Recherche automatique</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Choose Port...</source>
        <translation>Choisir le port...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Norvale...</source>
        <translation>À &amp;propos de Norvale...</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Uplaod</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparer avec...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Back Up Radio Before Write</source>
        <translation>Sauvegarder la radio avant l&apos;écriture</translation>
    </message>
    <message>
        <source>Restore Backup to Radio...</source>
        <translation>Restaurer une copie de sauvegarde dans la radio...</translation>
    </message>
    <message>
        <source>Compare the table with a data file</source>
        <translation>Comparer la table avec un fichier</translation>
    </message>
    <message>
        <source>Write the channel sheet to a PDF file</source>
        <translation>Enregistrer la fiche des canaux dans un fichier PDF</translation>
    </message>
    <message>
        <source>Read the radio and keep a backup of it before every write</source>
        <translation>Avant chaque écriture, lire la radio et en garder une copie de sauvegarde</translation>
    </message>
    <message>
        <source>Write a backup of this port&apos;s radio back to it</source>
        <translation>Réécrire dans la radio de ce port une de ses copies de sauvegarde</translation>
    </message>
    <message>
        <source>Undo the last change to the plan</source>
        <translation>Annuler la dernière modification du plan de canaux</translation>
    </message>
    <message>
        <source>Make the change last undone again</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard and clear them</source>
        <translation>Copier les cellules sélectionnées dans le presse-papiers et les vider</translation>
    </message>
    <message>
        <source>Copy the selected cells to the clipboard</source>
        <translation>Copier les cellules sélectionnées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s cells into the table</source>
        <translation>Coller les cellules du presse-papiers dans la table des canaux</translation>
    </message>
    <message>
        <source>Clear the selected cells</source>
        <translation>Vider les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Select every cell of the table</source>
        <translation>Sélectionner toutes les cellules de la table des canaux</translation>
    </message>
    <message>
        <source>Read the radio&apos;s channels into the table</source>
        <translation>Lire les canaux de la radio dans la table des canaux</translation>
    </message>
    <message>
        <source>Write the table&apos;s channels to the radio</source>
        <translation>Écrire les canaux de la table dans la radio</translation>
    </message>
    <message>
        <source>Write the active data to several radios, or to radio after radio</source>
        <translation>Écrire les données actives dans plusieurs radios, ensemble ou l&apos;une après l&apos;autre</translation>
    </message>
    <message>
        <source>Open a plan opened or saved lately</source>
        <translation>Ouvrir un plan de canaux ouvert ou enregistré récemment</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Program Several Radios...</source>
        <translation>Programmer plusieurs radios...</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t Open COM Port!</source>
        <translation>Impossible d&apos;ouvrir le port COM !</translation>
    </message>
    <message>
        <source>Set did not end. Do you progress continuation?</source>
        <translation>La saisie n&apos;est pas terminée. Continuer quand même ?</translation>
    </message>
    <message>
        <source>UPLOAD COMPLETE</source>
        <translation>LECTURE TERMINÉE</translation>
    </message>
    <message>
        <source>DOWNLOAD COMPLETE</source>
        <translation>ÉCRITURE TERMINÉE</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not setp 5.0Khz</source>
        <translation>La fréquence est hors plage ou n&apos;est pas au pas de 5,0 kHz</translation>
    </message>
    <message>
        <source>Please Again !!</source>
        <translation>Veuillez réessayer !</translation>
    </message>
    <message>
        <source>Falcon RADIO ERROR !!</source>
        <translation>Falcon ERREUR DE LA RADIO !</translation>
    </message>
    <message>
        <source>Download CheckSum Value Error</source>
        <translation>Erreur de somme de contrôle lors du transfert</translation>
    </message>
    <message>
        <source>Timeout control thread create fail</source>
        <translation>Impossible de démarrer le thread de surveillance du délai</translation>
    </message>
    <message>
        <source>Timeout Occur, Check Power State</source>
        <translation>Délai dépassé, vérifiez que la radio est allumée</translation>
    </message>
    <message>
        <source>Successful connection!!</source>
        <translation>Connexion réussie !</translation>
    </message>
    <message>
        <source>Connection Failure!!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Stop connecting!!</source>
        <translation>Recherche de connexion arrêtée !</translation>
    </message>
    <message>
        <source>m_QueueRead FULL!</source>
        <translation>Tampon de réception m_QueueRead PLEIN !</translation>
    </message>
    <message>
        <source>Error while creating ThreadWatchComm, %1</source>
        <translation>Erreur lors de la création de ThreadWatchComm, %1</translation>
    </message>
    <message>
        <source>                   ComPort:%1</source>
        <translation>                   Port COM :%1</translation>
    </message>
    <message>
        <source>CHECKING : COM%1 , &apos;AUTO STOP&apos; Please Any Key </source>
        <translation>VÉRIFICATION : COM%1 , une touche pour ARRÊTER </translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>ce port n&apos;existe pas</translation>
    </message>
    <message>
        <source>opens</source>
        <translation>s&apos;ouvre</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ne s&apos;ouvre pas : %1</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <source>in use by another program: %1, process %2</source>
        <translation>utilisé par un autre programme : %1, processus %2</translation>
    </message>
    <message>
        <source>left in exclusive use by a program that ended without closing it; unplug the adapter, or restart the program at its other end</source>
        <translation>laissé en usage exclusif par un programme terminé sans le fermer ; débranchez l&apos;adaptateur ou redémarrez le programme à l&apos;autre bout</translation>
    </message>
    <message>
        <source>%1 (is the user in the &apos;dialout&apos; group? Log in again after adding it)</source>
        <translation>%1 (l&apos;utilisateur est-il dans le groupe « dialout » ? Reconnectez-vous après l&apos;ajout)</translation>
    </message>
    <message>
        <source>the port could not be saved (%1)</source>
        <translation>le port n&apos;a pas pu être enregistré (%1)</translation>
    </message>
    <message>
        <source>%1: the port could not be saved (%2)</source>
        <translation>%1 : le port n&apos;a pas pu être enregistré (%2)</translation>
    </message>
    <message>
        <source>USB adapter</source>
        <translation>adaptateur USB</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1, numéro de série %2</translation>
    </message>
    <message>
        <source>FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>PLAGE DE FRÉQUENCES : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz</source>
        <translation>PLAGE TOTALE : 26,3000 MHz ~ 30,0000 MHz</translation>
    </message>
    <message>
        <source>DECODE RANGE : 38 CTCSS</source>
        <translation>TONALITÉ RX : 38 CTCSS</translation>
    </message>
    <message>
        <source>ENCODE RANGE : 38 CTCSS</source>
        <translation>TONALITÉ TX : 38 CTCSS</translation>
    </message>
    <message>
        <source>SCAN MEMORY ON/OFF SELECT</source>
        <translation>BALAYAGE DU CANAL OUI/NON</translation>
    </message>
    <message>
        <source>Frequency is out of range or Not step 5.0Khz</source>
        <translation>La fréquence est hors plage ou n&apos;est pas au pas de 5,0 kHz</translation>
    </message>
    <message>
        <source>The channel plan has been changed.
Do you want to save the changes?</source>
        <translation>Le plan de canaux a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The radio agrees with the table.</source>
        <translation>La radio correspond à la table.</translation>
    </message>
    <message>
        <source>The radio differs from the table:</source>
        <translation>La radio diffère de la table :</translation>
    </message>
    <message>
        <source>The table was not exported:</source>
        <translation>La table n&apos;a pas été exportée :</translation>
    </message>
    <message>
        <source>Backup saved as %1</source>
        <translation>Copie de sauvegarde enregistrée sous %1</translation>
    </message>
    <message>
        <source>No backup folder: %1</source>
        <translation>Pas de dossier de copies de sauvegarde : %1</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible de créer le plan de canaux.</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation>Veuillez saisir un entier entre 0 et %1.</translation>
    </message>
    <message>
        <source>Can&apos;t read file.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>Can&apos;t read file. (%1)</source>
        <translation>Impossible de lire le fichier. (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bad file!.</source>
        <translation>« %1 » : fichier invalide !</translation>
    </message>
    <message>
        <source>An error occurred while reading &quot;%1&quot;: %2.</source>
        <translation>Une erreur est survenue lors de la lecture de « %1 » : %2.</translation>
    </message>
    <message>
        <source>Can&apos;t make file.</source>
        <translation>Impossible de créer le fichier.</translation>
    </message>
    <message>
        <source>Can&apos;t make file. (%1)</source>
        <translation>Impossible de créer le fichier. (%1)</translation>
    </message>
    <message>
        <source>An error occurred while writing &quot;%1&quot;: %2.</source>
        <translation>Une erreur est survenue lors de l&apos;écriture de « %1 » : %2.</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Copie de sauvegarde non enregistrée : %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep it in</source>
        <translation>il n&apos;y a pas de dossier personnel où la garder</translation>
    </message>
    <message>
        <source>the time of the read has no date</source>
        <translation>l&apos;heure de la lecture n&apos;a pas de date</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 est modifiable par d&apos;autres utilisateurs</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a link another user made in a shared folder</source>
        <translation>un lien créé par un autre utilisateur dans un dossier partagé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported:</source>
        <translation>« %1 » n&apos;a pas été importé :</translation>
    </message>
    <message>
        <source>too large for a channel list</source>
        <translation>trop grand pour une liste de canaux</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>no header line: the file holds no list</source>
        <translation>pas de ligne d&apos;en-tête : le fichier ne contient aucune liste</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>the header names %1 twice</source>
        <translation>l&apos;en-tête nomme %1 deux fois</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <translation>l&apos;en-tête n&apos;a pas de colonne %1</translation>
    </message>
    <message>
        <source>(more problems not listed)</source>
        <translation>(autres problèmes non listés)</translation>
    </message>
    <message>
        <source>Location %1 is not 0 to 9</source>
        <translation>Location %1 n&apos;est pas entre 0 et 9</translation>
    </message>
    <message>
        <source>Location %1 is also on line %2</source>
        <translation>Location %1 figure aussi à la ligne %2</translation>
    </message>
    <message>
        <source>Frequency %1 is not a frequency in MHz</source>
        <translation>Frequency %1 n&apos;est pas une fréquence en MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>Frequency %1 est hors de la bande, 26,3 à 30,0 MHz</translation>
    </message>
    <message>
        <source>Frequency %1 is not on the 5 kHz raster</source>
        <translation>Frequency %1 n&apos;est pas au pas de 5 kHz</translation>
    </message>
    <message>
        <source>%1 is outside the band, 26.3 to 30.0 MHz</source>
        <translation>%1 est hors de la bande, 26,3 à 30,0 MHz</translation>
    </message>
    <message>
        <source>%1 is not on the 5 kHz raster</source>
        <translation>%1 n&apos;est pas au pas de 5 kHz</translation>
    </message>
    <message>
        <source>%1 is not one of the radio&apos;s 38 tones</source>
        <translation>%1 n&apos;est pas l&apos;une des 38 tonalités CTCSS de la radio</translation>
    </message>
    <message>
        <source>CrossMode %1: the radio has no DTCS</source>
        <translation>CrossMode %1 : la radio n&apos;a pas de DTCS</translation>
    </message>
    <message>
        <source>CrossMode %1 is no cross mode</source>
        <translation>CrossMode %1 n&apos;est pas un mode croisé</translation>
    </message>
    <message>
        <source>Tone %1: the radio has no DTCS</source>
        <translation>Tone %1 : la radio n&apos;a pas de DTCS</translation>
    </message>
    <message>
        <source>Tone %1 is no tone mode</source>
        <translation>Tone %1 n&apos;est pas un mode de tonalité</translation>
    </message>
    <message>
        <source>Skip %1 is neither empty nor S</source>
        <translation>Skip %1 n&apos;est ni vide ni S</translation>
    </message>
    <message>
        <source>Duplex %1: the radio sends on the frequency it receives</source>
        <translation>Duplex %1 : la radio émet sur la fréquence où elle reçoit</translation>
    </message>
    <message>
        <source>%1 FREQUENCY</source>
        <translation>%1 FRÉQUENCE</translation>
    </message>
    <message>
        <source>%1 DECODE</source>
        <translation>%1 TON. RX</translation>
    </message>
    <message>
        <source>%1 ENCODE</source>
        <translation>%1 TON. TX</translation>
    </message>
    <message>
        <source>%1 SCAN</source>
        <translation>%1 BALAYAGE</translation>
    </message>
    <message>
        <source>%1 FREQUENCY %2</source>
        <translation>%1 FRÉQUENCE %2</translation>
    </message>
    <message>
        <source>%1 DECODE %2</source>
        <translation>%1 TON. RX %2</translation>
    </message>
    <message>
        <source>%1 ENCODE %2</source>
        <translation>%1 TON. TX %2</translation>
    </message>
    <message>
        <source>%1 SCAN %2</source>
        <translation>%1 BALAYAGE %2</translation>
    </message>
    <message>
        <source>PKEY %1</source>
        <translation>TOUCHE P %1</translation>
    </message>
    <message>
        <source>MODEL %1</source>
        <translation>MODÈLE %1</translation>
    </message>
    <message>
        <source>%1 (radio) %2 (table)</source>
        <translation>%1 (radio) %2 (table)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Can&apos;t paste into %1: not a list entry, or frequency out of range or Not step 5.0Khz</source>
        <translation>Impossible de coller dans %1 : pas une entrée de la liste, ou fréquence hors plage ou pas au pas de 5,0 kHz</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and was not pasted</source>
        <translation>%1 ne tenait pas dans la table et n&apos;a pas été collé</translation>
    </message>
    <message>
        <source>%1 did not fit in the table and were not pasted</source>
        <translation>%1 ne tenaient pas dans la table et n&apos;ont pas été collés</translation>
    </message>
    <message>
        <source>1 row below %1</source>
        <translation>1 ligne sous %1</translation>
    </message>
    <message>
        <source>%1 rows below %2</source>
        <translation>%1 lignes sous %2</translation>
    </message>
    <message>
        <source>1 column past %1</source>
        <translation>1 colonne après %1</translation>
    </message>
    <message>
        <source>%1 columns past %2</source>
        <translation>%1 colonnes après %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>FRÉQUENCE</translation>
    </message>
    <message>
        <source>DECODE</source>
        <translation>TON. RX</translation>
    </message>
    <message>
        <source>ENCODE</source>
        <translation>TON. TX</translation>
    </message>
    <message>
        <source>SCAN</source>
        <translation>BALAYAGE</translation>
    </message>
    <message>
        <source>Nothing was confirmed; the radio should be unchanged.</source>
        <translation>Rien n&apos;a été confirmé ; la radio devrait être inchangée.</translation>
    </message>
    <message>
        <source>%1 were confirmed, the end of the write was not: the radio may not keep them. Write again, or restore its backup.</source>
        <translation>%1 ont été confirmés, la fin de l&apos;écriture non : la radio peut ne pas les garder. Écrivez à nouveau ou restaurez sa copie de sauvegarde.</translation>
    </message>
    <message>
        <source>%1 was confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 a été confirmé, %2 non : la radio peut contenir des parties de deux plans. Écrivez à nouveau ou restaurez sa copie de sauvegarde.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 was not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 ont été confirmés, %2 non : la radio peut contenir des parties de deux plans. Écrivez à nouveau ou restaurez sa copie de sauvegarde.</translation>
    </message>
    <message>
        <source>%1 were confirmed, %2 were not: the radio may hold parts of two plans. Write again, or restore its backup.</source>
        <translation>%1 ont été confirmés, %2 non : la radio peut contenir des parties de deux plans. Écrivez à nouveau ou restaurez sa copie de sauvegarde.</translation>
    </message>
    <message>
        <source>written</source>
        <translation>écrite</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>écrite et comparée</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>diffère : %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec : %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 importé(s) depuis %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exporté(s) vers %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there. It has been removed from the recent files.</source>
        <translation>« %1 » n&apos;existe plus. Il a été retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>Write to the radio again?</source>
        <translation>Écrire à nouveau dans la radio ?</translation>
    </message>
    <message>
        <source>The radio was not written: %1.</source>
        <translation>La radio n&apos;a pas été écrite : %1.</translation>
    </message>
    <message>
        <source>To write without a backup, untick Program &gt; Back Up Radio Before Write.</source>
        <translation>Pour écrire sans copie de sauvegarde, décochez Programmer &gt; Sauvegarder la radio avant l&apos;écriture.</translation>
    </message>
    <message>
        <source>Write the backup %1 to the radio on COM%2?</source>
        <translation>Écrire la copie de sauvegarde %1 dans la radio sur COM%2 ?</translation>
    </message>
    <message>
        <source>What the radio holds now is backed up first.</source>
        <translation>Ce que la radio contient maintenant est d&apos;abord sauvegardé.</translation>
    </message>
    <message>
        <source>The table agrees with %1.</source>
        <translation>La table des canaux concorde avec %1.</translation>
    </message>
    <message>
        <source>before write</source>
        <translation>avant l&apos;écriture</translation>
    </message>
    <message>
        <source>before restore</source>
        <translation>avant la restauration</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lue</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Channel plan: %1</source>
        <translation>Plan de canaux : %1</translation>
    </message>
    <message>
        <source>Date: %1     Model: %2     P Key: %3</source>
        <translation>Date : %1     Modèle : %2     Touche P : %3</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>P Key</source>
        <translation>Touche P</translation>
    </message>
    <message>
        <source>Flag %1</source>
        <translation>Indicateur %1</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Adjust values</source>
        <translation>Valeurs de réglage</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Wide frequency</source>
        <translation>Fréquence (large)</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Puissance max.</translation>
    </message>
    <message>
        <source>Min power</source>
        <translation>Puissance min.</translation>
    </message>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>Le PDF n&apos;a pas pu être dessiné.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Choose Port</source>
        <translation>Choisir le port</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <source>The port the radio is on:</source>
        <translation>Le port de la radio :</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptateur</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nom stable</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Backup to Radio</source>
        <translation>Restaurer une copie de sauvegarde dans la radio</translation>
    </message>
    <message>
        <source>There is no backup of COM%1.</source>
        <translation>Il n&apos;y a aucune copie de sauvegarde de COM%1.</translation>
    </message>
    <message>
        <source>The backup to write to the radio on COM%1:</source>
        <translation>La copie de sauvegarde à écrire dans la radio sur COM%1 :</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Prise le</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>First channels</source>
        <translation>Premiers canaux</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
</context>
</TS>
