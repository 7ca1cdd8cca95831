<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ActivityCatalogue</name>
    <message>
        <location filename="../src/core/activity_catalogue.cpp" line="+14"/>
        <source>- Multiplication / Division</source>
        <translation>- Multiplicación / división</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Multiplication</source>
        <translation>- Multiplicación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Addition</source>
        <translation>- Suma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Division</source>
        <translation>- División</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Subtraction</source>
        <translation>- Resta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Addition / Subtraction</source>
        <translation>- Suma / resta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- Mix-Up</source>
        <translation>- Todas las operaciones</translation>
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
        <translation>- Todas las operaciones</translation>
    </message>
</context>
<context>
    <name>ActivityTexts</name>
    <message>
        <location filename="../src/activity/activity_form.cpp" line="+361"/>
        <location filename="../src/activity/activity_texts.cpp" line="+28"/>
        <location filename="../src/games/game_form.cpp" line="+353"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location filename="../src/activity/activity_texts.cpp" line="+1"/>
        <location filename="../src/games/game_form.cpp" line="+1"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location filename="../src/activity/activity_texts.cpp" line="-6"/>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 of %2 answered</source>
        <translation>%1 de %2 respondidas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question %1 of %2: %3</source>
        <translation>Pregunta %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right. %1</source>
        <translation>Correcto. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not right, try again. %1</source>
        <translation>No es correcto, inténtalo otra vez. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Still not right, try again. %1</source>
        <translation>Todavía no es correcto, inténtalo otra vez. %1</translation>
    </message>
</context>
<context>
    <name>ConfirmExit</name>
    <message>
        <location filename="../src/widgets/confirm_exit.h" line="+11"/>
        <source>Do you really want to exit?</source>
        <translation>¿De verdad quieres salir?</translation>
    </message>
</context>
<context>
    <name>CountryNames</name>
    <message>
        <location filename="../src/activity/country_names.cpp" line="+12"/>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iceland</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U. S. A.</source>
        <translation>EE. UU.</translation>
    </message>
</context>
<context>
    <name>DamagedFileKeeper</name>
    <message>
        <location filename="../src/core/damaged_file_keeper.cpp" line="+122"/>
        <source>The unreadable file was moved to %1</source>
        <extracomment>%1 is the file&apos;s new path</extracomment>
        <translation>El archivo ilegible se ha movido a %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The unreadable file was kept as %1</source>
        <extracomment>%1 is the path of the kept copy</extracomment>
        <translation>El archivo ilegible se ha conservado como %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The unreadable file could not be kept (error %1), so it is left as it is.</source>
        <translation>No se ha podido conservar el archivo ilegible (error %1), así que se deja como está.</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <location filename="../src/records/data_log.cpp" line="+211"/>
        <source>Data Log Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Error al escribir el registro de datos  %1</translation>
    </message>
    <message>
        <location filename="../src/records/data_log_reader.cpp" line="+433"/>
        <source>Data Log Read Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Error al leer el registro de datos  %1</translation>
    </message>
</context>
<context>
    <name>FocusChoice</name>
    <message>
        <location filename="../src/activity/focus_choice.cpp" line="+30"/>
        <source>Division By Zero Not Allowed%1Cannot focus on zero with division activity.</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>No se puede dividir entre cero%1En la división no se puede practicar el 0.</translation>
    </message>
</context>
<context>
    <name>HallOfFameReset</name>
    <message>
        <location filename="../src/ui/hall_of_fame_reset.cpp" line="+11"/>
        <source>Reset Hall of Fame?%1Eliminated ALL Hall of Fame records?</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>¿Borrar el cuadro de honor?%1¿Eliminar TODAS las entradas del cuadro de honor?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do you really want to Eliminated ALL Hall of Fame records?</source>
        <translation>¿De verdad quieres eliminar TODAS las entradas del cuadro de honor?</translation>
    </message>
    <message>
        <location filename="../src/ui/hall_of_fame_reset.h" line="+14"/>
        <source>Reset Hall of Fame</source>
        <translation>Borrar cuadro de honor</translation>
    </message>
</context>
<context>
    <name>HallOfFameRows</name>
    <message>
        <location filename="../src/records/hall_of_fame_rows.cpp" line="+46"/>
        <source>%1Hall Of Fame</source>
        <extracomment>%1 is the program&apos;s or the game&apos;s name with a blank after it</extracomment>
        <translation>Cuadro de honor de %1</translation>
    </message>
</context>
<context>
    <name>HelpActions</name>
    <message>
        <location filename="../src/ui/help_actions.cpp" line="+45"/>
        <source>%1%2The file %3 could not be read.</source>
        <extracomment>%1 is what is missing, %2 a blank line, %3 the file</extracomment>
        <translation>%1%2No se ha podido leer el archivo %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Skyquill Help is not available.</source>
        <translation>La ayuda de Skyquill no está disponible.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The Skyquill web page is not available.</source>
        <translation>La página web de Skyquill no está disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Skyquill web page could not be opened.%1No program is set up to show the page %2.</source>
        <extracomment>%1 is a blank line, %2 the page&apos;s file</extracomment>
        <translation>No se ha podido abrir la página web de Skyquill.%1No hay ningún programa configurado para mostrar la página %2.</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <location filename="../src/records/log_viewer.cpp" line="+283"/>
        <source>No text editor was found: neither the desktop&apos;s program for text files nor %1.</source>
        <extracomment>%1 lists the text editors looked for</extracomment>
        <translation>No se ha encontrado ningún editor de texto: ni el programa del escritorio para archivos de texto ni %1.</translation>
    </message>
