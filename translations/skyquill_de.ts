<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActivityCatalogue</name>
    <message>
        <location filename="../src/core/activity_catalogue.cpp" line="+14"/>
        <source>- Multiplication / Division</source>
        <translation>- Multiplikation / Division</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Multiplication</source>
        <translation>- Multiplikation</translation>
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
        <translation>- Subtraktion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Addition / Subtraction</source>
        <translation>- Addition / Subtraktion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Mix-Up</source>
        <translation>- Alles gemischt</translation>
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
        <translation>- Alles gemischt</translation>
    </message>
</context>
<context>
    <name>ActivityTexts</name>
    <message>
        <location filename="../src/activity/activity_form.cpp" line="+361"/>
        <location filename="../src/activity/activity_texts.cpp" line="+28"/>
        <location filename="../src/games/game_form.cpp" line="+353"/>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location filename="../src/activity/activity_texts.cpp" line="+1"/>
        <location filename="../src/games/game_form.cpp" line="+1"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location filename="../src/activity/activity_texts.cpp" line="-6"/>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 of %2 answered</source>
        <translation>%1 von %2 gelöst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question %1 of %2: %3</source>
        <translation>Aufgabe %1 von %2: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right. %1</source>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not right, try again. %1</source>
        <translation>Leider falsch, versuch es noch einmal. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Still not right, try again. %1</source>
        <translation>Immer noch falsch, versuch es noch einmal. %1</translation>
    </message>
</context>
<context>
    <name>ConfirmExit</name>
    <message>
        <location filename="../src/widgets/confirm_exit.h" line="+11"/>
        <source>Do you really want to exit?</source>
        <translation>Möchtest du wirklich aufhören?</translation>
    </message>
</context>
<context>
    <name>CountryNames</name>
    <message>
        <location filename="../src/activity/country_names.cpp" line="+12"/>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U. S. A.</source>
        <translation>USA</translation>
    </message>
</context>
<context>
    <name>DamagedFileKeeper</name>
    <message>
        <location filename="../src/core/damaged_file_keeper.cpp" line="+122"/>
        <source>The unreadable file was moved to %1</source>
        <extracomment>%1 is the file&apos;s new path</extracomment>
        <translation>Die unlesbare Datei wurde nach %1 verschoben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The unreadable file was kept as %1</source>
        <extracomment>%1 is the path of the kept copy</extracomment>
        <translation>Die unlesbare Datei wurde als %1 aufbewahrt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The unreadable file could not be kept (error %1), so it is left as it is.</source>
        <translation>Die unlesbare Datei konnte nicht aufbewahrt werden (Fehler %1) und bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <location filename="../src/records/data_log.cpp" line="+211"/>
        <source>Data Log Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Fehler beim Schreiben des Protokolls  %1</translation>
    </message>
    <message>
        <location filename="../src/records/data_log_reader.cpp" line="+433"/>
        <source>Data Log Read Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Fehler beim Lesen des Protokolls  %1</translation>
    </message>
</context>
<context>
    <name>FocusChoice</name>
    <message>
        <location filename="../src/activity/focus_choice.cpp" line="+30"/>
        <source>Division By Zero Not Allowed%1Cannot focus on zero with division activity.</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Division durch Null nicht erlaubt%1Bei der Division kann nicht auf die Null geübt werden.</translation>
    </message>
</context>
<context>
    <name>HallOfFameReset</name>
    <message>
        <location filename="../src/ui/hall_of_fame_reset.cpp" line="+11"/>
        <source>Reset Hall of Fame?%1Eliminated ALL Hall of Fame records?</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Ruhmeshalle zurücksetzen?%1ALLE Einträge der Ruhmeshalle löschen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do you really want to Eliminated ALL Hall of Fame records?</source>
        <translation>Möchtest du wirklich ALLE Einträge der Ruhmeshalle löschen?</translation>
    </message>
    <message>
        <location filename="../src/ui/hall_of_fame_reset.h" line="+14"/>
        <source>Reset Hall of Fame</source>
        <translation>Ruhmeshalle zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HallOfFameRows</name>
    <message>
        <location filename="../src/records/hall_of_fame_rows.cpp" line="+46"/>
        <source>%1Hall Of Fame</source>
        <extracomment>%1 is the program&apos;s or the game&apos;s name with a blank after it</extracomment>
        <translation>%1Ruhmeshalle</translation>
    </message>
