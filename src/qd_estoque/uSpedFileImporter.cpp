#include "uSpedFileImporter.h"

#include <SysUtils.h>
#include <uAppCore.h>

#include <QRegularExpression>
#include <QStringList>

namespace uSpedFileImporter {

bool LerNumero(const QString& Texto, double& Valor) {
    static const QRegularExpression formato(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    if (!formato.match(Texto).hasMatch()) return false;
    bool ok = false;
    QString ponto = Texto;
    Valor = ponto.replace(u',', u'.').toDouble(&ok);
    return ok && qIsFinite(Valor);
}

}  // namespace uSpedFileImporter

namespace {

using uAppCore::EValidationError;
using uSpedFileImporter::LerNumero;

[[noreturn]] void RegistroInvalido(int Linha) {
    throw EValidationError(Format(QStringLiteral("Registro inválido na linha %d"), {Linha}));
}

// The field named as the layout names it, and the line it stands in, so the
// user can find it in a file of thousands of lines.
[[noreturn]] void ValorInvalido(const QString& Campo, int Linha) {
    throw EValidationError(Format(QStringLiteral("Valor inválido no campo %s na linha %d"), {Campo, Linha}));
}

// "ddmmyyyy", each part digits only, and a date that exists.
bool LerData(const QString& Texto, TDateTime& Data) {
    static const QRegularExpression formato(QStringLiteral("^[0-9]{8}$"));
    if (!formato.match(Texto).hasMatch()) return false;
    return TryEncodeDate(Word(Texto.mid(4, 4).toInt()), Word(Texto.mid(2, 2).toInt()), Word(Texto.left(2).toInt()),
                         Data);
}

}  // namespace

TFileReader::TFileReader(const QString& Arquivo) : FArquivo(Arquivo) {
    if (!FArquivo.open(QIODevice::ReadOnly))
        throw EInOutError(Format(QStringLiteral("Não foi possível abrir o arquivo %s: %s"),
                                 {Arquivo, FArquivo.errorString()}));
}

bool TFileReader::Eof() { return FArquivo.atEnd(); }

void TFileReader::LerLinha(QString& Linha) {
    QByteArray bytes = FArquivo.readLine();
    if (bytes.isEmpty() && FArquivo.error() != QFileDevice::NoError)
        throw EInOutError(Format(QStringLiteral("Erro lendo o arquivo %s: %s"),
                                 {FArquivo.fileName(), FArquivo.errorString()}));
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    Linha = QString::fromLatin1(bytes);
    ++FNumeroLinha;
}

TSpedFileProcessor::TSpedFileProcessor(IFileReaderPtr Leitor) : FLeitor(std::move(Leitor)) {}

void TSpedFileProcessor::Processar() {
    if (FDataProcessor.OnInicio) FDataProcessor.OnInicio(FDataProcessor);
    FQtdeItens = 0;
    try {
        QString linha;
        while (!FLeitor->Eof()) {
            FLeitor->LerLinha(linha);
            if (OnProgresso)
                OnProgresso(*this, Format(QStringLiteral("Processando Linha %d"), {FLeitor->NumeroLinha()}));
            Despachar(linha);
        }
    } catch (...) {
        if (FDataProcessor.OnFim) FDataProcessor.OnFim(FDataProcessor);
        throw;
    }
    if (FDataProcessor.OnFim) FDataProcessor.OnFim(FDataProcessor);
}

void TSpedFileProcessor::Despachar(const QString& Linha) {
    static const QRegularExpression h001(QStringLiteral("^\\|H001\\|(.+)\\|$"));
    static const QRegularExpression h005(QStringLiteral("^\\|H005\\|(.*)\\|(.+)\\|(.*)\\|$"));
    static const QRegularExpression h010(QStringLiteral(
        "^\\|H010\\|([^\\|]*)\\|([^\\|]*)\\|([^\\|]*)\\|([^\\|]*)\\|([^\\|]*)\\|([^\\|]*)\\|([^\\|]*)\\|([^\\|]*)\\|"
        "([^\\|]*)\\|(([^\\|]*)\\|)?$"));
    const int numero = FLeitor->NumeroLinha();
    const QStringView registro = QStringView(Linha).left(6);

    if (registro == u"|0000|") {
        const QStringList partes = Linha.split(u'|');
        if (partes.size() != 17) RegistroInvalido(numero);
        if (auto* ouvinte = FDataProcessor.Ouvinte0000()) ouvinte->Registro0000(*this, partes[7]);
    } else if (registro == u"|H001|") {
        const QRegularExpressionMatch m = h001.match(Linha);
        if (!m.hasMatch()) RegistroInvalido(numero);
        const QString indMov = m.captured(1);
        if (indMov == u"1")
            throw EValidationError(QStringLiteral("Erro (Registro H001): O sped informado não contém itens"));
        if (auto* ouvinte = FDataProcessor.OuvinteBlocoH()) ouvinte->RegistroH001(*this, indMov);
    } else if (registro == u"|H005|") {
        const QRegularExpressionMatch m = h005.match(Linha);
        if (!m.hasMatch()) RegistroInvalido(numero);
        TSped_H005 r;
        if (!LerNumero(m.captured(2), r.VL_INV)) ValorInvalido(QStringLiteral("VL_INV"), numero);
        if (!LerData(m.captured(1), r.DT_INV)) ValorInvalido(QStringLiteral("DT_INV"), numero);
        r.MOT_INV = m.captured(3);
        if (auto* ouvinte = FDataProcessor.OuvinteBlocoH()) ouvinte->RegistroH005(*this, r);
    } else if (registro == u"|H010|") {
        const QRegularExpressionMatch m = h010.match(Linha);
        if (!m.hasMatch()) RegistroInvalido(numero);
        TSped_H010 r;
        r.COD_ITEM = m.captured(1);
        r.UNID = m.captured(2);
        if (!LerNumero(m.captured(3), r.QTD)) ValorInvalido(QStringLiteral("QTD"), numero);
        if (!LerNumero(m.captured(4), r.VL_UNIT)) ValorInvalido(QStringLiteral("VL_UNIT"), numero);
        if (auto* ouvinte = FDataProcessor.OuvinteBlocoH()) ouvinte->RegistroH010(*this, r);
        ++FQtdeItens;
    }
}
