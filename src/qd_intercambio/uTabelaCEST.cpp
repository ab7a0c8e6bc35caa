/*
 * Parses a semicolon-separated table of codes into an ordered list and a hash keyed by NCM prefix,
 * answers lookups by longest prefix, and writes the answers into a dataset. LerArquivo passes the
 * bytes of a file to Ler, which fills both containers; Aplicar asks CESTDoNCM for a value row by
 * row. SoDigitos normalises stored and searched codes alike, which is what lets a punctuated code
 * match a plain key.
 */
#include "uTabelaCEST.h"

#include <Classes.h>
#include <DB.h>
#include <SysUtils.h>
#include <uAppCore.h>

#include <QFile>
#include <QScopeGuard>

namespace uTabelaCEST_impl {

QString SoDigitos(QStringView Texto) {
    QString r;
    for (QChar c : Texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

[[noreturn]] void Recusar(const char* Mensagem, int Linha) {
    throw uAppCore::EValidationError(Format(QString::fromUtf8(Mensagem), {Linha}));
}

}  // namespace uTabelaCEST_impl

using namespace uTabelaCEST_impl;

TTabelaCEST TTabelaCEST::Ler(const QByteArray& Conteudo, int LinhasCabecalho) {
    TTabelaCEST tabela;
    QList<QByteArray> linhas = Conteudo.split('\n');
    // The line end of the last line opens no line of its own.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    for (int i = LinhasCabecalho; i < linhas.size(); ++i) {
        const int numero = i + 1;
        QByteArray bruta = linhas[i];
        if (bruta.endsWith('\r')) bruta.chop(1);
        // Only digits and ";" matter: the bytes of any text encoding will do.
        const QString linha = QString::fromLatin1(bruta);
        const QStringList campos = linha.split(u';');
        // A blank line between records splits into a single field, so it is refused here as a
        // layout error.
        if (campos.size() != 2) Recusar("O leiaute do arquivo não está correto. Linha %d", numero);
        const QString ncm = SoDigitos(campos[0].trimmed());
        const QString cest = SoDigitos(campos[1].trimmed());
        if (ncm.size() < 2 || ncm.size() > 8) Recusar("Código NCM inválido. Linha %d", numero);
        if (cest.size() != 7) Recusar("Código CEST inválido. Linha %d", numero);
        tabela.FLinhas.append({ncm, cest, numero});
        // insert replaces the value of an existing key, while FLinhas keeps both lines.
        tabela.FPorPrefixo.insert(ncm, cest);
    }
    return tabela;
}

TTabelaCEST TTabelaCEST::LerArquivo(const QString& Arquivo, int LinhasCabecalho) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(QStringLiteral("Não foi possível abrir o arquivo \"%s\". %s"),
                                 {Arquivo, f.errorString()}));
    return Ler(f.readAll(), LinhasCabecalho);
}

QString TTabelaCEST::CESTDoNCM(const QString& Codigo) const {
    const QString digitos = SoDigitos(Codigo);
    // Counts down from 8 to 2 digits, the key lengths Ler accepts: with lines for "87" and "8708",
    // the code 8708.29.99 misses at 8 to 5 digits and stops at "8708".
    for (qsizetype n = qMin<qsizetype>(digitos.size(), 8); n >= 2; --n)
        if (const auto i = FPorPrefixo.constFind(digitos.left(n)); i != FPorPrefixo.cend()) return *i;
    return {};
}

int TTabelaCEST::Aplicar(TDataSet& DataSet) const {
    if (FLinhas.isEmpty() || !DataSet.Active() || DataSet.IsEmpty()) return 0;
    const TBookmark atual = DataSet.GetBookmark();
    DataSet.DisableControls();
    auto devolver = qScopeGuard([&] {
        if (DataSet.BookmarkValid(atual)) DataSet.GotoBookmark(atual);
        DataSet.EnableControls();
    });
    TField& codigo = DataSet.FieldByName(QStringLiteral("codigo"));
    TField& campo = DataSet.FieldByName(QStringLiteral("cest"));
    int alterados = 0;
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
        const QString cest = CESTDoNCM(codigo.AsString());
        if (cest.isEmpty() || campo.AsString() == cest) continue;
        DataSet.Edit();
        try {
            campo.SetAsString(cest);
            DataSet.Post();
        } catch (...) {
            // Leaves edit mode before the guard above moves the cursor, since moving a dataset
            // that is still editing would post the row. Rows posted earlier stay changed.
            DataSet.Cancel();
            throw;
        }
        ++alterados;
    }
    return alterados;
}
