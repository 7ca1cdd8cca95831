<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ActivityCatalogue</name>
    <message>
        <location filename="../src/core/activity_catalogue.cpp" line="+14"/>
        <source>- Multiplication / Division</source>
        <translation>- Multiplication / division</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Multiplication</source>
        <translation>- Multiplication</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Addition</source>
        <translation>- Addition</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Division</source>
        <translation>- Division</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Subtraction</source>
        <translation>- Soustraction</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Addition / Subtraction</source>
        <translation>- Addition / soustraction</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Mix-Up</source>
        <translation>- Mélimélo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Riri Dove </source>
        <translation>- Riri Dove </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Duru Vevodudi </source>
        <translation>- Duru Vevodudi </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>- Mix All</source>
        <translation>- Toutes les opérations</translation>
    </message>
</context>
<context>
    <name>ActivityTexts</name>
    <message>
        <location filename="../src/activity/activity_form.cpp" line="+361"/>
        <location filename="../src/activity/activity_texts.cpp" line="+28"/>
        <location filename="../src/games/game_form.cpp" line="+353"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location filename="../src/activity/activity_texts.cpp" line="+1"/>
        <location filename="../src/games/game_form.cpp" line="+1"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location filename="../src/activity/activity_texts.cpp" line="-6"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 of %2 answered</source>
        <translation>%1 sur %2 faites</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question %1 of %2: %3</source>
        <translation>Question %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right. %1</source>
        <translation>C&apos;est juste. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not right, try again. %1</source>
        <translation>Ce n&apos;est pas juste, essaie encore. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Still not right, try again. %1</source>
        <translation>Toujours pas juste, essaie encore. %1</translation>
    </message>
</context>
<context>
    <name>ConfirmExit</name>
    <message>
        <location filename="../src/widgets/confirm_exit.h" line="+11"/>
        <source>Do you really want to exit?</source>
        <translation>Veux-tu vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CountryNames</name>
    <message>
        <location filename="../src/activity/country_names.cpp" line="+12"/>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U. S. A.</source>
        <translation>États-Unis</translation>
    </message>
</context>
<context>
    <name>DamagedFileKeeper</name>
    <message>
        <location filename="../src/core/damaged_file_keeper.cpp" line="+122"/>
        <source>The unreadable file was moved to %1</source>
        <extracomment>%1 is the file&apos;s new path</extracomment>
        <translation>Le fichier illisible a été déplacé vers %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The unreadable file was kept as %1</source>
        <extracomment>%1 is the path of the kept copy</extracomment>
        <translation>Le fichier illisible a été conservé sous le nom %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The unreadable file could not be kept (error %1), so it is left as it is.</source>
        <translation>Le fichier illisible n&apos;a pas pu être conservé (erreur %1)&#xa0;; il est donc laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <location filename="../src/records/data_log.cpp" line="+211"/>
        <source>Data Log Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Erreur d&apos;écriture du journal des données  %1</translation>
    </message>
    <message>
        <location filename="../src/records/data_log_reader.cpp" line="+433"/>
        <source>Data Log Read Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Erreur de lecture du journal des données  %1</translation>
    </message>
</context>
<context>
    <name>FocusChoice</name>
    <message>
        <location filename="../src/activity/focus_choice.cpp" line="+30"/>
        <source>Division By Zero Not Allowed%1Cannot focus on zero with division activity.</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Division par zéro interdite%1On ne peut pas cibler le zéro en division.</translation>
    </message>
</context>
<context>
    <name>HallOfFameReset</name>
    <message>
        <location filename="../src/ui/hall_of_fame_reset.cpp" line="+11"/>
        <source>Reset Hall of Fame?%1Eliminated ALL Hall of Fame records?</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Vider le tableau d&apos;honneur&#xa0;?%1Effacer TOUS les résultats du tableau d&apos;honneur&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do you really want to Eliminated ALL Hall of Fame records?</source>
        <translation>Voulez-vous vraiment effacer TOUS les résultats du tableau d&apos;honneur&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/ui/hall_of_fame_reset.h" line="+14"/>
        <source>Reset Hall of Fame</source>
        <translation>Vider le tableau d&apos;honneur</translation>
    </message>
</context>
<context>
    <name>HallOfFameRows</name>
    <message>
        <location filename="../src/records/hall_of_fame_rows.cpp" line="+46"/>
        <source>%1Hall Of Fame</source>
        <extracomment>%1 is the program&apos;s or the game&apos;s name with a blank after it</extracomment>
        <translation>Tableau d&apos;honneur %1</translation>
    </message>
</context>
<context>
    <name>HelpActions</name>
    <message>
        <location filename="../src/ui/help_actions.cpp" line="+45"/>
        <source>%1%2The file %3 could not be read.</source>
        <extracomment>%1 is what is missing, %2 a blank line, %3 the file</extracomment>
        <translation>%1%2Le fichier %3 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Skyquill Help is not available.</source>
        <translation>L&apos;aide de Skyquill n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The Skyquill web page is not available.</source>
        <translation>La page web de Skyquill n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Skyquill web page could not be opened.%1No program is set up to show the page %2.</source>
        <extracomment>%1 is a blank line, %2 the page&apos;s file</extracomment>
        <translation>La page web de Skyquill n&apos;a pas pu être ouverte.%1Aucun programme n&apos;est configuré pour afficher la page %2.</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <location filename="../src/records/log_viewer.cpp" line="+283"/>
        <source>No text editor was found: neither the desktop&apos;s program for text files nor %1.</source>
        <extracomment>%1 lists the text editors looked for</extracomment>
        <translation>Aucun éditeur de texte n&apos;a été trouvé&#xa0;: ni le programme du bureau pour les fichiers texte, ni %1.</translation>
    </message>
