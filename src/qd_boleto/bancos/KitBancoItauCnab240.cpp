// Itaú CNAB 240: the detail segments P, Q and R, and the checks in front of
// the base return reader.
#include "KitBancoItau.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

// Named, not anonymous: the library is built in unity batches.
namespace KitBancoItauCnab240_impl {

using KitCnabLeitura::TCampoNumerico;

constexpr TCampoNumerico CamposHeader[] = {
    {144, 8, "Data de Geração"},
    {158, 6, "Número do Arquivo"},
};

using KitCnabLeitura::Numerico;
constexpr TCampoNumerico CamposT[] = {
    Numerico(KitCnabLeitura::SegmentoT240::Movimento),
    Numerico(KitCnabLeitura::SegmentoT240::Vencimento),
};

// The amounts, the trailers and the sequence are the generic reader's checks.
constexpr TCampoNumerico CamposU[] = {
    {138, 8, "Data da Ocorrência"},
    {146, 8, "Data do Crédito"},
};

} // namespace KitBancoItauCnab240_impl

namespace itau240 = KitBancoItauCnab240_impl;

QString TKitBancoItau::GerarRegistroTransacao240(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const TKitSacadoAvalista& avalista = sacado.SacadoAvalista;

    ++Remessa().QtdTitulosLote;
    ++Remessa().QtdRegistrosLote;
    OcorrenciaAtual = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const QString especie = EspecieDocToCodigo(Titulo);
    const QString aceite = AceiteToCodigo(Titulo);
    // Without a code of its own the title protests as its slip says: after its days.
    const bool semCodigo = Titulo.CodigoNegativacao == 0 && Titulo.DataLimitePagto == TDateTime();
    const QString protesto = semCodigo && PrazoProtestoFebraban(Titulo) > 0 ? CodigoProtestoFebraban(Titulo)
                                                                          : CodigoProtestoNegativacao(Titulo);
    DefinirDadosProtesto(Titulo);
    const QString dataMora = DataMoraJuros(Titulo, QStringLiteral("ddmmyyyy"));
    const QString dataDesconto = DataDesconto(Titulo, QStringLiteral("ddmmyyyy"));
    const QString tipoSacado = TipoSacadoToCodigo(Titulo);
    const QString tipoAvalista = TipoAvalistaToCodigo(Titulo);
    Remessa().ValorTotalLote = Remessa().ValorTotalLote + Titulo.ValorDocumento();

    const auto inicio = [this](QChar Segmento) {
        return QStringLiteral("34100013") + CnabRegistroLote(Remessa().QtdRegistrosLote) + Segmento + u' ' + OcorrenciaAtual;
    };
    const TDateTime vencimento = Titulo.Vencimento();
    const bool baixa = Titulo.DataBaixa != TDateTime() && Titulo.DataBaixa > vencimento;

    using namespace KitCnabRegistro;
    const QString p = MontarSegmento240(
        QStringLiteral("Segmento P"), inicio(u'P'),
        {Zeros(18, 1, "Complemento"), Digitos(19, 4, "Agência", cedente.Agencia()), Brancos(23, 1),
         Zeros(24, 7, "Complemento"), Digitos(31, 5, "Conta", cedente.Conta()), Brancos(36, 1),
         Fixo(37, 1, "DAC", PadLeft(cedente.ContaDigito, 1)), Fixo(38, 3, "Carteira", PadLeft(Titulo.Carteira(), 3, u' ')),
         Digitos(41, 8, "Nosso Número", Titulo.NossoNumero()), Fixo(49, 1, "DAC do Nosso Número", CalcularDigitoVerificador(Titulo)),
         Brancos(50, 8), Zeros(58, 5, "Complemento"), Codigo(63, 10, "Número do Documento", Titulo.NumeroDocumento),
         Brancos(73, 5), Data(78, 8, "Vencimento", vencimento), Valor(86, 15, "Valor do Título", Titulo.ValorDocumento()),
         Zeros(101, 5, "Agência Cobradora"), Zeros(106, 1, "DAC da Agência Cobradora"),
         Fixo(107, 2, "Espécie", PadRight(especie, 2)), Fixo(109, 1, "Aceite", aceite),
         Data(110, 8, "Data de Emissão", Titulo.DataDocumento), Zeros(118, 1, "Complemento"),
         Fixo(119, 8, "Data do Juros", dataMora),
         CampoMoraJuros(127, 15, "Juros de 1 Dia", Titulo, false),
         Zeros(142, 1, "Complemento"), Fixo(143, 8, "Data do Desconto", dataDesconto),
         Valor(151, 15, "Desconto", Titulo.ValorDesconto > Currency() ? Titulo.ValorDesconto : Currency()),
         Valor(166, 15, "IOF", Titulo.ValorIOF), Valor(181, 15, "Abatimento", Titulo.ValorAbatimento),
         Codigo(196, 25, "Uso da Empresa", Titulo.SeuNumero), Fixo(221, 1, "Código de Protesto", PadLeft(protesto, 1)),
         Fixo(222, 2, "Prazo de Protesto", DiasProtestoCampo(Titulo)), Inteiro(224, 1, "Código de Baixa", baixa ? 1 : 0),
         Inteiro(225, 2, "Prazo de Baixa", baixa ? DiasEntre(vencimento, Titulo.DataBaixa) : 0),
         Zeros(227, 13, "Complemento"), Brancos(240, 1)});

    ++Remessa().QtdRegistrosLote;
    const QString q = MontarSegmento240(
        QStringLiteral("Segmento Q"), inicio(u'Q'),
        {Digitos(18, 1, "Tipo de Inscrição", tipoSacado), Digitos(19, 15, "Inscrição", sacado.CNPJCPF),
         Texto(34, 30, "Nome", sacado.NomeSacado), Brancos(64, 10),
         Texto(74, 40, "Endereço", sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
         Texto(114, 15, "Bairro", sacado.Bairro), Digitos(129, 8, "CEP", sacado.CEP),
         Texto(137, 15, "Cidade", sacado.Cidade), Texto(152, 2, "UF", sacado.UF),
         Digitos(154, 1, "Tipo de Inscrição do Avalista", tipoAvalista),
         Digitos(155, 15, "Inscrição do Avalista", avalista.CNPJCPF),
         Texto(170, 30, "Nome do Avalista", avalista.NomeAvalista), Brancos(200, 10),
         Zeros(210, 3, "Banco Correspondente"), Brancos(213, 28)});

    const bool comMulta = Titulo.PercentualMulta > 0;
    const bool comDesconto2 = Titulo.ValorDesconto2 > Currency();
    const bool comDesconto3 = Titulo.ValorDesconto3 > Currency();
    const bool movimentoComR = OcorrenciaAtual == u"01" || OcorrenciaAtual == u"49" || OcorrenciaAtual == u"31";
    if (!movimentoComR || !(comMulta || comDesconto2 || comDesconto3))
        return p + QStringLiteral("\r\n") + q;

    ++Remessa().QtdRegistrosLote;
    const QString codigoMulta = comMulta ? (Titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2"))
                                         : QStringLiteral("0");
    const QString r = MontarSegmento240(
        QStringLiteral("Segmento R"), inicio(u'R'),
        {Zeros(18, 1, "Complemento"), Data(19, 8, "Data do Desconto 2", comDesconto2 ? Titulo.DataDesconto2 : TDateTime()),
         Valor(27, 15, "Desconto 2", Titulo.ValorDesconto2), Zeros(42, 1, "Complemento"),
         Data(43, 8, "Data do Desconto 3", comDesconto3 ? Titulo.DataDesconto3 : TDateTime()),
         Valor(51, 15, "Desconto 3", Titulo.ValorDesconto3), Fixo(66, 1, "Código da Multa", codigoMulta),
         Data(67, 8, "Data da Multa", comMulta ? Titulo.DataMulta : TDateTime()),
         Taxa(75, 15, "Multa", comMulta ? Titulo.PercentualMulta : 0), Brancos(90, 110),
         Zeros(200, 16, "Complemento"), Brancos(216, 1), Zeros(217, 12, "Complemento"), Brancos(229, 2),
         Zeros(231, 1, "Complemento"), Brancos(232, 9)});
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
}

void TKitBancoItau::ConferirRetorno240(const QStringList& Linhas) {
    const QString header = Linhas.value(0);
    for (qsizetype i = 0; i < Linhas.size(); ++i)
        ConferirTamanhoLinha(Linhas.at(i), int(i) + 1, 240);
    ConferirCamposRetorno(header, 1, itau240::CamposHeader);
    const int tamanhoNossoNumero = KitBanco()->KitBoleto()->LerNossoNumeroCompleto ? 9 : 8;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (Copy(linha, 8, 1) != u"3")
            continue;
        const int numeroLinha = int(i) + 1;
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") {
            ConferirCamposRetorno(linha, numeroLinha, itau240::CamposT);
            const KitCnabLeitura::TCampoRetorno& nossoNumero = KitBancoItauRetorno::NossoNumero240;
            LerNumeroRetorno(linha, numeroLinha, nossoNumero.Posicao, tamanhoNossoNumero, nossoNumero.Nome);
            // The base reader takes this one as a digit, blanks included.
            const int caracteristica = KitCnabLeitura::SegmentoT240::Carteira.Posicao;
            if (!linha.at(caracteristica - 1).isDigit())
                throw EKitBoleto(QStringLiteral("Linha %1 do arquivo de retorno: o campo Característica da Cobrança "
                                                "(posição %2) deveria ser numérico e contém \"%3\".\r\nVerifique se "
                                                "o arquivo é um retorno do Itaú e se não foi alterado.")
                                     .arg(numeroLinha)
                                     .arg(caracteristica)
                                     .arg(linha.at(caracteristica - 1)));
        } else {
            ConferirCamposRetorno(linha, numeroLinha, itau240::CamposU);
        }
    }
}

void TKitBancoItau::LerRetorno240(const QStringList& Linhas) {
    // Another bank's file is refused by the base reader with its own message.
    if (StrToIntDef(Copy(Linhas.value(0), 1, 3), -1) == Numero)
        ConferirRetorno240(Linhas);
    // Reading a return widens the own number to 9 with LerNossoNumeroCompleto;
    // titles made after the reading must keep the bank's 8.
    const TKitTamanhoNossoNumLeitura guarda(*this, TamanhoMaximoNossoNum, TamanhoMaximoNossoNum);
    TKitBancoClass::LerRetorno240(Linhas);
}
