#include "KitBancoBanestes.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"

#include <SysUtils.h>

using namespace KitBoletoUtil;

namespace KitBancoBanestes_impl {

constexpr int TamanhoChaveSemDigitos = 23;

// Weight k applies to digit k, read from the left.
int SomaPonderada(const QString& Digitos, const char* Pesos) {
    int soma = 0;
    for (int k = 0; Pesos[k] != '\0'; ++k) soma += (Digitos.at(k).unicode() - u'0') * (Pesos[k] - '0');
    return soma;
}

int PrimeiroDigitoAsbace(const QString& Chave23) {
    int soma = 0;
    static constexpr char pesos[] = "21212121212121212121212";
    for (int k = 0; k < TamanhoChaveSemDigitos; ++k) {
        const int produto = (Chave23.at(k).unicode() - u'0') * (pesos[k] - '0');
        soma += produto >= 10 ? produto - 9 : produto;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

constexpr char PesosSegundoDigito[] = "765432765432765432765432";

}  // namespace KitBancoBanestes_impl

namespace bn = KitBancoBanestes_impl;

TKitBancoBanestes::TKitBancoBanestes(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 3;
    Nome = QStringLiteral("Banestes");
    Numero = 21;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 3;
    TamanhoConta = 11;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 40;
    CodigosMoraAceitos = QStringLiteral("01239");
}

QString TKitBancoBanestes::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    CalcDigito.Limpar();
    CalcDigito.MultFim = 13;
    const auto digito = [this](const QString& Documento) {
        CalcDigito.Documento = Documento;
        CalcDigito.Calcular();
        return IntToStr(CalcDigito.DigitoFinal);
    };
    const QString nossoNumero = Titulo.NossoNumero();
    const QString primeiro = digito(nossoNumero);
    return primeiro + digito(nossoNumero + primeiro);
}

QString TKitBancoBanestes::CalcularChaveAsbace(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString modalidade = cedente.Modalidade.isEmpty() ? QStringLiteral("4") : cedente.Modalidade;
    const QString chave =
        Titulo.NossoNumero().left(8) + Trim(cedente.Conta()).left(11) + modalidade + PadLeft(IntToStr(Numero), 3);
    // The check digits' weights cover exactly 23 digits: anything else would
    // print a key and a barcode the bank cannot read.
    if (chave.size() != bn::TamanhoChaveSemDigitos || SomenteNumeros(chave) != chave)
        throw EKitBoleto(QStringLiteral("Não foi possível montar a chave Asbace do Banestes: nosso número (8 dígitos), "
                                        "conta do cedente (11 dígitos) e modalidade (1 dígito) formaram \"%1\".\r\n"
                                        "Confira o nosso número, a conta e a modalidade do cedente.")
                             .arg(chave));
    int primeiro = bn::PrimeiroDigitoAsbace(chave);
    // The ASBACE rule: a remainder of 1 is no digit, so the first digit goes
    // up by one (9 to 0) and the second is computed again. A remainder of 10
    // is an ordinary one and gives the digit 1.
    int resto = bn::SomaPonderada(chave + QChar(u'0' + primeiro), bn::PesosSegundoDigito) % 11;
    while (resto == 1) {
        primeiro = (primeiro + 1) % 10;
        resto = bn::SomaPonderada(chave + QChar(u'0' + primeiro), bn::PesosSegundoDigito) % 11;
    }
    const int segundo = resto == 0 ? 0 : 11 - resto;
    return chave + QChar(u'0' + primeiro) + QChar(u'0' + segundo);
}

QString TKitBancoBanestes::MontarCodigoBarras(TKitTitulo& Titulo) {
    FChaveAsbace = CalcularChaveAsbace(Titulo);
    const QString corpo = PadLeft(IntToStr(Numero), 3) + u'9' + CalcularFatorVencimento(Titulo.Vencimento()) +
                          PadLeft(IntToStr(Centavos(Titulo.ValorDocumento())), 10) + FChaveAsbace;
    return corpo.left(4) + CalcularDigitoCodigoBarras(corpo) + corpo.mid(4);
}

QString TKitBancoBanestes::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return Titulo.NossoNumero() + u'-' + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoBanestes::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& cedente = Cedente();
    return cedente.Agencia() + u'/' + cedente.Conta();
}

QString TKitBancoBanestes::DataRemessa(TDateTime Data, const QString& Formato) {
    return Data == TDateTime() ? QString(Formato.size(), u'0') : FormatDateTime(Formato, Data);
}

qint64 TKitBancoBanestes::NumeroRetorno(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho, int Layout) {
    if (const std::optional<qint64> valor = KitCnabLeitura::Numero(Linha, Posicao, Tamanho))
        return *valor;
    throw EKitBoleto(QStringLiteral("Linha %1 do arquivo de retorno: as posições %2 a %3 deveriam conter um número "
                                    "e contêm \"%4\".\r\nVerifique se o arquivo é um retorno CNAB %5 do Banestes "
                                    "e se não foi alterado.")
                         .arg(NumeroLinha)
                         .arg(Posicao)
                         .arg(Posicao + Tamanho - 1)
                         .arg(Copy(Linha, Posicao, Tamanho))
                         .arg(Layout));
}

void RegistrarKitBancoBanestes() {
    TKitBanco::RegistrarLayout(cobBanestes, &TKitBanco::CriarLayout<TKitBancoBanestes>);
}