</context>
<context>
    <name>LongMessage</name>
    <message>
        <location filename="../src/sound/long_message.cpp" line="+17"/>
        <source>WAVE FILE USAGE - Correct / Incorrect Voices</source>
        <translation>UTILISATION DES FICHIERS WAV - Voix des réponses justes / fausses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To record correct / incorrect wave files enter a text description as a prompt in each description field. Next, use the record buttons to activate the recorder and record your wave files, the recorder will prompt you with your text descriptions.</source>
        <translation>Pour enregistrer les fichiers WAV des réponses justes / fausses, saisissez un texte dans chaque champ de description&#xa0;: il vous servira de repère. Ensuite, utilisez les boutons d&apos;enregistrement pour ouvrir l&apos;enregistreur et enregistrer vos fichiers WAV&#xa0;; l&apos;enregistreur vous présentera vos textes de description.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To specify pre-existing wave files for use you must enter a COMPLETE path, starting at the root folder /, in the description field, ie. /home/anna/sounds/yes.wav. The recorder will NOT record over or delete files that are specified by a path.</source>
        <translation>Pour utiliser des fichiers WAV existants, vous devez saisir un chemin COMPLET, depuis le dossier racine /, dans le champ de description, par&#xa0;ex. /home/anna/sounds/yes.wav. L&apos;enregistreur n&apos;enregistrera PAS par-dessus les fichiers indiqués par un chemin et ne les supprimera PAS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Be sure to click the User Defined Wave Files option or the default wave files will be used.</source>
        <translation>Pensez à cocher l&apos;option Fichiers WAV personnalisés, sinon les fichiers WAV par défaut seront utilisés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All recorded files will be located in the sub directory called Wave Files.</source>
        <translation>Tous les fichiers enregistrés se trouveront dans le sous-dossier nommé Wave Files.</translation>
    </message>
</context>
<context>
    <name>MathTable</name>
    <message>
        <location filename="../src/print/math_table.cpp" line="+19"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1-%2Help Table</source>
        <extracomment>%1 is the program&apos;s name, %2 the table&apos;s word with its blanks</extracomment>
        <translation>%1- Table d&apos;aide -%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Click Number For Answer </source>
        <translation> Clique sur un nombre pour la réponse </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Click Numbers On Left And Top For Answer </source>
        <translation> Clique à gauche et en haut pour la réponse </translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <location filename="../src/core/number_text.cpp" line="+15"/>
        <source># of Questions:%1</source>
        <extracomment>%1 is the count with a blank before it</extracomment>
        <translation>Nombre de questions&#xa0;:%1</translation>
    </message>
