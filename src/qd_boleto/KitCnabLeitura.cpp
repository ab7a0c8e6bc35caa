#include "KitCnabLeitura.h"

#include "KitBoletoException.h"
#include "KitBoletoTitulo.h"

#include <Math.h>
#include <SysUtils.h>
#include <ztFunc.h>

#include <QLocale>

namespace KitCnabLeitura_impl {

using namespace KitCnabLeitura;

[[noreturn]] void Recusar(int NumeroLinha, int Coluna, const QString& Problema, const QString& Arquivo) {
    throw EKitBoleto(QStringLiteral("Linha %1, coluna %2 do arquivo de retorno: %3.\r\nVerifique se o arquivo é %4 e se "
                                    "não foi alterado; nada foi lido dele.")
                         .arg(NumeroLinha)
                         .arg(Coluna)
                         .arg(Problema, Arquivo));
}

// A count or sequence number of the layout: digits only, or the file is refused.
qint64 Contagem(const QString& Linha, int NumeroLinha, const TCampoNumerico& Campo, const QString& Arquivo) {
    ConferirValor(Linha, NumeroLinha, Campo, Arquivo);
    return Copy(Linha, Campo.Posicao, Campo.Tamanho).toLongLong();
}

// A count a trailer declares against the one counted; Problema takes both.
void ConferirContagem(const QString& Linha, int NumeroLinha, const TCampoNumerico& Campo, qint64 Contado,
                      const QString& Problema, const QString& Arquivo) {
    const qint64 declarado = Contagem(Linha, NumeroLinha, Campo, Arquivo);
    if (declarado != Contado) Recusar(NumeroLinha, Campo.Posicao, Problema.arg(declarado).arg(Contado), Arquivo);
}

// The file's trailer (9, at Coluna) is its last record and only there: a
// file without it was cut short.
void ConferirLugarDoTrailer(int NumeroLinha, int Total, QChar Tipo, int Coluna, const QString& Arquivo) {
    if (Tipo == u'9' && NumeroLinha < Total)
        Recusar(NumeroLinha + 1, Coluna, QStringLiteral("há registros depois do trailer do arquivo (tipo 9)"), Arquivo);
    if (NumeroLinha == Total && Tipo != u'9')
        Recusar(NumeroLinha, Coluna,
                QStringLiteral("o último registro deveria ser o trailer do arquivo (tipo 9) e é do tipo \"%1\": o "
                               "arquivo está incompleto")
                    .arg(QString(Tipo)),
                Arquivo);
}

// The FEBRABAN amounts of a segment U.
constexpr TCampoNumerico ValoresU[] = {
    Numerico(SegmentoU240::Juros),   Numerico(SegmentoU240::Desconto),       Numerico(SegmentoU240::Abatimento),
    Numerico(SegmentoU240::IOF),     Numerico(SegmentoU240::Pago),           Numerico(SegmentoU240::Liquido),
    Numerico(SegmentoU240::OutrasDespesas), Numerico(SegmentoU240::OutrosCreditos),
};

// One batch of a CNAB 240 return as it is read.
struct TLote240 {
    int Inicio = 0;   // the line of its header
    int Sequencia = 0;
    qint64 Titulos = 0;
    qint64 Valor = 0;
};

void ConferirDetalhe240(const QString& Linha, int NumeroLinha, TLote240& Lote, const TValoresT240& ValoresT,
                        const QString& Arquivo) {
    const qint64 sequencia = Contagem(Linha, NumeroLinha, {9, 5, "Nº Sequencial do Registro no Lote"}, Arquivo);
    if (sequencia != Lote.Sequencia + 1)
        Recusar(NumeroLinha, 9,
                QStringLiteral("o número sequencial do registro no lote é %1, mas deveria ser %2: há um registro "
                               "repetido ou faltando")
                    .arg(sequencia)
                    .arg(Lote.Sequencia + 1),
                Arquivo);
    Lote.Sequencia = int(sequencia);
    const QChar segmento = Linha.at(13);
    // A title is a T and its U, W and Y their complements: a segment changed
    // into any other letter would drop its title from a file read "whole".
    if (!QStringLiteral("TUWY").contains(segmento))
        Recusar(NumeroLinha, 14,
                QStringLiteral("o campo Código do Segmento (posição 14) traz \"%1\", que não é um segmento do "
                               "retorno (T, U, W ou Y)")
                    .arg(QString(segmento)),
                Arquivo);
    if (segmento == u'T') {
        ConferirValor(Linha, NumeroLinha, ValoresT.Valor, Arquivo);
        ConferirValor(Linha, NumeroLinha, ValoresT.Tarifa, Arquivo);
        ++Lote.Titulos;
        // A hostile file's sum may pass any bound: it then matches no trailer.
        if (__builtin_add_overflow(Lote.Valor, Copy(Linha, ValoresT.Valor.Posicao, ValoresT.Valor.Tamanho).toLongLong(),
                                   &Lote.Valor))
            Lote.Valor = -1;
    } else if (segmento == u'U') {
        for (const TCampoNumerico& campo : ValoresU) ConferirValor(Linha, NumeroLinha, campo, Arquivo);
    }
}

// Each record type of a list, in the order given.
QStringList Tipos(const QString& Lista) {
    QStringList tipos;
    for (const QChar tipo : Lista) tipos << QString(tipo);
    return tipos;
}

// Cents as Brazilians write money; the sums of a file may pass what a
// Currency holds.
QString Reais(qint64 Centavos) {
    if (Centavos < 0) return QStringLiteral("mais do que um valor CNAB comporta");
    return QStringLiteral("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Centavos / 100) + u','
           + QStringLiteral("%1").arg(Centavos % 100, 2, 10, QLatin1Char('0'));
}

// The titles and value a batch trailer declares, where the bank fills them;
// blanks or zeros there say the bank keeps no totals.
void ConferirTotaisLote240(const QString& Linha, int NumeroLinha, const TLote240& Lote,
                           const TTotaisLote240& Totais, const QString& Arquivo) {
    qint64 titulos = 0;
    qint64 valor = 0;
    for (int k = 0; k < 4; ++k) {
        if (Totais.Quantidade[k] == 0) continue;
        const std::optional<qint64> quantidade = Numero(Linha, Totais.Quantidade[k], 6);
        const std::optional<qint64> soma = Numero(Linha, Totais.Valor[k], 17);
        if (!quantidade || !soma) return;
        titulos += *quantidade;
        valor += *soma;
    }
    if (titulos == 0) return;
    if (titulos != Lote.Titulos)
        Recusar(NumeroLinha, Totais.Quantidade[0],
                QStringLiteral("o trailer do lote informa %1 títulos, mas o lote tem %2").arg(titulos).arg(Lote.Titulos),
                Arquivo);
    if (valor != Lote.Valor)
        Recusar(NumeroLinha, Totais.Valor[0],
                QStringLiteral("o trailer do lote informa %1 em títulos, mas os títulos do lote somam %2")
                    .arg(Reais(valor), Reais(Lote.Valor)),
                Arquivo);
}

// Blanks or zeros under every letter of the mask: the field holds no date.
bool DataVazia(const QString& Texto, const QString& Mascara) {
    for (qsizetype i = 0; i < Mascara.size(); ++i)
        if (Mascara.at(i).isLetter() && i < Texto.size() && Texto.at(i) != u'0' && Texto.at(i) != u' ') return false;
    return true;
}

// The record a date table names: CNAB 240 by its type, a detail by its segment; CNAB 400 by its type.
QChar Registro(const QString& Linha) {
    if (Linha.size() == 240) return Linha.at(7) == u'3' ? Linha.at(13) : Linha.at(7);
    return Linha.isEmpty() ? QChar() : Linha.at(0);
}

}  // namespace KitCnabLeitura_impl

namespace KitCnabLeitura {

using namespace KitCnabLeitura_impl;

void RecusarLinha(int NumeroLinha, int Coluna, const QString& Problema, const QString& Arquivo) {
    Recusar(NumeroLinha, Coluna, Problema, Arquivo);
}

const TCampoNumerico Valores400[9] = {
    Numerico(Detalhe400::ValorTitulo), Numerico(Detalhe400::Despesas), Numerico(Detalhe400::OutrasDespesas),
    Numerico(Detalhe400::IOF),         Numerico(Detalhe400::Abatimento), Numerico(Detalhe400::Desconto),
    Numerico(Detalhe400::Pago),        Numerico(Detalhe400::Juros),    Numerico(Detalhe400::OutrosCreditos),
};

const TCampoData Datas240[6] = {
    {'0', {144, 8, "Data de Geração do Arquivo", "DDMMYYYY"}},
    {'1', {192, 8, "Data de Gravação Remessa/Retorno", "DDMMYYYY"}},
    {'1', {200, 8, "Data do Crédito", "DDMMYYYY"}},
    {'T', Numerico(SegmentoT240::Vencimento, "DDMMYYYY")},
    {'U', Numerico(SegmentoU240::DataOcorrencia, "DDMMYYYY")},
    {'U', Numerico(SegmentoU240::Credito, "DDMMYYYY")},
};

bool DataPlausivel(TDateTime Data) {
    return Data >= EncodeDate(1997, 10, 7) && Trunc(Data) <= Trunc(EncodeDate(2049, 10, 13));
}

void ConferirData(const QString& Linha, int NumeroLinha, const TCampoNumerico& Campo, const QString& Arquivo) {
    const QString mascara = QString::fromLatin1(Campo.Mascara);
    const QString texto = Copy(Linha, Campo.Posicao, int(mascara.size()));
    // A letter is refused as in any number of the layout.
    LerNumero(Linha, NumeroLinha, Campo.Posicao, Campo.Tamanho, Campo.Nome, Arquivo);
    if (DataVazia(texto, mascara)) return;
    std::optional<TDateTime> lida;
    try {
        lida = StrToDateTimeMask(texto, mascara);
    } catch (const EConvertError&) {
    }
    if (!lida || !DataPlausivel(*lida))
        Recusar(NumeroLinha, Campo.Posicao,
                QStringLiteral("o campo %1 (posições %2 a %3) traz \"%4\", que não é uma data %5")
                    .arg(QString::fromUtf8(Campo.Nome))
                    .arg(Campo.Posicao)
                    .arg(Campo.Posicao + Campo.Tamanho - 1)
                    .arg(texto, lida ? QStringLiteral("entre 07/10/1997 e 13/10/2049")
                                     : QStringLiteral("do calendário")),
                Arquivo);
}

void ConferirDatas(const QStringList& Linhas, std::span<const TCampoData> Datas, const QString& Arquivo) {
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        const QChar registro = Registro(linha);
        for (const TCampoData& data : Datas)
            if (registro == QLatin1Char(data.Registro)) ConferirData(linha, int(i) + 1, data.Campo, Arquivo);
    }
}

std::optional<qint64> Numero(const QString& Linha, int Posicao, int Tamanho) {
    const QString aparado = Trim(Copy(Linha, Posicao, Tamanho));
    if (aparado.isEmpty()) return 0;
    qint64 valor = 0;
    if (SomenteNumeros(aparado) != aparado || !TryStrToInt64(aparado, valor)) return std::nullopt;
    return valor;
}

TDateTime Data(const QString& Linha, int Posicao, const QString& Mascara) {
    try {
        return StrToDateTimeMask(Copy(Linha, Posicao, int(Mascara.size())), Mascara);
    } catch (const EConvertError&) {
        return TDateTime();
    }
}

Currency Valor(const QString& Linha, int Posicao, int Tamanho) {
    return Currency::FromUnits(StrToInt64Def(Trim(Copy(Linha, Posicao, Tamanho)), 0) * 100);
}

void LerValoresSegmentoU(const QString& Linha, TKitTitulo& Titulo) {
    namespace U = SegmentoU240;
    const auto ler = [&](const TCampoRetorno& Campo) { return Valor(Linha, Campo.Posicao, Campo.Tamanho); };
    Titulo.ValorMoraJuros = ler(U::Juros);
    Titulo.ValorDesconto = ler(U::Desconto);
    Titulo.ValorAbatimento = ler(U::Abatimento);
    Titulo.ValorIOF = ler(U::IOF);
    Titulo.ValorPago = ler(U::Pago);
    Titulo.ValorRecebido = ler(U::Liquido);
    Titulo.ValorOutrasDespesas = ler(U::OutrasDespesas);
    Titulo.ValorOutrosCreditos = ler(U::OutrosCreditos);
}

QString TLinhaRetorno::Texto(const TCampoRetorno& Campo) const { return Copy(FLinha, Campo.Posicao, Campo.Tamanho); }

QString TLinhaRetorno::Aparado(const TCampoRetorno& Campo) const { return Trim(Texto(Campo)); }

void TLinhaRetorno::RecusarTipo(const TCampoRetorno& Campo) const {
    // A table that reads a text as a number is wrong, not the file.
    throw EKitBoleto(QStringLiteral("Retorno: o campo %1 (posições %2 a %3) não é lido como número.")
                         .arg(QString::fromUtf8(Campo.Nome))
                         .arg(Campo.Posicao)
                         .arg(Campo.Posicao + Campo.Tamanho - 1));
}

qint64 TLinhaRetorno::Numero(const TCampoRetorno& Campo) const {
    if (Campo.Tipo != KitCnabRegistro::tcnNumero && Campo.Tipo != KitCnabRegistro::tcnData) RecusarTipo(Campo);
    return LerNumero(FLinha, FNumeroLinha, Campo.Posicao, Campo.Tamanho, Campo.Nome, FArquivo);
}

Currency TLinhaRetorno::Valor(const TCampoRetorno& Campo) const {
    if (Campo.Tipo != KitCnabRegistro::tcnValor) RecusarTipo(Campo);
    ConferirValor(FLinha, FNumeroLinha, {Campo.Posicao, Campo.Tamanho, Campo.Nome}, FArquivo);
    return Currency::FromUnits(Texto(Campo).toLongLong() * 100);
}

TDateTime TLinhaRetorno::Data(const TCampoRetorno& Campo, const QString& Mascara) const {
    return Numero(Campo) > 0 ? KitCnabLeitura::Data(FLinha, Campo.Posicao, Mascara) : TDateTime();
}

void ConferirTamanho(const QString& Linha, int NumeroLinha, int Tamanho, const QString& Arquivo) {
    if (Linha.size() != Tamanho)
        throw EKitBoleto(QStringLiteral("Linha %1 do arquivo de retorno tem %2 caracteres; o layout CNAB %3 exige "
                                        "%3.\r\nVerifique se o arquivo é %4 e se não foi alterado.")
                             .arg(NumeroLinha)
                             .arg(Linha.size())
                             .arg(Tamanho)
                             .arg(Arquivo));
}

qint64 LerNumero(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho, const char* Campo,
                 const QString& Arquivo) {
    if (const std::optional<qint64> valor = Numero(Linha, Posicao, Tamanho)) return *valor;
    throw EKitBoleto(QStringLiteral("Linha %1 do arquivo de retorno: o campo %2 (posições %3 a %4) deveria ser "
                                    "numérico e contém \"%5\".\r\nVerifique se o arquivo é %6 e se não foi alterado.")
                         .arg(NumeroLinha)
                         .arg(QString::fromUtf8(Campo))
                         .arg(Posicao)
                         .arg(Posicao + Tamanho - 1)
                         .arg(Copy(Linha, Posicao, Tamanho), Arquivo));
}

void ConferirCampos(const QString& Linha, int NumeroLinha, std::span<const TCampoNumerico> Campos,
                    const QString& Arquivo) {
    for (const TCampoNumerico& campo : Campos)
        LerNumero(Linha, NumeroLinha, campo.Posicao, campo.Tamanho, campo.Nome, Arquivo);
}

void ConferirValor(const QString& Linha, int NumeroLinha, const TCampoNumerico& Campo, const QString& Arquivo) {
    const QString texto = Copy(Linha, Campo.Posicao, Campo.Tamanho);
    for (qsizetype k = 0; k < Campo.Tamanho; ++k)
        if (k >= texto.size() || texto.at(k) < u'0' || texto.at(k) > u'9')
            Recusar(NumeroLinha, Campo.Posicao + int(k),
                    QStringLiteral("o campo %1 (posições %2 a %3) deveria ter só algarismos e tem \"%4\"")
                        .arg(QString::fromUtf8(Campo.Nome))
                        .arg(Campo.Posicao)
                        .arg(Campo.Posicao + Campo.Tamanho - 1)
                        .arg(texto),
                    Arquivo);
}

void ConferirRetorno400(const QStringList& Linhas, std::span<const TCampoNumerico> Valores, const QString& Arquivo,
                        const QString& TiposDetalhe, const QString& Complementos) {
    const int total = int(Linhas.size());
    if (total == 0) Recusar(1, 1, QStringLiteral("o arquivo está vazio"), Arquivo);
    if (total == 1)
        Recusar(1, 1, QStringLiteral("o arquivo tem só o header, sem o trailer (tipo 9)"), Arquivo);
    for (int numero = 1; numero <= total; ++numero) {
        const QString& linha = Linhas.at(numero - 1);
        ConferirTamanho(linha, numero, 400, Arquivo);
        const QChar tipo = linha.at(0);
        if (numero == 1 && tipo != u'0')
            Recusar(1, 1, QStringLiteral("o primeiro registro deveria ser o header (tipo 0) e é do tipo \"%1\"")
                              .arg(QString(tipo)),
                    Arquivo);
        const qint64 sequencia = Contagem(linha, numero, {395, 6, "Número Sequencial do Registro"}, Arquivo);
        if (sequencia != numero)
            Recusar(numero, 395,
                    QStringLiteral("o número sequencial do registro é %1, mas deveria ser %2: há um registro repetido "
                                   "ou faltando")
                        .arg(sequencia)
                        .arg(numero),
                    Arquivo);
        ConferirLugarDoTrailer(numero, total, tipo, 1, Arquivo);
        // The readers pass over a record they do not know: one read here
        // would be a title missing from a file called whole.
        if (numero > 1 && numero < total && !TiposDetalhe.contains(tipo) && !Complementos.contains(tipo))
            Recusar(numero, 1,
                    QStringLiteral("o campo Tipo de Registro (posição 1) traz \"%1\", que não é um registro de "
                                   "detalhe do layout (%2)")
                        .arg(QString(tipo), Tipos(TiposDetalhe + Complementos).join(QStringLiteral(", "))),
                    Arquivo);
        if (numero > 1 && numero < total && TiposDetalhe.contains(tipo))
            for (const TCampoNumerico& campo : Valores) ConferirValor(linha, numero, campo, Arquivo);
    }
    // A return trailer that opens "9201" (record 9, return 2, service 01)
    // names its bank next, at 5 to 7, as the header does at 77 to 79: a
    // header edited to another bank is not that bank's file.
    const QString& trailer = Linhas.at(total - 1);
    if (trailer.mid(1, 3) == u"201" && trailer.mid(4, 3) != Linhas.at(0).mid(76, 3))
        Recusar(total, 5,
                QStringLiteral("o trailer é do banco \"%1\" (posições 5 a 7), mas o header (posições 77 a 79) é do banco "
                               "\"%2\"")
                    .arg(trailer.mid(4, 3), Linhas.at(0).mid(76, 3)),
                Arquivo);
}

void ConferirRetorno240(const QStringList& Linhas, const QString& Arquivo, const TTotaisLote240* Totais,
                        const TValoresT240& ValoresT) {
    const int total = int(Linhas.size());
    if (total == 0) Recusar(1, 1, QStringLiteral("o arquivo está vazio"), Arquivo);
    // A header alone is a file cut short, not a return without titles.
    if (total == 1)
        Recusar(1, 8, QStringLiteral("o arquivo tem só o header, sem o trailer do lote (tipo 5) e o do arquivo (tipo 9)"),
                Arquivo);
    std::optional<TLote240> lote;
    int lotes = 0;
    for (int numero = 1; numero <= total; ++numero) {
        const QString& linha = Linhas.at(numero - 1);
        ConferirTamanho(linha, numero, 240, Arquivo);
        const QChar tipo = linha.at(7);
        if (numero == 1) {
            if (tipo != u'0')
                Recusar(1, 8,
                        QStringLiteral("o primeiro registro deveria ser o header do arquivo (tipo 0) e é do tipo "
                                       "\"%1\"")
                            .arg(QString(tipo)),
                        Arquivo);
            continue;
        }
        // Every record names its bank as the header does: a line of another
        // bank's file, or a header edited to another bank, is no record of this one.
        if (linha.left(3) != Linhas.at(0).left(3))
            Recusar(numero, 1,
                    QStringLiteral("o campo Código do Banco na Compensação (posições 1 a 3) traz \"%1\", mas o header "
                                   "do arquivo é do banco \"%2\"")
                        .arg(linha.left(3), Linhas.at(0).left(3)),
                    Arquivo);
        ConferirLugarDoTrailer(numero, total, tipo, 8, Arquivo);
        switch (tipo.unicode()) {
        case u'1':
            if (lote)
                Recusar(numero, 8, QStringLiteral("um header de lote (tipo 1) antes do trailer do lote anterior"),
                        Arquivo);
            lote = TLote240{numero};
            ++lotes;
            break;
        case u'3':
            if (!lote) Recusar(numero, 8, QStringLiteral("um registro de detalhe (tipo 3) fora de um lote"), Arquivo);
            ConferirDetalhe240(linha, numero, *lote, ValoresT, Arquivo);
            break;
        case u'5': {
            if (!lote) Recusar(numero, 8, QStringLiteral("um trailer de lote (tipo 5) sem o header do lote"), Arquivo);
            ConferirContagem(linha, numero, {18, 6, "Quantidade de Registros do Lote"}, numero - lote->Inicio + 1,
                             QStringLiteral("o trailer do lote informa %1 registros, mas o lote tem %2"), Arquivo);
            if (Totais) ConferirTotaisLote240(linha, numero, *lote, *Totais, Arquivo);
            lote.reset();
            break;
        }
        case u'9': {
            if (lote)
                Recusar(numero, 8, QStringLiteral("o trailer do arquivo veio antes do trailer do lote (tipo 5)"),
                        Arquivo);
            ConferirContagem(linha, numero, {18, 6, "Quantidade de Lotes do Arquivo"}, lotes,
                             QStringLiteral("o trailer do arquivo informa %1 lotes, mas o arquivo tem %2"), Arquivo);
            ConferirContagem(linha, numero, {24, 6, "Quantidade de Registros do Arquivo"}, total,
                             QStringLiteral("o trailer do arquivo informa %1 registros, mas o arquivo tem %2"), Arquivo);
            break;
        }
        default:
            Recusar(numero, 8, QStringLiteral("o tipo de registro \"%1\" não existe no layout").arg(QString(tipo)),
                    Arquivo);
        }
    }
}

}  // namespace KitCnabLeitura
