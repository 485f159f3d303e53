/*
 * Holds pieces of the expected page as raw string literals, which the html tests pass through
 * PageText before comparing. kSampleHead must equal the first bytes of the page and kSampleTail
 * its last. The two department blocks are compared whole against what Block cuts out of the page,
 * from their opening tag up to the next "<hr" or the closing body line. Each literal ends in a
 * newline so it meets the following text exactly. Name cells scale with the character width: the
 * 288-wide cells become 252 under --char-width 7.
 */
#pragma once
// The sample school's page as zekodis-cli html writes it, checked line by line against the
// sample's description (samples/instituto.txt): the head with the centre name
// "IES «Valle del Tajo» & Co" / "Toledo" and the title, and the block of department 13 "CLA
// Cultura Clásica" in the distribution listing and in the hours listing. UTF-8 with LF line
// ends here; the page is Windows-1252 with CR LF.
//
// Cultura Clásica: Raúl Muñoz (20 weekly hours) and Rosa Iglesias (18). 1ESO RLE1 (2 h) by Raúl;
// 2ESO AED2 (1 h) and TUT2 (1 h) by Rosa, CCL2 (2 h) by both, ORA2 (1 h) by Raúl: 7 h; 3ESO LEN3
// (4 h) by Rosa, CCL3 (2 h) twice by Raúl: 8 h; 4ESO LAT4 (3 h) by both: 6 h; 1BACH LATB1 (4 h)
// by both, GRIB1 (4 h) by Raúl and once unassigned: 16 h, 4 unassigned; 2BACH LATB2 and GRIB2
// (4 h) unassigned: 8 h, 8 unassigned. 47 hours, 12 unassigned; Raúl's load 20, Rosa's 15;
// 38 weekly hours, 35 assigned.

namespace zekodis::cli {

// The page start for colour table 1 of a new settings file: white background and black text. The
// centre name, passed as one argument holding a literal backslash-n, comes out escaped, with & as
// &amp; and the break as <br>, while « and » stay as they are. With no --title the heading is the
// distribution title. Department 1 follows the two <br> lines with no separator.
inline constexpr char kSampleHead[] = R"page(<html>
  <head>
    <title>Horario Generado por ZEKO</title>
    <meta name="generator" content="ZEKO v18.0">
    <meta name="autor" content="VELMARA, S.L.">
  </head>
  <body bgcolor="#ffffff" text="#000000">
<table border=0><tr><td align="center"><h2>IES «Valle del Tajo» &amp; Co<br>Toledo</h2></td></tr></table>
<h3><center>Impresión reparto departamentos</center></h3><br>
<br>
)page";

inline constexpr char kSampleClassics[] =
    R"page(<hr align="center"><b>13 CLA    Cultura Clásica</b><br>
<br>
<table border=0><tr><td width=400 align="left">1ESO :Primero de ESO</td>
<td width=40 align="center">2</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Refuerzo de Lengua                 </font></td>
<td width=40 align="center">1</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=400 align="left">2ESO :Segundo de ESO</td>
<td width=40 align="center">7</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Atención Educativa                 </font></td>
<td width=40 align="center">1</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Tutoría                            </font></td>
<td width=40 align="center">1</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Cultura Clásica                    </font></td>
<td width=40 align="center">2</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Oratoria                           </font></td>
<td width=40 align="center">1</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=400 align="left">3ESO :Tercero de ESO</td>
<td width=40 align="center">8</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Lengua Castellana y Literatura     </font></td>
<td width=40 align="center">1</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Cultura Clásica                    </font></td>
<td width=40 align="center">2</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=400 align="left">4ESO :Cuarto de ESO</td>
<td width=40 align="center">6</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Latín                              </font></td>
<td width=40 align="center">2</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=400 align="left">1BACH:Primero de Bachillerato</td>
<td width=40 align="center">16</td>
<td width=40 align="center">4</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Latín I                            </font></td>
<td width=40 align="center">2</td>
<td width=40 align="center">0</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Griego I                           </font></td>
<td width=40 align="center">2</td>
<td width=40 align="center">1</td>
</tr>
</table><table border=0><tr><td width=400 align="left">2BACH:Segundo de Bachillerato</td>
<td width=40 align="center">8</td>
<td width=40 align="center">8</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Latín II                           </font></td>
<td width=40 align="center">1</td>
<td width=40 align="center">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Griego II                          </font></td>
<td width=40 align="center">1</td>
<td width=40 align="center">1</td>
</tr>
</table><table border=0><tr><td width=400 align="left">Total: (Horas - Sin asignar a prof.)</td>
<td width=40 align="center">47</td>
<td width=40 align="center">12</td>
</tr>
</table><br>
<table border=0><tr><td width=288 align="left"><font color="#000000">Raúl Muñoz Álvarez                 </font></td>
<td width=40 align="center">20</td>
<td width=40 align="center">20</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">1ESO :Primero de ESO</font></td>
<td width=288 align="left"><font color="#000000">Refuerzo de Lengua                 </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">2ESO :Segundo de ESO</font></td>
<td width=288 align="left"><font color="#000000">Cultura Clásica                    </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">2ESO :Segundo de ESO</font></td>
<td width=288 align="left"><font color="#000000">Oratoria                           </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">3ESO :Tercero de ESO</font></td>
<td width=288 align="left"><font color="#000000">Cultura Clásica                    </font></td>
<td width=40 align="left">2</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">4ESO :Cuarto de ESO</font></td>
<td width=288 align="left"><font color="#000000">Latín                              </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">1BACH:Primero de Bachillerato</font></td>
<td width=288 align="left"><font color="#000000">Latín I                            </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">1BACH:Primero de Bachillerato</font></td>
<td width=288 align="left"><font color="#000000">Griego I                           </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=288 align="left"><font color="#000000">Rosa Iglesias Vázquez              </font></td>
<td width=40 align="center">18</td>
<td width=40 align="center">15</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">2ESO :Segundo de ESO</font></td>
<td width=288 align="left"><font color="#000000">Atención Educativa                 </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">2ESO :Segundo de ESO</font></td>
<td width=288 align="left"><font color="#000000">Tutoría                            </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">2ESO :Segundo de ESO</font></td>
<td width=288 align="left"><font color="#000000">Cultura Clásica                    </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">3ESO :Tercero de ESO</font></td>
<td width=288 align="left"><font color="#000000">Lengua Castellana y Literatura     </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">4ESO :Cuarto de ESO</font></td>
<td width=288 align="left"><font color="#000000">Latín                              </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=48 align="left"><font color="#000000">1BACH:Primero de Bachillerato</font></td>
<td width=288 align="left"><font color="#000000">Latín I                            </font></td>
<td width=40 align="left">1</td>
</tr>
</table><table border=0><tr><td width=288 align="left">Total: (Horas - Asignadas)</td>
<td width=40 align="center">38</td>
<td width=40 align="center">35</td>
</tr>
</table><br>
<br>
)page";

