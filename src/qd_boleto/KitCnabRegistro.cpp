#include "KitCnabRegistro.h"

#include "KitBoletoException.h"
#include "KitBoletoUtil.h"

#include <Dinheiro.h>
#include <SysUtils.h>
#include <ztFunc.h>

#include <vector>

namespace KitCnabRegistro_impl {

using namespace KitCnabRegistro;

[[noreturn]] void Recusar(const QString& Registro, const TCampoCnab& Campo, const QString& Problema) {
    throw EKitBoleto(QStringLiteral("Remessa, registro %1: o campo \"%2\" (posição %3, %4 caracteres) %5.")
                         .arg(Registro, QString::fromUtf8(Campo.Nome))
                         .arg(Campo.Posicao)
                         .arg(Campo.Tamanho)
                         .arg(Problema));
}

bool SoDigitos(const QString& Texto) {
    for (QChar c : Texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString Escrever(const QString& Registro, const TCampoCnab& Campo) {
    const int tamanho = Campo.Tamanho;
    switch (Campo.Tipo) {
        case tcnNumero:
            if (!SoDigitos(Campo.Texto))
                Recusar(Registro, Campo, QStringLiteral("aceita só dígitos, e não \"%1\"").arg(Campo.Texto));
            if (Campo.Texto.size() > tamanho)
                Recusar(Registro, Campo, QStringLiteral("não comporta o número %1").arg(Campo.Texto));
            return KitBoletoUtil::PadLeft(Campo.Texto, tamanho);
        case tcnTexto:
            return KitBoletoUtil::PadRight(Campo.Texto, tamanho);
        case tcnCodigo:
            if (Campo.Texto.size() > tamanho)
                Recusar(Registro, Campo, QStringLiteral("não comporta \"%1\"").arg(Campo.Texto));
            return KitBoletoUtil::PadRight(Campo.Texto, tamanho);
        case tcnData:
            if (tamanho != 6 && tamanho != 8) Recusar(Registro, Campo, QStringLiteral("não é uma data"));
            return Campo.Texto.isEmpty() ? QString(tamanho, u'0') : Campo.Texto.right(tamanho == 6 ? 6 : 8);
        case tcnValor:
            return Dinheiro(Campo.Valor, tamanho,
                            QStringLiteral("Remessa, registro %1: o campo \"%2\" (posição %3, %4 caracteres)")
                                .arg(Registro, QString::fromUtf8(Campo.Nome))
                                .arg(Campo.Posicao)
                                .arg(tamanho));
        case tcnValorOuTaxa:
            if (Campo.Texto.startsWith(u'-'))
                Recusar(Registro, Campo, QStringLiteral("não aceita o valor negativo %1").arg(Campo.Texto));
            if (Campo.Texto.size() > tamanho)
                Recusar(Registro, Campo, QStringLiteral("não comporta o valor %1").arg(Campo.Texto));
            return KitBoletoUtil::PadLeft(Campo.Texto, tamanho);
        case tcnFixo:
            if (Campo.Texto.size() != tamanho)
                Recusar(Registro, Campo, QStringLiteral("não tem o tamanho de \"%1\"").arg(Campo.Texto));
            return Campo.Texto;
    }
    return QString();
}

}  // namespace KitCnabRegistro_impl

namespace KitCnabRegistro {

using namespace KitCnabRegistro_impl;

TCampoCnab Inteiro(int Posicao, int Tamanho, const char* Nome, qint64 Valor) {
    // A negative one keeps its sign, which the numeric kind refuses.
    return {Posicao, Tamanho, Nome, tcnNumero, QString::number(Valor)};
}

TCampoCnab Digitos(int Posicao, int Tamanho, const char* Nome, const QString& Texto) {
    return {Posicao, Tamanho, Nome, tcnNumero, SomenteNumeros(Texto)};
}

TCampoCnab Zeros(int Posicao, int Tamanho, const char* Nome) { return {Posicao, Tamanho, Nome, tcnNumero, QString()}; }

TCampoCnab Texto(int Posicao, int Tamanho, const char* Nome, const QString& Valor) {
    return {Posicao, Tamanho, Nome, tcnTexto, Valor};
}

TCampoCnab Codigo(int Posicao, int Tamanho, const char* Nome, const QString& Valor) {
    return {Posicao, Tamanho, Nome, tcnCodigo, Valor};
}

TCampoCnab Brancos(int Posicao, int Tamanho, const char* Nome) { return {Posicao, Tamanho, Nome, tcnTexto, QString()}; }

TCampoCnab Data(int Posicao, int Tamanho, const char* Nome, TDateTime Valor) {
    const QString formato = Tamanho == 6 ? QStringLiteral("ddmmyy") : QStringLiteral("ddmmyyyy");
    return {Posicao, Tamanho, Nome, tcnData, Valor == TDateTime() ? QString() : FormatDateTime(formato, Valor)};
}

TCampoCnab Valor(int Posicao, int Tamanho, const char* Nome, Currency Valor) {
    return {Posicao, Tamanho, Nome, tcnValor, QString(), Valor};
}

TCampoCnab Fixo(int Posicao, int Tamanho, const char* Nome, const QString& Valor) {
    return {Posicao, Tamanho, Nome, tcnFixo, Valor};
}

TCampoCnab ValorJuros(int Posicao, int Tamanho, const char* Nome, Currency Valor, int Casas) {
    return {Posicao, Tamanho, Nome, tcnValorOuTaxa, QString::number(DigitosValor(Valor, Casas))};
}

TCampoCnab Taxa(int Posicao, int Tamanho, const char* Nome, double Taxa, int Casas) {
    return {Posicao, Tamanho, Nome, tcnValorOuTaxa, QString::number(DigitosTaxa(Taxa, Casas))};
}

qint64 DigitosValor(Currency Valor, int Casas) {
    if (Casas < 0 || Casas > 4)
        throw EKitBoleto(
            QStringLiteral("Remessa: %1 casas decimais de juros não cabem num campo de valor.").arg(Casas));
    qint64 divisor = 1;
    for (int i = Casas; i < 4; ++i) divisor *= 10;
    // Integer from end to end: the four places of the amount, cut once.
    return ArredondarDinheiroABNT(Valor, Casas).Units() / divisor;
}

Currency TaxaCortada(double Taxa, int Casas) {
    if (Casas < 0 || Casas > 4)
        throw EKitBoleto(
            QStringLiteral("Remessa: %1 casas decimais de juros não cabem num campo de taxa.").arg(Casas));
    // Through the one exact product: the double is read as the decimal it was
    // typed as, so 0.295 is a true tie and gives 0.30, where its binary
    // 0.29499999… gave 0.29.
    return AplicarTaxa(Currency(1), Taxa, TRegraDinheiro::ABNT, Casas);
}

qint64 DigitosTaxa(double Taxa, int Casas) { return DigitosValor(TaxaCortada(Taxa, Casas), Casas); }

QString Dinheiro(Currency Valor, int Tamanho, const QString& Onde) {
    const qint64 centavos = KitBoletoUtil::Centavos(Valor);
    const QString digitos = QString::number(centavos);
    if (centavos < 0 || digitos.size() > Tamanho) {
        const QString campo = Onde.isEmpty() ? QStringLiteral("Remessa: o campo de valor de %1 dígitos").arg(Tamanho) : Onde;
        throw EKitBoleto(QStringLiteral("%1 não comporta o valor %2.")
                             .arg(campo, CurrToStrF(Valor, ffNumber, 2)));
    }
    return KitBoletoUtil::PadLeft(digitos, Tamanho);
}

QString MontarRegistro(const QString& Registro, int Tamanho, std::span<const TCampoCnab> Campos) {
    QString linha;
    linha.reserve(Tamanho);
    for (const TCampoCnab& campo : Campos) {
        // A table that skips or repeats a position would shift every field after it.
        if (campo.Posicao != linha.size() + 1 || campo.Tamanho <= 0)
            throw EKitBoleto(QStringLiteral("Remessa, registro %1: o campo \"%2\" começa na posição %3, e não na %4.")
                                 .arg(Registro, QString::fromUtf8(campo.Nome))
                                 .arg(campo.Posicao)
                                 .arg(linha.size() + 1));
        linha += Escrever(Registro, campo);
    }
    if (linha.size() != Tamanho)
        throw EKitBoleto(QStringLiteral("Remessa, registro %1: os campos somam %2 caracteres, e não %3.")
                             .arg(Registro)
                             .arg(linha.size())
                             .arg(Tamanho));
    return linha;
}

QString MontarSegmento240(const QString& Segmento, const QString& Inicio, std::initializer_list<TCampoCnab> Campos) {
    std::vector<TCampoCnab> campos{Fixo(1, 17, "Controle e Código de Movimento", Inicio)};
    campos.insert(campos.end(), Campos);
    return MontarRegistro(Segmento, 240, campos);
}

void ConferirLinhaRemessa(const QString& Linha, int NumeroLinha, int Tamanho, const QString& Banco) {
    if (Linha.size() == Tamanho && !Linha.trimmed().isEmpty()) return;
    throw EKitBoleto(QStringLiteral("A remessa CNAB %1 do %2 sairia com a linha %3 %4; nenhum arquivo foi gravado.")
                         .arg(Tamanho)
                         .arg(Banco)
                         .arg(NumeroLinha)
                         .arg(Linha.trimmed().isEmpty()
                                  ? QStringLiteral("vazia")
                                  : QStringLiteral("com %1 caracteres em vez de %2").arg(Linha.size()).arg(Tamanho)));
}

}  // namespace KitCnabRegistro
