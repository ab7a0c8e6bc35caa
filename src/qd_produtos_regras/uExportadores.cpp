#include "uExportadores.h"

#include <uAppCore.h>
#include <ztFunc.h>

#include <Classes.h>
#include <Cp1252.h>
#include <DB.h>
#include <Math.h>
#include <SysUtils.h>
#include <System.h>

#include <QSaveFile>

namespace uExportadores_impl {

constexpr int BytesDescricaoBalanco = 60;

void ConferirArquivo(const QString& Arquivo) {
    if (Trim(Arquivo).isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Erro: O nome do arquivo não foi informado corretamente"));
}

// Writes Linha() of every row from the current one to the end into Arquivo.
// Progresso(Cancelar, Posicao) runs after each line. The lines go to a
// temporary file beside Arquivo that replaces it only when the walk ends.
void GravarLinhas(const QString& Arquivo, TDataSet& Dataset, const std::function<QByteArray()>& Linha,
                  const std::function<void(bool& Cancelar, int Posicao)>& Progresso) {
    QSaveFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(Arquivo, arquivo.errorString()));
    bool cancelar = false;
    int posicao = 0;
    while (!Dataset.Eof() && !cancelar) {
        const QByteArray linha = Linha();
        if (arquivo.write(linha) != linha.size()) throw EWriteError(QStringLiteral("Stream write error"));
        ++posicao;
        Progresso(cancelar, posicao);
        Dataset.Next();
    }
    if (!arquivo.commit())
        throw EWriteError(QStringLiteral("Cannot write file \"%1\". %2").arg(Arquivo, arquivo.errorString()));
}

// UTF-8 padded with blanks and cut to Bytes bytes. The cut never splits a
// character: a partial sequence would reach the device as garbage, so the
// bytes of a character that does not fit whole become blanks too.
QByteArray Utf8Fixo(const QString& Texto, int Bytes) {
    QByteArray utf8 = Texto.toUtf8();
    if (utf8.size() > Bytes) {
        int corte = Bytes;
        while (corte > 0 && (uchar(utf8[corte]) & 0xC0) == 0x80) --corte;
        utf8.truncate(corte);
    }
    return utf8 + QByteArray(Bytes - utf8.size(), ' ');
}

QString Campo(TDataSet& Dataset, const char* Nome) { return Dataset.FieldByName(QString::fromLatin1(Nome)).AsString(); }

}  // namespace uExportadores_impl

void TExportadorPrix5_Toledo::Exportar(TDataSet& Dataset) {
    namespace impl = uExportadores_impl;
    if (Trim(FDepartamento).isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Erro: O departamento não foi informado"));
    impl::ConferirArquivo(FArquivo);
    QString codBarras;
    QString descricao;
    auto linha = [&] {
        codBarras = impl::Campo(Dataset, "acodbarras");
        descricao = impl::Campo(Dataset, "adescricao");
        const Currency preco = Dataset.FieldByName(QStringLiteral("nprecovenda")).AsCurrency();
        const Currency centavos = preco * 100;
        // The item file has six digits for the price in cents: a larger price
        // would reach the scale cut to its first six digits, a wrong price on
        // the label.
        if (centavos >= Currency(1000000))
            throw uAppCore::EValidationError(
                QStringLiteral("O preço do produto %1 - %2 (%3) é maior que o máximo que a balança aceita (R$ "
                               "9.999,99). Corrija o preço ou retire o produto da exportação.")
                    .arg(codBarras, descricao, FormatCurr(QStringLiteral("R$ #,##0.00"), preco)));
        return Cp1252::Encode(
            Format(QStringLiteral("%2.2s%2.2s%s%6.6s%6.6s%3.3s%s\r\n"),
                   {FDepartamento, QStringLiteral("12"), FTipoVenda, PadLChar(codBarras, 6, u'0'),
                    FormatCurr(QStringLiteral("000000"), centavos), QStringLiteral("000"), descricao}));
    };
    impl::GravarLinhas(FArquivo, Dataset, linha, [&](bool& Cancelar, int Posicao) {
        if (FOnProgresso) FOnProgresso(*this, codBarras + u'-' + descricao, Cancelar, FTotal, Posicao);
    });
}

void TExportadorBalanco::Exportar(TDataSet& Dataset) {
    namespace impl = uExportadores_impl;
    impl::ConferirArquivo(FArquivo);
    QString codProduto;
    QString codBarras;
    QString descricao;
    auto linha = [&] {
        codProduto = impl::Campo(Dataset, "acodproduto");
        codBarras = impl::Campo(Dataset, "acodbarras");
        descricao = impl::Campo(Dataset, "adescricao");
        return Cp1252::Encode(Format(QStringLiteral("%s|%-13.13s|"), {codProduto, PadLChar(codBarras, 13, u'0')})) +
               impl::Utf8Fixo(descricao, impl::BytesDescricaoBalanco) + "\r\n";
    };
    impl::GravarLinhas(FArquivo, Dataset, linha, [&](bool& Cancelar, int Posicao) {
        if (FOnProgresso)
            FOnProgresso(*this, codProduto + u'-' + codBarras + u'-' + descricao, Cancelar, FTotal, Posicao);
    });
}
