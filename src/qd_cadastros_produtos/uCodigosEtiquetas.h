// Unit uCodigosEtiquetas: the plain text file of product codes the label
// chooser loads, one code a line (Windows-1252, lines ended by CR LF or LF;
// the last line may go without its end).
#pragma once

#include <uAppCoreExcecoes.h>

#include <QByteArray>
#include <QStringList>

// A file the label chooser cannot read whole.
QD_DECLARE_EXCEPTION(EArquivoCodigos, uAppCore::EValidationError)

// The codes in file order, each as the line holds it. Refused whole, with the
// line and the field named: a blank line, a code longer than the list's 14
// characters, a control character.
QStringList LerCodigosEtiquetas(const QByteArray& Texto);