</context>
<context>
    <name>HelpActions</name>
    <message>
        <location filename="../src/ui/help_actions.cpp" line="+45"/>
        <source>%1%2The file %3 could not be read.</source>
        <extracomment>%1 is what is missing, %2 a blank line, %3 the file</extracomment>
        <translation>%1%2Die Datei %3 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Skyquill Help is not available.</source>
        <translation>Die Skyquill-Hilfe ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The Skyquill web page is not available.</source>
        <translation>Die Skyquill-Webseite ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Skyquill web page could not be opened.%1No program is set up to show the page %2.</source>
        <extracomment>%1 is a blank line, %2 the page&apos;s file</extracomment>
        <translation>Die Skyquill-Webseite konnte nicht geöffnet werden.%1Kein Programm ist eingerichtet, um die Seite %2 anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <location filename="../src/records/log_viewer.cpp" line="+283"/>
        <source>No text editor was found: neither the desktop&apos;s program for text files nor %1.</source>
        <extracomment>%1 lists the text editors looked for</extracomment>
        <translation>Kein Texteditor gefunden: weder das Programm des Desktops für Textdateien noch %1.</translation>
    </message>
</context>
<context>
    <name>LongMessage</name>
    <message>
        <location filename="../src/sound/long_message.cpp" line="+17"/>
        <source>WAVE FILE USAGE - Correct / Incorrect Voices</source>
        <translation>WAVE-DATEIEN - Stimmen für Richtig / Falsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To record correct / incorrect wave files enter a text description as a prompt in each description field. Next, use the record buttons to activate the recorder and record your wave files, the recorder will prompt you with your text descriptions.</source>
        <translation>Um Wave-Dateien für Richtig / Falsch aufzunehmen, gib in jedes Beschreibungsfeld einen Text als Vorlage ein. Öffne dann mit den Aufnahme-Knöpfen den Recorder und nimm deine Wave-Dateien auf; der Recorder zeigt dir dabei deine Texte als Vorlage.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To specify pre-existing wave files for use you must enter a COMPLETE path, starting at the root folder /, in the description field, ie. /home/anna/sounds/yes.wav. The recorder will NOT record over or delete files that are specified by a path.</source>
        <translation>Um vorhandene Wave-Dateien zu verwenden, gib im Beschreibungsfeld den VOLLSTÄNDIGEN Pfad ab dem Wurzelordner / ein, z. B. /home/anna/sounds/yes.wav. Dateien, die mit einem Pfad angegeben sind, werden vom Recorder NICHT überschrieben oder gelöscht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Be sure to click the User Defined Wave Files option or the default wave files will be used.</source>
        <translation>Wähle unbedingt „Eigene Wave-Dateien“, sonst werden die vorgegebenen Wave-Dateien verwendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All recorded files will be located in the sub directory called Wave Files.</source>
        <translation>Alle aufgenommenen Dateien liegen im Unterordner „Wave Files“.</translation>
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
        <translation>Subtraktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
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
        <translation>%1-%2(Hilfetabelle)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Click Number For Answer </source>
        <translation> Klicke auf eine Zahl für das Ergebnis </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Click Numbers On Left And Top For Answer </source>
        <translation> Klicke links und oben auf Zahlen für das Ergebnis </translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <location filename="../src/core/number_text.cpp" line="+15"/>
        <source># of Questions:%1</source>
        <extracomment>%1 is the count with a blank before it</extracomment>
        <translation>Anzahl Aufgaben:%1</translation>
    </message>
</context>
<context>
    <name>PasswordSteps</name>
    <message>
        <location filename="../src/ui/password_steps.cpp" line="+76"/>
        <source>Password Removed%1No Password In Effect!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Passwort entfernt%1Kein Passwort aktiv!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Password Not Verified%1Old Password Still In Effect!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Passwort nicht bestätigt%1Das alte Passwort gilt weiter!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password Verified%1New Password Enabled!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Passwort bestätigt%1Das neue Passwort gilt jetzt!</translation>
    </message>
    <message>
        <location filename="../src/ui/password_steps.h" line="+14"/>
        <source>INVALID PASSWORD!</source>
        <translation>FALSCHES PASSWORT!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Password (Hit enter when done)</source>
        <translation>Bitte Passwort eingeben (zum Schluss Enter drücken)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter New Password (Hit enter when done)</source>
        <translation>Bitte neues Passwort eingeben (zum Schluss Enter drücken)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please New Enter Password (Hit enter when done)</source>
        <translation>Bitte neues Passwort eingeben (zum Schluss Enter drücken)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Re-Enter Password For Verification  (Hit enter when done)</source>
        <translation>Bitte Passwort zur Bestätigung wiederholen  (zum Schluss Enter drücken)</translation>
    </message>
</context>
<context>
    <name>PasswordWarningBlink</name>
    <message>
        <location filename="../src/ui/password_warning_blink.h" line="+10"/>
        <source>Password Not Set!</source>
        <translation>Kein Passwort gesetzt!</translation>
    </message>
