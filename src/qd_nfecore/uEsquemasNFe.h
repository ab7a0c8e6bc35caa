// The schema's complaints about an NF-e document told to the user in
// Portuguese, each naming its field.
#pragma once

#include <QList>
#include <QString>

struct TErroEsquema;

// One complaint a line, "Campo <path>: <what is wrong>", in Portuguese; when
// the complaint is about a tax-reform group and the package folder has no
// PL_010 schemas, a last line says to install them.
QString ErrosDeEsquemaNFe(const QList<TErroEsquema>& Erros, const QString& PastaPacote = QString());

// The Portuguese text of one libxml2 complaint, without its field.
QString MensagemDeEsquemaNFe(const TErroEsquema& Erro);