inline constexpr char kSampleClassicsHours[] =
    R"page(<hr align="center"><table border=0><tr><td width=320 align="left">13 CLA    Cultura Clásica</td>
<td width=64 align="center">Grupos</td>
<td width=64 align="center">Horas</td>
<td width=64 align="center">Total</td>
<td width=64 align="center">Totales</td>
</tr></table><br>
<br>
<table border=0><tr><td width=520 align="left">1ESO :Primero de ESO</td>
<td width=64 align="center">2</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Refuerzo de Lengua                 </font></td>
<td width=64 align="center">1</td>
<td width=64 align="center">2</td>
<td width=64 align="center">2</td>
</tr>
</table><table border=0><tr><td width=520 align="left">2ESO :Segundo de ESO</td>
<td width=64 align="center">7</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Atención Educativa                 </font></td>
<td width=64 align="center">1</td>
<td width=64 align="center">1</td>
<td width=64 align="center">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Tutoría                            </font></td>
<td width=64 align="center">1</td>
<td width=64 align="center">1</td>
<td width=64 align="center">1</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Cultura Clásica                    </font></td>
<td width=64 align="center">2</td>
<td width=64 align="center">2</td>
<td width=64 align="center">4</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Oratoria                           </font></td>
<td width=64 align="center">1</td>
<td width=64 align="center">1</td>
<td width=64 align="center">1</td>
</tr>
</table><table border=0><tr><td width=520 align="left">3ESO :Tercero de ESO</td>
<td width=64 align="center">8</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Lengua Castellana y Literatura     </font></td>
<td width=64 align="center">1</td>
<td width=64 align="center">4</td>
<td width=64 align="center">4</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Cultura Clásica                    </font></td>
<td width=64 align="center">2</td>
<td width=64 align="center">2</td>
<td width=64 align="center">4</td>
</tr>
</table><table border=0><tr><td width=520 align="left">4ESO :Cuarto de ESO</td>
<td width=64 align="center">6</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Latín                              </font></td>
<td width=64 align="center">2</td>
<td width=64 align="center">3</td>
<td width=64 align="center">6</td>
</tr>
</table><table border=0><tr><td width=520 align="left">1BACH:Primero de Bachillerato</td>
<td width=64 align="center">16</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Latín I                            </font></td>
<td width=64 align="center">2</td>
<td width=64 align="center">4</td>
<td width=64 align="center">8</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Griego I                           </font></td>
<td width=64 align="center">2</td>
<td width=64 align="center">4</td>
<td width=64 align="center">8</td>
</tr>
</table><table border=0><tr><td width=520 align="left">2BACH:Segundo de Bachillerato</td>
<td width=64 align="center">8</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Latín II                           </font></td>
<td width=64 align="center">1</td>
<td width=64 align="center">4</td>
<td width=64 align="center">4</td>
</tr>
</table><table border=0><tr><td width=24 align="left">&nbsp</td>
<td width=288 align="left"><font color="#000000">Griego II                          </font></td>
<td width=64 align="center">1</td>
<td width=64 align="center">4</td>
<td width=64 align="center">4</td>
</tr>
</table><table border=0><tr><td width=520 align="left">Total: </td>
<td width=64 align="center">47</td>
</tr>
</table><br>
<br>
<br>
)page";

// The page's last bytes begin with the same "  </body>" line at which Block stops the final
// department. The last block is therefore cut off before this tail, which is compared on its own
// against the end of the page.
inline constexpr char kSampleTail[] = R"page(  </body>
</html>
)page";

}  // namespace zekodis::cli