</context>
<context>
    <name>PrintWorksheetWithPopup</name>
    <message>
        <location filename="../src/print/print_worksheet_with_popup.cpp" line="+24"/>
        <location filename="../src/records/facts_worksheet.cpp" line="+50"/>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location filename="../src/print/print_worksheet_with_popup.h" line="+15"/>
        <source>Unable to print to current printer!</source>
        <translation>Drucken auf dem aktuellen Drucker nicht möglich!</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../src/ui/program_start.cpp" line="+30"/>
        <source>Skyquill is already running on this program folder.%1It does not answer just now, so it cannot come to the front. Wait a moment and start Skyquill again, or end the Skyquill that is running first.</source>
        <extracomment>%1 is a line break</extracomment>
        <translation>Skyquill läuft schon mit diesem Programmordner.%1Es antwortet gerade nicht und kann deshalb nicht nach vorne kommen. Warte einen Moment und starte Skyquill noch einmal, oder beende zuerst das laufende Skyquill.</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <location filename="../src/printer/missing_printer.cpp" line="+12"/>
        <location filename="../src/printer/qt_printer.cpp" line="+101"/>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <location filename="../src/printer/qt_printer.cpp" line="+13"/>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>Der Drucker „%1“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>Der Drucker „%1“ kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>Der Drucker „%1“ ist angehalten.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>Die Schrift „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A font of %1 points cannot be printed.</source>
        <translation>Eine Schrift mit %1 Punkt kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+107"/>
        <location line="+40"/>
        <source>The printer did not accept the document.</source>
        <translation>Der Drucker hat das Dokument nicht angenommen.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+32"/>
        <source>The printer could not finish the document.</source>
        <translation>Der Drucker konnte das Dokument nicht fertigstellen.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The window could not be captured for printing.</source>
        <translation>Das Fenster konnte nicht zum Drucken aufgenommen werden.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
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
        <translation>Der in der Druckereinrichtung gewählte Drucker „%1“ ist nicht mehr installiert, deshalb wird auf dem Standarddrucker gedruckt.</translation>
    </message>
</context>
<context>
    <name>ReportCardLayout</name>
    <message>
        <location filename="../src/records/report_card_layout.cpp" line="+114"/>
        <source> Score = %1 %     </source>
        <extracomment>%1 is the score in per cent with a blank before it</extracomment>
        <translation> Ergebnis = %1 %     </translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+73"/>
        <source>Report Card</source>
        <translation>Zeugnis</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Report Card  </source>
        <translation>Zeugnis  </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Skyquill Board of Education</source>
        <translation>Skyquill-Schulamt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Questions Answered Correctly  </source>
        <translation> Richtig gelöste Aufgaben  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>* Needed Help</source>
        <translation>* Mit Hilfe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Questions Answered Incorrectly  </source>
        <translation> Falsch gelöste Aufgaben  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>* Help Given Before First Attempt</source>
        <translation>* Hilfe vor dem ersten Versuch</translation>
    </message>
</context>
<context>
    <name>ReportCardPrintout</name>
    <message>
        <location filename="../src/records/report_card_printout.cpp" line="+42"/>
        <source>%1 - REPORT CARD - %2</source>
        <extracomment>%1 is the program&apos;s name with the activity, %2 the date</extracomment>
        <translation>%1 - ZEUGNIS - %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Questions Answered Correctly  (* needed help)</source>
        <translation>Richtig gelöste Aufgaben  (* mit Hilfe)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Questions Answered Incorrectly  (* help given before first attempt)</source>
        <translation>Falsch gelöste Aufgaben  (* Hilfe vor dem ersten Versuch)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Score = </source>
        <translation>Ergebnis = </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User Level: </source>
        <translation>Stufe: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Questions: </source>
        <translation>Anzahl der Aufgaben: </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/core/settings_file.cpp" line="+356"/>
        <source>Settings File Read Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Fehler beim Lesen der Einstellungsdatei  %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings File Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Fehler beim Schreiben der Einstellungsdatei  %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 option could not be read and keeps its usual value.</source>
        <translation>1 Einstellung konnte nicht gelesen werden und behält ihren üblichen Wert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 options could not be read and keep their usual values.</source>
        <translation>%1 Einstellungen konnten nicht gelesen werden und behalten ihre üblichen Werte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password could not be read, so the protected options stay closed.</source>
        <translation>Das Passwort konnte nicht gelesen werden, deshalb bleiben die geschützten Einstellungen gesperrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hall of fame row could not be read.</source>
        <translation>1 Eintrag der Ruhmeshalle konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hall of fame rows could not be read.</source>
        <translation>%1 Einträge der Ruhmeshalle konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SetupTexts</name>
    <message>
        <location filename="../src/ui/setup_texts.cpp" line="+10"/>
        <source>Flight Speed:%1</source>
        <extracomment>%1 is the speed with a blank before it</extracomment>
        <translation>Fluggeschwindigkeit:%1</translation>
    </message>
</context>
<context>
    <name>WaveFileUsage</name>
    <message>
        <location filename="../src/sound/wave_file_usage.h" line="+11"/>
        <source>Option/Sound Board not checked!</source>
        <translation>Optionen/Stimmen ist nicht angekreuzt!</translation>
    </message>
