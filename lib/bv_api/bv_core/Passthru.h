// Raw text for dot-matrix printers: texts and control codes go unchanged to
// the process-wide Printer, placed by line and column from where the print
// head stands. The caller opens and closes the document (BeginDoc, EndDoc).
// Text is sent in Windows-1252, one byte per character.
#pragma once

#include <QByteArray>
#include <QString>

// Where the print head stands in the Printer's current job: the line counted
// from 0 at the top of the page, and the column counter of the line, which
// grows by the length of each text placed (the blanks sent to reach a column
// are not counted). Every job starts at line 0 and column 0 (BeginDoc), so
// one print never inherits what another left.
void SetPassthruRow(int Linha);
void SetPassthruCol(int Coluna);
int GetPassthruRow();
int GetPassthruCol();

// Line feeds down to Linha (a form feed first when Linha is above the head),
// then the text after blanks, or after a carriage return and Coluna blanks
// when the head is already past Coluna; double-strike around it when Negrito.
void PassthruTextOut(int Linha, int Coluna, const QString& Texto, bool Negrito);
// A form feed when the head is below line 0, then a carriage return; the
// line goes back to 0, the column is kept.
void PassthruNewPage();
// The bytes as they are, in escapes of at most 255 bytes each (the driver's
// buffer): a longer text goes out in several, never refused.
void PassthruWrite(const QString& S);
void PassthruWrite(const QByteArray& S);
// S, carriage return and line feed.
void PassthruWriteLn(const QString& S);

// The same placement on the Printer's canvas (a page printer): a line is the
// canvas font's character height plus 5 pixels. Without a canvas they raise
// EPrinter "Printer is not currently printing".
int PassthruRowToY(int Linha);
int PassthruColToX(int Coluna, int LarguraCaractere);
// Draws with the text's top at PassthruRowToY(Linha); the line and column of
// the raw output are left alone.
void PassthruCanvasTextOut(int Linha, int X, const QString& Texto);
