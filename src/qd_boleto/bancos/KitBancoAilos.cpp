#include "KitBancoAilos.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;


TKitBancoAilos::TKitBancoAilos(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 0;
    Nome = QStringLiteral("AILOS");
    Numero = 85;
    TamanhoMaximoNossoNum = 17;
    TamanhoConta = 8;
    TamanhoAgencia = 4;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
}

QString TKitBancoAilos::DigitosSemZeros(const QString& Texto) {
    QString d = SomenteNumeros(Texto);
    while (d.size() > 1 && d.startsWith(u'0'))
        d.remove(0, 1);
    return d;
}

QString TKitBancoAilos::GetLocalPagamento() {
    return QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos.");
}

QString TKitBancoAilos::CodigoProtestoNegativacao(const TKitTitulo& Titulo) {
    switch (Titulo.CodigoNegativacao) {
    case 1:
    case 2: return QStringLiteral("1");
    case 4: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

int TKitBancoAilos::CalcularTamanhoMaximoNossoNumero(const QString&, const QString&, const QString&) {
    if (Trim(Cedente().Conta()).isEmpty())
        throw EKitBoleto(QStringLiteral("Banco Cecred requer que a Conta seja informada."));
    return TamanhoMaximoNossoNum;
}

QString TKitBancoAilos::FormatarNossoNumero(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    return PadLeft(DigitosSemZeros(SomenteNumeros(cedente.Conta()) + cedente.ContaDigito), 8)
         + PadLeft(DigitosSemZeros(Titulo.NossoNumero()), 9);
}

QString TKitBancoAilos::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    const QString documento = FormatarNossoNumero(Titulo);
    int soma = 0;
    int peso = 9;
    for (qsizetype i = documento.size() - 1; i >= 0; --i) {
        soma += documento.at(i).digitValue() * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? QStringLiteral("1") : IntToStr(resto);
}

QString TKitBancoAilos::SequenciaDoRetorno(const QString& Campo, const QString& ContaComDigito, int NumeroLinha,
                                           int Coluna, const QString& Arquivo) {
    const QString nn = Trim(Campo);
    if (nn.count(u'0') == nn.size()) return {};
    if (nn.size() != 17 || SomenteNumeros(nn) != nn)
        KitCnabLeitura::RecusarLinha(NumeroLinha, Coluna,
                                     QStringLiteral("o Nosso Número \"%1\" não tem os 17 algarismos do AILOS (a conta com "
                                                    "dígito em 8 e a sequência do título em 9)")
                                         .arg(nn),
                                     Arquivo);
    // The slip was issued with the account as the remittance writes it.
    const QString conta = PadLeft(DigitosSemZeros(ContaComDigito), 8);
    if (nn.left(8) != conta)
        KitCnabLeitura::RecusarLinha(NumeroLinha, Coluna,
                                     QStringLiteral("o Nosso Número \"%1\" começa pela conta \"%2\", e o beneficiário "
                                                    "do arquivo é a conta \"%3\"")
                                         .arg(nn, nn.left(8), conta),
                                     Arquivo);
    return DigitosSemZeros(nn.mid(8));
}

void TKitBancoAilos::ConferirNossoNumero(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString conta = SomenteNumeros(cedente.Conta()) + cedente.ContaDigito;
    if (DigitosSemZeros(conta).size() > 8 || SomenteNumeros(conta) != conta)
        throw EKitBoleto(QStringLiteral("Conta com dígito \"%1\" inválida para o AILOS: o nosso número a leva em até 8 "
                                        "algarismos.")
                             .arg(conta));
    const QString sequencia = Trim(Titulo.NossoNumero());
    if (DigitosSemZeros(sequencia).size() > 9 || SomenteNumeros(sequencia) != sequencia)
        throw EKitBoleto(QStringLiteral("Nosso número \"%1\" inválido para o AILOS: o título leva até 9 algarismos "
                                        "depois da conta.")
                             .arg(sequencia));
}

void TKitBancoAilos::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const TKitCedente& cedente = Cedente();
    // A longer part would be cut in the barcode and name another title.
    const auto conferir = [](const QString& Valor, int Tamanho, const QString& Campo) {
        if (DigitosSemZeros(Valor).size() > Tamanho || SomenteNumeros(Trim(Valor)) != Trim(Valor))
            throw EKitBoleto(QStringLiteral("%1 \"%2\" inválido para o AILOS: o código de barras o leva em até %3 "
                                            "algarismos.")
                                 .arg(Campo, Trim(Valor))
                                 .arg(Tamanho));
    };
    conferir(cedente.Convenio, 6, QStringLiteral("Convênio"));
    ConferirNossoNumero(Titulo);
    const QString carteira = Titulo.Carteira();
    if (carteira.size() != TamanhoCarteira || SomenteNumeros(carteira) != carteira)
        throw EKitBoleto(QStringLiteral("Carteira \"%1\" inválida para o AILOS: o código de barras leva a carteira em "
                                        "2 algarismos.")
                             .arg(carteira));
}

QString TKitBancoAilos::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    return PadLeft(DigitosSemZeros(cedente.Convenio), 6) + FormatarNossoNumero(Titulo)
         + PadRight(Titulo.Carteira(), TamanhoCarteira, u'0');
}

QString TKitBancoAilos::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return FormatarNossoNumero(Titulo);
}

QString TKitBancoAilos::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    const QString conta = DigitosSemZeros(c.Conta());
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + (conta.isEmpty() ? QStringLiteral("0") : conta) + u'-'
         + c.ContaDigito;
}

void RegistrarKitBancoAilos() {
    TKitBanco::RegistrarLayout(cobBancoCECRED, &TKitBanco::CriarLayout<TKitBancoAilos>);
}