</context>
<context>
    <name>LongMessage</name>
    <message>
        <location filename="../src/sound/long_message.cpp" line="+17"/>
        <source>WAVE FILE USAGE - Correct / Incorrect Voices</source>
        <translation>USO DE ARCHIVOS DE SONIDO - Voces de acierto / fallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To record correct / incorrect wave files enter a text description as a prompt in each description field. Next, use the record buttons to activate the recorder and record your wave files, the recorder will prompt you with your text descriptions.</source>
        <translation>Para grabar archivos de sonido de acierto / fallo, escribe un texto de guía en cada campo de descripción. Después, usa los botones de grabar para abrir la grabadora y grabar tus archivos de sonido; la grabadora te mostrará tus descripciones como guía.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To specify pre-existing wave files for use you must enter a COMPLETE path, starting at the root folder /, in the description field, ie. /home/anna/sounds/yes.wav. The recorder will NOT record over or delete files that are specified by a path.</source>
        <translation>Para usar archivos de sonido que ya existen, escribe en el campo de descripción la ruta COMPLETA, empezando en la carpeta raíz /, p. ej. /home/anna/sounds/yes.wav. La grabadora NO grabará encima de los archivos indicados con una ruta ni los borrará.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Be sure to click the User Defined Wave Files option or the default wave files will be used.</source>
        <translation>Asegúrate de marcar la opción &quot;Archivos de sonido propios&quot;; si no, se usarán los archivos de sonido por defecto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All recorded files will be located in the sub directory called Wave Files.</source>
        <translation>Todos los archivos grabados estarán en la subcarpeta llamada &quot;Wave Files&quot;.</translation>
    </message>
</context>
<context>
    <name>MathTable</name>
    <message>
        <location filename="../src/print/math_table.cpp" line="+19"/>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1-%2Help Table</source>
        <extracomment>%1 is the program&apos;s name, %2 the table&apos;s word with its blanks</extracomment>
        <translation>%1- Tabla de ayuda:%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Click Number For Answer </source>
        <translation> Haz clic en un número para ver la respuesta </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Click Numbers On Left And Top For Answer </source>
        <translation> Haz clic en un número de la izquierda y otro de arriba </translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <location filename="../src/core/number_text.cpp" line="+15"/>
        <source># of Questions:%1</source>
        <extracomment>%1 is the count with a blank before it</extracomment>
        <translation>N.º de preguntas:%1</translation>
    </message>
