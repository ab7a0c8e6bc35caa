// Unit uSincProdutos: "Sincronizar Produtos", the product import of the
// query screen. The file is a client dataset's XML data packet (ROW elements
// whose attributes are the fields); each row updates the current company's
// product of its code or inserts it there. Only identity, description, tax
// data and prices travel: stock, limits, group, supplier, manufacturer and
// purchase dates stay as they are.
#pragma once

#include <uAppCoreExcecoes.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A file that is not a data packet as a whole: nothing is written.
QD_DECLARE_EXCEPTION(EArquivoSinc, uAppCore::EValidationError)

// One row of the file, by the line it starts on: the values of the columns
// written (by lower-case column name) or, when a field could not be read,
// the message naming the line and the field.
struct TLinhaSinc {
    int Linha = 0;
    QVariantMap Valores;
    QString Erro;
};

// Every ROW of the packet; EArquivoSinc, naming the line, when the XML is
// broken, declares a DOCTYPE or holds no ROWDATA. A bad field marks only its row.
QList<TLinhaSinc> LerArquivoSinc(const QByteArray& Conteudo);

struct TResultadoSinc {
    int Processados = 0;
    QStringList Erros;  // one per row skipped: "Linha n: …"
};

// Reads Arquivo whole first, then writes row by row in a session of its own
// (committed after each row); a row that fails is undone alone and reported.
// Needs the right "SINC_PROD" (ESecurityError "Acesso negado").
TResultadoSinc SincronizarProdutos(const QString& Arquivo);