</context>
<context>
    <name>WaveSettingsFile</name>
    <message>
        <location filename="../src/audio/wave_settings_file.cpp" line="+33"/>
        <source>Wave Settings File Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Fehler beim Schreiben der Wave-Einstellungsdatei  %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSheet</name>
    <message>
        <location filename="../src/print/worksheet_sheet.cpp" line="+22"/>
        <source>%1 - LEVEL%2 - %3</source>
        <extracomment>%1 is the program&apos;s name with the activity, %2 the level with a blank before it, %3 the date</extracomment>
        <translation>%1 - STUFE%2 - %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>sq::ActivityForm</name>
    <message>
        <location filename="../src/activity/activity_form.cpp" line="-159"/>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Focus</source>
        <translation>&amp;Fokus</translation>
    </message>
    <message>
        <location filename="../src/activity/activity_texts.cpp" line="+10"/>
        <source>Minus key</source>
        <translation>Minus-Taste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>sq::AllowedOptionsDialog</name>
    <message>
        <location filename="../src/ui/allowed_options_dialog.cpp" line="+56"/>
        <source>Password These Options</source>
        <translation>Diese Optionen mit Passwort schützen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Diza Ruz Ureze</source>
        <translation>Diza Ruz Ureze drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave File Usage</source>
        <translation>Wave-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password options work only if a password is set.</source>
        <translation>Der Passwortschutz wirkt nur, wenn ein Passwort gesetzt ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Allow These Options</source>
        <translation>Diese Optionen freigeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Name Hall of Fame Entries</source>
        <translation>Ganze Namen in der Ruhmeshalle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password not applicable to allowed options.</source>
        <translation>Freigegebene Optionen sind nicht mit Passwort geschützt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/allowed_options_dialog.h" line="+17"/>
        <source>Password / Allow Options</source>
        <translation>Passwort / Optionen freigeben</translation>
    </message>
</context>
<context>
    <name>sq::ClockDisplay</name>
    <message>
        <location filename="../src/activity/clock_display.cpp" line="+95"/>
        <source>Seconds left: %1</source>
        <translation>Noch %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>sq::DataLogForm</name>
    <message>
        <location filename="../src/records/data_log_form.cpp" line="+64"/>
        <source>Data Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data log *must* be saved as a Text / Ascii file if using an editor other than the Text Editor.</source>
        <translation>Das Protokoll *muss* als Text-/ASCII-Datei gespeichert werden, wenn du einen anderen Editor als den Texteditor verwendest.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh Log</source>
        <translation>Protokoll &amp;leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Log</source>
        <translation>Protokoll &amp;ansehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>View Data Log Using</source>
        <translation>Protokoll ansehen mit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Specify</source>
        <translation>Eigenes Programm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a program and its options, such as: mousepad</source>
        <translation>Programm und Optionen, z. B.: mousepad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viewer command</source>
        <translation>Befehl zum Ansehen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Logging</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Logging </source>
        <translation>Protokoll an </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Disable Logging</source>
        <translation> Protokoll aus</translation>
    </message>
    <message>
        <location filename="../src/records/data_log_form.h" line="+23"/>
        <source>Refreshing the data log will remove all previous log entries. Do you want to continue?</source>
        <translation>Beim Leeren des Protokolls werden alle bisherigen Einträge gelöscht. Möchtest du fortfahren?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you really want to refresh the data log by removing all entries?</source>
        <translation>Möchtest du das Protokoll wirklich leeren und alle Einträge löschen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to execute command line.%1%2 %3</source>
        <extracomment>%1 is a blank line, %2 the command and %3 the data log file</extracomment>
        <translation>Die Befehlszeile kann nicht ausgeführt werden.%1%2 %3</translation>
    </message>
    <message>
        <location filename="../src/records/log_viewer.h" line="+15"/>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
</context>
<context>
    <name>sq::DuruVevodudiGame</name>
    <message>
        <location filename="../src/games/duru_vevodudi_game.cpp" line="+61"/>
        <source>Skyquill - Word Scramble  </source>
        <translation>Skyquill - Zahlensalat  </translation>
    </message>
    <message>
        <location line="+21"/>
        <source> Click Moving Numbers To Answer Question </source>
        <translation> Klicke die fliegenden Zahlen für das Ergebnis an </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Extra Numbers</source>
        <translation>Extra-Zahlen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Extra Numbers (next question):</source>
        <translation> Extra-Zahlen (nächste Aufgabe):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Speed </source>
        <translation> Tempo </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scatter</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Less</source>
        <translation>Wenig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>More</source>
        <translation>Viel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fast</source>
        <translation>Flink</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