</context>
<context>
    <name>PasswordSteps</name>
    <message>
        <location filename="../src/ui/password_steps.cpp" line="+76"/>
        <source>Password Removed%1No Password In Effect!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Contraseña eliminada%1¡No hay ninguna contraseña activa!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Password Not Verified%1Old Password Still In Effect!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Contraseña no verificada%1¡Sigue activa la contraseña anterior!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password Verified%1New Password Enabled!</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>Contraseña verificada%1¡La nueva contraseña está activa!</translation>
    </message>
    <message>
        <location filename="../src/ui/password_steps.h" line="+14"/>
        <source>INVALID PASSWORD!</source>
        <translation>¡CONTRASEÑA NO VÁLIDA!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Password (Hit enter when done)</source>
        <translation>Escribe la contraseña (pulsa Intro al terminar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter New Password (Hit enter when done)</source>
        <translation>Escribe la contraseña nueva (pulsa Intro al terminar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please New Enter Password (Hit enter when done)</source>
        <translation>Escribe la contraseña nueva (pulsa Intro al terminar)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Re-Enter Password For Verification  (Hit enter when done)</source>
        <translation>Vuelve a escribir la contraseña para verificarla  (pulsa Intro al terminar)</translation>
    </message>
</context>
<context>
    <name>PasswordWarningBlink</name>
    <message>
        <location filename="../src/ui/password_warning_blink.h" line="+10"/>
        <source>Password Not Set!</source>
        <translation>¡No hay contraseña!</translation>
    </message>
</context>
<context>
    <name>PrintWorksheetWithPopup</name>
    <message>
        <location filename="../src/print/print_worksheet_with_popup.cpp" line="+24"/>
        <location filename="../src/records/facts_worksheet.cpp" line="+50"/>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <location filename="../src/print/print_worksheet_with_popup.h" line="+15"/>
        <source>Unable to print to current printer!</source>
        <translation>¡No se puede imprimir en la impresora actual!</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../src/ui/program_start.cpp" line="+30"/>
        <source>Skyquill is already running on this program folder.%1It does not answer just now, so it cannot come to the front. Wait a moment and start Skyquill again, or end the Skyquill that is running first.</source>
        <extracomment>%1 is a line break</extracomment>
        <translation>Skyquill ya se está ejecutando en esta carpeta del programa.%1Ahora mismo no responde, así que no puede pasar al frente. Espera un momento y vuelve a abrir Skyquill, o cierra primero el Skyquill que está en marcha.</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <location filename="../src/printer/missing_printer.cpp" line="+12"/>
        <location filename="../src/printer/qt_printer.cpp" line="+101"/>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <location filename="../src/printer/qt_printer.cpp" line="+13"/>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>La impresora &quot;%1&quot; no está disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer &quot;%1&quot; cannot be used.</source>
        <translation>No se puede usar la impresora &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer &quot;%1&quot; is stopped.</source>
        <translation>La impresora &quot;%1&quot; está detenida.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The font &quot;%1&quot; is not installed.</source>
        <translation>La fuente &quot;%1&quot; no está instalada.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A font of %1 points cannot be printed.</source>
        <translation>No se puede imprimir una fuente de %1 puntos.</translation>
    </message>
    <message>
        <location line="+107"/>
        <location line="+40"/>
        <source>The printer did not accept the document.</source>
        <translation>La impresora no ha aceptado el documento.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no ha podido empezar una página nueva.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+32"/>
        <source>The printer could not finish the document.</source>
        <translation>La impresora no ha podido terminar el documento.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>The window could not be captured for printing.</source>
        <translation>No se ha podido capturar la ventana para imprimirla.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RememberedPrinter</name>
    <message>
        <location filename="../src/printer/remembered_printer.cpp" line="+73"/>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is no longer installed, so printing goes to the default printer.</source>
        <extracomment>%1 is the name of the printer</extracomment>
        <translation>La impresora &quot;%1&quot; elegida en Configurar impresora ya no está instalada, así que se imprime en la impresora por defecto.</translation>
    </message>
</context>
<context>
    <name>ReportCardLayout</name>
    <message>
        <location filename="../src/records/report_card_layout.cpp" line="+114"/>
        <source> Score = %1 %     </source>
        <extracomment>%1 is the score in per cent with a blank before it</extracomment>
        <translation> Puntuación = %1 %     </translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+73"/>
        <source>Report Card</source>
        <translation>Boletín de notas</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Report Card  </source>
        <translation>Boletín de notas  </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Skyquill Board of Education</source>
        <translation>Escuela Skyquill</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Questions Answered Correctly  </source>
        <translation> Preguntas bien respondidas  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>* Needed Help</source>
        <translation>* Con ayuda</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Questions Answered Incorrectly  </source>
        <translation> Preguntas mal respondidas  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>* Help Given Before First Attempt</source>
        <translation>* Ayuda antes del primer intento</translation>
    </message>
</context>
<context>
    <name>ReportCardPrintout</name>
    <message>
        <location filename="../src/records/report_card_printout.cpp" line="+42"/>
        <source>%1 - REPORT CARD - %2</source>
        <extracomment>%1 is the program&apos;s name with the activity, %2 the date</extracomment>
        <translation>%1 - BOLETÍN DE NOTAS - %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Questions Answered Correctly  (* needed help)</source>
        <translation>Preguntas bien respondidas  (* con ayuda)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Questions Answered Incorrectly  (* help given before first attempt)</source>
        <translation>Preguntas mal respondidas  (* ayuda antes del primer intento)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Score = </source>
        <translation>Puntuación = </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User Level: </source>
        <translation>Nivel: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Questions: </source>
        <translation>Número de preguntas: </translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/core/settings_file.cpp" line="+356"/>
        <source>Settings File Read Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Error al leer el archivo de configuración  %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings File Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Error al escribir el archivo de configuración  %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 option could not be read and keeps its usual value.</source>
        <translation>No se ha podido leer 1 opción; conserva su valor habitual.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 options could not be read and keep their usual values.</source>
        <translation>No se han podido leer %1 opciones; conservan sus valores habituales.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password could not be read, so the protected options stay closed.</source>
        <translation>No se ha podido leer la contraseña, así que las opciones protegidas siguen bloqueadas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hall of fame row could not be read.</source>
        <translation>No se ha podido leer 1 fila del cuadro de honor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hall of fame rows could not be read.</source>
        <translation>No se han podido leer %1 filas del cuadro de honor.</translation>
    </message>
</context>
<context>
    <name>SetupTexts</name>
    <message>
        <location filename="../src/ui/setup_texts.cpp" line="+10"/>
        <source>Flight Speed:%1</source>
        <extracomment>%1 is the speed with a blank before it</extracomment>
        <translation>Velocidad de vuelo:%1</translation>
    </message>
</context>
<context>
    <name>WaveFileUsage</name>
    <message>
        <location filename="../src/sound/wave_file_usage.h" line="+11"/>
        <source>Option/Sound Board not checked!</source>
        <translation>¡Opciones/Panel de sonidos no está marcado!</translation>
    </message>
</context>
<context>
    <name>WaveSettingsFile</name>
    <message>
        <location filename="../src/audio/wave_settings_file.cpp" line="+33"/>
        <source>Wave Settings File Write Error  %1</source>
        <extracomment>%1 is the error number</extracomment>
        <translation>Error al escribir el archivo de configuración de sonidos  %1</translation>
    </message>
</context>
<context>
    <name>WorksheetSheet</name>
    <message>
        <location filename="../src/print/worksheet_sheet.cpp" line="+22"/>
        <source>%1 - LEVEL%2 - %3</source>
        <extracomment>%1 is the program&apos;s name with the activity, %2 the level with a blank before it, %3 the date</extracomment>
        <translation>%1 - NIVEL%2 - %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>sq::ActivityForm</name>
    <message>
        <location filename="../src/activity/activity_form.cpp" line="-159"/>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Focus</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <location filename="../src/activity/activity_texts.cpp" line="+10"/>
        <source>Minus key</source>
        <translation>Tecla menos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
</context>
<context>
    <name>sq::AllowedOptionsDialog</name>
    <message>
        <location filename="../src/ui/allowed_options_dialog.cpp" line="+56"/>
        <source>Password These Options</source>
        <translation>Proteger estas opciones con contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Diza Ruz Ureze</source>
        <translation>Imprimir Diza Ruz Ureze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave File Usage</source>
        <translation>Uso de archivos de sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Log</source>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password options work only if a password is set.</source>
        <translation>Estas opciones solo se protegen si hay una contraseña.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Allow These Options</source>
        <translation>Permitir estas opciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Name Hall of Fame Entries</source>
        <translation>Nombre completo en el cuadro de honor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password not applicable to allowed options.</source>
        <translation>La contraseña no afecta a las opciones permitidas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/ui/allowed_options_dialog.h" line="+17"/>
        <source>Password / Allow Options</source>
        <translation>Contraseña / permitir opciones</translation>
    </message>
</context>
<context>
    <name>sq::ClockDisplay</name>
    <message>
        <location filename="../src/activity/clock_display.cpp" line="+95"/>
        <source>Seconds left: %1</source>
        <translation>Segundos restantes: %1</translation>
    </message>
</context>
<context>
    <name>sq::DataLogForm</name>
    <message>
        <location filename="../src/records/data_log_form.cpp" line="+64"/>
        <source>Data Log</source>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data log *must* be saved as a Text / Ascii file if using an editor other than the Text Editor.</source>
        <translation>Si usas un editor distinto del Editor de texto, el registro de datos *debe* guardarse como archivo de texto / ASCII.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Refresh Log</source>
        <translation>&amp;Reiniciar registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Log</source>
        <translation>&amp;Ver registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>View Data Log Using</source>
        <translation>Ver el registro con</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Specify</source>
        <translation>Especificar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a program and its options, such as: mousepad</source>
        <translation>programa y opciones, p. ej.: mousepad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viewer command</source>
        <translation>Comando del visor</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable Logging </source>
        <translation>Activar registro </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Disable Logging</source>
        <translation> Desactivar registro</translation>
    </message>
    <message>
        <location filename="../src/records/data_log_form.h" line="+23"/>
        <source>Refreshing the data log will remove all previous log entries. Do you want to continue?</source>
        <translation>Al reiniciar el registro de datos se borrarán todas las entradas anteriores. ¿Quieres continuar?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you really want to refresh the data log by removing all entries?</source>
        <translation>¿De verdad quieres reiniciar el registro de datos y borrar todas las entradas?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to execute command line.%1%2 %3</source>
        <extracomment>%1 is a blank line, %2 the command and %3 the data log file</extracomment>
        <translation>No se puede ejecutar la línea de comandos.%1%2 %3</translation>
    </message>
    <message>
        <location filename="../src/records/log_viewer.h" line="+15"/>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
</context>
<context>
    <name>sq::DuruVevodudiGame</name>
    <message>
        <location filename="../src/games/duru_vevodudi_game.cpp" line="+61"/>
        <source>Skyquill - Word Scramble  </source>
        <translation>Skyquill - Números revueltos  </translation>
    </message>
    <message>
        <location line="+21"/>
        <source> Click Moving Numbers To Answer Question </source>
        <translation> Haz clic en los números que se mueven para responder </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Extra Numbers</source>
        <translation>Números extra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Extra Numbers (next question):</source>
        <translation> Números extra (próxima pregunta):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Speed </source>
        <translation> Velocidad </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scatter</source>
        <translation>Dispersar</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fast</source>
        <translation>Veloz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
</context>
<context>
    <name>sq::FactGridTable</name>
    <message>
        <location filename="../src/records/fact_grid_table.cpp" line="+47"/>
        <source>%1 × %2 = %3, missed %4 times</source>
        <extracomment>%1 and %2 are the factors, %3 their product, %4 how often it was missed</extracomment>
        <translation>%1 × %2 = %3, fallada %4 veces</translation>
    </message>
</context>
<context>
    <name>sq::FocusForm</name>
    <message>
        <location filename="../src/activity/focus_form.cpp" line="+81"/>
        <source>Set / Remove Focus</source>
        <translation>Elegir / quitar número</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Available Focus Dependent On%1Options / Setup / User Level</source>
        <extracomment>%1 is a line break</extracomment>
        <translation>Los números disponibles dependen de%1Opciones / Configuración / Nivel</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/activity/focus_form.h" line="+17"/>
        <source>Set / Remove Focus On A Specific Number</source>
        <translation>Elegir / quitar un número para practicar</translation>
    </message>
</context>
<context>
    <name>sq::FocusFrame</name>
    <message>
        <location filename="../src/activity/focus_frame.cpp" line="+33"/>
        <source>Remove / No Focus</source>
        <translation>Quitar / practicar todos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focus on %1</source>
        <translation>Practicar el %1</translation>
    </message>
</context>
<context>
    <name>sq::GameForm</name>
    <message>
        <location filename="../src/games/game_form.cpp" line="-129"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>Answer so far: %1</source>
        <translation>Respuesta hasta ahora: %1</translation>
    </message>
</context>
<context>
    <name>sq::GameMenuForm</name>
    <message>
        <location filename="../src/games/game_menu_form.cpp" line="+45"/>
        <source> Multiplication / Division </source>
        <translation> Multiplicación / división </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Multiplication </source>
        <translation> Multiplicación </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Addition </source>
        <translation> Suma </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Division </source>
        <translation> División </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Subtraction </source>
        <translation> Resta </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Addition / Subtraction </source>
        <translation> Suma / resta </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Mix All </source>
        <translation> Todas las operaciones </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash -</source>
        <translation>Destello -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No View</source>
        <translation>Sin ver</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Flash - %1</source>
        <extracomment>%1 is the number of seconds</extracomment>
        <translation>Destello - %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mix All</source>
        <translation>Todas las operaciones</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+36"/>
        <source>Select Game Operation</source>
        <translation>Elige la operación</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Answer View</source>
        <translation>Ver la respuesta</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Set Flash</source>
        <translation>Destello</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More seconds</source>
        <translation>Más segundos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fewer seconds</source>
        <translation>Menos segundos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1 Second(s)</source>
        <extracomment>%1 is the number of seconds</extracomment>
        <translation>%1 segundo(s)</translation>
    </message>
</context>
<context>
    <name>sq::GamesPanel</name>
    <message>
        <location filename="../src/ui/games_panel.cpp" line="+43"/>
        <source> RIRI DOVE GAME </source>
        <translation> JUEGO RIRI DOVE </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> DURU VEVODUDI GAME </source>
        <translation> JUEGO DURU VEVODUDI </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 game</source>
        <translation>Juego %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> SELECT A MATH GAME </source>
        <translation> ELIGE UN JUEGO </translation>
    </message>
</context>
<context>
    <name>sq::HallOfFame</name>
    <message>
        <location filename="../src/records/hall_of_fame.cpp" line="+59"/>
        <source>Hall Of Fame</source>
        <translation>Cuadro de honor</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Places</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Click A Flag</source>
        <translation>Haz clic en una bandera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/records/hall_of_fame_rows.cpp" line="+15"/>
        <source>Place %1: empty</source>
        <translation>Puesto %1: vacío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place %1: %2, score %3</source>
        <translation>Puesto %1: %2, puntuación %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, level %1, %2 questions</source>
        <translation>, nivel %1, %2 preguntas</translation>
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
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>sq::HelpWindow</name>
    <message>
        <location filename="../src/ui/help_window.cpp" line="+27"/>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ontents</source>
        <translation>C&amp;ontenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/ui/help_window.h" line="+12"/>
        <source>Skyquill Help</source>
        <translation>Ayuda de Skyquill</translation>
    </message>
</context>
<context>
    <name>sq::HintForm</name>
    <message>
        <location filename="../src/activity/hint_form.cpp" line="+63"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/activity/hint_form.h" line="+12"/>
        <source>Skyquill  -  Help</source>
        <translation>Skyquill  -  Ayuda</translation>
    </message>
</context>
<context>
    <name>sq::LevelRangeFrame</name>
    <message>
        <location filename="../src/widgets/level_range_frame.cpp" line="+59"/>
        <source>User Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number Range </source>
        <translation>Rango de números </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Addition and subtraction up to %1, multiplication and division up to %2</source>
        <translation>Suma y resta hasta %1; multiplicación y división hasta %2</translation>
    </message>
</context>
<context>
    <name>sq::MainMenu</name>
    <message>
        <location filename="../src/ui/main_menu.cpp" line="+16"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Activity</source>
        <translation>&amp;Actividades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Addition</source>
        <translation>&amp;Suma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;ix</source>
        <translation>M&amp;ixto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Subtraction</source>
        <translation>&amp;Resta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Division</source>
        <translation>&amp;División</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;x</source>
        <translation>Mi&amp;xto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mixu&amp;p</source>
        <translation>&amp;Todas las operaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Games</source>
        <translation>&amp;Juegos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Math &amp;Join</source>
        <translation>&amp;Unir números</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+23"/>
        <source>Math &amp;Scramble</source>
        <translation>Números &amp;revueltos</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Data Log</source>
        <translation>&amp;Registro de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;rogress</source>
        <translation>Progr&amp;eso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Graphics</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Airplane</source>
        <translation>&amp;Avión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nature&apos;s Flight</source>
        <translation>Vuelo de la &amp;naturaleza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Hall of Fame</source>
        <translation>Cuadro de &amp;honor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skyquill &amp;Activity</source>
        <translation>&amp;Actividades de Skyquill</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reset Hall of Fame</source>
        <translation>&amp;Borrar cuadro de honor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pass&amp;word / Allow Options</source>
        <translation>Contraseña / &amp;permitir opciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options To Password / Allow</source>
        <translation>&amp;Opciones con contraseña / permitidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Set Password</source>
        <translation>&amp;Establecer contraseña</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>&amp;Printer Setup</source>
        <translation>Configurar &amp;impresora</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>S&amp;ound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound &amp;Board</source>
        <translation>Panel de s&amp;onidos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wa&amp;ve File Usage</source>
        <translation>&amp;Uso de archivos de sonido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Adult Mode</source>
        <translation>Modo &amp;adulto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Youth Mode</source>
        <translation>Modo in&amp;fantil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Diza Ruz Ureze</source>
        <translation>&amp;Diza Ruz Ureze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Addition Table</source>
        <translation>Tabla de &amp;sumar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Subtraction Table</source>
        <translation>Tabla de &amp;restar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Multiplication Table</source>
        <translation>Tabla de &amp;multiplicar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Division Table</source>
        <translation>Tabla de &amp;dividir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;bout</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visit Web Site</source>
        <translation>&amp;Visitar el sitio web</translation>
    </message>
</context>
<context>
    <name>sq::MainWindow</name>
    <message>
        <location filename="../src/ui/main_window.cpp" line="+56"/>
        <location line="+5"/>
        <source> MIX </source>
        <translation> MIXTO </translation>
    </message>
    <message>
        <location line="-4"/>
        <source> MULTIPLY </source>
        <translation> MULTIPLICAR </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> ADD </source>
        <translation> SUMAR </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> DIVIDE </source>
        <translation> DIVIDIR </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> SUBTRACT </source>
        <translation> RESTAR </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> MIX-UP </source>
        <translation> TODAS </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Games </source>
        <translation> Juegos </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
</context>
<context>
    <name>sq::MathTableForm</name>
    <message>
        <location filename="../src/print/math_table.cpp" line="+30"/>
        <source>Top number %1</source>
        <translation>Número de arriba %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left number %1</source>
        <translation>Número de la izquierda %1</translation>
    </message>
    <message>
        <location filename="../src/print/math_table_form.cpp" line="+46"/>
        <source>Print Math Table?%1Printer setup may need to be changed to landscape to print entire screen.</source>
        <extracomment>%1 is a blank line</extracomment>
        <translation>¿Imprimir la tabla?%1Puede que tengas que poner la impresora en horizontal para imprimir toda la pantalla.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/print/math_table_form.h" line="+24"/>
        <source>Print Math Table</source>
        <translation>Imprimir tabla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot Print: Printer error.</source>
        <translation>No se puede imprimir: error de la impresora.</translation>
    </message>
</context>
<context>
    <name>sq::MessageForm</name>
    <message>
        <location filename="../src/sound/message_form.cpp" line="+55"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>sq::NameEntry</name>
    <message>
        <location filename="../src/records/name_entry.cpp" line="+37"/>
        <source>You Did It!</source>
        <translation>¡Lo conseguiste!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations!</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter your name for the Hall of Fame</source>
        <translation>Escribe tu nombre para el cuadro de honor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter your initials for the Hall of Fame</source>
        <translation>Escribe tus iniciales para el cuadro de honor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initials</source>
        <translation>Iniciales</translation>
    </message>
</context>
<context>
    <name>sq::PasswordForm</name>
    <message>
        <location filename="../src/ui/password_form.cpp" line="+69"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/password_form.h" line="+17"/>
        <source>Password Protection</source>
        <translation>Protección con contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you forget your password and are denied access, the easiest solution is to re-install Skyquill into a different Destination Folder. ie. /home/anna/Skyquill New</source>
        <translation>Si olvidas la contraseña y no puedes entrar, lo más fácil es volver a instalar Skyquill en otra carpeta de destino, p. ej. /home/anna/Skyquill New</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter blank/empty password to remove password protection.</source>
        <translation>Deja la contraseña en blanco para quitar la protección con contraseña.</translation>
    </message>
</context>
<context>
    <name>sq::PrintingPopup</name>
    <message>
        <location filename="../src/print/printing_popup.cpp" line="+32"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>sq::ProgressWindow</name>
    <message>
        <location filename="../src/records/progress_window.cpp" line="+63"/>
        <source>%1 (game)</source>
        <extracomment>%1 is an activity&apos;s name, played as a game</extracomment>
        <translation>%1 (juego)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Data Logs</source>
        <translation>Abrir registros de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data logs (*.log *.LOG *.txt *.TXT);;All files (*)</source>
        <translation>Registros de datos (*.log *.LOG *.txt *.TXT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the Progress</source>
        <translation>Guardar el progreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG picture (*.png);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading the data log...</source>
        <translation>Leyendo el registro de datos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score of every run</source>
        <translation>Puntuación de cada sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score (%)</source>
        <translation>Puntuación (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <extracomment>%1 is a user level, 1 to 7</extracomment>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs and questions per week</source>
        <translation>Sesiones y preguntas por semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the scores</source>
        <translation>Gráfico de las puntuaciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 runs; the table of the runs lists each one&apos;s date, activity, score and level.</source>
        <extracomment>%1 is the number of runs; their dates, scores and levels are in the table of the runs</extracomment>
        <translation>%1 sesiones; la tabla de las sesiones indica de cada una la fecha, la actividad, la puntuación y el nivel.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>C&amp;hild:</source>
        <translation>&amp;Niño:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Activity:</source>
        <translation>&amp;Actividad:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The chart could not be shown: its figures are in the tables.</source>
        <translation>No se ha podido mostrar el gráfico: sus datos están en las tablas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Week of</source>
        <translation>Semana del</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Times missed</source>
        <translation>Veces fallada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>With help</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Facts to practise</source>
        <translation>Operaciones para practicar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication and division facts missed</source>
        <translation>Multiplicaciones y divisiones falladas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practise &amp;Worksheet</source>
        <translation>&amp;Ficha de práctica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Data Log...</source>
        <translation>Abrir &amp;registro de datos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>These data logs could not be read:%1</source>
        <extracomment>%1 is the list of files, one a line</extracomment>
        <translation>No se han podido leer estos registros de datos:%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All activities</source>
        <translation>Todas las actividades</translation>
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
        <translation>Todavía no hay sesiones registradas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No runs of this activity.</source>
        <translation>No hay sesiones de esta actividad.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 runs, %2 questions, average score %3%</source>
        <extracomment>%1 runs, %2 questions in all, %3 the average score in percent</extracomment>
        <translation>%1 sesiones, %2 preguntas, puntuación media %3 %</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Average score of each day</source>
        <translation>Puntuación media de cada día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average score of each week</source>
        <translation>Puntuación media de cada semana</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The progress could not be printed.</source>
        <translation>No se ha podido imprimir el progreso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress of %1.png</source>
        <translation>Progreso de %1.png</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The progress could not be saved.</source>
        <extracomment>the file&apos;s path is shown under the message</extracomment>
        <translation>No se ha podido guardar el progreso.</translation>
    </message>
</context>
<context>
    <name>sq::RecordWaveForm</name>
    <message>
        <location filename="../src/sound/record_wave_form.cpp" line="+37"/>
        <source> Enter Command </source>
        <translation> Elige una acción </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Recording </source>
        <translation> Grabando </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Playing Recording </source>
        <translation> Reproduciendo la grabación </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No microphone was found. Connect one and try again.</source>
        <translation>No se ha encontrado ningún micrófono. Conecta uno y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 Wave File #:</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>Sonido de %1 n.º:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Correct</source>
        <translation>acierto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Incorrect</source>
        <translation>fallo</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pre&amp;vious</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>This description has a explicit path to a wave file: %1%2Do you want to remove this path?</source>
        <extracomment>%1 is the description, %2 a blank line</extracomment>
        <translation>Esta descripción contiene la ruta de un archivo de sonido: %1%2¿Quieres quitar esta ruta?</translation>
    </message>
    <message>
        <location filename="../src/sound/record_wave_form.h" line="+24"/>
        <source>Wave Recorder</source>
        <translation>Grabadora de sonidos</translation>
    </message>
</context>
<context>
    <name>sq::ReportCard</name>
    <message>
        <location filename="../src/records/report_card.cpp" line="+48"/>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> - Report Card </source>
        <translation> - Boletín de notas </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/records/report_card.h" line="+31"/>
        <source>You have already printed a report card. Do you want to print another?</source>
        <translation>Ya has impreso un boletín de notas. ¿Quieres imprimir otro?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to exit before printing a report card?</source>
        <translation>¿Quieres salir sin imprimir el boletín de notas?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to print to current printer!</source>
        <translation>¡No se puede imprimir en la impresora actual!</translation>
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
        <translation> Arrastra la cifra que parpadea hasta su número </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Extra Numbers</source>
        <translation>Números extra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Extra Numbers:</source>
        <translation> Números extra:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drag it onto the number that shows the same character</source>
        <translation>Arrástrala sobre el número que muestra la misma cifra</translation>
    </message>
    <message>
        <location line="+332"/>
        <source>Answer character %1 of %2, hidden</source>
        <translation>Cifra %1 de %2 de la respuesta, oculta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer character %1 of %2: %3</source>
        <translation>Cifra %1 de %2 de la respuesta: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, placed</source>
        <translation>, colocada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, used</source>
        <translation>, usado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line from answer character %1 to number %2</source>
        <translation>Línea de la cifra %1 de la respuesta al número %2</translation>
    </message>
</context>
<context>
    <name>sq::SetupForm</name>
    <message>
        <location filename="../src/ui/setup_form.cpp" line="+88"/>
        <source>%1Setup</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Configuración de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Flight speed</source>
        <translation>Velocidad de vuelo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Positive Numbers</source>
        <translation>Números positivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative Numbers</source>
        <translation>Números negativos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive / Negative</source>
        <translation>Positivos / negativos</translation>
    </message>
</context>
<context>
    <name>sq::SignIn</name>
    <message>
        <location filename="../src/ui/sign_in.cpp" line="+54"/>
        <source>%1 -  Sign-In</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 -  Inicio de sesión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name Please!</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Skyquill is protected by copyright. You may copy and share it unchanged,
with its pictures, voices and this notice; it comes without any warranty.</source>
        <translation>Skyquill está protegido por derechos de autor. Puedes copiarlo y compartirlo sin cambios,
con sus imágenes, sus voces y este aviso; se ofrece sin ninguna garantía.</translation>
    </message>
</context>
<context>
    <name>sq::SpokenTexts</name>
    <message>
        <location filename="../src/activity/question_row.cpp" line="+50"/>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <location filename="../src/widgets/spoken_texts.cpp" line="+24"/>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 %3 equals</source>
        <translation>%1 %2 %3 es igual a</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2 %3 equals %4</source>
        <translation>%1 %2 %3 es igual a %4</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Multiplication / Division</source>
        <translation>Multiplicación / división</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addition / Subtraction</source>
        <translation>Suma / resta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix-Up</source>
        <translation>Todas las operaciones</translation>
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
        <translation> Descripciones para aciertos </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Incorrect Wave File Descriptions </source>
        <translation> Descripciones para fallos </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wave Files Usage</source>
        <translation>Uso de archivos de sonido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Defined Wave Files</source>
        <translation>Archivos de sonido propios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default Wave Files</source>
        <translation>Archivos de sonido por defecto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Correct answer voice %1</source>
        <translation>Voz de acierto %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect answer voice %1</source>
        <translation>Voz de fallo %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Used for adult mode</source>
        <translation>Se usa en el modo adulto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> *  Used for Adult mode </source>
        <translation> *  Se usa en el modo adulto </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;ancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Correct Recorder</source>
        <translation>&amp;Grabar aciertos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Incorrect Recorder</source>
        <translation>Grabar &amp;fallos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play Correct Files</source>
        <translation>&amp;Escuchar aciertos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pla&amp;y Incorrect Files</source>
        <translation>Esc&amp;uchar fallos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Stop Playback</source>
        <translation>&amp;Parar sonido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;D&amp;elete Correct</source>
        <translation>&amp;Borrar aciertos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Default Descriptons</source>
        <translation>Textos por &amp;defecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dele&amp;te Incorrect</source>
        <translation>Bo&amp;rrar fallos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Correct</source>
        <translation>acierto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Incorrect</source>
        <translation>fallo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete all %1 wave audio files?</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>¿Borrar todos los archivos de sonido de %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you really want to Delete all %1 wave audio files?</source>
        <extracomment>%1 is &quot;Correct&quot; or &quot;Incorrect&quot;</extracomment>
        <translation>¿De verdad quieres borrar todos los archivos de sonido de %1?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Replace current wave file descriptions with default descriptions? Current descriptions will be abandoned.</source>
        <translation>¿Cambiar las descripciones actuales por las descripciones por defecto? Las actuales se perderán.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all wave file descriptions?</source>
        <translation>¿Quitar todas las descripciones de los archivos de sonido?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&quot; Double quote character not allowed.</source>
        <translation>&quot; No se permiten comillas dobles.</translation>
    </message>
    <message>
        <location filename="../src/sound/wave_list_form.h" line="+26"/>
        <source>Wave Files</source>
        <translation>Archivos de sonido</translation>
    </message>
</context>
<context>
    <name>sq::WorksheetDialog</name>
    <message>
        <location filename="../src/print/worksheet_dialog.cpp" line="+59"/>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Addition / Subtraction</source>
        <translation>Suma / resta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication / Division</source>
        <translation>Multiplicación / división</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix-Up</source>
        <translation>Todas las operaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Positive Numbers</source>
        <translation>Números positivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative Numbers</source>
        <translation>Números negativos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive / Negative</source>
        <translation>Positivos / negativos</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Focus</source>
        <translation>Practicar un número</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <location filename="../src/print/worksheet_dialog.h" line="+29"/>
        <source>Print Diza Ruz Ureze</source>
        <translation>Imprimir Diza Ruz Ureze</translation>
    </message>
</context>
</TS>
