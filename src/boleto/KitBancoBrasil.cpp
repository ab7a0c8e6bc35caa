#include "KitBancoBrasil.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>

using namespace KitBoletoUtil;

namespace KitBancoBrasil_impl {

bool Carteira16Ou18(const QString& Carteira) {
    return Carteira == u"16" || Carteira == u"18";
}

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
    const bool longo = Trim(NossoNumero).size() > 10;
    if (longo && l == 6 && KitBancoBrasil_impl::Carteira16Ou18(w))
        return 17;
    if (longo && l == 7 && (w == u"17" || w == u"18"))
        return 17;
    if (l <= 4)
        return 7;
    if (l == 5)
        return 5;
    if (l == 6)
        return w == u"12" || w == u"15" || w == u"17" || w == u"18" ? 5 : 11;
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

QString TKitBancoBrasil::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    const QString composto = ComporNossoNumero(Titulo);
    if (Cedente().Convenio.size() == 7 || NossoNumeroLivre17(Titulo, SomenteNumeros(Titulo.NossoNumero())))
        return composto;
    return composto + u'-' + CalcularDigitoVerificador(Titulo);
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