</context>
<context>
    <name>sq::FactGridTable</name>
    <message>
        <location filename="../src/records/fact_grid_table.cpp" line="+47"/>
        <source>%1 × %2 = %3, missed %4 times</source>
        <extracomment>%1 and %2 are the factors, %3 their product, %4 how often it was missed</extracomment>
        <translation>%1 × %2 = %3, %4-mal falsch</translation>
    </message>
</context>
<context>
    <name>sq::FocusForm</name>
    <message>
        <location filename="../src/activity/focus_form.cpp" line="+81"/>
        <source>Set / Remove Focus</source>
        <translation>Fokus setzen / entfernen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Available Focus Dependent On%1Options / Setup / User Level</source>
        <extracomment>%1 is a line break</extracomment>
        <translation>Welche Zahlen gehen, hängt ab von%1Optionen / Einstellungen / Lernstufe</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/activity/focus_form.h" line="+17"/>
        <source>Set / Remove Focus On A Specific Number</source>
        <translation>Fokus auf eine bestimmte Zahl setzen / entfernen</translation>
    </message>
</context>
<context>
    <name>sq::FocusFrame</name>
    <message>
        <location filename="../src/activity/focus_frame.cpp" line="+33"/>
        <source>Remove / No Focus</source>
        <translation>Kein Fokus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focus on %1</source>
        <translation>Fokus auf %1</translation>
    </message>
</context>
<context>
    <name>sq::GameForm</name>
    <message>
        <location filename="../src/games/game_form.cpp" line="-129"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>Answer so far: %1</source>
        <translation>Ergebnis bisher: %1</translation>
    </message>
</context>
<context>
    <name>sq::GameMenuForm</name>
    <message>
        <location filename="../src/games/game_menu_form.cpp" line="+45"/>
        <source> Multiplication / Division </source>
        <translation> Multiplikation / Division </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Multiplication </source>
        <translation> Multiplikation </translation>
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
        <translation> Subtraktion </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Addition / Subtraction </source>
        <translation> Addition / Subtraktion </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Mix All </source>
        <translation> Alles gemischt </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash -</source>
        <translation>Blitz -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No View</source>
        <translation>Nicht zeigen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Flash - %1</source>
        <extracomment>%1 is the number of seconds</extracomment>
        <translation>Blitz - %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mix All</source>
        <translation>Alles gemischt</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+36"/>
        <source>Select Game Operation</source>
        <translation>Rechenart wählen</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Answer View</source>
        <translation>Ergebnis zeigen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Set Flash</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More seconds</source>
        <translation>Mehr Sekunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fewer seconds</source>
        <translation>Weniger Sekunden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1 Second(s)</source>
        <extracomment>%1 is the number of seconds</extracomment>
        <translation>%1 Sekunde(n)</translation>
    </message>
</context>
<context>
    <name>sq::GamesPanel</name>
    <message>
        <location filename="../src/ui/games_panel.cpp" line="+43"/>
        <source> RIRI DOVE GAME </source>
        <translation> SPIEL RIRI DOVE </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> DURU VEVODUDI GAME </source>
        <translation> SPIEL DURU VEVODUDI </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 game</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> SELECT A MATH GAME </source>
        <translation> WÄHLE EIN RECHENSPIEL </translation>
    </message>
</context>
<context>
    <name>sq::HallOfFame</name>
    <message>
        <location filename="../src/records/hall_of_fame.cpp" line="+59"/>
        <source>Hall Of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Places</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Click A Flag</source>
        <translation>Klicke auf eine Flagge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/records/hall_of_fame_rows.cpp" line="+15"/>
        <source>Place %1: empty</source>
        <translation>Platz %1: leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place %1: %2, score %3</source>
        <translation>Platz %1: %2, Punkte %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, level %1, %2 questions</source>
        <translation>, Stufe %1, %2 Aufgaben</translation>
    </message>
</context>
<context>
    <name>sq::HelpAbout</name>
    <message>
        <location filename="../src/ui/help_about.cpp" line="+58"/>
        <source>%1 Bit</source>
        <extracomment>%1 is 32 or 64</extracomment>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Über %1</translation>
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
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/ui/help_window.h" line="+12"/>
        <source>Skyquill Help</source>
        <translation>Skyquill-Hilfe</translation>
    </message>
</context>
<context>
    <name>sq::HintForm</name>
    <message>
        <location filename="../src/activity/hint_form.cpp" line="+63"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/activity/hint_form.h" line="+12"/>
        <source>Skyquill  -  Help</source>
        <translation>Skyquill  -  Hilfe</translation>
    </message>
</context>
<context>
    <name>sq::LevelRangeFrame</name>
    <message>
        <location filename="../src/widgets/level_range_frame.cpp" line="+59"/>
        <source>User Level</source>
        <translation>Lernstufe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number Range </source>
        <translation>Zahlenraum </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Addition and subtraction up to %1, multiplication and division up to %2</source>
        <translation>Addition und Subtraktion bis %1, Multiplikation und Division bis %2</translation>
    </message>
