#include "KitBancoBrasil.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

#include <algorithm>

using namespace KitBoletoUtil;

namespace KitBancoBrasil_impl {

bool Carteira16Ou18(const QString& Carteira) {
    return Carteira == u"16" || Carteira == u"18";
}

// The wallets of the bank's manual, in the order its refusal lists them.
constexpr const char* Carteiras[] = {"11", "12", "15", "16", "17", "18", "31", "51"};

// The free field's account, with agreements of up to 6 positions.
constexpr int TamanhoContaCampoLivre = 8;

} // namespace KitBancoBrasil_impl

TKitBancoBrasil::TKitBancoBrasil(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 9;
    Nome = QStringLiteral("Banco do Brasil");
    Numero = 1;
    // The size that counts comes per title from CalcularTamanhoMaximoNossoNumero.
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    CodigosMoraAceitos = QStringLiteral("123");
}

QString TKitBancoBrasil::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    CalcDigito.Limpar();
    CalcDigito.MultIni = 9;
    CalcDigito.MultFim = 2;
    CalcDigito.Documento = ComporNossoNumero(Titulo);
    CalcDigito.Calcular();
    // With falling weights the remainder is the digit, not 11 minus it.
    const int resto = CalcDigito.ModuloFinal;
    return resto == 10 ? QStringLiteral("X") : IntToStr(resto);
}

int TKitBancoBrasil::CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                                      const QString&) {
    const QString convenio = Cedente().Convenio;
    if (convenio.isEmpty())
        throw Exception(Nome + QStringLiteral(" requer que o Convênio do Cedente seja informado."));
    if (Carteira.isEmpty())
        throw Exception(Nome + QStringLiteral(" requer que a carteira seja informada antes do Nosso Número."));
    const qsizetype l = Trim(convenio).size();
    const QString w = Trim(Carteira);
    const qsizetype digitos = Trim(NossoNumero).size();
    // A 6-position agreement leaves 5 digits to the sequence (CCCCCCNNNNN-X),
    // whatever the wallet; in wallets 16 and 18 a longer number is the
    // bank's "nosso número livre" of 17 positions, marked by service 21.
    if (l == 6)
        return digitos > 5 && KitBancoBrasil_impl::Carteira16Ou18(w) ? 17 : 5;
    if (digitos > 10 && l == 7 && (w == u"17" || w == u"18"))
        return 17;
    if (l <= 4)
        return 7;
    if (l == 5)
        return 5;
    return 10;
}

bool TKitBancoBrasil::NossoNumeroLivre17(TKitTitulo& Titulo, const QString& NossoNumero) {
    return Cedente().Convenio.size() == 6
        && CalcularTamanhoMaximoNossoNumero(Titulo.Carteira(), NossoNumero, QString()) == 17;
}

QString TKitBancoBrasil::ComporNossoNumero(TKitTitulo& Titulo) {
    const QString convenio = Cedente().Convenio;
    const qsizetype l = convenio.size();
    const QString nossoNumero = Titulo.NossoNumero();
    if (KitBancoBrasil_impl::Carteira16Ou18(Titulo.Carteira()) && NossoNumeroLivre17(Titulo, nossoNumero))
        return PadLeft(nossoNumero, 17);
    if (l <= 4)
        return PadLeft(convenio, 4) + PadLeft(nossoNumero, 7);
    if (l <= 6)
        return PadLeft(convenio, 6) + PadLeft(nossoNumero, 5);
    if (l == 7)
        return PadLeft(convenio, 7) + nossoNumero.right(10);
    return nossoNumero;
}

