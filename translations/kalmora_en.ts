<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Kalmora</name>
    <message>
        <source>Kalmora</source>
        <translation>Kalmora</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Modellgeometrie</source>
        <translation>Model geometry</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Als PDF speichern…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Bauplan drucken…</source>
        <translation>Print &amp;building plan…</translation>
    </message>
    <message>
        <source>Bauplan &amp;als PDF speichern…</source>
        <translation>Save buildin&amp;g plan as PDF…</translation>
    </message>
    <message>
        <source>Bauplan e&amp;xportieren…</source>
        <translation>&amp;Export building plan…</translation>
    </message>
    <message>
        <source>D&amp;rucker einstellen</source>
        <translation>Printer se&amp;tup</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Modell</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>&amp;Rechnen</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Modell&amp;geometrie</source>
        <translation>Model &amp;geometry</translation>
    </message>
    <message>
        <source>&amp;Profil</source>
        <translation>A&amp;irfoil</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Modellname:</source>
        <translation>Model name:</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>( Alle Massangaben bitte in Millimeter )</source>
        <translation>( All dimensions in millimetres, please )</translation>
    </message>
    <message>
        <source>Flügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze :</source>
        <translation>Trapezoids :</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Horizontal tail</translation>
    </message>
    <message>
        <source>Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk</source>
        <translation>Distance from wing leading edge to tail leading edge</translation>
    </message>
    <message>
        <source>Flügelprofil</source>
        <translation>Wing airfoil</translation>
    </message>
    <message>
        <source>Profildatei</source>
        <translation>Airfoil file</translation>
    </message>
    <message>
        <source>Profilname</source>
        <translation>Airfoil name</translation>
    </message>
    <message>
        <source>Momentenbeiwert (cm0)</source>
        <translation>Moment coeff. (cm0)</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel (a0)</source>
        <translation>Zero-lift angle (a0)</translation>
    </message>
    <message>
        <source>ca-Bereich  0,1 bis 1,2</source>
        <translation>CL range  0.1 to 1.2</translation>
    </message>
    <message>
        <source>ca-Bereich  0,5 bis 1,6</source>
        <translation>CL range  0.5 to 1.6</translation>
    </message>
    <message>
        <source>ca-Bereich  1,2 bis 2,3</source>
        <translation>CL range  1.2 to 2.3</translation>
    </message>
    <message>
        <source>Modellgewicht</source>
        <translation>Model weight</translation>
    </message>
    <message>
        <source>Modellgewicht in kg</source>
        <translation>Model weight in kg</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Geometrische Werte</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Neutralpunkt und Schwerpunkt des Modells</source>
        <translation>Neutral point and CG of the model</translation>
    </message>
    <message>
        <source>Lage an der Wurzelrippe ab Nase gemessen in Millimeter</source>
        <translation>Position at the root rib, measured from the leading edge in millimetres</translation>
    </message>
    <message>
        <source>Neutralpkt.</source>
        <translation>Neutral pt.</translation>
    </message>
    <message>
        <source>nach Schenk</source>
        <translation>after Schenk</translation>
    </message>
    <message>
        <source>nach Altenkirch</source>
        <translation>after Altenkirch</translation>
    </message>
    <message>
        <source>nach Russow</source>
        <translation>after Russow</translation>
    </message>
    <message>
        <source>nach Rußow</source>
        <translation>after Russow</translation>
    </message>
    <message>
        <source>Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>Centre of gravity (centre of pressure), decalage, static margin</translation>
    </message>
    <message>
        <source>(gerechnet für Auftriebsbeiwerte von %s bis %s)</source>
        <translation>(computed for lift coefficients from %s to %s)</translation>
    </message>
    <message>
        <source>Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%], Geschwindigkeit Vx in [m/sec], Rezahl [x 1000] bei Tiefe </source>
        <translation>Units: CG in [mm], Dec in [degrees], SM in [%], speed Vx in [m/s], Re [x 1000] at chord </translation>
    </message>
    <message>
        <source>Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen</source>
        <translation>The model&apos;s preferred operating range should lie within the shaded columns</translation>
    </message>
    <message>
        <source>Einzelwerte rechnen</source>
        <translation>Single values</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>CG position</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Einstellwinkeldifferenz</source>
        <translation>Decalage</translation>
    </message>
    <message>
        <source>Stabilitätsmass</source>
        <translation>Static margin</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message>
        <source>Die Kalmora-Entwickler, Modellbau-Werkstatt</source>
        <translation>The Kalmora developers, Modellbau-Werkstatt</translation>
    </message>
    <message>
        <source>Das Programm darf frei kopiert und weitergegeben werden. Anregungen und Kommentare sind willkommen.</source>
        <translation>The program may be freely copied and passed on. Suggestions and comments are welcome.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>Spannweite</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Profiltiefe</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Endrippe</source>
        <translation>Tip rib</translation>
    </message>
    <message>
        <source>Knick1</source>
        <translation>Kink1</translation>
    </message>
    <message>
        <source>Knick2</source>
        <translation>Kink2</translation>
    </message>
    <message>
        <source>Knick3</source>
        <translation>Kink3</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Mittl. Flächentiefe</source>
        <translation>Mean chord</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Neutralpunkt</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>dm²</source>
        <translation>dm²</translation>
    </message>
    <message>
        <source>ca</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>EWD</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Stabi</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Vx</source>
        <translation>Vx</translation>
    </message>
    <message>
        <source>ReZahl</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Relative Fläche HLW = %s%</source>
        <translation>Relative tail area = %s%</translation>
    </message>
    <message>
        <source>Schwerpkt bei 4%</source>
        <translation>CG at 4%</translation>
    </message>
    <message>
        <source>Schwerpkt bei 8%</source>
        <translation>CG at 8%</translation>
    </message>
    <message>
        <source>Schwerpkt bei 16%</source>
        <translation>CG at 16%</translation>
    </message>
    <message>
        <source>( Nurflügel )</source>
        <translation>( flying wing )</translation>
    </message>
    <message>
        <source>Aus den Rippenprofilen</source>
        <translation>From the rib airfoils</translation>
    </message>
    <message>
        <source>Für jeden Schnitt des Flügels fehlt ein Profil.</source>
        <translation>An airfoil is missing for a section of the wing.</translation>
    </message>
    <message>
        <source>Der Flügel hat keine Fläche.</source>
        <translation>The wing has no area.</translation>
    </message>
    <message>
        <source>Hilfe: Siehe %s</source>
        <translation>Help: see %s</translation>
    </message>
    <message>
        <source>Hilfe: Siehe ReadMe-Dokument</source>
        <translation>Help: see the user guide (USERGUIDE.md)</translation>
    </message>
    <message>
        <source>Zum Ändern mit Mouse anklicken</source>
        <translation>Click with the mouse to change</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze max. 4</source>
        <translation>Number of trapezoids max. 4</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze max. 2</source>
        <translation>Number of trapezoids max. 2</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze min. 1</source>
        <translation>Number of trapezoids min. 1</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze außerhalb 1 bis 4</source>
        <translation>Number of trapezoids outside 1 to 4</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze außerhalb 1 bis 2</source>
        <translation>Number of trapezoids outside 1 to 2</translation>
    </message>
    <message>
        <source>Fehler bei den Eingabewerten!</source>
        <translation>Error in the input values!</translation>
    </message>
    <message>
        <source>Der Abstand Flügel–Höhenleitwerk darf nicht negativ sein.</source>
        <translation>The wing–tail distance must not be negative.</translation>
    </message>
    <message>
        <source>%s: „%s“ ist keine Zahl.</source>
        <translation>%s: “%s” is not a number.</translation>
    </message>
    <message>
        <source>Abstand Flügel–Höhenleitwerk</source>
        <translation>Wing–tail distance</translation>
    </message>
    <message>
        <source>Erst „Rechnen“: Die Einzelwerte brauchen den Neutralpunkt der aktuellen Eingaben.</source>
        <translation>“Calculate” first: the single values need the neutral point of the current inputs.</translation>
    </message>
    <message>
        <source>Ein Nurflügel hat kein Höhenleitwerk und damit keine Einstellwinkeldifferenz.</source>
        <translation>A flying wing has no tail and so no decalage.</translation>
    </message>
    <message>
        <source>Achtung: Stabi überall negativ – das Modell ist instabil (SP hinter dem NP).</source>
        <translation>Warning: Stabi negative everywhere – the model is unstable (CG behind NP).</translation>
    </message>
    <message>
        <source>Nicht gerechnet: keine Ergebnisse zu diesen Eingaben</source>
        <translation>Not calculated: no results for these inputs</translation>
    </message>
    <message>
        <source>Spannweite 0 bei einer Rippe</source>
        <translation>Span 0 at a rib</translation>
    </message>
    <message>
        <source>Die Eingabewerte sind zu groß für die Zeichnung.</source>
        <translation>The input values are too large for the drawing.</translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%s&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%s&apos; ist kein gültiger Gleitkommawert</source>
        <translation>&apos;%s&apos; is not a valid floating-point value</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Die Profildatei ist zu groß für eine Koordinatendatei.</source>
        <translation>The airfoil file is too large for a coordinate file.</translation>
    </message>
    <message>
        <source>Die Profildatei enthält keine Koordinaten.</source>
        <translation>The airfoil file contains no coordinates.</translation>
    </message>
    <message>
        <source>Die Profildatei enthält mehr als 65535 Koordinatenpunkte.</source>
        <translation>The airfoil file contains more than 65535 coordinate points.</translation>
    </message>
    <message>
        <source>Die Profilkontur hat weniger als zwei Punkte.</source>
        <translation>The airfoil contour has fewer than two points.</translation>
    </message>
    <message>
        <source>Die Profilkontur hat keine Nase: die x-Werte fallen bis zum letzten Punkt.</source>
        <translation>The airfoil contour has no leading edge: the x values fall up to the last point.</translation>
    </message>
    <message>
        <source>Die Oberseite der Profilkontur reicht nicht bis an die Profilnase.</source>
        <translation>The upper surface of the airfoil contour does not reach the leading edge.</translation>
    </message>
    <message>
        <source>Die Unterseite der Profilkontur reicht nicht bis an die Profilnase.</source>
        <translation>The lower surface of the airfoil contour does not reach the leading edge.</translation>
    </message>
    <message>
        <source>Die Profildatei kann nicht gelesen werden.</source>
        <translation>The airfoil file cannot be read.</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Pfad nicht gefunden</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>Datenträger voll</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Datenträger ist schreibgeschützt</source>
        <translation>Disk is write-protected</translation>
    </message>
    <message>
        <source>Der Name bezeichnet ein Verzeichnis</source>
        <translation>The name denotes a folder</translation>
    </message>
    <message>
        <source>Der Name bezeichnet keine gewöhnliche Datei</source>
        <translation>The name does not denote a regular file</translation>
    </message>
    <message>
        <source>Dateiname zu lang</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler %s</source>
        <translation>Input/output error %s</translation>
    </message>
    <message>
        <source>Die Modelldatei &quot;%s&quot; kann nicht gelesen werden: %s</source>
        <translation>The model file &quot;%s&quot; cannot be read: %s</translation>
    </message>
    <message>
        <source>Die Modelldatei &quot;%s&quot; kann nicht gespeichert werden: %s</source>
        <translation>The model file &quot;%s&quot; cannot be saved: %s</translation>
    </message>
    <message>
        <source>Modelldatei(*.dam)</source>
        <translation>Model file(*.dam)</translation>
    </message>
    <message>
        <source>Alle Dateien(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
    <message>
        <source>Profildatei(*.dat)</source>
        <translation>Airfoil file(*.dat)</translation>
    </message>
    <message>
        <source>Profildatei(*.koo)</source>
        <translation>Airfoil file(*.koo)</translation>
    </message>
    <message>
        <source>Profildatei(*.pro)</source>
        <translation>Airfoil file(*.pro)</translation>
    </message>
    <message>
        <source>PDF-Datei(*.pdf)</source>
        <translation>PDF file(*.pdf)</translation>
    </message>
    <message>
        <source>Kein Drucker verfügbar</source>
        <translation>No printer available</translation>
    </message>
    <message>
        <source>Kein Drucker verfügbar. Bitte einen Drucker einrichten oder &quot;Als PDF speichern…&quot; verwenden.</source>
        <translation>No printer available. Please set up a printer or use &quot;Save as PDF…&quot;.</translation>
    </message>
    <message>
        <source>Die Datei %s konnte nicht geschrieben werden.</source>
        <translation>The file %s could not be written.</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht gestartet werden.</source>
        <translation>The print job could not be started.</translation>
    </message>
    <message>
        <source>Spannweite </source>
        <translation>Span </translation>
    </message>
    <message>
        <source>Anzahl der Trapeze: %s</source>
        <translation>Number of trapezoids: %s</translation>
    </message>
    <message>
        <source>Fläche [dm²]</source>
        <translation>Area [dm²]</translation>
    </message>
    <message>
        <source>Mittl. Flächentiefe [mm]</source>
        <translation>Mean chord [mm]</translation>
    </message>
    <message>
        <source>Streckung []</source>
        <translation>Aspect ratio []</translation>
    </message>
    <message>
        <source>Neutralpunkt [mm]</source>
        <translation>Neutral point [mm]</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Momentenbeiwert</source>
        <translation>Moment coefficient</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel</source>
        <translation>Zero-lift angle</translation>
    </message>
    <message>
        <source>Hebelarm F--&gt;HLW</source>
        <translation>Tail arm W--&gt;T</translation>
    </message>
    <message>
        <source>Neutralpunkt des Modells</source>
        <translation>Model neutral point</translation>
    </message>
    <message>
        <source>Vordere und hintere Schwerpunktlage</source>
        <translation>Forward and rear CG position</translation>
    </message>
    <message>
        <source>(Lage an der Wurzelrippe ab Nase gemessen)</source>
        <translation>(position at the root rib from the leading edge)</translation>
    </message>
    <message>
        <source>Normalmodell</source>
        <translation>With tail</translation>
    </message>
    <message>
        <source>Nurflügel</source>
        <translation>Flying wing</translation>
    </message>
    <message>
        <source>SP(4%)</source>
        <translation>CG(4%)</translation>
    </message>
    <message>
        <source>SP(8%)</source>
        <translation>CG(8%)</translation>
    </message>
    <message>
        <source>SP(16%)</source>
        <translation>CG(16%)</translation>
    </message>
    <message>
        <source>ca            %s</source>
        <translation>CL            %s</translation>
    </message>
    <message>
        <source>SP [mm]</source>
        <translation>CG [mm]</translation>
    </message>
    <message>
        <source>EWD [°]</source>
        <translation>Dec [°]</translation>
    </message>
    <message>
        <source>Stabi [%]</source>
        <translation>SM [%]</translation>
    </message>
    <message>
        <source>Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt</source>
        <translation>Set the model to a CG and the decalage that goes with it, so</translation>
    </message>
    <message>
        <source>werden, so dass das Stabilitätsmass zwischen 8% (Hangflug) und</source>
        <translation>that the static margin lies between 8% (slope soaring) and</translation>
    </message>
    <message>
        <source>16% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.</source>
        <translation>16% (thermal soaring)! Fine-tune by test flights.</translation>
    </message>
    <message>
        <source>Das Modell sollte auf einen Schwerpunkt eingestellt werden,</source>
        <translation>Set the model to a centre of gravity</translation>
    </message>
    <message>
        <source>so dass das Stabilitätsmass zwischen 4% (Hangflug) und</source>
        <translation>so that the static margin lies between 4% (slope soaring) and</translation>
    </message>
    <message>
        <source>8% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.</source>
        <translation>8% (thermal soaring)! Fine-tune by test flights.</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Meldung:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>Unterlegt (bevorzugter Einsatzbereich): Spalten %s bis %s</source>
        <translation>Shaded (preferred operating range): columns %s to %s</translation>
    </message>
    <message>
        <source>Rezahl [x 1000] bei Tiefe %s</source>
        <translation>Re [x 1000] at chord %s</translation>
    </message>
    <message>
        <source>Meldung: %s</source>
        <translation>Message: %s</translation>
    </message>
    <message>
        <source>kalmora: --range erwartet 0.1, 0.5 oder 1.2</source>
        <translation>kalmora: --range expects 0.1, 0.5 or 1.2</translation>
    </message>
    <message>
        <source>(siehe kalmora --help)</source>
        <translation>(see kalmora --help)</translation>
    </message>
    <message>
        <source>--drawing braucht -o BILD.png|BILD.svg</source>
        <translation>--drawing needs -o PICTURE.png|PICTURE.svg</translation>
    </message>
    <message>
        <source>--pdf braucht genau eine Modelldatei</source>
        <translation>--pdf needs exactly one model file</translation>
    </message>
    <message>
        <source>höchstens eine Modelldatei</source>
        <translation>at most one model file</translation>
    </message>
    <message>
        <source>kalmora: --report braucht mindestens eine Modelldatei (siehe kalmora --help)</source>
        <translation>kalmora: --report needs at least one model file (see kalmora --help)</translation>
    </message>
    <message>
        <source>kalmora: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt), das Programmfenster kann nicht geöffnet werden.</source>
        <translation>kalmora: no graphical display found (DISPLAY is not set), the program window cannot be opened.</translation>
    </message>
    <message>
        <source>kalmora: die Ausgabedatei muss auf .png oder .svg enden (siehe kalmora --help)</source>
        <translation>kalmora: the output file must end in .png or .svg (see kalmora --help)</translation>
    </message>
    <message>
        <source>Rechnet die Modelle ohne Fenster und gibt die Ergebnisse aus.</source>
        <translation>Calculates the models without a window and prints the results.</translation>
    </message>
    <message>
        <source>Mit --report: ein JSON-Objekt je Modell und Zeile.</source>
        <translation>With --report: one JSON object per model and line.</translation>
    </message>
    <message>
        <source>Mit --report: ca-Bereich ab 0.1, 0.5 oder 1.2 (Vorgabe 0.1).</source>
        <translation>With --report: CL range from 0.1, 0.5 or 1.2 (default 0.1).</translation>
    </message>
    <message>
        <source>Allein: wertet Profildateien aus. Mit --report: Profildatei laden wie &quot;Profildatei&quot;.</source>
        <translation>Alone: evaluates airfoil files. With --report: loads the airfoil file as &quot;Airfoil file&quot; does.</translation>
    </message>
    <message>
        <source>PROFIL</source>
        <translation>AIRFOIL</translation>
    </message>
    <message>
        <source>Zeichnet den Grundriss des Modells.</source>
        <translation>Draws the planform of the model.</translation>
    </message>
    <message>
        <source>MODELL</source>
        <translation>MODEL</translation>
    </message>
    <message>
        <source>Mit --drawing: Ausgabedatei (.png oder .svg).</source>
        <translation>With --drawing: output file (.png or .svg).</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Schreibt die Ergebnisseite als PDF.</source>
        <translation>Writes the results page as PDF.</translation>
    </message>
    <message>
        <source>AUSGABE</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Sprache der Texte: de (Deutsch) oder en (English); ohne die Angabe die des Systems.</source>
        <translation>Language of the texts: de (Deutsch) or en (English); without it the system&apos;s.</translation>
    </message>
    <message>
        <source>dateien</source>
        <translation>files</translation>
    </message>
    <message>
        <source>Modell- oder Profildateien.</source>
        <translation>Model or airfoil files.</translation>
    </message>
    <message>
        <source>[DATEI...]</source>
        <translation>[FILE...]</translation>
    </message>
    <message>
        <source>Halbflügel und Höhenleitwerk mit den Eingaben</source>
        <translation>Half wing and horizontal tail with the inputs</translation>
    </message>
    <message>
        <source>Spannweite %s = %s mm, im Bild die Hälfte</source>
        <translation>Span %s = %s mm, half of it in the picture</translation>
    </message>
    <message>
        <source>Vorderkante der Wurzelrippe: von hier zählt die Pfeilung</source>
        <translation>Leading edge of the root rib: the sweep counts from here</translation>
    </message>
    <message>
        <source>%s: Pfeilung %s</source>
        <translation>%s: sweep %s</translation>
    </message>
    <message>
        <source>Profiltiefe %s</source>
        <translation>Chord %s</translation>
    </message>
    <message>
        <source>Wurzel: Profiltiefe %s</source>
        <translation>Root: chord %s</translation>
    </message>
    <message>
        <source>Abstand Vorderkante zu Vorderkante %s mm</source>
        <translation>Distance leading edge to leading edge %s mm</translation>
    </message>
    <message>
        <source>Höhenleitwerk: Spannweite %s</source>
        <translation>Horizontal tail: span %s</translation>
    </message>
    <message>
        <source>Profiltiefe Wurzel %s, Endrippe %s</source>
        <translation>Chord root %s, tip rib %s</translation>
    </message>
    <message>
        <source>Speicherplatz-Kontingent überschritten</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Zu viele Ebenen symbolischer Verknüpfungen (Schleife)</source>
        <translation>Too many levels of symbolic links (loop)</translation>
    </message>
    <message>
        <source>Datei zu groß</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Die Datei ist bereits vorhanden</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>Die Datei wird gerade von einem anderen Programm benutzt</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <source>Die Datei ist gesperrt</source>
        <translation>The file is locked</translation>
    </message>
    <message>
        <source>Die Datei liegt auf einem anderen Datenträger</source>
        <translation>The file is on another disk</translation>
    </message>
    <message>
        <source>Der Dateiname ist auf diesem Datenträger nicht zulässig</source>
        <translation>The file name is not allowed on this disk</translation>
    </message>
    <message>
        <source>Zu viele Verknüpfungen</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>Vom Dateisystem nicht unterstützt</source>
        <translation>Not supported by the file system</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr gültig</source>
        <translation>The file on the network drive is no longer valid</translation>
    </message>
    <message>
        <source>Das Netzlaufwerk antwortet nicht</source>
        <translation>The network drive does not answer</translation>
    </message>
    <message>
        <source>Unterbrochen</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>Die Datei ist nicht geöffnet</source>
        <translation>The file is not open</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler (Systemfehler %s)</source>
        <translation>Input/output error (system error %s)</translation>
    </message>
    <message>
        <source>Die Profildatei kann nicht gelesen werden: %s</source>
        <translation>The airfoil file cannot be read: %s</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; wird nicht geöffnet: Mit mehr als 1 MiB ist sie keine Modelldatei.</source>
        <translation>The file &quot;%s&quot; is not opened: with more than 1 MiB it is no model file.</translation>
    </message>
    <message>
        <source>Die Modelldatei &quot;%s&quot; kann nicht gespeichert werden: Mit mehr als 1 MiB wäre sie keine Modelldatei.</source>
        <translation>The model file &quot;%s&quot; cannot be saved: with more than 1 MiB it would be no model file.</translation>
    </message>
    <message>
        <source>nach Wirbelgitter</source>
        <translation>by vortex lattice</translation>
    </message>
    <message>
        <source>Wirbelgitter nicht möglich: %s</source>
        <translation>Vortex lattice not possible: %s</translation>
    </message>
    <message>
        <source>Streuung der vier Neutralpunkte: %s % der mittleren Flügeltiefe</source>
        <translation>Spread of the four neutral points: %s % of the mean chord</translation>
    </message>
    <message>
        <source>der Bauplan zeigt nur Umrisse und Rippen</source>
        <translation>the building plan shows only outlines and ribs</translation>
    </message>
    <message>
        <source>Streuung %s % der Flügeltiefe</source>
        <translation>Spread %s % of the mean chord</translation>
    </message>
    <message>
        <source>Unterschied der beiden Neutralpunkte: %s % der mittleren Flügeltiefe</source>
        <translation>Difference of the two neutral points: %s % of the mean chord</translation>
    </message>
    <message>
        <source>Flügel oder Leitwerk ohne Fläche (Tiefe 0)</source>
        <translation>Wing or tail without area (chord 0)</translation>
    </message>
    <message>
        <source>Trapez ohne Spannweite (Rippen nicht nach außen geordnet)</source>
        <translation>Trapezoid without span (ribs not ordered outwards)</translation>
    </message>
    <message>
        <source>negative Profiltiefe</source>
        <translation>negative chord</translation>
    </message>
    <message>
        <source>Flügel und Höhenleitwerk überdecken sich im Grundriss</source>
        <translation>Wing and horizontal tail overlap in the planform</translation>
    </message>
    <message>
        <source>Gleichungssystem nicht lösbar</source>
        <translation>System of equations not solvable</translation>
    </message>
    <message>
        <source>Schnellverfahren (11 Stellen)</source>
        <translation>Quick method (11 stations)</translation>
    </message>
    <message>
        <source>Profiltheorie (exakt)</source>
        <translation>Airfoil theory (exact)</translation>
    </message>
    <message>
        <source>Exakte Werte übernehmen</source>
        <translation>Use the exact values</translation>
    </message>
    <message>
        <source>Profil – %s</source>
        <translation>Airfoil – %s</translation>
    </message>
    <message>
        <source>Die exakten Werte lassen sich nicht berechnen: %s</source>
        <translation>The exact values cannot be computed: %s</translation>
    </message>
    <message>
        <source>Noch keine Profildatei geladen: erst „Profildatei“ wählen.</source>
        <translation>No airfoil file loaded yet: choose “Airfoil file” first.</translation>
    </message>
    <message>
        <source>Das Schnellverfahren weicht bei diesem Profil um %s° (a0) bzw. %s (cm0) von der Profiltheorie ab. Besser die exakten Werte verwenden: „Exakte Werte übernehmen“.</source>
        <translation>For this airfoil the quick method differs from airfoil theory by %s° (a0) and %s (cm0). Better use the exact values: “Use the exact values”.</translation>
    </message>
    <message>
        <source>Die exakten Werte stehen jetzt in „Momentenbeiwert (cm0)“ und „Nullauftriebswinkel (a0)“.</source>
        <translation>The exact values are now in “Moment coeff. (cm0)” and “Zero-lift angle (a0)”.</translation>
    </message>
    <message>
        <source>mehr als zwei Zahlen in der Zeile; eine Koordinatenzeile enthält genau ein Paar x y.</source>
        <translation>more than two numbers in the line; a coordinate line holds exactly one pair x y.</translation>
    </message>
    <message>
        <source>Kein brauchbares Profil: der Nullauftriebswinkel a0 läge über 15°, das hat kein echtes Profil. Die Koordinaten passen nicht zusammen (Reihenfolge, Einheit oder eine fremde Zeile).</source>
        <translation>No usable airfoil: the zero-lift angle a0 would be beyond 15°, which no real airfoil has. The coordinates do not fit together (order, unit or a stray line).</translation>
    </message>
    <message>
        <source>Kein brauchbares Profil: der Momentenbeiwert cm0 läge über 0,4 (Betrag), das hat kein echtes Profil. Die Koordinaten passen nicht zusammen (Reihenfolge, Einheit oder eine fremde Zeile).</source>
        <translation>No usable airfoil: the moment coefficient cm0 would be beyond 0.4 (magnitude), which no real airfoil has. The coordinates do not fit together (order, unit or a stray line).</translation>
    </message>
    <message>
        <source>Kein Profil: Die Datei ist ein Kernschnitt für den Heißdraht, an der Beplankung abgesetzt. Ihre Werte wären die eines falschen Profils; bitte die Profildatei selbst wählen.</source>
        <translation>Not an airfoil: the file is a foam-core section for the hot wire, stepped where the sheeting ends. Its values would be those of a wrong airfoil; please choose the airfoil file itself.</translation>
    </message>
    <message>
        <source>Kein brauchbares Profil: die Dicke läge über 50 % der Profiltiefe. Die Koordinaten passen nicht zusammen (Reihenfolge, Einheit oder eine fremde Zeile).</source>
        <translation>No usable airfoil: the thickness would be more than 50 % of the chord. The coordinates do not fit together (order, unit or a stray line).</translation>
    </message>
    <message>
        <source>Kein brauchbares Profil: Ober- und Unterseite der Kontur kreuzen sich. Die Punkte stehen nicht in der Reihenfolge Endleiste – Oberseite – Nase – Unterseite – Endleiste.</source>
        <translation>No usable airfoil: the upper and lower surface of the contour cross. The points are not in the order trailing edge – upper surface – leading edge – lower surface – trailing edge.</translation>
    </message>
    <message>
        <source>Zeile %s („%s“): %s</source>
        <translation>Line %s (“%s”): %s</translation>
    </message>
    <message>
        <source>Das Ergebnis wurde in die Datei %s gedruckt.</source>
        <translation>The result was printed into the file %s.</translation>
    </message>
    <message>
        <source>PNG-Bild(*.png)</source>
        <translation>PNG picture(*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik(*.svg)</source>
        <translation>SVG graphic(*.svg)</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Die Änderungen an „%s“ sind nicht gespeichert. Jetzt speichern?</source>
        <translation>The changes to “%s” are not saved. Save now?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Bauplan drucken…</source>
        <translation>Print building plan…</translation>
    </message>
    <message>
        <source>Bauplan als PDF speichern…</source>
        <translation>Save building plan as PDF…</translation>
    </message>
    <message>
        <source>Bauplan exportieren…</source>
        <translation>Export building plan…</translation>
    </message>
    <message>
        <source>Die DXF-Zeichnung kann nicht erstellt werden (kein Platz für eine temporäre Datei).</source>
        <translation>The DXF drawing cannot be made (no room for a temporary file).</translation>
    </message>
    <message>
        <source>Die DXF-Zeichnung kann nicht erstellt werden.</source>
        <translation>The DXF drawing cannot be made.</translation>
    </message>
    <message>
        <source>Die DXF-Zeichnung kann nicht erstellt werden (temporärer Ordner voll?).</source>
        <translation>The DXF drawing cannot be made (temporary folder full?).</translation>
    </message>
    <message>
        <source>Kein Drucker verfügbar. Bitte einen Drucker einrichten oder &quot;Bauplan als PDF speichern…&quot; verwenden.</source>
        <translation>No printer available. Please set up a printer or use &quot;Save building plan as PDF…&quot;.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht geschrieben werden.</source>
        <translation>The file &quot;%s&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Papierformat der Blätter:</source>
        <translation>Paper size of the sheets:</translation>
    </message>
    <message>
        <source>DXF-Zeichnung(*.dxf)</source>
        <translation>DXF drawing(*.dxf)</translation>
    </message>
    <message>
        <source>Der Bauplan wird als SVG (.svg) oder DXF (.dxf) gespeichert; bitte einen Dateinamen mit einer dieser Endungen wählen.</source>
        <translation>The building plan is saved as SVG (.svg) or DXF (.dxf); please choose a file name with one of these extensions.</translation>
    </message>
    <message>
        <source>Der Bauplan wäre größer als 100 m. Bitte die Eingabewerte prüfen.</source>
        <translation>The building plan would be larger than 100 m. Please check the input values.</translation>
    </message>
    <message>
        <source>Der Bauplan wäre leer: Spannweite und Profiltiefen des Flügels fehlen.</source>
        <translation>The building plan would be empty: the wing&apos;s span and chords are missing.</translation>
    </message>
    <message>
        <source>Kein Drucker verfügbar.</source>
        <translation>No printer available.</translation>
    </message>
    <message>
        <source>100 mm (Prüfmaß)</source>
        <translation>100 mm (check length)</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Bauplan %s</source>
        <translation>Building plan %s</translation>
    </message>
    <message>
        <source>Neutralpunkte und Schwerpunkt ab Nasenleiste der Wurzelrippe</source>
        <translation>Neutral points and CG from the leading edge of the root rib</translation>
    </message>
    <message>
        <source>unbekannte Option: %s</source>
        <translation>unknown option: %s</translation>
    </message>
    <message>
        <source>%s nimmt keinen Wert</source>
        <translation>%s takes no value</translation>
    </message>
    <message>
        <source>%s ist mehrfach angegeben</source>
        <translation>%s is given more than once</translation>
    </message>
    <message>
        <source>falscher Aufruf</source>
        <translation>wrong usage</translation>
    </message>
    <message>
        <source>%s braucht einen Wert</source>
        <translation>%s needs a value</translation>
    </message>
    <message>
        <source>%s und %s schließen einander aus</source>
        <translation>%s and %s exclude each other</translation>
    </message>
    <message>
        <source>--json gilt nur mit --report</source>
        <translation>--json holds only with --report</translation>
    </message>
    <message>
        <source>--range gilt nur mit --report</source>
        <translation>--range holds only with --report</translation>
    </message>
    <message>
        <source>-o gilt nur mit --drawing</source>
        <translation>-o holds only with --drawing</translation>
    </message>
    <message>
        <source>--paper gilt nur mit --plan</source>
        <translation>--paper holds only with --plan</translation>
    </message>
    <message>
        <source>--range erwartet 0.1, 0.5 oder 1.2</source>
        <translation>--range expects 0.1, 0.5 or 1.2</translation>
    </message>
    <message>
        <source>--paper erwartet A4, A3 oder Letter</source>
        <translation>--paper expects A4, A3 or Letter</translation>
    </message>
    <message>
        <source>--lang erwartet de oder en</source>
        <translation>--lang expects de or en</translation>
    </message>
    <message>
        <source>überzählige Datei: %s</source>
        <translation>surplus file: %s</translation>
    </message>
    <message>
        <source>--report braucht mindestens eine Modelldatei</source>
        <translation>--report needs at least one model file</translation>
    </message>
    <message>
        <source>--report nimmt nur eine Profildatei (--airfoil)</source>
        <translation>--report takes only one airfoil file (--airfoil)</translation>
    </message>
    <message>
        <source>die Ausgabedatei muss auf .png oder .svg enden</source>
        <translation>the output file must end in .png or .svg</translation>
    </message>
    <message>
        <source>die Ausgabedatei ist zugleich eine Eingabedatei: %s</source>
        <translation>the output file is also an input file: %s</translation>
    </message>
    <message>
        <source>die Ausgabedatei darf nicht auf .dam, .kalmora oder .dat enden</source>
        <translation>the output file must not end in .dam, .kalmora or .dat</translation>
    </message>
    <message>
        <source>das Programmfenster (kalmora-gui) ist nicht installiert</source>
        <translation>the program window (kalmora-gui) is not installed</translation>
    </message>
    <message>
        <source>der Ort dieses Programms lässt sich nicht feststellen (%s: %s); kalmora-gui wird nur neben ihm gesucht</source>
        <translation>the location of this program cannot be found (%s: %s); kalmora-gui is looked for only beside it</translation>
    </message>
    <message>
        <source>%s kann nicht gestartet werden: %s</source>
        <translation>%s cannot be started: %s</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht geschrieben werden: %s</source>
        <translation>The file &quot;%s&quot; cannot be written: %s</translation>
    </message>
    <message>
        <source>die Ausgabedatei muss auf .pdf, .svg oder .dxf enden</source>
        <translation>the output file must end in .pdf, .svg or .dxf</translation>
    </message>
    <message>
        <source>--plan braucht genau eine Modelldatei</source>
        <translation>--plan needs exactly one model file</translation>
    </message>
    <message>
        <source>kalmora: --plan ist noch nicht verfügbar</source>
        <translation>kalmora: --plan is not available yet</translation>
    </message>
    <message>
        <source>Blatt %s/%s (Zeile %s, Spalte %s)</source>
        <translation>Sheet %s/%s (row %s, column %s)</translation>
    </message>
    <message>
        <source>Maßstab 1:1   Datum %s   Maße in mm</source>
        <translation>Scale 1:1   Date %s   Dimensions in mm</translation>
    </message>
    <message>
        <source>Nicht gerechnet: ohne MAC, Neutralpunkte und Schwerpunkt</source>
        <translation>Not calculated: no MAC, neutral points or CG</translation>
    </message>
    <message>
        <source>Schwerpunkt %s %: %s</source>
        <translation>CG %s %: %s</translation>
    </message>
    <message>
        <source>NP Schenk %s</source>
        <translation>NP Schenk %s</translation>
    </message>
    <message>
        <source>NP Altenkirch %s</source>
        <translation>NP Altenkirch %s</translation>
    </message>
    <message>
        <source>NP Rußow %s</source>
        <translation>NP Russow %s</translation>
    </message>
    <message>
        <source>NP Nurflügel %s</source>
        <translation>NP flying wing %s</translation>
    </message>
    <message>
        <source>NP Wirbelgitter %s</source>
        <translation>NP vortex lattice %s</translation>
    </message>
    <message>
        <source>Wurzelrippe %s</source>
        <translation>Root rib %s</translation>
    </message>
    <message>
        <source>Endrippe %s</source>
        <translation>Tip rib %s</translation>
    </message>
    <message>
        <source>Knick%s %s</source>
        <translation>Kink%s %s</translation>
    </message>
    <message>
        <source>HLW Wurzelrippe %s</source>
        <translation>Tail root rib %s</translation>
    </message>
    <message>
        <source>HLW Endrippe %s</source>
        <translation>Tail tip rib %s</translation>
    </message>
    <message>
        <source>HLW Knick%s %s</source>
        <translation>Tail kink%s %s</translation>
    </message>
    <message>
        <source>Der Bauplan bräuchte %s Blätter %s; gedruckt werden höchstens %s. Bitte größeres Papier wählen oder den Bauplan als SVG oder DXF exportieren.</source>
        <translation>The building plan would need %s sheets %s; at most %s are printed. Please choose larger paper or export the building plan as SVG or DXF.</translation>
    </message>
    <message>
        <source>Kalmora: Flügel- und Leitwerksgeometrie, Neutralpunkt, Schwerpunkt und EWD für Modellflugzeuge.

Betriebsarten:
  kalmora [MODELL.dam|.kalmora]                 Programmfenster, optional mit Modell
  kalmora --report MODELL.dam|.kalmora... [--range R]
          [--airfoil PROFIL.dat] [--json]       Ergebnisse von &quot;Rechnen&quot; ohne Fenster
  kalmora --airfoil PROFIL.dat...               cm0 und a0 aus Profildateien
  kalmora --drawing MODELL.dam|.kalmora -o BILD.png|BILD.svg
                                                Grundriss als Bild
  kalmora --pdf AUSGABE.pdf MODELL.dam|.kalmora Ergebnisseite als PDF
  kalmora --plan PLAN.pdf|PLAN.svg|PLAN.dxf MODELL.dam|.kalmora
          [--paper A4|A3|Letter]                Bauplan im Maßstab 1:1
  kalmora --ribs RIPPEN.dxf|RIPPEN.svg|RIPPEN.pdf MODELL.dam|.kalmora
          [--sheet A4|A3|BxH] [--dxf r12|r2000] [--build BAUDATEN.json]
                                                Rippenschablonen (Schneidedatei, PDF 1:1)
  kalmora --cores ORDNER MODELL.dam|.kalmora [--build BAUDATEN.json]
                                                Profilpaare für Styroporkerne
  kalmora --avl DECK.avl MODELL.dam|.kalmora [--build BAUDATEN.json]
                                                Eingabedatei für AVL, Profile daneben
  kalmora --xflr5 FLUGZEUG.xml MODELL.dam|.kalmora [--build BAUDATEN.json]
                                                Flugzeugdatei für XFLR5, Profile daneben
  Jede Betriebsart nimmt --lang de|en (Sprache der Texte).

Rückgabewerte: 0 Erfolg, 1 eine Datei oder eine Rechnung ist fehlgeschlagen,
2 falscher Aufruf oder keine Anzeige für das Programmfenster.</source>
        <translation>Kalmora: wing and tail geometry, neutral point, centre of gravity and decalage for model aircraft.

Modes:
  kalmora [MODEL.dam|.kalmora]                  program window, optionally with a model
  kalmora --report MODEL.dam|.kalmora... [--range R]
          [--airfoil AIRFOIL.dat] [--json]      results of “Calculate” without a window
  kalmora --airfoil AIRFOIL.dat...              cm0 and a0 from airfoil files
  kalmora --drawing MODEL.dam|.kalmora -o PICTURE.png|PICTURE.svg
                                                planform as a picture
  kalmora --pdf OUTPUT.pdf MODEL.dam|.kalmora   results page as PDF
  kalmora --plan PLAN.pdf|PLAN.svg|PLAN.dxf MODEL.dam|.kalmora
          [--paper A4|A3|Letter]                full-size building plan
  kalmora --ribs RIBS.dxf|RIBS.svg|RIBS.pdf MODEL.dam|.kalmora
          [--sheet A4|A3|WxH] [--dxf r12|r2000] [--build BUILD.json]
                                                rib templates (cut file, PDF at 1:1)
  kalmora --cores FOLDER MODEL.dam|.kalmora [--build BUILD.json]
                                                section pairs for foam cores
  kalmora --avl DECK.avl MODEL.dam|.kalmora [--build BUILD.json]
                                                input file for AVL, airfoils beside it
  kalmora --xflr5 PLANE.xml MODEL.dam|.kalmora [--build BUILD.json]
                                                plane file for XFLR5, airfoils beside it
  Every mode takes --lang de|en (language of the texts).

Exit status: 0 success, 1 a file or a calculation failed,
2 wrong usage or no display for the program window.</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Argumente</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Wie --help.</source>
        <translation>Like --help.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <source>Schreibt den Bauplan im Maßstab 1:1 (.pdf, .svg oder .dxf).</source>
        <translation>Writes the full-size building plan (.pdf, .svg or .dxf).</translation>
    </message>
    <message>
        <source>Mit --plan: Papierformat A4, A3 oder Letter (Vorgabe A4).</source>
        <translation>With --plan: paper size A4, A3 or Letter (default A4).</translation>
    </message>
    <message>
        <source>Sprache der Texte: de oder en.</source>
        <translation>Language of the texts: de or en.</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Schreibt alle Rippen auf Blätter verteilt als Schneidedatei (.pdf, .svg oder .dxf).</source>
        <translation>Writes every rib, nested onto sheets, as a cut file (.pdf, .svg or .dxf).</translation>
    </message>
    <message>
        <source>Schreibt je Trapez ein Profilpaar für den Heißdrahtschnitt in den Ordner.</source>
        <translation>Writes a pair of sections per trapezoid for hot-wire cutting into the folder.</translation>
    </message>
    <message>
        <source>Mit --ribs: Blatt A4, A3 oder BREITExHÖHE in mm (Vorgabe A4 quer, bei .pdf eine A4-Seite).</source>
        <translation>With --ribs: sheet A4, A3 or WIDTHxHEIGHT in mm (default A4 landscape, for .pdf one A4 page).</translation>
    </message>
    <message>
        <source>Mit --ribs und .dxf: r12 oder r2000 (Vorgabe r2000).</source>
        <translation>With --ribs and .dxf: r12 or r2000 (default r2000).</translation>
    </message>
    <message>
        <source>Mit --ribs, --cores, --avl und --xflr5: Baudaten als JSON (Profildateien, Rippenabstand, Beplankung, Holme).</source>
        <translation>With --ribs, --cores, --avl and --xflr5: build data as JSON (airfoil files, rib spacing, sheeting, spars).</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>BAUDATEN</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <source>--sheet gilt nur mit --ribs</source>
        <translation>--sheet applies only with --ribs</translation>
    </message>
    <message>
        <source>--dxf gilt nur mit --ribs und einer .dxf-Datei</source>
        <translation>--dxf applies only with --ribs and a .dxf file</translation>
    </message>
    <message>
        <source>--build gilt nur mit --ribs, --cores, --avl und --xflr5</source>
        <translation>--build applies only with --ribs, --cores, --avl and --xflr5</translation>
    </message>
    <message>
        <source>--dxf erwartet r12 oder r2000</source>
        <translation>--dxf expects r12 or r2000</translation>
    </message>
    <message>
        <source>--sheet erwartet A4, A3 oder BREITExHÖHE in mm (etwa 600x400)</source>
        <translation>--sheet expects A4, A3 or WIDTHxHEIGHT in mm (such as 600x400)</translation>
    </message>
    <message>
        <source>--ribs braucht genau eine Modelldatei</source>
        <translation>--ribs needs exactly one model file</translation>
    </message>
    <message>
        <source>--cores braucht genau eine Modelldatei</source>
        <translation>--cores needs exactly one model file</translation>
    </message>
    <message>
        <source>die Ausgabedatei muss auf .svg oder .dxf enden</source>
        <translation>the output file must end in .svg or .dxf</translation>
    </message>
    <message>
        <source>%s: Für die Rippen fehlt die Profildatei. Eine Modelldatei nennt nur den Profilnamen; bitte in den Baudaten eine Profildatei für jeden Schnitt angeben (--build DATEI.json).</source>
        <translation>%s: the ribs need an airfoil file. A model file names only the airfoil; please give an airfoil file for each section in the build data (--build FILE.json).</translation>
    </message>
    <message>
        <source>%s: Die Profildatei „%s“ ist nicht brauchbar: %s</source>
        <translation>%s: the airfoil file “%s” cannot be used: %s</translation>
    </message>
    <message>
        <source>Baudaten: ungültiger Wert für „%s“.</source>
        <translation>Build data: invalid value for “%s”.</translation>
    </message>
    <message>
        <source>Rippen: Die Rippen von %s müssen nach außen zunehmende Spannweiten und Profiltiefen über 0 haben.</source>
        <translation>Ribs: the ribs of the %s need spans growing outwards and chords above 0.</translation>
    </message>
    <message>
        <source>Rippen: %s Rippen sind zu viele (höchstens %s).</source>
        <translation>Ribs: %s ribs are too many (at most %s).</translation>
    </message>
    <message>
        <source>Rippe %s: Holm %s (%s bis %s mm ab Nasenleiste) liegt außerhalb der Rippe (%s bis %s mm).</source>
        <translation>Rib %s: spar %s (%s to %s mm from the leading edge) lies outside the rib (%s to %s mm).</translation>
    </message>
    <message>
        <source>Rippe %s: Die Aussparung für Holm %s ist tiefer als die Rippe.</source>
        <translation>Rib %s: the notch for spar %s is deeper than the rib.</translation>
    </message>
    <message>
        <source>Rippe %s: Holm %s passt nicht durch die Rippe.</source>
        <translation>Rib %s: spar %s does not fit through the rib.</translation>
    </message>
    <message>
        <source>Rippe %s: Beplankung und Gurte sind dicker als das Profil.</source>
        <translation>Rib %s: sheeting and cap strips are thicker than the section.</translation>
    </message>
    <message>
        <source>Rippe %s (%s × %s mm) passt nicht auf das Blatt (%s × %s mm bei %s mm Abstand).</source>
        <translation>Rib %s (%s × %s mm) does not fit on the sheet (%s × %s mm with %s mm gap).</translation>
    </message>
    <message>
        <source>Die Baudaten „%s“ können nicht gelesen werden: %s</source>
        <translation>The build data “%s” cannot be read: %s</translation>
    </message>
    <message>
        <source>Die Baudaten „%s“ sind fehlerhaft: %s</source>
        <translation>The build data “%s” are malformed: %s</translation>
    </message>
    <message>
        <source>Der Ordner „%s“ für die Kernschnitte fehlt oder ist kein Ordner.</source>
        <translation>The folder “%s” for the core sections is missing or not a folder.</translation>
    </message>
    <message>
        <source>Die Kernschnitt-Datei „%s“ wäre zugleich eine Eingabedatei; es wird nichts geschrieben.</source>
        <translation>The core section file “%s” would also be an input file; nothing is written.</translation>
    </message>
    <message>
        <source>Die Ausgabedatei „%s“ ist zugleich die Eingabedatei „%s“; es wird nichts geschrieben.</source>
        <translation>The output file “%s” is also the input file “%s”; nothing is written.</translation>
    </message>
    <message>
        <source>Die Kernschnitt-Datei „%s“ kann nicht geschrieben werden: %s. Keine der Kernschnitt-Dateien wurde geändert.</source>
        <translation>The core section file “%s” cannot be written: %s. None of the core section files was changed.</translation>
    </message>
    <message>
        <source>Die Baudaten „%s“ sind fehlerhaft: zu tief verschachtelt.</source>
        <translation>The build data “%s” are malformed: nested too deeply.</translation>
    </message>
    <message>
        <source>Die Baudaten „%s“ sind fehlerhaft: falscher Typ bei %s</source>
        <translation>The build data “%s” are malformed: wrong type at %s</translation>
    </message>
    <message>
        <source>Baudaten „%s“: nicht übernommen: %s</source>
        <translation>Build data “%s”: not taken over: %s</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist keine Kalmora-Projektdatei: Sie ist zu tief verschachtelt.</source>
        <translation>The file &quot;%s&quot; is not a Kalmora project file: it is nested too deeply.</translation>
    </message>
    <message>
        <source>Kernschnitt %s: Die Beplankung ist dicker als das Profil.</source>
        <translation>Core section %s: the sheeting is thicker than the airfoil.</translation>
    </message>
    <message>
        <source>Rippe %s: Unter der Beplankung ist kein Platz für die Aussparung von Holm %s; die Beplankung ist zu dick.</source>
        <translation>Rib %s: under the sheeting there is no room for the notch of spar %s; the sheeting is too thick.</translation>
    </message>
    <message>
        <source>kein gültiges JSON</source>
        <translation>no valid JSON</translation>
    </message>
    <message>
        <source>Unbekanntes Blattformat „%s“.</source>
        <translation>Unknown sheet size “%s”.</translation>
    </message>
    <message>
        <source>kein JSON-Objekt</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>Flügel, Wurzel</source>
        <translation>wing, root</translation>
    </message>
    <message>
        <source>Flügel, Endrippe</source>
        <translation>wing, tip</translation>
    </message>
    <message>
        <source>Flügel, Knick1</source>
        <translation>wing, kink 1</translation>
    </message>
    <message>
        <source>Flügel, Knick2</source>
        <translation>wing, kink 2</translation>
    </message>
    <message>
        <source>Flügel, Knick3</source>
        <translation>wing, kink 3</translation>
    </message>
    <message>
        <source>Höhenleitwerk, Wurzel</source>
        <translation>tail, root</translation>
    </message>
    <message>
        <source>Höhenleitwerk, Endrippe</source>
        <translation>tail, tip</translation>
    </message>
    <message>
        <source>Höhenleitwerk, Knick1</source>
        <translation>tail, kink 1</translation>
    </message>
    <message>
        <source>Bauplan</source>
        <translation>Building plan</translation>
    </message>
    <message>
        <source>Rippenschablonen</source>
        <translation>Rib templates</translation>
    </message>
    <message>
        <source>Blätter des Bauplans:</source>
        <translation>Sheets of the building plan:</translation>
    </message>
    <message>
        <source>Höhenleitwerk im wahren Abstand</source>
        <translation>Tail at its true distance</translation>
    </message>
    <message>
        <source>%s: %s Blatt, quer</source>
        <translation>%s: %s sheet, landscape</translation>
    </message>
    <message>
        <source>%s: %s Blatt, hoch</source>
        <translation>%s: %s sheet, portrait</translation>
    </message>
    <message>
        <source>%s: %s Blätter, quer</source>
        <translation>%s: %s sheets, landscape</translation>
    </message>
    <message>
        <source>%s: %s Blätter, hoch</source>
        <translation>%s: %s sheets, portrait</translation>
    </message>
    <message>
        <source>1:1  %s quer</source>
        <translation>1:1  %s landscape</translation>
    </message>
    <message>
        <source>1:1  %s hoch</source>
        <translation>1:1  %s portrait</translation>
    </message>
    <message>
        <source>HLW versetzt gezeichnet: Abstand der Vorderkanten %s</source>
        <translation>Tail moved for the drawing: distance between the leading edges %s</translation>
    </message>
    <message>
        <source>Modelldatei(*.dam *.kalmora)</source>
        <translation>Model file(*.dam *.kalmora)</translation>
    </message>
    <message>
        <source>Kalmora-Projekt(*.kalmora)</source>
        <translation>Kalmora project(*.kalmora)</translation>
    </message>
    <message>
        <source>Eine .dam-Datei kann %s nicht aufnehmen. Stattdessen als Kalmora-Projekt „%s“ speichern? Oder nur die .dam-Datei schreiben, ohne diese Angaben (für Programme, die nur .dam-Dateien lesen)?</source>
        <translation>A .dam file cannot hold %s. Save as the Kalmora project “%s” instead? Or write only the .dam file, without this data (for programs that read only .dam files)?</translation>
    </message>
    <message>
        <source>die Baudaten der Rippen</source>
        <translation>the build data of the ribs</translation>
    </message>
    <message>
        <source>die Höhe des Höhenleitwerks</source>
        <translation>the height of the horizontal tail</translation>
    </message>
    <message>
        <source>die Baudaten der Rippen und die Höhe des Höhenleitwerks</source>
        <translation>the build data of the ribs and the height of the horizontal tail</translation>
    </message>
    <message>
        <source>die Massen</source>
        <translation>the masses</translation>
    </message>
    <message>
        <source>die Massen und weitere Angaben</source>
        <translation>the masses and further data</translation>
    </message>
    <message>
        <source>Als Projekt speichern</source>
        <translation>Save as project</translation>
    </message>
    <message>
        <source>Nur .dam-Datei</source>
        <translation>Only the .dam file</translation>
    </message>
    <message>
        <source>Die Datei „%s“ gibt es schon. Ersetzen?</source>
        <translation>The file “%s” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Abstand zum Höhenleitwerk leer: als Nurflügel gerechnet.</source>
        <translation>Tail distance empty: computed as a flying wing.</translation>
    </message>
    <message>
        <source>ca = %s</source>
        <translation>CL = %s</translation>
    </message>
    <message>
        <source>Bei diesem Schwerpunkt ist das Modell nicht trimmbar (ca = %s, fliegbar über 0 bis 2,3).</source>
        <translation>The model cannot be trimmed at this CG (CL = %s; flyable above 0 up to 2.3).</translation>
    </message>
    <message>
        <source>Bei dieser Einstellwinkeldifferenz ist das Modell nicht trimmbar (ca = %s, fliegbar über 0 bis 2,3).</source>
        <translation>The model cannot be trimmed at this decalage (CL = %s; flyable above 0 up to 2.3).</translation>
    </message>
    <message>
        <source>Der Bauplan zeigt keine Rippen, Holme und Beplankungskanten aus den Baudaten: %s</source>
        <translation>The building plan shows no ribs, spars or sheeting edges from the build data: %s</translation>
    </message>
    <message>
        <source>Für die Rippen braucht das Modell die Anzahl der Trapeze (Flügel 1 bis 4, Höhenleitwerk 1 bis 2).</source>
        <translation>The ribs need the number of trapezoids (wing 1 to 4, horizontal tail 1 to 2).</translation>
    </message>
    <message>
        <source>Für die Rippen fehlen Spannweite und Profiltiefen des Flügels.</source>
        <translation>The ribs need the span and the chords of the wing.</translation>
    </message>
    <message>
        <source>%s: Für die Rippen fehlt die Profildatei. Eine Modelldatei nennt nur den Profilnamen; bitte im Fenster „Rippen“ (Modell → Rippen…) für jeden Schnitt eine Profildatei angeben.</source>
        <translation>%s: the ribs need an airfoil file. A model file names only the airfoil; please give an airfoil file for each section in the window “Ribs” (Model → Ribs…).</translation>
    </message>
    <message>
        <source>Ordner für die Kernschnitte</source>
        <translation>Folder for the core sections</translation>
    </message>
    <message>
        <source>Rippen auf 1 Blatt, genutzt: %s</source>
        <translation>Ribs on 1 sheet, used: %s</translation>
    </message>
    <message>
        <source>Rippen auf %s Blättern, genutzt: %s</source>
        <translation>Ribs on %s sheets, used: %s</translation>
    </message>
    <message>
        <source>Blatt %s/%s</source>
        <translation>Sheet %s/%s</translation>
    </message>
    <message>
        <source>Rippe %s: Kein Platz für den vorderen Hellingfuß; Holme und Beplankungsende stehen im Weg.</source>
        <translation>Rib %s: no room for the front jig tab; spars and the end of the sheeting are in the way.</translation>
    </message>
    <message>
        <source>Rippe %s: Kein Platz für den hinteren Hellingfuß; Holme und Beplankungsende stehen im Weg.</source>
        <translation>Rib %s: no room for the rear jig tab; spars and the end of the sheeting are in the way.</translation>
    </message>
    <message>
        <source>Hellingfüße: unter der tiefsten Rippe (mm, 0 = keine)</source>
        <translation>Jig tabs: below the lowest rib (mm, 0 = none)</translation>
    </message>
    <message>
        <source>Hellingfüße: Breite (mm)</source>
        <translation>Jig tabs: width (mm)</translation>
    </message>
    <message>
        <source>Kernpaar %s: %s (innen), %s (außen)</source>
        <translation>Core pair %s: %s (inner), %s (outer)</translation>
    </message>
    <message>
        <source>Länge des Trapezes: %s mm</source>
        <translation>Panel length: %s mm</translation>
    </message>
    <message>
        <source>Nasenleiste außen hinter innen: %s mm</source>
        <translation>Outer leading edge behind the inner one: %s mm</translation>
    </message>
    <message>
        <source>Schränkung außen: %s° (Nase nach unten)</source>
        <translation>Washout at the outer section: %s° (nose down)</translation>
    </message>
    <message>
        <source>Je Schnitt %s Punkte in mm, Punkt für Punkt zusammengehörig, Beplankung abgezogen</source>
        <translation>%s points per section in mm, matched point for point, sheeting taken off</translation>
    </message>
    <message>
        <source>Kalmora Rippen 1:1</source>
        <translation>Kalmora ribs 1:1</translation>
    </message>
    <message>
        <source>Rippenblatt %s/%s</source>
        <translation>Rib sheet %s/%s</translation>
    </message>
    <message>
        <source>Die Rippen bräuchten %s Blätter %s; gedruckt werden höchstens %s. Bitte die Rippen als SVG oder DXF schreiben.</source>
        <translation>The ribs would need %s sheets %s; at most %s are printed. Please write the ribs as SVG or DXF.</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>both</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>through</translation>
    </message>
    <message>
        <source>Rippenabstand (mm)</source>
        <translation>Rib spacing (mm)</translation>
    </message>
    <message>
        <source>Anzahl Rippen (0: nach Abstand)</source>
        <translation>Number of ribs (0: by spacing)</translation>
    </message>
    <message>
        <source>Schränkung (°)</source>
        <translation>Washout (°)</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapezoid</translation>
    </message>
    <message>
        <source>innen (mm)</source>
        <translation>inner (mm)</translation>
    </message>
    <message>
        <source>außen (mm)</source>
        <translation>outer (mm)</translation>
    </message>
    <message>
        <source>Breite (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Höhe (mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>Lage</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Rippe</source>
        <translation>Rib</translation>
    </message>
    <message>
        <source>Abstand von der Mitte (mm)</source>
        <translation>Distance from centre (mm)</translation>
    </message>
    <message>
        <source>Profiltiefe (mm)</source>
        <translation>Chord (mm)</translation>
    </message>
    <message>
        <source>Materialstärke der Rippen (mm)</source>
        <translation>Rib material thickness (mm)</translation>
    </message>
    <message>
        <source>Endleiste mindestens (mm)</source>
        <translation>Trailing edge at least (mm)</translation>
    </message>
    <message>
        <source>Drehachse der Schränkung (% Tiefe)</source>
        <translation>Washout axis (% chord)</translation>
    </message>
    <message>
        <source>Jede Rippe zweimal (rechts und links)</source>
        <translation>Each rib twice (right and left)</translation>
    </message>
    <message>
        <source>Kernschnitte auf Profiltiefe 1</source>
        <translation>Core sections on chord 1</translation>
    </message>
    <message>
        <source>Blatt (A4, A3, BxH in mm)</source>
        <translation>Sheet (A4, A3, WxH in mm)</translation>
    </message>
    <message>
        <source>DXF-Version</source>
        <translation>DXF version</translation>
    </message>
    <message>
        <source>Rippen speichern…</source>
        <translation>Save ribs…</translation>
    </message>
    <message>
        <source>Kernschnitte speichern…</source>
        <translation>Save core sections…</translation>
    </message>
    <message>
        <source>Profildateien (Wurzel, Knicke, Ende; mit ; getrennt)</source>
        <translation>Airfoil files (root, kinks, tip; separated by ;)</translation>
    </message>
    <message>
        <source>Ohne Profildatei: ebene Platte (mm)</source>
        <translation>Without airfoil file: flat plate (mm)</translation>
    </message>
    <message>
        <source>Beplankung oben (mm)</source>
        <translation>Top sheeting (mm)</translation>
    </message>
    <message>
        <source>von (% Tiefe)</source>
        <translation>from (% chord)</translation>
    </message>
    <message>
        <source>bis (% Tiefe)</source>
        <translation>to (% chord)</translation>
    </message>
    <message>
        <source>Beplankung unten (mm)</source>
        <translation>Bottom sheeting (mm)</translation>
    </message>
    <message>
        <source>Gurte: Breite (mm)</source>
        <translation>Cap strips: width (mm)</translation>
    </message>
    <message>
        <source>Gurte: Dicke (mm)</source>
        <translation>Cap strips: thickness (mm)</translation>
    </message>
    <message>
        <source>Nasenleiste (mm)</source>
        <translation>Leading edge (mm)</translation>
    </message>
    <message>
        <source>Endleiste (mm)</source>
        <translation>Trailing edge (mm)</translation>
    </message>
    <message>
        <source>Trapeze von der Wurzel an</source>
        <translation>Trapezoids from the root</translation>
    </message>
    <message>
        <source>Holme (Lage ab Nasenleiste)</source>
        <translation>Spars (position from the leading edge)</translation>
    </message>
    <message>
        <source>Holm hinzufügen</source>
        <translation>Add spar</translation>
    </message>
    <message>
        <source>Holm entfernen</source>
        <translation>Remove spar</translation>
    </message>
    <message>
        <source>Rippen</source>
        <translation>Ribs</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>R&amp;ippen…</source>
        <translation>R&amp;ibs…</translation>
    </message>
    <message>
        <source>&amp;Massen…</source>
        <translation>&amp;Masses…</translation>
    </message>
    <message>
        <source>&amp;V-Form…</source>
        <translation>&amp;Dihedral…</translation>
    </message>
    <message>
        <source>V-Leitwerk und V-Form</source>
        <translation>V-tail and dihedral</translation>
    </message>
    <message>
        <source>Entwurfshelfer</source>
        <translation>Design helper</translation>
    </message>
    <message>
        <source>Γ übernehmen</source>
        <translation>Take Γ</translation>
    </message>
    <message>
        <source>V-Leitwerk: Fläche S_V = %s dm², Γ = %s°</source>
        <translation>V-tail: area S_V = %s dm², Γ = %s°</translation>
    </message>
    <message>
        <source>Die Rippen werden als DXF (.dxf), SVG (.svg) oder PDF (.pdf) gespeichert; bitte einen Dateinamen mit einer dieser Endungen wählen.</source>
        <translation>The ribs are saved as DXF (.dxf), SVG (.svg) or PDF (.pdf); please choose a file name with one of these endings.</translation>
    </message>
    <message>
        <source>Nicht übernommen (aus einer neueren Kalmora-Version?): %s</source>
        <translation>Not taken over (from a newer Kalmora version?): %s</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist keine Kalmora-Projektdatei.</source>
        <translation>The file &quot;%s&quot; is no Kalmora project file.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; stammt aus einer neueren Kalmora-Version (%s) und kann nicht gelesen werden.</source>
        <translation>The file &quot;%s&quot; comes from a newer Kalmora version (%s) and cannot be read.</translation>
    </message>
    <message>
        <source>Höhe des Höhenleitwerks über der Flügelebene</source>
        <translation>Tail height above the wing plane</translation>
    </message>
    <message>
        <source>V-Form des Leitwerks Γ (°)</source>
        <translation>Tail V angle Γ (°)</translation>
    </message>
    <message>
        <source>V-Form (°)</source>
        <translation>Dihedral (°)</translation>
    </message>
    <message>
        <source>Seitenleitwerksfläche (dm²)</source>
        <translation>Fin area (dm²)</translation>
    </message>
    <message>
        <source>Hebelarm des Seitenleitwerks (mm)</source>
        <translation>Fin lever arm (mm)</translation>
    </message>
    <message>
        <source>V-Form Trapez %s (°)</source>
        <translation>Dihedral trapezoid %s (°)</translation>
    </message>
    <message>
        <source>gewünschte Höhenleitwerksfläche S_h (dm²)</source>
        <translation>wanted horizontal tail area S_h (dm²)</translation>
    </message>
    <message>
        <source>gewünschte Seitenleitwerksfläche S_v (dm²)</source>
        <translation>wanted vertical tail area S_v (dm²)</translation>
    </message>
    <message>
        <source>V-Leitwerk und V-Form: ungültiger Wert für „%s“.</source>
        <translation>V-tail and dihedral: invalid value for “%s”.</translation>
    </message>
    <message>
        <source>Flügel mit V-Form, projiziert: Spannweite %s mm, Fläche %s dm²</source>
        <translation>Wing with dihedral, projected: span %s mm, area %s dm²</translation>
    </message>
    <message>
        <source>V-Leitwerk Γ = %s°: wirksam waagerecht %s dm², senkrecht %s dm², projiziert %s dm²</source>
        <translation>V-tail Γ = %s°: effective horizontal %s dm², vertical %s dm², projected %s dm²</translation>
    </message>
    <message>
        <source>Schenk, Altenkirch und Rußow mit dem ebenen Ersatzleitwerk: Tiefe, Spannweite und Pfeilung × cos Γ</source>
        <translation>Schenk, Altenkirch and Russow with the flat equivalent tail: chord, span and sweep × cos Γ</translation>
    </message>
    <message>
        <source>Leitwerksvolumen V̄h = %s (Hebelarm %s mm: Neutralpunkt Flügel bis Neutralpunkt Leitwerk)</source>
        <translation>Tail volume V̄h = %s (lever arm %s mm: wing neutral point to tail neutral point)</translation>
    </message>
    <message>
        <source>Seitenleitwerksvolumen V̄v = %s (wirksame Seitenfläche %s dm²)</source>
        <translation>Vertical tail volume V̄v = %s (effective vertical area %s dm²)</translation>
    </message>
    <message>
        <source>Version %s vom %s</source>
        <translation>Version %s of %s</translation>
    </message>
    <message>
        <source>Dicke %s bei %s</source>
        <translation>Thickness %s at %s</translation>
    </message>
    <message>
        <source>Wölbung %s bei %s</source>
        <translation>Camber %s at %s</translation>
    </message>
    <message>
        <source>MAC %s</source>
        <translation>MAC %s</translation>
    </message>
    <message>
        <source>Kalmora Bauplan 1:1</source>
        <translation>Kalmora building plan 1:1</translation>
    </message>
    <message>
        <source>Profildatei öffnen…</source>
        <translation>Open airfoil file…</translation>
    </message>
    <message>
        <source>Maßstab 1:%s</source>
        <translation>Scale 1:%s</translation>
    </message>
    <message>
        <source>100 mm</source>
        <translation>100 mm</translation>
    </message>
    <message>
        <source>Mit --plan: das Höhenleitwerk im wahren Abstand hinter dem Flügel (sonst daneben, wo das Blätter spart).</source>
        <translation>With --plan: the tail at its true distance behind the wing (else beside it where that saves sheets).</translation>
    </message>
    <message>
        <source>--plan-tail-true gilt nur mit --plan</source>
        <translation>--plan-tail-true holds only with --plan</translation>
    </message>
    <message>
        <source>Schreibt das Modell als Eingabedatei für AVL (.avl), die Profile daneben.</source>
        <translation>Writes the model as an input file for AVL (.avl), the airfoils beside it.</translation>
    </message>
    <message>
        <source>Schreibt das Modell als Flugzeugdatei für XFLR5 (.xml), die Profile daneben.</source>
        <translation>Writes the model as a plane file for XFLR5 (.xml), the airfoils beside it.</translation>
    </message>
    <message>
        <source>DECK</source>
        <translation>DECK</translation>
    </message>
    <message>
        <source>FLUGZEUG</source>
        <translation>PLANE</translation>
    </message>
    <message>
        <source>--avl braucht genau eine Modelldatei</source>
        <translation>--avl needs exactly one model file</translation>
    </message>
    <message>
        <source>--xflr5 braucht genau eine Modelldatei</source>
        <translation>--xflr5 needs exactly one model file</translation>
    </message>
    <message>
        <source>die Ausgabedatei muss auf .avl enden</source>
        <translation>the output file must end in .avl</translation>
    </message>
    <message>
        <source>die Ausgabedatei muss auf .xml enden</source>
        <translation>the output file must end in .xml</translation>
    </message>
    <message>
        <source>AVL-Eingabedatei(*.avl)</source>
        <translation>AVL input file(*.avl)</translation>
    </message>
    <message>
        <source>XFLR5-Flugzeug(*.xml)</source>
        <translation>XFLR5 plane(*.xml)</translation>
    </message>
    <message>
        <source>Expor&amp;tieren</source>
        <translation>Expo&amp;rt</translation>
    </message>
    <message>
        <source>&amp;AVL…</source>
        <translation>&amp;AVL…</translation>
    </message>
    <message>
        <source>&amp;XFLR5…</source>
        <translation>&amp;XFLR5…</translation>
    </message>
    <message>
        <source>Erst „Rechnen“: Die Dateien für AVL und XFLR5 brauchen die Ergebnisse der aktuellen Eingaben.</source>
        <translation>“Calculate” first: the files for AVL and XFLR5 need the results of the current inputs.</translation>
    </message>
    <message>
        <source>Die Eingabedatei für AVL wird als .avl gespeichert; bitte einen Dateinamen mit dieser Endung wählen.</source>
        <translation>The input file for AVL is saved as .avl; please choose a file name with this ending.</translation>
    </message>
    <message>
        <source>Die Flugzeugdatei für XFLR5 wird als .xml gespeichert; bitte einen Dateinamen mit dieser Endung wählen.</source>
        <translation>The plane file for XFLR5 is saved as .xml; please choose a file name with this ending.</translation>
    </message>
    <message>
        <source>Blei</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>%s: %s g (genau %s g), Schwerpunkt %s mm, %s % MAC</source>
        <translation>%s: %s g (exactly %s g), CG %s mm, %s % MAC</translation>
    </message>
    <message>
        <source>Kein Blei nötig: Der Schwerpunkt liegt %s mm vor dem Ziel (%s mm); Ausgleich müsste hinter %s mm ans Heck.</source>
        <translation>No lead needed: the CG lies %s mm ahead of the target (%s mm); a balancing mass would go at the tail, behind %s mm.</translation>
    </message>
    <message>
        <source>Kein Blei nötig: Der Schwerpunkt liegt %s mm hinter dem Ziel (%s mm); Ausgleich müsste vor %s mm in die Nase.</source>
        <translation>No lead needed: the CG lies %s mm behind the target (%s mm); a balancing mass would go in the nose, ahead of %s mm.</translation>
    </message>
    <message>
        <source>%s: %s g nötig, mehr als die höchstens %s g.</source>
        <translation>%s: %s g needed, more than the %s g at most.</translation>
    </message>
    <message>
        <source>%s liegt am Ziel-Schwerpunkt (%s mm): Blei dort verschiebt ihn nicht.</source>
        <translation>%s lies at the target CG (%s mm): lead there does not move it.</translation>
    </message>
    <message>
        <source>Der Neutralpunkt „%s“ ist für dieses Modell nicht gerechnet.</source>
        <translation>The neutral point “%s” is not computed for this model.</translation>
    </message>
    <message>
        <source>Für %s g/dm²: %s g Ballast, %s g in %s und %s g in %s (Schwerpunkt gehalten).</source>
        <translation>For %s g/dm²: %s g of ballast, %s g in %s and %s g in %s (CG held).</translation>
    </message>
    <message>
        <source>Für %s g/dm²: %s g Ballast, %s g in %s und %s g in %s – mehr, als die Plätze fassen.</source>
        <translation>For %s g/dm²: %s g of ballast, %s g in %s and %s g in %s – more than the slots hold.</translation>
    </message>
    <message>
        <source>Höchstens %s g/dm² mit gehaltenem Schwerpunkt (%s g Ballast).</source>
        <translation>At most %s g/dm² with the CG held (%s g of ballast).</translation>
    </message>
    <message>
        <source>Massen</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Leermodell [g]</source>
        <translation>Empty model [g]</translation>
    </message>
    <message>
        <source>Schwerpunkt [mm]</source>
        <translation>CG [mm]</translation>
    </message>
    <message>
        <source>Gewogen [g]</source>
        <translation>Weighed [g]</translation>
    </message>
    <message>
        <source>Schwerpunkt aus der Wägung [mm]</source>
        <translation>CG from the weighing [mm]</translation>
    </message>
    <message>
        <source>Stabilitätsmaß [% MAC]</source>
        <translation>Static margin [% MAC]</translation>
    </message>
    <message>
        <source>Flächenbelastung Flügel [g/dm²]</source>
        <translation>Wing loading, wing [g/dm²]</translation>
    </message>
    <message>
        <source>Flächenbelastung St [g/dm²]</source>
        <translation>Wing loading, St [g/dm²]</translation>
    </message>
    <message>
        <source>Ballast</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Zu viele Kombinationen: keine Liste.</source>
        <translation>Too many combinations: no list.</translation>
    </message>
    <message>
        <source>Anzahlen</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>Ballast [g]</source>
        <translation>Ballast [g]</translation>
    </message>
    <message>
        <source>Gesamt [g]</source>
        <translation>Total [g]</translation>
    </message>
    <message>
        <source>ΔSP [mm]</source>
        <translation>ΔCG [mm]</translation>
    </message>
    <message>
        <source>Flügel [g/dm²]</source>
        <translation>Wing [g/dm²]</translation>
    </message>
    <message>
        <source>St [g/dm²]</source>
        <translation>St [g/dm²]</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt nicht zwischen den beiden Ballastplätzen.</source>
        <translation>The CG does not lie between the two ballast slots.</translation>
    </message>
    <message>
        <source>FAI: Fläche St über 150 dm²</source>
        <translation>FAI: area St over 150 dm²</translation>
    </message>
    <message>
        <source>FAI: Masse über 5 kg</source>
        <translation>FAI: mass over 5 kg</translation>
    </message>
    <message>
        <source>FAI: Flächenbelastung unter 12 g/dm²</source>
        <translation>FAI: loading under 12 g/dm²</translation>
    </message>
    <message>
        <source>FAI: Flächenbelastung über 75 g/dm²</source>
        <translation>FAI: loading over 75 g/dm²</translation>
    </message>
    <message>
        <source>Massen: ungültiger Wert für „%s“.</source>
        <translation>Masses: invalid value for “%s”.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Masse (g)</source>
        <translation>Mass (g)</translation>
    </message>
    <message>
        <source>x (mm)</source>
        <translation>x (mm)</translation>
    </message>
    <message>
        <source>Stück (g)</source>
        <translation>Piece (g)</translation>
    </message>
    <message>
        <source>höchstens (Stück)</source>
        <translation>at most (pieces)</translation>
    </message>
    <message>
        <source>Trimmblei: x (mm)</source>
        <translation>Trim lead: x (mm)</translation>
    </message>
    <message>
        <source>Trimmblei: Schritt (g)</source>
        <translation>Trim lead: step (g)</translation>
    </message>
    <message>
        <source>Trimmblei: höchstens (g)</source>
        <translation>Trim lead: at most (g)</translation>
    </message>
    <message>
        <source>Ziel: Stabilitätsmaß (% MAC)</source>
        <translation>Target: static margin (% MAC)</translation>
    </message>
    <message>
        <source>Ziel: Toleranz (mm)</source>
        <translation>Target: tolerance (mm)</translation>
    </message>
    <message>
        <source>Ziel: Flächenbelastung (g/dm²)</source>
        <translation>Target: wing loading (g/dm²)</translation>
    </message>
    <message>
        <source>Wägung: vordere Waage x (mm)</source>
        <translation>Weighing: front scale x (mm)</translation>
    </message>
    <message>
        <source>Wägung: hintere Waage x (mm)</source>
        <translation>Weighing: rear scale x (mm)</translation>
    </message>
    <message>
        <source>Wägung: vorne (g)</source>
        <translation>Weighing: front (g)</translation>
    </message>
    <message>
        <source>Wägung: hinten (g)</source>
        <translation>Weighing: rear (g)</translation>
    </message>
    <message>
        <source>Erst „Rechnen“: Die Massen brauchen Neutralpunkte und Flächen.</source>
        <translation>“Calculate” first: the masses need neutral points and areas.</translation>
    </message>
    <message>
        <source>Bauteile oder Wägung eingeben: Ohne Leermodell gibt es keinen Schwerpunkt.</source>
        <translation>Enter components or a weighing: without an empty model there is no CG.</translation>
    </message>
    <message>
        <source>Bauteile</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Bauteil hinzufügen</source>
        <translation>Add component</translation>
    </message>
    <message>
        <source>Bauteil entfernen</source>
        <translation>Remove component</translation>
    </message>
    <message>
        <source>Trimmblei</source>
        <translation>Trim lead</translation>
    </message>
    <message>
        <source>Platz hinzufügen</source>
        <translation>Add slot</translation>
    </message>
    <message>
        <source>Platz entfernen</source>
        <translation>Remove slot</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Wägung</source>
        <translation>Weighing</translation>
    </message>
</context>
</TS>
