#include "KitBancoCaixa.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoCaixa_impl {

QString ErroCarteira() { return QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""); }

// The own number's 15 digits, its first ones when longer.
QString NossoNumero15(TKitTitulo& Titulo) { return PadLeft(SomenteNumeros(Titulo.NossoNumero()), 15); }

}  // namespace KitBancoCaixa_impl

namespace cx = KitBancoCaixa_impl;

TKitCaixaEconomica::TKitCaixaEconomica(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 0;
    Nome = QStringLiteral("Caixa Economica Federal");
    Numero = 104;
    TamanhoAgencia = 5;
    TamanhoCarteira = 2;
    TamanhoMaximoNossoNum = 15;
    LayoutVersaoArquivo = 50;
    LayoutVersaoLote = 30;
    CodigosMoraAceitos = QStringLiteral("123");
    OrientacoesBanco.clear();
    OrientacoesBanco.append(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                       "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                       "Ouvidoria: 0800 725 7474 - www.caixa.gov.br"));
}

QString TKitCaixaEconomica::GetLocalPagamento() {
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

QString TKitCaixaEconomica::AceiteToCodigoSN(const TKitTitulo& Titulo) {
    return Titulo.Aceite == acSim ? QStringLiteral("A") : QStringLiteral("N");
}

void TKitCaixaEconomica::ValidarDigitoAgencia() {}

QString TKitCaixaEconomica::DigitoModulo11(const QString& Documento) {
    CalcDigito.Limpar();
    CalcDigito.MultIni = 9;
    CalcDigito.MultFim = 2;
    CalcDigito.Documento = Documento;
    CalcDigito.Calcular();
    // With falling weights the remainder is the digit, not 11 minus it.
    const int resto = CalcDigito.ModuloFinal;
    return resto == 10 ? QStringLiteral("0") : IntToStr(resto);
}

bool TKitCaixaEconomica::CodigoCedente7() const {
    return LayoutVersaoArquivo == 7 || (LayoutVersaoArquivo == 107 && LayoutVersaoLote == 67);
}

QString TKitCaixaEconomica::FormatarCodigoCedente(const TKitCedente& Cedente) const {
    return PadLeft(Cedente.CodigoCedente, CodigoCedente7() ? 7 : 6);
}

QString TKitCaixaEconomica::CalcularDigitoCodigoCedente(const TKitTitulo&) {
    return DigitoModulo11(FormatarCodigoCedente(Cedente()));
}

QString TKitCaixaEconomica::ModalidadeTitulo(const TKitTitulo& Titulo) const {
    const QString carteira = Titulo.Carteira();
    QString registro;
    if (carteira == u"RG")
        registro = QStringLiteral("1");
    else if (carteira == u"SR")
        registro = QStringLiteral("2");
    else
        throw Exception(cx::ErroCarteira());
    return registro + (Titulo.EmitidoPeloBanco ? u'1' : u'4');
}

int TKitCaixaEconomica::ModalidadeToNumero(const QString& Carteira, const TKitTitulo& Titulo) const {
    int registro = 0;
    if (Carteira == u"RG")
        registro = 10;
    else if (Carteira == u"SR")
        registro = 20;
    else
        throw Exception(cx::ErroCarteira());
    return registro + (Titulo.EmitidoPeloBanco ? 1 : 4);
}

QString TKitCaixaEconomica::MontarNossoNumeroComposto(TKitTitulo& Titulo) const {
    return ModalidadeTitulo(Titulo) + cx::NossoNumero15(Titulo);
}

QString TKitCaixaEconomica::ModalidadeToCarteira(int Modalidade) {
    switch (Modalidade) {
        case 11:
        case 14:
            return QStringLiteral("RG");
        case 21:
        case 24:
            return QStringLiteral("SR");
        default:
            throw Exception(QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
    }
}

QString TKitCaixaEconomica::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    return DigitoModulo11(MontarNossoNumeroComposto(Titulo));
}

QString TKitCaixaEconomica::MontarCodigoBarras(TKitTitulo& Titulo) {
    const QString modalidade = ModalidadeTitulo(Titulo);
    const QString nossoNumero = cx::NossoNumero15(Titulo);
    const QString codigo = FormatarCodigoCedente(Cedente());
    const QString bloco = codigo.size() == 7 ? codigo : codigo + CalcularDigitoCodigoCedente(Titulo);
    QString campoLivre =
        bloco + nossoNumero.left(3) + modalidade.at(0) + nossoNumero.mid(3, 3) + modalidade.at(1) + nossoNumero.mid(6);
    campoLivre += DigitoModulo11(campoLivre);
    const QString barras = PadLeft(IntToStr(Numero), 3) + u'9' + CalcularFatorVencimento(Titulo.Vencimento()) +
                           PadLeft(IntToStr(Centavos(Titulo.ValorDocumento())), 10) + campoLivre;
    return barras.left(4) + CalcularDigitoCodigoBarras(barras) + barras.mid(4);
}

QString TKitCaixaEconomica::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    return MontarNossoNumeroComposto(Titulo) + u'-' + CalcularDigitoVerificador(Titulo);
}

QString TKitCaixaEconomica::MontarCampoCodigoCedente(TKitTitulo& Titulo) {
    const TKitCedente& c = Cedente();
    return c.Agencia().right(4) + u'/' + c.CodigoCedente + u'-' + CalcularDigitoCodigoCedente(Titulo);
}

namespace KitBancoCaixaCnab {

QString CodigoEmissao(TKitResponEmissao Respon, TKitLayoutRemessa Layout) {
    const bool cnab240 = Layout == c240;
    switch (Respon) {
        case tbCliEmite:
            return QStringLiteral("20");
        case tbBancoEmite:
            return QStringLiteral("11");
        case tbBancoReemite:
            return cnab240 ? QStringLiteral("41") : QStringLiteral("  ");
        case tbBancoNaoReemite:
            return cnab240 ? QStringLiteral("50") : QStringLiteral("  ");
        default:
            return QStringLiteral("  ");
    }
}

void ConferirLinha(const QString& Linha, int NumeroLinha, int Tamanho, std::span<const TCampoNumerico> Campos) {
    if (Linha.size() != Tamanho)
        throw EKitBoleto(QStringLiteral("A linha %1 do arquivo de retorno tem %2 caracteres; o retorno CNAB %3 da "
                                        "Caixa exige %3.\r\nVerifique se o arquivo é esse retorno e se não foi "
                                        "alterado.")
                             .arg(NumeroLinha)
                             .arg(Linha.size())
                             .arg(Tamanho));
    for (const TCampoNumerico& campo : Campos) {
        const QString texto = Copy(Linha, campo.Posicao, campo.Tamanho);
        const auto recusar = [&](const char* Problema) {
            return EKitBoleto(QStringLiteral("A linha %1 do arquivo de retorno traz \"%2\" no campo %3 (posições %4 a "
                                             "%5), que %6.\r\nVerifique se o arquivo é um retorno da Caixa e se não "
                                             "foi alterado.")
                                  .arg(NumeroLinha)
                                  .arg(texto, QString::fromUtf8(campo.Nome))
                                  .arg(campo.Posicao)
                                  .arg(campo.Posicao + campo.Tamanho - 1)
                                  .arg(QString::fromUtf8(Problema)));
        };
        if (!Trim(texto).isEmpty() && SomenteNumeros(texto) != texto) throw recusar("deveria ser numérico");
        if (campo.Mascara) {
            try {
                LerData(Linha, campo.Posicao, QString::fromLatin1(campo.Mascara));
            } catch (const EConvertError&) {
                throw recusar("não é uma data válida");
            }
        }
    }
}

TDateTime LerData(const QString& Linha, int Posicao, const QString& Mascara) {
    const QString texto = Copy(Linha, Posicao, int(Mascara.size()));
    // Only the characters under the mask's letters count: "00/00/00" is no date.
    bool vazia = true;
    for (qsizetype i = 0; i < texto.size() && vazia; ++i)
        vazia = !Mascara.at(i).isLetter() || texto.at(i) == u'0' || texto.at(i) == u' ';
    return vazia ? TDateTime() : StrToDateTimeMask(texto, Mascara);
}

}  // namespace KitBancoCaixaCnab

void RegistrarKitBancoCaixa() {
    TKitBanco::RegistrarLayout(cobCaixaEconomica, &TKitBanco::CriarLayout<TKitCaixaEconomica>);
}