QString TKitBancoBrasil::MontarCodigoBarras(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString convenio = cedente.Convenio;
    const qsizetype l = convenio.size();
    const QString composto = ComporNossoNumero(Titulo);
    QString campoLivre;
    if (KitBancoBrasil_impl::Carteira16Ou18(Titulo.Carteira()) && NossoNumeroLivre17(Titulo, Titulo.NossoNumero())) {
        campoLivre = convenio + composto + QStringLiteral("21");
    } else {
        if (l == 7)
            campoLivre = QStringLiteral("000000");
        campoLivre += composto;
        if (l < 7)
            campoLivre += PadLeft(SomenteNumeros(cedente.Agencia()), 4)
                        + PadLeft(IntToStr(StrToInt64Def(SomenteNumeros(cedente.Conta()), 0)), 8);
        campoLivre += Titulo.Carteira();
    }
    // An agreement over 7 digits (or a wallet of another size) would give a
    // barcode the bank refuses and a slip nobody can pay: say so instead.
    if (campoLivre.size() != 25)
        throw Exception(QStringLiteral("Não foi possível montar o código de barras do Banco do Brasil: o campo livre "
                                       "ficou com %1 dígitos em vez de 25 (convênio \"%2\", carteira \"%3\"). "
                                       "Confira o convênio e a carteira do cedente.")
                            .arg(campoLivre.size())
                            .arg(convenio, Titulo.Carteira()));
    const QString codigo = QStringLiteral("0019") + CalcularFatorVencimento(Titulo.Vencimento())
                         + PadLeft(IntToStr(Centavos(Titulo.ValorDocumento())), 10) + campoLivre;
    return codigo.left(4) + CalcularDigitoCodigoBarras(codigo) + codigo.mid(4);
}

bool TKitBancoBrasil::NossoNumeroSemDigito(TKitTitulo& Titulo) {
    return Cedente().Convenio.size() == 7 || NossoNumeroLivre17(Titulo, SomenteNumeros(Titulo.NossoNumero()));
}

QString TKitBancoBrasil::NossoNumeroComDigito(TKitTitulo& Titulo) {
    const QString composto = ComporNossoNumero(Titulo);
    return NossoNumeroSemDigito(Titulo) ? composto : composto + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoBrasil::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    const QString composto = ComporNossoNumero(Titulo);
    return NossoNumeroSemDigito(Titulo) ? composto : composto + u'-' + CalcularDigitoVerificador(Titulo);
}

void TKitBancoBrasil::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const QString carteira = Trim(Titulo.Carteira());
    if (std::ranges::none_of(KitBancoBrasil_impl::Carteiras, [&](const char* c) { return carteira == QLatin1String(c); }))
        throw EKitBoleto(QStringLiteral("Carteira \"%1\" desconhecida para o Banco do Brasil. Use uma destas: 11, 12, "
                                        "15, 16, 17, 18, 31 ou 51.")
                             .arg(Titulo.Carteira()));
    const QString convenio = Trim(Cedente().Convenio);
    if (convenio.size() < 7)
        ConferirTamanhoCedente(Cedente().Conta(), KitBancoBrasil_impl::TamanhoContaCampoLivre, QStringLiteral("conta"));
    // The 17 digits of a 7-position agreement are the agreement and the
    // sequence: a longer number that does not start with the agreement
    // would lose its first digits in the barcode.
    const QString nossoNumero = Titulo.NossoNumero();
    if (convenio.size() == 7 && nossoNumero.size() > 10 && !nossoNumero.startsWith(convenio))
        throw EKitBoleto(QStringLiteral("Com convênio de 7 posições o nosso número é o convênio seguido de 10 dígitos "
                                        "de sequência, e \"%1\" não começa pelo convênio %2. Informe só a sequência "
                                        "ou o nosso número inteiro.")
                             .arg(nossoNumero, convenio));
}

QString TKitBancoBrasil::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + IntToStr(StrToInt64Def(c.Conta(), 0)) + u'-' + c.ContaDigito;
}

QString TKitBancoBrasil::MontarCampoCarteira(TKitTitulo& Titulo) {
    const QString modalidade = Cedente().Modalidade;
    return modalidade.isEmpty() ? Titulo.Carteira() : Titulo.Carteira() + u'/' + modalidade;
}

void RegistrarKitBancoBrasil() {
    TKitBanco::RegistrarLayout(cobBancoDoBrasil, &TKitBanco::CriarLayout<TKitBancoBrasil>);
}