</context>
<context>
    <name>sq::MainMenu</name>
    <message>
        <location filename="../src/ui/main_menu.cpp" line="+16"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Activity</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Addition</source>
        <translation>&amp;Addition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;ix</source>
        <translation>Ge&amp;mischt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Subtraction</source>
        <translation>&amp;Subtraktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Division</source>
        <translation>&amp;Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;x</source>
        <translation>Gem&amp;ischt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Multiplication</source>
        <translation>M&amp;ultiplikation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mixu&amp;p</source>
        <translation>Alles g&amp;emischt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Games</source>
        <translation>S&amp;piele</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Math &amp;Join</source>
        <translation>&amp;Zahlen verbinden</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>Math &amp;Scramble</source>
        <translation>Zahlen&amp;salat</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Setup</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Data Log</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rogress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Graphics</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Airplane</source>
        <translation>&amp;Flugzeug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nature&apos;s Flight</source>
        <translation>&amp;Naturflug</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Ruhmeshalle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skyquill &amp;Activity</source>
        <translation>Skyquill-&amp;Aufgaben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reset Hall of Fame</source>
        <translation>Ruhmeshalle zu&amp;rücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pass&amp;word / Allow Options</source>
        <translation>Pass&amp;wort / Optionen freigeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options To Password / Allow</source>
        <translation>&amp;Optionen schützen / freigeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Set Password</source>
        <translation>Passwort &amp;setzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>&amp;Printer Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound &amp;Board</source>
        <translation>St&amp;immen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wa&amp;ve File Usage</source>
        <translation>Wa&amp;ve-Dateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Adult Mode</source>
        <translation>Erw&amp;achsenenmodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Youth Mode</source>
        <translation>&amp;Kindermodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Diza Ruz Ureze</source>
        <translation>&amp;Diza Ruz Ureze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Addition Table</source>
        <translation>&amp;Additionstabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Subtraction Table</source>
        <translation>&amp;Subtraktionstabelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Multiplication Table</source>
        <translation>&amp;Multiplikationstabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Division Table</source>
        <translation>&amp;Divisionstabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber Skyquill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visit Web Site</source>
        <translation>&amp;Webseite besuchen</translation>
    </message>
</context>
<context>
    <name>sq::MainWindow</name>
    <message>
        <location filename="../src/ui/main_window.cpp" line="+56"/>
        <location line="+5"/>
        <source> MIX </source>
        <translation> BEIDES </translation>
    </message>
    <message>
        <location line="-4"/>
        <source> MULTIPLY </source>
        <translation> MULTIPLIKATION </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> ADD </source>
        <translation> ADDITION </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> DIVIDE </source>
        <translation> DIVISION </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> SUBTRACT </source>
        <translation> SUBTRAKTION </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> MIX-UP </source>
        <translation> ALLES </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Games </source>
        <translation> Spiele </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>sq::MathTableForm</name>
    <message>
        <location filename="../src/print/math_table.cpp" line="+30"/>
        <source>Top number %1</source>
        <translation>Obere Zahl %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left number %1</source>
        <translation>Linke Zahl %1</translation>
    </message>
    <message>
        <location filename="../src/print/math_table_form.cpp" line="+46"/>
        <source>Print Math Table?%1Printer setup may need to be changed to landscape to print entire screen.</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Rechentabelle drucken?%1Damit der ganze Bildschirm aufs Blatt passt, muss der Drucker eventuell auf Querformat gestellt werden.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/print/math_table_form.h" line="+24"/>
        <source>Print Math Table</source>
        <translation>Rechentabelle drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot Print: Printer error.</source>
        <translation>Drucken nicht möglich: Druckerfehler.</translation>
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
        <translation>Geschafft!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter your name for the Hall of Fame</source>
        <translation>Bitte gib deinen Namen für die Ruhmeshalle ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter your initials for the Hall of Fame</source>
        <translation>Bitte gib deine Initialen für die Ruhmeshalle ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initials</source>
        <translation>Initialen</translation>
    </message>
