// Bank return files, CNAB 240 and 400, of every bank with a layout: the file
// names its bank, and the component takes the layout from it, so one target
// reaches every reader. A refused file raises; a file read is checked
// against what a return that is whole must be, read from its lines here and
// not from the reader: as many titles as details (records 1 or 7 of CNAB 400, segments T of 240), less the
// repeats the reader warns of, the trailer counting every
// line, and no title dated outside the FEBRABAN factor's span. Anything else
// aborts, so the fuzzer reports the input.
#include "FuzzComum.h"

#include <Classes.h>
#include <Cp1252.h>
#include <KitBanco.h>
#include <KitBoleto.h>
#include <KitBoletoRegistro.h>
#include <KitBoletoTitulo.h>
#include <SysUtils.h>

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Violada(const char* Regra) {
    std::fprintf(stderr, "retorno aceito que viola: %s\n", Regra);
    std::abort();
}

// A file may end with empty lines and one DOS end-of-file byte (0x1A).
QStringList Linhas(QByteArray Bytes) {
    if (Bytes.endsWith('\x1a')) Bytes.chop(1);
    QStringList linhas = Cp1252::Decode(Bytes).split(u'\n');
    for (QString& l : linhas)
        if (l.endsWith(u'\r')) l.chop(1);
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    return linhas;
}

qint64 Numero(const QString& Linha, int Posicao, int Tamanho) {
    bool ok = false;
    const qint64 n = Linha.mid(Posicao - 1, Tamanho).toLongLong(&ok);
    return ok ? n : -1;
}

// From the base of the due-date factor (07/10/1997) to the last day of its
// second cycle (13/10/2049); 0 is no date.
bool DataPlausivel(TDateTime Data) {
    return Data.Value() == 0 || (Data >= EncodeDate(1997, 10, 7) && Data < EncodeDate(2049, 10, 14));
}

void ConferirAceito(const QByteArray& Bytes, TKitBoleto& Boleto) {
    const QStringList linhas = Linhas(Bytes);
    if (linhas.size() < 2) Violada("arquivo sem header e trailer");
    // A title's occurrence repeated in the file is read once and told of.
    const int titulos = Boleto.ListadeBoletos().Count() + int(Boleto.AvisosRetorno.size());
    const qsizetype tamanho = linhas.first().size();
    if (tamanho == 400) {
        if (Numero(linhas.last(), 395, 6) != linhas.size()) Violada("sequência do trailer 400 diferente das linhas");
        // A title is a detail of type 1 (or 7, of the seven-digit
        // agreements); 2 to 6 complement the detail before them.
        int detalhes = 0;
        for (qsizetype i = 1; i + 1 < linhas.size(); ++i)
            if (linhas[i].startsWith(u'1') || linhas[i].startsWith(u'7')) ++detalhes;
        if (titulos != detalhes) Violada("títulos diferentes dos detalhes 400");
    } else if (tamanho == 240) {
        int segmentosT = 0;
        for (const QString& l : linhas)
            if (l.size() >= 14 && l.at(7) == u'3' && l.at(13) == u'T') ++segmentosT;
        if (linhas.last().at(7) != u'9' || Numero(linhas.last(), 24, 6) != linhas.size())
            Violada("trailer 240 que não conta as linhas");
        if (titulos != segmentosT) Violada("títulos diferentes dos segmentos T");
    } else {
        Violada("linhas que não são de 240 nem de 400 posições");
    }
    for (int i = 0; i < Boleto.ListadeBoletos().Count(); ++i) {
        const TKitTitulo& t = Boleto.ListadeBoletos()[i];
        if (!DataPlausivel(t.Vencimento()) || !DataPlausivel(t.DataOcorrencia) || !DataPlausivel(t.DataCredito))
            Violada("data de título fora de 07/10/1997 a 13/10/2049");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    static const bool registrados = (RegistrarLayoutsBoleto(), true);
    (void)registrados;

    TKitBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    boleto.LeCedenteRetorno = true;
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    const QByteArray bytes = QdFuzz::Bytes(Dados, Tamanho);
    TMemoryStream arquivo(bytes);
    try {
        boleto.LerRetorno(&arquivo);
    } catch (const Exception&) {
        return 0;
    }
    ConferirAceito(bytes, boleto);
    return 0;
}
