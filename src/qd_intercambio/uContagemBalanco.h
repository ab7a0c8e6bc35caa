// Unit uContagemBalanco: the files of stock counting and of the scales. The
// products marked for a count go out to the collector ("Exporta.txt"), the
// counted quantities come back from it ("Importa.txt") into a sector, and the
// weighable products go out to the Toledo MGV item file ("TxItens.txt").
#pragma once

#include <uAppCoreExcecoes.h>
#include <uExportadores.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// A count file that cannot be read whole: the message names the line and
// the field. Nothing of the file is stored.
QD_DECLARE_EXCEPTION(EArquivoContagem, uAppCore::EValidationError)

// The collector's file name, fixed by the devices.
inline const QString ArquivoImportacaoContagem = QStringLiteral("Importa.txt");

struct TLinhaContagem {
    int Linha = 0;           // 1-based line of the file
    QString Identificacao;   // as written: code, reference or barcode
    double Quantidade = 0;
};

// Every line "identification;quantity", the quantity with "," as decimal
// separator ("12,5"; no thousands separator), the identification at most
// 100 characters (a reference's width). Blank lines are skipped; the text is
// UTF-8 or, when it is not valid UTF-8, Windows-1252.
QList<TLinhaContagem> LerArquivoContagem(const QByteArray& Conteudo);

// Stores today's counted quantity of every line of Pasta/"Importa.txt" in
// Setor, in one session of its own ("read_committed", "rec_version",
// "nowait"): the file is read whole first, then the products are looked up
// (reference, or barcode then characters 7 to 12 as code, or code, as the
// company and station say). A product not found asks ContinuarSemProduto
// (the identification): false cancels everything with EValidationError
// "Operação cancelada pelo usuário". A product on several lines gets their
// sum. Any error rolls the whole file back. Returns how many products got a
// quantity.
struct TImportacaoContagem {
    std::function<bool(const QString& Identificacao)> ContinuarSemProduto;
    std::function<void(const QString& Texto)> OnProgresso;
    int Importar(const QString& Pasta, int Setor);
};

// The products of the current company marked for the count (lbalanco "T"),
// by description, written to Arquivo. EValidationError "Erro: Não há
// produtos em balanço" before the file is touched when there is none.
void ExportarContagemBalanco(const QString& Arquivo, const TExportadorBalanco::TProgressoEvent& Progresso);

// The weighable products of the current company (lpesavel "T"), by
// description, as the scale's item file; none gives an empty file.
// TipoVenda: "0" weighed, "1" by the unit.
void ExportarItensBalanca(const QString& Arquivo, const QString& Departamento, const QString& TipoVenda,
                          const TExportadorPrix5_Toledo::TProgressoEvent& Progresso);