</context>
<context>
    <name>sq::PasswordForm</name>
    <message>
        <location filename="../src/ui/password_form.cpp" line="+69"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/password_form.h" line="+17"/>
        <source>Password Protection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you forget your password and are denied access, the easiest solution is to re-install Skyquill into a different Destination Folder. ie. /home/anna/Skyquill New</source>
        <translation>Wenn du dein Passwort vergisst und keinen Zugang mehr hast, installiere Skyquill am einfachsten neu in einen anderen Zielordner, z. B. /home/anna/Skyquill New</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter blank/empty password to remove password protection.</source>
        <translation>Gib ein leeres Passwort ein, um den Passwortschutz aufzuheben.</translation>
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
        <translation>%1 (Spiel)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Data Logs</source>
        <translation>Protokolle öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data logs (*.log *.LOG *.txt *.TXT);;All files (*)</source>
        <translation>Protokolle (*.log *.LOG *.txt *.TXT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the Progress</source>
        <translation>Fortschritt speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading the data log...</source>
        <translation>Das Protokoll wird gelesen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score of every run</source>
        <translation>Ergebnis jedes Durchgangs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score (%)</source>
        <translation>Ergebnis (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <extracomment>%1 is a user level, 1 to 7</extracomment>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs and questions per week</source>
        <translation>Durchgänge und Aufgaben pro Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the scores</source>
        <translation>Diagramm der Ergebnisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 runs; the table of the runs lists each one&apos;s date, activity, score and level.</source>
        <extracomment>%1 is the number of runs; their dates, scores and levels are in the table of the runs</extracomment>
        <translation>%1 Durchgänge; die Tabelle der Durchgänge nennt für jeden Datum, Rechenart, Ergebnis und Stufe.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>C&amp;hild:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Activity:</source>
        <translation>&amp;Rechenart:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>Activity</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The chart could not be shown: its figures are in the tables.</source>
        <translation>Das Diagramm konnte nicht angezeigt werden; seine Werte stehen in den Tabellen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Week of</source>
        <translation>Woche ab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Times missed</source>
        <translation>Wie oft falsch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>With help</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Facts to practise</source>
        <translation>Aufgaben zum Üben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication and division facts missed</source>
        <translation>Falsch gelöste Multiplikations- und Divisionsaufgaben</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>S&amp;peichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practise &amp;Worksheet</source>
        <translation>Ü&amp;bungsblatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Data Log...</source>
        <translation>Protokoll ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>These data logs could not be read:%1</source>
        <extracomment>%1 is the list of files, one a line</extracomment>
        <translation>Diese Protokolle konnten nicht gelesen werden:%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All activities</source>
        <translation>Alle Rechenarten</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1%</source>
        <extracomment>%1 is a score in percent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No runs are logged yet.</source>
        <translation>Es sind noch keine Durchgänge protokolliert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No runs of this activity.</source>
        <translation>Keine Durchgänge mit dieser Rechenart.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 runs, %2 questions, average score %3%</source>
        <extracomment>%1 runs, %2 questions in all, %3 the average score in percent</extracomment>
        <translation>%1 Durchgänge, %2 Aufgaben, durchschnittliches Ergebnis %3 %</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Average score of each day</source>
        <translation>Durchschnittliches Ergebnis pro Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average score of each week</source>
        <translation>Durchschnittliches Ergebnis pro Woche</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The progress could not be printed.</source>
        <translation>Der Fortschritt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress of %1.png</source>
        <translation>Fortschritt von %1.png</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The progress could not be saved.</source>
        <extracomment>the file&apos;s path is shown under the message</extracomment>
        <translation>Der Fortschritt konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>sq::RecordWaveForm</name>
    <message>
        <location filename="../src/sound/record_wave_form.cpp" line="+37"/>
        <source> Enter Command </source>
        <translation> Befehl wählen </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Recording </source>
        <translation> Aufnahme läuft </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Playing Recording </source>
        <translation> Aufnahme wird abgespielt </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No microphone was found. Connect one and try again.</source>
        <translation>Es wurde kein Mikrofon gefunden. Schließe eines an und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 Wave File #:</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>Wave-Datei %1 Nr.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pre&amp;vious</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>This description has a explicit path to a wave file: %1%2Do you want to remove this path?</source>
        <extracomment>%1 is the description, %2 a blank line</extracomment>
        <translation>Diese Beschreibung enthält einen Pfad zu einer Wave-Datei: %1%2Möchtest du diesen Pfad entfernen?</translation>
    </message>
    <message>
        <location filename="../src/sound/record_wave_form.h" line="+24"/>
        <source>Wave Recorder</source>
        <translation>Wave-Recorder</translation>
    </message>
</context>
<context>
    <name>sq::ReportCard</name>
    <message>
        <location filename="../src/records/report_card.cpp" line="+48"/>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> - Report Card </source>
        <translation> - Zeugnis </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/records/report_card.h" line="+31"/>
        <source>You have already printed a report card. Do you want to print another?</source>
        <translation>Du hast schon ein Zeugnis gedruckt. Möchtest du noch eines drucken?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to exit before printing a report card?</source>
        <translation>Möchtest du aufhören, ohne ein Zeugnis zu drucken?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to print to current printer!</source>
        <translation>Drucken auf dem aktuellen Drucker nicht möglich!</translation>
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
        <translation> Zieh das blinkende Zeichen auf die passende Zahl </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Extra Numbers</source>
        <translation>Extra-Zahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Extra Numbers:</source>
        <translation> Extra-Zahlen:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drag it onto the number that shows the same character</source>
        <translation>Zieh es auf die Zahl mit dem gleichen Zeichen</translation>
    </message>
    <message>
        <location line="+332"/>
        <source>Answer character %1 of %2, hidden</source>
        <translation>Zeichen %1 von %2 des Ergebnisses, verdeckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer character %1 of %2: %3</source>
        <translation>Zeichen %1 von %2 des Ergebnisses: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, placed</source>
        <translation>, gesetzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, used</source>
        <translation>, benutzt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line from answer character %1 to number %2</source>
        <translation>Linie von Zeichen %1 des Ergebnisses zur Zahl %2</translation>
    </message>
</context>
<context>
    <name>sq::SetupForm</name>
    <message>
        <location filename="../src/ui/setup_form.cpp" line="+88"/>
        <source>%1Setup</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Flight speed</source>
        <translation>Fluggeschwindigkeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of questions</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Positive Numbers</source>
        <translation>Positive Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative Numbers</source>
        <translation>Negative Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive / Negative</source>
        <translation>Positiv / Negativ</translation>
    </message>
</context>
<context>
    <name>sq::SignIn</name>
    <message>
        <location filename="../src/ui/sign_in.cpp" line="+54"/>
        <source>%1 -  Sign-In</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 -  Anmelden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name Please!</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Skyquill ist urheberrechtlich geschützt. Du darfst es unverändert kopieren und weitergeben,
mit seinen Bildern, Stimmen und diesem Hinweis; es kommt ohne jede Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>sq::SpokenTexts</name>
    <message>
        <location filename="../src/activity/question_row.cpp" line="+50"/>
        <source>equals</source>
        <translation>gleich</translation>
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
        <translation>minus</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 %3 equals</source>
        <translation>%1 %2 %3 gleich</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 %3 equals %4</source>
        <translation>%1 %2 %3 gleich %4</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Multiplication / Division</source>
        <translation>Multiplikation / Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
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
        <translation>Subtraktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addition / Subtraction</source>
        <translation>Addition / Subtraktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix-Up</source>
        <translation>Alles gemischt</translation>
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
        <translation> Beschreibungen der Wave-Dateien für Richtig </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Incorrect Wave File Descriptions </source>
        <translation> Beschreibungen der Wave-Dateien für Falsch </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wave Files Usage</source>
        <translation>Verwendung der Wave-Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Defined Wave Files</source>
        <translation>Eigene Wave-Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default Wave Files</source>
        <translation>Vorgegebene Wave-Dateien</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Correct answer voice %1</source>
        <translation>Stimme für richtige Ergebnisse %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect answer voice %1</source>
        <translation>Stimme für falsche Ergebnisse %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Used for adult mode</source>
        <translation>Für den Erwachsenenmodus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> *  Used for Adult mode </source>
        <translation> *  Für den Erwachsenenmodus </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;ancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Correct Recorder</source>
        <translation>&amp;Aufnahme Richtig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Incorrect Recorder</source>
        <translation>Auf&amp;nahme Falsch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play Correct Files</source>
        <translation>Richtige a&amp;bspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pla&amp;y Incorrect Files</source>
        <translation>Falsche abs&amp;pielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Stop Playback</source>
        <translation>Wiedergabe &amp;stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;D&amp;elete Correct</source>
        <translation>Richtige &amp;löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Default Descriptons</source>
        <translation>&amp;Vorgabetexte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dele&amp;te Incorrect</source>
        <translation>Falsche lösch&amp;en</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Remove</source>
        <translation>En&amp;tfernen</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete all %1 wave audio files?</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>Alle Wave-Dateien für %1 löschen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you really want to Delete all %1 wave audio files?</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>Möchtest du wirklich alle Wave-Dateien für %1 löschen?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Replace current wave file descriptions with default descriptions? Current descriptions will be abandoned.</source>
        <translation>Die Beschreibungen der Wave-Dateien durch die vorgegebenen ersetzen? Die jetzigen Beschreibungen gehen verloren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all wave file descriptions?</source>
        <translation>Alle Beschreibungen der Wave-Dateien entfernen?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&quot; Double quote character not allowed.</source>
        <translation>&quot; Anführungszeichen sind nicht erlaubt.</translation>
    </message>
    <message>
        <location filename="../src/sound/wave_list_form.h" line="+26"/>
        <source>Wave Files</source>
        <translation>Wave-Dateien</translation>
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
        <translation>Subtraktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Addition / Subtraction</source>
        <translation>Addition / Subtraktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication / Division</source>
        <translation>Multiplikation / Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix-Up</source>
        <translation>Alles gemischt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Positive Numbers</source>
        <translation>Positive Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative Numbers</source>
        <translation>Negative Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive / Negative</source>
        <translation>Positiv / Negativ</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Activity</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Number of questions</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <location filename="../src/print/worksheet_dialog.h" line="+29"/>
        <source>Print Diza Ruz Ureze</source>
        <translation>Diza Ruz Ureze drucken</translation>
    </message>
</context>
</TS>
