// Unit uTabelaCEST: the CEST file of the NCM table screen. After its header
// lines, each line holds an NCM code or code prefix and a CEST code separated
// by ";"; punctuation is dropped ("8708.29.99", "01.001.00"). As the annexes
// of Convênio ICMS 142/2018 list them, an NCM of 2, 4, 6, 7 or 8 digits covers
// every code that begins with it, and the CEST is segment (2 digits), item (3)
// and "especificação" (2). A code covered by several lines takes the CEST of the
// longest prefix, the annexes' most specific listing; between lines of the
// same prefix the later one wins.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class TDataSet;

struct TLinhaCEST {
    QString NCM;   // 2 to 8 digits
    QString CEST;  // 7 digits
    int Linha;     // in the file, header lines counted
};

class TTabelaCEST {
public:
    // The whole file or nothing: the first bad line raises
    // uAppCore::EValidationError with its number ("Código NCM inválido. Linha
    // %d", "Código CEST inválido. Linha %d", "O leiaute do arquivo não está
    // correto. Linha %d").
    static TTabelaCEST Ler(const QByteArray& Conteudo, int LinhasCabecalho);
    // The same from a file; one that can't be read raises EFOpenError.
    static TTabelaCEST LerArquivo(const QString& Arquivo, int LinhasCabecalho);

    const QList<TLinhaCEST>& Linhas() const { return FLinhas; }
    // The CEST the table gives an NCM code; empty when no line covers it.
    QString CESTDoNCM(const QString& Codigo) const;
    // Sets field "cest" of every row of DataSet whose "codigo" a line covers,
    // leaving rows that already hold that CEST untouched, and returns the rows
    // changed. The field's rules run on each value; the current row and the
    // controls are given back whatever happens.
    int Aplicar(TDataSet& DataSet) const;

private:
    QList<TLinhaCEST> FLinhas;
    QHash<QString, QString> FPorPrefixo;
};