</context>
<context>
    <name>PasswordSteps</name>
    <message>
        <location filename="../src/ui/password_steps.cpp" line="+76"/>
        <source>Password Removed%1No Password In Effect!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Mot de passe supprimé%1Aucun mot de passe en vigueur&#xa0;!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Password Not Verified%1Old Password Still In Effect!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Mot de passe non vérifié%1L&apos;ancien mot de passe reste en vigueur&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password Verified%1New Password Enabled!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Mot de passe vérifié%1Le nouveau mot de passe est activé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/ui/password_steps.h" line="+14"/>
        <source>INVALID PASSWORD!</source>
        <translation>MOT DE PASSE NON VALIDE&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Password (Hit enter when done)</source>
        <translation>Saisissez le mot de passe (puis appuyez sur Entrée)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter New Password (Hit enter when done)</source>
        <translation>Saisissez le nouveau mot de passe (puis appuyez sur Entrée)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please New Enter Password (Hit enter when done)</source>
        <translation>Saisissez le nouveau mot de passe (puis appuyez sur Entrée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Re-Enter Password For Verification  (Hit enter when done)</source>
        <translation>Saisissez à nouveau le mot de passe pour vérification  (puis appuyez sur Entrée)</translation>
    </message>
</context>
<context>
    <name>PasswordWarningBlink</name>
    <message>
        <location filename="../src/ui/password_warning_blink.h" line="+10"/>
        <source>Password Not Set!</source>
        <translation>Aucun mot de passe défini&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PrintWorksheetWithPopup</name>
    <message>
        <location filename="../src/print/print_worksheet_with_popup.cpp" line="+24"/>
        <location filename="../src/records/facts_worksheet.cpp" line="+50"/>
        <source>Printing...</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <location filename="../src/print/print_worksheet_with_popup.h" line="+15"/>
        <source>Unable to print to current printer!</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante actuelle&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../src/ui/program_start.cpp" line="+30"/>
        <source>Skyquill is already running on this program folder.%1It does not answer just now, so it cannot come to the front. Wait a moment and start Skyquill again, or end the Skyquill that is running first.</source>
        <extracomment>%1 is a line break</extracomment>
        <translation>Skyquill est déjà ouvert sur ce dossier du programme.%1Il ne répond pas pour le moment et ne peut donc pas passer au premier plan. Attendez un instant et relancez Skyquill, ou fermez d&apos;abord le Skyquill qui est ouvert.</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <location filename="../src/printer/missing_printer.cpp" line="+12"/>
        <location filename="../src/printer/qt_printer.cpp" line="+101"/>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <location filename="../src/printer/qt_printer.cpp" line="+13"/>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» ne peut pas être utilisée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est arrêtée.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>La police «&#xa0;%1&#xa0;» n&apos;est pas installée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A font of %1 points cannot be printed.</source>
        <translation>Une police de %1 points ne peut pas être imprimée.</translation>
    </message>
    <message>
        <location line="+107"/>
        <location line="+40"/>
        <source>The printer did not accept the document.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté le document.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The printer could not start a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+32"/>
        <source>The printer could not finish the document.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer le document.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The window could not be captured for printing.</source>
        <translation>La fenêtre n&apos;a pas pu être capturée pour l&apos;impression.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RememberedPrinter</name>
    <message>
        <location filename="../src/printer/remembered_printer.cpp" line="+73"/>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is no longer installed, so printing goes to the default printer.</source>
        <extracomment>%1 is the name of the printer</extracomment>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» choisie dans la configuration de l&apos;imprimante n&apos;est plus installée&#xa0;: l&apos;impression se fait sur l&apos;imprimante par défaut.</translation>
    </message>
</context>
<context>
    <name>ReportCardLayout</name>
    <message>
        <location filename="../src/records/report_card_layout.cpp" line="+114"/>
        <source> Score = %1 %     </source>
        <extracomment>%1 is the score in per cent with a blank before it</extracomment>
        <translation> Score = %1&#xa0;%     </translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+73"/>
        <source>Report Card</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Report Card  </source>
        <translation>Bulletin  </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Skyquill Board of Education</source>
        <translation>Académie de Skyquill</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Questions Answered Correctly  </source>
        <translation> Réponses justes  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>* Needed Help</source>
        <translation>* Avec de l&apos;aide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Questions Answered Incorrectly  </source>
        <translation> Réponses fausses  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>* Help Given Before First Attempt</source>
        <translation>* Aide avant le premier essai</translation>
    </message>
</context>
<context>
    <name>ReportCardPrintout</name>
    <message>
        <location filename="../src/records/report_card_printout.cpp" line="+42"/>
        <source>%1 - REPORT CARD - %2</source>
        <extracomment>%1 is the program&apos;s name with the activity, %2 the date</extracomment>
        <translation>%1 - BULLETIN - %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Questions Answered Correctly  (* needed help)</source>
        <translation>Réponses justes  (* avec de l&apos;aide)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Questions Answered Incorrectly  (* help given before first attempt)</source>
        <translation>Réponses fausses  (* aide avant le premier essai)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Score = </source>
        <translation>Score = </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User Level: </source>
        <translation>Niveau&#xa0;: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Questions: </source>
        <translation>Nombre de questions&#xa0;: </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/core/settings_file.cpp" line="+356"/>
        <source>Settings File Read Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Erreur de lecture du fichier des réglages  %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings File Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Erreur d&apos;écriture du fichier des réglages  %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 option could not be read and keeps its usual value.</source>
        <translation>1 option n&apos;a pas pu être lue et garde sa valeur habituelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 options could not be read and keep their usual values.</source>
        <translation>%1 options n&apos;ont pas pu être lues et gardent leur valeur habituelle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password could not be read, so the protected options stay closed.</source>
        <translation>Le mot de passe n&apos;a pas pu être lu&#xa0;: les options protégées restent donc fermées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hall of fame row could not be read.</source>
        <translation>1 ligne du tableau d&apos;honneur n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hall of fame rows could not be read.</source>
        <translation>%1 lignes du tableau d&apos;honneur n&apos;ont pas pu être lues.</translation>
    </message>
</context>
<context>
    <name>SetupTexts</name>
    <message>
        <location filename="../src/ui/setup_texts.cpp" line="+10"/>
        <source>Flight Speed:%1</source>
        <extracomment>%1 is the speed with a blank before it</extracomment>
        <translation>Vitesse de vol&#xa0;:%1</translation>
    </message>
</context>
<context>
    <name>WaveFileUsage</name>
    <message>
        <location filename="../src/sound/wave_file_usage.h" line="+11"/>
        <source>Option/Sound Board not checked!</source>
        <translation>Option/Carte son non cochée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>WaveSettingsFile</name>
    <message>
        <location filename="../src/audio/wave_settings_file.cpp" line="+33"/>
        <source>Wave Settings File Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Erreur d&apos;écriture du fichier des réglages WAV  %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSheet</name>
    <message>
        <location filename="../src/print/worksheet_sheet.cpp" line="+22"/>
        <source>%1 - LEVEL%2 - %3</source>
        <extracomment>%1 is the program&apos;s name with the activity, %2 the level with a blank before it, %3 the date</extracomment>
        <translation>%1 - NIVEAU%2 - %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sq::ActivityForm</name>
    <message>
        <location filename="../src/activity/activity_form.cpp" line="-159"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Focus</source>
        <translation>&amp;Cibler</translation>
    </message>
    <message>
        <location filename="../src/activity/activity_texts.cpp" line="+10"/>
        <source>Minus key</source>
        <translation>Touche moins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
</context>
<context>
    <name>sq::AllowedOptionsDialog</name>
    <message>
        <location filename="../src/ui/allowed_options_dialog.cpp" line="+56"/>
        <source>Password These Options</source>
        <translation>Protéger ces options par mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Diza Ruz Ureze</source>
        <translation>Imprimer Diza Ruz Ureze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave File Usage</source>
        <translation>Utilisation des fichiers WAV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Log</source>
        <translation>Journal des données</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password options work only if a password is set.</source>
        <translation>Cette protection ne fonctionne que si un mot de passe est défini.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Allow These Options</source>
        <translation>Permettre ces options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Name Hall of Fame Entries</source>
        <translation>Nom complet au tableau d&apos;honneur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password not applicable to allowed options.</source>
        <translation>Le mot de passe ne s&apos;applique pas aux options permises.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/allowed_options_dialog.h" line="+17"/>
        <source>Password / Allow Options</source>
        <translation>Mot de passe / options permises</translation>
    </message>
</context>
<context>
    <name>sq::ClockDisplay</name>
    <message>
        <location filename="../src/activity/clock_display.cpp" line="+95"/>
        <source>Seconds left: %1</source>
        <translation>Secondes restantes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>sq::DataLogForm</name>
    <message>
        <location filename="../src/records/data_log_form.cpp" line="+64"/>
        <source>Data Log</source>
        <translation>Journal des données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data log *must* be saved as a Text / Ascii file if using an editor other than the Text Editor.</source>
        <translation>Le journal des données *doit* être enregistré en fichier texte / ASCII si vous utilisez un autre éditeur que l&apos;Éditeur de texte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh Log</source>
        <translation>&amp;Vider le journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Log</source>
        <translation>&amp;Afficher le journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>View Data Log Using</source>
        <translation>Afficher le journal avec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Specify</source>
        <translation>Autre programme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a program and its options, such as: mousepad</source>
        <translation>un programme et ses options, ex.&#xa0;: mousepad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viewer command</source>
        <translation>Commande d&apos;affichage</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Logging</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Logging </source>
        <translation>Activer le journal </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Disable Logging</source>
        <translation> Désactiver le journal</translation>
    </message>
    <message>
        <location filename="../src/records/data_log_form.h" line="+23"/>
        <source>Refreshing the data log will remove all previous log entries. Do you want to continue?</source>
        <translation>Vider le journal des données effacera toutes les entrées précédentes. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you really want to refresh the data log by removing all entries?</source>
        <translation>Voulez-vous vraiment vider le journal des données en effaçant toutes les entrées&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to execute command line.%1%2 %3</source>
        <extracomment>%1 is a blank line, %2 the command and %3 the data log file</extracomment>
        <translation>Impossible d&apos;exécuter la ligne de commande.%1%2 %3</translation>
    </message>
    <message>
        <location filename="../src/records/log_viewer.h" line="+15"/>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
</context>
<context>
    <name>sq::DuruVevodudiGame</name>
    <message>
        <location filename="../src/games/duru_vevodudi_game.cpp" line="+61"/>
        <source>Skyquill - Word Scramble  </source>
        <translation>Skyquill - Mots brouillés  </translation>
    </message>
    <message>
        <location line="+21"/>
        <source> Click Moving Numbers To Answer Question </source>
        <translation> Clique sur les nombres qui bougent pour répondre </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Extra Numbers</source>
        <translation>Nombres en plus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Extra Numbers (next question):</source>
        <translation> Nombres en plus (question suivante)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Speed </source>
        <translation> Vitesse </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scatter</source>
        <translation>Éparpiller</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Number %1</source>
        <translation>Nombre %1</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
</context>
<context>
    <name>sq::FactGridTable</name>
    <message>
        <location filename="../src/records/fact_grid_table.cpp" line="+47"/>
        <source>%1 × %2 = %3, missed %4 times</source>
        <extracomment>%1 and %2 are the factors, %3 their product, %4 how often it was missed</extracomment>
        <translation>%1 × %2 = %3, manqué %4&#xa0;fois</translation>
    </message>
</context>
<context>
    <name>sq::FocusForm</name>
    <message>
        <location filename="../src/activity/focus_form.cpp" line="+81"/>
        <source>Set / Remove Focus</source>
        <translation>Choisir / enlever la cible</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Available Focus Dependent On%1Options / Setup / User Level</source>
        <extracomment>%1 is a line break</extracomment>
        <translation>Cibles possibles selon%1Options / Réglages / Niveau</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/activity/focus_form.h" line="+17"/>
        <source>Set / Remove Focus On A Specific Number</source>
        <translation>Choisir / enlever un nombre cible</translation>
    </message>
</context>
<context>
    <name>sq::FocusFrame</name>
    <message>
        <location filename="../src/activity/focus_frame.cpp" line="+33"/>
        <source>Remove / No Focus</source>
        <translation>Enlever / sans cible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focus on %1</source>
        <translation>Cibler le %1</translation>
    </message>
</context>
<context>
    <name>sq::GameForm</name>
    <message>
        <location filename="../src/games/game_form.cpp" line="-129"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>Answer so far: %1</source>
        <translation>Réponse jusqu&apos;ici&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>sq::GameMenuForm</name>
    <message>
        <location filename="../src/games/game_menu_form.cpp" line="+45"/>
        <source> Multiplication / Division </source>
        <translation> Multiplication / division </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Multiplication </source>
        <translation> Multiplication </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Addition </source>
        <translation> Addition </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Division </source>
        <translation> Division </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Subtraction </source>
        <translation> Soustraction </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Addition / Subtraction </source>
        <translation> Addition / soustraction </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Mix All </source>
        <translation> Toutes les opérations </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash -</source>
        <translation>Flash -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No View</source>
        <translation>Cachée</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Flash - %1</source>
        <extracomment>%1 is the number of seconds</extracomment>
        <translation>Flash - %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mix All</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+36"/>
        <source>Select Game Operation</source>
        <translation>Choisis une opération</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Answer View</source>
        <translation>Affichage de la réponse</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Set Flash</source>
        <translation>Durée flash</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More seconds</source>
        <translation>Plus de secondes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fewer seconds</source>
        <translation>Moins de secondes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Start</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1 Second(s)</source>
        <extracomment>%1 is the number of seconds</extracomment>
        <translation>%1 seconde(s)</translation>
    </message>
</context>
<context>
    <name>sq::GamesPanel</name>
    <message>
        <location filename="../src/ui/games_panel.cpp" line="+43"/>
        <source> RIRI DOVE GAME </source>
        <translation> JEU RIRI DOVE </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> DURU VEVODUDI GAME </source>
        <translation> JEU DURU VEVODUDI </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 game</source>
        <translation>Jeu %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> SELECT A MATH GAME </source>
        <translation> CHOISIS UN JEU DE CALCUL </translation>
    </message>
</context>
<context>
    <name>sq::HallOfFame</name>
    <message>
        <location filename="../src/records/hall_of_fame.cpp" line="+59"/>
        <source>Hall Of Fame</source>
        <translation>Tableau d&apos;honneur</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Places</source>
        <translation>Classement</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Click A Flag</source>
        <translation>Clique sur un drapeau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/records/hall_of_fame_rows.cpp" line="+15"/>
        <source>Place %1: empty</source>
        <translation>Place %1&#xa0;: libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place %1: %2, score %3</source>
        <translation>Place %1&#xa0;: %2, score %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, level %1, %2 questions</source>
        <translation>, niveau %1, %2 questions</translation>
    </message>
</context>
<context>
    <name>sq::HelpAbout</name>
    <message>
        <location filename="../src/ui/help_about.cpp" line="+58"/>
        <source>%1 Bit</source>
        <extracomment>%1 is 32 or 64</extracomment>
        <translation>%1 bits</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>sq::HelpWindow</name>
    <message>
        <location filename="../src/ui/help_window.cpp" line="+27"/>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ontents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/ui/help_window.h" line="+12"/>
        <source>Skyquill Help</source>
        <translation>Aide de Skyquill</translation>
    </message>
</context>
<context>
    <name>sq::HintForm</name>
    <message>
        <location filename="../src/activity/hint_form.cpp" line="+63"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/activity/hint_form.h" line="+12"/>
        <source>Skyquill  -  Help</source>
        <translation>Skyquill  -  Aide</translation>
    </message>
</context>
<context>
    <name>sq::LevelRangeFrame</name>
    <message>
        <location filename="../src/widgets/level_range_frame.cpp" line="+59"/>
        <source>User Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number Range </source>
        <translation>Plage de nombres </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Addition and subtraction up to %1, multiplication and division up to %2</source>
        <translation>Addition et soustraction jusqu&apos;à %1, multiplication et division jusqu&apos;à %2</translation>
    </message>
</context>
<context>
    <name>sq::MainMenu</name>
    <message>
        <location filename="../src/ui/main_menu.cpp" line="+16"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Activity</source>
        <translation>&amp;Activité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Addition</source>
        <translation>&amp;Addition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;ix</source>
        <translation>Mi&amp;xte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Subtraction</source>
        <translation>&amp;Soustraction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Division</source>
        <translation>&amp;Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;x</source>
        <translation>Mix&amp;te</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mixu&amp;p</source>
        <translation>Mélimél&amp;o</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Games</source>
        <translation>&amp;Jeux</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Math &amp;Join</source>
        <translation>Calculs à &amp;relier</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>Math &amp;Scramble</source>
        <translation>Calculs &amp;brouillés</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Setup</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Data Log</source>
        <translation>&amp;Journal des données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rogress</source>
        <translation>Pr&amp;ogrès</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Graphics</source>
        <translation>&amp;Graphismes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Airplane</source>
        <translation>&amp;Avion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nature&apos;s Flight</source>
        <translation>Vol dans la &amp;nature</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Tableau d&apos;honneur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skyquill &amp;Activity</source>
        <translation>&amp;Activité Skyquill</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reset Hall of Fame</source>
        <translation>&amp;Vider le tableau d&apos;honneur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pass&amp;word / Allow Options</source>
        <translation>Mot de &amp;passe / options permises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options To Password / Allow</source>
        <translation>&amp;Options à protéger / permettre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Set Password</source>
        <translation>&amp;Définir le mot de passe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>&amp;Printer Setup</source>
        <translation>Configuration de l&apos;&amp;imprimante</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>S&amp;ound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound &amp;Board</source>
        <translation>&amp;Carte son</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wa&amp;ve File Usage</source>
        <translation>&amp;Utilisation des fichiers WAV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Adult Mode</source>
        <translation>Mode &amp;adulte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Youth Mode</source>
        <translation>Mode &amp;enfant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Diza Ruz Ureze</source>
        <translation>&amp;Diza Ruz Ureze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Addition Table</source>
        <translation>Table d&apos;&amp;addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Subtraction Table</source>
        <translation>Table de &amp;soustraction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Multiplication Table</source>
        <translation>Table de &amp;multiplication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Division Table</source>
        <translation>Table de &amp;division</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visit Web Site</source>
        <translation>Visiter le site &amp;web</translation>
    </message>
</context>
<context>
    <name>sq::MainWindow</name>
    <message>
        <location filename="../src/ui/main_window.cpp" line="+56"/>
        <location line="+5"/>
        <source> MIX </source>
        <translation> MIXTE </translation>
    </message>
    <message>
        <location line="-4"/>
        <source> MULTIPLY </source>
        <translation> MULTIPLIER </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> ADD </source>
        <translation> ADDITIONNER </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> DIVIDE </source>
        <translation> DIVISER </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> SUBTRACT </source>
        <translation> SOUSTRAIRE </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> MIX-UP </source>
        <translation> MÉLIMÉLO </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Games </source>
        <translation> Jeux </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
</context>
<context>
    <name>sq::MathTableForm</name>
    <message>
        <location filename="../src/print/math_table.cpp" line="+30"/>
        <source>Top number %1</source>
        <translation>Nombre du haut %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left number %1</source>
        <translation>Nombre de gauche %1</translation>
    </message>
    <message>
        <location filename="../src/print/math_table_form.cpp" line="+46"/>
        <source>Print Math Table?%1Printer setup may need to be changed to landscape to print entire screen.</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Imprimer la table&#xa0;?%1Il faudra peut-être régler l&apos;imprimante en paysage pour imprimer tout l&apos;écran.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/print/math_table_form.h" line="+24"/>
        <source>Print Math Table</source>
        <translation>Imprimer la table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot Print: Printer error.</source>
        <translation>Impossible d&apos;imprimer&#xa0;: erreur de l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>sq::MessageForm</name>
    <message>
        <location filename="../src/sound/message_form.cpp" line="+55"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>sq::NameEntry</name>
    <message>
        <location filename="../src/records/name_entry.cpp" line="+37"/>
        <source>You Did It!</source>
        <translation>Tu as réussi&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter your name for the Hall of Fame</source>
        <translation>Écris ton nom pour le tableau d&apos;honneur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter your initials for the Hall of Fame</source>
        <translation>Écris tes initiales pour le tableau d&apos;honneur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initials</source>
        <translation>Initiales</translation>
    </message>
</context>
<context>
    <name>sq::PasswordForm</name>
    <message>
        <location filename="../src/ui/password_form.cpp" line="+69"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/password_form.h" line="+17"/>
        <source>Password Protection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you forget your password and are denied access, the easiest solution is to re-install Skyquill into a different Destination Folder. ie. /home/anna/Skyquill New</source>
        <translation>Si vous oubliez votre mot de passe et que l&apos;accès vous est refusé, le plus simple est de réinstaller Skyquill dans un autre dossier de destination, par&#xa0;ex. /home/anna/Skyquill New</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter blank/empty password to remove password protection.</source>
        <translation>Saisissez un mot de passe vide pour supprimer la protection par mot de passe.</translation>
    </message>
</context>
<context>
    <name>sq::PrintingPopup</name>
    <message>
        <location filename="../src/print/printing_popup.cpp" line="+32"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>sq::ProgressWindow</name>
    <message>
        <location filename="../src/records/progress_window.cpp" line="+63"/>
        <source>%1 (game)</source>
        <extracomment>%1 is an activity&apos;s name, played as a game</extracomment>
        <translation>%1 (jeu)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Printing...</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Data Logs</source>
        <translation>Ouvrir des journaux des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data logs (*.log *.LOG *.txt *.TXT);;All files (*)</source>
        <translation>Journaux des données (*.log *.LOG *.txt *.TXT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the Progress</source>
        <translation>Enregistrer les progrès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading the data log...</source>
        <translation>Lecture du journal des données…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score of every run</source>
        <translation>Score de chaque séance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score (%)</source>
        <translation>Score (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <extracomment>%1 is a user level, 1 to 7</extracomment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs and questions per week</source>
        <translation>Séances et questions par semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs</source>
        <translation>Séances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the scores</source>
        <translation>Graphique des scores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 runs; the table of the runs lists each one&apos;s date, activity, score and level.</source>
        <extracomment>%1 is the number of runs; their dates, scores and levels are in the table of the runs</extracomment>
        <translation>%1 séances&#xa0;; le tableau des séances donne pour chacune la date, l&apos;activité, le score et le niveau.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>C&amp;hild:</source>
        <translation>&amp;Enfant&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Activity:</source>
        <translation>&amp;Activité&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The chart could not be shown: its figures are in the tables.</source>
        <translation>Le graphique n&apos;a pas pu être affiché&#xa0;: ses chiffres figurent dans les tableaux.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Week of</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Times missed</source>
        <translation>Nombre d&apos;erreurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>With help</source>
        <translation>Avec de l&apos;aide</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Facts to practise</source>
        <translation>Calculs à revoir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication and division facts missed</source>
        <translation>Multiplications et divisions manquées</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>Enre&amp;gistrer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practise &amp;Worksheet</source>
        <translation>Fiche d&apos;e&amp;xercices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Data Log...</source>
        <translation>&amp;Ouvrir un journal des données…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>These data logs could not be read:%1</source>
        <extracomment>%1 is the list of files, one a line</extracomment>
        <translation>Ces journaux des données n&apos;ont pas pu être lus&#xa0;:%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All activities</source>
        <translation>Toutes les activités</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1%</source>
        <extracomment>%1 is a score in percent</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No runs are logged yet.</source>
        <translation>Aucune séance n&apos;est encore inscrite au journal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No runs of this activity.</source>
        <translation>Aucune séance de cette activité.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 runs, %2 questions, average score %3%</source>
        <extracomment>%1 runs, %2 questions in all, %3 the average score in percent</extracomment>
        <translation>%1 séances, %2 questions, score moyen %3&#xa0;%</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Average score of each day</source>
        <translation>Score moyen de chaque jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average score of each week</source>
        <translation>Score moyen de chaque semaine</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The progress could not be printed.</source>
        <translation>Les progrès n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress of %1.png</source>
        <translation>Progrès de %1.png</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The progress could not be saved.</source>
        <extracomment>the file&apos;s path is shown under the message</extracomment>
        <translation>Les progrès n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>sq::RecordWaveForm</name>
    <message>
        <location filename="../src/sound/record_wave_form.cpp" line="+37"/>
        <source> Enter Command </source>
        <translation> Prêt </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Recording </source>
        <translation> Enregistrement </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Playing Recording </source>
        <translation> Écoute en cours </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No microphone was found. Connect one and try again.</source>
        <translation>Aucun micro n&apos;a été trouvé. Branchez-en un et réessayez.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 Wave File #:</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>Fichier WAV des %1 n°&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct</source>
        <translation>réponses justes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Incorrect</source>
        <translation>réponses fausses</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pre&amp;vious</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>This description has a explicit path to a wave file: %1%2Do you want to remove this path?</source>
        <extracomment>%1 is the description, %2 a blank line</extracomment>
        <translation>Cette description donne un chemin explicite vers un fichier WAV&#xa0;: %1%2Voulez-vous supprimer ce chemin&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/sound/record_wave_form.h" line="+24"/>
        <source>Wave Recorder</source>
        <translation>Enregistreur WAV</translation>
    </message>
</context>
<context>
    <name>sq::ReportCard</name>
    <message>
        <location filename="../src/records/report_card.cpp" line="+48"/>
        <source>Printing...</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> - Report Card </source>
        <translation> - Bulletin </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/records/report_card.h" line="+31"/>
        <source>You have already printed a report card. Do you want to print another?</source>
        <translation>Tu as déjà imprimé un bulletin. Veux-tu en imprimer un autre&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to exit before printing a report card?</source>
        <translation>Veux-tu quitter sans avoir imprimé de bulletin&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to print to current printer!</source>
        <translation>Impossible d&apos;imprimer sur l&apos;imprimante actuelle&#xa0;!</translation>
    </message>
</context>
<context>
    <name>sq::RiriDoveGame</name>
    <message>
        <location filename="../src/games/riri_dove_game.cpp" line="+69"/>
        <source>Skyquill - Riri Dove</source>
        <translation>Skyquill - Riri Dove</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> Drag Blinking Character To Matching Number </source>
        <translation> Fais glisser le chiffre qui clignote sur le bon nombre </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Extra Numbers</source>
        <translation>Nombres en plus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Extra Numbers:</source>
        <translation> Nombres en plus&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drag it onto the number that shows the same character</source>
        <translation>Fais-le glisser sur le nombre qui montre le même chiffre</translation>
    </message>
    <message>
        <location line="+332"/>
        <source>Answer character %1 of %2, hidden</source>
        <translation>Chiffre %1 sur %2 de la réponse, caché</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer character %1 of %2: %3</source>
        <translation>Chiffre %1 sur %2 de la réponse&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, placed</source>
        <translation>, placé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number %1</source>
        <translation>Nombre %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, used</source>
        <translation>, utilisé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line from answer character %1 to number %2</source>
        <translation>Trait du chiffre %1 de la réponse au nombre %2</translation>
    </message>
</context>
<context>
    <name>sq::SetupForm</name>
    <message>
        <location filename="../src/ui/setup_form.cpp" line="+88"/>
        <source>%1Setup</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Réglages de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Flight speed</source>
        <translation>Vitesse de vol</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Positive Numbers</source>
        <translation>Nombres positifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative Numbers</source>
        <translation>Nombres négatifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive / Negative</source>
        <translation>Positifs / négatifs</translation>
    </message>
</context>
<context>
    <name>sq::SignIn</name>
    <message>
        <location filename="../src/ui/sign_in.cpp" line="+54"/>
        <source>%1 -  Sign-In</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 -  Connexion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name Please!</source>
        <translation>Écris ton nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Skyquill is protected by copyright. You may copy and share it unchanged,
with its pictures, voices and this notice; it comes without any warranty.</source>
        <translation>Skyquill est protégé par le droit d&apos;auteur. Vous pouvez le copier et le partager
intact, avec ses images, ses voix et cette notice&#xa0;; il est fourni sans garantie.</translation>
    </message>
</context>
<context>
    <name>sq::SpokenTexts</name>
    <message>
        <location filename="../src/activity/question_row.cpp" line="+50"/>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <location filename="../src/widgets/spoken_texts.cpp" line="+24"/>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 %3 equals</source>
        <translation>%1 %2 %3 égale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 %3 equals %4</source>
        <translation>%1 %2 %3 égale %4</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Multiplication / Division</source>
        <translation>Multiplication / division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addition / Subtraction</source>
        <translation>Addition / soustraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix-Up</source>
        <translation>Mélimélo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Riri Dove</source>
        <translation>Riri Dove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duru Vevodudi</source>
        <translation>Duru Vevodudi</translation>
    </message>
</context>
<context>
    <name>sq::WaveListForm</name>
    <message>
        <location filename="../src/sound/wave_list_form.cpp" line="+111"/>
        <source> Correct Wave File Descriptions </source>
        <translation> Descriptions des réponses justes </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Incorrect Wave File Descriptions </source>
        <translation> Descriptions des réponses fausses </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wave Files Usage</source>
        <translation>Utilisation des fichiers WAV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Defined Wave Files</source>
        <translation>Fichiers WAV personnalisés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default Wave Files</source>
        <translation>Fichiers WAV par défaut</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Correct answer voice %1</source>
        <translation>Voix de réponse juste %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect answer voice %1</source>
        <translation>Voix de réponse fausse %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Used for adult mode</source>
        <translation>Utilisée en mode adulte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> *  Used for Adult mode </source>
        <translation> *  Utilisée en mode adulte </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Correct Recorder</source>
        <translation>Enregistrer les &amp;justes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Incorrect Recorder</source>
        <translation>Enregistrer les &amp;fausses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play Correct Files</source>
        <translation>É&amp;couter les justes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pla&amp;y Incorrect Files</source>
        <translation>Éco&amp;uter les fausses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Stop Playback</source>
        <translation>A&amp;rrêter l&apos;écoute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;D&amp;elete Correct</source>
        <translation>&amp;Supprimer les justes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Default Descriptons</source>
        <translation>Descriptions par &amp;défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dele&amp;te Incorrect</source>
        <translation>Su&amp;pprimer les fausses</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Remove</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Correct</source>
        <translation>réponses justes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Incorrect</source>
        <translation>réponses fausses</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete all %1 wave audio files?</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>Supprimer tous les fichiers audio WAV des %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you really want to Delete all %1 wave audio files?</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>Voulez-vous vraiment supprimer tous les fichiers audio WAV des %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Replace current wave file descriptions with default descriptions? Current descriptions will be abandoned.</source>
        <translation>Remplacer les descriptions actuelles des fichiers WAV par les descriptions par défaut&#xa0;? Les descriptions actuelles seront perdues.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all wave file descriptions?</source>
        <translation>Effacer toutes les descriptions des fichiers WAV&#xa0;?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&quot; Double quote character not allowed.</source>
        <translation>&quot; Le guillemet droit n&apos;est pas permis.</translation>
    </message>
    <message>
        <location filename="../src/sound/wave_list_form.h" line="+26"/>
        <source>Wave Files</source>
        <translation>Fichiers WAV</translation>
    </message>
</context>
<context>
    <name>sq::WorksheetDialog</name>
    <message>
        <location filename="../src/print/worksheet_dialog.cpp" line="+59"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Addition / Subtraction</source>
        <translation>Addition / soustraction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication / Division</source>
        <translation>Multiplication / division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix-Up</source>
        <translation>Mélimélo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Positive Numbers</source>
        <translation>Nombres positifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative Numbers</source>
        <translation>Nombres négatifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive / Negative</source>
        <translation>Positifs / négatifs</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Focus</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <location filename="../src/print/worksheet_dialog.h" line="+29"/>
        <source>Print Diza Ruz Ureze</source>
        <translation>Imprimer Diza Ruz Ureze</translation>
    </message>
</context>
</TS>
